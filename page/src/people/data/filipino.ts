import type { NameSource } from "./source";

// Filipino names, Spanish in origin since the colonial era.
export const filipino: NameSource = {
  male:
    "何塞=José/胡安=Juan/安德烈斯=Andrés/佩德罗=Pedro/曼努埃尔=Manuel/里卡多=Ricardo/爱德华多=Eduardo/费尔南多=Fernando/" +
    "罗伯托=Roberto/安东尼奥=Antonio/拉蒙=Ramón/埃米利奥=Emilio/马里亚诺=Mariano/阿波里纳里奥=Apolinario/" +
    "格雷戈里奥=Gregorio/马卡里奥=Macario",
  female:
    "玛丽亚=Maria/罗莎=Rosa/卡门=Carmen/特蕾莎=Teresa/科拉松=Corazon/露兹=Luz/玛丽贝尔=Maribel/梅尔塞德斯=Mercedes/" +
    "阿苏塞纳=Azucena/格洛丽亚=Gloria/伊梅尔达=Imelda/约瑟菲娜=Josefina/安帕罗=Amparo/卢尔德斯=Lourdes",
  family:
    "桑托斯=Santos/雷耶斯=Reyes/克鲁斯=Cruz/包蒂斯塔=Bautista/奥坎波=Ocampo/加西亚=Garcia/门多萨=Mendoza/" +
    "托雷斯=Torres/阿基诺=Aquino/马卡帕加尔=Macapagal/迪马库兰甘=Dimaculangan/马纳洛=Manalo/卡斯蒂略=Castillo/" +
    "比利亚努埃瓦=Villanueva/拉莫斯=Ramos/德拉克鲁斯=dela Cruz",
  // Appended, so that no draw of the lists above moves: more saints' names of
  // the colony; the native surnames of the Tagalog lands and the devotional
  // ones most Filipinos bore before the surname decree of 1849; and the
  // English and coined names of the children born since the 1960s.
  appended: {
    male:
      "阿古斯丁=Agustín/多明戈=Domingo/托马斯=Tomás/尼古拉斯=Nicolás/胡利安=Julián/弗朗西斯科=Francisco/" +
      "马克=Mark/约翰保罗=John Paul/杰里科=Jericho/纳撒尼尔=Nathaniel/克里斯蒂安=Christian/杰罗姆=Jerome/" +
      "安杰洛=Angelo/罗德尔=Rodel/乔马尔=Jomar/杰森=Jayson/凯文=Kevin",
    female:
      "胡安娜=Juana/卡塔利娜=Catalina/多明加=Dominga/托马萨=Tomasa/帕斯夸拉=Pascuala/格雷戈里娅=Gregoria/" +
      "佩特罗纳=Petrona/玛丽格蕾丝=Mary Grace/玛丽乔伊=Mary Joy/克里斯汀=Kristine/安杰莉卡=Angelica/" +
      "乔斯琳=Jocelyn/罗韦娜=Rowena/玛丽特斯=Marites/普林塞丝=Princess/洛夫莉=Lovely",
    family:
      "拉克萨马纳=Lacsamana/马卡拉埃格=Macaraeg/迪马阿诺=Dimaano/曼古巴特=Mangubat/潘加尼班=Panganiban/" +
      "苏穆隆=Sumulong/德洛斯桑托斯=de los Santos/德洛斯雷耶斯=de los Reyes/德赫苏斯=de Jesús/" +
      "德尔罗萨里奥=del Rosario/德拉帕斯=de la Paz",
  },
};
