// Names that go together: in a culture listed here, a given name of a group
// takes a family name of the same group. A draw for the family name that lands
// on one of another group is spread over the group's own (pickFitting), so the
// number of draws stays. [given names, family names], separated by spaces.

export const nameGroups: Readonly<Record<string, readonly (readonly [given: string, family: string])[]>> = {
  // A Gaelic man bears his father's name with mac and a surname with Ó or
  // Mac; a woman hers with ingen and Ní or Nic; an English or English-form
  // name goes with an English or anglicised surname.
  british: [
    [
      "多姆纳尔 孔霍瓦尔 艾德 穆尔哈德 东哈德 凯拉赫 菲亚赫纳 弗加尔 迪亚尔米德 科尔马克 洛尔坎 泰格 布赖恩 卡哈尔 尼尔 " +
        "肖恩 多纳尔 东哈 迪亚梅德 孔胡瓦尔 艾欧 谢默斯 帕德莱格 托伊尔德尔巴赫",
      "多姆纳尔之子 艾德之子 尼尔之子 凯拉赫之子 穆尔哈德之子 奥·布里安 奥·凯拉 奥·孔胡瓦尔 奥·多奈尔 奥·苏利文 " +
        "奥·穆尔哈 奥·弗拉赫尔蒂 奥·鲁尔克 麦克·卡尔希 麦克·马洪",
    ],
    [
      "戈尔姆莱斯 奥尔莱斯 穆伊伦 埃斯尼 萨德芙 莫尔 贝芬 芬努阿拉 梅雷 西沃恩 赛芙 乌娜 梅里德 格兰妮 布里德 凯特林 " +
        "艾伯林 奥诺拉",
      "多姆纳尔之女 艾德之女 尼尔之女 凯拉赫之女 穆尔哈德之女 尼·布里安 尼·凯拉 尼·孔胡瓦尔 尼·多奈尔 尼·苏利文 " +
        "尼·穆尔哈 尼·弗拉赫尔蒂 尼·鲁尔克 尼克·卡尔希 尼克·马洪",
    ],
    [
      "约翰 威廉 托马斯 理查德 亨利 爱德华 乔治 詹姆斯 罗伯特 查尔斯 休 沃尔特 杰弗里 拉尔夫 塞缪尔 本杰明 亚瑟 阿尔弗雷德 " +
        "埃德蒙 奥斯瓦尔德 戈德温 利奥弗里克 帕特里克 迈克尔 丹尼斯 蒂莫西 丹尼尔 利亚姆 基兰 玛丽 伊丽莎白 安妮 简 玛格丽特 " +
        "凯瑟琳 爱丽丝 艾格尼丝 琼 艾米莉 夏洛特 萨拉 汉娜 埃莉诺 伊迪丝 玛蒂尔达 埃尔夫吉富 埃塞尔弗莱德 希尔德 希尔达 戈德吉富 " +
        "米尔德丽德 布丽吉德 艾伦 诺拉 莫拉 尼芙 伊法 " +
        // Old English names and forms before 1100.
        "埃尔夫雷德 埃德沃德 埃德蒙德 戈德维内 库思维内 维格赫尔德 埃德伍尔夫 埃德吉丝 米尔德思里斯 屈内斯维思 温弗莱德 莱奥弗伦 " +
        "威廉穆斯 罗贝尔图斯 里卡杜斯 亨里库斯 拉杜尔富斯 瓦尔特里乌斯 加尔弗里杜斯 胡戈 约翰内斯 玛蒂尔迪斯 玛格丽塔",
      "史密斯 琼斯 泰勒 布朗 威廉斯 威尔逊 约翰逊 戴维斯 赖特 沃克 怀特 格林 霍尔 伍德 休斯 克拉克 库珀 贝克 肯特人 约克人 " +
        "威塞克斯人 麦西亚人 墨菲 凯利 奥布赖恩 奥沙利文 沃尔什 伯恩 瑞安 奥康纳 多伊尔 麦卡锡 加拉格尔 林奇 奎因 " +
        "格维塞人 埃奥福维奇人 埃博拉库姆人 温切斯特人 塔姆沃思人 坎特伯雷人 诺里奇人",
    ],
  ],
  // A Roman praenomen with a Roman gentile name; a Roman woman's name, the
  // feminine of her gens's, with a birth-order name or a cognomen (Aemilia
  // Tertia, Claudia Rufina), never a man's gentile name; a woman's own first
  // name before her gens's name (Tertia Aemilia); a Greek name with the byname
  // of a Greek city; an Aramaic name with the father's. A woman's second
  // names are appended to the family list and so drawn only here.
  mediterranean: [
    [
      "盖乌斯 马库斯 卢修斯 提图斯 昆图斯 普布利乌斯 格奈乌斯 塞克斯图斯 奥卢斯 提比略 德西穆斯 斯普里乌斯 马尼乌斯 " +
        "塞尔维乌斯 阿皮乌斯 努梅里乌斯 福斯蒂努斯 费利克斯 维塔利斯 多纳图斯 劳伦提乌斯 保利努斯",
      "瓦莱里乌斯 尤利乌斯 科尔内利乌斯 克劳狄乌斯 埃米利乌斯 法比乌斯 卡西乌斯 塞尔维利乌斯 波尔基乌斯 图利乌斯 " +
        "李维乌斯 奥克塔维乌斯 安东尼乌斯 弗拉维乌斯 庞培乌斯 卡尔普尼乌斯 塞姆普罗尼乌斯 李锡尼乌斯 奥勒留 尤尼乌斯 " +
        "霍滕西乌斯 多米提乌斯 苏尔皮基乌斯 曼利乌斯 卢克雷提乌斯 维尔吉尼乌斯",
    ],
    [
      "尤利娅 科尔内利娅 克劳迪娅 瓦莱里娅 李维娅 奥克塔维娅 安东尼娅 图利娅 阿格里皮娜 埃米利娅 法比娅 卡西娅 " +
        "塞尔维利娅 波尔基娅 霍滕西娅 卡尔普尼娅 庞培娅 弗拉维娅 卢克雷蒂娅 维尔吉尼娅",
      "普丽玛 塞孔达 特尔蒂娅 夸尔塔 昆塔 马约尔 米诺尔 保拉 鲁菲娜 马塞拉 普罗库拉 普丽斯卡 马克西玛 塞维拉 卢基拉",
    ],
    [
      "塞孔达 特尔蒂娅 普丽斯卡",
      "尤利娅 科尔内利娅 克劳迪娅 瓦莱里娅 李维娅 奥克塔维娅 安东尼娅 图利娅 埃米利娅 法比娅 卡西娅 塞尔维利娅 " +
        "波尔基娅 霍滕西娅 卡尔普尼娅 庞培娅 弗拉维娅 卢克雷蒂娅 维尔吉尼娅",
    ],
    [
      "狄奥根尼 赫莫格尼斯 菲洛克拉提斯 阿里斯通 卡利亚斯 德米特里奥斯 尼卡诺尔 尼科斯特拉托斯 欧多克索斯 克莱翁 " +
        "利西亚斯 狄翁 安德罗尼科斯 米南德罗斯 帕西克勒斯 斯特拉托 塞奥菲洛斯 菲隆 菲勒特 卡莉斯特 赫吉索 塞奥多特 " +
        "菲洛梅娜 阿格拉娅 欧里狄刻 梅丽塔 尼卡雷特 吕西斯特拉忒",
      "雅典人 科林斯人 阿尔戈斯人 米利都人 罗得岛人 斯巴达人 安条克人 大马士革人 以弗所人",
    ],
    // Mycenaeans with the bynames of their palaces and of a parent's trade; Thracians and Illyrians with
    // those of their towns and trades.
    [
      "克吕墨诺斯 欧律达莫斯 佩里墨得斯 阿勒克特律翁 科马文斯 安塔诺尔 格劳科斯 厄里塔 卡尔帕提娅 皮皮图娜 阿勒克珊德拉",
      "皮洛斯人 克诺索斯人 迈锡尼人 陶工之子 牧人之子 织工之子",
    ],
    [
      "比忒斯 齐帕斯 穆卡波里斯 迪扎斯 埃普泰肯托斯 奥卢扎诺斯 塔尔萨斯 迪塔 泽伊卡 奥卢萨德娜 塔塔",
      "奥德索斯人 阿波罗尼亚人 牧人之子 陶工之子 渔夫之子",
    ],
    ["达佐斯 普拉托尔 埃皮卡杜斯 特里图斯 韦尔佐 莱迪奥 波西拉 潘托", "阿波罗尼亚人 牧人之子 渔夫之子 船夫之子"],
    // An Aramaic name with the father's: a son's "son of" (bar), a daughter's "daughter of" (brat); an Aramaean of
    // Syria's father bears an Aramaean's name, a Jew's of Judaea a Jew's.
    [
      "亚尔海 马尔库 扎卜迪博勒 海兰 阿卜达 马拉 塞尔吉斯 阿克玛特 阿玛塔拉特 玛尔塔 什穆尼 扎卜迪 巴里克 哈南",
      "亚尔海之子 马尔库之子 阿卜达之子 扎卜迪之子 巴里克之子",
    ],
    ["舍姆翁 约哈南 约瑟 耶胡达 以利亚撒 雅各布 玛丽亚姆 汉娜 谢拉姆齐永 约哈娜", "舍姆翁之子 约哈南之子 约瑟之子"],
  ],
};

/**
 * Full names (given·second name) the groups above can form that belong to
 * well-known people: Roman women known by their birth-order name or cognomen
 * (Aemilia Tertia, Scipio Africanus's wife; Claudia Quinta, who brought the
 * Great Mother's ship to Rome; the elder and younger Julia, Antonia, Octavia,
 * Agrippina and Tullia; Fabia Maior and Minor of the Licinian story; Claudia
 * Procula, Pilate's wife by tradition; Claudia Marcella; Valeria Maxima;
 * Claudia Rufina, whom Martial praised; Claudia Severa of the Vindolanda
 * birthday letter) and Greeks known by their city (Kleon the demagogue, the comic poet Menander, the orator Lysias,
 * Kallias of the peace, Philokrates of the peace of 346, Plato's father
 * Ariston, the Spartan king Ariston, the editor of Aristotle Andronikos of
 * Rhodes, the sculptor Diogenes, Theodote whom Socrates visited, Nikostratos
 * the Argive general, and Nikarete the procuress). The name builder takes the next
 * second name of the same group instead.
 */
export const neverFullNames: Readonly<Record<string, string>> = {
  mediterranean:
    "埃米利娅·特尔蒂娅 克劳迪娅·昆塔 尤利娅·马约尔 尤利娅·米诺尔 安东尼娅·马约尔 安东尼娅·米诺尔 奥克塔维娅·马约尔 " +
    "奥克塔维娅·米诺尔 阿格里皮娜·马约尔 阿格里皮娜·米诺尔 图利娅·马约尔 图利娅·米诺尔 法比娅·马约尔 法比娅·米诺尔 " +
    "克劳迪娅·普罗库拉 克劳迪娅·马塞拉 瓦莱里娅·马克西玛 克劳迪娅·鲁菲娜 克劳迪娅·塞维拉 " +
    "克莱翁·雅典人 米南德罗斯·雅典人 利西亚斯·雅典人 卡利亚斯·雅典人 菲洛克拉提斯·雅典人 " +
    "阿里斯通·雅典人 阿里斯通·斯巴达人 安德罗尼科斯·罗得岛人 狄奥根尼·雅典人 塞奥多特·雅典人 " +
    "尼科斯特拉托斯·阿尔戈斯人 尼卡雷特·科林斯人",
  // A Quechua name and the epithet that translates it: Puma the Puma, Kuntur the Condor.
  andes: "普马·美洲狮 昆图尔·秃鹰",
};
