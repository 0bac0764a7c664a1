// Full names of well-known people, written as the name lists write them, that
// an ordinary person must not bear: rulers and founders whose given name and
// byname or family name the lists hold, the famous of our own time, and the
// heroes of stories. The names of the figures of the game's own table are
// kept from ordinary people as well, from the table itself. A name common to
// many ordinary people stays (John Smith, María García).

/** Full names in characters, parts joined by "·" as the name builder joins them. */
export const famousFullNames: readonly string[] = [
  // The ancient Near East and Iran: a king's name with his city or house.
  "汉谟拉比·巴比伦人 萨尔贡·阿卡德人 萨尔贡·亚述人 乌尔纳姆·乌尔人 古地亚·拉格什人 乌鲁卡基那·拉格什人 " +
    "里姆辛·拉尔萨人 恩美卡·乌鲁克人 居鲁士·哈卡马尼什 达利乌什·哈卡马尼什 薛西斯·哈卡马尼什 " +
    "冈比西斯·哈卡马尼什 阿尔塔薛西斯·哈卡马尼什 阿尔达希尔·萨珊 沙普尔·萨珊 霍斯劳·萨珊 巴赫拉姆·萨珊 " +
    "卡瓦德·萨珊 佩罗兹·萨珊 霍尔木兹·萨珊 亚兹德格德·萨珊 纳尔塞·萨珊 阿尔沙克·阿尔沙克 巴赫拉姆·米赫兰 " +
    "卡伦·苏伦",
  // Rome, Greece and Egypt.
  "马库斯·奥勒留 盖乌斯·尤利乌斯 马库斯·安东尼乌斯 马库斯·图利乌斯 格奈乌斯·庞培乌斯 提图斯·弗拉维乌斯 " +
    "提图斯·李维乌斯 马库斯·波尔基乌斯 卢修斯·科尔内利乌斯 普布利乌斯·科尔内利乌斯 马库斯·李锡尼乌斯 " +
    "盖乌斯·奥克塔维乌斯 提比略·克劳狄乌斯 阿皮乌斯·克劳狄乌斯 提比略·塞姆普罗尼乌斯 盖乌斯·塞姆普罗尼乌斯 " +
    "卢修斯·尤尼乌斯 马库斯·尤尼乌斯 德西穆斯·尤尼乌斯 昆图斯·法比乌斯 马库斯·埃米利乌斯 卢修斯·埃米利乌斯 " +
    "塞尔维乌斯·图利乌斯 盖乌斯·卡西乌斯 昆图斯·霍滕西乌斯 伊姆霍特普·孟菲斯人 森穆特·底比斯人",
  // Africa.
  "松迪亚塔·凯塔 曼萨·穆萨 穆萨·凯塔 阿斯基亚·穆罕默德 松尼·阿里 奥比·恩瓦 海尔·塞拉西 门吉斯图·海尔 " +
    "梅莱斯·泽纳维 约哈内斯·特沃德罗斯 特沃德罗斯·阿达诺姆 阿贝贝·比基拉 海尔·格布雷塞拉西 基普乔格·凯诺 " +
    "蒂鲁内什·迪巴巴 旺加里·马塔伊 乔莫·肯雅塔 奥卢塞贡·奥巴桑乔 奇努阿·阿契贝 奇玛曼达·阿迪契 沃莱·索因卡 " +
    "夸梅·恩克鲁玛 科菲·安南 易卜拉欣·特劳雷 萨利夫·凯塔 穆罕默杜·布哈里 谢赫·迪奥普 萨迪奥·马内",
  // The Americas and the Pacific.
  "夸乌特莫克·美洲豹 帕卡尔·修 卡美哈梅哈·凯阿韦 迈克尔·杰克逊 迈克尔·乔丹 乔治·华盛顿 亚伯拉罕·林肯 " +
    "约翰·肯尼迪 托马斯·杰斐逊 本杰明·富兰克林 约翰·亚当斯 詹姆斯·麦迪逊 詹姆斯·门罗 安德鲁·杰克逊 " +
    "西奥多·罗斯福 富兰克林·罗斯福 罗纳德·里根 比尔·克林顿 乔治·布什 巴拉克·奥巴马 唐纳德·特朗普 乔·拜登 " +
    "比尔·盖茨 史蒂夫·乔布斯 埃隆·马斯克 马克·扎克伯格 沃伦·巴菲特 泰勒·斯威夫特 汤姆·汉克斯 汤姆·克鲁斯 " +
    "布拉德·皮特 约翰尼·德普 威尔·史密斯 摩根·弗里曼 玛丽莲·梦露 埃尔维斯·普雷斯利 鲍勃·迪伦 约翰·列侬 " +
    "保罗·麦卡特尼 马丁·路德·金 罗莎·帕克斯 奥普拉·温弗瑞 勒布朗·詹姆斯 科比·布莱恩特 塞雷娜·威廉姆斯 " +
    "维纳斯·威廉姆斯 艾玛·沃森 艾玛·斯通 詹妮弗·洛佩兹 詹妮弗·劳伦斯 斯嘉丽·约翰逊 凯蒂·佩里 布兰妮·斯皮尔斯 " +
    "麦当娜·西科尼 惠特妮·休斯顿 阿丽亚娜·格兰德 比莉·艾利什 贾斯汀·比伯 休·杰克曼 妮可·基德曼 " +
    "拉塞尔·克劳 凯莉·米洛 伊恩·索普 佩德罗·桑切斯 佩德罗·阿尔莫多瓦 米格尔·塞万提斯 西蒙·玻利瓦尔 " +
    "何塞·马蒂 埃尔南·科尔特斯 弗朗西斯科·皮萨罗 埃米利亚诺·萨帕塔 潘乔·比利亚 贝尼托·华雷斯 弗里达·卡洛 " +
    "迭戈·里韦拉 迭戈·马拉多纳 莱昂内尔·梅西 巴勃罗·毕加索 巴勃罗·聂鲁达 巴勃罗·埃斯科巴 加夫列尔·加西亚 " +
    "劳尔·卡斯特罗 菲德尔·卡斯特罗 切·格瓦拉 伊娃·庇隆 胡安·庇隆 拉斐尔·纳达尔 佩莱·纳西门托 " +
    "若昂·古拉特 儒塞利诺·库比契克 路易斯·伊纳西奥 " +
    // Brazil's and Spanish America's famous of our time, and the "John Doe" of Spanish.
    "阿德里安娜·利马 茱莉安娜·阿尔维斯 费尔南达·利马 费尔南达·索萨 古斯塔沃·利马 卢卡斯·利马 " +
    "弗朗西斯科·阿尔维斯 佩德罗·佩雷斯 胡安·佩雷斯 哈维尔·埃尔南德斯 路易斯·迪亚斯 " +
    "阿尔贝托·费尔南德斯 佩德罗·卡斯蒂略 安德烈斯·曼努埃尔·洛佩斯 胡利奥·塞萨尔·查韦斯 费尔南多·托雷斯 " +
    "劳尔·冈萨雷斯 豪尔赫·拉莫斯 加布里埃尔·加西亚 卡洛斯·安德烈斯·佩雷斯 阿莱杭德罗·费尔南德斯 " +
    "安东尼奥·阿吉拉尔 何塞·路易斯·罗德里格斯 卡洛斯·里维拉 埃科·努格罗霍 约翰·霍华德 海伦·克拉克 格蕾丝·琼斯",
  // Europe.
  "威廉·莎士比亚 艾萨克·牛顿 查尔斯·达尔文 温斯顿·丘吉尔 大卫·贝克汉姆 戴安娜·斯宾塞 玛格丽特·撒切尔 " +
    "托尼·布莱尔 鲍里斯·约翰逊 约翰·列侬 大卫·鲍伊 弗雷迪·默丘里 埃尔顿·约翰 阿黛尔·阿德金斯 " +
    "丹尼尔·雷德克里夫 本尼迪克特·康伯巴奇 休·格兰特 弗洛伦斯·南丁格尔 简·奥斯汀 查尔斯·狄更斯 " +
    "乔治·奥威尔 拿破仑·波拿巴 夏尔·戴高乐 埃马纽埃尔·马克龙 让·雅克 维克多·雨果 克洛德·莫奈 " +
    "玛丽·居里 让娜·达克 路易·巴斯德 伏尔泰·阿鲁埃 基利安·姆巴佩 齐内丁·齐达内 朱塞佩·加里波第 " +
    "朱塞佩·威尔第 列奥纳多·达芬奇 克里斯托弗·哥伦布 伽利略·伽利雷 马可·波罗 西尔维奥·贝卢斯科尼 " +
    "索菲亚·罗兰 卢西亚诺·帕瓦罗蒂 乔治·阿玛尼 路德维希·贝多芬 约翰·巴赫 沃尔夫冈·莫扎特 " +
    "阿尔伯特·爱因斯坦 卡尔·马克思 马丁·路德 奥托·俾斯麦 安格拉·默克尔 奥拉夫·朔尔茨 米夏埃尔·舒马赫 " +
    "弗兰茨·卡夫卡 西格蒙德·弗洛伊德 瓦斯科·达伽马 费尔南多·佩索阿 克里斯蒂亚诺·罗纳尔多 " +
    "弗拉基米尔·普京 弗拉基米尔·列宁 约瑟夫·斯大林 米哈伊尔·戈尔巴乔夫 鲍里斯·叶利钦 列夫·托尔斯泰 " +
    "费奥多尔·陀思妥耶夫斯基 亚历山大·普希金 尤里·加加林 瓦伦蒂娜·捷列什科娃 德米特里·门捷列夫 " +
    "彼得·柴可夫斯基 安东·契诃夫 弗拉基米尔·泽连斯基 玛丽亚·莎拉波娃",
  // South Asia, Iran and the Islamic world, Turkey.
  "阿米特·沙阿 纳伦德拉·莫迪 拉胡尔·甘地 英迪拉·甘地 拉吉夫·甘地 索尼娅·甘地 莫汉达斯·甘地 " +
    "贾瓦哈拉尔·尼赫鲁 萨钦·坦杜尔卡 维拉特·科利 沙鲁克·汗 阿米尔·汗 萨尔曼·汗 阿米塔布·巴赫昌 " +
    "艾西瓦娅·雷 普里扬卡·乔普拉 拉塔·曼格什卡 穆克什·安巴尼 拉坦·塔塔 阿卜杜勒·卡拉姆 " +
    "拉宾德拉纳特·泰戈尔 苏巴斯·鲍斯 阿育王·孔雀 旃陀罗笈多·孔雀 伊姆兰·汗 纳瓦兹·谢里夫 " +
    "贝娜齐尔·布托 阿里·真纳 穆罕默德·真纳 马拉拉·优素福扎伊 谢赫·哈西娜 谢赫·穆吉布 " +
    "穆罕默德·尤努斯 努斯拉特·法塔赫 萨拉丁·阿尤布 哈伦·拉希德 奥马尔·海亚姆 " +
    "穆斯塔法·凯末尔 凯末尔·阿塔图尔克 雷杰普·埃尔多安 奥尔汗·帕慕克 苏莱曼·卡努尼 " +
    "穆罕默德·萨拉赫 穆罕默德·阿里 阿里·哈梅内伊 哈桑·鲁哈尼 礼萨·巴列维 阿亚图拉·霍梅尼",
  // Central and Eastern Europe, Ireland and North Africa, from the lists of their peoples: a chancellor
  // and a painter, a prime minister and a playwright, a footballer, the Ukrainian poet and a striker, Red
  // Hugh O'Donnell and Brian O'Rourke, and a Kabyle writer.
  "格哈德·施罗德 格哈德·里希特 伊姆雷·纳吉 费伦茨·莫尔纳 格奥尔基·波佩斯库 塔拉斯·舍甫琴科 安德里·舍甫琴科 " +
    "艾欧·奥·多奈尔 布赖恩·奥·鲁尔克 塔乌斯·阿姆鲁什",
  // Iran: the poets of Shiraz by their given name and nisba.
  "哈菲兹·设拉齐 萨迪·设拉齐",
  // The same poets by the byname an Iranian bore before the surname law; the Prophet's daughter, Fatima
  // al-Zahra, by her father's name, which an Iranian or Afghan woman's nisba may give way to.
  "哈菲兹·设拉子人 萨迪·设拉子人 扎赫拉·穆罕默德之女",
  // The Philippines: a president's name with her own family name.
  "科拉松·阿基诺 格洛丽亚·马卡帕加尔",
  // Portugal: a prime minister of our time.
  "安东尼乌·科斯塔",
  // Japan and Thailand: a prime minister (Yoshida Shigeru, Somchai Wongsawat), the Shinsengumi's commander,
  // Ichiro, Yoko Ono, artists, actors and comedians, a court noble of Nara, and the "John Doe" and
  // "Jane Doe" of Japanese forms (Yamada Taro, Yamada Hanako).
  "吉田茂 近藤勇 铃木一郎 小野洋子 小川洋子 村上隆 冈本太郎 山下清 木村拓也 松田翔太 太田光 渡边直美 林修 " +
    "藤原麻吕 山田太郎 山田花子 颂猜·翁萨瓦",
  // South Asia, from the lists of its peoples: a god's name with Dev reads "Lord Indra"; cricketers, actors,
  // an astronaut, a vice-president, an ornithologist and a jurist.
  "因德拉·德夫 苏里亚·德夫 维什努·德夫 希瓦·德夫 加内什·德夫 拉姆·德夫 卡皮尔·德夫 拉维·夏斯特里 " +
    "阿尼尔·卡普尔 拉凯什·夏尔马 哈米德·安萨里 萨利姆·阿里 伊尔凡·汗 萨利姆·汗 卡马尔·侯赛因",
  // South Asia: the ornithologist, the screenwriter and the cricketer, as the Muslim lists write Salim; the
  // cricketer with the Arab lists' Salim too.
  "萨里姆·阿里 萨里姆·汗 萨里姆·马利克 萨利姆·马利克",
  // Kings, queens, counts and saints of Frankish Gaul, Provence, León and
  // Tuscany with the seat or land they bore it by; a cardinal of Toledo, a
  // hero of Mexico's independence, a painter, a poet, a minister and a
  // broadcaster; and the sportsmen and sportswomen of our time.
  "贡特朗·沙隆人 贡特朗·勃艮第人 克洛蒂尔德·勃艮第人 贝尔特·勃艮第人 莱奥德加·欧坦人 热尔曼·欧坦人 " +
    "于格·阿尔勒人 于戈·阿尔勒人 于格·普罗旺斯人 雷蒙·普罗旺斯人 阿方索·莱昂人 费尔南多·莱昂人 桑乔·莱昂人 " +
    "乌拉卡·莱昂人 埃尔维拉·莱昂人 阿方索·阿斯图里亚斯人 玛蒂尔德·托斯卡纳人 贝亚特丽切·托斯卡纳人 " +
    "弗朗西斯科·希门尼斯 安德烈斯·金塔纳 安东尼奥·曼奇尼 薇拉·帕夫洛娃 塞缪尔·休斯 米歇尔·马丁 " +
    "贝亚特丽斯·索萨 加布里埃尔·梅迪纳 费尔南多·阿隆索 费尔南多·托雷斯 鲁伊·科斯塔 努诺·戈梅斯 " +
    "哈维尔·埃尔南德斯 保罗·罗西",
  // Russia: the ballerina Anna Pavlova, the physiologist Ivan Pavlov, the radio's Alexander Popov, the admiral
  // Nikolai Kuznetsov, the chemist Nikolai Semyonov and the physicist Pyotr Lebedev.
  "安娜·帕夫洛娃 伊万·帕夫洛夫 亚历山大·波波夫 尼古拉·库兹涅佐夫 尼古拉·谢苗诺夫 彼得·列别捷夫",
  // Korea: singers, actors and politicians of our time, whose names the lists form in characters or, with another
  // character of the same sound, in Hangul and Latin (이지은, 정지훈, 배용준); the cartographer Kim Jeong-ho; the
  // diviner Abe no Ariyo.
  "尹恩惠 全智贤 金秀贤 李智恩 宋智恩 李东旭 郑智勋 裴容俊 安哲洙 金永哲 韩惠真 朴恩惠 李秀贤 金敏智 朴宇镇 " +
    "李成民 李俊浩 金俊浩 李恩珠 金正浩 阿部有世 " +
    // China: a Western Han scholar of the Guliang commentary.
    "蔡千秋",
  // The Sufi poet of Herat; an Australian actor (and a campaigner of the same
  // name); a Portuguese film star; a type designer; a novelist for children.
  "阿卜杜拉·安萨里 布赖恩·布朗 布莱恩·布朗 贝亚特丽斯·科斯塔 鲁道夫·科赫 米尔德丽德·泰勒",
  // The Prophet's household and companions, the Shia imams and the prophets by their fathers, as the Arabic
  // lists write them before the registers (ibn, bint) and after: the Prophet himself, Hasan and Husayn ibn
  // Ali, Zaynab bint Ali, Ali Zayn al-Abidin, Muhammad al-Baqir, Musa al-Kazim and his brother Ismail, Ali
  // al-Rida, Fatima and Ruqayya bint al-Husayn, Hafsa bint Umar and her brother Abdullah; Ismail, Ishaq and
  // Sulayman son of their fathers; the Barmakid vizier, the Almoravid emir, Ahmad Gran, Nur al-Din, the
  // kings of Jordan and Iraq and the ruler of Dubai.
  "穆罕默德·本·阿卜杜拉 哈桑·本·阿里 侯赛因·本·阿里 扎伊纳布·宾特·阿里 阿里·本·侯赛因 穆罕默德·本·阿里 " +
    "穆萨·本·贾法尔 伊斯梅尔·本·贾法尔 阿里·本·穆萨 法蒂玛·宾特·侯赛因 鲁卡娅·宾特·侯赛因 哈芙莎·宾特·奥马尔 " +
    "阿卜杜拉·本·奥马尔 伊斯梅尔·本·易卜拉欣 易斯哈格·本·易卜拉欣 苏莱曼·本·达伍德 叶海亚·本·哈立德 " +
    "阿里·本·优素福 艾哈迈德·本·易卜拉欣 努尔丁·马哈茂德 努尔丁·本·马哈茂德 阿卜杜拉·本·侯赛因 " +
    "阿卜杜拉·侯赛因 法伊萨尔·本·侯赛因 穆罕默德·本·拉希德 " +
    // The same as the South Asian Muslims' lists write them with bin: the Prophet, Muhammad al-Baqir, Ali
    // Zayn al-Abidin and the ruler of Dubai.
    "穆罕默德·宾·阿卜杜拉 穆罕默德·宾·阿里 阿里·宾·侯赛因 穆罕默德·宾·拉希德 " +
    // The same in Persian, where a woman is her father's daughter: Zahra daughter of Mohammad, Husayn and
    // Hasan sons of Ali, Ali son of Husayn, Muhammad son of Ali, Fatima daughter of Husayn; and Iran's famous
    // of our time (a footballer, the Guards' commander, a footballer of the national side).
    "扎赫拉·穆罕默德之女 侯赛因·阿里之子 哈桑·阿里之子 阿里·侯赛因之子 穆罕默德·阿里之子 法蒂梅·侯赛因之女 " +
    "阿里·卡里米 穆赫辛·礼萨伊 卡里姆·巴盖里",
  // Turkey: Yıldırım Bayezid, the founder of Albania, a journalist and minister; a singer, the Koç family's
  // heads, an actor, ministers and a mayor of our time.
  "巴耶济德·耶尔德勒姆 伊斯梅尔·凯末尔 阿里·凯末尔 艾哈迈特·卡亚 阿里·科奇 穆斯塔法·科奇 穆拉特·耶尔德勒姆 " +
    "厄梅尔·切利克 侯赛因·切利克 法特玛·沙欣",
  // The United States: presidents and their families, founders, a chief justice and members of Congress, a
  // mayor and an adviser; singers, actors, athletes, writers and a captain; a businessman, a travel agent,
  // an abolitionist and the founder of the Latter Day Saints.
  "安德鲁·约翰逊 阿比盖尔·亚当斯 塞缪尔·亚当斯 伊桑·艾伦 约翰·罗伯茨 约翰·刘易斯 " +
    "苏珊·柯林斯 埃里克·亚当斯 斯蒂芬·米勒 詹姆斯·贝克 乔治·米切尔 约瑟夫·史密斯 约翰·布朗 " +
    "迈克尔·约翰逊 迈克尔·穆尔 迈克尔·柯林斯 大卫·罗宾逊 詹姆斯·布朗 詹姆斯·泰勒 詹姆斯·库克 詹姆斯·沃森 " +
    "詹姆斯·斯图尔特 约翰·威廉姆斯 约翰·威廉斯 罗伯特·约翰逊 理查德·哈里斯 安东尼·戴维斯 保罗·沃克 " +
    "布莱恩·威尔逊 布赖恩·威尔逊 塞缪尔·杰克逊 以利亚·伍德 艾玛·罗伯茨 艾玛·汤普森 伊丽莎白·泰勒 " +
    "贝蒂·怀特 玛格丽特·米切尔 米歇尔·威廉姆斯 多萝西·帕克 凯瑟琳·特纳 艾米·亚当斯 安吉拉·戴维斯 " +
    "帕梅拉·安德森 格蕾丝·凯利 莉莉·艾伦 加里·库珀 保罗·艾伦 托马斯·库克 理查德·赖特 玛丽·罗宾逊 " +
    "乔治·琼斯 查尔斯·泰勒 罗伯特·史密斯",
  // Britain and Ireland: Dr Johnson, a writer of science fiction, a novelist, poets and a designer, a
  // singer, a character of fiction and of television; High Kings and kings of Ireland (Turlough O'Connor
  // and O'Brien, Dermot MacMurrough, Domnall mac Áedo, Áed Findliath, Cathal Crobhdearg), Brian Boru's
  // queen Gormflaith; a footballer, a cyclist, a businessman and a Taoiseach.
  "塞缪尔·约翰逊 亚瑟·克拉克 帕特里克·怀特 托马斯·格雷 威廉·莫里斯 利亚姆·加拉格尔 爱丽丝·沃克 " +
    "爱丽丝·库珀 布丽吉德·琼斯 沃尔特·怀特 托伊尔德尔巴赫·奥·孔胡瓦尔 托伊尔德尔巴赫·奥·布里安 " +
    "多纳尔·奥·布里安 科尔马克·麦克·卡尔希 迪亚尔米德·穆尔哈德之子 多姆纳尔·艾德之子 尼尔·艾德之子 " +
    "艾德·尼尔之子 卡哈尔·奥·孔胡瓦尔 戈尔姆莱斯·穆尔哈德之女 尼尔·奎因 肖恩·凯利 丹尼斯·奥布赖恩 " +
    "迈克尔·马丁",
  // Spain, Portugal and Spanish America: a martyred archbishop, a poet, a trumpeter, baseball players,
  // footballers and coaches; the constable and saint, the navigator of Brazil, a mathematician, a prime
  // minister, Olympic champions, a film-maker and a composer; the "John Doe" of the Philippines, a singer
  // and an actress.
  "奥斯卡·罗梅罗 米格尔·埃尔南德斯 阿图罗·桑多瓦尔 达维德·奥尔蒂斯 佩德罗·马丁内斯 劳尔·希门尼斯 " +
    "米格尔·埃雷拉 埃克托尔·埃雷拉 爱德华多·巴尔加斯 努诺·阿尔瓦里斯 佩德罗·阿尔瓦里斯 佩德罗·努内斯 " +
    "阿丰索·科斯塔 安东尼奥·科斯塔 卡洛斯·洛佩什 费尔南达·里贝罗 费尔南多·桑托斯 曼努埃尔·奥利维拉 " +
    "卡洛斯·戈梅斯 胡安·德拉克鲁斯 克里斯蒂安·包蒂斯塔 安杰莉卡·潘加尼班",
  // France and Italy: actors, a tightrope walker, a singer and a novelist; the carmaker, a painter, a
  // footballer and a presenter, and the "John Doe" of Italian forms (Mario Rossi).
  "皮埃尔·里夏尔 菲利普·珀蒂 让娜·莫罗 西蒙娜·西蒙 保罗·西蒙 克洛德·西蒙 米歇尔·西蒙 恩佐·费拉里 " +
    "朱利奥·罗马诺 朱塞佩·罗西 卡洛·孔蒂 马里奥·罗西",
  // Central and Northern Europe: footballers, an architect, a conductor, the Gestapo's chief and a
  // chancellor, Hitler's wife, Prussia's prime minister and an Austrian socialist; the "John Doe" of Polish
  // forms; a fighter, and Hungary's film-maker.
  "托马斯·米勒 格哈德·米勒 奥托·瓦格纳 汉斯·里希特 海因里希·米勒 赫尔曼·米勒 埃娃·布劳恩 奥托·布劳恩 " +
    "奥托·鲍尔 扬·科瓦尔斯基 扬·诺瓦克 伊日·普罗哈兹卡 伊什特万·萨博",
  // Russia and Ukraine: the "John Doe" of Russian forms, the physiologist, the inventor of the radio, a
  // minister, an actor, the boy of the Soviet legend, a clown and a banker, a ballerina, a tennis player and
  // a hurdler; an ambassador.
  "伊万·伊万诺夫 伊凡·伊万诺夫 伊万·彼得罗夫 伊凡·彼得罗夫 伊万·帕夫洛夫 伊凡·帕夫洛夫 亚历山大·波波夫 " +
    "谢尔盖·伊万诺夫 亚历山大·彼得罗夫 帕维尔·莫罗佐夫 奥列格·波波夫 亚历山大·列别捷夫 安娜·帕夫洛娃 " +
    "斯维特兰娜·库兹涅佐娃 塔季扬娜·列别捷娃 安德里·梅尔尼克",
  // Japan and Korea: the commander of Unit 731, an enka singer, an actress, a drugstore chain's founder,
  // Nobel laureates, a pitcher, a coach, an actor, a fugitive and an actress; Hong Gil-dong and the "John
  // Doe" and "Jane Doe" of Korean forms (Kim Cheol-su, Kim Yeong-hui), Kim Yu-sin, Kim Chun-chu, Gang
  // Gam-chan, Queen Seondeok's own name; actors, a singer and a president's wife.
  "石井四郎 小林幸子 长谷川京子 松本清 铃木昭 小林诚 前田健太 冈田武 阿部浩 福田和子 伊藤美咲 " +
    "洪吉东 金哲洙 金英姬 金庾信 金春秋 姜邯赞 金德曼 崔敏洙 权相宇 安在贤 朴智勋 李顺子",
  // China and Vietnam: a finance minister, a general, an architect, a physicist, singers and actors, the
  // Jack Ma and Li Ning of our time, Lenovo's head, a novelist, athletes, the envoy Su Wu, the poet Chen
  // Shidao, Koxinga, and the "Xiao Ming" of Chinese school books; Lý Thường Kiệt, the Trần princes and
  // regent, a president, the last president of the South, a mathematician, a marshal and a footballer.
  "宋子文 李宗仁 梁思成 杨振宁 林俊杰 赵薇 李宁 马云 杨元庆 余华 苏武 黄晓明 赵丽颖 王俊凯 张怡宁 许海峰 " +
    "范志毅 王小明 陈师道 郑成功 李常杰 陈光启 陈庆余 陈守度 陈光朝 黎德英 杨文明 吴宝珠 阮文成 潘文德",
  // South Asia: actors and film-makers, a golfer, the Maharaja of Kashmir, a statesman, a freedom fighter,
  // the author of the Panchatantra, poets and a novelist, a chief minister, politicians and a businessman;
  // a Tamil leader of the freedom movement; cricketers, a squash champion, a businessman and actors of
  // Pakistan and India.
  "阿琼·卡普尔 拉姆·卡普尔 克里希纳·梅农 维杰·辛格 哈里·辛格 阿肖克·库马尔 悉达多·马尔霍特拉 " +
    "钱德拉·博斯 马赫什·巴特 维克拉姆·巴特 拉胡尔·博斯 米拉·奈尔 雷卡·古普塔 卡马拉·达斯 阿尼塔·德赛 " +
    "里娅·森 普雅·巴特 拉妮·穆克吉 妮哈·夏尔马 阿琼·辛格 维什努·夏尔马 乌莎·梅赫塔 阿尼尔·阿格拉瓦尔 " +
    "奇丹巴拉姆·皮莱 拉希德·汗 沙希德·汗 贾汉吉尔·汗 萨利姆·马利克 尤素福·汗 法鲁克·谢赫 贾维德·谢赫 " +
    "希娜·汗 阿西夫·阿里 塔里克·阿里",
  // Greece and Rome: Cleon, Lysias, Callias, Menander, Diogenes of Apollonia, Andronicus of Rhodes and
  // Theophilus of Antioch; Catullus, Nero's father and Nero, Galba, Torquatus, Marcellus, Lucretius,
  // Lucullus, Commodus, Sextus Pompey, Drusus, Agricola, Frontinus, Cicero's brother, Publicola, Martial,
  // Clodius; Agrippina, Julia, Octavia and Antonia the Elder and the Younger, and Pilate's wife.
  "克莱翁·雅典人 利西亚斯·雅典人 卡利亚斯·雅典人 米南德罗斯·雅典人 狄奥根尼·阿波罗尼亚人 " +
    "安德罗尼科斯·罗得岛人 塞奥菲洛斯·安条克人 盖乌斯·瓦莱里乌斯 卢修斯·多米提乌斯 格奈乌斯·多米提乌斯 " +
    "塞尔维乌斯·苏尔皮基乌斯 提图斯·曼利乌斯 马库斯·克劳狄乌斯 提图斯·卢克雷提乌斯 卢修斯·李锡尼乌斯 " +
    "卢修斯·奥勒留 塞克斯图斯·庞培乌斯 马库斯·李维乌斯 格奈乌斯·尤利乌斯 塞克斯图斯·尤利乌斯 昆图斯·图利乌斯 " +
    "普布利乌斯·瓦莱里乌斯 马库斯·瓦莱里乌斯 普布利乌斯·克劳狄乌斯 阿格里皮娜·米诺尔 阿格里皮娜·马约尔 " +
    "尤利娅·马约尔 尤利娅·米诺尔 奥克塔维娅·米诺尔 安东尼娅·米诺尔 安东尼娅·马约尔 克劳迪娅·普罗库拉",
  // Africa: Mali's first president, a photographer, a minister and a singer, Senegal's prime minister, the
  // man killed by New York's police, Achebe's Obi Okonkwo, a basketball player, a philosopher and a coach
  // of Ghana, and a Nollywood actor.
  "莫迪博·凯塔 塞杜·凯塔 阿米纳塔·特劳雷 法图玛塔·迪亚瓦拉 阿米纳塔·图雷 阿马杜·迪亚洛 奥比·奥孔库沃 " +
    "埃梅卡·奥卡福 夸梅·阿皮亚 夸西·阿皮亚 费米·阿德巴约",
  // More of the Prophet's kin and companions by their fathers: Khalid ibn Said, Abdullah ibn Jafar (Zaynab's
  // husband), Fatima Masumeh of Qom and her brother Ahmad (Shah Cheragh), al-Khwarizmi, the Druze founder;
  // Egypt's famous of the last century (the young man whose death began 2011, a thinker, a historian, the
  // journalist brothers), Faisal I, a Kabyle writer; Iran's prime minister of the 1980s, Rafsanjani's kin and
  // Shah Abbas by his house; a scholar of Kenya and Tanzania's president.
  "哈立德·本·赛义德 哈立德·赛义德 阿卜杜拉·本·贾法尔 法蒂玛·宾特·穆萨 艾哈迈德·本·穆萨 穆罕默德·本·穆萨 " +
    "哈姆扎·本·阿里 穆斯塔法·马哈茂德 艾哈迈德·阿明 穆斯塔法·阿明 阿里·阿明 法伊萨尔·侯赛因 法德玛·阿姆鲁什 " +
    "侯赛因·穆萨维 穆罕默德·哈希米 梅赫迪·哈希米 阿巴斯·萨法维 阿里·马兹鲁伊 阿里·姆维尼",
  // China and Japan, more: an emperor of Jin, Wang Yangming, a Ming grand secretary, poets, a Song chancellor
  // and a general, leaders of our time and a foreign minister (秦刚, as a Japanese name too), a physicist,
  // singers, actors and actresses, a salesman and a speaker, table-tennis champions; Japan's actors and
  // actresses, a novelist (Hayashi Fumiko in Latin letters) and a singer.
  "司马炎 王守仁 李东阳 孟浩然 杜牧 文彦博 杨延昭 陈云 乔石 贾庆林 秦刚 潘建伟 蔡琴 陈慧琳 张家辉 梁家辉 " +
    "周慧敏 朱茵 刘嘉玲 李嘉欣 许冠杰 徐小凤 王志文 陈建斌 李佳琦 罗振宇 刘诗雯 丁宁 蔡振华 李晓霞 " +
    "藤田进 林文子 竹内裕子 田中裕子 山口达也 藤原达也 高桥爱",
  // China and Korea since 1949, whose names the modern lists form in characters or, with another character of
  // the same sound, in Latin letters: Hong Kong's chief executives, Taiwan's vice presidents and a speaker of
  // its parliament, the premier Zhao Ziyang, the marshal Liu Bocheng, Xi Jinping's wife and a vice president;
  // a high jumper, a snooker player, a swimmer and a table-tennis coach; singers, actors and actresses of the
  // mainland, Taiwan and Hong Kong (Zhang Ziyi, whose 章 the lists lack, also as the lists write her sounds); a
  // founder; Korea's first woman prime minister and a Korean actor.
  "董建华 李家超 吕秀莲 萧美琴 赵紫阳 刘伯承 彭丽媛 曾庆红 朱建华 丁俊晖 叶诗文 刘国梁 罗志祥 林青霞 蔡徐坤 " +
    "蔡依林 周子瑜 章子怡 张子怡 刘若英 刘青云 林志玲 杨国强 韩国瑜 韩明淑 宋康昊",
  // The English-speaking world, more: a senator, a prime minister of Canada, a novelist, a film-maker,
  // Sherlock Holmes's friend, actors, a singer, the young man of Ferguson, the painter, the explorer with
  // Lewis, the pilot who became a samurai, a bookmaker, a columnist, a novelist, a photographer, the tiger of
  // Life of Pi, the maker of Mad Max, a basketball player, a physicist, an anchor, a governor and a boxer;
  // Spain, Portugal and their Americas: the labour leader, Portugal's dictator, a goalkeeper and an
  // actress; an architect of Vienna, a Dutch singer, a Danish merchant; an Indian cricketer and a doctor.
  "约翰·爱德华兹 约翰·卡特 约翰·特纳 约翰·格林 约翰·休斯 约翰·沃森 罗伯特·泰勒 罗伯特·凯利 迈克尔·布朗 " +
    "威廉·特纳 威廉·克拉克 威廉·亚当斯 威廉·希尔 大卫·布鲁克斯 大卫·米切尔 大卫·贝利 大卫·格雷 理查德·帕克 " +
    "乔治·米勒 安东尼·爱德华兹 布莱恩·考克斯 布赖恩·威廉斯 布莱恩·威廉姆斯 斯科特·沃克 亨利·库珀 " +
    "塞萨尔·查韦斯 安东尼奥·萨拉萨尔 埃米利亚诺·马丁内斯 维罗妮卡·卡斯特罗 约瑟夫·霍夫曼 扬·斯米特 拉尔斯·拉森 " +
    "阿米特·米什拉 桑杰·古普塔",
  // England's kings, queens and earls by their house or kingdom: Alfred the Great, Æthelflæd, Lady of the
  // Mercians, Leofric and Lady Godiva, Earl Godwin, Edith, the Confessor's queen, the Fair Maid of Kent,
  // Richard, Duke of York, Edward IV, Elizabeth of York and her aunt Margaret, and the Duke of Edinburgh.
  "阿尔弗雷德·威塞克斯人 埃塞尔弗莱德·麦西亚人 埃塞尔弗莱德·威塞克斯人 利奥弗里克·麦西亚人 戈德吉富·麦西亚人 " +
    "戈德温·威塞克斯人 伊迪丝·威塞克斯人 琼·肯特人 理查德·约克人 爱德华·约克人 伊丽莎白·约克人 玛格丽特·约克人 " +
    "爱德华·威塞克斯人",
  // Egypt and the Greek and Jewish worlds by their city or father: the sage Ptahhotep, the explorer Harkhuf,
  // the vizier Rekhmire and Nebamun of the painted tomb; Hero, Ptolemy, Cleopatra, Saint Thaïs, the patriarchs
  // Peter and Dionysius, John the Almsgiver, Macarius and Ammonius of Alexandria; Plato's father, the
  // peacemaker Philocrates and Aristophanes' Lysistrata of Athens; the apostles John and James, sons of
  // Zebedee, Simon Peter son of John, and James son of Joseph.
  "普塔霍特普·孟菲斯人 哈尔胡夫·象岛人 雷赫米尔·底比斯人 内巴蒙·底比斯人 赫隆·亚历山大里亚人 托勒密·亚历山大里亚人 " +
    "克莱奥帕特拉·亚历山大里亚人 塔伊斯·亚历山大里亚人 彼得罗斯·亚历山大里亚人 狄俄尼修斯·亚历山大里亚人 " +
    "约安尼斯·亚历山大里亚人 马卡里奥斯·亚历山大里亚人 阿蒙尼奥斯·亚历山大里亚人 阿里斯通·雅典人 " +
    "菲洛克拉提斯·雅典人 吕西斯特拉忒·雅典人 约哈南·扎卜迪之子 雅各布·扎卜迪之子 舍姆翁·约哈南之子 雅各布·约瑟之子",
  // The Prophet's daughter, the martyr of Karbala, Darius's general at Marathon, the founder of Oman's dynasty.
  "法蒂梅·穆罕默德之女 阿巴斯·阿里之子 达提亚·米底人 艾哈迈德·本·赛义德",
  // The Prophet and his household as the Arabic lists form them with ibn and bint: his daughters and his son,
  // Ali's children (Zaynab, Hasan, Husayn), the imams of Husayn's line (Zayn al-Abidin, Jafar al-Sadiq, Musa
  // al-Kazim, Ali al-Rida), Umar's son and daughter, and Jafar's son Abdullah, Zaynab's husband.
  "穆罕默德·本·阿卜杜拉 法蒂玛·宾特·穆罕默德 扎伊纳布·宾特·穆罕默德 鲁卡娅·宾特·穆罕默德 易卜拉欣·本·穆罕默德 " +
    "扎伊纳布·宾特·阿里 哈桑·本·阿里 侯赛因·本·阿里 阿里·本·侯赛因 贾法尔·本·穆罕默德 穆萨·本·贾法尔 " +
    "阿里·本·穆萨 阿卜杜拉·本·奥马尔 哈芙莎·宾特·奥马尔 阿卜杜拉·本·贾法尔",
  // Early medieval and Renaissance Europe: Alfred the Great and his daughter Æthelflæd, Lady of the Mercians, by
  // their house and her land; Earl Godwin of Wessex and his daughter Edith, the Confessor's queen; Earl Leofric of
  // Mercia and his wife Godgifu (Lady Godiva); Hugh of Arles, King of Italy; the sculptor Giovanni da Nola; Pietro
  // Aretino, the writer of Arezzo; and Prince Edward, Earl of Wessex. The house of Wessex by its older name, the
  // Gewisse, which the lists give it before 519; Guntram, the Merovingian king whose seat was Chalon.
  "阿尔弗雷德·格维塞人 埃塞尔弗莱德·格维塞人 戈德温·格维塞人 伊迪丝·格维塞人 爱德华·格维塞人 贡特拉姆努斯·沙隆人 " +
    "贡特朗·沙隆人",
  "阿尔弗雷德·威塞克斯人 埃塞尔弗莱德·威塞克斯人 埃塞尔弗莱德·麦西亚人 戈德温·威塞克斯人 伊迪丝·威塞克斯人 " +
    "利奥弗里克·麦西亚人 戈德吉富·麦西亚人 于格·阿尔勒人 胡戈·阿尔勒人 乔瓦尼·诺拉人 彼得罗·阿雷佐人 爱德华·威塞克斯人",
  // Minamoto no Hikaru, a son of an emperor and Minister of the Right (and the Shining Genji's name); Zulfiqar
  // Khan, the Mughal grand vizier of the Deccan wars; Enzo Bianchi, the founder of the Bose community; Edith
  // (Ealdgyth) of Mercia, Harold II's queen.
  "源光 祖勒菲卡尔·汗 恩佐·比安基 伊迪丝·麦西亚人",
  // St Editha (Eadgyth) of Tamworth, whose church the town bears.
  "埃德吉丝·塔姆沃思人 伊迪丝·塔姆沃思人",
  // The same kings, queens and earls of the house of Wessex in the Old English forms the lists give before 1100
  // (Ælfred, Eadweard, Eadgyth, Godwine), by the kingdom and by its older name; Eadmund for Edmund I and Edmund
  // Ironside.
  "埃尔夫雷德·威塞克斯人 埃尔夫雷德·格维塞人 埃德沃德·威塞克斯人 埃德沃德·格维塞人 埃德吉丝·威塞克斯人 " +
    "埃德吉丝·格维塞人 戈德维内·威塞克斯人 埃德蒙德·威塞克斯人 埃德蒙德·格维塞人",
  // William of Norwich, the boy whose death in 1144 began the blood libel.
  "威廉·诺里奇人",
  // Ali's daughters Fatima and Ruqayya, in the Arabic and the Persian forms; the actresses Linda Gray (of Dallas)
  // and Vera Vasilyeva; the Almoravid emir Tashfin ibn Ali; the baseball player Pablo Sandoval; Elvira García, queen
  // of León; Yamada Goro, the television commentator; Judit Varga, the minister; Olga Smirnova, the ballerina;
  // Gordiya, Bahram Chobin's sister, of the Parthian house of Mihran.
  "法蒂玛·宾特·阿里 鲁卡娅·宾特·阿里 法蒂梅·阿里之女 琳达·格雷 薇拉·瓦西里耶娃 塔什芬·本·阿里 帕布罗·桑多瓦尔 " +
    "埃尔维拉·加西亚 山田五郎 尤迪特·瓦尔加 奥尔加·斯米尔诺娃 古尔达亚·帕提亚人",
  // Wu Feng of the Alishan legend, whom every reader in Taiwan knows.
  "吴凤",
];

/**
 * Full names of well-known people in Latin letters, as the cultures' lists
 * spell them, separated by ";": a name any of the lists can form, in any
 * writing of its sounds, reads as that person in every language of Latin
 * letters and in those that write the sounds.
 */
export const famousLatinNames: readonly string[] = [
  // Chinese, every age, in pinyin (any characters of the same sounds): emperors, empresses and consorts, generals,
  // chancellors, philosophers, poets and painters, leaders, scientists, actors, singers and athletes of our time,
  // heroes of the novels, and the Zhang San and Li Si of Chinese.
  "Sima Qian;Sima Yi;Sima Yan;Sima Zhao;Sima Shi;Sima Xiangru;Sima Guang;Zhang Yi;Zhang Qian;" +
    "Zhang Liang;Zhang Heng;Zhang Fei;Zhang Jue;Zhang Liao;Zhang Zhongjing;Liu Bang;Liu Bei;Liu Che;" +
    "Liu Xiu;Liu Shan;Liu Biao;Liu Xie;Liu Yu;Cao Cao;Cao Pi;Cao Zhi;Cao Rui;Cao Chong;Cao Ren;Sun Quan;" +
    "Sun Ce;Sun Jian;Sun Wu;Sun Bin;Sun Shangxiang;Zhou Yu;Lü Bu;Lü Meng;Lü Buwei;Lü Zhi;Jiang Ziya;" +
    "Jiang Shang;Jiang Wei;Zhao Yun;Zhao Gao;Zhao Feiyan;Zhao Kuo;Ma Chao;Ma Teng;Ma Su;Ma Yuan;" +
    "Huang Zhong;Huang Gai;Han Xin;Han Fei;Xiao He;Cao Shen;Chen Sheng;Wu Guang;Chen Ping;Chen Shou;" +
    "Dong Zhuo;Dong Zhongshu;Yuan Shao;Yuan Shu;Wang Mang;Wang Xizhi;Wang Xianzhi;Wang Zhaojun;" +
    "Wang Chong;Wang Bi;Wang Yun;Wang Dao;Wang Jian;Xie An;Xie Xuan;Xie Lingyun;Xie Daoyun;Cai Lun;" +
    "Cai Wenji;Cai Yan;Cai Yong;Meng Ke;Meng Tian;Meng Huo;Li Si;Li Guang;Li Ling;Li Bing;Li Er;Li Mu;" +
    "Bai Qi;Wu Qi;Wu Zixu;Fan Li;Fan Zeng;Su Qin;Su Wu;Jia Yi;Jia Chong;Jia Nanfeng;Tian Ji;Tian Dan;" +
    "Xu Fu;Xu Shen;Zheng Xuan;Lu Su;Lu Xun;Lu Ji;Yu Ji;Zhou Yafu;Deng Ai;Guo Jia;Xu Shu;Xu Huang;Xu Chu;" +
    "Wei Yan;Wei Qing;Wei Zifu;Ma Liang;Jiang Wan;Yang Xiu;Yang Xiong;Shi Le;Liu Yuan;Wang Dun;Li Bai;" +
    "Du Fu;Bai Juyi;Wang Wei;Meng Haoran;Li Shangyin;Du Mu;Wang Bo;Li He;Han Yu;Liu Zongyuan;Yuan Zhen;" +
    "Wang Changling;Gao Shi;Wang Zhihuan;He Zhizhang;Chen Zi'ang;Zhang Ji;Zhang Jiuling;Wen Tingyun;" +
    "Li Yu;Li Qingzhao;Su Shi;Su Dongpo;Su Xun;Su Zhe;Ouyang Xiu;Ouyang Xun;Wang Anshi;Zeng Gong;Lu You;" +
    "Yang Wanli;Fan Chengda;Fan Zhongyan;Liu Yong;Huang Tingjian;Cai Xiang;Cai Jing;Qin Hui;Han Shizhong;" +
    "Liang Hongyu;Zhou Dunyi;Cheng Hao;Cheng Yi;Zhu Xi;Lu Jiuyuan;Wang Yangming;Wang Shouren;Li Shizhen;" +
    "Song Yingxing;Xu Guangqi;Xu Xiake;Shen Kuo;Su Song;Guo Shoujing;Huang Daopo;Wang Shifu;Tang Xianzu;" +
    "Cao Xueqin;Wu Cheng'en;Luo Guanzhong;Shi Nai'an;Wu Jingzi;Yuan Mei;Zheng Banqiao;Tang Yin;Tang Bohu;" +
    "Wen Zhengming;Shen Zhou;Qiu Ying;Dong Qichang;Zhao Mengfu;Huang Gongwang;Wang Ximeng;Zhang Zeduan;" +
    "Wu Daozi;Liu Gongquan;Zhang Xu;Li Yuan;Li Shimin;Li Zhi;Li Longji;Wu Zetian;Wu Zhao;Yang Jian;" +
    "Yang Guang;Yang Guifei;Yang Yuhuan;Zhao Kuangyin;Zhao Kuangyi;Zhao Ji;Zhao Gou;Zhu Yuanzhang;Zhu Di;" +
    "Zhu Houzhao;Zhu Youjian;Zhu Wen;Xiao Yan;Xiao Tong;Qian Liu;Li Zicheng;Zhang Xianzhong;Wu Sangui;" +
    "Huang Chao;Zheng Chenggong;Zheng He;Zheng Zhilong;Yu Qian;Zhang Juzheng;Wei Zhongxian;Liu Jin;" +
    "Qi Jiguang;Yuan Chonghuan;Shi Kefa;He Shen;Lin Zexu;Zeng Guofan;Li Hongzhang;Yang Xiuqing;Shi Dakai;" +
    "Liang Qichao;Tan Sitong;Zhang Zhidong;Yuan Shikai;Sun Zhongshan;Sun Wen;Sun Yixian;Huang Xing;" +
    "Song Jiaoren;Cai E;Qiu Jin;Wei Zheng;Fang Xuanling;Du Ruhui;Guo Ziyi;Li Jing;Qin Qiong;Qin Shubao;" +
    "Cheng Yaojin;Shi Siming;Song Jiang;Wu Song;Lin Chong;Lu Zhishen;Li Kui;Wu Yong;Sun Wukong;Zhu Bajie;" +
    "Jia Baoyu;Lin Daiyu;Wang Xifeng;Pan Jinlian;Wu Dalang;Liang Shanbo;Zhu Yingtai;Bai Suzhen;Xu Xian;" +
    "Yang Yanzhao;Yang Ye;Zhang Sanfeng;Wang Chongyang;Huang Feihong;Fang Shiyu;Chen Yuanyuan;" +
    "Li Xiangjun;Liu Rushi;Dong Xiaowan;Su Xiaoxiao;Yu Xuanji;Zhu Da;Shi Tao;Qian Qianyi;Huang Zongxi;" +
    "Wang Fuzhi;Dai Zhen;Xu Da;Chang Yuchun;Hu Weiyong;Fang Xiaoru;Liu Bowen;Deng Shichang;Ding Ruchang;" +
    "Liu Yongfu;Li Lianying;Wang Guowei;Cai Yuanpei;Zhou Enlai;Liu Shaoqi;Zhu De;Deng Xiaoping;Chen Yun;" +
    "Peng Dehuai;Lin Biao;He Long;Chen Yi;Ye Jianying;Liu Bocheng;Xu Xiangqian;Luo Ronghuan;Su Yu;" +
    "Li Xiannian;Yang Shangkun;Hu Yaobang;Zhao Ziyang;Jiang Zemin;Li Peng;Zhu Rongji;Hu Jintao;" +
    "Wen Jiabao;Li Keqiang;Li Qiang;Wang Qishan;Wang Huning;Zhao Leji;Han Zheng;Cai Qi;Ding Xuexiang;" +
    "Wang Yi;Qin Gang;Zhou Yongkang;Liu He;Yang Jiechi;Sun Zhengcai;Jiang Qing;Wang Hongwen;" +
    "Zhang Chunqiao;Yao Wenyuan;Chen Boda;Wang Dongxing;Chen Duxiu;Li Dazhao;Zhang Guotao;Zhang Wentian;" +
    "Ren Bishi;Deng Yingchao;Song Qingling;Song Meiling;Song Ailing;Song Ziwen;Jiang Jieshi;" +
    "Jiang Zhongzheng;Jiang Jingguo;Wang Jingwei;Wang Zhaoming;Hu Hanmin;Liao Zhongkai;He Xiangning;" +
    "Chen Jiongming;Zhang Zuolin;Zhang Xueliang;Feng Yuxiang;Wu Peifu;Li Zongren;Bai Chongxi;Du Yuming;" +
    "Hu Zongnan;Dai Li;Sun Liren;Zhang Lingfu;Li Denghui;Chen Shuibian;Ma Yingjiu;Cai Yingwen;Lai Qingde;" +
    "Han Guoyu;Song Chuyu;Zhu Lilun;Hou Youyi;Dong Jianhua;Liang Zhenying;Li Jiachao;Li Guangyao;" +
    "Li Xianlong;Guo Moruo;Cao Yu;Shen Congwen;Hu Shi;Xu Zhimo;Wen Yiduo;Zhu Ziqing;Ding Ling;Xiao Hong;" +
    "Zhang Ailing;Qian Zhongshu;Yang Jiang;Lin Huiyin;Liang Sicheng;Lin Yutang;Zhou Zuoren;Yu Dafu;" +
    "Yu Hua;Su Tong;Jia Pingwa;Wang Shuo;Wang Xiaobo;Liu Cixin;Wang Meng;Liu Zhenyun;Chen Zhongshi;" +
    "Lu Yao;Gao Xingjian;Yu Guangzhong;Bai Xianyong;Chen Yinke;Liang Shuming;Feng Youlan;Qian Mu;" +
    "Zhao Yuanren;Ye Shengtao;Qian Xuesen;Qian Sanqiang;Qian Weichang;Deng Jiaxian;Yang Zhenning;" +
    "Li Zhengdao;Ding Zhaozhong;Cui Qi;Gao Kun;Yuan Longping;Chen Jingrun;Wu Jianxiong;Zhu Kezhen;" +
    "Li Siguang;Li Wenliang;Pan Jianwei;Shi Yigong;Yao Qizhi;Qiu Chengtong;Chen Xingshen;Xu Beihong;" +
    "Qi Baishi;Zhang Daqian;Huang Binhong;Wu Guanzhong;Lin Fengmian;Li Keran;Pan Tianshou;Feng Zikai;" +
    "Wu Changshuo;Zhang Yimou;Chen Kaige;Feng Xiaogang;Jia Zhangke;Wang Jiawei;Li An;Wu Yusen;Xu Ke;" +
    "Zhou Xingchi;Cheng Long;Li Xiaolong;Li Lianjie;Zhou Runfa;Liang Chaowei;Liu Dehua;Zhang Xueyou;" +
    "Guo Fucheng;Li Ming;Zhang Guorong;Deng Lijun;Wang Fei;Zhou Jielun;Cai Yilin;Lin Junjie;Chen Yixun;" +
    "Han Hong;Liu Huan;Cui Jian;Wang Feng;Zhou Xun;Zhang Ziyi;Gong Li;Zhao Wei;Fan Bingbing;Zhou Dongyu;" +
    "Yang Mi;Zhao Liying;Liu Yifei;Liu Shishi;Yang Ying;Huang Xiaoming;Deng Chao;Wu Jing;Hu Ge;Xiao Zhan;" +
    "Wang Yibo;Cai Xukun;Yi Yangqianxi;Wang Junkai;Lu Han;Wu Yifan;Huang Zitao;Zhang Yixing;Lin Qingxia;" +
    "Zhang Manyu;Liu Jialing;Zhou Huimin;Li Jiaxin;Zhang Bozhi;Xie Tingfeng;Chen Guanxi;Wu Yanzu;" +
    "Jin Chengwu;Hu Die;Zhou Xuan;Lin Dai;Jiang Wen;Chen Daoming;Zhang Guoli;Tang Guoqiang;Liu Xiaoqing;" +
    "Chen Chong;Zhao Benshan;Song Dandan;Zhu Jun;Dong Qing;Bai Yansong;Cui Yongyuan;Yang Lan;Li Yundi;" +
    "Tan Dun;Ma Youyou;Li Yuchun;Zhang Liangying;Tan Weiwei;Deng Ziqi;Wang Lihong;Luo Dayou;Li Zongsheng;" +
    "Zhang Huimei;Ren Xianqi;Zhou Shen;Song Zuying;Peng Liyuan;Dong Wenhua;Guo Lanying;Yao Ming;" +
    "Liu Xiang;Li Na;Lin Dan;Li Ning;Guo Jingjing;Deng Yaping;Wang Hao;Zhang Yining;Ma Long;Zhang Jike;" +
    "Xu Xin;Fan Zhendong;Wang Chuqin;Sun Yingsha;Chen Meng;Ding Ning;Liu Guoliang;Wang Nan;Wang Liqin;" +
    "Ma Lin;Li Xiaoxia;Chen Yibing;Yang Wei;Li Xiaopeng;Zhu Ting;Sun Yang;Ye Shiwen;Zhang Yufei;" +
    "Pan Zhanle;Wu Minxia;Gao Min;Tian Liang;Chen Yuxi;Sun Jihai;Fan Zhiyi;Wu Lei;Zheng Zhi;Wang Zhizhi;" +
    "Yi Jianlian;Su Bingtian;Xie Zhenye;Wu Dajing;Su Yiming;Yang Yang;Shen Xue;Zhao Hongbo;Ding Junhui;" +
    "Zheng Qinwen;Zhang Shuai;Peng Shuai;Zheng Jie;Chen Long;Zhao Yunlei;Xu Haifeng;Wang Yifu;Liu Xuan;" +
    "Cheng Fei;Wang Junxia;Xing Huina;Ye Qiaobo;Yang Liwei;Wang Yaping;Liu Yang;Ma Yun;Ma Huateng;" +
    "Li Yanhong;Ren Zhengfei;Liu Qiangdong;Zhang Yiming;Wang Jianlin;Huang Zheng;Ding Lei;Zhou Hongyi;" +
    "Liu Chuanzhi;Yang Yuanqing;Cao Dewang;He Xiangjian;Dong Mingzhu;Zhang Ruimin;Wang Chuanfu;" +
    "Zeng Yuqun;Li Shufu;Wang Xing;Zhang Chaoyang;Li Jiacheng;Guo Taiming;Zhang Zhongmou;Huang Renxun;" +
    "Su Zifeng;He Hongshen;Shao Yifu;Zhang Xin;Liu Xiaobo;Chen Guangcheng;Wang Dan;Fang Lizhi;Lin Zhao;" +
    "Zhang Zhixin;Huang Jiguang;Qiu Shaoyun;Dong Cunrui;Liu Hulan;Wang Jinxi;Zhang Haidi;Zhang San;" +
    "Wang Wu;Wei Xiaobao;Guo Jing;Huang Rong;Yang Guo;Zhang Wuji;Qiao Feng;Xu Zhu;Chen Jialuo;Li Xunhuan;" +
    "Lu Xiaofeng;Li Xiaoyao;Zhao Tao;Wen Tianxiang;Zhou Shuren;Jin Yong;Sun Simiao;Gao Lishi;" +
    "Yang Guozhong;Qin Liangyu;Ma Zhiyuan;Yang Kaihui;Zhao Yiman;Hou Baolin;Guo Degang;Shen Teng;" +
    "Meng Wanzhou;Xu Jiayin;Lin Zhiling",
  // Japan: a prime minister, artists, actors, singers, athletes, Nobel laureates, and the Yamada Taro of Japanese
  // forms.
  "Yamada Taro;Yamada Hanako;Suzuki Ichiro;Kimura Takuya;Abe Hiroshi;Yoshida Shigeru;Matsumoto Kiyoshi;" +
    "Murakami Takashi;Okada Takeshi;Kobayashi Makoto;Suzuki Akira;Suzuki Osamu;Watanabe Naomi;Ogawa Yoko;" +
    "Ono Yoko;Ishii Shiro;Takeuchi Yuko;Okamoto Taro;Matsuda Shota;Hasegawa Kazuo;Ito Kiyoshi;" +
    "Fujiwara Tatsuya;Nakamura Hikaru;Kobayashi Sachiko;Yamaguchi Yoshiko;Hayashi Fumiko;" +
    "Fujiwara no Maro;Abe Shinzo;Ito Hirobumi;Yoshida Shoin;Fujiwara no Michinaga;Kobayashi Issa;" +
    "Murakami Haruki;Murakami Ryu;Matsumoto Seicho;Matsumoto Hitoshi;Yamaguchi Momoe;Matsuda Seiko;" +
    "Watanabe Ken",
  // Korea: the kings, queens and generals of Silla and Goryeo, a president, prime ministers, actors and singers of
  // our time, and the Hong Gil-dong and Kim Cheol-su of Korean.
  "Hong Gil-dong;Kim Cheol-su;Ahn Cheol-su;Kim Yu-sin;Kim Chun-chu;Kang Gam-chan;Kim Deok-man;" +
    "Kim Mun-hui;Kim In-mun;Kim Dae-seong;Kim Jeong-ho;Kim Jeong-hui;Kim Jeong-suk;Park Jeong-hui;" +
    "Lee Ji-eun;Kim Ji-yeong;Kim Su-hyeon;Park Jin-yeong;Jeon Ji-hyeon;Yoon Eun-hye;Yoon Jeong-hui;" +
    "Han Myeong-suk;Lee So-yeon;Lee Jun-ho;Jeong Ji-hun;Lee Dong-uk;Lee Gwang-su;Kang Dae-seong;" +
    "Lee Byeong-hun;Bae Yong-jun;Son Hak-gyu;Jo Jae-hyeon;Kim Il-seong;Kim Jeong-il;Lee Seung-man;" +
    "Jeon Du-hwan;Kim Yeong-sam;Kim Dae-jung;Lee Myeong-bak;Park Geun-hye;Yoon Seok-yeol;Lee Jae-myeong;" +
    "Lee Sun-sin;Ahn Jung-geun;Ahn Chang-ho;Yoon Dong-ju;Jeong Yak-yong;Kim Hong-do;Lee Wan-yong;" +
    "Son Heung-min;Kim Yeon-a;Park Ji-seong;Jeon Jeong-guk;Lee Geon-hui;Jeong Ju-yeong",
  // Vietnam: the generals, princes and princesses of the Lý and Trần, and a president.
  "Lý Thường Kiệt;Trần Khánh Dư;Trần Quang Khải;Trần Thủ Độ;Trần Huyền Trân;Lý Phật Kim;Lê Đức Anh;" +
    "Trần Hưng Đạo;Trần Quốc Tuấn;Lý Công Uẩn;Lê Hoàn;Lê Lợi;Lê Quý Đôn;Trần Phú;Lý Tự Trọng;Lê Duẩn;" +
    "Lê Đức Thọ",
  // Britain and Ireland: writers, scientists, actors, singers, athletes, politicians, and characters of fiction.
  "Elizabeth Taylor;James Taylor;Charles Taylor;James Brown;John Brown;Brian Jones;Bridget Jones;" +
    "Brian Wilson;Richard Wilson;Edith Wilson;Samuel Johnson;Michael Johnson;Robert Johnson;Robert Smith;" +
    "John Williams;Hannah Baker;Alice Walker;Walter White;Patrick White;Ellen White;Alice Cooper;" +
    "Henry Cooper;Henry Wood;Arthur Clarke;Joan Clarke;Agnes Brown;Liam Gallagher;Niall Quinn;" +
    "Cormac McCarthy;Seán Kelly;Seán Quinn;Denis O'Brien;Richard O'Brien;Toirdhealbhach Ó Conchobhair;" +
    "Aodh Ó Dónaill;Elizabeth of York;Richard of York;Margaret of York;Joan of Kent;Michael of Kent;" +
    "Alfred of Wessex;Ælfred of Wessex;Edward of Wessex;Eadweard of Wessex;Edith of Wessex;" +
    "Eadgyth of Wessex;Godwin of Wessex;Godwine of Wessex;Æthelflæd of Mercia;Leofric of Mercia;" +
    "Thomas of Canterbury;Godgifu of Mercia;Edward of Kent;William of Norwich;Henry of Winchester;" +
    "Arthur Doyle;Charles Clarke",
  // The English-speaking world and northern Europe: presidents, politicians, actors, singers, athletes, writers
  // and scientists.
  "Mark Taylor;Michael Brown;Grace Jones;Jennifer Jones;Jessica Jones;Mary Wilson;Nancy Wilson;" +
    "Andrew Johnson;Amy Johnson;Brian Johnson;Gary Johnson;Joseph Smith;Kevin Smith;Michelle Williams;" +
    "Kenneth Williams;Shirley Williams;Brian Williams;Betty Williams;James Baker;Stephen Miller;" +
    "George Miller;Angela Davis;Anthony Davis;David Davis;Betty Davis;Pamela Anderson;Thomas Anderson;" +
    "Michael Moore;Michael Jackson;Andrew Jackson;Samuel Jackson;Shirley Jackson;George Martin;" +
    "Paul Martin;Mary Martin;Emma Thompson;Betty White;Richard Harris;Thomas Harris;Eric Harris;" +
    "William Clark;Helen Clark;Kenneth Clark;Mark Clark;John Lewis;Michael Lewis;Mary Robinson;" +
    "David Robinson;Paul Walker;Scott Walker;Paul Allen;Lily Allen;Ethan Allen;Richard Wright;John Green;" +
    "John Adams;Samuel Adams;Abigail Adams;Amy Adams;Ryan Adams;Scott Adams;Richard Adams;Eric Adams;" +
    "John Carter;Margaret Mitchell;George Mitchell;David Mitchell;Paul Mitchell;John Roberts;" +
    "Emma Roberts;Kathleen Turner;John Turner;Mark Phillips;Joseph Campbell;Donald Campbell;" +
    "Dorothy Parker;Linda Evans;Lily Evans;John Edwards;Jonathan Edwards;Anthony Edwards;Michael Collins;" +
    "Lily Collins;Susan Collins;James Stewart;Mary Stewart;William Morris;Ryan Murphy;James Cook;" +
    "Timothy Cook;Thomas Cook;Steven Rogers;Richard Rogers;Gary Cooper;Betty Cooper;Scott Peterson;" +
    "David Bailey;George Bailey;Donna Reed;John Reed;Grace Kelly;Chloe Kelly;Mark Kelly;Scott Kelly;" +
    "Paul Kelly;John Howard;Michael Howard;Brian Cox;Samuel Richardson;Elijah Wood;Emma Watson;" +
    "Emily Watson;James Watson;John Watson;Thomas Watson;Paul Watson;Elizabeth Bennett;Linda Gray;" +
    "Thomas Gray;John Hughes;Sarah Hughes;Dorothy Hill",
  // Central and eastern Europe: rulers, politicians, writers, composers, scientists and athletes.
  "Thomas Müller;Hermann Müller;Heinrich Müller;Gerhard Müller;Michael Müller;Harald Schmidt;" +
    "Hannelore Schmidt;Otto Schmidt;Maria Schneider;Helene Fischer;Wilhelm Weber;Otto Wagner;" +
    "Katharina Wagner;Wolfgang Becker;Walter Becker;Heinrich Hoffmann;Josef Hoffmann;Christina Koch;" +
    "Gustav Bauer;Otto Bauer;Gerhard Richter;Gerhard Schröder;Helene Lange;Dorothea Lange;Lotte Lehmann;" +
    "Karl Lehmann;Maria Braun;Éva Braun;Ingrid Bergmann;Cornelis Jansen;Jan Jansen;Peter de Vries;" +
    "Jan Smit;Willem Janszoon;Jan Kowalski;Anna Kowalska;Anna Lewandowska;Krzysztof Krawczyk;" +
    "Jan Kaczmarek;Andrzej Grabowski;Jana Novotná;Karel Svoboda;Jiří Procházka;Imre Nagy;Katalin Kovács;" +
    "Margit Kovács;László Kovács;László Tóth;István Szabó;Judit Varga;Mihály Varga;Imre Varga;" +
    "Ferenc Molnár;László Németh;Gheorghe Popescu;Ion Popescu;Nikola Petrović;Dragan Nikolić;" +
    "Christina Nilsson;Lars Larsen;Georg Jensen;Wolfgang Petersen;Jan Pieterszoon",
  // Russia, Ukraine and Belarus: tsars by name and patronymic, writers, composers, scientists, cosmonauts,
  // politicians, dancers and athletes.
  "Ivan Ivanov;Sergei Ivanov;Alexander Ivanov;Igor Ivanov;Alexei Ivanov;Lyudmila Ivanova;" +
    "Alexander Petrov;Andrei Petrov;Pyotr Smirnov;Andrei Smirnov;Alexei Smirnov;Igor Smirnov;" +
    "Yakov Smirnov;Olga Smirnova;Nikolai Kuznetsov;Svetlana Kuznetsova;Alexander Popov;Oleg Popov;" +
    "Anna Popova;Andrei Sokolov;Oleg Sokolov;Grigory Sokolov;Pyotr Lebedev;Alexander Lebedev;" +
    "Tatiana Lebedeva;Pyotr Kozlov;Sergei Kozlov;Nikolai Novikov;Alexander Novikov;Sergei Novikov;" +
    "Pavel Morozov;Ivan Morozov;Alexander Volkov;Fyodor Volkov;Vladimir Solovyov;Sergei Solovyov;" +
    "Vladimir Vasilyev;Boris Vasilyev;Alexander Vasilyev;Vera Vasilyeva;Tatiana Vasilyeva;Olga Vasilyeva;" +
    "Ivan Pavlov;Yakov Pavlov;Anna Pavlova;Nikolai Semyonov;Grigory Semyonov;Maria Semyonova;" +
    "Uliana Semyonova;Svyatoslav Fyodorov;Sergei Fyodorov;Ivan Fyodorov;Nikolai Fyodorov;" +
    "Taras Shevchenko;Andrii Shevchenko;Andrei Shevchenko;Valentyna Shevchenko;Valentina Shevchenko;" +
    "Andrii Melnyk;Yurii Boiko;Yurii Kovalchuk;Ivan Vasilyevich;Vasily Ivanovich;Fyodor Mikhailovich;" +
    "Mikhail Fyodorovich;Alexei Mikhailovich;Fyodor Ivanovich;Boris Fyodorovich;Pyotr Fyodorovich;" +
    "Pavel Petrovich;Dmitri Ivanovich;Nikolai Vasilyevich;Mikhail Vasilyevich;Sergei Vasilyevich;" +
    "Alexander Vasilyevich;Ivan Petrovich;Alexander Fyodorovich;Dmitri Fyodorovich;Ivan Fyodorovich;" +
    "Alexei Fyodorovich;Pavel Ivanovich;Taras Hryhorovych;Anna Ivanovna;Maria Fyodorovna;" +
    "Alexei Petrovich;Kateryna Pavlenko",
  // France: kings and dukes by their lands, saints, writers, painters, scientists, actors, singers and athletes.
  "Jacques Martin;Louis Martin;Claude Bernard;Guillaume Dubois;Claude Dubois;Paul Robert;" +
    "Pierre Richard;Jean Richard;Henri Richard;Philippe Petit;Marguerite Durand;Guillaume Durand;" +
    "Marie Durand;Pierre Durand;Louis Leroy;Jeanne Moreau;Claude Simon;Simone Simon;Michel Simon;" +
    "Paul Simon;Pierre Laurent;Henri Lefebvre;Pierre Fournier;Jacques Fournier;René Girard;" +
    "Guillaume of Normandy;Willelmus of Normandy;Marguerite of Provence;Philippe of Burgundy;" +
    "Marie of Burgundy;Marguerite of Burgundy;Jeanne of Burgundy;Jean of Burgundy;Anne of Burgundy;" +
    "Louis of Burgundy;Henri of Burgundy;Raymond of Burgundy;Raimundus of Burgundy;Clotilde of Burgundy;" +
    "Chrotechildis of Burgundy;Gontran of Burgundy;Guntramnus of Burgundy;Berthe of Burgundy;" +
    "Berta of Burgundy;Leodegar of Autun;Hugues of Arles;Hugo of Arles",
  // Spain and Portugal: kings, queens and counts, saints, writers, painters, politicians, actors, singers and
  // athletes.
  "Rodrigo Díaz;Jimena Díaz;Urraca of León;Teresa of León;Leonor of Asturias;Leonor of Toledo;" +
    "Leonor of Viseu;Iulianus of Toledo;Luis of León;Sancho García;Juan Ruiz;Juan Fernández;Juan Pérez;" +
    "Antonio Pérez;Antonio López;Pedro Sánchez;Pedro Rodríguez;Luis García;María Jiménez;Alfonso Pérez;" +
    "Diego Costa;Diogo Costa;Rui Costa;António Costa;Afonso Costa;Jorge Costa;Pedro Costa;" +
    "Fernando Santos;Fernando Gomes;Nuno Gomes;Ana Gomes;Catarina Martins;Jorge Mendes;Nuno Mendes;" +
    "Tiago Mendes;Miguel Oliveira;João Sousa;Pedro Nunes;Pedro Teixeira;Fernão Lopes;Fernão Dias;" +
    "Fernão Gomes;Diogo Dias;Nuno Álvares;Nuno Gonçalves;Vasco Gonçalves;Vasco Fernandes;Inês Pereira;" +
    "Brites Almeida;Pedro Álvares;Luís Vaz;Fernão Mendes",
  // Italy: painters, saints, scientists, politicians, actors, singers and athletes, and the Mario Rossi of Italian
  // forms.
  "Mario Rossi;Paolo Rossi;Giuseppe Rossi;Antonio Rossi;Carlo Rossi;Enzo Ferrari;Giovanni Ferrari;" +
    "Enzo Bianchi;Luigi Bianchi;Giulio Romano;Giuseppe Colombo;Carlo Conti;Vincenzo De Luca;" +
    "Salvatore Esposito;Lorenzo Costa;Maria Mancini;Vincenzo Romano;Matilde of Tuscany;" +
    "Mathildis of Tuscany;Beatrice of Tuscany;Giovanna of Naples;Francesca of Rome;Agnes of Rome;" +
    "Agnese of Rome;Felicitas of Rome;Laurentius of Rome;Lorenzo of Rome;Teodolinda of Lombardy",
  // Spanish America: presidents, heroes of independence, writers, singers, actors and athletes.
  "Diego Rivera;Diego Torres;Diego Vega;Teresa Mendoza;César Chávez;César Romero;Óscar Romero;" +
    "Carlos Chávez;Jorge Chávez;Julio Chávez;Raúl Castro;Verónica Castro;Pedro Castillo;Ramón Castillo;" +
    "Fernando Torres;Raúl González;Miguel Hernández;Luis de León;Rafael de León;Eduardo Mendoza;" +
    "Susana Díaz;Marta Sánchez;Natalia Jiménez;Roberto Martínez;Javier Hernández;José Hernández;" +
    "Rafael Hernández;Pedro Martínez;Emiliano Martínez;Ricardo Rodríguez;Manuel Rodríguez;" +
    "Andrés Rodríguez;Pedro Fernández;Alejandro Fernández;Alberto Fernández;Fernando González;" +
    "Manuel González;Manuel Contreras;David Ortiz;Roberto Ortiz;Fernando Ortiz;Jorge Ramos;Luis Díaz;" +
    "Ramón Díaz;Luis Herrera;Héctor Herrera;Miguel Herrera;Raúl Jiménez;Raúl Reyes;Raúl Ruiz;" +
    "Carlos Rivera;Francisco Flores;Carlos Flores;Pedro Vargas;Alberto Vargas;Antonio Aguilar;" +
    "Luis Aguilar;Arturo Sandoval;Alberto Salazar;Claudia López;Silvia Navarro;Ricardo López;" +
    "Ignacio Ramírez;Juan Álvarez",
  // Brazil: presidents, writers, singers and athletes.
  "João Silva;Adriana Lima;Fernanda Lima;Fernanda Souza;Gustavo Lima;João Gomes;Carlos Gomes;" +
    "Francisco Alves;Manuel Congo;Beatriz Souza;Paulo Costa;Sebastião Rodrigues",
  // The Philippines: presidents, actors, singers and athletes, and the Juan dela Cruz of Filipino forms.
  "Juan dela Cruz;Corazon Aquino;Gloria Macapagal;Apolinario dela Cruz;José Panganiban;Juan Sumulong;" +
    "Eduardo Manalo;Eduardo Villanueva;Angelo Reyes;Angelo dela Cruz;Christian Bautista;Mark Bautista;" +
    "Angelica Panganiban;Kristine Reyes",
  // The Arab world: caliphs, emirs and sultans by their fathers, the Prophet's kin, scholars, writers, singers,
  // actors, politicians and athletes.
  "Muhammad ibn Abd Allah;Hasan ibn Ali;Husayn ibn Ali;Zaynab bint Ali;Ali ibn Husayn;" +
    "Ruqayya bint Husayn;Musa ibn Jafar;Ali ibn Musa;Fatima bint Musa;Ismail ibn Jafar;Hafsa bint Umar;" +
    "Abd Allah ibn Umar;Ismail ibn Ibrahim;Ishaq ibn Ibrahim;Sulayman ibn Dawud;Hamza ibn Ali;" +
    "Hasan al-Basri;Rabia al-Basri;Yahya ibn Khalid;Muhammad ibn Musa;Musa ibn Musa;Yahya ibn Umar;" +
    "Ali ibn Yusuf;Tashfin ibn Ali;Ishaq ibn Ali;Muhammad ibn Yusuf;Ahmad ibn Ibrahim;Ahmad ibn Said;" +
    "Umar ibn Said;Sulayman al-Halabi;Abd Allah al-Ansari;Nur al-Din Mahmud;Faysal ibn Husayn;" +
    "Abd Allah ibn Husayn;Muhammad ibn Rashid;Rashid ibn Said;Muhammad Ahmad;Muhammad Ali;Layla Ali;" +
    "Ahmad Amin;Mustafa Amin;Mustafa Mahmud;Mahmud Said;Khalid Said;Umar Sulayman;Umar al-Tilimsani;" +
    "Samira Said;Layla Khalid;Muhammad Umar;Muhammad Yusuf;Hamza Yusuf;Ahmad Musa;Tariq Ali;" +
    "Tariq al-Hashimi;Hamza al-Khatib;Yasmin al-Masri;Yasmin Ahmad;Abd Allah Ibrahim;Ibrahim Nasir;" +
    "Husayn Aït Ahmed;Taous Amrouche;Fadma Amrouche;Musa ibn Nusayr;Tariq ibn Ziyad;Yusuf ibn Tashfin;" +
    "Harun al-Rashid;Salah al-Din Yusuf;Yusuf ibn Ayyub;Jafar ibn Muhammad;Ali ibn Abi Talib;" +
    "Umar ibn al-Khattab;Khalid ibn al-Walid;Uthman ibn Affan;Fatima bint Muhammad;Aisha bint Abi Bakr;" +
    "Khadija bint Khuwaylid;Musa ibn Imran;Yusuf ibn Yaqub;Yahya ibn Zakariya;Ahmad ibn Hanbal;" +
    "Malik ibn Anas;Muhammad ibn Abd al-Wahhab;Muhammad ibn Salman;Qabus ibn Said;Husayn ibn Talal;" +
    "Zayid ibn Sultan;Anwar al-Sadat;Husni Mubarak;Hafiz al-Asad;Bashar al-Asad;Saddam Husayn;" +
    "Yasir Arafat;Usama ibn Ladin;Umar al-Mukhtar;Hasan al-Banna;Najib Mahfuz;Taha Husayn;Mahmud Darwish;" +
    "Nizar Qabbani;Muhammad Salah;Suad Abd Allah",
  // Iran and Afghanistan: the Prophet's kin and the imams' households as the Persian lists write them, poets,
  // rulers and people of our time.
  "Hossein son of Ali;Hassan son of Ali;Abbas son of Ali;Ali son of Hossein;Hafez of Shiraz;" +
    "Saadi of Shiraz;Hafez Shirazi;Saadi Shirazi;Ali Karimi;Mohsen Rezaei;Mohammad Bagheri;Zahra Kazemi;" +
    "Shahram Amiri;Hossein Dehghan;Karim Bagheri;Ferdowsi of Tus;Nezami Ganjavi;Ali son of Musa;" +
    "Musa son of Jafar;Hassan Rouhani;Mohammad Khatami;Ali Khamenei;Qasem Soleimani;Mahsa Amini;" +
    "Asghar Farhadi;Shirin Ebadi;Maryam Mirzakhani;Ali Daei",
  // Turkey: sultans, statesmen, writers, singers, actors and athletes.
  "Mustafa Kemal;Bayezid Yıldırım;Orhan Kemal;Ali Kemal;İsmail Kemal;Ahmet Yılmaz;Ahmet Kaya;" +
    "Murat Yıldırım;Mustafa Koç;Ömer Koç;Ali Koç;Ömer Çelik;Hüseyin Çelik;Fatma Şahin;Yaşar Kemal;" +
    "Namık Kemal;Orhan Pamuk;Nazım Hikmet;Sezen Aksu;Tayyip Erdoğan;Recep Erdoğan;Abdullah Gül;" +
    "Süleyman Demirel;Turgut Özal;Sabiha Gökçen",
  // South Asia's Muslims: emperors and nobles, poets, politicians, cricketers, actors and singers.
  "Imran Khan;Irfan Khan;Salim Khan;Shahid Khan;Rashid Khan;Jahangir Khan;Hina Khan;Farooq Sheikh;" +
    "Javed Sheikh;Fatima Sheikh;Javed Chaudhry;Hamid Ansari;Salim Ali;Yusuf Islam;Aminul Islam;" +
    "Kamal Hossain;Nasir Hossain;Tariq Rahman;Salim Malik;Abdul Kalam;Benazir Bhutto;Nawaz Sharif;" +
    "Pervez Musharraf;Malala Yousafzai;Wasim Akram;Mujibur Rahman;Ziaur Rahman;Nazrul Islam;" +
    "Muhammad Yunus;Javed Ali",
  // India: gods' and heroes' names with a byname, rulers, saints, politicians, film stars, singers and cricketers.
  "Amit Shah;Rakesh Sharma;Kapil Sharma;Kapil Dev;Anil Kapoor;Arjun Kapoor;Sanjay Kapoor;Mahesh Bhatt;" +
    "Pooja Bhatt;Ravi Shastri;Ashok Kumar;Amit Kumar;Vijay Singh;Meera Nair;Kamala Das;Anita Desai;" +
    "Gayatri Devi;Rani Mukherjee;Riya Sen;Rahul Bose;Ram Das;Arjun Dev;Govind Singh;Hari Singh;" +
    "Baldev Singh;Vishnu Sharma;Dev Patel;Anil Agarwal;Sanjay Gupta;Krishna Menon;Krishna Iyer;" +
    "Siddharth Malhotra;Vikram Chandra;Farooq Cheikh;Javed Cheikh;Javed Chaudhary;Hamid al-Ansari;" +
    "Usha Mehta;Surya Sen;Ram Kapoor;Salman Khan;Shahrukh Khan;Aamir Khan;Kishore Kumar;Akshay Kumar;" +
    "Dilip Kumar;Amitabh Bachchan;Sachin Tendulkar;Virat Kohli;Sunil Gavaskar;Lata Mangeshkar;" +
    "Narendra Modi;Indira Gandhi;Rajiv Gandhi;Sonia Gandhi;Rahul Gandhi;Mohandas Gandhi;" +
    "Rabindranath Tagore;Subhas Bose;Satyajit Ray;Amartya Sen;Sushmita Sen;Bhagat Singh;Manmohan Singh;" +
    "Milkha Singh;Ranjit Singh;Priyanka Chopra;Aishwarya Rai;Ratan Tata;Mukesh Ambani",
  // The Tamil lands: kings, poets, politicians and film stars.
  "Chidambaram Pillai;Ramasamy Venkataraman;Karthik Raja;Sunil Perera;Viswanathan Anand;" + "Srinivasa Ramanujan",
  // West Africa: rulers, presidents, writers, musicians and footballers, and a hero of fiction.
  "Salif Keita;Modibo Keita;Sundiata Keita;Seydou Keita;Musa Traoré;Aminata Traoré;Ibrahima Traoré;" +
    "Aminata Touré;Amadou Diallo;Samba Diallo;Fatoumata Diawara;Mamadou Sakho;Emeka Okafor;Femi Adebayo;" +
    "Kwadwo Asamoah;Kwasi Appiah;Kwame Appiah;Musa Keita;Kwame Nkrumah;Kofi Annan;Sékou Touré;" +
    "Samori Touré;Ibrahim Traoré;Sadio Mané;Didier Drogba;Chinua Achebe;Wole Soyinka;Fela Kuti;" +
    "Nnamdi Azikiwe;Olusegun Obasanjo;Muhammadu Buhari;Ahmadu Bello;Yaa Asantewaa;Sundiata Konaté",
  // East Africa: a ruler or leader.
  "Wambui Otieno;Jomo Kenyatta;Uhuru Kenyatta;Raila Odinga;Wangari Maathai;Dedan Kimathi;" + "Eliud Kipchoge",
  // The Swahili coast: a scholar or leader.
  "Ali Mazrui",
  // Ancient Iran: kings, queens and generals of the Achaemenids, Parthians and Sasanians.
  "Mithridates of Parthia;Phraates of Parthia;Artabanus of Parthia;Vologases of Parthia;" +
    "Pacorus of Parthia;Gotarzes of Parthia;Arshak of Parthia;Musa of Parthia;Roxana of Bactria;" +
    "Amytis of Media;Mandane of Media;Astyages of Media;Cyaxares of Media;Orodes of Parthia",
  // Christian Egypt and Nubia: saints, patriarchs and monks.
  "Heron of Alexandria;Ptolemaios of Alexandria;Dionysios of Alexandria;Makarios of Alexandria;" +
    "Petros of Alexandria;Athanasios of Alexandria;Kyrillos of Alexandria;Areios of Alexandria;" +
    "Hypatia of Alexandria;Eukleides of Alexandria;Philon of Alexandria;Kleopatra of Alexandria",
  // Mesopotamia: kings with their cities, queens and priestesses, and the merchant of the famous letter.
  "Hammurabi of Babylon;Sumu-abum of Babylon;Apil-Sin of Babylon;Nabu-nasir of Babylon;Gudea of Lagash;" +
    "Urukagina of Lagash;Shulgi of Ur;Ur-Nammu of Ur;Shu-Sin of Ur;Ibbi-Sin of Ur;Ea-nasir of Ur;" +
    "Rim-Sin of Larsa;Warad-Sin of Larsa;Sin-iddinam of Larsa;Nur-Adad of Larsa;Ishme-Dagan of Isin;" +
    "Enlil-bani of Isin;Bur-Sin of Isin;Sin-magir of Isin;Ishme-Dagan of Ashur;Utu-hegal of Uruk;" +
    "Enmerkar of Uruk;Enheduanna of Ur;Kubaba of Kish;Shibtu of Mari;Puabi of Ur;Ninbanda of Ur;" +
    "Baranamtara of Lagash;Shagshag of Lagash;Sammu-ramat of Ashur;Gilgamesh of Uruk;Sargon of Akkad;" +
    "Naram-Sin of Akkad;Nabu-kudurri-usur of Babylon;Shamshi-Adad of Ashur;Zimri-Lim of Mari;" +
    "Samsu-iluna of Babylon;Sin-muballit of Babylon;Amar-Sin of Ur;Ishbi-Erra of Isin;" +
    "Lipit-Ishtar of Isin;Eannatum of Lagash",
  // Greece, Rome and Judaea: Romans by praenomen and clan, Greeks by their city, the apostles by their fathers.
  "Gaius Julius;Marcus Tullius;Marcus Antonius;Marcus Aurelius;Titus Livius;Gnaeus Pompeius;" +
    "Sextus Pompeius;Marcus Porcius;Tiberius Claudius;Appius Claudius;Marcus Claudius;Marcus Junius;" +
    "Lucius Junius;Decimus Junius;Gaius Cassius;Servius Tullius;Marcus Licinius;Lucius Licinius;" +
    "Tiberius Sempronius;Gaius Sempronius;Publius Cornelius;Lucius Cornelius;Aulus Cornelius;" +
    "Gaius Octavius;Titus Lucretius;Titus Flavius;Quintus Fabius;Marcus Fabius;Quintus Hortensius;" +
    "Titus Manlius;Marcus Manlius;Lucius Aemilius;Marcus Aemilius;Lucius Domitius;Gnaeus Domitius;" +
    "Servius Sulpicius;Marcus Livius;Gaius Valerius;Publius Valerius;Gnaeus Julius;Gaius Calpurnius;" +
    "Julia Maior;Julia Minor;Antonia Maior;Antonia Minor;Octavia Minor;Agrippina Maior;Agrippina Minor;" +
    "Claudia Octavia;Claudia Antonia;Claudia Procula;Claudia Severa;Aemilia Tertia;Tullia Minor;" +
    "Diogenes of Apollonia;Kleon of Athens;Lysias of Athens;Menandros of Athens;Andronikos of Rhodes;" +
    "Theophilos of Antioch;Yohannan son of Zabdi;Yaqob son of Zabdi;Shemon son of Yohannan;" +
    "Yehuda son of Shemon;Yeshua son of Yosef;Shemon son of Yonah;Gaius Marius;Publius Vergilius;" +
    "Quintus Horatius;Publius Ovidius;Lucius Annaeus;Lucius Sergius;Gaius Plinius;Marcus Vipsanius;" +
    "Marcus Ulpius;Publius Aelius;Lucius Septimius;Valeria Messalina;Livia Drusilla;Sokrates of Athens;" +
    "Platon of Athens;Perikles of Athens;Themistokles of Athens;Solon of Athens;Sophokles of Athens;" +
    "Euripides of Athens;Aristophanes of Athens;Demosthenes of Athens;Alkibiades of Athens;" +
    "Xenophon of Athens;Thoukydides of Athens;Diogenes of Sinope;Pythagoras of Samos;" +
    "Archimedes of Syracuse;Leonidas of Sparta;Apollonios of Rhodes;Ignatios of Antioch",
  // Mexico: a figure of the conquest.
  "Martín Ocelotl",
  // The Andes: a chronicler and an Inca.
  "Waman Puma;Huáscar of Cusco;Atahualpa of Cusco;Pachacuti of Cusco",
  // The Pacific and Australia: chiefs, voyagers, and people of the colonial and modern ages.
  "Manu Tuilagi;Tau Hēnare;Wiremu Tamihana;Wiremu Parata;Tupaia of Raiatea;Hongi of Ngāpuhi;" +
    "Ruatara of Ngāpuhi;Tama-te-kapua of Te Arawa;Hinemoa of Te Arawa;Tūtānekai of Te Arawa;Pua Kanahele;" +
    "Te Rauparaha of Ngāti Toa;Apirana Ngata;Bennelong of the Eora",
  // Southeast Asia: sultans and kings by their realms, heroes and people of our time.
  "Hang Tuah of Malacca;Jebat of Malacca;Kasturi of Malacca;Lekir of Malacca;Lekiu of Malacca;" +
    "Parameswara of Malacca;Iskandar of Malacca;Muzaffar of Malacca;Mansur of Malacca;Hayam of Majapahit;" +
    "Gajah of Majapahit;Wijaya of Majapahit;Tribhuwana of Majapahit;Agung of Mataram;Mahmud of Malacca;" +
    "Senopati of Mataram;Ken Arok of Singhasari",
  // Thailand: a prime minister.
  "Somchai Wongsawat;Thaksin Shinawatra;Yingluck Shinawatra;Prayut Chan-o-cha;Abhisit Vejjajiva",
  // Indonesia and Malaysia: singers, actors, athletes and politicians.
  "Budi Hartono;Joko Santoso;Dewi Lestari;Rini Wulandari;Rita Sugiarto;Muhammad bin Abdullah;" +
    "Fatimah binti Mohamad;Noraini binti Ahmad;Joko Widodo;Prabowo Subianto;Susilo Yudhoyono;" +
    "Megawati Sukarnoputri;Mahathir bin Mohamad;Anwar bin Ibrahim;Rudy Hartono;Susi Susanti",
];
