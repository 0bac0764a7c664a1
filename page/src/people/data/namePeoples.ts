// The peoples whose names a culture's lists hold, and the share of each
// people among the persons born in a country. A person of such a culture
// takes the given name and the family name from the lists of one people (a
// Yoruba given name with a Yoruba family name), chosen by a stream of the
// card's own, so that no other draw moves. A people may also be another
// culture whose lists a country's people bear (the Muslims of Pakistan and
// Bangladesh, the native peoples of the Americas in the first century of
// Spanish rule).

import {
  californiaPrehistoric,
  eastAfricaPrehistoric,
  hornPrehistoric,
  northwestCoastPrehistoric,
  peruCoastPrehistoric,
  southAsiaPrehistoric,
} from "./earlyRegions";
import { chineseGivenNameParts, chineseProfileNames, extraChineseFamilyNames } from "./given";
import { indiaPeoples, southasiaMuslimPeoples, tamilPeoples } from "./southAsiaPeoples";
import { spanish } from "./spanish";

/** A people's names within its culture's lists: male given, female given and family names, separated by spaces. */
export interface PeopleNames {
  male: string;
  female: string;
  family: string;
}

/** The Chinese forms of a list text's entries, separated by spaces. */
const chineseOf = (text: string): string =>
  text
    .split("/")
    .map((entry) => entry.split("=")[0])
    .join(" ");
const spanishMale = chineseOf(spanish.male + "/" + spanish.extra!.male);
const spanishFemale = chineseOf(spanish.female + "/" + spanish.extra!.female);
const spanishFamily = chineseOf(spanish.family + "/" + spanish.extra!.family);
/** Every family name of the early Chinese lists (a people of them takes any). */
const chinaEarlyFamilies = [chineseProfileNames.chinaEarly![2], extraChineseFamilyNames].join("/").replaceAll("/", " ");

/** The given names of a Chinese culture's list: its own, the single ones, then every first with every other second. */
function chineseGivenList(key: string, female: boolean): string[] {
  const split = (text: string) => (text === "" ? [] : text.split("/"));
  const [singles, first, second] = chineseGivenNameParts[key]![female ? "female" : "male"];
  const names = [...split(chineseProfileNames[key]![female ? 1 : 0]), ...split(singles)];
  for (const x of split(first)) for (const y of split(second)) if (x !== y) names.push(x + y);
  return names;
}

/** The Pearl River's women of the Qing: the 阿 names (the 亚 of Cantonese) and a few of the old kind. */
const pearlRiverWomen = [
  ...new Set(chineseGivenList("chinaImperial", true).filter((name) => /^阿[^婷芷雅]$/.test(name))),
  "春桃",
  "月娥",
  "荷香",
  "翠珠",
].join(" ");

/** Mapuche given names: a Mapuche bore one such name, before the registers his or her only one. */
const mapucheMale =
  "瑙埃尔 米利亚莱夫 文丘曼 库里莱夫 尼扬库皮尔 怀基潘 卡尔夫莱夫 派内库拉 韦努尼扬科 安蒂瑙 扬卡莱奥";
const mapucheFemale = "米利亚莱 拉延 艾伦 雷尔穆 卡尔夫莱 扬卡赖 韦努赖 皮尔迈肯";

/** The bynames of the mainland's rice lands and rivers (no strait, volcano or island town). */
const mainlandBynames =
  "稻香 雨季 白鹭 木棉 芒果林人 槟榔 竹林人 河口人 稻田人 渔村人 水牛 犀鸟 莲池 榕树 晨雾 大河 椰林人";

export const peopleNames: Readonly<Record<string, Readonly<Record<string, PeopleNames>>>> = {
  // China from the Shang to the Warring States: one name, a day of the ten-day
  // week among them; a woman by her birth order and her clan (孟姜, "eldest of
  // the Jiang"). The family name is drawn but not borne. From the Qin and Han a
  // family name with a given name of one character, a few of two in the Han
  // fashion (延年, 千秋); a woman's name of one character or two (罗敷, 少君).
  chinaImperial: {
    pearlRiver: {
      male: chineseGivenList("chinaImperial", false).join(" "),
      female: pearlRiverWomen,
      family: [chineseProfileNames.chinaImperial![2], extraChineseFamilyNames].join("/").replaceAll("/", " "),
    },
  },
  chinaEarly: {
    // The villages of the Yangshao and Longshan before the Shang's writing: one name of one character, of the
    // land, its grain and its creatures (石, 谷, 虎; 桑, 桃, 燕).
    neolithic: {
      male: "石 谷 云 黑 虎 禽 羽 丰 午 丁 苍 牧",
      female: "桑 桃 杏 竹 莲 燕 芝 春 秋 珠 云",
      family: chinaEarlyFamilies,
    },
    zhou: {
      male:
        "昌 羽 成 武 启 丰 吉 安 季 平 稷 仲 侯 言 辛 齐 敖 苍 彭 午 丁 元 石 让 良 仪 修 戎 朔 和 简 商 谷 望 承 奚 牧 遂 " +
        "康 喜 定 甲 乙 丙 戊 庚 壬 癸 丑 黑 虎 禽",
      female: "孟姜 仲姜 叔姜 季姜 伯姬 仲姬 叔姬 季姬 孟姒 叔姒 孟嬴 季嬴 叔妫 伯姞",
      family: chinaEarlyFamilies,
    },
    han: {
      male:
        "昌 羽 成 武 启 丰 吉 安 季 平 昶 稷 仲 侯 勇 言 辛 齐 敖 苍 彭 骧 午 丁 元 石 让 良 仪 修 戎 朔 和 永 福 简 商 谷 " +
        "望 承 奚 牧 遂 康 喜 云 定 炎 延年 延寿 千秋 长卿 胜之 万年 广德",
      female:
        "瑶 兰 婉 宁 桑 辛 芷 玉 琴 梅 蕙 桃 杏 芝 娴 华 素 静 竹 莲 云 清 黛 媛 仪 昭 和 圆 春 夏 秋 冬 燕 颜 娥 薇 珠 " +
        "秀 巧 宜 安 罗敷 少君 细君",
      family: chinaEarlyFamilies,
    },
  },
  africa: {
    akan: {
      male: "科菲 夸梅 夸西 夸库 夸贝纳 库阿西 亚乌 科乔 夸多 埃克 科比纳",
      female: "阿玛 阿比娜 阿科苏娅 阿杜乔阿 亚阿 阿菲娅 阿库阿 埃菲娅 埃西 埃库亚",
      family: "门萨 阿萨莫阿 博阿滕 奥乌苏 阿皮亚 达科 安萨",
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
      male: "阿布巴卡尔 穆萨 阿米努 巴拉 乌斯曼 丹朱马 坦科 甘博 多戈 巴瓦 奥杜",
      female: "哈迪扎 扎伊纳布 阿伊莎图 拉迪 塔拉图 朱迈 阿萨贝 坎德 塔尼",
      family: "阿布巴卡尔 贝洛 易卜拉欣 加尔巴 多戈 甘博",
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
    // The Ga of the Accra plains: birth-order names and the names a father gives.
    ga: {
      male: "泰泰 拉尔泰 阿乔 阿雄 奥多伊",
      female: "德德 科尔科尔 阿多莱 阿奎莱 阿耶莱",
      family: "泰泰 拉尔泰 夸耶 阿乔 阿雄 奥多伊 诺泰 拉里亚",
    },
    // The Ewe of the Volta: the day names in their Ewe forms.
    ewe: {
      male: "科焦 科姆拉 科库 亚奥 科西 科米",
      female: "阿布拉 亚瓦 阿菲 阿米 科西瓦",
      family: "阿格贝科 克波多 阿梅加希 格贝霍 阿希亚布勒 多格贝",
    },
    // The Fon of Dahomey: a name of the birth, and a father's name.
    fon: {
      male: "多苏 阿戈苏 津苏 胡埃努",
      female: "多西 阿戈西 津西",
      family: "洪贝吉 克帕多努 阿万苏",
    },
    // The Soninke of Wagadu: the names of birth order, then Muslim ones, with the clan name (jamu).
    soninke: {
      male: "萨姆巴 登巴 马马杜 穆萨",
      female: "昆巴 彭达 西拉 阿萨 卡迪亚图",
      family: "西塞 锡拉 图雷 德拉梅 迪亚瓦拉 杜库雷 巴蒂利 萨科 坦迪亚",
    },
    // The Songhai of Gao and the Zarma of the river's bend.
    songhai: {
      male: "苏马纳 吉博 哈马 伊萨卡 哈米杜 穆萨",
      female: "哈乌瓦 法蒂 泽伊纳布 阿伊萨塔 马里亚马",
      family: "迈加 图雷 西塞 吉博 哈马尼 塞尼",
    },
  },
  eastafrica: {
    // Amharic names, from the Solomonic age; the two empresses' names (Taytu, Zewditu) are left to them.
    ethiopian: {
      male: "阿贝贝 特斯法耶 格塔丘 海尔 梅莱斯 达维特 约哈内斯 特沃德罗斯 门吉斯图 阿莱马耶胡 比尔哈努 塔德塞 贝凯莱 格布雷",
      female: "阿斯特 梅塞雷特 蒂鲁内什 埃莱尼 阿尔马兹 贝特勒海姆 海鲁特 阿贝巴 赛拉姆 德斯塔 萨巴 穆卢",
      family: "特斯法耶 格塔丘 海尔 塔德塞 贝凯莱 沃尔德马里亚姆 格布雷梅丁 阿斯法 特克莱 希费拉 梅康嫩",
    },
    // D'mt and Aksum before the church: the South Arabian names of the
    // inscriptions, one name each (singleNames.ts); no king's name among them.
    aksumite: {
      male: "亚苏尔 拉比勒 纳巴提勒 哈夫伊勒 阿米亚达 卡里布姆",
      female: "阿玛塔什塔尔 巴尔阿特 萨阿达特 拉巴特 哈夫阿特",
      family: "亚苏尔 拉比勒 纳巴提勒 哈夫伊勒 阿米亚达 卡里布姆",
    },
    // Christian Aksum and the Zagwe age: the church's Ge'ez compounds and the Bible's names.
    geez: {
      male: "格布雷克里斯托斯 沃尔德吉奥尔吉斯 海尔米卡埃尔 特克莱马里亚姆 费塞哈 约哈内斯 达维特",
      female: "瓦莱塔马里亚姆 阿马塔吉奥尔吉斯 马里亚姆 埃赫特马里亚姆 梅布拉特 策加 希沃特",
      family:
        "格布雷克里斯托斯 沃尔德吉奥尔吉斯 海尔米卡埃尔 特克莱马里亚姆 费塞哈 约哈内斯 达维特 沃尔德马里亚姆 格布雷梅丁",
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
      male: "基普科里尔 基普罗诺 基普肯博伊 基贝特",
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
    // The Bantu of the Swahili coast before Islam, of the Mijikenda's kind; one name each (singleNames.ts).
    coastBantu: {
      male: "卡欣迪 查罗 卡尊古 卡塔纳 拜亚 琴戈 恩加拉 卡里萨",
      female: "卡佐 卡哈索 卡翁比 妲玛",
      family: "卡欣迪 查罗 卡尊古 卡塔纳 拜亚 琴戈 恩加拉 卡里萨",
    },
    sukuma: {
      male: "马桑贾 希贾 马布拉 库尔瓦 多托",
      female: "卡布拉 库尔瓦 多托",
      family: "马桑贾 希贾 马布拉",
    },
  },
  europe: {
    german: {
      male:
        "托马斯 约翰内斯 海因里希 弗里德里希 卡尔 奥托 康拉德 威廉 汉斯 彼得 马蒂亚斯 格奥尔格 路德维希 恩斯特 赫尔曼 弗朗茨 " +
        "约瑟夫 雅各布 米夏埃尔 沃尔夫冈 鲁道夫 阿尔布雷希特 迪特里希 贝恩哈德 彼得鲁斯 瓦尔特 格哈德 埃伯哈德 阿达尔贝特 柳多尔夫",
      female:
        "安娜 玛丽亚 伊丽莎白 玛格丽塔 卡塔琳娜 索菲 芭芭拉 格特鲁德 海德维希 阿格内斯 克里斯蒂娜 乌尔苏拉 多罗特娅 海伦妮 " +
        "约翰娜 玛尔塔 埃尔莎 弗丽达 汉内洛蕾 乌特 莫妮卡 克拉拉 洛特 贝尔塔 阿德尔海德 伊尔姆加德 希尔德加德 吉塞拉 库尼贡德 " +
        "奥达 柳特加德",
      family:
        "米勒 施密特 施耐德 菲舍尔 韦伯 迈尔 瓦格纳 贝克尔 霍夫曼 舒尔茨 科赫 鲍尔 里希特 克莱因 沃尔夫 施罗德 诺伊曼 施瓦茨 " +
        "齐默尔曼 布劳恩 克吕格尔 哈特曼 朗格 施密茨 维尔纳 克劳斯 莱曼 科勒 凯泽 福克斯 沃格尔 贝格曼 莱茵河人 多瑙河人 " +
        "林地人 沼地人",
    },
    dutch: {
      male: "扬 亨德里克 科内利斯 维莱姆 克拉斯 约翰内斯 彼得鲁斯 赫里特 迪尔克 皮特 约斯特 泰斯",
      female:
        "安娜 玛丽亚 伊丽莎白 莉斯贝特 扬蒂耶 格里特 亨德丽卡 科内利娅 约翰娜 赫尔特勒伊德 马赫特尔德 阿尔特 奈尔提耶",
      family: "德扬 扬森 德弗里斯 范德贝格 范戴克 巴克 菲瑟 斯米特 梅耶尔 德布尔 莱茵河人 沼地人",
    },
    // Before the register of 1811 most Dutch bore their father's name
    // (Pieterszoon, Jansdochter); the towns' burghers had fixed names earlier.
    dutchPatronymic: {
      male: "扬 亨德里克 科内利斯 维莱姆 克拉斯 约翰内斯 彼得鲁斯 赫里特 迪尔克 皮特 约斯特 泰斯",
      female:
        "安娜 玛丽亚 伊丽莎白 莉斯贝特 扬蒂耶 格里特 亨德丽卡 科内利娅 约翰娜 赫尔特勒伊德 马赫特尔德 阿尔特 奈尔提耶",
      family: "扬斯宗 皮特斯宗 克拉斯宗 科内利斯宗 迪尔克斯宗 维莱姆斯宗 亨德里克斯宗 赫里茨宗 莱茵河人 沼地人",
    },
    dutchTowns: {
      male: "扬 亨德里克 科内利斯 维莱姆 克拉斯 约翰内斯 彼得鲁斯 赫里特 迪尔克 皮特 约斯特 泰斯",
      female:
        "安娜 玛丽亚 伊丽莎白 莉斯贝特 扬蒂耶 格里特 亨德丽卡 科内利娅 约翰娜 赫尔特勒伊德 马赫特尔德 阿尔特 奈尔提耶",
      family: "德扬 德弗里斯 范德贝格 范戴克 巴克 菲瑟 斯米特 梅耶尔 德布尔",
    },
    polish: {
      male:
        "斯坦尼斯瓦夫 卡齐米日 沃伊切赫 托马什 扬 约泽夫 安杰伊 克日什托夫 皮奥特尔 帕维乌 马切伊 耶日 拉多斯瓦夫 博古斯瓦夫 " +
        "米罗斯瓦夫 多布罗米尔",
      female:
        "雅德维加 玛乌戈热塔 卡塔日娜 佐菲亚 哈莉娜 安娜 玛丽亚 芭芭拉 阿格涅什卡 克雷斯蒂娜 埃尔日别塔 万达 达努塔 多布罗斯瓦娃 " +
        "米罗斯瓦娃 拉多斯瓦娃 博古米瓦",
      family:
        "诺瓦克 科瓦尔斯基 维希涅夫斯基 武伊奇克 卡明斯基 莱万多夫斯基 马祖尔 克拉夫奇克 卡奇马雷克 皮奥特罗夫斯基 格拉博夫斯基 " +
        "帕夫拉克 维斯瓦河人 林地人 沼地人",
    },
    czech: {
      male:
        "瓦茨拉夫 伊日 普热米斯尔 扬 约瑟夫 弗朗季谢克 卡雷尔 雅罗斯拉夫 沃伊捷赫 拉多斯拉夫 博胡斯拉夫 兹比涅克 博古斯拉夫 " +
        "韦采斯拉夫 多马斯拉夫 切斯特米尔 拉迪姆 韦利斯拉夫",
      female: "亚娜 卢德米拉 博热娜 丽布谢 安娜 玛丽耶 卡特日娜 姆拉达 弗拉斯塔 多布罗斯拉娃 多布罗米拉 拉多斯拉娃",
      family: "诺沃特尼 德沃夏克 斯沃博达 切尔尼 普罗哈兹卡 库切拉 韦塞利 霍拉克 伏尔塔瓦河人 摩拉瓦河人 林地人",
    },
    hungarian: {
      male: "拉约什 伊什特万 拉斯洛 山多尔 亚诺什 费伦茨 久尔吉 约热夫 米哈伊 伊姆雷 勒文特 博通德 阿科什 凯韦 博尔什",
      female: "艾尔热别特 伊洛娜 卡塔琳 茹饶 埃娃 尤迪特 玛尔吉特 约兰 雷卡 埃梅谢 琴格 久恩吉",
      family: "纳吉 科瓦奇 托特 萨博 霍瓦特 瓦尔加 基什 莫尔纳 内梅特 法卡什 蒂萨河人 多瑙河人",
    },
    romanian: {
      male: "扬恩 格奥尔基 瓦西莱 康斯坦丁 尼古拉耶 米哈伊尔 德拉戈米尔",
      female: "玛丽亚 约阿娜 埃列娜 弗洛阿雷 斯坦卡",
      family: "波佩斯库 约内斯库 波帕 斯坦 杜米特鲁 多瑙河人",
    },
    // Before the -escu surnames spread, a Romanian was his father's (al lui Ion).
    romanianOld: {
      male: "扬恩 格奥尔基 瓦西莱 康斯坦丁 尼古拉耶 米哈伊尔 德拉戈米尔 拉杜 内亚古 多布雷 斯托伊卡",
      female: "玛丽亚 约阿娜 埃列娜 弗洛阿雷 斯坦卡 内亚加 多布拉 伯拉沙",
      family: "扬恩之子 格奥尔基之子 瓦西莱之子 斯坦之子 拉杜之子 杜米特鲁之子 彼得鲁之子 多瑙河人",
    },
    serbian: {
      male: "米兰 德拉甘 尼科拉 武克 马尔科 斯特凡 拉多万",
      female: "米莉察 耶莲娜 德拉加娜 韦斯娜 玛拉 斯塔娜 米莱娜 拉德米拉",
      family: "约万诺维奇 彼得罗维奇 尼科利奇 马尔科维奇 斯托亚诺维奇 摩拉瓦河人 多瑙河人",
    },
  },
  british: {
    english: {
      male:
        "约翰 威廉 托马斯 理查德 亨利 爱德华 乔治 詹姆斯 罗伯特 查尔斯 休 沃尔特 杰弗里 拉尔夫 塞缪尔 本杰明 亚瑟 阿尔弗雷德 " +
        "埃德蒙 奥斯瓦尔德 戈德温 利奥弗里克 库思维内 维格赫尔德 埃德伍尔夫",
      female:
        "玛丽 伊丽莎白 安妮 简 玛格丽特 凯瑟琳 爱丽丝 艾格尼丝 琼 艾米莉 夏洛特 萨拉 汉娜 埃莉诺 伊迪丝 玛蒂尔达 埃尔夫吉富 " +
        "埃塞尔弗莱德 希尔德 戈德吉富 米尔德丽德 希尔达 屈内斯维思 温弗莱德 莱奥弗伦",
      family:
        "史密斯 琼斯 泰勒 布朗 威廉斯 威尔逊 约翰逊 戴维斯 赖特 沃克 怀特 格林 霍尔 伍德 休斯 克拉克 库珀 贝克 肯特人 约克人 " +
        "威塞克斯人 麦西亚人 诺里奇人",
    },
    gaelic: {
      male:
        "多姆纳尔 孔霍瓦尔 艾德 穆尔哈德 东哈德 凯拉赫 菲亚赫纳 弗加尔 迪亚尔米德 科尔马克 洛尔坎 泰格 布赖恩 卡哈尔 尼尔 " +
        "肖恩 多纳尔 东哈 迪亚梅德 孔胡瓦尔 艾欧 谢默斯 帕德莱格 托伊尔德尔巴赫",
      female:
        "戈尔姆莱斯 奥尔莱斯 穆伊伦 埃斯尼 萨德芙 莫尔 贝芬 芬努阿拉 梅雷 西沃恩 赛芙 乌娜 梅里德 格兰妮 布里德 凯特林 " +
        "艾伯林 奥诺拉",
      family:
        "多姆纳尔之子 艾德之子 尼尔之子 凯拉赫之子 穆尔哈德之子 多姆纳尔之女 艾德之女 尼尔之女 凯拉赫之女 " +
        "穆尔哈德之女 奥·布里安 奥·凯拉 奥·孔胡瓦尔 奥·多奈尔 奥·苏利文 奥·穆尔哈 奥·弗拉赫尔蒂 奥·鲁尔克 麦克·卡尔希 " +
        "麦克·马洪 尼·布里安 尼·凯拉 尼·孔胡瓦尔 尼·多奈尔 尼·苏利文 尼·穆尔哈 尼·弗拉赫尔蒂 尼·鲁尔克 尼克·卡尔希 尼克·马洪",
    },
    // The Irish as the registers of the nineteenth and twentieth centuries
    // write them: English forms of their names, the Gaelic ones revived.
    irish: {
      male: "帕特里克 迈克尔 约翰 詹姆斯 托马斯 丹尼斯 蒂莫西 丹尼尔 利亚姆 基兰",
      female: "玛丽 布丽吉德 玛格丽特 凯瑟琳 艾伦 诺拉 安妮 莫拉 尼芙 伊法",
      family: "墨菲 凯利 奥布赖恩 奥沙利文 沃尔什 伯恩 瑞安 奥康纳 多伊尔 麦卡锡 加拉格尔 林奇 奎因",
    },
  },
  russian: {
    // The lists of the Rus' and of Russia as they were before the Ukrainian
    // and Belarusian names were added.
    rus: {
      male:
        "伊万 彼得 尼古拉 谢尔盖 阿列克谢 德米特里 米哈伊尔 安德烈 弗拉基米尔 瓦西里 费奥多尔 亚历山大 鲍里斯 格里戈里 雅科夫 " +
        "斯捷潘 帕维尔 康斯坦丁 斯维亚托斯拉夫 雅罗斯拉夫 姆斯季斯拉夫 多布雷尼亚 奥列格 伊戈尔",
      female:
        "娜塔莎 安娜 玛丽亚 叶莲娜 奥尔加 塔季扬娜 伊琳娜 斯维特兰娜 柳德米拉 叶卡捷琳娜 索菲娅 达丽娅 瓦连京娜 加林娜 尼娜 " +
        "薇拉 娜塔莉娅 普列德斯拉娃 马卢莎 兹韦尼斯拉娃 罗格涅达",
      family:
        "伊万诺夫 彼得罗夫 斯米尔诺夫 库兹涅佐夫 波波夫 索科洛夫 列别捷夫 科兹洛夫 诺维科夫 莫罗佐夫 沃尔科夫 索洛维约夫 " +
        "瓦西里耶夫 帕夫洛夫 谢苗诺夫 费多罗夫 米罗斯拉维奇 特韦尔季斯拉维奇 多布罗斯拉维奇 日罗斯拉维奇 伊万诺维奇 彼得罗维奇 " +
        "瓦西里耶维奇 费奥多罗维奇 米哈伊洛维奇",
    },
    // The East Slavs before the Rus' princes (880): their own names, one each, none a prince's or the church's.
    eastSlavs: {
      male: "日丹 涅克拉斯 涅日丹 莫尔昌 巴任 柳比姆 霍滕 戈斯佳塔 托米洛 特列季亚克",
      female: "柳巴瓦 米拉瓦 日达娜 涅日达娜 戈卢巴 别利亚娜",
      family: "米罗斯拉维奇 特韦尔季斯拉维奇 多布罗斯拉维奇 日罗斯拉维奇",
    },
    ukrainian: {
      male:
        "伊凡 塔拉斯 博格丹 奥斯塔普 米科拉 彼得罗 瓦西尔 安德里 米哈伊洛 谢缅 达尼洛 尤里 奥列克桑德尔 赫里霍里 帕夫洛 " +
        "伊万科 费季科 赫里茨科 瓦西科 斯捷潘",
      female:
        "奥莲娜 奥克萨娜 甘娜 玛丽娅 卡捷琳娜 马林娜 帕拉斯卡 娜塔利娅 哈利娜 捷佳娜 奥列克桑德拉 雅夫多哈 乌利亚娜 " +
        "赫里斯季娜 伊丽娜 斯维特拉娜 瓦连蒂娜",
      family:
        "伊凡诺维奇 费多罗维奇 瓦西洛维奇 达尼洛维奇 谢缅诺维奇 赫里霍罗维奇 博格达诺维奇 科瓦连科 邦达连科 舍甫琴科 " +
        "特卡琴科 克拉夫琴科 马尔琴科 萨夫琴科 鲁坚科 帕夫连科 科瓦尔丘克 克拉夫丘克 波利舒克 萨夫丘克 梅尔尼克 博伊科 " +
        "奥利伊尼克 什韦茨 科瓦尔",
    },
    belarusian: {
      male: "伊凡 扬卡 阿列西 米哈西 瓦西利 亚泽普 米卡莱",
      female: "甘娜 阿列霞 卡齐亚里娜 沃利加 娜斯塔霞 亚尼娜",
      family: "科瓦连卡 梅利尼克 茹克 什帕克 萨夫琴卡 克拉夫琴卡 卡扎克",
    },
  },
  mediterranean: {
    // The lists as they were before the Aramaic names were added.
    classical: {
      male:
        "盖乌斯 马库斯 卢修斯 提图斯 昆图斯 普布利乌斯 格奈乌斯 塞克斯图斯 奥卢斯 提比略 德西穆斯 斯普里乌斯 马尼乌斯 " +
        "塞尔维乌斯 阿皮乌斯 努梅里乌斯 狄奥根尼 赫莫格尼斯 菲洛克拉提斯 阿里斯通 卡利亚斯 德米特里奥斯 尼卡诺尔 " +
        "尼科斯特拉托斯 欧多克索斯 克莱翁 利西亚斯 狄翁 安德罗尼科斯 米南德罗斯 帕西克勒斯 斯特拉托 塞奥菲洛斯 菲隆",
      female:
        "尤利娅 科尔内利娅 克劳迪娅 瓦莱里娅 李维娅 奥克塔维娅 安东尼娅 图利娅 阿格里皮娜 埃米利娅 法比娅 卡西娅 塞尔维利娅 " +
        "波尔基娅 霍滕西娅 卡尔普尼娅 庞培娅 弗拉维娅 卢克雷蒂娅 维尔吉尼娅 塞孔达 特尔蒂娅 普丽斯卡 菲勒特 卡莉斯特 赫吉索 " +
        "塞奥多特 菲洛梅娜 阿格拉娅 欧里狄刻 梅丽塔 尼卡雷特 吕西斯特拉忒",
      family:
        "瓦莱里乌斯 尤利乌斯 科尔内利乌斯 克劳狄乌斯 埃米利乌斯 法比乌斯 卡西乌斯 塞尔维利乌斯 波尔基乌斯 图利乌斯 李维乌斯 " +
        "奥克塔维乌斯 安东尼乌斯 弗拉维乌斯 庞培乌斯 卡尔普尼乌斯 塞姆普罗尼乌斯 李锡尼乌斯 奥勒留 尤尼乌斯 霍滕西乌斯 " +
        "多米提乌斯 苏尔皮基乌斯 曼利乌斯 卢克雷提乌斯 维尔吉尼乌斯 雅典人 科林斯人 阿尔戈斯人 米利都人 罗得岛人 斯巴达人 普丽玛 " +
        "塞孔达 特尔蒂娅 夸尔塔 昆塔 马约尔 米诺尔 保拉 鲁菲娜 马塞拉 普罗库拉 普丽斯卡 马克西玛 塞维拉 卢基拉 尤利娅 " +
        "科尔内利娅 克劳迪娅 瓦莱里娅 李维娅 奥克塔维娅 安东尼娅 图利娅 埃米利娅 法比娅 卡西娅 塞尔维利娅 波尔基娅 霍滕西娅 " +
        "卡尔普尼娅 庞培娅 弗拉维娅 卢克雷蒂娅 维尔吉尼娅",
    },
    roman: {
      male:
        "盖乌斯 马库斯 卢修斯 提图斯 昆图斯 普布利乌斯 格奈乌斯 塞克斯图斯 奥卢斯 提比略 德西穆斯 斯普里乌斯 马尼乌斯 " +
        "塞尔维乌斯 阿皮乌斯 努梅里乌斯 福斯蒂努斯 费利克斯 维塔利斯 多纳图斯 劳伦提乌斯 保利努斯",
      female:
        "尤利娅 科尔内利娅 克劳迪娅 瓦莱里娅 李维娅 奥克塔维娅 安东尼娅 图利娅 阿格里皮娜 埃米利娅 法比娅 卡西娅 塞尔维利娅 " +
        "波尔基娅 霍滕西娅 卡尔普尼娅 庞培娅 弗拉维娅 卢克雷蒂娅 维尔吉尼娅 塞孔达 特尔蒂娅 普丽斯卡",
      family:
        "瓦莱里乌斯 尤利乌斯 科尔内利乌斯 克劳狄乌斯 埃米利乌斯 法比乌斯 卡西乌斯 塞尔维利乌斯 波尔基乌斯 图利乌斯 李维乌斯 " +
        "奥克塔维乌斯 安东尼乌斯 弗拉维乌斯 庞培乌斯 卡尔普尼乌斯 塞姆普罗尼乌斯 李锡尼乌斯 奥勒留 尤尼乌斯 霍滕西乌斯 " +
        "多米提乌斯 苏尔皮基乌斯 曼利乌斯 卢克雷提乌斯 维尔吉尼乌斯 普丽玛 塞孔达 特尔蒂娅 夸尔塔 昆塔 马约尔 米诺尔 保拉 鲁菲娜 " +
        "马塞拉 普罗库拉 普丽斯卡 马克西玛 塞维拉 卢基拉 尤利娅 科尔内利娅 克劳迪娅 瓦莱里娅 李维娅 奥克塔维娅 安东尼娅 图利娅 " +
        "埃米利娅 法比娅 卡西娅 塞尔维利娅 波尔基娅 霍滕西娅 卡尔普尼娅 庞培娅 弗拉维娅 卢克雷蒂娅 维尔吉尼娅",
    },
    // Greeks of the eastern cities, with the bynames of Ionia and of Antioch.
    greekEast: {
      male:
        "狄奥根尼 赫莫格尼斯 菲洛克拉提斯 阿里斯通 卡利亚斯 德米特里奥斯 尼卡诺尔 尼科斯特拉托斯 欧多克索斯 克莱翁 利西亚斯 " +
        "狄翁 安德罗尼科斯 米南德罗斯 帕西克勒斯 斯特拉托 塞奥菲洛斯 菲隆",
      female: "菲勒特 卡莉斯特 塞奥多特 菲洛梅娜 阿格拉娅 欧里狄刻 梅丽塔 尼卡雷特 吕西斯特拉忒",
      family: "米利都人 以弗所人 安条克人",
    },
    // Greeks of Greece and its islands, with the bynames of its cities.
    greekHellas: {
      male:
        "狄奥根尼 赫莫格尼斯 菲洛克拉提斯 阿里斯通 卡利亚斯 德米特里奥斯 尼卡诺尔 尼科斯特拉托斯 欧多克索斯 克莱翁 利西亚斯 " +
        "狄翁 安德罗尼科斯 米南德罗斯 帕西克勒斯 斯特拉托 塞奥菲洛斯 菲隆",
      female: "菲勒特 卡莉斯特 塞奥多特 菲洛梅娜 阿格拉娅 欧里狄刻 梅丽塔 尼卡雷特 吕西斯特拉忒",
      family: "雅典人 科林斯人 阿尔戈斯人 斯巴达人 罗得岛人",
    },
    // Greeks of the Syrian cities.
    greekSyria: {
      male:
        "狄奥根尼 赫莫格尼斯 阿里斯通 德米特里奥斯 尼卡诺尔 欧多克索斯 利西亚斯 狄翁 安德罗尼科斯 帕西克勒斯 斯特拉托 " +
        "塞奥菲洛斯 菲隆",
      female: "卡莉斯特 塞奥多特 菲洛梅娜 阿格拉娅 梅丽塔 尼卡雷特",
      family: "安条克人 大马士革人",
    },
    // The names of the Linear B tablets: Pylos, Knossos and Mycenae.
    mycenaean: {
      male: "克吕墨诺斯 欧律达莫斯 佩里墨得斯 阿勒克特律翁 科马文斯 安塔诺尔 格劳科斯",
      female: "厄里塔 卡尔帕提娅 皮皮图娜 阿勒克珊德拉",
      family: "皮洛斯人 克诺索斯人 迈锡尼人 陶工之子 牧人之子 织工之子",
    },
    // Thracians, from the inscriptions and the soldiers' diplomas.
    thracian: {
      male: "比忒斯 齐帕斯 穆卡波里斯 迪扎斯 埃普泰肯托斯 奥卢扎诺斯 塔尔萨斯",
      female: "迪塔 泽伊卡 奥卢萨德娜 塔塔",
      family: "奥德索斯人 阿波罗尼亚人 牧人之子 陶工之子 渔夫之子",
    },
    // Illyrians of the Adriatic shore.
    illyrian: {
      male: "达佐斯 普拉托尔 埃皮卡杜斯 特里图斯 韦尔佐 莱迪奥",
      female: "波西拉 潘托",
      family: "阿波罗尼亚人 牧人之子 渔夫之子 船夫之子",
    },
    // Aramaeans of Syria, Palmyra and Edessa: their own pagan names, then the Syriac Christians'.
    aramaic: {
      male: "亚尔海 马尔库 扎卜迪博勒 海兰 扎卜迪 巴里克 哈南 阿卜达 马拉 塞尔吉斯",
      female: "阿克玛特 阿玛塔拉特 玛尔塔 什穆尼",
      family: "亚尔海之子 马尔库之子 扎卜迪之子 巴里克之子 阿卜达之子",
    },
    // The Syriac Christians of Syria, Palestine and Iraq under the caliphs: the saints' and the Bible's names
    // in their Syriac forms, and the fathers' names.
    syriac: {
      male: "马拉 阿卜达 塞尔吉斯 约哈南 约瑟 舍姆翁 雅各布",
      female: "玛尔塔 什穆尼 玛丽亚姆 汉娜",
      family: "阿卜达之子 约哈南之子 约瑟之子 舍姆翁之子",
    },
    // The Jews of Judaea and Galilee, with the patriarchs' and the Maccabees' names.
    jewish: {
      male: "舍姆翁 约哈南 约瑟 耶胡达 以利亚撒 雅各布",
      female: "玛丽亚姆 汉娜 谢拉姆齐永 约哈娜",
      family: "舍姆翁之子 约哈南之子 约瑟之子",
    },
  },
  west: {
    // The lists as they were before the Berber names were added.
    arabic: {
      male:
        "哈桑 奥马尔 阿里 优素福 穆萨 萨利姆 易卜拉欣 艾哈迈德 穆罕默德 哈立德 阿卜杜拉 侯赛因 " +
        "马哈茂德 赛义德 法里斯 贾法尔 哈姆扎 伊斯梅尔 易斯哈格 叶海亚 尤努斯 苏莱曼 达伍德 努尔丁 " +
        "萨拉赫丁 阿德南 塔里克 齐亚德 瓦利德 贾米勒 阿卜杜勒卡里姆 拉希德 马利克 纳西尔 穆斯塔法 阿明 哈米德 " +
        "巴希尔 法伊萨尔",
      female:
        "法蒂玛 阿伊莎 扎伊纳布 玛利亚姆 哈蒂嘉 萨勒玛 莱拉 努尔 哈利玛 阿斯玛 鲁卡娅 苏阿德 萨菲娅 " +
        "哈芙莎 苏梅娅 拉比娅 贾米拉 娜迪娅 哈娜 拉妮娅 达莉娅 雅斯敏 阿米娜 萨拉 哈吉尔 巴斯玛 穆娜 " +
        "瓦法 萨米拉 纳伊玛 卡丽玛 阿卜拉 露布娜 加达 莱米丝 拉蒂法 扎赫拉 曼苏拉",
      family:
        "本·哈桑 本·优素福 本·穆萨 本·萨利姆 哈立德 阿卜杜拉 侯赛因 马哈茂德 易卜拉欣 艾哈迈德 阿里 " +
        "奥马尔 赛义德 贾法尔 苏莱曼 达伍德 哈米德 阿卜杜勒卡里姆 拉希德 马利克 纳西尔 穆斯塔法 阿明 哈希米 " +
        "库拉希 塔米米 巴格达迪 马斯里 哈拉比 安萨里 沙米 祖拜迪 法西 卡蒂卜",
    },
    // The same without the father's names in ibn, for the people named after the form of another culture.
    arabicPlain: {
      male:
        "哈桑 奥马尔 阿里 优素福 穆萨 萨利姆 易卜拉欣 艾哈迈德 穆罕默德 哈立德 阿卜杜拉 侯赛因 " +
        "马哈茂德 赛义德 法里斯 贾法尔 哈姆扎 伊斯梅尔 易斯哈格 叶海亚 尤努斯 苏莱曼 达伍德 努尔丁 " +
        "萨拉赫丁 阿德南 塔里克 齐亚德 瓦利德 贾米勒 阿卜杜勒卡里姆 拉希德 马利克 纳西尔 穆斯塔法 阿明 哈米德 " +
        "巴希尔 法伊萨尔",
      female:
        "法蒂玛 阿伊莎 扎伊纳布 玛利亚姆 哈蒂嘉 萨勒玛 莱拉 努尔 哈利玛 阿斯玛 鲁卡娅 苏阿德 萨菲娅 " +
        "哈芙莎 苏梅娅 拉比娅 贾米拉 娜迪娅 哈娜 拉妮娅 达莉娅 雅斯敏 阿米娜 萨拉 哈吉尔 巴斯玛 穆娜 " +
        "瓦法 萨米拉 纳伊玛 卡丽玛 阿卜拉 露布娜 加达 莱米丝 拉蒂法 扎赫拉 曼苏拉",
      family:
        "哈立德 阿卜杜拉 侯赛因 马哈茂德 易卜拉欣 艾哈迈德 阿里 奥马尔 赛义德 贾法尔 苏莱曼 达伍德 " +
        "哈米德 阿卜杜勒卡里姆 拉希德 马利克 纳西尔 穆斯塔法 阿明 哈希米 库拉希 塔米米 巴格达迪 马斯里 哈拉比 " +
        "安萨里 沙米 祖拜迪 法西 卡蒂卜",
    },
    berber: {
      male: "塔什芬 齐里 巴迪斯 伊迪尔 梅纳德 莫哈 拉赫森 卜拉欣 姆巴雷克 优素福 穆萨 阿里",
      female: "塔萨迪特 达赫比亚 瓦尔迪亚 法德玛 伊托 蒂齐丽 亚米娜 塔乌斯 扎伊纳布",
      family: "阿里 艾哈迈德 奥马尔 阿伊特阿里 阿伊特艾哈迈德 阿梅拉勒 阿莫克兰 乌勒哈吉 阿姆鲁什",
    },
  },
  egypt: {
    // The First Cataract and Lower Nubia in the Old Kingdom: plain names of
    // Egypt's records, with the cataract, the town of Buhen and Kerma upriver
    // (Elephantine, on Egypt's side of the cataract, is no Nubian's town), and
    // the river's fishers and boatmen before the towns.
    // First in the culture, so a year too early for its names falls back here.
    nubianEarly: {
      male: "萨布 塞内布 伊皮 安胡 伊提",
      female: "海努特 梅丽特 内贝特 奈菲尔特 伊泰特",
      family: "布亨人 克尔玛人 瀑布人 渔夫之子 船夫之子",
    },
    // The people of Kush between the Cataracts and the Bayuda: the names
    // Egyptian records give the men ("the Nubian" among them), the common
    // Egyptian names of the women, and the bynames of their towns and forts.
    kushite: {
      male: "帕奈赫西 内赫西 阿瓦瓦 彭努特 伊乌尼 霍里",
      female: "海努特 梅丽特 内贝特 伊内特 塔米特 赫里亚",
      family: "克尔玛人 纳帕塔人 布亨人 塞姆纳人",
    },
  },
  nileLate: {
    // The Christians of Africa and Mauretania under Byzantium, Romanised Moors among them: the Latin names their
    // inscriptions show (Volubilis's into the seventh century), many of them African in kind (Rogatus, "asked
    // for", Donatus, "given", as Punic names were), with bynames of a trade or a place.
    afri: {
      male: "多纳图斯 福尔图纳图斯 费利克斯 萨图尔尼努斯 亚努阿里乌斯 罗加图斯 德奥格拉提亚斯 博尼法提乌斯 霍诺拉图斯 克雷斯科尼乌斯",
      female: "维多利亚 多纳塔 福尔图纳塔 亚努阿里娅 萨图尔尼娜 霍诺拉塔 罗加塔 马克西玛",
      family: "船夫之子 织工之子 陶工之子 牧人之子 磨坊人 枣林人 绿洲人 渡口人 码头人",
    },
    // Egyptians of the papyri: native names and the towns of the valley.
    egyptian: {
      male: "霍罗斯 佩托西里斯 帕西斯 哈尔帕埃西斯 佩特苏科斯 翁诺弗里斯 哈尔西埃西斯 帕蒙 申努特 帕科米乌斯 帕努提乌斯",
      female: "特尔穆提斯 塔埃西丝 塔乌斯 塔托蒂斯 森阿蒙尼斯 采亚",
      family:
        "俄克喜林库斯人 赫尔莫波利斯人 法尤姆人 孟菲斯人 底比斯人 菲莱人 三角洲人 绿洲人 枣林人 渡口人 " +
        "船夫之子 织工之子 陶工之子",
    },
    // Meroitic Kush. Its women by the Egyptian names the records of the Cataracts give them: the few
    // Meroitic names known are kings' and queens' (Adeqetali was a king).
    meroitic: {
      male: "阿布拉托耶 瓦耶基耶 马尼塔瓦维",
      female: "塔埃西丝 塔乌斯 森阿蒙尼斯",
      family: "麦罗埃人 纳帕塔人 法拉斯人 瀑布人",
    },
    // The lists as they were before the Nubian names were added.
    hellenistic: {
      male:
        "亚波罗 托勒密 赫拉克利德斯 狄奥多罗斯 帕科米乌斯 霍罗斯 阿蒙尼奥斯 狄俄尼修斯 萨拉皮翁 赫隆 " +
        "佩托西里斯 帕努提乌斯 申努特 安东尼奥斯 马卡里奥斯 伊西多罗斯 阿波罗尼奥斯 泽农 卡斯托尔 奥勒留 " +
        "菲利蒙 塞奥多西奥斯 帕西翁 彼得罗斯 约安尼斯 维克托",
      female:
        "赫拉伊斯 塔伊斯 伊西多拉 贝蕾妮丝 阿尔西诺伊 特尔穆提斯 狄奥多拉 阿波罗尼娅 狄俄尼西娅 萨拉皮娅 " +
        "克莱奥帕特拉 托勒迈斯 赫拉克利娅 塔埃西丝 玛丽亚 安娜 索菲亚 海伦娜 尤多西娅 狄迪美 阿琳 " +
        "德美特里娅 塔比忒 玛尔塔 苏珊娜 伊莱妮 泰克拉",
      family:
        "河湾人 纸草坊人 法尤姆人 菲莱人 亚历山大里亚人 孟菲斯人 底比斯人 俄克喜林库斯人 赫尔莫波利斯人 " +
        "船夫之子 织工之子 陶工之子 磨坊人 三角洲人 瀑布人 绿洲人 枣林人 渡口人 修道院人 尼罗河人 " +
        "码头人",
    },
    // The Copts, Egypt's Christians, in the centuries after the Arab conquest.
    coptic: {
      male:
        "亚波罗 帕科米乌斯 申努特 安东尼奥斯 马卡里奥斯 伊西多罗斯 菲利蒙 塞奥多西奥斯 彼得罗斯 约安尼斯 " +
        "维克托 帕努提乌斯",
      female: "玛丽亚 安娜 索菲亚 海伦娜 尤多西娅 塔比忒 玛尔塔 苏珊娜 伊莱妮 泰克拉 狄奥多拉",
      family:
        "亚历山大里亚人 俄克喜林库斯人 赫尔莫波利斯人 法尤姆人 三角洲人 绿洲人 枣林人 渡口人 修道院人 " +
        "尼罗河人 码头人 河湾人 磨坊人 船夫之子 织工之子 陶工之子",
    },
    nubian: {
      male: "乔治奥斯 撒迦利亚斯 墨丘里奥斯 基里亚科斯 伊耶苏 伊斯拉埃尔 科卢托斯 彼得罗斯 约安尼斯 " + "马卡里奥斯",
      female: "玛丽娅姆 基拉 埃伊西 玛丽亚 玛尔塔 安娜 伊莱妮 狄奥多拉",
      family: "栋古拉人 法拉斯人 瀑布人 尼罗河人 枣林人 渡口人 船夫之子 织工之子",
    },
  },
  westAncient: {
    // Syria: Semitic names, the bynames of Ebla, Mari and Ugarit, and of a parent's trade.
    syrian: {
      male: "伊丁纳姆 阿胡尼 阿比亚 布祖 伊利伊丁纳姆 乌巴尔 伊鲁舒 伊布尼阿穆鲁姆 伊利巴尼 伊什梅伊卢姆 阿胡姆 努尔沙马什 阿维勒伊利 伊丁辛 辛巴尼 库都尔 纳布纳西尔 纳布·伊丁",
      female:
        "阿哈图姆 拉玛西 伊什塔尔拉玛西 阿玛特阿娅 贝莱苏努 纳拉姆图姆 胡纳布图姆 塔布尼娅 埃里沙 库努娅 阿比图姆 玛图姆 伊娜娅 沙特阿娅 贝勒图姆 阿玛特沙马什 贝勒蒂 努卜塔 拉玛萨图姆 阿哈苏努 贝勒塔尼",
      family: "埃布拉人 马里人 乌加里特人 牧人之子 铜匠之子 织工之子 祭司之子 船夫之子 泥砖匠之子 商人之子",
    },
    // Hurrians of Mitanni's Syria.
    hurrian: {
      male: "普希申尼 阿基普塔申尼 埃赫利特舒普 凯勒特舒普 胡提亚 舒克里亚",
      female: "凯林尼努 图尔蓬纳亚 温尼尔凯",
      family: "乌加里特人 牧人之子 铜匠之子 织工之子 祭司之子 船夫之子 泥砖匠之子 商人之子",
    },
  },
  persian: {
    // Iranians before the surname law: a nisba of a place or a descent, or a father's name.
    persianOld: {
      male:
        "礼萨 阿里 侯赛因 穆罕默德 梅赫迪 哈桑 阿米尔 达里乌什 伊拉杰 卡里姆 贾瓦德 马苏德 赛义德 哈米德 法尔哈德 贝赫鲁兹 卡姆兰 " +
        "鲁斯塔姆 索赫拉布 西亚瓦什 巴赫曼 霍斯劳 达武德 马吉德 纳赛尔 莫尔特扎 穆赫辛 阿巴斯 哈菲兹 萨迪 沙赫拉姆 卡维 纳维德",
      female:
        "法丽德 玛丽亚姆 法蒂梅 扎赫拉 莎赫拉扎德 帕丽莎 纳斯琳 希琳 莱拉 梅赫纳兹 罗亚 索拉雅 阿扎尔 法尔扎内 纳希德 帕尔文 西敏 " +
        "莎赫拉 曼苏雷 马赫萨 内达 塔拉内 亚斯敏 戈莉 阿夫萨内 米娜 帕丽瓦什 莫妮尔 萨迪盖 马赫塔布 塔赫米内 埃拉赫",
      family:
        "侯赛尼 穆萨维 贾法里 哈希米 设拉齐 伊斯法哈尼 塔布里齐 霍拉萨尼 法拉哈尼 纳贾菲 萨法维 阿里之子 侯赛因之子 " +
        "穆罕默德之子 礼萨之子 阿巴斯之子",
    },
    // Iranians since the surname law.
    iranian: {
      male:
        "礼萨 阿里 侯赛因 穆罕默德 梅赫迪 哈桑 阿米尔 达里乌什 伊拉杰 卡里姆 贾瓦德 马苏德 赛义德 哈米德 法尔哈德 贝赫鲁兹 卡姆兰 " +
        "鲁斯塔姆 索赫拉布 西亚瓦什 巴赫曼 霍斯劳 达武德 马吉德 纳赛尔 莫尔特扎 穆赫辛 阿巴斯 哈菲兹 萨迪 沙赫拉姆 卡维 纳维德",
      female:
        "法丽德 玛丽亚姆 法蒂梅 扎赫拉 莎赫拉扎德 帕丽莎 纳斯琳 希琳 莱拉 梅赫纳兹 罗亚 索拉雅 阿扎尔 法尔扎内 纳希德 帕尔文 西敏 " +
        "莎赫拉 曼苏雷 马赫萨 内达 塔拉内 亚斯敏 戈莉 阿夫萨内 米娜 帕丽瓦什 莫妮尔 萨迪盖 马赫塔布 塔赫米内 埃拉赫",
      family:
        "侯赛尼 穆萨维 拉希米 卡里米 贾法里 莫哈马迪 礼萨伊 艾哈迈迪 侯赛因扎德 哈希米 阿米里 萨德吉 巴盖里 纳西里 卡泽米 " +
        "阿卜杜拉希 戈拉米 塔赫玛斯比 设拉齐 伊斯法哈尼 塔布里齐 霍拉萨尼 德赫甘 萨法维 法拉哈尼 纳贾菲 阿克巴里 索尔塔尼",
    },
    // Afghans: their own names and the nisbas of their cities, or a father's name.
    afghan: {
      male: "瓦利 纳扎尔 哈比卜 古拉姆 拉赫马特 阿里 穆罕默德 哈桑 侯赛因 卡里姆 阿巴斯",
      female: "比比古尔 扎尔古娜 古拉莱 帕尔瓦莎 玛丽亚姆 法蒂梅 扎赫拉 希琳 莱拉",
      family: "喀布里 赫拉维 坎大哈里 巴尔希 巴达赫希 阿里之子 侯赛因之子 穆罕默德之子 礼萨之子 阿巴斯之子",
    },
  },
  india: indiaPeoples,
  southasiaMuslim: southasiaMuslimPeoples,
  tamil: tamilPeoples,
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
  // Thailand's Mon of Dvaravati before the Tai came down the rivers, with a byname of the river or the plain.
  thai: {
    dvaravati: {
      male: "苏马纳 南达卡 达玛达萨 桑伽达萨 蒂萨 米塔 贾亚",
      female: "苏马娜 南达 乌塔拉 帕杜玛 索玛 苏万娜",
      family: "河谷人 湄公河人 平原人",
    },
  },
  // South Asia and the Ethiopian highlands before writing: the prehistoric kind of name, of each region's sounds.
  early: {
    southAsia: southAsiaPrehistoric,
    horn: hornPrehistoric,
    // East Africa's interior before the Bantu, the Pacific coast of North America before the settlers, and
    // Peru before its states: the names of their own languages (earlyRegions.ts).
    eastAfrica: eastAfricaPrehistoric,
    northwestCoast: northwestCoastPrehistoric,
    california: californiaPrehistoric,
    peruCoast: peruCoastPrehistoric,
  },
  // Korea before Goryeo: native names written in characters for their sound,
  // of one person alone (the -ji, -bu, -ri, -ro, -ni names of the Silla records).
  korea: {
    silla: {
      male: "助比 奴知 阿斤 加利 只比 古次 夫七 多夫 豆知 乙夫 毛知 夫乃 居七 仇知 乙次",
      female: "乙老 豆老 乙礼 毛次 阿好 阿礼 毛尼 加斤 只礼 乙尼",
      family: "金 李 朴 崔 郑",
    },
  },
  // The mainland's Austroasiatic farmers and the Khmer; the Pyu and Mon of
  // Burma, and the Burmans from Pagan; the Javanese (with the Balinese) and
  // the Malays. The names of kings, queens and the heroes of the Malacca
  // tales stay out of every people. Bynames of the land and its creatures
  // only before writing; from the first kingdoms a byname of the place: a
  // city, a river mouth, a village.
  southeast: {
    khmer: {
      male: "西通 西卓 西克茂 西克拉 西当雷 西特雷 西斯瓦 西古纳 西詹德拉",
      female: "普卡 初克 托赤 克茂 萨尔 特雷 拉特娜 詹德丽",
      family: mainlandBynames,
    },
    khmerLate: {
      male: "西通 西卓 西克茂 西克拉 西当雷 西特雷 西斯瓦 西古纳 西詹德拉",
      female: "普卡 初克 托赤 克茂 萨尔 特雷 拉特娜 詹德丽",
      family: "河口人 稻田人 渔村人 吴哥人",
    },
    // The Khmer of Laos before the Tai came (about 1000).
    khmerLao: {
      male: "西通 西卓 西克茂 西克拉 西当雷 西特雷 西斯瓦 西古纳 西詹德拉",
      female: "普卡 初克 托赤 克茂 萨尔 特雷 拉特娜 詹德丽",
      family: mainlandBynames,
    },
    khmerLaoLate: {
      male: "西通 西卓 西克茂 西克拉 西当雷 西特雷 西斯瓦 西古纳 西詹德拉",
      female: "普卡 初克 托赤 克茂 萨尔 特雷 拉特娜 詹德丽",
      family: "河口人 稻田人 渔村人 吴哥人",
    },
    // The Pali names of the Buddhist Pyu and Mon, with the city or village.
    pyuMon: {
      male: "苏马纳 南达卡 达玛达萨 桑伽达萨 蒂萨 米塔 贾亚",
      female: "苏马娜 南达 乌塔拉 帕杜玛 索玛 苏万娜",
      family: "室利差呾罗人 汉林人 直通人 河口人 稻田人 渔村人",
    },
    burman: {
      male: "额布 额丁 额貌 额纽",
      female: "咪拉 咪努 咪彭 咪梭",
      family: "蒲甘人 河口人 稻田人 渔村人",
    },
    javanese: {
      male: "阿贡 巴古斯 贾卡 维查亚 达尔玛 苏拉 巴尤 阿尔乔 卡尔托 萨斯特罗 苏托 迪帕 马德 韦扬 尼奥曼 克图特 曼苏尔 伊斯坎达尔",
      female:
        "阿尤 旺吉 瑟卡尔 德维 拉特娜 西蒂 梅拉蒂 因丹 努尔 帕德米 普特丽 萨丽 库苏玛 玛尼克 切姆帕卡 勒斯塔丽 琪特拉 " +
        "苏丽 拉克斯米",
      family:
        "稻香 雨季 白鹭 木棉 芒果林人 椰林人 槟榔 竹林人 河口人 火山 稻田人 渔村人 水牛 犀鸟 老虎 莲池 榕树 檀香 晨雾 岛民 大河",
    },
    javaneseLate: {
      male: "阿贡 巴古斯 贾卡 维查亚 达尔玛 苏拉 巴尤 阿尔乔 卡尔托 萨斯特罗 苏托 迪帕 马德 韦扬 尼奥曼 克图特 曼苏尔 伊斯坎达尔",
      female:
        "阿尤 旺吉 瑟卡尔 德维 拉特娜 西蒂 梅拉蒂 因丹 努尔 帕德米 普特丽 萨丽 库苏玛 玛尼克 切姆帕卡 勒斯塔丽 琪特拉 " +
        "苏丽 拉克斯米",
      family: "河口人 稻田人 渔村人 淡目人 马打兰人 满者伯夷人",
    },
    malay: {
      male: "布江 阿旺 曼苏尔 伊斯坎达尔 穆扎法尔 达尔玛 苏拉 巴尤 迪帕",
      female:
        "因塔 旺吉 达拉 德维 拉特娜 西蒂 梅拉蒂 因丹 玛瓦尔 努尔 普特丽 库苏玛 切姆帕卡 佩尔马塔 琪特拉 克玛拉 苏丽",
      family: "椰林人 槟榔 河口人 海峡人 渔村人 雨季 白鹭 犀鸟 老虎 芒果林人 榕树 岛民 大河 晨雾",
    },
    malayLate: {
      male: "布江 阿旺 曼苏尔 伊斯坎达尔 穆扎法尔 达尔玛 苏拉 巴尤 迪帕",
      female:
        "因塔 旺吉 达拉 德维 拉特娜 西蒂 梅拉蒂 因丹 玛瓦尔 努尔 普特丽 库苏玛 切姆帕卡 佩尔马塔 琪特拉 克玛拉 苏丽",
      family: "河口人 海峡人 渔村人 稻田人 马六甲人",
    },
  },
  // The Maya of Guatemala's highlands and the Nahua of central Mexico, El
  // Salvador and Nicaragua; the Taíno of the Greater Antilles.
  americaEarly: {
    maya: {
      male:
        "巴拉姆 卡安 亚什 阿赫普 伊金 伊克 穆万 努恩 霍布诺赫 卡希布卡沃克 瓦基布齐金 拉胡赫阿卡巴尔 乌库布卡尼尔 " +
        "贝莱赫布伊克 奥希布托赫 卡布拉胡赫伊莫什 图恩 卡赫克 楚努恩 伊基姆 克赫",
      female:
        "伊什卡安 伊什萨克 伊什埃克 伊什亚什 伊什穆万 伊什卡尼尔 伊什托赫 伊什诺赫 伊什凯赫 伊什伊莫什 萨克 尼克特 哈阿尔 亚舒姆",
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
    // The Anishinaabe and Algonquin of the Great Lakes and the Ottawa valley, before the French came to live
    // among them: one name of their tongue.
    anishinaabe: {
      male: "马夸 米吉兹 阿吉贾克 马因甘 瓦比泽希 宾内西 马昂 瓦布兹 吉韦丁 肖万",
      female: "瓦比关 阿南戈奎 吉兹索奎 瓦塞亚 齐关 比达班",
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
        "山谷人 白石 雪峰 梯田人 秃鹰 羊驼 美洲狮 美洲驼 河源人 云雾林人 盐田人 石墙 金色山 彩虹 " +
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
        "山谷人 白石 雪峰 库斯科人 的的喀喀湖人 梯田人 秃鹰 羊驼 美洲狮 美洲驼 哈南人 乌林人 河源人 云雾林人 盐田人 石墙 金色山 彩虹 " +
        "冰川 银山 风口人 鹰巢 星河 绳结 黑湖 红崖",
    },
    // Ecuador's Cañari and Puruhá before the Inca: the few of their names that
    // lived on as family names, with a byname of the land.
    ecuadorEarly: {
      male: "杜马 尊尼奥 特内马萨 莱马 坎多 瓜拉卡 皮拉蒙加 平杜伊萨卡",
      female: "杜马 尊尼奥 特内马萨 莱马 坎多 瓜拉卡 皮拉蒙加 平杜伊萨卡",
      family: "山谷人 白石 雪峰 梯田人 秃鹰 美洲狮 河源人 云雾林人 石墙 彩虹 冰川 风口人 鹰巢 星河 黑湖 红崖",
    },
    aymara: {
      male: "马马尼 昆图里 乔基 维拉 卡马基 胡库",
      female: "帕克西 瓦拉 潘卡拉 库尔基 伊拉",
      family: "的的喀喀湖人 秃鹰 羊驼 美洲驼 雪峰 盐田人 白石 山谷人 冰川 风口人 银山 石墙 黑湖 红崖 鹰巢 梯田人",
    },
    muisca: {
      male: "希卡 菲巴 加塔 尼米",
      female: "谢 阿巴 基卡",
      family: "盐田人 黑湖 金色山 山谷人 河源人 红崖 彩虹 云雾林人 白石 鹰巢 星河",
    },
    // A Mapuche bore one name of his or her own, itself a compound of two words
    // (lance-puma, gold-flower), and no family name (singleNames.ts): the family
    // list only holds the draw.
    mapuche: {
      male: mapucheMale,
      female: mapucheFemale,
      family: "山谷人 白石 雪峰 秃鹰 美洲狮 彩虹 冰川 鹰巢 星河 黑湖 红崖",
    },
  },
  // Iberia: the Castilians of Spain and the Portuguese, each people's names in
  // its own spelling (Juan Gómez, João Gomes).
  iberian: {
    castilian: {
      male:
        "胡安 佩德罗 迭戈 罗德里戈 费尔南多 阿方索 贡萨洛 马丁 桑乔 阿隆索 弗朗西斯科 安东尼奥 路易斯 曼努埃尔 恩里克 米格尔 何塞 " +
        "文森蒂乌斯 斯特凡努斯 尤利亚努斯 阿尔吉米鲁斯 特鲁克特辛杜斯",
      female:
        "玛丽亚 胡安娜 伊莎贝尔 卡塔利娜 安娜 特蕾莎 埃尔维拉 乌拉卡 贝亚特丽斯 莱昂诺尔 伊内斯 卡门 多洛雷斯 皮拉尔 戈伊斯温塔 " +
        "埃吉洛娜 阿多辛达 穆尼娅 希梅娜 欧拉利娅 欧金尼娅 科伦巴 尤斯塔 贝内迪克塔 贡特罗达",
      family:
        "加西亚 费尔南德斯 冈萨雷斯 罗德里格斯 洛佩斯 马丁内斯 桑切斯 佩雷斯 戈麦斯 迪亚斯 鲁伊斯 希门尼斯 莫雷诺 阿尔瓦雷斯 " +
        "埃雷拉 塔拉韦拉人 阿斯托加人 卢戈人 塞哥维亚人",
    },
    portuguese: {
      male:
        "若昂 佩德罗 罗德里戈 桑乔 弗朗西斯科 曼努埃尔 费尔南多 阿丰索 贡萨卢 马廷 费尔南 迪奥戈 阿尔瓦罗 洛伦索 瓦斯科 努诺 杜阿尔特 " +
        "安东尼乌 路伊斯 若热 埃斯特旺 若泽 鲁伊 蒂亚戈 米格尔 文森蒂乌斯 斯特凡努斯 阿尔吉米鲁斯 特鲁克特辛杜斯",
      female:
        "玛丽娅 若安娜 伊莎贝尔 卡塔里娜 安娜 特蕾莎 埃尔维拉 乌拉卡 贝亚特丽斯 莱昂诺尔 伊内丝 布丽特斯 康斯坦萨 吉奥玛尔 " +
        "玛加丽达 菲莉帕 索菲娅 丽塔 戈伊斯温塔 埃吉洛娜 阿多辛达 穆尼娅 欧拉利娅 欧金尼娅 科伦巴 尤斯塔 贝内迪克塔 " +
        "贡特罗达",
      family:
        "佩雷拉 费雷拉 戈梅斯 贡萨尔维斯 费尔南迪斯 罗德里盖斯 洛佩什 皮雷斯 马丁斯 阿尔瓦里斯 迪阿斯 瓦斯 索阿雷斯 努内斯 " +
        "门德斯 科雷亚 苏萨 科斯塔 特谢拉 卡瓦略 阿尔梅达 席尔瓦 桑托斯 奥利维拉 维塞乌人 拉梅古人",
    },
  },
  // Spanish America's native peoples after the first century: a Christian
  // name of the colony's lists with a surname of their own people (Juan
  // Quispe, María Tzoc), since the civil registers also after a Spanish one.
  spanish: {
    // The settlers' and the creoles' names, and the Spanish surnames the
    // native peoples took.
    creole: { male: spanishMale, female: spanishFemale, family: spanishFamily },
    andean: {
      male: spanishMale,
      female: spanishFemale,
      family:
        "基斯佩 马马尼 孔多里 瓦曼 乔克 阿帕萨 蒂科纳 瓦尔帕 波马 万卡 钱比 苏尔卡 加西亚·基斯佩 洛佩斯·马马尼 弗洛雷斯·孔多里 " +
        "拉莫斯·瓦曼 克鲁斯·乔克 基斯佩·马马尼 马马尼·基斯佩 孔多里·阿帕萨 瓦曼·基斯佩",
    },
    maya: {
      male: spanishMale,
      female: spanishFemale,
      family: "措克 阿胡 肖克 图姆 库什 巴茨 科约伊 措克·阿胡 肖克·图姆 洛佩斯·措克 佩雷斯·肖克 加西亚·库什",
    },
    // The Mapuche in Chile's civil registers from the later nineteenth century:
    // a Christian name with the lineage name as the surname (José Huenchumilla).
    mapuche: {
      male: spanishMale,
      female: spanishFemale,
      family: "文丘米利亚 卡特里莱奥 米利亚潘 瑙埃尔潘 派内马尔 怀基米尔 库里尼扬科 安蒂莱夫 基德尔 扬卡克奥",
    },
  },
  // The Philippines: the colony's Christian names with a native or a
  // devotional surname before the decree of 1849, the catalogue's Spanish
  // surnames after it, and the English and coined given names of the children
  // born since the 1960s.
  filipino: {
    colonial: {
      male:
        "何塞 胡安 安德烈斯 佩德罗 曼努埃尔 安东尼奥 拉蒙 马里亚诺 阿波里纳里奥 格雷戈里奥 马卡里奥 阿古斯丁 多明戈 托马斯 " +
        "尼古拉斯 胡利安 弗朗西斯科 爱德华多 里卡多 埃米利奥",
      female:
        "玛丽亚 罗莎 卡门 特蕾莎 梅尔塞德斯 约瑟菲娜 安帕罗 胡安娜 卡塔利娜 多明加 托马萨 帕斯夸拉 格雷戈里娅 佩特罗纳 露兹 " +
        "阿苏塞纳",
      family:
        "迪马库兰甘 马纳洛 马卡帕加尔 拉克萨马纳 马卡拉埃格 迪马阿诺 曼古巴特 潘加尼班 苏穆隆 德拉克鲁斯 德洛斯桑托斯 " +
        "德洛斯雷耶斯 德赫苏斯 德尔罗萨里奥 德拉帕斯 包蒂斯塔",
    },
    catalogue: {
      male:
        "何塞 胡安 安德烈斯 佩德罗 曼努埃尔 里卡多 爱德华多 费尔南多 罗伯托 安东尼奥 拉蒙 埃米利奥 马里亚诺 阿波里纳里奥 " +
        "格雷戈里奥 马卡里奥 阿古斯丁 多明戈 托马斯 尼古拉斯 胡利安 弗朗西斯科",
      female:
        "玛丽亚 罗莎 卡门 特蕾莎 科拉松 露兹 玛丽贝尔 梅尔塞德斯 阿苏塞纳 格洛丽亚 伊梅尔达 约瑟菲娜 安帕罗 卢尔德斯 " +
        "胡安娜 卡塔利娜 多明加 托马萨 帕斯夸拉 格雷戈里娅 佩特罗纳",
      family:
        "桑托斯 雷耶斯 克鲁斯 包蒂斯塔 奥坎波 加西亚 门多萨 托雷斯 阿基诺 马卡帕加尔 迪马库兰甘 马纳洛 卡斯蒂略 " +
        "比利亚努埃瓦 拉莫斯 德拉克鲁斯 拉克萨马纳 潘加尼班 德洛斯桑托斯 德尔罗萨里奥",
    },
    recent: {
      male: "马克 约翰保罗 杰里科 纳撒尼尔 克里斯蒂安 杰罗姆 安杰洛 罗德尔 乔马尔 杰森 凯文 何塞 胡安",
      female: "玛丽亚 玛丽格蕾丝 玛丽乔伊 克里斯汀 安杰莉卡 乔斯琳 罗韦娜 玛丽特斯 普林塞丝 洛夫莉 玛丽贝尔",
      family:
        "桑托斯 雷耶斯 克鲁斯 包蒂斯塔 奥坎波 加西亚 门多萨 托雷斯 阿基诺 迪马库兰甘 马纳洛 卡斯蒂略 比利亚努埃瓦 拉莫斯 " +
        "德拉克鲁斯 拉克萨马纳 潘加尼班 德洛斯桑托斯 德尔罗萨里奥",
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
        "玛丽亚 安娜 弗朗西斯卡 安东尼娅 阿德里安娜 茱莉安娜 马尔西娅 费尔南达 帕特里西娅 阿利内 桑德拉 卡米拉 贝亚特丽斯 莱蒂西娅",
      family:
        "席尔瓦 桑托斯 奥利维拉 索萨 罗德里盖斯 费雷拉 阿尔维斯 佩雷拉 利马 戈梅斯 科斯塔 里贝罗 马丁斯 卡瓦略 阿尔梅达 洛佩什",
    },
    // Africans brought in slavery and their children: a Christian name and
    // the "nation" the registers gave them.
    african: {
      male: "若昂 若泽 安东尼奥 弗朗西斯科 佩德罗 曼努埃尔 塞巴斯蒂昂 保罗",
      female: "玛丽亚 安娜 弗朗西斯卡 安东尼娅",
      family: "安哥拉 米纳 刚果 本格拉 卡宾达 莫桑比克 纳戈 热热 几内亚",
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
  // West Africa by land and age: the Gold Coast's Akan, Ga and Ewe; Dahomey's
  // Fon with the Yoruba of its east; on Nigeria's coast the Yoruba and the
  // Igbo, inland the Hausa; the Soninke of the Ghana empire, then the Mande of
  // Mali beside them; the Songhai and the Zarma of the middle Niger. The Fula
  // spread over the savanna from the eleventh century.
  [
    "africa",
    "GH",
    -999999,
    9999,
    [
      ["akan", 7],
      ["ewe", 2],
      ["ga", 1],
    ],
  ],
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
    "BJ",
    -999999,
    9999,
    [
      ["fon", 3],
      ["yoruba", 1],
    ],
  ],
  // A row may name a birthplace: Nigeria's coast here, its Niger lands below.
  [
    "africa",
    "几内亚湾沿岸",
    -999999,
    9999,
    [
      ["yoruba", 1],
      ["igbo", 1],
    ],
  ],
  ["africa", "NG", -999999, 999, [["hausa", 1]]],
  [
    "africa",
    "NG",
    1000,
    9999,
    [
      ["hausa", 3],
      ["fula", 1],
    ],
  ],
  ["africa", "ML", -999999, 999, [["soninke", 1]]],
  [
    "africa",
    "ML",
    1000,
    1199,
    [
      ["soninke", 3],
      ["songhai", 1],
      ["fula", 1],
    ],
  ],
  [
    "africa",
    "ML",
    1200,
    9999,
    [
      ["mande", 4],
      ["soninke", 1],
      ["songhai", 1],
      ["fula", 1],
    ],
  ],
  ["africa", "BF", -999999, 999, [["soninke", 1]]],
  [
    "africa",
    "BF",
    1000,
    9999,
    [
      ["mande", 1],
      ["fula", 1],
    ],
  ],
  ["africa", "NE", -999999, 999, [["hausa", 1]]],
  [
    "africa",
    "NE",
    1000,
    9999,
    [
      ["hausa", 4],
      ["songhai", 3],
      ["fula", 1],
    ],
  ],
  ["africa", "SN", -999999, 999, [["soninke", 1]]],
  [
    "africa",
    "SN",
    1000,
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
  // The Ethiopian highlands: names of the Horn's sounds before writing, Ge'ez names from
  // D'mt (about 800 BC) to the conversion of Aksum (about 330), Christian
  // Ge'ez ones after it, Amharic ones from the Solomonic dynasty (1270) beside
  // the Ge'ez ones the north kept.
  ["eastafrica", "ET", -999999, -801, [["=early:horn", 1]]],
  ["eastafrica", "ET", -800, 329, [["aksumite", 1]]],
  ["eastafrica", "ET", 330, 1269, [["geez", 1]]],
  [
    "eastafrica",
    "ET",
    1270,
    9999,
    [
      ["ethiopian", 4],
      ["geez", 1],
    ],
  ],
  // The Luo came up the Nile to northern Uganda about 1400 and to Kenya's
  // lake shore about 1500; before them the Bantu and the Kalenjin's forebears.
  // Before 500 BC the highlands were the herders' of the Neolithic, of no
  // written names; the Bantu reached the lake about then, the Kikuyu's
  // forebears the highlands centuries later.
  ["eastafrica", "KE", -999999, -501, [["=early:eastAfrica", 1]]],
  [
    "eastafrica",
    "KE",
    -500,
    499,
    [
      ["=early:eastAfrica", 2],
      ["ganda", 1],
      ["kalenjin", 1],
    ],
  ],
  [
    "eastafrica",
    "KE",
    500,
    1499,
    [
      ["kikuyu", 3],
      ["kalenjin", 2],
    ],
  ],
  [
    "eastafrica",
    "KE",
    1500,
    9999,
    [
      ["kikuyu", 3],
      ["luo", 2],
      ["kalenjin", 2],
    ],
  ],
  ["eastafrica", "UG", -999999, 1399, [["ganda", 1]]],
  [
    "eastafrica",
    "UG",
    1400,
    9999,
    [
      ["ganda", 3],
      ["luo", 1],
    ],
  ],
  ["eastafrica", "TZ", -999999, 9999, [["sukuma", 1]]],
  // The Swahili coast took Islam slowly, from the eighth century to the twelfth: before, and beside its
  // first Muslims, the Bantu names of the coast.
  [
    "swahili",
    "",
    -999999,
    1049,
    [
      ["=eastafrica:coastBantu", 4],
      ["", 1],
    ],
  ],
  [
    "swahili",
    "",
    1050,
    1099,
    [
      ["=eastafrica:coastBantu", 3],
      ["", 2],
    ],
  ],
  [
    "swahili",
    "",
    1100,
    1199,
    [
      ["=eastafrica:coastBantu", 1],
      ["", 3],
    ],
  ],
  ["eastafrica", "RW BI", -999999, 9999, [["rwandaRundi", 1]]],
  ["eastafrica", "", -999999, 9999, [["ethiopian", 1]]],
  // The Ethiopian highlands before writing, as under the first herders; the rest of East Africa's interior
  // before the Bantu; Peru before its first states.
  ["early", "ET", -999999, 9999, [["horn", 1]]],
  ["early", "东非大湖区 东非高原", -999999, 9999, [["eastAfrica", 1]]],
  ["early", "PE", -999999, 9999, [["peruCoast", 1]]],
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
  // China before the Shang's writing (about 1300 BC): the prehistoric kind of
  // name; under the Shang and Zhou one name; from the Qin a family name.
  // Lingnan, the land of the Baiyue, from the Shang's writing until the Qin conquered it (214 BC): no Zhou names,
  // the kind of the peoples without writing.
  ["chinaEarly", "珠江流域", -1300, -215, [["=early", 1]]],
  // Shu and Ba in the Sichuan basin, a culture of their own (Sanxingdui, Jinsha) until the Qin took them (316 BC).
  ["chinaEarly", "四川盆地", -1300, -317, [["=early", 1]]],
  ["chinaEarly", "", -999999, -1301, [["neolithic", 1]]],
  ["chinaEarly", "", -1300, -221, [["zhou", 1]]],
  ["chinaEarly", "", -220, 9999, [["han", 1]]],
  // Korea before Goryeo: the native names of the Three Kingdoms and Silla,
  // without a family name (only the royal and great houses bore one).
  ["korea", "", -999999, 917, [["silla", 1]]],
  // The women of the Pearl River delta under the Qing, by the names of its villages (阿英, 阿珠).
  ["chinaImperial", "珠江流域", 1700, 1948, [["pearlRiver", 1]]],
  // Burma before the Pyu cities took up Buddhism left no names: the prehistoric
  // kind; then the Pyu and Mon, and the Burmans from the founding of Pagan.
  // Khmer land always; the Javanese and the Malays of Sumatra and Borneo; the
  // Malays of the peninsula. Writing from the first states (Funan, the
  // Sanskrit stones of Java and Borneo about 400) ends the bynames of nature.
  ["southeast", "MM", -999999, 299, [["=early", 1]]],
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
  // The Tai reached Thailand's rivers about 1000; before them the Mon of Dvaravati.
  ["thai", "", -999999, 999, [["dvaravati", 1]]],
  ["southeast", "LA", -999999, 399, [["khmerLao", 1]]],
  ["southeast", "LA", 400, 9999, [["khmerLaoLate", 1]]],
  ["southeast", "KH LA", -999999, 399, [["khmer", 1]]],
  ["southeast", "KH LA", 400, 9999, [["khmerLate", 1]]],
  [
    "southeast",
    "ID",
    -999999,
    399,
    [
      ["javanese", 4],
      ["malay", 1],
    ],
  ],
  [
    "southeast",
    "ID",
    400,
    9999,
    [
      ["javaneseLate", 4],
      ["malayLate", 1],
    ],
  ],
  ["southeast", "", -999999, 399, [["malay", 1]]],
  ["southeast", "", 400, 9999, [["malayLate", 1]]],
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
  // Peru before its first states (the Moche, about 100) spoke the coast's and the valleys' own languages;
  // Quechua spread later: names of the ages before writing.
  ["andes", "PE", -999999, 99, [["=early:peruCoast", 1]]],
  ["andes", "PE", -999999, 9999, [["quechuaPeru", 1]]],
  ["andes", "", -999999, 9999, [["quechua", 1]]],
  ["filipino", "", -999999, 1848, [["colonial", 1]]],
  ["filipino", "", 1849, 1959, [["catalogue", 1]]],
  ["filipino", "", 1960, 9999, [["recent", 1]]],
  ["iberian", "PT", -999999, 9999, [["portuguese", 1]]],
  ["iberian", "", -999999, 9999, [["castilian", 1]]],
  // Brazil's coast was Tupi in the colony's first century: no settler's child
  // was born there before São Vicente (1532); the settlers were a few hundred
  // at first, a few thousand by 1550, and the planters' slaves mostly native
  // until the 1570s.
  ["brazil", "BR", 1500, 1531, [["tupi", 1]]],
  [
    "brazil",
    "BR",
    1532,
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
      ["african", 1],
      ["portuguese", 6],
    ],
  ],
  // The seventeenth century: the native peoples still most of those born in
  // the land, the Africans of the sugar coast a rising share, the settlers'
  // children a minority; the gold rush of the 1690s brought Portuguese and
  // Africans in numbers, and the Directorate (1757) ended the native names.
  [
    "brazil",
    "BR",
    1600,
    1649,
    [
      ["tupi", 50],
      ["african", 28],
      ["portuguese", 22],
    ],
  ],
  [
    "brazil",
    "BR",
    1650,
    1699,
    [
      ["tupi", 40],
      ["african", 32],
      ["portuguese", 28],
    ],
  ],
  [
    "brazil",
    "BR",
    1700,
    1759,
    [
      ["tupi", 15],
      ["african", 35],
      ["portuguese", 50],
    ],
  ],
  [
    "brazil",
    "BR",
    1760,
    1850,
    [
      ["african", 20],
      ["portuguese", 80],
    ],
  ],
  [
    "brazil",
    "BR",
    1851,
    1888,
    [
      ["african", 5],
      ["portuguese", 95],
    ],
  ],
  // The subcontinent: no Sanskrit names before the Indo-Aryans reached a land
  // (the Indus about 1500 BC, the Ganges plain about 1000 BC, Bengal about
  // 500 BC, the Deccan about 300 BC), where the names of a people without
  // writing stand; the father's trade as the byname until family names came
  // into use about 1000.
  ["india", "", -999999, -1501, [["=early:southAsia", 1]]],
  ["india", "恒河平原", -1500, -1001, [["=early:southAsia", 1]]],
  ["india", "BD", -1500, -501, [["=early:southAsia", 1]]],
  ["india", "IND", -1500, -301, [["=early:southAsia", 1]]],
  // The subcontinent's foragers before the farmers: the same sounds.
  ["early", "南亚", -999999, 9999, [["=early:southAsia", 1]]],
  ["india", "", -1500, 999, [["ancient", 1]]],
  // Punjab and Sindh, and East Bengal, took Islam from the Sultanate on, the
  // share of Muslims rising with the centuries (beyond the Muslims of every
  // land, southasiaMuslim); after partition nearly every Pakistani and most
  // Bangladeshis are Muslims.
  ["india", "PK", 1000, 1399, [["punjab", 1]]],
  [
    "india",
    "PK",
    1400,
    1599,
    [
      ["=southasiaMuslim:western", 19],
      ["punjab", 81],
    ],
  ],
  [
    "india",
    "PK",
    1600,
    1799,
    [
      ["=southasiaMuslim:western", 34],
      ["punjab", 66],
    ],
  ],
  [
    "india",
    "PK",
    1800,
    1946,
    [
      ["=southasiaMuslim:western", 49],
      ["punjab", 51],
    ],
  ],
  [
    "india",
    "PK",
    1947,
    9999,
    [
      ["=southasiaMuslim:western", 96],
      ["punjab", 4],
    ],
  ],
  ["india", "BD", 1000, 1499, [["bengal", 1]]],
  [
    "india",
    "BD",
    1500,
    1699,
    [
      ["=southasiaMuslim:bengali", 19],
      ["bengal", 81],
    ],
  ],
  [
    "india",
    "BD",
    1700,
    1946,
    [
      ["=southasiaMuslim:bengali", 41],
      ["bengal", 59],
    ],
  ],
  [
    "india",
    "BD",
    1947,
    9999,
    [
      ["=southasiaMuslim:bengali", 88],
      ["bengal", 12],
    ],
  ],
  ["india", "IND", 1000, 9999, [["deccan", 1]]],
  ["india", "NP", 1000, 9999, [["nepal", 1]]],
  ["india", "", 1000, 9999, [["hindustani", 1]]],
  // Before the Khalji raids (1296) the Deccan plateau had Muslims only among the traders who came inland from
  // the coast: one in ten of those met there bears a Muslim name, the others the plateau's own.
  [
    "southasiaMuslim",
    "德干高原",
    -999999,
    1299,
    [
      ["=india:deccan", 9],
      ["western", 1],
    ],
  ],
  ["southasiaMuslim", "BD", -999999, 9999, [["bengali", 1]]],
  ["southasiaMuslim", "", -999999, 9999, [["western", 1]]],
  [
    "tamil",
    "LK",
    -999999,
    9999,
    [
      ["sinhala", 3],
      ["jaffna", 1],
    ],
  ],
  ["tamil", "", -999999, 9999, [["tamilNadu", 1]]],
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
      ["creole", 1],
    ],
  ],
  [
    "spanish",
    "CU JM HT DO",
    1500,
    1529,
    [
      ["=americaEarly:taino", 1],
      ["creole", 1],
    ],
  ],
  [
    "spanish",
    "CU JM HT DO",
    1530,
    1599,
    [
      ["=americaEarly:taino", 1],
      ["creole", 6],
    ],
  ],
  // After the first century the native peoples were still most of the people
  // of Guatemala's highlands, the Andes of Peru and Bolivia and much of
  // Ecuador and Mexico; central Mexico's Nahuas bore a Christian and a native
  // name for another generation or two, then Spanish surnames.
  [
    "spanish",
    "MX",
    1600,
    1649,
    [
      ["=americaEarly:nahuaBaptised", 55],
      ["creole", 45],
    ],
  ],
  [
    "spanish",
    "MX",
    1650,
    1699,
    [
      ["=americaEarly:nahuaBaptised", 30],
      ["creole", 70],
    ],
  ],
  [
    "spanish",
    "GT",
    1600,
    9999,
    [
      ["maya", 55],
      ["creole", 45],
    ],
  ],
  [
    "spanish",
    "BO",
    1600,
    9999,
    [
      ["andean", 60],
      ["creole", 40],
    ],
  ],
  [
    "spanish",
    "PE",
    1600,
    1899,
    [
      ["andean", 60],
      ["creole", 40],
    ],
  ],
  [
    "spanish",
    "PE",
    1900,
    9999,
    [
      ["andean", 40],
      ["creole", 60],
    ],
  ],
  [
    "spanish",
    "EC",
    1600,
    9999,
    [
      ["andean", 40],
      ["creole", 60],
    ],
  ],
  // Jamaica was English from 1655, Saint-Domingue (Haiti) French from 1697.
  ["spanish", "JM", 1655, 9999, [["=british:english", 1]]],
  ["spanish", "HT", 1697, 9999, [["=french", 1]]],
  // Before the Spaniards reached a land (Mexico 1519-1521, Guatemala, Honduras, El Salvador and Nicaragua from
  // 1524, Peru from Pizarro's landing in 1532, Quito 1534, Bogotá's highlands 1537 and the Caribbean coast from
  // Santa Marta's founding in 1525, Upper Peru 1538, Chile 1541) its children were all of its own peoples.
  ["spanish", "MX", 1500, 1520, [["=americaEarly:nahua", 1]]],
  ["spanish", "SV NI", 1500, 1523, [["=americaEarly:nahua", 1]]],
  ["spanish", "GT HN", 1500, 1523, [["=americaEarly:maya", 1]]],
  ["spanish", "PE", 1500, 1532, [["=andes:quechuaPeru", 1]]],
  ["spanish", "EC", 1500, 1534, [["=andes:quechua", 1]]],
  [
    "spanish",
    "BO",
    1500,
    1538,
    [
      ["=andes:aymara", 60],
      ["=andes:quechua", 28],
    ],
  ],
  ["spanish", "CO", 1500, 1525, [["=andes:muisca", 1]]],
  ["spanish", "CL", 1500, 1541, [["=andes:mapuche", 1]]],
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
      ["creole", 12],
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
      ["creole", 12],
    ],
  ],
  [
    "spanish",
    "MX SV NI",
    1500,
    1599,
    [
      ["=americaEarly:nahua", 88],
      ["creole", 12],
    ],
  ],
  [
    "spanish",
    "GT HN",
    1500,
    1599,
    [
      ["=americaEarly:maya", 88],
      ["creole", 12],
    ],
  ],
  [
    "spanish",
    "PE",
    1500,
    1599,
    [
      ["=andes:quechuaPeru", 88],
      ["creole", 12],
    ],
  ],
  [
    "spanish",
    "EC",
    1500,
    1599,
    [
      ["=andes:quechua", 88],
      ["creole", 12],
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
      ["creole", 12],
    ],
  ],
  [
    "spanish",
    "CO",
    1500,
    1599,
    [
      ["=andes:muisca", 88],
      ["creole", 12],
    ],
  ],
  [
    "spanish",
    "CL",
    1500,
    1599,
    [
      ["=andes:mapuche", 88],
      ["creole", 12],
    ],
  ],
  // Chile: about a tenth of the people Mapuche, registered since the 1850s.
  [
    "spanish",
    "CL",
    1850,
    9999,
    [
      ["mapuche", 1],
      ["creole", 9],
    ],
  ],
  ["spanish", "", -999999, 9999, [["creole", 1]]],
  // Canada: New France until the conquest, then still mostly French-Canadian
  // outside Nova Scotia; the Loyalists and the British settlers after 1783
  // made the English-speaking share grow, a quarter French-speaking today.
  // West of the mountains before the settlers crossed them (Kentucky, 1775),
  // the Europeans were the French of the Illinois Country and the Lakes posts.
  // No French family lived inland before the Illinois Country and Detroit (about 1700): the land's own peoples.
  ["north", "北美内陆", -999999, 1699, [["=americaEarly:anishinaabe", 1]]],
  ["north", "北美内陆", 1700, 1774, [["=french", 1]]],
  // The Pacific coast before the settlers came overland (the 1840s): its own
  // peoples, whose names went unwritten (those of the Northwest Coast from
  // Oregon to Alaska, and California's, who were more), and from 1769 the
  // Spanish missions and presidios of California beside them.
  [
    "north",
    "北美西岸",
    -999999,
    1768,
    [
      ["=early:northwestCoast", 2],
      ["=early:california", 3],
    ],
  ],
  [
    "north",
    "北美西岸",
    1769,
    1839,
    [
      ["=early:northwestCoast", 6],
      ["=early:california", 9],
      ["=spanish", 5],
    ],
  ],
  // New France held a few dozen settlers until the 1630s and some three thousand in 1663, when the King's
  // settlers began to come: before, the Algonquin and their neighbours.
  ["north", "CA", -999999, 1634, [["=americaEarly:anishinaabe", 1]]],
  [
    "north",
    "CA",
    1635,
    1665,
    [
      ["=americaEarly:anishinaabe", 2],
      ["=french", 1],
    ],
  ],
  ["north", "CA", 1666, 1763, [["=french", 1]]],
  // The English coast had its first families from 1620-1630 (Plymouth, the Massachusetts Bay), most of its
  // people still its Algonquian peoples, whose names went unwritten, until King Philip's War (1675).
  ["north", "US", -999999, 1629, [["=early", 1]]],
  [
    "north",
    "US",
    1630,
    1674,
    [
      ["=early", 1],
      ["", 1],
    ],
  ],
  [
    "north",
    "CA",
    1764,
    1815,
    [
      ["=french", 7],
      ["", 3],
    ],
  ],
  [
    "north",
    "CA",
    1816,
    1867,
    [
      ["=french", 4],
      ["", 6],
    ],
  ],
  [
    "north",
    "CA",
    1868,
    9999,
    [
      ["=french", 1],
      ["", 3],
    ],
  ],
  // Central Europe: each land its own people's names (there are no Nordic
  // birthplaces, so the Nordic names stay in the lists undrawn). Before the Magyars
  // settled the Danube plain (895) its people were Slavs; the Czech lists
  // hold the West Slavic names of those centuries.
  ["europe", "DE AT CH", -999999, 9999, [["german", 1]]],
  // The Franks and Saxons of the Low Countries bore the Frankish names until the Dutch ones of the towns.
  ["europe", "NL", -999999, 1199, [["german", 1]]],
  ["europe", "NL", 1200, 1499, [["dutchPatronymic", 1]]],
  [
    "europe",
    "NL",
    1500,
    1699,
    [
      ["dutchPatronymic", 8],
      ["dutchTowns", 2],
    ],
  ],
  [
    "europe",
    "NL",
    1700,
    1810,
    [
      ["dutchPatronymic", 6],
      ["dutchTowns", 4],
    ],
  ],
  ["europe", "NL", 1811, 9999, [["dutch", 1]]],
  ["europe", "PL", -999999, 9999, [["polish", 1]]],
  ["europe", "CZ SK", -999999, 9999, [["czech", 1]]],
  ["europe", "HU", -999999, 899, [["czech", 1]]],
  ["europe", "HU", 900, 9999, [["hungarian", 1]]],
  // The lower Danube before the Vlachs of the chronicles: the Slavs' names (the early East Slavic lists hold the
  // names all Slavs then bore, Zhdan, Nezhdana, Lyubava).
  ["europe", "RO", -999999, 879, [["=russian", 1]]],
  ["europe", "RO", 880, 1819, [["romanianOld", 1]]],
  ["europe", "RO", 1820, 9999, [["romanian", 1]]],
  ["europe", "RS", -999999, 9999, [["serbian", 1]]],
  ["europe", "", -999999, 9999, [["german", 1]]],
  // Ireland: Gaelic outside the Pale and the Anglo-Norman towns until the
  // plantations; the settlers' English names then a third; from the
  // nineteenth century most Irish registered under English forms.
  ["british", "IE", -999999, 1169, [["gaelic", 1]]],
  [
    "british",
    "IE",
    1170,
    1599,
    [
      ["gaelic", 85],
      ["english", 15],
    ],
  ],
  [
    "british",
    "IE",
    1600,
    1799,
    [
      ["gaelic", 65],
      ["english", 35],
    ],
  ],
  [
    "british",
    "IE",
    1800,
    9999,
    [
      ["irish", 80],
      ["english", 20],
    ],
  ],
  ["british", "", -999999, 9999, [["english", 1]]],
  // Ukraine and Belarus: the Rus' names the lists hold until the Mongol
  // conquest; the Ruthenians of the Grand Duchy and the Commonwealth, then
  // the Ukrainians and Belarusians, with a Russian share from the nineteenth
  // century.
  ["russian", "", -999999, 879, [["eastSlavs", 1]]],
  // Under the first princes, before the baptism (988), most still bore their own names; the princes' and
  // the Norse ones were few.
  [
    "russian",
    "",
    880,
    987,
    [
      ["eastSlavs", 4],
      ["rus", 1],
    ],
  ],
  // The church names spread over centuries after the baptism: the birch-bark letters and the charters still
  // name many townsmen and peasants by their own Slavic names (Zhdan, Nezhdan, Tretyak) into the fourteenth.
  [
    "russian",
    "",
    988,
    1199,
    [
      ["eastSlavs", 1],
      ["rus", 2],
    ],
  ],
  [
    "russian",
    "",
    1200,
    1299,
    [
      ["eastSlavs", 1],
      ["rus", 4],
    ],
  ],
  [
    "russian",
    "RU",
    1300,
    1399,
    [
      ["eastSlavs", 1],
      ["rus", 4],
    ],
  ],
  ["russian", "UA BY", -999999, 1299, [["rus", 1]]],
  ["russian", "UA BY", 1300, 1599, [["ukrainian", 1]]],
  ["russian", "UA", 1600, 1799, [["ukrainian", 1]]],
  ["russian", "BY", 1600, 1799, [["belarusian", 1]]],
  [
    "russian",
    "UA",
    1800,
    9999,
    [
      ["ukrainian", 85],
      ["rus", 15],
    ],
  ],
  [
    "russian",
    "BY",
    1800,
    9999,
    [
      ["belarusian", 85],
      ["rus", 15],
    ],
  ],
  ["russian", "", -999999, 9999, [["rus", 1]]],
  // Syria, Palestine and the Levant under the Seleucids, Rome and Byzantium:
  // Aramaic-speaking people with Greek townsmen, and Roman citizens' names
  // from the Roman conquest (64 BC); Anatolia Greek, with Romans from the
  // province of Asia (133 BC). The Mesopotamians of the Parthian and Sasanian
  // ages were largely Aramaic-speaking too, the Syrians of the Euphrates all.
  // Syria beside Mesopotamia: before the names of its own people are known, those of the ages before
  // writing; then its own cities, Hurrians in the Mitanni age, Aramaeans from about 1000 BC.
  ["westAncient", "SY", -999999, -2101, [["=early", 1]]],
  ["westAncient", "SY", -2100, -1601, [["syrian", 1]]],
  ["westAncient", "SY", -1600, -1201, [["hurrian", 1]]],
  ["westAncient", "SY", -1200, -1001, [["syrian", 1]]],
  ["westAncient", "SY", -1000, -201, [["=mediterranean:aramaic", 1]]],
  // Iran after the Arab conquest (651): the Middle Persian names of the Sasanian age while most Iranians
  // kept the old faith, the Muslims' names a minority until about 900; in the east, where the Shahis of
  // Kabul held out, later still.
  ["persian", "", -999999, 650, [["=iran", 1]]],
  [
    "persian",
    "AF",
    651,
    900,
    [
      ["=iran", 4],
      ["afghan", 1],
    ],
  ],
  [
    "persian",
    "",
    651,
    750,
    [
      ["=iran", 9],
      ["persianOld", 1],
    ],
  ],
  [
    "persian",
    "",
    751,
    825,
    [
      ["=iran", 3],
      ["persianOld", 1],
    ],
  ],
  [
    "persian",
    "",
    826,
    900,
    [
      ["=iran", 3],
      ["persianOld", 2],
    ],
  ],
  // Iran before and after the surname law of 1925; Afghanistan.
  ["persian", "AF", -999999, 9999, [["afghan", 1]]],
  ["persian", "", -999999, 1924, [["persianOld", 1]]],
  ["persian", "", 1925, 9999, [["iranian", 1]]],
  // Before the Greeks and the Italic peoples, and where no name of theirs is known, the names of the
  // peoples before writing; the Mycenaean names in Greece; Thracians and Illyrians in their lands;
  // Roman names in Greece from its conquest (146 BC).
  ["mediterranean", "GR BG AL IT", -999999, -1601, [["=early", 1]]],
  ["mediterranean", "AL IT", -1600, -601, [["=early", 1]]],
  ["mediterranean", "GR", -1600, -1101, [["mycenaean", 1]]],
  ["mediterranean", "GR", -1100, -147, [["greekHellas", 1]]],
  [
    "mediterranean",
    "GR",
    -146,
    9999,
    [
      ["greekHellas", 9],
      ["roman", 1],
    ],
  ],
  ["mediterranean", "BG", -1600, 9999, [["thracian", 1]]],
  ["mediterranean", "AL", -600, 9999, [["illyrian", 1]]],
  ["mediterranean", "IT", -600, 9999, [["roman", 1]]],
  // Syria: Aramaic speakers, and Greeks in its cities; further south the Aramaic-speaking Jews,
  // Nabataeans and Christians.
  [
    "mediterranean",
    "SY",
    -999999,
    9999,
    [
      ["aramaic", 3],
      ["greekSyria", 1],
    ],
  ],
  ["mediterranean", "LB JO", -999999, 9999, [["aramaic", 1]]],
  ["mediterranean", "PS IL", -999999, 9999, [["jewish", 1]]],
  ["mediterranean", "TR", -999999, -134, [["greekEast", 1]]],
  [
    "mediterranean",
    "TR",
    -133,
    399,
    [
      ["greekEast", 17],
      ["roman", 3],
    ],
  ],
  ["mediterranean", "TR", 400, 9999, [["greekEast", 1]]],
  ["mediterranean", "", -999999, 9999, [["classical", 1]]],
  [
    "iran",
    "SY",
    -999999,
    9999,
    [
      ["=mediterranean:aramaic", 3],
      ["=mediterranean:greekSyria", 2],
    ],
  ],
  [
    "iran",
    "IQ",
    -999999,
    9999,
    [
      ["=mediterranean:aramaic", 1],
      ["", 1],
    ],
  ], // Egypt and the Sudan after the Arab conquest: the Copts the greater part
  // of Egypt's people for three centuries and a tenth by the fourteenth; the
  // Nubian kingdoms Christian until the Funj age. The Maghreb Berber, with
  // Arabic names spreading after the Hilalian migrations (11th century). The
  // same for the people whose names take the Turkish form, with a small
  // share of Turkish names where the Ottomans ruled.
  // The conquest (639-642) left Arab garrisons at Fustat and Alexandria: a child with a Muslim father's name
  // was born a generation after it, and the Arabic names stayed a small minority until the ninth century.
  ["west", "EG", -999999, 669, [["=nileLate:coptic", 1]]],
  [
    "west",
    "EG",
    670,
    849,
    [
      ["=nileLate:coptic", 9],
      ["arabic", 1],
    ],
  ],
  [
    "west",
    "EG",
    850,
    999,
    [
      ["=nileLate:coptic", 6],
      ["arabic", 4],
    ],
  ],
  [
    "west",
    "EG",
    1000,
    1299,
    [
      ["=nileLate:coptic", 3],
      ["arabic", 7],
    ],
  ],
  [
    "west",
    "EG",
    1300,
    1799,
    [
      ["=nileLate:coptic", 1],
      ["arabic", 9],
    ],
  ],
  ["west", "EG", 1800, 9999, [["arabic", 1]]],
  ["west", "SD", -999999, 1399, [["=nileLate:nubian", 1]]],
  [
    "west",
    "SD",
    1400,
    1599,
    [
      ["=nileLate:nubian", 1],
      ["arabic", 1],
    ],
  ],
  ["west", "SD", 1600, 9999, [["arabic", 1]]],
  // Before the Arab conquest reached a land of the Maghreb (Tripolitania in the 640s, Ifriqiya with Kairouan
  // and Carthage's fall, 670-698, the central Maghreb and Morocco 680-710) and a generation of its Berbers had
  // turned Muslim: the Latin Christian names of Africa and Mauretania.
  ["west", "LY", -999999, 669, [["=nileLate:afri", 1]]],
  ["west", "TN", -999999, 699, [["=nileLate:afri", 1]]],
  ["west", "DZ", -999999, 719, [["=nileLate:afri", 1]]],
  ["west", "MA", -999999, 739, [["=nileLate:afri", 1]]],
  // Syria, Lebanon, Jordan, Palestine and Iraq after the conquest (634-640): the Arabs settled in the garrison
  // towns (Kufa, Basra, Damascus' quarter), and the country stayed Christian, Jewish and Aramaic-speaking, the
  // Muslims a minority until about 900: the Syriac Christians' names, Palestine's Jews beside them.
  [
    "west",
    "SY LB JO",
    -999999,
    799,
    [
      ["=mediterranean:syriac", 4],
      ["arabic", 1],
    ],
  ],
  [
    "west",
    "SY LB JO",
    800,
    899,
    [
      ["=mediterranean:syriac", 3],
      ["arabic", 2],
    ],
  ],
  [
    "west",
    "PS IL",
    -999999,
    799,
    [
      ["=mediterranean:syriac", 3],
      ["=mediterranean:jewish", 1],
      ["arabic", 1],
    ],
  ],
  [
    "west",
    "PS IL",
    800,
    899,
    [
      ["=mediterranean:syriac", 2],
      ["=mediterranean:jewish", 1],
      ["arabic", 2],
    ],
  ],
  [
    "west",
    "IQ",
    -999999,
    799,
    [
      ["=mediterranean:syriac", 3],
      ["arabic", 1],
    ],
  ],
  [
    "west",
    "IQ",
    800,
    899,
    [
      ["=mediterranean:syriac", 3],
      ["arabic", 2],
    ],
  ],
  // From the tenth century the Muslims the greater part, the churches still a quarter of the people.
  [
    "west",
    "SY LB JO PS IL IQ",
    900,
    1099,
    [
      ["=mediterranean:syriac", 1],
      ["arabic", 3],
    ],
  ],
  [
    "west",
    "MA",
    -999999,
    1049,
    [
      ["berber", 4],
      ["arabic", 1],
    ],
  ],
  [
    "west",
    "MA",
    1050,
    9999,
    [
      ["berber", 1],
      ["arabic", 1],
    ],
  ],
  [
    "west",
    "DZ",
    -999999,
    1049,
    [
      ["berber", 4],
      ["arabic", 1],
    ],
  ],
  [
    "west",
    "DZ",
    1050,
    9999,
    [
      ["berber", 2],
      ["arabic", 3],
    ],
  ],
  [
    "west",
    "TN LY",
    -999999,
    1049,
    [
      ["berber", 2],
      ["arabic", 1],
    ],
  ],
  [
    "west",
    "TN LY",
    1050,
    9999,
    [
      ["berber", 1],
      ["arabic", 6],
    ],
  ],
  [
    "turkish",
    "EG",
    -999999,
    999,
    [
      ["=nileLate:coptic", 6],
      ["=west:arabicPlain", 4],
    ],
  ],
  [
    "turkish",
    "EG",
    1000,
    1299,
    [
      ["=nileLate:coptic", 3],
      ["=west:arabicPlain", 7],
    ],
  ],
  [
    "turkish",
    "EG",
    1300,
    1516,
    [
      ["=nileLate:coptic", 1],
      ["=west:arabicPlain", 9],
    ],
  ],
  [
    "turkish",
    "EG",
    1517,
    1830,
    [
      ["=nileLate:coptic", 10],
      ["=west:arabicPlain", 85],
      ["", 5],
    ],
  ],
  ["turkish", "EG", 1831, 9999, [["=west:arabicPlain", 1]]],
  ["turkish", "SD", -999999, 1399, [["=nileLate:nubian", 1]]],
  [
    "turkish",
    "SD",
    1400,
    1599,
    [
      ["=nileLate:nubian", 1],
      ["=west:arabicPlain", 1],
    ],
  ],
  ["turkish", "SD", 1600, 9999, [["=west:arabicPlain", 1]]],
  [
    "turkish",
    "MA",
    -999999,
    1049,
    [
      ["=west:berber", 4],
      ["=west:arabicPlain", 1],
    ],
  ],
  [
    "turkish",
    "MA",
    1050,
    9999,
    [
      ["=west:berber", 1],
      ["=west:arabicPlain", 1],
    ],
  ],
  [
    "turkish",
    "DZ",
    -999999,
    1049,
    [
      ["=west:berber", 4],
      ["=west:arabicPlain", 1],
    ],
  ],
  [
    "turkish",
    "DZ",
    1050,
    1519,
    [
      ["=west:berber", 2],
      ["=west:arabicPlain", 3],
    ],
  ],
  [
    "turkish",
    "DZ",
    1520,
    1830,
    [
      ["=west:berber", 36],
      ["=west:arabicPlain", 54],
      ["", 10],
    ],
  ],
  [
    "turkish",
    "DZ",
    1831,
    9999,
    [
      ["=west:berber", 2],
      ["=west:arabicPlain", 3],
    ],
  ],
  [
    "turkish",
    "TN LY",
    -999999,
    1049,
    [
      ["=west:berber", 2],
      ["=west:arabicPlain", 1],
    ],
  ],
  [
    "turkish",
    "TN LY",
    1050,
    1550,
    [
      ["=west:berber", 1],
      ["=west:arabicPlain", 6],
    ],
  ],
  [
    "turkish",
    "TN LY",
    1551,
    1830,
    [
      ["=west:berber", 12],
      ["=west:arabicPlain", 78],
      ["", 10],
    ],
  ],
  [
    "turkish",
    "TN LY",
    1831,
    9999,
    [
      ["=west:berber", 1],
      ["=west:arabicPlain", 6],
    ],
  ],
  ["west", "", -999999, 9999, [["arabic", 1]]],
  // Kush: Egypt's garrisons were few, the people Kushite; Meroitic names
  // before the kingdoms turned Christian (about 540), Christian Nubian ones
  // after. In Egypt two of three bore Egyptian names under the Ptolemies and
  // Rome, and the Copts theirs from the fourth century.
  ["egypt", "SD", -999999, -2001, [["nubianEarly", 1]]],
  ["egypt", "SD", -2000, 9999, [["kushite", 1]]],
  ["nileLate", "SD", -999999, 539, [["meroitic", 1]]],
  ["nileLate", "SD", 540, 9999, [["nubian", 1]]],
  [
    "nileLate",
    "EG",
    -999999,
    299,
    [
      ["egyptian", 2],
      ["hellenistic", 1],
    ],
  ],
  [
    "nileLate",
    "EG",
    300,
    9999,
    [
      ["egyptian", 1],
      ["coptic", 1],
      ["hellenistic", 1],
    ],
  ],
  ["nileLate", "", -999999, 9999, [["hellenistic", 1]]],
];
