import type { NameSource } from "./source";

// Names of the Ethiopian highlands and the East African interior; an
// Ethiopian family name is the father's given name.
export const eastafrica: NameSource = {
  male:
    "阿贝贝=Abebe/特斯法耶=Tesfaye/格塔丘=Getachew/海尔=Haile/梅莱斯=Meles/达维特=Dawit/约哈内斯=Yohannes/" +
    "特沃德罗斯=Tewodros/门吉斯图=Mengistu/阿莱马耶胡=Alemayehu/比尔哈努=Birhanu/塔德塞=Tadesse/卡马乌=Kamau/" +
    "姆万吉=Mwangi/奥蒂诺=Otieno/基普乔格=Kipchoge/奥凯洛=Okello/基马尼=Kimani/贝凯莱=Bekele/格布雷=Gebre",
  female:
    "阿斯特=Aster/梅塞雷特=Meseret/蒂鲁内什=Tirunesh/埃莱尼=Eleni/阿尔马兹=Almaz/泽维迪图=Zewditu/塔伊图=Taytu/" +
    "贝特勒海姆=Betelhem/海鲁特=Hirut/阿贝巴=Abeba/瓦姆布伊=Wambui/旺加里=Wangari/恩乔基=Njoki/阿基尼=Akinyi/" +
    "切莉莫=Chelimo/纳卡托=Nakato/赛拉姆=Selam/德斯塔=Desta/萨巴=Saba/穆卢=Mulu",
  family:
    "特斯法耶=Tesfaye/格塔丘=Getachew/海尔=Haile/塔德塞=Tadesse/贝凯莱=Bekele/沃尔德马里亚姆=Woldemariam/" +
    "格布雷梅丁=Gebremedhin/阿斯法=Asfaw/特克莱=Tekle/希费拉=Shiferaw/基普罗蒂奇=Kiprotich/切鲁约特=Cheruiyot/" +
    "恩乔罗格=Njoroge/奥乌尔=Owuor/基普拉加特=Kiplagat/姆布古阿=Mbugua/瓦伊塔卡=Waithaka/卡里乌基=Kariuki/" +
    "穆特比=Mutebi/梅康嫩=Mekonnen",
};
