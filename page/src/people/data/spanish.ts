import type { NameSource } from "./source";

// Spanish names of the Americas since the conquest.
export const spanish: NameSource = {
  male:
    "米格尔=Miguel/何塞=José/胡安=Juan/路易斯=Luis/卡洛斯=Carlos/豪尔赫=Jorge/佩德罗=Pedro/曼努埃尔=Manuel/" +
    "弗朗西斯科=Francisco",
  female:
    "露西亚=Lucía/玛丽亚=María/卡门=Carmen/安娜=Ana/罗莎=Rosa/瓜达卢佩=Guadalupe/伊莎贝尔=Isabel/胡安娜=Juana/" +
    "特蕾莎=Teresa",
  family:
    "加西亚=García/罗德里格斯=Rodríguez/洛佩斯=López/埃尔南德斯=Hernández/马丁内斯=Martínez/冈萨雷斯=González/" +
    "佩雷斯=Pérez/桑切斯=Sánchez",
  extra: {
    male:
      "安东尼奥=Antonio/哈维尔=Javier/赫苏斯=Jesús/拉斐尔=Rafael/费尔南多=Fernando/里卡多=Ricardo/爱德华多=Eduardo/" +
      "罗伯托=Roberto/阿尔贝托=Alberto/迭戈=Diego/阿莱杭德罗=Alejandro/安德烈斯=Andrés/圣地亚哥=Santiago/" +
      "马特奥=Mateo/塞巴斯蒂安=Sebastián/加布里埃尔=Gabriel/丹尼尔=Daniel/达维德=David/埃内斯托=Ernesto/奥斯卡=Óscar/" +
      "劳尔=Raúl/拉蒙=Ramón/赫拉尔多=Gerardo/埃米利亚诺=Emiliano/伊格纳西奥=Ignacio/胡利奥=Julio/塞萨尔=César/" +
      "阿图罗=Arturo/维克托=Víctor/埃克托尔=Héctor/帕布罗=Pablo",
    female:
      "索菲娅=Sofía/瓦伦蒂娜=Valentina/卡米拉=Camila/丹妮拉=Daniela/加布里埃拉=Gabriela/玛丽安娜=Mariana/" +
      "维多利亚=Victoria/阿莉西亚=Alicia/贝亚特丽斯=Beatriz/帕特里西娅=Patricia/劳拉=Laura/玛尔塔=Marta/埃莱娜=Elena/" +
      "克劳迪娅=Claudia/莫妮卡=Mónica/维罗妮卡=Verónica/西尔维娅=Silvia/苏珊娜=Susana/罗西奥=Rocío/" +
      "埃斯佩兰萨=Esperanza/孔苏埃洛=Consuelo/梅赛德斯=Mercedes/多洛雷斯=Dolores/皮拉尔=Pilar/伊内斯=Inés/" +
      "弗里达=Frida/希梅娜=Ximena/纳塔莉娅=Natalia/安德烈娅=Andrea/保拉=Paula",
    family:
      "孔特雷拉斯=Contreras/拉米雷斯=Ramírez/托雷斯=Torres/弗洛雷斯=Flores/里维拉=Rivera/戈麦斯=Gómez/迪亚斯=Díaz/" +
      "克鲁斯=Cruz/莫拉莱斯=Morales/雷耶斯=Reyes/古铁雷斯=Gutiérrez/奥尔蒂斯=Ortiz/查韦斯=Chávez/拉莫斯=Ramos/" +
      "鲁伊斯=Ruiz/门多萨=Mendoza/巴尔加斯=Vargas/卡斯蒂略=Castillo/希门尼斯=Jiménez/莫雷诺=Moreno/罗梅罗=Romero/" +
      "阿尔瓦雷斯=Álvarez/费尔南德斯=Fernández/埃雷拉=Herrera/梅迪纳=Medina/阿吉拉尔=Aguilar/卡斯特罗=Castro/" +
      "瓦斯克斯=Vázquez/罗哈斯=Rojas/萨拉萨尔=Salazar/纳瓦罗=Navarro/德莱昂=de León/格雷罗=Guerrero/奥乔亚=Ochoa/" +
      "金塔纳=Quintana/桑多瓦尔=Sandoval/卡德纳斯=Cárdenas/维加=Vega",
  },
  // Appended, so that no draw of the lists above moves: the surnames of the
  // native peoples of the Andes and of Guatemala's highlands, alone and, since
  // the civil registers, after a father's Spanish surname or beside another
  // native one ("García Quispe"); and the Mapuche lineage names Chile's
  // registers took as surnames.
  appended: {
    male: "",
    female: "",
    family:
      "基斯佩=Quispe/马马尼=Mamani/孔多里=Condori/瓦曼=Huamán/乔克=Choque/阿帕萨=Apaza/蒂科纳=Ticona/" +
      "瓦尔帕=Huallpa/波马=Poma/万卡=Huanca/钱比=Chambi/苏尔卡=Sulca/措克=Tzoc/阿胡=Ajú/肖克=Xoc/图姆=Tum/" +
      "库什=Cux/巴茨=Batz/科约伊=Coyoy/加西亚·基斯佩=García Quispe/洛佩斯·马马尼=López Mamani/" +
      "弗洛雷斯·孔多里=Flores Condori/拉莫斯·瓦曼=Ramos Huamán/克鲁斯·乔克=Cruz Choque/基斯佩·马马尼=Quispe Mamani/" +
      "马马尼·基斯佩=Mamani Quispe/孔多里·阿帕萨=Condori Apaza/瓦曼·基斯佩=Huamán Quispe/措克·阿胡=Tzoc Ajú/" +
      "肖克·图姆=Xoc Tum/洛佩斯·措克=López Tzoc/佩雷斯·肖克=Pérez Xoc/加西亚·库什=García Cux/" +
      "文丘米利亚=Huenchumilla/卡特里莱奥=Catrileo/米利亚潘=Millapán/瑙埃尔潘=Nahuelpán/派内马尔=Painemal/" +
      "怀基米尔=Huaiquimil/库里尼扬科=Curiñanco/安蒂莱夫=Antilef/基德尔=Quidel/扬卡克奥=Llancaqueo",
  },
};
