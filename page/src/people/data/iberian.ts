import type { NameSource } from "./source";

// Spanish and Portuguese names of the Iberian Peninsula.
export const iberian: NameSource = {
  male:
    "胡安=Juan/佩德罗=Pedro/迭戈=Diego/罗德里戈=Rodrigo/费尔南多=Fernando/阿方索=Alfonso/贡萨洛=Gonzalo/马丁=Martín/" +
    "桑乔=Sancho/阿隆索=Alonso/弗朗西斯科=Francisco/安东尼奥=Antonio/路易斯=Luis/曼努埃尔=Manuel/若昂=João/" +
    "恩里克=Enrique",
  female:
    "玛丽亚=María/胡安娜=Juana/伊莎贝尔=Isabel/卡塔利娜=Catalina/安娜=Ana/特蕾莎=Teresa/埃尔维拉=Elvira/" +
    "乌拉卡=Urraca/贝亚特丽斯=Beatriz/莱昂诺尔=Leonor/因内斯=Inés/卡门=Carmen/多洛雷斯=Dolores/皮拉尔=Pilar",
  family:
    "加西亚=García/费尔南德斯=Fernández/冈萨雷斯=González/罗德里格斯=Rodríguez/洛佩斯=López/马丁内斯=Martínez/" +
    "桑切斯=Sánchez/佩雷斯=Pérez/戈麦斯=Gómez/迪亚斯=Díaz/鲁伊斯=Ruiz/希门尼斯=Jiménez/莫雷诺=Moreno/" +
    "阿尔瓦雷斯=Álvarez/佩雷拉=Pereira/费雷拉=Ferreira",
  // Visigothic and Asturian-Leonese women's names for the early Middle Ages, and the
  // bynames of a city or a Christian land before surnames.
  extra: {
    male: "",
    female: "戈伊斯温塔=Goiswintha/埃吉洛娜=Egilona/阿多辛达=Adosinda/穆尼娅=Munia/希梅娜=Jimena",
    family: "托莱多人=of Toledo/莱昂人=of León/加利西亚人=of Galicia/阿斯图里亚斯人=of Asturias",
  },
};
