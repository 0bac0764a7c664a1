// Fills the build settings into the page files: the maker's name, mail and
// public address (config/maker.json), the <meta> security policy
// (config/security-policy.json) and the font's licence notice. Values
// are escaped for markup; the licence goes into an HTML comment, so it must
// not be able to close that comment early.
import { readFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "..");

export function escapeMarkup(text) {
  return String(text)
    .replaceAll("&", "&amp;")
    .replaceAll("<", "&lt;")
    .replaceAll(">", "&gt;")
    .replaceAll('"', "&quot;")
    .replaceAll("'", "&#39;");
}

export function readSettings() {
  const maker = JSON.parse(readFileSync(join(root, "../config/maker.json"), "utf8"));
  const policy = JSON.parse(readFileSync(join(root, "../config/security-policy.json"), "utf8"));
  const fontLicence = readFileSync(join(root, "styles/fonts/LICENCE.txt"), "utf8").trimEnd();
  return { maker, policy, fontLicence };
}

/** The placeholder values of every page file, from the settings. */
export function pageValues({ maker, policy, fontLicence }) {
  if (/--!?>|<!--/.test(fontLicence)) throw new Error("font licence text would break its HTML comment");
  const mail = maker.links.find((link) => link.url.startsWith("mailto:"));
  if (!mail) throw new Error("config/maker.json names no mail link");
  return {
    fontLicence,
    policy: escapeMarkup(policy.meta.join("; ")),
    site: escapeMarkup(maker.site),
    maker: escapeMarkup(maker.name),
    mailHref: escapeMarkup(mail.url),
    mailAddress: escapeMarkup(mail.url.slice("mailto:".length)),
  };
}

/** `text` with every {{name}} replaced; an unknown name is an error. */
export function renderPage(text, values) {
  return text.replace(/\{\{(\w+)\}\}/g, (_, name) => {
    if (!(name in values)) throw new Error("unknown page placeholder {{" + name + "}}");
    return values[name];
  });
}
