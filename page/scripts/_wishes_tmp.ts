import { initModel } from "../src/model";
import { translate } from "../src/i18n/translate";
import { wishById, wishTemplates } from "../src/people/wishes";
initModel();
const iso=/[\u2068\u2069]/g;
const all = wishById.filter((w) => w) as { text: string; kind: string; id: number }[];
console.error("total wishes", all.length);
let seed = Number(process.argv[2] ?? 7);
const rnd = () => { seed = (Math.imul(seed, 1103515245) + 12345) >>> 0; return seed / 2 ** 32; };
const cjk = /[\u4e00-\u9fff]/;
let bad = 0;
for (const w of all) { const t = translate(w.text, "ar"); if (cjk.test(t) || t === w.text) { bad++; if (bad < 20) console.log("UNTRANSLATED", w.id, w.text, t); } }
console.error("untranslated", bad);
const n = Number(process.argv[3] ?? 300);
for (let i = 0; i < n; i++) { const w = all[Math.floor(rnd() * all.length)]!; console.log(w.id + "\t" + w.text + "\n\t" + translate(w.text, "ar").replace(iso, "")); }
