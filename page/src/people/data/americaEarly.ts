import type { NameSource } from "./source";

// Maya and Nahuatl names of Mesoamerica before the conquest; bynames of an
// animal, a plant or a sign in place of family names.
export const americaEarly: NameSource = {
  male:
    "巴拉姆=Balam/帕卡尔=Pakal/查克=Chak/卡安=K'an/夸乌特莫克=Cuauhtémoc/伊茨科阿特尔=Itzcóatl/托皮尔钦=Topiltzin/" +
    "奥塞洛特尔=Ocelotl",
  female:
    "伊什切尔=Ixchel/索奇特尔=Xóchitl/西特拉莉=Citlali/马利纳利=Malinalli/米亚瓦特尔=Miyahuatl/阿托托兹特利=Atotoztli/" +
    "特丘伊赫波=Tecuichpo/萨克库克=Sak K'uk'",
  family: "玉米=Maize/美洲豹=Jaguar/绿咬鹃=Quetzal/黑曜石=Obsidian",
  extra: {
    male:
      "阿卡马皮奇特利=Acamapichtli/内萨瓦尔科约特尔=Nezahualcóyotl/阿卡特尔=Ácatl/托奇特利=Tochtli/马萨特尔=Mazatl/" +
      "科阿特尔=Cóatl/特克帕特尔=Técpatl/夸乌特利=Cuauhtli/亚什=Yax/卡维尔=K'awiil/阿赫普=Ajpu/乌纳普=Hunahpu/" +
      "伊什巴兰克=Xbalanque/基尼奇=K'inich/穆万=Muwan/伊克=Ik'/米什科阿特尔=Mixcóatl/特拉卡埃莱尔=Tlacaélel/" +
      "马克斯特拉=Maxtla/特索索莫克=Tezozómoc/奇马尔波波卡=Chimalpopoca/阿维索特尔=Ahuízotl/蒂索克=Tízoc/" +
      "阿沙亚卡特尔=Axayácatl/维齐利维特尔=Huitzilíhuitl",
    female:
      "伊策尔=Itzel/亚蕾西=Yaretzi/纳耶丽=Nayeli/伊泽尔=Izel/克察利=Quetzalli/伊什穆卡内=Ixmucané/伊什基克=Ixquic/" +
      "伊什塔布=Ixtab/约洛特尔=Yólotl/梅茨特利=Metztli/托纳利=Tonalli/阿特尔=Atl/卡巴尔舒克=Kabal Xook/萨克=Sak/" +
      "西瓦索奇特尔=Cihuaxóchitl/基亚乌索奇特尔=Quiauhxóchitl/帕潘钦=Papantzin/伊兰奎特尔=Ilancuéitl/" +
      "阿斯卡尔索奇钦=Azcalxochitzin/伊什卡安=Ix K'an/马亚韦尔=Mayahuel/奇马尔马=Chimalma/阿托托特尔=Atotótl",
    family:
      "雨水=Rainwater/可可=Cacao/火鸡=Turkey/鹿角=Antler/燧石=Flint/鹰=Eagle/蛇=Serpent/花=Flower/燕子=Swallow/" +
      "翡翠=Jade/蓝鹦鹉=Blue Macaw/龙舌兰=Agave/仙人掌=Cactus/湖畔人=of the Lake/石镜=Stone Mirror/烟雾=Smoke/" +
      "夜风=Night Wind/晨星=Morning Star/红土=Red Earth/白花=White Flower/豆子=Bean/南瓜=Squash/蜂鸟=Hummingbird",
  },
};
