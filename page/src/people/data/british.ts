import type { NameSource } from "./source";

// English names of the British Isles.
export const british: NameSource = {
  male:
    "约翰=John/威廉=William/托马斯=Thomas/理查德=Richard/亨利=Henry/爱德华=Edward/乔治=George/詹姆斯=James/" +
    "罗伯特=Robert/查尔斯=Charles/休=Hugh/沃尔特=Walter/杰弗里=Geoffrey/拉尔夫=Ralph/塞缪尔=Samuel/" +
    "本杰明=Benjamin/亚瑟=Arthur/阿尔弗雷德=Alfred",
  female:
    "玛丽=Mary/伊丽莎白=Elizabeth/安妮=Anne/简=Jane/玛格丽特=Margaret/凯瑟琳=Catherine/爱丽丝=Alice/艾格尼丝=Agnes/" +
    "琼=Joan/艾米莉=Emily/夏洛特=Charlotte/萨拉=Sarah/汉娜=Hannah/埃莉诺=Eleanor/伊迪丝=Edith/玛蒂尔达=Matilda",
  family:
    "史密斯=Smith/琼斯=Jones/泰勒=Taylor/布朗=Brown/威廉斯=Williams/威尔逊=Wilson/约翰逊=Johnson/戴维斯=Davies/" +
    "赖特=Wright/沃克=Walker/怀特=White/格林=Green/霍尔=Hall/伍德=Wood/休斯=Hughes/克拉克=Clarke/库珀=Cooper/" +
    "贝克=Baker",
  // Old English names for the centuries before the Conquest, and the bynames of a
  // kingdom or a town before hereditary surnames.
  extra: {
    male: "埃德蒙=Edmund/奥斯瓦尔德=Oswald/戈德温=Godwin/利奥弗里克=Leofric",
    female: "埃尔夫吉富=Aelfgifu/埃塞尔弗莱德=Aethelflaed/希尔达=Hilda/戈德吉富=Godgifu/米尔德丽德=Mildred",
    family: "肯特人=of Kent/约克人=of York/威塞克斯人=of Wessex/麦西亚人=of Mercia",
  },
};
