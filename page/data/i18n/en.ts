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
    "Export save", // 导出存档
    "Import save", // 导入存档
    "Claim a gift", // 领取礼物
    "Creator", // 原作者
    "Back to About", // 返回关于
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
    "The progress saved on this device could not be read: what shows here is not your progress. This window saves nothing and cannot export; your saved progress is left untouched.", // 无法读取本机存档，这里显示的不是你的进度。本窗口不会保存，也不能导出；原有存档不会被改动。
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
    "The save folder does not exist.", // 存档文件夹不存在。
    "There is a file where the save folder should be.", // 存档文件夹的位置上是一个文件。
    "The save folder cannot be used.", // 存档文件夹无法使用。
    "The save folder is read-only.", // 存档文件夹是只读的。
    "There is no permission to read and write the save folder.", // 没有读写存档文件夹的权限。
    "The disk is full.", // 磁盘已满。
    "The chosen file or folder cannot be found.", // 找不到所选的文件或文件夹。
    "The chosen item is a folder, not a file.", // 所选的是一个文件夹，不是文件。
    "The chosen location is read-only.", // 所选位置是只读的。
    "There is no permission to use the chosen location.", // 没有访问所选位置的权限。
    "The file name is too long.", // 文件名太长。
    "Save folder: ", // 存档文件夹：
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
    "level", // 级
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
    "Out of packs: open your chest for new ones", // 卡包用完了，打开宝箱可获得新卡包
    "Out of packs: claim new ones at the Market", // 卡包用完了，去市场领取新卡包
    "Cards not yet revealed", // 未翻开的卡片
    "The window closed while your last pack was opening. These cards had not been revealed yet; they are in your collection:", // 上次开包时窗口关闭了。这些卡片还没翻开，已收入图鉴：
    "Got it", // 知道了
    "Claim free", // 免费领取
    "Claimed", // 已领取
    "Free at level", // 级可免费领取
    "Claim", // 领取
    "Shelf resets", // 货架重置
    "Resets", // 重置
    "Not recognized", // 无法识别
    "Not recognized. A code looks like XXXXX-XXXXX-XXXXX-XXXXX-XXXXX", // 无法识别。代码形如 XXXXX-XXXXX-XXXXX-XXXXX-XXXXX
    "This code is not valid: a character may be mistyped. Please check each one.", // 代码无效：可能有个字输错了，请逐个核对。
    "You already have this card", // 已拥有这张卡
    "Daily gift limit reached", // 今日礼物已领完
    "Claimed today", // 今日已领取
    "gifts", // 份礼物
    "Share", // 分享
    "Only cards you opened yourself can be shared", // 只能分享自己打开卡包获得的卡片
    "No share code can be made for this card", // 这张卡无法生成分享代码
    "Let someone else have this card too!", // 让其他人也拥有这张卡！
    "Save image", // 保存图片
    "Copy code", // 复制代码
    "Sharing doesn't cost you the card. Others can claim it through Gifts on the home screen or under About.", // 分享不会使你失去这张卡，其他人可以在首页的礼物入口或「关于」中领取
    "Copied", // 已复制
    "Copy failed", // 复制失败
    "Long-press the image to save", // 长按图片保存
    "Image saved to", // 图片已保存到
    "Claim a card someone shared with you!", // 领取其他人分享给你的卡！
    "Paste a code", // 粘贴代码
    "From photos", // 从相册导入
    "Confirm claim", // 确认领取
    "Exporting cards", // 正在导出卡片
    "Vessaryn-save-", // Vessaryn-存档-
    "Reading cards", // 正在读取卡片
    "cards, opened", // 张收藏，已开
    "packs, level", // 包，等级
    "Continuing replaces the game progress on this device, including your collection and unopened packs. Cards are restored under this ruleset version.", // 继续会替换当前设备的游戏进度，包括收藏和待揭开的卡包。卡面按此规则版本还原。
    "Cancel", // 取消
    "Replace progress", // 替换进度
    "Current progress:", // 当前进度：
    "Progress in the file:", // 文件进度：
    "The file contains invalid or incompatible save data. Your current progress has not been changed.", // 文件包含无效或不兼容的存档数据，当前进度未更改。
    "This file's save version or game rules are not compatible with this version of the game.", // 此文件的存档版本或游戏规则与当前版本不兼容。
    "This file is not a Vessaryn save. Your current progress has not been changed.", // 此文件不是 Vessaryn 的存档，当前进度未更改。
    "The JSON could not be read. The file may be damaged.", // 无法读取 JSON，文件可能已损坏。
    "The save failed its checksum. The file may be incomplete or altered.", // 存档校验未通过，文件可能不完整或已被改动。
    "A block read from the file is larger than allowed.", // 文件读取块超出上限。
    "A block read from the file could not be decoded.", // 文件读取块无法解码。
    "Reading the file stopped early.", // 文件读取提前中断。
    "A save must be valid UTF-8 text.", // 存档必须是有效的 UTF-8 文本。
    "A record in the save is too large.", // 单个存档记录块过大。
    "The last line of the save is incomplete.", // 存档末行不完整。
    "The chunked save ends too early.", // 分块存档提前结束。
    "The chunked save has data after its end marker.", // 分块存档结束标记之后还有数据。
    "A single JSON save cannot exceed 64 MiB. For a large save, use the .cards file the game exports.", // 单文件 JSON 不能超过 64 MiB；大档请使用游戏导出的 .cards 文件。
    "The save holds more than 10,000,000 cards, above the most this game can import.", // 存档卡片超过 10,000,000 张，超出本游戏可导入的上限。
    "The save holds a number too large to be read exactly.", // 存档包含过大的数字，无法准确读取。
    "File operation cancelled.", // 已取消文件操作。
    "Your progress has changed since. Please choose the save again.", // 当前进度已有变化，请重新选择存档。
    "Save exported.", // 存档已导出。
    "Export cancelled.", // 已取消导出。
    "The save was handed to the browser to download.", // 存档已交给浏览器下载。
    "Import cancelled.", // 已取消导入。
    "The file operation failed. Please check the file or storage permissions.", // 文件操作失败，请检查文件或存储权限。
    "The file operation failed.", // 文件操作失败。
    "The progress saved on this device could not be read: what shows is not your progress, so it cannot be exported.", // 本机存档未能读取，当前显示的不是你的进度，不能导出。
    "Cancel file operation", // 取消文件操作
    "The chosen item is not an ordinary file and cannot be read as a save.", // 所选的不是普通文件，无法作为存档读取。
    "The chosen file would not open, so reading stopped. Please check where the file is kept.", // 所选文件迟迟无法打开，已停止读取。请检查文件所在的位置。
    "The game is closing, so the file was not opened.", // 游戏正在关闭，已停止打开文件。
    "Checking cards", // 正在校验卡片
    "Past Life Pack", // 前世回忆包
    "Find out who you were in a past life", // 测一测你的前世是谁
    "Namesake Pack", // 同名之缘包
    "Find someone in history who shares your name", // 随机找到一个历史上和你同名同姓的人
    "Your name", // 你的名字
    "OK", // 确定
    "Counting your collection…", // 正在统计收藏……
    "Common card", // 普通卡
    "Rare card", // 稀有卡
    "Super rare card", // 超稀有卡
    "SSR card", // SSR卡
    "UR card", // UR卡
    "Awesome!", // 太棒了！
    "Better odds with every level", // 升级后提升
    "Note: clearing your browser data may erase your game progress!", // 注意：清理浏览器记录可能会导致游戏进度丢失！
    "Video channel", // 视频主页
    "Social profile", // 社交主页
    "Email", // 电子邮件
    "Basic Pack", // 基础包
    "Africa Pack", // 非洲包
    "Asia Pack", // 亚洲包
    "Europe Pack", // 欧洲包
    "Americas Pack", // 美洲包
    "Oceania Pack", // 大洋洲包
    "Rare Pack", // 稀有包
    "Gold Pack", // 黄金包
    "China Pack", // 中国包
    "Rare China Pack", // 稀有中国包
    "Japan Pack", // 日本包
    "Rare Japan Pack", // 稀有日本包
    "Korea Pack", // 韩国包
    "Rare Korea Pack", // 稀有韩国包
    "India Pack", // 印度包
    "Rare India Pack", // 稀有印度包
    "Pakistan Pack", // 巴基斯坦包
    "Rare Pakistan Pack", // 稀有巴基斯坦包
    "Vietnam Pack", // 越南包
    "Rare Vietnam Pack", // 稀有越南包
    "Thailand Pack", // 泰国包
    "Rare Thailand Pack", // 稀有泰国包
    "Philippines Pack", // 菲律宾包
    "Rare Philippines Pack", // 稀有菲律宾包
    "Indonesia Pack", // 印尼包
    "Rare Indonesia Pack", // 稀有印尼包
    "Turkey Pack", // 土耳其包
    "Rare Turkey Pack", // 稀有土耳其包
    "Iran Pack", // 伊朗包
    "Rare Iran Pack", // 稀有伊朗包
    "Arabia Pack", // 阿拉伯包
    "Rare Arabia Pack", // 稀有阿拉伯包
    "Egypt Pack", // 埃及包
    "Rare Egypt Pack", // 稀有埃及包
    "Nigeria Pack", // 尼日利亚包
    "Rare Nigeria Pack", // 稀有尼日利亚包
    "Ethiopia Pack", // 埃塞俄比亚包
    "Rare Ethiopia Pack", // 稀有埃塞俄比亚包
    "Kenya Pack", // 肯尼亚包
    "Rare Kenya Pack", // 稀有肯尼亚包
    "Britain Pack", // 英国包
    "Rare Britain Pack", // 稀有英国包
    "France Pack", // 法国包
    "Rare France Pack", // 稀有法国包
    "Germany Pack", // 德国包
    "Rare Germany Pack", // 稀有德国包
    "Italy Pack", // 意大利包
    "Rare Italy Pack", // 稀有意大利包
    "Spain Pack", // 西班牙包
    "Rare Spain Pack", // 稀有西班牙包
    "Greece Pack", // 希腊包
    "Rare Greece Pack", // 稀有希腊包
    "Russia Pack", // 俄罗斯包
    "Rare Russia Pack", // 稀有俄罗斯包
    "USA Pack", // 美国包
    "Rare USA Pack", // 稀有美国包
    "Mexico Pack", // 墨西哥包
    "Rare Mexico Pack", // 稀有墨西哥包
    "Brazil Pack", // 巴西包
    "Rare Brazil Pack", // 稀有巴西包
    "Peru Pack", // 秘鲁包
    "Rare Peru Pack", // 稀有秘鲁包
    "Australia Pack", // 澳大利亚包
    "Rare Australia Pack", // 稀有澳大利亚包
    "Ancient Pack", // 远古包
    "Classical Pack", // 古代包
    "Medieval Pack", // 中世纪包
    "Early Modern Pack", // 近代包
    "Modern Pack", // 现代包
    "Super Rare Pack", // 超稀有包
    "Mega Rare Pack", // 超大稀有包
    "Children’s Pack", // 儿童包
    "Youth Pack", // 青年包
    "Elders’ Pack", // 老人包
    "Women’s Pack", // 女性包
    "Men’s Pack", // 男性包
    "Genius Pack", // 天才包
    "Beauty Pack", // 美人包
    "Lucky Pack", // 幸运包
    "Strength Pack", // 强壮包
    "Happiness Pack", // 幸福包
    "Warrior Pack", // 战士包
    "Pack Opener", // 开包
    "Collector", // 收藏
    "Level", // 等级
    "Full House", // 全家福
    "Globetrotter", // 环游
    "Hometown Club", // 同乡会
    "Time Traveler", // 穿越
    "Ancients", // 上古
    "Contemporaries", // 同时代
    "All Trades", // 百业
    "Long Lives", // 长寿
    "Centenarians", // 百岁
    "Cradle", // 襁褓
    "Polymath", // 博学
    "Many Talents", // 多才
    "Prodigy", // 天纵
    "Peak", // 极致
    "All-Rounder", // 六边形
    "Robust", // 强健
    "Bright Minds", // 聪慧
    "Joyful", // 喜乐
    "Renowned", // 闻名
    "Good Looks", // 俊美
    "Lucky", // 幸运
    "Sampler", // 尝鲜
    "High Roller", // 豪气
    "Gold Rush", // 淘金
    "Connoisseur", // 识货
    "Double Joy", // 双喜
    "Lucky Streak", // 欧气
    "Dry Spell", // 非酋
    "Night Owl", // 夜猫子
    "Early Bird", // 早起
    "Regular", // 常来
    "Market Regular", // 常客
    "Picky", // 挑剔
    "Past Lives", // 前世
    "Namesakes", // 同名
    "Favorites", // 心头好
    "Supporter", // 支持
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
    "China", // 中国
    "Greece", // 希腊
    "Iran", // 伊朗
    "India", // 印度
    "Italy", // 意大利
    "France", // 法国
    "Spain", // 西班牙
    "Croatia", // 克罗地亚
    "Armenia", // 亚美尼亚
    "Ireland", // 爱尔兰
    "North Macedonia", // 北马其顿
    "Japan", // 日本
    "Uzbekistan", // 乌兹别克斯坦
    "Kazakhstan", // 哈萨克斯坦
    "Silla", // 新罗
    "Goryeo", // 高丽
    "Kievan Rus’", // 基辅罗斯
    "Iceland", // 冰岛
    "Denmark", // 丹麦
    "Norway", // 挪威
    "Đại Việt", // 大越
    "Holy Roman Empire", // 神圣罗马帝国
    "Azerbaijan", // 阿塞拜疆
    "Georgia", // 格鲁吉亚
    "Mongolia", // 蒙古
    "Portugal", // 葡萄牙
    "Syria", // 叙利亚
    "Ethiopia", // 埃塞俄比亚
    "Sweden", // 瑞典
    "Morocco", // 摩洛哥
    "Russia", // 俄罗斯
    "Tunisia", // 突尼斯
    "Czechia", // 捷克
    "Belgium", // 比利时
    "Joseon", // 朝鲜王朝
    "Albania", // 阿尔巴尼亚
    "Hungary", // 匈牙利
    "Poland", // 波兰
    "Switzerland", // 瑞士
    "Ottoman Empire", // 奥斯曼帝国
    "Bosnia and Herzegovina", // 波斯尼亚和黑塞哥维那
    "the Netherlands", // 荷兰
    "Peru", // 秘鲁
    "Austria", // 奥地利
    "Ukraine", // 乌克兰
    "the United Kingdom", // 英国
    "Brazil", // 巴西
    "Argentina", // 阿根廷
    "the United States", // 美国
    "Chile", // 智利
    "Singapore", // 新加坡
    "Venezuela", // 委内瑞拉
    "Siam", // 暹罗
    "Mexico", // 墨西哥
    "Cuba", // 古巴
    "Bulgaria", // 保加利亚
    "Serbia", // 塞尔维亚
    "the Philippines", // 菲律宾
    "Finland", // 芬兰
    "Vietnam", // 越南
    "Germany", // 德国
    "New Zealand", // 新西兰
    "Kyrgyzstan", // 吉尔吉斯斯坦
    "Canada", // 加拿大
    "Palestine", // 巴勒斯坦
    "Latvia", // 拉脱维亚
    "Lithuania", // 立陶宛
    "Korean Empire", // 大韩帝国
    "Montenegro", // 黑山
    "Nepal", // 尼泊尔
    "South Africa", // 南非
    "Myanmar", // 缅甸
    "El Salvador", // 萨尔瓦多
    "Romania", // 罗马尼亚
    "Guinea-Bissau", // 几内亚比绍
    "Cambodia", // 柬埔寨
    "Colombia", // 哥伦比亚
    "Lebanon", // 黎巴嫩
    "Mozambique", // 莫桑比克
    "Iraq", // 伊拉克
    "Cape Verde", // 佛得角
    "Jamaica", // 牙买加
    "Pakistan", // 巴基斯坦
    "Kenya", // 肯尼亚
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
    "Arab poet", // 阿拉伯女诗人
    "Outspoken minister", // 谏臣
    "Tang physician and pharmacologist", // 唐代医药学家
    "Caliph", // 哈里发
    "Tang Buddhist monk", // 唐代高僧
    "Leader of the Taika Reform", // 大化改新功臣
    "Governor", // 总督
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
    "Sudan", // 苏丹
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
    "Teenager", // 青少年
    "Baoding Military Academy cadet", // 保定军校学生
    "Army cadet in Japan", // 留日陆军学生
    "Revolutionary army officer", // 革命军军官
    "Commandant of the Whampoa Academy", // 黄埔军校校长
    "Commander-in-Chief of the National Revolutionary Army", // 国民革命军总司令
    "Chairman of the Nationalist Government", // 国民政府主席
    "Chairman of the Military Affairs Commission", // 军事委员会委员长
    "President of the Republic of China", // 中华民国总统
    "Scholar", // 学者
    "Princess", // 公主
    "Lawyer", // 律师
    "Rest of East Asia", // 东亚其他
    "North Korea", // 朝鲜
    "South Korea", // 韩国
    "Laos", // 老挝
    "Thailand", // 泰国
    "Indonesia", // 印度尼西亚
    "Malaysia", // 马来西亚
    "Uganda", // 乌干达
    "Tanzania", // 坦桑尼亚
    "Rwanda", // 卢旺达
    "Burundi", // 布隆迪
    "Aksum", // 阿克苏姆
    "Turkey", // 土耳其
    "Algeria", // 阿尔及利亚
    "Libya", // 利比亚
    "Bangladesh", // 孟加拉国
    "Sri Lanka", // 斯里兰卡
    "Australia", // 澳大利亚
    "Polynesia", // 波利尼西亚
    "Belarus", // 白俄罗斯
    "Slovakia", // 斯洛伐克
    "Guatemala", // 危地马拉
    "Honduras", // 洪都拉斯
    "Nicaragua", // 尼加拉瓜
    "Haiti", // 海地
    "Dominican Republic", // 多米尼加
    "Bolivia", // 玻利维亚
    "Ecuador", // 厄瓜多尔
    "Jordan", // 约旦
    "Israel", // 以色列
    "Saudi Arabia", // 沙特阿拉伯
    "Yemen", // 也门
    "Oman", // 阿曼
    "Afghanistan", // 阿富汗
    "Nigeria", // 尼日利亚
    "Ghana", // 加纳
    "Côte d’Ivoire", // 科特迪瓦
    "Benin", // 贝宁
    "Mali", // 马里
    "Niger", // 尼日尔
    "Burkina Faso", // 布基纳法索
    "Senegal", // 塞内加尔
    "Paleolithic", // 旧石器时代
    "Neolithic", // 新石器时代
    "Prehistory", // 史前时期
    "Xia dynasty", // 夏代
    "Shang dynasty", // 商代
    "Western Zhou", // 西周
    "Eastern Zhou", // 东周
    "Qin dynasty", // 秦代
    "Western Han", // 西汉
    "Xin dynasty", // 新朝
    "Eastern Han", // 东汉
    "Three Kingdoms", // 三国时期
    "Western Jin", // 西晋
    "Eastern Jin and Sixteen Kingdoms", // 东晋十六国
    "Northern and Southern dynasties", // 南北朝
    "Sui dynasty", // 隋代
    "Tang dynasty", // 唐代
    "Five Dynasties and Ten Kingdoms", // 五代十国
    "Song dynasty", // 宋代
    "Yuan dynasty", // 元代
    "Ming dynasty", // 明代
    "Qing dynasty", // 清代
    "Republican era", // 民国时期
    "Contemporary era", // 现代
    "Jōmon period", // 绳文时代
    "Yayoi period", // 弥生时代
    "Kofun period", // 古坟时代
    "Asuka period", // 飞鸟时代
    "Nara period", // 奈良时代
    "Heian period", // 平安时代
    "Kamakura period", // 镰仓时代
    "Muromachi period", // 室町时代
    "Azuchi–Momoyama period", // 安土桃山时代
    "Edo period", // 江户时代
    "Meiji era", // 明治时代
    "Taishō era", // 大正时代
    "Shōwa era", // 昭和时代
    "Heisei era", // 平成时代
    "Reiwa era", // 令和时代
    "Gojoseon", // 古朝鲜时期
    "Three Kingdoms of Korea", // 三国时代
    "Unified Silla", // 统一新罗时期
    "Japanese colonial rule", // 日本殖民时期
    "Văn Lang", // 文郎国时期
    "Chinese domination", // 北属时期
    "Ngô, Đinh and Early Lê dynasties", // 吴丁前黎三朝
    "Lý dynasty", // 李朝
    "Trần dynasty", // 陈朝
    "Hồ dynasty and Ming rule", // 胡朝与属明时期
    "Later Lê dynasty", // 后黎朝
    "Tây Sơn dynasty", // 西山朝
    "Nguyễn dynasty", // 阮朝
    "French rule", // 法属时期
    "Pyu city-states", // 骠国时期
    "Pagan Kingdom", // 蒲甘王朝
    "Era of rival states", // 诸国并立时期
    "Toungoo dynasty", // 东吁王朝
    "Konbaung dynasty", // 贡榜王朝
    "British rule", // 英属时期
    "Funan and Chenla", // 扶南与真腊时期
    "Khmer Empire", // 吴哥王朝
    "Post-Angkor period", // 后吴哥时期
    "French protectorate", // 法国保护时期
    "Independent kingdom", // 独立王国时期
    "Years of war", // 战乱时期
    "Chenla", // 真腊时期
    "Lan Xang", // 澜沧王国
    "Three kingdoms of Laos", // 三国分立时期
    "Independent kingdom", // 王国独立时期
    "Dvaravati", // 堕罗钵底时期
    "Sukhothai Kingdom", // 素可泰王朝
    "Ayutthaya Kingdom", // 阿瑜陀耶王朝
    "Thonburi Kingdom", // 吞武里王朝
    "Rattanakosin era", // 曼谷王朝
    "Constitutional monarchy", // 君主立宪时期
    "Precolonial era", // 前殖民时期
    "Spanish colonial era", // 西班牙殖民时期
    "American rule", // 美国统治时期
    "Republic", // 共和国时期
    "Indianized kingdoms", // 印度化王国时期
    "Srivijaya", // 室利佛逝时期
    "Singhasari kingdom", // 新柯沙里王朝
    "Majapahit", // 满者伯夷时期
    "Islamic sultanates", // 伊斯兰苏丹国时期
    "Dutch colonial era", // 荷兰殖民时期
    "Japanese occupation", // 日占时期
    "Langkasuka", // 狼牙修时期
    "Malacca Sultanate", // 马六甲王朝
    "Portuguese and Dutch rule", // 葡荷殖民时期
    "British colonial era", // 英国殖民时期
    "Iron Age", // 铁器时代
    "Bunyoro and Buganda", // 布尼奥罗与布干达王国时期
    "British protectorate", // 英国保护国时期
    "Since independence", // 独立后时期
    "Swahili city-states", // 斯瓦希里城邦时期
    "Portuguese era", // 葡萄牙时期
    "Omani rule", // 阿曼统治时期
    "Colonial rule", // 殖民统治时期
    "Kingdom of Rwanda", // 卢旺达王国时期
    "German colonial era", // 德国殖民时期
    "Belgian rule", // 比利时统治时期
    "Kingdom of Burundi", // 布隆迪王国时期
    "German and Belgian rule", // 德国与比利时统治时期
    "Early independence", // 独立初期
    "Civil war", // 内战时期
    "Pre-Aksumite period", // 前阿克苏姆时期
    "Kingdom of Aksum", // 阿克苏姆王国时期
    "Zagwe dynasty", // 扎格维王朝
    "Solomonic dynasty", // 所罗门王朝
    "Era of the Princes", // 王子时代
    "Imperial revival", // 帝国复兴时期
    "Derg era", // 德格时期
    "Hittite Kingdom", // 赫梯王国时期
    "Phrygia and Lydia", // 弗里吉亚与吕底亚时期
    "Persian and Hellenistic era", // 波斯与希腊化时期
    "Roman rule", // 罗马统治时期
    "Byzantine era", // 拜占庭时期
    "Seljuk era", // 塞尔柱时期
    "Early Dynastic and Old Kingdom", // 早王朝与古王国时期
    "First Intermediate Period and Middle Kingdom", // 第一中间期与中王国时期
    "Second Intermediate Period", // 第二中间期
    "New Kingdom", // 新王国时期
    "Third Intermediate and Late Period", // 第三中间期与后期埃及
    "Ptolemaic and Roman era", // 托勒密与罗马时期
    "Arab rule", // 阿拉伯统治时期
    "Fatimid and Ayyubid dynasties", // 法蒂玛与阿尤布王朝
    "Mamluk and Ottoman era", // 马穆鲁克与奥斯曼时期
    "Muhammad Ali dynasty", // 穆罕默德·阿里王朝
    "Kingdom of Kerma", // 早期库施王国时期
    "Egyptian rule", // 埃及统治时期
    "Kingdom of Kush", // 库施王国
    "Nubian kingdoms", // 努比亚诸王国时期
    "Funj Sultanate", // 芬吉苏丹国
    "Turco-Egyptian rule", // 土耳其—埃及统治时期
    "Mahdist State", // 马赫迪国家时期
    "Anglo-Egyptian condominium", // 英埃共管时期
    "Kingdom of Mauretania", // 毛里塔尼亚王国
    "Berber kingdoms", // 柏柏尔诸国时期
    "Arab conquest and Idrisids", // 阿拉伯征服与伊德里斯时期
    "Berber dynasties", // 柏柏尔诸王朝时期
    "Saadi dynasty", // 萨阿德王朝
    "Alaouite dynasty", // 阿拉维王朝
    "French and Spanish protectorate", // 法国与西班牙保护时期
    "Kingdom of Numidia", // 努米底亚王国
    "Vandal and Byzantine era", // 汪达尔与拜占庭时期
    "Arab and Berber dynasties", // 阿拉伯与柏柏尔诸王朝时期
    "Ottoman rule", // 奥斯曼统治时期
    "French colonial era", // 法国殖民时期
    "Carthaginian era", // 迦太基时期
    "Cyrene and Carthage", // 昔兰尼与迦太基时期
    "Italian colonial era", // 意大利殖民时期
    "Kingdom of Libya", // 利比亚王国时期
    "Gaddafi era", // 卡扎菲时期
    "Harappan civilization", // 哈拉帕文明
    "Vedic period", // 吠陀时期
    "Mahajanapadas", // 十六雄国时期
    "Maurya Empire", // 孔雀王朝
    "Era of rival kingdoms", // 列国并立时期
    "Gupta Empire", // 笈多王朝
    "Post-Gupta kingdoms", // 后笈多诸国时期
    "Delhi Sultanate", // 德里苏丹国
    "Mughal Empire", // 莫卧儿帝国
    "British rule", // 英国统治时期
    "British Raj", // 英属印度时期
    "Sangam period", // 桑伽姆时期
    "Kalabhra and Pallava era", // 卡拉布拉与帕拉瓦时期
    "Chola dynasty", // 朱罗王朝
    "Pandya dynasty", // 潘地亚王朝
    "Vijayanagara Empire", // 毗奢耶那伽罗帝国
    "Nayak period", // 纳耶克时期
    "Satavahana dynasty", // 百乘王朝
    "Vakataka dynasty", // 伐卡塔卡王朝
    "Chalukya and Rashtrakuta era", // 遮娄其与拉什特拉库塔时期
    "Yadava and Kakatiya era", // 雅达瓦与卡卡提亚时期
    "Bahmani and Deccan sultanates", // 巴赫曼尼与德干诸苏丹国时期
    "Mughal rule", // 莫卧儿统治时期
    "Mughal and Nizam era", // 莫卧儿与尼扎姆时期
    "Indo-Greek and Kushan era", // 印度-希腊与贵霜时期
    "Hephthalites and regional kingdoms", // 嚈哒与诸王国时期
    "Ghaznavid and Delhi Sultanate era", // 伽色尼与德里苏丹国时期
    "Durrani and Sikh rule", // 杜兰尼与锡克统治时期
    "Pala and Sena dynasties", // 波罗与犀那王朝
    "Delhi and Bengal sultanates", // 德里与孟加拉苏丹国时期
    "East Pakistan", // 东巴基斯坦时期
    "Licchavi dynasty", // 李查维王朝
    "Thakuri period", // 塔库里时期
    "Malla dynasty", // 马拉王朝
    "Shah dynasty", // 沙阿王朝
    "Rana rule", // 拉纳家族统治时期
    "Anuradhapura period", // 阿努拉德普勒时期
    "Chola rule and Polonnaruwa", // 朱罗统治与波隆纳鲁沃时期
    "Divided kingdoms", // 王国分立时期
    "Portuguese colonial era", // 葡萄牙殖民时期
    "Aboriginal era", // 原住民时期
    "Gold rush", // 淘金热时期
    "Federation", // 联邦时期
    "Early Māori period", // 毛利早期
    "Classic Māori period", // 毛利古典时期
    "European contact", // 欧洲接触时期
    "Colonial era", // 殖民地时期
    "Dominion", // 自治领时期
    "Lapita period", // 拉皮塔时期
    "East Polynesian expansion", // 东波利尼西亚扩散时期
    "Roman Britain", // 罗马不列颠时期
    "Anglo-Saxon period", // 盎格鲁-撒克逊时期
    "Normans and Plantagenets", // 诺曼与金雀花王朝
    "Tudor period", // 都铎王朝
    "Stuart period", // 斯图亚特王朝
    "Hanoverian period", // 汉诺威王朝
    "Victorian era", // 维多利亚时代
    "Edwardian era", // 爱德华时代
    "World Wars", // 世界大战时期
    "Early Christian Ireland", // 早期基督教时期
    "Norman invasion", // 诺曼入侵时期
    "Kingdom of Ireland", // 爱尔兰王国时期
    "United Kingdom", // 联合王国时期
    "Irish Free State", // 自由邦时期
    "East Slavic tribes", // 东斯拉夫部落时期
    "Kievan Rus’", // 基辅罗斯时期
    "Mongol rule", // 蒙古统治时期
    "Grand Duchy of Moscow", // 莫斯科大公国
    "Tsardom of Russia", // 沙皇俄国
    "Russian Empire", // 俄罗斯帝国
    "Soviet era", // 苏维埃时期
    "Scythian era", // 斯基泰时期
    "Sarmatian era", // 萨尔马提亚时期
    "Migration Period", // 民族大迁徙时期
    "Lithuanian and Polish rule", // 立陶宛与波兰统治时期
    "Cossack Hetmanate", // 哥萨克国时期
    "Russian imperial rule", // 俄罗斯帝国统治时期
    "Revolution and Soviet era", // 革命与苏维埃时期
    "Principality of Polotsk", // 波洛茨克公国
    "Grand Duchy of Lithuania", // 立陶宛大公国时期
    "Polish–Lithuanian Commonwealth", // 波兰—立陶宛联邦时期
    "Germanic tribes", // 日耳曼部落时期
    "Frankish Kingdom", // 法兰克王国
    "Age of princely states", // 诸侯割据时期
    "German Empire", // 德意志帝国
    "Weimar Republic", // 魏玛共和国
    "Nazi rule", // 纳粹统治时期
    "West Slavic tribes", // 西斯拉夫部落时期
    "Piast dynasty", // 皮亚斯特王朝
    "Jagiellonian dynasty", // 雅盖隆王朝
    "Partitions", // 瓜分时期
    "Second Republic", // 第二共和国
    "German and Soviet occupation", // 德苏占领时期
    "People’s Republic", // 人民共和国时期
    "Slavic tribes", // 斯拉夫部落时期
    "Great Moravia", // 大摩拉维亚时期
    "Duchy of Bohemia", // 波希米亚公国时期
    "Kingdom of Bohemia", // 波希米亚王国时期
    "Habsburg rule", // 哈布斯堡统治时期
    "First Republic", // 第一共和国
    "German occupation", // 德占时期
    "Postwar and socialist era", // 战后与社会主义时期
    "Bavarian and Frankish rule", // 巴伐利亚与法兰克统治时期
    "Babenberg dynasty", // 巴本贝格王朝
    "Habsburg dynasty", // 哈布斯堡王朝
    "Anschluss", // 德奥合并时期
    "Huns and Avars", // 匈人与阿瓦尔时期
    "Magyar settlement", // 马扎尔定居时期
    "Kingdom of Hungary", // 匈牙利王国时期
    "Ottoman occupation", // 奥斯曼占领时期
    "Regency", // 摄政王国时期
    "Dacia", // 达契亚时期
    "Wallachia and Moldavia", // 瓦拉几亚与摩尔达维亚公国
    "Ottoman suzerainty", // 奥斯曼宗主时期
    "United Principalities and Kingdom", // 联合公国与王国时期
    "Socialist era", // 社会主义时期
    "Slavic settlement", // 斯拉夫定居时期
    "Nemanjić dynasty", // 尼曼雅王朝
    "Principality and Kingdom of Serbia", // 塞尔维亚公国与王国时期
    "Yugoslavia", // 南斯拉夫时期
    "Czechoslovakia", // 捷克斯洛伐克时期
    "Slovak State", // 斯洛伐克国时期
    "Frankish era", // 法兰克时期
    "Holy Roman Empire", // 神圣罗马帝国时期
    "Burgundian and Habsburg Netherlands", // 勃艮第与哈布斯堡尼德兰时期
    "Eighty Years’ War", // 八十年战争时期
    "Dutch Republic", // 荷兰共和国
    "French rule", // 法国统治时期
    "Kingdom of the Netherlands", // 尼德兰王国
    "Alemanni and Burgundians", // 阿勒曼尼与勃艮第时期
    "Old Swiss Confederacy", // 旧瑞士邦联
    "Helvetic Republic", // 赫尔维蒂共和国
    "Restoration era", // 邦联复兴时期
    "Federal state", // 联邦国家时期
    "Visigothic era", // 西哥特时期
    "Reconquista", // 收复失地运动时期
    "Catholic Monarchs", // 天主教双王时期
    "Bourbon dynasty", // 波旁王朝
    "Second Republic and Civil War", // 第二共和国与内战时期
    "Franco era", // 佛朗哥时期
    "Suebi and Visigoths", // 苏维汇与西哥特时期
    "Moorish rule and Reconquista", // 摩尔人统治与收复失地时期
    "Burgundian dynasty", // 勃艮第王朝
    "House of Aviz", // 阿维斯王朝
    "Iberian Union", // 伊比利亚联合时期
    "House of Braganza", // 布拉干萨王朝
    "Minoan Crete", // 克里特文明
    "Mycenaean civilization", // 迈锡尼文明
    "Greek Dark Ages", // 希腊黑暗时代
    "Archaic period", // 古风时期
    "Classical period", // 古典时期
    "Hellenistic period", // 希腊化时期
    "Modern Greece", // 近代希腊时期
    "Occupation and civil war", // 占领与内战时期
    "Thracian era", // 色雷斯时期
    "Roman and Byzantine rule", // 罗马与拜占庭统治时期
    "First Bulgarian Empire", // 第一保加利亚帝国
    "Byzantine rule", // 拜占庭统治时期
    "Second Bulgarian Empire", // 第二保加利亚帝国
    "Principality and Kingdom of Bulgaria", // 保加利亚公国与王国时期
    "Illyrian era", // 伊利里亚时期
    "Medieval principalities", // 中世纪诸公国时期
    "Independence and monarchy", // 独立与王国时期
    "Etruscan era", // 伊特鲁里亚时期
    "Roman Republic", // 罗马共和国
    "Roman Empire", // 罗马帝国
    "Barbarian kingdoms", // 蛮族王国时期
    "Medieval states", // 中世纪诸国时期
    "Renaissance", // 文艺复兴时期
    "Foreign domination", // 外国霸权时期
    "Risorgimento", // 复兴运动时期
    "Kingdom of Italy", // 意大利王国
    "Fascist era", // 法西斯时期
    "Gaul", // 高卢时期
    "Roman Gaul", // 罗马高卢时期
    "Merovingians and Carolingians", // 墨洛温与加洛林王朝
    "Capetian dynasty", // 卡佩王朝
    "Valois dynasty", // 瓦卢瓦王朝
    "Revolution and Napoleon", // 大革命与拿破仑时期
    "Restoration and July Monarchy", // 复辟与七月王朝时期
    "Second Republic and Second Empire", // 第二共和国与第二帝国
    "Third Republic", // 第三共和国
    "Second World War", // 二战时期
    "Postwar republic", // 战后共和国时期
    "Olmec era", // 奥尔梅克时期
    "Teotihuacan era", // 特奥蒂瓦坎时期
    "Late Classic and Toltec era", // 古典晚期与托尔特克时期
    "Aztec era", // 阿兹特克时期
    "New Spain", // 新西班牙时期
    "Independence and nation-building", // 独立与建国时期
    "Porfiriato", // 波菲里奥时期
    "Revolution", // 革命时期
    "Preclassic Maya", // 前古典玛雅时期
    "Classic Maya", // 古典玛雅时期
    "Postclassic Maya", // 后古典玛雅时期
    "Independence and federation", // 独立与联邦时期
    "Era of the republics", // 诸共和国时期
    "Taíno era", // 泰诺人时期
    "War of independence", // 独立战争时期
    "American occupation", // 美国占领时期
    "Post-revolutionary era", // 革命后时期
    "French Saint-Domingue", // 法属圣多明各时期
    "Duvalier era", // 杜瓦利埃时期
    "Haitian rule", // 海地统治时期
    "Trujillo era", // 特鲁希略时期
    "Post-liberation era", // 解放后时期
    "Indigenous cultures", // 原住民诸文化时期
    "Early republic", // 建国初期
    "Civil War and Reconstruction", // 内战与重建时期
    "Gilded Age", // 镀金时代
    "Archaic period", // 古代期
    "Woodland period", // 林地期
    "Mississippian period", // 密西西比时期
    "New France", // 新法兰西时期
    "British North America", // 英属北美时期
    "Indigenous nations", // 原住民部落时期
    "Empire of Brazil", // 巴西帝国
    "Vargas era", // 瓦加斯时期
    "Democratic republic", // 民主共和国时期
    "Military rule", // 军政府时期
    "New Republic", // 新共和国时期
    "Caral civilization", // 卡拉尔文明
    "Chavín culture", // 查文文化时期
    "Moche and Nazca", // 莫切与纳斯卡时期
    "Wari Empire", // 瓦里帝国时期
    "Chimú Kingdom", // 奇穆王国时期
    "Inca Empire", // 印加帝国
    "Tiwanaku", // 蒂瓦纳库时期
    "Aymara kingdoms", // 艾马拉诸王国时期
    "Inca rule", // 印加统治时期
    "After the National Revolution", // 民族革命后时期
    "Formative period", // 形成期
    "Regional Development period", // 区域发展时期
    "Integration period", // 整合时期
    "Gran Colombia", // 大哥伦比亚时期
    "San Agustín culture", // 圣奥古斯丁文化时期
    "Muisca era", // 穆伊斯卡时期
    "Independence and Gran Colombia", // 独立与大哥伦比亚时期
    "La Violencia", // 暴力时期
    "Northern Inca rule", // 印加北部统治时期
    "Pinochet era", // 皮诺切特时期
    "Uruk period", // 乌鲁克时期
    "Sumer and Akkad", // 苏美尔与阿卡德时期
    "Babylonian era", // 巴比伦时期
    "Neo-Assyrian and Neo-Babylonian era", // 新亚述与新巴比伦时期
    "Parthian and Sasanian era", // 帕提亚与萨珊时期
    "Arab caliphates", // 阿拉伯哈里发时期
    "Mongol and Turkic dynasties", // 蒙古及突厥诸王朝时期
    "British mandate and kingdom", // 英国托管与王国时期
    "Bronze Age city-states", // 青铜时代城邦时期
    "Aramaean states", // 阿拉米诸国时期
    "Assyrian, Babylonian and Persian rule", // 亚述、巴比伦与波斯统治时期
    "Fatimid and Seljuk era", // 法蒂玛与塞尔柱时期
    "Ayyubid and Mamluk era", // 阿尤布与马穆鲁克时期
    "French mandate", // 法国托管时期
    "Phoenician era", // 腓尼基时期
    "Crusaders and Mamluks", // 十字军与马穆鲁克时期
    "Independent republic", // 独立共和国时期
    "Ammon and Moab", // 亚扪与摩押诸国时期
    "Nabataean Kingdom", // 纳巴泰王国
    "Hashemite kingdom", // 哈希姆王朝时期
    "Canaanite city-states", // 迦南城邦时期
    "Kingdoms of Israel and Judah", // 以色列与犹大王国时期
    "Babylonian, Persian and Hellenistic era", // 巴比伦、波斯与希腊化时期
    "Hasmonean kingdom", // 哈斯蒙尼王朝
    "British mandate", // 英国托管时期
    "Jordanian and Egyptian rule", // 约旦与埃及管辖时期
    "Israeli occupation", // 以色列占领时期
    "Pre-Islamic era", // 前伊斯兰时期
    "Rise of Islam and the Rashidun", // 伊斯兰兴起与正统哈里发时期
    "Umayyad and Abbasid era", // 倭马亚与阿拔斯时期
    "First and Second Saudi States", // 第一与第二沙特国时期
    "Rashidi rule", // 拉希德统治时期
    "Saudi kingdom", // 沙特王国时期
    "Saba and Himyar", // 萨巴与希木叶尔王国时期
    "Aksumite and Sasanian rule", // 阿克苏姆与萨珊统治时期
    "Islamic dynasties", // 伊斯兰诸王朝时期
    "Zaydi imamate", // 栽德伊玛目国
    "Second Ottoman rule", // 奥斯曼第二次统治时期
    "Mutawakkilite Kingdom", // 穆塔瓦基利亚王国
    "Magan era", // 马干时期
    "Islam and the Ibadi imamate", // 伊斯兰与伊巴德伊玛目时期
    "Portuguese occupation", // 葡萄牙占领时期
    "Yaruba dynasty", // 亚里巴王朝
    "Al Said dynasty", // 赛义德王朝
    "Elamite era", // 埃兰时期
    "Median Kingdom", // 米底王国
    "Achaemenid Empire", // 阿契美尼德王朝
    "Hellenistic and Parthian era", // 希腊化与帕提亚时期
    "Sasanian Empire", // 萨珊王朝
    "Iranian and Turkic dynasties", // 伊朗与突厥诸王朝时期
    "Mongols and Timurids", // 蒙古与帖木儿时期
    "Safavid dynasty", // 萨法维王朝
    "Afsharid and Zand dynasties", // 阿夫沙尔与赞德王朝
    "Qajar dynasty", // 恺加王朝
    "Pahlavi dynasty", // 巴列维王朝
    "Islamic Republic", // 伊斯兰共和国时期
    "Kushan Empire", // 贵霜帝国
    "Sasanians and Hephthalites", // 萨珊与嚈哒时期
    "Mughal–Safavid rivalry", // 莫卧儿与萨法维争夺时期
    "Durrani and Barakzai dynasties", // 杜兰尼与巴拉克宰王朝
    "Republic and war", // 共和国与战乱时期
    "Nok culture", // 诺克文化时期
    "Early kingdoms", // 早期王国时期
    "Oyo Empire", // 奥约帝国时期
    "Sokoto Caliphate", // 索科托哈里发国
    "Akan states", // 阿坎诸国时期
    "European trade era", // 欧洲贸易时期
    "Ashanti Empire", // 阿散蒂帝国
    "Gold Coast colony", // 黄金海岸殖民地时期
    "Tribal kingdoms", // 诸部落王国时期
    "Kong Empire and Akan states", // 孔帝国与阿坎诸国时期
    "Kingdom of Allada", // 阿拉达王国时期
    "Kingdom of Dahomey", // 达荷美王国时期
    "Ghana Empire", // 加纳帝国时期
    "Mali Empire", // 马里帝国
    "Songhai Empire", // 桑海帝国
    "Divided kingdoms", // 诸王国分立时期
    "French Sudan", // 法属苏丹时期
    "Kanem era", // 卡内姆时期
    "Songhai rule", // 桑海统治时期
    "Sultanates", // 诸苏丹国时期
    "Mossi kingdoms", // 莫西诸王国时期
    "Republic of Upper Volta", // 上沃尔特共和国时期
    "Burkina Faso", // 布基纳法索时期
    "Takrur Kingdom", // 泰克鲁尔王国时期
    "Jolof Empire and kingdoms", // 沃洛夫帝国与诸王国时期
    "French trading posts", // 法国商站时期
    "French West Africa", // 法属西非时期
    "Viking Age", // 维京时代
    "Medieval kingdom", // 中世纪王国时期
    "Vasa dynasty", // 瓦萨王朝
    "Swedish Empire", // 大国时代
    "Age of Liberty and Gustavian era", // 自由与古斯塔夫时代
    "Constitutional kingdom", // 宪政王国时期
    "Denmark–Norway", // 丹挪联合时期
    "Sweden–Norway", // 瑞挪联合时期
    "Kalmar Union", // 卡尔马联盟时期
    "Absolute monarchy", // 绝对君主制时期
    "Swedish rule", // 瑞典统治时期
    "Grand Duchy of Finland", // 芬兰大公国时期
    "United Kingdom of the Netherlands", // 尼德兰联合王国时期
    "Kingdom of Belgium", // 比利时王国时期
    "Viceroyalty of the Río de la Plata", // 拉普拉塔总督区时期
    "Independence and civil wars", // 独立与内战时期
    "Nation-building", // 国家建设时期
    "Civilian and military rule", // 军政交替时期
    "Independence and wars", // 独立与战争时期
    "Stroessner era", // 斯特罗斯纳时期
    "Bolivarian Republic", // 玻利瓦尔共和国时期
    "Bantu peoples", // 班图诸部时期
    "Dutch Cape Colony", // 荷兰开普殖民时期
    "Union of South Africa", // 南非联邦时期
    "Apartheid", // 种族隔离时期
    "Colchis", // 科尔基斯时期
    "Christian kingdoms", // 基督教王国时期
    "Kingdom of Georgia", // 格鲁吉亚王国
    "Mongol rule and division", // 蒙古统治与分裂时期
    "Democratic Republic of Georgia", // 格鲁吉亚民主共和国
    "Kingdom of Urartu", // 乌拉尔图王国
    "Ancient Armenian kingdom", // 亚美尼亚古王国时期
    "Foreign partition", // 外族分治时期
    "Bagratid Armenia", // 巴格拉图尼王国
    "Foreign rule", // 外族统治时期
    "Caucasian Albania", // 高加索阿尔巴尼亚时期
    "Shirvanshahs", // 希尔万沙王朝
    "Safavids and khanates", // 萨法维与诸汗国时期
    "Azerbaijan Democratic Republic", // 阿塞拜疆民主共和国
    "Kangju and Kushan era", // 康居与贵霜时期
    "Turkic Khaganate", // 突厥汗国时期
    "Arab and Samanid era", // 阿拉伯与萨曼时期
    "Karakhanid and Khwarazmian era", // 喀喇汗与花剌子模时期
    "Khanates", // 诸汗国时期
    "Russian and Soviet rule", // 俄罗斯与苏维埃统治时期
    "Persian and Parthian era", // 波斯与帕提亚时期
    "Sasanian era", // 萨珊时期
    "Russian rule", // 俄罗斯统治时期
    "Saka era", // 塞种时期
    "Turkic khaganates", // 突厥诸汗国时期
    "Kazakh Khanate", // 哈萨克汗国
    "Wusun era", // 乌孙时期
    "Kokand rule", // 浩罕汗国统治时期
    "Xiongnu Empire", // 匈奴帝国
    "Xianbei and Rouran", // 鲜卑与柔然时期
    "Turks and Uyghurs", // 突厥与回鹘时期
    "Rival tribes", // 诸部割据时期
    "Mongol Empire", // 蒙古帝国
    "Northern Yuan", // 北元时期
    "Qing rule", // 清朝统治时期
    "Independence and People’s Republic", // 独立与人民共和国时期
    "Croatian duchies", // 克罗地亚诸公国时期
    "Kingdom of Croatia", // 克罗地亚王国
    "Croatia in union with Hungary", // 克匈联合时期
    "Paeonia and Macedon", // 派奥尼亚与马其顿时期
    "Bulgarian Empire", // 保加利亚帝国时期
    "Byzantine and Serbian rule", // 拜占庭与塞尔维亚统治时期
    "Serbia and Yugoslavia", // 塞尔维亚与南斯拉夫时期
    "Grand Duchy of Lithuania", // 立陶宛大公国
    "Occupation and Soviet era", // 占领与苏维埃时期
    "Livonia", // 利沃尼亚时期
    "Polish and Swedish rule", // 波兰与瑞典统治时期
    "Livonian and Danish rule", // 利沃尼亚与丹麦统治时期
    "Greek city-kingdoms", // 希腊城邦王国时期
    "Lusignans and Venice", // 吕西尼昂与威尼斯时期
    "Johor Sultanate", // 柔佛苏丹国时期
    "Banate and Kingdom of Bosnia", // 波斯尼亚公国与王国时期
    "Austro-Hungarian rule", // 奥匈帝国统治时期
    "Icelandic Commonwealth", // 冰岛联邦时期
    "Norwegian and Danish rule", // 挪威与丹麦统治时期
    "Principality of Zeta", // 泽塔公国时期
    "Petrović-Njegoš dynasty", // 彼得罗维奇王朝
    "Infant", // 婴儿
    "Young child", // 幼儿
    "Student", // 学生
    "Child", // 孩童
    "Farmer", // 农民
    "Factory worker", // 工厂工人
    "Construction worker", // 建筑工
    "Street vendor", // 小摊贩
    "Shop assistant", // 店员
    "Waiter", // 服务员
    "Office worker", // 办公室职员
    "Salesperson", // 销售员
    "Driver", // 司机
    "Food delivery rider", // 外卖员
    "Courier", // 快递员
    "Ride-hailing driver", // 网约车司机
    "Security guard", // 保安
    "Cleaner", // 清洁工
    "Domestic worker", // 家政工
    "Nanny", // 保姆
    "Warehouse worker", // 仓库工人
    "Cashier", // 收银员
    "Cook", // 厨师
    "Teacher", // 教师
    "Nurse", // 护士
    "Customer service agent", // 客服
    "Maintenance worker", // 维修工
    "Electrician", // 电工
    "Plumber", // 水管工
    "Barber", // 理发师
    "Manicurist", // 美甲师
    "Tailor", // 裁缝
    "Fisher", // 渔民
    "Miner", // 矿工
    "Accountant", // 会计
    "Programmer", // 程序员
    "Designer", // 设计师
    "Doctor", // 医生
    "Police officer", // 警察
    "Soldier", // 士兵
    "Fitness trainer", // 健身教练
    "Livestreamer", // 主播
    "Gym receptionist", // 健身房前台
    "Mover", // 搬家工人
    "Renovation worker", // 装修工
    "Insurance salesperson", // 保险推销员
    "Pharmacist", // 药剂师
    "Herder", // 牧民
    "Sales clerk", // 售货员
    "Taxi driver", // 出租车司机
    "Textile worker", // 纺织工
    "Dockhand", // 装卸工
    "Typist", // 打字员
    "Postal worker", // 邮递员
    "Railway worker", // 铁路工人
    "Salesman", // 推销员
    "Logger", // 伐木工
    "Welder", // 焊工
    "Peddler", // 小贩
    "Tractor driver", // 拖拉机手
    "Clerk", // 职员
    "Telephone operator", // 电话接线员
    "Blacksmith", // 铁匠
    "Carpenter", // 木匠
    "Servant", // 佣人
    "Laundry worker", // 洗衣工
    "Shoemaker", // 鞋匠
    "Tenant farmer", // 佃农
    "Docker", // 码头工
    "Carter", // 车夫
    "Rickshaw puller", // 人力车夫
    "Postman", // 邮差
    "Gatherer", // 采集者
    "Hunter", // 猎手
    "Honey gatherer", // 采蜜人
    "Fire keeper", // 火种照看者
    "Basket weaver", // 编篮人
    "Farmer", // 农人
    "Potter", // 陶工
    "Bowyer", // 制弓人
    "Weaver", // 织户
    "Salt worker", // 盐工
    "Cart driver", // 赶车人
    "Mill hand", // 磨坊帮工
    "Smallholder", // 农户
    "Papermaker", // 制纸人
    "Weaver", // 织工
    "Porter", // 挑夫
    "Tea seller", // 卖茶人
    "Apothecary’s helper", // 药铺帮工
    "Boatman", // 船工
    "Workshop hand", // 车间工人
    "Fruit grower", // 果农
    "Potter", // 制陶人
    "Shop hand", // 店铺帮工
    "Herdsman", // 牧人
    "Spice seller", // 香料商贩
    "Lamp maker", // 油灯匠
    "Water carrier", // 挑水人
    "Shop clerk", // 商店店员
    "Rice farmer", // 稻农
    "Basket maker", // 制篮人
    "Fisherman", // 捕鱼人
    "Dyer", // 染布工
    "Shipwright", // 船匠
    "Market trader", // 赶集小贩
    "Spinner", // 纺纱人
    "Flower seller", // 卖花人
    "Canal digger", // 修渠人
    "Post-station hand", // 驿站帮工
    "Camel driver", // 赶驼人
    "Flatbread baker", // 烘饼师
    "Market trader", // 市集商贩
    "Coconut farmer", // 椰农
    "Nile farmer", // 尼罗河农人
    "Mat weaver", // 编席工
    "Baker", // 面包师
    "Mudbrick maker", // 泥砖匠
    "Shepherd", // 牧羊人
    "Grain carrier", // 运粮人
    "Cultivator", // 耕作者
    "Olive farmer", // 橄榄农
    "Tile maker", // 制瓦工
    "Sailor", // 船员
    "Shepherd", // 羊倌
    "Porter", // 搬运工
    "Miller", // 磨坊工
    "Cobbler", // 制鞋匠
    "Maize farmer", // 玉米农
    "Stonemason", // 石匠
    "Terrace farmer", // 梯田农人
    "Rope maker", // 制绳人
    "Skilled worker", // 技术工
    "Woodcutter", // 樵夫
    "Coffee farmer", // 咖啡农
    "Carpet weaver", // 织毯工
    "Coppersmith", // 铜匠
    "Caravan hand", // 驼队帮工
    "Serf", // 农奴
    "Coachman", // 马车夫
    "Leatherworker", // 皮匠
    "Winegrower", // 葡萄农
    "Wool worker", // 羊毛工
    "Sugarcane worker", // 甘蔗工
    "Boatman", // 船夫
    "Mahout", // 象夫
    "Mat maker", // 编席人
    "Canoe builder", // 独木舟匠
    "Gardener", // 种植者
    "Hired hand", // 雇工
    "Shepherd", // 放羊人
    "Bricklayer", // 砖瓦匠
    "Butcher", // 屠夫
    "Charcoal burner", // 烧炭工
    "Night watchman", // 守夜人
    "Bonesetter", // 接骨人
    "Sailor", // 水手
    "Printer", // 印刷工
    "Shopkeeper", // 小店店主
    "Merchant", // 商人
    "Civil servant", // 公务员
    "Physician", // 医师
    "Researcher", // 研究人员
    "Journalist", // 记者
    "Editor", // 编辑
    "Online creator", // 网络创作者
    "Athlete", // 运动员
    "Shopkeeper", // 店主
    "Trader", // 商贩
    "Shop owner", // 掌柜
    "Healer", // 医者
    "Scribe", // 书吏
    "Craftsman", // 手艺人
    "Copyist", // 抄写员
    "Traveling merchant", // 行商
    "Basketball player", // 篮球运动员
    "Table tennis player", // 乒乓球运动员
    "Coach", // 教练
    "Esports player", // 电竞选手
    "Algorithm engineer", // 算法工程师
    "Data analyst", // 数据分析师
    "Security engineer", // 安全工程师
    "Operations engineer", // 运维工程师
    "Chip engineer", // 芯片工程师
    "Electronics engineer", // 电子工程师
    "Instrumentalist", // 乐手
    "Illustrator", // 插画师
    "Director", // 导演
    "Photographer", // 摄影师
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
    "Plant identification", // 植物辨识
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
    "Cutting hides or cloth and sewing them into well-fitting clothes.", // 裁剪兽皮或布料，缝成合身的衣物。
    "Dyeing", // 染色
    "Dyeing fibers, leather and cloth in lasting colors with plants and minerals.", // 用植物和矿物给纤维、皮革和布料染上牢固的颜色。
    "Pottery", // 制陶
    "Shaping clay, trimming it and firing sturdy pottery.", // 把陶土塑成坯、修整后烧成结实的陶器。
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
    "Melting glass and shaping it into beads, vessels and ornaments.", // 熔制玻璃，塑成珠子、器皿和饰物。
    "Smithing", // 锻造
    "Forging iron into blades and farm tools between furnace and anvil.", // 在炉火和铁砧间把铁打成刀具与农具。
    "Papermaking", // 造纸
    "Making paper from bark, hemp scraps and bamboo.", // 用树皮、麻头和竹子抄造纸张。
    "Mounting", // 装裱
    "Mounting paintings and calligraphy as flat, lasting scrolls or albums.", // 把书画托裱成平整耐久的卷轴或册页。
    "Printing", // 印刷
    "Printing text and pictures onto paper from carved blocks.", // 用雕版把文字和图画印到纸上。
    "Carpentry", // 木工
    "Chopping, whittling, scraping and chiseling wood into tools and frames.", // 砍、削、刮、凿，把木料做成器具和构架。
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
    "Setting a course by the stars, the wind, the currents and whatever instruments are at hand.", // 凭星辰、风向、海流和手头的仪器定出航向。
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
    "Playing strong rhythms on wood, stone, bone or a drumhead.", // 敲打木、石、骨或鼓面，奏出有力的节奏。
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
    "I hope I get well soon", // 希望身体早点好
    "I hope this sickness passes quickly", // 希望病快点好起来
    "I just want the pain to stop", // 想不再疼了
    "I hope I can get out of bed and walk", // 希望能下床走路
    "I hope my wound heals soon", // 希望伤口早点长好
    "I hope I can afford medicine", // 希望能买得起药
    "I hope there is money for a doctor when my family falls ill", // 希望家里人病了能有钱看
    "I want to find a good doctor", // 想找个好大夫
    "I hope someone looks after me when I’m sick", // 希望病了有人照顾
    "I want to stay by my family’s side", // 想一直陪在家人身边
    "I hope our family never has to part", // 希望一家人别分开
    "I want to be with the one I love", // 想和心上人在一起
    "I hope the ones who went away come home soon", // 希望出门的人早点回来
    "I hope everyone at home stays safe", // 希望家里人都平平安安
    "I hope the children grow up healthy", // 希望孩子们健康长大
    "I hope Mother and Father stay strong", // 希望爹娘身体硬朗
    "I hope no illness or trouble comes to my family", // 希望家里人没病没灾
    "I hope I live a little longer", // 希望能活得久一点
    "I want a few more years", // 想多活几年
    "I hope I live to a hundred", // 希望能活到一百岁
    "I want to see what the days ahead bring", // 想看看以后的日子
    "I hope I can eat my fill every day", // 希望每天都能吃饱
    "I want a meal with meat", // 想吃一顿肉
    "I hope there’s no famine this year", // 希望今年不闹饥荒
    "I want a piece of sweet cake", // 想吃一块甜饼
    "I hope our grain lasts until spring", // 希望家里的粮够吃到开春
    "I hope I have somewhere out of the wind and rain", // 希望有个遮风挡雨的地方
    "I want to live in a house that doesn’t leak", // 想住进不漏雨的屋子
    "I hope this winter is a little warmer", // 希望冬天能暖和一点
    "I want a house of my own", // 想有一间自己的房子
    "I hope I find somewhere to sleep tonight", // 希望今晚能找到睡觉的地方
    "I want to see the world out there", // 想看看外面的世界
    "I want to know what the future holds", // 想知道以后会怎么样
    "I want to travel far away", // 想去远方看看
    "I hope I get to see the sea", // 希望能看到大海
    "I want to see what lies beyond the mountains", // 想看看山外面有什么
    "I hope I can earn a bit more", // 希望能多挣点钱
    "I want to save up a sum of money", // 想攒下一笔钱
    "I hope my wages go up a little", // 希望工钱能涨一点
    "I want to stop owing people money", // 想不再欠别人的钱
    "I want to get good at my work", // 想把手里的活做熟
    "I want to learn a trade well", // 想学好一门手艺
    "I hope my craft gets a little finer", // 希望手艺能再精一点
    "I want to be a good craftsman", // 想当个好工匠
    "I wish I were a little stronger", // 希望自己力气再大一点
    "I want to get stronger", // 想变得更强壮
    "I hope I can keep up with this work", // 希望能扛得动这些活
    "I don’t want to be pushed around anymore", // 想不再被人欺负
    "I want to go home", // 想回家
    "I hope I can see my hometown once more", // 希望能再回故乡看一眼
    "I want one more taste of home cooking", // 想再吃一口家里做的饭
    "I want to go back to where I lived as a child", // 想回到小时候住的地方
    "I want to learn to write my name", // 想学会写自己的名字
    "I want to learn a few more characters", // 想多认几个字
    "I want to learn something new", // 想学点新东西
    "I hope someone will teach me a skill", // 希望能有人教我本事
    "I want to make my family proud", // 想让家里人为我高兴
    "I hope people think well of me", // 希望大家能看得起我
    "I want my master to praise me", // 想得到师父的夸奖
    "I hope people remember my name", // 希望别人记住我的名字
    "I want to live a quiet life", // 想安安静静地过日子
    "I hope for a little peace and quiet", // 希望能清静一点
    "I want a good long rest", // 想好好歇一歇
    "I hope nobody comes to bother me", // 希望没人来打扰
    "I want to grow up fast", // 想快些长成大人
    "I hope I get taller soon", // 希望自己快点长高
    "I want to work like the grown-ups", // 想像大人一样干活
    "I want to make my own decisions soon", // 想早点自己做主
    "I want to hear one more story", // 想再听一个故事
    "I want to go out and play", // 想出去玩
    "I hope it doesn’t rain tomorrow", // 希望明天不下雨
    "I want a new toy", // 想要一个新玩意儿
    "I hope I can eat my fill", // 希望能吃饱饭
    "I hope everyone at home gets enough to eat", // 希望家里人都能吃饱饭
    "I hope there’s food tomorrow too", // 希望明天也有饭吃
    "I want a good hot meal", // 想好好吃一顿热饭
    "I hope I make a fortune", // 希望能赚大钱
    "I want to save enough to give my family a better life", // 想攒够钱，让家里人过得好一点
    "I hope I’m never short of money again", // 希望手头别再缺钱
    "I want to pay off my debts", // 想还清欠的钱
    "I hope my illness gets better soon", // 希望自己的病能早点好
    "I hope I can afford a doctor when I’m sick", // 希望生病时看得起病
    "I hope my health comes back", // 希望身体能好起来
    "I hope I can afford medicine next time I’m ill", // 希望下次生病也买得起药
    "I want to be with the one I love forever", // 想一直和爱人在一起
    "I hope my parents live long lives", // 希望父母长命百岁
    "I hope none of my children dies before me", // 希望孩子别死在我前面
    "I wish I could live forever", // 希望自己能长生不老
    "I hope my family stays safe", // 希望家人一直平安
    "I want to play a little longer before going home", // 想再玩一会儿才回家
    "I want to grow up fast", // 想快点长大
    "I hope I can play with my friends again tomorrow", // 希望明天还能和朋友一起玩
    "I hope nobody bosses me around when I grow up", // 希望长大以后不用再被人管着
    "I want to ride the fastest horse there is", // 想骑一匹跑得最快的马
    "I hope my teacher stops making me memorize so many books", // 希望老师别再让我背那么多书
    "I want to know what Father discusses with his ministers every day", // 想知道父亲每天和大臣们在商量什么
    "I hope the people around me tell me the truth", // 希望身边的人跟我说的都是真话
    "I want to prove soon that I can carry this burden", // 想早点证明自己担得起这副担子
    "I hope this royal tour goes smoothly", // 希望这次出巡一路顺利
    "I want to find a few helpers I can truly trust", // 想找几个真正信得过的帮手
    "I hope no disaster strikes anywhere this year", // 希望今年各地都不闹灾
    "I want to fill the empty treasury again", // 想把空了的国库重新填满
    "I hope the borders stay quiet for a few years", // 希望边境能安稳几年
    "I want to build a great road from north to south", // 想修一条贯通南北的大路
    "I hope to sleep through the night without an urgent dispatch waking me", // 希望晚上能睡个整觉，别再被急报叫醒
    "I hope my heirs don’t turn on each other over the throne", // 希望儿孙们别为了这把椅子反目
    "I hope I’m remembered for the things I got right", // 希望后人记住的是我做对的那些事
    "I want to settle the succession before I go", // 想在走之前把继承的事安排妥当
    "I hope to hold on a few more years and see it done", // 希望能再多撑几年，看到那件事办成
    "I want to be a great hero who fights on horseback", // 想当一个骑马打仗的大英雄
    "I want to learn archery and hit the bullseye every time", // 想学会射箭，一箭就射中靶心
    "I want all the village kids to follow my orders", // 想让村里的孩子都听我指挥
    "I hope someone teaches me real swordsmanship", // 希望有人教我真正的刀法
    "I hope I come back alive from my first battle", // 希望第一次上阵能活着回来
    "I want to lead a troop that follows orders", // 想带出一支听号令的队伍
    "I hope to win glory in battle soon", // 希望早点立下战功
    "I want my soldiers to respect me", // 想让手下的兵都服我
    "I hope fewer men die in this battle", // 希望这一仗少死些人
    "I hope the supplies arrive on time", // 希望粮草能按时送到
    "I want to send my soldiers home once this battle is over", // 想打完这一仗就让士兵们回家
    "I hope the court stops doubting me", // 希望后方别再对我起疑心
    "I want to write down what war taught me for those who come after", // 想把打仗的经验写下来留给后人
    "I hope I never have to go to war again", // 希望再也不用上战场
    "I want to visit my brothers who fell in battle", // 想去看看当年战死的兄弟们
    "I hope to farm a few fields once I’m home", // 希望回乡以后能种几亩地
    "I hope to do well in the exams and make my family happy", // 希望能考个好名次让家里高兴
    "I want to read every book in the house", // 想读完家里所有的书
    "I want to speak as eloquently as my teacher", // 想像先生那样出口成章
    "I hope I pass the exam this time", // 希望这次考试能中
    "I want to find a superior who values me", // 想遇到一位赏识我的上司
    "I hope my first assignment goes without a mistake", // 希望第一次办的差事别出错
    "I want to do something real for the people back home", // 想替家乡的人办几件实事
    "I hope my memorial to the throne is accepted", // 希望这份奏章能被采纳
    "I hope to keep the accounts perfectly in order", // 希望能把账目理得清清楚楚
    "I hope I don’t get dragged into court intrigue", // 希望别卷进朝中的争斗
    "I want to see this new law put into practice", // 想把这项新法推行下去
    "I hope to retire and spend my last years back home", // 希望辞官以后能回乡安度晚年
    "I want to gather a lifetime of experiences into a book", // 想把一生的见闻整理成书
    "I hope my successor doesn’t ruin things", // 希望接任的人别把事情办坏了
    "I want to know where people go when they die", // 想知道人死了以后会去哪里
    "I hope my mind can be as calm as my master’s", // 希望能像师父一样心里平静
    "I want to understand the hard passages of the scriptures", // 想弄懂经书上那些难懂的话
    "I hope to find a true teacher", // 希望能找到一位真正的老师
    "I want to travel far and wide to seek teaching", // 想走遍各地去求教
    "I hope my mind stops wandering when I practice", // 希望修行时心不再乱
    "I want to help people who don’t have enough to eat", // 想帮那些吃不饱饭的人
    "I hope more people get to hear these teachings", // 希望更多的人能听到这些道理
    "I want to build a place that takes in the poor", // 想建一处能收留穷人的地方
    "I hope my disciples get along with one another", // 希望弟子们能彼此和睦
    "I hope this long preaching journey is a safe one", // 希望这次远行传道一路平安
    "I hope my disciples carry these teachings on", // 希望弟子们能把道理传下去
    "I want to spend my last days in quiet practice", // 想在最后的日子里安静地修行
    "I hope there is less strife in the world", // 希望世上少一些争斗
    "I want to take the clock at home apart and see inside", // 想把家里的钟拆开看看
    "I want to know why the stars don’t fall down", // 想知道星星为什么不会掉下来
    "I want to figure out how insects fly", // 想弄明白虫子是怎么飞起来的
    "I want to count every star in the sky", // 想数清楚天上有多少颗星星
    "I hope to have a little laboratory of my own", // 希望能有一间自己的小实验室
    "I hope the sky is clear for tomorrow’s observations", // 希望明天观测是个晴天
    "I hope this experiment works", // 希望这个实验能成功
    "I want to read every important book in my field", // 想读遍这一行所有要紧的书
    "I hope my research funding comes through", // 希望研究的钱能批下来
    "I hope this conjecture can be proved", // 希望这个猜想能被证明
    "I want to sort out all the data I’ve recorded over the years", // 想把这些年记下的数据好好整理一遍
    "I hope my colleagues take a serious look at my conclusions", // 希望同行能认真看看我的结论
    "I hope those who come after carry on with this question", // 希望后人能接着把这个问题做下去
    "I want to write a book of my life’s discoveries", // 想把一生的发现写成一本书
    "I hope young people avoid the wrong turns I took", // 希望年轻人少走我走过的弯路
    "I want to know where the world came from", // 想知道世界是从哪里来的
    "I want to ask why grown-ups always say to do as you’re told", // 想问清楚大人为什么总说要听话
    "I want to understand what makes a good person", // 想弄明白什么样的人才算好人
    "I hope to meet a teacher willing to argue with me", // 希望能遇到一位肯和我辩论的老师
    "I want to think through every question on my mind", // 想把心里的疑问一个个想明白
    "I hope someone is willing to hear my ideas", // 希望我的想法有人愿意听
    "I hope my students learn to think for themselves", // 希望学生们能学会自己思考
    "I want to write these ideas down in a book", // 想把这些道理写成一本书
    "I hope those in power will heed a word of advice", // 希望当权的人能听进一句劝
    "I hope those after me see more clearly than I did", // 希望后人能比我想得更明白
    "I want to leave my unsolved questions to my students", // 想把没想通的问题留给学生们
    "I hope to face my last days in peace", // 希望能平静地面对最后的日子
    "I want to draw everything I see", // 想把看到的东西都画下来
    "I wish I had endless paper and paint", // 希望有用不完的纸和颜料
    "I want to paint a portrait of Mother", // 想给娘画一张像
    "I hope I can paint the color I see in my mind", // 希望能画出心里那种颜色
    "I hope to study under a good master", // 希望能拜到一位好老师
    "I want to see the masters’ works with my own eyes", // 想去看看大师们的真迹
    "I hope someone likes my first piece", // 希望第一件作品能被人看中
    "I hope this piece is finished on time", // 希望这件作品能按时完成
    "I hope someone commissions a great work from me", // 希望有人肯出钱请我做一件大作品
    "I want to try a way of painting no one has tried", // 想试一种谁都没用过的画法
    "I hope my work is shown where more people can see it", // 希望作品能放在更多人看得见的地方
    "I want to finish one more piece while my hands are still steady", // 想趁手还稳的时候再完成一件作品
    "I hope my students find their own style", // 希望学生们能画出自己的样子
    "I hope my works last a long time", // 希望我的作品能留得久一些
    "I want to practice music every day", // 想每天都能练琴
    "I want to learn every song the grown-ups sing", // 想学会大人唱的所有曲子
    "I wish my fingers were a little longer", // 希望手指能再长一点
    "I hope my voice holds up on the day I perform", // 希望嗓子在登台那天别出毛病
    "I hope I don’t slip up on my first time on stage", // 希望第一次登台别出错
    "I want to write a song everyone will sing", // 想写出一首大家都会唱的曲子
    "I hope this performance is sold out", // 希望这次演出座无虚席
    "I want to write a piece people remember all their lives", // 想写出一首让人记一辈子的曲子
    "I hope everyone I play with gets along", // 希望一起演奏的人都能合得来
    "I want to put the tunes of my hometown into new music", // 想把家乡的调子写进新曲子里
    "I want to finish the pieces I left unfinished", // 想把没写完的曲子写完
    "I hope to go on stage one more time", // 希望还能再登一次台
    "I hope my students keep playing these pieces", // 希望学生们能把这些曲子演下去
    "I want to write down all the stories I’ve heard", // 想把听来的故事都写下来
    "I want to read every book in town", // 想读完镇上所有的书
    "I hope my teacher likes the little stories I write", // 希望写的小故事能被先生夸
    "I hope my first book gets published", // 希望第一本书能出版
    "I hope this manuscript isn’t rejected", // 希望这次稿子别被退回来
    "I want to write a book that keeps readers up at night", // 想写出一本让人读了睡不着的书
    "I hope I finish this book on time", // 希望这部书能按时写完
    "I hope readers understand what I really mean", // 希望读者能懂我真正想说的话
    "I want to move somewhere I can write in peace", // 想换一个地方安心写作
    "I hope the characters in my book come alive", // 希望书里的人物能活起来
    "I want to finish my last book before I go", // 想在走之前把最后一本书写完
    "I hope people still want to read my books", // 希望后人还愿意读我的书
    "I want to write a memoir of my life", // 想把一辈子的经历写成回忆录
    "I want to run faster than everyone", // 想跑得比所有人都快
    "I hope I can train on the field a bit every day", // 希望每天都能去场上练一会儿
    "I want to be as good as the champions", // 想像那些冠军一样厉害
    "I hope the coach picks me", // 希望能被教练选中
    "I hope to win the championship this time", // 希望这次比赛能拿冠军
    "I hope I stay clear of injuries", // 希望伤病别找上我
    "I want to make the national team soon", // 想早点入选国家队
    "I hope my body lasts a few more seasons", // 希望身体能再多撑几个赛季
    "I want to beat my personal best", // 想打破自己的最好成绩
    "I hope my teammates all play their best", // 希望队友们都能发挥出水平
    "I want to pass my skills on to young players", // 想把本事教给年轻人
    "I hope to watch one more game from the stands", // 希望能回到赛场再看一场比赛
    "I hope my knee stops hurting", // 希望膝盖别再疼了
    "I want to play the lead on stage once", // 想在台上演一回主角
    "I want to learn to imitate the way everyone talks", // 想学会模仿每个人说话的样子
    "I hope the grown-ups take me to see a play", // 希望大人带我去看戏
    "I hope I get picked at this audition", // 希望这次试镜能被选上
    "I want to play someone completely unlike me", // 想演一个跟我完全不一样的人
    "I hope I don’t forget a single line", // 希望台词一句都别忘
    "I hope this show makes the audience laugh and cry", // 希望这部戏能让观众又哭又笑
    "I want a role with real weight to it", // 想找一个真正有分量的角色
    "I hope people remember me for more than one role", // 希望别被人只记住一个角色
    "I hope this performance goes smoothly right to the curtain call", // 希望这次演出能顺利谢幕
    "I want to play the role I played when I was young once more", // 想再演一次年轻时演过的那个角色
    "I hope young actors have an easier time than I did", // 希望年轻演员能少吃些苦
    "I hope the audience still remembers me", // 希望观众还记得我
    "I want to know what lies across the sea", // 想知道海的那边是什么
    "I want to climb the highest mountain and look around", // 想爬上最高的那座山看看
    "I want to go to sea on a big ship", // 想跟着大船出海
    "I hope I can raise the money and the crew to set out", // 希望能凑齐出发的钱和人手
    "I want to go where the maps are still blank", // 想去地图上还没画出来的地方
    "I hope we don’t lose our way on this journey", // 希望这一路别迷了方向
    "I hope our supplies last until the next stop", // 希望补给能撑到下一个落脚点
    "I hope everyone on the journey makes it home alive", // 希望同行的人都能活着回去
    "I want to put everything I see along the way on a map", // 想把沿路看到的都画进地图里
    "I hope to go farther this time than last time", // 希望这次能比上次走得更远
    "I want to tell young people about the roads I’ve traveled", // 想把这一生走过的路讲给年轻人听
    "I hope those who come after go farther than I did", // 希望后来的人能走得比我更远
    "I want to set out one more time", // 想再出发一次
    "I want to run a little business for pocket money", // 想做个小买卖赚点零花钱
    "I want to know where everything in the shop windows comes from", // 想知道街上橱窗里的东西都是从哪儿来的
    "I want to go off trading like my uncle", // 想像舅舅那样出门做生意
    "I hope I can raise enough money to get started", // 希望能凑到起步的钱
    "I want to find a partner I can rely on", // 想找一个靠得住的合伙人
    "I hope my first deal doesn’t lose money", // 希望第一笔生意别赔本
    "I hope this big deal goes through", // 希望这笔大买卖能谈成
    "I hope the company survives this year", // 希望公司能撑过这一年
    "I hope the books show a profit", // 希望账面上能见到盈余
    "I want everyone who works for me to be a little better off", // 想让手下的人都过得好一点
    "I hope my children can hold on to the business", // 希望儿女能把这份产业守住
    "I want to write down a lifetime of business know-how", // 想把一辈子做生意的经验写下来
    "I want to set aside some money to found a school", // 想拿出一部分钱来办学堂
    "I want to see the world out there", // 想去外面看看
    "I wish Mother and Father wouldn’t fight so much", // 希望爹娘别总是吵架
    "I want to do something I truly want to do", // 想做一件自己真正想做的事
    "I hope to meet someone who understands me", // 希望能遇到懂我的人
    "I want to leave home and make my own way", // 想离开家出去闯一闯
    "I hope my family doesn’t have to worry about me anymore", // 希望家里人不用再为我担心
    "I want to finish what I’m working on", // 想把手上这件事做完
    "I hope what I do helps other people", // 希望自己做的事能帮到别人
    "I hope people don’t forget what happened in those years", // 希望人们别忘了那些年发生的事
    "I want to go back and see where I was born", // 想回到出生的地方看一看
    "I hope my children have a better life than mine", // 希望孩子们过得比我好
    "I want to stay in the cinema forever", // 想一直坐在电影院里不出来
    "I want to shoot something with the family camera", // 想拿家里的相机拍点东西
    "I want to tell everyone about my dreams", // 想把做过的梦讲给所有人听
    "I hope to make my first film of my own", // 希望能拍出第一部自己的片子
    "I hope the script finds an investor", // 希望剧本能找到人投资
    "I want to learn the trade at a real film studio", // 想进一家真正的片场学本事
    "I hope this film wraps on schedule", // 希望这部片子能按时拍完
    "I hope the actors all find their characters", // 希望演员们都能找到感觉
    "I want to make a film that tells the truth", // 想拍一部说真话的电影
    "I hope the censors don’t cut too much", // 希望审片时别被剪掉太多
    "I want to make one more film that is truly my own", // 想再拍一部真正属于自己的电影
    "I hope young directors make the films I couldn’t", // 希望年轻导演能拍出我拍不出的东西
    "I hope people still want to watch old films", // 希望老片子还有人愿意看
    "I want to bring my woodcarving skills to painting", // 想把雕花的手艺用到画上
    "I want to find a painting manual to learn from", // 想找一本画谱照着学
    "I hope I can make a living from painting", // 希望能靠画画养活自己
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
    "collected": "$1 {1:card|cards} · $2 {2:favorite|favorites}",
    "rankAria": "$1 $2, see card rank",
    "collectedOf": "$1 of $2 {2:card|cards} · $3 {3:favorite|favorites}",
    "shelfReset": "Shelf resets",
    "goldLv": "Free at level $1",
    "opened": "Opened $1 packs",
    "exporting": "Exporting cards $1 / $2",
    "reading": "Reading cards $1 / $2",
    "checking": "Checking cards $1 / $2",
    "progressNow": "Current progress: $1 cards, $2 packs opened, level $3",
    "progressFile": "Progress in the file: $1 cards, $2 packs opened, level $3",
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
    "g_roles": "$1 different {1:job|jobs}",
    "g_elders": "$1 people who lived past 80",
    "g_century": "$1 people who lived past 100",
    "g_babies": "$1 people under 1 year old",
    "g_talents": "$1 different {1:talent|talents}",
    "g_gifted": "$1 cards with 3+ talents",
    "g_genius": "$1 talents of SSR or above",
    "g_peak": "$1 cards with an SSR attribute",
    "g_hex": "$1 cards with all six attributes 60+",
    "g_attr": "$1 cards with $2 at R",
    "g_kinds": "Open $1 {1:kind of pack|kinds of packs}",
    "g_ten": "Open $1 ten-card packs",
    "g_gold": "Open $1 Gold Packs",
    "g_blue": "Open $1 rare packs",
    "g_twin": "2+ SR in one pack, $1 times",
    "g_hot": "R or better in $1 packs in a row",
    "g_dry": "Only N in $1 packs in a row",
    "g_night": "Open $1 packs between 0 and 5 am",
    "g_dawn": "Open $1 packs between 5 and 8 am",
    "g_streak": "Open packs $1 {1:day|days} in a row",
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
  wishMap: [
    "I hope I’m over this {} soon so I can {}", // 希望身上的{}早点过去，能{}
    "cough/high fever/backache/headache/leg injury/tightness in my chest/toothache/chill/malaria/stomachache/rash/joint pain/frostbite/wheezing/dysentery/burn", // 咳嗽/高烧/腰疼/头疼/腿伤/胸闷/牙疼/风寒/疟疾/肚子疼/疹子/关节疼/冻疮/气喘/痢疾/烫伤
    "sit in the sun by the door/go out to work on my own/eat a whole bowl of food/hold my child/talk with my family/go out for a walk/sleep soundly/fetch water and wash my face myself/go down to the river/work as usual/sit down to eat with everyone/help out at home/walk without anyone holding me up/visit old friends/sing a few more songs/sit and cool off in the shade", // 走到门口晒会儿太阳/自己出门干活/吃下一整碗饭/抱一抱孩子/陪家里人说说话/出去走一走/安安稳稳睡一觉/自己打水洗脸/去河边看看/照常干活/跟大家坐在一起吃饭/帮家里做点事/不用人扶着走路/去看看老朋友/再唱几句歌/坐在树荫下乘凉
    "I hope this {} stops keeping me from {}", // 希望{}别再耽误我{}
    "sleeping through the night/working/looking after the children/traveling far/doing my handiwork/setting out with everyone/celebrating the festival/helping out at home", // 一觉睡到天亮/干活/照看孩子/出远门/做手上的活计/跟大家一起上路/过节/帮家里的忙
    "I hope I wake up one day with this {} a little better, so I can {}", // 但愿哪天醒来，{}已经轻一些，我就能{}
    "get up and walk around/hold my own bowl and eat/go out to work/give my family a proper hug/sit up and talk/spare my family some worry", // 起来走一走/自己端碗吃饭/出门干活/好好抱抱家里人/坐起来说说话/让家里人少操点心
    "I hope that when {}, {} will cover a visit to the doctor", // 希望{}的时候，{}也够看一次病
    "my child has a fever/my parents fall ill/someone at home gets sick/the old folks fall ill/I fall ill myself/my child comes down with a rash/my child takes a bad fall/I catch a chill in the cold/the plague comes/I get hurt at work", // 孩子发烧/爹娘病倒/家里有人生病/老人犯病/我自己病倒/孩子出疹子/孩子摔伤/天冷染上风寒/闹瘟疫/干活受了伤
    "the money in my hand/our family savings/the little I’ve put by/this month’s wages/the money from selling grain/the money I carry/the money at the bottom of the chest/the money I borrowed", // 手里的钱/家里的积蓄/攒下的那点钱/这个月的工钱/卖粮的钱/身上带的钱/压箱底的钱/借来的钱
    "I want to find a doctor I can trust for {}, {}", // 想给{}找个靠得住的大夫，{}
    "Father/Mother/my child/my old companion/Grandma/Grandpa/my sick little sister/the old folks at home", // 爹/娘/孩子/老伴/奶奶/爷爷/生病的妹妹/家里的老人
    "whatever it costs/even if it means a long walk/so I don’t have to beg for help anymore/so no one cheats us out of our money again/so the sick one suffers less/so we have someone to turn to later/one who can cure it in a single visit/and I’ll save the money bit by bit", // 花多少钱都行/哪怕要走很远的路/不用再到处求人/别再被人骗了钱/让病人少受点罪/以后有个照应/看一次就能看好/钱我慢慢攒
    "I hope my {} gets better fast so I can {}", // 希望{}赶紧好，好让我{}
    "cough/fever/tummy ache/scraped knee/sore throat/rash/toothache/twisted ankle/sickness/pink eye", // 咳嗽/发烧/肚子疼/摔破的膝盖/嗓子疼/身上的疹子/牙疼/扭伤的脚/这场病/红眼病
    "go out and play/play hide-and-seek with my friends/catch fish by the river/climb trees/run faster than anyone/go out with the grown-ups/help out at home/go and see the excitement/eat something yummy/stop drinking bitter medicine/sleep well/pick fruit in the woods", // 出去玩/跟小伙伴捉迷藏/到河边捉鱼/爬树/跑得比谁都快/跟着大人出门/帮家里干活/去看热闹/吃好吃的/不用再喝苦药/睡个好觉/去林子里捡果子
    "I want to {1} with {0} once more", // 想和{}再{}
    "Mother and Father/my love/the children/my brothers and sisters/my old companion/Grandpa and Grandma/Granny/my good friend/the whole family/my master", // 爹娘/爱人/孩子们/兄弟姐妹/老伴/爷爷奶奶/外婆/好朋友/一家人/师父
    "share a meal/sit and talk/celebrate a festival/watch a sunrise/go out for a walk/sit in the sun/work side by side/sing a song/sit by a fire all night/go picking fruit/talk until midnight/go back to our old home/have a good laugh/have a heart-to-heart/plant a tree/cook a meal", // 一起吃顿饭/坐在一起说说话/一起过个节/一起看一次日出/出门走走/一起晒晒太阳/一块儿干活/一起唱支歌/围着火堆坐一晚/一起去摘果子/聊到半夜/一起回趟老家/笑成一团/说说心里话/一起种下一棵树/一起做一顿饭
    "I hope {} will always be safe, so we can still {} in the years to come", // 希望{}一直平安，往后还能{}
    "May {} all outlive me and still find time to {} with me", // 愿{}都活得比我久，有空还能和我{}
    "the children/my grandchildren/my little brothers and sisters/my students/the young people around me/my sons and daughters/my daughter’s children/my apprentices/my nephews and nieces", // 孩子们/孙子孙女/弟弟妹妹/我的学生们/身边的年轻人/儿女/外孙们/徒弟们/侄子侄女
    "I hope to live a few more years, long enough to see {}", // 希望自己能多活些年，亲眼看到{}
    "my grandson born/my child married/the day of a good harvest/the war end/my child grow up/my great-grandchild born/our new house built/my son come home from afar/my daughter married/peaceful days/the next good year/my granddaughter learn to talk/all my children living well/my hometown change/the travelers come home/the old tree blossom once more/my grandson married/the whole family together again", // 孙子出生/孩子成家/丰收的那一天/战争结束/孩子长大成人/重孙出世/家里盖起新房/出门的儿子回来/女儿出嫁/太平日子/下一个好年景/孙女学会说话/孩子们都过上好日子/家乡变个样/远行的人回来/老树再开一次花/孙子娶亲/一家人团团圆圆
    "I hope to live to a great age, with {} always {}", // 希望自己能活到很老，{}也一直{}
    "my family/my love/my friends/my children/my old companion/the people around me", // 家里人/爱人/朋友们/孩子们/老伴/身边的人
    "close by/well/safe and sound/by my side/in good health/laughing and talking/well fed/remembering me", // 都在/好好的/平平安安/陪着我/不生病/有说有笑/不挨饿/记得我
    "I hope {} will always be by my side to {}", // 希望{}永远在我身边，还能陪我{}
    "Mommy/Daddy/Grandma/Grandpa/my big sister/my big brother", // 娘/爹/奶奶/爷爷/姐姐/哥哥
    "play with me/share secrets with me/sleep next to me/play hide-and-seek with me/watch the stars with me/go to the river with me/eat with me/sing with me/walk a long way with me/watch me grow up/celebrate festivals with me/build sandcastles with me", // 玩/说悄悄话/睡觉/捉迷藏/看星星/去河边/吃饭/唱歌/走很远的路/长大/过节/堆沙子
    "I hope {}, so everyone at home gets {}", // 希望{}，家里每个人都能吃上{}
    "this year’s harvest is good/the rains come on time/we catch big game this time/no disaster strikes this season/the river fills with fish again/winter isn’t too long/the ones who went out come back loaded/the woods bear plenty of fruit/the wild greens grow well on the hills/life gets a little easier", // 今年的年景好/雨水来得及时/这回能打到大猎物/这一季不闹灾/河里的鱼多起来/冬天别太长/出去的人满载而归/林子里的果子结得多/山上的野菜长得好/日子再宽裕一点
    "a hot meal/a bite of meat/a full meal/a grilled fish/sweet fruit/hot soup/a bowl of porridge/an egg/flatbread from the new grain/roast meat", // 热饭/一口肉/饱饭/一条烤鱼/甜果子/热汤/一碗粥/一个蛋/新粮做的饼/烤肉
    "I want to save some {} so {} can have enough to eat too", // 想留一点{}，好让{}也能吃饱
    "of today’s food/dried meat/of the baked bread/dried fish/of the fruit I gathered/of our spare grain", // 今天的饭/干肉/烤好的饼/晒干的鱼/采来的果子/省下的粮食
    "my little brothers and sisters/Mother and Father/the children/my sick grandmother/Father, who is far away,/my brother, who comes home late,/the neighbor’s children/my pregnant sister/my old grandfather/my hungry friend", // 弟弟妹妹/爹娘/孩子们/生病的奶奶/出远门的爹/晚回来的哥哥/邻居家的孩子/怀着孩子的姐姐/年纪大的爷爷/饿着肚子的朋友
    "I hope to find {1} before {0}", // 希望在{}之前，能找到{}
    "dark/it rains/winter/the snow falls/the beasts come out/it turns cold/the big wind comes/the river rises/I can’t walk any farther/the children drop from tiredness", // 天黑/下雨/入冬/雪落下来/野兽出来/天变冷/大风来/河水上涨/走不动/孩子累倒
    "a cave to shelter in/a cliff that blocks the wind/dry firewood/a place to spend the night/a camp with water/higher ground/hides thick enough/dry grass to start a fire/branches for a shelter/the friends I lost on the way/the way back to camp/a patch of flat ground", // 一个能躲雨的山洞/避风的石崖/干的柴火/过夜的地方/一处有水的营地/高一点的坡地/够厚的兽皮/生火用的干草/搭棚子的树枝/走散的同伴/回营地的路/一块平整的空地
    "I want to go and see {}, and come back and tell {} everything I saw", // 想去看看{}，回来把见到的都讲给{}听
    "what lies beyond the mountains/where the river ends/the great sea/the smoking mountain/the faraway forest/where the birds fly/where the sun sets/the frozen north/other tribes/the great grasslands", // 山那边/河的尽头/大海/冒烟的山/远处的森林/鸟飞去的地方/太阳落下的地方/结冰的北边/别的部落/大草原
    "the children/the clan elders/Mother and Father/my little brothers and sisters/everyone/my companions/those who keep the camp/my child/my sweetheart/Grandma", // 孩子们/族里的老人/爹娘/弟弟妹妹/大家/同伴们/守营地的人/我的孩子/心上人/奶奶
    "I hope {} comes in time, so we still have grain come {}", // 希望{}赶得上，到了{}家里还有粮
    "the rain/the autumn harvest/the sowing/the new wheat/the early rice/the spring plowing/this rain/the reaping/the new grain/next season’s crop", // 雨水/秋收/播种/新麦/早稻/春耕/这场雨/收割/新谷/下一季的收成
    "winter/spring/the lean months/the deep snows/festival time/next summer/the spring famine/this time next year", // 冬天/开春/青黄不接的时候/大雪封山的时候/过节的时候/明年夏天/春荒/来年这个时候
    "I want to finish {1} before {0}, so we can keep more food this year", // 想在{}之前做完{}，今年好多留些口粮
    "the rain/dark/the weather turns/the rainy season/the river rises/market day/the rent collector comes/it gets too hot/the season turns/Father comes home", // 下雨/天黑/变天/雨季/河水涨起来/集日/收租的人来/天太热/节气过去/爹回来
    "the plowing/the spring sowing/the rice planting/the weeding/the watering/the wheat harvest/the threshing/drying the grain/mending the field banks/digging the ditch/shearing the sheep/picking the fruit", // 翻地的活/春播/插秧/田里的除草/浇地的活/割麦/打谷/晒粮/修田埂的活/挖渠的活/剪羊毛的活/摘果子的活
    "I want to {}, so I can {}", // 想{}，这样就能{}
    "take on more jobs/get a good price for my cloth/go work in the city/open a little shop/save my spare coins every day/raise a few more pigs/learn a trade/travel with a caravan/carry my vegetables to market/haul cargo at the docks/hire out as a helper/catch more fish to sell/find a better-paying job/collect what people owe me", // 多接几份活/把织的布卖个好价/去城里做工/开个小铺子/把每天的零钱攒下来/多养几头猪/学一门手艺/跟着商队跑一趟/把地里的菜挑去卖/去码头扛活/给人家做帮工/多打些鱼去换钱/换个工钱高的活/把别人欠的账要回来
    "build the family a new house/send the children to school/buy medicine for my parents/pay off my debts/hold a proper wedding/buy land of my own/buy the children new shoes/have meat for the festival/stop living at others’ mercy/save enough for a dowry/buy an ox/fix the leaking roof/make new clothes for the old folks/put money by against a bad year/send the children to learn a trade/feed the whole family", // 给家里盖间新房/让孩子去念书/给爹娘买药/还清欠债/办一场像样的婚事/置一块自己的地/给孩子买双新鞋/过节割一块肉/不再看人脸色/攒够嫁妆/买一头牛/修好漏雨的屋顶/给老人做身新衣/存点钱防着荒年/送孩子去学手艺/让全家吃饱饭
    "I hope money gets a little less tight. If I ever do save some, the first thing I’ll do is {}", // 希望手头宽裕一点，真攒下钱来，头一件事就是{}
    "buy my parents warm clothes/fix the roof/pay back what I owe/buy the children sweets/buy a plow ox/treat everyone to a good meal/get a new bed/make myself new shoes/see a doctor/redeem what I pawned/buy some decent furniture/go back home for a visit", // 给爹娘买件厚衣裳/把屋顶修好/还上欠的钱/给孩子买糖/买一头耕牛/请大家吃顿好的/添一张新床/给自己做双新鞋/去看一次大夫/把当掉的东西赎回来/买几件像样的家什/回老家看看
    "I want to get so good at {} that {}", // 想把{}练得更熟，做到{}
    "my work/weaving/smithing/carpentry/basket weaving/cooking/needlework/driving the cart/keeping accounts/firing pottery/poling a boat/brewing/bricklaying/fixing things/dyeing cloth", // 手上的活/织布/打铁/木工/编筐/做饭的手艺/针线活/赶车/算账/烧陶/撑船/酿酒/砌墙的手艺/修东西的本事/染布
    "I can do it with my eyes closed/my master nods/everyone comes to me/I do two days’ work in one/everyone praises what I make/I can take on apprentices/I never have to redo anything/I’m fast and good/I’ve made my name in the trade/it feeds my whole family/no one is more careful than me/everything I make is fit to show", // 闭着眼睛也不出错/让师父点头/别人都来找我/一天做完两天的活/做出来的东西人人夸/能带徒弟/不用再返工/又快又好/在这一行站稳脚跟/靠它养活一家人/比谁都细致/样样拿得出手
    "I want to {} with my own strength, so that {}", // 想靠自己的力气{}，以后{}
    "build a house/carry my injured friend home/feed my family/bring down big game/shoulder the family’s load/move the big rock by the door/build a bridge/dig a well/chop enough wood for winter/carry grain over the mountain", // 盖一间房/把受伤的同伴背回家/养活一家人/打到一头大猎物/挑起家里的担子/搬走门口的大石头/搭一座桥/挖一口井/砍够过冬的柴/背着粮食翻过山
    "I never have to beg anyone/my family can rest easy/no one looks down on me/the children have someone to lean on/I won’t fear growing old/I can get through the hardest days/my parents can stop worrying/I can speak with confidence/everyone can trust me", // 谁也不用求/让家里人过得踏实/不再被人小看/孩子们有个靠山/老了也不慌/再难的日子也能扛/让爹娘放心/说话有底气/大家都信得过我
    "I want to go back to {} and {}", // 想回{}，{}
    "my old home/the village I grew up in/where I was born/the old house by the river/where my grandparents lived/my home beyond the mountains/my hometown/Grandma’s house/the street I grew up on/the courtyard of my childhood/the fishing village by the sea/the ancestral house/the valley where I used to live", // 老家/小时候住的村子/出生的地方/河边的老屋/爷爷奶奶住过的地方/山那边的家乡/故乡/外婆家/长大的那条街/小时候的院子/海边的渔村/祖屋/从前住的山谷
    "see the old tree/drink from the well there again/see the old neighbors who are still there/stay a few good days/eat a home-cooked meal/walk the paths of my childhood/tidy up the old house/talk with my childhood friends/sit by the door all afternoon/wander around/show my children the way there/hear the local dialect again", // 看看那棵老树/再喝一口那里的井水/见见还在的老邻居/好好住上几天/吃一顿家乡饭/走一走小时候的路/把旧屋收拾干净/跟儿时的伙伴说说话/在门口坐一下午/到处转一转/带孩子去认认门/听一听家乡话
    "I hope I get a chance to go back to {} once more, and this time get to {}", // 希望还有机会回一趟{}，这次能{}
    "I want to go to {}, {}", // 想去{}，{}
    "the place where the great river meets the sea/the seaside/a place bustling with people/a place very, very far away/the other side of the mountains/the holy land people speak of/the warm lands to the south/the land others have told me about/a place where it snows/the place in the stories", // 大河入海的地方/海边/人多热闹的地方/很远很远的地方/山的那一边/人们说的圣地/南边暖和的地方/别人说起过的那片土地/下雪的地方/故事里说的地方
    "to see how people live there/to broaden my horizons/to see the world/to see if it’s really like they say/to bring back something new and curious/maybe even to settle there/even if only for a day/just to take one look and come back/to walk roads I’ve never walked/to try my luck while I’m young", // 看看那里的人怎么过日子/开开眼界/见见世面/看看是不是真像别人说的那样/带一点新奇玩意回来/说不定能在那里安家/哪怕只待一天也好/看一眼就回来/走一走从没走过的路/趁年轻出去闯闯
    "I want to learn {}, so that one day I can {}", // 想学会{}，以后就能{}
    "to read/to write letters/to keep accounts/to treat the sick/the healing herbs/to weave fishing nets/to deliver babies/to read the stars/another language/to build boats/to fix waterwheels/to make clothes/smithing/to ride a horse/to build houses", // 认字/写信/算账/看病/认草药/织渔网/接生/看星象/说外地话/造船/修水车/做衣裳/打铁/骑马/修房子
    "make my own decisions/no longer be cheated/teach my children/help out the villagers/make a living from it/go anywhere without fear/spare my family some hardship/try my luck farther away/earn people’s respect/leave what I know to those after me/take on a few apprentices/support myself/help others out of trouble/depend less on others", // 自己拿主意/不被人骗/教给孩子/帮上村里人的忙/靠它过日子/走到哪里都不怕/让家里人少吃点苦/去更远的地方闯闯/被人看得起/把知道的东西留给后人/收几个徒弟/自己养活自己/替别人排忧解难/少求人
    "I hope someone notices my skill at {}, so I can {}", // 希望有人看出我{}的本事，好让我{}
    "weaving/farming/smithing/cooking/keeping accounts/singing/needlework/carpentry/raising livestock/herbal remedies/storytelling/riding", // 织布/种地/打铁/做饭/算账/唱歌/做针线/木工/养牲口/认草药/讲故事/骑马
    "stop being looked down on/earn a bit more/become a master/have a say in the village/get asked to help/take on an apprentice/earn a word of praise/get a better job/make my family proud", // 不再被人看轻/多挣一份工钱/当个师傅/在村里说得上话/被人请去帮忙/收个徒弟/得一句夸奖/换一份好活计/让家里人脸上有光
    "Once {}, I want to live {}", // 想在{}以后，过上{}的日子
    "I’ve raised the children/these hard times are over/this war is over/this season’s work is done/I’m too old to work/I’ve moved somewhere quiet/I’ve done what I must/this winter is over/I’ve passed my skills on/the children have families of their own/I’ve left this troubled place/this storm has blown over", // 把孩子拉扯大/熬过这段苦日子/这场仗打完/忙完这一季/干不动活/搬到安静的地方/把该做的事做完/熬过这个冬天/把本事传给后辈/孩子成家/离开这个是非之地/这阵风波过去
    "quietly/without bowing to anyone/watching the flowers bloom and fade/undisturbed/a plain, simple life/a life where I sleep soundly every night/with enough to eat and wear/at leisure/unhurried/free of fear/watching the clouds in the sun/surrounded by my family", // 安安静静/不用看人脸色/闲看花开花落/没人打扰/平平淡淡/每天一觉睡到天亮/不愁吃穿/清清闲闲/不慌不忙/不再提心吊胆/看看云晒晒太阳/守着一家老小
    "I want to grow up fast so I can {} and {}", // 想快点长大，好{}，也能{}
    "help Father with his work/protect my little brothers and sisters/go out on my own/go hunting with the grown-ups/be as tough as my big brother/support myself/lift the big axe/drive the sheep up the hill/go to sea with the grown-ups/help Mother with the chores/go somewhere far away/be brave", // 帮爹干活/保护弟弟妹妹/自己出门/跟大人去打猎/像哥哥一样厉害/自己养活自己/拿得动大斧头/赶着羊上山/跟着大人出海/替娘分担家务/去很远的地方/当个勇敢的人
    "stop being treated like a baby/make Mother and Father happy/eat whatever I want/stay up late/make my own choices/protect my family/teach my little brothers and sisters things/see the world/make lots of friends/have everyone do what I say", // 不再被人当小孩/让爹娘高兴/想吃什么就吃什么/晚上不用早早睡觉/自己做主/保护家里人/教弟弟妹妹本事/去看看外面/交很多朋友/让大家都听我的
    "I want to {1} with {0}, and not have to go home right away", // 想和{}一起{}，最好不用马上回家
    "my friends/the neighbor’s kids/my big brother and sister/my little brother/my cousin/the kids at the village gate/my best friend/my big cousin", // 小伙伴们/邻居家的孩子/哥哥姐姐/弟弟/表姐/村口的孩子们/最好的朋友/表哥
    "splash in the river/catch dragonflies/climb trees/play hide-and-seek/make mud pies/run up the hillside/collect pretty stones/watch the ants move house/jump rope/copy birdsongs/stomp in puddles in the rain/pick wild berries", // 去河边玩水/捉蜻蜓/爬树/玩捉迷藏/堆泥巴/跑到山坡上/捡好看的石头/看蚂蚁搬家/跳绳/学鸟叫/在雨里踩水坑/摘野果
    "I want to get the hang of {}, then try to {}", // 想把{}学明白，再试着{}
    "this machine/a foreign language/bookkeeping/electrical work/fixing bicycles/photography/the sewing machine/typing/reading blueprints/new ways of farming/the ins and outs of business/the lathe/sending telegrams/first aid", // 这台机器/外语/记账/电工的活/修自行车/照相/缝纫机/打字/看图纸/新式种地的法子/做买卖的门道/车床/发电报/急救
    "find a better job/open a little shop/teach the kids at home/get a certificate/make my way in a big city/pick up odd jobs/help the neighbors/earn a bit more/fix things at home myself/take on an apprentice/change trades/make something of myself/ease the load on my parents/get out of this small town", // 找份更好的工作/自己开个小店/教给家里的孩子/考个证书/去大城市闯闯/接些零活/帮邻居的忙/多挣一些钱/自己修好家里的东西/带个徒弟/换个行当/做出点名堂/给爹娘减轻负担/走出这个小地方
    "I want to see {} for myself, and on that day I’ll {}", // 想亲眼看到{}，到那天我要{}
    "the train reach our town/electricity in every home/every child in school/the new bridge finished/tall buildings rise in the city/a plane fly overhead/the days of war end/my child grow up and do well/running water come to the village/the countries across the sea/my child get into university/my own grandchild born", // 火车开到我们这里/家家都通上电/孩子们都能上学/新桥修好/城里盖起高楼/飞机从头顶飞过/打仗的日子过去/孩子长大成才/村里通上自来水/大海那边的国家/孩子考上大学/自己的孙子出生
    "bring the whole family/stand right at the front/fix it all in my memory/celebrate properly/tell everyone/wear my best clothes/take a photo to keep/treat the neighbors to a meal/cook something good for the family/tell my parents at their graves/laugh to my heart’s content", // 带上全家人/站在最前面/好好记住这一天/好好庆祝一下/告诉每一个人/穿上最好的衣服/拍张照片留着/请邻居们吃顿饭/给家里人做顿好吃的/去爹娘坟前说一声/痛痛快快笑一场
    "While I still have the strength, I want to {} and then {}", // 趁还有力气，想{}，再{}
    "visit my old home/fix up the old house/teach my grandchildren my craft/visit my daughter who married far away/make arrangements for my funeral/see old friends/bring the family records up to date/make a pilgrimage/grow one more season of vegetables/tell my grandchildren about the old days/repay the kindnesses I owe/see the sea once", // 回老家看一看/把老屋修一修/把手艺教给孙子/去看看远嫁的女儿/给自己准备好后事/见见老朋友/把家谱续上/去一趟圣地/再种一季菜/给孙子讲讲从前的事/把欠的人情还上/去看一次海
    "rest with an easy mind/spend more time with the children/enjoy some good meals/sit in the sun/settle something on my mind/talk with my old companion/let everything go/see the newest grandchildren/put the family’s affairs in order/wander around/have a good long sleep", // 安心地歇着/多陪陪孩子们/好好吃几顿饭/晒晒太阳/了却一桩心事/跟老伴说说话/什么都不想了/看看新出生的孙辈/把家里的事交代清楚/到处走走/好好睡一觉
    "{} {}", // {}{}
    "I want to/I long to/I hope to/All I want is to/I just want to/I pray I can/If only I could", // 想/盼着/希望能/只想/就想/愿能/但愿能
    "get over this fever/stop coughing/get a good night’s sleep/build my strength back up/get out of bed soon/walk more easily/heal this wound quickly/be rid of this headache/keep my food down/stop this pain/catch my breath/walk properly again/shake off this illness/stand on my own feet again/have the strength to work/pull through this illness/recover soon/suffer less pain", // 退烧/不再咳嗽/睡个安稳觉/把身子骨养结实/早点下床/走路利索些/让伤口快点长好/不再头疼/吃得下饭/止住这阵疼/喘上一口顺气/好好走路/摆脱这场病/重新站起来/有力气干活/熬过这场病/早日康复/少受些病痛
    "afford a doctor/afford medicine/afford treatment/get good medicine for my parents/find a doctor I can trust/have someone care for me when I fall ill/get a good doctor for my child/save money for doctors/rest when I’m sick instead of pushing through/live closer to a doctor/take good care of my sick family/keep some medicine at home/rest a few days when I’m ill/spare the sick some suffering/stay by the sick one’s side/learn how to nurse the sick/stop worrying about the cost of medicine/take the sick one to a doctor in the city", // 请得起大夫/买得起药/看得起病/给爹娘抓几副好药/找到靠得住的大夫/病倒时有人照看/给孩子请个好大夫/攒下看病的钱/病了不用硬扛/离大夫近一点/照顾好生病的家人/在家里备些药/病了好好歇几天/让病人少受罪/守在病人身边/学会怎么照顾病人/不为药钱发愁/送病人去城里看病
    "stay with my family/grow old with my love/keep the family together/stay by my parents’ side/watch my children grow up/grow old with my companion/keep seeing my friends/see my family every day/never be parted from my loved ones/wait for the traveler to come home/make a home with my sweetheart/gather the family around the table/find the relatives we lost/get together with my brothers and sisters often/spend my whole life with my family/keep my love company/look after this home/see my faraway family once more", // 和家人待在一起/跟爱人白头到老/一家人不分开/守在爹娘身边/陪孩子长大/和老伴相守到老/跟朋友常来常往/每天见到家里人/不和亲人分离/等出远门的人回来/和心上人成个家/一家人围在一起吃饭/把走散的亲人找回来/和兄弟姐妹常聚/跟家人过完这辈子/陪着爱人/守着这个家/再见一面远方的亲人
    "watch the children grow up safely/see my parents live to a hundred/keep my family free of illness/keep everyone in the family alive/protect the little ones at home/keep the children from harm/give my parents a peaceful old age/get the family safely through the winter/spare the children hardship/keep every one of my family with me/keep my family safe from this plague/get the children somewhere safe/shield my family from the war/see the traveler home safe/keep the children fed and warm/watch over everyone in my family/spare the old folks worry/watch my grandchildren grow up", // 看着孩子们平安长大/让爹娘长命百岁/让家人不受病痛/保住全家人的命/护好家里的小的/让孩子们躲过灾祸/让爹娘安度晚年/让全家平安过冬/让孩子别受苦/让家里人一个都不少/让家人躲过这场瘟疫/把孩子们送到安全的地方/护着家人躲过战乱/让出门的人平安回来/让孩子们吃饱穿暖/守护好家里每一个人/让老人少操心/看着孙辈们长大
    "live a long, long life/live to see a house full of grandchildren/live past a hundred/stay hale and hearty in old age/live another twenty years/live to see my grandchildren grow up/live to a hundred/live to a ripe old age/outlive everyone/live until my hair turns white/see far into the future/see a few more springs/live to see better days/still walk and run when I’m old/live until my teeth fall out/keep watching this world/live until I can walk no more/live a few more years", // 活得长长久久/活到儿孙满堂/活过一百岁/老了也硬硬朗朗/再活二十年/活着看到孙子长大/长命百岁/一直活到老/活得比谁都长/活到白发苍苍/看到更远的将来/再多看几个春天/活着等到好日子/老了还能走能跑/活到牙齿掉光/一直看着这个世界/一直活到走不动路/多过几个年头
    "eat my fill/have a hot meal/have meat every day/never go hungry again/feed my family/get through the famine/store enough grain for winter/have a good meal/taste the new grain/harvest more grain/have food to eat/have a piece of sweet cake/have food at every meal/keep the children from going hungry/fill a jar with grain/have a bowl of hot soup/eat a roast chicken/keep the pot full", // 吃顿饱饭/吃上一口热饭/天天有肉吃/不再饿肚子/让家里人吃饱/熬过荒年/囤够过冬的粮/吃一顿好的/尝一口新粮/多打些粮食/有口饭吃/吃上一块甜饼/顿顿有饭吃/让孩子们别挨饿/攒下一缸粮食/喝上一碗热汤/吃上一只烤鸡/让锅里常有吃的
    "have a place to stay/live somewhere warmer/find shelter from the rain/build a sturdy house/sleep somewhere dry/have a home of my own/get through this winter/sleep by the fire tonight/find a safe place to stay/have a thick quilt/stop sleeping out in the open/patch the roof/move into a roomier house/get through the night safe from wild beasts/find clean water/live closer to water/have a corner out of the wind/have the whole family under one roof", // 有个安身的地方/住得暖和些/找到躲雨的地方/盖一间结实的房子/睡在干燥的地方/有个自己的家/熬过这个冬天/在火堆边睡一晚/找到安全的落脚处/有一床厚被子/不再露宿野外/把屋顶补好/搬进宽敞些的屋子/躲开野兽过一夜/找到干净的水源/住得离水近一点/有个挡风的角落/全家住在一起
    "travel far away/see things I’ve never seen/see the sea/find out what’s beyond the mountains/see how people live elsewhere/travel the world/glimpse the future/see the legendary places for myself/go far away with everyone/climb the highest mountain/see where the river ends/go where no one has been/meet different people/watch the sun rise over the sea/find out how big the sky is/leave the place where I was raised/see new things/live a life unlike this one", // 走到很远的地方/见识没见过的东西/看一看大海/知道山那边有什么/看看别处的人怎么生活/走遍四方/看一眼将来的样子/亲眼看看传说中的地方/跟着大家去远方/登上最高的山/看到河流的尽头/去没人去过的地方/见见不一样的人/看海上的日出/知道天有多大/走出生我养我的地方/看到新鲜的东西/过上跟现在不一样的日子
    "earn more money/put a little aside/pay off my debts/stop worrying about money/give my family some breathing room/have money of my own/earn enough to build a house/get a bit more for my goods/do a little trading/find a job that pays better/send money home/make a small fortune/save for my old age/sell my things at a good price/get the wages I’m owed/live a little more comfortably/stop borrowing money/keep a little cash on hand", // 多挣些钱/攒下一点积蓄/还清欠债/不再为钱发愁/让家里手头宽裕些/有一笔自己的钱/赚够盖房子的钱/多卖几个钱/做点小买卖/找份挣钱多的活/给家里寄钱回去/发一笔小财/存下养老的钱/把东西卖个好价钱/拿到该得的工钱/把日子过得宽裕点/不用再借钱/在手头留点余钱
    "get good at my work/perfect my craft/be a good craftsman/work fast and well/make the best things/finish my apprenticeship soon/satisfy my master/do a beautiful job/become one of the best in my trade/master this skill/stop making mistakes at work/learn a new craft/stand on my own/train good apprentices/make my hands more skillful/learn this trade inside out/make things people admire/spot what’s wrong at a glance", // 把手里的活做熟/把手艺练精/做个好匠人/干活又快又好/做出最好的东西/早点出师/让师父满意/把活干得漂亮/成为行里的好手/练好这门本事/干活不再出错/学会新的手艺/独当一面/带出好徒弟/练得手再巧一些/把这门活儿学透/做出让人称赞的东西/一眼就看出毛病在哪
    "grow stronger/build up my body/carry heavy loads/run faster/fight off wild beasts/protect my family/walk this whole road in one go/move big rocks/get stronger arms/work all day without tiring/build real strength/stop being bullied/carry two buckets of water/endure more than others/climb the tallest tree/draw a stiff bow/walk long distances/hold this family up", // 长些力气/身子壮实起来/扛得起重活/跑得更快/打得过野兽/保护家里人/一口气走完这段路/搬得动大石头/胳膊更有劲/干一整天也不累/练出一身好力气/不被人欺负/挑得起两桶水/比别人更能吃苦/爬上最高的树/拉得开硬弓/走得动远路/撑起这个家
    "go back to my hometown/see my old home once more/go back to see my parents/return to my roots/go back to familiar places/set foot on my native soil again/stay a few days in the old house/see the people back home/go home for the festival/set off for home/go home soon/hear my home dialect/go back to the village where I was born/spend my last days at home/go back to tend my ancestors’ graves/eat the food of home/be back with my family/walk the road outside my door again", // 回到家乡/再看一眼老家/回去看看爹娘/落叶归根/回到熟悉的地方/重回故土/回老屋住几天/见见家乡的人/回去过个节/踏上回家的路/早点回家/听听家乡话/回到出生的村子/在家乡终老/回去给祖先扫墓/吃一口家乡的饭/回到亲人身边/再走一走家门口的路
    "learn to write my name/learn to read and write/learn a new skill/understand more about the world/find a good master/learn the healing herbs/learn to count/understand the speech of strangers/see more of the world/learn to read the sky/understand how things came to be/learn to tell a good story/learn to read/study with a teacher/know more/learn to find my way/write down what I know/understand how the world works", // 学会写自己的名字/读书识字/学一门新本事/弄懂更多道理/拜个好师父/认得草药/学会算数/听懂外乡人的话/多长些见识/学会看天象/知道事情的来龙去脉/学会讲好故事/学会读书/跟着先生念书/懂得更多/学会认路/把知道的记下来/弄明白世上的道理
    "make my family proud/earn people’s respect/win everyone’s approval/make a name for myself/make my parents proud/impress the whole village/have a good name/be remembered/be trusted/achieve something great/hold my head up high/win people over/become a leader/be invited to teach/earn a word of real praise/show everyone what I can do/be respected/bring honor to my ancestors", // 让家里人为我高兴/被人看得起/得到大家的认可/出人头地/让爹娘骄傲/让村里人刮目相看/有个好名声/被大家记住/让人信得过/做出一番事业/在人前抬起头来/让别人服气/当上领头的人/被请去当师傅/得一句真心的夸奖/让大家知道我的本事/被人尊重/光宗耀祖
    "have a few quiet days/live a settled life/stay out of trouble/have some time alone/stop worrying/live out my days in peace/get away from the noise/get a good night’s sleep/live somewhere secluded/stop rushing around/live a plain life/have fewer troubles/be left undisturbed/slow my days down/enjoy some peace at home/put my work down/feel at ease every day/live without quarrels", // 过几天清静日子/过安稳日子/躲开是非/一个人静一静/不再操心/安安稳稳过完这辈子/离开吵闹的地方/睡个好觉/找个僻静的地方住/不用再东奔西跑/过得平平淡淡/少些烦心事/不被人打扰/把日子过得慢一点/在家里享享清福/放下手里的事/每天都过得舒心/过上没有争吵的日子
    "grow up fast/get taller soon/be as tall as Father/become a grown-up/make my own decisions/go out and make my way soon/be as capable as my big brother and sister/do grown-up work at home/support myself/protect my little brothers and sisters/be treated like a grown-up/go somewhere far away when I grow up/learn a skill early/become somebody great/grow big and strong/stop being called a little kid/go out with the grown-ups/do what grown-ups do", // 快些长成大人/快点长高/长得跟爹一样高/变成大人/自己拿主意/早点出去闯荡/像哥哥姐姐那样能干/帮家里干大人的活/自己养活自己/保护好弟弟妹妹/被当成大人看/长大了去很远的地方/早点学本事/成为了不起的人/长得结结实实/不再被人叫小孩/跟大人一起出门/做大人做的事
    "hear one more story/play a little longer/splash in the river/play with my friends/climb up a tree/catch butterflies/play to my heart’s content/run around outside all day/play games with everyone/go and see the fun/build a big mud man/collect pretty stones/play with the puppy/hide in the haystack/stay up late/stomp in the rain/hear the old folks’ tales/learn to whistle", // 再听一个故事/多玩一会儿/去河边玩水/跟小伙伴一起玩/爬到树上去/捉蝴蝶/玩个痛快/在外面跑一整天/跟大家一起做游戏/去看热闹/堆个大泥人/捡好看的石头/跟小狗玩/躲到草堆里/不用早早睡觉/在雨里踩水/听大人讲古/学会吹口哨
    "this hunt goes well/the herds come back to the valley soon/the fish swim up the river/the woods bear plenty of nuts/the fire keeps burning bright/the hunters all come back safe/the snow melts a little early/the birds fly back early", // 这回围猎顺顺当当/兽群早点回到河谷/鱼群逆着河游上来/林子里的坚果结得多/火一直烧得旺旺的/出去打猎的人都平安回来/雪化得早一点/候鸟早点飞回来
    "roast venison/roasted roots/a handful of nuts/a taste of wild honey/a piece of roast game/fresh wild berries", // 烤鹿肉/烤熟的块根/一把坚果/一口野蜂蜜/一块烤好的野味/新摘的浆果
    "run down the wounded deer/carry the kill back to camp/throw my spear farther than anyone/drive off the wolves circling the camp/drag back a whole dead tree for the fire/lead everyone across the flooded river/follow the herds for days and nights/keep the night fire burning alone", // 追上受伤的野鹿/把猎物扛回营地/把标枪投得比谁都远/赶走围着营地打转的狼/拖回一整棵枯树当柴火/带大家渡过涨水的河/跟着兽群走上几天几夜/一个人守住夜里的火
  ],
  supplement: [
    "Diagnosed with motor neuron disease at twenty-one and given two years to live, he lived more than fifty years longer.", // 二十一岁确诊运动神经元病，医生预计只能再活两年，他却又活了五十多年。
    "Won the World Cup three times with Brazil and scored over seven hundred goals in official matches.", // 三次随巴西队夺得世界杯，职业生涯正式比赛进球逾七百个。
    "Convicted in 1952 for homosexual acts, he accepted hormone treatment to avoid prison and died at forty-one.", // 1952年因同性恋行为被定罪，为免入狱接受激素治疗，四十一岁去世。
    "Frail and sickly from childhood, bedridden for nearly a year after measles as a boy, dead of cancer at thirty-six.", // 自幼体弱多病，少年时患麻疹后卧床近一年，三十六岁死于癌症。
    "Frail all his life and long tormented by lung disease, he died in Paris at thirty-nine.", // 一生体弱，长年受肺病折磨，三十九岁病逝于巴黎。
    "About 1.93 m tall, he split rails as a young man and was known locally as a fine wrestler.", // 身高约一米九三，青年时劈木做工，以摔跤好手闻名乡里。
    "He often joked about his own looks, and the cartoons of his day loved to exaggerate his long, gaunt face.", // 常拿自己的长相自嘲，同时代的漫画也爱夸大他瘦长的面容。
    "Plutarch wrote that her charm lay more in her conversation and bearing than in her looks, which were not beyond compare.", // 普鲁塔克写道，她的魅力更多在于谈吐和风度，容貌本身并非无与伦比。
    "In the first televised debate of 1960, his calm, camera-ready presence left a deep impression on viewers.", // 1960年首次电视辩论中，他从容上镜的形象给电视观众留下了深刻印象。
    "His father left and his mother died when he was small; he lived in poverty, lost his wife early and died in Baltimore at forty.", // 幼年父亲出走、母亲病逝，一生贫困潦倒，妻子早逝，四十岁死于巴尔的摩。
    "I want to set out the ritual vessels the way the grown-ups do", // 想像大人那样摆好祭祀用的礼器
    "I want to master the rites and music that the Duke of Zhou laid down", // 想把周公定下的礼乐学通
    "I hope some ruler will put my ideas to use", // 希望有一位国君肯用我的主张
    "I want to put the Odes and the Documents in order for my students", // 想把诗书整理好，留给学生们
    "I want to know why the sky is so high", // 想知道天为什么这么高
    "I want to read every book in the royal archives", // 想读遍守藏室里的典籍
    "I hope people in this world fight less over what they want", // 希望世上的人少一些争夺
    "I want to ride my black ox through the pass to somewhere quiet", // 想骑着青牛出关，去一个清静的地方
    "I want to build a little windmill that really turns", // 想做一架能转起来的小风车
    "I want to figure out what light is really made of", // 想弄明白光到底是由什么组成的
    "I hope this book explains the laws of motion clearly", // 希望这本书能把运动的道理讲清楚
    "I want to get to the bottom of the Mint’s counterfeiting cases", // 想把铸币厂的假币案查个清楚
    "I want to keep all the beetles and stones I’ve collected", // 想把捡来的甲虫和石头都收好
    "I hope to see animals no one has seen before on this voyage", // 希望这次出海能看到没见过的动物
    "I hope my health holds out until this book is finished", // 希望身体能撑到把这本书写完
    "I want to watch once more how earthworms turn the soil", // 想再看看蚯蚓是怎么翻土的
    "I want to learn to play Father’s lute", // 想学会弹父亲的鲁特琴
    "I want to find out why the chandelier always swings at the same pace", // 想弄清吊灯为什么摆得一样快
    "I want to see the mountains on the Moon clearly through the telescope", // 想用望远镜看清月亮上的山
    "I hope people can understand this Dialogue", // 希望这部《对话》能让人读明白
    "I want to go to the temple with my brother to hear the sutras", // 想跟着哥哥去寺里听经
    "I want to go to India in search of the true scriptures", // 想去天竺求取真经
    "I hope to translate all the scriptures I brought back into Chinese", // 希望把带回来的经文都译成汉文
    "I want to finish translating the Great Prajñāpāramitā Sutra before I go", // 想在走之前把《大般若经》译完
    "I hope Mother and my little brothers make it through this winter", // 希望母亲和弟弟们能熬过这个冬天
    "I want to gather my scattered people together again", // 想把走散的部众重新聚起来
    "I want every tribe of the steppe to answer to one command", // 想让草原上的各部听同一个号令
    "I hope my sons stay at peace and don’t fight over the khanate", // 希望儿子们和睦，别为汗位相争
    "I want to ride out hunting and have a whole day of fun", // 想骑马打猎，痛痛快快玩一天
    "I want to be a good official who gives the people a better life", // 想做一个让百姓过上好日子的好官
    "I hope the north is soon at peace", // 希望北方早日安定下来
    "I hope my sons can hold on to what we have built", // 希望儿子们能守住这份基业
    "I want to draw the way birds fly", // 想把鸟飞起来的样子画下来
    "I want to learn my craft well in Verrocchio’s workshop", // 想在韦罗基奥的作坊里学好手艺
    "I want to build a machine that lets people fly", // 想造出一台能让人飞起来的机器
    "I want to put the contents of my notebooks in order", // 想把笔记本里的东西整理清楚
    "I want to go to the stonemason’s house and learn to carve stone", // 想去石匠家里学凿石头
    "I want to carve that block of marble into David", // 想把那块大理石雕成大卫
    "I hope the Sistine ceiling is finished soon", // 希望西斯廷的天顶画能早点画完
    "I want to get the dome of St Peter’s right", // 想把圣彼得大教堂的穹顶设计好
    "I want to find the little green stick my brother told me about", // 想找到哥哥说的那根绿色小棒
    "I want to write down what I saw on the battlefield", // 想把战场上见到的事写下来
    "I hope War and Peace gets finished without trouble", // 希望《战争与和平》能顺利写完
    "I want to live simply and give the land to the peasants", // 想过简朴的日子，把土地分给农民
    "I want to put the moon I see into a poem", // 想把看到的月亮写进诗里
    "I want to leave Shu with my sword and see the world beyond", // 想仗剑出蜀，去看看外面的天下
    "I hope to realize my ambitions at court", // 希望能在朝中一展抱负
    "I hope to be pardoned soon and return to the river", // 希望能早日遇赦，重回江上
    "I want to write a poem about the phoenix", // 想作一首咏凤凰的诗
    "I want to climb to the top of Mount Tai and look around", // 想登上泰山顶看一看
    "I hope every poor scholar under heaven has a roof over his head", // 希望天下的寒士都有屋子住
    "I hope the war ends soon so I can go home", // 希望战乱早点平息，能回到故乡
    "I want to be an upright man like Fan Pang", // 想像范滂那样做个正直的人
    "I hope my brother and I both pass the exams this time", // 希望这次科举能和弟弟一同考中
    "I hope my family can live in peace in Huangzhou too", // 希望家人在黄州也能过得安稳
    "I hope one day to come back from Hainan to the Central Plains", // 希望有一天能从海南回到中原
    "I want to learn by heart all the poems in Father’s study", // 想把父亲书房里的诗词都背下来
    "I want to catalogue our bronzes and stone inscriptions with Mingcheng", // 想和明诚一起把金石收藏整理好
    "I hope to keep those books and paintings safe through the war", // 希望在战乱里保住那些书画
    "I hope the old treasures we lost can still be found", // 希望那些走散的旧物还能找回来
    "I want to read more of the old books with Father", // 想跟着父亲多读些古书
    "I want to travel the whole land and write down the old stories the elders tell", // 想走遍天下，把老人们讲的旧事都记下来
    "I want to endure this humiliation and finish the history", // 想忍下这份屈辱，把史书写完
    "I hope this book will be kept safe in the mountains and handed down", // 希望这部书能藏之名山，传给后人
    "I want to go up the mountain with Father to learn the herbs", // 想跟着父亲去认山上的草药
    "I hope I pass the provincial exam this time", // 希望这次乡试能考中
    "I want to correct, one by one, the remedies the old books got wrong", // 想把古书里写错的药一味味改过来
    "I hope the Compendium of Materia Medica is printed soon", // 希望《本草纲目》能早日刻印出来
    "I want to know how far Father traveled on his way to Mecca", // 想知道父亲去麦加走过的路有多远
    "I hope to win merit at the Prince of Yan’s side", // 希望能在燕王身边立下功劳
    "I hope the fleet has a safe voyage to the Western Ocean this time", // 希望船队这次下西洋一路平安
    "I want to sail the Western Ocean once more and go even farther", // 想再下一次西洋，去更远的地方
    "I want to read the Chinese classics with my brother", // 想和哥哥一起读汉文典籍
    "I want to write down the story in my heart, chapter by chapter", // 想把心里的故事一卷一卷写下来
    "I hope the people at court stop saying I show off my learning", // 希望宫里的人别再议论我卖弄学问
    "I want to learn to write a fine hand", // 想学会写一手好字
    "I want to go to Edo and make my living writing haikai", // 想到江户去，靠写俳谐过日子
    "I want to walk all the way to Ōshū and turn everything I see into verse", // 想一路走到奥州，把见到的都写成句子
    "I want to draw everything I see", // 想把看到的每样东西都画下来
    "I hope my first set of prints sells", // 希望画的第一套版画能卖出去
    "I want to draw a hundred different things so people know I can draw anything", // 想画一百种不同的东西，让人知道我什么都能画
    "I hope heaven gives me five more years, so I can become a true painter", // 希望老天再给我五年，好成为真正的画工
    "I want to learn by heart every scripture I’ve studied", // 想把学过的经文都背熟
    "I hope to reach Mecca safely on the pilgrimage", // 希望能平安走到麦加朝觐
    "I want to see the farthest countries of the East", // 想去看看东方最远的那些国家
    "I hope to serve quietly as a judge in my hometown", // 希望在故乡安安稳稳做个法官
    "I want to borrow more books and read them by firelight at night", // 想借到更多的书，晚上在火光下读
    "I want to teach myself law and become a lawyer", // 想自学法律，当一名律师
    "I hope this country does not split apart", // 希望这个国家不要分裂
    "I hope North and South can make peace again once the war is over", // 希望战争结束以后，南北能重新和好
    "I want to look after the sick in our village", // 想照顾村里生病的人
    "I hope my family lets me go and study nursing", // 希望家里人能答应我去学护理
    "I hope fewer wounded soldiers die at the front", // 希望前线的伤兵能少死一些
    "I want every hospital to be clean and bright", // 想让每家医院都干净明亮
    "I want to hear one more old tale from my nanny", // 想再听奶娘讲一个老故事
    "I hope my exile ends soon so I can go back to Petersburg", // 希望能早日结束流放，回到彼得堡
    "I want to finish The Captain’s Daughter properly", // 想好好写完《上尉的女儿》
    "I want to be a painter like Father", // 想像父亲一样当个画家
    "I want to go to Florence and see the paintings of Leonardo and Michelangelo", // 想去佛罗伦萨看看达·芬奇和米开朗基罗的画
    "I hope the Pope’s cathedral project goes smoothly", // 希望教皇交代的大教堂工程能顺利进行
    "I want to live in our big house in Nanjing forever", // 想一直住在南京的大宅子里
    "I want to write down the people and events of my childhood", // 想把小时候那些人和事都记下来
    "I hope to finish the last chapters of The Story of the Stone", // 希望《石头记》能写完最后几回
    "I want to read every book in the house, one by one", // 想把屋里的书一本本读完
    "I want to gather learned men to study together", // 想召集有学问的人一起做学问
    "I want to create a script that ordinary people can learn easily", // 想造出一套百姓容易学会的文字
    "I hope Mother doesn’t have to work so hard", // 希望母亲不要太辛苦
    "I want to go to Japan to study military science", // 想去日本学军事
    "I hope this revolution succeeds", // 希望这场革命能成功
    "I hope the cadets all grow into fine officers", // 希望军校的学生们都能成才
    "I hope the Northern Expedition ends soon", // 希望北伐能早日结束
    "I hope the country is soon united and at peace", // 希望国家能早日统一安定
    "I hope we win this war soon", // 希望这场战争早点胜利
    "I want to go back to my old home in Xikou once more", // 想再回一趟溪口老家
  ],
  famousWishes: [],
  // Keys that mean something else where they show: a card's role, a talent's name.
  feminine: {
    "国王": "Queen",
    "皇帝": "Empress",
    "大公": "Archduchess",
    "牧人": "Herdswoman",
    "捕鱼人": "Fisherwoman",
    "船工": "Boatwoman",
    "船夫": "Boatwoman",
    "马车夫": "Coachwoman",
    "守夜人": "Night watchwoman",
    "手艺人": "Craftswoman",
    "推销员": "Saleswoman",
    "邮差": "Postwoman",
    "政治家": "Stateswoman",
    "主席": "Chairwoman",
    "剑术家": "Swordswoman",
    "王储": "Crown princess",
    "牧羊人": "Shepherdess",
    "羊倌": "Shepherdess",
    "放羊人": "Shepherdess",
  },
  contexts: {
    "role": {
        "苏丹": "Sultan"
    },
    "talent": {
        "导演": "Directing",
        "会计": "Accounting"
    }
  },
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
      "Collector", // 收藏家
      "I want to put a name to every face in the box of old photographs in the attic", // 
      "I hope to print, with my own hands, cards that everyone will want to collect", // 
      "I hope no one who ever lived is forgotten", // 
    ],
    court: [
      "I hope His Majesty feels better soon, so we can sit down to a quiet meal as a family.", // 
      "Palace Consort", // 
      "Buddhist Nun", // 
      "Consort Zhaoyi", // 
      "Empress Consort", // 
      "Empress Dowager", // 
    ],
    languageLoad: [
      "This language could not be loaded. The game stays in the current language.", // 这种语言暂时无法载入，仍使用当前语言。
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
