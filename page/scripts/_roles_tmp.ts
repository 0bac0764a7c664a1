import { initModel } from "../src/model";
import { translate } from "../src/i18n/translate";
import { roleTexts } from "../src/people/roles";
import { language as ar } from "../data/i18n/ar";
initModel();
const iso=/[\u2068\u2069]/g;
const fem = ar.feminine ?? {};
const roles = roleTexts();
console.error(roles.length, Object.keys(fem).length);
for (const r of roles) {
  const m = translate("男 · " + r, "ar", "role").replace(iso, "").replace(/^ذكر · /, "");
  const f = translate("女 · " + r, "ar", "role").replace(iso, "").replace(/^أنثى · /, "");
  console.log(r + "\t" + m + "\t" + (r in fem ? "F: " + f : (m===f? "—same" : "F?: "+f)));
}
const extra = Object.keys(fem).filter((k) => !roles.includes(k));
console.log("feminine keys not roles:", extra.join(" "));
