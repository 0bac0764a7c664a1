import type { NameSource } from "./source";

// Persian names of Iran since the Islamic conquest.
export const persian: NameSource = {
  male: "礼萨=Reza/阿里=Ali/侯赛因=Hossein/穆罕默德=Mohammad/梅赫迪=Mehdi/哈桑=Hassan/阿米尔=Amir/达里乌什=Dariush",
  female:
    "法丽德=Farideh/玛丽亚姆=Maryam/法蒂梅=Fatemeh/扎赫拉=Zahra/莎赫拉扎德=Shahrzad/帕丽莎=Parisa/纳斯琳=Nasrin/希琳=Shirin",
  family: "侯赛尼=Hosseini/穆萨维=Mousavi/拉希米=Rahimi/卡里米=Karimi/贾法里=Jafari",
  extra: {
    male:
      "伊拉杰=Iraj/卡里姆=Karim/贾瓦德=Javad/马苏德=Masoud/赛义德=Saeed/哈米德=Hamid/法尔哈德=Farhad/贝赫鲁兹=Behrouz/" +
      "卡姆兰=Kamran/鲁斯塔姆=Rostam/索赫拉布=Sohrab/西亚瓦什=Siavash/巴赫曼=Bahman/霍斯劳=Khosrow/达武德=Davoud/" +
      "马吉德=Majid/纳赛尔=Naser/莫尔特扎=Morteza/穆赫辛=Mohsen/阿巴斯=Abbas/哈菲兹=Hafez/萨迪=Saadi/沙赫拉姆=Shahram/" +
      "卡维=Kaveh/纳维德=Navid",
    female:
      "莱拉=Leila/梅赫纳兹=Mahnaz/罗亚=Roya/索拉雅=Soraya/阿扎尔=Azar/法尔扎内=Farzaneh/纳希德=Nahid/帕尔文=Parvin/" +
      "西敏=Simin/莎赫拉=Shahla/曼苏雷=Mansoureh/马赫萨=Mahsa/内达=Neda/塔拉内=Taraneh/亚斯敏=Yasaman/戈莉=Goli/" +
      "阿夫萨内=Afsaneh/米娜=Mina/帕丽瓦什=Parivash/莫妮尔=Monir/萨迪盖=Sedigheh/马赫塔布=Mahtab/塔赫米内=Tahmineh/" +
      "埃拉赫=Elaheh",
    family:
      "莫哈马迪=Mohammadi/礼萨伊=Rezaei/艾哈迈迪=Ahmadi/侯赛因扎德=Hosseinzadeh/哈希米=Hashemi/阿米里=Amiri/" +
      "萨德吉=Sadeghi/巴盖里=Bagheri/纳西里=Nasiri/卡泽米=Kazemi/阿卜杜拉希=Abdollahi/戈拉米=Gholami/" +
      "塔赫玛斯比=Tahmasebi/设拉齐=Shirazi/伊斯法哈尼=Esfahani/塔布里齐=Tabrizi/霍拉萨尼=Khorasani/德赫甘=Dehghan/" +
      "萨法维=Safavi/法拉哈尼=Farahani/纳贾菲=Najafi/阿克巴里=Akbari/索尔塔尼=Soltani",
  },
};
