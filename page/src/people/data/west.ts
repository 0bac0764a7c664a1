import type { NameSource } from "./source";

// Arabic names of the Near East and North Africa, with Arabic script, in one
// romanization (Husayn, Umar, Abd Allah, Abd al-Karim); "the Generous" is
// God's name, borne as Abd al-Karim, "servant of the Generous". Four
// family entries are patronymics (本·哈桑, ibn Hasan), of which a name uses
// only the father's name; many family names are themselves given names.
const given = {
  hasan: "哈桑=Hasan=حسن",
  umar: "奥马尔=Umar=عمر",
  ali: "阿里=Ali=علي",
  yusuf: "优素福=Yusuf=يوسف",
  musa: "穆萨=Musa=موسى",
  salim: "萨利姆=Salim=سالم",
  ibrahim: "易卜拉欣=Ibrahim=إبراهيم",
  ahmad: "艾哈迈德=Ahmad=أحمد",
  muhammad: "穆罕默德=Muhammad=محمد",
  khalid: "哈立德=Khalid=خالد",
  abdullah: "阿卜杜拉=Abd Allah=عبد الله",
  husayn: "侯赛因=Husayn=حسين",
  mahmud: "马哈茂德=Mahmud=محمود",
  said: "赛义德=Said=سعيد",
  jafar: "贾法尔=Jafar=جعفر",
  sulayman: "苏莱曼=Sulayman=سليمان",
  dawud: "达伍德=Dawud=داود",
  hamid: "哈米德=Hamid=حامد",
  karim: "阿卜杜勒卡里姆=Abd al-Karim=عبد الكريم",
  rashid: "拉希德=Rashid=رشيد",
  malik: "马利克=Malik=مالك",
  nasir: "纳西尔=Nasir=ناصر",
  mustafa: "穆斯塔法=Mustafa=مصطفى",
  amin: "阿明=Amin=أمين",
};

export const west: NameSource = {
  male: [
    given.hasan,
    given.umar,
    given.ali,
    given.yusuf,
    given.musa,
    given.salim,
    given.ibrahim,
    given.ahmad,
    given.muhammad,
    given.khalid,
    given.abdullah,
  ].join("/"),
  female:
    "法蒂玛=Fatima=فاطمة/阿伊莎=Aisha=عائشة/扎伊纳布=Zaynab=زينب/玛利亚姆=Maryam=مريم/哈蒂嘉=Khadija=خديجة/" +
    "萨勒玛=Salma=سلمى/莱拉=Layla=ليلى/努尔=Nur=نور/哈利玛=Halima=حليمة/阿斯玛=Asma=أسماء",
  family: "本·哈桑=ibn Hasan=بن حسن/本·优素福=ibn Yusuf=بن يوسف/本·穆萨=ibn Musa=بن موسى/本·萨利姆=ibn Salim=بن سالم",
  extra: {
    male: [
      given.husayn,
      given.mahmud,
      given.said,
      "法里斯=Faris=فارس",
      given.jafar,
      "哈姆扎=Hamza=حمزة",
      "伊斯梅尔=Ismail=إسماعيل",
      "易斯哈格=Ishaq=إسحاق",
      "叶海亚=Yahya=يحيى",
      "尤努斯=Yunus=يونس",
      given.sulayman,
      given.dawud,
      "努尔丁=Nur al-Din=نور الدين",
      "萨拉赫丁=Salah al-Din=صلاح الدين",
      "阿德南=Adnan=عدنان",
      "塔里克=Tariq=طارق",
      "齐亚德=Ziyad=زياد",
      "瓦利德=Walid=وليد",
      "贾米勒=Jamil=جميل",
      given.karim,
      given.rashid,
      given.malik,
      given.nasir,
      given.mustafa,
      given.amin,
      given.hamid,
      "巴希尔=Bashir=بشير",
      "法伊萨尔=Faysal=فيصل",
    ].join("/"),
    female:
      "鲁卡娅=Ruqayya=رقية/苏阿德=Suad=سعاد/萨菲娅=Safiyya=صفية/哈芙莎=Hafsa=حفصة/苏梅娅=Sumayya=سمية/" +
      "拉比娅=Rabia=رابعة/贾米拉=Jamila=جميلة/娜迪娅=Nadia=نادية/哈娜=Hana=هناء/拉妮娅=Rania=رانيا/" +
      "达莉娅=Dalia=داليا/雅斯敏=Yasmin=ياسمين/阿米娜=Amina=أمينة/萨拉=Sara=سارة/哈吉尔=Hajar=هاجر/" +
      "巴斯玛=Basma=بسمة/穆娜=Muna=منى/瓦法=Wafa=وفاء/萨米拉=Samira=سميرة/纳伊玛=Naima=نعيمة/" +
      "卡丽玛=Karima=كريمة/阿卜拉=Abla=عبلة/露布娜=Lubna=لبنى/加达=Ghada=غادة/莱米丝=Lamis=لميس/" +
      "拉蒂法=Latifa=لطيفة/扎赫拉=Zahra=زهراء/曼苏拉=Mansura=منصورة",
    family: [
      given.khalid,
      given.abdullah,
      given.husayn,
      given.mahmud,
      given.ibrahim,
      given.ahmad,
      given.ali,
      given.umar,
      given.said,
      given.jafar,
      given.sulayman,
      given.dawud,
      given.hamid,
      given.karim,
      given.rashid,
      given.malik,
      given.nasir,
      given.mustafa,
      given.amin,
      "哈希米=al-Hashimi=الهاشمي",
      "库拉希=al-Qurashi=القرشي",
      "塔米米=al-Tamimi=التميمي",
      "巴格达迪=al-Baghdadi=البغدادي",
      "马斯里=al-Masri=المصري",
      "哈拉比=al-Halabi=الحلبي",
      "安萨里=al-Ansari=الأنصاري",
      "沙米=al-Shami=الشامي",
      "祖拜迪=al-Zubaydi=الزبيدي",
      "法西=al-Fasi=الفاسي",
      "卡蒂卜=al-Khatib=الخطيب",
    ].join("/"),
  },
  // The Berbers of the Maghreb (namePeoples.ts), appended so that no draw of
  // the lists above moves: medieval Berber names, the Maghrebi forms of the
  // Muslim names, and the lineage surnames the civil registers fixed from the
  // late nineteenth century.
  appended: {
    male:
      "塔什芬=Tashfin=تاشفين/齐里=Ziri=زيري/巴迪斯=Badis=باديس/伊迪尔=Idir=إيدير/梅纳德=Menad=مناد/莫哈=Moha=موحى/" +
      "拉赫森=Lahcen=لحسن/卜拉欣=Brahim=ابراهيم/姆巴雷克=Mbarek=امبارك",
    female:
      "塔萨迪特=Tassadit=تسعديت/达赫比亚=Dahbia=ذهبية/瓦尔迪亚=Ouardia=وردية/法德玛=Fadma=فاضمة/伊托=Itto=إيطو/" +
      "蒂齐丽=Tiziri=تيزيري/亚米娜=Yamina=يمينة/塔乌斯=Taous=طاووس",
    family:
      "阿伊特阿里=Aït Ali=آيت علي/阿伊特艾哈迈德=Aït Ahmed=آيت أحمد/阿梅拉勒=Amellal=أملال/阿莫克兰=Amokrane=أمقران/" +
      "乌勒哈吉=Oulhadj=أولحاج/阿姆鲁什=Amrouche=عمروش/" +
      // The nisbas of the cities of each Arab land (arabNisbas.ts), borne in place of another land's.
      "巴士里=al-Basri=البصري/麦基=al-Makki=المكي/麦达尼=al-Madani=المدني/萨纳尼=al-San'ani=الصنعاني/" +
      "辛纳里=al-Sinnari=السناري/栋古拉维=al-Dunqulawi=الدنقلاوي/蒂林萨尼=al-Tilimsani=التلمساني/" +
      "图尼西=al-Tunisi=التونسي/塔拉布卢西=al-Tarabulusi=الطرابلسي/" +
      // Egypt's own: "the Egyptian" (al-Masri) names a man away from Egypt.
      "伊斯坎达拉尼=al-Iskandarani=الإسكندراني/迪姆亚提=al-Dimyati=الدمياطي/法尤米=al-Fayyumi=الفيومي/" +
      "阿斯瓦尼=al-Aswani=الأسواني",
  },
  nativeParts: "本==بن/宾特==بنت",
  // Before the registers fixed a family's surname a woman bore a nisba of a place, a tribe or a descent in its
  // feminine form (Zaynab al-Baghdadiyya, زينب البغدادية); a fixed surname is the same for the whole family.
  // Entries: man's form=woman's form=Latin=Arabic.
  daughterForms:
    "哈希米=哈希米娅=al-Hashimiyya=الهاشمية/库拉希=库拉希娅=al-Qurashiyya=القرشية/塔米米=塔米米娅=al-Tamimiyya=التميمية/" +
    "巴格达迪=巴格达迪娅=al-Baghdadiyya=البغدادية/马斯里=马斯里娅=al-Masriyya=المصرية/哈拉比=哈拉比娅=al-Halabiyya=الحلبية/" +
    "安萨里=安萨里娅=al-Ansariyya=الأنصارية/沙米=沙米娅=al-Shamiyya=الشامية/祖拜迪=祖拜迪娅=al-Zubaydiyya=الزبيدية/" +
    "法西=法西娅=al-Fasiyya=الفاسية/巴士里=巴士里娅=al-Basriyya=البصرية/麦基=麦基娅=al-Makkiyya=المكية/" +
    "麦达尼=麦达尼娅=al-Madaniyya=المدنية/萨纳尼=萨纳尼娅=al-San'aniyya=الصنعانية/辛纳里=辛纳里娅=al-Sinnariyya=السنارية/" +
    "栋古拉维=栋古拉维娅=al-Dunqulawiyya=الدنقلاوية/蒂林萨尼=蒂林萨尼娅=al-Tilimsaniyya=التلمسانية/" +
    "图尼西=图尼西娅=al-Tunisiyya=التونسية/塔拉布卢西=塔拉布卢西娅=al-Tarabulusiyya=الطرابلسية/" +
    "伊斯坎达拉尼=伊斯坎达拉尼娅=al-Iskandaraniyya=الإسكندرانية/迪姆亚提=迪姆亚提娅=al-Dimyatiyya=الدمياطية/" +
    "法尤米=法尤米娅=al-Fayyumiyya=الفيومية/阿斯瓦尼=阿斯瓦尼娅=al-Aswaniyya=الأسوانية",
  // Turkish writes the Arabic names in its own forms (Ömer, Hüseyin, Zeynep, Halid bin Velid).
  scriptForms: {
    tr:
      "哈桑=Hasan/奥马尔=Ömer/阿里=Ali/优素福=Yusuf/穆萨=Musa/萨利姆=Salim/易卜拉欣=İbrahim/艾哈迈德=Ahmed/穆罕默德=Muhammed/哈立德=Halid/" +
      "阿卜杜拉=Abdullah/法蒂玛=Fatıma/阿伊莎=Ayşe/扎伊纳布=Zeynep/玛利亚姆=Meryem/哈蒂嘉=Hatice/萨勒玛=Selma/莱拉=Leyla/努尔=Nur/哈利玛=Halime/" +
      "阿斯玛=Esma/本·哈桑=bin Hasan/本·优素福=bin Yusuf/本·穆萨=bin Musa/本·萨利姆=bin Salim/侯赛因=Hüseyin/马哈茂德=Mahmud/赛义德=Said/法里斯=Faris/" +
      "贾法尔=Cafer/哈姆扎=Hamza/伊斯梅尔=İsmail/易斯哈格=İshak/叶海亚=Yahya/尤努斯=Yunus/苏莱曼=Süleyman/达伍德=Davud/努尔丁=Nureddin/" +
      "萨拉赫丁=Selahaddin/阿德南=Adnan/塔里克=Tarık/齐亚德=Ziyad/瓦利德=Velid/贾米勒=Cemil/卡里姆=Kerim/拉希德=Reşid/马利克=Malik/纳西尔=Nasır/" +
      "穆斯塔法=Mustafa/阿明=Emin/哈米德=Hamid/巴希尔=Beşir/法伊萨尔=Faysal/鲁卡娅=Rukiye/苏阿德=Suad/萨菲娅=Safiye/哈芙莎=Hafsa/苏梅娅=Sümeyye/" +
      "拉比娅=Rabia/贾米拉=Cemile/娜迪娅=Nadya/哈娜=Hana/拉妮娅=Rania/达莉娅=Dalia/雅斯敏=Yasemin/阿米娜=Emine/萨拉=Sara/哈吉尔=Hacer/巴斯玛=Basma/" +
      "穆娜=Müna/瓦法=Vefa/萨米拉=Semire/纳伊玛=Naime/卡丽玛=Kerime/阿卜拉=Abla/露布娜=Lübna/加达=Gada/莱米丝=Lamis/拉蒂法=Latife/扎赫拉=Zehra/" +
      "曼苏拉=Mansure/本=bin/宾特=bint/" +
      // The nisbas with the article as Turkish writes it before a sun letter (eş-Şami, et-Temimi).
      "哈希米=el-Haşimi/库拉希=el-Kureyşi/塔米米=et-Temimi/巴格达迪=el-Bağdadi/马斯里=el-Mısri/哈拉比=el-Halebi/" +
      "安萨里=el-Ensari/沙米=eş-Şami/祖拜迪=ez-Zübeydi/法西=el-Fasi/卡蒂卜=el-Hatib/巴士里=el-Basri/麦基=el-Mekki/" +
      "麦达尼=el-Medeni/萨纳尼=es-San'ani/辛纳里=es-Sinnari/栋古拉维=ed-Dunkulavi/蒂林萨尼=et-Tilimsani/图尼西=et-Tunusi/" +
      "塔拉布卢西=et-Trablusi/伊斯坎达拉尼=el-İskenderani/迪姆亚提=ed-Dimyati/法尤米=el-Feyyumi/阿斯瓦尼=el-Esvani/" +
      // A woman's nisba in its feminine form (el-Bağdadiyye).
      "库拉希娅=el-Kureyşiyye/塔米米娅=et-Temimiyye/巴格达迪娅=el-Bağdadiyye/马斯里娅=el-Mısriyye/哈拉比娅=el-Halebiyye/" +
      "沙米娅=eş-Şamiyye/祖拜迪娅=ez-Zübeydiyye/法西娅=el-Fasiyye/巴士里娅=el-Basriyye/麦基娅=el-Mekkiyye/麦达尼娅=el-Medeniyye/" +
      "萨纳尼娅=es-San'aniyye/辛纳里娅=es-Sinnariyye/栋古拉维娅=ed-Dunkulaviyye/蒂林萨尼娅=et-Tilimsaniyye/图尼西娅=et-Tunusiyye/" +
      "塔拉布卢西娅=et-Trablusiyye/哈希米娅=el-Haşimiyye/安萨里娅=el-Ensariyye/伊斯坎达拉尼娅=el-İskenderaniyye/" +
      "迪姆亚提娅=ed-Dimyatiyye/法尤米娅=el-Feyyumiyye/阿斯瓦尼娅=el-Esvaniyye",
  },
};
