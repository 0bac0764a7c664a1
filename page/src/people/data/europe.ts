import type { NameSource } from "./source";

// Names of Central, Northern and Eastern Europe: German, Dutch, Polish, Czech,
// Hungarian and Scandinavian.
export const europe: NameSource = {
  male:
    "托马斯=Thomas/约翰内斯=Johannes/海因里希=Heinrich/弗里德里希=Friedrich/卡尔=Karl/奥托=Otto/康拉德=Konrad/" +
    "威廉=Wilhelm/汉斯=Hans/彼得=Peter/马蒂亚斯=Matthias/格奥尔格=Georg",
  female:
    "安娜=Anna/玛丽亚=Maria/伊丽莎白=Elisabeth/玛格丽塔=Margarete/卡塔琳娜=Katharina/索菲=Sophie/芭芭拉=Barbara/" +
    "格特鲁德=Gertrud/海德维希=Hedwig/阿格内斯=Agnes/克里斯蒂娜=Christina",
  family:
    "米勒=Müller/施密特=Schmidt/施耐德=Schneider/菲舍尔=Fischer/韦伯=Weber/迈尔=Meyer/瓦格纳=Wagner/贝克尔=Becker/" +
    "霍夫曼=Hoffmann",
  extra: {
    male:
      "路德维希=Ludwig/恩斯特=Ernst/赫尔曼=Hermann/弗朗茨=Franz/约瑟夫=Josef/雅各布=Jakob/米夏埃尔=Michael/" +
      "沃尔夫冈=Wolfgang/鲁道夫=Rudolf/阿尔布雷希特=Albrecht/迪特里希=Dietrich/贝恩哈德=Bernhard/扬=Jan/" +
      "亨德里克=Hendrik/科内利斯=Cornelis/维莱姆=Willem/克拉斯=Klaas/斯坦尼斯瓦夫=Stanisław/卡齐米日=Kazimierz/" +
      "沃伊切赫=Wojciech/托马什=Tomasz/瓦茨拉夫=Václav/伊日=Jiří/普热米斯尔=Přemysl/拉约什=Lajos/伊什特万=István/" +
      "拉斯洛=László/山多尔=Sándor/奥拉夫=Olaf/埃里克=Erik/斯文=Sven/拉尔斯=Lars/克努特=Knut/比约恩=Björn/" +
      "哈拉尔=Harald/古斯塔夫=Gustav/马格努斯=Magnus/安德斯=Anders/彼得鲁斯=Petrus/瓦尔特=Walter",
    female:
      "乌尔苏拉=Ursula/多罗特娅=Dorothea/海伦妮=Helene/约翰娜=Johanna/玛尔塔=Martha/埃尔莎=Elsa/弗丽达=Frieda/" +
      "英格丽德=Ingrid/卡琳=Karin/阿斯特丽德=Astrid/西格丽德=Sigrid/英厄堡=Ingeborg/克丽丝汀=Kerstin/" +
      "布丽吉塔=Birgitta/莉斯贝特=Liesbeth/扬蒂耶=Jantje/格里特=Grietje/亨德丽卡=Hendrika/科内利娅=Cornelia/" +
      "雅德维加=Jadwiga/玛乌戈热塔=Małgorzata/卡塔日娜=Katarzyna/佐菲亚=Zofia/哈莉娜=Halina/亚娜=Jana/" +
      "卢德米拉=Ludmila/博热娜=Božena/丽布谢=Libuše/艾尔热别特=Erzsébet/伊洛娜=Ilona/卡塔琳=Katalin/茹饶=Zsuzsa/" +
      "埃娃=Éva/汉内洛蕾=Hannelore/乌特=Ute/莫妮卡=Monika/克拉拉=Klara/洛特=Lotte/贝尔塔=Berta",
    family:
      "舒尔茨=Schulz/科赫=Koch/鲍尔=Bauer/里希特=Richter/克莱因=Klein/沃尔夫=Wolf/施罗德=Schröder/诺伊曼=Neumann/" +
      "施瓦茨=Schwarz/齐默尔曼=Zimmermann/布劳恩=Braun/克吕格尔=Krüger/哈特曼=Hartmann/朗格=Lange/施密茨=Schmitz/" +
      "维尔纳=Werner/克劳斯=Krause/莱曼=Lehmann/科勒=Köhler/凯泽=Kaiser/福克斯=Fuchs/沃格尔=Vogel/德扬=de Jong/" +
      "扬森=Jansen/德弗里斯=de Vries/范德贝格=van den Berg/范戴克=van Dijk/巴克=Bakker/菲瑟=Visser/斯米特=Smit/" +
      "梅耶尔=Meijer/德布尔=de Boer/诺瓦克=Nowak/科瓦尔斯基=Kowalski/维希涅夫斯基=Wiśniewski/沃伊奇克=Wójcik/" +
      "卡明斯基=Kamiński/莱万多夫斯基=Lewandowski/诺沃特尼=Novotný/德沃夏克=Dvořák/斯沃博达=Svoboda/切尔尼=Černý/" +
      "普罗哈兹卡=Procházka/纳吉=Nagy/科瓦奇=Kovács/托特=Tóth/萨博=Szabó/霍瓦特=Horváth/约翰松=Johansson/" +
      "安德松=Andersson/汉森=Hansen/尼尔森=Nilsson/拉森=Larsen/延森=Jensen/彼得松=Pettersson/贝格曼=Bergmann/" +
      "索伦森=Sørensen/彼得森=Petersen/莱茵河人=of the Rhine/多瑙河人=of the Danube/林地人=of the Woodland/" +
      "沼地人=of the Fen",
  },
};
