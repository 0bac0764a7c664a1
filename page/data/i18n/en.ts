// English. Each list lines up with its key list in keys.ts, the Chinese key shown beside
// each value; scripts/i18n-keys.ts keeps them in line when the keys change.

import type { LanguageData } from "./types";

export const language: LanguageData = {
  core: [
    "Vess", // Vess
    "aryn", // aryn
    "Vessaryn", // Vessaryn
    "Draw one of every human who ever lived!", // 从地球历史上的所有人类中抽一个！
    "Level up", // 升级
    "Game menu", // 游戏菜单
    "Turn sound off", // 关闭音效
    "Draw odds", // 抽卡几率
    "Chest", // 宝箱
    "Tap to open the pack, or drag the seal to the right", // 点击开包，或向右拖动封口
    "My packs", // 我的卡包
    "The life you drew", // 抽到的人生档案
    "Favorite", // 收藏档案
    "Sort the collection", // 图鉴排序
    "Highest first", // 从高到低排序
    "Pages", // 翻页
    "Main sections", // 入口
    "Language", // 语言
    "A letter to players", // 给玩家的一封信
    "Gifts", // 礼物
    "Back to packs", // 返回开包
    "Next pack", // 下一包
    "Market", // 市场
    "Trophies", // 奖杯
    "Collection", // 图鉴
    "All", // 全部
    "Favorites", // 已收藏
    "Close", // 关闭
    "Desktop edition", // 桌面版
    "The game couldn't start. Your saved progress is untouched; please reopen the game.", // 游戏未能启动。已保存的进度没有改动，请重新打开游戏。
    "Opened", // 已开启
    "packs", // 包
    "this browser couldn't save your progress", // 当前浏览器未能保存进度
    "Turn sound on", // 开启音效
    "The save contains an invalid card number or age.", // 存档包含无效卡片编号或月龄。
    "The save lists the same card number and age twice.", // 存档中有重复的卡片编号和月龄。
    "A card page in the save has the wrong length.", // 存档卡片分页长度错误。
    "The save contains an invalid number or age.", // 存档包含无效编号或月龄。
    "Invalid card count", // 无效的卡片数量
    "The collection can only be added to or shortened.", // 收藏仅支持追加或截短。
    "The collection holds an invalid wish.", // 无效的收藏愿望。
    "Invalid collection block", // 无效的收藏块
    "The card data is not in a valid compact encoding.", // 卡片数据不是有效的紧凑编码。
    "Invalid export page.", // 无效的导出分页。
    "A card page is damaged.", // 损坏的卡片分页。
    "A wish page is damaged.", // 愿望分页损坏。
    "A wish page has the wrong length.", // 愿望分页长度错误。
    "Invalid wish record.", // 无效的愿望记录。
    "Unknown wish number.", // 未识别的愿望编号。
    "Invalid wish page.", // 无效的愿望分页。
    "Invalid wish encoding.", // 无效的愿望编码。
    "These wishes have no matching collection.", // 愿望缺少对应的收藏。
    "The saved progress on this device could not be read in full. Autosave has stopped; you can export the progress that could be read from \"About\".", // 无法读取完整本机存档。已停止自动写入，可从「关于」导出当前可读取的进度。
    "The save has been updated to a newer version. Please reopen the game.", // 存档版本已更新，请重新打开游戏。
    "Another window has saved newer progress. This window has stopped autosaving: export first, then reopen the game.", // 另一个窗口已保存更新的进度。当前窗口已停止自动写入，请先导出，再重新打开。
    "The save on this device cannot be written. Export your current progress first, then reopen the game.", // 本机存档不可写，请先导出当前进度，再重新打开游戏。
    "Saving on this device failed. Your progress is still in this window: export a save from \"About\".", // 本机保存失败。当前进度仍在这个窗口，请在「关于」导出存档。
    "Your collection cannot be saved right now. Keep this window open and export a save from \"About\".", // 当前收藏无法保存。请保留这个窗口，在「关于」导出存档。
    "Another save is being processed.", // 正在处理另一份存档。
    "Could not write to the database on this device. Your previous save is kept.", // 无法写入本机数据库。原有存档仍保留。
    "The save on this device was cancelled before it finished.", // 本机存档事务已取消。
    "The main record of the save on this device is invalid.", // 本机存档主记录无效。
    "A part of the stored collection is incomplete.", // 收藏分块不完整。
    "A part of the stored collection is missing.", // 缺少收藏分块。
    "An invalid wish record was found in an older save.", // 无效的旧愿望记录。
    "A part of the stored wishes is incomplete.", // 愿望分块不完整。
    "The format of the older save is not recognised.", // 旧存档格式无法识别。
    "Physique", // 体质
    "Intelligence", // 智力
    "Happiness", // 幸福
    "Fame", // 名气
    "Looks", // 相貌
    "Luck", // 运气
    "Common", // 常见分布
    "Top 1 in 100", // 前100分之一
    "Top 1 in 10,000", // 前10000分之一
    "Top 1 in 1,000,000", // 前1000000分之一
    "Top 1 in 100,000,000", // 前100000000分之一
    "The trophy statistics in the save are incomplete.", // 存档奖杯统计不完整。
    "Collected", // 已收录
    "cards", // 张卡
    "favorites", // 张已收藏
    "Sorting the collection…", // 正在整理图鉴…
    "Previous page", // 上一页
    "Next page", // 下一页
    "No favorites yet", // 暂无收藏
    "No cards yet", // 暂无卡片
    "More", // 查看更多
    "pts", // 分
    "born", // 出生
    "Female", // 女
    "Male", // 男
    "Age when drawn", // 抽到时
    "Years left", // 还能活
    "Lifespan, see lifespan rank", // 一生寿命，查看寿命排名
    "Lifespan", // 一生寿命
    "Unknown", // 未详
    "Share of life lived", // 已度过的寿命
    "Wish at this age", // 此时的愿望
    "Talents", // 天赋
    "None", // 无
    "y", // 岁
    "mo", // 个月
    "Unfavorite", // 取消收藏
    "y", // 年
    "Born in", // 出生于
    "month", // 月
    "day", // 日
    ", see card rank", // ，查看卡片排名
    "tier", // 级
    ", above", // ，超越了
    "% of humans, see rank", // % 的人类，查看排名
    "Radar chart of the six attributes", // 六项属性雷达图
    "Rank among all humans", // 全人类排名
    "in a past life:", // 的前世是：
    "Back to collection", // 返回图鉴
    "Back", // 返回
    "No.", // 第
    "/", // 名 /
    "people", // 人
    "Card rank", // 卡片排名
    "Lifespan rank", // 寿命排名
    "No rank yet", // 暂无排名
    "Above", // 超越了
    "% of humans.", // % 的人类。
    "place", // 名
    "Born too early", // 生得太早
    "only around", // 要到
    "did it appear.", // 年前后才出现。
    "Shows in", // 可体现于
    "Next card", // 下一张
    "Video channel", // 视频主页
    "Social profile", // 社交主页
    "Email", // 电子邮件
    "East Africa", // 东非
    "West Asia", // 西亚
    "South Asia", // 南亚
    "East Asia", // 东亚
    "Europe", // 欧洲
    "North Africa", // 北非
    "the Americas", // 美洲
    "Southeast Asia", // 东南亚
    "Oceania", // 大洋洲
    "West Africa", // 西非
    "the Yellow River valley", // 黄河流域
    "the Yangtze valley", // 长江流域
    "the Guanzhong plain", // 关中
    "the Jianghuai region", // 江淮
    "the Sichuan Basin", // 四川盆地
    "the Pearl River basin", // 珠江流域
    "the northern Mediterranean", // 地中海北岸
    "the Balkans", // 巴尔干半岛
    "the Italian Peninsula", // 意大利半岛
    "the Rhineland", // 莱茵河流域
    "the Iberian Peninsula", // 伊比利亚半岛
    "the Central European Plain", // 中欧平原
    "the Danube basin", // 多瑙河流域
    "the British Isles", // 不列颠群岛
    "the East European Plain", // 东欧平原
    "mainland Southeast Asia", // 中南半岛
    "the Mekong basin", // 湄公河流域
    "the Malay Archipelago", // 马来群岛
    "the Niger basin", // 尼日尔河流域
    "the West African savanna", // 西非草原
    "the Gulf of Guinea coast", // 几内亚湾沿岸
    "the Japanese islands", // 日本列岛
    "the Indus valley", // 印度河流域
    "the Ganges plain", // 恒河平原
    "the Deccan Plateau", // 德干高原
    "the South Indian coast", // 南印度沿岸
    "the southern Deccan", // 德干高原南缘
    "the Iranian Plateau", // 伊朗高原
    "Mesopotamia", // 两河流域
    "Anatolia", // 安纳托利亚
    "the Levant", // 黎凡特
    "the Arabian Peninsula", // 阿拉伯半岛
    "the Nile valley", // 尼罗河流域
    "the Maghreb", // 马格里布
    "the East African coast", // 东非沿岸
    "the African Great Lakes", // 东非大湖区
    "the East African highlands", // 东非高原
    "Central America", // 中美洲
    "the Andes", // 安第斯山地
    "North America", // 北美大陆
    "the Mexican Plateau", // 墨西哥高原
    "the Caribbean coast", // 加勒比海沿岸
    "South America's Atlantic coast", // 南美大西洋沿岸
    "North America's east coast", // 北美东岸
    "the North American interior", // 北美内陆
    "North America's west coast", // 北美西岸
    "eastern Australia", // 澳洲东岸
    "the Polynesian islands", // 波利尼西亚群岛
    "the South Pacific coast", // 南太平洋沿岸
    "the Korean Peninsula", // 朝鲜半岛
    "France", // 法兰西
    "the Philippine Islands", // 菲律宾群岛
    "Egypt", // 埃及
    "Iraq", // 伊拉克
    "China", // 中国
    "Greece", // 希腊
    "Turkey", // 土耳其
    "Iran", // 伊朗
    "India", // 印度
    "Nepal", // 尼泊尔
    "Italy", // 意大利
    "Libya", // 利比亚
    "Tunisia", // 突尼斯
    "Israel", // 以色列
    "France", // 法国
    "Germany", // 德国
    "Spain", // 西班牙
    "Algeria", // 阿尔及利亚
    "Croatia", // 克罗地亚
    "Armenia", // 亚美尼亚
    "Serbia", // 塞尔维亚
    "Romania", // 罗马尼亚
    "Ireland", // 爱尔兰
    "Bulgaria", // 保加利亚
    "Hungary", // 匈牙利
    "North Macedonia", // 北马其顿
    "Saudi Arabia", // 沙特阿拉伯
    "South Korea", // 韩国
    "Japan", // 日本
    "Morocco", // 摩洛哥
    "Uzbekistan", // 乌兹别克斯坦
    "the United Kingdom", // 英国
    "Kazakhstan", // 哈萨克斯坦
    "North Korea", // 朝鲜
    "Ukraine", // 乌克兰
    "Iceland", // 冰岛
    "Bangladesh", // 孟加拉国
    "Denmark", // 丹麦
    "Norway", // 挪威
    "Vietnam", // 越南
    "Azerbaijan", // 阿塞拜疆
    "Georgia", // 格鲁吉亚
    "Mongolia", // 蒙古
    "Portugal", // 葡萄牙
    "Syria", // 叙利亚
    "Ethiopia", // 埃塞俄比亚
    "Mali", // 马里
    "Russia", // 俄罗斯
    "Indonesia", // 印度尼西亚
    "Sweden", // 瑞典
    "Czechia", // 捷克
    "Belgium", // 比利时
    "Albania", // 阿尔巴尼亚
    "the Netherlands", // 荷兰
    "Mexico", // 墨西哥
    "Pakistan", // 巴基斯坦
    "Poland", // 波兰
    "Switzerland", // 瑞士
    "Peru", // 秘鲁
    "Bosnia and Herzegovina", // 波斯尼亚和黑塞哥维那
    "the United States", // 美国
    "Austria", // 奥地利
    "Ghana", // 加纳
    "Haiti", // 海地
    "Nigeria", // 尼日利亚
    "Brazil", // 巴西
    "Canada", // 加拿大
    "Argentina", // 阿根廷
    "Chile", // 智利
    "Bolivia", // 玻利维亚
    "Singapore", // 新加坡
    "Venezuela", // 委内瑞拉
    "Thailand", // 泰国
    "Belarus", // 白俄罗斯
    "Cuba", // 古巴
    "Australia", // 澳大利亚
    "Senegal", // 塞内加尔
    "the Philippines", // 菲律宾
    "Finland", // 芬兰
    "New Zealand", // 新西兰
    "Lebanon", // 黎巴嫩
    "Kyrgyzstan", // 吉尔吉斯斯坦
    "Palestine", // 巴勒斯坦
    "Latvia", // 拉脱维亚
    "Lithuania", // 立陶宛
    "Kenya", // 肯尼亚
    "Montenegro", // 黑山
    "Myanmar", // 缅甸
    "El Salvador", // 萨尔瓦多
    "Tanzania", // 坦桑尼亚
    "Uganda", // 乌干达
    "Guinea-Bissau", // 几内亚比绍
    "Cambodia", // 柬埔寨
    "Colombia", // 哥伦比亚
    "Malaysia", // 马来西亚
    "Mozambique", // 莫桑比克
    "Cape Verde", // 佛得角
    "Jamaica", // 牙买加
    "Burkina Faso", // 布基纳法索
    "Architect", // 建筑师
    "King", // 国王
    "Pharaoh", // 法老
    "Chancellor of Qi", // 齐国国相
    "Poet", // 女诗人
    "Lawgiver", // 立法者
    "Philosopher", // 哲学家
    "Fabulist", // 寓言家
    "Jain spiritual teacher", // 耆那教祖师
    "Founder of Daoism", // 道家奠基人
    "Religious leader", // 宗教领袖
    "Founder of Confucianism", // 儒家奠基人
    "General", // 将军
    "Military strategist", // 军事家
    "Statesman", // 政治家
    "Tragedian", // 悲剧作家
    "Sophist", // 智者派哲学家
    "Historian", // 历史学家
    "Sculptor", // 雕刻家
    "Founder of Mohism", // 墨家奠基人
    "Father of medicine", // 医学之父
    "Comic playwright", // 喜剧作家
    "Theban general", // 底比斯将军
    "Cynic philosopher", // 犬儒派哲学家
    "Reformer of Qin", // 秦国变法者
    "Orator", // 演说家
    "Chancellor", // 宰相
    "Second Sage of Confucianism", // 儒家亚圣
    "Father of botany", // 植物学之父
    "Daoist thinker", // 道家思想家
    "Monarch", // 君主
    "Poet of Chu", // 楚国诗人
    "Mathematician", // 数学家
    "Astronomer", // 天文学家
    "Confucian thinker", // 儒家思想家
    "Chancellor of Qin", // 秦国相邦
    "Legalist thinker", // 法家思想家
    "Chancellor", // 丞相
    "Geographer", // 地理学家
    "Emperor", // 皇帝
    "Founding chancellor", // 开国丞相
    "General of the Achaean League", // 亚该亚同盟将军
    "Hegemon-King of Western Chu", // 西楚霸王
    "Confucian scholar", // 儒学家
    "Diplomat", // 外交家
    "Tribune of the plebs", // 保民官
    "Historian", // 史学家
    "Commander", // 将领
    "Dictator", // 独裁官
    "Rabbi", // 拉比
    "Senator", // 元老
    "Gallic chieftain", // 高卢部落首领
    "Adviser to Octavian", // 屋大维的谋臣
    "Poet", // 诗人
    "Queen", // 女王
    "Praetorian prefect", // 禁卫军长官
    "Germanic chieftain", // 日耳曼部落首领
    "Stoic philosopher", // 斯多葛派哲学家
    "Chief of the Twelve Apostles", // 十二使徒之首
    "Apostle", // 使徒
    "Thinker", // 思想家
    "Jewish historian", // 犹太历史学家
    "Historian", // 女史学家
    "Biographer", // 传记作家
    "Papermaking pioneer", // 造纸术改进者
    "Writer", // 作家
    "Physician", // 医学家
    "Bishop of Lyon", // 里昂主教
    "Renowned physician", // 名医
    "King of Wei", // 魏王
    "Jurist", // 法学家
    "Jian'an poet", // 建安诗人
    "Neoplatonist philosopher", // 新柏拉图主义哲学家
    "Bishop", // 主教
    "Father of monasticism", // 隐修之父
    "Father of the Armenian Church", // 亚美尼亚教会之父
    "Bishop of Myra", // 米拉主教
    "Bishop of Alexandria", // 亚历山大主教
    "Calligrapher", // 书法家
    "Mother of Augustine", // 奥古斯丁之母
    "Eminent monk", // 高僧
    "Bishop of Milan", // 米兰主教
    "Painter", // 画家
    "Translator of Buddhist scriptures", // 佛经翻译家
    "Latin translator of the Bible", // 圣经拉丁文译者
    "Archbishop of Constantinople", // 君士坦丁堡大主教
    "Theologian", // 神学家
    "Western Roman general", // 西罗马将军
    "Patriarch of Alexandria", // 亚历山大牧首
    "Patron saint", // 主保圣人
    "Pope", // 罗马教皇
    "King of the Huns", // 匈人王
    "Southern Dynasties mathematician", // 南朝数学家
    "Saint", // 女圣人
    "Byzantine general", // 拜占庭将军
    "Ostrogothic minister", // 东哥特王国大臣
    "Byzantine jurist", // 拜占庭法学家
    "Byzantine historian", // 拜占庭历史学家
    "Missionary", // 传教士
    "First wife of Muhammad", // 穆罕默德首任妻子
    "Prophet", // 先知
    "Arab poet", // 阿拉伯女诗人
    "Outspoken minister", // 谏臣
    "Tang physician and pharmacologist", // 唐代医药学家
    "Caliph", // 哈里发
    "Tang Buddhist monk", // 唐代高僧
    "Daughter of the Prophet Muhammad", // 先知穆罕默德之女
    "Wife of Muhammad", // 穆罕默德之妻
    "Leader of the Taika Reform", // 大化改新功臣
    "Governor", // 总督
    "Third Shia Imam", // 什叶派第三任伊玛目
    "Chancellor of Wu Zhou", // 武周宰相
    "Sixth Patriarch of Chan", // 禅宗六祖
    "Court lady", // 女官
    "Apostle of the Germans", // 日耳曼人的使徒
    "Tang astronomer", // 唐代天文学家
    "Frankish mayor of the palace", // 法兰克宫相
    "Monk who sailed to Japan", // 东渡日本高僧
    "Tang poet", // 唐代诗人
    "Sixth Shia Imam", // 什叶派第六任伊玛目
    "Tang calligrapher", // 唐代书法家
    "Sufi saint", // 苏菲派女圣徒
    "Leader of the Abbasid Revolution", // 阿拔斯革命领袖
    "Consort of Emperor Xuanzong", // 唐玄宗贵妃
    "Alchemist", // 炼金术士
    "Arab poet", // 阿拉伯诗人
    "Vizier", // 维齐尔
    "Father of algebra", // 代数学之父
    "Vedanta philosopher", // 吠檀多哲学家
    "Arab musician", // 阿拉伯音乐家
    "Rebel leader", // 起义领袖
    "Arab philosopher", // 阿拉伯哲学家
    "Hadith scholar", // 圣训学家
    "Apostle to the Slavs", // 斯拉夫人的使徒
    "Heian poet", // 平安时代女歌人
    "Heian Minister of the Right", // 平安时代右大臣
    "Sufi mystic", // 苏菲派神秘主义者
    "Islamic philosopher", // 伊斯兰哲学家
    "Arab historian", // 阿拉伯历史学家
    "Surgeon", // 外科医生
    "Grand prince", // 大公
    "Pioneer of optics", // 光学家
    "Heian writer", // 平安时代女作家
    "Viking explorer", // 维京探险家
    "Inventor of movable type", // 活字印刷发明者
    "Celebrated minister", // 名臣
    "Neo-Confucian philosopher", // 理学家
    "Seljuk vizier", // 塞尔柱帝国宰相
    "Scientist", // 科学家
    "Scholastic philosopher", // 经院哲学家
    "Literary figure", // 文学家
    "Jewish commentator", // 犹太经典注释家
    "Royal minister", // 王室重臣
    "Song ci poet", // 宋代女词人
    "Cistercian abbot", // 熙笃会修道院长
    "Benedictine abbess", // 本笃会女修道院长
    "Archbishop of Canterbury", // 坎特伯雷大主教
    "Mechanical engineer", // 机械工程师
    "Sultan", // 苏丹
    "Jewish philosopher", // 犹太哲学家
    "Philosopher of the mind school", // 心学家
    "Sufi saint", // 苏菲派圣徒
    "Head of the Quanzhen school", // 全真教掌教
    "Heian warrior", // 平安时代武将
    "Georgian poet", // 格鲁吉亚诗人
    "Great Khan", // 大汗
    "Chief justiciar", // 首席政法官
    "Icelandic historian", // 冰岛史学家
    "Head of the Secretariat", // 中书令
    "Franciscan friar", // 方济各会修士
    "Arab biographer", // 阿拉伯传记史家
    "Ethiopian saint", // 埃塞俄比亚圣徒
    "Yuan astronomer", // 元代天文学家
    "Ilkhanate vizier", // 伊儿汗国宰相
    "Traveler", // 旅行家
    "Yuan painter and calligrapher", // 元代书画家
    "Court minister", // 宫廷大臣
    "Lord Privy Seal", // 掌玺大臣
    "Majapahit prime minister", // 满者伯夷宰相
    "Kamakura warrior", // 镰仓时代武将
    "Moroccan traveler", // 摩洛哥旅行家
    "Founding statesman", // 开国功臣
    "Abbot", // 修道院长
    "Commander-in-chief", // 统帅
    "Condottiero", // 雇佣兵队长
    "Forerunner of the Reformation", // 宗教改革先驱
    "Crown prince", // 王储
    "Novelist of the late Yuan and early Ming", // 元末明初小说家
    "Philosopher of history", // 历史哲学家
    "Dominican nun", // 多明我会修女
    "Pirate", // 海盗
    "Chief state councilor", // 领议政
    "Noh master", // 能乐大师
    "Writer", // 女作家
    "Ming navigator", // 明代航海家
    "Bohemian reformer", // 波希米亚宗教改革家
    "Founding statesman of the Later Lê", // 后黎朝开国功臣
    "Sculptor", // 雕塑家
    "Netherlandish painter", // 尼德兰画家
    "Constable of Castile", // 卡斯蒂利亚总管
    "Minister of War", // 兵部尚书
    "Inventor of the printing press", // 印刷术发明者
    "Regent", // 摄政
    "Military leader", // 军事领袖
    "Muromachi painter-monk", // 室町时代画僧
    "Grand Inquisitor", // 大裁判官
    "Finance minister", // 财政大臣
    "Navigator", // 航海家
    "Dominican friar", // 多明我会修士
    "Florentine beauty", // 佛罗伦萨美人
    "Banker", // 银行家
    "Humanist", // 人文主义者
    "Political philosopher", // 政治哲学家
    "Ming painter", // 明代画家
    "Ming philosopher of the mind school", // 明代心学家
    "Lord Chancellor", // 大法官
    "Saint", // 圣人
    "Knight", // 骑士
    "Father of the Reformation", // 宗教改革发起者
    "Reformer", // 宗教改革家
    "Chief minister to Henry VIII", // 亨利八世首席大臣
    "Hindu saint", // 印度教圣人
    "Peasants' War leader", // 农民战争领袖
    "Ottoman architect", // 奥斯曼建筑师
    "Explorer", // 探险家
    "English Bible translator", // 英文圣经译者
    "Ottoman grand vizier", // 奥斯曼大维齐尔
    "Mughal court musician", // 莫卧儿宫廷乐师
    "Ming novelist", // 明代小说家
    "Painter", // 女画家
    "Jesuit missionary", // 耶稣会传教士
    "Cartographer", // 地图学家
    "Incorruptible official", // 清官
    "Anatomist", // 解剖学家
    "Carmelite reformer", // 加尔默罗会改革者
    "Ming physician and pharmacologist", // 明代医药学家
    "Daimyo", // 大名
    "Composer", // 作曲家
    "Senior grand secretary", // 内阁首辅
    "Ming thinker", // 明代思想家
    "Minister to Akbar", // 阿克巴大臣
    "Pirate", // 女海盗
    "Tsar", // 沙皇
    "Minister of state", // 国务大臣
    "Stadtholder", // 执政
    "Imperial regent", // 关白
    "Secretary of state to Philip II", // 腓力二世国务秘书
    "Carmelite friar", // 加尔默罗会修士
    "Physicist", // 物理学家
    "Naval commander", // 水军统制使
    "Inventor of logarithms", // 对数发明者
    "Minister", // 大臣
    "Chief justice", // 首席大法官
    "Jesuit missionary to China", // 耶稣会来华传教士
    "Royal favorite", // 宠臣
    "Ming scientist", // 明代科学家
    "Playwright", // 剧作家
    "Miniature painter", // 细密画家
    "Shah", // 沙阿
    "General", // 女将
    "Flemish painter", // 佛兰德斯画家
    "Discoverer of blood circulation", // 血液循环发现者
    "Parliamentary leader", // 议会领袖
    "Swordsman", // 剑术家
    "Chief minister to Louis XIII", // 路易十三首席大臣
    "First saint of the Americas", // 美洲首位圣女
    "Chief minister", // 首席大臣
    "Ming geographer", // 明代地理学家
    "Duke of Buckingham", // 白金汉公爵
    "Earl of Strafford", // 斯特拉福德伯爵
    "Cossack hetman", // 哥萨克盖特曼
    "Parliamentarian leader", // 议会派领袖
    "Powhatan princess", // 波瓦坦部落公主
    "Admiral", // 上将
    "Lord Protector", // 护国公
    "Marshal", // 元帅
    "Thinker of the Ming–Qing transition", // 明末清初思想家
    "Parliamentary commander-in-chief", // 议会军总司令
    "Controller-general of finances", // 财政总监
    "Fabulist", // 寓言诗人
    "Grand pensionary", // 大议长
    "Letter writer", // 书信作家
    "Chemist", // 化学家
    "Fairy-tale writer", // 童话作家
    "Father of microbiology", // 微生物学之父
    "Welsh pirate", // 威尔士海盗
    "Wasan mathematician", // 和算数学家
    "Edo haiku poet", // 江户时代俳句诗人
    "Actress", // 女演员
    "Tenth Sikh guru", // 锡克教第十代古鲁
    "Economist", // 经济学家
    "Prime minister", // 首相
    "German-British composer", // 英籍德国作曲家
    "Enlightenment thinker", // 启蒙思想家
    "Founding father", // 开国元勋
    "Botanist", // 植物学家
    "Naturalist", // 博物学家
    "Empress", // 女皇
    "Armenian bard", // 亚美尼亚吟游诗人
    "Qing novelist", // 清代小说家
    "Foreign minister", // 外交大臣
    "Royal mistress of France", // 法王情妇
    "Father of economics", // 经济学之父
    "Adventurer", // 冒险家
    "Radical politician", // 激进派政治家
    "Father of geology", // 地质学之父
    "Chief secretary of state", // 首席国务大臣
    "Kokugaku scholar", // 国学家
    "President", // 总统
    "Steam engine pioneer", // 蒸汽机改良者
    "Governor of Virginia", // 弗吉尼亚州州长
    "Chairman", // 主席
    "Revolutionary thinker", // 革命思想家
    "Privy councillor", // 枢密大臣
    "Favorite of Catherine the Great", // 叶卡捷琳娜二世宠臣
    "Maratha minister", // 马拉塔帝国大臣
    "Revolutionary", // 革命家
    "Father of modern chemistry", // 近代化学之父
    "Abolitionist writer", // 废奴主义作家
    "First chief justice", // 首任首席大法官
    "Independence pioneer", // 独立先驱
    "Utilitarian philosopher", // 功利主义哲学家
    "Feminist writer", // 女权作家
    "Father of immunology", // 免疫学之父
    "Powerful minister", // 权臣
    "Ukiyo-e artist", // 浮世绘画家
    "Girondin leader", // 吉伦特派领袖
    "First treasury secretary", // 首任财政部长
    "Vice president", // 副总统
    "Reformer", // 改革家
    "Jacobin leader", // 雅各宾派领袖
    "Lieutenant general", // 中将
    "Feminist philosopher", // 女权主义哲学家
    "Minister of police", // 警务大臣
    "Abolitionist leader", // 废奴运动领袖
    "Revolutionary journalist", // 革命记者
    "Father of independence", // 独立之父
    "Socialite", // 名媛
    "Inventor of the cotton gin", // 轧棉机发明者
    "Shawnee leader", // 肖尼族领袖
    "Independence heroine", // 独立运动女英雄
    "Paleontologist", // 古生物学家
    "Commander", // 指挥官
    "Qing pirate", // 清代女海盗
    "Liberator", // 解放者
    "Secretary of state", // 国务卿
    "Supreme director", // 最高执政官
    "Prison reformer", // 监狱改革家
    "Heroine of Latin American independence", // 拉美独立战争女将
    "Father of railways", // 铁路之父
    "Founder of modern Singapore", // 新加坡开埠者
    "Violinist", // 小提琴家
    "President of Gran Colombia", // 大哥伦比亚总统
    "Folktale collector", // 童话搜集者
    "Imperial commissioner", // 钦差大臣
    "Native American guide", // 印第安女向导
    "Inventor of the telegraph", // 电报发明者
    "Computing pioneer", // 计算机先驱
    "Decembrist leader", // 十二月党人领袖
    "President of Bolivia", // 玻利维亚总统
    "Abolitionist", // 废奴主义者
    "Geologist", // 地质学家
    "Urdu poet", // 乌尔都语诗人
    "Founder of positivism", // 实证主义奠基人
    "Chief of the general staff", // 总参谋长
    "Cardinal", // 枢机主教
    "Mormon leader", // 摩门教领袖
    "Regent president", // 摄政总统
    "Ballet dancer", // 芭蕾舞演员
    "Political thinker", // 政治思想家
    "Composer", // 女作曲家
    "Engineer", // 工程师
    "Qajar grand vizier", // 恺加王朝宰相
    "Confederate general-in-chief", // 邦联军总司令
    "Pioneer of tourism", // 旅游业先驱
    "Inventor of braille", // 盲文发明者
    "Anarchist thinker", // 无政府主义思想家
    "Prefect of the Seine", // 塞纳省省长
    "First African Anglican bishop", // 首位非洲裔圣公会主教
    "Liberal politician", // 自由党政治家
    "Industrialist", // 实业家
    "Father of existentialism", // 存在主义之父
    "Physiologist", // 生理学家
    "Heavenly King", // 天王
    "Ukrainian poet", // 乌克兰诗人
    "Tairō", // 大老
    "Obstetrician", // 产科医生
    "Pianist", // 女钢琴家
    "Women's rights activist", // 女权运动者
    "Pioneer of nursing", // 护理先驱
    "Soprano", // 女高音歌唱家
    "Leather goods designer", // 皮具设计师
    "Pathologist", // 病理学家
    "Archaeologist", // 考古学家
    "Father of genetics", // 遗传学之父
    "Microbiologist", // 微生物学家
    "Labor leader", // 工人运动领袖
    "Biologist", // 生物学家
    "Elder of the national movement", // 民族运动元老
    "Chief procurator of the Holy Synod", // 至圣主教公会总监
    "Founder of the Red Cross", // 红十字会创办人
    "Apache war leader", // 阿帕奇战争领袖
    "Communard", // 巴黎公社女战士
    "Bakumatsu activist", // 幕末志士
    "One of the Three Great Nobles of the Restoration", // 明治维新三杰
    "Social reformer", // 女社会改革家
    "Explorer", // 女探险家
    "Epidemiologist", // 流行病学家
    "Steel magnate", // 钢铁大王
    "Empress Dowager", // 太后
    "Colonial secretary", // 殖民地大臣
    "Physical chemist", // 物理化学家
    "Oil tycoon", // 石油大亨
    "Pragmatist philosopher", // 实用主义哲学家
    "Social Democratic leader", // 社民党领袖
    "Lakota war leader", // 拉科塔战争领袖
    "Ashanti resistance leader", // 阿散蒂抗英领袖
    "Supreme Court justice", // 最高法院大法官
    "Premier", // 总理
    "First saint", // 首位圣人
    "Bacteriologist", // 细菌学家
    "Saint of Lourdes", // 卢尔德圣女
    "Foreign minister", // 外务大臣
    "Inventor of the automobile", // 汽车发明者
    "Foreign minister", // 外交部长
    "Home Rule leader", // 自治运动领袖
    "Inventor", // 发明家
    "Inventor of the telephone", // 电话发明者
    "Newspaper publisher", // 报业家
    "Logician", // 逻辑学家
    "Enlightenment Party leader", // 开化派领袖
    "Neuroscientist", // 神经科学家
    "Emperor of Japan", // 天皇
    "Austro-Hungarian chief of staff", // 奥匈总参谋长
    "Independence leader", // 独立运动领袖
    "Narodnaya Volya revolutionary", // 民意党人
    "Immunologist", // 免疫学家
    "Head of Vichy France", // 维希法国元首
    "Founder of psychoanalysis", // 精神分析学奠基人
    "National movement leader", // 民族运动领袖
    "Founder of the Labour Party", // 工党缔造者
    "International women's movement leader", // 国际妇女运动领袖
    "Father of spaceflight", // 航天之父
    "Leader of the Hundred Days' Reform", // 戊戌变法领袖
    "Inventor of the diesel engine", // 柴油机发明者
    "Sociologist", // 社会学家
    "Leader of the Libyan resistance", // 利比亚抗意领袖
    "Founder of phenomenology", // 现象学奠基人
    "Socialist leader", // 社会党领袖
    "President", // 大总统
    "Founder of Zionism", // 锡安主义奠基人
    "Generalissimo", // 特级上将
    "Founder of judo", // 柔道奠基人
    "Railway engineer", // 铁路工程师
    "Film pioneer", // 电影先驱
    "Georgian painter", // 格鲁吉亚画家
    "Hindu reformer", // 印度教改革家
    "Automobile magnate", // 汽车大王
    "Modern painter", // 现代画家
    "Agricultural chemist", // 农业化学家
    "National Democratic leader", // 民族民主党领袖
    "Nationalist", // 民族主义者
    "Sculptor", // 女雕塑家
    "One of the Six Gentlemen of the Hundred Days' Reform", // 戊戌六君子
    "Congress Party leader", // 国大党领袖
    "Children's author", // 童书作家
    "Geneticist", // 遗传学家
    "Provisional president", // 临时大总统
    "Conductor", // 指挥家
    "Inventor of the airplane", // 飞机发明者
    "Printmaker", // 女版画家
    "Head of state", // 国家元首
    "Mystic", // 神秘主义者
    "Soviet educator", // 苏联教育家
    "Armenian composer", // 亚美尼亚作曲家
    "Soviet leader", // 苏俄领导人
    "Ukrainian poet", // 乌克兰女诗人
    "Founder of the Communist Party", // 共产党缔造者
    "Diplomat", // 女外交家
    "Soviet commissar for foreign affairs", // 苏俄外交人民委员
    "Carmelite nun", // 加尔默罗会修女
    "Tenor", // 男高音歌唱家
    "Aviation pioneer", // 航空先驱
    "Inventor of radio", // 无线电发明者
    "Nationalist leader", // 民族主义领袖
    "Psychologist", // 心理学家
    "Deputy prime minister", // 副总理
    "Late Qing revolutionary", // 清末女革命家
    "Commissar for foreign affairs", // 外交人民委员
    "Dancer", // 舞女
    "Cellist", // 大提琴家
    "Central bank governor", // 国家银行行长
    "Revolutionary leader", // 革命领袖
    "Nuclear physicist", // 核物理学家
    "Leader", // 领导人
    "Indonesian women's rights pioneer", // 印尼女权先驱
    "First woman in parliament", // 首位女议员
    "Independence activist", // 独立运动家
    "Hindu sage", // 印度教圣者
    "Five-star general", // 五星上将
    "Labor secretary", // 劳工部长
    "Hindi writer", // 印地语作家
    "Geophysicist", // 地球物理学家
    "Entrepreneur", // 企业家
    "Head of the provisional government", // 临时政府总理
    "Discoverer of penicillin", // 青霉素发现者
    "Modern writer", // 现代文学家
    "Air chief marshal", // 空军上将
    "Rocket engineer", // 火箭工程师
    "Lebanese poet", // 黎巴嫩诗人
    "German-language writer", // 德语作家
    "Fashion designer", // 时装设计师
    "Ambassador to the United Nations", // 驻联合国代表
    "Azerbaijani composer", // 阿塞拜疆作曲家
    "Leningrad party secretary", // 列宁格勒州委书记
    "Mountaineer", // 登山家
    "Commissar for heavy industry", // 重工业人民委员
    "Commander-in-chief of the PLA", // 人民解放军总司令
    "Pianist", // 钢琴家
    "Capuchin friar", // 嘉布遣会修士
    "Artist", // 艺术家
    "Feminist politician", // 女权政治家
    "General", // 大将
    "Anglo-American poet", // 英美诗人
    "Theorist", // 理论家
    "Father of the European Union", // 欧洲联盟之父
    "Ukrainian revolutionary army leader", // 乌克兰革命军领袖
    "Head of state", // 元首
    "Comedian", // 喜剧演员
    "Mystery novelist", // 推理小说家
    "Tango singer", // 探戈歌手
    "Film director", // 电影导演
    "Marxist philosopher", // 马克思主义哲学家
    "Father of the constitution", // 宪法之父
    "Discoverer of insulin", // 胰岛素发现者
    "Chess player", // 国际象棋棋手
    "Guitarist", // 吉他演奏家
    "Chetnik leader", // 切特尼克领袖
    "Wing Chun grandmaster", // 咏春拳宗师
    "Franciscan priest", // 方济各会神父
    "Deputy Führer of the Nazi Party", // 纳粹党副元首
    "Peking opera performer", // 京剧表演艺术家
    "Founder of Panasonic", // 松下电器创办人
    "Father of cybernetics", // 控制论之父
    "Diplomat", // 外交官
    "Director of the FBI", // 联邦调查局局长
    "Baseball player", // 棒球运动员
    "Communist leader", // 共产党领袖
    "Chief ideologist", // 意识形态主管
    "First UN secretary-general", // 首任联合国秘书长
    "Fascist leader", // 法西斯联盟领袖
    "Distance runner", // 长跑运动员
    "Indonesian national hero", // 印尼民族英雄
    "Aviator", // 女飞行员
    "Grand Mufti of Jerusalem", // 耶路撒冷大穆夫提
    "Monk", // 僧人
    "Health minister", // 卫生大臣
    "Premier of the State Council", // 国务院总理
    "Algerian nationalist", // 阿尔及利亚民族主义者
    "Printmaker", // 版画家
    "Singer", // 女歌唱家
    "Modern writer", // 现代作家
    "Commissar for internal affairs", // 内务人民委员
    "Jazz musician", // 爵士音乐家
    "Russian-American writer", // 俄裔美国作家
    "National poet of Bangladesh", // 孟加拉国民诗人
    "Tennis player", // 女网球运动员
    "Resistance leader", // 抵抗运动领袖
    "Theoretical physicist", // 理论物理学家
    "Nigerian women's rights activist", // 尼日利亚女权活动家
    "Reichsführer-SS", // 党卫队全国领袖
    "Animation producer", // 动画制片人
    "Pilot", // 飞行员
    "Philosopher of science", // 科学哲学家
    "Director", // 女导演
    "Major general", // 少将
    "Kurdish leader", // 库尔德领袖
    "Paleoanthropologist", // 古人类学家
    "Founder of the Syrian Social Nationalist Party", // 叙利亚社会民族党缔造者
    "Senior SS officer", // 党卫队高级官员
    "Father of the atomic bomb", // 原子弹之父
    "Architectural scholar", // 建筑学家
    "Supreme leader", // 最高领导人
    "Health minister", // 卫生部长
    "Existentialist philosopher", // 存在主义哲学家
    "Modern composer", // 现代作曲家
    "UN secretary-general", // 联合国秘书长
    "Hockey player", // 曲棍球运动员
    "Lutheran pastor", // 路德宗牧师
    "Founder of Honda", // 本田公司创办人
    "Computer scientist", // 计算机科学家
    "Manga artist", // 漫画家
    "Actor", // 演员
    "Marine biologist", // 海洋生物学家
    "European federalist", // 欧洲联邦主义者
    "Colonel", // 上校
    "Analytic philosopher", // 分析哲学家
    "Cosmetics entrepreneur", // 化妆品企业家
    "Senator", // 参议员
    "Nigerian politician", // 尼日利亚政治家
    "Neurobiologist", // 神经生物学家
    "President of Ghana", // 加纳总统
    "Jazz guitarist", // 爵士吉他手
    "Founder of the Ba'ath Party", // 复兴党缔造者
    "Humanitarian", // 人道主义者
    "Silent film actress", // 默片女演员
    "Ocean explorer", // 海洋探险家
    "Astrophysicist", // 天体物理学家
    "People's Army general", // 人民军大将
    "Pediatrician", // 儿科医生
    "Space scientist", // 航天科学家
    "Experimental physicist", // 实验物理学家
    "Father of computer science", // 计算机科学之父
    "Conservative politician", // 保守党政治家
    "Syrian singer", // 叙利亚女歌手
    "Marathon runner", // 马拉松运动员
    "Civil rights activist", // 民权运动者
    "Track and field athlete", // 田径运动员
    "Resistance courier", // 地下信使
    "Sherpa mountaineer", // 夏尔巴登山家
    "Virologist", // 病毒学家
    "Independence leader", // 独立领袖
    "Footballer", // 足球运动员
    "Jazz singer", // 女爵士歌手
    "Singer", // 歌手
    "Singer", // 女歌手
    "Father of information theory", // 信息论之父
    "Molecular biologist", // 分子生物学家
    "Chinese-American architect", // 华裔美国建筑师
    "Nigerian artist", // 尼日利亚艺术家
    "Archbishop of San Salvador", // 圣萨尔瓦多大主教
    "Crosstalk master", // 相声大师
    "Lebanese Druze leader", // 黎巴嫩德鲁兹派领袖
    "Track and field athlete", // 女田径运动员
    "Space mathematician", // 航天数学家
    "Evangelist", // 福音布道家
    "First lady", // 第一夫人
    "Cyclist", // 自行车运动员
    "President of Bangladesh", // 孟加拉国总统
    "Sitar player", // 西塔琴演奏家
    "Republican-era singing star", // 民国女歌星
    "Modern writer", // 现代女作家
    "Mau Mau leader", // 茅茅起义领袖
    "Anti-Nazi activist", // 反纳粹活动家
    "President of Tanzania", // 坦桑尼亚总统
    "Communist Party general secretary", // 共产党总书记
    "Archbishop of Uganda", // 乌干达大主教
    "Senegalese film director", // 塞内加尔导演
    "Syrian poet", // 叙利亚诗人
    "Psychiatrist", // 精神病学家
    "Prime minister of Singapore", // 新加坡总理
    "Anthropologist", // 人类学家
    "Wuxia novelist", // 武侠小说家
    "Leader of Guinea-Bissau's independence movement", // 几内亚比绍独立运动领袖
    "Indonesian writer", // 印尼作家
    "Cambodian leader", // 柬埔寨领导人
    "Attorney general", // 司法部长
    "Colombian writer", // 哥伦比亚作家
    "President of the European Parliament", // 欧洲议会议长
    "Lebanese singer", // 黎巴嫩女歌手
    "Musician", // 音乐人
    "Civil rights leader", // 民权运动领袖
    "Malaysian actor", // 马来西亚演员
    "Senegalese writer", // 塞内加尔女作家
    "Diarist", // 日记作者
    "Journalist", // 女记者
    "President of the State of Palestine", // 巴勒斯坦国总统
    "Armenian actor", // 亚美尼亚演员
    "Deconstructionist philosopher", // 解构主义哲学家
    "Wrestler", // 摔跤运动员
    "Astronaut", // 宇航员
    "Kenyan politician", // 肯尼亚政治家
    "Father of hybrid rice", // 杂交水稻之父
    "Nigerian writer", // 尼日利亚作家
    "Country singer", // 乡村歌手
    "Colombian painter", // 哥伦比亚画家
    "Ethiopian distance runner", // 埃塞俄比亚长跑运动员
    "Korean-American artist", // 韩裔美国艺术家
    "Ethiopian marathon runner", // 埃塞俄比亚马拉松运动员
    "Ethiopian painter", // 埃塞俄比亚画家
    "Rock singer", // 摇滚歌手
    "Racing driver", // 赛车手
    "Mozambican painter", // 莫桑比克画家
    "Kenyan writer", // 肯尼亚作家
    "Nigerian musician", // 尼日利亚音乐家
    "Musician", // 音乐家
    "Anti-Mafia judge", // 反黑手党法官
    "Malian musician", // 马里音乐家
    "Kenyan environmentalist", // 肯尼亚环保活动家
    "Singer", // 歌唱家
    "Martial artist", // 武术家
    "Palestinian poet", // 巴勒斯坦诗人
    "Cape Verdean singer", // 佛得角女歌手
    "Boxer", // 拳击手
    "Ghanaian writer", // 加纳女作家
    "Libyan leader", // 利比亚领导人
    "Guitarist", // 吉他手
    "Atmospheric chemist", // 大气化学家
    "Electronic musician", // 电子音乐家
    "Nigerian writer", // 尼日利亚女作家
    "Cellist", // 女大提琴家
    "Jamaican reggae singer", // 牙买加雷鬼歌手
    "Northern Irish footballer", // 北爱尔兰足球运动员
    "Ugandan hurdler", // 乌干达跨栏运动员
    "President of Burkina Faso", // 布基纳法索总统
    "Astronaut", // 女宇航员
    "Co-founder of Apple", // 苹果公司创办人
    "Pop singer", // 流行歌手
    "Rock musician", // 摇滚音乐人
    "Kenyan marathon runner", // 肯尼亚马拉松运动员
    "Storyteller", // 说书人
    "Toolmaker", // 制石人
    "Itinerant trader", // 交换货物的行商
    "Endurance", // 耐力
    "A gift for staying active for hours and working steadily through fatigue.", // 保持长时间活动，在疲劳下继续稳定工作的天赋。
    "Trekking, farming, distance running", // 跋涉、耕作、长跑
    "Explosive power", // 爆发力
    "A gift for summoning the whole body's strength in an instant to sprint, jump or throw.", // 在一瞬间调动全身力量，完成冲刺、跳跃或投掷的天赋。
    "Sprinting, long jump, lifting heavy loads", // 短跑、跳远、搬起重物
    "Coordination", // 身体协调
    "A gift for moving limbs and body in smooth concert, precisely and without wasted effort.", // 让四肢与躯干配合流畅，动作准确又省力的天赋。
    "Gymnastics, climbing, dance steps", // 体操、攀爬、舞步
    "Reflexes", // 反应速度
    "A gift for reacting fast to sudden sounds, flashes or movements.", // 对突然出现的声音、光线或动作迅速作出反应的天赋。
    "Catching, dodging, fencing", // 接球、躲闪、击剑
    "Hand-eye coordination", // 手眼协调
    "A gift for making the hands follow the eyes exactly, in fine or fast work.", // 让双手准确跟上眼睛所见，完成精细或快速动作的天赋。
    "Archery, threading a needle, hitting a ball", // 射箭、穿针、击球
    "Spatial reasoning", // 空间推理
    "A gift for picturing the shape, position and rotation of objects in the mind.", // 在脑中想象物体的形状、位置和旋转的天赋。
    "Reading plans, assembling, reading terrain", // 看图纸、拼装、认地形
    "Number sense", // 数量直觉
    "A gift for judging quantity, size and proportion accurately at a glance.", // 对多少、大小和比例一眼就有准确感觉的天赋。
    "Estimating, bookkeeping, sharing out food", // 估算、记账、分配粮食
    "Episodic memory", // 情景记忆
    "A gift for remembering lived scenes clearly, in order and in detail.", // 清楚记住亲身经历的场景、顺序和细节的天赋。
    "Retelling events, finding the way back, bearing witness", // 复述经过、认路、作证
    "Language learning", // 语言习得
    "A gift for quickly understanding, learning and using new languages.", // 快速听懂、学会并运用新语言的天赋。
    "Learning languages, picking up dialects, interpreting", // 学外语、学方言、做口译
    "Pitch recognition", // 音高辨识
    "A gift for telling and remembering pitch accurately.", // 准确分辨和记住声音高低的天赋。
    "Tuning, singing in tune, recognizing melodies", // 调音、唱准、辨认曲调
    "Sense of rhythm", // 节奏感
    "A gift for feeling a beat and keeping steadily to it.", // 感知并稳稳跟上节拍与律动的天赋。
    "Drumming, dancing, rowing chants", // 击鼓、跳舞、划船号子
    "Pattern recognition", // 图案辨识
    "A gift for spotting order, shapes and repetition in a jumble.", // 从杂乱中迅速发现规律、图形和重复的天赋。
    "Learning to read, solving puzzles, reading star charts", // 认字、解谜、看星图
    "Emotional insight", // 情绪感知
    "A gift for reading feelings in faces, voices and manners.", // 从表情、语气和举止中读出他人情绪的天赋。
    "Comforting, negotiating, minding children", // 安慰、谈判、照看孩子
    "Creative association", // 创意联想
    "A gift for linking unrelated ideas into new ones.", // 把看似无关的想法连在一起，想出新点子的天赋。
    "Inventing, telling jokes, designing patterns", // 发明、讲笑话、设计花样
    "Keen smell", // 嗅觉辨别
    "A gift for telling faint smells apart and remembering them.", // 分辨细微气味并记住它们的天赋。
    "Wine tasting, blending perfume, identifying herbs", // 品酒、调香、辨认草药
    "Keen taste", // 味觉辨别
    "A gift for tasting the subtlest differences in food.", // 尝出食物里细微味道差别的天赋。
    "Cooking, tea tasting, seasoning", // 做菜、品茶、调味
    "Fine touch", // 触觉分辨
    "A gift for telling texture, temperature and small differences by touch alone.", // 单凭手感就能分辨质地、温度和细小差别的天赋。
    "Choosing cloth, taking a pulse, mending clocks", // 挑布料、摸脉、修钟表
    "Color discrimination", // 色彩辨别
    "A gift for telling close colors and the slightest shades apart.", // 分辨相近颜色与细微色差的天赋。
    "Dyeing cloth, matching colors, painting", // 染布、配色、作画
    "Sense of direction", // 方向感
    "A gift for keeping one's bearings in unfamiliar places and rarely getting lost.", // 在陌生地方也能认清方位、不易迷路的天赋。
    "Marching, sailing, crossing wild country", // 行军、航行、穿越山林
    "Focus", // 专注力
    "A gift for keeping the mind on one thing for a long time without drifting.", // 长时间集中心思于一件事而不分神的天赋。
    "Reading, embroidery, working out sums", // 读书、刺绣、演算
    "Nimble fingers", // 手指灵活
    "A gift for quick, precise finger work and delicate tasks.", // 手指动作又快又准、能做精细活的天赋。
    "Playing an instrument, knitting, typing", // 弹琴、编织、打字
    "Locating sounds", // 听觉定位
    "A gift for telling where a sound comes from and how far away it is.", // 凭声音判断来源方向和远近的天赋。
    "Hunting, walking at night, recognizing footsteps", // 打猎、夜行、辨认脚步
    "Visual search", // 视觉搜索
    "A gift for quickly finding a target in a busy scene.", // 在复杂画面中迅速找到目标的天赋。
    "Finding things, keeping watch, proofreading", // 找东西、放哨、校对
    "Movement mimicry", // 运动模仿
    "A gift for learning someone's movements after seeing them once.", // 看一遍就能学会别人动作的天赋。
    "Learning dances, fighting styles and crafts", // 学舞、学拳、学手艺
    "Cooking", // 厨艺
    "Combining ingredients, heat and seasoning into a good dish.", // 把不同食材、火候和调味组合成一道好菜。
    "Food preservation", // 食物保存
    "Drying, smoking and salting food so that it keeps longer.", // 用晾晒、烟熏和盐腌让食物放得更久。
    "Fermentation", // 发酵
    "Judging the timing and measure of fermenting wine, sauces, vinegar and dough.", // 掌握酒、酱、醋和面团发酵的时机与分寸。
    "Baking", // 烘焙
    "Mastering oven heat and timing to bake bread and pastries.", // 把握炉温和时间烤出面包与糕饼。
    "Plant knowledge", // 植物辨识
    "Telling edible, poisonous and medicinal plants apart.", // 认出可食、有毒和可入药的植物。
    "Tracking", // 追踪
    "Following animals by their tracks, droppings and broken twigs.", // 从脚印、粪便和折断的枝叶追寻动物。
    "Angling", // 垂钓
    "Reading the water, choosing the bait and landing the fish.", // 看准鱼情、选好饵料把鱼钓上来。
    "Water finding", // 野外寻水
    "Finding clean water in the wild.", // 在荒野中找到干净的水源。
    "Fire making", // 生火
    "Lighting a fire and keeping it going even in wind and rain.", // 在风雨中也能生起并守住一堆火。
    "Farming", // 耕作
    "Preparing the soil, sowing, weeding and harvesting with the seasons.", // 按节令整地、播种、除草和收获。
    "Irrigation", // 灌溉
    "Digging channels so that fields get water when they need it.", // 开渠引水，让田地按时得到水。
    "Herding", // 畜牧
    "Grazing, tending and breeding livestock.", // 放养、照看和繁育牲畜。
    "Gardening", // 园艺
    "Growing fruit trees, vegetables and flowers.", // 栽培果树、蔬菜和花卉。
    "Animal training", // 动物训练
    "Teaching horses, dogs and hawks to follow commands.", // 让马、狗和鹰听懂指令。
    "Salt making", // 制盐
    "Boiling or sun-drying salt from the sea, salt lakes or brine wells.", // 从海水、盐湖或盐井中熬晒出盐。
    "Toolmaking", // 制器
    "Making handy tools from stone, bone and wood.", // 用石、骨和木做成顺手的工具。
    "Carving", // 雕刻
    "Carving figures and patterns into wood, stone and bone.", // 在木、石和骨上刻出形象与花纹。
    "Leatherwork", // 皮革加工
    "Tanning hides into soft, durable leather.", // 把兽皮鞣制成柔软耐用的皮革。
    "Basket weaving", // 编织
    "Weaving baskets and mats from rattan, grass and hemp.", // 用藤、草和麻编成篮筐和席子。
    "Sewing", // 缝纫
    "Cutting cloth and sewing it into well-fitting clothes.", // 裁剪布料并缝成合身的衣物。
    "Dyeing", // 染色
    "Dyeing cloth in lasting colors with plants and minerals.", // 用植物和矿物把布料染出牢固的颜色。
    "Pottery", // 制陶
    "Throwing, trimming and firing sturdy pottery.", // 拉坯、修坯并烧出结实的陶器。
    "Weaving", // 纺织
    "Weaving yarn into even cloth on a loom.", // 在织机上把纱线织成平整的布。
    "Embroidery", // 刺绣
    "Stitching fine patterns onto cloth with needle and thread.", // 用针线在布上绣出细致的图案。
    "Spinning", // 纺纱
    "Spinning cotton, hemp and wool into even yarn.", // 把棉、麻和毛捻成均匀的纱线。
    "Metalworking", // 金属加工
    "Smelting, casting and polishing metal goods.", // 熔炼、浇铸和打磨金属器物。
    "Jewelry making", // 首饰制作
    "Crafting fine ornaments from gold, silver and gems.", // 用金银和宝石做出精巧的饰物。
    "Glasswork", // 玻璃工艺
    "Blowing and casting glassware.", // 吹制和熔铸玻璃器皿。
    "Smithing", // 锻造
    "Forging iron into blades and farm tools between furnace and anvil.", // 在炉火和铁砧间把铁打成刀具与农具。
    "Papermaking", // 造纸
    "Making paper from bark, hemp scraps and bamboo.", // 用树皮、麻头和竹子抄造纸张。
    "Mounting", // 装裱
    "Mounting paintings and calligraphy as flat, lasting scrolls or albums.", // 把书画托裱成平整耐久的卷轴或册页。
    "Printing", // 印刷
    "Printing text and pictures onto paper from carved blocks.", // 用雕版把文字和图画印到纸上。
    "Carpentry", // 木工
    "Sawing, planing and chiseling joints to make furniture and roof beams.", // 锯、刨、凿出榫卯，做成家具和房梁。
    "Shipbuilding", // 造船
    "Designing and building boats that can ride out wind and waves.", // 设计并建造经得起风浪的船只。
    "Rowing", // 划船
    "Pulling the oars in time to keep a boat fast and steady.", // 协调用桨，让船又快又稳。
    "Shelter building", // 野外搭建
    "Building shelter from wind and rain out of whatever lies at hand.", // 就地取材搭起遮风挡雨的住处。
    "Pathfinding", // 辨路
    "Finding the way by the shape of hills, the flow of water and the sun's shadow.", // 凭山形、水流和日影认出道路。
    "Climbing", // 攀登
    "Going up and down rock faces and steep slopes safely.", // 在岩壁和陡坡上安全上下。
    "Swimming", // 游泳
    "Swimming far and well.", // 在水中持久而有效地游动。
    "Building", // 营造
    "Planning and raising houses, city walls and halls.", // 规划并建起房屋、城墙与殿堂。
    "Road building", // 道路施工
    "Building smooth, lasting roads that drain well.", // 修筑平整耐用、排水良好的道路。
    "Seafaring", // 航海
    "Sailing far and handling wind, waves and currents.", // 驾船远行，应对风浪与海流。
    "Navigation", // 导航
    "Setting a course by the stars, compass and charts.", // 凭星辰、罗盘和海图定出航向。
    "Horsemanship", // 驾驭
    "Handling horses and carts, controlling speed and direction.", // 驾驶马匹和车辆，控制速度与方向。
    "Mapmaking", // 制图
    "Drawing mountains, rivers, roads and towns accurately on a map.", // 把山川、道路和城镇准确画成地图。
    "Singing", // 歌唱
    "Singing a melody accurately and movingly.", // 用嗓音准确而动人地唱出曲调。
    "Dance", // 舞蹈
    "Expressing feelings and stories with the body, to music.", // 用身体随音乐表达情绪与故事。
    "Storytelling", // 讲故事
    "Telling a story so that everyone hangs on every word.", // 把一件事讲得引人入胜。
    "Percussion", // 打击乐
    "Playing strong rhythms on drums, cymbals and wood blocks.", // 用鼓、钹和木梆奏出有力的节奏。
    "Painting", // 绘画
    "Putting what one sees and imagines into line and color.", // 用线条和颜色画出所见所想。
    "Decorative design", // 装饰设计
    "Designing patterns for objects, clothes and houses.", // 为器物、衣物和房屋设计纹样。
    "Musicianship", // 乐器演奏
    "Playing one or more instruments with skill.", // 熟练演奏一种或多种乐器。
    "Composing", // 作曲
    "Writing well-built, original music.", // 写出有结构、有新意的乐曲。
    "Poetry", // 诗歌
    "Writing verse in tight, rhythmic language.", // 用凝练而有韵律的语言写诗。
    "Calligraphy", // 书法
    "Writing characters with style and strength.", // 用笔写出有风格、有筋骨的字。
    "Writing", // 写作
    "Turning ideas into clear essays or stories.", // 把想法条理清楚地写成文章或故事。
    "Director", // 导演
    "Directing actors and scenes to bring a story to the stage.", // 调度演员和场面，把故事搬上舞台。
    "Translation", // 翻译
    "Carrying meaning faithfully from one language into another.", // 把一种语言的意思准确转成另一种语言。
    "Caregiving", // 照护
    "Looking after the daily needs of the old, the young and the sick.", // 照顾老人、孩子和病人的日常起居。
    "Nursing", // 护理
    "Dressing wounds and nursing the sick through illness.", // 包扎伤口，看护病人度过病痛。
    "Mending", // 修补
    "Fixing worn clothes, broken tools and damaged houses.", // 修好破损的衣物、器具和房屋。
    "Teaching", // 教学
    "Explaining knowledge and skills clearly and passing them on.", // 把知识和手艺讲明白、教会别人。
    "Negotiation", // 协商
    "Finding a way both sides can accept in a disagreement.", // 在分歧中找到双方都能接受的办法。
    "Mediation", // 纠纷调解
    "Stepping between quarreling parties and bringing them to terms.", // 居中调停，让争执的双方和解。
    "Supply management", // 物资管理
    "Counting, sharing out and safekeeping food and supplies.", // 清点、分配和保管粮食与物资。
    "Trading", // 交易
    "Weighing the worth of goods and closing a deal.", // 比较货物的价值，谈成一笔买卖。
    "Warehousing", // 仓储
    "Running a storehouse so that goods stay dry, free of pests and easy to find.", // 安排仓库，让货物防潮防虫、取用有序。
    "Accountant", // 会计
    "Keeping and checking accounts of income and spending.", // 记账、算账并核对收支。
    "Arithmetic", // 算术
    "Adding, subtracting, multiplying, dividing and working with ratios fluently.", // 熟练进行加减乘除和比例运算。
    "Geometry", // 几何
    "Working out areas, volumes and angles.", // 计算面积、体积和角度。
    "Calendar making", // 历法
    "Reckoning the seasons, phases of the moon and years.", // 推算节气、月相和年份。
    "Astronomy", // 天文观测
    "Observing and recording the motions of the sun, moon and stars.", // 观察并记录日月星辰的运行。
    "Archiving", // 文献整理
    "Collating, cataloging and preserving books and records.", // 校勘、分类和保存书籍档案。
    "Herbalism", // 草药辨识
    "Knowing the properties and uses of medicinal herbs.", // 认识药草的性味与用法。
    "Experiment design", // 实验设计
    "Designing repeatable experiments to test ideas.", // 设计可重复的实验来检验想法。
    "Measurement", // 测量
    "Measuring length, weight and time precisely with instruments.", // 用仪器准确测定长度、重量和时间。
    "Machine repair", // 机械维修
    "Taking machines apart, finding the fault and fixing it.", // 拆装、诊断并修好机器。
    "Photography", // 摄影
    "Framing, exposing and developing photographs.", // 用相机构图、曝光并冲洗照片。
    "Traffic dispatching", // 交通调度
    "Scheduling and routing vehicles and trains.", // 安排车辆和列车的班次与路线。
    "Electrical repair", // 电路维修
    "Tracing and fixing faults in wiring and appliances.", // 查找并排除电线和电器的故障。
    "Driving", // 驾驶
    "Driving a car safely on any road.", // 在各种路况下安全驾驶汽车。
    "Sound recording", // 录音
    "Recording sound clearly and keeping it.", // 把声音清楚地录下并保存。
    "Film editing", // 剪辑
    "Cutting film or video into a coherent work.", // 把胶片或录像剪接成连贯的作品。
    "Flying", // 飞行
    "Taking off, cruising and landing a plane.", // 驾驶飞机起飞、巡航和降落。
    "Medical imaging", // 影像诊断
    "Spotting disease in X-rays and scans.", // 从透视和造影影像中看出病变。
    "Programming", // 编程
    "Getting computers to do tasks through programming languages.", // 用程序语言让计算机完成任务。
    "Data analysis", // 数据分析
    "Drawing sound conclusions from large amounts of data.", // 从大量数据里整理出可靠的结论。
    "Electronics design", // 电子设计
    "Designing circuit boards and electronic devices.", // 设计电路板和电子装置。
    "3D modeling", // 建模
    "Building three-dimensional models on a computer.", // 在计算机里搭出立体模型。
    "Game design", // 游戏设计
    "Designing game rules that are fun and balanced.", // 设计有趣又平衡的游戏规则。
    "Stone toolmaking", // 石器制作
    "Knapping and flaking stone into knives, axes and arrowheads.", // 敲打和压剥石料，做成刀、斧和箭头。
    "Scribing", // 抄写
    "Copying documents and classics accurately, stroke by stroke.", // 一笔一画准确誊写文书和典籍。
    "Sailing", // 帆船操控
    "Trimming the sails to let the wind carry the boat.", // 调整风帆，让船借风而行。
    "Leather armor making", // 皮甲制作
    "Stitching layered leather into protective armor.", // 用多层皮革缝制护身的铠甲。
    "Archery", // 弓术
    "Drawing, aiming and hitting a distant target.", // 拉弓瞄准，远距离射中目标。
    "Wrestling", // 摔跤
    "Throwing an opponent with strength and technique.", // 用力量和技巧把对手摔倒。
    "Martial arts", // 武术
    "Traditional fighting with fists, feet and weapons.", // 以拳脚和兵器攻防的传统功夫。
    "Typesetting", // 活字排版
    "Picking and setting type to make printing plates from a manuscript.", // 拣字排版，把书稿排成印版。
    "Steam engine operation", // 蒸汽机操作
    "Tending boiler and cylinders to keep a steam engine running smoothly.", // 照看锅炉和汽缸，让蒸汽机平稳运转。
    "News reporting", // 新闻采访
    "Finding sources, asking the right questions and checking the facts.", // 找到消息来源，问出并核实事实。
    "Graphic design", // 平面设计
    "Designing posters and layouts with type and images.", // 用文字和图形设计海报与版面。
    "Screen acting", // 电影表演
    "Acting naturally and convincingly on camera.", // 在镜头前自然可信地表演。
    "Cinematography", // 电影摄影
    "Shaping images with lenses, light and camera movement.", // 运用镜头、光线和运动拍出画面。
    "Car repair", // 汽车维修
    "Inspecting and repairing car engines and chassis.", // 检查和修理汽车的发动机与底盘。
    "Supply chain management", // 供应链管理
    "Keeping purchasing, production and shipping tightly linked.", // 让采购、生产和运输环环相扣。
    "Radio hosting", // 广播主持
    "Hosting a show and holding listeners with one's voice.", // 用声音主持节目、吸引听众。
    "Industrial design", // 工业设计
    "Making manufactured products both useful and good-looking.", // 让工业产品好用又好看。
    "Air navigation", // 飞行导航
    "Fixing an aircraft's position and course with instruments and radio.", // 用仪表和无线电为飞机定位导航。
    "Athletic coaching", // 运动训练
    "Planning and running training programs for athletes.", // 为运动员制定并执行训练计划。
    "Football", // 足球
    "Skill at ball control, passing and shooting.", // 控球、传球和射门的本领。
    "Boxing", // 拳击
    "Winning bouts with footwork, punches and defense.", // 以步法、拳法和防守赢下拳赛。
    "Basketball", // 篮球
    "Skill at dribbling, passing and shooting.", // 运球、传球和投篮的本领。
    "Table tennis", // 乒乓球
    "Winning every point with spin, speed and placement.", // 以旋转、速度和落点赢下每一分。
    "Quality management", // 质量管理
    "Keeping product quality consistent through standards and inspection.", // 用标准和检验让产品质量稳定。
    "Automation", // 自动化
    "Making machines run on their own by a set program.", // 让机器按设定的程序自己运转。
    "Software architecture", // 软件架构
    "Planning the structure and division of work in large software.", // 规划大型软件的结构和分工。
    "Computer graphics", // 计算机图形
    "Creating and processing images by computer.", // 用计算机生成和处理图像。
    "Chip design", // 芯片设计
    "Designing the logic and layout of integrated circuits.", // 设计集成电路的逻辑与版图。
    "Digital audio", // 数字音频
    "Recording, editing and mixing sound on a computer.", // 用计算机录制、编辑和混合声音。
    "Product design", // 产品设计
    "Defining and refining products around what users need.", // 从使用者的需要出发定义并打磨产品。
    "User research", // 用户研究
    "Observing and interviewing users to find what they really need.", // 观察和访谈使用者，找出真正的需要。
    "Web development", // 网页开发
    "Building and maintaining websites.", // 搭建和维护网站。
    "Network administration", // 网络管理
    "Configuring and maintaining computer networks.", // 配置并维护计算机网络。
    "Digital painting", // 数字绘画
    "Painting with a tablet and software.", // 用数位板和软件作画。
    "Information security", // 信息安全
    "Finding vulnerabilities and protecting systems and data.", // 发现漏洞，保护系统和数据。
    "Interaction design", // 交互设计
    "Designing smooth interactions between people and interfaces.", // 设计人与界面之间顺畅的操作。
    "Visual effects", // 数字特效
    "Creating computer-generated effects for film and video.", // 为影像制作计算机特效。
    "Esports", // 电子竞技
    "Competing and winning in video game tournaments.", // 在电子游戏比赛中竞技取胜。
    "Short film making", // 短片制作
    "Shooting and editing short films.", // 拍摄并剪辑短小的影像作品。
    "Community management", // 网络运营
    "Planning content and events to run an online community.", // 策划内容和活动，经营网上社区。
    "Data visualization", // 数据可视化
    "Turning data into clear, readable charts.", // 把数据画成清楚易懂的图表。
    "Mobile development", // 移动开发
    "Building apps for phones.", // 为手机开发应用程序。
    "Drone piloting", // 无人机操控
    "Flying drones steadily and filming from the air.", // 操纵无人机稳定飞行和航拍。
    "Cloud operations", // 云平台运维
    "Deploying and running cloud services.", // 部署和维护云端服务。
    "Short video creation", // 短视频创作
    "Planning, shooting and editing short videos.", // 策划、拍摄并剪辑短视频。
    "Livestreaming", // 直播主持
    "Engaging with viewers on a livestream.", // 在网络直播中与观众互动。
    "Machine learning", // 机器学习
    "Training models to learn patterns from data.", // 训练模型从数据中学会规律。
    "Augmented reality", // 增强现实
    "Overlaying virtual images onto the real world.", // 把虚拟画面叠加到真实场景中。
    "Grip strength", // 握力
    "An unusually strong and lasting grip.", // 手部抓握与持续发力特别强。
    "Balance", // 平衡感
    "Staying steady on narrow ledges, at heights and on swaying ground.", // 在窄处、高处和摇晃中也能站稳。
    "Cold tolerance", // 耐寒
    "Staying warm and able to move in bitter cold.", // 在寒冷中仍能保持体温和行动。
    "Thirst tolerance", // 耐渴
    "Holding out a long time without water.", // 缺水时也能坚持较长时间。
    "Fast healing", // 愈合力
    "Recovering from wounds and fatigue faster than most.", // 伤口和疲劳恢复得比常人快。
    "Night vision", // 夜视
    "Seeing clearly in dim light.", // 在昏暗中也能看清东西。
    "Sharp hearing", // 敏锐听力
    "Hearing very faint and distant sounds.", // 能听见很轻、很远的声音。
    "Throwing accuracy", // 投掷准度
    "Throwing far and true.", // 投出的东西又远又准。
    "Jumping power", // 弹跳力
    "Jumping high and landing steady.", // 起跳高、落地稳。
    "Water sense", // 水性
    "A natural in the water, relaxed and at ease.", // 天生亲水，在水里放松自如。
    "Pain tolerance", // 耐痛
    "Staying composed through pain.", // 面对疼痛仍能保持镇定。
    "Strong digestion", // 消化力
    "Digesting coarse grains and rough food with ease.", // 粗食杂粮也能很好地消化吸收。
    "Steady hands", // 手稳
    "Hands that barely tremble in delicate work.", // 做精细动作时双手几乎不抖。
    "Morning energy", // 晨间精力
    "Waking up full of energy.", // 一早醒来就精神饱满。
    "Mental arithmetic", // 心算
    "Working out sums quickly without pen or paper.", // 不用纸笔就能快速算出结果。
    "Logical reasoning", // 逻辑推理
    "Reasoning step by step to watertight conclusions.", // 能一步步推出严密的结论。
    "Abstract thinking", // 抽象思维
    "Drawing general ideas out of concrete things.", // 善于从具体事物中提炼概念。
    "Analogy", // 类比能力
    "Seeing how one thing explains another.", // 善于从一件事看出另一件事的道理。
    "Curiosity", // 好奇心
    "Always wanting to get to the bottom of new things.", // 对新事物总想弄个明白。
    "Working memory", // 工作记忆
    "Holding and juggling several things in mind at once.", // 能在脑中同时记住并处理好几件事。
    "Long-term memory", // 长期记忆
    "Remembering what was learned for years.", // 学过的东西多年不忘。
    "Memory for faces", // 面孔记忆
    "Recognizing anyone seen even once.", // 见过一面的人就能认出来。
    "Memory for names", // 名字记忆
    "Remembering a name after hearing it once.", // 听过一次的名字就能记住。
    "Memory for numbers", // 数字记忆
    "Remembering long strings of numbers after one hearing.", // 长串数字过耳不忘。
    "Sense of time", // 时间感
    "Telling the time accurately without a clock.", // 不看钟表也能估准时间。
    "Judging distance", // 估距
    "Judging distances by eye, almost always about right.", // 目测距离八九不离十。
    "Judging weight", // 估重
    "Knowing an object's weight just by lifting it.", // 手一掂就知道轻重。
    "Foresight", // 预判
    "Seeing early where things are heading.", // 能提前看出事情的走向。
    "Strategy", // 谋略
    "Planning well and thinking several moves ahead.", // 善于筹划，能想到几步之后。
    "Pattern learning", // 规律学习
    "Quickly finding the rule behind repetition.", // 很快从重复中摸出规律。
    "Feel for grammar", // 语法感
    "A keen instinct for how sentences are built.", // 对句子的结构有敏锐的直觉。
    "Accent mimicry", // 口音模仿
    "Imitating accents from anywhere to the life.", // 能惟妙惟肖地模仿各地口音。
    "Vocabulary", // 词汇量
    "Knowing and using an unusually large number of words.", // 认识和会用的词语特别多。
    "Imagination", // 想象力
    "Picturing scenes never seen before.", // 能在脑中构想出从未见过的景象。
    "Aesthetic sense", // 审美力
    "A keen eye for beauty and harmony.", // 对美与和谐有敏锐的判断。
    "Color memory", // 色彩记忆
    "Remembering colors exactly.", // 见过的颜色能准确记住。
    "Shape memory", // 形状记忆
    "Remembering shapes exactly and drawing them from memory.", // 见过的形状能准确记住并画出来。
    "Spatial memory", // 空间记忆
    "Remembering the layout of any place visited once.", // 走过一次的地方就记得布局。
    "Timbre recognition", // 音色辨别
    "Telling instruments and voices apart by their tone.", // 能分辨不同乐器和嗓音的音色。
    "Sense of harmony", // 和声感
    "A keen feel for chords and how voices fit together.", // 对和弦与声部的配合有敏锐的感觉。
    "Patience", // 耐心
    "Waiting and repeating calmly.", // 能平静地等待和重复。
    "Perseverance", // 毅力
    "Seeing things through despite setbacks.", // 遇到挫折也坚持到底。
    "Composure", // 冷静
    "Keeping a cool head in a crisis.", // 危急时刻也能沉着应对。
    "Courage", // 胆量
    "Facing danger and the unknown.", // 敢于面对危险和未知。
    "Optimism", // 乐观
    "Seeing hope even in hard times.", // 身处逆境也能看到希望。
    "Sense of humor", // 幽默感
    "Finding the fun in things and creating it.", // 善于发现和制造有趣之处。
    "Empathy", // 同理心
    "Putting oneself in others' shoes and feeling what they feel.", // 能设身处地体会他人的感受。
    "Persuasiveness", // 说服力
    "Bringing others around to one's view.", // 能让别人接受自己的看法。
    "Eloquence", // 口才
    "Speaking fluently, vividly and clearly.", // 说话流利生动、有条有理。
    "Leadership", // 领导力
    "Uniting people and leading them forward.", // 能凝聚众人并带领他们前进。
    "Teamwork", // 合作性
    "Working well with others to get things done.", // 善于与他人配合把事情做成。
    "Charisma", // 感染力
    "Spreading one's mood and passion to everyone nearby.", // 情绪和热情能感染身边的人。
    "Self-discipline", // 自律
    "Sticking to a plan without being pushed.", // 能约束自己按计划行事。
    "Competitiveness", // 好胜心
    "Always wanting to do better than others.", // 总想比别人做得更好。
    "Adaptability", // 适应力
    "Settling quickly into new surroundings.", // 到了新环境很快就能适应。
    "Resilience", // 抗压力
    "Performing well under heavy pressure.", // 在重压之下仍能正常发挥。
    "Attention to detail", // 细心
    "Letting no small mistake slip through.", // 不放过细小的差错。
    "Orderliness", // 条理性
    "Doing things in a tidy, well-ordered way.", // 做事井井有条、先后分明。
  ],
  pats: {
    "lv": "Lv $1",
    "lvSplash": "Lv $1",
    "pts": "$1 pts",
    "cards": "$1 cards",
    "times": "×$1",
    "countX": "×$1",
    "birthplace": "Born in $1",
    "yearAD": "$1",
    "yearsM": "y $1 mo",
    "quote": "“$1”",
    "rankOf": "#$1 of $2",
    "rankN": "#$1",
    "peopleN": "$1 people",
    "beyond": "Above $1% of humans.",
    "tooEarly": "$1 only appears around $2.",
    "bornBC": "Born $1 BC",
    "born": "Born $1",
    "yearBC": "$1 BC",
    "year": "$1",
    "ageY": "Age $1",
    "ageYM": "$1 y $2 mo",
    "ageM": "$1 mo",
    "yearsMonths": "y $1 mo",
    "collected": "$1 cards · $2 favorites",
    "rankAria": "$1 $2, see card rank",
    "shelfReset": "Shelf resets",
    "goldLv": "Free at level $1",
    "g_open": "Open $1 packs",
    "g_cards": "Own $1 cards",
    "g_level": "Reach level $1",
    "g_tier": "Own $1 $2 cards",
    "g_rainbow": "Collect all $1 rarities",
    "g_places": "People from $1 places",
    "g_home": "$1 people from one place",
    "g_eras": "$1 people from each of five eras",
    "g_old": "$1 people born before 5000 BC",
    "g_now": "$1 people born after 1950",
    "g_roles": "$1 different jobs",
    "g_elders": "$1 people who lived past 80",
    "g_century": "$1 people who lived past 100",
    "g_babies": "$1 people under 1 year old",
    "g_talents": "$1 different talents",
    "g_gifted": "$1 cards with 3+ talents",
    "g_genius": "$1 talents of SSR or above",
    "g_peak": "$1 cards with an SSR attribute",
    "g_hex": "$1 cards with all six attributes 60+",
    "g_attr": "$1 cards with $2 at R",
    "g_kinds": "Open $1 kinds of packs",
    "g_ten": "Open $1 ten-card packs",
    "g_gold": "Open $1 Gold Packs",
    "g_blue": "Open $1 rare-type packs",
    "g_twin": "2+ SR in one pack, $1 times",
    "g_hot": "R or better in $1 packs in a row",
    "g_dry": "Only N in $1 packs in a row",
    "g_night": "Open $1 packs between 0 and 5 am",
    "g_dawn": "Open $1 packs between 5 and 8 am",
    "g_streak": "Open packs $1 days in a row",
    "g_market": "Claim $1 packs at the Market",
    "g_refresh": "Refresh the shelf $1 times",
    "g_past": "Recall $1 past lives",
    "g_namesake": "Find $1 namesakes",
    "g_fav": "Favorite $1 cards",
    "g_shares": "Share $1 cards",
    "g_gifts": "Claim $1 gifts",
    "g_total": "Earn $1 trophies",
    "expGain": "$1 exp+$2",
    "pastOf": "$1 in a past life:",
    "packN": "$1 · $2 cards",
    "rarePack": "Rare $1 Pack",
    "pack": "$1 Pack"
  },
  topOf: "Top 1 in {n} of humanity",
  attrAria: {"text":"{name}, {score} pts{tier}, above {percent}% of humans, see rank","tier":", {tier}"},
  wishMap: [],
  supplement: [],
  famousWishes: [],
  layers: {
    legendPacks: [
      "Golden Legends Pack", // 黄金名人包
      "European Legends Pack", // 欧洲名人包
      "Asian Legends Pack", // 亚洲名人包
      "Americas Legends Pack", // 美洲名人包
      "Legends Pack", // 名人包
    ],
    aboutLabels: [
      "About", // 关于
      "Privacy policy", // 隐私政策
      "Contact", // 联系
    ],
    home: [
      "Home", // 主页
    ],
    batch: [
      "Open all basic packs", // 基础包连抽
    ],
    investor: [
      "Investor", // 投资家
      "I want to count the coins I have saved, one by one", // 
      "I hope every dollar goes where it is truly worth it", // 
      "I hope to give the fortune I have built back to the world", // 
    ],
    court: [
      "I hope His Majesty feels better soon, so we can sit down to a quiet meal as a family.", // 
      "Palace Consort", // 
      "Buddhist Nun", // 
      "Consort Zhaoyi", // 
      "Empress Consort", // 
      "Empress Dowager", // 
    ],
  },
  dates: {
    "months": [
        "Jan",
        "Feb",
        "Mar",
        "Apr",
        "May",
        "Jun",
        "Jul",
        "Aug",
        "Sep",
        "Oct",
        "Nov",
        "Dec"
    ],
    "bornDBC": "Born {month} {day}, {year} BC",
    "bornD": "Born {month} {day}, {year}",
    "bornMBC": "Born {month} {year} BC",
    "bornM": "Born {month} {year}"
  },
};
