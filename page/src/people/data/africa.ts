import type { NameSource } from "./source";

// West African names: Akan, Yoruba, Igbo, Hausa, Mande and Wolof.
export const africa: NameSource = {
  male:
    "科菲=Kofi/夸梅=Kwame/夸西=Kwasi/奥卢瓦塞贡=Oluwasegun/阿德巴约=Adebayo/奇内杜=Chinedu/易卜拉希马=Ibrahima/" +
    "萨利夫=Salif/阿布巴卡尔=Abubakar/马马杜=Mamadou",
  female:
    "阿玛=Ama/阿比娜=Abena/阿科苏娅=Akosua/阿杜乔阿=Adwoa/亚阿=Yaa/阿菲娅=Afia/恩戈齐=Ngozi/奇玛曼达=Chimamanda/" +
    "福拉克=Folake/阿米纳塔=Aminata",
  family: "阿德耶米=Adeyemi/奥卡福=Okafor/门萨=Mensah/迪亚洛=Diallo/特劳雷=Traoré",
  extra: {
    male:
      "丹朱马=Danjuma/萨姆巴=Samba/埃梅卡=Emeka/奥比=Obi/恩纳姆迪=Nnamdi/奇迪=Chidi/伊费安伊=Ifeanyi/图德=Tunde/费米=Femi/" +
      "卡约德=Kayode/塞贡=Segun/穆萨=Musa/阿米努=Aminu/巴拉=Bala/乌斯曼=Usman/谢赫=Cheikh/松迪亚塔=Sundiata/" +
      "巴卡里=Bakary/塞杜=Seydou/莫迪博=Modibo/阿马杜=Amadou/夸库=Kwaku/夸贝纳=Kwabena/库阿西=Kouassi/亚乌=Yaw/" +
      "科乔=Kojo/夸多=Kwadwo/埃克=Ekow/科比纳=Kobina",
    female:
      "阿库阿=Akua/埃菲娅=Efia/阿玛卡=Amaka/阿达=Ada/奇奥玛=Chioma/恩凯奇=Nkechi/乌切=Uche/阿代奥拉=Adeola/比西=Bisi/" +
      "芬米拉约=Funmilayo/托伊因=Toyin/莫杜佩=Modupe/凯米=Kemi/哈迪扎=Hadiza/扎伊纳布=Zainab/阿伊莎图=Aishatu/" +
      "法图=Fatou/法图玛塔=Fatoumata/马里亚马=Mariama/阿瓦=Awa/昆巴=Coumba/宾塔=Binta/内内=Nene/埃西=Esi/" +
      "埃库亚=Ekua/伊费奥马=Ifeoma/恩内卡=Nneka/阿德苏瓦=Adesuwa",
    family:
      "阿德巴约=Adebayo/阿布巴卡尔=Abubakar/阿德莱凯=Adeleke/奥孔库沃=Okonkwo/恩沃苏=Nwosu/埃泽=Eze/阿萨莫阿=Asamoah/" +
      "博阿滕=Boateng/奥乌苏=Owusu/阿皮亚=Appiah/阿杰伊=Ajayi/贝洛=Bello/易卜拉欣=Ibrahim/加尔巴=Garba/凯塔=Keita/" +
      "库利巴利=Coulibaly/西塞=Cissé/恩迪亚耶=Ndiaye/迪奥普=Diop/法尔=Fall/索乌=Sow/卡马拉=Camara/科纳特=Konaté/" +
      "桑加雷=Sangaré/达科=Darko/夸耶=Quaye/安萨=Ansah/伊沃比=Iwobi/恩乔库=Njoku/迪亚基特=Diakité",
  },
  // Names of the Ga and Ewe of the Gold Coast, the Fon of Dahomey, the Soninke
  // of the old Ghana empire and the Songhai and Zarma of the middle Niger, and
  // the Hausa names of birth and the week; drawn only for a people of their own
  // (namePeoples.ts), so no draw of the lists above moves.
  appended: {
    male:
      "泰泰=Tetteh/拉尔泰=Lartey/阿乔=Adjei/阿雄=Ashong/奥多伊=Odoi/科焦=Kodjo/科姆拉=Komla/科库=Kokou/亚奥=Yao/" +
      "科西=Kossi/科米=Komi/多苏=Dossou/阿戈苏=Agossou/津苏=Zinsou/胡埃努=Houénou/登巴=Demba/" +
      "苏马纳=Soumana/吉博=Djibo/哈马=Hama/伊萨卡=Issaka/哈米杜=Hamidou/坦科=Tanko/甘博=Gambo/多戈=Dogo/巴瓦=Bawa/奥杜=Audu",
    female:
      "德德=Dede/科尔科尔=Korkor/阿多莱=Adoley/阿奎莱=Akweley/阿耶莱=Ayeley/阿布拉=Abla/亚瓦=Yawa/阿菲=Afi/阿米=Ami/" +
      "科西瓦=Kossiwa/多西=Dossi/阿戈西=Agossi/津西=Zinsi/彭达=Penda/西拉=Sira/阿萨=Assa/卡迪亚图=Kadiatou/" +
      "哈乌瓦=Haoua/法蒂=Fati/泽伊纳布=Zeinabou/阿伊萨塔=Aïssata/拉迪=Ladi/塔拉图=Talatu/朱迈=Jummai/阿萨贝=Asabe/" +
      "坎德=Kande/塔尼=Tani",
    family:
      "泰泰=Tetteh/拉尔泰=Lartey/阿乔=Adjei/阿雄=Ashong/奥多伊=Odoi/诺泰=Nortey/拉里亚=Laryea/阿格贝科=Agbeko/" +
      "克波多=Kpodo/阿梅加希=Amegashie/格贝霍=Gbeho/阿希亚布勒=Ahiable/多格贝=Dogbe/洪贝吉=Houngbédji/" +
      "克帕多努=Kpadonou/阿万苏=Ahouansou/锡拉=Sylla/图雷=Touré/德拉梅=Dramé/迪亚瓦拉=Diawara/杜库雷=Doucouré/" +
      "巴蒂利=Bathily/萨科=Sakho/坦迪亚=Tandia/迈加=Maïga/哈马尼=Hamani/塞尼=Seyni/多戈=Dogo/甘博=Gambo",
  },
};
