// The scene layouts of the portraits: one layout per art culture (ground,
// water and fields, landmark, buildings, props, creatures), the ground tiles
// and the five skies.

import type { ArtCulture } from "./figure";
import type { PrimitiveOptions, TimeOfDay } from "./primitives";

/** A primitive name, a name with its own options, or null for "nothing here". */
export type Candidate = string | readonly [string, PrimitiveOptions] | null;

export type GroundModifier =
  | "sea"
  | "river"
  | "pondL"
  | "pondR"
  | "road"
  | "plaza"
  | "path"
  | "fieldL"
  | "fieldR"
  | "paddyL"
  | "paddyR";

export type CreatureKind = "bird" | "butterfly" | "firefly" | "petal" | "leaf" | "sand";

export interface SceneLayout {
  g: string;
  mods: readonly GroundModifier[];
  M: readonly Candidate[];
  L: readonly Candidate[];
  R: readonly Candidate[];
  near: string;
  props: readonly string[];
  water?: readonly string[];
  amb: readonly CreatureKind[];
  house?: PrimitiveOptions;
  mud?: PrimitiveOptions;
  hut?: PrimitiveOptions;
  boats?: string;
}

export const sceneLayouts: Readonly<Record<ArtCulture, SceneLayout>> = {
  stone: {
    g: "g",
    mods: ["pondL"],
    M: ["peak", ["hill", { tree: "pine" }]],
    L: ["cave", "tent"],
    R: ["tent", ["hill", { tree: "tree" }]],
    near: "fire",
    props: ["rock", "pine", "tree", "bush", "flowers", "rock"],
    amb: ["bird", "butterfly"],
  },
  china: {
    g: "g",
    mods: ["path", "pondR", "paddyL"],
    M: [["hill", { top: "#9ad0a0", tree: "pine" }], ["wall", { n: 9 }], null],
    L: ["eastHouse", "pagoda"],
    R: ["eastHouse", "pagoda"],
    near: "lantern",
    props: ["bamboo", "pine", "blossom", "bamboo", "rock", "flowers"],
    water: ["lotus"],
    amb: ["petal", "bird"],
  },
  qing: {
    g: "g",
    mods: ["plaza", "path"],
    M: [null, ["wall", { n: 9 }]],
    L: ["eastHouse"],
    R: ["pagoda", "eastHouse"],
    near: "lantern",
    props: ["pine", "blossom", "rock", "lantern", "tree"],
    amb: ["bird"],
    house: { roof: "#c8a040", post: "#b8433a", wall: "#c8443a" },
  },
  republic: {
    g: "p",
    mods: ["road"],
    M: [null],
    L: ["brickHouse", "eastHouse"],
    R: ["rowHouse", "eastHouse"],
    near: "lamp",
    props: ["tree", "lamp", "pole", "bush"],
    amb: ["bird"],
    house: { roof: "#4a4a58", post: "#6a4a3a", wall: "#e0d8c8" },
  },
  korea: {
    g: "g",
    mods: ["path", "pondR"],
    M: [
      ["hill", { tree: "pine" }],
      ["peak", { c: "#8a9cb0", h: 16 }],
    ],
    L: ["eastHouse"],
    R: ["pagoda", "eastHouse"],
    near: "lantern",
    props: ["pine", "autumn", "rock", "pine", "flowers"],
    water: ["lotus"],
    amb: ["leaf", "bird"],
    house: { wall: "#f4ecd8", roof: "#5a5a64", post: "#7a4a34" },
  },
  japan: {
    g: "g",
    mods: ["path", "pondL"],
    M: [["peak", { c: "#8a9ac8", h: 20 }]],
    L: ["eastHouse", "torii"],
    R: ["pagoda", "eastHouse"],
    near: "lantern",
    props: ["blossom", "pine", "blossom", "bamboo", "rock", "flowers"],
    water: ["lotus"],
    amb: ["petal", "bird"],
    house: { wall: "#f4ecd8", roof: "#4a4a5a", post: "#6a4a34" },
  },
  india: {
    g: "d",
    mods: ["plaza", "pondR"],
    M: [null],
    L: ["shikhara", "stupa"],
    R: ["mudHouse", "stupa"],
    near: "cow",
    props: ["palm", "tree", "palm", "bush", "stall"],
    water: ["lotus"],
    amb: ["bird", "butterfly"],
    mud: { wall: "#e8c8a0", awning: "#e85a5a" },
  },
  seasia: {
    g: "j",
    mods: ["river", "paddyR"],
    M: [["hill", { top: "#6cba5a", tree: "tree" }], null],
    L: ["stilt", "stupa"],
    R: ["stilt"],
    near: "bush",
    props: ["palm", "palm", "tree", "bush", "palm", "flowers"],
    water: ["reeds", "lotus"],
    amb: ["bird", "butterfly"],
  },
  mesopotamia: {
    g: "s",
    mods: ["river", "fieldR"],
    M: ["ziggurat"],
    L: ["mudHouse"],
    R: ["mudHouse"],
    near: "well",
    props: ["palm", "palm", "bush", "rock", "stall"],
    water: ["reeds", "boat"],
    amb: ["bird", "sand"],
    mud: { wall: "#dcc098" },
  },
  persia: {
    g: "s",
    mods: ["plaza", "pondR"],
    M: [["peak", { c: "#c8a888", h: 15 }], null],
    L: [["mosque", { minaret: false, dome: "#3ab0c0" }]],
    R: ["ruins", "mudHouse"],
    near: "well",
    props: ["cypress", "cypress", "palm", "bush", "stall"],
    amb: ["bird"],
    mud: { wall: "#e4cca0", awning: "#4a8ad8" },
  },
  arab: {
    g: "s",
    mods: ["pondR"],
    M: [["pyramid", { s: 2.6, c: "#e8cc90" }], null],
    L: [["tent", { c: "#e8e0d0", stripe: "#b8433a" }], "mudHouse"],
    R: ["mosque", "mudHouse"],
    near: "well",
    props: ["palm", "palm", "rock", "palm", "stall"],
    water: ["reeds"],
    amb: ["sand", "bird"],
    mud: { wall: "#e8d4a8", crenel: true },
  },
  ottoman: {
    g: "p",
    mods: ["plaza"],
    M: [null],
    L: [["mosque", { wall: "#f0e8dc", dome: "#6a8ac8" }]],
    R: ["mudHouse", "brickHouse"],
    near: "stall",
    props: ["cypress", "tree", "cypress", "stall", "lamp"],
    amb: ["bird"],
    mud: { wall: "#f0e4d0", awning: "#d8433a" },
  },
  swahili: {
    g: "s",
    mods: ["sea"],
    M: [null],
    L: ["mudHouse"],
    R: ["hut"],
    near: "stall",
    props: ["palm", "palm", "palm", "bush", "rock"],
    amb: ["bird"],
    mud: { wall: "#f4f0e4", crenel: true },
    boats: "#f4ecd8",
  },
  eastafrica: {
    g: "y",
    mods: ["pondL"],
    M: [["hill", { top: "#dcc474", side: "#b08a5c" }], null],
    L: ["hut"],
    R: ["hut"],
    near: "cow",
    props: ["acacia", "acacia", "bush", "rock", "baobab", "cow"],
    amb: ["bird"],
    hut: { wall: "#b8845a", roof: "#d8b060" },
  },
  westafrica: {
    g: "d",
    mods: ["fieldL"],
    M: [null],
    L: ["hut", "mudHouse"],
    R: ["hut"],
    near: "stall",
    props: ["baobab", "palm", "bush", "hut", "tree"],
    amb: ["bird", "butterfly"],
    mud: { wall: "#c89868", crenel: true },
    hut: { wall: "#c88a54", roof: "#e0b85a" },
  },
  egypt: {
    g: "s",
    mods: ["river", "fieldR"],
    M: ["pyramid"],
    L: ["mudHouse", "sphinx"],
    R: [["pyramid", { s: 2.8 }], "obelisk"],
    near: "obelisk",
    props: ["palm", "palm", "bush", "palm", "rock"],
    water: ["reeds", "boat"],
    amb: ["sand", "bird"],
    mud: { wall: "#e8d4a8" },
  },
  classical: {
    g: "m",
    mods: ["sea", "plaza"],
    M: [null],
    L: ["temple"],
    R: [["cottage", { wall: "#f8f4ec", roof: "#d8744a", timber: false, chimney: false }], "ruins"],
    near: "column",
    props: ["cypress", "tree", "cypress", "bush", "rock"],
    amb: ["bird"],
    boats: "#f4f0e6",
  },
  medieval: {
    g: "g",
    mods: ["path", "fieldR"],
    M: [["hill", { tree: "tree" }], null],
    L: ["castle", "church"],
    R: ["cottage", "windmill"],
    near: "haystack",
    props: ["tree", "tree", "bush", "haystack", "well", "flowers", "cow"],
    amb: ["bird", "butterfly"],
  },
  renaissance: {
    g: "g",
    mods: ["plaza", "path"],
    M: [["hill", { tree: "tree" }], null],
    L: ["church"],
    R: [["cottage", { wall: "#f0e0c4", roof: "#c8644a" }], "windmill"],
    near: "well",
    props: ["cypress", "tree", "bush", "stall", "flowers"],
    amb: ["bird", "butterfly"],
  },
  georgian: {
    g: "g",
    mods: ["path", "fieldL"],
    M: [null],
    L: ["church", ["brickHouse", { wall: "#e8dcc8", roof: "#6a5a5a" }]],
    R: [["cottage", { wall: "#e8dcc8", roof: "#6a5a5a" }], "windmill"],
    near: "well",
    props: ["tree", "autumn", "bush", "haystack", "flowers", "cow"],
    amb: ["bird", "leaf"],
  },
  victorian: {
    g: "k",
    mods: ["road"],
    M: [null],
    L: ["factory"],
    R: ["rowHouse"],
    near: "lamp",
    props: ["lamp", "tree", "lamp", "pole"],
    amb: ["bird"],
  },
  interwar: {
    g: "k",
    mods: ["road"],
    M: [null],
    L: ["factory", ["apartment", { h: 11, wall: "#d8c8b0" }]],
    R: ["rowHouse", "brickHouse"],
    near: "lamp",
    props: ["lamp", "pole", "tree", "tree"],
    amb: ["bird"],
  },
  modern: {
    g: "p",
    mods: ["road"],
    M: [["tower", { h: 26, c: "#8a9ac8" }]],
    L: [["tower", { h: 18 }], "apartment"],
    R: [["tower", { h: 21, c: "#6ab0b8" }], "apartment"],
    near: "lamp",
    props: ["tree", "lamp", "bush", "tree"],
    amb: ["bird"],
  },
  modernRural: {
    g: "g",
    mods: ["fieldR", "path"],
    M: [["hill", { tree: "tree" }], null],
    L: ["farmhouse"],
    R: ["barn"],
    near: "haystack",
    props: ["pole", "tree", "haystack", "cow", "bush", "flowers"],
    amb: ["bird", "butterfly"],
  },
  mesoamerica: {
    g: "j",
    mods: ["fieldL", "pondR"],
    M: ["stepPyramid"],
    L: ["hut"],
    R: ["hut"],
    near: "stall",
    props: ["palm", "cactus", "palm", "bush", "tree"],
    amb: ["bird", "butterfly"],
    hut: { wall: "#e8dcc0", roof: "#c8a050" },
  },
  andes: {
    g: "m",
    mods: ["path"],
    M: [["peak", { h: 21 }]],
    L: [["hut", { wall: "#a89a8a", roof: "#c8a868" }]],
    R: [["hill", { top: "#a8b888", side: "#8a7a64", cap: "#f4f6fa" }]],
    near: "llama",
    props: ["cactus", "llama", "rock", "bush", "rock", "llama"],
    amb: ["bird"],
  },
  oceania: {
    g: "s",
    mods: ["sea"],
    M: [null],
    L: ["hut"],
    R: ["moai", "hut"],
    near: "fire",
    props: ["palm", "palm", "palm", "bush", "rock"],
    amb: ["bird"],
    hut: { wall: "#c8a070", roof: "#d8b868" },
    boats: "#e8c890",
  },
};

/** [colour A, colour B, edge colour] per ground letter; A and B alternate like a chessboard. */
export const groundTiles: Readonly<Record<string, readonly [string, string, string]>> = {
  g: ["#8fd36a", "#89cd64", "#7cc058"],
  j: ["#6cba5a", "#66b454", "#58a648"],
  y: ["#dcc474", "#d6be6e", "#c4ac5c"],
  s: ["#ecd49c", "#e8cf96", "#d8be84"],
  d: ["#c8a070", "#c39b6b", "#b08a5c"],
  p: ["#d4d0c8", "#cecac2", "#b8b4ac"],
  a: ["#8c90a0", "#888c9c", "#7a7e8e"],
  t: ["#e8dec8", "#e2d8c0", "#cfc2a8"],
  w: ["#4aa8d8", "#46a4d4", "#3f98c8"],
  f: ["#e8c860", "#dcbc54", "#c4a444"],
  r: ["#8ed0a4", "#86c89c", "#6cb488"],
  m: ["#a8b888", "#a2b282", "#909f72"],
  k: ["#b8b0a8", "#b2aaa2", "#9c948c"],
};

/** The five skies: gradient top to bottom, weight, time of day. */
export const skyTable: readonly (readonly [readonly string[], number, TimeOfDay])[] = [
  [["#7ec8ff", "#c9ecff"], 6, "day"],
  [["#8fd3ff", "#e4f6ff"], 3, "day"],
  [["#5a4a98", "#e87a7a", "#ffcf8a"], 3, "dusk"],
  [["#ffb8c8", "#ffe4b8"], 2, "dawn"],
  [["#141a44", "#34407e"], 2, "night"],
];

export const ditherMatrix: readonly (readonly number[])[] = [
  [0, 8, 2, 10],
  [12, 4, 14, 6],
  [3, 11, 1, 9],
  [15, 7, 13, 5],
];

/** The tiles tried for side props, in this order. */
export const sidePropSlots: readonly (readonly [number, number])[] = [
  [1, 7],
  [7, 1],
  [2, 6],
  [6, 2],
  [0, 9],
  [9, 0],
  [12, 5],
  [5, 12],
  [12, 7],
  [7, 12],
  [14, 6],
  [6, 14],
  [13, 10],
  [10, 13],
  [15, 9],
  [9, 15],
  [16, 8],
  [8, 16],
];
