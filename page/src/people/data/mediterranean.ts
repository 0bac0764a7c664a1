import type { NameSource } from "./source";

// Latin and Greek names of the classical Mediterranean; Roman family names
// are the clan names (nomina) of the gentes.
export const mediterranean: NameSource = {
  male:
    "盖乌斯=Gaius/马库斯=Marcus/卢修斯=Lucius/提图斯=Titus/昆图斯=Quintus/普布利乌斯=Publius/格奈乌斯=Gnaeus/" +
    "塞克斯图斯=Sextus/奥卢斯=Aulus",
  female:
    "尤利娅=Julia/科尔内利娅=Cornelia/克劳迪娅=Claudia/瓦莱里娅=Valeria/李维娅=Livia/奥克塔维娅=Octavia/" +
    "安东尼娅=Antonia/图利娅=Tullia/阿格里皮娜=Agrippina",
  family: "瓦莱里乌斯=Valerius/尤利乌斯=Julius/科尔内利乌斯=Cornelius/克劳狄乌斯=Claudius",
  extra: {
    male:
      "提比略=Tiberius/德西穆斯=Decimus/斯普里乌斯=Spurius/马尼乌斯=Manius/塞尔维乌斯=Servius/阿皮乌斯=Appius/" +
      "努梅里乌斯=Numerius/狄奥根尼=Diogenes/赫莫格尼斯=Hermogenes/菲洛克拉提斯=Philokrates/阿里斯通=Ariston/" +
      "卡利亚斯=Kallias/德米特里奥斯=Demetrios/尼卡诺尔=Nikanor/尼科斯特拉托斯=Nikostratos/欧多克索斯=Eudoxos/" +
      "克莱翁=Kleon/利西亚斯=Lysias/狄翁=Dion/安德罗尼科斯=Andronikos/米南德罗斯=Menandros/帕西克勒斯=Pasikles/" +
      "斯特拉托=Straton/塞奥菲洛斯=Theophilos/菲隆=Philon",
    female:
      "埃米利娅=Aemilia/法比娅=Fabia/卡西娅=Cassia/塞尔维利娅=Servilia/波尔基娅=Porcia/霍滕西娅=Hortensia/" +
      "卡尔普尼娅=Calpurnia/庞培娅=Pompeia/弗拉维娅=Flavia/卢克雷蒂娅=Lucretia/维尔吉尼娅=Verginia/塞孔达=Secunda/" +
      "特尔蒂娅=Tertia/普丽斯卡=Prisca/菲勒特=Philete/卡莉斯特=Kalliste/赫吉索=Hegeso/塞奥多特=Theodote/" +
      "菲洛梅娜=Philomena/阿格拉娅=Aglaia/欧里狄刻=Eurydike/梅丽塔=Melitta/尼卡雷特=Nikarete/" +
      "吕西斯特拉忒=Lysistrate",
    family:
      "埃米利乌斯=Aemilius/法比乌斯=Fabius/卡西乌斯=Cassius/塞尔维利乌斯=Servilius/波尔基乌斯=Porcius/" +
      "图利乌斯=Tullius/李维乌斯=Livius/奥克塔维乌斯=Octavius/安东尼乌斯=Antonius/弗拉维乌斯=Flavius/" +
      "庞培乌斯=Pompeius/卡尔普尼乌斯=Calpurnius/塞姆普罗尼乌斯=Sempronius/李锡尼乌斯=Licinius/奥勒留=Aurelius/" +
      "尤尼乌斯=Junius/霍滕西乌斯=Hortensius/多米提乌斯=Domitius/苏尔皮基乌斯=Sulpicius/曼利乌斯=Manlius/" +
      "卢克雷提乌斯=Lucretius/维尔吉尼乌斯=Verginius/雅典人=of Athens/科林斯人=of Corinth/阿尔戈斯人=of Argos/" +
      "米利都人=of Miletus/罗得岛人=of Rhodes/斯巴达人=of Sparta",
  },
  // A Roman woman's second name (nameGroups.ts): the birth-order names and
  // the personal cognomina after her gens's name (Aemilia Tertia), and the
  // gens's name after a woman's own first name (Tertia Aemilia).
  //
  // After them, the Aramaic names of Syria, Palmyra and Edessa, the names of the Jews of Judaea
  // (namePeoples.ts) and the bynames of the Greek cities of the East; the
  // names of the Linear B tablets of Pylos and Knossos, of the Thracians and
  // of the Illyrians, with the bynames of their towns and of a parent's
  // trade; the father's name of the Aramaic names as "son of" (bar; a
  // daughter's brat, "daughter of"), which the player reads in his own
  // language; and the Roman men's names of late antiquity, when the
  // praenomen had gone.
  appended: {
    male:
      "亚尔海=Yarhai/马尔库=Malku/扎卜迪博勒=Zabdibol/海兰=Hairan/舍姆翁=Shemon/约哈南=Yohannan/阿卜达=Abda/" +
      "马拉=Mara/约瑟=Yosef/耶胡达=Yehuda/以利亚撒=Eleazar/塞尔吉斯=Sergis/雅各布=Yaqob/扎卜迪=Zabdi/巴里克=Barik/" +
      "哈南=Hanan/" +
      "克吕墨诺斯=Klumenos/欧律达莫斯=Eurudamos/佩里墨得斯=Perimedes/阿勒克特律翁=Alektruon/科马文斯=Komawens/" +
      "安塔诺尔=Antanor/格劳科斯=Glaukos/比忒斯=Bithys/齐帕斯=Zipas/穆卡波里斯=Mukaporis/迪扎斯=Dizas/" +
      "埃普泰肯托斯=Eptaikenthos/奥卢扎诺斯=Auluzanos/塔尔萨斯=Tarsas/达佐斯=Dazos/普拉托尔=Plator/" +
      "埃皮卡杜斯=Epicadus/特里图斯=Tritus/韦尔佐=Verzo/莱迪奥=Laedio/福斯蒂努斯=Faustinus/费利克斯=Felix/" +
      "维塔利斯=Vitalis/多纳图斯=Donatus/劳伦提乌斯=Laurentius/保利努斯=Paulinus",
    female:
      "阿克玛特=Aqmat/阿玛塔拉特=Amatallat/玛尔塔=Marta/玛丽亚姆=Maryam/汉娜=Hanna/谢拉姆齐永=Shelamzion/" +
      "什穆尼=Shmuni/约哈娜=Yohanah/厄里塔=Eritha/卡尔帕提娅=Karpathia/皮皮图娜=Pipituna/阿勒克珊德拉=Aleksandra/迪塔=Dita/" +
      "泽伊卡=Zeika/奥卢萨德娜=Aulusadna/塔塔=Tata/波西拉=Posilla/潘托=Panto",
    family:
      "普丽玛=Prima/塞孔达=Secunda/特尔蒂娅=Tertia/夸尔塔=Quarta/昆塔=Quinta/马约尔=Maior/米诺尔=Minor/保拉=Paulla/" +
      "鲁菲娜=Rufina/马塞拉=Marcella/普罗库拉=Procula/普丽斯卡=Prisca/马克西玛=Maxima/塞维拉=Severa/卢基拉=Lucilla/" +
      "尤利娅=Julia/科尔内利娅=Cornelia/克劳迪娅=Claudia/瓦莱里娅=Valeria/李维娅=Livia/奥克塔维娅=Octavia/" +
      "安东尼娅=Antonia/图利娅=Tullia/埃米利娅=Aemilia/法比娅=Fabia/卡西娅=Cassia/塞尔维利娅=Servilia/" +
      "波尔基娅=Porcia/霍滕西娅=Hortensia/卡尔普尼娅=Calpurnia/庞培娅=Pompeia/弗拉维娅=Flavia/" +
      "卢克雷蒂娅=Lucretia/维尔吉尼娅=Verginia/安条克人=of Antioch/大马士革人=of Damascus/亚尔海之子=son of Yarhai/" +
      "马尔库之子=son of Malku/阿卜达之子=son of Abda/舍姆翁之子=son of Shemon/约哈南之子=son of Yohannan/" +
      "约瑟之子=son of Yosef/皮洛斯人=of Pylos/克诺索斯人=of Knossos/迈锡尼人=of Mycenae/以弗所人=of Ephesus/" +
      "阿波罗尼亚人=of Apollonia/奥德索斯人=of Odessos/陶工之子=son of the Potter/牧人之子=son of the Herdsman/" +
      "渔夫之子=son of the Fisherman/船夫之子=son of the Boatman/织工之子=son of the Weaver/扎卜迪之子=son of Zabdi/" +
      "巴里克之子=son of Barik",
  },
};
