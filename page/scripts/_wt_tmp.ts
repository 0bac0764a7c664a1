import { initModel } from "../src/model";
import { translate } from "../src/i18n/translate";
import { wishTemplates } from "../src/people/wishes";
initModel();
const iso=/[\u2068\u2069]/g;
let seed = 99;
const rnd = () => { seed = (Math.imul(seed, 1103515245) + 12345) >>> 0; return seed / 2 ** 32; };
console.error(wishTemplates.length);
for (const [t, fillers] of wishTemplates) {
  console.log("## " + t);
  for (let k = 0; k < 3; k++) {
    let s = t;
    for (const f of fillers) { const items = f.split("/"); const at = s.indexOf("{}"); s = s.slice(0, at) + items[Math.floor(rnd() * items.length)] + s.slice(at + 2); }
    console.log("  " + translate(s, "ar").replace(iso, ""));
  }
}
