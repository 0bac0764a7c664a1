// Own wishes by age of a few figures, by originalName: [from-age in months,
// Chinese wish, English wish], ascending by age. From the first row's age on
// the card shows the figure's own wish instead of a generated one.

import type { WishRow } from "../types";

export const famousOwnWishSources: Readonly<Record<string, readonly WishRow[]>> = {
  "Thomas Edison": [
    [180, "想把电报机改得又快又好", "I want to make the telegraph faster and better"],
    [384, "希望电灯能走进每一户人家", "I hope electric light reaches every home"],
    [960, "希望橡胶草能在美国的土地上长起来", "I hope rubber plants can be grown on American soil"],
  ],
  "Stephen Hawking": [
    [252, "希望医生说的两年不是真的", "I hope the two years the doctors gave me are not true"],
    [384, "希望黑洞也会慢慢发出一点光", "I hope black holes give off a little light after all"],
    [552, "希望这本讲时间的书连出租车司机都爱看", "I hope even taxi drivers enjoy this book about time"],
  ],
  "Sigmund Freud": [
    [312, "希望能弄懂病人那些说不出口的痛苦", "I hope to understand the suffering my patients cannot put into words"],
    [516, "希望大家能认真读一读这本关于梦的书", "I hope people will read this book about dreams seriously"],
    [984, "希望女儿们都能平安离开维也纳", "I hope all my daughters get out of Vienna safely"],
  ],
  "René Descartes": [
    [276, "希望那三个梦告诉我的路是对的", "I hope the road my three dreams showed me is the right one"],
    [636, "希望瑞典的冬天别让我起不来床", "I hope the Swedish winter does not keep me from getting out of bed"],
  ],
  "Nicolaus Copernicus": [
    [240, "想弄清行星为什么走得忽快忽慢", "I want to find out why the planets move now fast, now slow"],
    [816, "希望能在闭眼前看到这本书印出来", "I hope to see this book printed before I close my eyes"],
  ],
  "Immanuel Kant": [
    [300, "希望每天下午的散步一分钟也别耽误", "I hope my afternoon walk is never a minute late"],
    [684, "希望读者别被这本批判吓跑", "I hope readers are not frightened away by this Critique"],
    [852, "希望世上的国家能立约永远和平", "I hope the nations of the world sign a pact for perpetual peace"],
  ],
  "Friedrich Nietzsche": [
    [300, "希望在巴塞尔教书之余还能写点自己的东西", "I hope to write something of my own besides teaching in Basel"],
    [420, "希望在山里散步时头不再疼", "I hope my head stops aching on my mountain walks"],
  ],
  Voltaire: [
    [276, "希望能自由地写下自己想说的话", "I hope to write freely what I think"],
    [816, "希望卡拉斯一家能讨回清白", "I hope the Calas family has its name cleared"],
    [900, "希望在费尔奈的庄园里能把钟表作坊办起来", "I hope to set up a watch workshop on my estate at Ferney"],
  ],
  "Michael Faraday": [
    [252, "希望能在皇家研究院的实验室里做自己的实验", "I hope to do my own experiments in the Royal Institution's laboratory"],
    [480, "想弄明白电和磁到底是怎么连在一起的", "I want to understand how electricity and magnetism are bound together"],
  ],
  "Louis Pasteur": [
    [540, "希望能找出每一种传染病背后的微生物", "I hope to find the microbe behind every contagious disease"],
    [744, "希望被疯狗咬伤的人都能得救", "I hope everyone bitten by a mad dog can be saved"],
  ],
  "Johannes Kepler": [
    [348, "想弄清火星为什么不沿着正圆运行", "I want to find out why Mars does not move in a perfect circle"],
    [576, "希望战火里也能把鲁道夫星表印出来", "I hope the Rudolphine Tables can be printed even amid the war"],
  ],
  "Johannes Gutenberg": [
    [456, "希望镜子生意能让我攒下一笔本钱", "I hope the mirror trade brings in some money to start with"],
    [600, "希望这套活字能印出一整本圣经", "I hope this set of type can print a whole Bible"],
    [660, "希望印坊被收走以后还能有人接着印书", "I hope someone keeps printing books after my workshop is taken from me"],
  ],
  "Alan Turing": [
    [216, "希望能把克里斯托弗没做完的事做完", "I hope to finish what Christopher did not live to do"],
    [336, "希望能造出一台什么题都能算的机器", "I hope to build a machine that can compute anything"],
    [468, "希望有一天机器也能像人一样思考", "I hope one day machines can think as people do"],
  ],
  "Alfred Nobel": [
    [372, "希望我造的炸药只用来开山修路", "I hope my explosives are used only to cut roads through mountains"],
    [744, "希望后人记住我的不是死亡商人这个名字", "I hope I am not remembered as the merchant of death"],
  ],
  "Pablo Picasso": [
    [228, "想找到一种从来没人用过的画法", "I want to find a way of painting no one has used before"],
    [660, "希望格尔尼卡的那幅画让世界看清轰炸的样子", "I hope the Guernica painting shows the world what the bombing was"],
    [1020, "想每天都画一点和昨天不一样的东西", "I want to paint something different from yesterday every day"],
  ],
  "Johann Wolfgang von Goethe": [
    [300, "希望维特的故事别让年轻人去学他", "I hope the tale of Werther does not make young men copy him"],
    [444, "希望能在魏玛把剧院和学问都办好", "I hope to make the theatre and learning of Weimar flourish"],
    [960, "希望浮士德的第二部能写完再封存起来", "I hope to finish the second part of Faust and seal it away"],
  ],
  "Miguel de Cervantes": [
    [396, "希望有一天能靠写书养活一家人", "I hope one day to support my family by writing"],
    [684, "希望那个骑瘦马的疯骑士能逗笑所有读者", "I hope the mad knight on his thin horse makes every reader laugh"],
  ],
  "Charles Dickens": [
    [180, "希望不用再回鞋油作坊去贴标签", "I hope I never have to go back to pasting labels in the blacking factory"],
    [372, "希望这本圣诞故事能让富人想起穷人", "I hope this Christmas story reminds the rich of the poor"],
  ],
  "Frédéric Chopin": [
    [240, "希望华沙的亲人们都平安", "I hope my family in Warsaw are all safe"],
    [408, "希望咳嗽好一点，还能再开一场音乐会", "I hope my cough eases enough for one more concert"],
  ],
  "Claude Monet": [
    [360, "希望沙龙评委有一天能看懂这些日出的颜色", "I hope the Salon judges will one day understand the colours of this sunrise"],
    [720, "希望吉维尼的睡莲池年年开满花", "I hope the water-lily pond at Giverny is in full bloom every year"],
  ],
  "Hans Christian Andersen": [
    [180, "希望有一天我写的东西能让全丹麦的人都读到", "I hope one day all Denmark reads what I write"],
    [420, "希望孩子们读到丑小鸭时不再难过", "I hope children are not sad when they read about the ugly duckling"],
  ],
  "Ferdinand Magellan": [
    [432, "希望西班牙国王肯给我五条船", "I hope the King of Spain gives me five ships"],
    [480, "希望海峡那边的大洋风平浪静", "I hope the ocean beyond the strait is calm"],
  ],
  "Fyodor Dostoevsky": [
    [336, "希望熬过西伯利亚的苦役，还能再拿起笔", "I hope to survive hard labour in Siberia and write again"],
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
    [182, "希望能和姐姐一直待在一起", "I hope my sister and I can stay together"],
  ],
  "Joan of Arc": [
    [198, "希望王太子相信我，让我去解奥尔良之围", "I hope the Dauphin believes me and lets me lift the siege of Orléans"],
    [214, "希望能从敌人的牢里出去", "I hope to get out of the enemy's prison"],
  ],
  "Eleanor Roosevelt": [
    [442, "希望富兰克林还能重新站起来", "I hope Franklin can stand on his own feet again"],
    [734, "希望每个人的权利都能写进一份宣言", "I hope everyone's rights are written into one declaration"],
    [840, "希望年轻人别怕去做自己害怕的事", "I hope young people are not afraid to do what frightens them"],
  ],
  Pericles: [
    [564, "希望雅典卫城上的神庙早日建成", "I hope the temples on the Acropolis are finished soon"],
    [756, "希望瘟疫别再夺走我的家人", "I hope the plague takes no more of my family"],
  ],
};
