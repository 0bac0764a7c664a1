import assert from "node:assert/strict";
import { before, describe, test } from "node:test";
import { coreBlocks, coreKeys } from "../../data/i18n/keys";
import { initModel } from "../model";
import { variantPhrases, variantVerbs } from "../people/data/wishPhrases";
import { templateExpansions } from "../people/data/wishTemplates";
import { translate } from "./translate";

// Hindi counts "one" for 0 and 1, but says "0 महीने" with the plural; साल and
// कार्ड do not change with the count. A woman's card names her occupation
// with its feminine noun where Hindi uses one, and keeps a common-gender noun.

before(() => initModel());

const hi = (text: string, count?: string) => translate(text, "hi", undefined, count);

describe("Hindi ages and durations", () => {
  test("a unit after the card's own number takes its form from that number", () => {
    const cases: [string, string, string][] = [
      ["岁", "1", " साल"],
      ["岁", "2", " साल"],
      ["岁", "5", " साल"],
      ["岁", "21", " साल"],
      ["个月", "0", " महीने"],
      ["个月", "1", " महीना"],
      ["个月", "2", " महीने"],
      ["个月", "11", " महीने"],
    ];
    for (const [text, count, expected] of cases) assert.equal(hi(text, count), expected, `${count}${text}`);
    assert.equal(hi("个月"), " महीने", "a unit with no number before it takes the plural");
  });

  test("ages and durations in one text: 1, 2, 5, 11 and 21", () => {
    const cases: [string, string][] = [
      ["1岁", "1 साल"],
      ["21岁", "21 साल"],
      ["2岁1个月", "2 साल 1 महीना"],
      ["5岁0个月", "5 साल 0 महीने"],
      ["11岁11个月", "11 साल 11 महीने"],
      ["1个月", "1 महीना"],
      ["2个月", "2 महीने"],
      ["5个月", "5 महीने"],
    ];
    for (const [text, expected] of cases) assert.equal(hi(text), expected, text);
    assert.equal(hi("岁1个月", "21"), " साल 1 महीना");
    assert.equal(hi("年2个月", "5"), " साल 2 महीने");
  });

  test("years before the common era read ईसा पूर्व, never a minus sign", () => {
    const cases: [string, string][] = [
      ["公元前3000年", "3000 ईसा पूर्व"],
      ["公元前3000年出生", "3000 ईसा पूर्व में जन्म"],
      ["公元1998年12月出生", "दिसंबर 1998 में जन्म"],
    ];
    for (const [text, expected] of cases) assert.equal(hi(text), expected, text);
  });
});

describe("Hindi goals", () => {
  test("one person or card is singular, with its participle, and more are plural", () => {
    const cases: [string, string][] = [
      ["收集 1 位活过 100 岁的人", "100 साल से ज्यादा जीने वाला 1 व्यक्ति जुटाएँ"],
      ["收集 3 位活过 100 岁的人", "100 साल से ज्यादा जीने वाले 3 लोग जुटाएँ"],
      ["收集 1 个不满 1 岁的人", "1 साल से कम उम्र का 1 व्यक्ति जुटाएँ"],
      ["收集 1 个公元前 5000 年以前出生的人", "5000 ईसा पूर्व से पहले जन्मा 1 व्यक्ति जुटाएँ"],
      ["拥有 1 张单项属性达到 SSR 的卡", "किसी एक गुण में SSR श्रेणी वाला 1 कार्ड जुटाएँ"],
      ["拥有 10 张带 3 个以上天赋的卡", "3 या ज्यादा प्रतिभाओं वाले 10 कार्ड जुटाएँ"],
      ["开启 1 个稀有类卡包", "दुर्लभ किस्म का 1 पैक खोलें"],
      ["回忆起 1 个前世", "1 पिछला जन्म याद करें"],
      ["回忆起 5 个前世", "5 पिछले जन्म याद करें"],
      ["已开启 0 包", "0 पैक खोले"],
      ["已开启 1 包", "1 पैक खोला"],
      ["已开启 12,345 包", "12,345 पैक खोले"],
      ["1 人", "1 व्यक्ति"],
      ["1,000 人", "1,000 लोग"],
    ];
    for (const [text, expected] of cases) assert.equal(hi(text), expected, text);
  });
});

describe("Hindi card lines", () => {
  test("a woman's role takes the feminine noun where Hindi has one in use, and a common-gender noun stays", () => {
    const cases: [string, string][] = [
      ["女 · 农民", "स्त्री · किसान"],
      ["男 · 农民", "पुरुष · किसान"],
      ["女 · 教师", "स्त्री · शिक्षिका"],
      ["男 · 教师", "पुरुष · शिक्षक"],
      ["女 · 医生", "स्त्री · डॉक्टर"],
      ["女 · 樵夫", "स्त्री · लकड़हारिन"],
      ["女 · 尼罗河农人", "स्त्री · नील नदी की किसान"],
      // डाकिन would read as a witch: the postwoman keeps डाकिया.
      ["女 · 邮差", "स्त्री · डाकिया"],
      ["女 · 苏丹", "स्त्री · सुल्ताना"],
      ["男 · 苏丹", "पुरुष · सुल्तान"],
      ["女 · 幼儿", "स्त्री · नन्ही बच्ची"],
    ];
    for (const [text, expected] of cases) assert.equal(hi(text), expected, text);
  });
});

describe("Hindi wishes", () => {
  // A first-person verb or adjective in Hindi shows the speaker's sex (चाहता/चाहती हूँ, बड़ा/बड़ी हो
  // जाऊँ, मैं गया/गई), and a wish does not know it.
  const speakerAgreement =
    /(?<=^|\s)\S+(?:ता|ती|ा|ी)\s+(?:हूँ|था|थी)(?=\s|,|$)|(?<=^|\s)(?:बड़ा|बड़ी|अकेला|अकेली|तैयार)\s+(?:हो\s+जाऊँ|बनूँ|रहूँ)|(?<=मैं\s)(?:\S+\s+){0,2}(?:गया|गई|आया|आई|हुआ|हुई)(?=\s|,|$)/u;

  test("the agreement check catches a speaker's sex", () => {
    for (const wrong of ["मैं घर जाना चाहता हूँ", "काश जल्दी बड़ी हो जाऊँ", "काश मैं घर लौट गया"]) {
      assert.match(wrong, speakerAgreement, wrong);
    }
  });

  test("every ordinary wish, template expansion and wish phrase is written, and none agrees with the speaker's sex", () => {
    const wishes = coreKeys.slice(coreKeys.length - coreBlocks.wishes).map((key) => hi(key));
    for (const [, , template, fillers] of templateExpansions) {
      let sentences = [template];
      for (const list of fillers)
        sentences = sentences.flatMap((sentence) => list.map((item) => sentence.replace("{}", item)));
      for (const sentence of sentences) wishes.push(hi(sentence));
    }
    for (const [, phrases] of variantPhrases)
      for (const verb of variantVerbs) for (const phrase of phrases) wishes.push(hi(verb + phrase));
    assert.ok(wishes.length > 6000);
    assert.deepEqual(
      wishes.filter((wish) => /[{}\u4e00-\u9fff]/u.test(wish)),
      [],
    );
    assert.deepEqual(
      wishes.filter((wish) => speakerAgreement.test(wish)),
      [],
    );
  });
});
