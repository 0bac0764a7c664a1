// The talents every person is ranked in: 24 base talents, 138 era skills tied
// to a span of history and 58 innate traits. A talent's index in `talentTable`
// is its talent id in saves (trophy summaries, designated ranks), so the order
// of the three lists below, and of the items within them, must never change.

import { rankMapFrom } from "../lib/rankMap";

export interface Talent {
  /** Source of the rank parameters: base index, era-skill id + 24, or 1000 + innate position. */
  seed: number;
  name: string;
  /** Chinese sentence ending in "。". */
  description: string;
  /** Base talents only: example activities joined by "、". */
  examples?: string;
  /** Era skills only: first year of the window (years <= 0 lie before the common era). */
  since?: number;
  /** Era skills only: first year after the window, or Infinity. */
  until?: number;
  /** Era skills only: minimum age in months. */
  minAge?: number;
  /**
   * Odd, no multiple of 5, below 1e11: coprime to 1e11, so the rank map is a
   * permutation. Both are exact integers below 2^53; the rank map multiplies
   * them exactly.
   */
  multiplier: number;
  offset: number;
  /** Item key of the planted ranks (100 + index), set when those lists are first built. */
  _g?: number;
}

/** Name, description and examples of the base talents, in index order. */
export const baseTalents: readonly (readonly [name: string, description: string, examples: string])[] = [
  ["耐力", "保持长时间活动，在疲劳下继续稳定工作的天赋。", "跋涉、耕作、长跑"],
  ["爆发力", "在一瞬间调动全身力量，完成冲刺、跳跃或投掷的天赋。", "短跑、跳远、搬起重物"],
  ["身体协调", "让四肢与躯干配合流畅，动作准确又省力的天赋。", "体操、攀爬、舞步"],
  ["反应速度", "对突然出现的声音、光线或动作迅速作出反应的天赋。", "接球、躲闪、击剑"],
  ["手眼协调", "让双手准确跟上眼睛所见，完成精细或快速动作的天赋。", "射箭、穿针、击球"],
  ["空间推理", "在脑中想象物体的形状、位置和旋转的天赋。", "看图纸、拼装、认地形"],
  ["数量直觉", "对多少、大小和比例一眼就有准确感觉的天赋。", "估算、记账、分配粮食"],
  ["情景记忆", "清楚记住亲身经历的场景、顺序和细节的天赋。", "复述经过、认路、作证"],
  ["语言习得", "快速听懂、学会并运用新语言的天赋。", "学外语、学方言、做口译"],
  ["音高辨识", "准确分辨和记住声音高低的天赋。", "调音、唱准、辨认曲调"],
  ["节奏感", "感知并稳稳跟上节拍与律动的天赋。", "击鼓、跳舞、划船号子"],
  ["图案辨识", "从杂乱中迅速发现规律、图形和重复的天赋。", "认字、解谜、看星图"],
  ["情绪感知", "从表情、语气和举止中读出他人情绪的天赋。", "安慰、谈判、照看孩子"],
  ["创意联想", "把看似无关的想法连在一起，想出新点子的天赋。", "发明、讲笑话、设计花样"],
  ["嗅觉辨别", "分辨细微气味并记住它们的天赋。", "品酒、调香、辨认草药"],
  ["味觉辨别", "尝出食物里细微味道差别的天赋。", "做菜、品茶、调味"],
  ["触觉分辨", "单凭手感就能分辨质地、温度和细小差别的天赋。", "挑布料、摸脉、修钟表"],
  ["色彩辨别", "分辨相近颜色与细微色差的天赋。", "染布、配色、作画"],
  ["方向感", "在陌生地方也能认清方位、不易迷路的天赋。", "行军、航行、穿越山林"],
  ["专注力", "长时间集中心思于一件事而不分神的天赋。", "读书、刺绣、演算"],
  ["手指灵活", "手指动作又快又准、能做精细活的天赋。", "弹琴、编织、打字"],
  ["听觉定位", "凭声音判断来源方向和远近的天赋。", "打猎、夜行、辨认脚步"],
  ["视觉搜索", "在复杂画面中迅速找到目标的天赋。", "找东西、放哨、校对"],
  ["运动模仿", "看一遍就能学会别人动作的天赋。", "学舞、学拳、学手艺"],
];

/**
 * Era skills, one line per window: sinceYear|minAgeYears|id:name:description/…|untilYear
 * (the until part is optional). The ids give the rank seeds; they are not in order.
 * A skill opens in the year it first existed: a line whose skills came into being in
 * different years is split into consecutive lines, which keeps every talent's index.
 */
export const eraSkillText = `
-190000|10|0:厨艺:把不同食材、火候和调味组合成一道好菜/2:食物保存:用晾晒、烟熏和盐腌让食物放得更久
-9000|12|6:发酵:掌握酒、酱、醋和面团发酵的时机与分寸/8:烘焙:把握炉温和时间烤出面包与糕饼
-190000|10|13:植物辨识:认出可食、有毒和可入药的植物/14:追踪:从脚印、粪便和折断的枝叶追寻动物/15:垂钓:看准鱼情、选好饵料把鱼钓上来/18:野外寻水:在荒野中找到干净的水源/19:生火:在风雨中也能生起并守住一堆火
-10000|11|21:耕作:按节令整地、播种、除草和收获/22:灌溉:开渠引水，让田地按时得到水/23:畜牧:放养、照看和繁育牲畜/24:园艺:栽培果树、蔬菜和花卉/27:动物训练:让马、狗和鹰听懂指令
-3000|13|29:制盐:从海水、盐湖或盐井中熬晒出盐
-190000|10|30:制器:用石、骨和木做成顺手的工具/31:雕刻:在木、石和骨上刻出形象与花纹/34:皮革加工:把兽皮鞣制成柔软耐用的皮革/35:编织:用藤、草和麻编成篮筐和席子/38:缝纫:裁剪布料并缝成合身的衣物/39:染色:用植物和矿物把布料染出牢固的颜色
-12000|12|41:制陶:拉坯、修坯并烧出结实的陶器/43:纺织:在织机上把纱线织成平整的布/44:刺绣:用针线在布上绣出细致的图案/45:纺纱:把棉、麻和毛捻成均匀的纱线
-4500|14|48:金属加工:熔炼、浇铸和打磨金属器物/50:首饰制作:用金银和宝石做出精巧的饰物/51:玻璃工艺:吹制和熔铸玻璃器皿
-1500|15|52:锻造:在炉火和铁砧间把铁打成刀具与农具
-200|13|55:造纸:用树皮、麻头和竹子抄造纸张/56:装裱:把书画托裱成平整耐久的卷轴或册页
550|14|57:印刷:用雕版把文字和图画印到纸上
-190000|11|60:木工:锯、刨、凿出榫卯，做成家具和房梁/62:造船:设计并建造经得起风浪的船只/63:划船:协调用桨，让船又快又稳/64:野外搭建:就地取材搭起遮风挡雨的住处/65:辨路:凭山形、水流和日影认出道路/66:攀登:在岩壁和陡坡上安全上下/67:游泳:在水中持久而有效地游动
-7000|14|68:营造:规划并建起房屋、城墙与殿堂/72:道路施工:修筑平整耐用、排水良好的道路
-3500|15|74:航海:驾船远行，应对风浪与海流/75:导航:凭星辰、罗盘和海图定出航向/76:驾驭:驾驶马匹和车辆，控制速度与方向/78:制图:把山川、道路和城镇准确画成地图
-190000|9|80:歌唱:用嗓音准确而动人地唱出曲调/81:舞蹈:用身体随音乐表达情绪与故事/82:讲故事:把一件事讲得引人入胜/84:打击乐:用鼓、钹和木梆奏出有力的节奏/86:绘画:用线条和颜色画出所见所想/88:装饰设计:为器物、衣物和房屋设计纹样
-4000|13|89:乐器演奏:熟练演奏一种或多种乐器/91:作曲:写出有结构、有新意的乐曲/92:诗歌:用凝练而有韵律的语言写诗/93:书法:用笔写出有风格、有筋骨的字/94:写作:把想法条理清楚地写成文章或故事/95:导演:调度演员和场面，把故事搬上舞台/97:翻译:把一种语言的意思准确转成另一种语言
-190000|10|98:照护:照顾老人、孩子和病人的日常起居/99:护理:包扎伤口，看护病人度过病痛/100:修补:修好破损的衣物、器具和房屋/101:教学:把知识和手艺讲明白、教会别人/102:协商:在分歧中找到双方都能接受的办法/103:纠纷调解:居中调停，让争执的双方和解/106:物资管理:清点、分配和保管粮食与物资
-6000|13|107:交易:比较货物的价值，谈成一笔买卖/108:仓储:安排仓库，让货物防潮防虫、取用有序/109:会计:记账、算账并核对收支
-3300|14|110:算术:熟练进行加减乘除和比例运算/111:几何:计算面积、体积和角度/112:历法:推算节气、月相和年份/113:天文观测:观察并记录日月星辰的运行/114:文献整理:校勘、分类和保存书籍档案/116:草药辨识:认识药草的性味与用法
1500|15|118:实验设计:设计可重复的实验来检验想法/119:测量:用仪器准确测定长度、重量和时间
1800|15|120:机械维修:拆装、诊断并修好机器
1839|15|122:摄影:用相机构图、曝光并冲洗照片
1800|15|123:交通调度:安排车辆和列车的班次与路线
1870|16|125:电路维修:查找并排除电线和电器的故障
1886|16|126:驾驶:在各种路况下安全驾驶汽车
1877|16|127:录音:把声音清楚地录下并保存
1895|16|128:剪辑:把胶片或录像剪接成连贯的作品
1905|17|129:飞行:驾驶飞机起飞、巡航和降落/131:影像诊断:从透视和造影影像中看出病变
1945|16|132:编程:用程序语言让计算机完成任务/133:数据分析:从大量数据里整理出可靠的结论/134:电子设计:设计电路板和电子装置
1990|13|136:建模:在计算机里搭出立体模型/137:游戏设计:设计有趣又平衡的游戏规则
-190000|11|138:石器制作:敲打和压剥石料，做成刀、斧和箭头|-1800
-3300|12|140:抄写:一笔一画准确誊写文书和典籍|1910
-1700|15|142:帆船操控:调整风帆，让船借风而行
-1200|14|143:皮甲制作:用多层皮革缝制护身的铠甲|1790
-900|14|144:弓术:拉弓瞄准，远距离射中目标/145:摔跤:用力量和技巧把对手摔倒/187:武术:以拳脚和兵器攻防的传统功夫
1040|15|146:活字排版:拣字排版，把书稿排成印版|1975
1780|16|147:蒸汽机操作:照看锅炉和汽缸，让蒸汽机平稳运转|1970
1850|15|148:新闻采访:找到消息来源，问出并核实事实/149:平面设计:用文字和图形设计海报与版面
1890|15|150:电影表演:在镜头前自然可信地表演/151:电影摄影:运用镜头、光线和运动拍出画面
1900|16|152:汽车维修:检查和修理汽车的发动机与底盘/153:供应链管理:让采购、生产和运输环环相扣
1920|16|154:广播主持:用声音主持节目、吸引听众/155:工业设计:让工业产品好用又好看
1930|16|156:飞行导航:用仪表和无线电为飞机定位导航/157:运动训练:为运动员制定并执行训练计划
1863|14|160:足球:控球、传球和射门的本领
1867|15|161:拳击:以步法、拳法和防守赢下拳赛
1891|14|158:篮球:运球、传球和投篮的本领/159:乒乓球:以旋转、速度和落点赢下每一分
1955|16|162:质量管理:用标准和检验让产品质量稳定/163:自动化:让机器按设定的程序自己运转
1965|16|164:软件架构:规划大型软件的结构和分工/165:计算机图形:用计算机生成和处理图像
1975|15|166:芯片设计:设计集成电路的逻辑与版图/167:数字音频:用计算机录制、编辑和混合声音
1985|16|168:产品设计:从使用者的需要出发定义并打磨产品/169:用户研究:观察和访谈使用者，找出真正的需要
1993|14|170:网页开发:搭建和维护网站/171:网络管理:配置并维护计算机网络/172:数字绘画:用数位板和软件作画
1995|15|173:信息安全:发现漏洞，保护系统和数据/174:交互设计:设计人与界面之间顺畅的操作/175:数字特效:为影像制作计算机特效
2000|13|176:电子竞技:在电子游戏比赛中竞技取胜/177:短片制作:拍摄并剪辑短小的影像作品
2005|15|178:网络运营:策划内容和活动，经营网上社区/179:数据可视化:把数据画成清楚易懂的图表/180:移动开发:为手机开发应用程序
2010|15|181:无人机操控:操纵无人机稳定飞行和航拍/182:云平台运维:部署和维护云端服务/183:短视频创作:策划、拍摄并剪辑短视频/184:直播主持:在网络直播中与观众互动
2013|16|185:机器学习:训练模型从数据中学会规律/186:增强现实:把虚拟画面叠加到真实场景中
`;

/** Innate traits, one per line: name:description. No empty line, not trimmed. */
export const innateTraitText = [
  "握力:手部抓握与持续发力特别强",
  "平衡感:在窄处、高处和摇晃中也能站稳",
  "耐寒:在寒冷中仍能保持体温和行动",
  "耐渴:缺水时也能坚持较长时间",
  "愈合力:伤口和疲劳恢复得比常人快",
  "夜视:在昏暗中也能看清东西",
  "敏锐听力:能听见很轻、很远的声音",
  "投掷准度:投出的东西又远又准",
  "弹跳力:起跳高、落地稳",
  "水性:天生亲水，在水里放松自如",
  "耐痛:面对疼痛仍能保持镇定",
  "消化力:粗食杂粮也能很好地消化吸收",
  "手稳:做精细动作时双手几乎不抖",
  "晨间精力:一早醒来就精神饱满",
  "心算:不用纸笔就能快速算出结果",
  "逻辑推理:能一步步推出严密的结论",
  "抽象思维:善于从具体事物中提炼概念",
  "类比能力:善于从一件事看出另一件事的道理",
  "好奇心:对新事物总想弄个明白",
  "工作记忆:能在脑中同时记住并处理好几件事",
  "长期记忆:学过的东西多年不忘",
  "面孔记忆:见过一面的人就能认出来",
  "名字记忆:听过一次的名字就能记住",
  "数字记忆:长串数字过耳不忘",
  "时间感:不看钟表也能估准时间",
  "估距:目测距离八九不离十",
  "估重:手一掂就知道轻重",
  "预判:能提前看出事情的走向",
  "谋略:善于筹划，能想到几步之后",
  "规律学习:很快从重复中摸出规律",
  "语法感:对句子的结构有敏锐的直觉",
  "口音模仿:能惟妙惟肖地模仿各地口音",
  "词汇量:认识和会用的词语特别多",
  "想象力:能在脑中构想出从未见过的景象",
  "审美力:对美与和谐有敏锐的判断",
  "色彩记忆:见过的颜色能准确记住",
  "形状记忆:见过的形状能准确记住并画出来",
  "空间记忆:走过一次的地方就记得布局",
  "音色辨别:能分辨不同乐器和嗓音的音色",
  "和声感:对和弦与声部的配合有敏锐的感觉",
  "耐心:能平静地等待和重复",
  "毅力:遇到挫折也坚持到底",
  "冷静:危急时刻也能沉着应对",
  "胆量:敢于面对危险和未知",
  "乐观:身处逆境也能看到希望",
  "幽默感:善于发现和制造有趣之处",
  "同理心:能设身处地体会他人的感受",
  "说服力:能让别人接受自己的看法",
  "口才:说话流利生动、有条有理",
  "领导力:能凝聚众人并带领他们前进",
  "合作性:善于与他人配合把事情做成",
  "感染力:情绪和热情能感染身边的人",
  "自律:能约束自己按计划行事",
  "好胜心:总想比别人做得更好",
  "适应力:到了新环境很快就能适应",
  "抗压力:在重压之下仍能正常发挥",
  "细心:不放过细小的差错",
  "条理性:做事井井有条、先后分明",
].join("\n");

/** Number of base talents; era-skill seeds are their ids shifted past them. */
export const baseTalentCount = 24;

type TalentText = Omit<Talent, "multiplier" | "offset" | "_g">;

export function parseEraSkills(text: string): TalentText[] {
  const skills: TalentText[] = [];
  for (const line of text.trim().split("\n")) {
    const [since, minAgeYears, list, until] = line.split("|");
    for (const item of list!.split("/")) {
      const [id, name, description] = item.split(":");
      skills.push({
        seed: Number(id) + baseTalentCount,
        name: name!,
        description: description + "。",
        since: Number(since),
        until: until === undefined ? Number.POSITIVE_INFINITY : Number(until),
        minAge: Number(minAgeYears) * 12,
      });
    }
  }
  return skills;
}

export function parseInnateTraits(text: string): TalentText[] {
  return text.split("\n").map((line, k) => {
    const colon = line.indexOf(":");
    return { seed: 1000 + k, name: line.slice(0, colon), description: line.slice(colon + 1) + "。" };
  });
}

/** The affine rank map of a talent: the first two draws of its own stream. */
export function rankParameters(seed: number): { multiplier: number; offset: number } {
  return rankMapFrom(7001 + 857 * seed, 3144134277);
}

/** Every talent by its id; filled by `initTalentTable`. */
export const talentTable: Talent[] = [];

/** Talent name → talent id. */
export const talentIndexByName: Map<string, number> = new Map();

/** Builds `talentTable` and `talentIndexByName` once; later calls do nothing. */
export function initTalentTable(): void {
  if (talentTable.length > 0) return;
  const texts: TalentText[] = [
    ...baseTalents.map(([name, description, examples], seed) => ({ seed, name, description, examples })),
    ...parseEraSkills(eraSkillText),
    ...parseInnateTraits(innateTraitText),
  ];
  for (const text of texts) talentTable.push({ ...text, ...rankParameters(text.seed) });
  talentTable.forEach((talent, index) => {
    talentIndexByName.set(talent.name, index);
  });
}
