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
};
