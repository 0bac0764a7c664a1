import type { NameSource } from "./source";

// Muslim names of South Asia.
export const southasiaMuslim: NameSource = {
  male:
    "穆罕默德=Muhammad/阿卜杜勒=Abdul/伊姆兰=Imran/拉希德=Rashid/阿西夫=Asif/塔里克=Tariq/法鲁克=Farooq/" +
    "阿克巴尔=Akbar/萨利姆=Salim/贾维德=Javed/纳西尔=Nasir/伊尔凡=Irfan/祖勒菲卡尔=Zulfiqar/沙希德=Shahid/阿里=Ali/" +
    "哈米德=Hamid/尤素福=Yusuf/卡迪尔=Qadir",
  female:
    "法蒂玛=Fatima/阿伊莎=Ayesha/泽纳布=Zainab/萨尔玛=Salma/鲁赫萨娜=Rukhsana/娜丝琳=Nasreen/沙赫娜兹=Shahnaz/" +
    "法尔哈娜=Farhana/亚斯敏=Yasmin/帕尔文=Parveen/赛伊玛=Saima/拉齐娅=Razia/苏尔塔娜=Sultana/玛丽亚姆=Maryam/" +
    "希娜=Hina/阿姆娜=Amna",
  family:
    "汗=Khan/谢赫=Sheikh/乔杜里=Chaudhry/马利克=Malik/库雷希=Qureshi/赛义德=Syed/米尔扎=Mirza/布特=Butt/巴格=Baig/" +
    "阿万=Awan/拉纳=Rana/西迪基=Siddiqui/安萨里=Ansari/阿里=Ali/沙希德=Shahid/拉希德=Rashid",
  // Bengali Muslim names, drawn in Bangladesh only (namePeoples.ts).
  appended: {
    male: "拉菲克=Rafiq/卡马尔=Kamal/哈比卜=Habib/安瓦尔=Anwar/米扎努尔=Mizanur/阿米努尔=Aminul/贾汉吉尔=Jahangir",
    female: "罗凯娅=Rokeya/塔斯利玛=Taslima/沙尔明=Sharmin/纳兹玛=Nazma",
    family: "拉赫曼=Rahman/侯赛因=Hossain/伊斯拉姆=Islam/艾哈迈德=Ahmed/乌丁=Uddin/米亚=Miah/萨卡尔=Sarkar",
  },
};
