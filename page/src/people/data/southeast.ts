import type { NameSource } from "./source";

// Javanese, Balinese and Malay names of maritime Southeast Asia before the
// 1940s; bynames of the land, its crops and creatures in place of family names.
export const southeast: NameSource = {
  male: "阿贡=Agung/哈扬=Hayam/加查=Gajah/维查亚=Wijaya/阿尔朗加=Airlangga/汉都亚=Hang Tuah/杰巴特=Jebat/卡斯图里=Kasturi",
  female:
    "斯丽=Sri/德维=Dewi/拉特娜=Ratna/西蒂=Siti/梅拉蒂=Melati/特里布瓦娜=Tribhuwana/苏迪维=Sudewi/肯德德斯=Ken Dedes",
  family: "稻香=Ricefield/雨季=Monsoon/白鹭=Egret/木棉=Kapok/芒果林=Mango Grove",
  extra: {
    male:
      "勒基尔=Lekir/勒基乌=Lekiu/帕拉梅斯瓦拉=Parameswara/曼苏尔=Mansur/达尔玛=Darma/苏拉=Sura/巴尤=Bayu/阿尔乔=Arjo/" +
      "卡尔托=Karto/萨斯特罗=Sastro/苏托=Suto/阿旺=Awang/伊斯坎达尔=Iskandar/穆扎法尔=Muzaffar/肯阿罗=Ken Arok/" +
      "迪帕=Dipa/马德=Made/韦扬=Wayan/尼奥曼=Nyoman/克图特=Ketut",
    female:
      "因丹=Indah/玛瓦尔=Mawar/努尔=Nur/帕德米=Padmi/阿尤=Ayu/普特丽=Putri/萨丽=Sari/因塔=Intan/库苏玛=Kusuma/" +
      "旺吉=Wangi/玛尼克=Manik/切姆帕卡=Cempaka/勒斯塔丽=Lestari/达拉=Dara/佩尔马塔=Permata/琪特拉=Citra/" +
      "瑟卡尔=Sekar/克玛拉=Kemala/苏丽=Suri/拉克斯米=Laksmi",
    family:
      "加查=Gajah/椰林=Coconut Grove/槟榔=Areca/竹林=Bamboo Grove/河口人=of the River Mouth/海峡人=of the Straits/" +
      "火山=Volcano/稻田人=of the Paddies/渔村人=of the Fishing Village/水牛=Buffalo/犀鸟=Hornbill/老虎=Tiger/" +
      "莲池=Lotus Pond/榕树=Banyan/马六甲人=of Malacca/淡目人=of Demak/檀香=Sandalwood/晨雾=Morning Mist/岛民=Islander/" +
      "大河=Great River",
  },
};
