// The scenery sprites of the portraits: one text row per pixel line, one
// letter per pixel, "." transparent. Every sprite stands on its tile with its
// trunk, post or feet at the bottom centre; the light comes from the upper
// left, as on the boxes and roofs of the painter.

export type Palette = Readonly<Record<string, string>>;

export const spriteRows: Readonly<Record<string, readonly string[]>> = {
  tree: [
    "..gGGgd..",
    ".gGGgggd.",
    "gGGggggdd",
    "gGgggddDd",
    "ggggdddDD",
    ".gddddDD.",
    "..dDoDD..",
    "....o....",
    "...ooo...",
  ],
  pine: ["...g...", "..gGd..", "..Ggd..", ".gGgdd.", "..Ggd..", ".gGggd.", "gGgggdd", "...o...", "...o..."],
  cypress: ["..g..", ".gGd.", ".Ggd.", ".Ggd.", "gGgdd", "gGgdd", ".Ggd.", "..d..", "..o.."],
  palm: [
    "..GG.gg..",
    ".GGGGggg.",
    "GG.Gogg.g",
    "G..gog..g",
    "....o....",
    "....o....",
    "...o.....",
    "...o.....",
    "...o.....",
    "..ooo....",
  ],
  bamboo: ["..g.G.", ".gg.GG", "..g.G.", "..G.g.", "gGg.G.", "..g.GG", "..g.G.", "..G.g.", ".gg.G.", "..g.G."],
  acacia: [
    "...gGGGgg...",
    ".gGGgggggdd.",
    "gGgggggddddd",
    ".ddd.o.odd..",
    ".....o.o....",
    "......o.....",
    "......o.....",
  ],
  baobab: ["..gG.Gg..", ".gGgggGgg", "gg.oOo.gg", "...oOo...", "...ooO...", "..oooOO..", "..oooOO..", ".ooooOOO."],
  cactus: ["..Gg..", "..Gg.g", "G.Gg.g", "G.Gggg", "GGGg..", "..Gg..", "..Gg.."],
  bush: [".gGg.", "gGggd", "gggdd"],
  rock: [".lll.", "llrrd", "lrrdd"],
  torii: [
    "k.........k",
    "kkkkkkkkkkk",
    ".rrrrrrrrr.",
    "..r..r..r..",
    "rrrrrrrrrrr",
    "..r.....r..",
    "..r.....r..",
    ".kkk...kkk.",
  ],
  lamp: [".k.", "yYy", ".k.", ".k.", ".k.", ".k.", ".k.", "kkk"],
  pole: ["...k...", "kkkkkkk", "k..k..k", "...k...", ".kkkkk.", ".k.k.k.", "...k...", "...k...", "...k...", "...k..."],
  llama: [".w...", "ww...", ".w...", ".wwww", ".wwww", ".w..w"],
  lantern: [".k.", "rYr", "rrr", ".k.", ".k.", "kkk"],
  column: ["www", ".w.", ".w.", ".w.", ".w.", "www"],
  cow: ["k.....", "bwwbww", ".wbwwb", ".k..k."],
};

const pineColours = { g: "#3f8a54", G: "#5aa86a", d: "#2a6a44", o: "#6a4a30" };

export const spritePalettes: Readonly<Record<string, Palette>> = {
  tree: { g: "#5fae4a", G: "#86d06a", d: "#3f8a3a", D: "#2f6a30", o: "#8a5a3a" },
  blossom: { g: "#ffa8c8", G: "#ffd0e0", d: "#e87aa8", D: "#c85a88", o: "#8a5a3a" },
  autumn: { g: "#e8923a", G: "#ffc054", d: "#c86a2a", D: "#a8501e", o: "#8a5a3a" },
  pine: pineColours,
  cypress: pineColours,
  palm: { g: "#3f9a4a", G: "#6cc45a", o: "#9a7a50" },
  bamboo: { g: "#7cc45a", G: "#5a9a44" },
  acacia: { g: "#6aa040", G: "#86ba4a", d: "#4a7a30", o: "#5a3a2a" },
  baobab: { g: "#5f9a3a", G: "#7cba4a", o: "#a88a68", O: "#8a6c4e" },
  cactus: { g: "#4a9a5a", G: "#6aba70" },
  bush: { g: "#5fae4a", G: "#86d06a", d: "#3f8a3a" },
  rock: { l: "#b4b4be", r: "#94949e", d: "#70707a" },
  torii: { k: "#3a2a2a", r: "#d8433a" },
  lamp: { k: "#3a3a44", y: "#3a3a44", Y: "#ffe08a" },
  pole: { k: "#5a4a40" },
  llama: { w: "#f4ecd8" },
  lantern: { k: "#5a4038", r: "#d8433a", Y: "#ffe08a" },
  column: { w: "#f4f0e6" },
  cow: { k: "#3a2a2a", b: "#6a4a3a", w: "#f4ecd8" },
};
