import type { NameSource } from "./source";

// Quechua names of the Andes before the conquest, as people bore them (no gods
// or titles); bynames of the land and its animals, and the upper and lower halves
// of a community (hanan, urin), in place of family names. Appended, each for
// its own people (namePeoples.ts): Aymara word names of the altiplano; Muisca
// (Chibcha) word names of the Colombian highlands; Mapuche names of Chile with
// the lineage names a family bore.
export const andes: NameSource = {
  male: "因蒂=Inti/曼科=Manco/瓦伊纳=Wayna/图帕克=Túpac/柳基=Lluq'i/乌尔库=Urqu/瓦斯卡尔=Huáscar",
  female: "基利亚=Killa/库西库伊柳尔=Kusi Quyllur/苏马克=Sumaq/瓦伊塔=Wayta/奥克柳=Oqllu/恰斯卡=Chaska/尼娜=Nina",
  family: "山谷人=of the Valley/白石=White Stone/雪峰=Snow Peak",
  extra: {
    male:
      "瓦尔帕=Wallpa/阿塔瓦尔帕=Atahualpa/尼南=Ninan/罗卡=Roca/尤潘基=Yupanqui/马伊塔=Mayta/库西=Kusi/" +
      "瓦曼=Waman/阿马鲁=Amaru/帕乌卢=Paullu/蒂图=Titu/基斯基斯=Quisquis/鲁米尼亚维=Rumiñahui/" +
      "查尔库奇马克=Chalcuchímac/亚瓦尔=Yawar/萨伊里=Sayri/昆图尔=Kuntur/包卡尔=Pawqar/库尤奇=Kuyuchi/卡奇=Kachi/乌图伦库=Uturunku/" +
      "普马=Puma/库里=Quri/鲁米=Rumi",
    female:
      "瓦科=Waku/伊拉=Illa/乌尔皮=Urpi/蒂卡=T'ika/伊玛苏马克=Ima Sumaq/皮尔库=Pillqu/西萨=Sisa/阿纳瓦尔克=Anahuarque/" +
      "楚基=Chuki/库拉=Kura/拉瓦=Rawa/奇基亚=Chikya/米凯=Mikay/伦图=Runtu/钦普=Chimpu/库西里迈=Kusi Rimay/" +
      "基斯皮=Qispi/亚库=Yaku/塔米娅=Tamya/塔基=Taki/萨米=Sami/瓦伊拉=Wayra/因基尔=Inkill",
    family:
      "库斯科人=of Cusco/的的喀喀湖人=of Lake Titicaca/梯田人=of the Terraces/秃鹰=Condor/羊驼=Alpaca/美洲狮=Puma/" +
      "美洲驼=Llama/哈南人=of Hanan/乌林人=of Urin/河源人=of the Headwaters/" +
      "云雾林人=of the Cloud Forest/盐田人=of the Salt Pans/石墙=Stone Wall/金色山=Golden Mountain/彩虹=Rainbow/" +
      "冰川=Glacier/银山=Silver Mountain/风口人=of the Windy Pass/鹰巢=Eagle's Nest/星河=Star River/绳结=Knotted Cord/" +
      "黑湖=Black Lake/红崖=Red Cliff",
  },
  appended: {
    male:
      "马马尼=Mamani/昆图里=Kunturi/乔基=Ch'uqi/维拉=Wila/卡马基=Qamaqi/胡库=Juku/希卡=Hyca/菲巴=Fiba/加塔=Gata/" +
      "尼米=Nymy/瑙埃尔=Nahuel/米利亚莱夫=Millalef/文丘曼=Huenchumán/库里莱夫=Curilef/尼扬库皮尔=Ñancupil/" +
      "怀基潘=Huaiquipán/卡尔夫莱夫=Calfulef/派内库拉=Painecura/韦努尼扬科=Huenuñamco/安蒂瑙=Antinao/扬卡莱奥=Llancaleo/" +
      "杜马=Duma/尊尼奥=Zhunio/特内马萨=Tenemaza/莱马=Lema/坎多=Cando/瓜拉卡=Guaraca/皮拉蒙加=Pilamunga/平杜伊萨卡=Pinduisaca",
    female:
      "帕克西=Phaxsi/瓦拉=Wara/潘卡拉=Panqara/库尔基=Qullqi/谢=Sie/阿巴=Aba/基卡=Quyca/米利亚莱=Millaray/拉延=Rayen/" +
      "艾伦=Aillen/雷尔穆=Relmu/卡尔夫莱=Calfuray/扬卡赖=Llancaray/韦努赖=Huenuray/皮尔迈肯=Pilmaiquén/" +
      "杜马=Duma/尊尼奥=Zhunio/特内马萨=Tenemaza/莱马=Lema/坎多=Cando/瓜拉卡=Guaraca/皮拉蒙加=Pilamunga/平杜伊萨卡=Pinduisaca",
    family:
      "文丘米利亚=Huenchumilla/卡特里莱奥=Catrileo/米利亚潘=Millapán/瑙埃尔潘=Nahuelpán/派内马尔=Painemal/" +
      "怀基米尔=Huaiquimil/库里尼扬科=Curiñanco/安蒂莱夫=Antilef/基德尔=Quidel/扬卡克奥=Llancaqueo",
  },
};
