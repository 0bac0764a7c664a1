import assert from "node:assert/strict";
import { before, describe, test } from "node:test";
import { initTalentTable, parseEraSkills, talentIndexByName, talentTable } from "./talents";

// Talent ids are stored in saves: this is the numbering every save relies on.
const savedNames = [
  "耐力、爆发力、身体协调、反应速度、手眼协调、空间推理、数量直觉、情景记忆、语言习得、音高辨识、节奏感、图案辨识、情绪感知、创意联想、嗅觉辨别、味觉辨别、触觉分辨、色彩辨别、方向感、专注力、手指灵活、听觉定位、视觉搜索、运动模仿",
  "厨艺、食物保存、发酵、烘焙、植物辨识、追踪、垂钓、野外寻水、生火、耕作、灌溉、畜牧、园艺、动物训练、制盐、制器、雕刻、皮革加工、编织、缝纫、染色、制陶、纺织、刺绣、纺纱、金属加工、首饰制作、玻璃工艺、锻造、造纸、装裱、印刷、木工、造船、划船、野外搭建、辨路、攀登、游泳、营造、道路施工、航海、导航、驾驭、制图、歌唱、舞蹈、讲故事、打击乐、绘画、装饰设计、乐器演奏、作曲、诗歌、书法、写作、导演、翻译、照护、护理、修补、教学、协商、纠纷调解、物资管理、交易、仓储、会计、算术、几何、历法、天文观测、文献整理、草药辨识、实验设计、测量、机械维修、摄影、交通调度、电路维修、驾驶、录音、剪辑、飞行、影像诊断、编程、数据分析、电子设计、建模、游戏设计、石器制作、抄写、帆船操控、皮甲制作、弓术、摔跤、武术、活字排版、蒸汽机操作、新闻采访、平面设计、电影表演、电影摄影、汽车维修、供应链管理、广播主持、工业设计、飞行导航、运动训练、足球、拳击、篮球、乒乓球、质量管理、自动化、软件架构、计算机图形、芯片设计、数字音频、产品设计、用户研究、网页开发、网络管理、数字绘画、信息安全、交互设计、数字特效、电子竞技、短片制作、网络运营、数据可视化、移动开发、无人机操控、云平台运维、短视频创作、直播主持、机器学习、增强现实",
  "握力、平衡感、耐寒、耐渴、愈合力、夜视、敏锐听力、投掷准度、弹跳力、水性、耐痛、消化力、手稳、晨间精力、心算、逻辑推理、抽象思维、类比能力、好奇心、工作记忆、长期记忆、面孔记忆、名字记忆、数字记忆、时间感、估距、估重、预判、谋略、规律学习、语法感、口音模仿、词汇量、想象力、审美力、色彩记忆、形状记忆、空间记忆、音色辨别、和声感、耐心、毅力、冷静、胆量、乐观、幽默感、同理心、说服力、口才、领导力、合作性、感染力、自律、好胜心、适应力、抗压力、细心、条理性",
].flatMap((group) => group.split("、"));

before(initTalentTable);

describe("talent table", () => {
  test("holds the saved numbering: 220 unique names in id order", () => {
    assert.deepEqual(
      talentTable.map((t) => t.name),
      savedNames,
    );
    assert.equal(talentIndexByName.size, 220);
    assert.equal(talentIndexByName.get("食物保存"), 25);
    assert.equal(talentIndexByName.get("飞天"), undefined);
  });

  test("seeds: base index, era-skill id + 24, 1000 + innate position", () => {
    for (const [index, seed] of [
      [0, 0],
      [23, 23],
      [24, 24],
      [25, 26],
      [120, 211],
      [161, 210],
      [162, 1000],
      [219, 1057],
    ] as const) {
      assert.equal(talentTable[index]!.seed, seed, talentTable[index]!.name);
    }
  });

  test("rank parameters reproduce the known check values and are coprime to 1e11", () => {
    const checks: [string, number, number][] = [
      ["耐力", 80596536677, 50936079956],
      ["食物保存", 79277668241, 57082778564],
      ["握力", 39475923127, 86884065694],
    ];
    for (const [name, multiplier, offset] of checks) {
      const talent = talentTable[talentIndexByName.get(name)!]!;
      assert.equal(talent.multiplier, multiplier, name);
      assert.equal(talent.offset, offset, name);
    }
    for (const t of talentTable) {
      assert.ok(t.multiplier % 2 === 1 && t.multiplier % 5 !== 0 && t.multiplier < 1e11, t.name);
      assert.ok(Number.isInteger(t.offset) && t.offset >= 0 && t.offset < 1e11, t.name);
    }
  });

  test("era windows, minimum ages and which kinds carry which fields", () => {
    const finiteUntil = new Map(
      talentTable.filter((t) => t.until !== undefined && t.until !== Infinity).map((t) => [t.name, t.until]),
    );
    assert.deepEqual(
      finiteUntil,
      new Map([
        ["石器制作", -1800],
        ["抄写", 1910],
        ["皮甲制作", 1790],
        ["活字排版", 1975],
        ["蒸汽机操作", 1970],
      ]),
    );
    const byName = (name: string) => talentTable[talentIndexByName.get(name)!]!;
    assert.equal(byName("飞行").minAge, 204);
    assert.equal(byName("影像诊断").minAge, 204);
    assert.equal(byName("歌唱").minAge, 108);
    assert.equal(byName("厨艺").since, -190000);
    talentTable.forEach((t, i) => {
      const era = i >= 24 && i < 162;
      assert.equal(t.since !== undefined && t.until !== undefined && t.minAge !== undefined, era, t.name);
      assert.equal(t.examples !== undefined, i < 24, t.name);
      assert.ok(t.description.endsWith("。") && !t.description.endsWith("。。"), t.name);
    });
  });

  test("no era skill opens before the thing it works with existed", () => {
    // [skill, first year it could be practised]: Bi Sheng's movable type, the daguerreotype,
    // the phonograph, the motor car, projected film, powered flight, the X-ray, radio, the
    // stored-program computer, the web.
    const firstPossible: [string, number][] = [
      ["活字排版", 1040],
      ["摄影", 1839],
      ["录音", 1877],
      ["驾驶", 1886],
      ["剪辑", 1895],
      ["电影表演", 1888],
      ["电影摄影", 1888],
      ["飞行", 1903],
      ["影像诊断", 1895],
      ["广播主持", 1920],
      ["编程", 1943],
      ["网页开发", 1991],
      ["短视频创作", 2005],
      ["蒸汽机操作", 1712],
      // The eyed needle, dyed fibres, the loom, glass, writing, the first written literature
      // (Sumerian hymns and instructions; before them writing kept only accounts and lists)
      // and the Greek stage.
      ["缝纫", -45000],
      ["染色", -34000],
      ["纺织", -7000],
      ["玻璃工艺", -2600],
      ["书法", -3300],
      ["写作", -2700],
      ["导演", -540],
    ];
    for (const [name, year] of firstPossible) {
      const since = talentTable[talentIndexByName.get(name)!]!.since!;
      assert.ok(since >= year, `${name} opens in ${since}, before ${year}`);
    }
  });

  test("a skill people practised long before history is open to them", () => {
    // [skill, latest year it may open]: arrow points from about 64,000 years ago; wrestling
    // needs nothing but two people.
    for (const [name, year] of [
      ["弓术", -60000],
      ["摔跤", -60000],
    ] as const) {
      const since = talentTable[talentIndexByName.get(name)!]!.since!;
      assert.ok(since <= year, `${name} opens only in ${since}`);
    }
  });

  test("no era skill's description names a tool or craft before the skill's window holds it", () => {
    // [word, first year the thing it names was made]: the potter's wheel, the loom, glass
    // blowing, the compass, the sea chart, metal saws, the woodworking plane, mortise joints,
    // cymbals, the stage.
    const firstMade: [string, number][] = [
      ["拉坯", -4000],
      ["织机", -6000],
      ["吹制", -50],
      ["罗盘", 1040],
      ["海图", 1270],
      ["锯", -3000],
      ["刨", -100],
      ["榫", -5500],
      ["钹", -2000],
      ["舞台", -540],
    ];
    for (const talent of talentTable) {
      if (talent.since === undefined) continue;
      for (const [word, year] of firstMade) {
        if (talent.description.includes(word)) {
          assert.ok(talent.since >= year, `${talent.name} says ${word} from ${talent.since}, before ${year}`);
        }
      }
    }
  });

  test("telling texts: the stated description, examples and era-skill line", () => {
    const byName = (name: string) => talentTable[talentIndexByName.get(name)!]!;
    assert.equal(byName("耐力").description, "保持长时间活动，在疲劳下继续稳定工作的天赋。");
    assert.equal(byName("耐力").examples, "跋涉、耕作、长跑");
    assert.equal(byName("厨艺").description, "把不同食材、火候和调味组合成一道好菜。");
    assert.equal(byName("握力").description, "手部抓握与持续发力特别强。");
  });

  test("era-skill parser: optional until, description gains one full stop", () => {
    const parsed = parseEraSkills("\n 5|2|3:甲:一/9:乙:二|40\n");
    assert.deepEqual(parsed, [
      { seed: 27, name: "甲", description: "一。", since: 5, until: 40, minAge: 24 },
      { seed: 33, name: "乙", description: "二。", since: 5, until: 40, minAge: 24 },
    ]);
    assert.equal(parseEraSkills("1|1|0:丙:三")[0]!.until, Number.POSITIVE_INFINITY);
  });
});
