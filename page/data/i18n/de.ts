// German. Each list lines up with its key list in keys.ts, the Chinese key shown beside
// each value; scripts/i18n-keys.ts keeps them in line when the keys change.

import type { LanguageData } from "./types";

export const language: LanguageData = {
  core: [
    "Vess", // Vess
    "aryn", // aryn
    "Vessaryn", // Vessaryn
    "Zieh einen von allen Menschen, die je auf der Erde gelebt haben!", // 从地球历史上的所有人类中抽一个！
    "Level-Up", // 升级
    "Spielmenü", // 游戏菜单
    "Ton aus", // 关闭音效
    "Ziehchancen", // 抽卡几率
    "Truhe", // 宝箱
    "Tippe, um das Pack zu öffnen, oder zieh das Siegel nach rechts", // 点击开包，或向右拖动封口
    "Meine Packs", // 我的卡包
    "Das Leben, das du gezogen hast", // 抽到的人生档案
    "Als Favorit merken", // 收藏档案
    "Sammlung sortieren", // 图鉴排序
    "Absteigend sortieren", // 从高到低排序
    "Seiten", // 翻页
    "Bereiche", // 入口
    "Sprache", // 语言
    "Ein Brief an alle Spieler", // 给玩家的一封信
    "Geschenke", // 礼物
    "Zurück zu den Packs", // 返回开包
    "Nächstes Pack", // 下一包
    "Markt", // 市场
    "Trophäen", // 奖杯
    "Sammlung", // 图鉴
    "Alle", // 全部
    "Favoriten", // 已收藏
    "Schließen", // 关闭
    "Desktop-Version", // 桌面版
    "Spielstand exportieren", // 导出存档
    "Spielstand importieren", // 导入存档
    "Geschenk abholen", // 领取礼物
    "Entwickler", // 原作者
    "Zurück zu „Über“", // 返回关于
    "Das Spiel konnte nicht starten. Dein gespeicherter Fortschritt ist unverändert; öffne das Spiel bitte erneut.", // 游戏未能启动。已保存的进度没有改动，请重新打开游戏。
    "Geöffnet", // 已开启
    "Packs", // 包
    "dieser Browser konnte deinen Fortschritt nicht speichern", // 当前浏览器未能保存进度
    "Ton an", // 开启音效
    "Der Spielstand enthält eine ungültige Kartennummer oder ein ungültiges Alter.", // 存档包含无效卡片编号或月龄。
    "Der Spielstand enthält dieselbe Kartennummer mit demselben Alter doppelt.", // 存档中有重复的卡片编号和月龄。
    "Eine Kartenseite im Spielstand hat die falsche Länge.", // 存档卡片分页长度错误。
    "Der Spielstand enthält eine ungültige Nummer oder ein ungültiges Alter.", // 存档包含无效编号或月龄。
    "Ungültige Kartenanzahl", // 无效的卡片数量
    "Die Sammlung kann nur ergänzt oder am Ende gekürzt werden.", // 收藏仅支持追加或截短。
    "Die Sammlung enthält einen ungültigen Wunsch.", // 无效的收藏愿望。
    "Ungültiger Sammlungsblock", // 无效的收藏块
    "Die Kartendaten sind nicht korrekt im Kompaktformat kodiert.", // 卡片数据不是有效的紧凑编码。
    "Ungültige Exportseite.", // 无效的导出分页。
    "Eine Kartenseite ist beschädigt.", // 损坏的卡片分页。
    "Eine Wunschseite ist beschädigt.", // 愿望分页损坏。
    "Eine Wunschseite hat die falsche Länge.", // 愿望分页长度错误。
    "Ungültiger Wunscheintrag.", // 无效的愿望记录。
    "Unbekannte Wunschnummer.", // 未识别的愿望编号。
    "Ungültige Wunschseite.", // 无效的愿望分页。
    "Ungültige Wunschkodierung.", // 无效的愿望编码。
    "Zu diesen Wünschen gibt es keine passende Sammlung.", // 愿望缺少对应的收藏。
    "Der Spielstand auf diesem Gerät konnte nicht vollständig gelesen werden. Das automatische Speichern wurde angehalten; unter „Über“ kannst du den lesbaren Fortschritt exportieren.", // 无法读取完整本机存档。已停止自动写入，可从「关于」导出当前可读取的进度。
    "Der auf diesem Gerät gespeicherte Fortschritt konnte nicht gelesen werden: Was hier zu sehen ist, ist nicht dein Fortschritt. Dieses Fenster speichert nichts und kann nicht exportieren; dein gespeicherter Fortschritt bleibt unverändert.", // 无法读取本机存档，这里显示的不是你的进度。本窗口不会保存，也不能导出；原有存档不会被改动。
    "Der Spielstand wurde auf eine neuere Version aktualisiert. Bitte öffne das Spiel erneut.", // 存档版本已更新，请重新打开游戏。
    "Ein anderes Fenster hat neueren Fortschritt gespeichert. Dieses Fenster speichert nicht mehr automatisch: Exportiere zuerst und öffne das Spiel dann erneut.", // 另一个窗口已保存更新的进度。当前窗口已停止自动写入，请先导出，再重新打开。
    "Der Spielstand auf diesem Gerät kann nicht geschrieben werden. Exportiere zuerst deinen aktuellen Fortschritt und öffne das Spiel dann erneut.", // 本机存档不可写，请先导出当前进度，再重新打开游戏。
    "Speichern auf diesem Gerät fehlgeschlagen. Dein Fortschritt ist noch in diesem Fenster: Exportiere unter „Über“ einen Spielstand.", // 本机保存失败。当前进度仍在这个窗口，请在「关于」导出存档。
    "Deine Sammlung kann gerade nicht gespeichert werden. Lass dieses Fenster offen und exportiere unter „Über“ einen Spielstand.", // 当前收藏无法保存。请保留这个窗口，在「关于」导出存档。
    "Ein anderer Spielstand wird gerade verarbeitet.", // 正在处理另一份存档。
    "Die Datenbank auf diesem Gerät konnte nicht beschrieben werden. Dein bisheriger Spielstand bleibt erhalten.", // 无法写入本机数据库。原有存档仍保留。
    "Das Speichern auf diesem Gerät wurde abgebrochen, bevor es fertig war.", // 本机存档事务已取消。
    "Der Hauptdatensatz des Spielstands auf diesem Gerät ist ungültig.", // 本机存档主记录无效。
    "Ein Teil der gespeicherten Sammlung ist unvollständig.", // 收藏分块不完整。
    "Ein Teil der gespeicherten Sammlung fehlt.", // 缺少收藏分块。
    "Ein älterer Spielstand enthält einen ungültigen Wunscheintrag.", // 无效的旧愿望记录。
    "Ein Teil der gespeicherten Wünsche ist unvollständig.", // 愿望分块不完整。
    "Das Format des älteren Spielstands wird nicht erkannt.", // 旧存档格式无法识别。
    "Der Spielstandordner existiert nicht.", // 存档文件夹不存在。
    "An der Stelle des Spielstandordners liegt eine Datei.", // 存档文件夹的位置上是一个文件。
    "Der Spielstandordner kann nicht verwendet werden.", // 存档文件夹无法使用。
    "Der Spielstandordner ist schreibgeschützt.", // 存档文件夹是只读的。
    "Keine Berechtigung, den Spielstandordner zu lesen und zu beschreiben.", // 没有读写存档文件夹的权限。
    "Die Festplatte ist voll.", // 磁盘已满。
    "Die gewählte Datei oder der gewählte Ordner wurde nicht gefunden.", // 找不到所选的文件或文件夹。
    "Das Gewählte ist ein Ordner, keine Datei.", // 所选的是一个文件夹，不是文件。
    "Der gewählte Ort ist schreibgeschützt.", // 所选位置是只读的。
    "Keine Berechtigung für den gewählten Ort.", // 没有访问所选位置的权限。
    "Der Dateiname ist zu lang.", // 文件名太长。
    "Spielstandordner: ", // 存档文件夹：
    "Konstitution", // 体质
    "Intelligenz", // 智力
    "Zufriedenheit", // 幸福
    "Ruhm", // 名气
    "Aussehen", // 相貌
    "Glück", // 运气
    "Häufig", // 常见分布
    "Top 1 von 100", // 前100分之一
    "Top 1 von 10.000", // 前10000分之一
    "Top 1 von 1.000.000", // 前1000000分之一
    "Top 1 von 100.000.000", // 前100000000分之一
    "Die Trophäenstatistik im Spielstand ist unvollständig.", // 存档奖杯统计不完整。
    "Gesammelt", // 已收录
    "Karten", // 张卡
    "Favoriten", // 张已收藏
    "Sammlung wird sortiert …", // 正在整理图鉴…
    "Vorherige Seite", // 上一页
    "Nächste Seite", // 下一页
    "Noch keine Favoriten", // 暂无收藏
    "Noch keine Karten", // 暂无卡片
    "Mehr", // 查看更多
    "Pkt.", // 分
    "Geburt", // 出生
    "Weiblich", // 女
    "Männlich", // 男
    "Alter beim Ziehen", // 抽到时
    "Noch vor sich", // 还能活
    "Lebensdauer, Lebensdauer-Rangliste ansehen", // 一生寿命，查看寿命排名
    "Lebensdauer", // 一生寿命
    "Unbekannt", // 未详
    "Bereits gelebt", // 已度过的寿命
    "Wunsch in diesem Alter", // 此时的愿望
    "Talente", // 天赋
    "Keine", // 无
    " J.", // 岁
    " Mon.", // 个月
    "Aus Favoriten entfernen", // 取消收藏
    " J.", // 年
    "Geboren in", // 出生于
    "Monat", // 月
    "Tag", // 日
    ", Karten-Rangliste ansehen", // ，查看卡片排名
    "Level", // 级
    ", besser als", // ，超越了
    " % der Menschheit, Rangliste ansehen", // % 的人类，查看排名
    "Netzdiagramm der sechs Eigenschaften", // 六项属性雷达图
    "Rang unter allen Menschen", // 全人类排名
    "war in einem früheren Leben:", // 的前世是：
    "Zurück zur Sammlung", // 返回图鉴
    "Zurück", // 返回
    "Platz", // 第
    "von", // 名 /
    "Menschen", // 人
    "Karten-Rangliste", // 卡片排名
    "Lebensdauer-Rangliste", // 寿命排名
    "Noch kein Rang", // 暂无排名
    "Besser als", // 超越了
    " % der Menschheit.", // % 的人类。
    "Platz", // 名
    "Zu früh geboren", // 生得太早
    "erscheint erst um", // 要到
    "herum.", // 年前后才出现。
    "Zum Beispiel", // 可体现于
    "Nächste Karte", // 下一张
    "Keine Packs mehr: Öffne deine Truhe für neue", // 卡包用完了，打开宝箱可获得新卡包
    "Keine Packs mehr: Hol dir neue auf dem Markt", // 卡包用完了，去市场领取新卡包
    "Noch nicht aufgedeckte Karten", // 未翻开的卡片
    "Das Fenster wurde geschlossen, während dein letztes Pack geöffnet wurde. Diese Karten waren noch nicht aufgedeckt; sie sind in deiner Sammlung:", // 上次开包时窗口关闭了。这些卡片还没翻开，已收入图鉴：
    "Verstanden", // 知道了
    "Gratis abholen", // 免费领取
    "Abgeholt", // 已领取
    "Gratis ab Level", // 级可免费领取
    "Abholen", // 领取
    "Regal wird erneuert", // 货架重置
    "Erneuert", // 重置
    "Nicht erkannt", // 无法识别
    "Nicht erkannt. Ein Code sieht so aus: XXXXX-XXXXX-XXXXX-XXXXX-XXXXX", // 无法识别。代码形如 XXXXX-XXXXX-XXXXX-XXXXX-XXXXX
    "Dieser Code ist ungültig: Vielleicht wurde ein Zeichen falsch eingegeben. Bitte prüfe jedes Zeichen.", // 代码无效：可能有个字输错了，请逐个核对。
    "Du hast diese Karte schon", // 已拥有这张卡
    "Für heute sind alle Geschenke abgeholt", // 今日礼物已领完
    "Heute abgeholt", // 今日已领取
    "Geschenke", // 份礼物
    "Teilen", // 分享
    "Nur Karten aus selbst geöffneten Packs lassen sich teilen", // 只能分享自己打开卡包获得的卡片
    "Für diese Karte lässt sich kein Code zum Teilen erstellen", // 这张卡无法生成分享代码
    "Schenk diese Karte auch jemand anderem!", // 让其他人也拥有这张卡！
    "Bild speichern", // 保存图片
    "Code kopieren", // 复制代码
    "Durchs Teilen verlierst du die Karte nicht. Andere können sie auf dem Startbildschirm unter „Geschenke“ oder unter „Über“ abholen.", // 分享不会使你失去这张卡，其他人可以在首页的礼物入口或「关于」中领取
    "Kopiert", // 已复制
    "Kopieren fehlgeschlagen", // 复制失败
    "Bild lange drücken, um es zu speichern", // 长按图片保存
    "Bild gespeichert unter", // 图片已保存到
    "Hol dir eine Karte, die jemand mit dir geteilt hat!", // 领取其他人分享给你的卡！
    "Code einfügen", // 粘贴代码
    "Bild wählen", // 从相册导入
    "Abholen bestätigen", // 确认领取
    "Karten werden exportiert", // 正在导出卡片
    "Vessaryn-Spielstand-", // Vessaryn-存档-
    "Karten werden gelesen", // 正在读取卡片
    "Karten,", // 张收藏，已开
    "Packs geöffnet, Level", // 包，等级
    "Wenn du fortfährst, wird der Spielfortschritt auf diesem Gerät ersetzt, auch deine Sammlung und noch ungeöffnete Packs. Die Karten werden nach dieser Regelversion wiederhergestellt.", // 继续会替换当前设备的游戏进度，包括收藏和待揭开的卡包。卡面按此规则版本还原。
    "Abbrechen", // 取消
    "Fortschritt ersetzen", // 替换进度
    "Aktueller Fortschritt:", // 当前进度：
    "Fortschritt in der Datei:", // 文件进度：
    "Die Datei enthält ungültige oder inkompatible Spielstanddaten. Dein aktueller Fortschritt wurde nicht verändert.", // 文件包含无效或不兼容的存档数据，当前进度未更改。
    "Spielstandversion oder Spielregeln dieser Datei passen nicht zu dieser Version des Spiels.", // 此文件的存档版本或游戏规则与当前版本不兼容。
    "Diese Datei ist kein Vessaryn-Spielstand. Dein aktueller Fortschritt wurde nicht geändert.", // 此文件不是 Vessaryn 的存档，当前进度未更改。
    "Das JSON konnte nicht gelesen werden. Die Datei ist möglicherweise beschädigt.", // 无法读取 JSON，文件可能已损坏。
    "Die Prüfsumme des Spielstands stimmt nicht. Die Datei ist möglicherweise unvollständig oder wurde verändert.", // 存档校验未通过，文件可能不完整或已被改动。
    "Ein aus der Datei gelesener Block ist größer als erlaubt.", // 文件读取块超出上限。
    "Ein aus der Datei gelesener Block konnte nicht dekodiert werden.", // 文件读取块无法解码。
    "Das Lesen der Datei brach vorzeitig ab.", // 文件读取提前中断。
    "Ein Spielstand muss gültiger UTF-8-Text sein.", // 存档必须是有效的 UTF-8 文本。
    "Ein Eintrag im Spielstand ist zu groß.", // 单个存档记录块过大。
    "Die letzte Zeile des Spielstands ist unvollständig.", // 存档末行不完整。
    "Der Spielstand in Blöcken endet zu früh.", // 分块存档提前结束。
    "Nach der Endmarke des Spielstands folgen noch Daten.", // 分块存档结束标记之后还有数据。
    "Ein JSON-Spielstand darf höchstens 64 MiB groß sein. Nutze für große Spielstände die .cards-Datei, die das Spiel exportiert.", // 单文件 JSON 不能超过 64 MiB；大档请使用游戏导出的 .cards 文件。
    "Der Spielstand enthält mehr als 10.000.000 Karten – mehr, als dieses Spiel importieren kann.", // 存档卡片超过 10,000,000 张，超出本游戏可导入的上限。
    "Der Spielstand enthält eine Zahl, die zu groß ist, um genau gelesen zu werden.", // 存档包含过大的数字，无法准确读取。
    "Dateivorgang abgebrochen.", // 已取消文件操作。
    "Dein Fortschritt hat sich inzwischen geändert. Bitte wähle den Spielstand erneut.", // 当前进度已有变化，请重新选择存档。
    "Spielstand exportiert.", // 存档已导出。
    "Export abgebrochen.", // 已取消导出。
    "Der Spielstand wurde dem Browser zum Herunterladen übergeben.", // 存档已交给浏览器下载。
    "Import abgebrochen.", // 已取消导入。
    "Der Dateivorgang ist fehlgeschlagen. Bitte prüfe die Datei oder die Speicherberechtigungen.", // 文件操作失败，请检查文件或存储权限。
    "Der Dateivorgang ist fehlgeschlagen.", // 文件操作失败。
    "Der auf diesem Gerät gespeicherte Fortschritt konnte nicht gelesen werden: Was zu sehen ist, ist nicht dein Fortschritt und kann daher nicht exportiert werden.", // 本机存档未能读取，当前显示的不是你的进度，不能导出。
    "Dateivorgang abbrechen", // 取消文件操作
    "Das Gewählte ist keine gewöhnliche Datei und kann nicht als Spielstand gelesen werden.", // 所选的不是普通文件，无法作为存档读取。
    "Die gewählte Datei ließ sich nicht öffnen, das Lesen wurde beendet. Bitte prüfe, wo die Datei liegt.", // 所选文件迟迟无法打开，已停止读取。请检查文件所在的位置。
    "Das Spiel wird beendet, die Datei wurde daher nicht geöffnet.", // 游戏正在关闭，已停止打开文件。
    "Karten werden geprüft", // 正在校验卡片
    "Pack der früheren Leben", // 前世回忆包
    "Finde heraus, wer du in einem früheren Leben warst", // 测一测你的前世是谁
    "Namensvetter-Pack", // 同名之缘包
    "Finde einen Menschen aus der Geschichte, der genauso heißt wie du", // 随机找到一个历史上和你同名同姓的人
    "Dein Name", // 你的名字
    "OK", // 确定
    "Sammlung wird gezählt …", // 正在统计收藏……
    "Gewöhnliche Karte", // 普通卡
    "Seltene Karte", // 稀有卡
    "Superseltene Karte", // 超稀有卡
    "SSR-Karte", // SSR卡
    "UR-Karte", // UR卡
    "Super!", // 太棒了！
    "Mit jedem Level bessere Chancen", // 升级后提升
    "Achtung: Wenn du deine Browserdaten löschst, kann dein Spielfortschritt verloren gehen!", // 注意：清理浏览器记录可能会导致游戏进度丢失！
    "Videokanal", // 视频主页
    "Social-Media-Profil", // 社交主页
    "E-Mail", // 电子邮件
    "Basis-Pack", // 基础包
    "Afrika-Pack", // 非洲包
    "Asien-Pack", // 亚洲包
    "Europa-Pack", // 欧洲包
    "Amerika-Pack", // 美洲包
    "Ozeanien-Pack", // 大洋洲包
    "Seltenes Pack", // 稀有包
    "Gold-Pack", // 黄金包
    "China-Pack", // 中国包
    "Seltenes China-Pack", // 稀有中国包
    "Japan-Pack", // 日本包
    "Seltenes Japan-Pack", // 稀有日本包
    "Korea-Pack", // 韩国包
    "Seltenes Korea-Pack", // 稀有韩国包
    "Indien-Pack", // 印度包
    "Seltenes Indien-Pack", // 稀有印度包
    "Pakistan-Pack", // 巴基斯坦包
    "Seltenes Pakistan-Pack", // 稀有巴基斯坦包
    "Vietnam-Pack", // 越南包
    "Seltenes Vietnam-Pack", // 稀有越南包
    "Thailand-Pack", // 泰国包
    "Seltenes Thailand-Pack", // 稀有泰国包
    "Philippinen-Pack", // 菲律宾包
    "Seltenes Philippinen-Pack", // 稀有菲律宾包
    "Indonesien-Pack", // 印尼包
    "Seltenes Indonesien-Pack", // 稀有印尼包
    "Türkei-Pack", // 土耳其包
    "Seltenes Türkei-Pack", // 稀有土耳其包
    "Iran-Pack", // 伊朗包
    "Seltenes Iran-Pack", // 稀有伊朗包
    "Arabien-Pack", // 阿拉伯包
    "Seltenes Arabien-Pack", // 稀有阿拉伯包
    "Ägypten-Pack", // 埃及包
    "Seltenes Ägypten-Pack", // 稀有埃及包
    "Nigeria-Pack", // 尼日利亚包
    "Seltenes Nigeria-Pack", // 稀有尼日利亚包
    "Äthiopien-Pack", // 埃塞俄比亚包
    "Seltenes Äthiopien-Pack", // 稀有埃塞俄比亚包
    "Kenia-Pack", // 肯尼亚包
    "Seltenes Kenia-Pack", // 稀有肯尼亚包
    "Großbritannien-Pack", // 英国包
    "Seltenes Großbritannien-Pack", // 稀有英国包
    "Frankreich-Pack", // 法国包
    "Seltenes Frankreich-Pack", // 稀有法国包
    "Deutschland-Pack", // 德国包
    "Seltenes Deutschland-Pack", // 稀有德国包
    "Italien-Pack", // 意大利包
    "Seltenes Italien-Pack", // 稀有意大利包
    "Spanien-Pack", // 西班牙包
    "Seltenes Spanien-Pack", // 稀有西班牙包
    "Griechenland-Pack", // 希腊包
    "Seltenes Griechenland-Pack", // 稀有希腊包
    "Russland-Pack", // 俄罗斯包
    "Seltenes Russland-Pack", // 稀有俄罗斯包
    "USA-Pack", // 美国包
    "Seltenes USA-Pack", // 稀有美国包
    "Mexiko-Pack", // 墨西哥包
    "Seltenes Mexiko-Pack", // 稀有墨西哥包
    "Brasilien-Pack", // 巴西包
    "Seltenes Brasilien-Pack", // 稀有巴西包
    "Peru-Pack", // 秘鲁包
    "Seltenes Peru-Pack", // 稀有秘鲁包
    "Australien-Pack", // 澳大利亚包
    "Seltenes Australien-Pack", // 稀有澳大利亚包
    "Urzeit-Pack", // 远古包
    "Antike-Pack", // 古代包
    "Mittelalter-Pack", // 中世纪包
    "Neuzeit-Pack", // 近代包
    "Pack der Moderne", // 现代包
    "Superseltenes Pack", // 超稀有包
    "Megaseltenes Pack", // 超大稀有包
    "Kinder-Pack", // 儿童包
    "Jugend-Pack", // 青年包
    "Senioren-Pack", // 老人包
    "Frauen-Pack", // 女性包
    "Männer-Pack", // 男性包
    "Genie-Pack", // 天才包
    "Schönheits-Pack", // 美人包
    "Glücks-Pack", // 幸运包
    "Stärke-Pack", // 强壮包
    "Zufriedenheits-Pack", // 幸福包
    "Krieger-Pack", // 战士包
    "Packöffner", // 开包
    "Sammler", // 收藏
    "Level", // 等级
    "Familienfoto", // 全家福
    "Weltenbummler", // 环游
    "Heimatverein", // 同乡会
    "Zeitreisender", // 穿越
    "Urahnen", // 上古
    "Zeitgenossen", // 同时代
    "Alle Berufe", // 百业
    "Langes Leben", // 长寿
    "Hundertjährige", // 百岁
    "Wiege", // 襁褓
    "Universalgelehrter", // 博学
    "Viele Talente", // 多才
    "Wunderkind", // 天纵
    "Spitzenwert", // 极致
    "Allrounder", // 六边形
    "Robust", // 强健
    "Kluge Köpfe", // 聪慧
    "Frohsinn", // 喜乐
    "Berühmt", // 闻名
    "Gutes Aussehen", // 俊美
    "Glückspilz", // 幸运
    "Entdeckerlust", // 尝鲜
    "Großzügig", // 豪气
    "Goldrausch", // 淘金
    "Kenner", // 识货
    "Doppeltes Glück", // 双喜
    "Glückssträhne", // 欧气
    "Pechsträhne", // 非酋
    "Nachteule", // 夜猫子
    "Frühaufsteher", // 早起
    "Stammgast", // 常来
    "Stammkunde", // 常客
    "Wählerisch", // 挑剔
    "Frühere Leben", // 前世
    "Namensvettern", // 同名
    "Lieblinge", // 心头好
    "Unterstützer", // 支持
    "Ostafrika", // 东非
    "Westasien", // 西亚
    "Südasien", // 南亚
    "Ostasien", // 东亚
    "Europa", // 欧洲
    "Nordafrika", // 北非
    "Amerika", // 美洲
    "Südostasien", // 东南亚
    "Ozeanien", // 大洋洲
    "Westafrika", // 西非
    "Tal des Gelben Flusses", // 黄河流域
    "Jangtse-Becken", // 长江流域
    "Guanzhong-Ebene", // 关中
    "Jianghuai-Region", // 江淮
    "Sichuan-Becken", // 四川盆地
    "Perlfluss-Becken", // 珠江流域
    "Nördlicher Mittelmeerraum", // 地中海北岸
    "Balkanhalbinsel", // 巴尔干半岛
    "Italienische Halbinsel", // 意大利半岛
    "Rheinland", // 莱茵河流域
    "Iberische Halbinsel", // 伊比利亚半岛
    "Mitteleuropäische Tiefebene", // 中欧平原
    "Donauraum", // 多瑙河流域
    "Britische Inseln", // 不列颠群岛
    "Osteuropäische Ebene", // 东欧平原
    "Indochinesische Halbinsel", // 中南半岛
    "Mekong-Becken", // 湄公河流域
    "Malaiischer Archipel", // 马来群岛
    "Niger-Becken", // 尼日尔河流域
    "Westafrikanische Savanne", // 西非草原
    "Küste am Golf von Guinea", // 几内亚湾沿岸
    "Japanische Inseln", // 日本列岛
    "Industal", // 印度河流域
    "Gangesebene", // 恒河平原
    "Dekkan-Hochland", // 德干高原
    "Südindische Küste", // 南印度沿岸
    "Südlicher Dekkan", // 德干高原南缘
    "Iranisches Hochland", // 伊朗高原
    "Mesopotamien", // 两河流域
    "Anatolien", // 安纳托利亚
    "Levante", // 黎凡特
    "Arabische Halbinsel", // 阿拉伯半岛
    "Niltal", // 尼罗河流域
    "Maghreb", // 马格里布
    "Ostafrikanische Küste", // 东非沿岸
    "Region der Großen Afrikanischen Seen", // 东非大湖区
    "Ostafrikanisches Hochland", // 东非高原
    "Mittelamerika", // 中美洲
    "Anden", // 安第斯山地
    "Nordamerika", // 北美大陆
    "Mexikanisches Hochland", // 墨西哥高原
    "Karibikküste", // 加勒比海沿岸
    "Atlantikküste Südamerikas", // 南美大西洋沿岸
    "Ostküste Nordamerikas", // 北美东岸
    "Inneres Nordamerikas", // 北美内陆
    "Westküste Nordamerikas", // 北美西岸
    "Ostaustralien", // 澳洲东岸
    "Polynesische Inseln", // 波利尼西亚群岛
    "Südpazifikraum", // 南太平洋沿岸
    "Koreanische Halbinsel", // 朝鲜半岛
    "Frankreich", // 法兰西
    "Philippinische Inseln", // 菲律宾群岛
    "Ägypten", // 埃及
    "China", // 中国
    "Griechenland", // 希腊
    "Iran", // 伊朗
    "Indien", // 印度
    "Italien", // 意大利
    "Frankreich", // 法国
    "Spanien", // 西班牙
    "Kroatien", // 克罗地亚
    "Armenien", // 亚美尼亚
    "Irland", // 爱尔兰
    "Nordmazedonien", // 北马其顿
    "Japan", // 日本
    "Usbekistan", // 乌兹别克斯坦
    "Kasachstan", // 哈萨克斯坦
    "Silla", // 新罗
    "Goryeo", // 高丽
    "Kiewer Rus", // 基辅罗斯
    "Island", // 冰岛
    "Dänemark", // 丹麦
    "Norwegen", // 挪威
    "Đại Việt", // 大越
    "Heiliges Römisches Reich", // 神圣罗马帝国
    "Aserbaidschan", // 阿塞拜疆
    "Georgien", // 格鲁吉亚
    "Mongolei", // 蒙古
    "Portugal", // 葡萄牙
    "Syrien", // 叙利亚
    "Äthiopien", // 埃塞俄比亚
    "Schweden", // 瑞典
    "Marokko", // 摩洛哥
    "Russland", // 俄罗斯
    "Tunesien", // 突尼斯
    "Tschechien", // 捷克
    "Belgien", // 比利时
    "Joseon", // 朝鲜王朝
    "Albanien", // 阿尔巴尼亚
    "Ungarn", // 匈牙利
    "Polen", // 波兰
    "Schweiz", // 瑞士
    "Osmanisches Reich", // 奥斯曼帝国
    "Bosnien und Herzegowina", // 波斯尼亚和黑塞哥维那
    "Niederlande", // 荷兰
    "Peru", // 秘鲁
    "Österreich", // 奥地利
    "Ukraine", // 乌克兰
    "Vereinigtes Königreich", // 英国
    "Brasilien", // 巴西
    "Argentinien", // 阿根廷
    "Vereinigte Staaten", // 美国
    "Chile", // 智利
    "Singapur", // 新加坡
    "Venezuela", // 委内瑞拉
    "Siam", // 暹罗
    "Mexiko", // 墨西哥
    "Kuba", // 古巴
    "Bulgarien", // 保加利亚
    "Serbien", // 塞尔维亚
    "Philippinen", // 菲律宾
    "Finnland", // 芬兰
    "Vietnam", // 越南
    "Deutschland", // 德国
    "Neuseeland", // 新西兰
    "Kirgisistan", // 吉尔吉斯斯坦
    "Kanada", // 加拿大
    "Palästina", // 巴勒斯坦
    "Lettland", // 拉脱维亚
    "Litauen", // 立陶宛
    "Koreanisches Kaiserreich", // 大韩帝国
    "Montenegro", // 黑山
    "Nepal", // 尼泊尔
    "Südafrika", // 南非
    "Myanmar", // 缅甸
    "El Salvador", // 萨尔瓦多
    "Rumänien", // 罗马尼亚
    "Guinea-Bissau", // 几内亚比绍
    "Kambodscha", // 柬埔寨
    "Kolumbien", // 哥伦比亚
    "Libanon", // 黎巴嫩
    "Mosambik", // 莫桑比克
    "Irak", // 伊拉克
    "Kap Verde", // 佛得角
    "Jamaika", // 牙买加
    "Pakistan", // 巴基斯坦
    "Kenia", // 肯尼亚
    "Architekt", // 建筑师
    "König", // 国王
    "Pharao", // 法老
    "Kanzler von Qi", // 齐国国相
    "Dichterin", // 女诗人
    "Gesetzgeber", // 立法者
    "Philosoph", // 哲学家
    "Fabeldichter", // 寓言家
    "Jain-Lehrer", // 耆那教祖师
    "Begründer des Daoismus", // 道家奠基人
    "Religiöser Führer", // 宗教领袖
    "Begründer des Konfuzianismus", // 儒家奠基人
    "General", // 将军
    "Militärstratege", // 军事家
    "Staatsmann", // 政治家
    "Tragödiendichter", // 悲剧作家
    "Sophist", // 智者派哲学家
    "Historiker", // 历史学家
    "Bildhauer", // 雕刻家
    "Begründer des Mohismus", // 墨家奠基人
    "Vater der Medizin", // 医学之父
    "Komödiendichter", // 喜剧作家
    "Thebanischer General", // 底比斯将军
    "Kynischer Philosoph", // 犬儒派哲学家
    "Reformer von Qin", // 秦国变法者
    "Redner", // 演说家
    "Kanzler", // 宰相
    "Zweiter Weiser des Konfuzianismus", // 儒家亚圣
    "Vater der Botanik", // 植物学之父
    "Daoistischer Denker", // 道家思想家
    "Monarch", // 君主
    "Dichter aus Chu", // 楚国诗人
    "Mathematiker", // 数学家
    "Astronom", // 天文学家
    "Konfuzianischer Denker", // 儒家思想家
    "Kanzler von Qin", // 秦国相邦
    "Legalistischer Denker", // 法家思想家
    "Kanzler", // 丞相
    "Geograf", // 地理学家
    "Kaiser", // 皇帝
    "Gründungskanzler", // 开国丞相
    "Feldherr des Achaiischen Bundes", // 亚该亚同盟将军
    "Hegemonialkönig von West-Chu", // 西楚霸王
    "Konfuzianischer Gelehrter", // 儒学家
    "Diplomat", // 外交家
    "Volkstribun", // 保民官
    "Geschichtsschreiber", // 史学家
    "Heerführer", // 将领
    "Diktator", // 独裁官
    "Rabbi", // 拉比
    "Senator", // 元老
    "Gallischer Stammesfürst", // 高卢部落首领
    "Berater Octavians", // 屋大维的谋臣
    "Dichter", // 诗人
    "Königin", // 女王
    "Prätorianerpräfekt", // 禁卫军长官
    "Germanischer Stammesfürst", // 日耳曼部落首领
    "Stoischer Philosoph", // 斯多葛派哲学家
    "Erster der zwölf Apostel", // 十二使徒之首
    "Apostel", // 使徒
    "Denker", // 思想家
    "Jüdischer Historiker", // 犹太历史学家
    "Historikerin", // 女史学家
    "Biograf", // 传记作家
    "Wegbereiter der Papierherstellung", // 造纸术改进者
    "Schriftsteller", // 作家
    "Arzt", // 医学家
    "Bischof von Lyon", // 里昂主教
    "Berühmter Arzt", // 名医
    "König von Wei", // 魏王
    "Jurist", // 法学家
    "Jian’an-Dichter", // 建安诗人
    "Neuplatonischer Philosoph", // 新柏拉图主义哲学家
    "Bischof", // 主教
    "Vater des Mönchtums", // 隐修之父
    "Vater der Armenischen Kirche", // 亚美尼亚教会之父
    "Bischof von Myra", // 米拉主教
    "Bischof von Alexandria", // 亚历山大主教
    "Kalligraf", // 书法家
    "Mutter des Augustinus", // 奥古斯丁之母
    "Bedeutender Mönch", // 高僧
    "Bischof von Mailand", // 米兰主教
    "Maler", // 画家
    "Übersetzer buddhistischer Schriften", // 佛经翻译家
    "Lateinischer Bibelübersetzer", // 圣经拉丁文译者
    "Erzbischof von Konstantinopel", // 君士坦丁堡大主教
    "Theologe", // 神学家
    "Weströmischer Feldherr", // 西罗马将军
    "Patriarch von Alexandria", // 亚历山大牧首
    "Schutzpatron", // 主保圣人
    "Papst", // 罗马教皇
    "König der Hunnen", // 匈人王
    "Mathematiker der Südlichen Dynastien", // 南朝数学家
    "Heilige", // 女圣人
    "Byzantinischer Feldherr", // 拜占庭将军
    "Ostgotischer Minister", // 东哥特王国大臣
    "Byzantinischer Jurist", // 拜占庭法学家
    "Byzantinischer Historiker", // 拜占庭历史学家
    "Missionar", // 传教士
    "Arabische Dichterin", // 阿拉伯女诗人
    "Mahnender Minister", // 谏臣
    "Arzt und Pharmakologe der Tang", // 唐代医药学家
    "Kalif", // 哈里发
    "Buddhistischer Mönch der Tang", // 唐代高僧
    "Wegbereiter der Taika-Reform", // 大化改新功臣
    "Statthalter", // 总督
    "Kanzler der Wu-Zhou", // 武周宰相
    "Sechster Patriarch des Chan", // 禅宗六祖
    "Hofdame", // 女官
    "Apostel der Deutschen", // 日耳曼人的使徒
    "Astronom der Tang", // 唐代天文学家
    "Fränkischer Hausmeier", // 法兰克宫相
    "Mönch, der nach Japan segelte", // 东渡日本高僧
    "Dichter der Tang", // 唐代诗人
    "Sechster schiitischer Imam", // 什叶派第六任伊玛目
    "Kalligraf der Tang", // 唐代书法家
    "Sufi-Heilige", // 苏菲派女圣徒
    "Anführer der Abbasidischen Revolution", // 阿拔斯革命领袖
    "Gemahlin Kaiser Xuanzongs", // 唐玄宗贵妃
    "Alchemist", // 炼金术士
    "Arabischer Dichter", // 阿拉伯诗人
    "Wesir", // 维齐尔
    "Vater der Algebra", // 代数学之父
    "Vedanta-Philosoph", // 吠檀多哲学家
    "Arabischer Musiker", // 阿拉伯音乐家
    "Rebellenführer", // 起义领袖
    "Arabischer Philosoph", // 阿拉伯哲学家
    "Hadith-Gelehrter", // 圣训学家
    "Apostel der Slawen", // 斯拉夫人的使徒
    "Heian-Dichterin", // 平安时代女歌人
    "Heian-Minister zur Rechten", // 平安时代右大臣
    "Sufi-Mystiker", // 苏菲派神秘主义者
    "Islamischer Philosoph", // 伊斯兰哲学家
    "Arabischer Historiker", // 阿拉伯历史学家
    "Chirurg", // 外科医生
    "Großfürst", // 大公
    "Wegbereiter der Optik", // 光学家
    "Heian-Schriftstellerin", // 平安时代女作家
    "Wikinger-Entdecker", // 维京探险家
    "Erfinder des Drucks mit beweglichen Lettern", // 活字印刷发明者
    "Gefeierter Minister", // 名臣
    "Neokonfuzianischer Philosoph", // 理学家
    "Seldschukischer Wesir", // 塞尔柱帝国宰相
    "Wissenschaftler", // 科学家
    "Scholastischer Philosoph", // 经院哲学家
    "Literat", // 文学家
    "Jüdischer Kommentator", // 犹太经典注释家
    "Königlicher Minister", // 王室重臣
    "Ci-Dichterin der Song", // 宋代女词人
    "Zisterzienserabt", // 熙笃会修道院长
    "Benediktineräbtissin", // 本笃会女修道院长
    "Erzbischof von Canterbury", // 坎特伯雷大主教
    "Maschinenbauingenieur", // 机械工程师
    "Sudan", // 苏丹
    "Jüdischer Philosoph", // 犹太哲学家
    "Philosoph der Herz-Geist-Schule", // 心学家
    "Sufi-Heiliger", // 苏菲派圣徒
    "Oberhaupt der Quanzhen-Schule", // 全真教掌教
    "Heian-Krieger", // 平安时代武将
    "Georgischer Dichter", // 格鲁吉亚诗人
    "Großkhan", // 大汗
    "Oberster Justiziar", // 首席政法官
    "Isländischer Historiker", // 冰岛史学家
    "Leiter des Zentralsekretariats", // 中书令
    "Franziskaner", // 方济各会修士
    "Arabischer Biograf", // 阿拉伯传记史家
    "Äthiopischer Heiliger", // 埃塞俄比亚圣徒
    "Astronom der Yuan", // 元代天文学家
    "Wesir der Ilchane", // 伊儿汗国宰相
    "Reisender", // 旅行家
    "Maler und Kalligraf der Yuan", // 元代书画家
    "Hofminister", // 宫廷大臣
    "Lordsiegelbewahrer", // 掌玺大臣
    "Premierminister von Majapahit", // 满者伯夷宰相
    "Kamakura-Krieger", // 镰仓时代武将
    "Marokkanischer Reisender", // 摩洛哥旅行家
    "Gründungsvater des Staates", // 开国功臣
    "Abt", // 修道院长
    "Oberbefehlshaber", // 统帅
    "Condottiere", // 雇佣兵队长
    "Vorläufer der Reformation", // 宗教改革先驱
    "Kronprinz", // 王储
    "Romanautor der späten Yuan und frühen Ming", // 元末明初小说家
    "Geschichtsphilosoph", // 历史哲学家
    "Dominikanerin", // 多明我会修女
    "Pirat", // 海盗
    "Oberster Staatsrat", // 领议政
    "Nō-Meister", // 能乐大师
    "Schriftstellerin", // 女作家
    "Seefahrer der Ming", // 明代航海家
    "Böhmischer Reformator", // 波希米亚宗教改革家
    "Gründungsvater der Späten Lê", // 后黎朝开国功臣
    "Bildhauer", // 雕塑家
    "Niederländischer Maler", // 尼德兰画家
    "Konnetabel von Kastilien", // 卡斯蒂利亚总管
    "Kriegsminister", // 兵部尚书
    "Erfinder des Buchdrucks", // 印刷术发明者
    "Regent", // 摄政
    "Militärführer", // 军事领袖
    "Malermönch der Muromachi-Zeit", // 室町时代画僧
    "Großinquisitor", // 大裁判官
    "Finanzminister", // 财政大臣
    "Seefahrer", // 航海家
    "Dominikaner", // 多明我会修士
    "Florentiner Schönheit", // 佛罗伦萨美人
    "Bankier", // 银行家
    "Humanist", // 人文主义者
    "Politischer Philosoph", // 政治哲学家
    "Maler der Ming", // 明代画家
    "Philosoph der Herz-Geist-Schule der Ming", // 明代心学家
    "Lordkanzler", // 大法官
    "Heiliger", // 圣人
    "Ritter", // 骑士
    "Begründer der Reformation", // 宗教改革发起者
    "Reformator", // 宗教改革家
    "Erster Minister Heinrichs VIII.", // 亨利八世首席大臣
    "Hinduistischer Heiliger", // 印度教圣人
    "Anführer im Bauernkrieg", // 农民战争领袖
    "Osmanischer Baumeister", // 奥斯曼建筑师
    "Entdecker", // 探险家
    "Englischer Bibelübersetzer", // 英文圣经译者
    "Osmanischer Großwesir", // 奥斯曼大维齐尔
    "Musiker am Mogulhof", // 莫卧儿宫廷乐师
    "Romanautor der Ming", // 明代小说家
    "Malerin", // 女画家
    "Jesuitenmissionar", // 耶稣会传教士
    "Kartograf", // 地图学家
    "Unbestechlicher Beamter", // 清官
    "Anatom", // 解剖学家
    "Reformerin des Karmel", // 加尔默罗会改革者
    "Arzt und Pharmakologe der Ming", // 明代医药学家
    "Daimyō", // 大名
    "Komponist", // 作曲家
    "Oberster Großsekretär", // 内阁首辅
    "Denker der Ming", // 明代思想家
    "Minister Akbars", // 阿克巴大臣
    "Piratin", // 女海盗
    "Zar", // 沙皇
    "Staatsminister", // 国务大臣
    "Statthalter", // 执政
    "Kaiserlicher Regent", // 关白
    "Staatssekretär Philipps II.", // 腓力二世国务秘书
    "Karmelit", // 加尔默罗会修士
    "Physiker", // 物理学家
    "Flottenbefehlshaber", // 水军统制使
    "Erfinder der Logarithmen", // 对数发明者
    "Minister", // 大臣
    "Oberster Richter", // 首席大法官
    "Jesuitenmissionar in China", // 耶稣会来华传教士
    "Königlicher Günstling", // 宠臣
    "Wissenschaftler der Ming", // 明代科学家
    "Dramatiker", // 剧作家
    "Miniaturmaler", // 细密画家
    "Schah", // 沙阿
    "Heerführerin", // 女将
    "Flämischer Maler", // 佛兰德斯画家
    "Entdecker des Blutkreislaufs", // 血液循环发现者
    "Parlamentsführer", // 议会领袖
    "Schwertmeister", // 剑术家
    "Erster Minister Ludwigs XIII.", // 路易十三首席大臣
    "Erste Heilige Amerikas", // 美洲首位圣女
    "Erster Minister", // 首席大臣
    "Geograf der Ming", // 明代地理学家
    "Herzog von Buckingham", // 白金汉公爵
    "Earl of Strafford", // 斯特拉福德伯爵
    "Kosakenhetman", // 哥萨克盖特曼
    "Führer der Parlamentspartei", // 议会派领袖
    "Powhatan-Prinzessin", // 波瓦坦部落公主
    "Admiral", // 上将
    "Lordprotektor", // 护国公
    "Marschall", // 元帅
    "Denker des Übergangs von Ming zu Qing", // 明末清初思想家
    "Oberbefehlshaber des Parlamentsheers", // 议会军总司令
    "Generalkontrolleur der Finanzen", // 财政总监
    "Fabeldichter", // 寓言诗人
    "Ratspensionär", // 大议长
    "Briefschreiberin", // 书信作家
    "Chemiker", // 化学家
    "Märchendichter", // 童话作家
    "Vater der Mikrobiologie", // 微生物学之父
    "Walisischer Pirat", // 威尔士海盗
    "Wasan-Mathematiker", // 和算数学家
    "Haiku-Dichter der Edo-Zeit", // 江户时代俳句诗人
    "Schauspielerin", // 女演员
    "Zehnter Guru der Sikhs", // 锡克教第十代古鲁
    "Ökonom", // 经济学家
    "Premierminister", // 首相
    "Deutsch-britischer Komponist", // 英籍德国作曲家
    "Denker der Aufklärung", // 启蒙思想家
    "Gründervater", // 开国元勋
    "Botaniker", // 植物学家
    "Naturforscher", // 博物学家
    "Kaiserin", // 女皇
    "Armenischer Barde", // 亚美尼亚吟游诗人
    "Romanautor der Qing", // 清代小说家
    "Außenminister", // 外交大臣
    "Mätresse des französischen Königs", // 法王情妇
    "Vater der Ökonomie", // 经济学之父
    "Abenteurer", // 冒险家
    "Radikaler Politiker", // 激进派政治家
    "Vater der Geologie", // 地质学之父
    "Erster Staatssekretär", // 首席国务大臣
    "Kokugaku-Gelehrter", // 国学家
    "Präsident", // 总统
    "Pionier der Dampfmaschine", // 蒸汽机改良者
    "Gouverneur von Virginia", // 弗吉尼亚州州长
    "Vorsitzender", // 主席
    "Revolutionärer Denker", // 革命思想家
    "Geheimer Rat", // 枢密大臣
    "Günstling Katharinas der Großen", // 叶卡捷琳娜二世宠臣
    "Minister des Marathenreichs", // 马拉塔帝国大臣
    "Revolutionär", // 革命家
    "Vater der modernen Chemie", // 近代化学之父
    "Abolitionistischer Schriftsteller", // 废奴主义作家
    "Erster Oberster Richter", // 首任首席大法官
    "Wegbereiter der Unabhängigkeit", // 独立先驱
    "Utilitaristischer Philosoph", // 功利主义哲学家
    "Feministische Schriftstellerin", // 女权作家
    "Vater der Immunologie", // 免疫学之父
    "Mächtiger Minister", // 权臣
    "Ukiyo-e-Künstler", // 浮世绘画家
    "Anführer der Girondisten", // 吉伦特派领袖
    "Erster Finanzminister", // 首任财政部长
    "Vizepräsident", // 副总统
    "Reformer", // 改革家
    "Anführer der Jakobiner", // 雅各宾派领袖
    "Generalleutnant", // 中将
    "Feministische Philosophin", // 女权主义哲学家
    "Polizeiminister", // 警务大臣
    "Anführer der Abolitionisten", // 废奴运动领袖
    "Revolutionärer Journalist", // 革命记者
    "Vater der Unabhängigkeit", // 独立之父
    "Dame der Gesellschaft", // 名媛
    "Erfinder der Baumwollentkörnungsmaschine", // 轧棉机发明者
    "Shawnee-Anführer", // 肖尼族领袖
    "Heldin der Unabhängigkeit", // 独立运动女英雄
    "Paläontologe", // 古生物学家
    "Befehlshaber", // 指挥官
    "Piratin der Qing", // 清代女海盗
    "Befreier", // 解放者
    "Außenminister", // 国务卿
    "Oberster Direktor", // 最高执政官
    "Gefängnisreformerin", // 监狱改革家
    "Heldin der lateinamerikanischen Unabhängigkeit", // 拉美独立战争女将
    "Vater der Eisenbahn", // 铁路之父
    "Gründer des modernen Singapur", // 新加坡开埠者
    "Geiger", // 小提琴家
    "Präsident Großkolumbiens", // 大哥伦比亚总统
    "Märchensammler", // 童话搜集者
    "Kaiserlicher Sonderkommissar", // 钦差大臣
    "Indigene Wegführerin", // 印第安女向导
    "Erfinder des Telegrafen", // 电报发明者
    "Computerpionier", // 计算机先驱
    "Anführer der Dekabristen", // 十二月党人领袖
    "Präsident Boliviens", // 玻利维亚总统
    "Abolitionist", // 废奴主义者
    "Geologe", // 地质学家
    "Urdu-Dichter", // 乌尔都语诗人
    "Begründer des Positivismus", // 实证主义奠基人
    "Generalstabschef", // 总参谋长
    "Kardinal", // 枢机主教
    "Mormonenführer", // 摩门教领袖
    "Regentschaftspräsident", // 摄政总统
    "Balletttänzerin", // 芭蕾舞演员
    "Politischer Denker", // 政治思想家
    "Komponistin", // 女作曲家
    "Ingenieur", // 工程师
    "Großwesir der Kadscharen", // 恺加王朝宰相
    "Oberbefehlshaber der Konföderierten", // 邦联军总司令
    "Pionier des Tourismus", // 旅游业先驱
    "Erfinder der Blindenschrift", // 盲文发明者
    "Anarchistischer Denker", // 无政府主义思想家
    "Präfekt des Départements Seine", // 塞纳省省长
    "Erster afrikanischer anglikanischer Bischof", // 首位非洲裔圣公会主教
    "Liberaler Politiker", // 自由党政治家
    "Industrieller", // 实业家
    "Vater des Existenzialismus", // 存在主义之父
    "Physiologe", // 生理学家
    "Himmlischer König", // 天王
    "Ukrainischer Dichter", // 乌克兰诗人
    "Tairō", // 大老
    "Geburtshelfer", // 产科医生
    "Pianistin", // 女钢琴家
    "Frauenrechtlerin", // 女权运动者
    "Pionierin der Krankenpflege", // 护理先驱
    "Sopranistin", // 女高音歌唱家
    "Lederwarendesigner", // 皮具设计师
    "Pathologe", // 病理学家
    "Archäologe", // 考古学家
    "Vater der Genetik", // 遗传学之父
    "Mikrobiologe", // 微生物学家
    "Arbeiterführer", // 工人运动领袖
    "Biologe", // 生物学家
    "Altmeister der Nationalbewegung", // 民族运动元老
    "Oberprokuror des Heiligen Synods", // 至圣主教公会总监
    "Gründer des Roten Kreuzes", // 红十字会创办人
    "Apachen-Kriegsführer", // 阿帕奇战争领袖
    "Kämpferin der Pariser Kommune", // 巴黎公社女战士
    "Bakumatsu-Aktivist", // 幕末志士
    "Einer der drei großen Männer der Meiji-Restauration", // 明治维新三杰
    "Sozialreformerin", // 女社会改革家
    "Entdeckerin", // 女探险家
    "Epidemiologe", // 流行病学家
    "Stahlmagnat", // 钢铁大王
    "Kaiserinwitwe", // 太后
    "Kolonialminister", // 殖民地大臣
    "Physikochemiker", // 物理化学家
    "Ölmagnat", // 石油大亨
    "Pragmatistischer Philosoph", // 实用主义哲学家
    "Führer der Sozialdemokraten", // 社民党领袖
    "Lakota-Kriegsführer", // 拉科塔战争领袖
    "Anführer des Aschanti-Widerstands", // 阿散蒂抗英领袖
    "Richter am Obersten Gerichtshof", // 最高法院大法官
    "Regierungschef", // 总理
    "Erster Heiliger", // 首位圣人
    "Bakteriologe", // 细菌学家
    "Heilige von Lourdes", // 卢尔德圣女
    "Außenminister", // 外务大臣
    "Erfinder des Automobils", // 汽车发明者
    "Außenminister", // 外交部长
    "Anführer der Home-Rule-Bewegung", // 自治运动领袖
    "Erfinder", // 发明家
    "Erfinder des Telefons", // 电话发明者
    "Zeitungsverleger", // 报业家
    "Logiker", // 逻辑学家
    "Anführer der Aufklärungspartei", // 开化派领袖
    "Neurowissenschaftler", // 神经科学家
    "Tennō", // 天皇
    "Österreichisch-ungarischer Generalstabschef", // 奥匈总参谋长
    "Anführer der Unabhängigkeitsbewegung", // 独立运动领袖
    "Revolutionär der Narodnaja Wolja", // 民意党人
    "Immunologe", // 免疫学家
    "Staatschef des Vichy-Regimes", // 维希法国元首
    "Begründer der Psychoanalyse", // 精神分析学奠基人
    "Anführer der Nationalbewegung", // 民族运动领袖
    "Gründer der Labour Party", // 工党缔造者
    "Anführerin der internationalen Frauenbewegung", // 国际妇女运动领袖
    "Vater der Raumfahrt", // 航天之父
    "Anführer der Hundert-Tage-Reform", // 戊戌变法领袖
    "Erfinder des Dieselmotors", // 柴油机发明者
    "Soziologe", // 社会学家
    "Anführer des libyschen Widerstands", // 利比亚抗意领袖
    "Begründer der Phänomenologie", // 现象学奠基人
    "Führer der Sozialisten", // 社会党领袖
    "Präsident", // 大总统
    "Begründer des Zionismus", // 锡安主义奠基人
    "Generalissimus", // 特级上将
    "Begründer des Judo", // 柔道奠基人
    "Eisenbahningenieur", // 铁路工程师
    "Filmpionier", // 电影先驱
    "Georgischer Maler", // 格鲁吉亚画家
    "Hinduistischer Reformer", // 印度教改革家
    "Automagnat", // 汽车大王
    "Moderner Maler", // 现代画家
    "Agrarchemiker", // 农业化学家
    "Führer der Nationaldemokraten", // 民族民主党领袖
    "Nationalist", // 民族主义者
    "Bildhauerin", // 女雕塑家
    "Einer der sechs Edlen der Hundert-Tage-Reform", // 戊戌六君子
    "Führer der Kongresspartei", // 国大党领袖
    "Kinderbuchautor", // 童书作家
    "Genetiker", // 遗传学家
    "Provisorischer Präsident", // 临时大总统
    "Dirigent", // 指挥家
    "Erfinder des Flugzeugs", // 飞机发明者
    "Grafikerin", // 女版画家
    "Staatsoberhaupt", // 国家元首
    "Mystiker", // 神秘主义者
    "Sowjetischer Pädagoge", // 苏联教育家
    "Armenischer Komponist", // 亚美尼亚作曲家
    "Sowjetischer Führer", // 苏俄领导人
    "Ukrainische Dichterin", // 乌克兰女诗人
    "Gründer der Kommunistischen Partei", // 共产党缔造者
    "Diplomatin", // 女外交家
    "Sowjetischer Volkskommissar des Äußeren", // 苏俄外交人民委员
    "Karmelitin", // 加尔默罗会修女
    "Tenor", // 男高音歌唱家
    "Luftfahrtpionier", // 航空先驱
    "Erfinder des Radios", // 无线电发明者
    "Nationalistenführer", // 民族主义领袖
    "Psychologe", // 心理学家
    "Stellvertretender Regierungschef", // 副总理
    "Revolutionärin der späten Qing", // 清末女革命家
    "Volkskommissar des Äußeren", // 外交人民委员
    "Tänzerin", // 舞女
    "Cellist", // 大提琴家
    "Notenbankpräsident", // 国家银行行长
    "Revolutionsführer", // 革命领袖
    "Kernphysiker", // 核物理学家
    "Staatsführer", // 领导人
    "Indonesische Vorkämpferin der Frauenrechte", // 印尼女权先驱
    "Erste Frau im Parlament", // 首位女议员
    "Unabhängigkeitskämpfer", // 独立运动家
    "Hinduistischer Weiser", // 印度教圣者
    "Fünf-Sterne-General", // 五星上将
    "Arbeitsministerin", // 劳工部长
    "Hindi-Schriftsteller", // 印地语作家
    "Geophysiker", // 地球物理学家
    "Unternehmer", // 企业家
    "Chef der Provisorischen Regierung", // 临时政府总理
    "Entdecker des Penicillins", // 青霉素发现者
    "Moderner Schriftsteller", // 现代文学家
    "Luftmarschall", // 空军上将
    "Raketeningenieur", // 火箭工程师
    "Libanesischer Dichter", // 黎巴嫩诗人
    "Deutschsprachiger Schriftsteller", // 德语作家
    "Modedesigner", // 时装设计师
    "Botschafter bei den Vereinten Nationen", // 驻联合国代表
    "Aserbaidschanischer Komponist", // 阿塞拜疆作曲家
    "Leningrader Parteisekretär", // 列宁格勒州委书记
    "Bergsteiger", // 登山家
    "Volkskommissar für Schwerindustrie", // 重工业人民委员
    "Oberbefehlshaber der Volksbefreiungsarmee", // 人民解放军总司令
    "Pianist", // 钢琴家
    "Kapuziner", // 嘉布遣会修士
    "Künstler", // 艺术家
    "Feministische Politikerin", // 女权政治家
    "General", // 大将
    "Angloamerikanischer Dichter", // 英美诗人
    "Theoretiker", // 理论家
    "Vater der Europäischen Union", // 欧洲联盟之父
    "Anführer der ukrainischen Revolutionsarmee", // 乌克兰革命军领袖
    "Staatsoberhaupt", // 元首
    "Komiker", // 喜剧演员
    "Krimiautor", // 推理小说家
    "Tangosänger", // 探戈歌手
    "Filmregisseur", // 电影导演
    "Marxistischer Philosoph", // 马克思主义哲学家
    "Vater der Verfassung", // 宪法之父
    "Entdecker des Insulins", // 胰岛素发现者
    "Schachspieler", // 国际象棋棋手
    "Gitarrist", // 吉他演奏家
    "Tschetnik-Führer", // 切特尼克领袖
    "Wing-Chun-Großmeister", // 咏春拳宗师
    "Franziskanerpater", // 方济各会神父
    "Stellvertreter des Führers der NSDAP", // 纳粹党副元首
    "Peking-Oper-Künstler", // 京剧表演艺术家
    "Gründer von Panasonic", // 松下电器创办人
    "Vater der Kybernetik", // 控制论之父
    "Diplomat", // 外交官
    "FBI-Direktor", // 联邦调查局局长
    "Baseballspieler", // 棒球运动员
    "Kommunistenführer", // 共产党领袖
    "Chefideologe", // 意识形态主管
    "Erster UN-Generalsekretär", // 首任联合国秘书长
    "Faschistenführer", // 法西斯联盟领袖
    "Langstreckenläufer", // 长跑运动员
    "Indonesischer Nationalheld", // 印尼民族英雄
    "Pilotin", // 女飞行员
    "Großmufti von Jerusalem", // 耶路撒冷大穆夫提
    "Mönch", // 僧人
    "Gesundheitsminister", // 卫生大臣
    "Ministerpräsident des Staatsrats", // 国务院总理
    "Algerischer Nationalist", // 阿尔及利亚民族主义者
    "Grafiker", // 版画家
    "Sängerin", // 女歌唱家
    "Moderner Schriftsteller", // 现代作家
    "Volkskommissar des Innern", // 内务人民委员
    "Jazzmusiker", // 爵士音乐家
    "Russisch-amerikanischer Schriftsteller", // 俄裔美国作家
    "Nationaldichter Bangladeschs", // 孟加拉国民诗人
    "Tennisspielerin", // 女网球运动员
    "Widerstandsführer", // 抵抗运动领袖
    "Theoretischer Physiker", // 理论物理学家
    "Nigerianische Frauenrechtlerin", // 尼日利亚女权活动家
    "Reichsführer SS", // 党卫队全国领袖
    "Animationsproduzent", // 动画制片人
    "Pilot", // 飞行员
    "Wissenschaftsphilosoph", // 科学哲学家
    "Regisseurin", // 女导演
    "Generalmajor", // 少将
    "Kurdenführer", // 库尔德领袖
    "Paläoanthropologe", // 古人类学家
    "Gründer der Syrischen Sozial-Nationalistischen Partei", // 叙利亚社会民族党缔造者
    "Hoher SS-Offizier", // 党卫队高级官员
    "Vater der Atombombe", // 原子弹之父
    "Architekturwissenschaftler", // 建筑学家
    "Oberster Führer", // 最高领导人
    "Gesundheitsminister", // 卫生部长
    "Existenzialistischer Philosoph", // 存在主义哲学家
    "Moderner Komponist", // 现代作曲家
    "UN-Generalsekretär", // 联合国秘书长
    "Hockeyspieler", // 曲棍球运动员
    "Lutherischer Pastor", // 路德宗牧师
    "Gründer von Honda", // 本田公司创办人
    "Informatiker", // 计算机科学家
    "Mangaka", // 漫画家
    "Schauspieler", // 演员
    "Meeresbiologe", // 海洋生物学家
    "Europäischer Föderalist", // 欧洲联邦主义者
    "Oberst", // 上校
    "Analytischer Philosoph", // 分析哲学家
    "Kosmetikunternehmerin", // 化妆品企业家
    "Senator", // 参议员
    "Nigerianischer Politiker", // 尼日利亚政治家
    "Neurobiologe", // 神经生物学家
    "Präsident Ghanas", // 加纳总统
    "Jazzgitarrist", // 爵士吉他手
    "Gründer der Baath-Partei", // 复兴党缔造者
    "Humanist", // 人道主义者
    "Stummfilmschauspielerin", // 默片女演员
    "Meeresforscher", // 海洋探险家
    "Astrophysiker", // 天体物理学家
    "General der Volksarmee", // 人民军大将
    "Kinderarzt", // 儿科医生
    "Raumfahrtwissenschaftler", // 航天科学家
    "Experimentalphysiker", // 实验物理学家
    "Vater der Informatik", // 计算机科学之父
    "Konservativer Politiker", // 保守党政治家
    "Syrische Sängerin", // 叙利亚女歌手
    "Marathonläufer", // 马拉松运动员
    "Bürgerrechtler", // 民权运动者
    "Leichtathlet", // 田径运动员
    "Kurier im Widerstand", // 地下信使
    "Sherpa-Bergsteiger", // 夏尔巴登山家
    "Virologe", // 病毒学家
    "Unabhängigkeitsführer", // 独立领袖
    "Fußballspieler", // 足球运动员
    "Jazzsängerin", // 女爵士歌手
    "Sänger", // 歌手
    "Sängerin", // 女歌手
    "Vater der Informationstheorie", // 信息论之父
    "Molekularbiologe", // 分子生物学家
    "Chinesisch-amerikanischer Architekt", // 华裔美国建筑师
    "Nigerianischer Künstler", // 尼日利亚艺术家
    "Erzbischof von San Salvador", // 圣萨尔瓦多大主教
    "Meister des Xiangsheng", // 相声大师
    "Drusenführer im Libanon", // 黎巴嫩德鲁兹派领袖
    "Leichtathletin", // 女田径运动员
    "Raumfahrtmathematikerin", // 航天数学家
    "Evangelist", // 福音布道家
    "First Lady", // 第一夫人
    "Radrennfahrer", // 自行车运动员
    "Präsident Bangladeschs", // 孟加拉国总统
    "Sitarspieler", // 西塔琴演奏家
    "Gesangsstar der Republikzeit", // 民国女歌星
    "Moderne Schriftstellerin", // 现代女作家
    "Anführer des Mau-Mau-Aufstands", // 茅茅起义领袖
    "Widerstandskämpfer gegen die Nazis", // 反纳粹活动家
    "Präsident Tansanias", // 坦桑尼亚总统
    "Generalsekretär der Kommunistischen Partei", // 共产党总书记
    "Erzbischof von Uganda", // 乌干达大主教
    "Senegalesischer Regisseur", // 塞内加尔导演
    "Syrischer Dichter", // 叙利亚诗人
    "Psychiater", // 精神病学家
    "Premierminister Singapurs", // 新加坡总理
    "Anthropologe", // 人类学家
    "Wuxia-Romanautor", // 武侠小说家
    "Anführer der Unabhängigkeitsbewegung Guinea-Bissaus", // 几内亚比绍独立运动领袖
    "Indonesischer Schriftsteller", // 印尼作家
    "Kambodschanischer Machthaber", // 柬埔寨领导人
    "Justizminister", // 司法部长
    "Kolumbianischer Schriftsteller", // 哥伦比亚作家
    "Präsident des Europäischen Parlaments", // 欧洲议会议长
    "Libanesische Sängerin", // 黎巴嫩女歌手
    "Musiker", // 音乐人
    "Bürgerrechtsführer", // 民权运动领袖
    "Malaysischer Schauspieler", // 马来西亚演员
    "Senegalesische Schriftstellerin", // 塞内加尔女作家
    "Tagebuchschreiberin", // 日记作者
    "Journalistin", // 女记者
    "Präsident des Staates Palästina", // 巴勒斯坦国总统
    "Armenischer Schauspieler", // 亚美尼亚演员
    "Philosoph der Dekonstruktion", // 解构主义哲学家
    "Ringer", // 摔跤运动员
    "Astronaut", // 宇航员
    "Kenianischer Politiker", // 肯尼亚政治家
    "Vater des Hybridreises", // 杂交水稻之父
    "Nigerianischer Schriftsteller", // 尼日利亚作家
    "Countrysänger", // 乡村歌手
    "Kolumbianischer Maler", // 哥伦比亚画家
    "Äthiopischer Langstreckenläufer", // 埃塞俄比亚长跑运动员
    "Koreanisch-amerikanischer Künstler", // 韩裔美国艺术家
    "Äthiopischer Marathonläufer", // 埃塞俄比亚马拉松运动员
    "Äthiopischer Maler", // 埃塞俄比亚画家
    "Rocksänger", // 摇滚歌手
    "Rennfahrer", // 赛车手
    "Mosambikanischer Maler", // 莫桑比克画家
    "Kenianischer Schriftsteller", // 肯尼亚作家
    "Nigerianischer Musiker", // 尼日利亚音乐家
    "Musiker", // 音乐家
    "Anti-Mafia-Richter", // 反黑手党法官
    "Malischer Musiker", // 马里音乐家
    "Kenianische Umweltaktivistin", // 肯尼亚环保活动家
    "Sänger", // 歌唱家
    "Kampfkünstler", // 武术家
    "Palästinensischer Dichter", // 巴勒斯坦诗人
    "Kapverdische Sängerin", // 佛得角女歌手
    "Boxer", // 拳击手
    "Ghanaische Schriftstellerin", // 加纳女作家
    "Libyscher Machthaber", // 利比亚领导人
    "Gitarrist", // 吉他手
    "Atmosphärenchemiker", // 大气化学家
    "Elektronikmusiker", // 电子音乐家
    "Nigerianische Schriftstellerin", // 尼日利亚女作家
    "Cellistin", // 女大提琴家
    "Jamaikanischer Reggaesänger", // 牙买加雷鬼歌手
    "Nordirischer Fußballspieler", // 北爱尔兰足球运动员
    "Ugandischer Hürdenläufer", // 乌干达跨栏运动员
    "Präsident Burkina Fasos", // 布基纳法索总统
    "Astronautin", // 女宇航员
    "Mitgründer von Apple", // 苹果公司创办人
    "Popsänger", // 流行歌手
    "Rockmusiker", // 摇滚音乐人
    "Kenianischer Marathonläufer", // 肯尼亚马拉松运动员
    "Geschichtenerzähler", // 说书人
    "Steinwerkzeugmacher", // 制石人
    "Wanderhändler", // 交换货物的行商
    "Jugendlicher", // 青少年
    "Kadett der Militärakademie Baoding", // 保定军校学生
    "Offiziersschüler in Japan", // 留日陆军学生
    "Offizier der Revolutionsarmee", // 革命军军官
    "Kommandant der Whampoa-Akademie", // 黄埔军校校长
    "Oberbefehlshaber der Nationalen Revolutionsarmee", // 国民革命军总司令
    "Vorsitzender der Nationalregierung", // 国民政府主席
    "Vorsitzender der Militärkommission", // 军事委员会委员长
    "Präsident der Republik China", // 中华民国总统
    "Gelehrter", // 学者
    "Prinzessin", // 公主
    "Anwalt", // 律师
    "Übriges Ostasien", // 东亚其他
    "Nordkorea", // 朝鲜
    "Südkorea", // 韩国
    "Laos", // 老挝
    "Thailand", // 泰国
    "Indonesien", // 印度尼西亚
    "Malaysia", // 马来西亚
    "Uganda", // 乌干达
    "Tansania", // 坦桑尼亚
    "Ruanda", // 卢旺达
    "Burundi", // 布隆迪
    "Aksum", // 阿克苏姆
    "Türkei", // 土耳其
    "Algerien", // 阿尔及利亚
    "Libyen", // 利比亚
    "Bangladesch", // 孟加拉国
    "Sri Lanka", // 斯里兰卡
    "Australien", // 澳大利亚
    "Polynesien", // 波利尼西亚
    "Belarus", // 白俄罗斯
    "Slowakei", // 斯洛伐克
    "Guatemala", // 危地马拉
    "Honduras", // 洪都拉斯
    "Nicaragua", // 尼加拉瓜
    "Haiti", // 海地
    "Dominikanische Republik", // 多米尼加
    "Bolivien", // 玻利维亚
    "Ecuador", // 厄瓜多尔
    "Jordanien", // 约旦
    "Israel", // 以色列
    "Saudi-Arabien", // 沙特阿拉伯
    "Jemen", // 也门
    "Oman", // 阿曼
    "Afghanistan", // 阿富汗
    "Nigeria", // 尼日利亚
    "Ghana", // 加纳
    "Elfenbeinküste", // 科特迪瓦
    "Benin", // 贝宁
    "Mali", // 马里
    "Niger", // 尼日尔
    "Burkina Faso", // 布基纳法索
    "Senegal", // 塞内加尔
    "Altsteinzeit", // 旧石器时代
    "Jungsteinzeit", // 新石器时代
    "Vorgeschichte", // 史前时期
    "Xia-Dynastie", // 夏代
    "Shang-Dynastie", // 商代
    "Westliche Zhou", // 西周
    "Östliche Zhou", // 东周
    "Qin-Dynastie", // 秦代
    "Westliche Han", // 西汉
    "Xin-Dynastie", // 新朝
    "Östliche Han", // 东汉
    "Drei Reiche", // 三国时期
    "Westliche Jin", // 西晋
    "Östliche Jin und Sechzehn Reiche", // 东晋十六国
    "Südliche und Nördliche Dynastien", // 南北朝
    "Sui-Dynastie", // 隋代
    "Tang-Dynastie", // 唐代
    "Fünf Dynastien und Zehn Reiche", // 五代十国
    "Song-Dynastie", // 宋代
    "Yuan-Dynastie", // 元代
    "Ming-Dynastie", // 明代
    "Qing-Dynastie", // 清代
    "Republikzeit", // 民国时期
    "Gegenwart", // 现代
    "Jōmon-Zeit", // 绳文时代
    "Yayoi-Zeit", // 弥生时代
    "Kofun-Zeit", // 古坟时代
    "Asuka-Zeit", // 飞鸟时代
    "Nara-Zeit", // 奈良时代
    "Heian-Zeit", // 平安时代
    "Kamakura-Zeit", // 镰仓时代
    "Muromachi-Zeit", // 室町时代
    "Azuchi-Momoyama-Zeit", // 安土桃山时代
    "Edo-Zeit", // 江户时代
    "Meiji-Zeit", // 明治时代
    "Taishō-Zeit", // 大正时代
    "Shōwa-Zeit", // 昭和时代
    "Heisei-Zeit", // 平成时代
    "Reiwa-Zeit", // 令和时代
    "Gojoseon", // 古朝鲜时期
    "Drei Reiche Koreas", // 三国时代
    "Vereinigtes Silla", // 统一新罗时期
    "Japanische Kolonialherrschaft", // 日本殖民时期
    "Văn Lang", // 文郎国时期
    "Chinesische Herrschaft", // 北属时期
    "Ngô-, Đinh- und Frühe Lê-Dynastie", // 吴丁前黎三朝
    "Lý-Dynastie", // 李朝
    "Trần-Dynastie", // 陈朝
    "Hồ-Dynastie und Ming-Herrschaft", // 胡朝与属明时期
    "Späte Lê-Dynastie", // 后黎朝
    "Tây-Sơn-Dynastie", // 西山朝
    "Nguyễn-Dynastie", // 阮朝
    "Französische Herrschaft", // 法属时期
    "Pyu-Stadtstaaten", // 骠国时期
    "Königreich Pagan", // 蒲甘王朝
    "Zeit der rivalisierenden Staaten", // 诸国并立时期
    "Taungu-Dynastie", // 东吁王朝
    "Konbaung-Dynastie", // 贡榜王朝
    "Britische Herrschaft", // 英属时期
    "Funan und Chenla", // 扶南与真腊时期
    "Khmer-Reich", // 吴哥王朝
    "Nach-Angkor-Zeit", // 后吴哥时期
    "Französisches Protektorat", // 法国保护时期
    "Unabhängiges Königreich", // 独立王国时期
    "Kriegsjahre", // 战乱时期
    "Chenla", // 真腊时期
    "Lan Xang", // 澜沧王国
    "Drei Königreiche von Laos", // 三国分立时期
    "Unabhängiges Königreich", // 王国独立时期
    "Dvaravati", // 堕罗钵底时期
    "Königreich Sukhothai", // 素可泰王朝
    "Königreich Ayutthaya", // 阿瑜陀耶王朝
    "Königreich Thonburi", // 吞武里王朝
    "Rattanakosin-Zeit", // 曼谷王朝
    "Konstitutionelle Monarchie", // 君主立宪时期
    "Vorkoloniale Zeit", // 前殖民时期
    "Spanische Kolonialzeit", // 西班牙殖民时期
    "Amerikanische Herrschaft", // 美国统治时期
    "Republik", // 共和国时期
    "Indisierte Königreiche", // 印度化王国时期
    "Srivijaya", // 室利佛逝时期
    "Königreich Singhasari", // 新柯沙里王朝
    "Majapahit", // 满者伯夷时期
    "Islamische Sultanate", // 伊斯兰苏丹国时期
    "Niederländische Kolonialzeit", // 荷兰殖民时期
    "Japanische Besatzung", // 日占时期
    "Langkasuka", // 狼牙修时期
    "Sultanat Malakka", // 马六甲王朝
    "Portugiesische und niederländische Herrschaft", // 葡荷殖民时期
    "Britische Kolonialzeit", // 英国殖民时期
    "Eisenzeit", // 铁器时代
    "Bunyoro und Buganda", // 布尼奥罗与布干达王国时期
    "Britisches Protektorat", // 英国保护国时期
    "Seit der Unabhängigkeit", // 独立后时期
    "Swahili-Stadtstaaten", // 斯瓦希里城邦时期
    "Portugiesische Zeit", // 葡萄牙时期
    "Omanische Herrschaft", // 阿曼统治时期
    "Kolonialherrschaft", // 殖民统治时期
    "Königreich Ruanda", // 卢旺达王国时期
    "Deutsche Kolonialzeit", // 德国殖民时期
    "Belgische Herrschaft", // 比利时统治时期
    "Königreich Burundi", // 布隆迪王国时期
    "Deutsche und belgische Herrschaft", // 德国与比利时统治时期
    "Frühe Unabhängigkeit", // 独立初期
    "Bürgerkrieg", // 内战时期
    "Vor-Aksumitische Zeit", // 前阿克苏姆时期
    "Königreich Aksum", // 阿克苏姆王国时期
    "Zagwe-Dynastie", // 扎格维王朝
    "Salomonische Dynastie", // 所罗门王朝
    "Zeit der Fürsten", // 王子时代
    "Erneuerung des Kaiserreichs", // 帝国复兴时期
    "Derg-Zeit", // 德格时期
    "Hethiterreich", // 赫梯王国时期
    "Phrygien und Lydien", // 弗里吉亚与吕底亚时期
    "Persische und hellenistische Zeit", // 波斯与希腊化时期
    "Römische Herrschaft", // 罗马统治时期
    "Byzantinische Zeit", // 拜占庭时期
    "Seldschukenzeit", // 塞尔柱时期
    "Frühdynastische Zeit und Altes Reich", // 早王朝与古王国时期
    "Erste Zwischenzeit und Mittleres Reich", // 第一中间期与中王国时期
    "Zweite Zwischenzeit", // 第二中间期
    "Neues Reich", // 新王国时期
    "Dritte Zwischenzeit und Spätzeit", // 第三中间期与后期埃及
    "Ptolemäische und römische Zeit", // 托勒密与罗马时期
    "Arabische Herrschaft", // 阿拉伯统治时期
    "Fatimiden und Ayyubiden", // 法蒂玛与阿尤布王朝
    "Mamluken- und Osmanenzeit", // 马穆鲁克与奥斯曼时期
    "Dynastie Muhammad Alis", // 穆罕默德·阿里王朝
    "Königreich Kerma", // 早期库施王国时期
    "Ägyptische Herrschaft", // 埃及统治时期
    "Königreich Kusch", // 库施王国
    "Nubische Königreiche", // 努比亚诸王国时期
    "Sultanat Funj", // 芬吉苏丹国
    "Türkisch-ägyptische Herrschaft", // 土耳其—埃及统治时期
    "Mahdistenstaat", // 马赫迪国家时期
    "Anglo-ägyptisches Kondominium", // 英埃共管时期
    "Königreich Mauretanien", // 毛里塔尼亚王国
    "Berberkönigreiche", // 柏柏尔诸国时期
    "Arabische Eroberung und Idrisiden", // 阿拉伯征服与伊德里斯时期
    "Berberdynastien", // 柏柏尔诸王朝时期
    "Saadier-Dynastie", // 萨阿德王朝
    "Alawiden-Dynastie", // 阿拉维王朝
    "Französisches und spanisches Protektorat", // 法国与西班牙保护时期
    "Königreich Numidien", // 努米底亚王国
    "Vandalen und Byzantiner", // 汪达尔与拜占庭时期
    "Arabische und berberische Dynastien", // 阿拉伯与柏柏尔诸王朝时期
    "Osmanische Herrschaft", // 奥斯曼统治时期
    "Französische Kolonialzeit", // 法国殖民时期
    "Karthagische Zeit", // 迦太基时期
    "Kyrene und Karthago", // 昔兰尼与迦太基时期
    "Italienische Kolonialzeit", // 意大利殖民时期
    "Königreich Libyen", // 利比亚王国时期
    "Gaddafi-Zeit", // 卡扎菲时期
    "Harappa-Kultur", // 哈拉帕文明
    "Vedische Zeit", // 吠陀时期
    "Mahajanapadas", // 十六雄国时期
    "Maurya-Reich", // 孔雀王朝
    "Zeit der rivalisierenden Königreiche", // 列国并立时期
    "Gupta-Reich", // 笈多王朝
    "Nach-Gupta-Königreiche", // 后笈多诸国时期
    "Sultanat Delhi", // 德里苏丹国
    "Mogulreich", // 莫卧儿帝国
    "Britische Herrschaft", // 英国统治时期
    "Britisch-Indien", // 英属印度时期
    "Sangam-Zeit", // 桑伽姆时期
    "Kalabhra- und Pallava-Zeit", // 卡拉布拉与帕拉瓦时期
    "Chola-Dynastie", // 朱罗王朝
    "Pandya-Dynastie", // 潘地亚王朝
    "Vijayanagar-Reich", // 毗奢耶那伽罗帝国
    "Nayak-Zeit", // 纳耶克时期
    "Satavahana-Dynastie", // 百乘王朝
    "Vakataka-Dynastie", // 伐卡塔卡王朝
    "Chalukya- und Rashtrakuta-Zeit", // 遮娄其与拉什特拉库塔时期
    "Yadava- und Kakatiya-Zeit", // 雅达瓦与卡卡提亚时期
    "Bahmani- und Dekkan-Sultanate", // 巴赫曼尼与德干诸苏丹国时期
    "Mogulherrschaft", // 莫卧儿统治时期
    "Mogul- und Nizam-Zeit", // 莫卧儿与尼扎姆时期
    "Indo-griechische und Kuschan-Zeit", // 印度-希腊与贵霜时期
    "Hephthaliten und Regionalreiche", // 嚈哒与诸王国时期
    "Ghaznawiden und Sultanat Delhi", // 伽色尼与德里苏丹国时期
    "Durrani- und Sikh-Herrschaft", // 杜兰尼与锡克统治时期
    "Pala- und Sena-Dynastie", // 波罗与犀那王朝
    "Sultanate Delhi und Bengalen", // 德里与孟加拉苏丹国时期
    "Ostpakistan", // 东巴基斯坦时期
    "Licchavi-Dynastie", // 李查维王朝
    "Thakuri-Zeit", // 塔库里时期
    "Malla-Dynastie", // 马拉王朝
    "Shah-Dynastie", // 沙阿王朝
    "Herrschaft der Rana", // 拉纳家族统治时期
    "Anuradhapura-Zeit", // 阿努拉德普勒时期
    "Chola-Herrschaft und Polonnaruwa", // 朱罗统治与波隆纳鲁沃时期
    "Geteilte Königreiche", // 王国分立时期
    "Portugiesische Kolonialzeit", // 葡萄牙殖民时期
    "Zeit der Aborigines", // 原住民时期
    "Goldrausch", // 淘金热时期
    "Föderation", // 联邦时期
    "Frühe Māori-Zeit", // 毛利早期
    "Klassische Māori-Zeit", // 毛利古典时期
    "Europäischer Kontakt", // 欧洲接触时期
    "Kolonialzeit", // 殖民地时期
    "Dominion", // 自治领时期
    "Lapita-Zeit", // 拉皮塔时期
    "Ostpolynesische Ausbreitung", // 东波利尼西亚扩散时期
    "Römisches Britannien", // 罗马不列颠时期
    "Angelsächsische Zeit", // 盎格鲁-撒克逊时期
    "Normannen und Plantagenets", // 诺曼与金雀花王朝
    "Tudorzeit", // 都铎王朝
    "Stuartzeit", // 斯图亚特王朝
    "Hannoversche Zeit", // 汉诺威王朝
    "Viktorianisches Zeitalter", // 维多利亚时代
    "Edwardianische Zeit", // 爱德华时代
    "Weltkriege", // 世界大战时期
    "Frühchristliches Irland", // 早期基督教时期
    "Normannische Invasion", // 诺曼入侵时期
    "Königreich Irland", // 爱尔兰王国时期
    "Vereinigtes Königreich", // 联合王国时期
    "Irischer Freistaat", // 自由邦时期
    "Ostslawische Stämme", // 东斯拉夫部落时期
    "Kiewer Rus", // 基辅罗斯时期
    "Mongolenherrschaft", // 蒙古统治时期
    "Großfürstentum Moskau", // 莫斯科大公国
    "Zarentum Russland", // 沙皇俄国
    "Russisches Kaiserreich", // 俄罗斯帝国
    "Sowjetzeit", // 苏维埃时期
    "Skythenzeit", // 斯基泰时期
    "Sarmatenzeit", // 萨尔马提亚时期
    "Völkerwanderung", // 民族大迁徙时期
    "Litauische und polnische Herrschaft", // 立陶宛与波兰统治时期
    "Kosaken-Hetmanat", // 哥萨克国时期
    "Russische Zarenherrschaft", // 俄罗斯帝国统治时期
    "Revolution und Sowjetzeit", // 革命与苏维埃时期
    "Fürstentum Polozk", // 波洛茨克公国
    "Großfürstentum Litauen", // 立陶宛大公国时期
    "Polen-Litauen", // 波兰—立陶宛联邦时期
    "Germanische Stämme", // 日耳曼部落时期
    "Frankenreich", // 法兰克王国
    "Zeit der Fürstentümer", // 诸侯割据时期
    "Deutsches Kaiserreich", // 德意志帝国
    "Weimarer Republik", // 魏玛共和国
    "NS-Herrschaft", // 纳粹统治时期
    "Westslawische Stämme", // 西斯拉夫部落时期
    "Piasten-Dynastie", // 皮亚斯特王朝
    "Jagiellonen-Dynastie", // 雅盖隆王朝
    "Teilungen Polens", // 瓜分时期
    "Zweite Republik", // 第二共和国
    "Deutsche und sowjetische Besatzung", // 德苏占领时期
    "Volksrepublik", // 人民共和国时期
    "Slawische Stämme", // 斯拉夫部落时期
    "Großmähren", // 大摩拉维亚时期
    "Herzogtum Böhmen", // 波希米亚公国时期
    "Königreich Böhmen", // 波希米亚王国时期
    "Habsburgerherrschaft", // 哈布斯堡统治时期
    "Erste Republik", // 第一共和国
    "Deutsche Besatzung", // 德占时期
    "Nachkriegs- und sozialistische Zeit", // 战后与社会主义时期
    "Bairische und fränkische Herrschaft", // 巴伐利亚与法兰克统治时期
    "Babenberger", // 巴本贝格王朝
    "Habsburger", // 哈布斯堡王朝
    "Anschluss", // 德奥合并时期
    "Hunnen und Awaren", // 匈人与阿瓦尔时期
    "Landnahme der Magyaren", // 马扎尔定居时期
    "Königreich Ungarn", // 匈牙利王国时期
    "Osmanische Besatzung", // 奥斯曼占领时期
    "Regentschaft", // 摄政王国时期
    "Dakien", // 达契亚时期
    "Walachei und Moldau", // 瓦拉几亚与摩尔达维亚公国
    "Osmanische Oberhoheit", // 奥斯曼宗主时期
    "Fürstentum und Königreich Rumänien", // 联合公国与王国时期
    "Sozialistische Zeit", // 社会主义时期
    "Slawische Besiedlung", // 斯拉夫定居时期
    "Nemanjiden-Dynastie", // 尼曼雅王朝
    "Fürstentum und Königreich Serbien", // 塞尔维亚公国与王国时期
    "Jugoslawien", // 南斯拉夫时期
    "Tschechoslowakei", // 捷克斯洛伐克时期
    "Slowakischer Staat", // 斯洛伐克国时期
    "Fränkische Zeit", // 法兰克时期
    "Heiliges Römisches Reich", // 神圣罗马帝国时期
    "Burgundische und habsburgische Niederlande", // 勃艮第与哈布斯堡尼德兰时期
    "Achtzigjähriger Krieg", // 八十年战争时期
    "Republik der Vereinigten Niederlande", // 荷兰共和国
    "Französische Herrschaft", // 法国统治时期
    "Königreich der Niederlande", // 尼德兰王国
    "Alemannen und Burgunder", // 阿勒曼尼与勃艮第时期
    "Alte Eidgenossenschaft", // 旧瑞士邦联
    "Helvetische Republik", // 赫尔维蒂共和国
    "Restaurationszeit", // 邦联复兴时期
    "Bundesstaat", // 联邦国家时期
    "Westgotische Zeit", // 西哥特时期
    "Reconquista", // 收复失地运动时期
    "Katholische Könige", // 天主教双王时期
    "Bourbonen", // 波旁王朝
    "Zweite Republik und Bürgerkrieg", // 第二共和国与内战时期
    "Franco-Zeit", // 佛朗哥时期
    "Sueben und Westgoten", // 苏维汇与西哥特时期
    "Maurische Herrschaft und Reconquista", // 摩尔人统治与收复失地时期
    "Burgundische Dynastie", // 勃艮第王朝
    "Haus Avis", // 阿维斯王朝
    "Iberische Union", // 伊比利亚联合时期
    "Haus Braganza", // 布拉干萨王朝
    "Minoisches Kreta", // 克里特文明
    "Mykenische Kultur", // 迈锡尼文明
    "Dunkle Jahrhunderte", // 希腊黑暗时代
    "Archaische Zeit", // 古风时期
    "Klassische Zeit", // 古典时期
    "Hellenismus", // 希腊化时期
    "Neuzeitliches Griechenland", // 近代希腊时期
    "Besatzung und Bürgerkrieg", // 占领与内战时期
    "Thrakische Zeit", // 色雷斯时期
    "Römische und byzantinische Herrschaft", // 罗马与拜占庭统治时期
    "Erstes Bulgarisches Reich", // 第一保加利亚帝国
    "Byzantinische Herrschaft", // 拜占庭统治时期
    "Zweites Bulgarisches Reich", // 第二保加利亚帝国
    "Fürstentum und Königreich Bulgarien", // 保加利亚公国与王国时期
    "Illyrische Zeit", // 伊利里亚时期
    "Mittelalterliche Fürstentümer", // 中世纪诸公国时期
    "Unabhängigkeit und Königreich", // 独立与王国时期
    "Etruskische Zeit", // 伊特鲁里亚时期
    "Römische Republik", // 罗马共和国
    "Römisches Reich", // 罗马帝国
    "Germanische Königreiche", // 蛮族王国时期
    "Mittelalterliche Staaten", // 中世纪诸国时期
    "Renaissance", // 文艺复兴时期
    "Fremdherrschaft", // 外国霸权时期
    "Risorgimento", // 复兴运动时期
    "Königreich Italien", // 意大利王国
    "Faschistische Zeit", // 法西斯时期
    "Gallien", // 高卢时期
    "Römisches Gallien", // 罗马高卢时期
    "Merowinger und Karolinger", // 墨洛温与加洛林王朝
    "Kapetinger", // 卡佩王朝
    "Valois", // 瓦卢瓦王朝
    "Revolution und Napoleon", // 大革命与拿破仑时期
    "Restauration und Julimonarchie", // 复辟与七月王朝时期
    "Zweite Republik und Zweites Kaiserreich", // 第二共和国与第二帝国
    "Dritte Republik", // 第三共和国
    "Zweiter Weltkrieg", // 二战时期
    "Nachkriegsrepublik", // 战后共和国时期
    "Olmekenzeit", // 奥尔梅克时期
    "Teotihuacán-Zeit", // 特奥蒂瓦坎时期
    "Spätklassik und Tolteken", // 古典晚期与托尔特克时期
    "Aztekenzeit", // 阿兹特克时期
    "Neuspanien", // 新西班牙时期
    "Unabhängigkeit und Staatsgründung", // 独立与建国时期
    "Porfiriat", // 波菲里奥时期
    "Revolution", // 革命时期
    "Präklassische Maya", // 前古典玛雅时期
    "Klassische Maya", // 古典玛雅时期
    "Postklassische Maya", // 后古典玛雅时期
    "Unabhängigkeit und Föderation", // 独立与联邦时期
    "Zeit der Republiken", // 诸共和国时期
    "Taíno-Zeit", // 泰诺人时期
    "Unabhängigkeitskrieg", // 独立战争时期
    "Amerikanische Besatzung", // 美国占领时期
    "Nachrevolutionäre Zeit", // 革命后时期
    "Französisches Saint-Domingue", // 法属圣多明各时期
    "Duvalier-Zeit", // 杜瓦利埃时期
    "Haitianische Herrschaft", // 海地统治时期
    "Trujillo-Zeit", // 特鲁希略时期
    "Zeit nach der Befreiung", // 解放后时期
    "Indigene Kulturen", // 原住民诸文化时期
    "Frühe Republik", // 建国初期
    "Bürgerkrieg und Reconstruction", // 内战与重建时期
    "Gilded Age", // 镀金时代
    "Archaische Periode", // 古代期
    "Woodland-Periode", // 林地期
    "Mississippi-Kultur", // 密西西比时期
    "Neufrankreich", // 新法兰西时期
    "Britisch-Nordamerika", // 英属北美时期
    "Indigene Nationen", // 原住民部落时期
    "Kaiserreich Brasilien", // 巴西帝国
    "Vargas-Zeit", // 瓦加斯时期
    "Demokratische Republik", // 民主共和国时期
    "Militärherrschaft", // 军政府时期
    "Neue Republik", // 新共和国时期
    "Caral-Kultur", // 卡拉尔文明
    "Chavín-Kultur", // 查文文化时期
    "Moche und Nazca", // 莫切与纳斯卡时期
    "Wari-Reich", // 瓦里帝国时期
    "Chimú-Reich", // 奇穆王国时期
    "Inkareich", // 印加帝国
    "Tiwanaku", // 蒂瓦纳库时期
    "Aymara-Königreiche", // 艾马拉诸王国时期
    "Inkaherrschaft", // 印加统治时期
    "Nach der Nationalen Revolution", // 民族革命后时期
    "Formative Periode", // 形成期
    "Periode der regionalen Entwicklung", // 区域发展时期
    "Integrationsperiode", // 整合时期
    "Großkolumbien", // 大哥伦比亚时期
    "San-Agustín-Kultur", // 圣奥古斯丁文化时期
    "Muisca-Zeit", // 穆伊斯卡时期
    "Unabhängigkeit und Großkolumbien", // 独立与大哥伦比亚时期
    "La Violencia", // 暴力时期
    "Herrschaft der nördlichen Inka", // 印加北部统治时期
    "Pinochet-Zeit", // 皮诺切特时期
    "Uruk-Zeit", // 乌鲁克时期
    "Sumer und Akkad", // 苏美尔与阿卡德时期
    "Babylonische Zeit", // 巴比伦时期
    "Neuassyrische und neubabylonische Zeit", // 新亚述与新巴比伦时期
    "Parther- und Sassanidenzeit", // 帕提亚与萨珊时期
    "Arabische Kalifate", // 阿拉伯哈里发时期
    "Mongolische und türkische Dynastien", // 蒙古及突厥诸王朝时期
    "Britisches Mandat und Königreich", // 英国托管与王国时期
    "Stadtstaaten der Bronzezeit", // 青铜时代城邦时期
    "Aramäerstaaten", // 阿拉米诸国时期
    "Assyrische, babylonische und persische Herrschaft", // 亚述、巴比伦与波斯统治时期
    "Fatimiden und Seldschuken", // 法蒂玛与塞尔柱时期
    "Ayyubiden und Mamluken", // 阿尤布与马穆鲁克时期
    "Französisches Mandat", // 法国托管时期
    "Phönizische Zeit", // 腓尼基时期
    "Kreuzfahrer und Mamluken", // 十字军与马穆鲁克时期
    "Unabhängige Republik", // 独立共和国时期
    "Ammon und Moab", // 亚扪与摩押诸国时期
    "Nabatäerreich", // 纳巴泰王国
    "Haschemitisches Königreich", // 哈希姆王朝时期
    "Kanaanitische Stadtstaaten", // 迦南城邦时期
    "Königreiche Israel und Juda", // 以色列与犹大王国时期
    "Babylonische, persische und hellenistische Zeit", // 巴比伦、波斯与希腊化时期
    "Hasmonäerreich", // 哈斯蒙尼王朝
    "Britisches Mandat", // 英国托管时期
    "Jordanische und ägyptische Verwaltung", // 约旦与埃及管辖时期
    "Israelische Besatzung", // 以色列占领时期
    "Vorislamische Zeit", // 前伊斯兰时期
    "Aufstieg des Islam und die Raschidun", // 伊斯兰兴起与正统哈里发时期
    "Umayyaden und Abbasiden", // 倭马亚与阿拔斯时期
    "Erster und Zweiter Saudischer Staat", // 第一与第二沙特国时期
    "Herrschaft der Raschididen", // 拉希德统治时期
    "Saudisches Königreich", // 沙特王国时期
    "Saba und Himyar", // 萨巴与希木叶尔王国时期
    "Aksumitische und sassanidische Herrschaft", // 阿克苏姆与萨珊统治时期
    "Islamische Dynastien", // 伊斯兰诸王朝时期
    "Zaiditisches Imamat", // 栽德伊玛目国
    "Zweite osmanische Herrschaft", // 奥斯曼第二次统治时期
    "Mutawakkilitisches Königreich", // 穆塔瓦基利亚王国
    "Magan-Zeit", // 马干时期
    "Islam und ibaditisches Imamat", // 伊斯兰与伊巴德伊玛目时期
    "Portugiesische Besatzung", // 葡萄牙占领时期
    "Yaruba-Dynastie", // 亚里巴王朝
    "Al-Said-Dynastie", // 赛义德王朝
    "Elamische Zeit", // 埃兰时期
    "Mederreich", // 米底王国
    "Achämenidenreich", // 阿契美尼德王朝
    "Hellenistische und parthische Zeit", // 希腊化与帕提亚时期
    "Sassanidenreich", // 萨珊王朝
    "Iranische und türkische Dynastien", // 伊朗与突厥诸王朝时期
    "Mongolen und Timuriden", // 蒙古与帖木儿时期
    "Safawiden", // 萨法维王朝
    "Afschariden und Zand", // 阿夫沙尔与赞德王朝
    "Kadscharen", // 恺加王朝
    "Pahlavi-Dynastie", // 巴列维王朝
    "Islamische Republik", // 伊斯兰共和国时期
    "Kuschanreich", // 贵霜帝国
    "Sassaniden und Hephthaliten", // 萨珊与嚈哒时期
    "Rivalität zwischen Moguln und Safawiden", // 莫卧儿与萨法维争夺时期
    "Durrani- und Barakzai-Dynastie", // 杜兰尼与巴拉克宰王朝
    "Republik und Krieg", // 共和国与战乱时期
    "Nok-Kultur", // 诺克文化时期
    "Frühe Königreiche", // 早期王国时期
    "Oyo-Reich", // 奥约帝国时期
    "Kalifat von Sokoto", // 索科托哈里发国
    "Akan-Staaten", // 阿坎诸国时期
    "Zeit des europäischen Handels", // 欧洲贸易时期
    "Aschanti-Reich", // 阿散蒂帝国
    "Kolonie Goldküste", // 黄金海岸殖民地时期
    "Stammeskönigreiche", // 诸部落王国时期
    "Kong-Reich und Akan-Staaten", // 孔帝国与阿坎诸国时期
    "Königreich Allada", // 阿拉达王国时期
    "Königreich Dahomey", // 达荷美王国时期
    "Ghana-Reich", // 加纳帝国时期
    "Mali-Reich", // 马里帝国
    "Songhai-Reich", // 桑海帝国
    "Geteilte Königreiche", // 诸王国分立时期
    "Französisch-Sudan", // 法属苏丹时期
    "Kanem-Zeit", // 卡内姆时期
    "Songhai-Herrschaft", // 桑海统治时期
    "Sultanate", // 诸苏丹国时期
    "Mossi-Königreiche", // 莫西诸王国时期
    "Republik Obervolta", // 上沃尔特共和国时期
    "Burkina Faso", // 布基纳法索时期
    "Königreich Takrur", // 泰克鲁尔王国时期
    "Jolof-Reich und Königreiche", // 沃洛夫帝国与诸王国时期
    "Französische Handelsposten", // 法国商站时期
    "Französisch-Westafrika", // 法属西非时期
    "Wikingerzeit", // 维京时代
    "Mittelalterliches Königreich", // 中世纪王国时期
    "Wasa-Dynastie", // 瓦萨王朝
    "Schwedische Großmachtzeit", // 大国时代
    "Freiheitszeit und Gustavianische Zeit", // 自由与古斯塔夫时代
    "Konstitutionelles Königreich", // 宪政王国时期
    "Dänemark-Norwegen", // 丹挪联合时期
    "Schweden-Norwegen", // 瑞挪联合时期
    "Kalmarer Union", // 卡尔马联盟时期
    "Absolutismus", // 绝对君主制时期
    "Schwedische Herrschaft", // 瑞典统治时期
    "Großfürstentum Finnland", // 芬兰大公国时期
    "Vereinigtes Königreich der Niederlande", // 尼德兰联合王国时期
    "Königreich Belgien", // 比利时王国时期
    "Vizekönigreich des Río de la Plata", // 拉普拉塔总督区时期
    "Unabhängigkeit und Bürgerkriege", // 独立与内战时期
    "Staatsaufbau", // 国家建设时期
    "Wechsel von Zivil- und Militärherrschaft", // 军政交替时期
    "Unabhängigkeit und Kriege", // 独立与战争时期
    "Stroessner-Zeit", // 斯特罗斯纳时期
    "Bolivarische Republik", // 玻利瓦尔共和国时期
    "Bantuvölker", // 班图诸部时期
    "Niederländische Kapkolonie", // 荷兰开普殖民时期
    "Südafrikanische Union", // 南非联邦时期
    "Apartheid", // 种族隔离时期
    "Kolchis", // 科尔基斯时期
    "Christliche Königreiche", // 基督教王国时期
    "Königreich Georgien", // 格鲁吉亚王国
    "Mongolenherrschaft und Teilung", // 蒙古统治与分裂时期
    "Demokratische Republik Georgien", // 格鲁吉亚民主共和国
    "Königreich Urartu", // 乌拉尔图王国
    "Altes Armenisches Königreich", // 亚美尼亚古王国时期
    "Aufteilung unter Fremdmächten", // 外族分治时期
    "Armenien der Bagratiden", // 巴格拉图尼王国
    "Fremdherrschaft", // 外族统治时期
    "Kaukasisches Albanien", // 高加索阿尔巴尼亚时期
    "Schirwanschahs", // 希尔万沙王朝
    "Safawiden und Khanate", // 萨法维与诸汗国时期
    "Demokratische Republik Aserbaidschan", // 阿塞拜疆民主共和国
    "Kangju und Kuschan", // 康居与贵霜时期
    "Türkisches Khaganat", // 突厥汗国时期
    "Araber und Samaniden", // 阿拉伯与萨曼时期
    "Karachaniden und Choresmier", // 喀喇汗与花剌子模时期
    "Khanate", // 诸汗国时期
    "Russische und sowjetische Herrschaft", // 俄罗斯与苏维埃统治时期
    "Persische und parthische Zeit", // 波斯与帕提亚时期
    "Sassanidenzeit", // 萨珊时期
    "Russische Herrschaft", // 俄罗斯统治时期
    "Saken-Zeit", // 塞种时期
    "Türkische Khaganate", // 突厥诸汗国时期
    "Kasachisches Khanat", // 哈萨克汗国
    "Wusun-Zeit", // 乌孙时期
    "Herrschaft von Kokand", // 浩罕汗国统治时期
    "Xiongnu-Reich", // 匈奴帝国
    "Xianbei und Rouran", // 鲜卑与柔然时期
    "Türken und Uiguren", // 突厥与回鹘时期
    "Rivalisierende Stämme", // 诸部割据时期
    "Mongolisches Reich", // 蒙古帝国
    "Nördliche Yuan", // 北元时期
    "Qing-Herrschaft", // 清朝统治时期
    "Unabhängigkeit und Volksrepublik", // 独立与人民共和国时期
    "Kroatische Fürstentümer", // 克罗地亚诸公国时期
    "Königreich Kroatien", // 克罗地亚王国
    "Kroatien in Union mit Ungarn", // 克匈联合时期
    "Paionien und Makedonien", // 派奥尼亚与马其顿时期
    "Bulgarisches Reich", // 保加利亚帝国时期
    "Byzantinische und serbische Herrschaft", // 拜占庭与塞尔维亚统治时期
    "Serbien und Jugoslawien", // 塞尔维亚与南斯拉夫时期
    "Großfürstentum Litauen", // 立陶宛大公国
    "Besatzung und Sowjetzeit", // 占领与苏维埃时期
    "Livland", // 利沃尼亚时期
    "Polnische und schwedische Herrschaft", // 波兰与瑞典统治时期
    "Livländische und dänische Herrschaft", // 利沃尼亚与丹麦统治时期
    "Griechische Stadtkönigreiche", // 希腊城邦王国时期
    "Lusignan und Venedig", // 吕西尼昂与威尼斯时期
    "Sultanat Johor", // 柔佛苏丹国时期
    "Banat und Königreich Bosnien", // 波斯尼亚公国与王国时期
    "Österreichisch-ungarische Herrschaft", // 奥匈帝国统治时期
    "Isländischer Freistaat", // 冰岛联邦时期
    "Norwegische und dänische Herrschaft", // 挪威与丹麦统治时期
    "Fürstentum Zeta", // 泽塔公国时期
    "Petrović-Njegoš-Dynastie", // 彼得罗维奇王朝
    "Säugling", // 婴儿
    "Kleinkind", // 幼儿
    "Schüler", // 学生
    "Kind", // 孩童
    "Bauer", // 农民
    "Fabrikarbeiter", // 工厂工人
    "Bauarbeiter", // 建筑工
    "Straßenhändler", // 小摊贩
    "Verkäufer", // 店员
    "Kellner", // 服务员
    "Büroangestellter", // 办公室职员
    "Vertriebler", // 销售员
    "Fahrer", // 司机
    "Essenskurier", // 外卖员
    "Paketbote", // 快递员
    "Fahrer im Fahrdienst", // 网约车司机
    "Wachmann", // 保安
    "Reinigungskraft", // 清洁工
    "Haushaltshilfe", // 家政工
    "Kinderbetreuer", // 保姆
    "Lagerarbeiter", // 仓库工人
    "Kassierer", // 收银员
    "Koch", // 厨师
    "Lehrer", // 教师
    "Pflegekraft", // 护士
    "Kundenberater", // 客服
    "Wartungstechniker", // 维修工
    "Elektriker", // 电工
    "Klempner", // 水管工
    "Friseur", // 理发师
    "Nageldesigner", // 美甲师
    "Schneider", // 裁缝
    "Fischer", // 渔民
    "Bergmann", // 矿工
    "Buchhalter", // 会计
    "Programmierer", // 程序员
    "Designer", // 设计师
    "Arzt", // 医生
    "Polizist", // 警察
    "Soldat", // 士兵
    "Fitnesstrainer", // 健身教练
    "Streamer", // 主播
    "Empfangskraft im Fitnessstudio", // 健身房前台
    "Möbelpacker", // 搬家工人
    "Handwerker im Innenausbau", // 装修工
    "Versicherungsvertreter", // 保险推销员
    "Apotheker", // 药剂师
    "Hirte", // 牧民
    "Verkäufer", // 售货员
    "Taxifahrer", // 出租车司机
    "Textilarbeiter", // 纺织工
    "Hafenarbeiter", // 装卸工
    "Schreibkraft", // 打字员
    "Postbote", // 邮递员
    "Eisenbahner", // 铁路工人
    "Handelsvertreter", // 推销员
    "Holzfäller", // 伐木工
    "Schweißer", // 焊工
    "Hausierer", // 小贩
    "Traktorfahrer", // 拖拉机手
    "Angestellter", // 职员
    "Telefonist", // 电话接线员
    "Schmied", // 铁匠
    "Zimmermann", // 木匠
    "Dienstbote", // 佣人
    "Wäscher", // 洗衣工
    "Schuhmacher", // 鞋匠
    "Pachtbauer", // 佃农
    "Schauermann", // 码头工
    "Fuhrmann", // 车夫
    "Rikschazieher", // 人力车夫
    "Briefträger", // 邮差
    "Sammler", // 采集者
    "Jäger", // 猎手
    "Honigsammler", // 采蜜人
    "Feuerhüter", // 火种照看者
    "Korbflechter", // 编篮人
    "Bauer", // 农人
    "Töpfer", // 陶工
    "Bogenmacher", // 制弓人
    "Weber", // 织户
    "Salzsieder", // 盐工
    "Karrenfahrer", // 赶车人
    "Mühlenknecht", // 磨坊帮工
    "Kleinbauer", // 农户
    "Papiermacher", // 制纸人
    "Weber", // 织工
    "Lastträger", // 挑夫
    "Teeverkäufer", // 卖茶人
    "Apothekergehilfe", // 药铺帮工
    "Bootsmann", // 船工
    "Werkstattarbeiter", // 车间工人
    "Obstbauer", // 果农
    "Töpfer", // 制陶人
    "Ladengehilfe", // 店铺帮工
    "Viehhirte", // 牧人
    "Gewürzhändler", // 香料商贩
    "Lampenmacher", // 油灯匠
    "Wasserträger", // 挑水人
    "Ladenangestellter", // 商店店员
    "Reisbauer", // 稻农
    "Korbmacher", // 制篮人
    "Fischer", // 捕鱼人
    "Färber", // 染布工
    "Schiffbauer", // 船匠
    "Markthändler", // 赶集小贩
    "Garnspinner", // 纺纱人
    "Blumenverkäufer", // 卖花人
    "Kanalbauer", // 修渠人
    "Gehilfe an der Poststation", // 驿站帮工
    "Kameltreiber", // 赶驼人
    "Fladenbrotbäcker", // 烘饼师
    "Markthändler", // 市集商贩
    "Kokosbauer", // 椰农
    "Bauer am Nil", // 尼罗河农人
    "Mattenflechter", // 编席工
    "Bäcker", // 面包师
    "Lehmziegelmacher", // 泥砖匠
    "Schäfer", // 牧羊人
    "Getreideträger", // 运粮人
    "Ackerbauer", // 耕作者
    "Olivenbauer", // 橄榄农
    "Ziegelmacher", // 制瓦工
    "Seemann", // 船员
    "Schafhirte", // 羊倌
    "Transportarbeiter", // 搬运工
    "Müller", // 磨坊工
    "Flickschuster", // 制鞋匠
    "Maisbauer", // 玉米农
    "Steinmetz", // 石匠
    "Terrassenbauer", // 梯田农人
    "Seiler", // 制绳人
    "Facharbeiter", // 技术工
    "Holzhauer", // 樵夫
    "Kaffeebauer", // 咖啡农
    "Teppichweber", // 织毯工
    "Kupferschmied", // 铜匠
    "Karawanenknecht", // 驼队帮工
    "Leibeigener", // 农奴
    "Kutscher", // 马车夫
    "Lederarbeiter", // 皮匠
    "Winzer", // 葡萄农
    "Wollarbeiter", // 羊毛工
    "Zuckerrohrarbeiter", // 甘蔗工
    "Fährmann", // 船夫
    "Mahut", // 象夫
    "Mattenmacher", // 编席人
    "Kanubauer", // 独木舟匠
    "Gärtner", // 种植者
    "Tagelöhner", // 雇工
    "Schafhirte", // 放羊人
    "Maurer", // 砖瓦匠
    "Metzger", // 屠夫
    "Köhler", // 烧炭工
    "Nachtwächter", // 守夜人
    "Knocheneinrenker", // 接骨人
    "Matrose", // 水手
    "Drucker", // 印刷工
    "Ladenbesitzer", // 小店店主
    "Kaufmann", // 商人
    "Beamter", // 公务员
    "Arzt", // 医师
    "Forscher", // 研究人员
    "Journalist", // 记者
    "Redakteur", // 编辑
    "Content Creator", // 网络创作者
    "Sportler", // 运动员
    "Ladeninhaber", // 店主
    "Händler", // 商贩
    "Ladenbesitzer", // 掌柜
    "Heiler", // 医者
    "Schreiber", // 书吏
    "Handwerker", // 手艺人
    "Kopist", // 抄写员
    "Fahrender Händler", // 行商
    "Basketballspieler", // 篮球运动员
    "Tischtennisspieler", // 乒乓球运动员
    "Trainer", // 教练
    "E-Sportler", // 电竞选手
    "Algorithmen-Entwickler", // 算法工程师
    "Datenanalyst", // 数据分析师
    "Sicherheitsingenieur", // 安全工程师
    "Systemadministrator", // 运维工程师
    "Chipentwickler", // 芯片工程师
    "Elektronikingenieur", // 电子工程师
    "Instrumentalist", // 乐手
    "Illustrator", // 插画师
    "Regisseur", // 导演
    "Fotograf", // 摄影师
    "Ausdauer", // 耐力
    "Die Gabe, stundenlang aktiv zu bleiben und auch erschöpft gleichmäßig weiterzuarbeiten.", // 保持长时间活动，在疲劳下继续稳定工作的天赋。
    "Wandern, Feldarbeit, Langstreckenlauf", // 跋涉、耕作、长跑
    "Schnellkraft", // 爆发力
    "Die Gabe, die Kraft des ganzen Körpers blitzartig abzurufen – zum Sprinten, Springen oder Werfen.", // 在一瞬间调动全身力量，完成冲刺、跳跃或投掷的天赋。
    "Sprinten, Weitsprung, schwere Lasten heben", // 短跑、跳远、搬起重物
    "Körperkoordination", // 身体协调
    "Die Gabe, Arme, Beine und Rumpf geschmeidig zusammenspielen zu lassen, präzise und ohne Kraftverschwendung.", // 让四肢与躯干配合流畅，动作准确又省力的天赋。
    "Turnen, Klettern, Tanzschritte", // 体操、攀爬、舞步
    "Reaktionsschnelligkeit", // 反应速度
    "Die Gabe, blitzschnell auf plötzliche Geräusche, Lichtblitze oder Bewegungen zu reagieren.", // 对突然出现的声音、光线或动作迅速作出反应的天赋。
    "Fangen, Ausweichen, Fechten", // 接球、躲闪、击剑
    "Hand-Auge-Koordination", // 手眼协调
    "Die Gabe, die Hände genau dem folgen zu lassen, was die Augen sehen – bei feiner wie bei schneller Arbeit.", // 让双手准确跟上眼睛所见，完成精细或快速动作的天赋。
    "Bogenschießen, Einfädeln, einen Ball treffen", // 射箭、穿针、击球
    "Räumliches Denken", // 空间推理
    "Die Gabe, sich Form, Lage und Drehung von Dingen im Kopf vorzustellen.", // 在脑中想象物体的形状、位置和旋转的天赋。
    "Baupläne lesen, Zusammenbauen, Gelände einschätzen", // 看图纸、拼装、认地形
    "Zahlengefühl", // 数量直觉
    "Die Gabe, Mengen, Größen und Verhältnisse auf einen Blick richtig einzuschätzen.", // 对多少、大小和比例一眼就有准确感觉的天赋。
    "Schätzen, Buchführung, Vorräte aufteilen", // 估算、记账、分配粮食
    "Episodisches Gedächtnis", // 情景记忆
    "Die Gabe, sich an Erlebtes klar zu erinnern – an Szenen, Abläufe und Einzelheiten.", // 清楚记住亲身经历的场景、顺序和细节的天赋。
    "Hergänge nacherzählen, den Weg zurückfinden, Zeugnis ablegen", // 复述经过、认路、作证
    "Spracherwerb", // 语言习得
    "Die Gabe, neue Sprachen schnell zu verstehen, zu lernen und zu gebrauchen.", // 快速听懂、学会并运用新语言的天赋。
    "Fremdsprachen lernen, Dialekte aufschnappen, dolmetschen", // 学外语、学方言、做口译
    "Tonhöhenerkennung", // 音高辨识
    "Die Gabe, Tonhöhen genau zu unterscheiden und sie sich zu merken.", // 准确分辨和记住声音高低的天赋。
    "Stimmen, sauber singen, Melodien erkennen", // 调音、唱准、辨认曲调
    "Rhythmusgefühl", // 节奏感
    "Die Gabe, einen Takt zu spüren und ihn sicher zu halten.", // 感知并稳稳跟上节拍与律动的天赋。
    "Trommeln, Tanzen, Ruderlieder", // 击鼓、跳舞、划船号子
    "Mustererkennung", // 图案辨识
    "Die Gabe, in einem Durcheinander schnell Ordnung, Formen und Wiederholungen zu entdecken.", // 从杂乱中迅速发现规律、图形和重复的天赋。
    "Lesen lernen, Rätsel lösen, Sternkarten lesen", // 认字、解谜、看星图
    "Einfühlungsgabe", // 情绪感知
    "Die Gabe, Gefühle aus Mienen, Tonfall und Verhalten anderer herauszulesen.", // 从表情、语气和举止中读出他人情绪的天赋。
    "Trösten, Verhandeln, Kinder hüten", // 安慰、谈判、照看孩子
    "Kreative Verknüpfung", // 创意联想
    "Die Gabe, scheinbar Unzusammenhängendes zu verbinden und auf neue Ideen zu kommen.", // 把看似无关的想法连在一起，想出新点子的天赋。
    "Erfinden, Witze erzählen, Muster entwerfen", // 发明、讲笑话、设计花样
    "Feiner Geruchssinn", // 嗅觉辨别
    "Die Gabe, feinste Gerüche zu unterscheiden und sie sich zu merken.", // 分辨细微气味并记住它们的天赋。
    "Weinprobe, Düfte mischen, Kräuter erkennen", // 品酒、调香、辨认草药
    "Feiner Geschmackssinn", // 味觉辨别
    "Die Gabe, kleinste Geschmacksunterschiede im Essen herauszuschmecken.", // 尝出食物里细微味道差别的天赋。
    "Kochen, Teeverkostung, Würzen", // 做菜、品茶、调味
    "Feiner Tastsinn", // 触觉分辨
    "Die Gabe, Beschaffenheit, Temperatur und kleinste Unterschiede allein durch Tasten zu erkennen.", // 单凭手感就能分辨质地、温度和细小差别的天赋。
    "Stoffe auswählen, den Puls fühlen, Uhren reparieren", // 挑布料、摸脉、修钟表
    "Farbunterscheidung", // 色彩辨别
    "Die Gabe, ähnliche Farben und feinste Farbtöne auseinanderzuhalten.", // 分辨相近颜色与细微色差的天赋。
    "Stoffe färben, Farben abstimmen, Malen", // 染布、配色、作画
    "Orientierungssinn", // 方向感
    "Die Gabe, sich auch an fremden Orten zurechtzufinden und sich kaum zu verirren.", // 在陌生地方也能认清方位、不易迷路的天赋。
    "Marschieren, Segeln, Wildnis durchqueren", // 行军、航行、穿越山林
    "Konzentration", // 专注力
    "Die Gabe, lange bei einer Sache zu bleiben, ohne abzuschweifen.", // 长时间集中心思于一件事而不分神的天赋。
    "Lesen, Sticken, Rechnen", // 读书、刺绣、演算
    "Fingerfertigkeit", // 手指灵活
    "Die Gabe, die Finger schnell und präzise zu bewegen und feine Arbeiten zu meistern.", // 手指动作又快又准、能做精细活的天赋。
    "Instrument spielen, Stricken, Tippen", // 弹琴、编织、打字
    "Richtungshören", // 听觉定位
    "Die Gabe, am Klang zu erkennen, woher ein Geräusch kommt und wie weit es entfernt ist.", // 凭声音判断来源方向和远近的天赋。
    "Jagen, nachts unterwegs sein, Schritte erkennen", // 打猎、夜行、辨认脚步
    "Visuelle Suche", // 视觉搜索
    "Die Gabe, in einem unübersichtlichen Bild schnell das Gesuchte zu finden.", // 在复杂画面中迅速找到目标的天赋。
    "Dinge finden, Wache halten, Korrektur lesen", // 找东西、放哨、校对
    "Bewegungsnachahmung", // 运动模仿
    "Die Gabe, Bewegungen anderer nach einmaligem Zusehen nachzumachen.", // 看一遍就能学会别人动作的天赋。
    "Tänze, Kampfstile und Handwerke lernen", // 学舞、学拳、学手艺
    "Kochkunst", // 厨艺
    "Zutaten, Hitze und Würze zu einem guten Gericht verbinden.", // 把不同食材、火候和调味组合成一道好菜。
    "Haltbarmachen", // 食物保存
    "Lebensmittel durch Trocknen, Räuchern und Pökeln länger haltbar machen.", // 用晾晒、烟熏和盐腌让食物放得更久。
    "Fermentation", // 发酵
    "Den richtigen Zeitpunkt und das rechte Maß beim Gären von Wein, Soßen, Essig und Teig treffen.", // 掌握酒、酱、醋和面团发酵的时机与分寸。
    "Backen", // 烘焙
    "Ofenhitze und Backzeit beherrschen und Brot und Gebäck backen.", // 把握炉温和时间烤出面包与糕饼。
    "Pflanzenkunde", // 植物辨识
    "Essbare, giftige und heilkräftige Pflanzen unterscheiden.", // 认出可食、有毒和可入药的植物。
    "Spurenlesen", // 追踪
    "Tiere anhand von Fährten, Losung und geknickten Zweigen verfolgen.", // 从脚印、粪便和折断的枝叶追寻动物。
    "Angeln", // 垂钓
    "Das Wasser lesen, den richtigen Köder wählen und den Fisch an Land ziehen.", // 看准鱼情、选好饵料把鱼钓上来。
    "Wassersuche", // 野外寻水
    "In der Wildnis sauberes Wasser finden.", // 在荒野中找到干净的水源。
    "Feuermachen", // 生火
    "Auch bei Wind und Regen ein Feuer entfachen und am Brennen halten.", // 在风雨中也能生起并守住一堆火。
    "Ackerbau", // 耕作
    "Im Lauf der Jahreszeiten den Boden bereiten, säen, jäten und ernten.", // 按节令整地、播种、除草和收获。
    "Bewässerung", // 灌溉
    "Gräben anlegen, damit die Felder rechtzeitig Wasser bekommen.", // 开渠引水，让田地按时得到水。
    "Viehzucht", // 畜牧
    "Vieh weiden, pflegen und züchten.", // 放养、照看和繁育牲畜。
    "Gartenbau", // 园艺
    "Obstbäume, Gemüse und Blumen ziehen.", // 栽培果树、蔬菜和花卉。
    "Tierdressur", // 动物训练
    "Pferden, Hunden und Falken Kommandos beibringen.", // 让马、狗和鹰听懂指令。
    "Salzgewinnung", // 制盐
    "Salz aus Meerwasser, Salzseen oder Solequellen sieden oder an der Sonne trocknen.", // 从海水、盐湖或盐井中熬晒出盐。
    "Werkzeugbau", // 制器
    "Aus Stein, Knochen und Holz handliche Werkzeuge fertigen.", // 用石、骨和木做成顺手的工具。
    "Schnitzen", // 雕刻
    "Figuren und Muster in Holz, Stein und Knochen schnitzen.", // 在木、石和骨上刻出形象与花纹。
    "Lederverarbeitung", // 皮革加工
    "Tierhäute zu weichem, haltbarem Leder gerben.", // 把兽皮鞣制成柔软耐用的皮革。
    "Flechten", // 编织
    "Körbe und Matten aus Rattan, Gras und Hanf flechten.", // 用藤、草和麻编成篮筐和席子。
    "Nähen", // 缝纫
    "Häute oder Stoff zuschneiden und zu passender Kleidung nähen.", // 裁剪兽皮或布料，缝成合身的衣物。
    "Färben", // 染色
    "Fasern, Leder und Stoffe mit Pflanzen und Mineralien dauerhaft färben.", // 用植物和矿物给纤维、皮革和布料染上牢固的颜色。
    "Töpferei", // 制陶
    "Ton zu Gefäßen formen, nacharbeiten und zu fester Keramik brennen.", // 把陶土塑成坯、修整后烧成结实的陶器。
    "Weben", // 纺织
    "Garn am Webstuhl zu gleichmäßigem Stoff weben.", // 在织机上把纱线织成平整的布。
    "Sticken", // 刺绣
    "Mit Nadel und Faden feine Muster auf Stoff sticken.", // 用针线在布上绣出细致的图案。
    "Spinnen", // 纺纱
    "Baumwolle, Hanf und Wolle zu gleichmäßigem Garn spinnen.", // 把棉、麻和毛捻成均匀的纱线。
    "Metallbearbeitung", // 金属加工
    "Metallwaren schmelzen, gießen und polieren.", // 熔炼、浇铸和打磨金属器物。
    "Schmuckherstellung", // 首饰制作
    "Aus Gold, Silber und Edelsteinen feinen Schmuck fertigen.", // 用金银和宝石做出精巧的饰物。
    "Glaskunst", // 玻璃工艺
    "Glas schmelzen und zu Perlen, Gefäßen und Schmuck formen.", // 熔制玻璃，塑成珠子、器皿和饰物。
    "Schmiedekunst", // 锻造
    "Zwischen Esse und Amboss Eisen zu Klingen und Ackergerät schmieden.", // 在炉火和铁砧间把铁打成刀具与农具。
    "Papierherstellung", // 造纸
    "Papier aus Baumrinde, Hanfresten und Bambus schöpfen.", // 用树皮、麻头和竹子抄造纸张。
    "Rollbildmontage", // 装裱
    "Bilder und Kalligrafien zu glatten, haltbaren Rollbildern oder Alben aufziehen.", // 把书画托裱成平整耐久的卷轴或册页。
    "Druckkunst", // 印刷
    "Texte und Bilder mit geschnitzten Druckstöcken auf Papier drucken.", // 用雕版把文字和图画印到纸上。
    "Tischlerei", // 木工
    "Holz hacken, schnitzen, schaben und stemmen – zu Geräten und Gebälk.", // 砍、削、刮、凿，把木料做成器具和构架。
    "Schiffbau", // 造船
    "Boote entwerfen und bauen, die Wind und Wellen trotzen.", // 设计并建造经得起风浪的船只。
    "Rudern", // 划船
    "Im Gleichtakt rudern, damit das Boot schnell und ruhig fährt.", // 协调用桨，让船又快又稳。
    "Unterschlupfbau", // 野外搭建
    "Aus allem, was zur Hand ist, einen Schutz vor Wind und Regen bauen.", // 就地取材搭起遮风挡雨的住处。
    "Wegfinden", // 辨路
    "Den Weg an Bergformen, Wasserläufen und dem Sonnenschatten erkennen.", // 凭山形、水流和日影认出道路。
    "Klettern", // 攀登
    "Sicher an Felswänden und steilen Hängen auf- und absteigen.", // 在岩壁和陡坡上安全上下。
    "Schwimmen", // 游泳
    "Ausdauernd und gut schwimmen.", // 在水中持久而有效地游动。
    "Bauwesen", // 营造
    "Häuser, Stadtmauern und Hallen planen und errichten.", // 规划并建起房屋、城墙与殿堂。
    "Straßenbau", // 道路施工
    "Ebene, haltbare Straßen mit guter Entwässerung anlegen.", // 修筑平整耐用、排水良好的道路。
    "Seefahrt", // 航海
    "Weit hinaussegeln und Wind, Wellen und Strömungen meistern.", // 驾船远行，应对风浪与海流。
    "Navigation", // 导航
    "Den Kurs nach Sternen, Wind, Strömung und den Instrumenten an Bord bestimmen.", // 凭星辰、风向、海流和手头的仪器定出航向。
    "Wagenlenken", // 驾驭
    "Pferde und Wagen lenken, Tempo und Richtung beherrschen.", // 驾驶马匹和车辆，控制速度与方向。
    "Kartografie", // 制图
    "Berge, Flüsse, Straßen und Städte genau in eine Karte zeichnen.", // 把山川、道路和城镇准确画成地图。
    "Gesang", // 歌唱
    "Eine Melodie sauber und berührend singen.", // 用嗓音准确而动人地唱出曲调。
    "Tanz", // 舞蹈
    "Gefühle und Geschichten mit dem Körper zur Musik ausdrücken.", // 用身体随音乐表达情绪与故事。
    "Erzählkunst", // 讲故事
    "Eine Geschichte so erzählen, dass alle gebannt zuhören.", // 把一件事讲得引人入胜。
    "Schlagwerk", // 打击乐
    "Kraftvolle Rhythmen auf Holz, Stein, Knochen oder Trommelfell schlagen.", // 敲打木、石、骨或鼓面，奏出有力的节奏。
    "Malerei", // 绘画
    "Was man sieht und sich vorstellt, in Linien und Farben fassen.", // 用线条和颜色画出所见所想。
    "Dekorgestaltung", // 装饰设计
    "Muster für Gegenstände, Kleidung und Häuser entwerfen.", // 为器物、衣物和房屋设计纹样。
    "Instrumentalspiel", // 乐器演奏
    "Ein oder mehrere Instrumente gekonnt spielen.", // 熟练演奏一种或多种乐器。
    "Komposition", // 作曲
    "Gut gebaute, originelle Musik schreiben.", // 写出有结构、有新意的乐曲。
    "Dichtkunst", // 诗歌
    "Verse in knapper, rhythmischer Sprache schreiben.", // 用凝练而有韵律的语言写诗。
    "Kalligrafie", // 书法
    "Schriftzeichen mit Stil und Kraft schreiben.", // 用笔写出有风格、有筋骨的字。
    "Schreiben", // 写作
    "Gedanken klar geordnet zu Aufsätzen oder Geschichten formen.", // 把想法条理清楚地写成文章或故事。
    "Schauspieler und Szenen führen und eine Geschichte auf die Bühne bringen.", // 调度演员和场面，把故事搬上舞台。
    "Übersetzen", // 翻译
    "Den Sinn treu von einer Sprache in eine andere übertragen.", // 把一种语言的意思准确转成另一种语言。
    "Betreuung", // 照护
    "Alte, Kinder und Kranke im Alltag versorgen.", // 照顾老人、孩子和病人的日常起居。
    "Krankenpflege", // 护理
    "Wunden verbinden und Kranke durch ihr Leiden pflegen.", // 包扎伤口，看护病人度过病痛。
    "Ausbessern", // 修补
    "Abgetragene Kleidung, kaputtes Werkzeug und beschädigte Häuser instand setzen.", // 修好破损的衣物、器具和房屋。
    "Unterrichten", // 教学
    "Wissen und Fertigkeiten verständlich erklären und weitergeben.", // 把知识和手艺讲明白、教会别人。
    "Verhandeln", // 协商
    "Bei Uneinigkeit einen Weg finden, mit dem beide Seiten leben können.", // 在分歧中找到双方都能接受的办法。
    "Schlichten", // 纠纷调解
    "Zwischen Streitenden vermitteln und sie miteinander versöhnen.", // 居中调停，让争执的双方和解。
    "Vorratsverwaltung", // 物资管理
    "Lebensmittel und Vorräte zählen, verteilen und sicher aufbewahren.", // 清点、分配和保管粮食与物资。
    "Handel", // 交易
    "Den Wert von Waren abwägen und ein Geschäft abschließen.", // 比较货物的价值，谈成一笔买卖。
    "Lagerhaltung", // 仓储
    "Ein Lager so führen, dass die Waren trocken, schädlingsfrei und schnell zu finden sind.", // 安排仓库，让货物防潮防虫、取用有序。
    "Einnahmen und Ausgaben verbuchen, abrechnen und prüfen.", // 记账、算账并核对收支。
    "Rechnen", // 算术
    "Sicher addieren, subtrahieren, multiplizieren, dividieren und mit Verhältnissen rechnen.", // 熟练进行加减乘除和比例运算。
    "Geometrie", // 几何
    "Flächen, Rauminhalte und Winkel berechnen.", // 计算面积、体积和角度。
    "Kalenderkunde", // 历法
    "Jahreszeiten, Mondphasen und Jahre berechnen.", // 推算节气、月相和年份。
    "Himmelsbeobachtung", // 天文观测
    "Den Lauf von Sonne, Mond und Sternen beobachten und aufzeichnen.", // 观察并记录日月星辰的运行。
    "Archivwesen", // 文献整理
    "Bücher und Akten vergleichen, ordnen und bewahren.", // 校勘、分类和保存书籍档案。
    "Kräuterkunde", // 草药辨识
    "Wirkung und Anwendung von Heilkräutern kennen.", // 认识药草的性味与用法。
    "Versuchsplanung", // 实验设计
    "Wiederholbare Experimente entwerfen, um Ideen zu prüfen.", // 设计可重复的实验来检验想法。
    "Messen", // 测量
    "Länge, Gewicht und Zeit mit Instrumenten genau bestimmen.", // 用仪器准确测定长度、重量和时间。
    "Maschinenreparatur", // 机械维修
    "Maschinen zerlegen, den Fehler finden und sie reparieren.", // 拆装、诊断并修好机器。
    "Fotografie", // 摄影
    "Bilder gestalten, belichten und entwickeln.", // 用相机构图、曝光并冲洗照片。
    "Verkehrsdisposition", // 交通调度
    "Fahrpläne und Routen für Fahrzeuge und Züge planen.", // 安排车辆和列车的班次与路线。
    "Elektroreparatur", // 电路维修
    "Fehler in Leitungen und Elektrogeräten aufspüren und beheben.", // 查找并排除电线和电器的故障。
    "Autofahren", // 驾驶
    "Ein Auto auf jeder Straße sicher fahren.", // 在各种路况下安全驾驶汽车。
    "Tonaufnahme", // 录音
    "Klang sauber aufnehmen und bewahren.", // 把声音清楚地录下并保存。
    "Filmschnitt", // 剪辑
    "Film- oder Videomaterial zu einem stimmigen Werk schneiden.", // 把胶片或录像剪接成连贯的作品。
    "Fliegen", // 飞行
    "Ein Flugzeug starten, fliegen und landen.", // 驾驶飞机起飞、巡航和降落。
    "Bildgebende Diagnostik", // 影像诊断
    "Krankheiten auf Röntgen- und Schnittbildern erkennen.", // 从透视和造影影像中看出病变。
    "Programmieren", // 编程
    "Computern mit Programmiersprachen Aufgaben beibringen.", // 用程序语言让计算机完成任务。
    "Datenanalyse", // 数据分析
    "Aus großen Datenmengen belastbare Schlüsse ziehen.", // 从大量数据里整理出可靠的结论。
    "Elektronikentwicklung", // 电子设计
    "Platinen und elektronische Geräte entwerfen.", // 设计电路板和电子装置。
    "3D-Modellierung", // 建模
    "Dreidimensionale Modelle am Computer bauen.", // 在计算机里搭出立体模型。
    "Spieldesign", // 游戏设计
    "Spielregeln entwerfen, die Spaß machen und ausgewogen sind.", // 设计有趣又平衡的游戏规则。
    "Steinbearbeitung", // 石器制作
    "Stein zu Messern, Beilen und Pfeilspitzen schlagen und abdrücken.", // 敲打和压剥石料，做成刀、斧和箭头。
    "Abschreiben", // 抄写
    "Schriftstücke und Klassiker Strich für Strich genau abschreiben.", // 一笔一画准确誊写文书和典籍。
    "Segeln", // 帆船操控
    "Die Segel so trimmen, dass der Wind das Boot trägt.", // 调整风帆，让船借风而行。
    "Lederrüstungsbau", // 皮甲制作
    "Mehrlagiges Leder zu schützenden Rüstungen vernähen.", // 用多层皮革缝制护身的铠甲。
    "Bogenschießen", // 弓术
    "Den Bogen spannen, zielen und ein fernes Ziel treffen.", // 拉弓瞄准，远距离射中目标。
    "Ringen", // 摔跤
    "Einen Gegner mit Kraft und Technik zu Boden bringen.", // 用力量和技巧把对手摔倒。
    "Kampfkunst", // 武术
    "Überlieferte Kampfkunst mit Fäusten, Füßen und Waffen.", // 以拳脚和兵器攻防的传统功夫。
    "Schriftsatz", // 活字排版
    "Lettern auslesen und setzen, um aus einem Manuskript Druckformen zu machen.", // 拣字排版，把书稿排成印版。
    "Dampfmaschinenbetrieb", // 蒸汽机操作
    "Kessel und Zylinder warten, damit die Dampfmaschine ruhig läuft.", // 照看锅炉和汽缸，让蒸汽机平稳运转。
    "Nachrichtenrecherche", // 新闻采访
    "Quellen finden, die richtigen Fragen stellen und Fakten prüfen.", // 找到消息来源，问出并核实事实。
    "Grafikdesign", // 平面设计
    "Plakate und Layouts mit Schrift und Bild gestalten.", // 用文字和图形设计海报与版面。
    "Filmschauspiel", // 电影表演
    "Vor der Kamera natürlich und glaubwürdig spielen.", // 在镜头前自然可信地表演。
    "Kameraführung", // 电影摄影
    "Bilder mit Objektiv, Licht und Kamerabewegung gestalten.", // 运用镜头、光线和运动拍出画面。
    "Autoreparatur", // 汽车维修
    "Motoren und Fahrwerke von Autos prüfen und reparieren.", // 检查和修理汽车的发动机与底盘。
    "Lieferkettenmanagement", // 供应链管理
    "Einkauf, Produktion und Transport eng verzahnen.", // 让采购、生产和运输环环相扣。
    "Radiomoderation", // 广播主持
    "Eine Sendung moderieren und die Hörer mit der Stimme fesseln.", // 用声音主持节目、吸引听众。
    "Industriedesign", // 工业设计
    "Industrieprodukte praktisch und schön zugleich machen.", // 让工业产品好用又好看。
    "Flugnavigation", // 飞行导航
    "Position und Kurs eines Flugzeugs mit Instrumenten und Funk bestimmen.", // 用仪表和无线电为飞机定位导航。
    "Sporttraining", // 运动训练
    "Trainingspläne für Sportler entwerfen und umsetzen.", // 为运动员制定并执行训练计划。
    "Fußball", // 足球
    "Können in Ballkontrolle, Passspiel und Torschuss.", // 控球、传球和射门的本领。
    "Boxen", // 拳击
    "Kämpfe mit Beinarbeit, Schlägen und Deckung gewinnen.", // 以步法、拳法和防守赢下拳赛。
    "Basketball", // 篮球
    "Können im Dribbeln, Passen und Werfen.", // 运球、传球和投篮的本领。
    "Tischtennis", // 乒乓球
    "Jeden Punkt mit Spin, Tempo und Platzierung gewinnen.", // 以旋转、速度和落点赢下每一分。
    "Qualitätsmanagement", // 质量管理
    "Mit Normen und Prüfungen für gleichbleibende Qualität sorgen.", // 用标准和检验让产品质量稳定。
    "Automatisierung", // 自动化
    "Maschinen nach festem Programm selbstständig laufen lassen.", // 让机器按设定的程序自己运转。
    "Softwarearchitektur", // 软件架构
    "Aufbau und Aufgabenteilung großer Software planen.", // 规划大型软件的结构和分工。
    "Computergrafik", // 计算机图形
    "Bilder mit dem Computer erzeugen und bearbeiten.", // 用计算机生成和处理图像。
    "Chipdesign", // 芯片设计
    "Logik und Layout integrierter Schaltungen entwerfen.", // 设计集成电路的逻辑与版图。
    "Digitales Audio", // 数字音频
    "Klang am Computer aufnehmen, schneiden und mischen.", // 用计算机录制、编辑和混合声音。
    "Produktdesign", // 产品设计
    "Produkte von den Bedürfnissen der Nutzer her bestimmen und verfeinern.", // 从使用者的需要出发定义并打磨产品。
    "Nutzerforschung", // 用户研究
    "Nutzer beobachten und befragen, um herauszufinden, was sie wirklich brauchen.", // 观察和访谈使用者，找出真正的需要。
    "Webentwicklung", // 网页开发
    "Websites bauen und pflegen.", // 搭建和维护网站。
    "Netzwerkadministration", // 网络管理
    "Computernetzwerke einrichten und pflegen.", // 配置并维护计算机网络。
    "Digitale Malerei", // 数字绘画
    "Mit Grafiktablett und Software malen.", // 用数位板和软件作画。
    "Informationssicherheit", // 信息安全
    "Schwachstellen aufspüren und Systeme und Daten schützen.", // 发现漏洞，保护系统和数据。
    "Interaktionsdesign", // 交互设计
    "Reibungslose Abläufe zwischen Mensch und Oberfläche gestalten.", // 设计人与界面之间顺畅的操作。
    "Visuelle Effekte", // 数字特效
    "Computereffekte für Film und Video erschaffen.", // 为影像制作计算机特效。
    "E-Sport", // 电子竞技
    "In Videospielturnieren antreten und gewinnen.", // 在电子游戏比赛中竞技取胜。
    "Kurzfilm", // 短片制作
    "Kurze Filme drehen und schneiden.", // 拍摄并剪辑短小的影像作品。
    "Community-Management", // 网络运营
    "Inhalte und Aktionen planen und eine Online-Community betreuen.", // 策划内容和活动，经营网上社区。
    "Datenvisualisierung", // 数据可视化
    "Daten in klare, verständliche Diagramme verwandeln.", // 把数据画成清楚易懂的图表。
    "Mobile Entwicklung", // 移动开发
    "Apps für Smartphones entwickeln.", // 为手机开发应用程序。
    "Drohnensteuerung", // 无人机操控
    "Drohnen ruhig fliegen und Luftaufnahmen machen.", // 操纵无人机稳定飞行和航拍。
    "Cloud-Betrieb", // 云平台运维
    "Cloud-Dienste bereitstellen und betreiben.", // 部署和维护云端服务。
    "Kurzvideos", // 短视频创作
    "Kurzvideos planen, drehen und schneiden.", // 策划、拍摄并剪辑短视频。
    "Livestreaming", // 直播主持
    "Im Livestream mit den Zuschauern interagieren.", // 在网络直播中与观众互动。
    "Maschinelles Lernen", // 机器学习
    "Modelle trainieren, die Muster aus Daten lernen.", // 训练模型从数据中学会规律。
    "Erweiterte Realität", // 增强现实
    "Virtuelle Bilder über die reale Welt legen.", // 把虚拟画面叠加到真实场景中。
    "Griffkraft", // 握力
    "Ein ungewöhnlich kräftiger und ausdauernder Griff.", // 手部抓握与持续发力特别强。
    "Gleichgewichtssinn", // 平衡感
    "Sicherer Stand auf schmalen Simsen, in der Höhe und auf schwankendem Grund.", // 在窄处、高处和摇晃中也能站稳。
    "Kälteresistenz", // 耐寒
    "Auch bei klirrender Kälte warm und beweglich bleiben.", // 在寒冷中仍能保持体温和行动。
    "Durstresistenz", // 耐渴
    "Lange ohne Wasser auskommen.", // 缺水时也能坚持较长时间。
    "Schnelle Heilung", // 愈合力
    "Erholt sich von Wunden und Erschöpfung schneller als die meisten.", // 伤口和疲劳恢复得比常人快。
    "Nachtsicht", // 夜视
    "Auch im Halbdunkel klar sehen.", // 在昏暗中也能看清东西。
    "Scharfes Gehör", // 敏锐听力
    "Auch sehr leise und ferne Geräusche hören.", // 能听见很轻、很远的声音。
    "Wurfgenauigkeit", // 投掷准度
    "Weit und zielgenau werfen.", // 投出的东西又远又准。
    "Sprungkraft", // 弹跳力
    "Hoch springen und sicher landen.", // 起跳高、落地稳。
    "Wassergefühl", // 水性
    "Ein Naturtalent im Wasser, locker und entspannt.", // 天生亲水，在水里放松自如。
    "Schmerztoleranz", // 耐痛
    "Auch bei Schmerzen die Fassung bewahren.", // 面对疼痛仍能保持镇定。
    "Gute Verdauung", // 消化力
    "Auch grobes Getreide und derbe Kost mühelos verdauen.", // 粗食杂粮也能很好地消化吸收。
    "Ruhige Hände", // 手稳
    "Hände, die bei feiner Arbeit kaum zittern.", // 做精细动作时双手几乎不抖。
    "Morgenfrische", // 晨间精力
    "Schon beim Aufwachen voller Energie.", // 一早醒来就精神饱满。
    "Kopfrechnen", // 心算
    "Ohne Stift und Papier schnell ausrechnen.", // 不用纸笔就能快速算出结果。
    "Logisches Denken", // 逻辑推理
    "Schritt für Schritt zu lückenlosen Schlüssen kommen.", // 能一步步推出严密的结论。
    "Abstraktes Denken", // 抽象思维
    "Aus Konkretem allgemeine Begriffe gewinnen.", // 善于从具体事物中提炼概念。
    "Analogiedenken", // 类比能力
    "Erkennen, wie eine Sache eine andere erklärt.", // 善于从一件事看出另一件事的道理。
    "Neugier", // 好奇心
    "Neuem immer auf den Grund gehen wollen.", // 对新事物总想弄个明白。
    "Arbeitsgedächtnis", // 工作记忆
    "Mehrere Dinge gleichzeitig im Kopf behalten und jonglieren.", // 能在脑中同时记住并处理好几件事。
    "Langzeitgedächtnis", // 长期记忆
    "Gelerntes über Jahre behalten.", // 学过的东西多年不忘。
    "Gesichtergedächtnis", // 面孔记忆
    "Jeden wiedererkennen, den man nur einmal gesehen hat.", // 见过一面的人就能认出来。
    "Namensgedächtnis", // 名字记忆
    "Einen Namen nach einmaligem Hören behalten.", // 听过一次的名字就能记住。
    "Zahlengedächtnis", // 数字记忆
    "Lange Zahlenreihen nach einmaligem Hören behalten.", // 长串数字过耳不忘。
    "Zeitgefühl", // 时间感
    "Die Uhrzeit ohne Uhr genau schätzen.", // 不看钟表也能估准时间。
    "Entfernungsgefühl", // 估距
    "Entfernungen nach Augenmaß fast immer richtig schätzen.", // 目测距离八九不离十。
    "Gewichtsgefühl", // 估重
    "Das Gewicht eines Gegenstands schon beim Anheben kennen.", // 手一掂就知道轻重。
    "Weitblick", // 预判
    "Früh erkennen, wohin sich die Dinge entwickeln.", // 能提前看出事情的走向。
    "Strategie", // 谋略
    "Gut planen und mehrere Züge vorausdenken.", // 善于筹划，能想到几步之后。
    "Regelerkennung", // 规律学习
    "Schnell die Regel hinter Wiederholungen erkennen.", // 很快从重复中摸出规律。
    "Sprachgefühl", // 语法感
    "Ein feines Gespür dafür, wie Sätze gebaut sind.", // 对句子的结构有敏锐的直觉。
    "Akzente nachahmen", // 口音模仿
    "Akzente von überallher täuschend echt nachahmen.", // 能惟妙惟肖地模仿各地口音。
    "Wortschatz", // 词汇量
    "Ungewöhnlich viele Wörter kennen und gebrauchen.", // 认识和会用的词语特别多。
    "Vorstellungskraft", // 想象力
    "Sich Bilder ausmalen, die man nie gesehen hat.", // 能在脑中构想出从未见过的景象。
    "Sinn für Schönheit", // 审美力
    "Ein feines Auge für Schönheit und Harmonie.", // 对美与和谐有敏锐的判断。
    "Farbgedächtnis", // 色彩记忆
    "Gesehene Farben genau im Gedächtnis behalten.", // 见过的颜色能准确记住。
    "Formgedächtnis", // 形状记忆
    "Formen genau behalten und aus dem Gedächtnis zeichnen.", // 见过的形状能准确记住并画出来。
    "Raumgedächtnis", // 空间记忆
    "Den Aufbau jedes Ortes behalten, an dem man einmal war.", // 走过一次的地方就记得布局。
    "Klangfarbenerkennung", // 音色辨别
    "Instrumente und Stimmen an ihrem Klang unterscheiden.", // 能分辨不同乐器和嗓音的音色。
    "Harmoniegefühl", // 和声感
    "Ein feines Gespür für Akkorde und das Zusammenspiel der Stimmen.", // 对和弦与声部的配合有敏锐的感觉。
    "Geduld", // 耐心
    "Ruhig warten und wiederholen können.", // 能平静地等待和重复。
    "Beharrlichkeit", // 毅力
    "Trotz Rückschlägen bis zum Ende durchhalten.", // 遇到挫折也坚持到底。
    "Gelassenheit", // 冷静
    "Auch in der Krise einen kühlen Kopf bewahren.", // 危急时刻也能沉着应对。
    "Mut", // 胆量
    "Gefahr und Ungewissheit die Stirn bieten.", // 敢于面对危险和未知。
    "Optimismus", // 乐观
    "Auch in schweren Zeiten Hoffnung sehen.", // 身处逆境也能看到希望。
    "Humor", // 幽默感
    "Das Komische in den Dingen finden und selbst für Spaß sorgen.", // 善于发现和制造有趣之处。
    "Empathie", // 同理心
    "Sich in andere hineinversetzen und mitfühlen.", // 能设身处地体会他人的感受。
    "Überzeugungskraft", // 说服力
    "Andere für die eigene Sicht gewinnen.", // 能让别人接受自己的看法。
    "Redegewandtheit", // 口才
    "Flüssig, lebendig und klar sprechen.", // 说话流利生动、有条有理。
    "Führungsstärke", // 领导力
    "Menschen zusammenbringen und voranführen.", // 能凝聚众人并带领他们前进。
    "Teamgeist", // 合作性
    "Gut mit anderen zusammenarbeiten und Dinge gemeinsam schaffen.", // 善于与他人配合把事情做成。
    "Ausstrahlung", // 感染力
    "Die eigene Stimmung und Begeisterung auf alle ringsum übertragen.", // 情绪和热情能感染身边的人。
    "Selbstdisziplin", // 自律
    "Sich an einen Plan halten, ohne angetrieben zu werden.", // 能约束自己按计划行事。
    "Ehrgeiz", // 好胜心
    "Immer besser sein wollen als andere.", // 总想比别人做得更好。
    "Anpassungsfähigkeit", // 适应力
    "Sich schnell in neuer Umgebung einleben.", // 到了新环境很快就能适应。
    "Belastbarkeit", // 抗压力
    "Auch unter großem Druck gute Leistung bringen.", // 在重压之下仍能正常发挥。
    "Sorgfalt", // 细心
    "Keinen noch so kleinen Fehler durchgehen lassen.", // 不放过细小的差错。
    "Ordnungssinn", // 条理性
    "Die Dinge ordentlich und der Reihe nach erledigen.", // 做事井井有条、先后分明。
    "Ich hoffe, ich werde bald wieder gesund", // 希望身体早点好
    "Hoffentlich ist diese Krankheit bald vorbei", // 希望病快点好起来
    "Ich will nur, dass die Schmerzen aufhören", // 想不再疼了
    "Ich hoffe, ich kann bald aufstehen und laufen", // 希望能下床走路
    "Hoffentlich heilt meine Wunde bald", // 希望伤口早点长好
    "Ich hoffe, ich kann mir die Medizin leisten", // 希望能买得起药
    "Ich hoffe, es ist Geld für den Arzt da, wenn jemand in der Familie krank wird", // 希望家里人病了能有钱看
    "Ich möchte einen guten Arzt finden", // 想找个好大夫
    "Ich hoffe, jemand kümmert sich um mich, wenn ich krank bin", // 希望病了有人照顾
    "Ich möchte immer bei meiner Familie bleiben", // 想一直陪在家人身边
    "Ich hoffe, unsere Familie muss sich nie trennen", // 希望一家人别分开
    "Ich möchte bei dem Menschen sein, den ich liebe", // 想和心上人在一起
    "Ich hoffe, die Fortgegangenen kommen bald zurück", // 希望出门的人早点回来
    "Ich hoffe, zu Hause bleiben alle wohlbehalten", // 希望家里人都平平安安
    "Ich hoffe, die Kinder wachsen gesund auf", // 希望孩子们健康长大
    "Ich hoffe, Mutter und Vater bleiben rüstig", // 希望爹娘身体硬朗
    "Ich hoffe, meine Familie bleibt von Krankheit und Unglück verschont", // 希望家里人没病没灾
    "Ich hoffe, ich lebe noch ein bisschen länger", // 希望能活得久一点
    "Ich möchte noch ein paar Jahre leben", // 想多活几年
    "Ich hoffe, ich werde hundert Jahre alt", // 希望能活到一百岁
    "Ich möchte sehen, was die kommenden Tage bringen", // 想看看以后的日子
    "Ich hoffe, ich kann mich jeden Tag satt essen", // 希望每天都能吃饱
    "Ich möchte einmal wieder Fleisch essen", // 想吃一顿肉
    "Ich hoffe, dieses Jahr gibt es keine Hungersnot", // 希望今年不闹饥荒
    "Ich möchte ein Stück süßen Kuchen", // 想吃一块甜饼
    "Ich hoffe, unser Korn reicht bis zum Frühjahr", // 希望家里的粮够吃到开春
    "Ich wünsche mir ein Dach über dem Kopf, das vor Wind und Regen schützt", // 希望有个遮风挡雨的地方
    "Ich möchte in einem Haus wohnen, in das es nicht hineinregnet", // 想住进不漏雨的屋子
    "Ich hoffe, dieser Winter wird etwas milder", // 希望冬天能暖和一点
    "Ich möchte ein eigenes Haus haben", // 想有一间自己的房子
    "Ich hoffe, ich finde heute Nacht einen Schlafplatz", // 希望今晚能找到睡觉的地方
    "Ich möchte die Welt da draußen sehen", // 想看看外面的世界
    "Ich möchte wissen, was die Zukunft bringt", // 想知道以后会怎么样
    "Ich möchte weit weg reisen", // 想去远方看看
    "Ich hoffe, ich kann einmal das Meer sehen", // 希望能看到大海
    "Ich möchte sehen, was hinter den Bergen liegt", // 想看看山外面有什么
    "Ich hoffe, ich kann ein bisschen mehr verdienen", // 希望能多挣点钱
    "Ich möchte etwas Geld zurücklegen", // 想攒下一笔钱
    "Ich hoffe, mein Lohn steigt ein wenig", // 希望工钱能涨一点
    "Ich möchte niemandem mehr Geld schulden", // 想不再欠别人的钱
    "Ich möchte meine Arbeit richtig gut beherrschen", // 想把手里的活做熟
    "Ich möchte ein Handwerk gründlich lernen", // 想学好一门手艺
    "Ich hoffe, mein Handwerk wird noch ein wenig feiner", // 希望手艺能再精一点
    "Ich möchte gute Handwerksarbeit leisten", // 想当个好工匠
    "Ich wünschte, ich wäre ein bisschen stärker", // 希望自己力气再大一点
    "Ich möchte stärker werden", // 想变得更强壮
    "Ich hoffe, ich schaffe diese Arbeit", // 希望能扛得动这些活
    "Ich möchte mich nicht mehr herumschubsen lassen", // 想不再被人欺负
    "Ich möchte nach Hause", // 想回家
    "Ich hoffe, ich kann meine Heimat noch einmal sehen", // 希望能再回故乡看一眼
    "Ich möchte noch einmal etwas von zu Hause essen", // 想再吃一口家里做的饭
    "Ich möchte zurück an den Ort, wo ich als Kind gelebt habe", // 想回到小时候住的地方
    "Ich möchte lernen, meinen Namen zu schreiben", // 想学会写自己的名字
    "Ich möchte noch ein paar Schriftzeichen mehr lernen", // 想多认几个字
    "Ich möchte etwas Neues lernen", // 想学点新东西
    "Ich hoffe, jemand bringt mir etwas Richtiges bei", // 希望能有人教我本事
    "Ich möchte, dass meine Familie stolz auf mich ist", // 想让家里人为我高兴
    "Ich hoffe, die Leute denken gut von mir", // 希望大家能看得起我
    "Ich möchte von meinem Meister gelobt werden", // 想得到师父的夸奖
    "Ich hoffe, die Leute erinnern sich an meinen Namen", // 希望别人记住我的名字
    "Ich möchte ein ruhiges Leben führen", // 想安安静静地过日子
    "Ich wünsche mir ein bisschen Ruhe und Frieden", // 希望能清静一点
    "Ich möchte mich einmal richtig ausruhen", // 想好好歇一歇
    "Ich hoffe, niemand kommt mich stören", // 希望没人来打扰
    "Ich möchte schnell erwachsen werden", // 想快些长成大人
    "Ich hoffe, ich werde bald größer", // 希望自己快点长高
    "Ich möchte arbeiten wie die Großen", // 想像大人一样干活
    "Ich möchte bald selbst bestimmen", // 想早点自己做主
    "Ich möchte noch eine Geschichte hören", // 想再听一个故事
    "Ich möchte draußen spielen", // 想出去玩
    "Hoffentlich regnet es morgen nicht", // 希望明天不下雨
    "Ich möchte ein neues Spielzeug", // 想要一个新玩意儿
    "Ich hoffe, ich kann mich satt essen", // 希望能吃饱饭
    "Ich hoffe, zu Hause werden alle satt", // 希望家里人都能吃饱饭
    "Ich hoffe, es gibt morgen auch etwas zu essen", // 希望明天也有饭吃
    "Ich möchte mal wieder richtig warm essen", // 想好好吃一顿热饭
    "Ich hoffe, ich werde einmal reich", // 希望能赚大钱
    "Ich möchte genug sparen, damit es meiner Familie besser geht", // 想攒够钱，让家里人过得好一点
    "Ich hoffe, mir geht nie wieder das Geld aus", // 希望手头别再缺钱
    "Ich möchte meine Schulden abbezahlen", // 想还清欠的钱
    "Ich hoffe, meine Krankheit wird bald besser", // 希望自己的病能早点好
    "Ich hoffe, ich kann mir einen Arzt leisten, wenn ich krank bin", // 希望生病时看得起病
    "Ich hoffe, ich werde wieder gesund", // 希望身体能好起来
    "Ich hoffe, ich kann mir beim nächsten Mal die Medizin leisten", // 希望下次生病也买得起药
    "Ich möchte für immer mit dem Menschen zusammen sein, den ich liebe", // 想一直和爱人在一起
    "Ich hoffe, meine Eltern werden steinalt", // 希望父母长命百岁
    "Ich hoffe, keins meiner Kinder stirbt vor mir", // 希望孩子别死在我前面
    "Ich wünschte, ich könnte ewig leben", // 希望自己能长生不老
    "Ich hoffe, meiner Familie geht es immer gut", // 希望家人一直平安
    "Ich möchte noch ein bisschen spielen, bevor ich heimgehe", // 想再玩一会儿才回家
    "Ich möchte schnell groß werden", // 想快点长大
    "Ich hoffe, ich kann morgen wieder mit meinen Freunden spielen", // 希望明天还能和朋友一起玩
    "Ich hoffe, wenn ich groß bin, kommandiert mich keiner mehr herum", // 希望长大以后不用再被人管着
    "Ich möchte das schnellste Pferd reiten, das es gibt", // 想骑一匹跑得最快的马
    "Ich hoffe, mein Lehrer lässt mich nicht mehr so viele Bücher auswendig lernen", // 希望老师别再让我背那么多书
    "Ich möchte wissen, was Vater jeden Tag mit seinen Ministern bespricht", // 想知道父亲每天和大臣们在商量什么
    "Ich hoffe, die Menschen um mich herum sagen mir die Wahrheit", // 希望身边的人跟我说的都是真话
    "Ich möchte bald beweisen, dass ich diese Last tragen kann", // 想早点证明自己担得起这副担子
    "Ich hoffe, diese Reise durchs Reich verläuft ohne Zwischenfälle", // 希望这次出巡一路顺利
    "Ich möchte ein paar Helfer finden, denen ich wirklich vertrauen kann", // 想找几个真正信得过的帮手
    "Ich hoffe, dieses Jahr bleibt das ganze Land von Unglück verschont", // 希望今年各地都不闹灾
    "Ich möchte die leere Staatskasse wieder füllen", // 想把空了的国库重新填满
    "Ich hoffe, an den Grenzen bleibt es ein paar Jahre ruhig", // 希望边境能安稳几年
    "Ich möchte eine große Straße von Norden nach Süden bauen", // 想修一条贯通南北的大路
    "Ich hoffe, ich kann einmal durchschlafen, ohne von einer Eilmeldung geweckt zu werden", // 希望晚上能睡个整觉，别再被急报叫醒
    "Ich hoffe, meine Erben entzweien sich nicht um den Thron", // 希望儿孙们别为了这把椅子反目
    "Ich hoffe, man erinnert sich an das, was ich richtig gemacht habe", // 希望后人记住的是我做对的那些事
    "Ich möchte die Nachfolge regeln, bevor ich gehe", // 想在走之前把继承的事安排妥当
    "Ich hoffe, ich halte noch ein paar Jahre durch und erlebe, dass es gelingt", // 希望能再多撑几年，看到那件事办成
    "Ich möchte ein großer Held werden, der hoch zu Ross kämpft", // 想当一个骑马打仗的大英雄
    "Ich möchte Bogenschießen lernen und jedes Mal ins Schwarze treffen", // 想学会射箭，一箭就射中靶心
    "Ich möchte, dass alle Kinder im Dorf auf mein Kommando hören", // 想让村里的孩子都听我指挥
    "Ich hoffe, jemand bringt mir echte Schwertkunst bei", // 希望有人教我真正的刀法
    "Ich hoffe, ich komme aus meiner ersten Schlacht lebend zurück", // 希望第一次上阵能活着回来
    "Ich möchte eine Truppe führen, die auf Befehle hört", // 想带出一支听号令的队伍
    "Ich hoffe, ich erringe bald Ruhm im Kampf", // 希望早点立下战功
    "Ich möchte, dass meine Soldaten mich achten", // 想让手下的兵都服我
    "Ich hoffe, in dieser Schlacht sterben weniger Männer", // 希望这一仗少死些人
    "Ich hoffe, der Nachschub kommt rechtzeitig an", // 希望粮草能按时送到
    "Ich möchte meine Soldaten nach dieser Schlacht nach Hause schicken", // 想打完这一仗就让士兵们回家
    "Ich hoffe, der Hof zweifelt nicht länger an mir", // 希望后方别再对我起疑心
    "Ich möchte aufschreiben, was mich der Krieg gelehrt hat, für alle, die nach mir kommen", // 想把打仗的经验写下来留给后人
    "Ich hoffe, ich muss nie wieder in den Krieg ziehen", // 希望再也不用上战场
    "Ich möchte die Kameraden besuchen, die im Kampf gefallen sind", // 想去看看当年战死的兄弟们
    "Ich hoffe, ich kann zu Hause ein paar Felder bestellen", // 希望回乡以后能种几亩地
    "Ich hoffe, ich schneide in der Prüfung gut ab und mache meiner Familie Freude", // 希望能考个好名次让家里高兴
    "Ich möchte jedes Buch im Haus lesen", // 想读完家里所有的书
    "Ich möchte so gewandt reden können wie mein Lehrer", // 想像先生那样出口成章
    "Ich hoffe, ich bestehe diesmal die Prüfung", // 希望这次考试能中
    "Ich möchte einen Vorgesetzten finden, der mich schätzt", // 想遇到一位赏识我的上司
    "Ich hoffe, bei meinem ersten Auftrag geht nichts schief", // 希望第一次办的差事别出错
    "Ich möchte für die Menschen in meiner Heimat etwas Handfestes tun", // 想替家乡的人办几件实事
    "Ich hoffe, meine Eingabe an den Thron wird angenommen", // 希望这份奏章能被采纳
    "Ich hoffe, ich halte die Bücher tadellos in Ordnung", // 希望能把账目理得清清楚楚
    "Ich hoffe, ich werde nicht in Hofintrigen hineingezogen", // 希望别卷进朝中的争斗
    "Ich möchte dieses neue Gesetz durchsetzen", // 想把这项新法推行下去
    "Ich hoffe, ich kann mich aus dem Amt zurückziehen und meinen Lebensabend in der Heimat verbringen", // 希望辞官以后能回乡安度晚年
    "Ich möchte die Erfahrungen eines ganzen Lebens in einem Buch sammeln", // 想把一生的见闻整理成书
    "Ich hoffe, mein Nachfolger macht nicht alles zunichte", // 希望接任的人别把事情办坏了
    "Ich möchte wissen, wohin die Menschen gehen, wenn sie sterben", // 想知道人死了以后会去哪里
    "Ich hoffe, mein Geist wird so ruhig wie der meines Meisters", // 希望能像师父一样心里平静
    "Ich möchte die schwierigen Stellen der heiligen Schriften verstehen", // 想弄懂经书上那些难懂的话
    "Ich hoffe, ich finde einen wahren Lehrer", // 希望能找到一位真正的老师
    "Ich möchte weit umherreisen, um Lehre zu suchen", // 想走遍各地去求教
    "Ich hoffe, meine Gedanken schweifen beim Üben nicht mehr ab", // 希望修行时心不再乱
    "Ich möchte den Menschen helfen, die nicht genug zu essen haben", // 想帮那些吃不饱饭的人
    "Ich hoffe, noch mehr Menschen hören diese Lehren", // 希望更多的人能听到这些道理
    "Ich möchte einen Ort schaffen, der die Armen aufnimmt", // 想建一处能收留穷人的地方
    "Ich hoffe, meine Schüler vertragen sich miteinander", // 希望弟子们能彼此和睦
    "Ich hoffe, diese lange Predigtreise verläuft sicher", // 希望这次远行传道一路平安
    "Ich hoffe, meine Schüler tragen diese Lehren weiter", // 希望弟子们能把道理传下去
    "Ich möchte meine letzten Tage in stiller Übung verbringen", // 想在最后的日子里安静地修行
    "Ich hoffe, es gibt weniger Streit auf der Welt", // 希望世上少一些争斗
    "Ich möchte die Uhr bei uns zu Hause auseinandernehmen und hineinschauen", // 想把家里的钟拆开看看
    "Ich möchte wissen, warum die Sterne nicht herunterfallen", // 想知道星星为什么不会掉下来
    "Ich möchte herausfinden, wie Insekten fliegen", // 想弄明白虫子是怎么飞起来的
    "Ich möchte alle Sterne am Himmel zählen", // 想数清楚天上有多少颗星星
    "Ich hoffe, ich habe einmal ein kleines eigenes Labor", // 希望能有一间自己的小实验室
    "Ich hoffe, der Himmel ist morgen für die Beobachtungen klar", // 希望明天观测是个晴天
    "Ich hoffe, dieses Experiment gelingt", // 希望这个实验能成功
    "Ich möchte jedes wichtige Buch meines Fachs lesen", // 想读遍这一行所有要紧的书
    "Ich hoffe, meine Forschungsgelder werden bewilligt", // 希望研究的钱能批下来
    "Ich hoffe, diese Vermutung lässt sich beweisen", // 希望这个猜想能被证明
    "Ich möchte die Daten ordnen, die ich über all die Jahre gesammelt habe", // 想把这些年记下的数据好好整理一遍
    "Ich hoffe, meine Fachkollegen sehen sich meine Ergebnisse ernsthaft an", // 希望同行能认真看看我的结论
    "Ich hoffe, die Nachwelt forscht an dieser Frage weiter", // 希望后人能接着把这个问题做下去
    "Ich möchte ein Buch über die Entdeckungen meines Lebens schreiben", // 想把一生的发现写成一本书
    "Ich hoffe, junge Leute ersparen sich die Umwege, die ich gegangen bin", // 希望年轻人少走我走过的弯路
    "Ich möchte wissen, woher die Welt kommt", // 想知道世界是从哪里来的
    "Ich möchte fragen, warum Erwachsene immer sagen, man soll gehorchen", // 想问清楚大人为什么总说要听话
    "Ich möchte verstehen, was einen guten Menschen ausmacht", // 想弄明白什么样的人才算好人
    "Ich hoffe, ich treffe einen Lehrer, der mit mir streiten mag", // 希望能遇到一位肯和我辩论的老师
    "Ich möchte jede Frage, die mich beschäftigt, zu Ende denken", // 想把心里的疑问一个个想明白
    "Ich hoffe, jemand will meine Gedanken hören", // 希望我的想法有人愿意听
    "Ich hoffe, meine Schüler lernen, selbst zu denken", // 希望学生们能学会自己思考
    "Ich möchte diese Gedanken in einem Buch festhalten", // 想把这些道理写成一本书
    "Ich hoffe, die Mächtigen nehmen einen guten Rat an", // 希望当权的人能听进一句劝
    "Ich hoffe, die nach mir kommen, sehen klarer als ich", // 希望后人能比我想得更明白
    "Ich möchte meinen Schülern die Fragen hinterlassen, die ich nicht lösen konnte", // 想把没想通的问题留给学生们
    "Ich hoffe, ich kann meinen letzten Tagen in Frieden entgegensehen", // 希望能平静地面对最后的日子
    "Ich möchte alles zeichnen, was ich sehe", // 想把看到的东西都画下来
    "Ich wünschte, ich hätte unendlich viel Papier und Farbe", // 希望有用不完的纸和颜料
    "Ich möchte ein Bild von Mutter malen", // 想给娘画一张像
    "Ich hoffe, ich kann die Farbe malen, die ich in mir sehe", // 希望能画出心里那种颜色
    "Ich hoffe, ich darf bei einem guten Meister lernen", // 希望能拜到一位好老师
    "Ich möchte die Werke der großen Meister mit eigenen Augen sehen", // 想去看看大师们的真迹
    "Ich hoffe, mein erstes Werk gefällt jemandem", // 希望第一件作品能被人看中
    "Ich hoffe, dieses Werk wird rechtzeitig fertig", // 希望这件作品能按时完成
    "Ich hoffe, jemand gibt ein großes Werk bei mir in Auftrag", // 希望有人肯出钱请我做一件大作品
    "Ich möchte eine Malweise ausprobieren, die noch niemand versucht hat", // 想试一种谁都没用过的画法
    "Ich hoffe, meine Werke hängen dort, wo mehr Menschen sie sehen", // 希望作品能放在更多人看得见的地方
    "Ich möchte noch ein Werk vollenden, solange meine Hände ruhig sind", // 想趁手还稳的时候再完成一件作品
    "Ich hoffe, meine Schüler finden ihren eigenen Stil", // 希望学生们能画出自己的样子
    "Ich hoffe, meine Werke überdauern lange", // 希望我的作品能留得久一些
    "Ich möchte jeden Tag musizieren", // 想每天都能练琴
    "Ich möchte jedes Lied lernen, das die Großen singen", // 想学会大人唱的所有曲子
    "Ich wünschte, meine Finger wären ein bisschen länger", // 希望手指能再长一点
    "Ich hoffe, meine Stimme hält am Tag des Auftritts", // 希望嗓子在登台那天别出毛病
    "Ich hoffe, bei meinem ersten Auftritt geht nichts schief", // 希望第一次登台别出错
    "Ich möchte ein Lied schreiben, das alle singen", // 想写出一首大家都会唱的曲子
    "Ich hoffe, diese Vorstellung ist ausverkauft", // 希望这次演出座无虚席
    "Ich möchte ein Stück schreiben, das man sein Leben lang nicht vergisst", // 想写出一首让人记一辈子的曲子
    "Ich hoffe, alle, mit denen ich spiele, verstehen sich gut", // 希望一起演奏的人都能合得来
    "Ich möchte die Melodien meiner Heimat in neue Musik bringen", // 想把家乡的调子写进新曲子里
    "Ich möchte die Stücke vollenden, die ich unvollendet ließ", // 想把没写完的曲子写完
    "Ich hoffe, ich kann noch einmal auf die Bühne", // 希望还能再登一次台
    "Ich hoffe, meine Schüler spielen diese Stücke weiter", // 希望学生们能把这些曲子演下去
    "Ich möchte alle Geschichten aufschreiben, die ich gehört habe", // 想把听来的故事都写下来
    "Ich möchte jedes Buch in der Stadt lesen", // 想读完镇上所有的书
    "Ich hoffe, meinem Lehrer gefallen meine kleinen Geschichten", // 希望写的小故事能被先生夸
    "Ich hoffe, mein erstes Buch wird veröffentlicht", // 希望第一本书能出版
    "Ich hoffe, dieses Manuskript wird nicht abgelehnt", // 希望这次稿子别被退回来
    "Ich möchte ein Buch schreiben, das die Leser nachts wach hält", // 想写出一本让人读了睡不着的书
    "Ich hoffe, ich werde mit diesem Buch rechtzeitig fertig", // 希望这部书能按时写完
    "Ich hoffe, die Leser verstehen, was ich wirklich sagen will", // 希望读者能懂我真正想说的话
    "Ich möchte irgendwohin ziehen, wo ich in Ruhe schreiben kann", // 想换一个地方安心写作
    "Ich hoffe, die Figuren in meinem Buch werden lebendig", // 希望书里的人物能活起来
    "Ich möchte mein letztes Buch vollenden, bevor ich gehe", // 想在走之前把最后一本书写完
    "Ich hoffe, man liest meine Bücher auch später noch gern", // 希望后人还愿意读我的书
    "Ich möchte meine Lebenserinnerungen schreiben", // 想把一辈子的经历写成回忆录
    "Ich möchte schneller laufen als alle anderen", // 想跑得比所有人都快
    "Ich hoffe, ich kann jeden Tag ein bisschen auf dem Platz trainieren", // 希望每天都能去场上练一会儿
    "Ich möchte so gut werden wie die Champions", // 想像那些冠军一样厉害
    "Ich hoffe, der Trainer wählt mich aus", // 希望能被教练选中
    "Ich hoffe, ich gewinne diesmal die Meisterschaft", // 希望这次比赛能拿冠军
    "Ich hoffe, ich bleibe von Verletzungen verschont", // 希望伤病别找上我
    "Ich möchte bald in die Nationalmannschaft kommen", // 想早点入选国家队
    "Ich hoffe, mein Körper hält noch ein paar Saisons durch", // 希望身体能再多撑几个赛季
    "Ich möchte meine persönliche Bestleistung übertreffen", // 想打破自己的最好成绩
    "Ich hoffe, meine Mannschaft ruft ihr bestes Spiel ab", // 希望队友们都能发挥出水平
    "Ich möchte mein Können an junge Sportler weitergeben", // 想把本事教给年轻人
    "Ich hoffe, ich kann noch einmal ein Spiel von der Tribüne aus sehen", // 希望能回到赛场再看一场比赛
    "Ich hoffe, mein Knie hört auf wehzutun", // 希望膝盖别再疼了
    "Ich möchte einmal die Hauptrolle auf der Bühne spielen", // 想在台上演一回主角
    "Ich möchte lernen, die Sprechweise von allen nachzuahmen", // 想学会模仿每个人说话的样子
    "Ich hoffe, die Großen nehmen mich mit ins Theater", // 希望大人带我去看戏
    "Ich hoffe, ich werde bei diesem Vorsprechen genommen", // 希望这次试镜能被选上
    "Ich möchte jemanden spielen, der ganz anders ist als ich", // 想演一个跟我完全不一样的人
    "Ich hoffe, ich vergesse keinen einzigen Satz", // 希望台词一句都别忘
    "Ich hoffe, dieses Stück bringt das Publikum zum Lachen und zum Weinen", // 希望这部戏能让观众又哭又笑
    "Ich möchte eine Rolle mit echtem Gewicht", // 想找一个真正有分量的角色
    "Ich hoffe, man kennt mich nicht nur für eine einzige Rolle", // 希望别被人只记住一个角色
    "Ich hoffe, diese Vorstellung läuft bis zum Schlussapplaus glatt", // 希望这次演出能顺利谢幕
    "Ich möchte noch einmal die Rolle spielen, die ich in jungen Jahren spielte", // 想再演一次年轻时演过的那个角色
    "Ich hoffe, junge Schauspieler haben es leichter als ich", // 希望年轻演员能少吃些苦
    "Ich hoffe, das Publikum erinnert sich noch an mich", // 希望观众还记得我
    "Ich möchte wissen, was jenseits des Meeres liegt", // 想知道海的那边是什么
    "Ich möchte auf den höchsten Berg steigen und mich umsehen", // 想爬上最高的那座山看看
    "Ich möchte mit einem großen Schiff zur See fahren", // 想跟着大船出海
    "Ich hoffe, ich bekomme Geld und Mannschaft für die Abreise zusammen", // 希望能凑齐出发的钱和人手
    "Ich möchte dorthin, wo die Karten noch weiß sind", // 想去地图上还没画出来的地方
    "Ich hoffe, wir verirren uns auf dieser Reise nicht", // 希望这一路别迷了方向
    "Ich hoffe, unsere Vorräte reichen bis zur nächsten Station", // 希望补给能撑到下一个落脚点
    "Ich hoffe, alle auf dieser Reise kommen lebend nach Hause", // 希望同行的人都能活着回去
    "Ich möchte alles, was ich unterwegs sehe, in eine Karte eintragen", // 想把沿路看到的都画进地图里
    "Ich hoffe, ich komme diesmal weiter als beim letzten Mal", // 希望这次能比上次走得更远
    "Ich möchte jungen Leuten von den Wegen erzählen, die ich gegangen bin", // 想把这一生走过的路讲给年轻人听
    "Ich hoffe, die nach mir kommen, gelangen weiter als ich", // 希望后来的人能走得比我更远
    "Ich möchte noch einmal aufbrechen", // 想再出发一次
    "Ich möchte ein kleines Geschäft machen und mir ein Taschengeld verdienen", // 想做个小买卖赚点零花钱
    "Ich möchte wissen, woher all die Dinge in den Schaufenstern kommen", // 想知道街上橱窗里的东西都是从哪儿来的
    "Ich möchte wie mein Onkel auf Handelsreise gehen", // 想像舅舅那样出门做生意
    "Ich hoffe, ich bekomme genug Geld für den Anfang zusammen", // 希望能凑到起步的钱
    "Ich möchte einen Geschäftspartner finden, auf den ich mich verlassen kann", // 想找一个靠得住的合伙人
    "Ich hoffe, mein erstes Geschäft bringt keinen Verlust", // 希望第一笔生意别赔本
    "Ich hoffe, dieses große Geschäft kommt zustande", // 希望这笔大买卖能谈成
    "Ich hoffe, die Firma übersteht dieses Jahr", // 希望公司能撑过这一年
    "Ich hoffe, die Bücher weisen einen Gewinn aus", // 希望账面上能见到盈余
    "Ich möchte, dass es allen, die für mich arbeiten, etwas besser geht", // 想让手下的人都过得好一点
    "Ich hoffe, meine Kinder können das Geschäft halten", // 希望儿女能把这份产业守住
    "Ich möchte aufschreiben, was ich in einem ganzen Leben als Kaufmann gelernt habe", // 想把一辈子做生意的经验写下来
    "Ich möchte einen Teil meines Geldes für eine Schule geben", // 想拿出一部分钱来办学堂
    "Ich möchte hinaus in die Welt", // 想去外面看看
    "Ich wünschte, Mutter und Vater würden nicht so viel streiten", // 希望爹娘别总是吵架
    "Ich möchte etwas tun, das ich wirklich tun will", // 想做一件自己真正想做的事
    "Ich hoffe, ich treffe jemanden, der mich versteht", // 希望能遇到懂我的人
    "Ich möchte von zu Hause fortgehen und meinen eigenen Weg machen", // 想离开家出去闯一闯
    "Ich hoffe, meine Familie muss sich keine Sorgen mehr um mich machen", // 希望家里人不用再为我担心
    "Ich möchte fertig machen, woran ich gerade arbeite", // 想把手上这件事做完
    "Ich hoffe, was ich tue, hilft anderen Menschen", // 希望自己做的事能帮到别人
    "Ich hoffe, die Menschen vergessen nicht, was in jenen Jahren geschah", // 希望人们别忘了那些年发生的事
    "Ich möchte zurück und den Ort sehen, an dem ich geboren wurde", // 想回到出生的地方看一看
    "Ich hoffe, meine Kinder haben ein besseres Leben als ich", // 希望孩子们过得比我好
    "Ich möchte für immer im Kino sitzen bleiben", // 想一直坐在电影院里不出来
    "Ich möchte mit der Kamera der Familie etwas filmen", // 想拿家里的相机拍点东西
    "Ich möchte allen von meinen Träumen erzählen", // 想把做过的梦讲给所有人听
    "Ich hoffe, ich kann meinen ersten eigenen Film drehen", // 希望能拍出第一部自己的片子
    "Ich hoffe, das Drehbuch findet einen Geldgeber", // 希望剧本能找到人投资
    "Ich möchte das Handwerk in einem richtigen Filmstudio lernen", // 想进一家真正的片场学本事
    "Ich hoffe, dieser Film wird planmäßig abgedreht", // 希望这部片子能按时拍完
    "Ich hoffe, alle Schauspieler finden in ihre Rollen", // 希望演员们都能找到感觉
    "Ich möchte einen Film drehen, der die Wahrheit sagt", // 想拍一部说真话的电影
    "Ich hoffe, die Zensur schneidet nicht zu viel heraus", // 希望审片时别被剪掉太多
    "Ich möchte noch einen Film drehen, der ganz mein eigener ist", // 想再拍一部真正属于自己的电影
    "Ich hoffe, junge Regisseure drehen die Filme, die mir nicht gelungen sind", // 希望年轻导演能拍出我拍不出的东西
    "Ich hoffe, die Leute schauen sich alte Filme noch gern an", // 希望老片子还有人愿意看
    "Ich möchte mein Können als Holzschnitzer in die Malerei einbringen", // 想把雕花的手艺用到画上
    "Ich möchte ein Vorlagenbuch für Maler finden, um daraus zu lernen", // 想找一本画谱照着学
    "Ich hoffe, ich kann von der Malerei leben", // 希望能靠画画养活自己
  ],
  pats: {
    "lv": "Lv. $1",
    "lvSplash": "Lv. $1",
    "pts": "$1 Pkt.",
    "cards": "$1 {1:Karte|Karten}",
    "times": "×$1",
    "countX": "×$1",
    "birthplace": "Geburtsort: $1",
    "yearAD": "$1",
    "yearsM": " J. $1 Mon.",
    "quote": "„$1“",
    "rankOf": "Platz $1 von $2",
    "rankN": "Platz $1",
    "peopleN": "$1 {1:Mensch|Menschen}",
    "beyond": "Besser als $1 % der Menschheit.",
    "tooEarly": "$1 gibt es erst ab etwa $2.",
    "bornBC": "Geboren $1 v. Chr.",
    "born": "Geboren $1",
    "yearBC": "$1 v. Chr.",
    "year": "$1",
    "ageY": "$1 {1:Jahr|Jahre}",
    "ageYM": "$1 J. $2 Mon.",
    "ageM": "$1 {1:Monat|Monate}",
    "yearsMonths": " J. $1 Mon.",
    "collected": "$1 {1:Karte|Karten} · $2 {2:Favorit|Favoriten}",
    "rankAria": "$1 $2, Karten-Rangliste ansehen",
    "collectedOf": "$1 von $2 {2:Karte|Karten} · $3 {3:Favorit|Favoriten}",
    "shelfReset": "Regal wird erneuert",
    "goldLv": "Gratis ab Level $1",
    "opened": "$1 {1:Pack|Packs} geöffnet",
    "exporting": "Karten werden exportiert: $1 / $2",
    "reading": "Karten werden gelesen: $1 / $2",
    "checking": "Karten werden geprüft: $1 / $2",
    "progressNow": "Aktueller Fortschritt: $1 {1:Karte|Karten}, $2 {2:Pack|Packs} geöffnet, Level $3",
    "progressFile": "Fortschritt in der Datei: $1 {1:Karte|Karten}, $2 {2:Pack|Packs} geöffnet, Level $3",
    "g_open": "Öffne $1 {1:Pack|Packs}",
    "g_cards": "Besitze $1 {1:Karte|Karten}",
    "g_level": "Erreiche Level $1",
    "g_tier": "Besitze $1 $2-{1:Karte|Karten}",
    "g_rainbow": "Sammle Karten aus $1 Seltenheitsstufen",
    "g_places": "Sammle Menschen aus $1 {1:Region|Regionen}",
    "g_home": "Sammle $1 {1:Person|Personen} aus derselben Region",
    "g_eras": "Sammle aus jeder der fünf Epochen $1 {1:Person|Personen}",
    "g_old": "Sammle $1 {1:Person|Personen}, geboren vor 5000 v. Chr.",
    "g_now": "Sammle $1 {1:Person|Personen}, geboren nach 1950",
    "g_roles": "Sammle $1 {1:Beruf|verschiedene Berufe}",
    "g_elders": "Sammle $1 {1:Person, die über 80 Jahre alt wurde|Personen, die über 80 Jahre alt wurden}",
    "g_century": "Sammle $1 {1:Person, die über 100 Jahre alt wurde|Personen, die über 100 Jahre alt wurden}",
    "g_babies": "Sammle $1 {1:Baby|Babys} unter 1 Jahr",
    "g_talents": "Sammle $1 {1:Talent|verschiedene Talente}",
    "g_gifted": "Besitze $1 {1:Karte|Karten} mit 3 oder mehr Talenten",
    "g_genius": "Besitze $1 {1:Talent|Talente} der Stufe SSR oder höher",
    "g_peak": "Besitze $1 {1:Karte|Karten} mit einer Eigenschaft der Stufe SSR",
    "g_hex": "Besitze $1 {1:Karte|Karten} mit allen sechs Eigenschaften ab 60",
    "g_attr": "Besitze $1 {1:Karte|Karten} mit Stufe R in $2",
    "g_kinds": "Öffne $1 {1:Packsorte|verschiedene Packsorten}",
    "g_ten": "Öffne $1 {1:Pack|Packs} mit 10 Karten",
    "g_gold": "Öffne $1 Gold-{1:Pack|Packs}",
    "g_blue": "Öffne $1 {1:seltenes Pack|seltene Packs}",
    "g_twin": "Ziehe $1-mal 2 oder mehr SR aus einem Pack",
    "g_hot": "Ziehe in $1 {1:Pack|Packs} in Folge R oder besser",
    "g_dry": "Ziehe in $1 {1:Pack|Packs} in Folge nur N",
    "g_night": "Öffne $1 {1:Pack|Packs} zwischen 0 und 5 Uhr",
    "g_dawn": "Öffne $1 {1:Pack|Packs} zwischen 5 und 8 Uhr",
    "g_streak": "Öffne an $1 {1:Tag|Tagen} in Folge Packs",
    "g_market": "Hole $1 {1:Pack|Packs} auf dem Markt ab",
    "g_refresh": "Erneuere das Regal $1-mal",
    "g_past": "Erinnere dich an $1 {1:früheres Leben|frühere Leben}",
    "g_namesake": "Finde $1 {1:Namensvetter|Namensvettern}",
    "g_fav": "Markiere $1 {1:Karte als Favorit|Karten als Favoriten}",
    "g_shares": "Teile $1-mal Karten",
    "g_gifts": "Hole $1 {1:Geschenk|Geschenke} ab",
    "g_total": "Erhalte $1 {1:Trophäe|Trophäen}",
    "expGain": "$1 EXP+$2",
    "pastOf": "$1 war in einem früheren Leben:",
    "packN": "$1 · $2 {2:Karte|Karten}",
    "rarePack": "Seltenes $1-Pack",
    "pack": "$1-Pack"
  },
  topOf: "Top 1 von {n} Menschen",
  attrAria: {"text":"{name}, {score} Pkt.{tier}, besser als {percent} % der Menschheit, Rangliste ansehen","tier":", Stufe {tier}"},
  wishMap: [
    "Ich hoffe, mit {0} ist es bald vorbei und ich kann wieder {1}", // 希望身上的{}早点过去，能{}
    "meinem Husten/meinem hohen Fieber/meinen Rückenschmerzen/meinen Kopfschmerzen/meinem verletzten Bein/der Enge in meiner Brust/meinen Zahnschmerzen/meiner Erkältung/meiner Malaria/meinen Bauchschmerzen/meinem Ausschlag/meinen Gelenkschmerzen/meinen Frostbeulen/meiner Atemnot/meiner Ruhr/meiner Verbrennung", // 咳嗽/高烧/腰疼/头疼/腿伤/胸闷/牙疼/风寒/疟疾/肚子疼/疹子/关节疼/冻疮/气喘/痢疾/烫伤
    "vor der Tür in der Sonne sitzen/allein zur Arbeit gehen/eine ganze Schale leer essen/mein Kind in den Arm nehmen/mit meiner Familie plaudern/ein wenig spazieren gehen/ruhig durchschlafen/selbst Wasser holen und mir das Gesicht waschen/zum Fluss hinuntergehen/arbeiten wie sonst auch/mit allen zusammen am Tisch essen/zu Hause mit anpacken/ohne Stütze gehen/alte Freunde besuchen/ein paar Lieder singen/im Schatten eines Baumes sitzen", // 走到门口晒会儿太阳/自己出门干活/吃下一整碗饭/抱一抱孩子/陪家里人说说话/出去走一走/安安稳稳睡一觉/自己打水洗脸/去河边看看/照常干活/跟大家坐在一起吃饭/帮家里做点事/不用人扶着走路/去看看老朋友/再唱几句歌/坐在树荫下乘凉
    "Ich hoffe, ich muss mich nicht mehr lange mit {0} herumplagen und kann endlich wieder {1}", // 希望{}别再耽误我{}
    "bis zum Morgen durchschlafen/arbeiten/auf die Kinder aufpassen/weite Wege gehen/meine Handarbeit machen/mit allen aufbrechen/das Fest feiern/zu Hause mithelfen", // 一觉睡到天亮/干活/照看孩子/出远门/做手上的活计/跟大家一起上路/过节/帮家里的忙
    "Hoffentlich wache ich bald eines Morgens auf, und mit {0} ist es schon etwas besser, sodass ich {1} kann", // 但愿哪天醒来，{}已经轻一些，我就能{}
    "aufstehen und ein paar Schritte gehen/meine Schale selbst halten und essen/zur Arbeit gehen/meine Familie richtig umarmen/mich aufsetzen und ein wenig reden/meiner Familie ein paar Sorgen ersparen", // 起来走一走/自己端碗吃饭/出门干活/好好抱抱家里人/坐起来说说话/让家里人少操点心
    "Ich hoffe, wenn {0}, reicht {1} wenigstens für einen Arztbesuch", // 希望{}的时候，{}也够看一次病
    "mein Kind Fieber hat/Vater und Mutter krank werden/jemand im Haus krank wird/die Alten krank werden/ich selbst krank werde/mein Kind einen Ausschlag bekommt/mein Kind schwer stürzt/ich mich in der Kälte erkälte/die Seuche kommt/ich mich bei der Arbeit verletze", // 孩子发烧/爹娘病倒/家里有人生病/老人犯病/我自己病倒/孩子出疹子/孩子摔伤/天冷染上风寒/闹瘟疫/干活受了伤
    "das Geld in meiner Hand/unser Erspartes/das bisschen Ersparte/der Lohn dieses Monats/das Geld vom Kornverkauf/das Geld in meiner Tasche/das Geld ganz unten in der Truhe/das geliehene Geld", // 手里的钱/家里的积蓄/攒下的那点钱/这个月的工钱/卖粮的钱/身上带的钱/压箱底的钱/借来的钱
    "Ich möchte für {0} einen Arzt finden, auf den Verlass ist – {1}", // 想给{}找个靠得住的大夫，{}
    "Vater/Mutter/mein Kind/meine bessere Hälfte/Großmutter/Großvater/meine kranke kleine Schwester/die Alten im Haus", // 爹/娘/孩子/老伴/奶奶/爷爷/生病的妹妹/家里的老人
    "koste es, was es wolle/auch wenn der Weg weit ist/damit ich nicht mehr überall um Hilfe betteln muss/damit uns niemand mehr um unser Geld betrügt/damit die Schmerzen endlich nachlassen/damit wir künftig jemanden haben, an den wir uns wenden können/einen, der gleich beim ersten Mal hilft/das Geld spare ich mir schon zusammen", // 花多少钱都行/哪怕要走很远的路/不用再到处求人/别再被人骗了钱/让病人少受点罪/以后有个照应/看一次就能看好/钱我慢慢攒
    "Hoffentlich ist es mit {0} bald vorbei, dann kann ich {1}", // 希望{}赶紧好，好让我{}
    "meinem Husten/meinem Fieber/meinen Bauchschmerzen/meinem aufgeschürften Knie/meinen Halsschmerzen/meinem Ausschlag/meinen Zahnschmerzen/meinem verstauchten Fuß/dieser Krankheit/meinen roten, entzündeten Augen", // 咳嗽/发烧/肚子疼/摔破的膝盖/嗓子疼/身上的疹子/牙疼/扭伤的脚/这场病/红眼病
    "draußen spielen/mit meinen Freunden Verstecken spielen/am Fluss Fische fangen/auf Bäume klettern/schneller rennen als alle anderen/mit den Großen mitgehen/zu Hause mithelfen/mir das bunte Treiben ansehen/etwas Leckeres essen/mir die bittere Medizin sparen/richtig gut schlafen/im Wald Früchte sammeln", // 出去玩/跟小伙伴捉迷藏/到河边捉鱼/爬树/跑得比谁都快/跟着大人出门/帮家里干活/去看热闹/吃好吃的/不用再喝苦药/睡个好觉/去林子里捡果子
    "Ich möchte noch einmal mit {0} {1}", // 想和{}再{}
    "Vater und Mutter/dem Menschen, den ich liebe,/den Kindern/meinen Geschwistern/meiner besseren Hälfte/Großvater und Großmutter/Oma/meinem guten Freund/der ganzen Familie/meinem Meister", // 爹娘/爱人/孩子们/兄弟姐妹/老伴/爷爷奶奶/外婆/好朋友/一家人/师父
    "zusammen essen/beisammensitzen und reden/ein Fest feiern/einen Sonnenaufgang ansehen/spazieren gehen/in der Sonne sitzen/Seite an Seite arbeiten/ein Lied singen/nächtelang am Feuer sitzen/Früchte pflücken gehen/bis Mitternacht plaudern/in unsere alte Heimat fahren/herzhaft lachen/von Herzen reden/einen Baum pflanzen/zusammen kochen", // 一起吃顿饭/坐在一起说说话/一起过个节/一起看一次日出/出门走走/一起晒晒太阳/一块儿干活/一起唱支歌/围着火堆坐一晚/一起去摘果子/聊到半夜/一起回趟老家/笑成一团/说说心里话/一起种下一棵树/一起做一顿饭
    "Ich hoffe, es geht {0} immer gut und wir können auch in Zukunft noch {1}", // 希望{}一直平安，往后还能{}
    "Ich hoffe, {0} leben alle länger als ich und können ab und zu noch mit mir {1}", // 愿{}都活得比我久，有空还能和我{}
    "die Kinder/meine Enkel/meine kleinen Geschwister/meine Schüler/die jungen Leute um mich/meine Söhne und Töchter/die Kinder meiner Tochter/meine Lehrlinge/meine Neffen und Nichten", // 孩子们/孙子孙女/弟弟妹妹/我的学生们/身边的年轻人/儿女/外孙们/徒弟们/侄子侄女
    "Ich hoffe, ich lebe noch ein paar Jahre und sehe mit eigenen Augen, wie {0}", // 希望自己能多活些年，亲眼看到{}
    "mein Enkel geboren wird/mein Kind heiratet/der Tag einer guten Ernte kommt/der Krieg endet/mein Kind erwachsen wird/mein Urenkel zur Welt kommt/unser neues Haus fertig wird/mein Sohn aus der Ferne heimkehrt/meine Tochter heiratet/friedliche Zeiten anbrechen/das nächste gute Jahr kommt/meine Enkelin sprechen lernt/es allen meinen Kindern gut geht/sich meine Heimat verändert/die Reisenden heimkehren/der alte Baum noch einmal blüht/mein Enkel heiratet/die ganze Familie wieder beisammen ist", // 孙子出生/孩子成家/丰收的那一天/战争结束/孩子长大成人/重孙出世/家里盖起新房/出门的儿子回来/女儿出嫁/太平日子/下一个好年景/孙女学会说话/孩子们都过上好日子/家乡变个样/远行的人回来/老树再开一次花/孙子娶亲/一家人团团圆圆
    "Ich hoffe, ich werde sehr alt, und {0} {1}", // 希望自己能活到很老，{}也一直{}
    "meine Familie/mein Herzensmensch/jeder meiner Freunde/jedes meiner Kinder/meine bessere Hälfte/jeder um mich herum", // 家里人/爱人/朋友们/孩子们/老伴/身边的人
    "ist immer da/bleibt immer wohlauf/bleibt immer behütet/bleibt immer bei mir/bleibt immer gesund/lacht und plaudert immer mit mir/muss nie hungern/vergisst mich nie", // 都在/好好的/平平安安/陪着我/不生病/有说有笑/不挨饿/记得我
    "Ich hoffe, {0} bleibt immer bei mir und {1}", // 希望{}永远在我身边，还能陪我{}
    "Mama/Papa/Oma/Opa/meine große Schwester/mein großer Bruder", // 娘/爹/奶奶/爷爷/姐姐/哥哥
    "spielt mit mir/erzählt mir Geheimnisse/schläft neben mir/spielt mit mir Verstecken/schaut mit mir die Sterne an/geht mit mir zum Fluss/isst mit mir/singt mit mir/geht mit mir ganz weit/sieht mich groß werden/feiert mit mir die Feste/baut mit mir Sandburgen", // 玩/说悄悄话/睡觉/捉迷藏/看星星/去河边/吃饭/唱歌/走很远的路/长大/过节/堆沙子
    "Ich hoffe, {0}, damit zu Hause alle {1} bekommen", // 希望{}，家里每个人都能吃上{}
    "die Ernte wird dieses Jahr gut/der Regen kommt rechtzeitig/wir erlegen diesmal großes Wild/diese Saison bleibt ohne Unglück/der Fluss ist wieder voller Fische/der Winter dauert nicht zu lange/die Ausgezogenen kommen reich beladen zurück/der Wald trägt viele Früchte/an den Hängen wachsen reichlich Wildkräuter/das Leben wird ein bisschen leichter", // 今年的年景好/雨水来得及时/这回能打到大猎物/这一季不闹灾/河里的鱼多起来/冬天别太长/出去的人满载而归/林子里的果子结得多/山上的野菜长得好/日子再宽裕一点
    "eine warme Mahlzeit/einen Bissen Fleisch/genug zu essen/gebratenen Fisch/süße Früchte/heiße Suppe/eine Schale Brei/ein Ei/Fladenbrot aus neuem Korn/ein Stück Braten", // 热饭/一口肉/饱饭/一条烤鱼/甜果子/热汤/一碗粥/一个蛋/新粮做的饼/烤肉
    "Ich möchte etwas von {0} aufheben, damit auch für {1} genug da ist", // 想留一点{}，好让{}也能吃饱
    "dem heutigen Essen/dem Trockenfleisch/dem frisch gebackenen Brot/dem getrockneten Fisch/den gesammelten Früchten/dem gesparten Korn", // 今天的饭/干肉/烤好的饼/晒干的鱼/采来的果子/省下的粮食
    "meine kleinen Geschwister/Vater und Mutter/die Kinder/die kranke Großmutter/Vater in der Ferne/meinen großen Bruder, der spät heimkommt,/die Nachbarskinder/meine schwangere Schwester/den alten Großvater/meinen hungrigen Freund", // 弟弟妹妹/爹娘/孩子们/生病的奶奶/出远门的爹/晚回来的哥哥/邻居家的孩子/怀着孩子的姐姐/年纪大的爷爷/饿着肚子的朋友
    "Ich hoffe, ich finde {1} bevor {0}", // 希望在{}之前，能找到{}
    "es dunkel wird/es regnet/der Winter kommt/der Schnee fällt/die wilden Tiere herauskommen/es kalt wird/der große Sturm kommt/der Fluss steigt/ich nicht mehr weiterkann/die Kinder vor Erschöpfung umfallen", // 天黑/下雨/入冬/雪落下来/野兽出来/天变冷/大风来/河水上涨/走不动/孩子累倒
    "eine Höhle, die vor dem Regen schützt,/eine Felswand, die den Wind abhält,/trockenes Feuerholz,/einen Platz für die Nacht,/einen Lagerplatz mit Wasser,/höher gelegenes Land,/Felle, die dick genug sind,/trockenes Gras zum Feuermachen,/Äste für einen Unterschlupf,/die Gefährten, die ich unterwegs verloren habe,/den Weg zurück ins Lager,/ein Stück ebenen Boden,", // 一个能躲雨的山洞/避风的石崖/干的柴火/过夜的地方/一处有水的营地/高一点的坡地/够厚的兽皮/生火用的干草/搭棚子的树枝/走散的同伴/回营地的路/一块平整的空地
    "Ich möchte einmal {0} – und dann zurückkommen und {1} alles erzählen, was ich gesehen habe", // 想去看看{}，回来把见到的都讲给{}听
    "hinter die Berge schauen/sehen, wo der Fluss endet/das große Meer sehen/den rauchenden Berg sehen/zum fernen Wald gehen/dorthin ziehen, wohin die Vögel fliegen/sehen, wo die Sonne untergeht/in den eisigen Norden gehen/andere Stämme besuchen/das weite Grasland sehen", // 山那边/河的尽头/大海/冒烟的山/远处的森林/鸟飞去的地方/太阳落下的地方/结冰的北边/别的部落/大草原
    "den Kindern/den Alten des Stammes/Vater und Mutter/meinen kleinen Geschwistern/allen/meinen Gefährten/den Wächtern des Lagers/meinem Kind/meinem Herzensmenschen/Großmutter", // 孩子们/族里的老人/爹娘/弟弟妹妹/大家/同伴们/守营地的人/我的孩子/心上人/奶奶
    "Ich hoffe, mit {0} klappt alles rechtzeitig, damit wir {1} noch Korn im Haus haben", // 希望{}赶得上，到了{}家里还有粮
    "dem Regen/der Herbsternte/der Aussaat/dem neuen Weizen/dem frühen Reis/dem Pflügen im Frühjahr/diesem Regen/der Mahd/dem neuen Korn/der Ernte der nächsten Saison", // 雨水/秋收/播种/新麦/早稻/春耕/这场雨/收割/新谷/下一季的收成
    "im Winter/im Frühjahr/in den mageren Monaten/zur Zeit der großen Schneefälle/an den Festtagen/im nächsten Sommer/in der Hungerzeit im Frühjahr/um diese Zeit im nächsten Jahr", // 冬天/开春/青黄不接的时候/大雪封山的时候/过节的时候/明年夏天/春荒/来年这个时候
    "Ich möchte {1} schaffen, bevor {0}, damit wir dieses Jahr mehr zu essen zurücklegen können", // 想在{}之前做完{}，今年好多留些口粮
    "es regnet/es dunkel wird/das Wetter umschlägt/die Regenzeit kommt/der Fluss steigt/der Markttag kommt/der Pachteintreiber kommt/es zu heiß wird/die Jahreszeit wechselt/Vater zurückkommt", // 下雨/天黑/变天/雨季/河水涨起来/集日/收租的人来/天太热/节气过去/爹回来
    "das Pflügen/die Frühjahrsaussaat/das Reispflanzen/das Jäten auf dem Feld/das Bewässern/die Weizenernte/das Dreschen/das Trocknen des Korns/das Ausbessern der Feldraine/das Graben des Kanals/die Schafschur/die Obsternte", // 翻地的活/春播/插秧/田里的除草/浇地的活/割麦/打谷/晒粮/修田埂的活/挖渠的活/剪羊毛的活/摘果子的活
    "Ich möchte {0}, dann kann ich {1}", // 想{}，这样就能{}
    "mehr Aufträge annehmen/mein gewebtes Tuch gut verkaufen/in der Stadt arbeiten/einen kleinen Laden aufmachen/jeden Tag das übrige Kleingeld zurücklegen/ein paar Schweine mehr halten/ein Handwerk lernen/mit einer Karawane reisen/mein Gemüse auf den Markt tragen/im Hafen Lasten schleppen/bei anderen aushelfen/mehr Fische fangen und verkaufen/eine besser bezahlte Arbeit suchen/eintreiben, was man mir schuldet", // 多接几份活/把织的布卖个好价/去城里做工/开个小铺子/把每天的零钱攒下来/多养几头猪/学一门手艺/跟着商队跑一趟/把地里的菜挑去卖/去码头扛活/给人家做帮工/多打些鱼去换钱/换个工钱高的活/把别人欠的账要回来
    "meiner Familie ein neues Haus bauen/die Kinder zur Schule schicken/Medizin für Vater und Mutter kaufen/meine Schulden abbezahlen/eine ordentliche Hochzeit ausrichten/ein eigenes Stück Land kaufen/den Kindern neue Schuhe kaufen/zum Fest Fleisch auf den Tisch bringen/endlich auf eigenen Füßen stehen/eine Mitgift ansparen/einen Ochsen kaufen/das undichte Dach reparieren/den Alten neue Kleider nähen lassen/Geld für schlechte Jahre zurücklegen/die Kinder ein Handwerk lernen lassen/die ganze Familie satt machen", // 给家里盖间新房/让孩子去念书/给爹娘买药/还清欠债/办一场像样的婚事/置一块自己的地/给孩子买双新鞋/过节割一块肉/不再看人脸色/攒够嫁妆/买一头牛/修好漏雨的屋顶/给老人做身新衣/存点钱防着荒年/送孩子去学手艺/让全家吃饱饭
    "Ich hoffe, das Geld wird etwas weniger knapp. Wenn ich wirklich etwas zusammenspare, werde ich als Erstes {0}", // 希望手头宽裕一点，真攒下钱来，头一件事就是{}
    "meinen Eltern warme Kleider kaufen/das Dach reparieren/meine Schulden zurückzahlen/den Kindern Süßigkeiten kaufen/einen Pflugochsen kaufen/alle zu einem guten Essen einladen/ein neues Bett kaufen/neue Schuhe für mich machen lassen/zum Arzt gehen/auslösen, was ich verpfändet habe/ein paar ordentliche Möbel kaufen/nach Hause fahren und alle besuchen", // 给爹娘买件厚衣裳/把屋顶修好/还上欠的钱/给孩子买糖/买一头耕牛/请大家吃顿好的/添一张新床/给自己做双新鞋/去看一次大夫/把当掉的东西赎回来/买几件像样的家什/回老家看看
    "Ich möchte {0} so gut beherrschen, dass {1}", // 想把{}练得更熟，做到{}
    "meine Arbeit/das Weben/das Schmieden/das Tischlern/das Korbflechten/das Kochen/die Näharbeit/das Wagenlenken/das Rechnen/das Töpfern/das Staken eines Bootes/das Brauen/das Mauern/das Reparieren/das Färben", // 手上的活/织布/打铁/木工/编筐/做饭的手艺/针线活/赶车/算账/烧陶/撑船/酿酒/砌墙的手艺/修东西的本事/染布
    "ich es mit geschlossenen Augen kann/mein Meister zufrieden nickt/alle zu mir kommen/ich an einem Tag die Arbeit von zweien schaffe/alle loben, was ich mache/ich Lehrlinge ausbilden kann/ich nie etwas nachbessern muss/ich schnell und gut arbeite/ich mir in meinem Fach einen Namen mache/ich damit meine ganze Familie ernähre/niemand sorgfältiger ist als ich/sich alles, was ich mache, sehen lassen kann", // 闭着眼睛也不出错/让师父点头/别人都来找我/一天做完两天的活/做出来的东西人人夸/能带徒弟/不用再返工/又快又好/在这一行站稳脚跟/靠它养活一家人/比谁都细致/样样拿得出手
    "Ich möchte aus eigener Kraft {0}, damit {1}", // 想靠自己的力气{}，以后{}
    "ein Haus bauen/meinen verletzten Gefährten heimtragen/meine Familie ernähren/großes Wild erlegen/die Last der Familie schultern/den großen Stein vor der Tür wegwälzen/eine Brücke bauen/einen Brunnen graben/genug Holz für den Winter hacken/Korn über den Berg tragen", // 盖一间房/把受伤的同伴背回家/养活一家人/打到一头大猎物/挑起家里的担子/搬走门口的大石头/搭一座桥/挖一口井/砍够过冬的柴/背着粮食翻过山
    "ich niemanden mehr anbetteln muss/meine Familie ruhig leben kann/niemand mehr auf mich herabsieht/die Kinder jemanden haben, an den sie sich halten können/ich das Alter nicht fürchten muss/ich auch die härtesten Tage überstehe/meine Eltern sich keine Sorgen mehr machen/ich mit Selbstvertrauen reden kann/alle mir vertrauen können", // 谁也不用求/让家里人过得踏实/不再被人小看/孩子们有个靠山/老了也不慌/再难的日子也能扛/让爹娘放心/说话有底气/大家都信得过我
    "Ich möchte zurück {0} und {1}", // 想回{}，{}
    "in mein altes Zuhause/in das Dorf meiner Kindheit/an meinen Geburtsort/in das alte Haus am Fluss/ins Haus meiner Großeltern/in meine Heimat hinter den Bergen/in meine Heimat/in Omas Haus/in die Straße meiner Kindheit/in den Hof meiner Kindheit/in das Fischerdorf am Meer/ins Haus meiner Ahnen/in das Tal meiner Jugend", // 老家/小时候住的村子/出生的地方/河边的老屋/爷爷奶奶住过的地方/山那边的家乡/故乡/外婆家/长大的那条街/小时候的院子/海边的渔村/祖屋/从前住的山谷
    "den alten Baum sehen/noch einmal Wasser aus dem Brunnen dort trinken/die alten Nachbarn besuchen, die noch leben/ein paar schöne Tage bleiben/das Essen von daheim genießen/die alten Wege von damals gehen/die alten Stuben aufräumen/mit meinen Kindheitsfreunden reden/einen Nachmittag lang vor der Tür sitzen/in aller Ruhe herumspazieren/meinen Kindern zeigen, wo wir herkommen/den Dialekt meiner Heimat hören", // 看看那棵老树/再喝一口那里的井水/见见还在的老邻居/好好住上几天/吃一顿家乡饭/走一走小时候的路/把旧屋收拾干净/跟儿时的伙伴说说话/在门口坐一下午/到处转一转/带孩子去认认门/听一听家乡话
    "Ich hoffe, ich komme noch einmal {0} und kann diesmal {1}", // 希望还有机会回一趟{}，这次能{}
    "Ich möchte {0}, {1}", // 想去{}，{}
    "dorthin, wo der große Fluss ins Meer mündet/ans Meer/irgendwohin, wo viele Menschen sind/ganz, ganz weit weg/auf die andere Seite der Berge/in das heilige Land, von dem alle sprechen/in die warmen Länder im Süden/in das Land, von dem andere erzählt haben/irgendwohin, wo es schneit/an den Ort aus den Geschichten", // 大河入海的地方/海边/人多热闹的地方/很远很远的地方/山的那一边/人们说的圣地/南边暖和的地方/别人说起过的那片土地/下雪的地方/故事里说的地方
    "um zu sehen, wie die Leute dort leben/um meinen Horizont zu erweitern/um die Welt kennenzulernen/um zu sehen, ob es wirklich so ist, wie man sagt/um etwas Neues und Seltsames mitzubringen/vielleicht sogar, um dort zu bleiben/und sei es nur für einen Tag/nur um einen Blick darauf zu werfen und zurückzukommen/um Wege zu gehen, die ich nie gegangen bin/um mein Glück zu versuchen, solange ich jung bin", // 看看那里的人怎么过日子/开开眼界/见见世面/看看是不是真像别人说的那样/带一点新奇玩意回来/说不定能在那里安家/哪怕只待一天也好/看一眼就回来/走一走从没走过的路/趁年轻出去闯闯
    "Ich möchte {0} lernen, dann kann ich eines Tages {1}", // 想学会{}，以后就能{}
    "lesen/Briefe schreiben/rechnen/Kranke behandeln/Heilkräuter erkennen/Fischernetze knüpfen/bei Geburten helfen/die Sterne deuten/eine fremde Sprache/Boote bauen/Wasserräder reparieren/Kleider nähen/schmieden/reiten/Häuser bauen", // 认字/写信/算账/看病/认草药/织渔网/接生/看星象/说外地话/造船/修水车/做衣裳/打铁/骑马/修房子
    "selbst entscheiden/Betrüger durchschauen/meinen Kindern alles beibringen/den Leuten im Dorf helfen/davon leben/ohne Angst überallhin gehen/meiner Familie Not ersparen/weiter weg mein Glück versuchen/Respekt gewinnen/mein Wissen an die Nachwelt weitergeben/ein paar Lehrlinge aufnehmen/selbst für mich sorgen/anderen aus der Not helfen/unabhängiger von anderen sein", // 自己拿主意/不被人骗/教给孩子/帮上村里人的忙/靠它过日子/走到哪里都不怕/让家里人少吃点苦/去更远的地方闯闯/被人看得起/把知道的东西留给后人/收几个徒弟/自己养活自己/替别人排忧解难/少求人
    "Ich hoffe, jemand bemerkt mein Geschick {0}, dann kann ich {1}", // 希望有人看出我{}的本事，好让我{}
    "beim Weben/im Ackerbau/beim Schmieden/beim Kochen/beim Rechnen/im Singen/beim Nähen/in der Holzarbeit/in der Viehzucht/mit Heilkräutern/im Geschichtenerzählen/beim Reiten", // 织布/种地/打铁/做饭/算账/唱歌/做针线/木工/养牲口/认草药/讲故事/骑马
    "endlich Achtung finden/etwas mehr Lohn verdienen/Meister werden/im Dorf mitreden/überall gefragt sein/einen Lehrling aufnehmen/ein Lob ernten/eine bessere Arbeit bekommen/meiner Familie Ehre machen", // 不再被人看轻/多挣一份工钱/当个师傅/在村里说得上话/被人请去帮忙/收个徒弟/得一句夸奖/换一份好活计/让家里人脸上有光
    "Wenn {0}, wünsche ich mir ein Leben {1}", // 想在{}以后，过上{}的日子
    "ich die Kinder großgezogen habe/diese harten Zeiten vorbei sind/dieser Krieg vorbei ist/die Arbeit dieser Saison getan ist/ich nicht mehr arbeiten kann/ich an einen ruhigen Ort gezogen bin/ich getan habe, was ich tun muss/dieser Winter vorbei ist/ich mein Können weitergegeben habe/die Kinder eigene Familien haben/ich diesen unruhigen Ort verlassen habe/dieser Sturm sich gelegt hat", // 把孩子拉扯大/熬过这段苦日子/这场仗打完/忙完这一季/干不动活/搬到安静的地方/把该做的事做完/熬过这个冬天/把本事传给后辈/孩子成家/离开这个是非之地/这阵风波过去
    "in Ruhe und Stille/in Unabhängigkeit/mit Zeit, den Blumen beim Blühen und Welken zuzusehen/ohne jede Störung/ohne große Aufregungen/mit Nächten, in denen ich bis zum Morgen durchschlafe/ohne Sorge um Essen und Kleidung/in Muße/ohne Hast/ohne Angst/mit Zeit für Wolken und Sonnenschein/inmitten meiner Familie", // 安安静静/不用看人脸色/闲看花开花落/没人打扰/平平淡淡/每天一觉睡到天亮/不愁吃穿/清清闲闲/不慌不忙/不再提心吊胆/看看云晒晒太阳/守着一家老小
    "Ich möchte schnell groß werden, damit ich {0} und auch {1} kann", // 想快点长大，好{}，也能{}
    "Papa bei der Arbeit helfen/meine kleinen Geschwister beschützen/allein losziehen/mit den Großen jagen gehen/so stark wie mein großer Bruder sein/mich selbst versorgen/die große Axt heben/die Schafe auf den Berg treiben/mit den Großen aufs Meer fahren/Mama im Haushalt helfen/ganz weit weggehen/mutig sein", // 帮爹干活/保护弟弟妹妹/自己出门/跟大人去打猎/像哥哥一样厉害/自己养活自己/拿得动大斧头/赶着羊上山/跟着大人出海/替娘分担家务/去很远的地方/当个勇敢的人
    "zu den Großen zählen/Mama und Papa glücklich machen/nach Lust und Laune essen/lange aufbleiben/selbst entscheiden/meine Familie beschützen/meinen kleinen Geschwistern etwas beibringen/die Welt da draußen sehen/viele Freunde finden/das Sagen haben", // 不再被人当小孩/让爹娘高兴/想吃什么就吃什么/晚上不用早早睡觉/自己做主/保护家里人/教弟弟妹妹本事/去看看外面/交很多朋友/让大家都听我的
    "Ich möchte mit {0} {1} und dann nicht gleich nach Hause müssen", // 想和{}一起{}，最好不用马上回家
    "meinen Freunden/den Nachbarskindern/meinem großen Bruder und meiner großen Schwester/meinem kleinen Bruder/meiner Cousine/den Kindern am Dorfeingang/meinem besten Freund/meinem großen Cousin", // 小伙伴们/邻居家的孩子/哥哥姐姐/弟弟/表姐/村口的孩子们/最好的朋友/表哥
    "im Fluss planschen/Libellen fangen/auf Bäume klettern/Verstecken spielen/Matschkuchen backen/den Hügel hinaufrennen/schöne Steine sammeln/den Ameisen beim Umzug zusehen/Seil springen/Vogelstimmen nachmachen/im Regen in Pfützen springen/wilde Beeren pflücken", // 去河边玩水/捉蜻蜓/爬树/玩捉迷藏/堆泥巴/跑到山坡上/捡好看的石头/看蚂蚁搬家/跳绳/学鸟叫/在雨里踩水坑/摘野果
    "Ich möchte erst {0} gründlich lernen und dann probieren, ob ich {1} kann", // 想把{}学明白，再试着{}
    "den Umgang mit dieser Maschine/eine Fremdsprache/die Buchführung/die Elektrikerarbeit/das Fahrradreparieren/das Fotografieren/das Nähen mit der Maschine/das Maschinenschreiben/das Lesen von Bauplänen/die neuen Anbaumethoden/die Kniffe des Handels/die Arbeit an der Drehbank/das Telegrafieren/Erste Hilfe", // 这台机器/外语/记账/电工的活/修自行车/照相/缝纫机/打字/看图纸/新式种地的法子/做买卖的门道/车床/发电报/急救
    "eine bessere Arbeit finden/einen eigenen kleinen Laden aufmachen/es den Kindern zu Hause beibringen/eine Prüfung bestehen/in der großen Stadt mein Glück machen/Gelegenheitsarbeiten annehmen/den Nachbarn helfen/etwas mehr verdienen/die Sachen im Haus selbst reparieren/einen Lehrling ausbilden/den Beruf wechseln/es zu etwas bringen/meinen Eltern die Last erleichtern/aus diesem kleinen Ort herauskommen", // 找份更好的工作/自己开个小店/教给家里的孩子/考个证书/去大城市闯闯/接些零活/帮邻居的忙/多挣一些钱/自己修好家里的东西/带个徒弟/换个行当/做出点名堂/给爹娘减轻负担/走出这个小地方
    "Ich möchte mit eigenen Augen sehen, wie {0}, und an dem Tag will ich {1}", // 想亲眼看到{}，到那天我要{}
    "der Zug bis zu uns fährt/jedes Haus Strom bekommt/alle Kinder zur Schule gehen/die neue Brücke fertig wird/in der Stadt Hochhäuser entstehen/ein Flugzeug über mich hinwegfliegt/die Kriegszeiten vorübergehen/mein Kind groß wird und es zu etwas bringt/das Dorf fließendes Wasser bekommt/es in den Ländern jenseits des Meeres aussieht/mein Kind an die Universität kommt/mein eigenes Enkelkind geboren wird", // 火车开到我们这里/家家都通上电/孩子们都能上学/新桥修好/城里盖起高楼/飞机从头顶飞过/打仗的日子过去/孩子长大成才/村里通上自来水/大海那边的国家/孩子考上大学/自己的孙子出生
    "die ganze Familie mitnehmen/ganz vorne stehen/mir diesen Tag gut einprägen/richtig feiern/es allen erzählen/meine besten Kleider anziehen/ein Foto zur Erinnerung machen/die Nachbarn zum Essen einladen/für die Familie etwas Gutes kochen/es meinen Eltern an ihrem Grab erzählen/nach Herzenslust lachen", // 带上全家人/站在最前面/好好记住这一天/好好庆祝一下/告诉每一个人/穿上最好的衣服/拍张照片留着/请邻居们吃顿饭/给家里人做顿好吃的/去爹娘坟前说一声/痛痛快快笑一场
    "Solange ich noch Kraft habe, möchte ich {0} und danach {1}", // 趁还有力气，想{}，再{}
    "mein altes Zuhause besuchen/das alte Haus herrichten/meinen Enkeln mein Handwerk beibringen/meine weit weg verheiratete Tochter besuchen/meine Beerdigung vorbereiten/alte Freunde sehen/die Familienchronik fortschreiben/eine Pilgerfahrt machen/noch eine Saison Gemüse anbauen/meinen Enkeln von früher erzählen/meine Dankesschulden begleichen/einmal das Meer sehen", // 回老家看一看/把老屋修一修/把手艺教给孙子/去看看远嫁的女儿/给自己准备好后事/见见老朋友/把家谱续上/去一趟圣地/再种一季菜/给孙子讲讲从前的事/把欠的人情还上/去看一次海
    "in Ruhe ausruhen/mehr Zeit mit den Kindern verbringen/ein paar gute Mahlzeiten genießen/in der Sonne sitzen/eine Sorge loswerden, die mich drückt/mit meiner besseren Hälfte plaudern/an gar nichts mehr denken/die neugeborenen Enkel ansehen/die Angelegenheiten der Familie ordnen/ein wenig herumwandern/einmal richtig ausschlafen", // 安心地歇着/多陪陪孩子们/好好吃几顿饭/晒晒太阳/了却一桩心事/跟老伴说说话/什么都不想了/看看新出生的孙辈/把家里的事交代清楚/到处走走/好好睡一觉
    "{0} {1}", // {}{}
    "Ich möchte/Ich würde so gern/Hoffentlich kann ich/Ich möchte nur/Ich will einfach/Ich wünschte, ich könnte/Ach, könnte ich doch", // 想/盼着/希望能/只想/就想/愿能/但愿能
    "das Fieber loswerden/den Husten loswerden/eine Nacht ruhig durchschlafen/wieder zu Kräften kommen/bald aus dem Bett aufstehen/wieder besser zu Fuß sein/meine Wunde rasch auskurieren/die Kopfschmerzen loswerden/wieder etwas essen und bei mir behalten/diesen Schmerz stillen/wieder frei durchatmen/wieder richtig laufen/diese Krankheit abschütteln/wieder auf eigenen Beinen stehen/Kraft zum Arbeiten haben/diese Krankheit überstehen/bald genesen/weniger Schmerzen leiden", // 退烧/不再咳嗽/睡个安稳觉/把身子骨养结实/早点下床/走路利索些/让伤口快点长好/不再头疼/吃得下饭/止住这阵疼/喘上一口顺气/好好走路/摆脱这场病/重新站起来/有力气干活/熬过这场病/早日康复/少受些病痛
    "das Geld für einen Arzt haben/Geld für Medizin haben/eine Behandlung bezahlen/gute Arznei für meine Eltern besorgen/einen Arzt finden, dem ich vertraue/jemanden haben, der mich pflegt, wenn ich krank bin/einen guten Arzt für mein Kind holen/Geld für den Arzt zurücklegen/Krankheiten auskurieren, statt sie zu verschleppen/näher bei einem Arzt wohnen/meine kranken Angehörigen gut pflegen/ein paar Arzneien im Haus haben/bei Krankheit ein paar Tage richtig ausruhen/den Kranken Leid ersparen/bei den Kranken wachen/lernen, wie man Kranke pflegt/ohne Sorge um das Geld für Arznei leben/die Kranken zum Arzt in die Stadt bringen", // 请得起大夫/买得起药/看得起病/给爹娘抓几副好药/找到靠得住的大夫/病倒时有人照看/给孩子请个好大夫/攒下看病的钱/病了不用硬扛/离大夫近一点/照顾好生病的家人/在家里备些药/病了好好歇几天/让病人少受罪/守在病人身边/学会怎么照顾病人/不为药钱发愁/送病人去城里看病
    "bei meiner Familie bleiben/mit dem Menschen, den ich liebe, alt werden/die Familie zusammenhalten/bei meinen Eltern bleiben/meine Kinder aufwachsen sehen/mit meiner besseren Hälfte alt werden/meine Freunde oft sehen/meine Familie jeden Tag sehen/immer bei meinen Lieben bleiben/auf die Heimkehr der Fortgegangenen warten/mit meinem Herzensmenschen eine Familie gründen/die Familie um den Tisch versammeln/die verlorenen Verwandten wiederfinden/meine Geschwister oft treffen/mein ganzes Leben mit meiner Familie verbringen/dem Menschen, den ich liebe, Gesellschaft leisten/dieses Zuhause hüten/meine Verwandten in der Ferne noch einmal sehen", // 和家人待在一起/跟爱人白头到老/一家人不分开/守在爹娘身边/陪孩子长大/和老伴相守到老/跟朋友常来常往/每天见到家里人/不和亲人分离/等出远门的人回来/和心上人成个家/一家人围在一起吃饭/把走散的亲人找回来/和兄弟姐妹常聚/跟家人过完这辈子/陪着爱人/守着这个家/再见一面远方的亲人
    "die Kinder wohlbehalten aufwachsen sehen/meine Eltern hundert Jahre alt werden sehen/meine Familie vor Krankheit bewahren/alle in der Familie am Leben erhalten/die Kleinen im Haus beschützen/die Kinder vor Unglück bewahren/meinen Eltern einen ruhigen Lebensabend schenken/die Familie sicher durch den Winter bringen/den Kindern Not ersparen/meine Familie vollzählig beisammenhalten/meine Familie vor dieser Seuche schützen/die Kinder an einen sicheren Ort bringen/meine Familie vor dem Krieg bewahren/die Fortgegangenen heil zurückkehren sehen/die Kinder satt und warm halten/über jeden in meiner Familie wachen/den Alten Sorgen ersparen/meine Enkel aufwachsen sehen", // 看着孩子们平安长大/让爹娘长命百岁/让家人不受病痛/保住全家人的命/护好家里的小的/让孩子们躲过灾祸/让爹娘安度晚年/让全家平安过冬/让孩子别受苦/让家里人一个都不少/让家人躲过这场瘟疫/把孩子们送到安全的地方/护着家人躲过战乱/让出门的人平安回来/让孩子们吃饱穿暖/守护好家里每一个人/让老人少操心/看着孙辈们长大
    "lange, lange leben/erleben, wie das Haus voller Enkel ist/über hundert Jahre alt werden/auch im Alter rüstig bleiben/noch zwanzig Jahre leben/erleben, wie meine Enkel groß werden/hundert Jahre alt werden/ein hohes Alter erreichen/länger leben als alle anderen/leben, bis mein Haar weiß ist/weit in die Zukunft blicken/noch ein paar Frühlinge erleben/bessere Zeiten erleben/auch im Alter noch laufen und rennen/leben, bis mir die Zähne ausfallen/diese Welt noch lange betrachten/leben, bis ich nicht mehr gehen kann/noch ein paar Jahre leben", // 活得长长久久/活到儿孙满堂/活过一百岁/老了也硬硬朗朗/再活二十年/活着看到孙子长大/长命百岁/一直活到老/活得比谁都长/活到白发苍苍/看到更远的将来/再多看几个春天/活着等到好日子/老了还能走能跑/活到牙齿掉光/一直看着这个世界/一直活到走不动路/多过几个年头
    "satt werden/eine warme Mahlzeit bekommen/jeden Tag Fleisch essen/den Hunger für immer hinter mir lassen/meine Familie satt bekommen/die Hungersnot überstehen/genug Korn für den Winter einlagern/einmal richtig gut essen/das neue Korn kosten/mehr Korn ernten/etwas zu essen haben/ein Stück süßen Kuchen essen/zu jeder Mahlzeit etwas auf dem Teller haben/die Kinder vor dem Hunger bewahren/einen Krug voll Korn ansparen/eine Schale heiße Suppe trinken/ein gebratenes Huhn essen/den Topf immer gefüllt haben", // 吃顿饱饭/吃上一口热饭/天天有肉吃/不再饿肚子/让家里人吃饱/熬过荒年/囤够过冬的粮/吃一顿好的/尝一口新粮/多打些粮食/有口饭吃/吃上一块甜饼/顿顿有饭吃/让孩子们别挨饿/攒下一缸粮食/喝上一碗热汤/吃上一只烤鸡/让锅里常有吃的
    "einen Platz zum Bleiben haben/wärmer wohnen/Schutz vor dem Regen finden/ein festes Haus bauen/im Trockenen schlafen/ein eigenes Zuhause haben/diesen Winter überstehen/heute Nacht am Feuer schlafen/einen sicheren Unterschlupf finden/eine dicke Decke haben/endlich unter einem Dach schlafen/das Dach flicken/in ein geräumigeres Haus ziehen/die Nacht sicher vor wilden Tieren verbringen/sauberes Wasser finden/näher am Wasser wohnen/eine windgeschützte Ecke haben/die ganze Familie unter einem Dach haben", // 有个安身的地方/住得暖和些/找到躲雨的地方/盖一间结实的房子/睡在干燥的地方/有个自己的家/熬过这个冬天/在火堆边睡一晚/找到安全的落脚处/有一床厚被子/不再露宿野外/把屋顶补好/搬进宽敞些的屋子/躲开野兽过一夜/找到干净的水源/住得离水近一点/有个挡风的角落/全家住在一起
    "weit fortreisen/Dinge sehen, die ich nie gesehen habe/das Meer sehen/erfahren, was hinter den Bergen liegt/sehen, wie die Menschen anderswo leben/die ganze Welt bereisen/einen Blick in die Zukunft werfen/die sagenhaften Orte mit eigenen Augen sehen/mit allen in die Ferne ziehen/den höchsten Berg besteigen/sehen, wo der Fluss endet/dorthin gehen, wo noch niemand war/andere Menschen kennenlernen/die Sonne über dem Meer aufgehen sehen/erfahren, wie groß der Himmel ist/den Ort verlassen, an dem ich aufwuchs/neue Dinge sehen/ein ganz anderes Leben führen", // 走到很远的地方/见识没见过的东西/看一看大海/知道山那边有什么/看看别处的人怎么生活/走遍四方/看一眼将来的样子/亲眼看看传说中的地方/跟着大家去远方/登上最高的山/看到河流的尽头/去没人去过的地方/见见不一样的人/看海上的日出/知道天有多大/走出生我养我的地方/看到新鲜的东西/过上跟现在不一样的日子
    "mehr Geld verdienen/etwas zurücklegen/meine Schulden abbezahlen/ohne Geldsorgen leben/meiner Familie etwas Luft verschaffen/eigenes Geld haben/genug für ein Haus verdienen/für meine Waren etwas mehr bekommen/einen kleinen Handel treiben/eine besser bezahlte Arbeit finden/Geld nach Hause schicken/ein kleines Vermögen machen/für das Alter sparen/meine Sachen zu einem guten Preis verkaufen/den Lohn bekommen, der mir zusteht/etwas sorgloser leben/ohne geliehenes Geld auskommen/immer etwas Bargeld zur Hand haben", // 多挣些钱/攒下一点积蓄/还清欠债/不再为钱发愁/让家里手头宽裕些/有一笔自己的钱/赚够盖房子的钱/多卖几个钱/做点小买卖/找份挣钱多的活/给家里寄钱回去/发一笔小财/存下养老的钱/把东西卖个好价钱/拿到该得的工钱/把日子过得宽裕点/不用再借钱/在手头留点余钱
    "meine Arbeit richtig beherrschen/mein Handwerk vervollkommnen/mein Handwerk meisterhaft ausüben/schnell und gut arbeiten/die besten Stücke fertigen/meine Lehrzeit bald abschließen/meinen Meister zufriedenstellen/saubere Arbeit leisten/zu den Besten meines Fachs gehören/diese Kunst meistern/fehlerfrei arbeiten/ein neues Handwerk lernen/auf eigenen Füßen stehen/gute Lehrlinge ausbilden/noch geschicktere Hände bekommen/dieses Handwerk von Grund auf lernen/Dinge schaffen, die die Leute bewundern/auf einen Blick sehen, wo der Fehler liegt", // 把手里的活做熟/把手艺练精/做个好匠人/干活又快又好/做出最好的东西/早点出师/让师父满意/把活干得漂亮/成为行里的好手/练好这门本事/干活不再出错/学会新的手艺/独当一面/带出好徒弟/练得手再巧一些/把这门活儿学透/做出让人称赞的东西/一眼就看出毛病在哪
    "stärker werden/meinen Körper kräftigen/schwere Lasten tragen/schneller laufen/wilde Tiere abwehren/meine Familie beschützen/diesen ganzen Weg in einem Zug gehen/große Steine bewegen/kräftigere Arme bekommen/den ganzen Tag arbeiten, ohne müde zu werden/richtig Kraft aufbauen/gegen alle bestehen/zwei Eimer Wasser tragen/mehr aushalten als andere/auf den höchsten Baum klettern/einen harten Bogen spannen/weite Strecken gehen/meine Familie durchbringen", // 长些力气/身子壮实起来/扛得起重活/跑得更快/打得过野兽/保护家里人/一口气走完这段路/搬得动大石头/胳膊更有劲/干一整天也不累/练出一身好力气/不被人欺负/挑得起两桶水/比别人更能吃苦/爬上最高的树/拉得开硬弓/走得动远路/撑起这个家
    "in meine Heimat zurückkehren/mein altes Zuhause noch einmal sehen/heimgehen und meine Eltern besuchen/zu meinen Wurzeln zurückkehren/an vertraute Orte zurückkehren/den Boden meiner Heimat wieder betreten/ein paar Tage im alten Haus wohnen/die Leute aus meiner Heimat sehen/zum Fest nach Hause fahren/den Heimweg antreten/bald nach Hause gehen/den Dialekt meiner Heimat hören/in das Dorf zurückkehren, in dem ich geboren wurde/meine letzten Tage in der Heimat verbringen/heimkehren und die Gräber meiner Ahnen pflegen/das Essen meiner Heimat schmecken/wieder bei meinen Lieben sein/noch einmal den Weg vor meiner Haustür gehen", // 回到家乡/再看一眼老家/回去看看爹娘/落叶归根/回到熟悉的地方/重回故土/回老屋住几天/见见家乡的人/回去过个节/踏上回家的路/早点回家/听听家乡话/回到出生的村子/在家乡终老/回去给祖先扫墓/吃一口家乡的饭/回到亲人身边/再走一走家门口的路
    "meinen Namen schreiben lernen/lesen und schreiben lernen/eine neue Fertigkeit lernen/mehr von der Welt verstehen/einen guten Lehrmeister finden/die Heilkräuter kennenlernen/rechnen lernen/die Sprache der Fremden verstehen/mehr von der Welt sehen/den Himmel deuten lernen/verstehen, wie alles gekommen ist/gut Geschichten erzählen lernen/lesen lernen/bei einem Lehrer lernen/mehr dazulernen/den Weg finden lernen/aufschreiben, was ich weiß/verstehen, wie die Welt funktioniert", // 学会写自己的名字/读书识字/学一门新本事/弄懂更多道理/拜个好师父/认得草药/学会算数/听懂外乡人的话/多长些见识/学会看天象/知道事情的来龙去脉/学会讲好故事/学会读书/跟着先生念书/懂得更多/学会认路/把知道的记下来/弄明白世上的道理
    "meine Familie stolz machen/Respekt gewinnen/die Anerkennung aller gewinnen/im Leben vorankommen/meine Eltern stolz machen/das ganze Dorf beeindrucken/einen guten Ruf erwerben/in Erinnerung bleiben/das Vertrauen aller gewinnen/etwas Großes erreichen/den Kopf hoch tragen/die Leute für mich gewinnen/eine Anführerrolle übernehmen/als Lehrmeister gefragt sein/ein ehrliches Lob bekommen/allen zeigen, was ich kann/Achtung genießen/meinen Ahnen Ehre machen", // 让家里人为我高兴/被人看得起/得到大家的认可/出人头地/让爹娘骄傲/让村里人刮目相看/有个好名声/被大家记住/让人信得过/做出一番事业/在人前抬起头来/让别人服气/当上领头的人/被请去当师傅/得一句真心的夸奖/让大家知道我的本事/被人尊重/光宗耀祖
    "ein paar ruhige Tage haben/ein geregeltes Leben führen/allem Ärger aus dem Weg gehen/eine Weile allein sein/sorgenfrei sein/meine Tage in Frieden beschließen/dem Lärm entkommen/eine Nacht gut schlafen/an einem abgeschiedenen Ort leben/zur Ruhe kommen, statt umherzuhetzen/ein schlichtes Leben führen/weniger Kummer haben/ungestört leben/meine Tage langsamer angehen/zu Hause ein wenig Frieden genießen/die Arbeit ruhen lassen/jeden Tag unbeschwert leben/ohne Streit leben", // 过几天清静日子/过安稳日子/躲开是非/一个人静一静/不再操心/安安稳稳过完这辈子/离开吵闹的地方/睡个好觉/找个僻静的地方住/不用再东奔西跑/过得平平淡淡/少些烦心事/不被人打扰/把日子过得慢一点/在家里享享清福/放下手里的事/每天都过得舒心/过上没有争吵的日子
    "schnell erwachsen werden/bald größer werden/so groß wie Papa werden/erwachsen sein/selbst entscheiden/bald hinausziehen und meinen Weg machen/so tüchtig wie meine großen Geschwister sein/zu Hause schon die Arbeit der Großen machen/selbst für mich sorgen/meine kleinen Geschwister beschützen/wie die Großen behandelt werden/weit weggehen, wenn ich groß bin/früh etwas Richtiges lernen/jemand ganz Besonderes werden/groß und stark werden/endlich zu den Großen gehören/mit den Großen mitgehen/tun, was die Großen tun", // 快些长成大人/快点长高/长得跟爹一样高/变成大人/自己拿主意/早点出去闯荡/像哥哥姐姐那样能干/帮家里干大人的活/自己养活自己/保护好弟弟妹妹/被当成大人看/长大了去很远的地方/早点学本事/成为了不起的人/长得结结实实/不再被人叫小孩/跟大人一起出门/做大人做的事
    "noch eine Geschichte hören/noch ein bisschen spielen/im Fluss planschen/mit meinen Freunden spielen/auf einen Baum klettern/Schmetterlinge fangen/nach Herzenslust spielen/den ganzen Tag draußen herumrennen/mit allen zusammen spielen/das bunte Treiben anschauen/einen großen Lehmmann bauen/schöne Steine sammeln/mit dem Hündchen spielen/im Heuhaufen Verstecken spielen/lange aufbleiben/im Regen durch Pfützen stapfen/den Alten beim Erzählen zuhören/pfeifen lernen", // 再听一个故事/多玩一会儿/去河边玩水/跟小伙伴一起玩/爬到树上去/捉蝴蝶/玩个痛快/在外面跑一整天/跟大家一起做游戏/去看热闹/堆个大泥人/捡好看的石头/跟小狗玩/躲到草堆里/不用早早睡觉/在雨里踩水/听大人讲古/学会吹口哨
    "diese Jagd gelingt/die Herden kehren bald ins Tal zurück/die Fische ziehen den Fluss herauf/der Wald trägt viele Nüsse/das Feuer brennt weiter hell/die Jäger kommen alle heil zurück/der Schnee schmilzt ein wenig früher/die Zugvögel kehren bald zurück", // 这回围猎顺顺当当/兽群早点回到河谷/鱼群逆着河游上来/林子里的坚果结得多/火一直烧得旺旺的/出去打猎的人都平安回来/雪化得早一点/候鸟早点飞回来
    "gebratenes Hirschfleisch/geröstete Wurzeln/eine Handvoll Nüsse/ein wenig wilden Honig/ein Stück gebratenes Wild/frische Waldbeeren", // 烤鹿肉/烤熟的块根/一把坚果/一口野蜂蜜/一块烤好的野味/新摘的浆果
    "den verwundeten Hirsch einholen/die Beute ins Lager tragen/meinen Speer weiter werfen als alle anderen/die Wölfe vertreiben, die ums Lager streichen/einen ganzen toten Baum als Brennholz heranschleifen/alle durch den angeschwollenen Fluss führen/den Herden tagelang folgen/allein das Feuer durch die Nacht hüten", // 追上受伤的野鹿/把猎物扛回营地/把标枪投得比谁都远/赶走围着营地打转的狼/拖回一整棵枯树当柴火/带大家渡过涨水的河/跟着兽群走上几天几夜/一个人守住夜里的火
  ],
  supplement: [
    "Mit einundzwanzig erhielt er die Diagnose Motoneuron-Erkrankung, die Ärzte gaben ihm noch zwei Jahre; er lebte danach mehr als fünfzig Jahre.", // 二十一岁确诊运动神经元病，医生预计只能再活两年，他却又活了五十多年。
    "Gewann dreimal mit Brasilien die Weltmeisterschaft und erzielte in Pflichtspielen über siebenhundert Tore.", // 三次随巴西队夺得世界杯，职业生涯正式比赛进球逾七百个。
    "1952 wegen homosexueller Handlungen verurteilt, nahm er eine Hormonbehandlung hin, um dem Gefängnis zu entgehen, und starb mit einundvierzig Jahren.", // 1952年因同性恋行为被定罪，为免入狱接受激素治疗，四十一岁去世。
    "Von Kindheit an schwach und kränklich, nach den Masern fast ein Jahr bettlägerig, starb er mit sechsunddreißig an Krebs.", // 自幼体弱多病，少年时患麻疹后卧床近一年，三十六岁死于癌症。
    "Sein Leben lang schwächlich und jahrelang von einem Lungenleiden geplagt, starb er mit neununddreißig in Paris.", // 一生体弱，长年受肺病折磨，三十九岁病逝于巴黎。
    "Etwa 1,93 m groß; als junger Mann spaltete er Holz und war in der Gegend als guter Ringer bekannt.", // 身高约一米九三，青年时劈木做工，以摔跤好手闻名乡里。
    "Er spottete oft über sein eigenes Aussehen, und die Karikaturen seiner Zeit überzeichneten gern sein langes, hageres Gesicht.", // 常拿自己的长相自嘲，同时代的漫画也爱夸大他瘦长的面容。
    "Plutarch schrieb, ihr Reiz habe mehr in ihrer Unterhaltung und ihrem Auftreten gelegen als in ihrer Schönheit, die nicht unvergleichlich gewesen sei.", // 普鲁塔克写道，她的魅力更多在于谈吐和风度，容貌本身并非无与伦比。
    "Im ersten Fernsehduell 1960 hinterließ sein gelassenes, kameragewandtes Auftreten bei den Zuschauern einen tiefen Eindruck.", // 1960年首次电视辩论中，他从容上镜的形象给电视观众留下了深刻印象。
    "Sein Vater verließ die Familie, seine Mutter starb, als er klein war; er lebte in Armut, verlor früh seine Frau und starb mit vierzig in Baltimore.", // 幼年父亲出走、母亲病逝，一生贫困潦倒，妻子早逝，四十岁死于巴尔的摩。
    "Ich möchte die Opfergefäße so aufstellen, wie die Großen es tun", // 想像大人那样摆好祭祀用的礼器
    "Ich möchte die Riten und die Musik ganz verstehen, die der Herzog von Zhou festgelegt hat", // 想把周公定下的礼乐学通
    "Ich hoffe, ein Herrscher setzt meine Lehren in die Tat um", // 希望有一位国君肯用我的主张
    "Ich möchte die Lieder und die Urkunden für meine Schüler ordnen", // 想把诗书整理好，留给学生们
    "Ich möchte wissen, warum der Himmel so hoch ist", // 想知道天为什么这么高
    "Ich möchte jedes Buch im königlichen Archiv lesen", // 想读遍守藏室里的典籍
    "Ich hoffe, die Menschen streiten weniger darum, was sie haben wollen", // 希望世上的人少一些争夺
    "Ich möchte auf meinem schwarzen Ochsen durch den Pass reiten, an einen stillen Ort", // 想骑着青牛出关，去一个清静的地方
    "Ich möchte eine kleine Windmühle bauen, die sich wirklich dreht", // 想做一架能转起来的小风车
    "Ich möchte herausfinden, woraus das Licht eigentlich besteht", // 想弄明白光到底是由什么组成的
    "Ich hoffe, dieses Buch erklärt die Gesetze der Bewegung klar", // 希望这本书能把运动的道理讲清楚
    "Ich möchte den Falschgeldfällen in der Münze auf den Grund gehen", // 想把铸币厂的假币案查个清楚
    "Ich möchte alle Käfer und Steine gut aufbewahren, die ich gesammelt habe", // 想把捡来的甲虫和石头都收好
    "Ich hoffe, ich sehe auf dieser Seereise Tiere, die noch niemand gesehen hat", // 希望这次出海能看到没见过的动物
    "Ich hoffe, meine Gesundheit hält, bis dieses Buch fertig ist", // 希望身体能撑到把这本书写完
    "Ich möchte noch einmal zusehen, wie Regenwürmer den Boden umgraben", // 想再看看蚯蚓是怎么翻土的
    "Ich möchte lernen, Vaters Laute zu spielen", // 想学会弹父亲的鲁特琴
    "Ich möchte herausfinden, warum der Kronleuchter immer gleich schnell schwingt", // 想弄清吊灯为什么摆得一样快
    "Ich möchte die Berge auf dem Mond durchs Fernrohr klar erkennen", // 想用望远镜看清月亮上的山
    "Ich hoffe, die Leute verstehen meinen »Dialog«", // 希望这部《对话》能让人读明白
    "Ich möchte mit meinem Bruder in den Tempel gehen und die Sutren hören", // 想跟着哥哥去寺里听经
    "Ich möchte nach Indien gehen und die wahren Schriften suchen", // 想去天竺求取真经
    "Ich hoffe, ich kann alle mitgebrachten Schriften ins Chinesische übersetzen", // 希望把带回来的经文都译成汉文
    "Ich möchte die Übersetzung des Großen Prajñāpāramitā-Sutra vollenden, bevor ich gehe", // 想在走之前把《大般若经》译完
    "Ich hoffe, Mutter und meine kleinen Brüder überstehen diesen Winter", // 希望母亲和弟弟们能熬过这个冬天
    "Ich möchte mein versprengtes Volk wieder zusammenführen", // 想把走散的部众重新聚起来
    "Ich möchte, dass alle Stämme der Steppe auf ein einziges Kommando hören", // 想让草原上的各部听同一个号令
    "Ich hoffe, meine Söhne halten Frieden und streiten nicht um den Khansthron", // 希望儿子们和睦，别为汗位相争
    "Ich möchte auf die Jagd reiten und einen ganzen Tag lang Spaß haben", // 想骑马打猎，痛痛快快玩一天
    "Ich möchte ein guter Beamter sein, der dem Volk ein besseres Leben bringt", // 想做一个让百姓过上好日子的好官
    "Ich hoffe, im Norden kehrt bald Frieden ein", // 希望北方早日安定下来
    "Ich hoffe, meine Söhne können bewahren, was wir aufgebaut haben", // 希望儿子们能守住这份基业
    "Ich möchte zeichnen, wie Vögel fliegen", // 想把鸟飞起来的样子画下来
    "Ich möchte in Verrocchios Werkstatt mein Handwerk gründlich lernen", // 想在韦罗基奥的作坊里学好手艺
    "Ich möchte eine Maschine bauen, mit der Menschen fliegen können", // 想造出一台能让人飞起来的机器
    "Ich möchte Ordnung in meine Notizbücher bringen", // 想把笔记本里的东西整理清楚
    "Ich möchte zum Steinmetz gehen und lernen, Stein zu behauen", // 想去石匠家里学凿石头
    "Ich möchte aus diesem Marmorblock den David meißeln", // 想把那块大理石雕成大卫
    "Ich hoffe, das Deckengemälde der Sixtinischen Kapelle ist bald fertig", // 希望西斯廷的天顶画能早点画完
    "Ich möchte die Kuppel des Petersdoms richtig entwerfen", // 想把圣彼得大教堂的穹顶设计好
    "Ich möchte den kleinen grünen Stock finden, von dem mein Bruder erzählt hat", // 想找到哥哥说的那根绿色小棒
    "Ich möchte aufschreiben, was ich auf dem Schlachtfeld gesehen habe", // 想把战场上见到的事写下来
    "Ich hoffe, »Krieg und Frieden« wird ohne Schwierigkeiten fertig", // 希望《战争与和平》能顺利写完
    "Ich möchte einfach leben und das Land den Bauern geben", // 想过简朴的日子，把土地分给农民
    "Ich möchte den Mond, den ich sehe, in ein Gedicht fassen", // 想把看到的月亮写进诗里
    "Ich möchte mit meinem Schwert Shu verlassen und die Welt dahinter sehen", // 想仗剑出蜀，去看看外面的天下
    "Ich hoffe, ich kann bei Hof zeigen, was in mir steckt", // 希望能在朝中一展抱负
    "Ich hoffe, ich werde bald begnadigt und kann zurück an den Fluss", // 希望能早日遇赦，重回江上
    "Ich möchte ein Gedicht über den Phönix schreiben", // 想作一首咏凤凰的诗
    "Ich möchte auf den Gipfel des Tai Shan steigen und mich umsehen", // 想登上泰山顶看一看
    "Ich hoffe, jeder arme Gelehrte unter dem Himmel hat ein Dach über dem Kopf", // 希望天下的寒士都有屋子住
    "Ich hoffe, der Krieg endet bald und ich kann heimkehren", // 希望战乱早点平息，能回到故乡
    "Ich möchte ein aufrechter Mensch sein wie Fan Pang", // 想像范滂那样做个正直的人
    "Ich hoffe, mein Bruder und ich bestehen diesmal beide die Prüfung", // 希望这次科举能和弟弟一同考中
    "Ich hoffe, meine Familie kann auch in Huangzhou in Frieden leben", // 希望家人在黄州也能过得安稳
    "Ich hoffe, ich kann eines Tages von Hainan in die Zentralebene zurückkehren", // 希望有一天能从海南回到中原
    "Ich möchte alle Gedichte aus Vaters Studierzimmer auswendig lernen", // 想把父亲书房里的诗词都背下来
    "Ich möchte mit Mingcheng unsere Bronzen und Steininschriften ordnen", // 想和明诚一起把金石收藏整理好
    "Ich hoffe, ich kann die Bücher und Bilder durch den Krieg retten", // 希望在战乱里保住那些书画
    "Ich hoffe, die verlorenen alten Schätze finden sich wieder", // 希望那些走散的旧物还能找回来
    "Ich möchte mit Vater mehr alte Bücher lesen", // 想跟着父亲多读些古书
    "Ich möchte durchs ganze Land reisen und die alten Geschichten aufschreiben, die die Alten erzählen", // 想走遍天下，把老人们讲的旧事都记下来
    "Ich möchte diese Schmach ertragen und das Geschichtswerk vollenden", // 想忍下这份屈辱，把史书写完
    "Ich hoffe, dieses Buch wird in den Bergen verwahrt und der Nachwelt überliefert", // 希望这部书能藏之名山，传给后人
    "Ich möchte mit Vater auf den Berg gehen und die Heilkräuter kennenlernen", // 想跟着父亲去认山上的草药
    "Ich hoffe, ich bestehe diesmal die Provinzprüfung", // 希望这次乡试能考中
    "Ich möchte die Arzneien, die in den alten Büchern falsch stehen, eine nach der anderen richtigstellen", // 想把古书里写错的药一味味改过来
    "Ich hoffe, das »Bencao Gangmu« wird bald gedruckt", // 希望《本草纲目》能早日刻印出来
    "Ich möchte wissen, wie weit Vater auf seinem Weg nach Mekka gereist ist", // 想知道父亲去麦加走过的路有多远
    "Ich hoffe, ich kann mir an der Seite des Prinzen von Yan Verdienste erwerben", // 希望能在燕王身边立下功劳
    "Ich hoffe, die Flotte hat diesmal eine sichere Fahrt in den Westozean", // 希望船队这次下西洋一路平安
    "Ich möchte noch einmal in den Westozean segeln und noch weiter fahren", // 想再下一次西洋，去更远的地方
    "Ich möchte mit meinem Bruder die chinesischen Klassiker lesen", // 想和哥哥一起读汉文典籍
    "Ich möchte die Geschichte in meinem Herzen Kapitel für Kapitel aufschreiben", // 想把心里的故事一卷一卷写下来
    "Ich hoffe, die Leute bei Hof sagen nicht mehr, ich prahle mit meiner Bildung", // 希望宫里的人别再议论我卖弄学问
    "Ich möchte lernen, eine schöne Schrift zu schreiben", // 想学会写一手好字
    "Ich möchte nach Edo gehen und vom Haikai-Dichten leben", // 想到江户去，靠写俳谐过日子
    "Ich möchte zu Fuß bis nach Ōshū wandern und alles, was ich sehe, in Verse fassen", // 想一路走到奥州，把见到的都写成句子
    "Ich möchte alles zeichnen, was ich sehe", // 想把看到的每样东西都画下来
    "Ich hoffe, meine erste Holzschnittfolge verkauft sich", // 希望画的第一套版画能卖出去
    "Ich möchte hundert verschiedene Dinge malen, damit alle wissen, dass ich alles malen kann", // 想画一百种不同的东西，让人知道我什么都能画
    "Ich hoffe, der Himmel schenkt mir noch fünf Jahre, damit ich ein wahrer Maler werde", // 希望老天再给我五年，好成为真正的画工
    "Ich möchte jede Schrift, die ich studiert habe, auswendig können", // 想把学过的经文都背熟
    "Ich hoffe, ich erreiche auf der Pilgerfahrt sicher Mekka", // 希望能平安走到麦加朝觐
    "Ich möchte die fernsten Länder des Ostens sehen", // 想去看看东方最远的那些国家
    "Ich hoffe, ich kann in meiner Heimatstadt in Ruhe als Richter dienen", // 希望在故乡安安稳稳做个法官
    "Ich möchte mehr Bücher ausleihen und sie abends am Feuer lesen", // 想借到更多的书，晚上在火光下读
    "Ich möchte mir die Rechtskunde selbst beibringen und Anwalt werden", // 想自学法律，当一名律师
    "Ich hoffe, dieses Land zerbricht nicht", // 希望这个国家不要分裂
    "Ich hoffe, Nord und Süd versöhnen sich wieder, wenn der Krieg vorbei ist", // 希望战争结束以后，南北能重新和好
    "Ich möchte die Kranken in unserem Dorf pflegen", // 想照顾村里生病的人
    "Ich hoffe, meine Familie erlaubt mir, die Krankenpflege zu lernen", // 希望家里人能答应我去学护理
    "Ich hoffe, an der Front sterben weniger Verwundete", // 希望前线的伤兵能少死一些
    "Ich möchte, dass jedes Krankenhaus sauber und hell ist", // 想让每家医院都干净明亮
    "Ich möchte noch ein altes Märchen von meiner Kinderfrau hören", // 想再听奶娘讲一个老故事
    "Ich hoffe, meine Verbannung endet bald und ich kann nach Petersburg zurück", // 希望能早日结束流放，回到彼得堡
    "Ich möchte »Die Hauptmannstochter« ordentlich zu Ende schreiben", // 想好好写完《上尉的女儿》
    "Ich möchte Maler werden wie mein Vater", // 想像父亲一样当个画家
    "Ich möchte nach Florenz gehen und die Bilder von Leonardo und Michelangelo sehen", // 想去佛罗伦萨看看达·芬奇和米开朗基罗的画
    "Ich hoffe, der Dombau im Auftrag des Papstes kommt gut voran", // 希望教皇交代的大教堂工程能顺利进行
    "Ich möchte für immer in unserem großen Haus in Nanjing wohnen", // 想一直住在南京的大宅子里
    "Ich möchte die Menschen und Ereignisse meiner Kindheit aufschreiben", // 想把小时候那些人和事都记下来
    "Ich hoffe, ich kann die letzten Kapitel der »Geschichte vom Stein« vollenden", // 希望《石头记》能写完最后几回
    "Ich möchte jedes Buch im Haus lesen, eins nach dem anderen", // 想把屋里的书一本本读完
    "Ich möchte gelehrte Männer versammeln, um gemeinsam zu forschen", // 想召集有学问的人一起做学问
    "Ich möchte eine Schrift schaffen, die das einfache Volk leicht lernen kann", // 想造出一套百姓容易学会的文字
    "Ich hoffe, Mutter muss sich nicht mehr so abmühen", // 希望母亲不要太辛苦
    "Ich möchte nach Japan gehen und Militärwissenschaft studieren", // 想去日本学军事
    "Ich hoffe, diese Revolution hat Erfolg", // 希望这场革命能成功
    "Ich hoffe, aus allen Kadetten werden tüchtige Offiziere", // 希望军校的学生们都能成才
    "Ich hoffe, der Nordfeldzug ist bald vorbei", // 希望北伐能早日结束
    "Ich hoffe, das Land ist bald geeint und in Frieden", // 希望国家能早日统一安定
    "Ich hoffe, wir gewinnen diesen Krieg bald", // 希望这场战争早点胜利
    "Ich möchte noch einmal in meine alte Heimat Xikou zurück", // 想再回一趟溪口老家
  ],
  famousWishes: [
    "Ich möchte wissen, warum sich die Windmühle immerzu dreht", // 想知道风车为什么一直转个不停
    "Ich hoffe, ich kann in Cambridge in Ruhe alle Bücher lesen", // 希望能在剑桥安安静静读完所有的书
    "Ich möchte verstehen, warum der Mond nicht herunterfällt", // 想弄明白月亮为什么不会掉下来
    "Ich hoffe, in der Münze wagt es niemand mehr, Falschgeld zu prägen", // 希望铸币厂里再也没有人敢造假币
    "Ich möchte herausfinden, warum die Kompassnadel immer nach Norden zeigt", // 想弄清指南针里那根针为什么总指着北边
    "Ich möchte einem Lichtstrahl hinterherjagen und sehen, wie er aussieht", // 想追上一束光，看看它是什么样子
    "Ich hoffe, die Physiker nehmen meine Gedanken über Licht, Raum und Zeit ernst", // 希望物理学界能认真看待我关于光和时空的想法
    "Ich hoffe, die Welt baut mit der Wissenschaft keine Waffen zum Töten mehr", // 希望世上的人别再用科学去造杀人的武器
    "Ich möchte lernen, die Opfergefäße so aufzustellen, wie es die Großen beim Opfer tun", // 想学大人们祭祀时摆放礼器的样子
    "Ich hoffe, ich kann die Riten und die Musik der alten Zeit ganz verstehen", // 希望能把古时候的礼乐都学明白
    "Ich hoffe, alle, die zu mir zum Lernen kommen, ob arm oder reich, lernen etwas", // 希望来求学的人不论贫富都能学到东西
    "Ich hoffe, ein Herrscher regiert sein Land nach meinen Lehren", // 希望有一位国君肯用我的主张治理国家
    "Ich möchte alle Käfer aus dem Garten in meine Schachteln sammeln", // 想把院子里所有的甲虫都收进盒子里
    "Ich hoffe, ich bin nicht die ganze Weltumsegelung über seekrank", // 希望这趟环球航行别让我晕船晕到底
    "Ich möchte verstehen, warum die Finken auf Galápagos so verschiedene Schnäbel haben", // 想弄明白加拉帕戈斯的雀鸟嘴巴为什么各不相同
    "Ich hoffe, alle meine Kinder wachsen wohlbehalten auf", // 希望孩子们都能平平安安长大
    "Ich möchte wissen, warum die Kräuter wirken, die Vater den Kranken gibt", // 想知道父亲给病人用的草药为什么管用
    "Ich hoffe, ich lerne beim besten Lehrer alles Wissen der Welt", // 希望能跟着最好的老师，把世间的学问都学到手
    "Ich hoffe, die Schüler des Lykeion ordnen und beschreiben alle Dinge der Welt", // 希望吕克昂学园的学生们能把世间万物都分门别类记下来
    "Ich hoffe, die Athener behandeln die Philosophie nie wieder so wie Sokrates", // 希望雅典人别再像对待苏格拉底那样对待哲学
    "Ich möchte von Vater lernen, aus Stein Menschengestalten zu hauen", // 想跟着父亲学会把石头雕成人的样子
    "Ich hoffe, ich kann durch Fragen herausfinden, was ein Mensch wirklich weiß", // 希望能问出一个人真正知道些什么
    "Ich hoffe, nach dem Krieg kann ich wieder auf der Agora mit den Leuten streiten", // 希望打完仗还能回到广场上和人辩论
    "Ich hoffe, die jungen Athener fragen weiter, was Gerechtigkeit ist", // 希望雅典的年轻人继续追问什么才是正义
    "Ich möchte wissen, warum die Leuchter in der Kirche immer gleich schnell pendeln", // 想知道教堂里的吊灯为什么来回摆得一样快
    "Ich hoffe, Vater zwingt mich nicht, Medizin zu studieren", // 希望父亲别逼我去学医
    "Ich möchte verstehen, ob ein fallender Stein und die kreisenden Sterne demselben Gesetz folgen", // 想弄明白石头落下和星星运行是不是一个道理
    "Ich hoffe, ich kann auch im Hausarrest mein Buch über die Bewegung vollenden", // 希望在软禁中也能把关于运动的书写完
    "Ich möchte auf dem Ringplatz die Jungen besiegen, die älter sind als ich", // 想在摔跤场上赢过年纪比我大的孩子
    "Ich hoffe, ich kann den Dingen so auf den Grund fragen wie Sokrates", // 希望能像苏格拉底那样把道理追问到底
    "Ich hoffe, meine Akademie bringt Menschen hervor, die wirklich zu regieren verstehen", // 希望我的学园能培养出真正懂得治理的人
    "Ich hoffe, der Herrscher von Syrakus nimmt sich wenigstens ein Wort über Gerechtigkeit zu Herzen", // 希望叙拉古的君主能听进一句关于正义的话
    "Ich möchte von Vater mehr Geschichten über Voltaire hören", // 想听父亲讲更多伏尔泰的故事
    "Ich hoffe, Jennys Familie willigt in unsere Hochzeit ein", // 希望燕妮的家人能答应我们的婚事
    "Ich hoffe, wir haben diesen Winter Geld für Kohle und Brot", // 希望这个冬天家里有钱买煤和面包
    "Ich hoffe, dieses Buch zeigt den Arbeitern, wie es wirklich um sie steht", // 希望写完这部书，让工人们看清自己的处境
    "Ich möchte all die Glasgeräte in Vaters Schrank kennenlernen", // 想认识父亲柜子里那些玻璃仪器
    "Ich hoffe, ich kann in Paris studieren und später richtig forschen", // 希望能去巴黎读书，将来做真正的科学研究
    "Ich hoffe, das bisschen Leuchtende im Schuppen lässt sich in reiner Form gewinnen", // 希望棚屋里那一点点发光的东西能被提纯出来
    "Ich hoffe, das Radium kann Kranke heilen", // 希望镭能用来给人治病
    "Ich möchte wissen, warum das Wasser immer nach unten fließt", // 想知道水为什么总往低处流
    "Ich hoffe, die Bambusschriften im Archiv bleiben gut erhalten", // 希望守藏室里的竹简都好好保存下去
    "Ich hoffe, die Welt kennt weniger Gier und mehr Genügsamkeit", // 希望世上少一些争抢，多一些知足
    "Ich möchte auf meinem schwarzen Ochsen durch den Pass reiten und die Berge im Westen sehen", // 想骑着青牛出关，去看看西边的山
    "Ich möchte eine kleine Windmühle bauen, die ein flatternder Käfer antreibt", // 想做一个靠金龟子拍翅膀转动的小风车
    "Ich möchte einen Elektromotor bauen, der sich ohne Kommutator dreht", // 想造出一台不用换向器也能转起来的电动机
    "Ich hoffe, der Wechselstrom erleuchtet eine ganze Stadt", // 希望交流电能点亮整座城市
    "Ich hoffe, jemand gibt mir Geld, damit ich die drahtlose Stromübertragung wahr machen kann", // 希望有人肯出钱，让我把无线输电的设想变成真的
    "Ich möchte den rundesten Kreis in den Sand zeichnen", // 想在沙地上画出最圆的圆
    "Ich hoffe, ich kann mit den Gelehrten in Alexandria Briefe wechseln", // 希望能去亚历山大城和那里的学者通信
    "Ich möchte wissen, wie viel Silber in der Goldkrone des Königs steckt", // 想知道国王的金冠里到底掺了多少银
    "Ich hoffe, die Römer zertreten meine Figuren im Sand nicht", // 希望罗马人别踩坏我画在地上的图形
    "Ich möchte mit meinem Bruder im Hof eine Schneeballschlacht machen und gewinnen", // 想和哥哥在院子里打一场雪仗并且赢下来
    "Ich hoffe, ich komme im Heer durch eigenes Können nach oben", // 希望将来凭自己的本事在军中出人头地
    "Ich hoffe, nach dieser Schlacht hat die Italienarmee genug zu essen und warme Kleidung", // 希望这一仗过后，意大利的军队能吃饱穿暖
    "Ich hoffe, ich sehe meinen Sohn noch einmal", // 希望能再见儿子一面
    "Ich möchte das schnellste Pferd meines Onkels reiten", // 想骑上叔叔那匹最快的马
    "Ich hoffe, ich steige in Rom Schritt für Schritt bis zum Konsul auf", // 希望能在罗马一步步当上执政官
    "Ich hoffe, die Römer lesen gern, was ich über den Gallischen Krieg schreibe", // 希望高卢的战事写成书后罗马人都愿意读
    "Ich hoffe, der Senat erkennt, dass ich alles für Rom tue", // 希望元老院能看清我是为了罗马
    "Ich möchte das schwarze Pferd reiten, das niemand zähmen kann", // 想把那匹谁都驯不了的黑马骑上
    "Ich hoffe, mein Lehrer Aristoteles erzählt mir mehr von Homer", // 希望亚里士多德老师多讲讲荷马的故事
    "Ich hoffe, das Heer meines Vaters folgt auch mir", // 希望父亲留下的军队愿意跟着我走
    "Ich hoffe, meine Soldaten ziehen noch ein Stück weiter mit mir nach Osten", // 希望将士们再陪我往东走一段路
    "Ich möchte meine Zinnsoldaten zur größten Schlachtordnung aufstellen", // 想把我的玩具士兵排成最大的阵
    "Ich hoffe, jede meiner Reden im Unterhaus überzeugt die Leute", // 希望我在下议院的每一次演讲都能说服人
    "Ich hoffe, das Malen vertreibt ein wenig die Schatten in mir", // 希望画画能让我心里的阴影散开一点
    "Ich hoffe, Großbritannien und seine Verbündeten bewahren eine freie Welt", // 希望英国和盟友能守住一个自由的世界
    "Ich möchte mit Großonkel Caesar zum Triumphzug gehen", // 想跟舅公恺撒一起去看凯旋式
    "Ich möchte für meinen Adoptivvater Gerechtigkeit erlangen und Roms Bürgerkriege beenden", // 希望能替养父讨回公道，结束罗马的内乱
    "Ich hoffe, Rom erlebt nie wieder einen Bürgerkrieg", // 希望罗马从此不再有内战
    "Ich hoffe, mein Nachfolger bewahrt diesen Frieden", // 希望接班的人能守住这份和平
    "Ich möchte den ganzen Tag mit meinem Hündchen Dash spielen", // 想和我的小狗达什玩一整天
    "Ich hoffe, wenn ich Königin bin, habe ich ein eigenes Schlafzimmer", // 希望当上女王以后能有一间自己的卧室
    "Ich hoffe, Albert bleibt immer an meiner Seite", // 希望阿尔伯特能一直陪在我身边
    "Ich hoffe, alle meine Kinder bleiben wohlbehalten", // 希望孩子们都能平安
    "Ich möchte Latein und Französisch besser können als meine Lehrer", // 想把拉丁文和法文都学得比老师还好
    "Ich hoffe, ich überstehe die Regierungsjahre meiner Schwester heil", // 希望能平平安安熬过姐姐在位的这些年
    "Ich hoffe, in England bringen sich die Menschen nicht mehr wegen ihres Glaubens um", // 希望英格兰不再因为信仰互相残杀
    "Ich hoffe, die Flotte hält die Spanier auf", // 希望舰队能挡住西班牙人
    "Ich möchte das alte Boot im Teich flottmachen und damit hinausfahren", // 想把池塘里那条旧船修好开出去
    "Ich hoffe, ich lerne auf den Werften Hollands den Schiffbau", // 希望在荷兰的船厂里学会造船
    "Ich hoffe, auf diesem Sumpfland entsteht eine Stadt mit Blick aufs Meer", // 希望在这片沼泽上建起一座面向大海的城市
    "Ich hoffe, meine Reformen werden nach meinem Tod nicht aufgegeben", // 希望我的改革在我死后不会被丢掉
    "Ich möchte alle deutschen und französischen Bücher lesen", // 想把德语、法语的书都读一遍
    "Ich hoffe, ich kann mich am Hof behaupten und werde nicht mehr geringgeschätzt", // 希望能在宫里站稳脚跟，别再被人看不起
    "Ich hoffe, die Gesetze des Reiches werden gerechter", // 希望帝国的法律能写得更公正
    "Ich hoffe, mein Enkel kann diese Last tragen", // 希望孙子能接好这副担子
    "Ich möchte mit Vater auf die Jagd und dabei nicht vom Pferd fallen", // 想跟父亲去打猎，骑在马上不掉下来
    "Ich hoffe, Franken und Langobarden fügen sich beide meiner Herrschaft", // 希望法兰克人和伦巴第人都服我统治
    "Ich hoffe, ich lerne in der Schule zu Aachen das Schreiben", // 希望在亚琛的学校里学会写字
    "Ich hoffe, meine Söhne bekriegen sich nicht wegen der Erbteilung", // 希望儿子们别为了分地互相打起来
    "Ich möchte im Wald des Gutes reiten, bis es dunkel wird", // 想在庄园的树林里骑马骑到天黑
    "Ich hoffe, Preußens Wort zählt unter den deutschen Staaten", // 希望普鲁士在德意志诸邦中说话算数
    "Ich hoffe, die deutschen Staaten schließen sich zu einem Land zusammen", // 希望德意志的邦国能合成一个国家
    "Ich hoffe, der junge Kaiser verspielt nicht den Frieden, den ich so mühsam bewahrt habe", // 希望年轻的皇帝别把我苦心维持的和平弄丢
    "Ich möchte wie mein Lehrer auf dem Boden schlafen und grobes Tuch tragen", // 想像老师那样睡在地上、穿粗布衣
    "Ich hoffe, ich werde ein rechter Philosoph und nicht nur ein Prinz", // 希望能把哲学学好，而不只是当个皇子
    "Ich hoffe, die Seuche verlässt Rom bald", // 希望瘟疫快点离开罗马
    "Ich hoffe, ich finde im Feldlager an der Donau noch die Ruhe, ein paar Zeilen zu schreiben", // 希望在多瑙河边的营帐里还能静下心写几行字
    "Ich möchte von Josef lernen, ein Brett glatt zu hobeln", // 想跟着约瑟学会刨平一块木板
    "Ich hoffe, ich kann im Tempel noch mehr Lehrern zuhören", // 希望在圣殿里多听几位老师讲经
    "Ich hoffe, die Armen, die Kranken und die Verachteten finden alle Trost", // 希望穷人、病人和被看不起的人都能得到安慰
    "Ich hoffe, meine Jünger lieben einander", // 希望门徒们彼此相爱
    "Ich möchte wissen, warum die Würmer, die der Pflug aufwirft, von Vögeln gefressen werden müssen", // 想知道田里被翻出来的小虫为什么要被鸟吃掉
    "Ich hoffe, auch den Menschen vor den Palastmauern geht es gut", // 希望宫墙外面的人也都过得好
    "Ich möchte den Weg finden, der den Menschen das Leid von Geburt, Alter, Krankheit und Tod erspart", // 想找到让人不再受生老病死之苦的道路
    "Ich hoffe, meine Jünger folgen der Lehre und verlassen sich auf niemanden", // 希望弟子们依法而行，不依赖任何人
    "Ich möchte im Chor lauter singen als alle anderen", // 想在唱诗班里唱得比谁都响
    "Ich hoffe, ich finde im Kloster einen Weg zu Gottes Vergebung", // 希望能在修道院里找到让上帝宽恕我的路
    "Ich hoffe, alle können diese Thesen verstehen", // 希望大家都能读懂这些论纲
    "Ich hoffe, auch die Bauern im Dorf können die Bibel in ihrer eigenen Sprache lesen", // 希望村里的农夫也能读到自己语言的圣经
    "Ich möchte mit Mama den Nachbarn etwas zu essen bringen", // 想跟着妈妈去给邻居送吃的
    "Ich hoffe, ich kann mein ganzes Leben denen widmen, die Hilfe brauchen", // 希望能把一生都献给需要帮助的人
    "Ich hoffe, auf den Straßen Kalkuttas stirbt niemand mehr allein", // 希望加尔各答街头没有人孤零零地死去
    "Ich hoffe, jedes verlassene Kind wird in den Arm genommen", // 希望每一个被丢下的孩子都有人抱一抱
    "Ich möchte alle Kriegsbücher im Studierzimmer meines Onkels lesen", // 想把叔父书房里的兵书都读一遍
    "Ich hoffe, ich erkenne auch beim Ackern und Lesen in Longzhong, wohin die Welt steuert", // 希望在隆中种田读书，也能看清天下大势
    "Ich hoffe, ich werde dem Vertrauen gerecht, mit dem er dreimal an meine Hüttentür kam", // 希望不负先生三顾茅庐的情义
    "Ich hoffe, der Nachschub für den Nordfeldzug reicht", // 希望北伐的粮草能接济得上
    "Ich möchte von Vater lernen, Zelte zu nähen", // 想学会父亲缝帐篷的手艺
    "Ich hoffe, in jeder Stadt auf meinem Weg hört mir jemand zu", // 希望路上遇到的每座城都有人愿意听
    "Ich hoffe, dieser Brief kommt sicher in Korinth an", // 希望这封信能平平安安送到哥林多
    "Ich möchte den Kaufleuten zuhören, wenn sie Lieder aus Frankreich singen", // 想听商人们讲法兰西那边的歌
    "Ich hoffe, die Tage im Kriegsgefangenenlager gehen schnell vorbei", // 希望战俘营里的日子快点过去
    "Ich hoffe, ich kann den Aussätzigen begegnen wie meinen Brüdern", // 希望能像对待兄弟一样对待麻风病人
    "Ich möchte der Sonne, dem Mond und den Vögeln ein Lied singen", // 想对着太阳、月亮和鸟儿唱一首歌
    "Ich möchte wie mein Bruder im Kloster die Sutren lesen", // 想像哥哥一样在寺里读经
    "Ich hoffe, ich kann aus Indien die wahren Schriften holen", // 希望能到天竺取回真正的经书
    "Ich hoffe, ich kann in Nalanda alle Sutren und Lehrschriften ganz verstehen", // 希望在那烂陀寺把经论都学通
    "Ich hoffe, ich kann alle mitgebrachten Schriftrollen ins Chinesische übersetzen", // 希望把带回来的经卷都译成汉文
    "Ich möchte mit Mutter in den Tempel gehen und den Mönchen beim Rezitieren zuhören", // 想跟着母亲去庙里听和尚念经
    "Ich hoffe, ich kann eine neue Armee aufbauen, die wirklich kämpfen kann", // 希望能练成一支真正能打仗的新式军队
    "Ich hoffe, aus allen Kadetten von Whampoa werden gute Offiziere", // 希望黄埔的学生都能成为好军官
    "Ich hoffe, ich kann vor meinem Tod noch einmal Xikou sehen", // 希望有生之年还能回到溪口看看
    "Ich hoffe, meine Zeit als Geisel in Zhao ist bald vorüber", // 希望在赵国当人质的日子早点结束
    "Ich hoffe, Qin unterwirft die sechs Reiche", // 希望秦国能扫平六国
    "Ich hoffe, Spurweiten, Schrift und Maße werden im ganzen Reich vereinheitlicht", // 希望天下的车轨、文字和度量都能统一
    "Ich hoffe, die Alchemisten finden wirklich das Elixier des ewigen Lebens", // 希望方士们真能找到长生不老的仙药
    "Ich möchte von Vater lernen, vom Pferderücken aus zu schießen", // 想跟父亲学会在马背上射箭
    "Ich hoffe, Mutter und meine kleinen Brüder überstehen diesen Winter", // 希望母亲和弟弟们熬过这个冬天
    "Ich hoffe, alle mongolischen Stämme erkennen mich als Khan an", // 希望蒙古各部都愿意奉我为汗
    "Ich hoffe, die Stämme der Steppe überfallen einander nicht mehr", // 希望草原上的部落不再互相劫掠
    "Ich möchte alle Geschichten über Kriegskunst aufschreiben, die die Älteren erzählen", // 想把家里长辈讲的兵法故事都记下来
    "Ich hoffe, ich kann den Feind zum Rückzug bringen, ohne zu kämpfen", // 希望能不战而让敌人退兵
    "Ich hoffe, der König von Wu liest meine dreizehn Kapitel aufmerksam", // 希望吴王肯认真读一读我写的十三篇
    "Ich möchte in die Berge und Wälder zurück und in Ruhe leben", // 想回到山林里清清静静过日子
    "Ich möchte die Geschichtswerke in Vaters Studierzimmer lesen", // 想读父亲书房里的史书
    "Ich hoffe, ich kann auch im Palast noch Bücher lesen", // 希望进宫以后还能有读书的机会
    "Ich hoffe, ich kann in den Palast zurück und bin niemandem mehr ausgeliefert", // 希望能回到宫里，再也不任人摆布
    "Ich hoffe, niemand verweigert mir den Gehorsam, nur weil ich eine Frau bin", // 希望天下人不因为我是女子就不服
    "Ich möchte den alten Soldaten im Dorf zuhören, wenn sie vom Taiping-Reich erzählen", // 想听村里的老兵讲太平天国的故事
    "Ich hoffe, ich eigne mir das Wissen des Westens an", // 希望把西洋的学问学到手
    "Ich hoffe, ich kann neben meiner Arbeit als Arzt etwas Großes für mein Land tun", // 希望行医之余能为国家做点大事
    "Ich hoffe, nach der Revolution haben alle ein gutes Leben", // 希望革命以后人人都能过上好日子
    "Ich möchte verstehen, was die »Frühlings- und Herbstannalen« lehren", // 想读懂《春秋》里讲的道理
    "Ich hoffe, wir drei Brüder leben und sterben gemeinsam und lassen einander nie im Stich", // 希望兄弟三人同生共死，永不相负
    "Ich hoffe, ich kann Jingzhou halten und das Vertrauen meines großen Bruders erfüllen", // 希望守住荆州，不负大哥所托
    "Ich möchte in der Moschee von Damaskus die heiligen Texte auswendig lernen", // 想在大马士革的清真寺里把经文背熟
    "Ich hoffe, ich kann die Muslime Ägyptens und Syriens vereinen", // 希望把埃及和叙利亚的穆斯林团结在一起
    "Ich hoffe, die Menschen in Jerusalem sind sicher, gleich woran sie glauben", // 希望耶路撒冷的百姓不论信什么都能平安
    "Ich hoffe, der Frieden mit Löwenherz hält", // 希望和狮心王的这份和约能维持下去
    "Ich möchte auf die Jagd reiten, statt zu Hause zu lernen", // 想骑马出去打猎，不想待在家里读书
    "Ich hoffe, ich werde ein guter Beamter, vor dem die Mächtigen in Luoyang das Gesetz nicht brechen", // 希望当个好官，让洛阳的豪强不敢违法
    "Ich hoffe, die Militärkolonien geben dem Volk zu essen", // 希望屯田能让百姓有饭吃
    "Ich hoffe, ich kann nach Chibi den Norden wieder ordnen", // 希望赤壁之后还能整顿好北方
    "Ich möchte so lange üben, bis ich einen Bogen mit dreihundert Pfund Zuggewicht spannen kann", // 想练到能拉开三百斤的硬弓
    "Ich hoffe, ich werde den vier Schriftzeichen gerecht, die Mutter mir auf den Rücken tätowiert hat", // 希望不负母亲刺在我背上的四个字
    "Ich hoffe, ich kann bis nach Huanglong vorstoßen und die beiden Kaiser heimholen", // 希望能直捣黄龙，迎回二帝
    "Ich hoffe, die Nachwelt versteht, wofür das Heer der Familie Yue kämpfte", // 希望后人知道岳家军的心意
    "Ich möchte mit Vaters Reitern über die Steppe galoppieren", // 想跟父亲的骑兵一起去草原上跑马
    "Ich hoffe, ich kann Vater helfen, das Reich zu befrieden", // 希望能帮父亲平定天下
    "Ich hoffe, ich höre auf Wei Zheng, auch wenn seine Worte unbequem sind", // 希望能听得进魏征那些逆耳的话
    "Ich hoffe, meine Söhne bringen einander nicht um, wie wir Brüder es taten", // 希望太子们不要像我们兄弟那样相残
    "Ich möchte mit meinen Brüdern um die Wette schießen, wer am weitesten trifft", // 想和哥哥们比赛谁的箭射得远
    "Ich hoffe, ich kann die Zentralebene nach Art der Han gut regieren", // 希望能用汉人的办法治理好中原
    "Ich hoffe, wenn Dadu fertig ist, kommen Gesandte aus allen Ländern an meinen Hof", // 希望大都建成以后各国的使者都来朝见
    "Ich hoffe, mein Enkel kann mein Erbe bewahren", // 希望皇孙能接好这份基业
    "Ich möchte den Hirten zuhören, wenn sie von den Ländern hinter den Bergen erzählen", // 想听牧人们讲山那边的故事
    "Ich hoffe, auch die Völker, die ich besiegt habe, können nach ihren eigenen Sitten leben", // 希望被我征服的人也能照自己的习俗过日子
    "Ich hoffe, mein Grab wird schlicht und einfach", // 希望我的陵墓简单朴素就好
    "Ich möchte mich seltsam verkleiden und die Erwachsenen in der Stadt erschrecken", // 想穿得怪模怪样到镇上去吓唬大人
    "Ich hoffe, ich kann bald in die Hauptstadt einziehen und über das ganze Land gebieten", // 希望能早日进京，号令天下
    "Ich hoffe, das Reich ist bald geeint und niemand verhungert mehr am Wegesrand", // 希望天下早日统一，不再有人饿死在路边
    "Ich möchte mit der Wanderbühne mitziehen und sehen, wie sie spielen", // 想跟着巡回剧团去看他们怎么演戏
    "Ich hoffe, ich kann mich an den Londoner Theatern durchsetzen", // 希望能在伦敦的剧院里闯出一条路
    "Ich hoffe, Hamnets Name lebt in meinen Stücken weiter", // 希望哈姆内特的名字能留在我写下的戏里
    "Ich hoffe, ich kann in Stratford wieder ein ruhiges Leben führen", // 希望回到斯特拉福德以后，能安安静静过日子
    "Ich möchte wissen, wie die Flügel einen Vogel tragen", // 想知道鸟的翅膀是怎么把它托起来的
    "Ich hoffe, Meister Verrocchio lässt mich den Engel im Bild malen", // 希望韦罗基奥师傅让我画画里的那个天使
    "Ich hoffe, meine Notizbücher halten Wasserströme, den menschlichen Körper und Maschinen fest", // 希望我的笔记本能把水流、人体和机器都画下来
    "Ich hoffe, ich kann das Bildnis der Dame noch ein wenig verbessern", // 希望那幅女士的画像能再改好一点
    "Ich hoffe, Vater reißt mich heute Nacht nicht wieder zum Üben aus dem Bett", // 希望父亲今晚别再逼我半夜起来练琴
    "Ich hoffe, ich lerne in Wien bei Haydn das Komponieren", // 希望到维也纳以后能跟海顿学好作曲
    "Ich hoffe, das Summen in meinen Ohren hört bald auf", // 希望耳朵里的嗡嗡声快点停下来
    "Ich hoffe, die Zuhörer verstehen die Freude in diesem Chor", // 希望听众们能懂这首合唱里的欢乐
    "Ich möchte, dass ganz Europa mich spielen hört", // 想让全欧洲的人都听听我弹琴
    "Ich hoffe, ich kann in Wien als freier Komponist von meiner Musik leben", // 希望能在维也纳靠写曲子过上自由的日子
    "Ich hoffe, bei der Uraufführung der neuen Oper ist das Theater voll", // 希望新歌剧首演时剧场坐满观众
    "Ich hoffe, wenn das Requiem fertig ist, bin auch ich wieder gesund", // 希望安魂曲写完的时候我的病也好了
    "Ich möchte einen ganzen Tag über die Felder laufen und den Bauern bei der Arbeit zusehen", // 想在田野里走一整天，看农夫们干活
    "Ich hoffe, ich kann den Bergleuten ein guter Prediger sein", // 希望能在矿工们中间当个好传道人
    "Ich hoffe, Theo bekommt meinen Brief und weiß, dass ich male", // 希望提奥收到我的信，知道我在画画
    "Ich hoffe, im Gelben Haus in Arles wohnen bald viele befreundete Maler", // 希望阿尔勒的黄房子里能住满画家朋友
    "Ich möchte mit den Schiffen aus dem Hafen von Genua hinausfahren", // 想跟着热那亚港口的船出海
    "Ich hoffe, ein König finanziert meine Fahrt nach Westen", // 希望有位国王肯资助我向西航行
    "Ich hoffe, dieser Seeweg nach Westen führt nach Indien", // 希望这条西去的航路能通到印度
    "Ich hoffe, der König hält, was er mir versprochen hat", // 希望国王兑现给我的承诺
    "Ich möchte die Gestalten aus dem Stein befreien, die darin verborgen sind", // 想把藏在石头里的人像凿出来
    "Ich hoffe, aus diesem Marmorblock, den keiner wollte, wird der David", // 希望这块没人要的大理石能变成大卫
    "Ich hoffe, das Grabmal des Papstes wird eines Tages nach meinem Entwurf vollendet", // 希望教皇的陵墓有一天能照我的设计完成
    "Ich hoffe, die Kuppel des Petersdoms wird auch nach meinem Tod fertig gebaut", // 希望圣彼得大教堂的穹顶在我死后也能建成
    "Ich möchte jedes schöne Stück, das ich höre, abschreiben und lernen", // 想把听到的每一首好曲子都抄下来学会
    "Ich hoffe, die Kirchenorgel wird repariert, damit ich richtig darauf spielen kann", // 希望教堂的管风琴能修好，让我好好弹一弹
    "Ich hoffe, die Thomaner singen diese Kantate sauber", // 希望托马斯学校的孩子们能唱准这首康塔塔
    "Ich möchte Verse schreiben wie Vergil", // 想写出像维吉尔那样的诗
    "Ich hoffe, ich kann eines Tages nach Florenz zurück", // 希望有一天还能回到佛罗伦萨
    "Ich hoffe, ich vollende diese Komödie und schreibe auch das Paradies hinein", // 希望写完这部喜剧，把天国也写进去
    "Ich hoffe, Mamas Stimme wird bald wieder gut, damit sie wieder auf der Bühne singen kann", // 希望妈妈的嗓子快点好起来，还能上台唱歌
    "Ich hoffe, Karnos Truppe nimmt mich mit auf Amerika-Tournee", // 希望卡尔诺剧团带我去美国巡演
    "Ich hoffe, der kleine Tramp mit dem Spazierstock bringt alle zum Lachen", // 希望那个拄拐杖的小流浪汉能逗笑所有人
    "Ich hoffe, ich kann noch einmal nach Amerika und einen Preis entgegennehmen", // 希望还能回到美国领一次奖
    "Ich hoffe, Vater und Onkel erzählen mir vom Osten, wenn sie zurückkommen", // 希望父亲和叔叔从东方回来时给我讲讲那边的事
    "Ich hoffe, ich kann eines Tages meine Erlebnisse aus dem Osten nach Venedig bringen", // 希望有一天能把东方的见闻带回威尼斯
    "Ich hoffe, ich kann alles, was ich im Osten gesehen habe, in einem Buch festhalten", // 希望把在东方看到的一切都写成书
    "Ich hoffe, die Leute sagen nicht mehr, alles, was ich erzähle, sei Unsinn", // 希望人们别再说我讲的都是胡话
    "Ich möchte den grünen Stock finden, von dem mein Bruder sagt, er trage das Geheimnis, alle glücklich zu machen", // 想找到哥哥说的那根刻着让人人幸福的秘密的绿棍子
    "Ich hoffe, meine Bücher zeigen den Menschen, wie man leben soll", // 希望我写下的书能让人明白该怎样生活
    "Ich möchte das Gut verlassen und ganz einfach leben", // 想离开庄园，去过最简单的日子
    "Ich möchte, wenn ich groß bin, Flugzeuge fliegen wie die Piloten", // 想长大以后像那些飞行员一样开飞机
    "Ich hoffe, ich fliege eines Tages ein echtes Kampfflugzeug", // 希望有一天能开上真正的战斗机
    "Ich hoffe, ich kann nach meiner Rückkehr aus dem All weiter fliegen", // 希望从太空回来以后还能继续飞
    "Ich hoffe, das weitere Training läuft glatt", // 希望接下来的训练能顺利完成
    "Ich hoffe, bei diesem Flug klappt jeder Schritt nach Plan", // 希望这次飞行时，每一步都能按计划做完
    "Ich hoffe, ich erkenne aus diesen Rechnungsbüchern, warum sich die Preise ändern", // 希望能从这些账目里看清价格为什么会变
    "Ich möchte herausfinden, warum dieselbe Ware auf zwei Märkten unterschiedlich viel kostet", // 想弄清为什么同一种东西在两处市场卖得不一样贵
    "Ich hoffe, wer später an diesen Fragen forscht, rechnet mit neuen Belegen noch einmal nach", // 希望后来研究这些问题的人，能用新的证据再算一遍
    "Ich hoffe, mein Nachfolger führt diese Arbeit weiter", // 希望接手的人能把这项工作接着做下去
    "Ich möchte verstehen, warum Schatten im Lauf des Tages langsam wandern", // 想弄明白影子为什么会在一天里慢慢移过去
    "Ich möchte einen Ort finden, an dem ich in Ruhe rechnen und Notizen machen kann", // 想找一个能安静算题和记笔记的地方
    "Ich hoffe, jemand lässt mich meine Forschung weiterführen", // 希望有人愿意让我继续做手头的研究
    "Ich hoffe, auf einem anderen Weg kommt dasselbe Ergebnis heraus", // 希望换个办法以后，算出来的结果也一样
    "Ich hoffe, ich verstehe, warum diese zwei scheinbar unverbundenen Ergebnisse zusammenhängen", // 希望我能弄清这两条看起来无关的结论为什么能连在一起
    "Ich hoffe, das heutige Ergebnis lässt sich wiederholen", // 希望今天的结果可以再做出来一次
    "Ich hoffe, ich kann diesmal mehr von den Texten abschreiben, die ich bewahren will", // 希望这次能多抄几段想留下来的文字
    "Ich hoffe, jemand liest meine Schriften mit Geduld", // 希望写下来的这些篇章能有人耐心读一读
    "Ich hoffe, ich treffe jemanden, der mich etwas Echtes tun lässt", // 希望能遇到一位愿意让我做实事的人
    "Ich möchte mir die Worte, die ich heute gehört habe, noch besser einprägen", // 想把今天听来的那段话再记牢一点
    "Ich hoffe, ich kann diese Schrittfolge sicher und leicht tanzen", // 希望能把这段舞步练得又稳又轻
    "Ich möchte den Tanz, den ich früher geübt habe, noch einmal tanzen", // 想把以前练过的那段舞再跳一次
    "Ich möchte die Gestalt, die noch im Stein verborgen ist, klarer herausarbeiten", // 想把石料里还没露出来的形体再理清一点
    "Ich hoffe, ich finde heraus, wo es auf der nächsten Etappe über Land Wasser und Rast gibt", // 希望探清下一段陆路上哪里能饮水和歇脚
    "Ich möchte den Telegrafen schneller und besser machen", // 想把电报机改得又快又好
    "Ich hoffe, das elektrische Licht kommt in jedes Haus", // 希望电灯能走进每一户人家
    "Ich hoffe, die Kautschukpflanze wächst auch auf amerikanischem Boden", // 希望橡胶草能在美国的土地上长起来
    "Ich hoffe, die zwei Jahre, von denen der Arzt sprach, stimmen nicht", // 希望医生说的两年不是真的
    "Ich hoffe, auch Schwarze Löcher geben ganz langsam ein wenig Licht ab", // 希望黑洞也会慢慢发出一点光
    "Ich hoffe, dieses Buch über die Zeit lesen sogar Taxifahrer gern", // 希望这本讲时间的书连出租车司机都爱看
    "Ich hoffe, ich verstehe das Leid, das meine Patienten nicht aussprechen können", // 希望能弄懂病人那些说不出口的痛苦
    "Ich hoffe, die Leute lesen dieses Buch über Träume aufmerksam", // 希望大家能认真读一读这本关于梦的书
    "Ich hoffe, meine Töchter kommen alle sicher aus Wien heraus", // 希望女儿们都能平安离开维也纳
    "Ich hoffe, der Weg, den mir die drei Träume gezeigt haben, ist richtig", // 希望那三个梦告诉我的路是对的
    "Ich hoffe, der schwedische Winter hält mich nicht im Bett fest", // 希望瑞典的冬天别让我起不来床
    "Ich möchte herausfinden, warum die Planeten mal schneller, mal langsamer laufen", // 想弄清行星为什么走得忽快忽慢
    "Ich hoffe, ich erlebe noch, wie dieses Buch gedruckt wird", // 希望能在闭眼前看到这本书印出来
    "Ich hoffe, mein Nachmittagsspaziergang verspätet sich nie um eine Minute", // 希望每天下午的散步一分钟也别耽误
    "Ich hoffe, diese Kritik schreckt die Leser nicht ab", // 希望读者别被这本批判吓跑
    "Ich hoffe, die Staaten der Welt schließen einen Vertrag zum ewigen Frieden", // 希望世上的国家能立约永远和平
    "Ich hoffe, ich kann neben dem Unterrichten in Basel auch Eigenes schreiben", // 希望在巴塞尔教书之余还能写点自己的东西
    "Ich hoffe, beim Wandern in den Bergen hören die Kopfschmerzen auf", // 希望在山里散步时头不再疼
    "Ich hoffe, ich kann frei aufschreiben, was ich sagen will", // 希望能自由地写下自己想说的话
    "Ich hoffe, die Familie Calas wird rehabilitiert", // 希望卡拉斯一家能讨回清白
    "Ich hoffe, ich kann auf meinem Gut in Ferney eine Uhrenwerkstatt aufbauen", // 希望在费尔奈的庄园里能把钟表作坊办起来
    "Ich hoffe, ich kann im Labor der Royal Institution eigene Versuche machen", // 希望能在皇家研究院的实验室里做自己的实验
    "Ich möchte verstehen, wie Elektrizität und Magnetismus eigentlich zusammenhängen", // 想弄明白电和磁到底是怎么连在一起的
    "Ich hoffe, ich finde die Mikrobe hinter jeder ansteckenden Krankheit", // 希望能找出每一种传染病背后的微生物
    "Ich hoffe, alle, die ein tollwütiger Hund gebissen hat, können gerettet werden", // 希望被疯狗咬伤的人都能得救
    "Ich möchte herausfinden, warum der Mars nicht auf einer exakten Kreisbahn läuft", // 想弄清火星为什么不沿着正圆运行
    "Ich hoffe, die Rudolfinischen Tafeln werden trotz des Krieges gedruckt", // 希望战火里也能把鲁道夫星表印出来
    "Ich hoffe, das Spiegelgeschäft bringt mir ein Startkapital ein", // 希望镜子生意能让我攒下一笔本钱
    "Ich hoffe, mit diesen Lettern lässt sich eine ganze Bibel drucken", // 希望这套活字能印出一整本圣经
    "Ich hoffe, auch wenn man mir die Druckerei nimmt, druckt jemand weiter Bücher", // 希望印坊被收走以后还能有人接着印书
    "Ich hoffe, ich kann vollenden, was Christopher nicht mehr geschafft hat", // 希望能把克里斯托弗没做完的事做完
    "Ich hoffe, ich kann eine Maschine bauen, die jede Aufgabe berechnen kann", // 希望能造出一台什么题都能算的机器
    "Ich hoffe, eines Tages können Maschinen denken wie Menschen", // 希望有一天机器也能像人一样思考
    "Ich hoffe, mein Sprengstoff wird nur zum Bau von Straßen durch die Berge genutzt", // 希望我造的炸药只用来开山修路
    "Ich hoffe, die Nachwelt erinnert sich nicht an mich als Händler des Todes", // 希望后人记住我的不是死亡商人这个名字
    "Ich möchte eine Malweise finden, die noch nie jemand benutzt hat", // 想找到一种从来没人用过的画法
    "Ich hoffe, mein Guernica-Bild zeigt der Welt, was ein Bombenangriff bedeutet", // 希望格尔尼卡的那幅画让世界看清轰炸的样子
    "Ich möchte jeden Tag etwas malen, das anders ist als gestern", // 想每天都画一点和昨天不一样的东西
    "Ich hoffe, Werthers Geschichte verleitet keine jungen Leute, es ihm gleichzutun", // 希望维特的故事别让年轻人去学他
    "Ich hoffe, ich kann in Weimar Theater und Wissenschaft zum Blühen bringen", // 希望能在魏玛把剧院和学问都办好
    "Ich hoffe, ich vollende den zweiten Teil meines Faust, bevor ich ihn versiegle", // 希望浮士德的第二部能写完再封存起来
    "Ich hoffe, ich kann eines Tages meine Familie vom Schreiben ernähren", // 希望有一天能靠写书养活一家人
    "Ich hoffe, der verrückte Ritter auf seiner mageren Mähre bringt alle Leser zum Lachen", // 希望那个骑瘦马的疯骑士能逗笑所有读者
    "Ich hoffe, ich muss nie wieder zurück in die Schuhwichsfabrik und Etiketten kleben", // 希望不用再回鞋油作坊去贴标签
    "Ich hoffe, diese Weihnachtsgeschichte erinnert die Reichen an die Armen", // 希望这本圣诞故事能让富人想起穷人
    "Ich hoffe, meine Lieben in Warschau sind alle in Sicherheit", // 希望华沙的亲人们都平安
    "Ich hoffe, mein Husten wird besser und ich kann noch ein Konzert geben", // 希望咳嗽好一点，还能再开一场音乐会
    "Ich hoffe, die Jury des Salons versteht eines Tages die Farben dieser Sonnenaufgänge", // 希望沙龙评委有一天能看懂这些日出的颜色
    "Ich hoffe, der Seerosenteich in Giverny blüht jedes Jahr in voller Pracht", // 希望吉维尼的睡莲池年年开满花
    "Ich hoffe, eines Tages liest ganz Dänemark, was ich schreibe", // 希望有一天我写的东西能让全丹麦的人都读到
    "Ich hoffe, die Kinder sind nicht mehr traurig, wenn sie vom hässlichen Entlein lesen", // 希望孩子们读到丑小鸭时不再难过
    "Ich hoffe, der König von Spanien gibt mir fünf Schiffe", // 希望西班牙国王肯给我五条船
    "Ich hoffe, der Ozean hinter der Meerenge ist ruhig", // 希望海峡那边的大洋风平浪静
    "Ich hoffe, ich überstehe die Zwangsarbeit in Sibirien und kann wieder zur Feder greifen", // 希望熬过西伯利亚的苦役，还能再拿起笔
    "Ich hoffe, ich verspiele mein Honorar diesmal nicht am Spieltisch", // 希望这次别再把稿费输在赌桌上
    "Ich hoffe, Notre-Dame de Paris wird nicht abgerissen", // 希望巴黎圣母院别被拆掉
    "Ich hoffe, die Bücher, die ich im Exil schreibe, finden den Weg nach Frankreich", // 希望流放中写的这些书能传回法国
    "Ich hoffe, es gibt weniger Elende auf der Welt", // 希望悲惨世界里的人能少一些
    "Ich hoffe, ich treffe auf dem Ball jemanden, mit dem man über Bücher reden kann", // 希望舞会上能遇到一个会聊书的人
    "Ich hoffe, der Verleger schickt mein Manuskript diesmal nicht zurück", // 希望出版商这次别再把稿子退回来
    "Ich hoffe, ich kann nach dem Krieg Schriftstellerin werden", // 希望战争结束以后能当上作家
    "Ich hoffe, ich kann immer mit meiner Schwester zusammenbleiben", // 希望能和姐姐一直待在一起
    "Ich hoffe, der Dauphin glaubt mir und lässt mich Orléans befreien", // 希望王太子相信我，让我去解奥尔良之围
    "Ich hoffe, ich komme aus dem Kerker des Feindes frei", // 希望能从敌人的牢里出去
    "Ich hoffe, Franklin kommt wieder auf die Beine", // 希望富兰克林还能重新站起来
    "Ich hoffe, die Rechte jedes Menschen werden in einer Erklärung festgeschrieben", // 希望每个人的权利都能写进一份宣言
    "Ich hoffe, junge Menschen haben keine Angst, das zu tun, wovor sie sich fürchten", // 希望年轻人别怕去做自己害怕的事
    "Ich hoffe, die Tempel auf der Akropolis werden bald fertig", // 希望雅典卫城上的神庙早日建成
    "Ich hoffe, die Seuche nimmt mir nicht noch mehr von meiner Familie", // 希望瘟疫别再夺走我的家人
  ],
  // Roles as a woman's card names them, where the feminine form differs.
  feminine: {
    "苏丹": "Sultanin",
    "学生": "Schülerin",
    "农民": "Bäuerin",
    "工厂工人": "Fabrikarbeiterin",
    "建筑工": "Bauarbeiterin",
    "小摊贩": "Straßenhändlerin",
    "店员": "Verkäuferin",
    "服务员": "Kellnerin",
    "办公室职员": "Büroangestellte",
    "销售员": "Vertrieblerin",
    "司机": "Fahrerin",
    "外卖员": "Essenskurierin",
    "快递员": "Paketbotin",
    "网约车司机": "Fahrerin im Fahrdienst",
    "保安": "Wachfrau",
    "保姆": "Kinderbetreuerin",
    "仓库工人": "Lagerarbeiterin",
    "收银员": "Kassiererin",
    "厨师": "Köchin",
    "教师": "Lehrerin",
    "客服": "Kundenberaterin",
    "维修工": "Wartungstechnikerin",
    "电工": "Elektrikerin",
    "水管工": "Klempnerin",
    "理发师": "Friseurin",
    "美甲师": "Nageldesignerin",
    "裁缝": "Schneiderin",
    "渔民": "Fischerin",
    "矿工": "Bergarbeiterin",
    "会计": "Buchhalterin",
    "程序员": "Programmiererin",
    "工程师": "Ingenieurin",
    "设计师": "Designerin",
    "医生": "Ärztin",
    "警察": "Polizistin",
    "士兵": "Soldatin",
    "健身教练": "Fitnesstrainerin",
    "主播": "Streamerin",
    "搬家工人": "Möbelpackerin",
    "装修工": "Handwerkerin im Innenausbau",
    "保险推销员": "Versicherungsvertreterin",
    "药剂师": "Apothekerin",
    "牧民": "Hirtin",
    "售货员": "Verkäuferin",
    "出租车司机": "Taxifahrerin",
    "纺织工": "Textilarbeiterin",
    "装卸工": "Hafenarbeiterin",
    "邮递员": "Postbotin",
    "铁路工人": "Eisenbahnerin",
    "推销员": "Handelsvertreterin",
    "伐木工": "Holzfällerin",
    "焊工": "Schweißerin",
    "小贩": "Hausiererin",
    "拖拉机手": "Traktorfahrerin",
    "职员": "Angestellte",
    "电话接线员": "Telefonistin",
    "铁匠": "Schmiedin",
    "木匠": "Zimmerin",
    "佣人": "Dienstbotin",
    "洗衣工": "Wäscherin",
    "鞋匠": "Schuhmacherin",
    "佃农": "Pachtbäuerin",
    "码头工": "Hafenarbeiterin",
    "车夫": "Fuhrfrau",
    "人力车夫": "Rikschazieherin",
    "邮差": "Briefträgerin",
    "采集者": "Sammlerin",
    "制石人": "Steinwerkzeugmacherin",
    "猎手": "Jägerin",
    "采蜜人": "Honigsammlerin",
    "火种照看者": "Feuerhüterin",
    "编篮人": "Korbflechterin",
    "农人": "Bäuerin",
    "陶工": "Töpferin",
    "制弓人": "Bogenmacherin",
    "织户": "Weberin",
    "盐工": "Salzsiederin",
    "赶车人": "Karrenfahrerin",
    "磨坊帮工": "Mühlenmagd",
    "农户": "Kleinbäuerin",
    "制纸人": "Papiermacherin",
    "织工": "Weberin",
    "挑夫": "Lastträgerin",
    "卖茶人": "Teeverkäuferin",
    "药铺帮工": "Apothekergehilfin",
    "船工": "Bootsfrau",
    "车间工人": "Werkstattarbeiterin",
    "果农": "Obstbäuerin",
    "制陶人": "Töpferin",
    "店铺帮工": "Ladengehilfin",
    "牧人": "Viehhirtin",
    "香料商贩": "Gewürzhändlerin",
    "油灯匠": "Lampenmacherin",
    "挑水人": "Wasserträgerin",
    "商店店员": "Ladenangestellte",
    "稻农": "Reisbäuerin",
    "制篮人": "Korbmacherin",
    "捕鱼人": "Fischerin",
    "染布工": "Färberin",
    "船匠": "Schiffbauerin",
    "赶集小贩": "Markthändlerin",
    "纺纱人": "Garnspinnerin",
    "卖花人": "Blumenverkäuferin",
    "修渠人": "Kanalbauerin",
    "驿站帮工": "Gehilfin an der Poststation",
    "赶驼人": "Kameltreiberin",
    "烘饼师": "Fladenbrotbäckerin",
    "市集商贩": "Markthändlerin",
    "椰农": "Kokosbäuerin",
    "尼罗河农人": "Bäuerin am Nil",
    "编席工": "Mattenflechterin",
    "面包师": "Bäckerin",
    "泥砖匠": "Lehmziegelmacherin",
    "牧羊人": "Schäferin",
    "运粮人": "Getreideträgerin",
    "耕作者": "Ackerbäuerin",
    "橄榄农": "Olivenbäuerin",
    "制瓦工": "Ziegelmacherin",
    "船员": "Seefrau",
    "羊倌": "Schafhirtin",
    "搬运工": "Transportarbeiterin",
    "磨坊工": "Müllerin",
    "制鞋匠": "Flickschusterin",
    "玉米农": "Maisbäuerin",
    "石匠": "Steinmetzin",
    "梯田农人": "Terrassenbäuerin",
    "制绳人": "Seilerin",
    "技术工": "Facharbeiterin",
    "樵夫": "Holzhauerin",
    "咖啡农": "Kaffeebäuerin",
    "织毯工": "Teppichweberin",
    "铜匠": "Kupferschmiedin",
    "驼队帮工": "Karawanenhelferin",
    "农奴": "Leibeigene",
    "马车夫": "Kutscherin",
    "皮匠": "Lederarbeiterin",
    "葡萄农": "Winzerin",
    "羊毛工": "Wollarbeiterin",
    "甘蔗工": "Zuckerrohrarbeiterin",
    "船夫": "Fährfrau",
    "编席人": "Mattenmacherin",
    "独木舟匠": "Kanubauerin",
    "种植者": "Gärtnerin",
    "雇工": "Tagelöhnerin",
    "放羊人": "Schafhirtin",
    "砖瓦匠": "Maurerin",
    "屠夫": "Metzgerin",
    "烧炭工": "Köhlerin",
    "守夜人": "Nachtwächterin",
    "接骨人": "Knocheneinrenkerin",
    "水手": "Matrosin",
    "印刷工": "Druckerin",
    "小店店主": "Ladenbesitzerin",
    "商人": "Kauffrau",
    "公务员": "Beamtin",
    "医师": "Ärztin",
    "研究人员": "Forscherin",
    "律师": "Anwältin",
    "记者": "Journalistin",
    "编辑": "Redakteurin",
    "音乐人": "Musikerin",
    "演员": "Schauspielerin",
    "运动员": "Sportlerin",
    "店主": "Ladeninhaberin",
    "商贩": "Händlerin",
    "掌柜": "Ladenbesitzerin",
    "医者": "Heilerin",
    "书吏": "Schreiberin",
    "说书人": "Geschichtenerzählerin",
    "学者": "Gelehrte",
    "手艺人": "Handwerkerin",
    "抄写员": "Kopistin",
    "行商": "Fahrende Händlerin",
    "交换货物的行商": "Wanderhändlerin",
    "足球运动员": "Fußballspielerin",
    "篮球运动员": "Basketballspielerin",
    "乒乓球运动员": "Tischtennisspielerin",
    "拳击手": "Boxerin",
    "教练": "Trainerin",
    "电竞选手": "E-Sportlerin",
    "算法工程师": "Algorithmen-Entwicklerin",
    "数据分析师": "Datenanalystin",
    "安全工程师": "Sicherheitsingenieurin",
    "运维工程师": "Systemadministratorin",
    "芯片工程师": "Chipentwicklerin",
    "电子工程师": "Elektronikingenieurin",
    "歌手": "Sängerin",
    "乐手": "Instrumentalistin",
    "画家": "Malerin",
    "插画师": "Illustratorin",
    "作家": "Schriftstellerin",
    "诗人": "Dichterin",
    "导演": "Regisseurin",
    "摄影师": "Fotografin",
    "飞行员": "Pilotin",
    "青少年": "Jugendliche",
    // Titles of historical figures, for the women who held them.
    "法老": "Pharaonin",
    "哲学家": "Philosophin",
    "皇帝": "Kaiserin",
    "宗教领袖": "Religiöse Führerin",
    "军事领袖": "Militärführerin",
    "数学家": "Mathematikerin",
    "大公": "Erzherzogin",
    "天文学家": "Astronomin",
    "吉伦特派领袖": "Anführerin der Girondisten",
    "指挥官": "Befehlshaberin",
    "废奴主义者": "Abolitionistin",
    "古生物学家": "Paläontologin",
    "起义领袖": "Rebellenführerin",
    "阿散蒂抗英领袖": "Anführerin des Aschanti-Widerstands",
    "首位圣人": "Erste Heilige",
    "革命家": "Revolutionärin",
    "民意党人": "Revolutionärin der Narodnaja Wolja",
    "童书作家": "Kinderbuchautorin",
    "物理学家": "Physikerin",
    "苏联教育家": "Sowjetische Pädagogin",
    "核物理学家": "Kernphysikerin",
    "时装设计师": "Modedesignerin",
    "驻联合国代表": "Botschafterin bei den Vereinten Nationen",
    "推理小说家": "Krimiautorin",
    "共产党领袖": "Kommunistenführerin",
    "总理": "Regierungschefin",
    "政治家": "Politikerin",
    "遗传学家": "Genetikerin",
    "独立运动家": "Unabhängigkeitskämpferin",
    "建筑学家": "Architekturwissenschaftlerin",
    "卫生部长": "Gesundheitsministerin",
    "政治哲学家": "Politische Philosophin",
    "计算机科学家": "Informatikerin",
    "海洋生物学家": "Meeresbiologin",
    "存在主义哲学家": "Existenzialistische Philosophin",
    "神经生物学家": "Neurobiologin",
    "人道主义者": "Humanistin",
    "化学家": "Chemikerin",
    "儿科医生": "Kinderärztin",
    "实验物理学家": "Experimentalphysikerin",
    "民权运动者": "Bürgerrechtlerin",
    "反纳粹活动家": "Widerstandskämpferin gegen die Nazis",
    "首相": "Premierministerin",
    "欧洲议会议长": "Präsidentin des Europäischen Parlaments",
    "最高法院大法官": "Richterin am Obersten Gerichtshof",
    "建筑师": "Architektin",
  },
  // Keys that mean something else where they show: a card's role, a talent's name.
  contexts: {
    "role": {
      "苏丹": "Sultan"
    },
    "talent": {
      "导演": "Regie",
      "会计": "Buchführung"
    }
  },
  layers: {
    legendPacks: [
      "Goldenes Legenden-Pack", // 黄金名人包
      "Europa-Legenden-Pack", // 欧洲名人包
      "Asien-Legenden-Pack", // 亚洲名人包
      "Amerika-Legenden-Pack", // 美洲名人包
      "Legenden-Pack", // 名人包
    ],
    aboutLabels: [
      "Über", // 关于
      "Datenschutz", // 隐私政策
      "Kontakt", // 联系
    ],
    home: [
      "Start", // 主页
    ],
    batch: [
      "Alle Basis-Packs öffnen", // 基础包连抽
    ],
    investor: [
      "Sammler", // 收藏家
      "Ich möchte jedem Gesicht in der Kiste alter Fotos auf dem Dachboden einen Namen geben", // 
      "Ich hoffe, mit eigenen Händen Karten zu drucken, die jeder sammeln möchte", // 
      "Ich hoffe, dass niemand, der je gelebt hat, vergessen wird", // 
    ],
    court: [
      "Ich hoffe, Seine Majestät erholt sich bald und wir können wieder in Ruhe als Familie zusammen essen", // 
      "Palastkonkubine", // 
      "Buddhistische Nonne", // 
      "Gemahlin Zhaoyi", // 
      "Kaiserin", // 
      "Kaiserinwitwe", // 
    ],
    languageLoad: [
      "Diese Sprache konnte nicht geladen werden. Das Spiel bleibt in der aktuellen Sprache.", // 这种语言暂时无法载入，仍使用当前语言。
    ],
  },
  dates: {
    "months": [
        "Januar",
        "Februar",
        "März",
        "April",
        "Mai",
        "Juni",
        "Juli",
        "August",
        "September",
        "Oktober",
        "November",
        "Dezember"
    ],
    "bornDBC": "Geboren am {day}. {month} {year} v. Chr.",
    "bornD": "Geboren am {day}. {month} {year}",
    "bornMBC": "Geboren im {month} {year} v. Chr.",
    "bornM": "Geboren im {month} {year}"
  },
};
