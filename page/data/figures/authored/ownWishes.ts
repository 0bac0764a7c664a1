// Own wishes by age of a few figures, by originalName: [from-age in months,
// Chinese wish, English wish], ascending by age. From the first row's age on
// the card shows the figure's own wish instead of a generated one.

import type { WishRow } from "../../../src/figures/profiles";

export const famousOwnWishSources: Readonly<Record<string, readonly WishRow[]>> = {
  "Thomas Edison": [
    [180, "希望火车上的小实验室别再着火", "I hope my little laboratory on the train does not catch fire again"],
    [384, "希望找到一种能烧上一千个小时的灯丝", "I hope to find a filament that burns for a thousand hours"],
    [960, "希望橡胶草能在美国的土地上长起来", "I hope rubber plants can be grown on American soil"],
  ],
  "Stephen Hawking": [
    [252, "希望医生说的两年不是真的", "I hope the two years the doctors gave me are not true"],
    [384, "希望黑洞也会慢慢发出一点光", "I hope black holes give off a little light after all"],
    [552, "希望这本讲时间的书连出租车司机都爱看", "I hope even taxi drivers enjoy this book about time"],
  ],
  "Sigmund Freud": [
    [312, "希望攒够钱就能和玛尔塔结婚", "I hope to save enough to marry Martha"],
    [516, "希望大家能认真读一读这本关于梦的书", "I hope people will read this book about dreams seriously"],
    [984, "希望女儿们都能平安离开维也纳", "I hope all my daughters get out of Vienna safely"],
  ],
  "René Descartes": [
    [276, "希望那三个梦告诉我的路是对的", "I hope the road my three dreams showed me is the right one"],
    [636, "希望瑞典的冬天别让我起不来床", "I hope the Swedish winter does not keep me from getting out of bed"],
  ],
  "Nicolaus Copernicus": [
    [240, "希望能去意大利多学些天文和医术", "I hope to go to Italy and learn more astronomy and medicine"],
    [816, "希望能在闭眼前看到这本书印出来", "I hope to see this book printed before I close my eyes"],
  ],
  "Immanuel Kant": [
    [300, "希望每天下午的散步一分钟也别耽误", "I hope my afternoon walk is never a minute late"],
    [684, "希望读者别被这本批判吓跑", "I hope readers are not frightened away by this Critique"],
    [852, "希望世上的国家能立约永远和平", "I hope the nations of the world sign a pact for perpetual peace"],
  ],
  "Friedrich Nietzsche": [
    [300, "希望在巴塞尔教书之余还能写点自己的东西", "I hope to write something of my own besides teaching in Basel"],
    [468, "希望在山里散步时头不再疼", "I hope my head stops aching on my mountain walks"],
  ],
  Voltaire: [
    [276, "希望巴士底狱里也能有纸和笔", "I hope there is paper and a pen even in the Bastille"],
    [816, "希望卡拉斯一家能讨回清白", "I hope the Calas family has its name cleared"],
    [900, "希望在费尔奈的庄园里能把钟表作坊办起来", "I hope to set up a watch workshop on my estate at Ferney"],
  ],
  "Michael Faraday": [
    [252, "希望戴维先生肯收我做实验室助手", "I hope Sir Humphry takes me on as a laboratory assistant"],
    [480, "希望能用磁铁让导线里生出电来", "I hope to make electricity flow in a wire with a magnet"],
  ],
  "Louis Pasteur": [
    [540, "希望蚕病能找到原因，让养蚕人保住生计", "I hope to find the cause of the silkworm disease so the growers keep their living"],
    [744, "希望被疯狗咬伤的孩子能活下来", "I hope the boy bitten by the mad dog lives"],
  ],
  "Johannes Kepler": [
    [348, "希望第谷肯把他的观测记录借给我看", "I hope Tycho lets me see his records"],
    [576, "希望母亲能从女巫审判里脱身", "I hope my mother is freed from the witch trial"],
  ],
  "Johannes Gutenberg": [
    [456, "希望镜子生意能让我攒下一笔本钱", "I hope the mirror trade brings in some money to start with"],
    [600, "希望这套活字能印出一整本圣经", "I hope this set of type can print a whole Bible"],
    [720, "希望印坊被收走以后还能有人接着印书", "I hope someone keeps printing books after my workshop is taken from me"],
  ],
  "Alan Turing": [
    [216, "希望能把克里斯托弗没做完的事做完", "I hope to finish what Christopher did not live to do"],
    [336, "希望今晚能破出恩尼格玛的设置", "I hope we break tonight's Enigma settings"],
    [468, "希望有一天机器也能像人一样思考", "I hope one day machines can think as people do"],
  ],
  "Alfred Nobel": [
    [372, "希望弟弟的死能让我造出更安全的炸药", "I hope my brother's death leads me to make a safer explosive"],
    [744, "希望后人记住我的不是死亡商人这个名字", "I hope I am not remembered as the merchant of death"],
  ],
  "Pablo Picasso": [
    [228, "希望巴黎的画廊肯挂一张我的画", "I hope a gallery in Paris hangs one of my paintings"],
    [660, "希望格尔尼卡的那幅画让世界看清轰炸的样子", "I hope the Guernica painting shows the world what the bombing was"],
    [1020, "想每天都画一点和昨天不一样的东西", "I want to paint something different from yesterday every day"],
  ],
  "Johann Wolfgang von Goethe": [
    [300, "希望维特的故事别让年轻人去学他", "I hope the tale of Werther does not make young men copy him"],
    [444, "希望这次意大利之行能让我重新开始写作", "I hope this journey to Italy lets me start writing afresh"],
    [960, "希望浮士德的第二部能写完再封存起来", "I hope to finish the second part of Faust and seal it away"],
  ],
  "Miguel de Cervantes": [
    [396, "希望赎金早点凑齐，让我离开阿尔及尔", "I hope the ransom is raised soon so I can leave Algiers"],
    [684, "希望那个骑瘦马的疯骑士能逗笑所有读者", "I hope the mad knight on his thin horse makes every reader laugh"],
  ],
  "Charles Dickens": [
    [180, "希望不用再回鞋油作坊去贴标签", "I hope I never have to go back to pasting labels in the blacking factory"],
    [372, "希望这本圣诞故事能让富人想起穷人", "I hope this Christmas story reminds the rich of the poor"],
  ],
  "Frédéric Chopin": [
    [240, "希望华沙的亲人们都平安", "I hope my family in Warsaw are all safe"],
    [408, "希望马略卡岛的阳光能治好我的咳嗽", "I hope the sun of Majorca cures my cough"],
  ],
  "Claude Monet": [
    [360, "希望沙龙评委有一天能看懂这些日出的颜色", "I hope the Salon judges will one day understand the colours of this sunrise"],
    [720, "希望吉维尼的睡莲池年年开满花", "I hope the water-lily pond at Giverny is in full bloom every year"],
  ],
  "Hans Christian Andersen": [
    [180, "希望哥本哈根的剧院肯收下我", "I hope the theatre in Copenhagen takes me in"],
    [420, "希望孩子们读到丑小鸭时不再难过", "I hope children are not sad when they read about the ugly duckling"],
  ],
  "Ferdinand Magellan": [
    [432, "希望西班牙国王肯给我五条船", "I hope the King of Spain gives me five ships"],
    [480, "希望海峡那边的大洋风平浪静", "I hope the ocean beyond the strait is calm"],
  ],
  "Fyodor Dostoevsky": [
    [336, "希望刑场上的那道赦令不是梦", "I hope the pardon at the execution ground was not a dream"],
    [540, "希望这次别再把稿费输在赌桌上", "I hope I do not lose the advance at the gaming table again"],
  ],
  "Victor Hugo": [
    [300, "希望巴黎圣母院别被拆掉", "I hope Notre-Dame is not torn down"],
    [600, "希望流放中写的这些书能传回法国", "I hope the books I write in exile find their way back to France"],
    [816, "希望悲惨世界里的人能少一些", "I hope there are fewer wretched people in the world"],
  ],
  "Jane Austen": [
    [240, "希望舞会上能遇到一个会聊书的人", "I hope to meet someone at the ball who can talk about books"],
    [420, "希望出版商这次别再把稿子退回来", "I hope the publisher does not send the manuscript back this time"],
  ],
  "Anne Frank": [
    [180, "希望战争结束以后能当上作家", "I hope to become a writer when the war is over"],
    [186, "希望阁楼里的日子能快点过去", "I hope our days in the annexe pass quickly"],
  ],
  "Joan of Arc": [
    [204, "希望王太子相信我带来的话", "I hope the Dauphin believes the message I bring"],
    [222, "希望奥尔良城的围能解开", "I hope the siege of Orléans is lifted"],
  ],
  "Eleanor Roosevelt": [
    [432, "希望富兰克林还能重新站起来", "I hope Franklin can stand on his own feet again"],
    [756, "希望每个人的权利都能写进一份宣言", "I hope everyone's rights are written into one declaration"],
    [840, "希望年轻人别怕去做自己害怕的事", "I hope young people are not afraid to do what frightens them"],
  ],
  Pericles: [
    [420, "希望雅典卫城上的神庙早日建成", "I hope the temples on the Acropolis are finished soon"],
    [756, "希望瘟疫别再夺走我的家人", "I hope the plague takes no more of my family"],
  ],
};
