import type { NameSource } from "./source";

// Turkish names of Anatolia.
export const turkish: NameSource = {
  male:
    "穆斯塔法=Mustafa/艾哈迈特=Ahmet/梅赫迈特=Mehmet/阿里=Ali/哈桑=Hasan/侯赛因=Hüseyin/易卜拉欣=İbrahim/" +
    "伊斯梅尔=İsmail/奥斯曼=Osman/奥尔汗=Orhan/穆拉特=Murat/凯末尔=Kemal/塞利姆=Selim/苏莱曼=Süleyman/" +
    "巴耶济德=Bayezid/哈利勒=Halil/厄梅尔=Ömer/尤素夫=Yusuf",
  female:
    "艾谢=Ayşe/法特玛=Fatma/埃米内=Emine/哈蒂切=Hatice/泽伊内普=Zeynep/埃利夫=Elif/梅莱克=Melek/居尔=Gül/" +
    "哈丽梅=Halime/谢里费=Şerife/哈妮费=Hanife/许雷姆=Hürrem/米赫丽玛=Mihrimah/屈布拉=Kübra/埃斯拉=Esra/苏丹=Sultan",
  family:
    "耶尔马兹=Yılmaz/卡亚=Kaya/德米尔=Demir/沙欣=Şahin/切利克=Çelik/耶尔德兹=Yıldız/耶尔德勒姆=Yıldırım/" +
    "厄兹图尔克=Öztürk/艾丁=Aydın/厄兹德米尔=Özdemir/阿尔斯兰=Arslan/多安=Doğan/凯末尔=Kemal/科奇=Koç",
  // Bynames of a father or a town, as people were known before the surname law: "son of Hasan" (Hasan oğlu; a
  // daughter "Hasan kızı") and "of Konya" (Konyalı), which the player reads in his own language.
  extra: {
    male: "",
    female: "",
    family:
      "哈桑之子=son of Hasan/卡拉之子=son of Kara/布尔萨人=of Bursa/科尼亚人=of Konya/伊斯坦布尔人=of Istanbul/" +
      "卡拉曼人=of Karaman",
  },
  // The Seljuks and the Ottomans wrote Turkish in Arabic letters, and Arabic writes Turkish names in them
  // still: an Arabic reader sees them so.
  scriptForms: {
    ar:
      "穆斯塔法=مصطفى/艾哈迈特=أحمد/梅赫迈特=محمد/阿里=علي/哈桑=حسن/侯赛因=حسين/易卜拉欣=إبراهيم/伊斯梅尔=إسماعيل/奥斯曼=عثمان/" +
      "奥尔汗=أورخان/穆拉特=مراد/凯末尔=كمال/塞利姆=سليم/苏莱曼=سليمان/巴耶济德=بايزيد/哈利勒=خليل/厄梅尔=عمر/尤素夫=يوسف/艾谢=عائشة/" +
      "法特玛=فاطمة/埃米内=أمينة/哈蒂切=خديجة/泽伊内普=زينب/埃利夫=أليف/梅莱克=ملك/居尔=گل/哈丽梅=حليمة/谢里费=شريفة/哈妮费=حنيفة/" +
      "许雷姆=خرم/米赫丽玛=مهرماه/屈布拉=كبرى/埃斯拉=إسراء/苏丹=سلطان/耶尔马兹=يلماز/卡亚=قايا/德米尔=دمير/沙欣=شاهين/切利克=چليك/" +
      "耶尔德兹=يلدز/耶尔德勒姆=يلدرم/厄兹图尔克=أوزتورك/艾丁=آيدين/厄兹德米尔=أوزدمير/阿尔斯兰=أرسلان/多安=طوغان/科奇=قوچ",
  },
};
