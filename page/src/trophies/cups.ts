// The trophy cup: inline SVG markup by cup tier, 0 silver-white to 3 amber,
// and 4 the rainbow cup with its moving gradient and a sheen that sweeps
// across it. Fixed markup only: nothing from a card or the player enters it.

/** Fill and stroke of cups 0..3. */
export const cupColours: readonly (readonly [fill: string, stroke: string])[] = Object.freeze([
  ["#f6f8fb", "#8d98ac"],
  ["#6aa8ff", "#1d4fc0"],
  ["#b98cff", "#5a2ac0"],
  ["#ffb347", "#c96a08"],
]);

const rainbowStroke = "#8a63d2";
const rainbowStops = ["#ff3d7f", "#ff9f0a", "#f5c400", "#18c98f", "#2f9bff", "#a855f7", "#ff3d7f"];
const bowl = "M9 5h14v7a7 7 0 0 1-14 0z";
const base =
  "M11.200 23h9.600a1.200 1.200 0 0 1 1.200 1.200v1.200a1.200 1.200 0 0 1-1.200 1.200h-9.600a1.200 1.200 0 0 1-1.200-1.200v-1.200a1.200 1.200 0 0 1 1.200-1.200z";

/** Counts rainbow cups for the life of the page: each gets gradient ids of its own. */
let gradientSerial = 0;

function rainbowDefs(id: string): string {
  const stops = rainbowStops
    .map((colour, k) => `<stop offset="${(k / 6).toFixed(3)}" stop-color="${colour}"/>`)
    .join("");
  const sheen = [
    [".3", "0"],
    [".46", ".72"],
    [".52", ".25"],
    [".66", "0"],
  ]
    .map(([offset, opacity]) => `<stop offset="${offset}" stop-color="#fff" stop-opacity="${opacity}"/>`)
    .join("");
  return (
    `<defs><linearGradient id="${id}" x1="0" y1="0" x2="1" y2="0" spreadMethod="repeat">${stops}` +
    `<animateTransform attributeName="gradientTransform" type="translate" from="0 0" to="-1 0" dur="2.6s" repeatCount="indefinite"/></linearGradient>` +
    `<linearGradient id="${id}s" x1="0" y1="0" x2="1" y2="0">${sheen}` +
    `<animateTransform attributeName="gradientTransform" type="translate" values="-1 0;1.2 0;1.2 0" keyTimes="0;.6;1" dur="2.6s" repeatCount="indefinite"/></linearGradient></defs>`
  );
}

/** The cup of a tier (clamped to 0..4) as SVG markup. */
export function cupSvg(tier: number): string {
  const t = Math.max(0, Math.min(4, Math.trunc(Number(tier)) || 0));
  const rainbow = t === 4;
  let fill: string;
  let stroke: string;
  let defs = "";
  let id = "";
  if (rainbow) {
    gradientSerial++;
    id = "cupg" + gradientSerial;
    defs = rainbowDefs(id);
    fill = `url(#${id})`;
    stroke = rainbowStroke;
  } else {
    [fill, stroke] = cupColours[t]!;
  }
  return (
    `<svg class="cup${rainbow ? " rainbow" : ""}" viewBox="0 0 32 32" aria-hidden="true">` +
    defs +
    `<path d="M9 7H5.500c0 4 1.600 6.400 4.600 6.900M23 7h3.500c0 4-1.600 6.400-4.600 6.900" fill="none" stroke="${stroke}" stroke-width="2" stroke-linecap="round"/>` +
    `<path d="${bowl}" fill="${fill}" stroke="${stroke}" stroke-width="1"/>` +
    `<path d="M14.200 18.500h3.600l.7 4.500h-5z" fill="${stroke}"/>` +
    `<path d="${base}" fill="${fill}" stroke="${stroke}" stroke-width="1"/>` +
    (rainbow ? `<path d="${bowl}" fill="url(#${id}s)"/><path d="${base}" fill="url(#${id}s)"/>` : "") +
    `<path d="M12 7.500v4.500a4 4 0 0 0 1.600 3.200" fill="none" stroke="#ffffffc0" stroke-width="1.400" stroke-linecap="round"/>` +
    "</svg>"
  );
}
