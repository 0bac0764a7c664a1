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
import { famousByNumber, famousRows, lastCardNumber } from "../figures/lookup";
import { translate } from "../i18n/translate";
import { initModel } from "../model";
import { bynameForms } from "./data/namePartForms";
import { peopleNames } from "./data/namePeoples";
import { romanizedCultures, romanizedNames } from "./nameMemory";
import { daughterFormsOf } from "./names";
import { countryOf } from "./nations";
import { basePerson } from "./person";
import { leadingByname, localizedName } from "./romanize";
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
].join(" ");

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
    "Maria Ana Francisca Antônia Adriana Juliana Márcia Fernanda Patrícia Aline Sandra Camila Beatriz Letícia",
  nahuatl:
    "Ocelotl Ácatl Tochtli Mazatl Cóatl Técpatl Cuauhtli Xóchitl Citlali Miyahuatl Teotlalco Quetzalli Tiacapan Tlaco " +
    "Teicuh Yólotl Necahual Tonalli Atl Cihuaxóchitl Quiauhxóchitl Xoco Atotótl Miquiztli Ollin Quiahuitl Itzcuintli " +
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
    "Calli Tochtli Técpatl Mazatl Cóatl Cuauhtli Ocelotl Ollin Xóchitl Cipactli Quiahuitl Itzcuintli Ácatl Miquiztli",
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
// Women of the Greek world known by one name alone, whose name on a card reads as theirs.
const oneNameFigures = nameSet("Aspasia Sappho Phryne Hypatia Xanthippe Lais Corinna");
const mycenaeanGiven = peopleGiven("mediterranean", "mycenaean");
const thracianGiven = peopleGiven("mediterranean", "thracian");
const romanGiven = peopleGiven("mediterranean", "roman");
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
const membersOf = (key: string, people: string) =>
  new Set(Object.values(peopleNames[key]![people]!).join(" ").split(" "));
const mayaGiven = nameSet(otherPeoples.maya);
// Epithets of gods (Tezcatlipoca's Night Wind and Smoking Mirror, Venus's Morning Star) that no one bore.
const godsEpithets = /\b(Night Wind|Stone Mirror|Smoke|Morning Star)$/;
// Bynames naming a place, and the countries the place lies in.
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

const perThousand = (count: number, total: number) => Math.round((count * 10000) / total) / 10;

test("the names of 30,000 cards across the range", () => {
  const people = sample();
  const figures = new Set(famousRows.map((row) => bare(row[1])).filter((name) => name.length >= 2));
  const blocked = new Set(famousFullNames.split(" ").map(bare));
  const rulerSets = Object.fromEntries(
    Object.entries(rulersAndGods).map(([key, names]) => [key, new Set(names.split(" "))]),
  );
  const peopleOf = new Map<string, string>();
  for (const [people, names] of Object.entries(westAfricanPeoples))
    for (const name of names.split(" ")) peopleOf.set(name, people);

  const faults: Record<string, number> = {
    womanSon: 0,
    figureName: 0,
    blockedName: 0,
    englishInName: 0,
    japaneseGivenFirst: 0,
    turkishSurnameBefore1934: 0,
    girlOf2000sWithMidCenturyName: 0,
    chineseBynameAfterName: 0,
  };
  const ruler: Record<string, [number, number]> = {};
  const region: Record<string, [number, number]> = {};
  const count = (table: Record<string, [number, number]>, key: string, bad: boolean) => {
    const row = table[key] ?? [0, 0];
    row[0] += bad ? 1 : 0;
    row[1] += 1;
    table[key] = row;
  };
  const examples: Record<string, string[]> = {};
  const note = (kind: string, text: string) => {
    const list = examples[kind] ?? [];
    if (list.length < 4) list.push(text);
    examples[kind] = list;
  };

  for (const person of people) {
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
    // The name's parts in the order they were drawn: Chinese writes a byname before the name (肯特的伊迪丝).
    const leading = leadingByname(name, key);
    const parts = (leading === null ? name : leading[1] + "·" + leading[0]).split("·");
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
    if ((country === "PK" || country === "BD") && birth >= 1947)
      count(region, "Pakistan/Bangladesh Hindu", nameCulture === "india");
    // Europe, the Levant and North Africa: each land's own peoples.
    if (key === "europe" && country !== null && europeanPeopleOf[country]) {
      // The Slavs of the Danube plain before the Magyars; the Franks of the Low Countries before the towns.
      const people =
        country === "HU" && birth < 900
          ? "czech"
          : country === "NL" && birth < 1200
            ? "german"
            : europeanPeopleOf[country]!;
      const own = membersOf("europe", people);
      const feminine = new Map([...daughterFormsOf("europe")].map(([man, woman]) => [woman, man]));
      const foreign = parts.some((part) => !own.has(feminine.get(part) ?? part));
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
      const russianSurname = /(夫|娃)$/.test(parts.at(-1) ?? "");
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
    if (["SY", "LB", "JO"].includes(country ?? "") && nameCulture === "mediterranean") {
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
    if (person.region === "美洲" && birth >= 1500 && birth < 1600) {
      count(region, "Americas 1500s European", ["spanish", "brazil", "iberian"].includes(nameCulture));
    }
  }

  const total = people.length;
  const lines = [`cards ${total}`];
  for (const [kind, value] of Object.entries(faults))
    lines.push(`${kind}: ${perThousand(value, total)} per 1,000 (${value})`);
  for (const [key, [bad, all]] of Object.entries(ruler))
    lines.push(`rulers and gods, ${key}: ${Math.round((100 * bad) / all)} % of ${all}`);
  for (const [key, [bad, all]] of Object.entries(region))
    lines.push(`${key}: ${Math.round((100 * bad) / all)} % of ${all}`);
  for (const [kind, list] of Object.entries(examples)) lines.push(`  ${kind}: ${list.join(" | ")}`);
  console.log(lines.join("\n"));
  assert.ok(total > 29_000);
  assert.deepEqual(faults, {
    womanSon: 0,
    figureName: 0,
    blockedName: 0,
    englishInName: 0,
    japaneseGivenFirst: 0,
    turkishSurnameBefore1934: 0,
    girlOf2000sWithMidCenturyName: 0,
    chineseBynameAfterName: 0,
  });
  for (const [key, [bad]] of Object.entries(ruler)) assert.equal(bad, 0, "rulers and gods, " + key);
  const share = (key: string) => region[key]![0] / region[key]![1];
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
    "Turks before 1934: a byname in its Turkish form",
    "Aramaeans of Syria: Judean names",
    "Iran before 1925: a woman without her father's name",
    "Arab lands: a city's nisba of another land",
    "Greek world: a one-name famous woman",
  ])
    assert.equal(share(kind), 0, kind);
});
