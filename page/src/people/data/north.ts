import type { NameSource } from "./source";

// English names of North America and Australia.
export const north: NameSource = {
  male: "詹姆斯=James/约翰=John/罗伯特=Robert/迈克尔=Michael/威廉=William/大卫=David/理查德=Richard/约瑟夫=Joseph",
  female:
    "艾玛=Emma/玛丽=Mary/帕特里夏=Patricia/詹妮弗=Jennifer/琳达=Linda/伊丽莎白=Elizabeth/芭芭拉=Barbara/苏珊=Susan",
  family: "史密斯=Smith/约翰逊=Johnson/威廉姆斯=Williams/布朗=Brown/琼斯=Jones/米勒=Miller/戴维斯=Davis",
  extra: {
    male:
      "托马斯=Thomas/查尔斯=Charles/克里斯托弗=Christopher/丹尼尔=Daniel/马修=Matthew/安东尼=Anthony/马克=Mark/" +
      "唐纳德=Donald/史蒂文=Steven/保罗=Paul/安德鲁=Andrew/约书亚=Joshua/肯尼斯=Kenneth/凯文=Kevin/布莱恩=Brian/" +
      "乔治=George/蒂莫西=Timothy/罗纳德=Ronald/爱德华=Edward/杰森=Jason/杰弗里=Jeffrey/瑞安=Ryan/雅各布=Jacob/" +
      "加里=Gary/尼古拉斯=Nicholas/埃里克=Eric/乔纳森=Jonathan/斯蒂芬=Stephen/拉里=Larry/贾斯汀=Justin/斯科特=Scott/" +
      "布兰登=Brandon/本杰明=Benjamin/塞缪尔=Samuel/伊桑=Ethan/以利亚=Elijah",
    female:
      "杰西卡=Jessica/萨拉=Sarah/凯伦=Karen/南希=Nancy/丽莎=Lisa/贝蒂=Betty/玛格丽特=Margaret/桑德拉=Sandra/" +
      "阿什莉=Ashley/金伯利=Kimberly/艾米莉=Emily/唐娜=Donna/米歇尔=Michelle/多萝西=Dorothy/卡罗尔=Carol/" +
      "阿曼达=Amanda/梅丽莎=Melissa/黛博拉=Deborah/斯蒂芬妮=Stephanie/丽贝卡=Rebecca/莎伦=Sharon/劳拉=Laura/" +
      "辛西娅=Cynthia/凯瑟琳=Kathleen/艾米=Amy/雪莉=Shirley/安吉拉=Angela/海伦=Helen/安娜=Anna/布伦达=Brenda/" +
      "帕梅拉=Pamela/妮可=Nicole/奥莉维亚=Olivia/索菲亚=Sophia/艾娃=Ava/伊莎贝拉=Isabella/夏洛特=Charlotte",
    family:
      "威尔逊=Wilson/安德森=Anderson/泰勒=Taylor/穆尔=Moore/杰克逊=Jackson/马丁=Martin/汤普森=Thompson/怀特=White/" +
      "哈里斯=Harris/克拉克=Clark/刘易斯=Lewis/罗宾逊=Robinson/沃克=Walker/艾伦=Allen/赖特=Wright/希尔=Hill/" +
      "格林=Green/亚当斯=Adams/贝克=Baker/纳尔逊=Nelson/卡特=Carter/米切尔=Mitchell/罗伯茨=Roberts/特纳=Turner/" +
      "菲利普斯=Phillips/坎贝尔=Campbell/帕克=Parker/埃文斯=Evans/爱德华兹=Edwards/柯林斯=Collins/斯图尔特=Stewart/" +
      "莫里斯=Morris/墨菲=Murphy/库克=Cook/罗杰斯=Rogers/摩根=Morgan/库珀=Cooper/彼得森=Peterson/贝利=Bailey/" +
      "里德=Reed/凯利=Kelly/霍华德=Howard/考克斯=Cox/沃德=Ward/理查森=Richardson/伍德=Wood/沃森=Watson/" +
      "布鲁克斯=Brooks/班尼特=Bennett/格雷=Gray/休斯=Hughes/普莱斯=Price",
  },
  // The names of the children of our century, reached by the draws of the names no longer given.
  appended: {
    male: "",
    female:
      "阿比盖尔=Abigail/麦迪逊=Madison/克洛伊=Chloe/格蕾丝=Grace/莉莉=Lily/佐伊=Zoe/汉娜=Hannah/埃拉=Ella/米娅=Mia/哈珀=Harper",
    family: "",
  },
};
