// The peoples whose names a culture's lists hold, and the share of each
// people among the persons born in a country. A person of such a culture
// takes the given name and the family name from the lists of one people (a
// Yoruba given name with a Yoruba family name), chosen by a stream of the
// card's own, so that no other draw moves. A people may also be another
// culture whose lists a country's people bear (the Muslims of Pakistan and
// Bangladesh, the native peoples of the Americas in the first century of
// Spanish rule).

/** A people's names within its culture's lists: male given, female given and family names, separated by spaces. */
export interface PeopleNames {
  male: string;
  female: string;
  family: string;
}

/** The bynames of the mainland's rice lands and rivers (no strait, volcano or island town). */
const mainlandBynames = "稻香 雨季 白鹭 木棉 芒果林 槟榔 竹林 河口人 稻田人 渔村人 水牛 犀鸟 莲池 榕树 晨雾 大河 椰林";

export const peopleNames: Readonly<Record<string, Readonly<Record<string, PeopleNames>>>> = {
  africa: {
    akan: {
      male: "科菲 夸梅 夸西 夸库 夸贝纳 库阿西 亚乌 科乔 夸多 埃克 科比纳",
      female: "阿玛 阿比娜 阿科苏娅 阿杜乔阿 亚阿 阿菲娅 阿库阿 埃菲娅 埃西 埃库亚",
      family: "门萨 阿萨莫阿 博阿滕 奥乌苏 阿皮亚 达科 安萨 夸耶",
    },
    yoruba: {
      male: "奥卢瓦塞贡 阿德巴约 图德 费米 卡约德 塞贡",
      female: "福拉克 阿代奥拉 比西 芬米拉约 托伊因 莫杜佩 凯米",
      family: "阿德耶米 阿德巴约 阿德莱凯 阿杰伊 贝洛",
    },
    igbo: {
      male: "奇内杜 埃梅卡 奥比 恩纳姆迪 奇迪 伊费安伊",
      female: "恩戈齐 奇玛曼达 阿玛卡 阿达 奇奥玛 恩凯奇 乌切 伊费奥马 恩内卡",
      family: "奥卡福 奥孔库沃 恩沃苏 埃泽 伊沃比 恩乔库",
    },
    hausa: {
      male: "阿布巴卡尔 穆萨 阿米努 巴拉 乌斯曼 丹朱马",
      female: "哈迪扎 扎伊纳布 阿伊莎图",
      family: "阿布巴卡尔 贝洛 易卜拉欣 加尔巴",
    },
    mande: {
      male: "萨利夫 巴卡里 塞杜 莫迪博 松迪亚塔 马马杜 易卜拉希马 穆萨",
      female: "阿米纳塔 法图玛塔 马里亚马 阿瓦 法图",
      family: "特劳雷 凯塔 库利巴利 科纳特 桑加雷 迪亚基特 卡马拉 西塞",
    },
    fula: {
      male: "马马杜 阿马杜 易卜拉希马 萨姆巴 塞杜",
      female: "法图玛塔 马里亚马 宾塔 内内 阿米纳塔",
      family: "迪亚洛 索乌",
    },
    wolof: {
      male: "谢赫 马马杜 易卜拉希马 萨姆巴",
      female: "法图 阿瓦 昆巴 阿米纳塔 马里亚马",
      family: "恩迪亚耶 迪奥普 法尔 西塞",
    },
  },
  eastafrica: {
    ethiopian: {
      male: "阿贝贝 特斯法耶 格塔丘 海尔 梅莱斯 达维特 约哈内斯 特沃德罗斯 门吉斯图 阿莱马耶胡 比尔哈努 塔德塞 贝凯莱 格布雷",
      female:
        "阿斯特 梅塞雷特 蒂鲁内什 埃莱尼 阿尔马兹 泽维迪图 塔伊图 贝特勒海姆 海鲁特 阿贝巴 赛拉姆 德斯塔 萨巴 穆卢",
      family: "特斯法耶 格塔丘 海尔 塔德塞 贝凯莱 沃尔德马里亚姆 格布雷梅丁 阿斯法 特克莱 希费拉 梅康嫩",
    },
    kikuyu: {
      male: "卡马乌 姆万吉 基马尼 吉廷吉",
      female: "瓦姆布伊 旺加里 恩乔基 万吉鲁 尼安布拉",
      family: "恩乔罗格 姆布古阿 瓦伊塔卡 卡里乌基 卡马乌 姆万吉 基马尼",
    },
    luo: {
      male: "奥蒂诺 奥凯洛 奥迪安博 奥琴 奥尼昂戈 奥蒙迪",
      female: "阿基尼 阿蒂埃诺 阿迪安博 阿维诺 阿尼昂戈",
      family: "奥乌尔 奥蒂诺 奥迪安博 奥琴 奥尼昂戈 奥蒙迪",
    },
    kalenjin: {
      male: "基普乔格 基普罗诺 基普肯博伊 基贝特",
      female: "切莉莫 切普科埃奇 杰普科斯盖 切贝特",
      family: "基普罗蒂奇 切鲁约特 基普拉加特 罗蒂奇 科斯盖 科埃奇",
    },
    ganda: {
      male: "穆卡萨 卡托 瓦斯瓦 塞马库拉 卢贝加",
      female: "纳卡托 巴比里耶 纳尔沃加 纳穆比鲁 南苏布加",
      family: "穆特比 穆卡萨 塞马库拉 基贡杜 塞坎迪 卢贝加",
    },
    rwandaRundi: {
      male: "哈比马纳 尼永齐马 穆吉沙 哈基齐马纳 恩希米伊马纳",
      female: "乌瓦塞 穆卡马纳 因加比雷 乌维马纳",
      family: "哈比马纳 尼永齐马 哈基齐马纳 恩希米伊马纳 穆吉沙",
    },
    sukuma: {
      male: "马桑贾 希贾 马布拉 库尔瓦 多托",
      female: "卡布拉 库尔瓦 多托",
      family: "马桑贾 希贾 马布拉",
    },
  },
  southasiaMuslim: {
    bengali: {
      male: "穆罕默德 阿卜杜勒 拉菲克 卡马尔 哈比卜 安瓦尔 米扎努尔 阿米努尔 贾汉吉尔",
      female: "法蒂玛 阿伊莎 萨尔玛 娜丝琳 法尔哈娜 亚斯敏 帕尔文 苏尔塔娜 罗凯娅 塔斯利玛 沙尔明 纳兹玛",
      family: "拉赫曼 侯赛因 伊斯拉姆 艾哈迈德 乌丁 米亚 萨卡尔",
    },
  },
  // Before the missions a name and a byname of the sea or of one's people
  // (no invented byname that reads as another continent's); since them a
  // Christian or island given name with a father's or family name.
  ocean: {
    polynesian: {
      male:
        "鲁阿 塔玛 拉塔 霍图 卡胡 马努 霍内 雷瓦 卡伊 托伊 希提希提 马希内 西奥内 特维塔 维雷穆 拉维里 赫米 尼考 凯奥拉 " +
        "马科阿 卡诺阿 特豪 陶 塔马蒂 霍赫帕",
      female:
        "莫阿娜 莱拉尼 阿罗哈 普阿 马拉玛 希内 蒂亚蕾 胡伊阿 基里 梅雷 图伊 朗吉 阿妮 马希娜 纳拉尼 诺埃拉尼 拉尼 马利亚 " +
        "洛萨 费图 西娜 特乌伊拉 瓦伊蒂亚雷 希纳诺 特乌拉 凯阿洛哈 阿拉娜 卡诺埃 奈蕾 阿纳赫拉",
      family:
        "南风 白云 珊瑚 独木舟 礁湖 赖阿特阿人 恩加普希人 特阿拉瓦人 鲸鱼 海龟 军舰鸟 鲨鱼 星路 东风 信风 浪花 火山岛人 " +
        "环礁人 海湾人 远洋人 群岛人 长浪 黑沙 露兜 晨潮 月光 海鸟 渔网",
    },
    islandsChristian: {
      male: "西奥内 特维塔 鲁阿 塔玛 拉塔 马努 卡胡 卡伊 托伊 马希内 马科阿 卡诺阿 特豪 凯奥拉",
      female:
        "马利亚 洛萨 阿妮 费图 西娜 特乌伊拉 莱拉尼 诺埃拉尼 纳拉尼 拉尼 凯阿洛哈 卡诺埃 阿拉娜 瓦伊蒂亚雷 希纳诺 特乌拉 " +
        "蒂亚蕾 莫阿娜 普阿 马希娜 马拉玛",
      family:
        "图伊拉吉 莱奥塔 法莱奥洛 萨波卢 托莱阿福阿 菲菲塔 哈维利 福努阿 拉图 陶法 洛洛赫阿 卡哈莱 卡纳赫莱 阿卡纳 纳奥内 " +
        "特图阿努伊 特海 特马乌里 特阿伊",
    },
    maoriChristian: {
      male: "维雷穆 拉维里 赫米 霍内 塔马蒂 霍赫帕 雷瓦 卡胡 马努 托伊 鲁阿 塔玛 尼考 陶",
      female: "梅雷 阿妮 阿纳赫拉 胡伊阿 基里 图伊 朗吉 阿罗哈 奈蕾 希内 马拉玛 莫阿娜",
      family: "帕拉塔 塔米哈纳 赫纳雷 波乌塔马 蒂佩内 赫雷维尼 凯雷阿马 马尼赫拉",
    },
    // The clans of Sydney and Botany Bay, each person named by birth order
    // among the sons or daughters (no recorded individual's name).
    sydney: {
      male: "长男 次男 三男 四男 幺男",
      female: "长女 次女 三女 四女 幺女",
      family: "加迪加尔人 旺加尔人 布拉马塔加尔人 格韦加尔人 卡梅雷加尔人 布鲁贝朗加尔人",
    },
    kaurna: {
      male: "卡尔塔梅鲁 瓦里蒂亚 库德努伊蒂亚 莫奈蒂亚 马鲁蒂亚",
      female: "卡尔塔尼亚 瓦鲁伊亚 库德纳尔托 莫奈卡尼亚 马鲁卡尼亚",
      family: "考尔纳人",
    },
  },
  // Malaysia's Malays (a daughter's binti is the woman's form of her
  // father's bin) and Tamils (the father's name after one's own).
  indoModern: {
    malaysianMalay: {
      male: "穆罕默德哈菲兹 艾哈迈德法赫米 莫哈末法伊扎尔 穆罕默德阿米鲁尔 艾哈迈德扎基 莫哈末阿兹兰 穆罕默德哈齐克 凯鲁尔阿努亚尔 莫哈末里扎尔 艾哈迈德西亚菲克 穆罕默德艾曼 阿卜杜勒拉希姆 艾哈迈德 哈菲兹 伊尔凡 法伊扎尔 尤素夫 阿兹万 伊克巴尔",
      female:
        "努尔艾莎 西蒂阿米娜 努尔西亚菲卡 努鲁尔胡达 西蒂哈吉尔 努尔阿米拉 法拉纳迪亚 西蒂祖莱卡 诺赖尼 罗斯娜 扎丽娜 法蒂玛",
      family:
        "宾伊斯梅尔 宾阿卜杜拉 宾阿卜杜勒拉赫曼 宾易卜拉欣 宾哈米德 宾尤索夫 宾奥斯曼 宾艾哈迈德 宾哈桑 宾穆罕默德 宾阿布巴卡尔 宾扎卡里亚 宾萨勒 宾奥马尔 宾哈伦",
    },
    malaysianTamil: {
      male: "库马尔 拉维 苏雷什 加内桑 拉詹 穆鲁甘 塞尔瓦姆 普拉卡什",
      female: "卡维塔 黛薇 普丽娅 萨拉斯瓦蒂 玛拉尔 拉克希米 瓦妮",
      family: "穆图 苏布拉马尼亚姆 克里什南 拉马萨米 阿鲁穆甘 戈文达萨米 马尼亚姆 拉朱",
    },
  },
  // The mainland's Austroasiatic farmers and the Khmer; the Pyu and Mon of
  // Burma, and the Burmans from Pagan; the Javanese (with the Balinese) and
  // the Malays. The names of kings, queens and the heroes of the Malacca
  // tales stay out of every people.
  southeast: {
    khmer: {
      male: "西通 西卓 西克茂 西克拉 西当雷 西特雷 西斯瓦 西古纳 西詹德拉",
      female: "代普卡 代楚 代卓 代克茂 代索 代特雷 代拉特娜 代詹德丽",
      family: mainlandBynames,
    },
    // The Mon of the south before the Pyu cities: Nai for a man, Mi for a woman.
    monEarly: {
      male: "奈巴 奈潘 奈拉 奈吞 奈基",
      female: "咪盛 咪潘 咪拉 咪努 咪基",
      family: mainlandBynames,
    },
    pyuMon: {
      male: "苏马纳 南达卡 达玛达萨 桑伽达萨 蒂萨 米塔 贾亚",
      female: "苏马娜 南达 乌塔拉 帕杜玛 索玛 苏万娜",
      family: mainlandBynames,
    },
    burman: {
      male: "额布 额丁 额貌 额纽",
      female: "咪拉 咪努 咪彭 咪梭",
      family: mainlandBynames,
    },
    javanese: {
      male: "阿贡 巴古斯 贾卡 维查亚 达尔玛 苏拉 巴尤 阿尔乔 卡尔托 萨斯特罗 苏托 迪帕 马德 韦扬 尼奥曼 克图特 曼苏尔 伊斯坎达尔",
      female:
        "阿尤 旺吉 瑟卡尔 斯丽 德维 拉特娜 西蒂 梅拉蒂 因丹 努尔 帕德米 普特丽 萨丽 库苏玛 玛尼克 切姆帕卡 勒斯塔丽 琪特拉 " +
        "苏丽 拉克斯米",
      family:
        "稻香 雨季 白鹭 木棉 芒果林 椰林 槟榔 竹林 河口人 火山 稻田人 渔村人 水牛 犀鸟 老虎 莲池 榕树 淡目人 檀香 晨雾 岛民 大河",
    },
    malay: {
      male: "布江 拉南 阿旺 曼苏尔 伊斯坎达尔 穆扎法尔 达尔玛 苏拉 巴尤 迪帕",
      female:
        "因塔 旺吉 达拉 斯丽 德维 拉特娜 西蒂 梅拉蒂 因丹 玛瓦尔 努尔 普特丽 库苏玛 切姆帕卡 佩尔马塔 琪特拉 克玛拉 苏丽",
      family: "椰林 槟榔 河口人 海峡人 渔村人 雨季 白鹭 犀鸟 老虎 芒果林 榕树 马六甲人 岛民 大河 晨雾",
    },
  },
  // The Maya of Guatemala's highlands and the Nahua of central Mexico, El
  // Salvador and Nicaragua; the Taíno of the Greater Antilles.
  americaEarly: {
    maya: {
      male:
        "巴拉姆 卡安 亚什 阿赫普 伊金 伊克 穆万 努恩 霍布诺赫 卡希布卡沃克 瓦基布齐金 拉胡赫阿卡巴尔 乌库布卡尼尔 " +
        "贝莱赫布伊克 奥希布托赫 卡布拉胡赫伊莫什",
      female: "伊什卡安 伊什萨克 伊什埃克 伊什亚什 伊什穆万 伊什卡尼尔 伊什托赫 伊什诺赫 伊什凯赫 伊什伊莫什",
      family:
        "玉米 美洲豹 绿咬鹃 黑曜石 雨水 修 科科姆 鹿角 燧石 鹰 蛇 花 燕子 翡翠 蓝鹦鹉 湖畔人 红土 白花 佩赫 切尔 蜂鸟",
    },
    nahua: {
      male: "奥塞洛特尔 阿卡特尔 托奇特利 马萨特尔 科阿特尔 特克帕特尔 夸乌特利 米基斯特利 奥林 基亚维特尔 伊茨昆特利 卡利 西帕克特利",
      female:
        "索奇特尔 西特拉莉 米亚瓦特尔 特奥特拉尔科 克察利 蒂亚卡潘 特拉科 特伊库 约洛特尔 内卡瓦尔 托纳利 阿特尔 西瓦索奇特尔 " +
        "基亚乌索奇特尔 肖科 阿托托特尔",
      family: "玉米 美洲豹 绿咬鹃 黑曜石 雨水 鹿角 燧石 鹰 蛇 花 燕子 翡翠 蓝鹦鹉 龙舌兰 仙人掌 湖畔人 红土 白花 蜂鸟",
    },
    taino: {
      male: "瓜拉瓜奥 拜拉 瓜宁 图雷 巴瓜 瓜亚坎 卡雷",
      female: "马罗娅 卡拉娅 亚雷 伊瓜卡 哈瓜 卡奥娜",
      family: "群岛人 海湾人 海龟 玉米 蛇 花 燕子 雨水 红土 白花 蜂鸟",
    },
    // The Nahuas baptised after the conquest: a Christian name and a native one.
    nahuaBaptised: {
      male: "胡安 佩德罗 弗朗西斯科 马丁 迭戈 安德烈斯 托里维奥 巴尔塔萨尔 加斯帕尔 托马斯",
      female: "玛丽亚 胡安娜 安娜 卡塔利娜 伊莎贝尔 弗朗西斯卡 玛格达莱娜 路易莎",
      family:
        "卡利 托奇特利 特克帕特尔 马萨特尔 科阿特尔 夸乌特利 奥塞洛特尔 奥林 索奇特尔 西帕克特利 基亚维特尔 伊茨昆特利 阿卡特尔 米基斯特利",
    },
    // Nicaragua's Chibchan and Chorotega peoples before the Nicarao came,
    // whose own names the records kept too few of: a child's birth order,
    // with a byname of the lake or the hills.
    isthmus: {
      male: "长男 次男 三男 四男 幺男",
      female: "长女 次女 三女 四女 幺女",
      family: "大湖人 山丘人",
    },
  },
  // The Quechua; the Aymara of the altiplano; the Muisca of the Colombian
  // highlands; the Mapuche of Chile.
  andes: {
    quechua: {
      male:
        "曼科 瓦伊纳 图帕克 柳基 乌尔库 瓦尔帕 尼南 罗卡 尤潘基 马伊塔 库西 瓦曼 阿马鲁 帕乌卢 蒂图 亚瓦尔 萨伊里 昆图尔 包卡尔 " +
        "库尤奇 卡奇 乌图伦库 普马 库里 鲁米",
      female:
        "基利亚 库西库伊柳尔 苏马克 瓦伊塔 奥克柳 恰斯卡 尼娜 瓦科 伊拉 乌尔皮 蒂卡 伊玛苏马克 皮尔库 西萨 阿纳瓦尔克 楚基 库拉 " +
        "拉瓦 奇基亚 米凯 伦图 钦普 库西里迈 基斯皮 亚库 塔米娅 塔基 萨米 瓦伊拉 因基尔",
      family:
        "山谷 白石 雪峰 梯田人 秃鹰 羊驼 美洲狮 美洲驼 河源人 云雾林人 盐田人 石墙 金色山 彩虹 " +
        "冰川 银山 风口人 鹰巢 星河 绳结 黑湖 红崖",
    },
    // The Quechua of Peru, where Cuzco, its halves and Lake Titicaca lie.
    quechuaPeru: {
      male:
        "曼科 瓦伊纳 图帕克 柳基 乌尔库 瓦尔帕 尼南 罗卡 尤潘基 马伊塔 库西 瓦曼 阿马鲁 帕乌卢 蒂图 亚瓦尔 萨伊里 昆图尔 包卡尔 " +
        "库尤奇 卡奇 乌图伦库 普马 库里 鲁米",
      female:
        "基利亚 库西库伊柳尔 苏马克 瓦伊塔 奥克柳 恰斯卡 尼娜 瓦科 伊拉 乌尔皮 蒂卡 伊玛苏马克 皮尔库 西萨 阿纳瓦尔克 楚基 库拉 " +
        "拉瓦 奇基亚 米凯 伦图 钦普 库西里迈 基斯皮 亚库 塔米娅 塔基 萨米 瓦伊拉 因基尔",
      family:
        "山谷 白石 雪峰 库斯科人 的的喀喀湖人 梯田人 秃鹰 羊驼 美洲狮 美洲驼 哈南人 乌林人 河源人 云雾林人 盐田人 石墙 金色山 彩虹 " +
        "冰川 银山 风口人 鹰巢 星河 绳结 黑湖 红崖",
    },
    // Ecuador's Cañari and Puruhá before the Inca: the few of their names that
    // lived on as family names, with a byname of the land.
    ecuadorEarly: {
      male: "杜马 尊尼奥 特内马萨 莱马 坎多 瓜拉卡 皮拉蒙加 平杜伊萨卡",
      female: "杜马 尊尼奥 特内马萨 莱马 坎多 瓜拉卡 皮拉蒙加 平杜伊萨卡",
      family: "山谷 白石 雪峰 梯田人 秃鹰 美洲狮 河源人 云雾林人 石墙 彩虹 冰川 风口人 鹰巢 星河 黑湖 红崖",
    },
    aymara: {
      male: "马马尼 昆图里 乔基 维拉 卡马基 胡库",
      female: "帕克西 瓦拉 潘卡拉 库尔基 伊拉",
      family: "的的喀喀湖人 秃鹰 羊驼 美洲驼 雪峰 盐田人 白石 山谷 冰川 风口人 银山 石墙 黑湖 红崖 鹰巢 梯田人",
    },
    muisca: {
      male: "希卡 菲巴 加塔 尼米",
      female: "谢 阿巴 基卡",
      family: "盐田人 黑湖 金色山 山谷 河源人 红崖 彩虹 云雾林人 白石 鹰巢 星河",
    },
    mapuche: {
      male: "瑙埃尔 米利亚莱夫 文丘曼 库里莱夫 尼扬库皮尔 怀基潘 卡尔夫莱夫",
      female: "米利亚莱 拉延 艾伦 雷尔穆 卡尔夫莱",
      family: "文丘米利亚 卡特里莱奥 米利亚潘 瑙埃尔潘 派内马尔 怀基米尔 库里尼扬科 安蒂莱夫 基德尔 扬卡克奥",
    },
  },
  // The Tupi of the coast; the Portuguese and the Brazilians after them.
  brazil: {
    tupi: {
      male: "雅瓜拉 伊塔 皮亚塔 乌比拉坦 塔图 伊塔乌纳 吉拉 阿拉",
      female: "波蒂拉 朱雷马 阿拉茜 扬迪拉 阿玛纳",
      family: "蓝鹦鹉 蜂鸟 雨水 河口人 海湾人 海龟 晨星 红土 燕子",
    },
    portuguese: {
      male: "若昂 若泽 安东尼奥 弗朗西斯科 卡洛斯 保罗 佩德罗 卢卡斯 路易斯 马可斯 拉斐尔 费利佩 古斯塔沃 塞巴斯蒂昂 拉伊蒙多 曼努埃尔",
      female:
        "玛丽亚 安娜 弗朗西斯卡 安东尼娅 阿德里安娜 茱莉安娜 马尔西娅 费尔南达 帕特里西娅 阿琳 桑德拉 卡米拉 比阿特丽斯 莱蒂西娅",
      family:
        "席尔瓦 桑托斯 奥利维拉 索萨 罗德里格斯 费雷拉 阿尔维斯 佩雷拉 利马 戈麦斯 科斯塔 里贝罗 马丁斯 卡瓦略 阿尔梅达 洛佩斯",
    },
  },
};

/**
 * Who bears a culture's names in a country and years: [culture key, country
 * codes (or a birthplace), first and last birth year, [people, weight]...]. A people written as
 * "=key" is another culture whose whole lists are drawn from ("=key:people",
 * one people of it); "" the culture's own lists as they are. The first row that holds a person decides.
 */
export type PeopleShare = readonly [
  key: string,
  countries: string,
  first: number,
  last: number,
  shares: readonly (readonly [people: string, weight: number])[],
];

export const peopleShares: readonly PeopleShare[] = [
  ["africa", "GH", -999999, 9999, [["akan", 1]]],
  [
    "africa",
    "CI",
    -999999,
    9999,
    [
      ["akan", 2],
      ["mande", 1],
    ],
  ],
  [
    "africa",
    "NG",
    -999999,
    9999,
    [
      ["yoruba", 3],
      ["igbo", 3],
      ["hausa", 3],
      ["fula", 1],
    ],
  ],
  ["africa", "BJ", -999999, 9999, [["yoruba", 1]]],
  [
    "africa",
    "ML",
    -999999,
    9999,
    [
      ["mande", 3],
      ["fula", 1],
    ],
  ],
  [
    "africa",
    "BF",
    -999999,
    9999,
    [
      ["mande", 1],
      ["fula", 1],
    ],
  ],
  [
    "africa",
    "NE",
    -999999,
    9999,
    [
      ["hausa", 3],
      ["fula", 1],
    ],
  ],
  [
    "africa",
    "SN",
    -999999,
    9999,
    [
      ["wolof", 3],
      ["fula", 2],
    ],
  ],
  [
    "africa",
    "",
    -999999,
    9999,
    [
      ["akan", 1],
      ["yoruba", 1],
      ["igbo", 1],
      ["hausa", 1],
      ["mande", 1],
      ["fula", 1],
      ["wolof", 1],
    ],
  ],
  ["eastafrica", "ET", -999999, 9999, [["ethiopian", 1]]],
  [
    "eastafrica",
    "KE",
    -999999,
    9999,
    [
      ["kikuyu", 3],
      ["luo", 2],
      ["kalenjin", 2],
    ],
  ],
  [
    "eastafrica",
    "UG",
    -999999,
    9999,
    [
      ["ganda", 3],
      ["luo", 1],
    ],
  ],
  ["eastafrica", "TZ", -999999, 9999, [["sukuma", 1]]],
  ["eastafrica", "RW BI", -999999, 9999, [["rwandaRundi", 1]]],
  ["eastafrica", "", -999999, 9999, [["ethiopian", 1]]],
  // Aboriginal Australians: the people of Sydney on the east coast, the Kaurna
  // on the southern one (a row may name a birthplace instead of countries).
  // A generation after each colony began (Sydney 1788, Adelaide 1836) half
  // of the children were registered under English names, and from the next
  // generation all of them.
  [
    "ocean",
    "澳洲东岸",
    1820,
    1849,
    [
      ["=north", 1],
      ["sydney", 1],
    ],
  ],
  ["ocean", "澳洲东岸", 1850, 9999, [["=north", 1]]],
  ["ocean", "澳洲东岸", -999999, 9999, [["sydney", 1]]],
  [
    "ocean",
    "AU",
    1840,
    1869,
    [
      ["=north", 1],
      ["kaurna", 1],
    ],
  ],
  ["ocean", "AU", 1870, 9999, [["=north", 1]]],
  ["ocean", "AU", -999999, 9999, [["kaurna", 1]]],
  // The missions had baptised most islanders and Māori by the 1850s.
  ["ocean", "NZ", 1850, 9999, [["maoriChristian", 1]]],
  ["ocean", "POLY", 1850, 9999, [["islandsChristian", 1]]],
  ["ocean", "", -999999, 9999, [["polynesian", 1]]],
  // The Mon before the Pyu cities took up Buddhism; Khmer land always; the Pyu and Mon, and the Burmans from the founding of Pagan; the
  // Javanese and the Malays of Sumatra and Borneo; the Malays of the peninsula.
  ["southeast", "MM", -999999, 299, [["monEarly", 1]]],
  ["southeast", "MM", 300, 849, [["pyuMon", 1]]],
  [
    "southeast",
    "MM",
    850,
    9999,
    [
      ["pyuMon", 2],
      ["burman", 1],
    ],
  ],
  ["southeast", "KH LA", -999999, 9999, [["khmer", 1]]],
  [
    "southeast",
    "ID",
    -999999,
    9999,
    [
      ["javanese", 4],
      ["malay", 1],
    ],
  ],
  ["southeast", "", -999999, 9999, [["malay", 1]]],
  // Malaysia since independence: Malays with bin or binti, and its Tamils.
  // (Its Chinese, about a quarter, have no list of their own here yet.)
  [
    "indoModern",
    "MY",
    -999999,
    9999,
    [
      ["malaysianMalay", 8],
      ["malaysianTamil", 1],
    ],
  ],
  // Central Mexico spoke Nahuatl from the thirteenth century; Mesoamerica
  // before it, and Guatemala's highlands, Maya.
  ["americaEarly", "MX", 1300, 9999, [["nahua", 1]]],
  // Nicaragua was never Maya: the Nicarao, a Nahua people, came in the
  // thirteenth century (their names from 1300, as in Mexico).
  ["americaEarly", "NI", 1300, 9999, [["nahua", 1]]],
  ["americaEarly", "NI", -999999, 1299, [["isthmus", 1]]],
  ["americaEarly", "", -999999, 9999, [["maya", 1]]],
  // Bolivia's altiplano spoke Aymara, and largely still did under the Inca
  // (from about 1450); Quechua came to Chile with the Inca about 1470; the
  // Colombian highlands were Muisca.
  ["andes", "BO", -999999, 1449, [["aymara", 1]]],
  [
    "andes",
    "BO",
    1450,
    9999,
    [
      ["aymara", 3],
      ["quechua", 1],
    ],
  ],
  ["andes", "CO", -999999, 9999, [["muisca", 1]]],
  ["andes", "CL", -999999, 1469, [["mapuche", 1]]],
  [
    "andes",
    "CL",
    1470,
    9999,
    [
      ["mapuche", 3],
      ["quechua", 1],
    ],
  ],
  // Ecuador came under the Inca about 1460-1470.
  ["andes", "EC", -999999, 1469, [["ecuadorEarly", 1]]],
  ["andes", "PE", -999999, 9999, [["quechuaPeru", 1]]],
  ["andes", "", -999999, 9999, [["quechua", 1]]],
  // Brazil's coast was Tupi in the colony's first century: the settlers were
  // a few hundred at first, a few thousand by 1550, and the planters' slaves
  // mostly native until the 1570s.
  [
    "brazil",
    "BR",
    1500,
    1549,
    [
      ["tupi", 9],
      ["portuguese", 1],
    ],
  ],
  [
    "brazil",
    "BR",
    1550,
    1599,
    [
      ["tupi", 13],
      ["portuguese", 7],
    ],
  ],
  // After partition nearly every Pakistani and most Bangladeshis are Muslims.
  [
    "india",
    "PK",
    1947,
    9999,
    [
      ["=southasiaMuslim", 96],
      ["", 4],
    ],
  ],
  [
    "india",
    "BD",
    1947,
    9999,
    [
      ["=southasiaMuslim", 88],
      ["", 12],
    ],
  ],
  // In the first century of Spanish rule the people of Mexico, Central America
  // and the Andes were still nearly all of the native peoples, each region's
  // own. The Taíno of the Antilles were nearly all until each island's
  // conquest (Hispaniola from the 1490s, Jamaica 1509, Cuba 1511) and few
  // within a generation after it.
  ["spanish", "CU", 1500, 1510, [["=americaEarly:taino", 1]]],
  ["spanish", "JM", 1500, 1508, [["=americaEarly:taino", 1]]],
  [
    "spanish",
    "HT DO",
    1500,
    1509,
    [
      ["=americaEarly:taino", 3],
      ["", 1],
    ],
  ],
  [
    "spanish",
    "CU JM HT DO",
    1500,
    1529,
    [
      ["=americaEarly:taino", 1],
      ["", 1],
    ],
  ],
  [
    "spanish",
    "CU JM HT DO",
    1530,
    1599,
    [
      ["=americaEarly:taino", 1],
      ["", 6],
    ],
  ],
  // Jamaica was English from 1655, Saint-Domingue (Haiti) French from 1697.
  ["spanish", "JM", 1655, 9999, [["=british", 1]]],
  ["spanish", "HT", 1697, 9999, [["=french", 1]]],
  // Central Mexico was baptised within a generation of the conquest (1521):
  // a Christian name before the native one, in a share rising through the century.
  [
    "spanish",
    "MX",
    1521,
    1534,
    [
      ["=americaEarly:nahua", 44],
      ["=americaEarly:nahuaBaptised", 44],
      ["", 12],
    ],
  ],
  [
    "spanish",
    "MX",
    1535,
    1599,
    [
      ["=americaEarly:nahua", 8],
      ["=americaEarly:nahuaBaptised", 80],
      ["", 12],
    ],
  ],
  [
    "spanish",
    "MX SV NI",
    1500,
    1599,
    [
      ["=americaEarly:nahua", 88],
      ["", 12],
    ],
  ],
  [
    "spanish",
    "GT HN",
    1500,
    1599,
    [
      ["=americaEarly:maya", 88],
      ["", 12],
    ],
  ],
  [
    "spanish",
    "PE",
    1500,
    1599,
    [
      ["=andes:quechuaPeru", 88],
      ["", 12],
    ],
  ],
  [
    "spanish",
    "EC",
    1500,
    1599,
    [
      ["=andes:quechua", 88],
      ["", 12],
    ],
  ],
  [
    "spanish",
    "BO",
    1500,
    1599,
    [
      ["=andes:aymara", 60],
      ["=andes:quechua", 28],
      ["", 12],
    ],
  ],
  [
    "spanish",
    "CO",
    1500,
    1599,
    [
      ["=andes:muisca", 88],
      ["", 12],
    ],
  ],
  [
    "spanish",
    "CL",
    1500,
    1599,
    [
      ["=andes:mapuche", 88],
      ["", 12],
    ],
  ],
];
