import type { NameSource } from "./source";

// Brazilian Portuguese names; and the Tupi names of the coast in the first
// two centuries of the colony, words of the Tupi tongue (no chief's name), with
// bynames of the land and the sea. The Tupi names are drawn only for the Tupi
// people (namePeoples.ts).
export const brazil: NameSource = {
  male:
    "若昂=João/若泽=José/安东尼奥=Antônio/弗朗西斯科=Francisco/卡洛斯=Carlos/保罗=Paulo/佩德罗=Pedro/卢卡斯=Lucas/" +
    "路易斯=Luiz/马可斯=Marcos/拉斐尔=Rafael/费利佩=Felipe/古斯塔沃=Gustavo/塞巴斯蒂昂=Sebastião/拉伊蒙多=Raimundo/" +
    "曼努埃尔=Manuel",
  female:
    "玛丽亚=Maria/安娜=Ana/弗朗西斯卡=Francisca/安东尼娅=Antônia/阿德里安娜=Adriana/茱莉安娜=Juliana/马尔西娅=Márcia/" +
    "费尔南达=Fernanda/帕特里西娅=Patrícia/阿利内=Aline/桑德拉=Sandra/卡米拉=Camila/贝亚特丽斯=Beatriz/莱蒂西娅=Letícia",
  family:
    "席尔瓦=Silva/桑托斯=Santos/奥利维拉=Oliveira/索萨=Souza/罗德里盖斯=Rodrigues/费雷拉=Ferreira/阿尔维斯=Alves/" +
    "佩雷拉=Pereira/利马=Lima/戈梅斯=Gomes/科斯塔=Costa/里贝罗=Ribeiro/马丁斯=Martins/卡瓦略=Carvalho/" +
    "阿尔梅达=Almeida/洛佩什=Lopes",
  appended: {
    male: "雅瓜拉=Jaguara/伊塔=Itá/皮亚塔=Piatã/乌比拉坦=Ubiratã/塔图=Tatu/伊塔乌纳=Itaúna/吉拉=Guirá/阿拉=Ará",
    female: "波蒂拉=Potira/朱雷马=Jurema/阿拉茜=Araci/扬迪拉=Jandira/阿玛纳=Amana",
    family:
      "蓝鹦鹉=Blue Macaw/蜂鸟=Hummingbird/雨水=Rainwater/河口人=of the River Mouth/海湾人=of the Bay/海龟=Turtle/" +
      "晨星=Morning Star/红土=Red Earth/燕子=Swallow/" +
      // The "nation" an enslaved African was named by in the colony's
      // registers (Maria Angola, João Mina), after a Christian name.
      "安哥拉=Angola/米纳=Mina/刚果=Congo/本格拉=Benguela/卡宾达=Cabinda/莫桑比克=Moçambique/纳戈=Nagô/" +
      "热热=Jeje/几内亚=Guiné",
  },
};
