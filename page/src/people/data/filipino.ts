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
};
