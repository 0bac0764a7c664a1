// The birth years in which a name fits its culture. Each culture lists periods
// as [first birth year, last birth year, names]; a name listed here is drawn
// only for a person born within its period, a name not listed fits every year
// in which its culture is met. The years are a historian's conservative
// reading of the record: where it is unclear when a name came into use, the
// period begins where its use is certain. `ever` and `now` leave a side open.
//
// Retired names stay in their lists (their Latin and native forms still read a
// name shown before, and the namesake search still knows them) but are never
// drawn: gods, titles held by one person at a time, and forms that were never
// a registered name.

/**
 * [first birth year, last birth year, names separated by spaces, and where a
 * name stands both as a given name and as a family name with different years,
 * which of the two the period dates].
 */
export type NamePeriod = readonly [first: number, last: number, names: string, only?: "given" | "family"];

/** Open ends: before any year a culture is met, after any year it is. */
export const ever = -999999;
export const now = 9999;

export const nameYears: Readonly<Record<string, readonly NamePeriod[]>> = {
  // Met from 601. Nara-period register names (-maro, -tari) until about 900,
  // then the two-character names of the Heian registers (Sadayuki); the
  // women's -me, -toji until the late Heian age; the birth-order names from the Heian age; the
  // -bei/-suke/-kichi names of the warrior and Edo ages; the -ko names of
  // commoner women and the one-character men's names from the Meiji era; then
  // the names of each later generation from the decade they became usual.
  // Surnames (myoji) from the late Heian age; before them the be names of the
  // registers. The great court clans' names only since all took surnames (1875).
  japan: [
    [601, 900, "麻吕 广足 黑麻吕 大足"],
    [850, 1150, "贞行 是雄 安行 有世"],
    [601, 1150, "刀自 小刀自 黑女 广刀自"],
    // The sons' birth-order names grow rare after the war; Taro and Ichiro a generation later.
    [900, 1950, "次郎 三郎 四郎 五郎"],
    [900, 1975, "太郎"],
    [1100, now, "源太 静"],
    [1100, 1945, "鹤 龟"],
    [1300, 1975, "一郎"],
    [1300, 1960, "菊 千代"],
    [1450, 1900, "与兵卫 权兵卫 弥助 平八 藤吉 又八"],
    [1500, now, "春"],
    [1600, 1900, "阿菊 阿松 阿春 阿花 阿梅 阿竹 阿铃 阿丰 阿仙"],
    [1600, 1930, "吉藏 善七 伊助"],
    [1600, now, "新之助"],
    [1700, 1945, "米 富"],
    // The men's names of the Meiji, Taisho and Showa years, each from the decade it spread (Akira with the
    // Showa era, 1926) until its generation passed; the girls' -ko names, most usual from 1920 to 1970, few
    // among the girls born since the 1990s.
    [1870, 1955, "茂 武"],
    [1880, 1955, "清 勇 胜"],
    [1900, 1955, "正雄 实"],
    [1910, 1955, "进"],
    [1910, 1975, "丰"],
    [1920, 1975, "浩 和夫"],
    [1926, 1975, "昭"],
    [1920, 1990, "健一"],
    [1930, 1990, "诚 修 隆"],
    [1945, 1990, "秀树"],
    [1880, 1960, "花子 文子 良子"],
    [1900, 1975, "幸子 和子 节子"],
    [1900, 1985, "京子 惠子"],
    [1930, 1985, "洋子 久美子"],
    [1940, 1985, "裕子"],
    [1950, 1985, "智子"],
    [1940, now, "明美"],
    [1940, now, "由美 直美"],
    [1950, now, "刚 光"],
    [1960, now, "真由美 美纪 直树 达也"],
    [1965, now, "拓也"],
    [1970, now, "健太 樱 彩 爱"],
    [1980, now, "大和 翔太 大辉 美咲 结衣"],
    [1990, now, "葵 凛"],
    [1995, now, "悠人 莲"],
    [2000, now, "阳翔 阳菜"],
    [601, 1150, "丈部 大伴部 刑部 日下部 额田部 土师"],
    [1875, now, "藤原 橘 源 平"],
    // The Ono and the Ki were court houses of the Nara and Heian ages (Ono no Imoko, Ki no Tsurayuki): Ono a
    // surname from the late Heian age, Ki only since 1875.
    [1100, now, "小野"],
    [1875, now, "纪"],
    [
      1100,
      now,
      "石井 田中 铃木 佐藤 高桥 渡边 山本 中村 小林 伊藤 加藤 吉田 山田 佐佐木 山口 松本 井上 木村 林 清水 山崎 森 " +
        "阿部 池田 桥本 山下 石川 中岛 前田 藤田 小川 后藤 冈田 长谷川 村上 近藤 坂本 远藤 青木 藤井 西村 福田 " +
        "太田 三浦 冈本 松田 中川 中野 原田 竹内",
    ],
  ],

  // Met from -299. The native names of the Three Kingdoms and Silla until
  // Goryeo's founding; the Sino-Korean names of Goryeo until its end (the other undated names are borne in every age); the Joseon
  // commoner names from 1392; the -ja and -sun names of the colonial years; the
  // names of each later generation from its decade. Family names: the old royal
  // and Silla clan names open, the others from the Goryeo age; the great houses
  // of Baekje from the kingdom's founding until a generation after its fall.
  korea: [
    [
      ever,
      935,
      "奴知 阿斤 加利 只比 古次 夫七 多夫 乙老 豆知 乙夫 毛知 夫乃 居七 仇知 乙次 豆老 乙礼 毛次 阿好 " +
        "阿礼 毛尼 加斤 只礼 乙尼",
    ],
    [918, 1400, "守谦 光宰 允仁 永兴"],
    [918, 1400, "崇德 孝忠 宗义 世昌 延寿 宝林 宝德 明德 贞和 德花 月花 吉德"],
    [-18, 700, "沙 解 真 木"],
    [1392, now, "吉东 石柱 万锡 得秀 起东 学圭 大成"],
    [1900, now, "光洙 英浩 正浩 哲洙 永哲 炳勋 命哲 奉洙 钟浩 承烈"],
    [1930, now, "敏洙 仁浩"],
    [1950, now, "东旭 在元"],
    [1960, now, "成民 在贤 俊浩 相宇 泰贤 容俊"],
    [1970, now, "智勋 贤宇 镇宇"],
    [1990, now, "宇镇"],
    [2000, now, "道允"],
    [1392, 1945, "福德 介德 玉今"],
    [1900, 1965, "玉顺 福顺"],
    [1910, 1965, "顺子 京子 春子"],
    [1920, now, "明淑 贞淑 英淑"],
    [1930, now, "英姬 贞姬"],
    [1940, now, "美英"],
    [1950, now, "美京 善英 真英 恩惠 芝英"],
    [1960, now, "惠真 恩静 允熙"],
    [1970, now, "智恩 秀贤 智贤 恩珠 惠林"],
    [1980, now, "敏智 素妍"],
    [1985, now, "秀彬"],
    [1990, now, "瑞妍 佳恩"],
    [2000, now, "夏恩"],
    [918, now, "姜 赵 尹 张 林 韩 吴 徐 申 权 黄 安 宋 柳 洪 全 文 梁 许 南 卢 白"],
  ],

  // Met from 500. Slavic names open, the old women's names and Dobrynya only in
  // the Middle Ages; the Norse-borne names of the Rus' from
  // 850; the church names after the baptism of Rus' (988). The -ov forms of a
  // church name (Ivanov, "Ivan's") as the father's name of the Muscovite
  // records from the fourteenth century; the -ov forms of a nickname or a trade
  // (Smirnov, Kuznetsov, Popov) from the cadastres of about 1500, when family
  // names began to be fixed (the nobility first, the peasants mostly in the
  // eighteenth and nineteenth centuries). Before them a man is named by his
  // father in -vich and a woman in -vna: a Slavic father's name open (the
  // Novgorod -slav names of the boyars and townsmen fade after the thirteenth
  // century, so a father so named is born before 1400), a church name's a
  // generation after the baptism. Svetlana and Lyudmila
  // became given names only in the nineteenth century (the church calendar
  // lacked Svetlana until later).
  russian: [
    [ever, 1300, "普列德斯拉娃 兹韦尼斯拉娃"],
    [ever, 1500, "多布雷尼亚"],
    [850, now, "奥列格 伊戈尔 奥尔加"],
    // Boris, the Bulgarians' baptismal name, came to the Rus' with the church (Vladimir's son, born about 986).
    [986, now, "鲍里斯"],
    [
      990,
      now,
      "伊万 彼得 尼古拉 谢尔盖 阿列克谢 德米特里 米哈伊尔 安德烈 瓦西里 费奥多尔 亚历山大 格里戈里 雅科夫 斯捷潘 帕维尔 " +
        "康斯坦丁 安娜 玛丽亚 叶莲娜 塔季扬娜 伊琳娜 叶卡捷琳娜 索菲娅 达丽娅 薇拉 娜塔莉娅",
    ],
    // Valentina, a martyr's name the calendar held, given from the nineteenth century.
    [1800, now, "柳德米拉 加林娜 尼娜 瓦连京娜"],
    [1880, now, "斯维特兰娜"],
    [1300, now, "伊万诺夫 彼得罗夫 瓦西里耶夫 帕夫洛夫 谢苗诺夫 费多罗夫"],
    [1500, now, "斯米尔诺夫 库兹涅佐夫 波波夫 索科洛夫 列别捷夫 科兹洛夫 诺维科夫 莫罗佐夫 沃尔科夫 索洛维约夫"],
    [ever, 1399, "米罗斯拉维奇 特韦尔季斯拉维奇 多布罗斯拉维奇 日罗斯拉维奇"],
    [1020, 1499, "伊万诺维奇 彼得罗维奇 瓦西里耶维奇 费奥多罗维奇 米哈伊洛维奇"],
    // Ukrainian and Belarusian names: the church names in their Ruthenian
    // forms from the conversion; the pet forms (Ivanko, Fedko) that the
    // charters and registers of the fourteenth to eighteenth centuries write;
    // fathers' names until surnames were fixed; the Cossack surnames in -enko
    // from the sixteenth century, -chuk and a trade's from the seventeenth.
    [1000, now, "伊凡 彼得罗 米哈伊洛 谢缅 达尼洛 尤里 赫里霍里 帕夫洛 奥莲娜 玛丽娅 甘娜"],
    [
      1300,
      now,
      "塔拉斯 博格丹 米科拉 瓦西尔 安德里 奥列克桑德尔 卡捷琳娜 马林娜 娜塔利娅 捷佳娜 乌利亚娜 赫里斯季娜 伊丽娜",
    ],
    [1400, now, "奥斯塔普 赫里茨科"],
    [1300, 1799, "伊万科 费季科 瓦西科"],
    [1300, 1900, "帕拉斯卡 雅夫多哈"],
    [1500, now, "奥克萨娜 奥列克桑德拉"],
    [1800, now, "哈利娜"],
    [1880, now, "斯维特拉娜"],
    [1900, now, "瓦连蒂娜"],
    [1600, now, "扬卡 阿列西 米哈西 瓦西利 亚泽普 米卡莱 阿列霞 卡齐亚里娜 沃利加 娜斯塔霞 亚尼娜"],
    [1000, 1699, "伊凡诺维奇 费多罗维奇 瓦西洛维奇 达尼洛维奇 谢缅诺维奇 赫里霍罗维奇 博格达诺维奇"],
    [1550, now, "科瓦连科 邦达连科 舍甫琴科 特卡琴科 克拉夫琴科 马尔琴科 萨夫琴科 鲁坚科 帕夫连科"],
    [
      1600,
      now,
      "科瓦尔丘克 克拉夫丘克 波利舒克 萨夫丘克 梅尔尼克 博伊科 奥利伊尼克 什韦茨 科瓦尔 科瓦连卡 梅利尼克 茹克 什帕克 " +
        "萨夫琴卡 克拉夫琴卡 卡扎克",
    ],
  ],

  // Met from 1003 in the islands. Christian names in their island forms only
  // after the missions (Tahiti 1797, New Zealand 1814, Hawaii 1820, Tonga and
  // Samoa in the 1820s and 1830s); the flower and sky names popular in the
  // twentieth century from then.
  ocean: [
    [1830, now, "西奥内 特维塔 维雷穆 拉维里 赫米 霍内 梅雷 阿妮 马利亚 洛萨 阿纳赫拉 塔马蒂 霍赫帕"],
    [1850, now, "凯阿洛哈 特乌拉 胡伊阿"],
    [1900, now, "莱拉尼 诺埃拉尼 纳拉尼 拉尼 卡诺埃 蒂亚蕾 奈蕾 阿罗哈 莫阿娜 基里 图伊"],
    [1950, now, "卡伊 阿拉娜 特乌伊拉 瓦伊蒂亚雷 希纳诺"],
    // The Arawa people from the canoe's landing (about 1350), Ngāpuhi from Rāhiri's descendants (about 1600).
    [1350, now, "特阿拉瓦人"],
    [1600, now, "恩加普希人"],
  ],

  // Met from -1500. Vedic and epic names open; the names of the Buddha's
  // teaching from his followers; the names of the classical and medieval ages
  // from their first bearers; the -esh, -ita and other names popular in the
  // twentieth century from then. Family names: until the registers, schools
  // and censuses of British India fixed a caste or family name after the own
  // (about 1800) one was named with the father's calling, as the inscriptions
  // and land grants write it; the caste names and the gotras borne as surnames
  // from then, Yadav, Kumar and the gotras later still.
  india: [
    [-600, now, "维杰 悉达多 德劳帕迪 达玛扬蒂 沙琨塔拉"],
    // The names of the Buddha's teaching (his disciple Ananda, the Buddha, the Dharma) from his first followers.
    [-450, now, "阿南达 布达米特拉 达摩塞纳"],
    [-400, now, "阿肖克"],
    [-100, now, "维克拉姆"],
    [300, now, "阿迪蒂亚"],
    [500, now, "帕尔瓦蒂 拉克希米 戈帕尔 维什努 拉克什曼 乌莎 卡马拉 甘加 雅姆娜 萨拉斯瓦蒂"],
    [600, now, "纳伦德拉"],
    [700, now, "戈文德"],
    [1000, now, "加娅特丽 加内什 希瓦 巴尔德夫 莎尔达 杜尔加"],
    [1100, now, "拉达"],
    [1400, now, "米拉"],
    [1500, now, "莫汉 拉维 卡皮尔 拉妮"],
    [1800, now, "苏雷什"],
    [1900, now, "拉凯什 拉朱 桑杰 马赫什 普拉卡什 迪内什 尼尔玛拉 维迪娅 阿莎 苏曼 希玛 吉塔 普丽娅"],
    [1920, now, "苏尼尔 阿尼尔"],
    [1930, now, "卡维塔 苏妮塔 阿尼塔 雷卡"],
    [1950, now, "迪维娅 安贾莉"],
    [1960, now, "阿米特 拉胡尔 普雅"],
    [1970, now, "妮哈"],
    [1990, now, "里娅"],
    // The modern short forms.
    [1000, now, "高塔姆 马达夫"],
    [1600, now, "纳拉扬"],
    // The father's calling or name, the byname before family names.
    [ever, 1799, "陶工之子 渔夫之子 牧人之子 铜匠之子 织工之子 祭司之子 船夫之子 商人之子 石匠之子 书吏之子"],
    [ever, 1799, "拉姆 克里希纳 阿琼 哈里 苏里亚 因德拉", "family"],
    // Caste and family names, the Bengali ones in their anglicised forms, and the family names of the Nepal hills.
    [
      1800,
      now,
      "达塔 古普塔 夏尔马 巴特 辛格 米什拉 乔希 拉奥 奈尔 艾耶尔 森 高什 达斯 夏斯特里 艾扬格 雷迪 潘迪 杜贝 " +
        "特里帕蒂 乔杜里 梅赫塔 沙阿 德赛 蒂瓦里 纳伊杜 博斯 卡普尔 马尔霍特拉 索尼 阿格拉瓦尔 维尔马 梅农 帕特尔 " +
        "查特吉 班纳吉 穆克吉 贾因 什雷斯塔 塔帕 阿迪卡里",
    ],
    [1800, now, "德夫 钱德拉", "family"],
    [1880, now, "亚达夫"],
    [1900, now, "库马尔"],
    [1900, now, "卡什亚普 巴拉德瓦杰 瓦西什塔 阿特雷亚"],
  ],

  // Met from -300. Sangam names open; names after gods and saints of the
  // medieval age from then; the pure-Tamil coinages and the names of the
  // twentieth century from then; caste names as surnames from about 1800, the
  // father's name before them.
  tamil: [
    [500, now, "玛尼梅加莱"],
    [1000, now, "克里希南 桑卡尔 帕德米妮 戈文丹 拉马努詹"],
    [1100, now, "普加赞迪"],
    // Ilango ("young prince") a name of our time; before, a prince's title and the poet Ilango Adigal's name.
    [1900, now, "伊兰戈"],
    [1200, now, "米纳克希"],
    [1800, now, "皮莱 艾耶尔 艾扬加尔 切蒂亚尔 穆达利亚尔 特瓦尔 高恩德 纳达尔"],
    [
      1500,
      now,
      "穆鲁甘 阿布拉米 苏布拉马尼安 加内桑 拉马萨米 帕兰尼 奇丹巴拉姆 纳塔拉詹 卡玛奇 维拉萨米 " +
        "苏布拉马尼亚姆 安纳马莱 文卡塔拉曼",
    ],
    [1900, now, "塞尔瓦姆 阿鲁尔 森蒂尔 塞尔维 阿姆达 塞卡尔 阿伦 尚蒂 苏达 森塔马莱 萨蒂娅 马拉蒂 雷瓦蒂 吉塔 乔蒂"],
    [1930, now, "卡维塔"],
    [1950, now, "卡尼莫兹希 塔米兹塞尔维 文尼拉 埃兹希尔"],
    [1960, now, "卡尔蒂克"],
    // A king's title and a royal house's name, borne as names only in the twentieth century.
    [1900, now, "拉贾 切兰"],
    // The Sinhalese: the inscriptions' Prakrit names to the Portuguese age, the village names of the
    // kingdoms to the twentieth century, today's names from it.
    [ever, 1599, "提沙 阿巴亚 那伽 苏摩那 密多 索那 乌塔拉 西瓦莉 苏摩娜"],
    [1500, 1950, "阿普哈米 丁吉里 彭奇 梅尼卡 乌库"],
    [1900, now, "尼马尔 苏尼尔 查明达 鲁万 卡松 库玛丽 迪拉妮 娜迪莎 桑杜妮"],
    [1900, now, "蒂鲁马兰"],
  ],

  // Met from -750 to 649. Median and Achaemenid names to the Macedonian
  // conquest; Parthian names under the Arsacids; Middle Persian names under the
  // Sasanians; a father's name in each age.
  iran: [
    [-250, now, "帕提亚人"],
    [150, now, "巴赫拉姆 霍尔木兹 纳尔塞 巴巴克 德娜格 胡齐斯坦人"],
    [400, now, "佩罗兹"],
    [550, now, "希琳 古尔达亚"],
    // The places of the bynames in the years they were an Iranian people's and so named (iranPlaceBynames in
    // iran.ts): Pasargadae from Cyrus's founding until Alexander left it a ruin; Susa, the Elamites' city, from
    // Cyrus's conquest (539 BC); Fars is the Arabic-age form.
    [-546, -330, "帕萨尔加德人"],
    [-539, now, "苏萨人"],
    [-700, now, "埃克巴坦那人"],
    // Bagadata and Farnadata lived on in their Parthian forms (Bagdat, Farnadat) under the Arsacids, and with
    // them the Old Iranian names of the Medes and Persians; Apama among the Iranian women of the Hellenistic age.
    [ever, 224, "巴加达塔 法尔纳达塔 巴加帕纳 米特拉帕塔 巴加比格纳 阿帕玛"],
    [ever, -331, "阿尔塔卡玛 阿尔托尼斯"],
    [ever, 224, "巴加达塔之子"],
    [150, now, "米赫拉格之子 法罗赫之子"],
    [
      150,
      now,
      "阿杜尔巴德 法罗赫 马赫博德 布尔兹米赫尔 古什纳斯普 米赫拉格 达德贝 马赫达德 韦赫达德 阿扎尔米格 米赫尔纳希德",
    ],
    // Women's names of "immortal", "moon-daughter" and "light", and the -dukht ("daughter") names, Parthian as
    // well as Middle Persian: no forms of the Old Iranian the Medes and Persians spoke before Alexander.
    [-330, now, "阿诺沙格 马赫杜赫特 罗沙纳克 阿尔塔杜赫特"],
  ],

  // Met from 650. Names of the imams and the early Islamic age from their first
  // bearers; the epic names after the Shahnameh; the modern names of the
  // twentieth century from then. Surnames were required from 1925; before, the
  // nisba of a place or a descent serves.
  persian: [
    [800, now, "礼萨 梅赫迪"],
    [850, now, "贾瓦德"],
    [900, now, "莫尔特扎 穆赫辛"],
    // A sayyid's or a clan's nisba borne as a family name (Hosseini, Mousavi, Jafari, Hashemi) from the surname law
    // of 1925; before it an Iranian was known by the father's name or the town. Najafi too: before the law it
    // named a cleric schooled at Najaf, in Iraq, no child of the plateau.
    [1925, now, "侯赛尼 穆萨维 贾法里 哈希米 纳贾菲"],
    [1000, now, "阿米尔 马吉德 纳赛尔 卡里姆 马苏德 伊拉杰 法尔哈德 鲁斯塔姆 索赫拉布 西亚瓦什 塔赫米内 法拉哈尼"],
    [1400, now, "哈菲兹"],
    [1500, now, "卡姆兰 萨法维"],
    [
      1900,
      now,
      "达里乌什 贝赫鲁兹 沙赫拉姆 卡维 法丽德 莎赫拉扎德 纳斯琳 梅赫纳兹 索拉雅 阿扎尔 纳希德 帕尔文 西敏 莎赫拉 曼苏雷 " +
        "戈莉 米娜 帕丽瓦什 莫妮尔 萨迪盖 马赫塔布 拉希米 卡里米 莫哈马迪 礼萨伊 艾哈迈迪 侯赛因扎德 阿米里 萨德吉 " +
        "巴盖里 纳西里 卡泽米 阿卜杜拉希 戈拉米 塔赫玛斯比 阿克巴里 索尔塔尼",
    ],
    [1950, now, "纳维德 帕丽莎 罗亚 法尔扎内 亚斯敏 阿夫萨内 埃拉赫"],
    [1960, now, "内达 塔拉内"],
    [1970, now, "马赫萨"],
    // The Afghans' Pashto women's names from the Durrani kingdom's age; before it their women bore the Persian and
    // Arabic names of the plateau.
    [1750, now, "比比古尔 扎尔古娜 古拉莱 帕尔瓦莎"],
    [650, 1924, "阿里之子 侯赛因之子 穆罕默德之子 阿巴斯之子"],
    [800, 1924, "礼萨之子"],
  ],

  // Met from 952. Swahili word names (gift, luck, hope, faith) as given names
  // from the twentieth century; the names that are no father's name from the
  // colonial age.
  swahili: [
    // The clan names of Hadrami and Omani families, borne after bin or binti
    // no more than a father's name is, as surnames once names were registered.
    [1900, now, "巴瓦兹尔 马兹鲁伊 谢里夫"],
    [1900, now, "扎乌迪 巴哈蒂 图马伊尼 伊玛尼 阿马尼 舒库鲁 姆维尼 马卡姆巴 姆苏亚 恩戈马"],
  ],

  // Met from -300 to 638. Christian names from the age of the church in Egypt;
  // Aurelius as a name for all after the grant of citizenship (212).
  nileLate: [
    [100, now, "约安尼斯 彼得罗斯 玛丽亚 安娜 塔比忒 玛尔塔 苏珊娜"],
    // Antonios, from the Roman Antonius, once Egypt was Rome's.
    [-30, now, "安东尼奥斯"],
    [200, now, "帕努提乌斯 维克托 奥勒留 索菲亚 泰克拉"],
    [280, now, "帕科米乌斯"],
    [300, now, "申努特 塞奥多西奥斯 尤多西娅 修道院人 帕蒙 采亚"],
    // Oxyrhynchus and Hermopolis by their Arabic names once the Arabs ruled (periodForms.ts).
    [700, now, "巴赫纳萨人 艾什穆嫩人"],
    // Faras is the Arabic name of the town the Meroites and the Christian Nubians called Pakhoras.
    [1300, now, "法拉斯人"],
  ],

  // Met from -3199 to -201. Sumerian names while Sumerian was spoken; Akkadian
  // names from the Akkadian age; Old Babylonian and Old Assyrian names in their
  // centuries; Neo-Babylonian names from the first millennium. Cities from their
  // founding or rise.
  westAncient: [
    [ever, -1700, "卢南纳"],
    [-2400, -201, "布祖 阿胡尼 阿比亚 伊鲁舒 乌巴尔 库都尔 巴比伦人"],
    [
      -2100,
      -1500,
      "伊丁辛 阿维勒辛 伊皮克伊什塔尔 塔里布姆 伊丁纳姆 伊利伊丁纳姆 伊尔塔尼 塔拉姆库比 阿哈图姆 拉玛西 伊什塔尔拉玛西 贝莱苏努 纳拉姆图姆 胡纳布图姆 塔布尼娅 埃里沙 库努娅 阿比图姆 玛图姆 伊娜娅 沙特阿娅 伊丁图姆 萨比图姆",
    ],
    // "Servant of" a god and "my lady" were women's names in every age of Akkadian.
    [-2100, -201, "阿玛特沙马什 阿玛特阿娅 阿玛特辛 贝勒蒂 贝勒图姆"],
    [-1000, -201, "努卜塔"],
    [-1000, -201, "纳布·伊丁 纳布纳西尔"],
    [-2100, -201, "伊辛人"],
    [ever, -1700, "卢恩利尔 乌尔宁加尔 格梅巴乌 格梅拉玛"],
    [ever, -1700, "格梅恩利拉 格梅南纳 宁卡拉 宁赫杜"],
    [-2200, -1800, "卢宁努尔塔 格梅辛"],
    [-2100, -1500, "伊布尼阿穆鲁姆 辛雷梅尼 伊利巴尼 伊什梅伊卢姆 辛巴尼 纳比伊利舒 阿胡姆 贝勒塔尼 塔里巴图姆"],
    [-2000, -1700, "拉玛萨图姆 阿哈苏努 胡扎拉图姆"],
    [-2000, -201, "沙马什纳西尔"],
    [-1500, -201, "马尔杜克纳西尔"],
    [-1000, -201, "伊丁纳布"],
    [-700, -201, "贝勒舒努"],
    [-2100, -1500, "努尔沙马什 伊尔舒伊布尼"],
    [-2000, -1000, "阿维勒伊利"],
    // Hurrian names of the Mitanni age, at Nuzi and in Syria; Ebla until its fall, Ugarit until its end,
    // Mari until Hammurabi took it.
    [-1650, -1150, "普希申尼 阿基普塔申尼 埃赫利特舒普 凯勒特舒普 胡提亚 凯林尼努 图尔蓬纳亚 温尼尔凯"],
    [-2600, -1600, "埃布拉人"],
    [-1800, -1185, "乌加里特人"],
    // Mari from its building, about 2900 BC.
    [-2900, -1750, "马里人"],
    // Ashur's town from about 2600 BC; Lagash and Eridu were left in the crisis of Samsu-iluna's reign (about
    // 1720 BC) and not settled again as towns, Ur after about 450 BC, when the river had left it.
    [-2600, now, "亚述人"],
    [ever, -1700, "拉格什人 埃里都人"],
    [ever, -450, "乌尔人"],
  ],

  // Met from -900 to 649. Roman praenomina from the sixth century BC, when
  // the inscriptions show them beside the gentile name (the Tita Vendia vase, the
  // Lapis Satricanus), until they fell out of use in the fourth century; Roman
  // family names and the women's names of their gentes from then. A Roman name
  // goes with a Roman family name and a Greek one with a Greek city's byname;
  // a Roman woman takes a cognomen or her gens's name (nameGroups.ts).
  mediterranean: [
    [
      -600,
      400,
      "盖乌斯 马库斯 卢修斯 提图斯 昆图斯 普布利乌斯 格奈乌斯 塞克斯图斯 奥卢斯 提比略 德西穆斯 斯普里乌斯 马尼乌斯 塞尔维乌斯 阿皮乌斯 努梅里乌斯",
    ],
    [
      -600,
      now,
      "尤利娅 科尔内利娅 克劳迪娅 瓦莱里娅 李维娅 奥克塔维娅 安东尼娅 图利娅 埃米利娅 法比娅 卡西娅 塞尔维利娅 波尔基娅 " +
        "霍滕西娅 卡尔普尼娅 庞培娅 弗拉维娅 卢克雷蒂娅 维尔吉尼娅 塞孔达 特尔蒂娅 瓦莱里乌斯 尤利乌斯 科尔内利乌斯 " +
        "克劳狄乌斯 埃米利乌斯 法比乌斯 卡西乌斯 塞尔维利乌斯 波尔基乌斯 图利乌斯 李维乌斯 奥克塔维乌斯 安东尼乌斯 " +
        "弗拉维乌斯 庞培乌斯 卡尔普尼乌斯 塞姆普罗尼乌斯 李锡尼乌斯 奥勒留 尤尼乌斯 霍滕西乌斯 多米提乌斯 苏尔皮基乌斯 " +
        "曼利乌斯 卢克雷提乌斯 维尔吉尼乌斯",
    ],
    [-50, 100, "阿格里皮娜"],
    // The single Roman names of late antiquity, borne with Aurelius or Flavius.
    [250, now, "福斯蒂努斯 费利克斯 维塔利斯 多纳图斯 劳伦提乌斯 保利努斯"],
    // A Roman woman's birth-order names from the Republic; her personal
    // cognomina (Rufina, Procula) from its last century, when women's
    // cognomina spread.
    [-600, now, "普丽玛 夸尔塔 昆塔 马约尔 米诺尔 保拉"],
    [-100, now, "鲁菲娜 马塞拉 普罗库拉 马克西玛 塞维拉 卢基拉"],
    [-600, now, "普丽斯卡", "given"],
    [-100, now, "普丽斯卡", "family"],
    // Palmyrene names from Palmyra's rise (the first century BC), they and the other pagan Aramaic names until the
    // churches' age; the Syriac saints' names from then; Shelamzion while Judaea was Jewish.
    [-100, 450, "亚尔海 马尔库 扎卜迪博勒 海兰 阿克玛特 阿玛塔拉特"],
    [ever, 450, "扎卜迪 巴里克 哈南"],
    [ever, 200, "谢拉姆齐永"],
    [300, now, "塞尔吉斯 什穆尼"],
    [-100, 450, "亚尔海之子 马尔库之子"],
    [ever, 450, "扎卜迪之子 巴里克之子"],
    // A colony's byname only from its founding: the Milesians' Apollonia on the Black Sea (about 610 BC) and the
    // Corinthians' on the Adriatic (about 588 BC), the Milesians' Odessos (about 575 BC).
    [-588, now, "阿波罗尼亚人"],
    [-575, now, "奥德索斯人"],
  ],

  // Met from 640. Names formed after a bearer or an honorific from then; the
  // names popular in the twentieth century from then; Baghdad and Fez after
  // their founding.
  west: [
    [770, now, "巴格达迪"],
    [800, now, "法西"],
    [1000, now, "努尔丁"],
    [1200, now, "萨拉赫丁"],
    // A father named with a name Islam brought (the Prophet's grandsons', the prophets' Arabic forms, the
    // servants of God) was born Muslim, after Arabia's conversion (about 630): his child from about 660.
    [660, now, "本·哈桑 本·优素福 本·穆萨"],
    [660, now, "阿卜杜拉 侯赛因 马哈茂德 易卜拉欣 艾哈迈德 苏莱曼 达伍德", "family"],
    [1300, now, "穆斯塔法"],
    [1900, now, "娜迪娅 哈娜 巴斯玛 萨米拉"],
    [1950, now, "拉妮娅 达莉娅 莱米丝"],
    // Berber names: the medieval dynasts' names of the Zirid and Almoravid
    // ages among their people; the Maghrebi forms of Muslim names; lineage
    // surnames from the French registers (1882) and later.
    [ever, 1600, "塔什芬 齐里 巴迪斯"],
    [1300, now, "拉赫森 卜拉欣 姆巴雷克 伊托"],
    [1500, now, "莫哈"],
    [1000, now, "塔萨迪特 达赫比亚 瓦尔迪亚 法德玛 亚米娜 塔乌斯"],
    [1970, now, "蒂齐丽"],
    [1850, now, "阿伊特阿里 阿伊特艾哈迈德 阿梅拉勒 阿莫克兰 乌勒哈吉 阿姆鲁什"],
  ],

  // Met from 500. Germanic and Norse names open; saints' and biblical names
  // as they spread north and east; Hungarian names after the conversion;
  // modern German and Nordic names from their fashion. Surnames from the high
  // Middle Ages (German, Dutch, Czech, Polish, Hungarian); the Nordic
  // patronymics in -son/-sen with their Christian names; before them the
  // bynames of a river or a land.
  europe: [
    [ever, 1500, "莱茵河人 多瑙河人 林地人 沼地人"],
    [800, now, "普热米斯尔"],
    [900, now, "沃尔夫冈 瓦茨拉夫 沃伊切赫 卢德米拉"],
    [970, now, "伊什特万"],
    [
      1000,
      now,
      "托马斯 约翰内斯 彼得 马蒂亚斯 格奥尔格 米夏埃尔 彼得鲁斯 马格努斯 斯坦尼斯瓦夫 卡齐米日 托马什 索菲 阿格内斯 " +
        "克里斯蒂娜 海伦妮 约翰松 安德松 彼得森",
    ],
    // Božena, borne in Bohemia's first Christian centuries, then rare until the national revival took it up again.
    [1000, 1150, "博热娜"],
    [1800, now, "博热娜"],
    [1040, now, "拉斯洛"],
    [1100, now, "雅各布 安德斯 维莱姆 安娜 玛丽亚 玛格丽塔 雅德维加"],
    [1200, now, "扬 亨德里克 拉尔斯 伊丽莎白 卡塔琳娜 约翰娜 艾尔热别特 克拉拉 尼尔森 拉森 彼得松 索伦森 扬森"],
    [
      1200,
      now,
      "米勒 施密特 施耐德 菲舍尔 韦伯 迈尔 瓦格纳 贝克尔 霍夫曼 舒尔茨 科赫 鲍尔 里希特 克莱因 沃尔夫 施罗德 诺伊曼 " +
        "施瓦茨 齐默尔曼 布劳恩 克吕格尔 哈特曼 朗格 施密茨 维尔纳 克劳斯 莱曼 科勒 凯泽 福克斯 沃格尔 贝格曼",
    ],
    [
      1300,
      now,
      "汉斯 弗朗茨 科内利斯 克拉斯 伊日 拉约什 芭芭拉 乌尔苏拉 布丽吉塔 玛乌戈热塔 卡塔日娜 佐菲亚 亚娜 卡塔琳 汉森 延森",
    ],
    [
      1400,
      now,
      "古斯塔夫 多罗特娅 卡琳 克丽丝汀 莉斯贝特 伊洛娜 诺瓦克 诺沃特尼 德沃夏克 斯沃博达 切尔尼 普罗哈兹卡 纳吉 科瓦奇 托特 萨博 霍瓦特",
    ],
    [
      1500,
      now,
      "约瑟夫 山多尔 玛尔塔 格里特 科内利娅 茹饶 埃娃 德扬 德弗里斯 范德贝格 范戴克 巴克 菲瑟 斯米特 梅耶尔 德布尔 " +
        "科瓦尔斯基 维希涅夫斯基 武伊奇克 卡明斯基 莱万多夫斯基",
    ],
    [1600, now, "扬蒂耶"],
    [1700, now, "亨德丽卡"],
    [1800, now, "埃尔莎 弗丽达 丽布谢 洛特"],
    [1900, now, "哈莉娜 莫妮卡"],
    [1920, now, "汉内洛蕾"],
    [1930, now, "乌特"],
    // The peoples' own names (namePeoples.ts): Frankish and Saxon names of the
    // early Middle Ages, Dutch names from the towns' records, Polish, Czech,
    // Hungarian, Romanian and Serbian names as the saints' cults and fashions
    // reached each; the Old Slavic names open. Surnames as each land took them:
    // Polish and Czech from the fifteenth and sixteenth centuries, the Serbian
    // -ić from the fourteenth, the Romanian -escu from the eighteenth.
    [800, 1300, "柳多尔夫 奥达 柳特加德"],
    [900, 1700, "库尼贡德"],
    [900, now, "迪尔克"],
    [1200, now, "赫里特 皮特 约斯特 泰斯"],
    [1200, 1900, "赫尔特勒伊德 马赫特尔德"],
    [1500, 1950, "阿尔特 奈尔提耶"],
    [1100, now, "安杰伊 皮奥特尔 帕维乌"],
    [1300, now, "马切伊 阿格涅什卡 埃尔日别塔"],
    [1400, now, "克日什托夫 耶日 克雷斯蒂娜"],
    [1500, now, "约泽夫 马祖尔 克拉夫奇克 卡奇马雷克 帕夫拉克 皮奥特罗夫斯基 格拉博夫斯基"],
    [1800, now, "万达"],
    [1900, now, "达努塔"],
    [1300, now, "弗朗季谢克 玛丽耶 卡特日娜"],
    [1400, now, "卡雷尔 库切拉 韦塞利 霍拉克"],
    [900, now, "沃伊捷赫"],
    [1000, now, "雅罗斯拉夫"],
    [1000, now, "亚诺什 久尔吉 米哈伊 伊姆雷 尤迪特 玛尔吉特"],
    [1300, now, "费伦茨 约兰"],
    [1500, now, "约热夫 瓦尔加 基什 莫尔纳 内梅特 法卡什"],
    [900, now, "康斯坦丁"],
    [1000, now, "扬恩 格奥尔基 瓦西莱 尼古拉耶 米哈伊尔 约阿娜 埃列娜"],
    [1500, now, "弗洛阿雷 波帕 斯坦 杜米特鲁"],
    [1820, now, "波佩斯库 约内斯库"],
    // A father's name from the years his own name is borne (Ion, Gheorghe and Vasile from 1000).
    [1000, now, "扬恩之子 格奥尔基之子 瓦西莱之子"],
    [900, now, "尼科拉"],
    [1000, now, "马尔科 耶莲娜"],
    [1100, now, "斯特凡"],
    [1300, now, "米莉察 玛拉 约万诺维奇 彼得罗维奇 尼科利奇 马尔科维奇 斯托亚诺维奇"],
    [1900, now, "韦斯娜"],
    [ever, 1500, "维斯瓦河人 伏尔塔瓦河人 蒂萨河人"],
    [ever, 1700, "摩拉瓦河人"],
    // Boguslav before Czech wrote h for g, Věceslav before Václav (periodForms.ts).
    [ever, 1199, "博古斯拉夫"],
    [900, 1199, "韦采斯拉夫"],
    // The Old High German forms before about 1100 (periodForms.ts); the Old Slavic names that fell out of use
    // with the saints' names.
    [
      ever,
      1099,
      "海因里赫 弗里杜里赫 库恩拉特 维利赫尔姆 赫卢多维希 埃尔努斯特 赫里曼 赫罗杜尔夫 阿达尔布雷赫特 迪奥特里赫 贝恩哈特 " +
        "瓦尔塔里 格尔哈特 埃布尔哈德 格雷特鲁德 哈图维希 阿达尔海特 伊尔明加德 希尔迪加德",
    ],
    [900, 1099, "库尼贡特"],
    [ever, 1500, "多布罗米尔 多马斯拉夫 韦利斯拉夫 久恩吉"],
    [900, 1400, "凯韦 博尔什"],
    // The Hungarians' names of the conquest age, given up with the conversion and taken up again by the national
    // revival of the nineteenth century (Levente, Botond, Emese, and Réka after Attila's queen).
    [ever, 1100, "勒文特 博通德 埃梅谢 雷卡"],
    [1830, now, "勒文特 博通德 埃梅谢 雷卡"],
    // The Slavic, Vlach and Hungarian names that fill the thin pools of the early centuries, drawn in those
    // centuries only: every name a people gains spreads the draws of its people anew, so a later card keeps its own.
    [
      ever,
      1099,
      "米罗斯瓦夫 米罗斯瓦娃 拉多斯瓦娃 博古米瓦 切斯特米尔 拉迪姆 多布罗米拉 拉多斯拉娃 阿科什 琴格 拉杜 内亚古 " +
        "斯托伊卡 内亚加 多布拉 伯拉沙 米莱娜 拉德米拉",
    ],
  ],

  // Met from 500. Old English names open; Norman and saints' names from the
  // Conquest and after; the Puritans' biblical names from the Reformation;
  // hereditary surnames from the thirteenth century, the Welsh patronymic
  // surnames later; before them the byname of a town, or of a kingdom while
  // it stood (Wessex and Mercia until the Conquest).
  british: [
    [ever, 1200, "利奥弗里克 埃尔夫吉富 埃塞尔弗莱德"],
    // God- names ("God's gift", "God's friend") are the converts' names: none before the missions of 597-650.
    [650, 1200, "戈德温 戈德吉富"],
    // Hild of the Old English age; Hilda as the nineteenth century revived it.
    [ever, 1100, "希尔德"],
    [1850, 1940, "希尔达"],
    [ever, 1400, "肯特人 约克人"],
    [1000, 1400, "诺里奇人"],
    [1066, now, "约翰 威廉 理查德 亨利 罗伯特 休 沃尔特 杰弗里 拉尔夫 托马斯 玛蒂尔达 玛格丽特"],
    [1100, now, "爱丽丝 艾格尼丝"],
    [1150, now, "埃莉诺"],
    [1200, now, "亚瑟 玛丽 琼"],
    [1300, now, "乔治 安妮 凯瑟琳 约翰逊 威尔逊"],
    [1400, now, "詹姆斯 伊丽莎白 琼斯 威廉斯 戴维斯 休斯"],
    [1500, now, "简"],
    [1550, now, "塞缪尔 本杰明 萨拉 汉娜"],
    // Alfred, an Old English name that fell out of use after the Conquest's first centuries and came back with
    // the Georgians' taste for the Saxon past.
    [ever, 1250, "阿尔弗雷德"],
    [1750, now, "阿尔弗雷德"],
    [1600, now, "查尔斯 夏洛特"],
    [1700, now, "艾米莉"],
    [1200, now, "史密斯 泰勒 布朗 赖特 沃克 怀特 格林 霍尔 伍德 克拉克 库珀 贝克"],
    [500, 1066, "威塞克斯人"],
    [550, 1066, "麦西亚人"],
    // Irish names: the Old Irish forms until the twelfth century, the Early
    // Modern Irish spellings from the thirteenth; the father's name before
    // surnames, the surnames from the eleventh century (among the first in
    // Europe); English-form names from the nineteenth century, the revived
    // Gaelic names of the twentieth in their decades.
    [ever, 1199, "多姆纳尔 孔霍瓦尔 艾德 穆尔哈德 东哈德 凯拉赫 菲亚赫纳 迪亚尔米德 洛尔坎"],
    [ever, 1199, "戈尔姆莱斯 奥尔莱斯 穆伊伦 萨德芙 贝芬 芬努阿拉"],
    [1100, now, "托伊尔德尔巴赫"],
    [1200, now, "肖恩 多纳尔 东哈 迪亚梅德 孔胡瓦尔 艾欧 梅雷 赛芙 乌娜 格兰妮"],
    [1300, now, "西沃恩 凯特林 艾伯林 奥诺拉"],
    [1400, now, "梅里德"],
    [1500, now, "谢默斯"],
    [1600, now, "帕德莱格"],
    [ever, 1199, "多姆纳尔之子 艾德之子 尼尔之子 凯拉赫之子 穆尔哈德之子"],
    [ever, 1199, "多姆纳尔之女 艾德之女 尼尔之女 凯拉赫之女 穆尔哈德之女"],
    [
      1000,
      now,
      "奥·布里安 奥·凯拉 奥·孔胡瓦尔 奥·多奈尔 奥·苏利文 奥·穆尔哈 奥·弗拉赫尔蒂 奥·鲁尔克 麦克·卡尔希 麦克·马洪 " +
        "尼·布里安 尼·凯拉 尼·孔胡瓦尔 尼·多奈尔 尼·苏利文 尼·穆尔哈 尼·弗拉赫尔蒂 尼·鲁尔克 尼克·卡尔希 尼克·马洪",
    ],
    [
      1700,
      now,
      "帕特里克 迈克尔 丹尼斯 蒂莫西 丹尼尔 布丽吉德 艾伦 诺拉 莫拉 墨菲 凯利 奥布赖恩 奥沙利文 沃尔什 伯恩 瑞安 奥康纳 " +
        "多伊尔 麦卡锡 加拉格尔 林奇 奎因",
    ],
    [1920, now, "利亚姆 基兰"],
    [1950, now, "尼芙 伊法"],
    // The Gewisse before Cerdic's Wessex; Eboracum, then Eoforwic before the Norse Jórvík (periodForms.ts).
    [ever, 518, "格维塞人"],
    [ever, 599, "埃博拉库姆人"],
    [600, 865, "埃奥福维奇人"],
    // The towns of the kingdoms' bynames (periodForms.ts): Winchester from Wessex's founding, Canterbury while
    // Kent was a kingdom (until 825), Tamworth in every age.
    [519, now, "温切斯特人"],
    [ever, 825, "坎特伯雷人"],
    [ever, now, "塔姆沃思人"],
    // The Old English forms before about 1100 (periodForms.ts), and names that did not outlast the Conquest.
    [
      ever,
      1099,
      "埃尔夫雷德 埃德沃德 埃德蒙德 埃德吉丝 米尔德思里斯 库思维内 维格赫尔德 埃德伍尔夫 屈内斯维思 温弗莱德 莱奥弗伦",
    ],
    [650, 1099, "戈德维内"],
    [
      1066,
      1099,
      "威廉穆斯 罗贝尔图斯 里卡杜斯 亨里库斯 拉杜尔富斯 瓦尔特里乌斯 加尔弗里杜斯 胡戈 约翰内斯 玛蒂尔迪斯 玛格丽塔",
    ],
  ],

  // Met from 500. Visigothic names while the kingdom stood; the names of the
  // Christian kingdoms from their centuries; Marian names of the modern age.
  // Patronymics in -ez from the tenth century, other surnames later; before
  // them the byname of a city or a land of the Christian north (Toledo was
  // the Visigothic see and a Mozarab city; Seville and Mérida, long under
  // Muslim rule, are no byname for an Urraca or a Sancho).
  iberian: [
    [700, 1000, "阿多辛达"],
    [700, now, "阿方索"],
    [900, 1100, "穆尼娅"],
    [900, 1600, "乌拉卡"],
    [
      900,
      now,
      "贡萨洛 费尔南多 加西亚 费尔南德斯 冈萨雷斯 罗德里格斯 洛佩斯 马丁内斯 桑切斯 佩雷斯 戈麦斯 迪亚斯 鲁伊斯 希门尼斯 阿尔瓦雷斯",
    ],
    [1000, now, "迭戈 特蕾莎"],
    [1100, now, "若昂 恩里克 玛丽亚 伊内斯"],
    [1150, now, "莱昂诺尔"],
    [1200, now, "阿隆索 安东尼奥 胡安娜 伊莎贝尔 安娜 贝亚特丽斯 莫雷诺 佩雷拉 费雷拉"],
    [1300, now, "弗朗西斯科 路易斯 曼努埃尔 卡塔利娜"],
    [1700, now, "卡门 多洛雷斯 皮拉尔"],
    // Portugal: the names of the county and kingdom from their centuries, its
    // patronymics in -es with the Castilian ones, the surnames of a place or a
    // tree later, the devotional Santos and today's names from their fashion.
    // Before surnames, the byname of a bishop's town (Viseu, Lamego; Talavera,
    // Astorga and Lugo in Castile, León and Galicia), no royal seat or kingdom.
    [ever, 1300, "维塞乌人 拉梅古人 塔拉韦拉人 阿斯托加人 卢戈人"],
    [700, now, "阿丰索"],
    [900, now, "贡萨卢 马廷 阿尔瓦罗 努诺"],
    [1000, now, "迪奥戈 埃斯特旺"],
    [900, 1700, "桑乔 费尔南"],
    [900, 1600, "希梅娜"],
    [1100, now, "洛伦索 瓦斯科 鲁伊 玛丽娅 伊内丝"],
    [1100, 1700, "康斯坦萨"],
    [1200, now, "安东尼乌 若安娜 玛加丽达"],
    [1300, now, "路伊斯 若热 米格尔 卡塔里娜"],
    [1300, 1700, "布丽特斯"],
    [1400, now, "杜阿尔特 菲莉帕"],
    [1400, 1700, "吉奥玛尔"],
    [1600, now, "若泽 何塞"],
    [1900, now, "丽塔"],
    [1950, now, "蒂亚戈"],
    [1970, now, "索菲娅"],
    [900, now, "戈梅斯 贡萨尔维斯 费尔南迪斯 罗德里盖斯 洛佩什 皮雷斯 马丁斯 阿尔瓦里斯 迪阿斯 索阿雷斯 努内斯 门德斯"],
    [1200, now, "瓦斯 科雷亚 苏萨 科斯塔 特谢拉 卡瓦略 阿尔梅达 席尔瓦 奥利维拉 埃雷拉"],
    [1500, now, "桑托斯"],
    // The Latin forms of Visigothic Spain and the first Asturian charters (periodForms.ts); Caesarobriga until
    // the Arabs named it Ṭalabīra.
    [ever, 899, "约翰内斯 彼得鲁斯 马丁努斯 罗德里库斯 杰洛伊拉"],
    [ever, 899, "文森蒂乌斯 斯特凡努斯 尤利亚努斯 阿尔吉米鲁斯 特鲁克特辛杜斯 欧拉利娅"],
    [700, 899, "阿德丰苏斯"],
    [ever, 1100, "欧金尼娅 科伦巴 尤斯塔 贝内迪克塔"],
    [750, 1100, "贡特罗达"],
    [ever, 899, "卢库斯奥古斯蒂人 阿斯图里卡人"],
    [ever, 711, "凯撒罗布里加人 塞哥维亚人"],
  ],

  // Met from 500. Lombard and Frankish names of the early Middle Ages in their
  // centuries; saints' names as their cults spread (Francis, Anthony, Clare);
  // the names of the Counter-Reformation and of the nineteenth century from
  // then. Surnames from the thirteenth century; before them the byname of a land.
  italian: [
    [ever, 1400, "蒂沃利人 阿雷佐人 诺拉人"],
    [600, 1400, "克雷莫纳人"],
    [750, 1200, "埃尔门加尔达"],
    [800, now, "卡洛"],
    [900, now, "阿德莱德"],
    [1000, now, "贾科莫 玛蒂尔德"],
    [1100, now, "玛丽亚"],
    [1200, now, "安东尼奥 弗朗切斯科 恩佐 安娜 乔瓦娜 弗朗切斯卡 基娅拉 贝亚特丽切"],
    [
      1200,
      now,
      "罗西 鲁索 费拉里 埃斯波西托 比安基 罗马诺 科隆博 里奇 马里诺 格列柯 布鲁诺 加洛 孔蒂 德卢卡 科斯塔 曼奇尼",
    ],
    [1300, now, "罗莎"],
    [1400, now, "朱利奥 文森佐 安吉拉 朱莉娅"],
    [1500, now, "朱塞佩 萨尔瓦托雷 索菲娅"],
    [1600, now, "路易吉 特蕾莎"],
    [1700, now, "朱塞平娜 卡尔梅拉"],
    [1800, now, "马里奥"],
    // The Latin forms of the records before the vernacular names of the twelfth century (periodForms.ts).
    [ever, 1099, "约翰内斯 彼得鲁斯 保卢斯 劳伦蒂乌斯 马尔库斯 阿格内斯"],
    [800, 1099, "卡罗卢斯"],
    [900, 1099, "阿德尔海迪斯"],
    [1000, 1099, "雅各布斯 玛蒂尔迪斯"],
    [ever, 1099, "蒂布尔人 阿雷提乌姆人"],
    [ever, 1099, "尤斯蒂娜 费利基塔斯 萨比娜 马尔切利娜 高迪奥萨"],
  ],

  // Met from 500. Merovingian and Carolingian names in their centuries; the
  // names of the central Middle Ages as they spread; the Renaissance and later
  // names from then. Surnames from the thirteenth century; before them the
  // byname of a land or a river.
  french: [
    [ever, 1400, "欧坦人 沙隆人 阿尔勒人 桑斯人 卢瓦尔河人"],
    [500, 1000, "贡特朗 拉德贡德 彼得鲁斯 约翰内斯 保卢斯 马丁努斯"],
    [500, 1100, "莱奥德加 克洛杜尔夫 贝尔塔尔"],
    [800, 1700, "奥多"],
    [1000, now, "皮埃尔 让 保罗 艾蒂安 蒂博 贝特朗"],
    [900, 1700, "于格"],
    [900, now, "热拉尔 雷蒙"],
    [1500, now, "朱利安"],
    [1970, now, "马克西姆"],
    [1990, now, "吕卡 于戈"],
    [750, 1200, "埃芒加尔德"],
    [800, now, "路易"],
    [900, now, "纪尧姆"],
    [1000, now, "米歇尔 亨利 安德烈 埃莱娜"],
    [1050, now, "菲利普"],
    [1100, now, "雅克 尼古拉"],
    [1200, now, "玛丽 让娜 玛格丽特 安妮 伊莎贝尔 克莱尔"],
    [1200, now, "马丁 贝尔纳 杜布瓦 托马 罗贝尔 里夏尔 珀蒂 迪朗 勒鲁瓦 莫罗 西蒙 洛朗 勒菲弗 加尼耶 富尼耶 吉拉尔"],
    [1300, now, "安托万 凯瑟琳 马德莱娜"],
    [1400, now, "弗朗索瓦 勒内 克洛德 弗朗索瓦丝"],
    [1500, now, "苏珊 路易丝"],
    [1800, now, "西蒙娜"],
    // The Latin forms of the Merovingian and Carolingian records before the Old French ones (periodForms.ts).
    [500, 999, "贡特拉姆努斯 拉德贡迪斯"],
    [ever, 999, "格尔马努斯 贝尔塔 克罗特希尔迪斯 热诺韦法"],
    [750, 999, "埃尔门加尔迪斯"],
    [800, 999, "路多维库斯"],
    [900, 999, "威廉穆斯 格拉杜斯 雷蒙杜斯 胡戈"],
    [ever, 999, "埃尔门特鲁迪斯 拉格内特鲁迪斯 吉斯拉"],
  ],

  // Met from 1500. Names that became usual in the nineteenth and twentieth
  // centuries from then.
  brazil: [
    // The Tupi names of the coast until the Directorate (1757) forbade the
    // native tongue in the villages; the Africans' nations while the slave
    // trade brought them.
    [
      1500,
      1759,
      "伊塔 皮亚塔 乌比拉坦 伊塔乌纳 吉拉 阿拉 波蒂拉 朱雷马 阿拉茜 扬迪拉 阿玛纳 蓝鹦鹉 蜂鸟 雨水 河口人 海湾人 " +
        "海龟 晨星 红土 燕子",
    ],
    [1550, now, "塞巴斯蒂昂"],
    [1550, 1888, "安哥拉 米纳 刚果 本格拉 卡宾达 莫桑比克 纳戈 热热 几内亚"],
    [1800, now, "古斯塔沃"],
    [1900, now, "茱莉安娜"],
    [1940, now, "马尔西娅"],
    [1950, now, "阿德里安娜 费尔南达 帕特里西娅 桑德拉"],
    [1960, 2000, "阿利内"],
    [1970, now, "卡米拉 莱蒂西娅"],
  ],

  // Met from 1500. Names of the colonial age open; names that spread in the
  // eighteenth to twentieth centuries from their decade.
  spanish: [
    [1550, now, "何塞 伊格纳西奥 哈维尔"],
    [1600, now, "豪尔赫 赫苏斯 阿莱杭德罗 卡门 玛丽安娜"],
    [1650, now, "瓜达卢佩"],
    [1700, now, "埃斯佩兰萨 孔苏埃洛 梅赛德斯 多洛雷斯 皮拉尔"],
    [
      1800,
      now,
      "达维德 埃内斯托 劳尔 赫拉尔多 埃米利亚诺 胡利奥 塞萨尔 阿图罗 维克托 埃克托尔 里卡多 爱德华多 阿尔贝托 维多利亚 " +
        "阿莉西亚",
    ],
    [1850, now, "罗伯托 罗西奥"],
    [1900, now, "奥斯卡 索菲娅 加布里埃拉 劳拉 西尔维娅 苏珊娜 弗里达 纳塔莉娅 保拉"],
    [1940, now, "帕特里西娅 克劳迪娅 莫妮卡 维罗妮卡"],
    [1950, now, "瓦伦蒂娜"],
    [1960, now, "丹妮拉 安德烈娅"],
    [1970, now, "卡米拉"],
    // Two surnames, a father's and a mother's, as the civil registers wrote them.
    [
      1850,
      now,
      "加西亚·基斯佩 洛佩斯·马马尼 弗洛雷斯·孔多里 拉莫斯·瓦曼 克鲁斯·乔克 基斯佩·马马尼 马马尼·基斯佩 孔多里·阿帕萨 " +
        "瓦曼·基斯佩 措克·阿胡 肖克·图姆 洛佩斯·措克 佩雷斯·肖克 加西亚·库什",
    ],
  ],

  // Met from 1620 (North America), 1800 (Australia). Puritan and English names
  // of the colonies open (Christopher, Matthew, Timothy, Michael, David, Paul,
  // Dorothy, Deborah are in the earliest records); the names of each later American generation from the
  // decade in which they became usual.
  north: [
    [1700, now, "索菲亚 夏洛特"],
    [1700, 1985, "南希"],
    [1750, now, "艾米莉"],
    [1750, 1985, "苏珊"],
    [1800, now, "艾玛 劳拉 海伦"],
    [1850, 1990, "凯瑟琳"],
    [1870, now, "艾米 奥莉维亚"],
    [1880, 1985, "唐纳德 肯尼斯"],
    [1880, 1975, "芭芭拉"],
    [1890, now, "罗纳德"],
    [1900, now, "马克 埃里克"],
    [1900, 1985, "帕特里夏"],
    [1900, 1980, "琳达"],
    [1900, 1965, "贝蒂 雪莉"],
    [1920, now, "史蒂文 凯文 布莱恩 安吉拉"],
    [1920, 1980, "加里 唐娜"],
    [1920, 1975, "拉里 卡罗尔"],
    [1920, 1990, "辛西娅"],
    [1930, now, "杰弗里 斯科特"],
    [1930, 1990, "凯伦"],
    [1930, 1985, "桑德拉 莎伦 布伦达 帕梅拉"],
    [1940, now, "詹妮弗 米歇尔"],
    [1945, now, "金伯利"],
    [1950, now, "杰森 瑞安 丽莎 斯蒂芬妮"],
    [1955, now, "梅丽莎"],
    [1960, now, "贾斯汀 杰西卡 阿曼达 妮可"],
    [1965, now, "阿什莉"],
    [1970, now, "布兰登"],
    [1990, now, "艾娃 伊莎贝拉"],
    // Given to hardly a newborn since their age; the names of today's children
    // from their fashion.
    [ever, 1965, "多萝西"],
    [ever, 1990, "黛博拉"],
    [1970, now, "阿比盖尔"],
    [1980, now, "麦迪逊 克洛伊 格蕾丝 莉莉 佐伊 汉娜 埃拉"],
    [1990, now, "米娅"],
    [2005, now, "哈珀"],
  ],

  // Met from 1100. Ottoman names from their first great bearers; modern names
  // from their fashion. Surnames were required from 1934 (most taken in the
  // years before); earlier the byname of a father or a town, a town's from
  // its Turkish age (Karaman named after the Karamanids, Bursa taken 1326).
  // Kemal ("perfection") was long an honorific or a pen name taken in adult
  // life (Kemal Reis, Namık Kemal); a name given at birth from the 1880s, as
  // Namık Kemal's fame spread, and a surname with the others.
  turkish: [
    [1280, now, "奥尔汗"],
    [1300, now, "穆斯塔法 艾哈迈特 梅赫迈特 穆拉特 苏丹"],
    [1350, now, "巴耶济德"],
    [1450, now, "塞利姆"],
    [1800, now, "梅莱克"],
    [1900, now, "埃利夫"],
    [1950, now, "埃斯拉"],
    [1980, now, "屈布拉"],
    [ever, 1950, "哈桑之子 卡拉之子 科尼亚人"],
    [1250, 1950, "卡拉曼人"],
    [1326, 1950, "布尔萨人"],
    [1453, 1950, "伊斯坦布尔人"],
    [
      1900,
      now,
      "耶尔马兹 卡亚 德米尔 沙欣 切利克 耶尔德兹 耶尔德勒姆 厄兹图尔克 艾丁 厄兹德米尔 阿尔斯兰 多安 凯末尔 科奇",
      "family",
    ],
    [1880, now, "凯末尔", "given"],
  ],

  // Met from 901 (the Mekong). Old Thai names of one word open; the compound
  // Sanskrit-Pali names of the twentieth century from then. Surnames were
  // required from 1913 (every child born since has one); before, the byname of
  // a city or a river.
  thai: [
    [ever, 1912, "河谷人 湄公河人 平原人"],
    [1238, 1912, "素可泰人"],
    [1296, 1912, "清迈人"],
    [1350, 1912, "阿瑜陀耶人"],
    [1900, now, "颂猜 颂萨 颂蓬 差猜 威猜 阿努瓦 素察 吉滴萨 颂西 诗丽蓬 婉妮达 蓬蒂 妮达"],
    // The names of the old kind until the naming customs of the reign of Rama VI.
    [1900, now, "提拉 班差 尼功 披汶 阿提 瓦差拉 苏达 甘雅 乌莱 布莎芭 帕妮 拉达娜 素妮 阿侬"],
    [ever, 1930, "通 恩 乔 汶 丹 因 米 蒙 萨 布瓦 占 品 端 肯 约 蓬 坎 宁 温"],
    // Charoen ("prosperity") is a name of the late Ayutthaya age and after.
    [1650, now, "乍仑"],
    [1913, now, "西里 赛当 西素 翁萨瓦 通迪 拉达纳昆 猜亚蓬 汶米 素萨瓦 乔玛尼 蓬玛 占塔拉 颂巴 坎翁"],
    // The Pali names of the Mon of Dvaravati, until the Tai came down the rivers.
    [ever, 999, "苏马纳 南达卡 达玛达萨 桑伽达萨 蒂萨 米塔 贾亚 苏马娜 南达 乌塔拉 帕杜玛 索玛 苏万娜"],
  ],

  // Met from 900. Men's and women's names with the middle names Văn and Thị
  // from the thirteenth century (Lê Văn Hưu, born 1230; Chu Văn An, 1292);
  // twentieth-century names from then; the names of the Lý and Trần ages end
  // with them.
  vietnam: [
    [ever, 1500, "汝明 汝霖 师道 以中 继宗 公辅 克让 希颜 宗道 伯通 仲贤 叔平 世荣 妙香 妙莲 慈恩 玉真"],
    [1250, now, "文雄 文南 文成 文德 文勇 文明 文平 文山 文海 文龙 友福 友德"],
    // The names of the Đinh, Early Lê and Lý ages (one syllable, or two without a middle name) until the
    // Trần; the romantic names of two words (Xuân Dung, Bảo Liên) from the Trần age on, and Đức Minh, a
    // name of the twentieth century.
    [ever, 1249, "基 寿 信 忠 顺 贵 公谨 元亨 承恩 道全 光辅 莺 凤 香 贞 容 妙音 妙慧 妙真"],
    [1250, 1500, "春容 宝莲 秋月 琼花"],
    [1900, now, "德明"],
    [1900, now, "光荣 国强 春长 明俊 成功 玉兰"],
    [1250, now, "文忠 文清 文福 文才 文进 友胜 友义 友才"],
    // Thị is rarer among the girls of the 2000s, most of whom bear a name of two words without it.
    [1250, 1999, "氏兰 氏花 氏梅 氏香 氏秋 氏红 氏玄 氏娥 氏燕 氏芳 氏英 氏鸾 氏幸 氏翠 氏青 氏草 氏银 氏琼 氏心 氏金"],
    [1970, now, "明康 嘉辉 德英 俊英 成达 明智 玉英 庆玲 宝珠 芳英 秋庄 明珠 海燕 兰英"],
  ],

  // Met from 1600. Spanish names of the colony open; names of the modern age
  // from their decade. The Christian surnames long in use before the surname
  // decree of 1849 open, the others from then.
  filipino: [
    [1700, now, "约瑟菲娜"],
    [1800, now, "里卡多 爱德华多 埃米利奥 露兹 阿苏塞纳"],
    [1850, now, "罗伯托"],
    [1860, now, "卢尔德斯"],
    [1900, now, "科拉松 格洛丽亚 伊梅尔达"],
    [1950, now, "玛丽贝尔"],
    [1849, now, "奥坎波 托雷斯 阿基诺 卡斯蒂略 比利亚努埃瓦 拉莫斯"],
    // The colony's saints' names until the twentieth century; the names of
    // the children born since the 1960s from their decade.
    [1600, 1950, "多明戈 托马斯 尼古拉斯 胡利安 胡安娜 卡塔利娜 多明加 托马萨 帕斯夸拉 格雷戈里娅 佩特罗纳"],
    [1955, 1985, "罗韦娜 玛丽特斯 乔斯琳"],
    [1960, now, "马克 杰森 凯文 克里斯蒂安 罗德尔 乔马尔 玛丽格蕾丝 玛丽乔伊 克里斯汀 杰罗姆 安杰洛"],
    [1980, now, "约翰保罗 杰里科 纳撒尼尔 安杰莉卡 普林塞丝 洛夫莉"],
  ],

  // Met from 1200. Names of the Mughal age from then; the names popular in the
  // twentieth century from then.
  southasiaMuslim: [
    [1300, now, "乔杜里 拜格"],
    [1400, now, "米尔扎"],
    [1500, now, "阿克巴尔"],
    [1700, now, "布特"],
    [1900, now, "伊姆兰 阿西夫 贾维德 伊尔凡 鲁赫萨娜 娜丝琳 沙赫娜兹 法尔哈娜 亚斯敏 帕尔文"],
    [1950, now, "赛伊玛 希娜"],
    // Islam borne as a surname is a Bangladeshi usage of the twentieth century.
    [1900, now, "伊斯拉姆"],
    // A lineage (Siddiqui, Qureshi, Ansari, the Syeds) or a title (Sheikh, Malik) was a byname or a rank
    // before the registers of the nineteenth century made it a family name.
    [1800, now, "谢赫 马利克 库雷希 赛义德 西迪基 安萨里", "family"],
    // Rana, a Rajput title, is a Muslim family's name with the Muslim Rajput lineages of the Mughal age and after,
    // Awan a tribe's of the Punjab: both family names from the registers (about 1800).
    [1800, now, "拉纳 阿万", "family"],
  ],

  // Met from 1000. Names of the Ethiopian court from their bearers; the modern
  // names of the twentieth century from then.
  eastafrica: [
    // The church's compounds (servant of Christ, son of George) spread a century and more after Aksum's
    // conversion (about 330); the names of Mary's devotion with the Marian feasts of the fourteenth century.
    [500, now, "格布雷克里斯托斯 沃尔德吉奥尔吉斯 海尔米卡埃尔 阿马塔吉奥尔吉斯 格布雷梅丁"],
    [1300, now, "特克莱马里亚姆 瓦莱塔马里亚姆 埃赫特马里亚姆 沃尔德马里亚姆"],
    [1400, now, "埃莱尼"],
    [1900, now, "蒂鲁内什"],
    [1950, now, "梅莱斯 贝特勒海姆 赛拉姆"],
  ],

  // Met from -2000 (West Africa). Muslim names from the conversions of the
  // eleventh century; Mande clan names from the empire of Mali; a few modern
  // coinages from then. The Akan day names and a father's names are older than
  // any record; before the states a person bore one name (singleNames.ts).
  africa: [
    [
      1000,
      now,
      "易卜拉希马 萨利夫 阿布巴卡尔 马马杜 穆萨 阿米努 乌斯曼 谢赫 巴卡里 塞杜 莫迪博 阿马杜 " +
        "哈迪扎 扎伊纳布 阿伊莎图 法图 法图玛塔 马里亚马 阿瓦 宾塔 阿米纳塔 迪亚洛 恩迪亚耶 迪奥普 法尔 索乌 " +
        "贝洛 易卜拉欣 加尔巴",
    ],
    [1200, now, "松迪亚塔 特劳雷 凯塔 库利巴利 卡马拉 科纳特 桑加雷 迪亚基特"],
    [1950, now, "奇玛曼达"],
    // Muslim names of the Songhai and the Soninke from the conversions; the
    // Hausa names of the weekdays and of Friday with Islam in Kano; the Yoruba
    // names of the crown from the towns of the nineteenth century, those of
    // God and their short forms with the missions.
    [1000, now, "伊萨卡 哈米杜 哈乌瓦 法蒂 泽伊纳布 阿伊萨塔 卡迪亚图"],
    [1350, now, "丹朱马 奥杜 拉迪 塔拉图 朱迈 阿萨贝"],
    [1800, now, "阿德巴约 阿代奥拉 阿德耶米 阿德莱凯"],
    [1900, now, "奥卢瓦塞贡 托伊因 塞贡 比西 凯米"],
    // Femi and Tunde, the short forms of Olufemi and Babatunde, with the other short forms of the mission age.
    [1900, now, "费米 图德"],
  ],

  // Met from -3099 to -301. Old Kingdom names in their age; Middle Kingdom
  // names with the rise of Amun; New Kingdom names, many borne on into the late
  // period; the queens' names in their dynasties.
  egypt: [
    [-2700, -2000, "萨布 海努特森"],
    // Heliopolis is the Greeks' name for Iunu (On), borne from the Macedonian conquest.
    [-332, now, "赫利奥波利斯人"],
    [-2600, -1700, "塞内布 普塔霍特普"],
    [-2400, -2100, "哈尔胡夫"],
    [-2300, -1800, "伊皮"],
    [-2400, now, "梅里拉"],
    [-2000, now, "赫卡纳赫特"],
    [-2100, -1700, "萨特赫托尔 森妮特"],
    // The names of the first dynasties and the Old Kingdom until its end; Nakht ("strong") from the First
    // Intermediate Period, Djehuty, the name of the god Thoth borne by men, from the New Kingdom.
    [ever, -2050, "赫特普卡 奈费尔 卡埃姆内弗雷特 尼安赫普塔 伊梅里"],
    [-2150, now, "纳赫特"],
    [-1550, now, "迪杰胡蒂"],
    [
      -1600,
      now,
      "森奈杰姆 乌瑟尔哈特 拉摩斯 门纳 伊普伊 帕塞尔 伊塞特 塔卡特 穆特诺弗雷特 赫努特塔维 奈贝塔赫 萨蒂亚赫 伊乌伊",
    ],
    // The names of Amun, given up while Akhenaten proscribed the god and taken up again under Tutankhamun.
    [-1600, -1349, "阿蒙摩斯 内巴蒙 梅丽塔蒙 巴克塔蒙"],
    [-1331, now, "阿蒙摩斯 内巴蒙 梅丽塔蒙 巴克塔蒙"],
    // The workmen's village of Deir el-Medina and its Ramesside names until it
    // was left (about 1070 BC); the names of the Late Period from then.
    [-1550, -1071, "工匠村人 帕奈布 内菲尔阿布 彭布伊 卡哈 帕舍杜 伊恩赫尔卡"],
    [-1600, now, "帕伊 霍里 纳赫特明 伊乌尼 塔米特 赫里亚 瓦阿布特 伊内特"],
    [-1070, now, "帕迪埃塞 杰德霍尔 内斯敏 安赫哈皮 帕迪阿蒙 内斯穆特 塔迪埃塞"],
    // "The Nubian", a name Egyptian records give the people of Kush from the
    // Middle Kingdom; Pennut of Aniba under the Ramessides; Napata from the
    // Egyptian conquest.
    [-2000, now, "帕奈赫西 塔内赫西 内赫西"],
    [-1200, now, "彭努特"],
    [-1450, now, "纳帕塔人"],
    // Kerma's town rose about 2500 BC, Egypt's town at Buhen about 2600 BC, the fort of Semna about 1870 BC.
    [-2500, now, "克尔玛人"],
    [-2600, now, "布亨人"],
    [-1870, now, "塞姆纳人"],
  ],

  // Met from -1500 to 1499. Maya word names open; the day names of the 260-day
  // count (K'an, Ik', Ajpu), the month Muwan and the women's Ix- from about
  // 600 BC, when the count is first met, with Yik'in; before, names of a
  // creature or a thing of the land. The names borne in the Classic
  // inscriptions from then; the lineage names of Yucatán (Xiu, Cocom,
  // Pech, Chel) in the thirteenth century. From 1300, when the people of this
  // table live in the highlands of Mexico, Nahuatl names instead of Maya ones,
  // borne on by the native peoples under Spanish rule (namePeoples.ts) to 1599.
  americaEarly: [
    [ever, 1299, "巴拉姆 查克 亚什 萨克"],
    [-600, 1299, "卡安 阿赫普 伊金 伊克 穆万 伊什卡安"],
    [-600, now, "伊什萨克 伊什埃克 伊什亚什 伊什穆万"],
    [ever, -601, "图恩 卡赫克 楚努恩 伊基姆 克赫 尼克特 哈阿尔 亚舒姆"],
    [250, 1299, "努恩"],
    [1200, 1299, "修 科科姆 佩赫 切尔"],
    [
      1300,
      1699,
      "奥塞洛特尔 阿卡特尔 托奇特利 马萨特尔 科阿特尔 特克帕特尔 夸乌特利 索奇特尔 西特拉莉 米亚瓦特尔 特奥特拉尔科 克察利 蒂亚卡潘 特拉科 特伊库 约洛特尔 内卡瓦尔 托纳利 阿特尔 西瓦索奇特尔 基亚乌索奇特尔 肖科 阿托托特尔 湖畔人",
    ],
    [1300, 1699, "米基斯特利 奥林 基亚维特尔 伊茨昆特利 卡利 西帕克特利"],
    // The K'iche' and Kaqchikel calendar names of the highland kingdoms; the Taíno names of the Antilles.
    [
      1200,
      1599,
      "霍布诺赫 卡希布卡沃克 瓦基布齐金 拉胡赫阿卡巴尔 乌库布卡尼尔 贝莱赫布伊克 奥希布托赫 卡布拉胡赫伊莫什 伊什卡尼尔 伊什托赫 " +
        "伊什诺赫 伊什凯赫 伊什伊莫什 瓜拉瓜奥 拜拉 瓜宁 图雷 巴瓜 瓜亚坎 卡雷 马罗娅 卡拉娅 亚雷 伊瓜卡 哈瓜 卡奥娜 群岛人 海湾人 海龟",
    ],
  ],

  // Met from -1500 to 1599. Quechua word names open; the names of the Inca
  // house and its generals from the rise of Cusco; Cusco and its halves (hanan,
  // urin) from then.
  andes: [
    [1200, 1599, "曼科 瓦伊纳 柳基 乌尔库 奥克柳 瓦科 库斯科人 哈南人 乌林人"],
    [1250, 1599, "罗卡 马伊塔"],
    [1300, 1599, "蒂图 亚瓦尔 包卡尔 伊玛苏马克 瓦尔帕"],
    [1400, 1599, "库尤奇 库西库伊柳尔 阿纳瓦尔克 库西里迈"],
    [1450, 1599, "尼南 帕乌卢 基斯基斯 查尔库奇马克 萨伊里"],
  ],

  // Met from 500 to 1939. Sanskrit names of the Indianised kingdoms open; the
  // names of Java's kings and heroes in their ages; Muslim names from the
  // conversions of the fourteenth century; the Javanese -o names of the modern
  // age; the Balinese birth-order names after the Majapahit conquest of Bali.
  // The Sanskrit names of the islands from the first Indianised kingdoms
  // (Kutai, Tarumanagara, about 400), of the Khmer from Funan; the Pali names
  // of the Pyu and Mon with Buddhism; the Burmans' nga and mi names from Pagan.
  southeast: [
    [
      400,
      now,
      "维查亚 达尔玛 苏拉 巴尤 迪帕 斯丽 德维 拉特娜 梅拉蒂 帕德米 萨丽 库苏玛 玛尼克 切姆帕卡 佩尔马塔 琪特拉 " +
        "克玛拉 苏丽 拉克斯米",
    ],
    [200, now, "西古纳 西詹德拉 詹德丽"],
    [300, now, "苏马纳 南达卡 达玛达萨 桑伽达萨 蒂萨 米塔 贾亚 苏马娜 南达 乌塔拉 帕杜玛 索玛 苏万娜"],
    [850, now, "额布 额丁 额貌 额纽 咪拉 咪努 咪彭 咪梭"],
    [1200, 1600, "哈扬 加查 苏迪维"],
    [1300, now, "曼苏尔 伊斯坎达尔 穆扎法尔 阿旺 西蒂 努尔 因塔 普特丽"],
    [1350, 1700, "杰巴特 卡斯图里 勒基尔 勒基乌"],
    [1350, now, "马德 韦扬 尼奥曼 克图特"],
    [1400, now, "马六甲人"],
    [1475, now, "淡目人"],
    [300, 1000, "室利差呾罗人 汉林人"],
    [730, now, "马打兰人"],
    [850, now, "蒲甘人"],
    [890, now, "吴哥人"],
    // Majapahit, the town and its realm, from its founding until Demak took it (about 1527).
    [1293, 1527, "满者伯夷人"],
    [1500, now, "玛瓦尔"],
    [1600, now, "阿尔乔"],
    [1700, now, "卡尔托 萨斯特罗 苏托"],
    [1900, now, "因丹 勒斯塔丽"],
  ],
};

/** Per culture, names kept in their lists but never drawn. */
export const retiredNames: Readonly<Record<string, string>> = {
  // Ixchel is a goddess; the others are the names of the kings, queens and
  // princesses of Tenochtitlan, Texcoco, Palenque, Tikal and Yaxchilan, and
  // Malinalli the name of Cortés's interpreter.
  americaEarly:
    "伊什切尔 帕卡尔 夸乌特莫克 伊茨科阿特尔 奎特拉瓦克 特丘伊赫波 萨克库克 阿卡马皮奇特利 内萨瓦尔科约特尔 雅舒恩 " +
    "哈绍 卡卡马 特拉卡埃莱尔 马克斯特拉 特索索莫克 奇马尔波波卡 阿维索特尔 蒂索克 阿沙亚卡特尔 维齐利维特尔 " +
    "伊什卡贝尔 约尔伊克纳尔 伊兰奎特尔 乌嫩巴拉姆 马利纳利 米亚瓦西维特尔 阿托托兹特利 帕潘钦 阿斯卡尔索奇钦 卡巴尔舒克",
  // The kings, queens and voyaging ancestors of Hawaiʻi, Tonga and Aotearoa,
  // the lovers of the Rotorua legend, and the chiefs and navigators whose
  // names every reader knows.
  ocean:
    "卡美哈梅哈 凯奥瓦 卡赫基利 凯阿韦 利霍利霍 卡伊乌拉尼 卡皮奥拉尼 萨洛特 库佩 塔马特卡普阿 霍图罗阿 派凯阿 " +
    "恩加托罗 法通加 图里 图塔内凯 希内莫阿 洪伊 图帕伊亚 普雷阿 特菲蒂 鲁阿塔拉 阿胡托鲁 " +
    // Hotu, as Hotu Matuʻa, the founder of Rapa Nui; Rātā, the voyaging hero of the legends, whose name reads as
    // "rat" in Spanish and Portuguese.
    "霍图 拉塔",
  // Egypt: the names of kings and queens (Thutmose, Senusret, Nefertari, Tiye,
  // Tuya, Sitamun, Neferu), the god Khonsu, and the officials every reader knows
  // (Imhotep, Senenmut, the vizier Rekhmire, the architects Ineni and Kha).
  // Khaemwaset, the son of Ramesses II every reader of Egypt knows; "of the
  // Nile" names no place, as every Egyptian lived by the river.
  // Naunakhte, whose will every reader of Deir el-Medina knows; a workshop or
  // a field is no town to be named after.
  egypt:
    "卡埃姆瓦塞特 尼罗河人 纳乌纳赫特 纸草田人 " +
    "阿蒙霍特普 图特摩斯 森乌斯雷特 阿蒙涅姆赫特 梅尔内普塔 塞提 尼菲尔霍特普 奈菲尔塔丽 蒂耶 安海森阿蒙 塔沃斯蕾特 " +
    "肯特卡乌斯 伊塞特诺弗雷特 奈菲鲁拉 卡维特 阿什艾特 孔苏 伊姆霍特普 森穆特 雷赫米尔 伊内尼 卡 图雅 西塔蒙 奈菲鲁",
  // Iesou is the Greek and Coptic form of the name of Jesus, which the Nile's Christians did not give a child;
  // Adeqetali was a king of Meroë.
  nileLate: "尼罗河人 纸草坊人 伊耶苏 阿德克塔利",
  // Inti is the sun god. Quyca is the Muisca word for "land", no one's name;
  // Fiba reads as the basketball federation; Nymy is no form of the region's
  // languages; Gata, a man's name, reads as "she-cat" in Spanish and Portuguese.
  // Sie reads as the German pronoun "she, you"; Lema, a Cañari name, as "motto" in Spanish and Portuguese.
  // Túpac (Thupa) and Yupanqui, the Inca kings' honorifics (Túpac Yupanqui, Túpac Amaru, Lloque Yupanqui), and
  // the names of Atahualpa, Huáscar and Rumiñahui, which every reader knows as theirs.
  andes: "因蒂 基卡 菲巴 尼米 加塔 谢 莱马 图帕克 尤潘基 阿塔瓦尔帕 瓦斯卡尔 鲁米尼亚维",
  // Given names that name one person: the generals and princes of the Lý and Trần (Lý Thường Kiệt, Trần Khánh Dư,
  // Trần Quang Khải, Trần Quang Triều, Trần Thủ Độ) and their princesses (Lý Phật Kim, Huyền Trân, Thiên Thành,
  // An Tư); the generals, kings and queens of the Three Kingdoms and Goryeo (Kim Yu-sin, Eulji Mundeok, Kim
  // In-mun, Kim Chun-chu, Gang Gam-chan, Bohui and Munhui, Queen Seondeok).
  vietnam: "常杰 庆余 光启 光朝 守度 佛金 玄珍 天成 安姿",
  // 조비 is how Korean writes Cao Pi, the Wei emperor.
  korea: "庾信 文德 仁问 春秋 邯赞 宝姬 文姬 德曼 助比",
  // Inanna is the goddess; Enheduanna ("high priestess, ornament of heaven") the
  // title-name of Sargon's daughter as priestess of the moon god at Ur.
  // The kings and queens of Akkad, Ur, Lagash, Larsa and Babylon (Sargon,
  // Hammurabi, Shulgi, Puabi) are no names of ordinary people either, nor
  // Ea-nasir, the copper merchant of the famous letter of complaint.
  westAncient:
    "伊娜娜 恩赫杜安娜 萨尔贡 汉谟拉比 古地亚 舒尔吉 里姆辛 纳拉姆辛 乌尔纳姆 伊比辛 舒辛 阿皮尔辛 苏穆阿布姆 " +
    "伊什美达甘 乌图赫加尔 恩美卡 努尔阿达德 乌鲁卡基那 库巴巴 希布图 普阿比 宁班达 巴拉南塔拉 沙格沙格 萨穆拉玛特 埃亚纳西尔 " +
    // The kings of Larsa and Isin, whose single names were their full names. Shukriya, a Hurrian name of Nuzi,
    // reads as "thank you" in Hindi and Urdu and as a woman's name in Arabic.
    "辛伊丁纳姆 瓦拉德辛 恩利尔巴尼 布尔辛 辛马吉尔 舒克里亚",
  // The woman of the famous Athenian grave stele; Lysistrata, the heroine of Aristophanes' comedy.
  mediterranean: "赫吉索 吕西斯特拉忒",
  // Theodelinda, the Lombard queen; and, as for France and Iberia below, the
  // bynames of a duchy, a kingdom or a capital.
  italian: "特奥德林达 托斯卡纳人 伦巴第人 罗马人 那不勒斯人",
  // The bynames of a duchy, a county, a kingdom or a capital, which read as a
  // noble house or a ruler's title on a commoner.
  french: "勃艮第人 普罗旺斯人 诺曼底人",
  iberian:
    "托莱多人 莱昂人 加利西亚人 阿斯图里亚斯人 " +
    // Goiswintha and Egilona are known almost only as the Visigothic queens who bore them.
    "戈伊斯温塔 埃吉洛娜",
  // Natasha is the pet form of Natalya, no name a child was registered with. Malusha and Rogneda are each
  // known from one woman, Vladimir the Great's mother and his wife.
  russian: "娜塔莎 马卢莎 罗格涅达",
  // Epic heroines of the Shahnameh (with Arnavaz and Shahrnaz, the sisters of
  // Jamshid in the myth), no names of the Parthian and Sasanian ages; Pari and
  // Arash belong to the Islamic and modern ages; Anahita is the goddess.
  // The names of the Achaemenid, Parthian and Sasanian kings and queens
  // (Cyrus, Xerxes, Atossa, Purandokht) and the royal houses (Hakhamanish,
  // Sasan, Arshak), which ordinary people did not bear.
  iran:
    "法兰吉斯 塔赫米娜 鲁达贝 马尼热 苏达贝 卡塔云 帕丽 阿拉什 阿娜希塔 阿尔纳瓦兹 沙赫尔纳兹 " +
    "阿尔达希尔 沙普尔 霍斯劳 达利乌什 居鲁士 薛西斯 阿尔塔班 米特里达梯 帕科鲁斯 沃洛加西斯 卡瓦德 亚兹德格德 " +
    "阿尔塔薛西斯 冈比西斯 阿尔沙克 提里达特斯 戈塔尔泽斯 弗拉特斯 巴尔迪亚 维斯塔斯普 阿托莎 帕丽萨蒂斯 罗克珊娜 " +
    "阿扎尔米杜赫特 普兰杜赫特 斯塔泰拉 阿米提斯 曼丹妮 卡珊丹妮 法伊迪梅 阿尔图斯托涅 帕尔米斯 罗杜古妮 穆萨 胡玛伊 " +
    "萨珊 哈卡马尼什 " +
    // Jamasp the sage (and a Sasanian king), Mehrdad (Mithridates in its
    // later form); the great houses (Suren, Karen, Mihran and the others), no surnames of ordinary people.
    "贾马斯普 梅赫达德 苏伦 卡伦 米赫兰 米赫尔 伊斯帕赫布丹 瓦拉兹 斯潘迪亚德 济克 " +
    // Fars is the Arabic form of the age after these lists; they knew the land as Parsa (Persis).
    "法尔斯人",
  // Avvai is the poetess Avvaiyar, the one bearer every Tamil reader knows.
  tamil: "奥瓦伊",
  // Saadat is the Arabic saʿāda of the Muslim centuries, no name of Aksum's Sabaic and Geʿez record.
  eastafrica: "萨阿达特",
  // A buffalo said of a person is an insult (ควาย in Thai, भैंसा in Hindi), and a male word on a woman.
  // Airlangga, Ken Arok, Ken Dedes and Tribhuwana, the kings and queens of Java, Hang Tuah, Melaka's hero, and
  // Parameswara, its founder: every reader knows each name as one person's.
  southeast: "水牛 阿尔朗加 肯阿罗 肯德德斯 特里布瓦娜 汉都亚 帕拉梅斯瓦拉",
  // Tatu, a Tupi man's name, is the armadillo in everyday Portuguese; Jaguara a rascal in Brazilian slang.
  brazil: "塔图 雅瓜拉",
  // Ji (稷), the millet god Hou Ji and the Zhou office of agriculture, no commoner's name.
  chinaEarly: "稷",
  // Saadi, the pen name of the poet of Shiraz, hardly a given name.
  persian: "萨迪",
  // Hürrem and Mihrimah, Süleyman's wife and daughter, whose names were theirs alone.
  turkish: "许雷姆 米赫丽玛",
};
