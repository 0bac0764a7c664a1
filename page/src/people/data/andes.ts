import type { NameSource } from "./source";

// Quechua names of the Andes before the conquest; bynames of the land and its
// animals in place of family names.
export const andes: NameSource = {
  male: "因蒂=Inti/曼科=Manco/瓦伊纳=Wayna/图帕克=Túpac/卡帕克=Qhapaq/乌尔库=Urqu/瓦斯卡尔=Huáscar",
  female: "基利亚=Killa/科娅=Qoya/苏马克=Sumaq/瓦伊塔=Wayta/奥克柳=Oqllu/恰斯卡=Chaska/尼娜=Nina",
  family: "山谷=Valley/白石=White Stone/雪峰=Snow Peak",
  extra: {
    male:
      "帕查库特克=Pachacútec/阿塔瓦尔帕=Atahualpa/辛奇=Sinchi/罗卡=Roca/尤潘基=Yupanqui/马伊塔=Mayta/库西=Kusi/" +
      "瓦曼=Waman/阿马鲁=Amaru/帕乌卢=Paullu/蒂图=Titu/基斯基斯=Quisquis/鲁米尼亚维=Rumiñahui/" +
      "查尔库奇马克=Chalcuchímac/亚瓦尔=Yawar/萨伊里=Sayri/昆图尔=Kuntur/阿普=Apu/阿亚尔=Ayar/卡奇=Kachi/乌丘=Uchu/" +
      "普马=Puma/库里=Quri/鲁米=Rumi",
    female:
      "瓦科=Waku/伊拉=Illa/乌尔皮=Urpi/蒂卡=T'ika/伊玛苏马克=Ima Sumaq/帕恰=Pacha/科查=Qucha/阿纳瓦尔克=Anahuarque/" +
      "楚基=Chuki/库拉=Kura/拉瓦=Rawa/奇基亚=Chikya/米凯=Mikay/伦图=Runtu/钦普=Chimpu/库西里迈=Kusi Rimay/" +
      "基斯皮=Qispi/亚库=Yaku/阿克利亚=Aqlla/塔基=Taki/萨米=Sami/瓦伊拉=Wayra/因基尔=Inkill",
    family:
      "库斯科人=of Cusco/的的喀喀湖人=of Lake Titicaca/梯田人=of the Terraces/秃鹰=Condor/羊驼=Alpaca/美洲狮=Puma/" +
      "骆马=Llama/马铃薯田人=of the Potato Fields/玉米田人=of the Maize Fields/河源人=of the Headwaters/" +
      "云雾林人=of the Cloud Forest/盐田人=of the Salt Pans/石墙=Stone Wall/金色山=Golden Mountain/彩虹=Rainbow/" +
      "冰川=Glacier/银山=Silver Mountain/风口人=of the Windy Pass/鹰巢=Eagle's Nest/星河=Star River/绳结=Knotted Cord/" +
      "黑湖=Black Lake/红崖=Red Cliff",
  },
};
