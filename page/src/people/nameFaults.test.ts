// A reading of the names of many cards, spread evenly over every card number,
// counting the faults a reader of the region would see: a woman named as a
// son, a famous person's full name on an ordinary card, a name of another
// people than the place's (or of its own people out of its land and years),
// English words left in a name shown in another language, a Japanese name with
// its given name first in Japanese, a Turkish surname before surnames were
// taken, a byname written after the name in Chinese as if it were a family
// name. The counts are printed per 1,000 cards.

import assert from "node:assert/strict";
import { test } from "node:test";
import { languageData } from "../../data/i18n/index";
import { FamousColumn, famousByNumber, famousRows, famousTable, lastCardNumber } from "../figures/lookup";
import { translate } from "../i18n/translate";
import { initModel } from "../model";
import {
  californiaPrehistoric,
  eastAfricaPrehistoric,
  hornPrehistoric,
  northwestCoastPrehistoric,
  peruCoastPrehistoric,
  renamedEarlyGiven,
  southAsiaPrehistoric,
} from "./data/earlyRegions";
import { eastafrica } from "./data/eastafrica";
import { famousLatinNames, famousFullNames as listedFamousNames } from "./data/famousNames";
import { authoredNameSources } from "./data/index";
import { bynameForms, namePartLanguages, peopleBynames } from "./data/namePartForms";
import { peopleNames } from "./data/namePeoples";
import { periodForms } from "./data/periodForms";
import { tamilPeoples } from "./data/southAsiaPeoples";
import { tamil } from "./data/tamil";
import { romanizedCultures, romanizedNames } from "./nameMemory";
import { daughterFormsOf, foldLatin } from "./names";
import { listsAt, nameTables, withinMembers } from "./nameTables";
import { countryOf, nationAndEra } from "./nations";
import { basePerson } from "./person";
import { leadingByname, localizedName, romanizeName } from "./romanize";
import type { BasePerson } from "./types";

initModel();

const sampleSize = 30_000;

/** Card numbers spread evenly over the whole range, skipping the figures. */
function sample(): BasePerson[] {
  const people: BasePerson[] = [];
  const step = (lastCardNumber - 1) / sampleSize;
  for (let i = 0; i < sampleSize; i++) {
    const n = 1 + Math.floor((i + 0.5) * step);
    if (!famousByNumber.has(n)) people.push(basePerson(n));
  }
  return people;
}

/** A name without its separators, so that 居鲁士·哈卡马尼什 and 居鲁士哈卡马尼什 compare equal. */
const bare = (name: string) => name.replaceAll("·", "").replaceAll(" ", "");

// Full names of well-known people that the generator could form, written as
// the lists write them; the figures of the game's own table are checked apart.
const famousFullNames = [
  "朱元璋 孙武 郑和 张良 赵云 李鸿章 梁启超 胡志明 李明博",
  "汉谟拉比·巴比伦人 居鲁士·哈卡马尼什 松迪亚塔·凯塔 马库斯·奥勒留 阿斯帕西娅·米利都人",
  "迈克尔·杰克逊 艾玛·沃森 阿米特·沙阿 佩德罗·桑切斯",
  "阿德里安娜·利马 茱莉安娜·阿尔维斯 古斯塔沃·利马 佩德罗·佩雷斯 埃科·努格罗霍",
  "吉田茂 近藤勇 铃木一郎 小野洋子 山田太郎 颂猜·翁萨瓦",
  "尹恩惠 全智贤 金秀贤 李智恩 郑智勋 裴容俊 安哲洙",
  "阿卜杜拉·安萨里 布赖恩·布朗 布莱恩·布朗 贝亚特丽斯·科斯塔 鲁道夫·科赫 米尔德丽德·泰勒",
  "法蒂梅·穆罕默德之女 阿巴斯·阿里之子 达提亚·米底人 艾哈迈德·本·赛义德",
  "安娜·帕夫洛娃 伊万·帕夫洛夫 亚历山大·波波夫 尼古拉·库兹涅佐夫",
].join(" ");

// Prehistoric epithets whose adjective cannot qualify their noun: a shallow star, a slanting heron.
const misfitEpithet =
  /^(Shallow(star|fire|heron|sparrow|feather|pine|wind|cloud)|Slant(heron|sparrow|star|stone)|Fine(stone|star|heron)|Thin(stone|star)|Deep(star|sparrow)|Low(star|sparrow)|Still(fire)|Dusk(stone|cliff))\b/;

// Prehistoric epithets of an adjective and a noun that do not go together: red rain, an old mist, the New
// Wave, a red star (the emblem of a party), a far sparrow; and sand, which names no one (Newsand, Firstsand).
const epithetPairMisfit =
  /^(Red(wind|rain|mist|star|wave|cloud)|White(fire|leaf)|Blue(wind|fire)|Grey(fire|star)|Warm(leaf)|Far(heron|sparrow|feather|branch|fire|leaf)|Dawn(branch|feather)|Old(rain|wind|mist|wave|cloud)|New(mist|wind|wave|cloud))\b/;
const sandEpithet = /^[A-Z][a-z]*sand\b/;
// Japanese forms of prehistoric epithets that read as a Japanese family or place name (赤坂 Akasaka, 北原
// Kitahara, 深谷 Fukaya, 東雲 Shinonome, 赤羽 Akabane, 南雲 Nagumo).
const japanesePlaceEpithet =
  /^(赤石|白石|赤松|赤坂|長坂|北原|西原|東原|南原|野原|新原|長原|深谷|新谷|西谷|北谷|東谷|南谷|長谷|細谷|東雲|赤星|赤羽|灰原|南雲|野坂|西松|赤林|北林|西林|白坂|赤谷|白谷)・/;
// Words of languages spoken long after the prehistoric ages (Swahili nuru "light", tamu "sweet", paka "cat",
// Japanese nani "what") and the names of peoples and lands of other regions (the Fula, Mali, the Nama, the Kisii).
const earlyLaterWords = new Set("Nuru Tamu Tatu Paka Kitu Nani Sasa Kato Fula Mali Nama Kisi".split(" "));
// Prehistoric names a reader of a language the game shows takes for a word of it or for someone known: id baru
// "new", sawi "mustard greens", lima "five", dadu "dice", tr batan "sinking", akan "flowing", es nada "nothing",
// ja guro "gore", en male and pale; the prophet's wife Aisha, Lula, the Sami, the Inca, NASA.
const earlyShownWords = new Set(
  (
    "Baru Batu Sawi Lima Dadu Nasi Ikan Makan Bukan Anda Kamu Saya Kita Ini Kini Pada Buka Buta Mata Madu Kutu " +
    "Bata Santan Ratu Tuan Pak Laki Kaki Bule Batan Akan Kuru Bana Onu Ona Oda Kum Bak Nada Data Nota Oro Ora " +
    "Para Moda Mesa Misa Sala Loma Nuda Loro Rato Mito Una Sua Mela Dona Busen Male Pale Mean Loan Kale Ham Yam " +
    "Tug Kudu Yale Yule Kiwi Guru Ok Uk Paru Guro Gero Geta Mikan Taro Ito Yuko Bada Nuna Nasha Moya Kak Kasha " +
    "Kisa Alu Maa Mami Yaya Om Sura Isa Mani Shani Loki Montu Aisha Ali Shaka Kiya Kimon Lomu Lula Dali Kim Saka " +
    "Sami Komi Inka Susa Nasa Usa Kia Lada Kola Dota Haka Dasa Alan Misha Luka Dora Zara Nala Yalan Yani Ilan Masa Zako Nom Nata Hada Bara Itu Am Iki Inu Uma Ushi Iya Ishi Nara Namu Dak Bura Mara Kana Tak Dom Rak Hia Suina Guda Daru"
  ).split(" "),
);
// The words of the prehistoric epithets in each language's grammar: Spanish cuts primero short before a
// masculine noun (Primer Fuego); Turkish joins two nouns with the possessive (Akşam Bulutu), German into one
// word (Abendwolke).
const turkishBareEvening =
  /\bAkşam (Taş|Rüzgâr|Yağmur|Dere|Tüy|Yaprak|Sis|Yıldız|Ova|Çam|Dal|Uçurum|Yamaç|Koy|Balıkçıl|Serçe|Dalga|Vadi|Kıyı|Bulut|Ateş|Orman)(?=$|[\s,])/;
// 青 of leaves, needles and the land they cover is green, not blue (青枝 Greenbranch).
const bluePlantEpithet = /^Blue(leaf|pine|branch|wood|field|slope|cliff|vale)\b/;
// Names no one bore: Quyca is the Muisca word "land", Fiba the basketball federation, Nymy no form of the
// Andes' languages; Hotu recalls Hotu Matuʻa, the founder of Rapa Nui.
const noOnesNames = /^(Quyca|Fiba|Nymy|Hotu)\b/;

// Place nouns that stand in the lists only in their "of" form.
const barePlaceNouns = new Set(["山谷", "椰林", "芒果林", "竹林"]);

// Prehistoric names that read as a word or a well-known name of a language the game shows: a Russian swear
// word, a Japanese or Indonesian word, a god, a pinyin name, a company.
const earlyWords = new Set(
  "Suka Baka Dura Uni Ika Kuma Kuda Rama Yama Kama Santa Sulan Yulan Ramu Mowi Mama Papa Baba Nina Tanya Milan Dog Moan Sushi Lama".split(
    " ",
  ),
);

// Words a player reads as a slur, an insult, a vulgarity or a joke in a language the game shows: English, Spanish,
// Portuguese, French, German, Italian, Turkish, Indonesian and Vietnamese, and the Latin spellings of Japanese,
// Korean, Russian, Arabic, Hindi and Thai ones, with the near spellings a reader takes for them (Putan for puta and
// putain). Compared with a name's words folded to lower case, hyphens and apostrophes left out (Bi-cha is bicha).
const vulgarWords = new Set(
  [
    // English
    "fuck shit cunt dick cock prick twat piss slut whore bitch bastard fag faggot nigger nigga wank wanker arse ass",
    "butt poop crap turd dildo porn rape boob boobs tits pussy retard spic kike chink gook coon",
    // Spanish
    "puta puto putas putan putana mierda joder polla pija pinga verga culo culero cabron marica maricon zorra perra",
    "chingar chinga chingada pendejo carajo",
    // Portuguese
    "caralho caralha porra buceta boceta foda foder cuzao bicha viado veado piroca merda bosta",
    // Italian
    "puttana cazzo minchia stronzo troia zoccola vaffanculo frocio finocchio coglione",
    // French
    "putain pute merde connard salope encule chatte couille niquer bordel",
    // German
    "scheisse fotze schwanz arsch hure wichser schlampe schwuchtel kacke pisse titten",
    // Turkish
    "orospu sik sikik yarak yarrak ibne kahpe gavat pust kancik",
    // Indonesian
    "kontol memek ngentot jembut pepek anjing bangsat lonte perek goblok tolol kampret jancok taik tai",
    // Vietnamese, without its tone marks
    "ditme buoi dit lon",
    // Japanese, Korean, Russian, Arabic, Hindi and Thai, as their Latin spellings read
    "manko chinko unko kuso yariman sibal ssibal byeongsin gaesaekki pizda blyad blyat suka huy khuy mudak zhopa",
    "gandon pidor pidoras kurva sharmuta sharmouta zibb chutiya lund lauda bhenchod madarchod randi harami gaand",
    "bhosdi kuay",
    // An English word that makes a name a joke: a bread roll (Thai บุญ is written Boon).
    "bun",
  ]
    .join(" ")
    .split(" "),
);
// A people's own name as its readers write it, kept by culture: Huy, one of the commonest Vietnamese given names
// (Gia Huy), in the alphabet Vietnamese is written in; Tài "talent", a Vietnamese man's name whose tone mark sets it
// apart from Indonesian tai.
const vulgarKept = new Set(["vietnam Huy", "vietnam Tài"]);

/** The first word of a name's Latin form, in a culture's lists, that reads as a vulgar word, or null. */
function vulgarIn(latin: string, key: string): string | null {
  for (const word of latin.split(" ")) {
    if (vulgarKept.has(key + " " + word)) continue;
    const folded = word
      .normalize("NFD")
      .replace(/[\u0300-\u036f'’-]/g, "")
      .toLowerCase();
    if (vulgarWords.has(folded)) return word;
  }
  return null;
}

// Names of rulers and gods in the pools of the early states, by culture: an
// ordinary person rarely bore them.
const rulersAndGods: Record<string, string> = {
  iran:
    "阿尔达希尔 沙普尔 霍斯劳 达利乌什 居鲁士 薛西斯 阿尔塔班 米特里达梯 帕科鲁斯 沃洛加西斯 卡瓦德 " +
    "亚兹德格德 阿尔塔薛西斯 冈比西斯 阿尔沙克 提里达特斯 戈塔尔泽斯 弗拉特斯 巴尔迪亚 维斯塔斯普 阿娜希塔 " +
    "阿托莎 帕丽萨蒂斯 罗克珊娜 阿扎尔米杜赫特 普兰杜赫特 斯塔泰拉 阿米提斯 曼丹妮 卡珊丹妮 法伊迪梅 阿尔图斯托涅 " +
    "帕尔米斯 罗杜古妮 穆萨 胡玛伊 " +
    // The sage Jamasp, Zarathustra's daughter, Mithridates' later form, and the great houses as surnames.
    "贾马斯普 弗拉尼 梅赫达德 苏伦 卡伦 米赫兰 米赫尔 伊斯帕赫布丹 瓦拉兹 斯潘迪亚德 济克",
  westAncient:
    "萨尔贡 汉谟拉比 古地亚 舒尔吉 里姆辛 纳拉姆辛 乌尔纳姆 伊比辛 舒辛 阿皮尔辛 苏穆阿布姆 伊什美达甘 乌图赫加尔 " +
    "恩美卡 努尔阿达德 乌鲁卡基那 伊娜娜 恩赫杜安娜 库巴巴 希布图 普阿比 宁班达 巴拉南塔拉 沙格沙格 萨穆拉玛特 " +
    // Kings of Larsa and Isin.
    "辛伊丁纳姆 辛伊基沙姆 瓦拉德辛 恩利尔巴尼 布尔辛 辛马吉尔",
  // The woman of the Athenian grave stele; Theodelinda, the Lombard queen.
  mediterranean: "赫吉索",
  italian: "特奥德林达",
  egypt:
    "阿蒙霍特普 图特摩斯 森乌斯雷特 阿蒙涅姆赫特 梅尔内普塔 塞提 尼菲尔霍特普 奈菲尔塔丽 蒂耶 安海森阿蒙 塔沃斯蕾特 " +
    "肯特卡乌斯 伊塞特诺弗雷特 奈菲鲁拉 卡维特 阿什艾特 孔苏 伊姆霍特普 森穆特",
  americaEarly:
    "帕卡尔 夸乌特莫克 伊茨科阿特尔 奎特拉瓦克 伊什切尔 特丘伊赫波 萨克库克 阿卡马皮奇特利 内萨瓦尔科约特尔 雅舒恩 哈绍 " +
    "卡卡马 特拉卡埃莱尔 马克斯特拉 特索索莫克 奇马尔波波卡 阿维索特尔 蒂索克 阿沙亚卡特尔 维齐利维特尔 伊什卡贝尔 " +
    "约尔伊克纳尔 伊兰奎特尔 乌嫩巴拉姆 马利纳利",
  ocean:
    "卡美哈梅哈 凯奥瓦 卡赫基利 凯阿韦 利霍利霍 卡伊乌拉尼 卡皮奥拉尼 萨洛特 库佩 图塔内凯 洪伊 图帕伊亚 普雷阿 " +
    "塔马特卡普阿 霍图罗阿 派凯阿 恩加托罗 法通加 特菲蒂 鲁阿塔拉 希内莫阿",
};

// The prehistoric given names of East Asia, and the Sino-Korean names of Goryeo and later once drawn before 900.
const sinhalaGiven = new Set([...tamilPeoples.sinhala!.male.split(" "), ...tamilPeoples.sinhala!.female.split(" ")]);
const tamilFathers = new Set(tamil.fatherBynames!.names.split(" "));
const hornGiven = new Set([...hornPrehistoric.male.split(" "), ...hornPrehistoric.female.split(" ")]);
const geezFathers = new Set(eastafrica.fatherBynames!.names.split(" "));
const rusPrincelyOrChurch = new Set(
  (
    "斯维亚托斯拉夫 雅罗斯拉夫 姆斯季斯拉夫 弗拉基米尔 奥列格 伊戈尔 鲍里斯 多布雷尼亚 普列德斯拉娃 马卢莎 兹韦尼斯拉娃 罗格涅达 奥尔加 " +
    "伊万 彼得 尼古拉 安娜 玛丽亚 娜塔莎"
  ).split(" "),
);
// The full fathers' names of the Rus' (-vich, a woman's -vna), a prince's or a great boyar's mark before Peter.
const rusFullFathers = new Set(
  "米罗斯拉维奇 特韦尔季斯拉维奇 多布罗斯拉维奇 日罗斯拉维奇 伊万诺维奇 彼得罗维奇 瓦西里耶维奇 费奥多罗维奇 米哈伊洛维奇".split(
    " ",
  ),
);
// Western Europe's given names in the vernacular forms of later ages, by the culture whose lists drew them, and
// the year from which the records write them so (Giovanni for Iohannes, Pedro for Petrus, Bohuslav for Boguslav).
const vernacularFrom: Record<string, readonly [number, RegExp]> = {
  italian: [1100, /^(Giovanni|Pietro|Paolo|Lorenzo|Marco|Carlo|Giacomo|Agnese|Matilde|Adelaide)\b/],
  french: [1000, /^(Berthe|Radegonde|Gontran|Germain|Clotilde|Ermengarde|Louis|Guillaume|Gérard|Raymond|Hugues)\b/],
  iberian: [900, /^(Juan|Pedro|Martín|Rodrigo|Alfonso|Elvira)\b/],
  europe: [1200, /^(Bohuslav|Václav)\b/],
};
// Places named in a byname outside the years they bore that name: [byname, first year, last year].
const placeNamed: readonly (readonly [RegExp, number, number])[] = [
  // Wessex from Cerdic's kingdom (519); York from the Norse Jórvík (866); Talavera from the Arabic Ṭalabīra.
  [/ of Wessex$/, 519, 9999],
  [/ of York$/, 866, 9999],
  [/ of Talavera$/, 712, 9999],
  // The Greek names of Egypt's towns until the Arab age: al-Bahnasa and al-Ashmunayn after it.
  [/ of (Oxyrhynchus|Hermopolis)$/, -9999, 699],
];
// Place bynames and the years the place bore that name as a town a person came from: Majapahit from its founding
// until Demak took it, Pasargadae until Alexander left it a ruin, the Greeks' Heliopolis (Iunu) from the
// Macedonian conquest, Fars (Parsa) and Faras (Pakhoras) by their Arabic names.
const placeYears: readonly (readonly [RegExp, number, number])[] = [
  [/ of Majapahit$/, 1293, 1527],
  [/ of Pasargadae$/, -546, -330],
  [/ of Heliopolis$/, -332, 9999],
  [/ of Fars$/, 651, 9999],
  [/ of Faras$/, 1300, 9999],
];
// Full names of medieval Europe's famous people that the lists can form: kings and earls with their kingdom or
// earldom, their queens and ladies, Giovanni da Nola and Pietro Aretino; and a prince of our time.
const westernFamous =
  /^((Alfred|Aethelflaed|Edith|Godwin|Edward) of Wessex|(Aethelflaed|Leofric|Godgifu) of Mercia|(Hugues|Hugo) of Arles|Giovanni of Nola|Pietro of Arezzo)$/;

// German and English given names in the spellings of the twelfth century and after: the records of the German
// lands and of England before about 1100 write them in their Old High German and Old English forms (Hrodulf for
// Rudolf, Hildigard for Hildegard, Ælfred for Alfred, Eadgyth for Edith), the names the Conquest brought in Latin
// (Willelmus, Johannes).
const germanLater =
  /^(Heinrich|Friedrich|Konrad|Wilhelm|Ludwig|Ernst|Hermann|Rudolf|Albrecht|Dietrich|Bernhard|Walter|Gerhard|Eberhard|Gertrud|Hedwig|Adelheid|Irmgard|Hildegard|Kunigunde)\b/;
const englishLater =
  /^(Alfred|Edward|Edmund|Godwin|Edith|Mildred|Aelfgifu|Aethelflaed|William|Robert|Richard|Henry|Ralph|Walter|Geoffrey|Hugh|John|Matilda|Margaret)\b/;
// The kings, queens and earls of Anglo-Saxon England with the byname of their house or kingdom, in the later
// and in the Old English forms, Wessex by its older name too (the Gewisse).
const angloSaxonFamous =
  /^((Alfred|Ælfred|Aethelflaed|Æthelflæd|Edith|Eadgyth|Godwin|Godwine|Edward|Eadweard|Eadmund) of (Wessex|the Gewisse)|(Aethelflaed|Æthelflæd|Leofric|Godgifu) of Mercia)$/;

/**
 * The chance that a person of a culture born in a year bears a given name as shown (in its period form), in
 * the pool of each of the culture's peoples whose names hold it: the least of them, 0 where none does. A draw
 * that lands on a fitting name of the full list keeps it; the others spread evenly over every fitting name.
 */
function givenShare(key: string, year: number, female: boolean, shown: string): number {
  const list = listsAt(key, year)?.[female ? 1 : 0];
  if (!list) return 0;
  // Rows of period forms apply in order, each to what the rows before it gave.
  const rows = periodForms
    .filter(([culture, first, last]) => culture === key && first <= year && year <= last)
    .map(([, , , text]) => new Map(text.split(" ").map((entry) => entry.split("=") as [string, string])));
  const peoples = Object.values(peopleNames[key] ?? {}).map(
    (people) => new Set((female ? people.female : people.male).split(" ")),
  );
  let least = 0;
  for (const members of peoples.length > 0 ? peoples : [null]) {
    const pool = members ? withinMembers(list, members) : list;
    const chance = new Map<string, number>();
    const add = (name: string, p: number) => {
      const form = rows.reduce((shown, row) => row.get(shown) ?? shown, name);
      chance.set(form, (chance.get(form) ?? 0) + p);
    };
    pool.full.forEach((name, i) => {
      if (!pool.unfit || pool.unfit[i]! < 0) add(name, 1 / pool.full.length);
    });
    for (const name of pool.fitting) add(name, pool.unfitCount / pool.full.length / pool.fitting.length);
    const share = chance.get(shown);
    if (share !== undefined && (least === 0 || share < least)) least = share;
  }
  return least;
}

// Greek cities' bynames and the years the cities were founded.
const colonyFounded: Record<string, number> = { Apollonia: -610, Odessos: -585, Antioch: -300 };
const colonyByname = / of (Apollonia|Odessos|Antioch)$/;
const givenOf = (people: { male: string; female: string }) =>
  new Set([...people.male.split(" "), ...people.female.split(" ")]);
const eastAfricaGiven = givenOf(eastAfricaPrehistoric);
const pacificGiven = new Set([...givenOf(northwestCoastPrehistoric), ...givenOf(californiaPrehistoric)]);
const peruGiven = givenOf(peruCoastPrehistoric);
const dvaravatiGiven = givenOf(peopleNames.thai!.dvaravati!);
const southAsiaGiven = new Set([
  ...southAsiaPrehistoric.male.split(" "),
  ...southAsiaPrehistoric.female.split(" "),
  ...renamedEarlyGiven.southAsia!.split(" ").map((item) => item.split("=")[1]!),
]);

// South Asia: the names of the Buddha's teaching (his disciple Ananda, the Buddha, the Dharma, the Sangha); the
// caste and family names fixed after the own about 1800 (before them the father's name or calling); a word
// for a person that is no name in Hindi (जुलाहा, the weaver caste's name) or an animal said of one as an
// insult (a buffalo: ควาย in Thai, भैंसा in Hindi, a male word on a woman too).
const buddhistNames = /\b(Ananda|Buddha\w*|Dharma\w*|Dhamma\w*|Sangha\w*)\b/;
const casteSurnames =
  / (Sharma|Verma|Gupta|Singh|Patel|Mishra|Joshi|Kumar|Rao|Reddy|Nair|Menon|Iyengar|Iyer|Bhatt|Pandey|Dubey|Tripathi|Chaudhary|Yadav|Chatterjee|Banerjee|Mukherjee|Bose|Sen|Ghosh|Das|Datta|Mehta|Shah|Desai|Kapoor|Malhotra|Soni|Jain|Agarwal|Tiwari|Shastri|Naidu|Shrestha|Thapa|Adhikari|Pillai|Mudaliar|Chettiar|Thevar|Gounder|Nadar)$/;
const insultingBynames = /\bBuffalo$/;
// A name that beside "son of" reads as a Romance insult (Putan: hijo de puta, figlio di puttana, putain).
const romanceInsults = /\bPutan\b/;
const retiredSouthAsian = /^(Avvai|Datiya)\b/;
// Names a South Asian reader takes as the other sex's: Nala the epic king and Abhaya are men's, Paru a girl's
// pet name (Parvati), Kira and Nura women's names in Russian and Arabic; Kannagi and Madhavi, the heroines of
// the Silappatikaram, no ordinary Tamil women.
const mensNamesOnWomen = /^(Nala|Abhaya)\b/;
const womensNamesOnMen = /^(Paru|Kira|Nura)\b/;
const sangamHeroines = /^(Kannagi|Madhavi)\b/;
// A Muslim's lineage or title as a family name (Salim Siddiqui), of the registers from about 1800.
const muslimLineageSurnames = / (Sheikh|Syed|Malik|Qureshi|Siddiqui|Ansari|al-Ansari)$|^Syed /;
// A father's given name, or the tail of one (Abdur Rahman, Nasiruddin), after a South Asian Muslim's name as if it
// were a surname, before surnames (Salim Rashid for Salim bin Rashid); a tribe's or a Rajput lineage's name, borne
// by Muslims as a surname from the registers of about 1800 (Rana, Awan).
const muslimFathersAsSurnames = /(?<! bint?) (Ali|Shahid|Rashid|Ahmed|Hossain|Rahman|Uddin|Islam)$/;
const muslimTribalSurnames = / (Rana|Awan)$/;
const hindiIndex = namePartLanguages.indexOf("hi");
const laterKoreanNames = new Set(
  "仇近 大世 长春 良图 天存 居道 崇德 孝忠 宗义 世昌 延寿 宝林 宝德 明德 顺德 贞和 德花 月花 吉德".split(" "),
);

// The peoples of West Africa whose names the lists hold, by Latin form.
const westAfricanPeoples: Record<string, string> = {
  akan:
    "Kofi Kwame Kwasi Kwaku Kwabena Kouassi Yaw Kojo Kwadwo Ekow Kobina Ama Abena Akosua Adwoa Yaa Afia Akua Efia " +
    "Esi Ekua Mensah Asamoah Boateng Owusu Appiah Darko Quaye Ansah",
  yoruba:
    "Oluwasegun Adebayo Tunde Femi Kayode Segun Folake Adeola Bisi Funmilayo Toyin Modupe Kemi Adeyemi Adeleke Ajayi",
  igbo:
    "Chinedu Emeka Obi Nnamdi Chidi Ifeanyi Ngozi Chimamanda Amaka Ada Chioma Nkechi Uche Ifeoma Nneka Okafor " +
    "Okonkwo Nwosu Eze Iwobi Njoku",
};

// Africa, by Latin form: the names of Kush's own people (a Nubian of the
// Egyptian records, a Meroite), and the plain Egyptian names the records give
// the people of the Cataracts and Kush's women; the Amharic names of the Solomonic age and
// the Christian ones of Aksum after its conversion.
const kushNames = new Set(
  (
    "Panehsy Nehesy Awawa Pennut Tanehsy Abratoye Wayekiye Manitawawi Taesis Taous Senamounis " +
    "Sabu Seneb Ipi Ankhu Iti Iuny Hori Henut Merit Nebet Nefert Itet Inet Tamit Heria"
  ).split(" "),
);
// The Luo of Kenya's lake shore; the Tigrinya and Amharic names no Aksumite bore.
const luoNames = new Set(
  "Otieno Okello Odhiambo Ochieng Onyango Omondi Akinyi Atieno Adhiambo Awino Anyango".split(" "),
);
const modernEthiopian = new Set("Hagos Berhan Tesfa Alem Nega Mebrat Tsega Hiwot Berhane Saba".split(" "));
const amharicNames =
  /\b(Abebe|Tesfaye|Getachew|Meles|Tewodros|Mengistu|Alemayehu|Birhanu|Tadesse|Bekele|Aster|Meseret|Tirunesh|Almaz|Zewditu|Taytu|Betelhem|Hirut|Abeba|Selam|Desta|Mulu|Shiferaw|Asfaw|Mekonnen)\b/;
const christianEthiopian = /\b(Haile|Gebre|Tekle|Wolde|Walda|Yohannes|Dawit|Maryam|Eleni|Giyorgis|Kristos)/;
// Egyptian and Coptic names of Egypt under the Ptolemies and Rome.
const nativeEgyptian = new Set(
  "Horos Petosiris Pasis Harpaesis Petesouchos Onnophris Harsiesis Pamoun Shenoute Pachomios Paphnutios Thermouthis Taesis Taous Tathotis Senamounis Tsia".split(
    " ",
  ),
);

// Surnames taken under the surname law of 1934 (the bynames of a father or a town are older).
const turkishSurnames = new Set(
  "Yılmaz Kaya Demir Şahin Çelik Yıldız Yıldırım Öztürk Aydın Özdemir Arslan Doğan Koç".split(" "),
);

// Girls' names of the United States and Australia whose fashion ended by the 1970s.
const midCenturyGirls = new Set(
  "Barbara Patricia Linda Betty Shirley Dorothy Carol Donna Sandra Nancy Sharon Deborah Pamela Brenda Susan".split(" "),
);

// Names of the peoples a region's cards must not take where they were not (by Latin form).
const otherPeoples = {
  // Malay and Javanese given names of the islands.
  malayJavanese:
    "Agung Hayam Gajah Wijaya Airlangga Hang Tuah Jebat Kasturi Lekir Lekiu Parameswara Mansur Darma Sura Bayu Arjo " +
    "Karto Sastro Suto Awang Iskandar Muzaffar Ken Arok Dipa Made Wayan Nyoman Ketut Bujang Lanang Sri Dewi Ratna " +
    "Siti Melati Tribhuwana Sudewi Dedes Indah Mawar Nur Padmi Ayu Putri Sari Intan Kusuma Wangi Manik Cempaka " +
    "Lestari Dara Permata Citra Sekar Kemala Suri Laksmi",
  iberian:
    "João José Antônio Francisco Carlos Paulo Pedro Lucas Luiz Marcos Rafael Felipe Gustavo Sebastião Raimundo Manoel " +
    "Manuel Maria Ana Francisca Antônia Adriana Juliana Márcia Fernanda Patrícia Aline Sandra Camila Beatriz Letícia",
  nahuatl:
    "Ocelotl Acatl Tochtli Mazatl Coatl Tecpatl Cuauhtli Xochitl Citlali Miyahuatl Teotlalco Quetzalli Tiacapan Tlaco " +
    "Teicuh Yolotl Necahual Tonalli Atl Cihuaxochitl Quiauhxochitl Xoco Atototl Miquiztli Ollin Quiahuitl Itzcuintli " +
    "Calli Cipactli",
  quechua:
    "Manco Wayna Túpac Lluq'i Urqu Killa Kusi Sumaq Wayta Oqllu Chaska Nina Wallpa Ninan Roca Yupanqui Mayta Waman " +
    "Amaru Paullu Titu Quisquis Rumiñahui Chalcuchímac Yawar Sayri Kuntur Pawqar Kuyuchi Kachi Uturunku Puma Quri " +
    "Rumi Waku Urpi T'ika Ima Pillqu Sisa Anahuarque Chuki Kura Rawa Chikya Mikay Runtu Chimpu Qispi Yaku Tamya Taki " +
    "Sami Wayra Inkill Huáscar Atahualpa Kusi",
  // Names of individuals the first colonial records wrote down around Sydney
  // (many families avoid the names of the dead), and Sydney's clans.
  sydney:
    "Colebee Balloderry Yellomundee Nanbaree Bidgee Carradah Gomebeeree Murrah Daringa Warreweer Gooroobarooboolo Boorong Kurubarabulu",
  sydneyClans: "Gadigal Wangal Burramattagal Gweagal Cammeraygal Boorooberongal Darug",
  // Maya given names (Classic and Postclassic, and the highland calendar names).
  maya: "Balam Pakal Chak K'an Yax Ajpu Yik'in Ik' Muwan Nuun Sak Ix Job' Kajib' Waqib' Lajuj Wuqub' B'elejeb' Oxib' Kab'lajuj Ixq'anil Ixtoj Ixnoj Ixkej Iximox",
  // Native names the baptised Nahuas kept after the Christian one (a name, not a word).
  nahuaKept:
    "Calli Tochtli Tecpatl Mazatl Coatl Cuauhtli Ocelotl Ollin Xochitl Cipactli Quiahuitl Itzcuintli Acatl Miquiztli",
  // Lineage names of the Mapuche (a family name, not a byname).
  mapucheLineages: "Huenchumilla Catrileo Millapán Nahuelpán Painemal Huaiquimil Curiñanco Antilef Quidel Llancaqueo",
  // Family names of the islands and Aotearoa since the missions (a father's name, not a byname).
  islandFamilies:
    "Tuilagi Leota Faleolo Sapolu Toleafoa Fifita Havili Fonua Latu Taufa Lolohea Kahale Kanahele Akana Naone " +
    "Tetuanui Tehei Temauri Teai Parata Tamihana Hēnare Poutama Tipene Herewini Kereama Manihera",
};
const nameSet = (text: string) => new Set(text.split(" "));
// The Greek, Syrian and Levantine cities of the bynames, and the countries they lie in today.
const cityLands: Record<string, readonly string[]> = {
  Athens: ["GR"],
  Corinth: ["GR"],
  Argos: ["GR"],
  Sparta: ["GR"],
  Rhodes: ["GR"],
  Pylos: ["GR"],
  Mycenae: ["GR"],
  Knossos: ["GR"],
  Tiryns: ["GR"],
  Miletus: ["TR"],
  Ephesus: ["TR"],
  Smyrna: ["TR"],
  Antioch: ["SY", "TR"],
  Damascus: ["SY"],
  Tyre: ["LB"],
  Sidon: ["LB"],
  Gaza: ["PS"],
  Caesarea: ["IL", "PS"],
  Gerasa: ["JO"],
  Philippopolis: ["BG"],
  Odessos: ["BG"],
  Apollonia: ["AL", "BG"],
};
const peopleGiven = (key: string, people: string) => () =>
  nameSet(peopleNames[key]?.[people] ? peopleNames[key]![people]!.male + " " + peopleNames[key]![people]!.female : "");
const arabMen = nameSet(peopleNames.west!.arabic!.male);
const iranianNisbas = /设拉齐|伊斯法哈尼|塔布里齐|纳贾菲|霍拉萨尼|法拉哈尼/;
// The surnames Iranians took under the surname law (1925), no nisbas of a place or a descent.
const iranianSurnames = nameSet(
  "拉希米 卡里米 莫哈马迪 礼萨伊 艾哈迈迪 侯赛因扎德 阿米里 萨德吉 巴盖里 纳西里 卡泽米 阿卜杜拉希 戈拉米 塔赫玛斯比 德赫甘 阿克巴里 索尔塔尼",
);
// West Asia, second reading. A Turk's byname of a father or a town in its Turkish form (Karaoğlu, Kara kızı,
// Konyalı), which the player reads untranslated.
const turkishBynameForm = /(oğlu|kızı|l[ıiuü])$/;
// The Jews' names of Judaea (the patriarchs', the Maccabees'), which an Aramaean of Syria did not bear.
const judeanNames = /^(Yaqob|Yohannan|Yosef|Yehuda|Eleazar|Shemon)\b|\b(son|daughter) of (Yohannan|Yosef|Shemon)$/;
// The nisbas of a city or a land in the Arabic lists, and the countries of the city or land.
const arabCityNisbas: Record<string, readonly string[]> = {
  "al-Baghdadi": ["IQ"],
  "al-Fasi": ["MA"],
  "al-Masri": ["EG"],
  "al-Halabi": ["SY"],
  "al-Shami": ["SY", "LB", "JO", "PS"],
};
// West Asia, the Horn and the Swahili coast, third reading. The nisbas of the Arabic lists in a man's form;
// a woman's adds -iyya (al-Baghdadiyya).
const arabNisbaStems =
  "Hashimi Qurashi Tamimi Baghdadi Masri Halabi Ansari Shami Zubaydi Fasi Basri Makki Madani San'ani Sinnari " +
  "Dunqulawi Tilimsani Tunisi Tarabulusi Iskandarani Dimyati Fayyumi Aswani";
const arabManNisbas = nameSet(arabNisbaStems);
const arabWomanNisbas = nameSet(arabNisbaStems.replaceAll(/i( |$)/g, "iyya$1"));
// The nisbas each language writes in its own script (al-Hashimi and al-Ansari, which other peoples' lists hold
// too, aside).
const translatedNisba = /(?<! bint| ibn) al-(?!Hashimi|Ansari)(\S+)$/;
// Iran's town and land nisbas, which were a man's byname ("of Shiraz") until the surname law of 1925, and the
// sayyids' and clans' nisbas that the law made family names.
const persianTownNisba = / (Shirazi|Esfahani|Tabrizi|Khorasani|Farahani|Hosseini|Mousavi|Jafari|Hashemi)$/;
// The Ganda clans' names in a man's form, and a woman's.
const gandaMenClans = nameSet("Mutebi Mukasa Ssemakula Kiggundu Ssekandi Lubega");
const gandaWomenClans = nameSet("Namutebi Namukasa Namakula Nakiggundu Nakandi Nalubega");
// The church's compounds (servant of Christ, son of George, power of Michael) and Mary's.
const geezChurchCompound = /\b(Gebre|Walda|Wolde|Haile-|Amata-)/;
const marianCompound = /-Maryam\b|\bWoldemariam\b/;
// The Prophet's daughter by her father's name.
const prophetsDaughter = /^(Fatima|Fatemeh|Fatuma|Zahra)\b.*\b(daughter of|bint|binti) (Muhammad|Mohammad)\b/;

// Women of the Greek world known by one name alone, whose name on a card reads as theirs.
const oneNameFigures = nameSet("Aspasia Sappho Phryne Hypatia Xanthippe Lais Corinna");
const mycenaeanGiven = peopleGiven("mediterranean", "mycenaean");
const thracianGiven = peopleGiven("mediterranean", "thracian");
const romanGiven = peopleGiven("mediterranean", "roman");

// Europe and the Americas: the words of one land's or people's names that
// show a name drawn from another's (by Latin form).
const regionWords = {
  // Spellings of Castile that Portugal writes otherwise (João, not Juan), and Portugal's.
  castilian:
    "Juan Juana Catalina Alfonso Gonzalo Martín María Inés Alonso Enrique Luis Antonio Diego Jimena Herrera García",
  portuguese:
    "João Joana Catarina Afonso Gonçalo Martim Fernão Diogo Inês Maria Luís António Jorge Estêvão Lourenço Brites " +
    "Ferreira Pereira Silva Sousa Santos Oliveira Costa Almeida Carvalho Teixeira Correia Gomes Fernandes Rodrigues " +
    "Lopes Pires Álvares Dias Vaz Soares Nunes Mendes Gonçalves Martins",
  // The fixed surnames of the Low Countries' civil register.
  dutchFixed: "Jong Jansen Vries Berg Dijk Bakker Visser Smit Meijer Boer",
  // Spanish surnames of the Philippine catalogue of 1849, short devotional forms included.
  filipinoCatalogue: "Garcia Mendoza Torres Castillo Villanueva Ramos Ocampo Aquino Reyes Santos Cruz",
  // The colony's given names, a grandparent's for a child born since the 1960s.
  filipinoOld:
    "Eduardo Ricardo Roberto Fernando Andrés Manuel Antonio Ramón Emilio Mariano Apolinario Gregorio Macario Rosa " +
    "Carmen Teresa Corazon Luz Mercedes Azucena Gloria Imelda Josefina Amparo Lourdes",
  // Surnames of the Andes' and of Guatemala's native peoples.
  nativeSurnames:
    "Quispe Mamani Condori Huamán Choque Apaza Ticona Huallpa Poma Huanca Chambi Sulca Tzoc Ajú Xoc Tum Cux Batz Coyoy",
  // The Africans' "nations" and the Tupi names of Brazil's colony.
  brazilNonSettler:
    "Angola Mina Congo Benguela Cabinda Moçambique Nagô Jeje Guiné Jaguara Itá Piatã Ubiratã Tatu Itaúna Guirá Ará " +
    "Potira Jurema Araci Jandira Amana",
  // Boys' names of the mid-century a newborn of our time seldom bears.
  midCenturyBoys: "Kenneth Donald Gary Larry Ronald",
};
const castilianWords = nameSet(regionWords.castilian);
const portugueseWords = nameSet(regionWords.portuguese);
const dutchFixed = nameSet(regionWords.dutchFixed);
const filipinoCatalogue = nameSet(regionWords.filipinoCatalogue);
const filipinoOld = nameSet(regionWords.filipinoOld);
const nativeSurnames = nameSet(regionWords.nativeSurnames);
const brazilNonSettler = nameSet(regionWords.brazilNonSettler);
const midCenturyBoys = nameSet(regionWords.midCenturyBoys);
// A duchy, a county, a kingdom or a capital: a noble's or a ruler's byname, not a commoner's.
const nobleByname = /\bof (Burgundy|Provence|Normandy|Tuscany|Lombardy|Rome|Naples|Toledo|León|Galicia|Asturias)$/;
const malayJavanese = nameSet(otherPeoples.malayJavanese);
const iberianGiven = nameSet(otherPeoples.iberian);
const nahuatlGiven = nameSet(otherPeoples.nahuatl);
const quechuaGiven = nameSet(otherPeoples.quechua);
const sydneyNames = nameSet(otherPeoples.sydney);
const sydneyByname = new RegExp(`\\bof the (${otherPeoples.sydneyClans.replaceAll(" ", "|")})$`);
const islandFamilies = nameSet(otherPeoples.islandFamilies);
// Central Europe: the people whose names each land's people bear.
const europeanPeopleOf: Record<string, string> = {
  DE: "german",
  AT: "german",
  CH: "german",
  NL: "dutch",
  PL: "polish",
  CZ: "czech",
  SK: "czech",
  HU: "hungarian",
  RO: "romanian",
  RS: "serbian",
};
const nordicNames = new Set(
  (
    "Olaf Erik Sven Lars Knut Björn Harald Gustav Magnus Anders Ingrid Karin Astrid Sigrid Ingeborg Kerstin Birgitta " +
    "Johansson Andersson Hansen Nilsson Larsen Jensen Pettersson Sørensen Petersen"
  ).split(" "),
);
/** A people's names of a culture, given and family, by their Chinese form. */
// The period forms of Central Europe's lists, read as the list names they stand for (Hrodulf as Rudolf).
const europeListForms = new Map(
  periodForms.flatMap(([key, , , text]) =>
    key === "europe" ? text.split(" ").map((entry) => entry.split("=").reverse() as [string, string]) : [],
  ),
);
const membersOf = (key: string, people: string) =>
  new Set(Object.values(peopleNames[key]![people]!).join(" ").split(" "));
const mayaGiven = nameSet(otherPeoples.maya);
const mapucheLineage = nameSet(otherPeoples.mapucheLineages);
const mapucheGiven = new Set(
  [...membersOf("andes", "mapuche")].filter((part) => !membersOf("andes", "quechua").has(part)),
);
/** Names that give a child's place among the sons or the daughters (the third son). */
const birthOrderParts = new Set("长男 次男 三男 四男 幺男 长女 次女 三女 四女 幺女".split(" "));
// Epithets of gods (Tezcatlipoca's Night Wind and Smoking Mirror, Venus's Morning Star) that no one bore.
const godsEpithets = /\b(Night Wind|Stone Mirror|Smoke|Morning Star)$/;
// Bynames naming a place, and the countries the place lies in.
// The nature epithets of Southeast Asia's prehistoric names.
const natureEpithets =
  /\b(Buffalo|Great River|Monsoon|Egret|Kapok|Mango Grove|Areca|Bamboo Grove|Hornbill|Tiger|Lotus Pond|Banyan|Sandalwood|Morning Mist|Coconut Grove|Volcano|Ricefield)$/;
// Traditional Chinese forms Japanese writes otherwise (廣 広, 黑 黒, 寶 宝, 德 徳, 豐 豊, 彥 彦, 賴 頼, 姬 姫, 惠 恵, 龜 亀).
const chineseOnlyForms =
  /[廣黑寶德豐彥賴姬惠龜國學實壽榮澤濱邊齋齊櫻藏與萬彌兒來圓團佛傳歲戰鐵淺關鄉靜亞醫應價會樂氣歸舊繼輕劍險顯黃號濟雜參從處燒條讓盡圖穗數聲專爭莊增屬續對帶臺單團彈斷晝轉燈當稻獨讀廢賣發拜變寶豐滿譯藥與來賴亂覽兩綠勞錄灣禮權歡觀區歐驅體顏產眾溫緒絕說稅脫內吳]/;
// Simplified Chinese forms that are no Japanese characters (晖 for 暉, 樱 for 桜, 钧 for 鈞), and the
// Traditional forms that stand for another name character (於 for the surname 于, 讚 for 贊).
const simplifiedOnlyForms =
  /[於讚晖钧妫樱辉伟刚贤阳丽华红军荣龙凤兰宁东张陈刘杨赵孙郑谢韩冯邓萧苏卢蒋钟汤罗钱韦贺严陆顾龚铁锦银镇锋涛娇娴纪桥铃边岛冈长远达树实进节鹤吕]/;
// The uji of the registers and the court, whose names "no" joins to a given name.
const ujiNames = new Set(
  "Hasetsukabe Otomobe Osakabe Kusakabe Nukatabe Haji Hata Ki Ono Fujiwara Minamoto Taira Tachibana".split(" "),
);
// Given names of Japanese born before about 1970: the numbered sons' names, the men's names of the Meiji and
// early Showa years, the girls' -ko names and their grandmothers' Kiku and Chiyo.
const oldJapaneseGiven = new Set(
  (
    "Taro Jiro Saburo Shiro Goro Ichiro Kiyoshi Shigeru Masao Takeshi Isamu Masaru Minoru Susumu Akira Kazuo " +
    "Hanako Fumiko Yoshiko Sachiko Kazuko Setsuko Kyoko Keiko Yoko Yuko Tomoko Kumiko Kiku Chiyo"
  ).split(" "),
);
// Men's names that spread in the Taisho and Showa years (Hiroshi, Kazuo; Akira with the Showa era itself).
const showaJapaneseGiven = new Set(
  "Hiroshi Kazuo Akira Makoto Osamu Takashi Ken'ichi Hideki Yutaka Masao Minoru Susumu".split(" "),
);
// Given names that name one person of the Lý and Trần ages or of the Three Kingdoms (Lý Thường Kiệt, Trần Quang
// Khải, Kim Yu-sin, Eulji Mundeok, Queen Seondeok).
const famousGiven: Record<string, RegExp> = {
  vietnam: /^(常杰|庆余|光启|光朝|守度|佛金|玄珍|天成|安姿)$/,
  korea: /^(庾信|文德|仁问|春秋|邯赞|宝姬|文姬|德曼)$/,
};
// The Malays' names that came with Islam, written in Jawi from about 1300.
const jawiEraNames = /^(Mansur|Iskandar|Muzaffar|Awang|Siti|Nur|Intan|Putri|Mawar|Indah)\b/;
// Names of the ages before writing that read as Indonesian words on the Indonesian page (Nasi "cooked rice").
const indonesianWords = new Set(
  "Nasi Ikan Kaki Mata Mani Kutu Luka Saya Kamu Anda Kita Itu Ini Bukan Anu Makan Buka Malu Nama Tuan Guru Ratu".split(
    " ",
  ),
);
// Korean readings of the old native names that are words: 아차 "oops", 아니 "no", 조부 "grandfather",
// 고리 "ring", 지부 "branch office", 부지 "site", 지로 "giro", 모로 "sideways", 가니.
const koreanWords = /^(아차|아니|조부|고리|지부|부지|지로|모로|가니)$/;
const placeBynames: readonly (readonly [RegExp, readonly string[]])[] = [
  [/\bof Lake Titicaca$/, ["PE", "BO"]],
  [/\bof (Cuzco|Hanan|Urin)$/, ["PE"]],
];

const englishFunctionWords = /\b(of|the|son|daughter)\b/;
const englishWords = /\b(of|the|son|daughter)\b|[a-z](stone|wind|rain|feather|fire|field|wood|star|mist|cloud)\b/;

// Cultures whose family names are bynames of words; the lineage names among them are names, not words.
const bynameCultures = new Set([
  "westAncient",
  "egypt",
  "nileLate",
  "southeast",
  "americaEarly",
  "andes",
  "ocean",
  "early",
]);
const lineageNames = new Set([
  "Xiu",
  "Cocom",
  "Pech",
  "Chel",
  "Gajah",
  ...otherPeoples.mapucheLineages.split(" "),
  ...otherPeoples.islandFamilies.split(" "),
  ...otherPeoples.nahuaKept.split(" "),
]);

/** Whether a name has a part that is a word of English in its Latin form: a byname or an epithet. */
function isDescribed(key: string, name: string, latin: string): boolean {
  if (englishWords.test(latin)) return true;
  if (!bynameCultures.has(key) || !name.includes("·")) return false;
  const family = key === "early" ? latin.split(" ")[0]! : latin.slice(latin.indexOf(" ") + 1);
  return !lineageNames.has(family);
}

// Every language the game translates in full, but English (the Latin forms) and Chinese (the names' own writing).
const fullLanguages = Object.keys(languageData).filter((code) => code !== "en");

// The first year whose children were born to Muslim fathers in a land of North Africa: Egypt's Arab garrisons a
// generation after the conquest (639-642), Tripolitania's likewise, Ifriqiya's after Kairouan (670) and Carthage's
// fall (698), the central Maghreb and Morocco only after the conquests of 680-710 and the Berbers' conversion.
const islamReached: Readonly<Record<string, number>> = { EG: 670, LY: 670, TN: 700, DZ: 720, MA: 740 };

// The names of a father that came with Islam (the Prophet's and his grandson's, the prophets' Arabic forms,
// the servants of God), as the Arabic lists write them after ibn and bint.
const muslimFather =
  /\b(ibn|bint) (Muhammad|Ahmad|Mahmud|Mustafa|Abdullah|Husayn|Hasan|Ibrahim|Ismail|Ishaq|Yusuf|Musa|Sulayman|Dawud|Yahya|Yunus)\b/;
const levantAndIraq: ReadonlySet<string> = new Set(["SY", "LB", "JO", "PS", "IL", "IQ"]);
// The cultures whose lists hold Arabic and Persian Muslim names, and those names' English spellings that Turkish
// writes otherwise (Şirin, Muhammed, Hüseyin, Fatma, Hüsrev, Hasan, İsmail).
const muslimNameCultures: ReadonlySet<string> = new Set(["persian", "west", "southasiaMuslim"]);
// The Muslim cultures whose names give a father's name after the given name before surnames.
const muslimFatherCultures: ReadonlySet<string> = new Set(["persian", "west", "southasiaMuslim", "turkish", "swahili"]);
const englishSpelledInTurkish: ReadonlySet<string> = new Set(
  (
    "Shirin Mohammad Muhammad Hossein Husayn Hussain Fatemeh Fatima Khosrow Hassan Ismail Ibrahim Ishaq Reza Maryam " +
    "Zahra Leila Layla Davoud Dawud Javad Masoud Rostam Mohsen Morteza Naser Ahmad Omar Umar Aisha Ayesha " +
    "Khadija Zaynab Zainab Sulayman Jafar Khalid Amina Halima Asma Salma Jamila Karima Latifa Ruqayya " +
    "Safiyya Saeed Farhad Bahman Sohrab Siavash"
  ).split(" "),
);

// Places of the ancient East and of Asia that Italian writes with di before their vowel (Abramo di Ur).
const italianDiKept: ReadonlySet<string> = new Set(
  "Assur Isin Eridu Uruk Ur Ebla Ugarit Ecbatana Isfahan Istanbul Angkor Ayutthaya".split(" "),
);

// The languages that write a culture's names in letters of their own, and those letters.
const ownScripts: readonly (readonly [string, RegExp])[] = [
  ["ru", /\p{Script=Cyrillic}/u],
  ["ar", /\p{Script=Arabic}/u],
  ["hi", /\p{Script=Devanagari}/u],
  ["ko", /\p{Script=Hangul}/u],
  ["th", /\p{Script=Thai}/u],
];
// The characters of the Chinese names given to the only children, usual from the 1980s (子轩, 浩然, 梓涵,
// 欣怡, 芷琳, 雨桐), and those of the new state's campaigns and of the grandmothers' names (建国, 卫东, 国庆,
// 秀英, 淑珍, 桂兰), rare among the children born since 1990.
const onlyChildFashion = /[子浩轩涵梓欣怡芷婷琳泽晨辰昊皓萱诗梦沐瑾钰婧妍彤歆芮萌]/;
const revolutionFashion = /[国卫兴向振庆秀淑桂凤英珍]/;
// Vietnamese given names of the ages after the Lý: the middle names Văn, Hữu and Thị, the romantic names of two
// words of the Trần and later, and those of the twentieth century.
const laterVietnamese =
  /^(文|友|氏)|^(春容|宝莲|秋月|琼花|德明|光荣|国强|春长|明俊|成功|玉兰|明康|嘉辉|德英|俊英|成达|明智|玉英|庆玲|宝珠|芳英|秋庄|明珠|海燕|兰英)$/;
// Well-known Chinese and Korean people of our time whose full names the modern lists can form, in characters or
// in Latin letters: leaders since 1949, a founder, athletes, singers and actors.
const famousOfOurTime: ReadonlySet<string> = new Set(
  (
    "董建华 李家超 吕秀莲 萧美琴 赵紫阳 刘伯承 彭丽媛 曾庆红 朱建华 丁俊晖 叶诗文 刘国梁 罗志祥 林青霞 蔡徐坤 " +
    "蔡依林 周子瑜 章子怡 张子怡 刘若英 刘青云 林志玲 杨国强 韩国瑜 韩明淑 宋康昊"
  ).split(" "),
);

const perThousand = (count: number, total: number) => Math.round((count * 10000) / total) / 10;

test("the names of 30,000 cards across the range", () => {
  const people = sample();
  // Every figure the table holds, those out of play as well (the Prophet's household, the living), in
  // characters and, where the name has more than one word, in the Latin letters the table gives.
  const everyFigure = [...famousTable, ...famousRows];
  const figures = new Set(everyFigure.map((row) => bare(row[FamousColumn.name])).filter((name) => name.length >= 2));
  const figuresInLatin = new Set(
    everyFigure.map((row) => foldLatin(row[FamousColumn.originalName])).filter((name) => name.includes(" ")),
  );
  const blocked = new Set(famousFullNames.split(" ").map(bare));
  // Every name of the block list, so that each entry is read against the sample.
  const listed = new Set(listedFamousNames.flatMap((line) => line.split(" ")).map(bare));
  // The same names in a culture's Latin letters, made when a card of the culture is first met: another
  // writing of the same sounds (李知恩 for 李智恩) reads as the same person outside Chinese.
  const listedInLatin = new Map<string, Set<string>>();
  const listedLatinOf = (key: string) => {
    let set = listedInLatin.get(key);
    if (!set) {
      set = new Set<string>();
      for (const full of listedFamousNames.flatMap((line) => line.split(" "))) {
        const latin = romanizeName(full, key);
        if (latin?.includes(" ")) set.add(foldLatin(latin).replaceAll(" ", ""));
      }
      listedInLatin.set(key, set);
    }
    return set;
  };
  // The same famous names in a culture's Latin letters, made when a card of the culture is first met.
  const ourTimeInLatin = new Map<string, Set<string>>();
  const famousOfOurTimeIn = (key: string) => {
    let set = ourTimeInLatin.get(key);
    if (!set) {
      set = new Set<string>();
      for (const full of famousOfOurTime) {
        const latin = romanizeName(full, key);
        if (latin?.includes(" ")) set.add(foldLatin(latin).replaceAll(" ", ""));
      }
      ourTimeInLatin.set(key, set);
    }
    return set;
  };
  // The names listed in Latin letters, as the card shows them in the languages of Latin letters.
  const asRead = (latin: string) => foldLatin(latin.trim()).replaceAll(" ", "");
  const latinListedAsRead = new Set(famousLatinNames.flatMap((line) => line.split(";")).map(asRead));
  const rulerSets = Object.fromEntries(
    Object.entries(rulersAndGods).map(([key, names]) => [key, new Set(names.split(" "))]),
  );
  const peopleOf = new Map<string, string>();
  for (const [people, names] of Object.entries(westAfricanPeoples))
    for (const name of names.split(" ")) peopleOf.set(name, people);

  const faults: Record<string, number> = {
    womanSon: 0,
    figureName: 0,
    figureNameInLatin: 0,
    blockedName: 0,
    listedFamousName: 0,
    listedFamousNameInLatin: 0,
    latinListedName: 0,
    englishInName: 0,
    japaneseGivenFirst: 0,
    turkishSurnameBefore1934: 0,
    girlOf2000sWithMidCenturyName: 0,
    chineseBynameAfterName: 0,
    earlyNameReadAsWord: 0,
    brandName: 0,
    llamaAsMonk: 0,
    barePlaceByname: 0,
    epithetMisfit: 0,
    earlyNameInKatakana: 0,
    kikuyuBefore500: 0,
    englishInInteriorBefore1775: 0,
    englishOnWestCoastBefore1840: 0,
    rusPrincelyNameBefore880: 0,
    rusFatherNameBefore880: 0,
    epithetPairMisfit: 0,
    sandEpithet: 0,
    japanesePlaceEpithet: 0,
    vietnameseEarlyDawn: 0,
    earlyLaterWord: 0,
    muslimNameBeforeIslam: 0,
    egyptianNamedTheEgyptian: 0,
    portugueseInBrazilBefore1532: 0,
    settlerBeforeSettlement: 0,
    vulgarWordInName: 0,
    earlyShownWord: 0,
    spanishPrimeroUncut: 0,
    turkishCompoundBare: 0,
    germanEveningAdjective: 0,
    finchAndSparrow: 0,
    bluePlantEpithet: 0,
    pineWherePinesGrowNot: 0,
    noOnesName: 0,
    mayaCalendarNameBefore600: 0,
    muslimFatherBefore660: 0,
    arabicIbnBetweenNames: 0,
    turkishShownInEnglishSpelling: 0,
    frenchDeBeforeVowel: 0,
    italianDiBeforeVowelPlace: 0,
    muslimFatherOfOwnName: 0,
    nameInTwoScripts: 0,
  };
  // South Asia's faults, per 1,000 cards of the whole reading.
  const southAsiaFaults: Record<string, number> = {
    earlyLatinInHindi: 0,
    earlyEpithet: 0,
    buddhistBefore450BC: 0,
    sanskritBeforeArrival: 0,
    harappanOrVedicOnGanges: 0,
    casteWordInHindi: 0,
    insultingByname: 0,
    retiredName: 0,
    casteSurnameBefore1800: 0,
    hindiPlaceBynameOfOtherSex: 0,
    ownNameAsFamilyName: 0,
    romanceInsult: 0,
    nameOfOtherSex: 0,
    sangamHeroine: 0,
    begumBefore1500: 0,
    muslimLineageSurnameBefore1800: 0,
    givenNameOfArabTableCharacters: 0,
    muslimFatherAsSurnameBefore1800: 0,
    muslimTribalSurnameBefore1800: 0,
  };
  // Names the reading gives to a man and to a woman alike (Guaraca of the Valley): remembered as the last one's.
  const bornBy = new Map<string, boolean>();
  const bothSexes = new Set<string>();
  for (const { name, female } of people) {
    if (bornBy.get(name) === !female) bothSexes.add(name);
    bornBy.set(name, female);
  }
  // The South Asian Muslims' given names whose characters a list that shares family names with theirs writes
  // otherwise in Arabic (Salim سليم, the Arab Salem سالم): a full name both lists make reads in the Arabic of the
  // one remembered.
  const arabic = nameTables().nativeNameMaps.get("ar")!;
  const nativeTables = nameTables().nativeNameMaps;
  const hindiEarly = nativeTables.get("hi")!.get("early")!;
  const muslimLists = nameTables().cultureNames.southasiaMuslim!;
  const otherArabicSpelling = new Set(
    [...muslimLists[0], ...muslimLists[1]].filter((given) =>
      Object.entries(nameTables().cultureNames).some(
        ([other, lists]) =>
          other !== "southasiaMuslim" &&
          lists[2].some((family) => muslimLists[2].includes(family)) &&
          [...lists[0], ...lists[1]].includes(given) &&
          [undefined, arabic.get("southasiaMuslim")!.get(given)].every(
            (form) => arabic.get(other)?.get(given) !== form,
          ),
      ),
    ),
  );
  const southAsiaFault = (kind: string, bad: boolean, text: string) => {
    if (!bad) return;
    southAsiaFaults[kind]!++;
    note(kind, text);
  };
  const ruler: Record<string, [number, number]> = {};
  const region: Record<string, [number, number]> = {};
  // West Asia, the Horn and the Swahili coast: faults per 1,000 cards of each kind.
  const westAsia: Record<string, [number, number]> = {};
  // China since 1949 and Vietnam: names by generation, and the famous of our time; per 1,000 cards of each kind.
  const eastAsia: Record<string, [number, number]> = {};
  const count = (table: Record<string, [number, number]>, key: string, bad: boolean) => {
    const row = table[key] ?? [0, 0];
    row[0] += bad ? 1 : 0;
    row[1] += 1;
    table[key] = row;
  };
  // Faults the readers marked serious, per 1,000 cards of each kind.
  const marked: Record<string, [number, number]> = {};
  const examples: Record<string, string[]> = {};
  const note = (kind: string, text: string) => {
    const list = examples[kind] ?? [];
    if (list.length < 4) list.push(text);
    examples[kind] = list;
  };

  for (const person of people) {
    // Each card is read right after it is made, as a player sees it: the same characters made for another
    // people read as the card remembered last.
    basePerson(person.id);
    const { name, profile: key, birth, female } = person;
    const latin = romanizedNames.get(name) ?? "";
    if (female && (name.includes("之子") || /\bson of\b/.test(latin))) {
      faults.womanSon!++;
      note("womanSon", latin);
    }
    if ((name.includes("·") || !["early"].includes(key)) && figures.has(bare(name))) {
      faults.figureName!++;
      note("figureName", name + " " + latin);
    }
    if (blocked.has(bare(name))) faults.blockedName!++;
    // The same name in the languages of Latin letters, though written with other characters (Du Fu, Ivan Pavlov).
    if (latin.includes(" ") && figuresInLatin.has(foldLatin(latin))) {
      faults.figureNameInLatin!++;
      note("figureNameInLatin", name + " " + latin);
    }
    if ((romanizedCultures.get(name) ?? key) === "early" && earlyWords.has(latin.split(" ").at(-1)!)) {
      faults.earlyNameReadAsWord!++;
      note("earlyNameReadAsWord", latin);
    }
    // 소니 is how Korean writes Sony.
    if (key === "korea" && name.includes("召尼")) faults.brandName!++;
    // The animal is ลามา in Thai (ลามะ is the monk) and has its own Vietnamese name.
    if (name.includes("美洲驼") && (translate(name, "th").includes("ลามะ") || translate(name, "vi").includes("Llama")))
      faults.llamaAsMonk!++;
    if ((romanizedCultures.get(name) ?? key) === "early" && misfitEpithet.test(latin)) {
      faults.epithetMisfit!++;
      note("epithetMisfit", latin);
    }
    if ((romanizedCultures.get(name) ?? key) === "early") {
      const epithet = name.includes("·") ? latin : "";
      const kinds: [string, boolean][] = [
        ["epithetPairMisfit", epithetPairMisfit.test(epithet)],
        ["sandEpithet", sandEpithet.test(epithet)],
        ["japanesePlaceEpithet", japanesePlaceEpithet.test(translate(name, "ja"))],
        // 晨 as Sớm reads "early" (Mây Sớm, an early cloud), not the dawn.
        ["vietnameseEarlyDawn", /\bSớm\b/.test(translate(name, "vi"))],
        ["earlyLaterWord", earlyLaterWords.has(latin.split(" ").at(-1)!)],
        ["earlyShownWord", earlyShownWords.has(latin.split(" ").at(-1)!)],
        ["spanishPrimeroUncut", /\bPrimero [A-ZÁÉÍÓÚ]/.test(translate(name, "es"))],
        ["turkishCompoundBare", turkishBareEvening.test(translate(name, "tr"))],
        ["germanEveningAdjective", /\bAbendlich/.test(translate(name, "de"))],
        // One bird in every language: the Latin form said finch where Korean, Hindi and Japanese said sparrow.
        ["finchAndSparrow", /finch/i.test(epithet)],
        ["bluePlantEpithet", bluePlantEpithet.test(epithet)],
        // No pine grows on the plains and plateaus of South Asia, in the Horn or on Peru's coast.
        [
          "pineWherePinesGrowNot",
          /pine\b/.test(epithet) && (person.region === "南亚" || ["ET", "PE"].includes(countryOf(person) ?? "")),
        ],
      ];
      for (const [kind, bad] of kinds)
        if (bad) {
          faults[kind]!++;
          note(kind, latin);
        }
    }
    if (noOnesNames.test(latin)) {
      faults.noOnesName!++;
      note("noOnesName", latin);
    }
    // Japanese has no script for the prehistoric names: they stay in Latin, with an epithet or without.
    if ((romanizedCultures.get(name) ?? key) === "early" && /[\u30a1-\u30fa]/.test(translate(name, "ja"))) {
      faults.earlyNameInKatakana!++;
      note("earlyNameInKatakana", translate(name, "ja"));
    }
    // The Kikuyu's names in Kenya before the Bantu had reached its highlands.
    if (key === "eastafrica" && birth < 500 && /\b(Kamau|Njoki|Mwangi|Wanjiru|Wambui|Kimani|Njeri)\b/.test(latin))
      faults.kikuyuBefore500!++;
    // English settlers west of the mountains before 1775.
    if (
      key === "north" &&
      person.place === "北美内陆" &&
      birth < 1775 &&
      (romanizedCultures.get(name) ?? key) === "north"
    )
      faults.englishInInteriorBefore1775!++;
    // Settlers' names on the Pacific coast before settlers came there.
    if (person.place === "北美西岸" && birth < 1840 && (romanizedCultures.get(name) ?? key) === "north")
      faults.englishOnWestCoastBefore1840!++;
    // A Rus' prince's or princess's name, or a church name, on an East Slav before the Rus'.
    if (key === "russian" && birth < 880 && rusPrincelyOrChurch.has(name)) {
      faults.rusPrincelyNameBefore880!++;
      note("rusPrincelyNameBefore880", `${birth} ${latin}`);
    }
    // A Rus' father's name before the Rus'.
    if (key === "russian" && birth < 880 && name.includes("·")) {
      faults.rusFatherNameBefore880!++;
      note("rusFatherNameBefore880", `${birth} ${latin}`);
    }
    // A place noun alone after the name reads as a place name or a surname (Quyca Valley, Quyca del Valle).
    if (name.split("·").some((part) => barePlaceNouns.has(part))) {
      faults.barePlaceByname!++;
      note("barePlaceByname", latin);
    }
    // The name's parts in the order they were drawn: Chinese writes a byname before the name (肯特的伊迪丝).
    const leading = leadingByname(name, key);
    const parts = (leading === null ? name : leading[1] + "·" + leading[0]).split("·");
    // A listed famous name, in the order its parts were drawn (穆罕默德之女扎赫拉 is 扎赫拉·穆罕默德之女).
    if (listed.has(bare(name)) || listed.has(parts.join(""))) {
      faults.listedFamousName!++;
      note("listedFamousName", name + " " + latin);
    } else if (
      latin.includes(" ") &&
      listedLatinOf(romanizedCultures.get(name) ?? key).has(foldLatin(latin).replaceAll(" ", ""))
    ) {
      faults.listedFamousNameInLatin!++;
      note("listedFamousNameInLatin", name + " " + latin);
    } else if (latin.includes(" ") && latinListedAsRead.has(asRead(latin))) {
      faults.latinListedName!++;
      note("latinListedName", name + " " + latin);
    }
    if (rulerSets[key])
      count(
        ruler,
        key,
        parts.some((part) => rulerSets[key]!.has(part)),
      );

    // English words of a byname or an epithet left in the forms of other languages.
    const nameCulture = romanizedCultures.get(name) ?? key;
    if (isDescribed(nameCulture, name, latin)) {
      for (const language of fullLanguages) {
        const shown = translate(name, language);
        // A name left in its Latin form has no words of the language; one given in it has none of English,
        // nor a form missing from the tables.
        // (German compounds such as Ostwind share their endings with English ones.)
        const english = language === "de" ? englishFunctionWords : englishWords;
        if (localizedName(name, language) === null || english.test(shown) || /undefined|null/.test(shown)) {
          faults.englishInName!++;
          note("englishInName", language + ": " + shown);
          break;
        }
      }
    }
    // Chinese puts a byname of a parent, a place or a people before the name (肯特的伊迪丝, 祭司之女瓦阿布特),
    // never after it as if it were a surname (伊迪丝·肯特人, 埃米内·哈桑克兹).
    const written = name.split("·");
    const lastPart = written.at(-1)!;
    if (
      written.length > 1 &&
      (/之[子女]$|克兹$/.test(lastPart) || (lastPart.endsWith("人") && lastPart in bynameForms))
    ) {
      faults.chineseBynameAfterName!++;
      note("chineseBynameAfterName", name);
    }
    if (key === "japan" && name.includes("·")) faults.japaneseGivenFirst!++;
    if (key === "japan" && name.includes("·")) {
      const shown = translate(name, "ja");
      const given = name.split("·")[0]!;
      if (shown.startsWith(given.replace("阿", "お"))) {
        faults.japaneseGivenFirst!++;
        note("japaneseGivenFirst", shown);
      }
    }
    // A Muslim's father's byname of the person's own name reads as a slip of the pen (Salim ibn Salim, Hasan son
    // of Hasan).
    const ownFather = /^(\S+)(?: \S+)? (?:ibn|bint?|binti|son of|daughter of) (\S+)$/.exec(latin);
    if (muslimFatherCultures.has(nameCulture) && ownFather !== null && ownFather[1] === ownFather[2]) {
      faults.muslimFatherOfOwnName!++;
      note("muslimFatherOfOwnName", `${key} ${birth} ${latin}`);
    }
    const surname = latin.split(" ").at(-1) ?? "";
    if (key === "turkish" && birth < 1900 && turkishSurnames.has(surname)) {
      faults.turkishSurnameBefore1934!++;
      note("turkishSurnameBefore1934", birth + " " + latin);
    }

    if (key === "north" && female && birth >= 2000 && midCenturyGirls.has(latin.split(" ")[0]!)) {
      faults.girlOf2000sWithMidCenturyName!++;
      note("girlOf2000sWithMidCenturyName", birth + " " + latin);
    }

    const country = countryOf(person);
    const given = latin.split(" ")[0] ?? "";
    // North Africa: an Arabic name, or a father's name with ibn or bint, on a child born before Islam reached the
    // land, or before a father of the child's could have been born a Muslim.
    if (key === "west" && nameCulture === "west" && country !== null && birth < (islamReached[country] ?? -999999)) {
      faults.muslimNameBeforeIslam!++;
      note("muslimNameBeforeIslam", `${country} ${birth} ${latin}`);
    }
    // "The Egyptian" names a man away from Egypt.
    if (country === "EG" && /\bal-Masri\b/.test(latin)) {
      faults.egyptianNamedTheEgyptian!++;
      note("egyptianNamedTheEgyptian", `${birth} ${latin}`);
    }
    // Brazil's coast before the first settlement (São Vicente, 1532): no Portuguese families, no settler's child.
    if (key === "brazil" && birth < 1532 && !latin.split(" ").some((word) => brazilNonSettler.has(word))) {
      faults.portugueseInBrazilBefore1532!++;
      note("portugueseInBrazilBefore1532", `${birth} ${latin}`);
    }
    // A French or English settler's name where the settlers had not come yet.
    if (
      key === "north" &&
      (nameCulture === "french" || nameCulture === "north") &&
      birth < (person.place === "北美内陆" ? 1700 : country === "CA" ? 1635 : country === "US" ? 1630 : -999999)
    ) {
      faults.settlerBeforeSettlement!++;
      note("settlerBeforeSettlement", `${person.place} ${birth} ${latin}`);
    }
    if (vulgarIn(latin, nameCulture) !== null) {
      faults.vulgarWordInName!++;
      note("vulgarWordInName", latin);
    }
    // A father's name that only Islam brought, on a child born before a father of the child's could have been
    // born a Muslim (Arabia's conversion, about 630, and a generation).
    if (nameCulture === "west" && birth < 660 && muslimFather.test(latin)) {
      faults.muslimFatherBefore660!++;
      note("muslimFatherBefore660", `${country} ${birth} ${latin}`);
    }
    // Syria, Palestine, Jordan, Lebanon and Iraq after the conquest: Christians, Jews and the Aramaic-speaking
    // countryside the greater part until about 900, Arabic-Muslim names a minority.
    if (levantAndIraq.has(country ?? "") && birth >= 650 && birth < 900)
      count(region, "the Levant and Iraq 650-899: Arabic names", nameCulture === "west");
    // Arabic writes بن and بنت between a name and its father's; ابن and ابنة begin a name (ابن سينا) or an
    // epithet that names no father (ابن الجزيرة, the islander).
    if (/\S (ابن|ابنة) (?!الجزيرة)/.test(translate(name, "ar"))) {
      faults.arabicIbnBetweenNames!++;
      note("arabicIbnBetweenNames", translate(name, "ar"));
    }
    // The English spelling of an Arabic or Persian name that Turkish writes its own way (Şirin, Hüseyin).
    if (muslimNameCultures.has(nameCulture)) {
      const shown = translate(name, "tr");
      if (shown.split(/[ '’]/).some((word) => englishSpelledInTurkish.has(word))) {
        faults.turkishShownInEnglishSpelling!++;
        note("turkishShownInEnglishSpelling", shown);
      }
    }
    // French elides de before a vowel (fille d'Abbas, Pierre d'Arles); Italian di before a place's vowel (d'Arezzo).
    if (/(?<!\p{L})(de|De) [AEIOUÂÊÎÔÛÉÈÀÄÖÜ]/u.test(translate(name, "fr"))) {
      faults.frenchDeBeforeVowel!++;
      note("frenchDeBeforeVowel", translate(name, "fr"));
    }
    const italianDi = /(?<!\p{L})di ([AEIOUÀÈÉÌÒÙ]\p{L}*)/u.exec(translate(name, "it"));
    if (italianDi !== null && !/figli[oa] di/.test(italianDi.input) && !italianDiKept.has(italianDi[1]!)) {
      faults.italianDiBeforeVowelPlace!++;
      note("italianDiBeforeVowelPlace", translate(name, "it"));
    }
    // A name written in two scripts at once: a part in the letters of the language's table for the culture and
    // another in Latin letters (فاطمة Hartono). A byname or epithet translated beside names left in Latin letters
    // (Yohannes بن Dawit, दक्षिणी बादल Domon) is how every culture without a form reads and is not counted.
    for (const [language, letters] of ownScripts) {
      const table = nativeTables.get(language)?.get(nameCulture);
      if (table === undefined || !parts.some((part) => table.has(part))) continue;
      const shown = translate(name, language);
      if (/[A-Za-z]/.test(shown) && letters.test(shown)) {
        faults.nameInTwoScripts!++;
        note("nameInTwoScripts", `${language} ${shown}`);
      }
    }
    if (country === "AU" && key === "ocean") {
      count(
        region,
        "Aboriginal Australians with Polynesian names",
        nameCulture === "ocean" &&
          !/\bof the (Gadigal|Wangal|Burramattagal|Gweagal|Cammeraygal|Boorooberongal|Darug|Tharawal|Awabakal|Wiradjuri|Kaurna)$/.test(
            latin,
          ),
      );
      count(region, "Sydney: a recorded individual's name", nameCulture === "ocean" && sydneyNames.has(given));
      // Sydney's clans on the east coast, before the colony's English names.
      count(
        region,
        "Sydney clans outside the east coast and its years",
        sydneyByname.test(latin) && (person.place !== "澳洲东岸" || birth >= 1850),
      );
    }
    // Before writing, each land's names of its own peoples' sounds, not the syllables every land shares.
    if (nameCulture === "early") {
      const own = name.split("·").at(-1)!;
      // (Some names of the later peoples, Doto of the Sukuma, are also syllable names of the early lists.)
      const interior = key === "early" || (key === "eastafrica" && country === "KE");
      if (interior && ["东非大湖区", "东非高原"].includes(person.place) && country !== "ET")
        count(
          region,
          "East Africa's interior before the Bantu: names of another land's sounds",
          !eastAfricaGiven.has(own),
        );
      if (person.place === "北美西岸")
        count(region, "Pacific coast of North America: names of another land's sounds", !pacificGiven.has(own));
    }
    if (country === "PE" && (key === "early" || (key === "andes" && birth < 100)))
      count(region, "Peru before its states: names of another land's sounds", !peruGiven.has(name.split("·").at(-1)!));
    // The Tai came down to Laos and Thailand about 1000; before them Mon and Khmer (no "Tai" of the inscriptions).
    if (country === "LA" && (key === "southeast" || key === "early"))
      count(region, "Laos before the Tai: a name read as Tai", /^Tai /.test(latin));
    if (country === "TH" && birth < 1000)
      count(region, "Thailand before the Tai: Tai names", !dvaravatiGiven.has(parts[0]!));
    if (nameCulture === "ocean" && (country === "POLY" || country === "NZ") && birth >= 1850) {
      // Since the missions a Christian name with a father's or family name, not a byname of the sea.
      count(
        region,
        "Polynesia after 1850 with a byname",
        latin.includes(" ") && !islandFamilies.has(latin.slice(latin.indexOf(" ") + 1)),
      );
    }
    if (country === "MM" && key === "southeast") {
      count(region, "Myanmar with Malay or Javanese names", malayJavanese.has(given));
      // "Si" and "Tai" before a word are the names of Cambodia's inscriptions.
      count(region, "Myanmar with Khmer names", /^(Si|Tai) /.test(latin));
    }
    // East and Southeast Asia: names of their age. Before writing (about 1300 BC) a Chinese bore one name of
    // one character; under the Shang and Zhou a single name, a woman her birth order and clan (孟姜).
    if (key === "chinaEarly" && birth < -1300)
      count(region, "China before writing: a surname and given name", !/^[^·]$/.test(name));
    // (Lingnan, outside the Zhou world, is counted below.)
    // Lingnan before the Qin and Shu and Ba before the Qin took them bore names of the peoples without writing.
    const ownPeoples = (person.place === "珠江流域" && birth < -214) || (person.place === "四川盆地" && birth < -316);
    if (key === "chinaEarly" && birth >= -1300 && birth < -220 && !ownPeoples) {
      const single = female ? /^[伯孟仲叔季][姜姬姒嬴妫任姞]$/.test(name) : /^[^·]$/.test(name);
      count(region, "China under the Shang and Zhou: not a single name", !single);
    }
    // China before writing: a name of Chinese shape (石, 桑), not of the prehistoric syllables, which read in
    // Chinese as foreigners' names (凯西 Casey, 达西 Darcy).
    if (key === "chinaEarly" && birth < -1300)
      count(region, "China before writing: names of another land's sounds", nameCulture !== "chinaEarly");
    // South Asia's names before the Indo-Aryans of the subcontinent's own sounds (Katan, Nila), not another land's.
    if (person.region === "南亚" && nameCulture === "early")
      count(
        region,
        "South Asia before writing: names of another land's sounds",
        !southAsiaGiven.has(name.split("·").at(-1)!),
      );
    // Hindi writes the subcontinent's names before writing in Devanagari and every other land's in Latin
    // letters: a name of its table on a card of another land reads as Indian on that card alone (तनी of the Niger).
    if (nameCulture === "early") {
      const hindi = translate(name, "hi");
      // (A name of a culture's own lists that the prehistoric lists write alike, Tani of the Hausa, is remembered
      // by the culture that showed it first and is left aside.)
      const ownName = key !== "early" && nameTables().cultureNames[key]?.some((list) => list.includes(parts.at(-1)!));
      if (person.region !== "南亚" && !ownName)
        count(
          region,
          "Hindi: a name before writing of another land in Devanagari",
          parts.some((part) => hindi.includes(hindiEarly.get(part) ?? "\0")),
        );
      // A woman's name ends in a long ी in Hindi (तनी); तलि and ऐनि keep their short one, as तली is "fried" and
      // ऐनी is how Hindi writes "Annie".
      if (female)
        count(
          region,
          "Hindi: a woman's name before writing ending in a short i",
          /ि$/.test(hindi) && !hindi.endsWith("तलि") && !hindi.endsWith("ऐनि"),
        );
    }
    // Korea before Goryeo: native names of the Three Kingdoms, not the Sino-Korean ones of later ages (顺德, 长春).
    if (key === "korea" && birth < 900)
      count(region, "Korea before 900: a Sino-Korean name of later ages", laterKoreanNames.has(name));
    // Nara and Heian commoners were registered under the names of the be; the great court clans were a few
    // hundred nobles (藤原広足 on an ordinary card reads as top aristocracy).
    if (key === "japan" && birth < 1875)
      count(region, "Japan before 1875: a great court clan's name", /^(藤原|源|平|橘|物部|中臣|巨势)/.test(name));
    // Hindi joins a place byname with का for a man and की for a woman (सुखोथाई की Duang); a byname's own
    // genitive (भोर की धुंध, "mist of the dawn") agrees with its noun and is not counted.
    if (["thai", "southeast", "vietnam", "korea", "japan"].includes(key) && nameCulture !== "early") {
      const hindi = translate(name, "hi");
      // The postposition that joins the byname to the name stands right before the name's Latin form.
      const joined = /(का|की) [^\u0900-\u097f]+$/.exec(hindi)?.[1];
      const wrong = joined !== undefined && (joined === "की") !== female;
      if (wrong) note("hindiByname", `${female ? "F" : "M"} ${key} ${name} ${hindi}`);
      count(region, "East and Southeast Asia: a Hindi byname of the other sex", wrong);
    }
    // 公 after a surname reads as "Lord" (梁公): no given name begins with it.
    if (key.startsWith("china")) count(region, "China: a given name beginning with 公", /^.公/.test(name));
    // The surname 邱 was written 丘 until the taboo of 1726.
    if (key.startsWith("china") && birth < 1726) count(region, "China before 1726: 邱", name.startsWith("邱"));
    // Korea before Goryeo: commoners had no family names.
    if (key === "korea" && birth < 900) count(region, "Korea before 900: a family name", name.length > 2);
    if (key === "southeast" || key === "thai")
      count(region, "Southeast Asia: a Thai title as a name", /^(Nai|Amdaeng) /.test(latin));
    if (country === "MM" && key === "southeast" && birth < 300)
      count(region, "Myanmar before the Pyu: Mon and Burmese names", nameCulture === "southeast");
    if (key === "southeast" && birth >= (country === "MM" ? 300 : 400))
      count(region, "Southeast Asia after writing: a nature epithet", natureEpithets.test(latin));
    // The Pearl River's women under the Qing: not the names of their great-granddaughters (雅芬, 丽婷).
    if (key === "chinaImperial" && person.place === "珠江流域" && female && birth >= 1700)
      count(
        region,
        "Pearl River women of the Qing: names of the 1960s",
        /^[^阿].?[雅丽婷芬玲晓琳]/.test(name.slice(1)),
      );
    // Japanese writes the characters of East Asian names in its own forms (徳, not 德).
    if (/^(china|korea|japan)/.test(nameCulture))
      count(region, "Japanese: Chinese character forms", chineseOnlyForms.test(translate(name, "ja")));
    if (/^(china|korea|japan)/.test(nameCulture))
      count(region, "Japanese: Simplified character forms", simplifiedOnlyForms.test(translate(name, "ja")));
    if (key === "japan") {
      // "no" joins the name of an uji (a court house, a be of the registers) to the given name, never a surname.
      const clan = / no /.test(latin) ? latin.split(" no ")[0]! : "";
      count(region, "Japanese: no after a surname", clan !== "" && !ujiNames.has(clan));
      if (birth >= 1990)
        count(
          region,
          "Japan since 1990: a given name of the grandparents' generation",
          oldJapaneseGiven.has(latin.split(" ").at(-1)!),
        );
      if (birth < 1900)
        count(
          region,
          "Japan before 1900: a given name of the Taisho and Showa years",
          showaJapaneseGiven.has(latin.split(" ").at(-1)!),
        );
    }
    // The Baiyue of Lingnan before the Qin conquest (214 BC) bore no names of the Zhou nobility.
    if (key === "chinaEarly" && person.place === "珠江流域" && birth >= -1300 && birth < -214)
      count(region, "Lingnan before the Qin: a name of the Zhou", nameCulture === "chinaEarly");
    // Shu and Ba before the Qin conquest (316 BC): no Zhou noblewoman's 季嬴 or 孟姜 in the Sichuan basin.
    if (key === "chinaEarly" && person.place === "四川盆地" && birth >= -1300 && birth < -316)
      count(region, "Shu and Ba before the Qin: a name of the Zhou", nameCulture === "chinaEarly");
    if (key === "vietnam" || key === "korea")
      count(
        region,
        "Vietnam and Korea: the given name of a famous person",
        famousGiven[key]!.test(name.slice(name.length > 2 ? 1 : 0)),
      );
    if (key === "korea")
      count(
        region,
        "Korean: a reading that is a word",
        koreanWords.test(translate(name, "ko").slice(name.length > 2 ? 1 : 0)),
      );
    if (nameCulture === "early")
      count(
        region,
        "Indonesian: a name of the ages before writing that is a word",
        indonesianWords.has(latin.split(" ").at(-1)!),
      );
    // A Malay's bin and binti, and the Malays' names since Jawi, are written in Arabic letters on the Arabic page.
    if (nameCulture === "indoModern" && / binti? /.test(latin))
      count(region, "Malays: bin or binti in Latin letters in Arabic", /[A-Za-z]/.test(translate(name, "ar")));
    if (key === "southeast") {
      const arabic = translate(name, "ar");
      if (jawiEraNames.test(latin))
        count(region, "Malays of the Jawi era: a Muslim name in Latin letters in Arabic", /[A-Za-z]/.test(arabic));
      // Nor were names written in Arabic letters before Islam reached the islands.
      if (birth < 1300) count(region, "Southeast Asia before 1300: a name in Arabic letters", !/[A-Za-z]/.test(arabic));
    }
    // Goryeo (918) gave commoners their family names.
    if (key === "korea" && birth < 918) count(region, "Korea before 918: a family name", name.length > 2);
    if (country === "MY" && key === "indoModern") {
      // Javanese and Indonesian names, and a Malay without bin or binti.
      count(
        region,
        "Malaysia with Indonesian names",
        /\b(Subroto|Kurniawan|Susilo|Nugroho|Santoso|Wijaya|Hartono|Setiawan|Pratama|Saputra|Sutrisno|Purnomo|Rizki)\b/.test(
          latin,
        ) ||
          (/^(Muhammad|Mohd|Ahmad|Nur|Siti)\b/.test(latin) && !/ binti? /.test(latin)),
      );
    }
    if ((country === "JM" && birth >= 1655) || (country === "HT" && birth >= 1697))
      count(region, "Jamaica and Haiti under England and France with Spanish names", nameCulture === "spanish");
    if (country === "NI" && nameCulture === "americaEarly")
      count(region, "Nicaragua with Maya names", mayaGiven.has(given) || /^Ix/.test(given));
    if (nameCulture === "americaEarly") count(region, "Mesoamerica with a god's epithet", godsEpithets.test(latin));
    // The 260-day count is met from about 600 BC: no day name (K'an, Ik', Ajpu), month (Muwan) or women's Ix- before.
    if (nameCulture === "americaEarly" && birth < -600 && /^(K'an|Ik'|Ajpu|Muwan|Ix)\b/.test(latin)) {
      faults.mayaCalendarNameBefore600!++;
      note("mayaCalendarNameBefore600", latin);
    }
    if (country === "MX" && key === "spanish" && birth >= 1535 && birth < 1600) {
      // Baptised within a generation of the conquest: a native name alone is the rare unbaptised.
      count(
        region,
        "Mexico 1535-1599 without a Christian name",
        nameCulture === "americaEarly" && nahuatlGiven.has(given),
      );
    }
    if (nameCulture === "andes" || nameCulture === "spanish") {
      for (const [byname, lands] of placeBynames)
        if (byname.test(latin)) count(region, "Andean place byname outside its land", !lands.includes(country ?? ""));
    }
    if (country !== null && ["CU", "HT", "DO", "JM", "BR"].includes(country) && birth >= 1500 && birth < 1550) {
      const iberian =
        ["spanish", "iberian"].includes(nameCulture) || (nameCulture === "brazil" && iberianGiven.has(given));
      count(region, "Caribbean and Brazil 1500-1549 Iberian", iberian);
    }
    if (country === "GT" && nameCulture === "americaEarly")
      count(region, "Guatemala with Nahuatl names", nahuatlGiven.has(given));
    if (
      nameCulture === "andes" &&
      (country === "CO" ||
        (country === "CL" && birth < 1470) ||
        (country === "EC" && birth < 1470) ||
        (country === "BO" && birth < 1450))
    ) {
      // The Inca reached Bolivia's altiplano about 1450, Ecuador and Chile about 1470, Colombia's south only at the end.
      count(region, "Quechua outside the Inca's reach and years", quechuaGiven.has(given));
    }
    if (country !== null && ["KE", "UG", "TZ", "RW", "BI"].includes(country) && key === "eastafrica") {
      const ethiopian =
        /^(Abebe|Tesfaye|Getachew|Haile|Meles|Dawit|Yohannes|Tewodros|Mengistu|Alemayehu|Birhanu|Tadesse|Bekele|Gebre|Aster|Meseret|Tirunesh|Eleni|Almaz|Zewditu|Taytu|Betelhem|Hirut|Abeba|Selam|Desta|Saba|Mulu)\b/;
      count(region, "Great Lakes", ethiopian.test(latin));
    }
    if (key === "africa") {
      const [given = "", family = ""] = latin.split(" ");
      const a = peopleOf.get(given);
      const b = peopleOf.get(family);
      if (a && b) {
        count(region, "West Africa mixed peoples", a !== b);
        if (a !== b) note("westAfrica", latin);
      }
    }
    if (key === "africa") {
      const yoruba = westAfricanPeoples.yoruba!.split(" ").includes(given);
      count(
        region,
        "West Africa: Yoruba names outside south-west Nigeria and Benin",
        yoruba && !((country === "NG" && person.place === "几内亚湾沿岸") || country === "BJ"),
      );
      // Before the towns of the nineteenth century a Yoruba, Igbo or Hausa person bore one name.
      if (birth < 1800) {
        const own = (people: string) => westAfricanPeoples[people]!.split(" ").includes(given);
        count(
          region,
          "West Africa before 1800: a Yoruba or Igbo name with a family name",
          (own("yoruba") || own("igbo")) && latin.includes(" "),
        );
      }
    }
    if (country === "ET" && key === "eastafrica") {
      if (birth < 1270) count(region, "Ethiopia before 1270: Amharic names", amharicNames.test(latin));
      if (birth < 330) count(region, "Ethiopia before 330: Christian names", christianEthiopian.test(latin));
      if (female) count(region, "Ethiopian women named after the empresses", /^(Taytu|Zewditu)\b/.test(latin));
      // Before D'mt: names of the Horn's own sounds (Haro, Talu), not the generic prehistoric syllables.
      if (birth < -800)
        count(
          region,
          "Ethiopia before 800 BC: names of another land's sounds",
          !hornGiven.has(name.split("·").at(-1)!),
        );
      // Under Aksum and the Zagwe: "son of" the father, not a bare father's name read as a surname.
      if (birth >= 330 && birth < 1270)
        count(
          region,
          "Aksum and the Zagwe: a father's name read as a surname",
          parts.length > 1 && geezFathers.has(parts.at(-1)!),
        );
    }
    if (country === "SD" && (key === "egypt" || key === "nileLate") && birth < 540) {
      count(region, "Kush: names from outside Kush's lists", nameCulture !== "early" && !kushNames.has(given));
    }
    if (country === "EG" && key === "nileLate" && birth < 300) {
      count(region, "Ptolemaic and Roman Egypt: Egyptian names", nativeEgyptian.has(given));
    }
    if (key === "egypt") {
      count(region, "Egypt: Khaemwaset, or a byname of the Nile", /^Khaemwaset\b|\bof the Nile$/.test(latin));
      // A place byname reads as where one was from ("of Coptos"), not as an English compound surname.
      count(region, "Egypt: a place byname without its of (Riverbend)", / Riverbend$/.test(latin));
      if (birth >= -1070)
        count(
          region,
          "Egypt after 1070 BC: names of Deir el-Medina",
          /^(Paneb|Pashedu|Inherkhau|Neferabu|Penbuy|Qaha)\b/.test(latin),
        );
    }
    if (["africa", "eastafrica", "swahili"].includes(key)) {
      const words = latin.split(" ");
      count(region, "Africa: a father's name the same as the own", words.length > 1 && words[0] === words.at(-1));
    }
    if (key === "swahili" && birth < 1900) {
      // The coast's Bantu of the first centuries, named from the interior's lists, bore one name.
      if (nameCulture === "swahili")
        count(region, "Swahili before 1900 without bin or binti", !/ bin(ti)? /.test(latin));
      // The coast wrote in Arabic letters: an Arabic reader sees the names in them, not in Latin ones.
      count(region, "Swahili before 1900: a name in Latin letters in Arabic", /[A-Za-z]/.test(translate(name, "ar")));
    }
    if (nameCulture === "turkish" && birth < 1928) {
      // The Seljuks and Ottomans wrote Turkish in Arabic letters.
      count(region, "Ottoman Turks: a name in Latin letters in Arabic", /[A-Za-z]/.test(translate(name, "ar")));
    }
    // The interior of East Africa: one name until colonial registration;
    // the Luo reached Kenya's lake shore about 1500 and northern Uganda about 1400.
    if (key === "eastafrica" && ["KE", "UG", "TZ", "RW", "BI"].includes(country ?? "")) {
      const lastSingle = country === "RW" || country === "BI" ? 1929 : 1899;
      // The herders before the Bantu bear the names of the ages before writing, whose epithet is no second name.
      if (birth <= lastSingle && (romanizedCultures.get(name) ?? key) !== "early")
        count(region, "East Africa before registration: a second name", latin.includes(" "));
      if (birth < (country === "UG" ? 1400 : 1500))
        count(region, "Kenya and Uganda before the Luo came: Luo names", luoNames.has(given));
    }
    if (country === "ET" && key === "eastafrica" && birth < 330) {
      count(region, "Aksum before 330: Tigrinya or Amharic names", modernEthiopian.has(given));
    }
    if (country === "SD" && key === "egypt" && birth < -2000) {
      count(region, "Nubia before 2000 BC: the invented early style", nameCulture === "early");
    }
    if (country === "SD" && key === "egypt" && female) {
      count(region, 'Women living in Kush named "the Nubian woman"', given === "Tanehsy");
    }
    if (key === "egypt" || key === "nileLate") {
      count(
        region,
        "Nile: Naunakhte, or a byname of a workshop or field",
        /^Naunakhte\b|\bof the Papyrus (Workshop|Field)$/.test(latin),
      );
      count(region, "Nile: Chinese Horos as the god's name", name.includes("荷鲁斯"));
    }
    if ((country === "PK" || country === "BD") && birth >= 1947)
      count(region, "Pakistan/Bangladesh Hindu", nameCulture === "india");
    if (person.region === "南亚") {
      // Sanskrit reached the Indus and the Ganges about 1500 BC, Bengal about 500 BC, the Deccan about 300 BC.
      const beforeSanskrit = birth < -1500 || (country === "BD" && birth < -500) || (country === "IND" && birth < -300);
      if (beforeSanskrit) count(region, "South Asia: Sanskrit names before the Indo-Aryans", nameCulture === "india");
      if (nameCulture === "india" && birth < 1000)
        count(region, "South Asia: a family name before 1000", parts.length > 1 && !/之[子女]$/.test(parts.at(-1)!));
      if (nameCulture === "india")
        count(
          region,
          "South Asia: a Tamil caste name outside the Tamil lists",
          /\bIyer\b/.test(latin) || (/\bIyengar\b/.test(latin) && country !== "IND"),
        );
      if ((country === "PK" || country === "BD") && birth >= 1500 && birth < 1947)
        count(region, "Punjab, Sindh and East Bengal 1500-1946: Muslim names", nameCulture === "southasiaMuslim");
      if (nameCulture === "tamil" && birth < 1900)
        count(
          region,
          "Tamil before 1900: a king's title or house as a name",
          parts.includes("拉贾") || parts.includes("切兰"),
        );
      // Three of four Sri Lankans are Sinhalese.
      if (country === "LK") count(region, "Sri Lanka: Sinhalese names", sinhalaGiven.has(parts[0]!));
      // Before surnames a Tamil was "son of" or "daughter of" the father, not Valli Kumaran.
      if (nameCulture === "tamil" && birth < 1600)
        count(
          region,
          "Tamil before 1600: a father's name read as a surname",
          parts.length > 1 && tamilFathers.has(parts.at(-1)!),
        );
      if (nameCulture === "tamil")
        count(
          region,
          "Tamil: a father's name the same as the own",
          parts.length > 1 && parts[0] === parts[1]!.replace(/之[子女]$/, ""),
        );
      if (["india", "tamil", "southasiaMuslim"].includes(nameCulture))
        count(region, "South Asia: a name in Latin letters in Hindi", /[A-Za-z]/.test(translate(name, "hi")));
      if (nameCulture === "southasiaMuslim") {
        count(region, "South Asian Muslims: a name in Latin letters in Arabic", /[A-Za-z]/.test(translate(name, "ar")));
        count(region, "South Asian Muslims: Syed after the given name", / Syed$/.test(latin));
      }
      if (nameCulture === "southasiaMuslim") {
        // Abdul joins a divine name (عبد الكريم); alone it is no Arabic word.
        count(
          region,
          "South Asian Muslims: Abdul alone",
          /^Abdul /.test(latin) || translate(name, "ar").includes("عبدل"),
        );
        if (person.female && birth < 1900)
          count(
            region,
            "South Asian Muslim women before 1900: a surname or man's title",
            !/ (Bibi|Begum|Khatun|Khanum)$/.test(latin),
          );
        if (birth < 1900) count(region, "South Asian Muslims before 1900: Islam as a surname", / Islam$/.test(latin));
      }
      const tamilCaste = / (Mudaliar|Gounder|Chettiar|Thevar|Pillai|Nadar|Iyer|Iyengar)$/.test(latin);
      if (nameCulture === "tamil") {
        if (person.female) count(region, "Tamil women: a man's caste name", tamilCaste);
        if (country === "LK") count(region, "Sri Lankan Tamils: a caste name of Tamil Nadu", tamilCaste);
        count(region, "Tamil: the honorific Thiru as a name", /^Thiru /.test(latin));
      }
      if (nameCulture === "india" && country === "IND")
        count(region, "Deccan: a family name of the Ganges plain", / Mishra$/.test(latin));
      // Muslims are met in the subcontinent from 1200.
      if (person.place === "德干高原" && birth >= 1200 && birth < 1300)
        count(region, "Deccan plateau 1200-1299: a Muslim name", nameCulture === "southasiaMuslim");
      if (nameCulture === "india" && birth < 1600)
        count(region, "South Asia before 1600: a modern short form", /^Narayan /.test(latin));
    }
    // South Asia: before writing one name of the land's own sounds, written in Devanagari in Hindi; Sanskrit
    // names where and when the Indo-Aryans had come (the Indus 1500 BC, the Ganges plain 1000 BC, Bengal 500 BC,
    // the Deccan 300 BC), Buddhist names from the Buddha's followers, caste names as surnames from about 1800.
    if (person.region === "南亚") {
      const early = nameCulture === "early";
      southAsiaFault("earlyLatinInHindi", early && /[A-Za-z]/.test(translate(name, "hi")), translate(name, "hi"));
      southAsiaFault("earlyEpithet", early && name.includes("·"), latin);
      const arrived =
        birth >= (country === "IND" ? -300 : country === "BD" ? -500 : person.place === "恒河平原" ? -1000 : -1500);
      southAsiaFault("sanskritBeforeArrival", nameCulture === "india" && !arrived, `${birth} ${country} ${latin}`);
      const era = nationAndEra(person)[1];
      southAsiaFault(
        "harappanOrVedicOnGanges",
        person.place === "恒河平原" && (era === "哈拉帕文明" || (era === "吠陀时期" && birth < -1000)),
        `${birth} ${era}`,
      );
      // Dev Dev, Chandra Chandra, Hari son of Hari.
      southAsiaFault(
        "ownNameAsFamilyName",
        ["india", "tamil"].includes(nameCulture) &&
          parts.length > 1 &&
          parts[0] === parts.at(-1)!.replace(/之[子女]$/, ""),
        latin,
      );
      southAsiaFault(
        "nameOfOtherSex",
        (female ? mensNamesOnWomen : womensNamesOnMen).test(latin),
        `${female ? "F" : "M"} ${latin}`,
      );
      southAsiaFault("sangamHeroine", nameCulture === "tamil" && sangamHeroines.test(latin), latin);
      // Begum, a lady's title of the later Sultanate and the Mughals; the lineage bynames as surnames; one
      // Arabic spelling of the Urdu Salim (سليم), not the Arab Salem's (سالم).
      southAsiaFault(
        "begumBefore1500",
        nameCulture === "southasiaMuslim" && birth < 1500 && / Begum$/.test(latin),
        `${birth} ${latin}`,
      );
      southAsiaFault(
        "muslimLineageSurnameBefore1800",
        (nameCulture === "southasiaMuslim" || person.profile === "southasiaMuslim") &&
          birth < 1800 &&
          muslimLineageSurnames.test(latin),
        `${birth} ${latin}`,
      );
      // Before surnames a Muslim man was known as his father's son (Salim bin Rashid), a woman as her father's
      // daughter (bint) or by a lady's title: never bin for a woman nor bint for a man, nor a father of one's own name.
      const binFather = / (bint?) (\S+)$/.exec(latin);
      southAsiaFault(
        "muslimFatherAsSurnameBefore1800",
        nameCulture === "southasiaMuslim" &&
          birth < 1800 &&
          (muslimFathersAsSurnames.test(latin) ||
            (binFather !== null && (binFather[1] === "bin") === female) ||
            (binFather !== null && latin.startsWith(binFather[2] + " "))),
        `${birth} ${female ? "F" : "M"} ${latin}`,
      );
      southAsiaFault(
        "muslimTribalSurnameBefore1800",
        nameCulture === "southasiaMuslim" && birth < 1800 && muslimTribalSurnames.test(latin),
        `${birth} ${latin}`,
      );
      southAsiaFault(
        "givenNameOfArabTableCharacters",
        (nameCulture === "southasiaMuslim" || person.profile === "southasiaMuslim") &&
          otherArabicSpelling.has(name.split("·")[0]!),
        `${latin} ${translate(name, "ar")}`,
      );
      southAsiaFault(
        "casteSurnameBefore1800",
        ["india", "tamil"].includes(nameCulture) && birth < 1800 && casteSurnames.test(latin),
        `${birth} ${latin}`,
      );
    }
    southAsiaFault("buddhistBefore450BC", birth < -450 && buddhistNames.test(latin), `${birth} ${latin}`);
    southAsiaFault("casteWordInHindi", translate(name, "hi").includes("जुलाह"), translate(name, "hi"));
    southAsiaFault("insultingByname", insultingBynames.test(latin), latin);
    southAsiaFault("romanceInsult", romanceInsults.test(latin), latin);
    southAsiaFault("retiredName", retiredSouthAsian.test(latin), latin);
    // Hindi joins a place byname to the name with का for a man and की for a woman (घाटी की Guaraca), whatever
    // the lists say of the given name, which men and women may share (a full name borne by both reads as the
    // bearer's remembered last, and is left out).
    const placeByname = leadingByname(name, nameCulture);
    const placeWords =
      placeByname && !/之[子女]$/.test(placeByname[0]) ? bynameForms[placeByname[0]]?.[hindiIndex] : undefined;
    if (placeWords !== undefined && !bothSexes.has(name)) {
      const hindi = translate(name, "hi");
      const joined = hindi.startsWith(placeWords + " ") ? hindi.slice(placeWords.length + 1).split(" ")[0] : undefined;
      southAsiaFault(
        "hindiPlaceBynameOfOtherSex",
        (joined === "का" && female) || (joined === "की" && !female),
        `${female ? "F" : "M"} ${hindi}`,
      );
    }
    // Europe, the Levant and North Africa: each land's own peoples.
    if (key === "europe" && country !== null && europeanPeopleOf[country]) {
      // The Slavs of the Danube plain before the Magyars and before the Vlachs (the early Slavic lists); the
      // Franks of the Low Countries before the towns.
      const slavs = country === "RO" && birth < 880;
      const people =
        country === "HU" && birth < 900
          ? "czech"
          : country === "NL" && birth < 1200
            ? "german"
            : country === "RO" && birth < 1820 && peopleNames.europe!.romanianOld
              ? "romanianOld"
              : europeanPeopleOf[country]!;
      // The Low Countries: patronymics before the register of 1811, the towns' fixed names beside them.
      const own = slavs
        ? new Set(nameTables().cultureNames.russian!.flat())
        : country === "NL" && birth >= 1200
          ? new Set(
              ["dutch", "dutchPatronymic", "dutchTowns"].flatMap((group) =>
                peopleNames.europe![group] ? [...membersOf("europe", group)] : [],
              ),
            )
          : membersOf("europe", people);
      const feminine = new Map([...daughterFormsOf("europe")].map(([man, woman]) => [woman, man]));
      // The Slavs were their fathers' sons and daughters (Yaroslav son of Tverdislav): the given name is read.
      const foreign = parts.some(
        (part) =>
          !(slavs && /之[子女]$/.test(part)) && !own.has(feminine.get(part) ?? europeListForms.get(part) ?? part),
      );
      count(region, "Central Europe: a name of another people than the land's", foreign);
      if (foreign) note("europe", country + " " + birth + " " + latin);
      count(
        region,
        "Central Europe: Nordic names",
        latin.split(" ").some((word) => nordicNames.has(word)),
      );
    }
    if (key === "british" && country === "IE" && birth < 1600) {
      const english = parts.some((part) => membersOf("british", "english").has(part));
      count(region, "Ireland before 1600: English names", english);
      if (birth < 1170) count(region, "Ireland before the Normans: English names", english);
    }
    if (key === "russian" && (country === "UA" || country === "BY")) {
      // A name alone (before the Rus') has no surname, whatever its ending (Yaroslav).
      const russianSurname = parts.length > 1 && /(夫|娃)$/.test(parts.at(-1) ?? "");
      count(region, "Ukraine/Belarus: Russian surnames", russianSurname);
      if (birth < 1800) count(region, "Ukraine/Belarus before 1800: Russian surnames", russianSurname);
    }
    if (["SY", "LB", "JO", "PS", "IL"].includes(country ?? "") && birth < 650) {
      count(region, "Roman and Byzantine Levant: Iranian names", nameCulture === "iran");
    }
    // The Mediterranean and West Asia: each land's own peoples in their ages, a city byname of the land.
    if (key === "mediterranean" || nameCulture === "mediterranean") {
      const city = / of ([A-Z][a-z]+)$/.exec(latin)?.[1];
      if (city !== undefined && cityLands[city] !== undefined) {
        const elsewhere = !cityLands[city]!.includes(country ?? "");
        count(region, "Mediterranean: a city byname of another land", elsewhere);
        if (elsewhere) note("cityElsewhere", country + " " + birth + " " + latin);
      }
      if (latin.includes(" bar ") || latin.includes(" brat ") || /^(bar|brat) /.test(latin))
        count(region, "Aramaic: bar/brat left as a name", true);
      else if (["SY", "LB", "JO", "PS", "IL"].includes(country ?? ""))
        count(region, "Aramaic: bar/brat left as a name", false);
    }
    if (key === "mediterranean" && ["GR", "BG", "AL", "IT"].includes(country ?? "")) {
      if (birth < -1600)
        count(region, "Aegean and Balkans before 1600 BC: names of a later people", nameCulture !== "early");
      if (country === "GR" && birth >= -1600 && birth < -1100)
        count(region, "Mycenaean Greece: names of a later age", !mycenaeanGiven().has(parts[0]!));
      if (country === "BG" && birth >= -1600)
        count(region, "Thrace: Greek or Roman names", !thracianGiven().has(parts[0]!));
      if (country === "GR" && birth >= -1100 && birth < -146)
        count(region, "Greece before 146 BC: Roman names", romanGiven().has(parts[0]!));
    }
    if (nameCulture === "west" && birth < 1900) {
      const written = name.split("·");
      count(
        region,
        "Arab lands before 1900: a father's name without ibn or bint",
        written.length === 2 && arabMen.has(written[1]!),
      );
    }
    if (key === "westAncient" && country === "SY") {
      count(
        region,
        "Syria before 200 BC: a Sumerian name or a Mesopotamian city's byname",
        /^(Lu|Ur|Geme)-|\bof (Ur|Uruk|Lagash|Nippur|Eridu|Kish|Isin|Larsa|Sippar|Babylon|Ashur)$/.test(latin),
      );
      if (/^(Lu|Ur|Geme)-|\bof (Ur|Uruk|Lagash|Nippur|Eridu|Kish|Isin|Larsa|Sippar|Babylon|Ashur)$/.test(latin))
        note("syria", birth + " " + latin);
    }
    if (key === "persian") {
      if (country === "AF") count(region, "Afghanistan: Iranian city nisbas", iranianNisbas.test(name));
      if (country === "IR" && birth < 1925)
        count(
          region,
          "Iran before 1925: a surname of the registers",
          parts.some((part) => iranianSurnames.has(part)),
        );
      const arabic = localizedName(name, "ar");
      count(region, "Persian names in Latin letters in Arabic", arabic === null || /[A-Za-z]/.test(arabic));
    }
    // West Asia, second reading: bynames translated, each land's own names and nisbas.
    if (nameCulture === "turkish" && birth < 1934)
      count(region, "Turks before 1934: a byname in its Turkish form", turkishBynameForm.test(latin));
    // The Aramaeans of the ages before the caliphs; under them the Syriac Christians bear the Bible's names.
    if (["SY", "LB", "JO"].includes(country ?? "") && key !== "west" && nameCulture === "mediterranean") {
      count(region, "Aramaeans of Syria: Judean names", judeanNames.test(latin));
      if (judeanNames.test(latin)) note("judeanInSyria", country + " " + birth + " " + latin);
    }
    if (key === "persian" && female && birth < 1925)
      count(region, "Iran before 1925: a woman without her father's name", !name.includes("之女"));
    if (nameCulture === "west") {
      const nisba = / (al-[A-Z][a-z]+)$/.exec(latin)?.[1] ?? "";
      if (arabCityNisbas[nisba] !== undefined) {
        const elsewhere = !arabCityNisbas[nisba]!.includes(country ?? "");
        count(region, "Arab lands: a city's nisba of another land", elsewhere);
        if (elsewhere) note("nisbaElsewhere", country + " " + birth + " " + latin);
      }
    }
    if (nameCulture === "mediterranean")
      count(region, "Greek world: a one-name famous woman", oneNameFigures.has(latin.split(" ")[0]!));
    if (person.region === "北非") {
      count(region, "North Africa: born in Anatolia", person.place === "安纳托利亚");
      if (birth >= 1517 && birth < 1912)
        count(region, "Ottoman North Africa: Turkish names", nameCulture === "turkish");
      if (country === "SD" && birth >= 640 && birth < 1400) {
        count(region, "Christian Nubia: Arabic names", nameCulture === "west");
      }
    }
    const words = latin.split(" ");
    if (key === "iberian" && (country === "ES" || country === "PT")) {
      // Juan Gómez in Spain, João Gomes in Portugal.
      const other = country === "ES" ? portugueseWords : castilianWords;
      const foreign = words.some((word) => other.has(word) || (country === "PT" && /ez$/.test(word)));
      count(region, "Iberia: a word of the other land's names", foreign);
      if (foreign) note("iberia", country + " " + birth + " " + latin);
    }
    count(region, "A commoner with a byname of a duchy, kingdom or capital", nobleByname.test(latin));
    if (key === "europe" && country === "NL" && birth >= 1200 && birth < 1811) {
      const surname = words.at(-1) ?? "";
      count(region, "Low Countries before 1811: a woman with a son's name", female && /(sen|zoon|sz)$/.test(surname));
      if (birth < 1500) count(region, "Low Countries before 1500: a fixed surname", dutchFixed.has(surname));
      else count(region, "Low Countries 1500-1810: a fixed surname", dutchFixed.has(surname));
    }
    if (key === "europe" && country === "RO" && birth < 1820)
      count(region, "Romania before 1820: an -escu surname", /escu$/.test(latin));
    // A father bears his name only from the years it is borne: Ion, Gheorghe and Vasile from 1000.
    if (key === "europe" && country === "RO" && birth < 1000)
      count(
        region,
        "Romania before 1000: a father of a later age's name",
        /(son|daughter) of (Ion|Gheorghe|Vasile)$/.test(latin),
      );
    if (key === "filipino") {
      const devotional = / (de los|dela|de la|del|de) \S+$/.test(latin);
      if (birth < 1849)
        count(
          region,
          "Philippines before 1849: a Spanish surname",
          !devotional && filipinoCatalogue.has(words.at(-1) ?? ""),
        );
      if (birth >= 1960) count(region, "Philippines since 1960: a grandparent's given name", filipinoOld.has(given));
    }
    if (key === "brazil" && birth >= 1600 && birth < 1700)
      count(region, "Brazil 1600-1699: a settler's name", !words.some((word) => brazilNonSettler.has(word)));
    if (
      key === "spanish" &&
      birth >= 1600 &&
      (country === "GT" || country === "BO" || country === "PE" || (country === "MX" && birth < 1700))
    ) {
      // Where the native peoples were most of the people: a surname or a name of their own.
      const native = nameCulture === "americaEarly" || words.some((word) => nativeSurnames.has(word));
      count(region, "Spanish America's native majorities: no native name", !native);
    }
    if (key === "north" && country === "CA" && birth < 1816)
      count(region, "Canada before 1816: English names", nameCulture === "north");
    if (key === "french" && birth < 1000)
      count(region, "France before 1000: Pierre, Jean or Paul", /^(Pierre|Jean|Paul) /.test(latin));
    if (key === "russian")
      count(region, "Russian column: Ukrainian or Belarusian letters", /[іїєґўІЇЄҐЎ]/.test(translate(name, "ru")));
    if (nameCulture === "andes" && country === "CL")
      count(region, "Mapuche before the registers: a lineage surname", mapucheLineage.has(words.at(-1) ?? ""));
    if (key === "spanish" && country === "CL" && birth >= 1850)
      count(region, "Chile since 1850: a Mapuche lineage surname", mapucheLineage.has(words.at(-1) ?? ""));
    if (nameCulture === "andes" && mapucheGiven.has(parts[0]!) && birth < 1850)
      count(region, "Mapuche before 1850: more than one name", parts.length > 1);
    if (key === "british" && country === "IE") {
      // "son of" and "daughter of" are words of the language: Lorcán hijo de Áed, not Lorcán mac Áeda.
      const shown = translate(name, "es");
      count(region, "Irish mac or ingen left in Spanish", /\b(mac|ingen) /.test(shown));
      if (/\b(mac|ingen) /.test(shown)) note("irish", shown);
    }
    // Europe: fathers' names and city bynames in their ages, and in the reader's words.
    if (key === "russian" && nameCulture === "russian" && birth < 1700)
      count(
        region,
        "Rus' before 1700: a full -vich or -vna father's name",
        parts.some((part) => rusFullFathers.has(part.replace(/夫娜$/, "维奇"))),
      );
    if (key === "russian" && /之[子女]/.test(name)) {
      const shown = translate(name, "ru");
      count(region, "Russian column: a father's byname in Latin letters", /[A-Za-z]/.test(shown));
      if (/[A-Za-z]/.test(shown)) note("russianFather", shown);
    }
    if (key === "russian" && birth < 986)
      count(region, "Rus' before the baptism: the church name Boris", name.includes("鲍里斯"));
    if (key === "british" && country === "IE") {
      // One form in each language: the father's byname in the reader's words, English too; a woman no son.
      const shown = [latin, ...fullLanguages.map((language) => translate(name, language))];
      const particle = shown.some((text) => /\b(mac|ingen) /.test(text));
      count(region, "Irish mac or ingen left in a language", particle);
      if (particle) note("irishParticle", latin);
      count(region, "Ireland: a woman named as a son", female && /(^| )(mac|Mac|Ó) |\bson of\b/.test(latin));
    }
    if (key === "europe" && country === "RO") {
      const shown = [latin, ...fullLanguages.map((language) => translate(name, language))];
      const left = shown.find((text) => /\b(al|a) lui\b/.test(text));
      count(region, "Romanian al lui or a lui left in a language", left !== undefined);
      if (left !== undefined) note("romanianLui", left);
    }
    const colony = colonyByname.exec(latin)?.[1];
    if (colony !== undefined) {
      count(region, "Greek colony byname before the founding", birth < colonyFounded[colony]!);
      if (birth < colonyFounded[colony]!) note("colonyEarly", birth + " " + latin);
    }
    if (name.includes("奥德索斯"))
      count(region, "Odessos in Russian as the modern city", /Одесса/.test(translate(name, "ru")));
    // Western Europe: names and places in the forms of the person's own age.
    const vernacular = vernacularFrom[nameCulture];
    if (vernacular !== undefined && birth < vernacular[0]) {
      const later = vernacular[1].test(latin);
      count(region, "Western Europe: a given name in the vernacular form of a later age", later);
      if (later) note("vernacularEarly", birth + " " + latin);
    }
    for (const [byname, first, last] of placeNamed) {
      if (!byname.test(latin)) continue;
      const outside = birth < first || birth > last;
      count(region, "A place byname outside the years the place bore that name", outside);
      if (outside) note("placeNamed", birth + " " + latin);
    }
    if (["italian", "french", "iberian", "british"].includes(nameCulture) && latin.includes(" of ")) {
      // Italian elides di before a vowel in a town's name (Guido d'Arezzo).
      const shown = translate(name, "it");
      count(region, "Italian: di before a vowel in a European town's name", /\bdi [AEIOU]/.test(shown));
      if (/\bdi [AEIOU]/.test(shown)) note("italianDi", shown);
    }
    if (["italian", "british", "french"].includes(nameCulture))
      count(region, "Early medieval Europe: a famous full name", westernFamous.test(latin));
    // The German lands and England before about 1100: their names in the forms of their own records.
    if (nameCulture === "europe" && birth < 1100) {
      const later = germanLater.test(latin);
      count(region, "German lands before 1100: a name in a later German spelling", later);
      if (later) note("germanLater", birth + " " + latin);
    }
    if (nameCulture === "british" && country !== "IE" && birth < 1100) {
      const later = englishLater.test(latin);
      count(region, "England before 1100: a name in a later English spelling", later);
      if (later) note("englishLater", birth + " " + latin);
      // Godwine, Godgifu: the converts' names, none before the missions (597-650).
      if (birth < 650) count(region, "England before 650: a God- name of the converts", /^God/.test(latin));
    }
    if (nameCulture === "british")
      count(
        region,
        "Anglo-Saxon England: a king's, queen's or earl's name with his house",
        angloSaxonFamous.test(latin),
      );
    // Western and Central Europe 500-1099: a given name that a large share of its people's pool gives.
    if (["europe", "british", "iberian", "italian", "french"].includes(nameCulture) && birth >= 500 && birth < 1100) {
      const shown = parts[0] ?? "";
      const thin = givenShare(nameCulture, birth, female, shown) > 0.3;
      count(region, "Early medieval Europe: a given name of over 30% of its pool", thin);
      if (thin) note("thinPool", nameCulture + " " + birth + " " + latin);
    }
    if (nameCulture === "iberian")
      count(region, "Iberia: a Visigothic queen's name", /^(Egilona|Goiswintha)\b/.test(latin));
    count(region, "The god Apollo as a given name", /^Apollo\b/.test(latin));
    if (parts.some((part) => birthOrderParts.has(part)))
      count(region, "Russian birth-order name without son or daughter", !/(сын|дочь)/.test(translate(name, "ru")));
    if (key === "north" && !female && birth >= 1990)
      count(region, "North America since 1990: a boy with a mid-century name", midCenturyBoys.has(given));
    if (person.region === "美洲" && birth >= 1500 && birth < 1600) {
      count(region, "Americas 1500s European", ["spanish", "brazil", "iberian"].includes(nameCulture));
    }
    // The mainland had no Spaniards before Cortés landed (1519); the islands had them from the 1490s.
    if (key === "spanish" && person.place !== "加勒比海沿岸" && birth < 1519)
      count(region, "Spanish America's mainland before the conquest: a Spanish name", nameCulture === "spanish");
    // West Asia, the Horn and the Swahili coast, third reading.
    if (nameCulture === "west" && female && birth < 1900) {
      // After bint the nisba is her father's.
      const nisba = /(?<! bint) al-(\S+)$/.exec(latin)?.[1] ?? "";
      if (arabManNisbas.has(nisba) || arabWomanNisbas.has(nisba))
        count(westAsia, "Arab women before 1900: a nisba in its man's form", arabManNisbas.has(nisba));
    }
    if (nameCulture === "west") {
      count(westAsia, "Arabic lists: Omar beside the lists' other spellings (Umar)", /\bOmar\b/.test(latin));
      count(
        westAsia,
        "Arabic lists: Karim alone, or Abdullah beside Abd al-",
        /(?<!al-)\bKarim\b|\bAbdullah\b/.test(latin),
      );
    }
    const nisba = translatedNisba.exec(latin)?.[1] ?? "";
    // A nisba is a name: it goes in the script of the personal names, which these languages leave in Latin
    // letters for want of forms of the Arabic lists' names.
    if (nameCulture === "west" && (arabManNisbas.has(nisba) || arabWomanNisbas.has(nisba)))
      count(
        westAsia,
        "Arab nisbas in another script than the personal names in Japanese, Russian, Korean, Hindi or Thai",
        ["ja", "ru", "ko", "hi", "th"].some((language) => {
          const shown = translate(name, language);
          return /[A-Za-z]/.test(shown.replace("al-" + nisba, "")) !== shown.includes("al-" + nisba);
        }),
      );
    if (key === "swahili" && /\bShakila\b/.test(latin))
      count(westAsia, "Swahili: Shakila written شاكرة in Arabic", translate(name, "ar").includes("شاكرة"));
    if ((key === "persian" || (key === "iran" && person.place === "伊朗高原")) && birth < 901) {
      const muslim = nameCulture === "persian";
      count(westAsia, birth < 651 ? "Iran before 651: Muslim names" : "Iran 651-900: Muslim names", muslim);
    }
    if (key === "swahili" && birth < 1100)
      count(westAsia, "Swahili coast before 1100: Muslim names", nameCulture === "swahili");
    if (key === "eastafrica" && country === "ET") {
      if (birth < 500) count(westAsia, "Ethiopia before 500: a church compound", geezChurchCompound.test(latin));
      if (birth < 1300) count(westAsia, "Ethiopia before 1300: a Marian compound", marianCompound.test(latin));
    }
    if (key === "eastafrica" && country === "UG" && female) {
      const clan = latin.split(" ").at(-1)!;
      if (latin.includes(" ") && (gandaMenClans.has(clan) || gandaWomenClans.has(clan)))
        count(westAsia, "Uganda: a Ganda woman with a man's clan name", gandaMenClans.has(clan));
    }
    if (key === "persian" && country === "IR" && birth < 1925 && !female)
      count(westAsia, "Iran before 1925: a town's or a sayyid's nisba as a surname", persianTownNisba.test(latin));
    if (female && ["west", "persian", "swahili"].includes(nameCulture))
      count(westAsia, "Fatima or Zahra daughter of Muhammad", prophetsDaughter.test(latin));
    if (female && nameCulture === "southasiaMuslim")
      count(westAsia, "South Asian Muslim women: Syed", /\bSyed\b/.test(latin));
    if (nameCulture === "iran")
      count(
        westAsia,
        "Ancient Iran: Irdabama, or a byname of Bactria or Sogdiana outside them",
        /^Irdabama\b/.test(latin) ||
          (/ of (Bactria|Sogdiana)$/.test(latin) && !["AF", "UZ", "TJ"].includes(country ?? "")),
      );
    // Names the readers marked serious: a kingdom as a commoner's byname, a place byname in years the place did
    // not bear that name, a name that reads as a word of a shown language, an Arabic name in Aksum.
    if (nameCulture === "british" && latin.includes(" of "))
      count(
        marked,
        "England: a kingdom as a commoner's byname (Wessex, Mercia; Kent before 826)",
        / of (Wessex|Mercia|Northumbria|East Anglia)$/.test(latin) || (/ of Kent$/.test(latin) && birth <= 825),
      );
    const dated = placeYears.find(([byname]) => byname.test(latin));
    if (dated) {
      const outside = birth < dated[1] || birth > dated[2];
      count(marked, "A place byname outside its years (Majapahit, Pasargadae, Heliopolis, Fars, Faras)", outside);
      if (outside) note("placeYears", birth + " " + latin);
    }
    count(
      marked,
      "A name that reads as a word of a shown language (Sie, Banu, Lusa, Owa, Cattan, Boğazlı)",
      /^(Sie|Banu|Lusa|Owa|Cattan)\b|\b(Sie|Banu|Lusa|Owa|Cattan)$/.test(latin) ||
        (latin.includes(" of the Straits") && translate(name, "tr").includes("Boğazlı")),
    );
    if (key === "eastafrica" && birth < 622)
      count(marked, "Ethiopia before Islam: the Arabic name Saadat", /\bSaadat\b/.test(latin));
    if (key === "africa" && birth < 1900) {
      const own = (people: string) => westAfricanPeoples[people]!.split(" ").includes(given);
      if ((own("yoruba") && birth < 1860) || own("igbo"))
        count(
          marked,
          "West Africa before the registers: a family name (Yoruba before 1860, Igbo before 1900)",
          latin.includes(" "),
        );
      if (own("yoruba"))
        count(marked, "Yoruba before 1900: the short forms Femi and Tunde", /^(Femi|Tunde)\b/.test(latin));
    }
    // East Asia, names by generation: a Chinese born before the only children with their names, one born
    // since 1990 with a name of the new state's campaigns or the grandmothers' fashion; a Vietnamese of the
    // Đinh and Lý ages with the middle names Văn, Hữu and Thị or a name of a later age.
    if (key === "chinaModern") {
      const given = name.slice(-2);
      if (birth < 1975) count(eastAsia, "China 1949-1974: a name of the only children", onlyChildFashion.test(given));
      if (birth >= 1990)
        count(eastAsia, "China since 1990: a name of the 1950s and 1960s", revolutionFashion.test(given));
    }
    if (key === "vietnam" && nameCulture === "vietnam" && birth < 1250) {
      const given = name.slice(1);
      count(eastAsia, "Vietnam before 1250: Văn, Hữu, Thị or a later age's name", laterVietnamese.test(given));
    }
    if (["chinaModern", "korea", "japan", "vietnam"].includes(key) && birth >= 1900)
      count(
        eastAsia,
        "East Asia since 1900: a famous person's full name, in characters or Latin letters",
        famousOfOurTime.has(bare(name)) || famousOfOurTimeIn(key).has(foldLatin(latin).replaceAll(" ", "")),
      );
  }

  const total = people.length;
  const lines = [`cards ${total}`];
  for (const [kind, value] of Object.entries(faults))
    lines.push(`${kind}: ${perThousand(value, total)} per 1,000 (${value})`);
  for (const [key, [bad, all]] of Object.entries(ruler))
    lines.push(`rulers and gods, ${key}: ${Math.round((100 * bad) / all)} % of ${all}`);
  for (const [key, [bad, all]] of Object.entries(region))
    lines.push(`${key}: ${Math.round((100 * bad) / all)} % of ${all}`);
  for (const [kind, value] of Object.entries(southAsiaFaults))
    lines.push(`South Asia, ${kind}: ${perThousand(value, total)} per 1,000 (${value})`);
  for (const [key, [bad, all]] of Object.entries(westAsia))
    lines.push(`${key}: ${perThousand(bad, all)} per 1,000 (${bad} of ${all})`);
  for (const [key, [bad, all]] of [...Object.entries(marked), ...Object.entries(eastAsia)])
    lines.push(`${key}: ${perThousand(bad, all)} per 1,000 (${bad} of ${all})`);
  for (const [kind, list] of Object.entries(examples)) lines.push(`  ${kind}: ${list.join(" | ")}`);
  console.log(lines.join("\n"));
  assert.ok(total > 29_000);
  assert.deepEqual(faults, {
    womanSon: 0,
    figureName: 0,
    figureNameInLatin: 0,
    blockedName: 0,
    listedFamousName: 0,
    listedFamousNameInLatin: 0,
    latinListedName: 0,
    englishInName: 0,
    japaneseGivenFirst: 0,
    turkishSurnameBefore1934: 0,
    girlOf2000sWithMidCenturyName: 0,
    chineseBynameAfterName: 0,
    earlyNameReadAsWord: 0,
    brandName: 0,
    llamaAsMonk: 0,
    barePlaceByname: 0,
    epithetMisfit: 0,
    earlyNameInKatakana: 0,
    kikuyuBefore500: 0,
    englishInInteriorBefore1775: 0,
    englishOnWestCoastBefore1840: 0,
    rusPrincelyNameBefore880: 0,
    rusFatherNameBefore880: 0,
    epithetPairMisfit: 0,
    sandEpithet: 0,
    japanesePlaceEpithet: 0,
    vietnameseEarlyDawn: 0,
    earlyLaterWord: 0,
    muslimNameBeforeIslam: 0,
    egyptianNamedTheEgyptian: 0,
    portugueseInBrazilBefore1532: 0,
    settlerBeforeSettlement: 0,
    vulgarWordInName: 0,
    earlyShownWord: 0,
    spanishPrimeroUncut: 0,
    turkishCompoundBare: 0,
    germanEveningAdjective: 0,
    finchAndSparrow: 0,
    bluePlantEpithet: 0,
    pineWherePinesGrowNot: 0,
    noOnesName: 0,
    mayaCalendarNameBefore600: 0,
    muslimFatherBefore660: 0,
    arabicIbnBetweenNames: 0,
    turkishShownInEnglishSpelling: 0,
    frenchDeBeforeVowel: 0,
    italianDiBeforeVowelPlace: 0,
    muslimFatherOfOwnName: 0,
    nameInTwoScripts: 0,
  });
  for (const [key, [bad]] of Object.entries(ruler)) assert.equal(bad, 0, "rulers and gods, " + key);
  for (const [kind, value] of Object.entries(southAsiaFaults)) assert.equal(value, 0, "South Asia, " + kind);
  const share = (key: string) => region[key]![0] / region[key]![1];
  // Before the Khalji raids only the traders from the coast.
  assert.ok(share("Deccan plateau 1200-1299: a Muslim name") < 0.1);
  assert.equal(share("West Africa mixed peoples"), 0);
  assert.equal(share("Aboriginal Australians with Polynesian names"), 0);
  assert.equal(share("Great Lakes"), 0);
  assert.equal(share("Myanmar with Malay or Javanese names"), 0);
  assert.equal(share("Guatemala with Nahuatl names"), 0);
  assert.equal(share("Quechua outside the Inca's reach and years"), 0);
  for (const kind of [
    "Sydney: a recorded individual's name",
    "Sydney clans outside the east coast and its years",
    "Myanmar with Khmer names",
    "Jamaica and Haiti under England and France with Spanish names",
    "Nicaragua with Maya names",
    "Malaysia with Indonesian names",
    "Mesoamerica with a god's epithet",
    "Andean place byname outside its land",
  ])
    assert.equal(share(kind), 0, kind);
  // A few cards in the sample: the draws give about a tenth.
  assert.ok(share("Mexico 1535-1599 without a Christian name") < 0.4);
  assert.equal(share("Polynesia after 1850 with a byname"), 0);
  // The settlers and the baptised: a tenth of Brazil's coast, a quarter to a half of Hispaniola's people.
  assert.ok(share("Caribbean and Brazil 1500-1549 Iberian") < 0.4);
  assert.ok(share("Pakistan/Bangladesh Hindu") < 0.15);
  for (const kind of [
    "South Asia: Sanskrit names before the Indo-Aryans",
    "South Asia: a family name before 1000",
    "South Asia: a Tamil caste name outside the Tamil lists",
    "Tamil before 1900: a king's title or house as a name",
    "Tamil before 1600: a father's name read as a surname",
    "Tamil: a father's name the same as the own",
    "South Asia: a name in Latin letters in Hindi",
    "South Asian Muslims: a name in Latin letters in Arabic",
    "South Asian Muslims: Syed after the given name",
    "South Asian Muslims: Abdul alone",
    "South Asian Muslim women before 1900: a surname or man's title",
    "South Asian Muslims before 1900: Islam as a surname",
    "Tamil women: a man's caste name",
    "Sri Lankan Tamils: a caste name of Tamil Nadu",
    "Tamil: the honorific Thiru as a name",
    "Deccan: a family name of the Ganges plain",
    "South Asia before 1600: a modern short form",
  ])
    assert.equal(share(kind), 0, kind);
  const sinhalese = share("Sri Lanka: Sinhalese names");
  assert.ok(sinhalese > 0.6 && sinhalese < 0.95, "Sri Lanka: Sinhalese names " + sinhalese);
  // Beside the Muslims of every land from 1200, a share rising to about half by the nineteenth century.
  const muslims = share("Punjab, Sindh and East Bengal 1500-1946: Muslim names");
  assert.ok(muslims > 0.4 && muslims < 0.75, "Punjab, Sindh and East Bengal: " + muslims);
  assert.ok(share("Americas 1500s European") < 0.7);
  assert.equal(share("Central Europe: a name of another people than the land's"), 0);
  assert.equal(share("Central Europe: Nordic names"), 0);
  // The Pale and the Anglo-Norman towns from 1170, the plantations from 1600.
  assert.ok(share("Ireland before 1600: English names") < 0.25);
  assert.equal(share("Ireland before the Normans: English names"), 0);
  assert.equal(share("Ukraine/Belarus before 1800: Russian surnames"), 0);
  assert.ok(share("Ukraine/Belarus: Russian surnames") < 0.1);
  assert.equal(share("Roman and Byzantine Levant: Iranian names"), 0);
  assert.equal(share("North Africa: born in Anatolia"), 0);
  // The Ottoman garrisons and officials of Algiers, Tunis, Tripoli and Cairo.
  assert.ok(share("Ottoman North Africa: Turkish names") < 0.05);
  assert.equal(share("Christian Nubia: Arabic names"), 0);
  for (const kind of [
    "West Africa: Yoruba names outside south-west Nigeria and Benin",
    "West Africa before 1800: a Yoruba or Igbo name with a family name",
    "Ethiopia before 1270: Amharic names",
    "Ethiopia before 800 BC: names of another land's sounds",
    "Aksum and the Zagwe: a father's name read as a surname",
    "Ethiopia before 330: Christian names",
    "Ethiopian women named after the empresses",
    "Kush: names from outside Kush's lists",
    "Egypt: Khaemwaset, or a byname of the Nile",
    "Egypt: a place byname without its of (Riverbend)",
    "Egypt after 1070 BC: names of Deir el-Medina",
    "Swahili before 1900 without bin or binti",
    "Swahili before 1900: a name in Latin letters in Arabic",
    "Ottoman Turks: a name in Latin letters in Arabic",
    "Africa: a father's name the same as the own",
    "Mediterranean: a city byname of another land",
    "Aramaic: bar/brat left as a name",
    "Aegean and Balkans before 1600 BC: names of a later people",
    "Mycenaean Greece: names of a later age",
    "Thrace: Greek or Roman names",
    "Greece before 146 BC: Roman names",
    "Arab lands before 1900: a father's name without ibn or bint",
    "Iran before 1925: a surname of the registers",
    "Persian names in Latin letters in Arabic",
    "Afghanistan: Iranian city nisbas",
    "Syria before 200 BC: a Sumerian name or a Mesopotamian city's byname",
    "Iberia: a word of the other land's names",
    "A commoner with a byname of a duchy, kingdom or capital",
    "Low Countries before 1811: a woman with a son's name",
    "Low Countries before 1500: a fixed surname",
    "Romania before 1820: an -escu surname",
    "Philippines since 1960: a grandparent's given name",
    "France before 1000: Pierre, Jean or Paul",
    "Russian column: Ukrainian or Belarusian letters",
    "Mapuche before the registers: a lineage surname",
    "Mapuche before 1850: more than one name",
    "Irish mac or ingen left in Spanish",
    "Russian birth-order name without son or daughter",
    "North America since 1990: a boy with a mid-century name",
    "China before writing: a surname and given name",
    "China under the Shang and Zhou: not a single name",
    "China: a given name beginning with 公",
    "China before 1726: 邱",
    "Korea before 900: a family name",
    "Southeast Asia: a Thai title as a name",
    "Myanmar before the Pyu: Mon and Burmese names",
    "Southeast Asia after writing: a nature epithet",
    "Japanese: Chinese character forms",
    "Japanese: Simplified character forms",
    "Japanese: no after a surname",
    "Japan since 1990: a given name of the grandparents' generation",
    "Japan before 1900: a given name of the Taisho and Showa years",
    "Lingnan before the Qin: a name of the Zhou",
    "Shu and Ba before the Qin: a name of the Zhou",
    "Vietnam and Korea: the given name of a famous person",
    "Korean: a reading that is a word",
    "Indonesian: a name of the ages before writing that is a word",
    "Korea before 918: a family name",
    "Malays: bin or binti in Latin letters in Arabic",
    "Malays of the Jawi era: a Muslim name in Latin letters in Arabic",
    "Southeast Asia before 1300: a name in Arabic letters",
    "Pearl River women of the Qing: names of the 1960s",
    "East Africa before registration: a second name",
    "Kenya and Uganda before the Luo came: Luo names",
    "Aksum before 330: Tigrinya or Amharic names",
    "Nubia before 2000 BC: the invented early style",
    'Women living in Kush named "the Nubian woman"',
    "Nile: Naunakhte, or a byname of a workshop or field",
    "Nile: Chinese Horos as the god's name",
    "China before writing: names of another land's sounds",
    "South Asia before writing: names of another land's sounds",
    "Korea before 900: a Sino-Korean name of later ages",
    "Japan before 1875: a great court clan's name",
    "East and Southeast Asia: a Hindi byname of the other sex",
    "Turks before 1934: a byname in its Turkish form",
    "Aramaeans of Syria: Judean names",
    "Iran before 1925: a woman without her father's name",
    "Arab lands: a city's nisba of another land",
    "Greek world: a one-name famous woman",
    "East Africa's interior before the Bantu: names of another land's sounds",
    "Pacific coast of North America: names of another land's sounds",
    "Peru before its states: names of another land's sounds",
    "Laos before the Tai: a name read as Tai",
    "Thailand before the Tai: Tai names",
    "Hindi: a name before writing of another land in Devanagari",
    "Hindi: a woman's name before writing ending in a short i",
  ])
    assert.equal(share(kind), 0, kind);
  // Two of three in the papyri; the Greek names of the towns and the settlers the rest.
  assert.ok(share("Ptolemaic and Roman Egypt: Egyptian names") > 0.5);
  // The towns' burghers bore fixed names before 1811; the principales kept Spanish surnames before 1849.
  assert.ok(share("Low Countries 1500-1810: a fixed surname") < 0.5);
  assert.ok(share("Philippines before 1849: a Spanish surname") < 0.1);
  // The settlers' children were a minority of those born in seventeenth-century Brazil.
  assert.ok(share("Brazil 1600-1699: a settler's name") < 0.45);
  assert.ok(share("Spanish America's native majorities: no native name") < 0.6);
  assert.ok(share("Canada before 1816: English names") < 0.35);
  assert.ok(share("the Levant and Iraq 650-899: Arabic names") < 0.5);
  for (const kind of [
    "Spanish America's mainland before the conquest: a Spanish name",
    "Rus' before 1700: a full -vich or -vna father's name",
    "Russian column: a father's byname in Latin letters",
    "Rus' before the baptism: the church name Boris",
    "Irish mac or ingen left in a language",
    "Ireland: a woman named as a son",
    "Romanian al lui or a lui left in a language",
    "Greek colony byname before the founding",
    "Odessos in Russian as the modern city",
    "The god Apollo as a given name",
  ])
    assert.equal(region[kind]?.[0] ?? 0, 0, kind);
  for (const kind of [
    "Western Europe: a given name in the vernacular form of a later age",
    "A place byname outside the years the place bore that name",
    "Italian: di before a vowel in a European town's name",
    "Early medieval Europe: a famous full name",
    "Iberia: a Visigothic queen's name",
    "German lands before 1100: a name in a later German spelling",
    "England before 1100: a name in a later English spelling",
    "England before 650: a God- name of the converts",
    "Anglo-Saxon England: a king's, queen's or earl's name with his house",
    "Early medieval Europe: a given name of over 30% of its pool",
    "Romania before 1000: a father of a later age's name",
  ])
    assert.equal(region[kind]?.[0] ?? 0, 0, kind);
  const westAsiaShare = (kind: string) => westAsia[kind]![0] / westAsia[kind]![1];
  for (const kind of [
    "Arab women before 1900: a nisba in its man's form",
    "Arab nisbas in another script than the personal names in Japanese, Russian, Korean, Hindi or Thai",
    "Arabic lists: Omar beside the lists' other spellings (Umar)",
    "Arabic lists: Karim alone, or Abdullah beside Abd al-",
    "Swahili: Shakila written شاكرة in Arabic",
    "Iran before 651: Muslim names",
    "Ethiopia before 500: a church compound",
    "Ethiopia before 1300: a Marian compound",
    "Uganda: a Ganda woman with a man's clan name",
    "Iran before 1925: a town's or a sayyid's nisba as a surname",
    "Fatima or Zahra daughter of Muhammad",
    "South Asian Muslim women: Syed",
    "Ancient Iran: Irdabama, or a byname of Bactria or Sogdiana outside them",
  ])
    assert.equal(westAsiaShare(kind), 0, kind);
  for (const [kind, [bad]] of Object.entries(marked)) assert.equal(bad, 0, kind);
  // Converts were a minority of Iranians until about 900, and of the Swahili coast until about 1100.
  assert.ok(westAsiaShare("Iran 651-900: Muslim names") < 0.5);
  assert.ok(westAsiaShare("Swahili coast before 1100: Muslim names") < 0.5);
  for (const [kind, [bad]] of Object.entries(eastAsia)) assert.equal(bad, 0, kind);
});

test("no name of any culture's lists reads as a slur or a vulgar word", () => {
  const texts = (value: unknown): string[] =>
    typeof value === "string" ? [value] : value && typeof value === "object" ? Object.values(value).flatMap(texts) : [];
  const found: string[] = [];
  for (const [key, source] of Object.entries(authoredNameSources)) {
    // Every text of the source: the lists, the appended names, the women's titles and the forms of a byname.
    for (const list of texts(source)) {
      for (const entry of list.split("/")) {
        const word = vulgarIn(entry.split("=")[1] ?? "", key);
        if (word !== null) found.push(`${key} ${entry} (${word})`);
      }
    }
  }
  assert.deepEqual(found, []);
});

test("every byname's French and Italian forms elide, and its Arabic form writes بن and بنت after the name", () => {
  const at = (language: string) => namePartLanguages.indexOf(language);
  const found: string[] = [];
  for (const [byname, forms] of Object.entries(bynameForms)) {
    const french = forms[at("fr")]!;
    const italian = /(?<!\p{L})di ([AEIOUÀÈÉÌÒÙ]\p{L}*)/u.exec(forms[at("it")]!);
    const arabic = forms[at("ar")]!;
    if (/(?<!\p{L})(de|De) [AEIOUÂÊÎÔÛÉÈÀÄÖÜ]/u.test(french)) found.push(`${byname} fr ${french}`);
    if (italian !== null && !/figli[oa] di/.test(italian.input) && !italianDiKept.has(italian[1]!))
      found.push(`${byname} it ${italian.input}`);
    // The islander's epithet names no father: it keeps ابن.
    if (/^(ابن|ابنة) (?!الجزيرة)/.test(arabic)) found.push(`${byname} ar ${arabic}`);
  }
  assert.deepEqual(found, []);
});

// The lands first settled late: no one was born in New Zealand before the Polynesian voyagers' landfall
// (about 1250-1300).
const firstSettled: Readonly<Record<string, number>> = { NZ: 1250 };
// Place bynames by the years in which the place stood, was its people's and bore that name: Susa was Elamite
// until Cyrus took it (539 BC), Fars (the Arabic form of Parsa) from the Arab conquest (651),
// Ecbatana the Medes' seat from about 700 BC, Pasargadae built from 546 BC and a ruin after 330 BC; Kerma's
// town rose about 2500 BC, Egypt's town at Buhen about 2600 BC, the fort of Semna about 1870 BC; the Arawa
// people of New Zealand descend from the canoe's landing (about 1350), Ngāpuhi from Rāhiri's descendants (about
// 1600); Raiatea was settled about 1000. Ashur's town stood from about 2600 BC; Lagash and Eridu were left in the
// crisis of Samsu-iluna's reign (about 1720 BC) and not settled again as towns, Ur after about 450 BC.
const datedPlaceBynames: readonly (readonly [RegExp, number, number])[] = [
  [/ of Ashur$/, -2600, 9999],
  [/ of (Lagash|Eridu)$/, -999999, -1700],
  [/ of Ur$/, -999999, -450],
  [/ of Mari$/, -2900, -1750],
  [/ of Susa$/, -539, 9999],
  [/ of Fars$/, 651, 9999],
  [/ of Ecbatana$/, -700, 9999],
  [/ of Pasargadae$/, -546, -330],
  [/ of Kerma$/, -2500, 9999],
  [/ of Buhen$/, -2600, 9999],
  [/ of Semna$/, -1870, 9999],
  [/ of Te Arawa$/, 1350, 9999],
  [/ of Ngāpuhi$/, 1600, 9999],
  [/ of Raiatea$/, 1000, 9999],
];
// Place bynames of one land only: the towns of Egypt on a card born upriver in Kush, Kush's towns on a card
// born in Egypt, the peoples of New Zealand and the island of Raiatea elsewhere.
const placeBynameLands: readonly (readonly [RegExp, readonly string[]])[] = [
  [/ of (Thebes|Memphis|Coptos|Abydos|Heliopolis|Elephantine|Bubastis|Sais|the Delta|Oxyrhynchus|Hermopolis)$/, ["EG"]],
  [/ of (Kerma|Napata|Meroë|Dongola)$/, ["SD"]],
  [/ of (Te Arawa|Ngāpuhi)$/, ["NZ"]],
  [/ of Raiatea$/, ["POLY"]],
];
// Towns under the names of a later age: Tivoli and Arezzo were Tibur and Arretium in the Latin records until
// the vernacular was written (about 1100), Lugo and Astorga Lucus and Asturica until the Romance charters (900).
const laterTownNames: readonly (readonly [string, RegExp, number])[] = [
  ["italian", / of (Tivoli|Arezzo)$/, 1099],
  ["iberian", / of (Lugo|Astorga)$/, 899],
];

test("birthplaces and the places of bynames were settled, their people's and so named in the birth year", () => {
  const faults: Record<string, number> = {
    bornBeforeSettlement: 0,
    placeBynameOutOfYears: 0,
    placeBynameOutOfLand: 0,
    townByLaterName: 0,
  };
  const examples: Record<string, string[]> = {};
  const people = sample();
  for (const person of people) {
    const { name, profile: key, birth, id } = person;
    const latin = romanizedNames.get(name) ?? "";
    const country = countryOf(person);
    const [nation] = nationAndEra(person);
    const nameCulture = romanizedCultures.get(name) ?? key;
    const found: string[] = [];
    if (country !== null && birth < (firstSettled[country] ?? -Infinity)) found.push("bornBeforeSettlement");
    if (datedPlaceBynames.some(([byname, from, until]) => byname.test(latin) && (birth < from || birth > until)))
      found.push("placeBynameOutOfYears");
    if (placeBynameLands.some(([byname, lands]) => byname.test(latin) && !lands.includes(country ?? "")))
      found.push("placeBynameOutOfLand");
    if (laterTownNames.some(([culture, town, last]) => nameCulture === culture && birth <= last && town.test(latin)))
      found.push("townByLaterName");
    for (const kind of found) {
      faults[kind]!++;
      const list = examples[kind] ?? [];
      if (list.length < 4) list.push(`#${id} ${latin} (${nation}, ${birth})`);
      examples[kind] = list;
    }
  }
  const lines = Object.entries(faults).map(
    ([kind, value]) => `${kind}: ${perThousand(value, people.length)} per 1,000 (${value})`,
  );
  for (const [kind, list] of Object.entries(examples)) lines.push(`  ${kind}: ${list.join(" | ")}`);
  console.log(lines.join("\n"));
  assert.deepEqual(faults, {
    bornBeforeSettlement: 0,
    placeBynameOutOfYears: 0,
    placeBynameOutOfLand: 0,
    townByLaterName: 0,
  });
});

// Names of a later age on the first peoples of the Iranian plateau and the Nile, and names that read as a word of a
// language the game shows. The Medes and Persians before Alexander bore Old Iranian names (Bagadata, Mithrapata),
// not the Middle Persian ones of the Sasanian record (Roshanak, the -dukht names); the Egyptians of the first
// dynasties and the Old Kingdom no Middle or New Kingdom names (Nakht, Djehuty). Lema is "motto" in Spanish and
// Portuguese, Tatu "armadillo" in Portuguese; German writes a people's byname "vom Volk der Kaurna", where
// "von den Kaurna" reads as a thing taken from them.
test("ancient names fit their age, and no name reads as a word", () => {
  const middlePersian =
    /^(\S*dukht|Roshanak|Anoshag|Azarmig|Mihrnahid|Adurbad|Farrokh|Mahbod|Burzmihr|Gushnasp|Mihrag|Dadbeh|Mahdad|Wehdad|Bahram|Hormizd|Narseh|Babak|Denag|Shirin|Gordiya|Peroz)\b/;
  const laterEgyptian = /^(Nakht|Djehuty|Nakhtmin|Amenmose|Ramose|Pay|Hori|Paser|Ipuy|Menna)\b/;
  const romanceWords = new Set(
    "Salami Dama Lona Suma Monta Hato Lida Suda Lusa Basi Mini Sani Dosi Inni Ansa".split(" "),
  );
  const germanPeople =
    /\bvon den (Kaurna|Ngāpuhi|Te Arawa|Gadigal|Wangal|Burramattagal|Gweagal|Cammeraygal|Boorooberongal|Darug|Tharawal|Awabakal|Wiradjuri)\b/;
  const kinds: Record<string, [number, number]> = {};
  const count = (kind: string, bad: boolean) => {
    const row = kinds[kind] ?? [0, 0];
    row[0] += bad ? 1 : 0;
    row[1] += 1;
    kinds[kind] = row;
  };
  for (const person of sample()) {
    const { name, birth } = person;
    const latin = romanizedNames.get(name) ?? "";
    const culture = romanizedCultures.get(name) ?? person.profile;
    if (culture === "iran" && birth < -330)
      count("Iran before 330 BC: a Middle Persian name", middlePersian.test(latin));
    // Susa was the Elamites' city until Cyrus took it (539 BC).
    if (culture === "iran" && birth < -539) count("Iran before 539 BC: of Susa", / of Susa$/.test(latin));
    if (culture === "egypt" && birth < -2100)
      count("Egypt before 2100 BC: a Middle or New Kingdom name", laterEgyptian.test(latin));
    if (culture === "andes" || culture === "brazil")
      count("Andes and Brazil: Lema or Tatu, read as a word in Spanish or Portuguese", /^(Lema|Tatu)\b/.test(latin));
    // 旧 of a living thing, a star or a fire reads "former" (旧鹭 an ex-heron) in Chinese, Japanese, Korean,
    // Vietnamese, Indonesian, Turkish and Thai; of a place or a stone it is old.
    if (culture === "early" && name.includes("·"))
      count("Prehistoric epithets: old as former", /^Old(heron|sparrow|feather|star|fire|pine)\b/.test(latin));
    // Beside an epithet shown in Spanish, Portuguese or Italian the name is read as a word of the same sentence:
    // Salami, Dama "lady", Lona "canvas", Suma "sum", Monta "mating", Hato "herd", Lida "toil", Suda "sweats",
    // Lusa "Portuguese woman", Basi "bases", Sani "healthy", Dosi "doses", Inni "hymns", Ansa "handle".
    if (culture === "early" && name.includes("·"))
      count(
        "Prehistoric names read as a Spanish, Portuguese or Italian word",
        romanceWords.has(latin.split(" ").at(-1)!),
      );
    if ([...peopleBynames].some((byname) => name.includes(byname)))
      count("German: a people's byname as von den", germanPeople.test(translate(name, "de")));
  }
  // Thin pools: a culture's names for the men or the women of a country in a 500-year period (before 1500, ten
  // cards or more) of which one name makes up more than 60 %. Some are intended (few names are known of a
  // people), so the count is held, not asserted away.
  const pools = new Map<string, Map<string, number>>();
  for (const person of sample()) {
    if (person.birth >= 1500) continue;
    const culture = romanizedCultures.get(person.name) ?? person.profile;
    const key = [culture, countryOf(person) ?? "", Math.floor(person.birth / 500), person.female].join(" ");
    const given = person.name
      .split("的")
      .at(-1)!
      .replace(/^.*之[子女]/, "")
      .split("·")[0]!;
    const pool = pools.get(key) ?? new Map<string, number>();
    pool.set(given, (pool.get(given) ?? 0) + 1);
    pools.set(key, pool);
  }
  let thin = 0;
  let pooled = 0;
  for (const pool of pools.values()) {
    const counts = [...pool.values()];
    const cards = counts.reduce((a, b) => a + b, 0);
    pooled += cards;
    if (cards >= 10 && Math.max(...counts) > 0.6 * cards) thin += cards;
  }
  console.log(`Cards in a thin pool before 1500: ${perThousand(thin, pooled)} per 1,000 (${thin} of ${pooled})`);
  // 2.8 per 1,000 at this writing (5.8 before the Iranian and Sumerian lists were filled); room for other lists.
  assert.ok(thin / pooled < 0.004);
  const lines = Object.entries(kinds).map(
    ([kind, [bad, all]]) => `${kind}: ${perThousand(bad, all)} per 1,000 (${bad} of ${all})`,
  );
  console.log(lines.join("\n"));
  for (const [kind, [bad]] of Object.entries(kinds)) assert.equal(bad, 0, kind);
});
