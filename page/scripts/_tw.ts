import { writeFileSync } from "node:fs";
import { coreKeys, supplementKeys } from "../data/i18n/keys";
import { wishTextEnglish } from "../src/figures/wishes";
import { toTraditional } from "../src/i18n/traditional";
import { translate } from "../src/i18n/translate";
import { initModel } from "../src/model";
import { wishById } from "../src/people/wishes";

initModel();
const texts = new Set<string>([...coreKeys.slice(3), ...supplementKeys]);
for (const w of wishById.slice(1)) if (!wishTextEnglish.has(w!.text)) texts.add(w!.text);
const list = [...texts];
writeFileSync("/tmp/i18nx/tw-src.txt", list.join("\n") + "\n");
writeFileSync("/tmp/i18nx/tw-raw.txt", list.map((t) => toTraditional(t)).join("\n") + "\n");
writeFileSync("/tmp/i18nx/tw-ours.txt", list.map((t) => translate(t, "zh-Hant")).join("\n") + "\n");
