// Rules of the name data: list sizes, Latin and native coverage, the forms that
// must not change, and the shape each culture's names take.
import assert from "node:assert/strict";
import { test } from "node:test";
import { natureNameParts } from "../draw/interest";
import { earlyOwnNames, retiredEarlyNames } from "./data/earlyRegions";
import { addedChineseGivenNameParts } from "./data/given";
import { authoredNameSources } from "./data/index";
import { bynameForms } from "./data/namePartForms";
import { parseEntries } from "./data/source";
import { composeName } from "./names";
import {
  cultureKeys,
  listsAt,
  namesAt,
  nameTables,
  nameTablesFromStored,
  pickFitting,
  romanizationOrder,
  splitSlash,
  storeNameTables,
} from "./nameTables";
import { pinyinTable } from "./romanize";

// Culture: profile, extra (or null) and final sizes (male/female/family), Latin map size (or null).
const sizes: Record<string, [string, string | null, string, number | null]> = {
  early: ["8/8/8", null, "1045/884/398", 113],
  chinaEarly: ["10/10/23", null, "144/157/81", null],
  chinaImperial: ["14/14/26", null, "2312/1708/86", null],
  chinaModern: ["12/12/20", null, "2455/2816/82", null],
  japan: ["10/10/9", "44/36/54", "54/46/63", 163],
  india: ["10/10/7", "30/30/38", "51/49/64", 178],
  indoModern: ["8/8/4", "24/24/24", "52/50/66", 176],
  southeast: ["8/8/5", "20/20/20", "50/45/32", 126],
  tamil: ["8/8/3", "20/20/18", "49/43/37", 155],
  iran: ["8/8/3", "20/20/17", "42/37/23", 104],
  persian: ["8/8/5", "25/24/23", "38/36/43", 122],
  swahili: ["8/8/4", "21/20/20", "29/28/24", 73],
  nileLate: ["6/7/3", "20/20/18", "52/43/28", 127],
  westAncient: ["8/8/4", "29/24/21", "60/47/27", 144],
  west: ["11/10/4", "28/28/30", "48/46/53", 151],
  mediterranean: ["9/9/4", "25/24/28", "76/51/87", 205],
  europe: ["12/11/9", "40/39/62", "128/105/114", 376],
  egypt: ["8/8/3", "24/20/20", "57/37/27", 127],
  africa: ["10/10/5", "29/28/30", "65/65/64", 185],
  americaEarly: ["8/8/4", "25/23/23", "84/68/46", 184],
  andes: ["7/7/3", "24/23/23", "60/53/36", 141],
  spanish: ["9/9/8", "31/30/38", "40/39/89", 168],
  north: ["8/8/7", "36/37/52", "44/55/59", 158],
  korea: ["32/30/30", "5/6/0", "62/52/36", 150],
  eastafrica: ["20/20/20", null, "67/57/70", 166],
  turkish: ["18/16/14", "0/0/6", "18/16/20", 55],
  russian: ["18/16/16", "6/5/0", "59/49/57", 183],
  british: ["18/16/18", "4/5/4", "69/53/72", 194],
  iberian: ["16/14/16", "0/5/4", "45/37/52", 134],
  italian: ["16/14/16", "0/5/4", "23/27/26", 76],
  french: ["16/14/16", "2/4/4", "43/26/24", 92],
  brazil: ["16/14/16", null, "24/19/34", 77],
  vietnam: ["18/16/16", "5/4/0", "61/50/16", 127],
  thai: ["16/15/14", "0/0/6", "32/31/20", 83],
  filipino: ["16/14/16", null, "33/30/27", 90],
  southasiaMuslim: ["18/16/16", null, "25/20/23", 70],
  ocean: ["8/8/4", "27/27/25", "53/45/67", 165],
};

// Native-script tables: language, culture, size and the script every form is written in.
const nativeTables: [string, string, number, RegExp][] = [
  ["ko", "korea", 150, /^[\uac00-\ud7a3]+$/],
  ["ru", "russian", 165, /^[\u0400-\u04ff]+$/],
  ["th", "thai", 83, /^[\u0e00-\u0e7f]+$/],
  ["hi", "india", 146, /^[\u0900-\u097f]+( [\u0900-\u097f]+)*$/],
  ["ar", "west", 153, /^[\u0600-\u06ff]+( [\u0600-\u06ff]+)*$/],
  ["ar", "persian", 122, /^[\u0600-\u06ff]+( [\u0600-\u06ff]+)*$/],
  // The names of the subcontinent's other peoples in Devanagari, and its Muslims' in Arabic script, bin and bint
  // among them.
  ["hi", "tamil", 117, /^[\u0900-\u097f]+$/],
  ["hi", "southasiaMuslim", 72, /^[\u0900-\u097f]+$/],
  ["ar", "southasiaMuslim", 72, /^[\u0600-\u06ff]+( [\u0600-\u06ff]+)*$/],
  // The Swahili coast's names, bin and binti among them.
  ["ar", "swahili", 75, /^[\u0600-\u06ff]+( [\u0600-\u06ff]+)*$/],
  // Turkish names, as the Ottomans wrote them and Arabic writes them still.
  ["ar", "turkish", 47, /^[\u0600-\u06ff]+$/],
];

// Cultures with appended names (they come last in the final lists): their sizes.
const appendedSizes: Record<string, string> = {
  chinaModern: "146/547/0",
  korea: "25/16/6",
  vietnam: "38/30/0",
  russian: "35/28/41",
  mediterranean: "42/18/55",
  iran: "14/9/3",
  westAncient: "23/15/2",
  egypt: "25/9/4",
  americaEarly: "51/37/19",
  eastafrica: "47/37/50",
  ocean: "18/10/38",
  north: "0/10/0",
  southasiaMuslim: "7/4/7",
  andes: "29/23/10",
  brazil: "8/5/18",
  southeast: "22/17/7",
  thai: "16/16/0",
  early: "49/40/0",
  indoModern: "20/18/38",
  europe: "76/55/43",
  british: "47/32/50",
  nileLate: "26/16/7",
  west: "9/8/19",
  africa: "26/27/29",
  persian: "5/4/15",
  spanish: "0/0/43",
  iberian: "29/18/32",
  italian: "7/8/6",
  french: "25/8/4",
  filipino: "17/16/11",
  india: "11/9/19",
  tamil: "21/15/16",
};

const listSizes = (lists: readonly (readonly unknown[])[]) => lists.map((list) => list.length).join("/");
const isAuthored = (key: string) => !key.startsWith("china") && key !== "early" && !authoredNameSources[key];

test("splitSlash keeps empty pieces", () => {
  assert.deepEqual(splitSlash("北京/上海//广州"), ["北京", "上海", "", "广州"]);
  assert.deepEqual(splitSlash("/a/"), ["", "a", ""]);
  assert.deepEqual(splitSlash(""), [""]);
});

test("every culture's lists have their fixed sizes", (t) => {
  const tables = nameTables();
  assert.deepEqual(cultureKeys, Object.keys(sizes));
  for (const key of cultureKeys) {
    if (isAuthored(key)) {
      t.todo(key + " names not authored yet");
      continue;
    }
    const [profile, extra, final, mapSize] = sizes[key]!;
    const p = tables.cultureProfiles[key]!;
    assert.equal(listSizes([p.male, p.female, p.family].map((text) => text.split("/"))), profile, key + " profile");
    const source = authoredNameSources[key];
    if (source) {
      const extraLists = source.extra ? [source.extra.male, source.extra.female, source.extra.family] : null;
      assert.equal(extraLists && listSizes(extraLists.map(parseEntries)), extra, key + " extra");
    }
    assert.equal(listSizes(tables.cultureNames[key]!), final, key + " final");
    // The prehistoric lists take the names of the peoples the syllables cannot sound after their own.
    const appended = key === "early" ? { ...earlyOwnNames, family: "" } : source?.appended;
    // The modern Chinese names of characters added later come after the lists' own (given.ts).
    const addedLater = addedChineseGivenNameParts[key] !== undefined;
    if (!addedLater)
      assert.equal(
        appended ? listSizes([appended.male, appended.female, appended.family].map(parseEntries)) : undefined,
        appendedSizes[key],
        key + " appended",
      );
    // The names before the appended ones take the draws' places; an appended name repeats none of them.
    const placed = tables.placedCounts[key];
    if (appended || addedLater) {
      const counts = appendedSizes[key]!.split("/").map(Number);
      assert.deepEqual(
        placed,
        final.split("/").map((size, i) => Number(size) - counts[i]!),
        key + " placed",
      );
    } else assert.equal(placed, undefined, key);
    assert.equal(tables.romanizationMaps.get(key)?.size ?? null, mapSize, key + " map");
  }
});

test("prehistoric names retired by rule stand in their lists, keep the other names' draws and are never drawn", () => {
  const retired = new Set(retiredEarlyNames.split(" "));
  const [male, female, family] = nameTables().cultureNames.early!;
  const all = new Set([...male, ...female, ...family]);
  // The later words and peoples' names of the given lists, and the misfit epithets (Redstar, Oldrain, Farsparrow).
  assert.ok(retired.size > 40, String(retired.size));
  for (const name of retired) assert.ok(all.has(name), name);
  for (const list of listsAt("early", -50000)!) {
    assert.equal(list.full.length, list.fitting.length + list.unfitCount - list.appended.length);
    for (let step = 0; step < 4000; step++) {
      const u = (step + 0.5) / 4000;
      const picked = pickFitting(list, u);
      assert.ok(!retired.has(picked), picked);
      // A draw that lands on a name still drawn keeps it.
      const at = list.full[Math.floor(u * list.full.length)]!;
      if (!retired.has(at)) assert.equal(picked, at);
    }
  }
});

test("every name part has a Latin form in its own culture's map, and no Chinese is left in one", () => {
  const tables = nameTables();
  const pinyin = pinyinTable();
  assert.equal(pinyin.size, 413);
  assert.deepEqual(
    [...tables.romanizationMaps.keys()],
    romanizationOrder.filter((key) => !isAuthored(key)),
  );
  for (const key of cultureKeys) {
    if (isAuthored(key)) continue;
    const lists = tables.cultureNames[key]!;
    if (key.startsWith("china")) {
      for (const name of lists.flat()) for (const char of name) assert.ok(pinyin.has(char), key + " " + char);
      continue;
    }
    const map = tables.romanizationMaps.get(key)!;
    const parts = key === "early" ? tables.cultureProfiles.early!.male.split("/") : lists.flat();
    for (const part of parts) assert.ok(map.has(part), key + " lacks " + part);
    for (const [part, latin] of map) {
      assert.ok(latin !== "" && !/[\u3400-\u9fff]/.test(latin), key + " " + part + " → " + latin);
      assert.equal(latin.trim(), latin);
    }
  }
  // A name part authored twice in one culture carries one form.
  for (const [key, source] of Object.entries(authoredNameSources)) {
    const seen = new Map<string, string>();
    const lists = [source.male, source.female, source.family];
    if (source.extra) lists.push(source.extra.male, source.extra.female, source.extra.family);
    if (source.appended) lists.push(source.appended.male, source.appended.female, source.appended.family);
    for (const [name, latin, native] of lists.flatMap(parseEntries)) {
      const forms = latin + "=" + native;
      assert.equal(seen.get(name) ?? forms, forms, key + " " + name);
      seen.set(name, forms);
    }
  }
});

test("native-script tables cover their culture in their script", (t) => {
  const tables = nameTables();
  for (const [language, key, size, script] of nativeTables) {
    if (isAuthored(key)) {
      t.todo(key + " names not authored yet");
      continue;
    }
    const map = tables.nativeNameMaps.get(language)?.get(key);
    assert.ok(map, language);
    assert.equal(map.size, size, language + " size");
    // A trade's byname is a word of the language (the byname tables), not a name written in its script.
    for (const part of tables.cultureNames[key]!.flat())
      assert.ok(map.has(part) || bynameForms[part] !== undefined, language + " " + key + " lacks " + part);
    for (const [part, form] of map) assert.match(form, script, language + " " + part);
  }
});

test("given sample forms keep their spelling", (t) => {
  const samples: Record<string, string> = {
    early: "阿卡 Aka; 伊拉 Ila; 岩雀 Rocksparrow",
    japan: "太郎 Taro; 阿菊 O-Kiku; 石井 Ishii",
    korea: "敏洙 Min-su; 智恩 Ji-eun; 金 Kim",
    vietnam: "文雄 Văn Hùng; 氏兰 Thị Lan; 阮 Nguyễn",
    india: "阿南达 Ananda; 米拉 Meera; 达塔 Datta",
    indoModern: "阿里夫 Arif; 阿尤 Ayu; 普特拉 Putra",
    southeast: "阿贡 Agung; 斯丽 Sri; 稻香 Ricefield",
    tamil: "坎南 Kannan; 瓦莉 Valli; 穆图 Muthu",
    iran: "阿尔达希尔 Ardashir; 阿娜希塔 Anahita; 米赫尔 Mihr",
    persian: "礼萨 Reza; 法丽德 Farideh; 侯赛尼 Hosseini",
    swahili: "贾马尔 Jamal; 阿米娜 Amina; 哈桑 Hassan",
    nileLate: "亚波罗 Apollos; 赫拉伊斯 Herais; 河湾人 of the River Bend",
    westAncient: "纳布·伊丁 Nabu-iddin; 伊娜娜 Inanna; 陶工之子 son of the Potter",
    west: "哈桑 Hasan; 奥马尔 Umar; 法蒂玛 Fatima; 本·哈桑 ibn Hasan",
    mediterranean: "盖乌斯 Gaius; 尤利娅 Julia; 瓦莱里乌斯 Valerius",
    europe: "托马斯 Thomas; 安娜 Anna; 米勒 Müller",
    egypt: "阿蒙摩斯 Amenmose; 梅丽特 Merit; 河湾人 of the River Bend",
    africa: "科菲 Kofi; 阿玛 Ama; 阿德耶米 Adeyemi",
    americaEarly: "巴拉姆 Balam; 伊什切尔 Ixchel; 玉米 Maize",
    andes: "因蒂 Inti; 基利亚 Killa; 山谷人 of the Valley",
    spanish: "米格尔 Miguel; 露西亚 Lucía; 加西亚 García",
    north: "詹姆斯 James; 艾玛 Emma; 史密斯 Smith",
    eastafrica: "阿贝贝 Abebe; 阿斯特 Aster; 特斯法耶 Tesfaye",
    turkish: "穆斯塔法 Mustafa; 艾谢 Ayşe; 耶尔马兹 Yılmaz",
    russian: "伊万 Ivan; 娜塔莎 Natasha; 伊万诺夫 Ivanov",
    british: "约翰 John; 玛丽 Mary; 史密斯 Smith",
    iberian: "胡安 Juan; 玛丽亚 María; 加西亚 García",
    italian: "朱塞佩 Giuseppe; 玛丽亚 Maria; 罗西 Rossi",
    french: "让 Jean; 玛丽 Marie; 马丁 Martin",
    brazil: "若昂 João; 玛丽亚 Maria; 席尔瓦 Silva",
    thai: "颂猜 Somchai; 玛莉 Mali; 西里 Siri",
    filipino: "何塞 José; 玛丽亚 Maria; 桑托斯 Santos",
    southasiaMuslim: "穆罕默德 Muhammad; 法蒂玛 Fatima; 汗 Khan",
    ocean: "图帕伊亚 Tupaia; 莫阿娜 Moana; 南风 Southwind",
  };
  const maps = nameTables().romanizationMaps;
  for (const [key, text] of Object.entries(samples)) {
    if (isAuthored(key)) {
      t.todo(key + " names not authored yet");
      continue;
    }
    for (const sample of text.split("; ")) {
      const at = sample.indexOf(" ");
      assert.equal(maps.get(key)?.get(sample.slice(0, at)), sample.slice(at + 1), key);
    }
  }
  const native: [string, string, string][] = [
    ["ko", "敏洙", "민수"],
    ["ko", "金", "김"],
    ["ru", "伊万", "Иван"],
    ["ru", "伊万诺夫", "Иванов"],
    ["th", "颂猜", "สมชาย"],
    ["hi", "阿南达", "आनंद"],
    ["ar", "哈桑", "حسن"],
    ["ar", "奥马尔", "عمر"],
    ["ar", "本", "بن"],
    ["ar", "宾特", "بنت"],
    ["ar", "本·哈桑", "بن حسن"],
  ];
  const nativeMaps = nameTables().nativeNameMaps;
  for (const [language, part, form] of native) {
    const map = [...(nativeMaps.get(language)?.values() ?? [])][0];
    if (!map) continue;
    assert.equal(map.get(part), form, language + " " + part);
  }
});

test("each culture's names take its own shape", () => {
  const { cultureNames } = nameTables();
  const check = (key: string, list: 0 | 1 | 2, rule: (name: string) => boolean, what: string) => {
    if (isAuthored(key)) return;
    for (const name of cultureNames[key]![list]) assert.ok(rule(name), key + " " + name + ": " + what);
  };
  // A Russian family name takes a woman's ending (-ova, -ovna); the Ukrainian and Belarusian surnames
  // in -enko, -uk and of a trade are the same for a woman.
  const unchanging = /(科|卡|克|尔|茨|普)$/;
  check(
    "russian",
    2,
    (name) => name.endsWith("夫") || name.endsWith("维奇") || unchanging.test(name),
    "family names end in 夫 or 维奇, or are a surname a woman bears unchanged",
  );
  check("korea", 2, (name) => name.length === 1, "one-character family names");
  check("korea", 0, (name) => name.length === 2, "two-character given names");
  check("korea", 1, (name) => name.length === 2, "two-character given names");
  check("vietnam", 2, (name) => name.length === 1, "one-character family names");
  check("japan", 2, (name) => name.length >= 1 && name.length <= 3, "family names of one to three characters");
  if (!isAuthored("vietnam")) {
    // Since Thị became usual (the Lý and Trần names before it have none).
    const female = namesAt("vietnam", 1950)![1];
    assert.ok(female.filter((name) => name.startsWith("氏")).length > female.length / 2, "most begin with 氏");
  }
  if (!isAuthored("west")) {
    const patronymics = cultureNames.west![2].filter((name) => name.startsWith("本·"));
    assert.deepEqual(patronymics, ["本·哈桑", "本·优素福", "本·穆萨", "本·萨利姆"]);
    for (const name of patronymics) assert.ok(cultureNames.west![0].includes(name.slice(2)), name);
  }
  // A name holds "·" only as a compound of particle and name read as one (bar Yohannan, Ó Briain), or
  // as a father's and a mother's surname of Spanish America (García Quispe), each a surname of the lists.
  const { romanizationMaps } = nameTables();
  const spanishFamilies = new Set(cultureNames.spanish![2]);
  for (const key of cultureKeys) {
    if (isAuthored(key) || key === "west") continue;
    for (const name of cultureNames[key]!.flat()) {
      const compound = /^(巴尔|布拉特|麦克|因根|奥|尼|尼克)·/.test(name) && romanizationMaps.get(key)?.has(name);
      const twoSurnames =
        key === "spanish" &&
        cultureNames.spanish![2].includes(name) &&
        name.split("·").every((part) => spanishFamilies.has(part));
      assert.ok(!name.includes("·") || name === "纳布·伊丁" || compound || twoSurnames, key + " " + name);
    }
  }
  // The nature words the interest score looks for stand in the lists as bynames.
  const byname = new Set(cultureKeys.flatMap((key) => cultureNames[key]![2]));
  const authoredAll = cultureKeys.every((key) => !isAuthored(key));
  if (authoredAll) for (const word of natureNameParts) assert.ok(byname.has(word), word);
});

// Chinese given names are every first character paired with every second one, so a pair can
// land on a word that no parent would give a child. These are words the product of the lists
// reached or could easily reach: vice and romance, household words, slogans and institutions,
// brands and companies, places and foreign rulers that read as nothing else.
const neverGivenNames =
  "从良 思春 怀春 德行 新娘 红娘 阿娘 秋娘 小娘 金莲 春意 可乐 可笑 宁可 小可 清洁 明显 安定 立正 立定 立方 立春 " +
  "维修 维达 维和 景深 子民 良民 国民 道德 道行 道学 光学 文学 敬礼 正业 从业 从宽 从实 世行 载明 子实 庆功 良方 " +
  "德国 德文 德川 德军 强国 国安 国航 海航 华航 德航 海军 国军 新军 荣军 冠军 东洋 海信 书信 家信 松仁 泽民 锦涛 " +
  "远超 正然 月龄 红桃 红果 采果 香叶 新意 新青 新秀 宝玉 春秋 宁夏 嘉仁 明仁 德仁 " +
  // A phrase of dying content (含笑九泉). The names that are wrong only with one family name
  // (杜子腾, 潘巧云) are checked with the full names the lists never give.
  "含笑";

// Characters of death, illness, filth, vice or insult never stand in a given name.
const unfitCharacters = "死亡尸丧葬鬼魔病疾瘟屎尿屁粪妓娼淫奸骚贱贼盗匪蠢傻呆笨穷贫";

test("no Chinese given name reads as a word no parent would choose", () => {
  const { cultureNames } = nameTables();
  const modernNever = new Set(["德文", "明仁", "德仁", "嘉仁", "国民", "冠军"]);
  for (const key of ["chinaEarly", "chinaImperial", "chinaModern"]) {
    // The given names the builder gives: each of the lists' names drawn in turn.
    const [male, female, family] = cultureNames[key]!;
    const given = new Set<string>();
    for (const [isFemale, list] of [
      [false, male],
      [true, female],
    ] as const) {
      for (let g = 0; g < list.length; g++) {
        const draws = [(g + 0.5) / list.length, 0];
        const name = composeName({ key, place: "" }, isFemale, 1000, () => draws.shift()!, 1);
        given.add(name.slice(family[0]!.length));
      }
    }
    for (const word of neverGivenNames.split(" ")) {
      // A handful read wrongly only to a modern ear: an emperor of Japan, a foreign language.
      if (modernNever.has(word) && key !== "chinaModern") continue;
      assert.ok(!given.has(word), `${key} has the given name ${word}`);
    }
    for (const name of given) {
      for (const char of name) assert.ok(!unfitCharacters.includes(char), `${key} ${name}`);
    }
  }
});

test("the stored form the page build bundles gives the same tables, every map in its order", () => {
  const stored = storeNameTables();
  const made = nameTablesFromStored(JSON.parse(JSON.stringify(stored)));
  // The stored form lists every map's entries in order, so comparing it compares the orders too.
  assert.deepEqual(storeNameTables(made), storeNameTables(nameTables()));
  assert.deepEqual([...made.romanizationMaps.keys()], [...nameTables().romanizationMaps.keys()]);
  assert.equal(made.cultureNames.india?.[0].length, nameTables().cultureNames.india?.[0].length);
});
