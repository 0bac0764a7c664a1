import type { NameSource } from "./source";

// Indonesian and Malay names since the 1940s.
export const indoModern: NameSource = {
  male: "阿里夫=Arif/布迪=Budi/阿古斯=Agus/巴古斯=Bagus/里兹基=Rizki/哈迪=Hadi/约科=Joko/达尼=Dani",
  female: "阿尤=Ayu/德维=Dewi/普特丽=Putri/因丹=Indah/西蒂=Siti/努尔=Nur/拉特娜=Ratna/莉娜=Lina",
  family: "普特拉=Putra/桑托索=Santoso/维贾亚=Wijaya/哈尔托诺=Hartono",
  extra: {
    male:
      "普特拉=Putra/艾哈迈德=Ahmad/穆罕默德=Muhammad/伊尔凡=Irfan/法伊扎尔=Faisal/赫里=Heri/巴尤=Bayu/德尼=Deni/" +
      "埃科=Eko/伊克巴尔=Iqbal/拉赫马特=Rahmat/鲁斯兰=Ruslan/尤素夫=Yusuf/阿兹万=Azwan/哈菲兹=Hafiz/卡尔诺=Karno/" +
      "阿迪=Adi/达尔马=Dharma/伊曼=Iman/法赫米=Fahmi/苏西洛=Susilo/维多多=Widodo/哈尔约诺=Haryono/古纳万=Gunawan",
    female:
      "梅加=Mega/丽塔=Rita/法蒂玛=Fatimah/安妮莎=Annisa/努尔哈利扎=Nurhaliza/卡尔蒂妮=Kartini/斯莉=Sri/瓦尤尼=Wahyuni/" +
      "蒂塔=Tita/因塔=Intan/梅拉蒂=Melati/玛瓦尔=Mawar/诺维=Novi/埃卡=Eka/丽妮=Rini/苏西=Susi/阿斯特丽=Astri/" +
      "法丽达=Farida/萨丽=Sari/普斯皮塔=Puspita/拉赫玛=Rahma/埃尔娜=Erna/尤丽=Yuli/迪安=Dian",
    family:
      "库尔尼亚万=Kurniawan/塞蒂亚万=Setiawan/普拉塔玛=Pratama/萨普特拉=Saputra/努格罗霍=Nugroho/" +
      "西曼朱塔克=Simanjuntak/西雷加尔=Siregar/纳苏蒂安=Nasution/哈拉哈普=Harahap/卢比斯=Lubis/西托鲁斯=Sitorus/" +
      "拉赫曼=Rahman/伊斯梅尔=Ismail/易卜拉欣=Ibrahim/阿卜杜拉=Abdullah/奥斯曼=Osman/哈米德=Hamid/" +
      "伊斯坎达尔=Iskandar/达乌德=Daud/马尔祖基=Marzuki/普尔诺莫=Purnomo/苏布罗托=Subroto/苏特里斯诺=Sutrisno/" +
      "苏吉亚尔托=Sugiarto",
  },
  // Most Indonesians bear no family name: a second name that is a man's name or
  // says "son" has a woman's counterpart, as parents name their daughters.
  daughterForms:
    "普特拉=普特丽=Putri/萨普特拉=萨普特丽=Saputri/普拉塔玛=普拉蒂维=Pratiwi/库尔尼亚万=库尔尼亚瓦蒂=Kurniawati/" +
    "塞蒂亚万=塞蒂亚瓦蒂=Setiawati/努格罗霍=努格拉赫尼=Nugraheni/哈尔托诺=哈尔蒂尼=Hartini/桑托索=莱斯塔丽=Lestari/" +
    "普尔诺莫=普尔纳玛萨丽=Purnamasari/苏布罗托=武兰达丽=Wulandari/苏特里斯诺=萨丽=Sari",
};
