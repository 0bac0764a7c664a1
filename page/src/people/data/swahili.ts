import type { NameSource } from "./source";

// Swahili names of the East African coast; a family name is often the
// father's given name.
export const swahili: NameSource = {
  male: "贾马尔=Jamal/哈桑=Hassan/巴拉卡=Baraka/朱玛=Juma/哈米西=Hamisi/阿卜杜=Abdu/奥马里=Omari/赛义迪=Saidi",
  female: "阿米娜=Amina/法图玛=Fatuma/宰纳布=Zainabu/哈利玛=Halima/阿莎=Asha/姆瓦纳=Mwana/扎乌迪=Zawadi/哈迪贾=Hadija",
  family: "哈桑=Hassan/奥马里=Omari/马兹鲁伊=Mazrui/谢里夫=Shariff",
  extra: {
    male:
      "阿里=Ali/穆萨=Musa/拉希迪=Rashidi/苏莱曼尼=Suleimani/贾比里=Jabiri/哈吉=Haji/沙巴尼=Shabani/拉马达尼=Ramadhani/" +
      "阿马尼=Amani/扎基=Zaki/哈姆扎=Hamza/伊德里萨=Idrisa/马利基=Maliki/卡里穆=Karimu/萨利姆=Salim/穆巴拉克=Mubarak/" +
      "法基=Faki/巴卡里=Bakari/尤苏福=Yusufu/马哈茂迪=Mahmudi/塔里布=Talib",
    female:
      "萨尔玛=Salma/雷哈玛=Rehema/姆瓦纳伊沙=Mwanaisha/马里亚穆=Mariamu/萨阿达=Saada/奈玛=Naima/巴哈蒂=Bahati/" +
      "图马伊尼=Tumaini/阿伊沙=Aisha/萨菲娅=Safia/舒库鲁=Shukuru/拉赫玛=Rahma/贾米拉=Jamila/莎基拉=Shakila/" +
      "哈比巴=Habiba/扎基娅=Zakia/纳西拉=Nasra/伊玛尼=Imani/姆瓦纳哈米西=Mwanahamisi/阿比达=Abida",
    family:
      "朱玛=Juma/哈米西=Hamisi/阿卜杜=Abdu/赛义迪=Saidi/拉希迪=Rashidi/巴卡里=Bakari/姆维尼=Mwinyi/马卡姆巴=Makamba/" +
      "阿姆里=Amri/姆苏亚=Msuya/纳索罗=Nassoro/恩戈马=Ngoma/卡西姆=Kassim/阿瓦迪=Awadh/巴瓦兹尔=Bawazir/萨伊夫=Seif/" +
      "哈米德=Hamid/阿布巴卡里=Abubakari/伊萨=Issa/拉贾布=Rajabu",
  },
};
