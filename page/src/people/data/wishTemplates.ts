// The wish sentences of ordinary people, as templates with the lists that
// fill their "{}" places (the first list fills the first place). Every
// combination is a wish of its own, numbered in this order, so the order of
// the templates and of the items in each list is part of the save format:
// append nothing, reorder nothing. Items never contain "/".
//
// The lists are written for people of every time and place that draws from
// the pool: "health", "food", "forage", "strength" and "travel" reach the
// earliest people as well, "modern" only people from 1880 on. Where a drawn
// wish speaks of farming before there was any, the foragers' own wishes of
// `forageExpansions`, registered after every other wish, stand in for it.

import type { WishKind } from "./wishPhrases";

/** [pool, kind, template, filler lists]. */
export type TemplateExpansion = readonly [
  pool: string,
  kind: WishKind,
  template: string,
  fillers: readonly (readonly string[])[],
];

// Shared by the three health templates.
const ailments = [
  "咳嗽",
  "高烧",
  "腰疼",
  "头疼",
  "腿伤",
  "胸闷",
  "牙疼",
  "风寒",
  "疟疾",
  "肚子疼",
  "疹子",
  "关节疼",
  "冻疮",
  "气喘",
  "痢疾",
  "烫伤",
];

const afterIllness = [
  "走到门口晒会儿太阳",
  "自己出门干活",
  "吃下一整碗饭",
  "抱一抱孩子",
  "陪家里人说说话",
  "出去走一走",
  "安安稳稳睡一觉",
  "自己打水洗脸",
  "去河边看看",
  "照常干活",
  "跟大家坐在一起吃饭",
  "帮家里做点事",
  "不用人扶着走路",
  "去看看老朋友",
  "再唱几句歌",
  "坐在树荫下乘凉",
];

const heldUpByIllness = [
  "一觉睡到天亮",
  "干活",
  "照看孩子",
  "出远门",
  "做手上的活计",
  "跟大家一起上路",
  "过节",
  "帮家里的忙",
];

const onWaking = ["起来走一走", "自己端碗吃饭", "出门干活", "好好抱抱家里人", "坐起来说说话", "让家里人少操点心"];

const whenIllnessComes = [
  "孩子发烧",
  "爹娘病倒",
  "家里有人生病",
  "老人犯病",
  "我自己病倒",
  "孩子出疹子",
  "孩子摔伤",
  "天冷染上风寒",
  "闹瘟疫",
  "干活受了伤",
];

const savedMoney = [
  "手里的钱",
  "家里的积蓄",
  "攒下的那点钱",
  "这个月的工钱",
  "卖粮的钱",
  "身上带的钱",
  "压箱底的钱",
  "借来的钱",
];

const patients = ["爹", "娘", "孩子", "老伴", "奶奶", "爷爷", "生病的妹妹", "家里的老人"];

const whatADoctorIsWorth = [
  "花多少钱都行",
  "哪怕要走很远的路",
  "不用再到处求人",
  "别再被人骗了钱",
  "让病人少受点罪",
  "以后有个照应",
  "看一次就能看好",
  "钱我慢慢攒",
];

const childAilments = [
  "咳嗽",
  "发烧",
  "肚子疼",
  "摔破的膝盖",
  "嗓子疼",
  "身上的疹子",
  "牙疼",
  "扭伤的脚",
  "这场病",
  "红眼病",
];

const childAfterIllness = [
  "出去玩",
  "跟小伙伴捉迷藏",
  "到河边捉鱼",
  "爬树",
  "跑得比谁都快",
  "跟着大人出门",
  "帮家里干活",
  "去看热闹",
  "吃好吃的",
  "不用再喝苦药",
  "睡个好觉",
  "去林子里捡果子",
];

// Shared by the stay-together and the family-lives templates.
const relatives = ["爹娘", "爱人", "孩子们", "兄弟姐妹", "老伴", "爷爷奶奶", "外婆", "好朋友", "一家人", "师父"];

// Shared by the three cherish templates.
const sharedMoments = [
  "一起吃顿饭",
  "坐在一起说说话",
  "一起过个节",
  "一起看一次日出",
  "出门走走",
  "一起晒晒太阳",
  "一块儿干活",
  "一起唱支歌",
  "围着火堆坐一晚",
  "一起去摘果子",
  "聊到半夜",
  "一起回趟老家",
  "笑成一团",
  "说说心里话",
  "一起种下一棵树",
  "一起做一顿饭",
];

const theYoungerOnes = [
  "孩子们",
  "孙子孙女",
  "弟弟妹妹",
  "我的学生们",
  "身边的年轻人",
  "儿女",
  "外孙们",
  "徒弟们",
  "侄子侄女",
];

const livedToSee = [
  "孙子出生",
  "孩子成家",
  "丰收的那一天",
  "战争结束",
  "孩子长大成人",
  "重孙出世",
  "家里盖起新房",
  "出门的儿子回来",
  "女儿出嫁",
  "太平日子",
  "下一个好年景",
  "孙女学会说话",
  "孩子们都过上好日子",
  "家乡变个样",
  "远行的人回来",
  "老树再开一次花",
  "孙子娶亲",
  "一家人团团圆圆",
];

const thoseAround = ["家里人", "爱人", "朋友们", "孩子们", "老伴", "身边的人"];

const stayingWell = ["都在", "好好的", "平平安安", "陪着我", "不生病", "有说有笑", "不挨饿", "记得我"];

const childsPeople = ["娘", "爹", "奶奶", "爷爷", "姐姐", "哥哥"];

const childsMoments = [
  "玩",
  "说悄悄话",
  "睡觉",
  "捉迷藏",
  "看星星",
  "去河边",
  "吃饭",
  "唱歌",
  "走很远的路",
  "长大",
  "过节",
  "堆沙子",
];

const goodSeasons = [
  "今年的年景好",
  "雨水来得及时",
  "这回能打到大猎物",
  "这一季不闹灾",
  "河里的鱼多起来",
  "冬天别太长",
  "出去的人满载而归",
  "林子里的果子结得多",
  "山上的野菜长得好",
  "日子再宽裕一点",
];

const meals = ["热饭", "一口肉", "饱饭", "一条烤鱼", "甜果子", "热汤", "一碗粥", "一个蛋", "新粮做的饼", "烤肉"];

const sparedFood = ["今天的饭", "干肉", "烤好的饼", "晒干的鱼", "采来的果子", "省下的粮食"];

const hungryOnes = [
  "弟弟妹妹",
  "爹娘",
  "孩子们",
  "生病的奶奶",
  "出远门的爹",
  "晚回来的哥哥",
  "邻居家的孩子",
  "怀着孩子的姐姐",
  "年纪大的爷爷",
  "饿着肚子的朋友",
];

const beforeTheDanger = [
  "天黑",
  "下雨",
  "入冬",
  "雪落下来",
  "野兽出来",
  "天变冷",
  "大风来",
  "河水上涨",
  "走不动",
  "孩子累倒",
];

const refuges = [
  "一个能躲雨的山洞",
  "避风的石崖",
  "干的柴火",
  "过夜的地方",
  "一处有水的营地",
  "高一点的坡地",
  "够厚的兽皮",
  "生火用的干草",
  "搭棚子的树枝",
  "走散的同伴",
  "回营地的路",
  "一块平整的空地",
];

const farAway = [
  "山那边",
  "河的尽头",
  "大海",
  "冒烟的山",
  "远处的森林",
  "鸟飞去的地方",
  "太阳落下的地方",
  "结冰的北边",
  "别的部落",
  "大草原",
];

const listeners = [
  "孩子们",
  "族里的老人",
  "爹娘",
  "弟弟妹妹",
  "大家",
  "同伴们",
  "守营地的人",
  "我的孩子",
  "心上人",
  "奶奶",
];

const harvests = ["雨水", "秋收", "播种", "新麦", "早稻", "春耕", "这场雨", "收割", "新谷", "下一季的收成"];

const leanTimes = [
  "冬天",
  "开春",
  "青黄不接的时候",
  "大雪封山的时候",
  "过节的时候",
  "明年夏天",
  "春荒",
  "来年这个时候",
];

// No season here: every deadline must suit every task.
const deadlines = ["下雨", "天黑", "变天", "雨季", "河水涨起来", "集日", "收租的人来", "天太热", "节气过去", "爹回来"];

// The second place of the farm-work template.
const farmTasks = [
  "翻地的活",
  "春播",
  "插秧",
  "田里的除草",
  "浇地的活",
  "割麦",
  "打谷",
  "晒粮",
  "修田埂的活",
  "挖渠的活",
  "剪羊毛的活",
  "摘果子的活",
];

const waysToEarn = [
  "多接几份活",
  "把织的布卖个好价",
  "去城里做工",
  "开个小铺子",
  "把每天的零钱攒下来",
  "多养几头猪",
  "学一门手艺",
  "跟着商队跑一趟",
  "把地里的菜挑去卖",
  "去码头扛活",
  "给人家做帮工",
  "多打些鱼去换钱",
  "换个工钱高的活",
  "把别人欠的账要回来",
];

const whatMoneyBuys = [
  "给家里盖间新房",
  "让孩子去念书",
  "给爹娘买药",
  "还清欠债",
  "办一场像样的婚事",
  "置一块自己的地",
  "给孩子买双新鞋",
  "过节割一块肉",
  "不再看人脸色",
  "攒够嫁妆",
  "买一头牛",
  "修好漏雨的屋顶",
  "给老人做身新衣",
  "存点钱防着荒年",
  "送孩子去学手艺",
  "让全家吃饱饭",
];

const firstPurchase = [
  "给爹娘买件厚衣裳",
  "把屋顶修好",
  "还上欠的钱",
  "给孩子买糖",
  "买一头耕牛",
  "请大家吃顿好的",
  "添一张新床",
  "给自己做双新鞋",
  "去看一次大夫",
  "把当掉的东西赎回来",
  "买几件像样的家什",
  "回老家看看",
];

const crafts = [
  "手上的活",
  "织布",
  "打铁",
  "木工",
  "编筐",
  "做饭的手艺",
  "针线活",
  "赶车",
  "算账",
  "烧陶",
  "撑船",
  "酿酒",
  "砌墙的手艺",
  "修东西的本事",
  "染布",
];

const mastery = [
  "闭着眼睛也不出错",
  "让师父点头",
  "别人都来找我",
  "一天做完两天的活",
  "做出来的东西人人夸",
  "能带徒弟",
  "不用再返工",
  "又快又好",
  "在这一行站稳脚跟",
  "靠它养活一家人",
  "比谁都细致",
  "样样拿得出手",
];

const byOwnStrength = [
  "盖一间房",
  "把受伤的同伴背回家",
  "养活一家人",
  "打到一头大猎物",
  "挑起家里的担子",
  "搬走门口的大石头",
  "搭一座桥",
  "挖一口井",
  "砍够过冬的柴",
  "背着粮食翻过山",
];

const whatStrengthGives = [
  "谁也不用求",
  "让家里人过得踏实",
  "不再被人小看",
  "孩子们有个靠山",
  "老了也不慌",
  "再难的日子也能扛",
  "让爹娘放心",
  "说话有底气",
  "大家都信得过我",
];

// Shared by the two homecoming templates.
const homePlaces = [
  "老家",
  "小时候住的村子",
  "出生的地方",
  "河边的老屋",
  "爷爷奶奶住过的地方",
  "山那边的家乡",
  "故乡",
  "外婆家",
  "长大的那条街",
  "小时候的院子",
  "海边的渔村",
  "祖屋",
  "从前住的山谷",
];

const thingsToDoAtHome = [
  "看看那棵老树",
  "再喝一口那里的井水",
  "见见还在的老邻居",
  "好好住上几天",
  "吃一顿家乡饭",
  "走一走小时候的路",
  "把旧屋收拾干净",
  "跟儿时的伙伴说说话",
  "在门口坐一下午",
  "到处转一转",
  "带孩子去认认门",
  "听一听家乡话",
];

const destinations = [
  "大河入海的地方",
  "海边",
  "人多热闹的地方",
  "很远很远的地方",
  "山的那一边",
  "人们说的圣地",
  "南边暖和的地方",
  "别人说起过的那片土地",
  "下雪的地方",
  "故事里说的地方",
];

const whyTravel = [
  "看看那里的人怎么过日子",
  "开开眼界",
  "见见世面",
  "看看是不是真像别人说的那样",
  "带一点新奇玩意回来",
  "说不定能在那里安家",
  "哪怕只待一天也好",
  "看一眼就回来",
  "走一走从没走过的路",
  "趁年轻出去闯闯",
];

const skillsToLearn = [
  "认字",
  "写信",
  "算账",
  "看病",
  "认草药",
  "织渔网",
  "接生",
  "看星象",
  "说外地话",
  "造船",
  "修水车",
  "做衣裳",
  "打铁",
  "骑马",
  "修房子",
];

const whatLearningGives = [
  "自己拿主意",
  "不被人骗",
  "教给孩子",
  "帮上村里人的忙",
  "靠它过日子",
  "走到哪里都不怕",
  "让家里人少吃点苦",
  "去更远的地方闯闯",
  "被人看得起",
  "把知道的东西留给后人",
  "收几个徒弟",
  "自己养活自己",
  "替别人排忧解难",
  "少求人",
];

const talents = [
  "织布",
  "种地",
  "打铁",
  "做饭",
  "算账",
  "唱歌",
  "做针线",
  "木工",
  "养牲口",
  "认草药",
  "讲故事",
  "骑马",
];

const recognitionGives = [
  "不再被人看轻",
  "多挣一份工钱",
  "当个师傅",
  "在村里说得上话",
  "被人请去帮忙",
  "收个徒弟",
  "得一句夸奖",
  "换一份好活计",
  "让家里人脸上有光",
];

// The quiet pool reaches people of every era, the earliest included.
const untilRest = [
  "把孩子拉扯大",
  "熬过这段苦日子",
  "这场仗打完",
  "忙完这一季",
  "干不动活",
  "搬到安静的地方",
  "把该做的事做完",
  "熬过这个冬天",
  "把本事传给后辈",
  "孩子成家",
  "离开这个是非之地",
  "这阵风波过去",
];

const quietDays = [
  "安安静静",
  "不用看人脸色",
  "闲看花开花落",
  "没人打扰",
  "平平淡淡",
  "每天一觉睡到天亮",
  "不愁吃穿",
  "清清闲闲",
  "不慌不忙",
  "不再提心吊胆",
  "看看云晒晒太阳",
  "守着一家老小",
];

const grownUpDeeds = [
  "帮爹干活",
  "保护弟弟妹妹",
  "自己出门",
  "跟大人去打猎",
  "像哥哥一样厉害",
  "自己养活自己",
  "拿得动大斧头",
  "赶着羊上山",
  "跟着大人出海",
  "替娘分担家务",
  "去很远的地方",
  "当个勇敢的人",
];

const grownUpFreedoms = [
  "不再被人当小孩",
  "让爹娘高兴",
  "想吃什么就吃什么",
  "晚上不用早早睡觉",
  "自己做主",
  "保护家里人",
  "教弟弟妹妹本事",
  "去看看外面",
  "交很多朋友",
  "让大家都听我的",
];

const playmates = ["小伙伴们", "邻居家的孩子", "哥哥姐姐", "弟弟", "表姐", "村口的孩子们", "最好的朋友", "表哥"];

const games = [
  "去河边玩水",
  "捉蜻蜓",
  "爬树",
  "玩捉迷藏",
  "堆泥巴",
  "跑到山坡上",
  "捡好看的石头",
  "看蚂蚁搬家",
  "跳绳",
  "学鸟叫",
  "在雨里踩水坑",
  "摘野果",
];

// Things to learn from 1880 on.
const newSkills = [
  "这台机器",
  "外语",
  "记账",
  "电工的活",
  "修自行车",
  "照相",
  "缝纫机",
  "打字",
  "看图纸",
  "新式种地的法子",
  "做买卖的门道",
  "车床",
  "发电报",
  "急救",
];

const newPlans = [
  "找份更好的工作",
  "自己开个小店",
  "教给家里的孩子",
  "考个证书",
  "去大城市闯闯",
  "接些零活",
  "帮邻居的忙",
  "多挣一些钱",
  "自己修好家里的东西",
  "带个徒弟",
  "换个行当",
  "做出点名堂",
  "给爹娘减轻负担",
  "走出这个小地方",
];

const newSights = [
  "火车开到我们这里",
  "家家都通上电",
  "孩子们都能上学",
  "新桥修好",
  "城里盖起高楼",
  "飞机从头顶飞过",
  "打仗的日子过去",
  "孩子长大成才",
  "村里通上自来水",
  "大海那边的国家",
  "孩子考上大学",
  "自己的孙子出生",
];

const onThatDay = [
  "带上全家人",
  "站在最前面",
  "好好记住这一天",
  "好好庆祝一下",
  "告诉每一个人",
  "穿上最好的衣服",
  "拍张照片留着",
  "请邻居们吃顿饭",
  "给家里人做顿好吃的",
  "去爹娘坟前说一声",
  "痛痛快快笑一场",
];

const lastJourneys = [
  "回老家看一看",
  "把老屋修一修",
  "把手艺教给孙子",
  "去看看远嫁的女儿",
  "给自己准备好后事",
  "见见老朋友",
  "把家谱续上",
  "去一趟圣地",
  "再种一季菜",
  "给孙子讲讲从前的事",
  "把欠的人情还上",
  "去看一次海",
];

const thenRest = [
  "安心地歇着",
  "多陪陪孩子们",
  "好好吃几顿饭",
  "晒晒太阳",
  "了却一桩心事",
  "跟老伴说说话",
  "什么都不想了",
  "看看新出生的孙辈",
  "把家里的事交代清楚",
  "到处走走",
  "好好睡一觉",
];

/** The template expansions, in registration order. */
export const templateExpansions: readonly TemplateExpansion[] = [
  ["health", "heal", "希望身上的{}早点过去，能{}", [ailments, afterIllness]],
  ["health", "heal", "希望{}别再耽误我{}", [ailments, heldUpByIllness]],
  ["health", "heal", "但愿哪天醒来，{}已经轻一些，我就能{}", [ailments, onWaking]],
  ["care", "care", "希望{}的时候，{}也够看一次病", [whenIllnessComes, savedMoney]],
  ["care", "care", "想给{}找个靠得住的大夫，{}", [patients, whatADoctorIsWorth]],
  ["healChild", "heal", "希望{}赶紧好，好让我{}", [childAilments, childAfterIllness]],
  ["cherish", "stayTogether", "想和{}再{}", [relatives, sharedMoments]],
  ["cherish", "familyLives", "希望{}一直平安，往后还能{}", [relatives, sharedMoments]],
  ["cherish", "familyLives", "愿{}都活得比我久，有空还能和我{}", [theYoungerOnes, sharedMoments]],
  ["cherish", "longLife", "希望自己能多活些年，亲眼看到{}", [livedToSee]],
  ["cherish", "longLife", "希望自己能活到很老，{}也一直{}", [thoseAround, stayingWell]],
  ["childCherish", "familyLives", "希望{}永远在我身边，还能陪我{}", [childsPeople, childsMoments]],
  ["food", "food", "希望{}，家里每个人都能吃上{}", [goodSeasons, meals]],
  ["food", "food", "想留一点{}，好让{}也能吃饱", [sparedFood, hungryOnes]],
  ["forage", "shelter", "希望在{}之前，能找到{}", [beforeTheDanger, refuges]],
  ["forage", "seeFuture", "想去看看{}，回来把见到的都讲给{}听", [farAway, listeners]],
  ["farm", "food", "希望{}赶得上，到了{}家里还有粮", [harvests, leanTimes]],
  ["farm", "food", "想在{}之前做完{}，今年好多留些口粮", [deadlines, farmTasks]],
  ["money", "money", "想{}，这样就能{}", [waysToEarn, whatMoneyBuys]],
  ["money", "money", "希望手头宽裕一点，真攒下钱来，头一件事就是{}", [firstPurchase]],
  ["work", "skill", "想把{}练得更熟，做到{}", [crafts, mastery]],
  ["strength", "strength", "想靠自己的力气{}，以后{}", [byOwnStrength, whatStrengthGives]],
  ["memory", "returnHome", "想回{}，{}", [homePlaces, thingsToDoAtHome]],
  ["memory", "returnHome", "希望还有机会回一趟{}，这次能{}", [homePlaces, thingsToDoAtHome]],
  ["travel", "seeFuture", "想去{}，{}", [destinations, whyTravel]],
  ["learn", "learn", "想学会{}，以后就能{}", [skillsToLearn, whatLearningGives]],
  ["learn", "recognition", "希望有人看出我{}的本事，好让我{}", [talents, recognitionGives]],
  ["quiet", "quiet", "想在{}以后，过上{}的日子", [untilRest, quietDays]],
  ["child", "growUp", "想快点长大，好{}，也能{}", [grownUpDeeds, grownUpFreedoms]],
  ["child", "play", "想和{}一起{}，最好不用马上回家", [playmates, games]],
  ["modern", "skill", "想把{}学明白，再试着{}", [newSkills, newPlans]],
  ["modern", "seeFuture", "想亲眼看到{}，到那天我要{}", [newSights, onThatDay]],
  ["elder", "seeFuture", "趁还有力气，想{}，再{}", [lastJourneys, thenRest]],
];

// The foragers' world: the hunt, the herds and the seasons of the camp.
const campSeasons = [
  "这回围猎顺顺当当",
  "兽群早点回到河谷",
  "鱼群逆着河游上来",
  "林子里的坚果结得多",
  "火一直烧得旺旺的",
  "出去打猎的人都平安回来",
  "雪化得早一点",
  "候鸟早点飞回来",
];

const campMeals = ["烤鹿肉", "烤熟的块根", "一把坚果", "一口野蜂蜜", "一块烤好的野味", "新摘的浆果"];

const huntersDeeds = [
  "追上受伤的野鹿",
  "把猎物扛回营地",
  "把标枪投得比谁都远",
  "赶走围着营地打转的狼",
  "拖回一整棵枯树当柴火",
  "带大家渡过涨水的河",
  "跟着兽群走上几天几夜",
  "一个人守住夜里的火",
];

/**
 * The foragers' wishes of food and strength, registered after every other
 * wish (their ids follow the last one) and drawn only in place of a wish of
 * the same kind that speaks of farming before there was any.
 */
export const forageExpansions: readonly TemplateExpansion[] = [
  ["forageFood", "food", "希望{}，家里每个人都能吃上{}", [campSeasons, campMeals]],
  ["forageStrength", "strength", "想靠自己的力气{}，以后{}", [huntersDeeds, whatStrengthGives]],
];
