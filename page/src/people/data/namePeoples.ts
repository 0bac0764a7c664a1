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
        "环礁人 海湾人 远洋人 群岛人 长浪 黑沙 露兜 红羽 晨潮 月光 海鸟 渔网",
    },
    aboriginal: {
      male: "科尔比 巴洛德里 耶洛蒙迪 南巴里 比吉比吉 卡拉达 戈姆比里 穆拉",
      female: "达林加 瓦雷维尔 古鲁巴鲁布洛 布龙 库鲁巴拉布卢",
      family:
        "加迪加尔人 旺加尔人 布拉马塔加尔人 格韦加尔人 卡梅雷加尔人 布鲁贝朗加尔人 达鲁格人 塔拉瓦尔人 阿瓦巴卡尔人 威拉朱里人",
    },
  },
};

/**
 * Who bears a culture's names in a country and years: [culture key, country
 * codes, first and last birth year, [people, weight]...]. A people written as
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
  // The names of the Sydney clans as the first colonial records wrote them; from
  // the 1840s the Aboriginal people of the south-east were registered under
  // English names.
  ["ocean", "AU", 1840, 9999, [["=north", 1]]],
  ["ocean", "AU", -999999, 9999, [["aboriginal", 1]]],
  ["ocean", "", -999999, 9999, [["polynesian", 1]]],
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
  // and the Andes were still nearly all of the native peoples.
  [
    "spanish",
    "MX GT HN SV NI",
    1500,
    1599,
    [
      ["=americaEarly", 88],
      ["", 12],
    ],
  ],
  [
    "spanish",
    "PE BO EC CO",
    1500,
    1599,
    [
      ["=andes", 88],
      ["", 12],
    ],
  ],
];
