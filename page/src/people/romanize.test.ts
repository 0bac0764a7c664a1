import assert from "node:assert/strict";
import { test } from "node:test";
import { translate } from "../i18n/translate";
import { seededRandom } from "../lib/random";
import { initModel } from "../model";
import { hornPrehistoric, southAsiaPrehistoric } from "./data/earlyRegions";
import { peopleNames } from "./data/namePeoples";
import { localizedNameCache, romanizedCultures, romanizedNames } from "./nameMemory";
import { composeName, isFamousName } from "./names";
import { namesAt, nameTables } from "./nameTables";
import { basePerson } from "./person";
import { localizedName, pinyinOf, rememberRomanized, romanizeName } from "./romanize";

initModel();

function forget(): void {
  for (const name of romanizedCultures.keys()) romanizedNames.delete(name);
  romanizedCultures.clear();
  localizedNameCache.clear();
}

test("pinyin: apostrophes before a, e and o, capital first letter, null when unknown", () => {
  const cases: [string, string | null][] = [
    ["明安", "Ming'an"],
    ["欧阳", "Ouyang"],
    ["吕", "Lü"],
    ["安", "An"],
    ["子恩", null],
    ["", null],
  ];
  for (const [text, form] of cases) assert.equal(pinyinOf(text), form, text);
});

test("names romanise by their culture's rules", () => {
  const cases: [string, string, string][] = [
    ["王明安", "chinaImperial", "Wang Ming'an"],
    ["欧阳明远", "chinaImperial", "Ouyang Mingyuan"],
    ["司马子宁", "chinaModern", "Sima Zining"],
    ["魏公成", "chinaEarly", "Wei Gongcheng"],
    ["深雨·娅尼", "early", "Deeprain Yani"],
    ["阿卡", "early", "Aka"],
    ["金敏洙", "korea", "Kim Min-su"],
    ["阮文雄", "vietnam", "Nguyễn Văn Hùng"],
    ["阮氏兰", "vietnam", "Nguyễn Thị Lan"],
    ["石井太郎", "japan", "Ishii Taro"],
    ["长谷川阿菊", "japan", "Hasegawa O-Kiku"],
    // A be name of the Nara and Heian registers, or an old house with a given name of the registers, is joined
    // by "no"; a surname of later ages never is, nor an old house's name borne as a surname.
    ["丈部广刀自", "japan", "Hasetsukabe no Hirotoji"],
    ["刑部太郎", "japan", "Osakabe no Taro"],
    ["小野黑女", "japan", "Ono no Kurome"],
    ["藤原大足", "japan", "Fujiwara no Otari"],
    ["秦广足", "japan", "Hata no Hirotari"],
    ["小野太郎", "japan", "Ono Taro"],
    ["秦太郎", "japan", "Hata Taro"],
    ["藤原健一", "japan", "Fujiwara Ken'ichi"],
    ["田中贞行", "japan", "Tanaka Sadayuki"],
    ["佐藤刀自", "japan", "Sato Toji"],
    // One name alone: a Zhou woman by birth order and clan, a Shang day name, a Silla name.
    ["孟姜", "chinaEarly", "Meng Jiang"],
    ["甲", "chinaEarly", "Jia"],
    ["豆知", "korea", "Du-ji"],
    ["太郎·石井", "japan", "Taro Ishii"],
    ["奥马尔·本·哈桑", "west", "Umar ibn Hasan"],
    ["法蒂玛·宾特·哈桑", "west", "Fatima bint Hasan"],
    ["阿里·马斯里", "west", "Ali al-Masri"],
    ["娜塔莎·伊万诺娃", "russian", "Natasha Ivanova"],
    ["伊万·伊万诺夫", "russian", "Ivan Ivanov"],
    ["奥尔加·瓦西里耶夫娜", "russian", "Olga Vasilyevna"],
    ["纳布·伊丁·陶工之子", "westAncient", "Nabu-iddin son of the Potter"],
    ["亚波罗·河湾人", "nileLate", "Apollos of the River Bend"],
    // Chinese writes a byname of a parent, a place or a people first; the Latin form keeps it after the name.
    ["陶工之子纳布·伊丁", "westAncient", "Nabu-iddin son of the Potter"],
    ["肯特的伊迪丝", "british", "Edith of Kent"],
    ["的的喀喀湖的瓦伊拉", "andes", "Wayra of Lake Titicaca"],
    ["考尔纳人卡尔塔尼亚", "ocean", "Kartanya of the Kaurna"],
    ["哈桑之女埃米内", "turkish", "Emine daughter of Hasan"],
    ["科尼亚的奥斯曼", "turkish", "Osman of Konya"],
    // A part missing from the culture's map is looked up in the other cultures' maps.
    ["伊万·石井", "russian", "Ivan Ishii"],
  ];
  for (const [name, key, latin] of cases) assert.equal(romanizeName(name, key), latin, name);
  assert.equal(romanizeName("伊万·ㄅ", "russian"), null);
});

test("remembered names: the last culture's form wins, fixed names stay, one prune at the limit", () => {
  forget();
  assert.equal(romanizedNames.get("锐石·卡鲁·纳塔"), "Sharpstone Karu Nata");
  // A generated name equal to a fixed name keeps the fixed form and no culture.
  rememberRomanized("锐石·卡鲁·纳塔", "early");
  assert.equal(romanizedCultures.has("锐石·卡鲁·纳塔"), false);
  // It shows its epithet in the player's language all the same.
  assert.equal(localizedName("锐石·卡鲁·纳塔", "ko"), "날카로운 돌 Karu Nata");
  // The same text drawn again for another culture reads as the one drawn last.
  rememberRomanized("玛丽亚", "russian");
  assert.equal(localizedName("玛丽亚", "ru"), "Мария");
  rememberRomanized("玛丽亚", "nileLate");
  assert.deepEqual([romanizedNames.get("玛丽亚"), romanizedCultures.get("玛丽亚")], ["Maria", "nileLate"]);
  // Its forms kept for the Russian card go with it: Russian has no table of the Nile's names.
  assert.equal(localizedName("玛丽亚", "ru"), null);
  const [given, , family] = nameTables().cultureNames.early!;
  for (let i = 0; romanizedCultures.size < 32768; i++) {
    rememberRomanized(family[i % family.length] + "·" + given[Math.floor(i / family.length)], "early");
  }
  assert.equal(romanizedCultures.size, 32768);
  rememberRomanized("金敏洙", "korea");
  assert.deepEqual([...romanizedCultures.keys()], ["金敏洙"]);
  assert.deepEqual([...romanizedNames.keys()].sort(), ["金敏洙", "锐石·卡鲁·纳塔", "远行·纳鲁·塔姆"].sort());
  forget();
});

test("the same characters built for a Chinese and then a Vietnamese card read as the card just built", () => {
  forget();
  // 吴世荣, a Chinese man of 1592 and a Vietnamese man of 1151: each card reads as its own people right after it is
  // built, whichever the player saw first, in Latin letters and in Japanese (the Chinese characters' Japanese
  // forms for the Chinese man, the Latin form for the Vietnamese).
  const cases: [card: number, culture: string, en: string, vi: string, ja: string][] = [
    [78841583334, "chinaImperial", "Wu Shirong", "Wu Shirong", "呉世栄"],
    [68320099204, "vietnam", "Ngô Thế Vinh", "Ngô Thế Vinh", "Ngô Thế Vinh"],
    [78841583334, "chinaImperial", "Wu Shirong", "Wu Shirong", "呉世栄"],
  ];
  for (const [card, culture, en, vi, ja] of cases) {
    const person = basePerson(card);
    assert.equal(person.name, "吴世荣");
    assert.equal(person.profile, culture);
    const shown = ["en", "vi", "ja"].map((language) => translate(person.name, language));
    assert.deepEqual(shown, [en, vi, ja], String(card));
  }
  forget();
});

test("native-script and Japanese forms of remembered names", () => {
  forget();
  const remembered: [string, string][] = [
    ["金敏洙", "korea"],
    ["奥马尔·本·哈桑", "west"],
    ["法蒂玛·宾特·哈桑", "west"],
    ["娜塔莎·伊万诺娃", "russian"],
    ["奥尔加·瓦西里耶夫娜", "russian"],
    ["太郎·石井", "japan"],
    ["阿菊·阿部", "japan"],
    ["陈云英", "chinaImperial"],
    ["阮文雄", "vietnam"],
    ["让·马丁", "french"],
    ["赖德丰", "chinaImperial"],
    ["梁彦广", "chinaImperial"],
    ["小野黑女", "japan"],
    ["崔宝德", "korea"],
    ["拉希迪·宾·阿布巴卡里", "swahili"],
    ["阿布巴卡里·宾·哈米德", "swahili"],
  ];
  for (const [name, key] of remembered) rememberRomanized(name, key);
  const cases: [string, string, string | null][] = [
    ["金敏洙", "ko", "김민수"],
    ["金敏洙", "ru", null],
    ["金敏洙", "ja", "金敏洙"],
    ["奥马尔·本·哈桑", "ar", "عمر بن حسن"],
    ["法蒂玛·宾特·哈桑", "ar", "فاطمة بنت حسن"],
    // A father's kunya after bin in the genitive; the kunya of the person himself as it is.
    ["拉希迪·宾·阿布巴卡里", "ar", "رشيد بن أبي بكر"],
    ["阿布巴卡里·宾·哈米德", "ar", "أبو بكر بن حميد"],
    ["娜塔莎·伊万诺娃", "ru", "Наташа Иванова"],
    ["奥尔加·瓦西里耶夫娜", "ru", "Ольга Васильевна"],
    ["太郎·石井", "ja", "石井太郎"],
    ["阿菊·阿部", "ja", "阿部お菊"],
    ["陈云英", "ja", "陳雲英"],
    // Japanese writes its own forms, neither the Simplified nor the Traditional Chinese ones.
    ["赖德丰", "ja", "頼徳豊"],
    ["梁彦广", "ja", "梁彦広"],
    ["小野黑女", "ja", "小野黒女"],
    ["崔宝德", "ja", "崔宝徳"],
    ["阮文雄", "ja", null],
    ["阮文雄", "ko", null],
    ["太郎·石井", "en", null],
    ["未记住", "ko", null],
    ["让·马丁", "fr", null],
    ["让·马丁", "ko", null],
    ["让·马丁", "ja", null],
  ];
  for (const [name, language, form] of cases) assert.equal(localizedName(name, language), form, name + " " + language);
  assert.equal(localizedNameCache.get("ko|金敏洙"), "김민수");
  assert.equal(localizedNameCache.has("ja|太郎·石井"), false, "Japanese forms are not cached");
  forget();
});

test("bynames and epithets in the words and the word order of each language", () => {
  forget();
  const names: [string, string][] = [
    ["肯特的伊迪丝", "british"],
    ["基什的乌尔宁加尔", "westAncient"],
    ["祭司之女瓦阿布特", "egypt"],
    ["考尔纳人卡尔塔尼亚", "ocean"],
    ["青风·娅尼", "early"],
    ["冷溪·娅尼", "early"],
    ["野雀·娅尼", "early"],
    ["浅鹭·娅尼", "early"],
    ["瀑布的亚波罗", "nileLate"],
    ["码头的亚波罗", "nileLate"],
    ["素可泰的颂猜", "thai"],
    ["哈桑之女埃米内", "turkish"],
    ["素可泰的端", "thai"],
    ["清迈的通", "thai"],
    ["阿瑜陀耶的玛莉", "thai"],
    ["科尼亚的奥斯曼", "turkish"],
  ];
  for (const [name, key] of names) rememberRomanized(name, key);
  // The byname stands before the name in Japanese, Korean, Hindi and Turkish, after it elsewhere; Hindi joins a
  // place with का or की by the person's sex; a parent's byname is set off with a comma in Russian, Indonesian and
  // Vietnamese; an epithet agrees with its noun (नीली हवा) or takes the compound's ending (Güney Rüzgârı).
  const cases: [string, Record<string, string | null>][] = [
    [
      "肯特的伊迪丝",
      {
        ja: "ケントのEdith",
        ko: "켄트의 Edith",
        hi: "केंट की Edith",
        id: "Edith dari Kent",
        tr: "Kentli Edith",
        vi: "Edith xứ Kent",
        th: "Edith แห่งเคนต์",
        ru: "Edith из Кента",
      },
    ],
    ["基什的乌尔宁加尔", { hi: "किश का Ur-Ningal", tr: "Kişli Ur-Ningal", ja: "キシュのUr-Ningal" }],
    [
      "祭司之女瓦阿布特",
      {
        ja: "祭司の娘Wabet",
        ko: "사제의 딸 Wabet",
        hi: "पुजारी की बेटी Wabet",
        id: "Wabet, putri pendeta",
        tr: "Kâhinin kızı Wabet",
        vi: "Wabet, con gái thầy tế lễ",
        th: "Wabet บุตรสาวนักบวช",
        ru: "Wabet, дочь жреца",
        es: "Wabet hija del sacerdote",
      },
    ],
    ["考尔纳人卡尔塔尼亚", { ja: "カウルナ族のKartanya", ko: "카우르나족 Kartanya", vi: "Kartanya người Kaurna" }],
    [
      "青风·娅尼",
      { ko: "푸른 바람 Yani", hi: "नीली हवा Yani", id: "Yani Angin Biru", tr: "Gök Rüzgâr Yani", th: "Yani ลมคราม" },
    ],
    // Indonesian and Thai put the epithet after the name (before it, Indonesian reads it as the name's owner);
    // Vietnamese keeps it first. Hindi's stream is धारा, never नाला (a drain).
    [
      "冷溪·娅尼",
      { id: "Yani Kali Dingin", th: "Yani ลำธารเย็น", vi: "Suối Lạnh Yani", hi: "शीतल धारा Yani", ko: "찬내 Yani" },
    ],
    // A Korean prefix joins its noun as one word; a Turkish one makes a compound with the possessive ending.
    ["野雀·娅尼", { ko: "들참새 Yani", tr: "Yaban Serçesi Yani", id: "Yani Pipit Liar" }],
    // An epithet whose words alone read wrongly has a whole form (a heron of the shallows).
    ["浅鹭·娅尼", { ko: "여울왜가리 Yani", id: "Yani Kuntul Beting", vi: "Diệc Bãi Yani", th: "Yani นกกระสาน้ำตื้น" }],
    // A Turkish place that is a common noun reads "from" it (-li would read "having"); Vietnamese drops ở (is at).
    ["瀑布的亚波罗", { tr: "Çağlayandan Apollos", vi: "Apollos vùng thác" }],
    ["码头的亚波罗", { vi: "Apollos bến cảng", hi: "बंदरगाह का Apollos" }],
    // A culture with a table of its own script in the language reads its byname from it.
    ["素可泰的颂猜", { th: "สมชาย ชาวสุโขทัย", ko: "수코타이의 Somchai" }],
    // Hindi reads the bearer's sex from the given name: Duang and Mali are women's names, Thong a man's.
    ["素可泰的端", { hi: "सुखोथाई की Duang" }],
    ["清迈的通", { hi: "चियांग माई का Thong" }],
    ["阿瑜陀耶的玛莉", { hi: "अयुत्थाया की Mali" }],
    // A Turk's father's or town's byname from before the surname law reads in every language, in Turkish in the
    // Ottoman order before the name (Hasan kızı Emine, Konyalı Osman).
    ["哈桑之女埃米内", { ko: "Hasan의 딸 Emine", tr: "Hasan kızı Emine", ru: "Emine, дочь Hasan" }],
    ["科尼亚的奥斯曼", { tr: "Konyalı Osman", ar: "عثمان من قونية", ja: "コンヤのOsman" }],
  ];
  for (const [name, forms] of cases) {
    for (const [language, form] of Object.entries(forms)) {
      assert.equal(localizedName(name, language), form, name + " " + language);
    }
  }
  forget();
});

test("Hindi joins a place byname with का or की by the bearer's sex where men and women share the given name", () => {
  forget();
  // Guaraca is a man's and a woman's name of the Cañari: the sex the name was made for decides, the last one
  // remembered where a man and a woman bear the same full name; a name remembered without it goes by the lists.
  const cases: [female: boolean | undefined, shown: string][] = [
    [true, "घाटी की Guaraca"],
    [false, "घाटी का Guaraca"],
    [true, "घाटी की Guaraca"],
  ];
  for (const [female, shown] of cases) {
    rememberRomanized("山谷的瓜拉卡", "andes", female);
    assert.equal(localizedName("山谷的瓜拉卡", "hi"), shown, String(female));
  }
  forget();
  rememberRomanized("山谷的瓜拉卡", "andes");
  assert.equal(localizedName("山谷的瓜拉卡", "hi"), "घाटी का Guaraca");
  forget();
});

test("a given name that takes a place byname is a man's or a woman's, never both", () => {
  // Hindi joins the byname with का or की by the given name alone, so a name on both lists would give a woman
  // the man's form.
  const { cultureNames } = nameTables();
  for (const key of ["thai", "southeast"]) {
    const men = new Set(cultureNames[key]![0]);
    assert.deepEqual(
      cultureNames[key]![1].filter((name) => men.has(name)),
      [],
      key,
    );
  }
});

test("the localised-name cache empties itself at its limit", () => {
  forget();
  rememberRomanized("金敏洙", "korea");
  for (let i = 0; i < 32768; i++) localizedNameCache.set("x|" + i, null);
  assert.equal(localizedName("金敏洙", "ko"), "김민수");
  assert.deepEqual([...localizedNameCache.keys()], ["ko|金敏洙"]);
  forget();
});

// A stream that returns fixed values (0.99 once they run out).
function source(values: number[]): () => number {
  return counted(values).next;
}

function counted(values: number[]) {
  let taken = 0;
  return { next: () => values[taken++] ?? 0.99, taken: () => taken };
}

test("name forms and their draws from the main stream", () => {
  const cases: [string, boolean, number, number[], number][] = [
    ["chinaModern", false, 1990, [0, 0], 2],
    ["japan", false, 1700, [0, 0, 0.5], 3],
    ["japan", false, 1900, [0, 0], 2],
    ["early", true, -5000, [0, 0, 0.9], 3],
    ["early", true, -3000, [0, 0], 2],
    ["west", false, 900, [0, 0, 0.1], 3],
    ["west", false, 900, [0, 0, 0.9, 0.5], 4],
    ["west", false, 1600, [0, 0, 0.9], 3],
    ["west", false, 1900, [0, 0], 2],
    ["russian", true, 1800, [0, 0], 2],
    ["british", false, 1200, [0, 0, 0.5], 3],
    ["british", false, 1600, [0, 0], 2],
    ["europe", false, 1700, [0, 0], 2],
    ["korea", true, 1200, [0, 0], 2],
  ];
  for (const [key, female, year, values, draws] of cases) {
    const stream = counted(values);
    composeName({ key, place: "" }, female, year, stream.next, 7);
    assert.equal(stream.taken(), draws, key + " " + year);
  }
  const first = (key: string, list: number) => nameTables().cultureNames[key]![list]![0]!;
  const shape = (key: string, female: boolean, year: number, values: number[]) =>
    composeName({ key, place: "" }, female, year, source(values), 7);
  // The draw that once put the given name first is taken, and the family name comes first either way.
  assert.equal(shape("japan", false, 1700, [0, 0, 0.5]), first("japan", 2) + first("japan", 0));
  assert.equal(shape("japan", false, 1700, [0, 0, 0.9]), first("japan", 2) + first("japan", 0));
  // The first father's name of the list is his own: the next one stands.
  assert.equal(shape("west", false, 900, [0, 0, 0.1]), "哈桑·本·优素福");
  assert.equal(shape("west", true, 900, [0, 0, 0.1]), "法蒂玛·宾特·哈桑");
  // The first names of their lists that fit the year: Natasha is no registered name, Min-su a name of the 1930s on.
  assert.equal(shape("russian", true, 1800, [0, 0]), "安娜·伊万诺娃");
  // Kim Dae-seong, who built Bulguksa, is another's name: the next family name of the list.
  assert.equal(shape("korea", false, 1800, [0, 0]), "李大成");
  assert.equal(shape("korea", false, 1990, [0, 0]), "金敏洙");
});

test("a South Asian Muslim man before 1800 bears his father's name after bin, not his own, nor a later family name", () => {
  const [men = [], , families = []] = nameTables().cultureNames.southasiaMuslim!;
  const mensNames = new Set(men);
  // Rana and Awan became family names with the registers; Rahman and Uddin are the tails of compound names.
  const later = new Set(["拉纳", "阿万", "拉赫曼", "乌丁"]);
  const cases: [year: number, female: boolean][] = [
    [1200, false],
    [1700, false],
    [1700, true],
    [1850, false],
  ];
  for (const [year, female] of cases) {
    const shown = new Set<string>();
    for (let g = 0; g < 30; g++) {
      for (let f = 0; f < 30; f++) {
        const draws = [(g + 0.5) / 30, (f + 0.5) / 30];
        const name = composeName({ key: "southasiaMuslim", place: "" }, female, year, source(draws), 7);
        const parts = name.split("·");
        const last = parts.at(-1)!;
        shown.add(last);
        if (female || year >= 1800) {
          assert.ok(!parts.includes("宾") && !parts.includes("宾特"), name);
          continue;
        }
        assert.ok(!later.has(last), name);
        if (mensNames.has(last)) assert.equal(parts.at(-2), "宾", name);
        if (parts.includes("宾")) assert.notEqual(parts[0], last, name);
      }
    }
    // A man after 1800 bears the family names as drawn, a father's given name among them.
    if (year >= 1800) assert.ok([...shown].some((last) => mensNames.has(last) && families.includes(last)));
  }
});

test("a middle name is drawn from the name-form stream, and dropped when it repeats the given name", () => {
  // The names that take a draw's place (the appended ones come after).
  const male = nameTables().cultureNames.europe![0].slice(0, nameTables().placedCounts.europe![0]);
  const family = nameTables().cultureNames.europe![2][0]!;
  // A person of no country bears German names: the draws are taken where they land on German names.
  const german = new Set(
    peopleNames.europe!.german!.male.split(" ").filter((name) => namesAt("europe", 1600)![0].includes(name)),
  );
  // Card numbers whose name-form stream allows a middle name (first draw below 0.42), on a middle name that
  // with the family name is no famous person's (Hermann Müller, the chancellor, takes the next family name).
  const open: number[] = [];
  for (let n = 1; open.length < 2; n++) {
    const form = seededRandom(n, 1010492017);
    if (form() >= 0.42) continue;
    const middle = male[Math.floor(form() * male.length)]!;
    if (german.has(middle) && !isFamousName(middle + "·" + family)) open.push(n);
  }
  for (const n of open) {
    const form = seededRandom(n, 1010492017);
    form();
    const middleIndex = Math.floor(form() * male.length);
    const pickGiven = (index: number) => [(index + 0.5) / male.length, 0];
    // The given name drawn equals the middle one: the plain form.
    const same = composeName({ key: "europe", place: "" }, false, 1700, source(pickGiven(middleIndex)), n);
    assert.equal(same, male[middleIndex] + "·" + family);
    let other = (middleIndex + 1) % male.length;
    while (!german.has(male[other]!) || isFamousName(male[other] + "·" + family)) other = (other + 1) % male.length;
    const differs = composeName({ key: "europe", place: "" }, false, 1700, source(pickGiven(other)), n);
    assert.equal(differs, male[other] + "·" + male[middleIndex] + "·" + family);
    // Before 1650 no middle name is considered.
    assert.equal(
      composeName({ key: "europe", place: "" }, false, 1600, source(pickGiven(other)), n),
      male[other] + "·" + family,
    );
  }
});

test("a bare prehistoric given name needs a name-form draw below 0.08", () => {
  const [male, , family] = nameTables().cultureNames.early!;
  let bare = 0;
  for (let n = 1; n <= 200; n++) {
    const name = composeName({ key: "early", place: "" }, false, -3000, source([0, 0]), n);
    const formDraw = seededRandom(n, 1010492017)();
    assert.equal(name, formDraw < 0.08 ? male[0] : family[0] + "·" + male[0]);
    if (formDraw < 0.08) bare++;
  }
  assert.ok(bare > 0);
});

test("Hindi writes the subcontinent's names in Devanagari: the names before writing and the Tamils of Malaysia", () => {
  forget();
  const latinOf = nameTables().syllableCompounds;
  const hindiOfLatin = new Map<string, string>();
  for (const name of [...southAsiaPrehistoric.male.split(" "), ...southAsiaPrehistoric.female.split(" ")]) {
    rememberRomanized(name, "early");
    const hindi = localizedName(name, "hi");
    assert.match(hindi ?? "", /^[\u0900-\u097f]+$/, name);
    // One spelling a name: the characters that romanise alike (伊娅, 伊雅) are written alike.
    const latin = latinOf.get(name)!;
    assert.equal(hindiOfLatin.get(latin) ?? hindi, hindi, latin);
    hindiOfLatin.set(latin, hindi!);
    // None reads as a Hindi word: blue, new, uncle, fried, body.
    assert.ok(!["नीला", "नया", "ताया", "तली", "काया"].includes(hindi!), name + " " + hindi);
  }
  // The same names elsewhere keep their epithet in Hindi words; a name of another land stays Latin.
  const horn = hornPrehistoric.male.split(" ").find((name) => !hindiOfLatin.has(latinOf.get(name)!))!;
  rememberRomanized("长羽·阿鲁", "early");
  rememberRomanized(horn, "early");
  assert.equal(localizedName("长羽·阿鲁", "hi"), "लंबा पंख अरु");
  assert.equal(localizedName(horn, "hi"), null);
  assert.equal(localizedName("阿鲁", "ru"), null);
  const tamils = peopleNames.indoModern!.malaysianTamil!;
  for (const given of [...tamils.male.split(" "), ...tamils.female.split(" ")])
    for (const family of tamils.family.split(" ")) {
      const name = rememberRomanized(given + "·" + family, "indoModern");
      assert.match(localizedName(name, "hi") ?? "", /^[\u0900-\u097f ]+$/, name);
    }
  const malay = peopleNames.indoModern!.malaysianMalay!;
  assert.equal(
    localizedName(rememberRomanized(malay.male.split(" ")[0] + "·" + malay.family.split(" ")[0], "indoModern"), "hi"),
    null,
  );
  forget();
});
