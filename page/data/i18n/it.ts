// Italian. Each list lines up with its key list in keys.ts, the Chinese key shown beside
// each value; scripts/i18n-keys.ts keeps them in line when the keys change.

import type { LanguageData } from "./types";

export const language: LanguageData = {
  core: [
    "Vess", // Vess
    "aryn", // aryn
    "Vessaryn", // Vessaryn
    "Pesca una persona tra tutte quelle vissute sulla Terra!", // 从地球历史上的所有人类中抽一个！
    "Sali di livello", // 升级
    "Menu di gioco", // 游戏菜单
    "Disattiva l'audio", // 关闭音效
    "Probabilità", // 抽卡几率
    "Forziere", // 宝箱
    "Tocca per aprire la bustina o trascina il sigillo verso destra", // 点击开包，或向右拖动封口
    "Le mie bustine", // 我的卡包
    "La vita che hai pescato", // 抽到的人生档案
    "Aggiungi alle preferite", // 收藏档案
    "Ordina la collezione", // 图鉴排序
    "Ordina dal valore più alto", // 从高到低排序
    "Pagine", // 翻页
    "Sezioni", // 入口
    "Lingua", // 语言
    "Lettera ai giocatori", // 给玩家的一封信
    "Regali", // 礼物
    "Torna alle bustine", // 返回开包
    "Prossima bustina", // 下一包
    "Mercato", // 市场
    "Trofei", // 奖杯
    "Collezione", // 图鉴
    "Tutte", // 全部
    "Preferite", // 已收藏
    "Chiudi", // 关闭
    "Versione desktop", // 桌面版
    "Esporta salvataggio", // 导出存档
    "Importa salvataggio", // 导入存档
    "Riscuoti un regalo", // 领取礼物
    "Autore", // 原作者
    "Torna a «Informazioni»", // 返回关于
    "Il gioco non è riuscito ad avviarsi. I tuoi progressi salvati sono intatti: riapri il gioco.", // 游戏未能启动。已保存的进度没有改动，请重新打开游戏。
    "Aperte", // 已开启
    "bustine", // 包
    "questo browser non è riuscito a salvare i tuoi progressi", // 当前浏览器未能保存进度
    "Attiva l'audio", // 开启音效
    "Il salvataggio contiene un numero di carta o un'età non validi.", // 存档包含无效卡片编号或月龄。
    "Il salvataggio ripete lo stesso numero di carta e la stessa età.", // 存档中有重复的卡片编号和月龄。
    "Una pagina di carte del salvataggio ha una lunghezza errata.", // 存档卡片分页长度错误。
    "Il salvataggio contiene un numero o un'età non validi.", // 存档包含无效编号或月龄。
    "Numero di carte non valido", // 无效的卡片数量
    "Alla collezione si possono solo aggiungere carte o togliere le ultime.", // 收藏仅支持追加或截短。
    "La collezione contiene un desiderio non valido.", // 无效的收藏愿望。
    "Blocco della collezione non valido", // 无效的收藏块
    "I dati delle carte non hanno una codifica compatta valida.", // 卡片数据不是有效的紧凑编码。
    "Pagina di esportazione non valida.", // 无效的导出分页。
    "Una pagina di carte è danneggiata.", // 损坏的卡片分页。
    "Una pagina di desideri è danneggiata.", // 愿望分页损坏。
    "Una pagina di desideri ha una lunghezza errata.", // 愿望分页长度错误。
    "Record di desiderio non valido.", // 无效的愿望记录。
    "Numero di desiderio sconosciuto.", // 未识别的愿望编号。
    "Pagina di desideri non valida.", // 无效的愿望分页。
    "Codifica dei desideri non valida.", // 无效的愿望编码。
    "Questi desideri non corrispondono a nessuna collezione.", // 愿望缺少对应的收藏。
    "Non è stato possibile leggere per intero il salvataggio su questo dispositivo. Il salvataggio automatico si è fermato; da «Informazioni» puoi esportare i progressi che è stato possibile leggere.", // 无法读取完整本机存档。已停止自动写入，可从「关于」导出当前可读取的进度。
    "Non è stato possibile leggere i progressi salvati su questo dispositivo: ciò che vedi qui non sono i tuoi progressi. Questa finestra non salva nulla e non può esportare; i progressi salvati restano intatti.", // 无法读取本机存档，这里显示的不是你的进度。本窗口不会保存，也不能导出；原有存档不会被改动。
    "Il salvataggio è stato aggiornato a una versione più recente. Riapri il gioco.", // 存档版本已更新，请重新打开游戏。
    "Un'altra finestra ha salvato progressi più recenti. Questa finestra ha smesso di salvare automaticamente: prima esporta, poi riapri il gioco.", // 另一个窗口已保存更新的进度。当前窗口已停止自动写入，请先导出，再重新打开。
    "Il salvataggio su questo dispositivo non è scrivibile. Esporta prima i progressi attuali, poi riapri il gioco.", // 本机存档不可写，请先导出当前进度，再重新打开游戏。
    "Salvataggio su questo dispositivo non riuscito. I tuoi progressi sono ancora in questa finestra: esporta un salvataggio da «Informazioni».", // 本机保存失败。当前进度仍在这个窗口，请在「关于」导出存档。
    "Al momento non è possibile salvare la tua collezione. Tieni aperta questa finestra ed esporta un salvataggio da «Informazioni».", // 当前收藏无法保存。请保留这个窗口，在「关于」导出存档。
    "È in corso l'elaborazione di un altro salvataggio.", // 正在处理另一份存档。
    "Impossibile scrivere nel database di questo dispositivo. Il salvataggio precedente è stato conservato.", // 无法写入本机数据库。原有存档仍保留。
    "Il salvataggio su questo dispositivo è stato annullato prima di terminare.", // 本机存档事务已取消。
    "Il record principale del salvataggio su questo dispositivo non è valido.", // 本机存档主记录无效。
    "Una parte della collezione salvata è incompleta.", // 收藏分块不完整。
    "Manca una parte della collezione salvata.", // 缺少收藏分块。
    "Trovato un record di desiderio non valido in un salvataggio precedente.", // 无效的旧愿望记录。
    "Una parte dei desideri salvati è incompleta.", // 愿望分块不完整。
    "Il formato del salvataggio precedente non è riconosciuto.", // 旧存档格式无法识别。
    "La cartella dei salvataggi non esiste.", // 存档文件夹不存在。
    "Al posto della cartella dei salvataggi c’è un file.", // 存档文件夹的位置上是一个文件。
    "Impossibile usare la cartella dei salvataggi.", // 存档文件夹无法使用。
    "La cartella dei salvataggi è di sola lettura.", // 存档文件夹是只读的。
    "Nessun permesso per leggere e scrivere nella cartella dei salvataggi.", // 没有读写存档文件夹的权限。
    "Il disco è pieno.", // 磁盘已满。
    "Impossibile trovare il file o la cartella scelti.", // 找不到所选的文件或文件夹。
    "L’elemento scelto è una cartella, non un file.", // 所选的是一个文件夹，不是文件。
    "La posizione scelta è di sola lettura.", // 所选位置是只读的。
    "Nessun permesso per usare la posizione scelta.", // 没有访问所选位置的权限。
    "Il nome del file è troppo lungo.", // 文件名太长。
    "Cartella dei salvataggi: ", // 存档文件夹：
    "Forma fisica", // 体质
    "Intelligenza", // 智力
    "Felicità", // 幸福
    "Fama", // 名气
    "Aspetto", // 相貌
    "Fortuna", // 运气
    "Nella media", // 常见分布
    "1 su 100", // 前100分之一
    "1 su 10.000", // 前10000分之一
    "1 su 1.000.000", // 前1000000分之一
    "1 su 100.000.000", // 前100000000分之一
    "Le statistiche dei trofei nel salvataggio sono incomplete.", // 存档奖杯统计不完整。
    "In collezione", // 已收录
    "carte", // 张卡
    "preferite", // 张已收藏
    "Sto ordinando la collezione…", // 正在整理图鉴…
    "Pagina precedente", // 上一页
    "Pagina successiva", // 下一页
    "Ancora nessuna preferita", // 暂无收藏
    "Ancora nessuna carta", // 暂无卡片
    "Mostra di più", // 查看更多
    "pt", // 分
    "nascita", // 出生
    "Donna", // 女
    "Uomo", // 男
    "Età alla pesca", // 抽到时
    "Anni rimasti", // 还能活
    "Longevità, vedi la classifica della longevità", // 一生寿命，查看寿命排名
    "Longevità", // 一生寿命
    "Sconosciuto", // 未详
    "Vita già vissuta", // 已度过的寿命
    "Desiderio a questa età", // 此时的愿望
    "Talenti", // 天赋
    "Nessuno", // 无
    " a.", // 岁
    " m.", // 个月
    "Togli dalle preferite", // 取消收藏
    " a.", // 年
    "Origine:", // 出生于
    "mese", // 月
    "giorno", // 日
    ", vedi la classifica della carta", // ，查看卡片排名
    "livello", // 级
    ", al percentile", // ，超越了
    " dell'umanità, vedi la classifica", // % 的人类，查看排名
    "Grafico radar dei sei attributi", // 六项属性雷达图
    "Classifica di tutta l'umanità", // 全人类排名
    "in una vita passata:", // 的前世是：
    "Torna alla collezione", // 返回图鉴
    "Indietro", // 返回
    "Posizione", // 第
    "su", // 名 /
    "persone", // 人
    "Classifica della carta", // 卡片排名
    "Classifica della longevità", // 寿命排名
    "Ancora nessuna posizione", // 暂无排名
    "Al percentile", // 超越了
    " dell'umanità.", // % 的人类。
    "posizione", // 名
    "In anticipo sui tempi", // 生得太早
    "compare solo verso", // 要到
    "circa.", // 年前后才出现。
    "Si riflette su", // 可体现于
    "Prossima carta", // 下一张
    "Hai finito le bustine: apri il forziere per averne di nuove", // 卡包用完了，打开宝箱可获得新卡包
    "Hai finito le bustine: riscuotine di nuove al Mercato", // 卡包用完了，去市场领取新卡包
    "Carte non ancora rivelate", // 未翻开的卡片
    "La finestra si è chiusa mentre aprivi l'ultima bustina. Queste carte non erano ancora state rivelate; sono nella tua collezione:", // 上次开包时窗口关闭了。这些卡片还没翻开，已收入图鉴：
    "Ho capito", // 知道了
    "Riscuoti gratis", // 免费领取
    "Riscossa", // 已领取
    "Gratis al livello", // 级可免费领取
    "Riscuoti", // 领取
    "Rinnovo dello scaffale", // 货架重置
    "Si rinnova", // 重置
    "Non riconosciuto", // 无法识别
    "Non riconosciuto. Un codice ha questa forma: XXXXX-XXXXX-XXXXX-XXXXX-XXXXX", // 无法识别。代码形如 XXXXX-XXXXX-XXXXX-XXXXX-XXXXX
    "Questo codice non è valido: forse un carattere è stato digitato male. Controllali uno per uno.", // 代码无效：可能有个字输错了，请逐个核对。
    "Hai già questa carta", // 已拥有这张卡
    "Hai riscosso tutti i regali di oggi", // 今日礼物已领完
    "Riscossi oggi", // 今日已领取
    "regali", // 份礼物
    "Condividi", // 分享
    "Puoi condividere solo le carte che hai trovato aprendo le tue bustine", // 只能分享自己打开卡包获得的卡片
    "Per questa carta non è possibile creare un codice di condivisione", // 这张卡无法生成分享代码
    "Fai avere questa carta anche a qualcun altro!", // 让其他人也拥有这张卡！
    "Salva immagine", // 保存图片
    "Copia codice", // 复制代码
    "Condividendo non perdi la carta: gli altri possono riscuoterla da «Regali» nella schermata principale o da «Informazioni»", // 分享不会使你失去这张卡，其他人可以在首页的礼物入口或「关于」中领取
    "Copiato", // 已复制
    "Copia non riuscita", // 复制失败
    "Tieni premuta l'immagine per salvarla", // 长按图片保存
    "Immagine salvata in", // 图片已保存到
    "Riscuoti una carta che qualcuno ha condiviso con te!", // 领取其他人分享给你的卡！
    "Incolla un codice", // 粘贴代码
    "Importa dalla galleria", // 从相册导入
    "Conferma", // 确认领取
    "Esportazione delle carte", // 正在导出卡片
    "Vessaryn-salvataggio-", // Vessaryn-存档-
    "Lettura delle carte", // 正在读取卡片
    "carte,", // 张收藏，已开
    "bustine aperte, livello", // 包，等级
    "Continuando sostituirai i progressi di gioco su questo dispositivo, compresa la collezione e le bustine ancora da aprire. Le carte verranno ripristinate secondo questa versione delle regole.", // 继续会替换当前设备的游戏进度，包括收藏和待揭开的卡包。卡面按此规则版本还原。
    "Annulla", // 取消
    "Sostituisci i progressi", // 替换进度
    "Progressi attuali:", // 当前进度：
    "Progressi nel file:", // 文件进度：
    "Il file contiene dati di salvataggio non validi o non compatibili. I tuoi progressi attuali non sono cambiati.", // 文件包含无效或不兼容的存档数据，当前进度未更改。
    "La versione del salvataggio o le regole di gioco di questo file non sono compatibili con questa versione del gioco.", // 此文件的存档版本或游戏规则与当前版本不兼容。
    "Questo file non è un salvataggio di Vessaryn. I tuoi progressi attuali non sono stati modificati.", // 此文件不是 Vessaryn 的存档，当前进度未更改。
    "Impossibile leggere il JSON: il file potrebbe essere danneggiato.", // 无法读取 JSON，文件可能已损坏。
    "Il controllo del salvataggio non è riuscito: il file potrebbe essere incompleto o modificato.", // 存档校验未通过，文件可能不完整或已被改动。
    "Un blocco letto dal file supera il limite consentito.", // 文件读取块超出上限。
    "Impossibile decodificare un blocco letto dal file.", // 文件读取块无法解码。
    "La lettura del file si è interrotta prima del previsto.", // 文件读取提前中断。
    "Un salvataggio deve essere un testo UTF-8 valido.", // 存档必须是有效的 UTF-8 文本。
    "Un record del salvataggio è troppo grande.", // 单个存档记录块过大。
    "L'ultima riga del salvataggio è incompleta.", // 存档末行不完整。
    "Il salvataggio a blocchi finisce troppo presto.", // 分块存档提前结束。
    "Il salvataggio a blocchi contiene dati dopo il segno di fine.", // 分块存档结束标记之后还有数据。
    "Un salvataggio JSON singolo non può superare 64 MiB; per un salvataggio grande usa il file .cards esportato dal gioco.", // 单文件 JSON 不能超过 64 MiB；大档请使用游戏导出的 .cards 文件。
    "Il salvataggio contiene più di 10.000.000 di carte, oltre il massimo che il gioco può importare.", // 存档卡片超过 10,000,000 张，超出本游戏可导入的上限。
    "Il salvataggio contiene un numero troppo grande per essere letto con esattezza.", // 存档包含过大的数字，无法准确读取。
    "Operazione sul file annullata.", // 已取消文件操作。
    "Nel frattempo i tuoi progressi sono cambiati. Scegli di nuovo il salvataggio.", // 当前进度已有变化，请重新选择存档。
    "Salvataggio esportato.", // 存档已导出。
    "Esportazione annullata.", // 已取消导出。
    "Il salvataggio è stato passato al browser per il download.", // 存档已交给浏览器下载。
    "Importazione annullata.", // 已取消导入。
    "Operazione sul file non riuscita. Controlla il file o i permessi di archiviazione.", // 文件操作失败，请检查文件或存储权限。
    "L’operazione sul file non è riuscita.", // 文件操作失败。
    "Non è stato possibile leggere i progressi salvati su questo dispositivo: ciò che vedi non sono i tuoi progressi, quindi non si possono esportare.", // 本机存档未能读取，当前显示的不是你的进度，不能导出。
    "Annulla l'operazione sul file", // 取消文件操作
    "L'elemento scelto non è un file normale e non può essere letto come salvataggio.", // 所选的不是普通文件，无法作为存档读取。
    "Il file scelto non si apriva, quindi la lettura è stata interrotta. Controlla dove si trova il file.", // 所选文件迟迟无法打开，已停止读取。请检查文件所在的位置。
    "Il gioco si sta chiudendo, quindi il file non è stato aperto.", // 游戏正在关闭，已停止打开文件。
    "Verifica delle carte", // 正在校验卡片
    "Bustina Vite passate", // 前世回忆包
    "Scopri chi sei stato in una vita passata", // 测一测你的前世是谁
    "Bustina Omonimi", // 同名之缘包
    "Trova una persona della storia con il tuo stesso nome e cognome", // 随机找到一个历史上和你同名同姓的人
    "Il tuo nome", // 你的名字
    "OK", // 确定
    "Sto contando la collezione…", // 正在统计收藏……
    "Carta comune", // 普通卡
    "Carta rara", // 稀有卡
    "Carta super rara", // 超稀有卡
    "Carta SSR", // SSR卡
    "Carta UR", // UR卡
    "Fantastico!", // 太棒了！
    "Migliora a ogni livello", // 升级后提升
    "Attenzione: cancellare i dati del browser può farti perdere i progressi di gioco!", // 注意：清理浏览器记录可能会导致游戏进度丢失！
    "Canale video", // 视频主页
    "Profilo social", // 社交主页
    "Email", // 电子邮件
    "Bustina base", // 基础包
    "Bustina Africa", // 非洲包
    "Bustina Asia", // 亚洲包
    "Bustina Europa", // 欧洲包
    "Bustina Americhe", // 美洲包
    "Bustina Oceania", // 大洋洲包
    "Bustina rara", // 稀有包
    "Bustina d'oro", // 黄金包
    "Bustina Cina", // 中国包
    "Bustina rara Cina", // 稀有中国包
    "Bustina Giappone", // 日本包
    "Bustina rara Giappone", // 稀有日本包
    "Bustina Corea", // 韩国包
    "Bustina rara Corea", // 稀有韩国包
    "Bustina India", // 印度包
    "Bustina rara India", // 稀有印度包
    "Bustina Pakistan", // 巴基斯坦包
    "Bustina rara Pakistan", // 稀有巴基斯坦包
    "Bustina Vietnam", // 越南包
    "Bustina rara Vietnam", // 稀有越南包
    "Bustina Thailandia", // 泰国包
    "Bustina rara Thailandia", // 稀有泰国包
    "Bustina Filippine", // 菲律宾包
    "Bustina rara Filippine", // 稀有菲律宾包
    "Bustina Indonesia", // 印尼包
    "Bustina rara Indonesia", // 稀有印尼包
    "Bustina Turchia", // 土耳其包
    "Bustina rara Turchia", // 稀有土耳其包
    "Bustina Iran", // 伊朗包
    "Bustina rara Iran", // 稀有伊朗包
    "Bustina Arabia", // 阿拉伯包
    "Bustina rara Arabia", // 稀有阿拉伯包
    "Bustina Egitto", // 埃及包
    "Bustina rara Egitto", // 稀有埃及包
    "Bustina Nigeria", // 尼日利亚包
    "Bustina rara Nigeria", // 稀有尼日利亚包
    "Bustina Etiopia", // 埃塞俄比亚包
    "Bustina rara Etiopia", // 稀有埃塞俄比亚包
    "Bustina Kenya", // 肯尼亚包
    "Bustina rara Kenya", // 稀有肯尼亚包
    "Bustina Regno Unito", // 英国包
    "Bustina rara Regno Unito", // 稀有英国包
    "Bustina Francia", // 法国包
    "Bustina rara Francia", // 稀有法国包
    "Bustina Germania", // 德国包
    "Bustina rara Germania", // 稀有德国包
    "Bustina Italia", // 意大利包
    "Bustina rara Italia", // 稀有意大利包
    "Bustina Spagna", // 西班牙包
    "Bustina rara Spagna", // 稀有西班牙包
    "Bustina Grecia", // 希腊包
    "Bustina rara Grecia", // 稀有希腊包
    "Bustina Russia", // 俄罗斯包
    "Bustina rara Russia", // 稀有俄罗斯包
    "Bustina Stati Uniti", // 美国包
    "Bustina rara Stati Uniti", // 稀有美国包
    "Bustina Messico", // 墨西哥包
    "Bustina rara Messico", // 稀有墨西哥包
    "Bustina Brasile", // 巴西包
    "Bustina rara Brasile", // 稀有巴西包
    "Bustina Perù", // 秘鲁包
    "Bustina rara Perù", // 稀有秘鲁包
    "Bustina Australia", // 澳大利亚包
    "Bustina rara Australia", // 稀有澳大利亚包
    "Bustina Preistoria", // 远古包
    "Bustina Antichità", // 古代包
    "Bustina Medioevo", // 中世纪包
    "Bustina Età moderna", // 近代包
    "Bustina Età contemporanea", // 现代包
    "Bustina super rara", // 超稀有包
    "Bustina mega rara", // 超大稀有包
    "Bustina Bambini", // 儿童包
    "Bustina Giovani", // 青年包
    "Bustina Anziani", // 老人包
    "Bustina Donne", // 女性包
    "Bustina Uomini", // 男性包
    "Bustina Geni", // 天才包
    "Bustina Bellezza", // 美人包
    "Bustina Fortuna", // 幸运包
    "Bustina Forza", // 强壮包
    "Bustina Felicità", // 幸福包
    "Bustina Guerrieri", // 战士包
    "Apribustine", // 开包
    "Collezionista", // 收藏
    "Livello", // 等级
    "Al completo", // 全家福
    "Giramondo", // 环游
    "Compaesani", // 同乡会
    "Viaggio nel tempo", // 穿越
    "Tempi remoti", // 上古
    "Contemporanei", // 同时代
    "Tutti i mestieri", // 百业
    "Lunga vita", // 长寿
    "Centenari", // 百岁
    "In fasce", // 襁褓
    "Erudizione", // 博学
    "Multitalento", // 多才
    "Prodigio", // 天纵
    "Eccellenza", // 极致
    "Tuttofare", // 六边形
    "Robustezza", // 强健
    "Menti brillanti", // 聪慧
    "Allegria", // 喜乐
    "Celebrità", // 闻名
    "Bellezza", // 俊美
    "Baciati dalla fortuna", // 幸运
    "Assaggi", // 尝鲜
    "Alla grande", // 豪气
    "Corsa all'oro", // 淘金
    "Intenditore", // 识货
    "Doppia gioia", // 双喜
    "Serie fortunata", // 欧气
    "Serie nera", // 非酋
    "Nottambulo", // 夜猫子
    "Mattiniero", // 早起
    "Habitué", // 常来
    "Cliente fisso", // 常客
    "Esigente", // 挑剔
    "Vite passate", // 前世
    "Omonimi", // 同名
    "Nel cuore", // 心头好
    "Sostenitore", // 支持
    "Africa orientale", // 东非
    "Asia occidentale", // 西亚
    "Asia meridionale", // 南亚
    "Asia orientale", // 东亚
    "Europa", // 欧洲
    "Africa settentrionale", // 北非
    "Americhe", // 美洲
    "Sud-est asiatico", // 东南亚
    "Oceania", // 大洋洲
    "Africa occidentale", // 西非
    "Valle del Fiume Giallo", // 黄河流域
    "Valle dello Yangtze", // 长江流域
    "Pianura del Guanzhong", // 关中
    "Regione del Jianghuai", // 江淮
    "Bacino del Sichuan", // 四川盆地
    "Bacino del Fiume delle Perle", // 珠江流域
    "Mediterraneo settentrionale", // 地中海北岸
    "Penisola balcanica", // 巴尔干半岛
    "Penisola italiana", // 意大利半岛
    "Valle del Reno", // 莱茵河流域
    "Penisola iberica", // 伊比利亚半岛
    "Pianura centroeuropea", // 中欧平原
    "Bacino del Danubio", // 多瑙河流域
    "Isole britanniche", // 不列颠群岛
    "Pianura dell'Europa orientale", // 东欧平原
    "Indocina", // 中南半岛
    "Bacino del Mekong", // 湄公河流域
    "Arcipelago malese", // 马来群岛
    "Bacino del Niger", // 尼日尔河流域
    "Savana dell'Africa occidentale", // 西非草原
    "Costa del Golfo di Guinea", // 几内亚湾沿岸
    "Arcipelago giapponese", // 日本列岛
    "Valle dell'Indo", // 印度河流域
    "Pianura del Gange", // 恒河平原
    "Altopiano del Deccan", // 德干高原
    "Costa dell'India meridionale", // 南印度沿岸
    "Deccan meridionale", // 德干高原南缘
    "Altopiano iranico", // 伊朗高原
    "Mesopotamia", // 两河流域
    "Anatolia", // 安纳托利亚
    "Levante", // 黎凡特
    "Penisola arabica", // 阿拉伯半岛
    "Valle del Nilo", // 尼罗河流域
    "Maghreb", // 马格里布
    "Costa dell'Africa orientale", // 东非沿岸
    "Regione dei Grandi Laghi africani", // 东非大湖区
    "Altopiani dell'Africa orientale", // 东非高原
    "America centrale", // 中美洲
    "Ande", // 安第斯山地
    "America settentrionale", // 北美大陆
    "Altopiano messicano", // 墨西哥高原
    "Costa caraibica", // 加勒比海沿岸
    "Costa atlantica del Sud America", // 南美大西洋沿岸
    "Costa orientale del Nord America", // 北美东岸
    "Entroterra nordamericano", // 北美内陆
    "Costa occidentale del Nord America", // 北美西岸
    "Australia orientale", // 澳洲东岸
    "Isole della Polinesia", // 波利尼西亚群岛
    "Costa del Pacifico meridionale", // 南太平洋沿岸
    "Penisola coreana", // 朝鲜半岛
    "Francia", // 法兰西
    "Isole Filippine", // 菲律宾群岛
    "Egitto", // 埃及
    "Cina", // 中国
    "Grecia", // 希腊
    "Iran", // 伊朗
    "India", // 印度
    "Italia", // 意大利
    "Francia", // 法国
    "Spagna", // 西班牙
    "Croazia", // 克罗地亚
    "Armenia", // 亚美尼亚
    "Irlanda", // 爱尔兰
    "Macedonia del Nord", // 北马其顿
    "Giappone", // 日本
    "Uzbekistan", // 乌兹别克斯坦
    "Kazakistan", // 哈萨克斯坦
    "Silla", // 新罗
    "Goryeo", // 高丽
    "Rus' di Kiev", // 基辅罗斯
    "Islanda", // 冰岛
    "Danimarca", // 丹麦
    "Norvegia", // 挪威
    "Đại Việt", // 大越
    "Sacro Romano Impero", // 神圣罗马帝国
    "Azerbaigian", // 阿塞拜疆
    "Georgia", // 格鲁吉亚
    "Mongolia", // 蒙古
    "Portogallo", // 葡萄牙
    "Siria", // 叙利亚
    "Etiopia", // 埃塞俄比亚
    "Svezia", // 瑞典
    "Marocco", // 摩洛哥
    "Russia", // 俄罗斯
    "Tunisia", // 突尼斯
    "Cechia", // 捷克
    "Belgio", // 比利时
    "Joseon", // 朝鲜王朝
    "Albania", // 阿尔巴尼亚
    "Ungheria", // 匈牙利
    "Polonia", // 波兰
    "Svizzera", // 瑞士
    "Impero ottomano", // 奥斯曼帝国
    "Bosnia ed Erzegovina", // 波斯尼亚和黑塞哥维那
    "Paesi Bassi", // 荷兰
    "Perù", // 秘鲁
    "Austria", // 奥地利
    "Ucraina", // 乌克兰
    "Regno Unito", // 英国
    "Brasile", // 巴西
    "Argentina", // 阿根廷
    "Stati Uniti", // 美国
    "Cile", // 智利
    "Singapore", // 新加坡
    "Venezuela", // 委内瑞拉
    "Siam", // 暹罗
    "Messico", // 墨西哥
    "Cuba", // 古巴
    "Bulgaria", // 保加利亚
    "Serbia", // 塞尔维亚
    "Filippine", // 菲律宾
    "Finlandia", // 芬兰
    "Vietnam", // 越南
    "Germania", // 德国
    "Nuova Zelanda", // 新西兰
    "Kirghizistan", // 吉尔吉斯斯坦
    "Canada", // 加拿大
    "Palestina", // 巴勒斯坦
    "Lettonia", // 拉脱维亚
    "Lituania", // 立陶宛
    "Impero coreano", // 大韩帝国
    "Montenegro", // 黑山
    "Nepal", // 尼泊尔
    "Sudafrica", // 南非
    "Myanmar", // 缅甸
    "El Salvador", // 萨尔瓦多
    "Romania", // 罗马尼亚
    "Guinea-Bissau", // 几内亚比绍
    "Cambogia", // 柬埔寨
    "Colombia", // 哥伦比亚
    "Libano", // 黎巴嫩
    "Mozambico", // 莫桑比克
    "Iraq", // 伊拉克
    "Capo Verde", // 佛得角
    "Giamaica", // 牙买加
    "Pakistan", // 巴基斯坦
    "Kenya", // 肯尼亚
    "Architetto", // 建筑师
    "Re", // 国王
    "Faraone", // 法老
    "Cancelliere di Qi", // 齐国国相
    "Poetessa", // 女诗人
    "Legislatore", // 立法者
    "Filosofo", // 哲学家
    "Favolista", // 寓言家
    "Maestro giainista", // 耆那教祖师
    "Fondatore del taoismo", // 道家奠基人
    "Capo religioso", // 宗教领袖
    "Fondatore del confucianesimo", // 儒家奠基人
    "Generale", // 将军
    "Stratega", // 军事家
    "Statista", // 政治家
    "Autore di tragedie", // 悲剧作家
    "Filosofo sofista", // 智者派哲学家
    "Storico", // 历史学家
    "Scultore", // 雕刻家
    "Fondatore del moismo", // 墨家奠基人
    "Padre della medicina", // 医学之父
    "Autore di commedie", // 喜剧作家
    "Generale tebano", // 底比斯将军
    "Filosofo cinico", // 犬儒派哲学家
    "Riformatore di Qin", // 秦国变法者
    "Oratore", // 演说家
    "Cancelliere", // 宰相
    "Secondo Saggio del confucianesimo", // 儒家亚圣
    "Padre della botanica", // 植物学之父
    "Pensatore taoista", // 道家思想家
    "Sovrano", // 君主
    "Poeta di Chu", // 楚国诗人
    "Matematico", // 数学家
    "Astronomo", // 天文学家
    "Pensatore confuciano", // 儒家思想家
    "Cancelliere di Qin", // 秦国相邦
    "Pensatore legista", // 法家思想家
    "Cancelliere", // 丞相
    "Geografo", // 地理学家
    "Imperatore", // 皇帝
    "Cancelliere fondatore", // 开国丞相
    "Generale della Lega achea", // 亚该亚同盟将军
    "Re egemone di Chu occidentale", // 西楚霸王
    "Studioso confuciano", // 儒学家
    "Diplomatico", // 外交家
    "Tribuno della plebe", // 保民官
    "Storico", // 史学家
    "Comandante", // 将领
    "Dittatore", // 独裁官
    "Rabbino", // 拉比
    "Senatore", // 元老
    "Capo tribù gallico", // 高卢部落首领
    "Consigliere di Ottaviano", // 屋大维的谋臣
    "Poeta", // 诗人
    "Regina", // 女王
    "Prefetto del pretorio", // 禁卫军长官
    "Capo tribù germanico", // 日耳曼部落首领
    "Filosofo stoico", // 斯多葛派哲学家
    "Primo dei dodici apostoli", // 十二使徒之首
    "Apostolo", // 使徒
    "Pensatore", // 思想家
    "Storico ebreo", // 犹太历史学家
    "Storica", // 女史学家
    "Biografo", // 传记作家
    "Innovatore della carta", // 造纸术改进者
    "Scrittore", // 作家
    "Medico", // 医学家
    "Vescovo di Lione", // 里昂主教
    "Medico celebre", // 名医
    "Re di Wei", // 魏王
    "Giurista", // 法学家
    "Poeta dell'era Jian'an", // 建安诗人
    "Filosofo neoplatonico", // 新柏拉图主义哲学家
    "Vescovo", // 主教
    "Padre del monachesimo", // 隐修之父
    "Padre della Chiesa armena", // 亚美尼亚教会之父
    "Vescovo di Mira", // 米拉主教
    "Vescovo di Alessandria", // 亚历山大主教
    "Calligrafo", // 书法家
    "Madre di Agostino", // 奥古斯丁之母
    "Monaco illustre", // 高僧
    "Vescovo di Milano", // 米兰主教
    "Pittore", // 画家
    "Traduttore di testi buddhisti", // 佛经翻译家
    "Traduttore latino della Bibbia", // 圣经拉丁文译者
    "Arcivescovo di Costantinopoli", // 君士坦丁堡大主教
    "Teologo", // 神学家
    "Generale romano d'Occidente", // 西罗马将军
    "Patriarca di Alessandria", // 亚历山大牧首
    "Santo patrono", // 主保圣人
    "Papa", // 罗马教皇
    "Re degli Unni", // 匈人王
    "Matematico delle dinastie del Sud", // 南朝数学家
    "Santa", // 女圣人
    "Generale bizantino", // 拜占庭将军
    "Ministro del regno ostrogoto", // 东哥特王国大臣
    "Giurista bizantino", // 拜占庭法学家
    "Storico bizantino", // 拜占庭历史学家
    "Missionario", // 传教士
    "Poetessa araba", // 阿拉伯女诗人
    "Consigliere schietto", // 谏臣
    "Medico e farmacologo Tang", // 唐代医药学家
    "Califfo", // 哈里发
    "Monaco buddhista Tang", // 唐代高僧
    "Protagonista della riforma Taika", // 大化改新功臣
    "Governatore", // 总督
    "Cancelliere dei Zhou di Wu", // 武周宰相
    "Sesto patriarca del Chan", // 禅宗六祖
    "Dama di corte", // 女官
    "Apostolo dei Germani", // 日耳曼人的使徒
    "Astronomo Tang", // 唐代天文学家
    "Maestro di palazzo franco", // 法兰克宫相
    "Monaco salpato per il Giappone", // 东渡日本高僧
    "Poeta Tang", // 唐代诗人
    "Sesto imam sciita", // 什叶派第六任伊玛目
    "Calligrafo Tang", // 唐代书法家
    "Santa sufi", // 苏菲派女圣徒
    "Capo della rivoluzione abbaside", // 阿拔斯革命领袖
    "Concubina imperiale di Xuanzong", // 唐玄宗贵妃
    "Alchimista", // 炼金术士
    "Poeta arabo", // 阿拉伯诗人
    "Visir", // 维齐尔
    "Padre dell'algebra", // 代数学之父
    "Filosofo del Vedanta", // 吠檀多哲学家
    "Musicista arabo", // 阿拉伯音乐家
    "Capo di una rivolta", // 起义领袖
    "Filosofo arabo", // 阿拉伯哲学家
    "Studioso degli hadith", // 圣训学家
    "Apostolo degli Slavi", // 斯拉夫人的使徒
    "Poetessa dell'epoca Heian", // 平安时代女歌人
    "Ministro della Destra dell'epoca Heian", // 平安时代右大臣
    "Mistico sufi", // 苏菲派神秘主义者
    "Filosofo islamico", // 伊斯兰哲学家
    "Storico arabo", // 阿拉伯历史学家
    "Chirurgo", // 外科医生
    "Gran principe", // 大公
    "Pioniere dell'ottica", // 光学家
    "Scrittrice dell'epoca Heian", // 平安时代女作家
    "Esploratore vichingo", // 维京探险家
    "Inventore dei caratteri mobili", // 活字印刷发明者
    "Ministro illustre", // 名臣
    "Filosofo neoconfuciano", // 理学家
    "Visir dell'impero selgiuchide", // 塞尔柱帝国宰相
    "Scienziato", // 科学家
    "Filosofo scolastico", // 经院哲学家
    "Letterato", // 文学家
    "Commentatore ebreo", // 犹太经典注释家
    "Ministro del re", // 王室重臣
    "Poetessa Song", // 宋代女词人
    "Abate cistercense", // 熙笃会修道院长
    "Badessa benedettina", // 本笃会女修道院长
    "Arcivescovo di Canterbury", // 坎特伯雷大主教
    "Ingegnere meccanico", // 机械工程师
    "Sudan", // 苏丹
    "Filosofo ebreo", // 犹太哲学家
    "Filosofo della scuola del cuore", // 心学家
    "Santo sufi", // 苏菲派圣徒
    "Capo della scuola Quanzhen", // 全真教掌教
    "Guerriero dell'epoca Heian", // 平安时代武将
    "Poeta georgiano", // 格鲁吉亚诗人
    "Gran khan", // 大汗
    "Gran giustiziere", // 首席政法官
    "Storico islandese", // 冰岛史学家
    "Capo della Segreteria imperiale", // 中书令
    "Frate francescano", // 方济各会修士
    "Biografo arabo", // 阿拉伯传记史家
    "Santo etiope", // 埃塞俄比亚圣徒
    "Astronomo Yuan", // 元代天文学家
    "Visir dell'Ilkhanato", // 伊儿汗国宰相
    "Viaggiatore", // 旅行家
    "Pittore e calligrafo Yuan", // 元代书画家
    "Ministro di corte", // 宫廷大臣
    "Lord del Sigillo privato", // 掌玺大臣
    "Primo ministro di Majapahit", // 满者伯夷宰相
    "Guerriero dell'epoca Kamakura", // 镰仓时代武将
    "Viaggiatore marocchino", // 摩洛哥旅行家
    "Statista fondatore", // 开国功臣
    "Abate", // 修道院长
    "Comandante supremo", // 统帅
    "Condottiero", // 雇佣兵队长
    "Precursore della Riforma", // 宗教改革先驱
    "Principe ereditario", // 王储
    "Romanziere tra gli Yuan e i Ming", // 元末明初小说家
    "Filosofo della storia", // 历史哲学家
    "Suora domenicana", // 多明我会修女
    "Pirata", // 海盗
    "Primo consigliere di Stato", // 领议政
    "Maestro del teatro Nō", // 能乐大师
    "Scrittrice", // 女作家
    "Navigatore Ming", // 明代航海家
    "Riformatore boemo", // 波希米亚宗教改革家
    "Statista fondatore dei Lê posteriori", // 后黎朝开国功臣
    "Scultore", // 雕塑家
    "Pittore fiammingo", // 尼德兰画家
    "Connestabile di Castiglia", // 卡斯蒂利亚总管
    "Ministro della guerra", // 兵部尚书
    "Inventore della stampa", // 印刷术发明者
    "Reggente", // 摄政
    "Capo militare", // 军事领袖
    "Monaco pittore dell'epoca Muromachi", // 室町时代画僧
    "Grande inquisitore", // 大裁判官
    "Ministro delle finanze", // 财政大臣
    "Navigatore", // 航海家
    "Frate domenicano", // 多明我会修士
    "Bellezza fiorentina", // 佛罗伦萨美人
    "Banchiere", // 银行家
    "Umanista", // 人文主义者
    "Filosofo politico", // 政治哲学家
    "Pittore Ming", // 明代画家
    "Filosofo Ming della scuola del cuore", // 明代心学家
    "Lord cancelliere", // 大法官
    "Santo", // 圣人
    "Cavaliere", // 骑士
    "Padre della Riforma", // 宗教改革发起者
    "Riformatore", // 宗教改革家
    "Primo ministro di Enrico VIII", // 亨利八世首席大臣
    "Santo indù", // 印度教圣人
    "Capo della guerra dei contadini", // 农民战争领袖
    "Architetto ottomano", // 奥斯曼建筑师
    "Esploratore", // 探险家
    "Traduttore della Bibbia in inglese", // 英文圣经译者
    "Gran visir ottomano", // 奥斯曼大维齐尔
    "Musicista della corte moghul", // 莫卧儿宫廷乐师
    "Romanziere Ming", // 明代小说家
    "Pittrice", // 女画家
    "Missionario gesuita", // 耶稣会传教士
    "Cartografo", // 地图学家
    "Funzionario integerrimo", // 清官
    "Anatomista", // 解剖学家
    "Riformatrice carmelitana", // 加尔默罗会改革者
    "Medico e farmacologo Ming", // 明代医药学家
    "Daimyō", // 大名
    "Compositore", // 作曲家
    "Primo gran segretario", // 内阁首辅
    "Pensatore Ming", // 明代思想家
    "Ministro di Akbar", // 阿克巴大臣
    "Piratessa", // 女海盗
    "Zar", // 沙皇
    "Ministro di Stato", // 国务大臣
    "Statolder", // 执政
    "Reggente imperiale", // 关白
    "Segretario di Stato di Filippo II", // 腓力二世国务秘书
    "Frate carmelitano", // 加尔默罗会修士
    "Fisico", // 物理学家
    "Comandante navale", // 水军统制使
    "Inventore dei logaritmi", // 对数发明者
    "Ministro", // 大臣
    "Giudice supremo", // 首席大法官
    "Missionario gesuita in Cina", // 耶稣会来华传教士
    "Favorito del re", // 宠臣
    "Scienziato Ming", // 明代科学家
    "Drammaturgo", // 剧作家
    "Miniaturista", // 细密画家
    "Scià", // 沙阿
    "Generalessa", // 女将
    "Pittore fiammingo", // 佛兰德斯画家
    "Scopritore della circolazione del sangue", // 血液循环发现者
    "Capo del Parlamento", // 议会领袖
    "Spadaccino", // 剑术家
    "Primo ministro di Luigi XIII", // 路易十三首席大臣
    "Prima santa delle Americhe", // 美洲首位圣女
    "Primo ministro", // 首席大臣
    "Geografo Ming", // 明代地理学家
    "Duca di Buckingham", // 白金汉公爵
    "Conte di Strafford", // 斯特拉福德伯爵
    "Atamano cosacco", // 哥萨克盖特曼
    "Capo dei parlamentari", // 议会派领袖
    "Principessa powhatan", // 波瓦坦部落公主
    "Ammiraglio", // 上将
    "Lord protettore", // 护国公
    "Maresciallo", // 元帅
    "Pensatore tra i Ming e i Qing", // 明末清初思想家
    "Comandante supremo dell'esercito parlamentare", // 议会军总司令
    "Controllore generale delle finanze", // 财政总监
    "Favolista in versi", // 寓言诗人
    "Gran pensionario", // 大议长
    "Autrice di lettere", // 书信作家
    "Chimico", // 化学家
    "Autore di fiabe", // 童话作家
    "Padre della microbiologia", // 微生物学之父
    "Pirata gallese", // 威尔士海盗
    "Matematico wasan", // 和算数学家
    "Poeta di haiku dell'epoca Edo", // 江户时代俳句诗人
    "Attrice", // 女演员
    "Decimo guru sikh", // 锡克教第十代古鲁
    "Economista", // 经济学家
    "Primo ministro", // 首相
    "Compositore tedesco naturalizzato inglese", // 英籍德国作曲家
    "Pensatore illuminista", // 启蒙思想家
    "Padre fondatore", // 开国元勋
    "Botanico", // 植物学家
    "Naturalista", // 博物学家
    "Imperatrice", // 女皇
    "Bardo armeno", // 亚美尼亚吟游诗人
    "Romanziere Qing", // 清代小说家
    "Ministro degli esteri", // 外交大臣
    "Favorita del re di Francia", // 法王情妇
    "Padre dell'economia", // 经济学之父
    "Avventuriero", // 冒险家
    "Politico radicale", // 激进派政治家
    "Padre della geologia", // 地质学之父
    "Primo segretario di Stato", // 首席国务大臣
    "Studioso del kokugaku", // 国学家
    "Presidente", // 总统
    "Pioniere della macchina a vapore", // 蒸汽机改良者
    "Governatore della Virginia", // 弗吉尼亚州州长
    "Presidente", // 主席
    "Pensatore rivoluzionario", // 革命思想家
    "Consigliere privato", // 枢密大臣
    "Favorito di Caterina II", // 叶卡捷琳娜二世宠臣
    "Ministro dell'impero maratha", // 马拉塔帝国大臣
    "Rivoluzionario", // 革命家
    "Padre della chimica moderna", // 近代化学之父
    "Scrittore abolizionista", // 废奴主义作家
    "Primo presidente della Corte suprema", // 首任首席大法官
    "Pioniere dell'indipendenza", // 独立先驱
    "Filosofo utilitarista", // 功利主义哲学家
    "Scrittrice femminista", // 女权作家
    "Padre dell'immunologia", // 免疫学之父
    "Ministro potente", // 权臣
    "Artista ukiyo-e", // 浮世绘画家
    "Capo dei girondini", // 吉伦特派领袖
    "Primo segretario al Tesoro", // 首任财政部长
    "Vicepresidente", // 副总统
    "Riformatore", // 改革家
    "Capo dei giacobini", // 雅各宾派领袖
    "Tenente generale", // 中将
    "Filosofa femminista", // 女权主义哲学家
    "Ministro della polizia", // 警务大臣
    "Capo del movimento abolizionista", // 废奴运动领袖
    "Giornalista rivoluzionario", // 革命记者
    "Padre dell'indipendenza", // 独立之父
    "Donna di mondo", // 名媛
    "Inventore della sgranatrice di cotone", // 轧棉机发明者
    "Capo shawnee", // 肖尼族领袖
    "Eroina dell'indipendenza", // 独立运动女英雄
    "Paleontologo", // 古生物学家
    "Comandante", // 指挥官
    "Piratessa Qing", // 清代女海盗
    "Liberatore", // 解放者
    "Segretario di Stato", // 国务卿
    "Direttore supremo", // 最高执政官
    "Riformatore delle carceri", // 监狱改革家
    "Eroina dell'indipendenza latinoamericana", // 拉美独立战争女将
    "Padre delle ferrovie", // 铁路之父
    "Fondatore di Singapore moderna", // 新加坡开埠者
    "Violinista", // 小提琴家
    "Presidente della Grande Colombia", // 大哥伦比亚总统
    "Raccoglitore di fiabe", // 童话搜集者
    "Commissario imperiale", // 钦差大臣
    "Guida nativa americana", // 印第安女向导
    "Inventore del telegrafo", // 电报发明者
    "Pioniere dell'informatica", // 计算机先驱
    "Capo dei decabristi", // 十二月党人领袖
    "Presidente della Bolivia", // 玻利维亚总统
    "Abolizionista", // 废奴主义者
    "Geologo", // 地质学家
    "Poeta urdu", // 乌尔都语诗人
    "Fondatore del positivismo", // 实证主义奠基人
    "Capo di stato maggiore generale", // 总参谋长
    "Cardinale", // 枢机主教
    "Capo mormone", // 摩门教领袖
    "Presidente reggente", // 摄政总统
    "Ballerino", // 芭蕾舞演员
    "Pensatore politico", // 政治思想家
    "Compositrice", // 女作曲家
    "Ingegnere", // 工程师
    "Gran visir qajar", // 恺加王朝宰相
    "Comandante supremo confederato", // 邦联军总司令
    "Pioniere del turismo", // 旅游业先驱
    "Inventore del braille", // 盲文发明者
    "Pensatore anarchico", // 无政府主义思想家
    "Prefetto della Senna", // 塞纳省省长
    "Primo vescovo anglicano africano", // 首位非洲裔圣公会主教
    "Politico liberale", // 自由党政治家
    "Industriale", // 实业家
    "Padre dell'esistenzialismo", // 存在主义之父
    "Fisiologo", // 生理学家
    "Re celeste", // 天王
    "Poeta ucraino", // 乌克兰诗人
    "Tairō", // 大老
    "Ostetrico", // 产科医生
    "Pianista", // 女钢琴家
    "Attivista per i diritti delle donne", // 女权运动者
    "Pioniera dell'assistenza infermieristica", // 护理先驱
    "Soprano", // 女高音歌唱家
    "Designer di pelletteria", // 皮具设计师
    "Patologo", // 病理学家
    "Archeologo", // 考古学家
    "Padre della genetica", // 遗传学之父
    "Microbiologo", // 微生物学家
    "Capo del movimento operaio", // 工人运动领袖
    "Biologo", // 生物学家
    "Decano del movimento nazionale", // 民族运动元老
    "Procuratore generale del Santo Sinodo", // 至圣主教公会总监
    "Fondatore della Croce Rossa", // 红十字会创办人
    "Capo guerriero apache", // 阿帕奇战争领袖
    "Comunarda", // 巴黎公社女战士
    "Patriota del Bakumatsu", // 幕末志士
    "Uno dei tre grandi della Restaurazione Meiji", // 明治维新三杰
    "Riformatrice sociale", // 女社会改革家
    "Esploratrice", // 女探险家
    "Epidemiologo", // 流行病学家
    "Re dell'acciaio", // 钢铁大王
    "Imperatrice vedova", // 太后
    "Ministro delle colonie", // 殖民地大臣
    "Chimico fisico", // 物理化学家
    "Magnate del petrolio", // 石油大亨
    "Filosofo pragmatista", // 实用主义哲学家
    "Capo socialdemocratico", // 社民党领袖
    "Capo guerriero lakota", // 拉科塔战争领袖
    "Capo della resistenza ashanti", // 阿散蒂抗英领袖
    "Giudice della Corte suprema", // 最高法院大法官
    "Primo ministro", // 总理
    "Primo santo", // 首位圣人
    "Batteriologo", // 细菌学家
    "Santa di Lourdes", // 卢尔德圣女
    "Ministro degli esteri", // 外务大臣
    "Inventore dell'automobile", // 汽车发明者
    "Ministro degli esteri", // 外交部长
    "Capo del movimento per l'autogoverno", // 自治运动领袖
    "Inventore", // 发明家
    "Inventore del telefono", // 电话发明者
    "Editore di giornali", // 报业家
    "Logico", // 逻辑学家
    "Capo del Partito dell'Illuminismo", // 开化派领袖
    "Neuroscienziato", // 神经科学家
    "Imperatore del Giappone", // 天皇
    "Capo di stato maggiore austro-ungarico", // 奥匈总参谋长
    "Capo del movimento per l'indipendenza", // 独立运动领袖
    "Rivoluzionario della Narodnaja Volja", // 民意党人
    "Immunologo", // 免疫学家
    "Capo della Francia di Vichy", // 维希法国元首
    "Fondatore della psicoanalisi", // 精神分析学奠基人
    "Capo del movimento nazionale", // 民族运动领袖
    "Fondatore del Partito laburista", // 工党缔造者
    "Guida del movimento internazionale delle donne", // 国际妇女运动领袖
    "Padre dell'astronautica", // 航天之父
    "Capo della riforma dei cento giorni", // 戊戌变法领袖
    "Inventore del motore diesel", // 柴油机发明者
    "Sociologo", // 社会学家
    "Capo della resistenza libica", // 利比亚抗意领袖
    "Fondatore della fenomenologia", // 现象学奠基人
    "Capo socialista", // 社会党领袖
    "Presidente", // 大总统
    "Fondatore del sionismo", // 锡安主义奠基人
    "Generalissimo", // 特级上将
    "Fondatore del judo", // 柔道奠基人
    "Ingegnere ferroviario", // 铁路工程师
    "Pioniere del cinema", // 电影先驱
    "Pittore georgiano", // 格鲁吉亚画家
    "Riformatore indù", // 印度教改革家
    "Re dell'automobile", // 汽车大王
    "Pittore moderno", // 现代画家
    "Chimico agrario", // 农业化学家
    "Capo nazionaldemocratico", // 民族民主党领袖
    "Nazionalista", // 民族主义者
    "Scultrice", // 女雕塑家
    "Uno dei sei gentiluomini della riforma dei cento giorni", // 戊戌六君子
    "Capo del Partito del Congresso", // 国大党领袖
    "Autore per l'infanzia", // 童书作家
    "Genetista", // 遗传学家
    "Presidente provvisorio", // 临时大总统
    "Direttore d'orchestra", // 指挥家
    "Inventore dell'aeroplano", // 飞机发明者
    "Incisora", // 女版画家
    "Capo di Stato", // 国家元首
    "Mistico", // 神秘主义者
    "Pedagogista sovietico", // 苏联教育家
    "Compositore armeno", // 亚美尼亚作曲家
    "Capo sovietico", // 苏俄领导人
    "Poetessa ucraina", // 乌克兰女诗人
    "Fondatore del Partito comunista", // 共产党缔造者
    "Diplomatica", // 女外交家
    "Commissario del popolo sovietico agli esteri", // 苏俄外交人民委员
    "Suora carmelitana", // 加尔默罗会修女
    "Tenore", // 男高音歌唱家
    "Pioniere dell'aviazione", // 航空先驱
    "Inventore della radio", // 无线电发明者
    "Capo nazionalista", // 民族主义领袖
    "Psicologo", // 心理学家
    "Vice primo ministro", // 副总理
    "Rivoluzionaria del tardo periodo Qing", // 清末女革命家
    "Commissario del popolo agli esteri", // 外交人民委员
    "Danzatrice", // 舞女
    "Violoncellista", // 大提琴家
    "Governatore della banca centrale", // 国家银行行长
    "Capo rivoluzionario", // 革命领袖
    "Fisico nucleare", // 核物理学家
    "Leader", // 领导人
    "Pioniera indonesiana dei diritti delle donne", // 印尼女权先驱
    "Prima donna in Parlamento", // 首位女议员
    "Attivista per l'indipendenza", // 独立运动家
    "Saggio indù", // 印度教圣者
    "Generale a cinque stelle", // 五星上将
    "Segretario del Lavoro", // 劳工部长
    "Scrittore in hindi", // 印地语作家
    "Geofisico", // 地球物理学家
    "Imprenditore", // 企业家
    "Capo del governo provvisorio", // 临时政府总理
    "Scopritore della penicillina", // 青霉素发现者
    "Scrittore moderno", // 现代文学家
    "Maresciallo dell'aria", // 空军上将
    "Ingegnere missilistico", // 火箭工程师
    "Poeta libanese", // 黎巴嫩诗人
    "Scrittore di lingua tedesca", // 德语作家
    "Stilista", // 时装设计师
    "Rappresentante presso le Nazioni Unite", // 驻联合国代表
    "Compositore azero", // 阿塞拜疆作曲家
    "Segretario del partito di Leningrado", // 列宁格勒州委书记
    "Alpinista", // 登山家
    "Commissario del popolo all'industria pesante", // 重工业人民委员
    "Comandante in capo dell'Esercito popolare di liberazione", // 人民解放军总司令
    "Pianista", // 钢琴家
    "Frate cappuccino", // 嘉布遣会修士
    "Artista", // 艺术家
    "Politica femminista", // 女权政治家
    "Generale", // 大将
    "Poeta angloamericano", // 英美诗人
    "Teorico", // 理论家
    "Padre dell'Unione europea", // 欧洲联盟之父
    "Capo dell'esercito rivoluzionario ucraino", // 乌克兰革命军领袖
    "Capo di Stato", // 元首
    "Attore comico", // 喜剧演员
    "Giallista", // 推理小说家
    "Cantante di tango", // 探戈歌手
    "Regista", // 电影导演
    "Filosofo marxista", // 马克思主义哲学家
    "Padre della Costituzione", // 宪法之父
    "Scopritore dell'insulina", // 胰岛素发现者
    "Scacchista", // 国际象棋棋手
    "Chitarrista", // 吉他演奏家
    "Capo cetnico", // 切特尼克领袖
    "Gran maestro di Wing Chun", // 咏春拳宗师
    "Sacerdote francescano", // 方济各会神父
    "Vice del Führer del partito nazista", // 纳粹党副元首
    "Interprete dell'opera di Pechino", // 京剧表演艺术家
    "Fondatore di Panasonic", // 松下电器创办人
    "Padre della cibernetica", // 控制论之父
    "Diplomatico", // 外交官
    "Direttore dell'FBI", // 联邦调查局局长
    "Giocatore di baseball", // 棒球运动员
    "Capo comunista", // 共产党领袖
    "Capo ideologo", // 意识形态主管
    "Primo segretario generale dell'ONU", // 首任联合国秘书长
    "Capo fascista", // 法西斯联盟领袖
    "Mezzofondista", // 长跑运动员
    "Eroe nazionale indonesiano", // 印尼民族英雄
    "Aviatrice", // 女飞行员
    "Gran muftì di Gerusalemme", // 耶路撒冷大穆夫提
    "Monaco", // 僧人
    "Ministro della sanità", // 卫生大臣
    "Primo ministro del Consiglio di Stato", // 国务院总理
    "Nazionalista algerino", // 阿尔及利亚民族主义者
    "Incisore", // 版画家
    "Cantante", // 女歌唱家
    "Scrittore moderno", // 现代作家
    "Commissario del popolo agli interni", // 内务人民委员
    "Musicista jazz", // 爵士音乐家
    "Scrittore russo-americano", // 俄裔美国作家
    "Poeta nazionale del Bangladesh", // 孟加拉国民诗人
    "Tennista", // 女网球运动员
    "Capo della Resistenza", // 抵抗运动领袖
    "Fisico teorico", // 理论物理学家
    "Attivista nigeriana per i diritti delle donne", // 尼日利亚女权活动家
    "Reichsführer delle SS", // 党卫队全国领袖
    "Produttore di animazione", // 动画制片人
    "Pilota", // 飞行员
    "Filosofo della scienza", // 科学哲学家
    "Regista", // 女导演
    "Maggior generale", // 少将
    "Capo curdo", // 库尔德领袖
    "Paleoantropologo", // 古人类学家
    "Fondatore del Partito Social-Nazionalista Siriano", // 叙利亚社会民族党缔造者
    "Alto ufficiale delle SS", // 党卫队高级官员
    "Padre della bomba atomica", // 原子弹之父
    "Studioso di architettura", // 建筑学家
    "Guida suprema", // 最高领导人
    "Ministro della sanità", // 卫生部长
    "Filosofo esistenzialista", // 存在主义哲学家
    "Compositore moderno", // 现代作曲家
    "Segretario generale dell'ONU", // 联合国秘书长
    "Giocatore di hockey", // 曲棍球运动员
    "Pastore luterano", // 路德宗牧师
    "Fondatore di Honda", // 本田公司创办人
    "Informatico", // 计算机科学家
    "Fumettista", // 漫画家
    "Attore", // 演员
    "Biologo marino", // 海洋生物学家
    "Federalista europeo", // 欧洲联邦主义者
    "Colonnello", // 上校
    "Filosofo analitico", // 分析哲学家
    "Imprenditrice della cosmesi", // 化妆品企业家
    "Senatore", // 参议员
    "Politico nigeriano", // 尼日利亚政治家
    "Neurobiologo", // 神经生物学家
    "Presidente del Ghana", // 加纳总统
    "Chitarrista jazz", // 爵士吉他手
    "Fondatore del partito Ba'th", // 复兴党缔造者
    "Umanitario", // 人道主义者
    "Attrice del cinema muto", // 默片女演员
    "Esploratore degli oceani", // 海洋探险家
    "Astrofisico", // 天体物理学家
    "Generale dell'Esercito popolare", // 人民军大将
    "Pediatra", // 儿科医生
    "Scienziato spaziale", // 航天科学家
    "Fisico sperimentale", // 实验物理学家
    "Padre dell'informatica", // 计算机科学之父
    "Politico conservatore", // 保守党政治家
    "Cantante siriana", // 叙利亚女歌手
    "Maratoneta", // 马拉松运动员
    "Attivista per i diritti civili", // 民权运动者
    "Atleta", // 田径运动员
    "Staffetta della Resistenza", // 地下信使
    "Alpinista sherpa", // 夏尔巴登山家
    "Virologo", // 病毒学家
    "Capo dell'indipendenza", // 独立领袖
    "Calciatore", // 足球运动员
    "Cantante jazz", // 女爵士歌手
    "Cantante", // 歌手
    "Cantante", // 女歌手
    "Padre della teoria dell'informazione", // 信息论之父
    "Biologo molecolare", // 分子生物学家
    "Architetto cinese-americano", // 华裔美国建筑师
    "Artista nigeriano", // 尼日利亚艺术家
    "Arcivescovo di San Salvador", // 圣萨尔瓦多大主教
    "Maestro di xiangsheng", // 相声大师
    "Capo druso libanese", // 黎巴嫩德鲁兹派领袖
    "Atleta", // 女田径运动员
    "Matematica spaziale", // 航天数学家
    "Predicatore evangelico", // 福音布道家
    "First lady", // 第一夫人
    "Ciclista", // 自行车运动员
    "Presidente del Bangladesh", // 孟加拉国总统
    "Suonatore di sitar", // 西塔琴演奏家
    "Stella della canzone dell'epoca repubblicana", // 民国女歌星
    "Scrittrice moderna", // 现代女作家
    "Capo dei Mau Mau", // 茅茅起义领袖
    "Attivista antinazista", // 反纳粹活动家
    "Presidente della Tanzania", // 坦桑尼亚总统
    "Segretario generale del Partito comunista", // 共产党总书记
    "Arcivescovo dell'Uganda", // 乌干达大主教
    "Regista senegalese", // 塞内加尔导演
    "Poeta siriano", // 叙利亚诗人
    "Psichiatra", // 精神病学家
    "Primo ministro di Singapore", // 新加坡总理
    "Antropologo", // 人类学家
    "Romanziere wuxia", // 武侠小说家
    "Capo dell'indipendenza della Guinea-Bissau", // 几内亚比绍独立运动领袖
    "Scrittore indonesiano", // 印尼作家
    "Capo cambogiano", // 柬埔寨领导人
    "Procuratore generale", // 司法部长
    "Scrittore colombiano", // 哥伦比亚作家
    "Presidente del Parlamento europeo", // 欧洲议会议长
    "Cantante libanese", // 黎巴嫩女歌手
    "Musicista", // 音乐人
    "Capo del movimento per i diritti civili", // 民权运动领袖
    "Attore malese", // 马来西亚演员
    "Scrittrice senegalese", // 塞内加尔女作家
    "Autore di un diario", // 日记作者
    "Giornalista", // 女记者
    "Presidente dello Stato di Palestina", // 巴勒斯坦国总统
    "Attore armeno", // 亚美尼亚演员
    "Filosofo decostruzionista", // 解构主义哲学家
    "Lottatore", // 摔跤运动员
    "Astronauta", // 宇航员
    "Politico keniota", // 肯尼亚政治家
    "Padre del riso ibrido", // 杂交水稻之父
    "Scrittore nigeriano", // 尼日利亚作家
    "Cantante country", // 乡村歌手
    "Pittore colombiano", // 哥伦比亚画家
    "Mezzofondista etiope", // 埃塞俄比亚长跑运动员
    "Artista coreano-americano", // 韩裔美国艺术家
    "Maratoneta etiope", // 埃塞俄比亚马拉松运动员
    "Pittore etiope", // 埃塞俄比亚画家
    "Cantante rock", // 摇滚歌手
    "Pilota automobilistico", // 赛车手
    "Pittore mozambicano", // 莫桑比克画家
    "Scrittore keniota", // 肯尼亚作家
    "Musicista nigeriano", // 尼日利亚音乐家
    "Musicista", // 音乐家
    "Giudice antimafia", // 反黑手党法官
    "Musicista maliano", // 马里音乐家
    "Ambientalista keniota", // 肯尼亚环保活动家
    "Cantante", // 歌唱家
    "Artista marziale", // 武术家
    "Poeta palestinese", // 巴勒斯坦诗人
    "Cantante capoverdiana", // 佛得角女歌手
    "Pugile", // 拳击手
    "Scrittrice ghanese", // 加纳女作家
    "Capo libico", // 利比亚领导人
    "Chitarrista", // 吉他手
    "Chimico dell'atmosfera", // 大气化学家
    "Musicista elettronico", // 电子音乐家
    "Scrittrice nigeriana", // 尼日利亚女作家
    "Violoncellista", // 女大提琴家
    "Cantante reggae giamaicano", // 牙买加雷鬼歌手
    "Calciatore nordirlandese", // 北爱尔兰足球运动员
    "Ostacolista ugandese", // 乌干达跨栏运动员
    "Presidente del Burkina Faso", // 布基纳法索总统
    "Astronauta", // 女宇航员
    "Cofondatore di Apple", // 苹果公司创办人
    "Cantante pop", // 流行歌手
    "Musicista rock", // 摇滚音乐人
    "Maratoneta keniota", // 肯尼亚马拉松运动员
    "Cantastorie", // 说书人
    "Scheggiatore di pietre", // 制石人
    "Mercante ambulante", // 交换货物的行商
    "Adolescente", // 青少年
    "Cadetto dell'Accademia militare di Baoding", // 保定军校学生
    "Cadetto dell'esercito in Giappone", // 留日陆军学生
    "Ufficiale dell'esercito rivoluzionario", // 革命军军官
    "Comandante dell'Accademia di Whampoa", // 黄埔军校校长
    "Comandante in capo dell'Esercito nazionale rivoluzionario", // 国民革命军总司令
    "Presidente del governo nazionalista", // 国民政府主席
    "Presidente della Commissione per gli affari militari", // 军事委员会委员长
    "Presidente della Repubblica di Cina", // 中华民国总统
    "Studioso", // 学者
    "Principessa", // 公主
    "Avvocato", // 律师
    "Resto dell'Asia orientale", // 东亚其他
    "Corea del Nord", // 朝鲜
    "Corea del Sud", // 韩国
    "Laos", // 老挝
    "Thailandia", // 泰国
    "Indonesia", // 印度尼西亚
    "Malaysia", // 马来西亚
    "Uganda", // 乌干达
    "Tanzania", // 坦桑尼亚
    "Ruanda", // 卢旺达
    "Burundi", // 布隆迪
    "Axum", // 阿克苏姆
    "Turchia", // 土耳其
    "Algeria", // 阿尔及利亚
    "Libia", // 利比亚
    "Bangladesh", // 孟加拉国
    "Sri Lanka", // 斯里兰卡
    "Australia", // 澳大利亚
    "Polinesia", // 波利尼西亚
    "Bielorussia", // 白俄罗斯
    "Slovacchia", // 斯洛伐克
    "Guatemala", // 危地马拉
    "Honduras", // 洪都拉斯
    "Nicaragua", // 尼加拉瓜
    "Haiti", // 海地
    "Repubblica Dominicana", // 多米尼加
    "Bolivia", // 玻利维亚
    "Ecuador", // 厄瓜多尔
    "Giordania", // 约旦
    "Israele", // 以色列
    "Arabia Saudita", // 沙特阿拉伯
    "Yemen", // 也门
    "Oman", // 阿曼
    "Afghanistan", // 阿富汗
    "Nigeria", // 尼日利亚
    "Ghana", // 加纳
    "Costa d'Avorio", // 科特迪瓦
    "Benin", // 贝宁
    "Mali", // 马里
    "Niger", // 尼日尔
    "Burkina Faso", // 布基纳法索
    "Senegal", // 塞内加尔
    "Paleolitico", // 旧石器时代
    "Neolitico", // 新石器时代
    "Preistoria", // 史前时期
    "Dinastia Xia", // 夏代
    "Dinastia Shang", // 商代
    "Zhou occidentali", // 西周
    "Zhou orientali", // 东周
    "Dinastia Qin", // 秦代
    "Han occidentali", // 西汉
    "Dinastia Xin", // 新朝
    "Han orientali", // 东汉
    "Tre Regni", // 三国时期
    "Jin occidentali", // 西晋
    "Jin orientali e Sedici Regni", // 东晋十六国
    "Dinastie del Nord e del Sud", // 南北朝
    "Dinastia Sui", // 隋代
    "Dinastia Tang", // 唐代
    "Cinque Dinastie e Dieci Regni", // 五代十国
    "Dinastia Song", // 宋代
    "Dinastia Yuan", // 元代
    "Dinastia Ming", // 明代
    "Dinastia Qing", // 清代
    "Epoca repubblicana", // 民国时期
    "Età contemporanea", // 现代
    "Periodo Jōmon", // 绳文时代
    "Periodo Yayoi", // 弥生时代
    "Periodo Kofun", // 古坟时代
    "Periodo Asuka", // 飞鸟时代
    "Periodo Nara", // 奈良时代
    "Periodo Heian", // 平安时代
    "Periodo Kamakura", // 镰仓时代
    "Periodo Muromachi", // 室町时代
    "Periodo Azuchi-Momoyama", // 安土桃山时代
    "Periodo Edo", // 江户时代
    "Periodo Meiji", // 明治时代
    "Periodo Taishō", // 大正时代
    "Periodo Shōwa", // 昭和时代
    "Periodo Heisei", // 平成时代
    "Periodo Reiwa", // 令和时代
    "Gojoseon", // 古朝鲜时期
    "Tre Regni di Corea", // 三国时代
    "Silla unificato", // 统一新罗时期
    "Dominio coloniale giapponese", // 日本殖民时期
    "Văn Lang", // 文郎国时期
    "Dominio cinese", // 北属时期
    "Dinastie Ngô, Đinh e Lê anteriori", // 吴丁前黎三朝
    "Dinastia Lý", // 李朝
    "Dinastia Trần", // 陈朝
    "Dinastia Hồ e dominio Ming", // 胡朝与属明时期
    "Dinastia Lê posteriore", // 后黎朝
    "Dinastia Tây Sơn", // 西山朝
    "Dinastia Nguyễn", // 阮朝
    "Dominio francese", // 法属时期
    "Città-stato Pyu", // 骠国时期
    "Regno di Pagan", // 蒲甘王朝
    "Epoca degli Stati rivali", // 诸国并立时期
    "Dinastia Toungoo", // 东吁王朝
    "Dinastia Konbaung", // 贡榜王朝
    "Dominio britannico", // 英属时期
    "Funan e Chenla", // 扶南与真腊时期
    "Impero khmer", // 吴哥王朝
    "Periodo post-angkoriano", // 后吴哥时期
    "Protettorato francese", // 法国保护时期
    "Regno indipendente", // 独立王国时期
    "Anni di guerra", // 战乱时期
    "Chenla", // 真腊时期
    "Lan Xang", // 澜沧王国
    "Tre regni del Laos", // 三国分立时期
    "Regno indipendente", // 王国独立时期
    "Dvaravati", // 堕罗钵底时期
    "Regno di Sukhothai", // 素可泰王朝
    "Regno di Ayutthaya", // 阿瑜陀耶王朝
    "Regno di Thonburi", // 吞武里王朝
    "Epoca Rattanakosin", // 曼谷王朝
    "Monarchia costituzionale", // 君主立宪时期
    "Epoca precoloniale", // 前殖民时期
    "Epoca coloniale spagnola", // 西班牙殖民时期
    "Dominio statunitense", // 美国统治时期
    "Repubblica", // 共和国时期
    "Regni indianizzati", // 印度化王国时期
    "Srivijaya", // 室利佛逝时期
    "Regno di Singhasari", // 新柯沙里王朝
    "Majapahit", // 满者伯夷时期
    "Sultanati islamici", // 伊斯兰苏丹国时期
    "Epoca coloniale olandese", // 荷兰殖民时期
    "Occupazione giapponese", // 日占时期
    "Langkasuka", // 狼牙修时期
    "Sultanato di Malacca", // 马六甲王朝
    "Dominio portoghese e olandese", // 葡荷殖民时期
    "Epoca coloniale britannica", // 英国殖民时期
    "Età del ferro", // 铁器时代
    "Bunyoro e Buganda", // 布尼奥罗与布干达王国时期
    "Protettorato britannico", // 英国保护国时期
    "Dopo l'indipendenza", // 独立后时期
    "Città-stato swahili", // 斯瓦希里城邦时期
    "Epoca portoghese", // 葡萄牙时期
    "Dominio omanita", // 阿曼统治时期
    "Dominio coloniale", // 殖民统治时期
    "Regno del Ruanda", // 卢旺达王国时期
    "Epoca coloniale tedesca", // 德国殖民时期
    "Dominio belga", // 比利时统治时期
    "Regno del Burundi", // 布隆迪王国时期
    "Dominio tedesco e belga", // 德国与比利时统治时期
    "Primi anni dell'indipendenza", // 独立初期
    "Guerra civile", // 内战时期
    "Periodo preaksumita", // 前阿克苏姆时期
    "Regno di Axum", // 阿克苏姆王国时期
    "Dinastia Zagwe", // 扎格维王朝
    "Dinastia salomonide", // 所罗门王朝
    "Era dei principi", // 王子时代
    "Rinascita imperiale", // 帝国复兴时期
    "Epoca del Derg", // 德格时期
    "Regno ittita", // 赫梯王国时期
    "Frigia e Lidia", // 弗里吉亚与吕底亚时期
    "Epoca persiana ed ellenistica", // 波斯与希腊化时期
    "Dominio romano", // 罗马统治时期
    "Epoca bizantina", // 拜占庭时期
    "Epoca selgiuchide", // 塞尔柱时期
    "Periodo protodinastico e Antico Regno", // 早王朝与古王国时期
    "Primo periodo intermedio e Medio Regno", // 第一中间期与中王国时期
    "Secondo periodo intermedio", // 第二中间期
    "Nuovo Regno", // 新王国时期
    "Terzo periodo intermedio ed Epoca tarda", // 第三中间期与后期埃及
    "Epoca tolemaica e romana", // 托勒密与罗马时期
    "Dominio arabo", // 阿拉伯统治时期
    "Fatimidi e Ayyubidi", // 法蒂玛与阿尤布王朝
    "Epoca mamelucca e ottomana", // 马穆鲁克与奥斯曼时期
    "Dinastia di Mehmet Ali", // 穆罕默德·阿里王朝
    "Regno di Kerma", // 早期库施王国时期
    "Dominio egizio", // 埃及统治时期
    "Regno di Kush", // 库施王国
    "Regni nubiani", // 努比亚诸王国时期
    "Sultanato Funj", // 芬吉苏丹国
    "Dominio turco-egiziano", // 土耳其—埃及统治时期
    "Stato mahdista", // 马赫迪国家时期
    "Condominio anglo-egiziano", // 英埃共管时期
    "Regno di Mauretania", // 毛里塔尼亚王国
    "Regni berberi", // 柏柏尔诸国时期
    "Conquista araba e Idrisidi", // 阿拉伯征服与伊德里斯时期
    "Dinastie berbere", // 柏柏尔诸王朝时期
    "Dinastia saadiana", // 萨阿德王朝
    "Dinastia alawide", // 阿拉维王朝
    "Protettorato francese e spagnolo", // 法国与西班牙保护时期
    "Regno di Numidia", // 努米底亚王国
    "Epoca vandala e bizantina", // 汪达尔与拜占庭时期
    "Dinastie arabe e berbere", // 阿拉伯与柏柏尔诸王朝时期
    "Dominio ottomano", // 奥斯曼统治时期
    "Epoca coloniale francese", // 法国殖民时期
    "Epoca cartaginese", // 迦太基时期
    "Cirene e Cartagine", // 昔兰尼与迦太基时期
    "Epoca coloniale italiana", // 意大利殖民时期
    "Regno di Libia", // 利比亚王国时期
    "Epoca di Gheddafi", // 卡扎菲时期
    "Civiltà di Harappa", // 哈拉帕文明
    "Periodo vedico", // 吠陀时期
    "Mahajanapada", // 十六雄国时期
    "Impero Maurya", // 孔雀王朝
    "Epoca dei regni rivali", // 列国并立时期
    "Impero Gupta", // 笈多王朝
    "Regni post-Gupta", // 后笈多诸国时期
    "Sultanato di Delhi", // 德里苏丹国
    "Impero moghul", // 莫卧儿帝国
    "Dominio britannico", // 英国统治时期
    "Raj britannico", // 英属印度时期
    "Periodo Sangam", // 桑伽姆时期
    "Epoca Kalabhra e Pallava", // 卡拉布拉与帕拉瓦时期
    "Dinastia Chola", // 朱罗王朝
    "Dinastia Pandya", // 潘地亚王朝
    "Impero di Vijayanagara", // 毗奢耶那伽罗帝国
    "Periodo Nayak", // 纳耶克时期
    "Dinastia Satavahana", // 百乘王朝
    "Dinastia Vakataka", // 伐卡塔卡王朝
    "Epoca Chalukya e Rashtrakuta", // 遮娄其与拉什特拉库塔时期
    "Epoca Yadava e Kakatiya", // 雅达瓦与卡卡提亚时期
    "Sultanati bahmanide e del Deccan", // 巴赫曼尼与德干诸苏丹国时期
    "Dominio moghul", // 莫卧儿统治时期
    "Epoca moghul e del Nizam", // 莫卧儿与尼扎姆时期
    "Epoca indo-greca e kushana", // 印度-希腊与贵霜时期
    "Eftaliti e regni locali", // 嚈哒与诸王国时期
    "Epoca ghaznavide e del Sultanato di Delhi", // 伽色尼与德里苏丹国时期
    "Dominio durrani e sikh", // 杜兰尼与锡克统治时期
    "Dinastie Pala e Sena", // 波罗与犀那王朝
    "Sultanati di Delhi e del Bengala", // 德里与孟加拉苏丹国时期
    "Pakistan orientale", // 东巴基斯坦时期
    "Dinastia Licchavi", // 李查维王朝
    "Periodo Thakuri", // 塔库里时期
    "Dinastia Malla", // 马拉王朝
    "Dinastia Shah", // 沙阿王朝
    "Dominio dei Rana", // 拉纳家族统治时期
    "Periodo di Anuradhapura", // 阿努拉德普勒时期
    "Dominio chola e Polonnaruwa", // 朱罗统治与波隆纳鲁沃时期
    "Regni divisi", // 王国分立时期
    "Epoca coloniale portoghese", // 葡萄牙殖民时期
    "Epoca aborigena", // 原住民时期
    "Corsa all'oro", // 淘金热时期
    "Federazione", // 联邦时期
    "Primo periodo maori", // 毛利早期
    "Periodo maori classico", // 毛利古典时期
    "Contatto con gli europei", // 欧洲接触时期
    "Epoca coloniale", // 殖民地时期
    "Dominion", // 自治领时期
    "Periodo Lapita", // 拉皮塔时期
    "Espansione polinesiana orientale", // 东波利尼西亚扩散时期
    "Britannia romana", // 罗马不列颠时期
    "Periodo anglosassone", // 盎格鲁-撒克逊时期
    "Normanni e Plantageneti", // 诺曼与金雀花王朝
    "Epoca Tudor", // 都铎王朝
    "Epoca Stuart", // 斯图亚特王朝
    "Epoca hannoveriana", // 汉诺威王朝
    "Epoca vittoriana", // 维多利亚时代
    "Epoca edoardiana", // 爱德华时代
    "Guerre mondiali", // 世界大战时期
    "Irlanda paleocristiana", // 早期基督教时期
    "Invasione normanna", // 诺曼入侵时期
    "Regno d'Irlanda", // 爱尔兰王国时期
    "Regno Unito", // 联合王国时期
    "Stato Libero d'Irlanda", // 自由邦时期
    "Tribù slave orientali", // 东斯拉夫部落时期
    "Rus' di Kiev", // 基辅罗斯时期
    "Dominio mongolo", // 蒙古统治时期
    "Granducato di Mosca", // 莫斯科大公国
    "Zarato di Russia", // 沙皇俄国
    "Impero russo", // 俄罗斯帝国
    "Epoca sovietica", // 苏维埃时期
    "Epoca scita", // 斯基泰时期
    "Epoca sarmata", // 萨尔马提亚时期
    "Periodo delle migrazioni", // 民族大迁徙时期
    "Dominio lituano e polacco", // 立陶宛与波兰统治时期
    "Etmanato cosacco", // 哥萨克国时期
    "Dominio dell'Impero russo", // 俄罗斯帝国统治时期
    "Rivoluzione ed epoca sovietica", // 革命与苏维埃时期
    "Principato di Polock", // 波洛茨克公国
    "Granducato di Lituania", // 立陶宛大公国时期
    "Confederazione polacco-lituana", // 波兰—立陶宛联邦时期
    "Tribù germaniche", // 日耳曼部落时期
    "Regno dei Franchi", // 法兰克王国
    "Epoca degli Stati principeschi", // 诸侯割据时期
    "Impero tedesco", // 德意志帝国
    "Repubblica di Weimar", // 魏玛共和国
    "Regime nazista", // 纳粹统治时期
    "Tribù slave occidentali", // 西斯拉夫部落时期
    "Dinastia Piast", // 皮亚斯特王朝
    "Dinastia Jagellonica", // 雅盖隆王朝
    "Spartizioni", // 瓜分时期
    "Seconda Repubblica", // 第二共和国
    "Occupazione tedesca e sovietica", // 德苏占领时期
    "Repubblica popolare", // 人民共和国时期
    "Tribù slave", // 斯拉夫部落时期
    "Grande Moravia", // 大摩拉维亚时期
    "Ducato di Boemia", // 波希米亚公国时期
    "Regno di Boemia", // 波希米亚王国时期
    "Dominio asburgico", // 哈布斯堡统治时期
    "Prima Repubblica", // 第一共和国
    "Occupazione tedesca", // 德占时期
    "Dopoguerra ed epoca socialista", // 战后与社会主义时期
    "Dominio bavarese e franco", // 巴伐利亚与法兰克统治时期
    "Dinastia Babenberg", // 巴本贝格王朝
    "Dinastia asburgica", // 哈布斯堡王朝
    "Anschluss", // 德奥合并时期
    "Unni e Avari", // 匈人与阿瓦尔时期
    "Insediamento magiaro", // 马扎尔定居时期
    "Regno d'Ungheria", // 匈牙利王国时期
    "Occupazione ottomana", // 奥斯曼占领时期
    "Reggenza", // 摄政王国时期
    "Dacia", // 达契亚时期
    "Principati di Valacchia e Moldavia", // 瓦拉几亚与摩尔达维亚公国
    "Sovranità ottomana", // 奥斯曼宗主时期
    "Principati Uniti e Regno di Romania", // 联合公国与王国时期
    "Epoca socialista", // 社会主义时期
    "Insediamento slavo", // 斯拉夫定居时期
    "Dinastia Nemanjić", // 尼曼雅王朝
    "Principato e Regno di Serbia", // 塞尔维亚公国与王国时期
    "Jugoslavia", // 南斯拉夫时期
    "Cecoslovacchia", // 捷克斯洛伐克时期
    "Stato slovacco", // 斯洛伐克国时期
    "Epoca franca", // 法兰克时期
    "Sacro Romano Impero", // 神圣罗马帝国时期
    "Paesi Bassi borgognoni e asburgici", // 勃艮第与哈布斯堡尼德兰时期
    "Guerra degli ottant'anni", // 八十年战争时期
    "Repubblica delle Sette Province Unite", // 荷兰共和国
    "Dominio francese", // 法国统治时期
    "Regno dei Paesi Bassi", // 尼德兰王国
    "Alamanni e Burgundi", // 阿勒曼尼与勃艮第时期
    "Antica Confederazione svizzera", // 旧瑞士邦联
    "Repubblica Elvetica", // 赫尔维蒂共和国
    "Restaurazione", // 邦联复兴时期
    "Stato federale", // 联邦国家时期
    "Epoca visigota", // 西哥特时期
    "Reconquista", // 收复失地运动时期
    "Re Cattolici", // 天主教双王时期
    "Dinastia borbonica", // 波旁王朝
    "Seconda Repubblica e guerra civile", // 第二共和国与内战时期
    "Epoca franchista", // 佛朗哥时期
    "Suebi e Visigoti", // 苏维汇与西哥特时期
    "Dominio moresco e Reconquista", // 摩尔人统治与收复失地时期
    "Dinastia di Borgogna", // 勃艮第王朝
    "Dinastia di Aviz", // 阿维斯王朝
    "Unione iberica", // 伊比利亚联合时期
    "Dinastia di Braganza", // 布拉干萨王朝
    "Creta minoica", // 克里特文明
    "Civiltà micenea", // 迈锡尼文明
    "Medioevo ellenico", // 希腊黑暗时代
    "Età arcaica", // 古风时期
    "Età classica", // 古典时期
    "Età ellenistica", // 希腊化时期
    "Grecia moderna", // 近代希腊时期
    "Occupazione e guerra civile", // 占领与内战时期
    "Epoca tracia", // 色雷斯时期
    "Dominio romano e bizantino", // 罗马与拜占庭统治时期
    "Primo Impero bulgaro", // 第一保加利亚帝国
    "Dominio bizantino", // 拜占庭统治时期
    "Secondo Impero bulgaro", // 第二保加利亚帝国
    "Principato e Regno di Bulgaria", // 保加利亚公国与王国时期
    "Epoca illirica", // 伊利里亚时期
    "Principati medievali", // 中世纪诸公国时期
    "Indipendenza e regno", // 独立与王国时期
    "Epoca etrusca", // 伊特鲁里亚时期
    "Repubblica romana", // 罗马共和国
    "Impero romano", // 罗马帝国
    "Regni romano-barbarici", // 蛮族王国时期
    "Stati medievali", // 中世纪诸国时期
    "Rinascimento", // 文艺复兴时期
    "Dominazione straniera", // 外国霸权时期
    "Risorgimento", // 复兴运动时期
    "Regno d'Italia", // 意大利王国
    "Ventennio fascista", // 法西斯时期
    "Gallia", // 高卢时期
    "Gallia romana", // 罗马高卢时期
    "Merovingi e Carolingi", // 墨洛温与加洛林王朝
    "Dinastia capetingia", // 卡佩王朝
    "Dinastia Valois", // 瓦卢瓦王朝
    "Rivoluzione ed epoca napoleonica", // 大革命与拿破仑时期
    "Restaurazione e Monarchia di luglio", // 复辟与七月王朝时期
    "Seconda Repubblica e Secondo Impero", // 第二共和国与第二帝国
    "Terza Repubblica", // 第三共和国
    "Seconda guerra mondiale", // 二战时期
    "Repubblica del dopoguerra", // 战后共和国时期
    "Epoca olmeca", // 奥尔梅克时期
    "Epoca di Teotihuacan", // 特奥蒂瓦坎时期
    "Tardo classico ed epoca tolteca", // 古典晚期与托尔特克时期
    "Epoca azteca", // 阿兹特克时期
    "Nuova Spagna", // 新西班牙时期
    "Indipendenza e nascita della nazione", // 独立与建国时期
    "Porfiriato", // 波菲里奥时期
    "Rivoluzione", // 革命时期
    "Maya preclassici", // 前古典玛雅时期
    "Maya classici", // 古典玛雅时期
    "Maya postclassici", // 后古典玛雅时期
    "Indipendenza e federazione", // 独立与联邦时期
    "Epoca delle repubbliche", // 诸共和国时期
    "Epoca taíno", // 泰诺人时期
    "Guerra d'indipendenza", // 独立战争时期
    "Occupazione statunitense", // 美国占领时期
    "Dopo la rivoluzione", // 革命后时期
    "Saint-Domingue francese", // 法属圣多明各时期
    "Epoca dei Duvalier", // 杜瓦利埃时期
    "Dominio haitiano", // 海地统治时期
    "Epoca di Trujillo", // 特鲁希略时期
    "Dopo la liberazione", // 解放后时期
    "Culture indigene", // 原住民诸文化时期
    "Prima repubblica", // 建国初期
    "Guerra di secessione e Ricostruzione", // 内战与重建时期
    "Età dell'oro", // 镀金时代
    "Periodo arcaico", // 古代期
    "Periodo silvicolo", // 林地期
    "Periodo mississippiano", // 密西西比时期
    "Nuova Francia", // 新法兰西时期
    "America del Nord britannica", // 英属北美时期
    "Nazioni indigene", // 原住民部落时期
    "Impero del Brasile", // 巴西帝国
    "Epoca di Vargas", // 瓦加斯时期
    "Repubblica democratica", // 民主共和国时期
    "Regime militare", // 军政府时期
    "Nuova Repubblica", // 新共和国时期
    "Civiltà di Caral", // 卡拉尔文明
    "Cultura Chavín", // 查文文化时期
    "Moche e Nazca", // 莫切与纳斯卡时期
    "Impero Wari", // 瓦里帝国时期
    "Regno Chimú", // 奇穆王国时期
    "Impero inca", // 印加帝国
    "Tiwanaku", // 蒂瓦纳库时期
    "Regni aymara", // 艾马拉诸王国时期
    "Dominio inca", // 印加统治时期
    "Dopo la Rivoluzione nazionale", // 民族革命后时期
    "Periodo formativo", // 形成期
    "Periodo degli sviluppi regionali", // 区域发展时期
    "Periodo di integrazione", // 整合时期
    "Grande Colombia", // 大哥伦比亚时期
    "Cultura di San Agustín", // 圣奥古斯丁文化时期
    "Epoca muisca", // 穆伊斯卡时期
    "Indipendenza e Grande Colombia", // 独立与大哥伦比亚时期
    "La Violencia", // 暴力时期
    "Dominio inca del nord", // 印加北部统治时期
    "Epoca di Pinochet", // 皮诺切特时期
    "Periodo di Uruk", // 乌鲁克时期
    "Sumer e Akkad", // 苏美尔与阿卡德时期
    "Epoca babilonese", // 巴比伦时期
    "Epoca neoassira e neobabilonese", // 新亚述与新巴比伦时期
    "Epoca partica e sasanide", // 帕提亚与萨珊时期
    "Califfati arabi", // 阿拉伯哈里发时期
    "Dinastie mongole e turche", // 蒙古及突厥诸王朝时期
    "Mandato britannico e regno", // 英国托管与王国时期
    "Città-stato dell'età del bronzo", // 青铜时代城邦时期
    "Stati aramei", // 阿拉米诸国时期
    "Dominio assiro, babilonese e persiano", // 亚述、巴比伦与波斯统治时期
    "Epoca fatimide e selgiuchide", // 法蒂玛与塞尔柱时期
    "Epoca ayyubide e mamelucca", // 阿尤布与马穆鲁克时期
    "Mandato francese", // 法国托管时期
    "Epoca fenicia", // 腓尼基时期
    "Crociati e Mamelucchi", // 十字军与马穆鲁克时期
    "Repubblica indipendente", // 独立共和国时期
    "Ammon e Moab", // 亚扪与摩押诸国时期
    "Regno nabateo", // 纳巴泰王国
    "Regno hashemita", // 哈希姆王朝时期
    "Città-stato cananee", // 迦南城邦时期
    "Regni di Israele e di Giuda", // 以色列与犹大王国时期
    "Epoca babilonese, persiana ed ellenistica", // 巴比伦、波斯与希腊化时期
    "Regno asmoneo", // 哈斯蒙尼王朝
    "Mandato britannico", // 英国托管时期
    "Dominio giordano ed egiziano", // 约旦与埃及管辖时期
    "Occupazione israeliana", // 以色列占领时期
    "Epoca preislamica", // 前伊斯兰时期
    "Nascita dell'islam e califfi Rashidun", // 伊斯兰兴起与正统哈里发时期
    "Epoca omayyade e abbaside", // 倭马亚与阿拔斯时期
    "Primo e secondo Stato saudita", // 第一与第二沙特国时期
    "Dominio dei Rashidi", // 拉希德统治时期
    "Regno saudita", // 沙特王国时期
    "Saba e Himyar", // 萨巴与希木叶尔王国时期
    "Dominio aksumita e sasanide", // 阿克苏姆与萨珊统治时期
    "Dinastie islamiche", // 伊斯兰诸王朝时期
    "Imamato zaydita", // 栽德伊玛目国
    "Secondo dominio ottomano", // 奥斯曼第二次统治时期
    "Regno mutawakkilita", // 穆塔瓦基利亚王国
    "Epoca di Magan", // 马干时期
    "Islam e imamato ibadita", // 伊斯兰与伊巴德伊玛目时期
    "Occupazione portoghese", // 葡萄牙占领时期
    "Dinastia Yaruba", // 亚里巴王朝
    "Dinastia Al Said", // 赛义德王朝
    "Epoca elamita", // 埃兰时期
    "Regno dei Medi", // 米底王国
    "Impero achemenide", // 阿契美尼德王朝
    "Epoca ellenistica e partica", // 希腊化与帕提亚时期
    "Impero sasanide", // 萨珊王朝
    "Dinastie iraniche e turche", // 伊朗与突厥诸王朝时期
    "Mongoli e Timuridi", // 蒙古与帖木儿时期
    "Dinastia safavide", // 萨法维王朝
    "Dinastie afsharide e zand", // 阿夫沙尔与赞德王朝
    "Dinastia qajar", // 恺加王朝
    "Dinastia Pahlavi", // 巴列维王朝
    "Repubblica islamica", // 伊斯兰共和国时期
    "Impero kushana", // 贵霜帝国
    "Sasanidi ed Eftaliti", // 萨珊与嚈哒时期
    "Rivalità tra Moghul e Safavidi", // 莫卧儿与萨法维争夺时期
    "Dinastie durrani e barakzai", // 杜兰尼与巴拉克宰王朝
    "Repubblica e guerra", // 共和国与战乱时期
    "Cultura Nok", // 诺克文化时期
    "Primi regni", // 早期王国时期
    "Impero di Oyo", // 奥约帝国时期
    "Califfato di Sokoto", // 索科托哈里发国
    "Stati akan", // 阿坎诸国时期
    "Epoca del commercio europeo", // 欧洲贸易时期
    "Impero ashanti", // 阿散蒂帝国
    "Colonia della Costa d'Oro", // 黄金海岸殖民地时期
    "Regni tribali", // 诸部落王国时期
    "Impero di Kong e Stati akan", // 孔帝国与阿坎诸国时期
    "Regno di Allada", // 阿拉达王国时期
    "Regno del Dahomey", // 达荷美王国时期
    "Impero del Ghana", // 加纳帝国时期
    "Impero del Mali", // 马里帝国
    "Impero songhai", // 桑海帝国
    "Regni divisi", // 诸王国分立时期
    "Sudan francese", // 法属苏丹时期
    "Epoca del Kanem", // 卡内姆时期
    "Dominio songhai", // 桑海统治时期
    "Sultanati", // 诸苏丹国时期
    "Regni mossi", // 莫西诸王国时期
    "Repubblica dell'Alto Volta", // 上沃尔特共和国时期
    "Burkina Faso", // 布基纳法索时期
    "Regno del Tekrur", // 泰克鲁尔王国时期
    "Impero jolof e regni", // 沃洛夫帝国与诸王国时期
    "Empori francesi", // 法国商站时期
    "Africa occidentale francese", // 法属西非时期
    "Epoca vichinga", // 维京时代
    "Regno medievale", // 中世纪王国时期
    "Dinastia Vasa", // 瓦萨王朝
    "Impero svedese", // 大国时代
    "Età della libertà ed epoca gustaviana", // 自由与古斯塔夫时代
    "Regno costituzionale", // 宪政王国时期
    "Danimarca-Norvegia", // 丹挪联合时期
    "Svezia-Norvegia", // 瑞挪联合时期
    "Unione di Kalmar", // 卡尔马联盟时期
    "Monarchia assoluta", // 绝对君主制时期
    "Dominio svedese", // 瑞典统治时期
    "Granducato di Finlandia", // 芬兰大公国时期
    "Regno Unito dei Paesi Bassi", // 尼德兰联合王国时期
    "Regno del Belgio", // 比利时王国时期
    "Vicereame del Río de la Plata", // 拉普拉塔总督区时期
    "Indipendenza e guerre civili", // 独立与内战时期
    "Costruzione della nazione", // 国家建设时期
    "Alternanza tra civili e militari", // 军政交替时期
    "Indipendenza e guerre", // 独立与战争时期
    "Epoca di Stroessner", // 斯特罗斯纳时期
    "Repubblica bolivariana", // 玻利瓦尔共和国时期
    "Popoli bantu", // 班图诸部时期
    "Colonia olandese del Capo", // 荷兰开普殖民时期
    "Unione Sudafricana", // 南非联邦时期
    "Apartheid", // 种族隔离时期
    "Colchide", // 科尔基斯时期
    "Regni cristiani", // 基督教王国时期
    "Regno di Georgia", // 格鲁吉亚王国
    "Dominio mongolo e divisione", // 蒙古统治与分裂时期
    "Repubblica Democratica di Georgia", // 格鲁吉亚民主共和国
    "Regno di Urartu", // 乌拉尔图王国
    "Antico regno armeno", // 亚美尼亚古王国时期
    "Spartizione straniera", // 外族分治时期
    "Armenia dei Bagratidi", // 巴格拉图尼王国
    "Dominio straniero", // 外族统治时期
    "Albania caucasica", // 高加索阿尔巴尼亚时期
    "Scià di Shirvan", // 希尔万沙王朝
    "Safavidi e khanati", // 萨法维与诸汗国时期
    "Repubblica Democratica dell'Azerbaigian", // 阿塞拜疆民主共和国
    "Epoca kangju e kushana", // 康居与贵霜时期
    "Khaganato turco", // 突厥汗国时期
    "Epoca araba e samanide", // 阿拉伯与萨曼时期
    "Epoca karakhanide e corasmia", // 喀喇汗与花剌子模时期
    "Khanati", // 诸汗国时期
    "Dominio russo e sovietico", // 俄罗斯与苏维埃统治时期
    "Epoca persiana e partica", // 波斯与帕提亚时期
    "Epoca sasanide", // 萨珊时期
    "Dominio russo", // 俄罗斯统治时期
    "Epoca saka", // 塞种时期
    "Khaganati turchi", // 突厥诸汗国时期
    "Khanato kazako", // 哈萨克汗国
    "Epoca wusun", // 乌孙时期
    "Dominio di Kokand", // 浩罕汗国统治时期
    "Impero Xiongnu", // 匈奴帝国
    "Xianbei e Rouran", // 鲜卑与柔然时期
    "Turchi e Uiguri", // 突厥与回鹘时期
    "Tribù rivali", // 诸部割据时期
    "Impero mongolo", // 蒙古帝国
    "Yuan settentrionali", // 北元时期
    "Dominio Qing", // 清朝统治时期
    "Indipendenza e Repubblica popolare", // 独立与人民共和国时期
    "Ducati croati", // 克罗地亚诸公国时期
    "Regno di Croazia", // 克罗地亚王国
    "Croazia in unione con l'Ungheria", // 克匈联合时期
    "Peonia e Macedonia", // 派奥尼亚与马其顿时期
    "Impero bulgaro", // 保加利亚帝国时期
    "Dominio bizantino e serbo", // 拜占庭与塞尔维亚统治时期
    "Serbia e Jugoslavia", // 塞尔维亚与南斯拉夫时期
    "Granducato di Lituania", // 立陶宛大公国
    "Occupazione ed epoca sovietica", // 占领与苏维埃时期
    "Livonia", // 利沃尼亚时期
    "Dominio polacco e svedese", // 波兰与瑞典统治时期
    "Dominio livoniano e danese", // 利沃尼亚与丹麦统治时期
    "Regni delle città greche", // 希腊城邦王国时期
    "Lusignano e Venezia", // 吕西尼昂与威尼斯时期
    "Sultanato di Johor", // 柔佛苏丹国时期
    "Banato e Regno di Bosnia", // 波斯尼亚公国与王国时期
    "Dominio austro-ungarico", // 奥匈帝国统治时期
    "Stato libero islandese", // 冰岛联邦时期
    "Dominio norvegese e danese", // 挪威与丹麦统治时期
    "Principato di Zeta", // 泽塔公国时期
    "Dinastia Petrović-Njegoš", // 彼得罗维奇王朝
    "Neonato", // 婴儿
    "Bambino piccolo", // 幼儿
    "Studente", // 学生
    "Bambino", // 孩童
    "Contadino", // 农民
    "Operaio di fabbrica", // 工厂工人
    "Muratore", // 建筑工
    "Venditore ambulante", // 小摊贩
    "Commesso", // 店员
    "Cameriere", // 服务员
    "Impiegato", // 办公室职员
    "Venditore", // 销售员
    "Autista", // 司机
    "Rider", // 外卖员
    "Corriere", // 快递员
    "Autista di ride sharing", // 网约车司机
    "Guardia giurata", // 保安
    "Addetto alle pulizie", // 清洁工
    "Collaboratore domestico", // 家政工
    "Tata", // 保姆
    "Magazziniere", // 仓库工人
    "Cassiere", // 收银员
    "Cuoco", // 厨师
    "Insegnante", // 教师
    "Infermiere", // 护士
    "Operatore del servizio clienti", // 客服
    "Manutentore", // 维修工
    "Elettricista", // 电工
    "Idraulico", // 水管工
    "Barbiere", // 理发师
    "Onicotecnico", // 美甲师
    "Sarto", // 裁缝
    "Pescatore", // 渔民
    "Minatore", // 矿工
    "Contabile", // 会计
    "Programmatore", // 程序员
    "Designer", // 设计师
    "Medico", // 医生
    "Poliziotto", // 警察
    "Soldato", // 士兵
    "Personal trainer", // 健身教练
    "Streamer", // 主播
    "Receptionist di palestra", // 健身房前台
    "Addetto ai traslochi", // 搬家工人
    "Operaio edile", // 装修工
    "Agente assicurativo", // 保险推销员
    "Farmacista", // 药剂师
    "Pastore", // 牧民
    "Commesso", // 售货员
    "Tassista", // 出租车司机
    "Operaio tessile", // 纺织工
    "Scaricatore", // 装卸工
    "Dattilografo", // 打字员
    "Postino", // 邮递员
    "Ferroviere", // 铁路工人
    "Piazzista", // 推销员
    "Boscaiolo", // 伐木工
    "Saldatore", // 焊工
    "Venditore ambulante", // 小贩
    "Trattorista", // 拖拉机手
    "Impiegato", // 职员
    "Centralinista", // 电话接线员
    "Fabbro", // 铁匠
    "Falegname", // 木匠
    "Servitore", // 佣人
    "Lavandaio", // 洗衣工
    "Calzolaio", // 鞋匠
    "Mezzadro", // 佃农
    "Portuale", // 码头工
    "Carrettiere", // 车夫
    "Tiratore di risciò", // 人力车夫
    "Postino", // 邮差
    "Raccoglitore", // 采集者
    "Cacciatore", // 猎手
    "Raccoglitore di miele", // 采蜜人
    "Custode del fuoco", // 火种照看者
    "Cestaio", // 编篮人
    "Contadino", // 农人
    "Vasaio", // 陶工
    "Costruttore di archi", // 制弓人
    "Tessitore", // 织户
    "Salinaro", // 盐工
    "Carrettiere", // 赶车人
    "Garzone di mulino", // 磨坊帮工
    "Piccolo contadino", // 农户
    "Cartaio", // 制纸人
    "Tessitore", // 织工
    "Facchino", // 挑夫
    "Venditore di tè", // 卖茶人
    "Garzone di speziale", // 药铺帮工
    "Barcaiolo", // 船工
    "Operaio di bottega", // 车间工人
    "Frutticoltore", // 果农
    "Vasaio", // 制陶人
    "Garzone di bottega", // 店铺帮工
    "Mandriano", // 牧人
    "Venditore di spezie", // 香料商贩
    "Fabbricante di lucerne", // 油灯匠
    "Portatore d'acqua", // 挑水人
    "Commesso di negozio", // 商店店员
    "Risicoltore", // 稻农
    "Cestaio", // 制篮人
    "Pescatore", // 捕鱼人
    "Tintore", // 染布工
    "Maestro d'ascia", // 船匠
    "Venditore al mercato", // 赶集小贩
    "Filatore", // 纺纱人
    "Fioraio", // 卖花人
    "Scavatore di canali", // 修渠人
    "Garzone di stazione di posta", // 驿站帮工
    "Cammelliere", // 赶驼人
    "Fornaio di focacce", // 烘饼师
    "Venditore al mercato", // 市集商贩
    "Coltivatore di cocco", // 椰农
    "Contadino del Nilo", // 尼罗河农人
    "Intrecciatore di stuoie", // 编席工
    "Fornaio", // 面包师
    "Fabbricante di mattoni di fango", // 泥砖匠
    "Pastore", // 牧羊人
    "Portatore di grano", // 运粮人
    "Coltivatore", // 耕作者
    "Olivicoltore", // 橄榄农
    "Fabbricante di tegole", // 制瓦工
    "Marinaio", // 船员
    "Pecoraio", // 羊倌
    "Facchino", // 搬运工
    "Mugnaio", // 磨坊工
    "Ciabattino", // 制鞋匠
    "Coltivatore di mais", // 玉米农
    "Scalpellino", // 石匠
    "Contadino dei terrazzamenti", // 梯田农人
    "Cordaio", // 制绳人
    "Operaio specializzato", // 技术工
    "Taglialegna", // 樵夫
    "Coltivatore di caffè", // 咖啡农
    "Tessitore di tappeti", // 织毯工
    "Ramaio", // 铜匠
    "Aiutante di carovana", // 驼队帮工
    "Servo della gleba", // 农奴
    "Cocchiere", // 马车夫
    "Conciatore", // 皮匠
    "Viticoltore", // 葡萄农
    "Lanaiolo", // 羊毛工
    "Tagliatore di canna da zucchero", // 甘蔗工
    "Barcaiolo", // 船夫
    "Mahout", // 象夫
    "Intrecciatore di stuoie", // 编席人
    "Costruttore di canoe", // 独木舟匠
    "Coltivatore", // 种植者
    "Bracciante", // 雇工
    "Pastore", // 放羊人
    "Muratore", // 砖瓦匠
    "Macellaio", // 屠夫
    "Carbonaio", // 烧炭工
    "Guardiano notturno", // 守夜人
    "Aggiustaossa", // 接骨人
    "Marinaio", // 水手
    "Tipografo", // 印刷工
    "Bottegaio", // 小店店主
    "Mercante", // 商人
    "Funzionario pubblico", // 公务员
    "Medico", // 医师
    "Ricercatore", // 研究人员
    "Giornalista", // 记者
    "Redattore", // 编辑
    "Creatore di contenuti", // 网络创作者
    "Atleta", // 运动员
    "Negoziante", // 店主
    "Commerciante", // 商贩
    "Padrone di bottega", // 掌柜
    "Guaritore", // 医者
    "Scriba", // 书吏
    "Artigiano", // 手艺人
    "Copista", // 抄写员
    "Mercante itinerante", // 行商
    "Cestista", // 篮球运动员
    "Pongista", // 乒乓球运动员
    "Allenatore", // 教练
    "Giocatore di esport", // 电竞选手
    "Ingegnere degli algoritmi", // 算法工程师
    "Analista di dati", // 数据分析师
    "Ingegnere della sicurezza", // 安全工程师
    "Sistemista", // 运维工程师
    "Progettista di chip", // 芯片工程师
    "Ingegnere elettronico", // 电子工程师
    "Strumentista", // 乐手
    "Illustratore", // 插画师
    "Regista", // 导演
    "Fotografo", // 摄影师
    "Resistenza", // 耐力
    "Il dono di restare attivi a lungo e lavorare con costanza anche nella fatica.", // 保持长时间活动，在疲劳下继续稳定工作的天赋。
    "Camminate, lavoro dei campi, corsa di fondo", // 跋涉、耕作、长跑
    "Esplosività", // 爆发力
    "Il dono di richiamare in un istante la forza di tutto il corpo per scattare, saltare o lanciare.", // 在一瞬间调动全身力量，完成冲刺、跳跃或投掷的天赋。
    "Velocità, salto in lungo, sollevare pesi", // 短跑、跳远、搬起重物
    "Coordinazione", // 身体协调
    "Il dono di muovere braccia, gambe e busto in armonia, con precisione e senza sprechi di energia.", // 让四肢与躯干配合流畅，动作准确又省力的天赋。
    "Ginnastica, arrampicata, passi di danza", // 体操、攀爬、舞步
    "Riflessi", // 反应速度
    "Il dono di reagire in fretta a suoni, lampi o movimenti improvvisi.", // 对突然出现的声音、光线或动作迅速作出反应的天赋。
    "Prese al volo, schivate, scherma", // 接球、躲闪、击剑
    "Coordinazione occhio-mano", // 手眼协调
    "Il dono di far seguire alle mani esattamente ciò che vedono gli occhi, nei gesti fini o rapidi.", // 让双手准确跟上眼睛所见，完成精细或快速动作的天赋。
    "Tiro con l'arco, infilare un ago, colpire una palla", // 射箭、穿针、击球
    "Ragionamento spaziale", // 空间推理
    "Il dono di immaginare la forma, la posizione e la rotazione degli oggetti.", // 在脑中想象物体的形状、位置和旋转的天赋。
    "Leggere progetti, montare pezzi, riconoscere il terreno", // 看图纸、拼装、认地形
    "Senso dei numeri", // 数量直觉
    "Il dono di cogliere al primo sguardo quantità, dimensioni e proporzioni.", // 对多少、大小和比例一眼就有准确感觉的天赋。
    "Stime, conti, spartire il cibo", // 估算、记账、分配粮食
    "Memoria episodica", // 情景记忆
    "Il dono di ricordare con chiarezza le scene vissute, nel loro ordine e nei dettagli.", // 清楚记住亲身经历的场景、顺序和细节的天赋。
    "Raccontare i fatti, ritrovare la strada, testimoniare", // 复述经过、认路、作证
    "Apprendimento delle lingue", // 语言习得
    "Il dono di capire, imparare e usare in fretta una lingua nuova.", // 快速听懂、学会并运用新语言的天赋。
    "Lingue straniere, dialetti, interpretariato", // 学外语、学方言、做口译
    "Orecchio assoluto", // 音高辨识
    "Il dono di distinguere e ricordare con precisione l'altezza dei suoni.", // 准确分辨和记住声音高低的天赋。
    "Accordare, cantare intonati, riconoscere melodie", // 调音、唱准、辨认曲调
    "Senso del ritmo", // 节奏感
    "Il dono di sentire il tempo e seguirlo con sicurezza.", // 感知并稳稳跟上节拍与律动的天赋。
    "Tamburi, danza, canti dei rematori", // 击鼓、跳舞、划船号子
    "Riconoscimento di schemi", // 图案辨识
    "Il dono di scovare in fretta regole, forme e ripetizioni nel disordine.", // 从杂乱中迅速发现规律、图形和重复的天赋。
    "Imparare a leggere, risolvere enigmi, leggere le mappe del cielo", // 认字、解谜、看星图
    "Sensibilità emotiva", // 情绪感知
    "Il dono di leggere le emozioni altrui nei volti, nella voce e nei gesti.", // 从表情、语气和举止中读出他人情绪的天赋。
    "Consolare, trattare, badare ai bambini", // 安慰、谈判、照看孩子
    "Associazione creativa", // 创意联想
    "Il dono di collegare idee lontane e trarne idee nuove.", // 把看似无关的想法连在一起，想出新点子的天赋。
    "Inventare, raccontare barzellette, disegnare motivi", // 发明、讲笑话、设计花样
    "Olfatto fine", // 嗅觉辨别
    "Il dono di distinguere odori lievissimi e ricordarli.", // 分辨细微气味并记住它们的天赋。
    "Degustare vini, creare profumi, riconoscere erbe", // 品酒、调香、辨认草药
    "Palato fine", // 味觉辨别
    "Il dono di cogliere le più piccole differenze di sapore nel cibo.", // 尝出食物里细微味道差别的天赋。
    "Cucinare, degustare il tè, condire", // 做菜、品茶、调味
    "Tatto fine", // 触觉分辨
    "Il dono di riconoscere consistenze, temperature e piccole differenze solo al tocco.", // 单凭手感就能分辨质地、温度和细小差别的天赋。
    "Scegliere stoffe, sentire il polso, riparare orologi", // 挑布料、摸脉、修钟表
    "Occhio per i colori", // 色彩辨别
    "Il dono di distinguere colori simili e sfumature minime.", // 分辨相近颜色与细微色差的天赋。
    "Tingere stoffe, abbinare colori, dipingere", // 染布、配色、作画
    "Senso dell'orientamento", // 方向感
    "Il dono di orientarsi anche in luoghi sconosciuti senza perdersi.", // 在陌生地方也能认清方位、不易迷路的天赋。
    "Marce, navigazione, attraversare boschi e montagne", // 行军、航行、穿越山林
    "Concentrazione", // 专注力
    "Il dono di tenere la mente su una sola cosa a lungo senza distrarsi.", // 长时间集中心思于一件事而不分神的天赋。
    "Lettura, ricamo, calcoli", // 读书、刺绣、演算
    "Dita agili", // 手指灵活
    "Il dono di muovere le dita in modo rapido e preciso nei lavori di fino.", // 手指动作又快又准、能做精细活的天赋。
    "Suonare, lavorare a maglia, scrivere a macchina", // 弹琴、编织、打字
    "Localizzazione dei suoni", // 听觉定位
    "Il dono di capire da dove viene un suono e quanto è lontano.", // 凭声音判断来源方向和远近的天赋。
    "Caccia, cammino notturno, riconoscere i passi", // 打猎、夜行、辨认脚步
    "Ricerca visiva", // 视觉搜索
    "Il dono di trovare subito ciò che si cerca in una scena affollata.", // 在复杂画面中迅速找到目标的天赋。
    "Trovare oggetti, fare la guardia, correggere bozze", // 找东西、放哨、校对
    "Imitazione dei movimenti", // 运动模仿
    "Il dono di imparare i movimenti altrui dopo averli visti una volta sola.", // 看一遍就能学会别人动作的天赋。
    "Imparare danze, arti marziali e mestieri", // 学舞、学拳、学手艺
    "Cucina", // 厨艺
    "Unire ingredienti, cottura e condimenti in un buon piatto.", // 把不同食材、火候和调味组合成一道好菜。
    "Conservazione del cibo", // 食物保存
    "Essiccare, affumicare e salare il cibo perché duri più a lungo.", // 用晾晒、烟熏和盐腌让食物放得更久。
    "Fermentazione", // 发酵
    "Cogliere il momento e la misura giusti per far fermentare vino, salse, aceto e impasti.", // 掌握酒、酱、醋和面团发酵的时机与分寸。
    "Panificazione", // 烘焙
    "Dominare calore e tempi del forno per cuocere pane e dolci.", // 把握炉温和时间烤出面包与糕饼。
    "Conoscenza delle piante", // 植物辨识
    "Distinguere le piante commestibili, velenose e medicinali.", // 认出可食、有毒和可入药的植物。
    "Seguire le tracce", // 追踪
    "Seguire gli animali dalle impronte, dagli escrementi e dai rametti spezzati.", // 从脚印、粪便和折断的枝叶追寻动物。
    "Pesca con la lenza", // 垂钓
    "Leggere l'acqua, scegliere l'esca e tirare su il pesce.", // 看准鱼情、选好饵料把鱼钓上来。
    "Ricerca dell'acqua", // 野外寻水
    "Trovare acqua pulita in natura.", // 在荒野中找到干净的水源。
    "Accendere il fuoco", // 生火
    "Accendere un fuoco e tenerlo vivo anche con vento e pioggia.", // 在风雨中也能生起并守住一堆火。
    "Agricoltura", // 耕作
    "Preparare il terreno, seminare, diserbare e raccogliere secondo le stagioni.", // 按节令整地、播种、除草和收获。
    "Irrigazione", // 灌溉
    "Scavare canali perché i campi abbiano acqua quando serve.", // 开渠引水，让田地按时得到水。
    "Allevamento", // 畜牧
    "Pascolare, accudire e far riprodurre il bestiame.", // 放养、照看和繁育牲畜。
    "Giardinaggio", // 园艺
    "Coltivare alberi da frutto, ortaggi e fiori.", // 栽培果树、蔬菜和花卉。
    "Addestramento degli animali", // 动物训练
    "Insegnare a cavalli, cani e falchi a obbedire ai comandi.", // 让马、狗和鹰听懂指令。
    "Produzione del sale", // 制盐
    "Ricavare il sale dal mare, dai laghi salati o dai pozzi di salamoia.", // 从海水、盐湖或盐井中熬晒出盐。
    "Fabbricazione di attrezzi", // 制器
    "Ricavare attrezzi maneggevoli da pietra, osso e legno.", // 用石、骨和木做成顺手的工具。
    "Intaglio", // 雕刻
    "Intagliare figure e motivi nel legno, nella pietra e nell'osso.", // 在木、石和骨上刻出形象与花纹。
    "Lavorazione del cuoio", // 皮革加工
    "Conciare le pelli per farne cuoio morbido e resistente.", // 把兽皮鞣制成柔软耐用的皮革。
    "Intreccio", // 编织
    "Intrecciare cesti e stuoie con giunco, erba e canapa.", // 用藤、草和麻编成篮筐和席子。
    "Cucito", // 缝纫
    "Tagliare pelli o stoffe e cucire abiti che calzano bene.", // 裁剪兽皮或布料，缝成合身的衣物。
    "Tintura", // 染色
    "Tingere fibre, cuoio e stoffe con colori resistenti ricavati da piante e minerali.", // 用植物和矿物给纤维、皮革和布料染上牢固的颜色。
    "Ceramica", // 制陶
    "Modellare l'argilla, rifinirla e cuocere vasellame robusto.", // 把陶土塑成坯、修整后烧成结实的陶器。
    "Tessitura", // 纺织
    "Tessere il filo al telaio in una stoffa uniforme.", // 在织机上把纱线织成平整的布。
    "Ricamo", // 刺绣
    "Ricamare motivi raffinati sulla stoffa con ago e filo.", // 用针线在布上绣出细致的图案。
    "Filatura", // 纺纱
    "Filare cotone, canapa e lana in un filo regolare.", // 把棉、麻和毛捻成均匀的纱线。
    "Lavorazione dei metalli", // 金属加工
    "Fondere, colare e lucidare oggetti di metallo.", // 熔炼、浇铸和打磨金属器物。
    "Oreficeria", // 首饰制作
    "Creare gioielli raffinati con oro, argento e pietre preziose.", // 用金银和宝石做出精巧的饰物。
    "Arte del vetro", // 玻璃工艺
    "Fondere il vetro e modellarlo in perle, vasi e ornamenti.", // 熔制玻璃，塑成珠子、器皿和饰物。
    "Forgiatura", // 锻造
    "Battere il ferro tra fornace e incudine per farne lame e attrezzi agricoli.", // 在炉火和铁砧间把铁打成刀具与农具。
    "Fabbricazione della carta", // 造纸
    "Fare la carta con corteccia, ritagli di canapa e bambù.", // 用树皮、麻头和竹子抄造纸张。
    "Montaggio di dipinti", // 装裱
    "Montare dipinti e calligrafie in rotoli o album piatti e durevoli.", // 把书画托裱成平整耐久的卷轴或册页。
    "Stampa", // 印刷
    "Stampare testi e immagini su carta con matrici di legno intagliate.", // 用雕版把文字和图画印到纸上。
    "Falegnameria", // 木工
    "Spaccare, intagliare, raschiare e scalpellare il legno per farne attrezzi e intelaiature.", // 砍、削、刮、凿，把木料做成器具和构架。
    "Costruzione navale", // 造船
    "Progettare e costruire barche che reggano vento e onde.", // 设计并建造经得起风浪的船只。
    "Voga", // 划船
    "Remare in sincronia per tenere la barca veloce e stabile.", // 协调用桨，让船又快又稳。
    "Ripari di fortuna", // 野外搭建
    "Costruire un riparo da vento e pioggia con quello che si trova sul posto.", // 就地取材搭起遮风挡雨的住处。
    "Trovare la strada", // 辨路
    "Riconoscere la via dalla forma dei monti, dal corso dell'acqua e dall'ombra del sole.", // 凭山形、水流和日影认出道路。
    "Arrampicata", // 攀登
    "Salire e scendere in sicurezza pareti di roccia e pendii ripidi.", // 在岩壁和陡坡上安全上下。
    "Nuoto", // 游泳
    "Nuotare a lungo e bene.", // 在水中持久而有效地游动。
    "Edilizia", // 营造
    "Progettare e innalzare case, mura e palazzi.", // 规划并建起房屋、城墙与殿堂。
    "Costruzione di strade", // 道路施工
    "Costruire strade piane, durevoli e ben drenate.", // 修筑平整耐用、排水良好的道路。
    "Navigazione in mare aperto", // 航海
    "Navigare lontano tenendo testa a vento, onde e correnti.", // 驾船远行，应对风浪与海流。
    "Navigazione", // 导航
    "Tracciare la rotta con le stelle, il vento, le correnti e gli strumenti di bordo.", // 凭星辰、风向、海流和手头的仪器定出航向。
    "Guida dei cavalli", // 驾驭
    "Guidare cavalli e carri controllando velocità e direzione.", // 驾驶马匹和车辆，控制速度与方向。
    "Cartografia", // 制图
    "Disegnare con esattezza su una mappa monti, fiumi, strade e città.", // 把山川、道路和城镇准确画成地图。
    "Canto", // 歌唱
    "Cantare una melodia con precisione e in modo toccante.", // 用嗓音准确而动人地唱出曲调。
    "Danza", // 舞蹈
    "Esprimere emozioni e storie con il corpo, a tempo di musica.", // 用身体随音乐表达情绪与故事。
    "Narrazione", // 讲故事
    "Raccontare una storia tenendo tutti col fiato sospeso.", // 把一件事讲得引人入胜。
    "Percussioni", // 打击乐
    "Suonare ritmi potenti su legno, pietra, osso o pelle di tamburo.", // 敲打木、石、骨或鼓面，奏出有力的节奏。
    "Pittura", // 绘画
    "Fissare con linee e colori ciò che si vede e si immagina.", // 用线条和颜色画出所见所想。
    "Decorazione", // 装饰设计
    "Ideare motivi per oggetti, abiti e case.", // 为器物、衣物和房屋设计纹样。
    "Musica strumentale", // 乐器演奏
    "Suonare con maestria uno o più strumenti.", // 熟练演奏一种或多种乐器。
    "Composizione", // 作曲
    "Scrivere musica originale e ben costruita.", // 写出有结构、有新意的乐曲。
    "Poesia", // 诗歌
    "Scrivere versi in una lingua densa e ritmata.", // 用凝练而有韵律的语言写诗。
    "Calligrafia", // 书法
    "Tracciare caratteri con stile e vigore.", // 用笔写出有风格、有筋骨的字。
    "Scrittura", // 写作
    "Trasformare le idee in saggi o racconti chiari.", // 把想法条理清楚地写成文章或故事。
    "Dirigere attori e scene per portare una storia sul palco.", // 调度演员和场面，把故事搬上舞台。
    "Traduzione", // 翻译
    "Portare fedelmente il significato da una lingua all'altra.", // 把一种语言的意思准确转成另一种语言。
    "Assistenza", // 照护
    "Occuparsi ogni giorno di anziani, bambini e malati.", // 照顾老人、孩子和病人的日常起居。
    "Cure infermieristiche", // 护理
    "Medicare le ferite e assistere i malati nella malattia.", // 包扎伤口，看护病人度过病痛。
    "Riparazioni", // 修补
    "Aggiustare abiti logori, attrezzi rotti e case danneggiate.", // 修好破损的衣物、器具和房屋。
    "Insegnamento", // 教学
    "Spiegare con chiarezza conoscenze e mestieri e trasmetterli ad altri.", // 把知识和手艺讲明白、教会别人。
    "Negoziazione", // 协商
    "Trovare in un disaccordo una soluzione che vada bene a entrambe le parti.", // 在分歧中找到双方都能接受的办法。
    "Mediazione", // 纠纷调解
    "Mettersi in mezzo e far riconciliare le parti in lite.", // 居中调停，让争执的双方和解。
    "Gestione delle scorte", // 物资管理
    "Contare, distribuire e custodire cibo e provviste.", // 清点、分配和保管粮食与物资。
    "Commercio", // 交易
    "Valutare le merci e concludere un affare.", // 比较货物的价值，谈成一笔买卖。
    "Magazzinaggio", // 仓储
    "Gestire un magazzino perché le merci restino all'asciutto, al riparo dai parassiti e facili da trovare.", // 安排仓库，让货物防潮防虫、取用有序。
    "Tenere e verificare i conti di entrate e uscite.", // 记账、算账并核对收支。
    "Aritmetica", // 算术
    "Fare con scioltezza addizioni, sottrazioni, moltiplicazioni, divisioni e proporzioni.", // 熟练进行加减乘除和比例运算。
    "Geometria", // 几何
    "Calcolare aree, volumi e angoli.", // 计算面积、体积和角度。
    "Calendario", // 历法
    "Calcolare le stagioni, le fasi della luna e gli anni.", // 推算节气、月相和年份。
    "Astronomia", // 天文观测
    "Osservare e annotare il moto del sole, della luna e delle stelle.", // 观察并记录日月星辰的运行。
    "Archivistica", // 文献整理
    "Collazionare, catalogare e conservare libri e documenti.", // 校勘、分类和保存书籍档案。
    "Erboristeria", // 草药辨识
    "Conoscere le proprietà e gli usi delle erbe medicinali.", // 认识药草的性味与用法。
    "Progettazione di esperimenti", // 实验设计
    "Ideare esperimenti ripetibili per mettere alla prova un'idea.", // 设计可重复的实验来检验想法。
    "Misurazione", // 测量
    "Misurare con precisione lunghezze, pesi e tempi con gli strumenti.", // 用仪器准确测定长度、重量和时间。
    "Riparazione di macchine", // 机械维修
    "Smontare una macchina, trovare il guasto e ripararla.", // 拆装、诊断并修好机器。
    "Fotografia", // 摄影
    "Inquadrare, esporre e sviluppare le fotografie.", // 用相机构图、曝光并冲洗照片。
    "Gestione del traffico", // 交通调度
    "Pianificare orari e percorsi di veicoli e treni.", // 安排车辆和列车的班次与路线。
    "Riparazioni elettriche", // 电路维修
    "Trovare e risolvere i guasti di impianti ed elettrodomestici.", // 查找并排除电线和电器的故障。
    "Guida", // 驾驶
    "Guidare l'auto in sicurezza su qualsiasi strada.", // 在各种路况下安全驾驶汽车。
    "Registrazione del suono", // 录音
    "Registrare i suoni in modo nitido e conservarli.", // 把声音清楚地录下并保存。
    "Montaggio", // 剪辑
    "Montare pellicola o video in un'opera coerente.", // 把胶片或录像剪接成连贯的作品。
    "Pilotaggio", // 飞行
    "Far decollare, volare e atterrare un aereo.", // 驾驶飞机起飞、巡航和降落。
    "Diagnostica per immagini", // 影像诊断
    "Riconoscere una malattia nelle radiografie e negli esami per immagini.", // 从透视和造影影像中看出病变。
    "Programmazione", // 编程
    "Far svolgere compiti ai computer con i linguaggi di programmazione.", // 用程序语言让计算机完成任务。
    "Analisi dei dati", // 数据分析
    "Trarre conclusioni affidabili da grandi quantità di dati.", // 从大量数据里整理出可靠的结论。
    "Progettazione elettronica", // 电子设计
    "Progettare circuiti stampati e dispositivi elettronici.", // 设计电路板和电子装置。
    "Modellazione 3D", // 建模
    "Costruire modelli tridimensionali al computer.", // 在计算机里搭出立体模型。
    "Game design", // 游戏设计
    "Ideare regole di gioco divertenti ed equilibrate.", // 设计有趣又平衡的游戏规则。
    "Lavorazione della pietra", // 石器制作
    "Scheggiare e ritoccare la pietra per farne coltelli, asce e punte di freccia.", // 敲打和压剥石料，做成刀、斧和箭头。
    "Copiatura", // 抄写
    "Trascrivere documenti e testi classici con esattezza, tratto dopo tratto.", // 一笔一画准确誊写文书和典籍。
    "Vela", // 帆船操控
    "Regolare le vele perché il vento spinga la barca.", // 调整风帆，让船借风而行。
    "Armature di cuoio", // 皮甲制作
    "Cucire più strati di cuoio in un'armatura protettiva.", // 用多层皮革缝制护身的铠甲。
    "Tiro con l'arco", // 弓术
    "Tendere l'arco, mirare e colpire un bersaglio lontano.", // 拉弓瞄准，远距离射中目标。
    "Lotta", // 摔跤
    "Atterrare l'avversario con forza e tecnica.", // 用力量和技巧把对手摔倒。
    "Arti marziali", // 武术
    "L'arte tradizionale di attaccare e difendersi con pugni, calci e armi.", // 以拳脚和兵器攻防的传统功夫。
    "Composizione tipografica", // 活字排版
    "Scegliere e comporre i caratteri per trasformare un manoscritto in lastre da stampa.", // 拣字排版，把书稿排成印版。
    "Conduzione di macchine a vapore", // 蒸汽机操作
    "Badare a caldaia e cilindri perché la macchina a vapore giri senza intoppi.", // 照看锅炉和汽缸，让蒸汽机平稳运转。
    "Cronaca giornalistica", // 新闻采访
    "Trovare le fonti, fare le domande giuste e verificare i fatti.", // 找到消息来源，问出并核实事实。
    "Grafica", // 平面设计
    "Progettare manifesti e impaginati con testi e immagini.", // 用文字和图形设计海报与版面。
    "Recitazione cinematografica", // 电影表演
    "Recitare davanti alla cinepresa in modo naturale e credibile.", // 在镜头前自然可信地表演。
    "Direzione della fotografia", // 电影摄影
    "Creare immagini con obiettivi, luce e movimenti di macchina.", // 运用镜头、光线和运动拍出画面。
    "Riparazione di auto", // 汽车维修
    "Controllare e riparare motore e telaio delle automobili.", // 检查和修理汽车的发动机与底盘。
    "Gestione della catena di fornitura", // 供应链管理
    "Tenere ben collegati acquisti, produzione e trasporti.", // 让采购、生产和运输环环相扣。
    "Conduzione radiofonica", // 广播主持
    "Condurre un programma e tenere incollati gli ascoltatori con la voce.", // 用声音主持节目、吸引听众。
    "Design industriale", // 工业设计
    "Rendere i prodotti industriali pratici e belli.", // 让工业产品好用又好看。
    "Navigazione aerea", // 飞行导航
    "Determinare posizione e rotta di un aereo con strumenti e radio.", // 用仪表和无线电为飞机定位导航。
    "Preparazione atletica", // 运动训练
    "Preparare e seguire i programmi di allenamento degli atleti.", // 为运动员制定并执行训练计划。
    "Calcio", // 足球
    "L'abilità di controllare la palla, passarla e tirare in porta.", // 控球、传球和射门的本领。
    "Pugilato", // 拳击
    "Vincere gli incontri con gioco di gambe, pugni e difesa.", // 以步法、拳法和防守赢下拳赛。
    "Pallacanestro", // 篮球
    "L'abilità di palleggiare, passare e tirare a canestro.", // 运球、传球和投篮的本领。
    "Tennistavolo", // 乒乓球
    "Conquistare ogni punto con effetto, velocità e precisione.", // 以旋转、速度和落点赢下每一分。
    "Gestione della qualità", // 质量管理
    "Mantenere costante la qualità dei prodotti con standard e controlli.", // 用标准和检验让产品质量稳定。
    "Automazione", // 自动化
    "Far funzionare le macchine da sole secondo un programma stabilito.", // 让机器按设定的程序自己运转。
    "Architettura del software", // 软件架构
    "Progettare la struttura e la divisione del lavoro nei grandi software.", // 规划大型软件的结构和分工。
    "Computer grafica", // 计算机图形
    "Creare ed elaborare immagini al computer.", // 用计算机生成和处理图像。
    "Progettazione di chip", // 芯片设计
    "Progettare la logica e il layout dei circuiti integrati.", // 设计集成电路的逻辑与版图。
    "Audio digitale", // 数字音频
    "Registrare, montare e mixare il suono al computer.", // 用计算机录制、编辑和混合声音。
    "Progettazione di prodotto", // 产品设计
    "Definire e rifinire un prodotto partendo da ciò che serve a chi lo usa.", // 从使用者的需要出发定义并打磨产品。
    "Ricerca sugli utenti", // 用户研究
    "Osservare e intervistare gli utenti per scoprire ciò di cui hanno davvero bisogno.", // 观察和访谈使用者，找出真正的需要。
    "Sviluppo web", // 网页开发
    "Creare e mantenere siti web.", // 搭建和维护网站。
    "Amministrazione di rete", // 网络管理
    "Configurare e mantenere reti di computer.", // 配置并维护计算机网络。
    "Pittura digitale", // 数字绘画
    "Dipingere con tavoletta grafica e software.", // 用数位板和软件作画。
    "Sicurezza informatica", // 信息安全
    "Scovare le vulnerabilità e proteggere sistemi e dati.", // 发现漏洞，保护系统和数据。
    "Interaction design", // 交互设计
    "Progettare un dialogo fluido tra le persone e le interfacce.", // 设计人与界面之间顺畅的操作。
    "Effetti visivi", // 数字特效
    "Creare effetti digitali per cinema e video.", // 为影像制作计算机特效。
    "Esport", // 电子竞技
    "Gareggiare e vincere nei tornei di videogiochi.", // 在电子游戏比赛中竞技取胜。
    "Cortometraggi", // 短片制作
    "Girare e montare brevi opere video.", // 拍摄并剪辑短小的影像作品。
    "Gestione di community", // 网络运营
    "Ideare contenuti ed eventi per far vivere una comunità online.", // 策划内容和活动，经营网上社区。
    "Visualizzazione dei dati", // 数据可视化
    "Trasformare i dati in grafici chiari e leggibili.", // 把数据画成清楚易懂的图表。
    "Sviluppo mobile", // 移动开发
    "Sviluppare app per smartphone.", // 为手机开发应用程序。
    "Pilotaggio di droni", // 无人机操控
    "Far volare un drone in modo stabile e fare riprese aeree.", // 操纵无人机稳定飞行和航拍。
    "Gestione del cloud", // 云平台运维
    "Installare e gestire servizi nel cloud.", // 部署和维护云端服务。
    "Creazione di video brevi", // 短视频创作
    "Ideare, girare e montare video brevi.", // 策划、拍摄并剪辑短视频。
    "Conduzione in diretta", // 直播主持
    "Interagire con il pubblico durante una diretta online.", // 在网络直播中与观众互动。
    "Apprendimento automatico", // 机器学习
    "Addestrare modelli a imparare regole dai dati.", // 训练模型从数据中学会规律。
    "Realtà aumentata", // 增强现实
    "Sovrapporre immagini virtuali al mondo reale.", // 把虚拟画面叠加到真实场景中。
    "Presa salda", // 握力
    "Una stretta di mano insolitamente forte e duratura.", // 手部抓握与持续发力特别强。
    "Equilibrio", // 平衡感
    "Restare saldi su passaggi stretti, in alto e su terreni che oscillano.", // 在窄处、高处和摇晃中也能站稳。
    "Resistenza al freddo", // 耐寒
    "Restare caldi e attivi anche nel gelo.", // 在寒冷中仍能保持体温和行动。
    "Resistenza alla sete", // 耐渴
    "Resistere a lungo senz'acqua.", // 缺水时也能坚持较长时间。
    "Guarigione rapida", // 愈合力
    "Riprendersi da ferite e fatica più in fretta degli altri.", // 伤口和疲劳恢复得比常人快。
    "Vista notturna", // 夜视
    "Vedere bene anche nella penombra.", // 在昏暗中也能看清东西。
    "Udito fine", // 敏锐听力
    "Sentire suoni lievissimi e lontani.", // 能听见很轻、很远的声音。
    "Precisione nel lancio", // 投掷准度
    "Lanciare lontano e preciso.", // 投出的东西又远又准。
    "Elevazione", // 弹跳力
    "Saltare in alto e atterrare saldi.", // 起跳高、落地稳。
    "Acquaticità", // 水性
    "Trovarsi nell'acqua come nel proprio elemento, rilassati e a proprio agio.", // 天生亲水，在水里放松自如。
    "Resistenza al dolore", // 耐痛
    "Restare calmi anche nel dolore.", // 面对疼痛仍能保持镇定。
    "Buona digestione", // 消化力
    "Digerire senza fatica anche cibi grossolani e cereali poveri.", // 粗食杂粮也能很好地消化吸收。
    "Mano ferma", // 手稳
    "Mani che non tremano quasi mai nei lavori di precisione.", // 做精细动作时双手几乎不抖。
    "Energia mattutina", // 晨间精力
    "Svegliarsi già pieni di energia.", // 一早醒来就精神饱满。
    "Calcolo mentale", // 心算
    "Fare i conti in fretta senza carta né penna.", // 不用纸笔就能快速算出结果。
    "Ragionamento logico", // 逻辑推理
    "Arrivare passo dopo passo a conclusioni rigorose.", // 能一步步推出严密的结论。
    "Pensiero astratto", // 抽象思维
    "Ricavare concetti generali dalle cose concrete.", // 善于从具体事物中提炼概念。
    "Pensiero analogico", // 类比能力
    "Capire una cosa grazie a un'altra.", // 善于从一件事看出另一件事的道理。
    "Curiosità", // 好奇心
    "Voler sempre andare a fondo delle cose nuove.", // 对新事物总想弄个明白。
    "Memoria di lavoro", // 工作记忆
    "Tenere a mente e gestire più cose contemporaneamente.", // 能在脑中同时记住并处理好几件事。
    "Memoria a lungo termine", // 长期记忆
    "Ricordare per anni ciò che si è imparato.", // 学过的东西多年不忘。
    "Memoria per i volti", // 面孔记忆
    "Riconoscere chiunque si sia visto anche una volta sola.", // 见过一面的人就能认出来。
    "Memoria per i nomi", // 名字记忆
    "Ricordare un nome dopo averlo sentito una volta.", // 听过一次的名字就能记住。
    "Memoria per i numeri", // 数字记忆
    "Ricordare lunghe sequenze di numeri al primo ascolto.", // 长串数字过耳不忘。
    "Senso del tempo", // 时间感
    "Capire che ore sono senza guardare l'orologio.", // 不看钟表也能估准时间。
    "Stima delle distanze", // 估距
    "Valutare le distanze a occhio, quasi sempre giuste.", // 目测距离八九不离十。
    "Stima del peso", // 估重
    "Capire quanto pesa una cosa solo sollevandola.", // 手一掂就知道轻重。
    "Anticipazione", // 预判
    "Intuire in anticipo come andranno le cose.", // 能提前看出事情的走向。
    "Strategia", // 谋略
    "Pianificare bene e pensare a più mosse di distanza.", // 善于筹划，能想到几步之后。
    "Apprendimento degli schemi", // 规律学习
    "Scoprire in fretta la regola dietro una ripetizione.", // 很快从重复中摸出规律。
    "Senso della grammatica", // 语法感
    "Un istinto acuto per la struttura delle frasi.", // 对句子的结构有敏锐的直觉。
    "Imitazione degli accenti", // 口音模仿
    "Imitare alla perfezione gli accenti di ogni luogo.", // 能惟妙惟肖地模仿各地口音。
    "Vocabolario", // 词汇量
    "Conoscere e usare un numero insolitamente grande di parole.", // 认识和会用的词语特别多。
    "Immaginazione", // 想象力
    "Figurarsi scene mai viste prima.", // 能在脑中构想出从未见过的景象。
    "Senso estetico", // 审美力
    "Un giudizio acuto per la bellezza e l'armonia.", // 对美与和谐有敏锐的判断。
    "Memoria dei colori", // 色彩记忆
    "Ricordare i colori con esattezza.", // 见过的颜色能准确记住。
    "Memoria delle forme", // 形状记忆
    "Ricordare le forme con esattezza e ridisegnarle a memoria.", // 见过的形状能准确记住并画出来。
    "Memoria spaziale", // 空间记忆
    "Ricordare la disposizione di ogni luogo visitato una volta.", // 走过一次的地方就记得布局。
    "Riconoscimento del timbro", // 音色辨别
    "Distinguere strumenti e voci dal loro timbro.", // 能分辨不同乐器和嗓音的音色。
    "Senso dell'armonia", // 和声感
    "Un fiuto acuto per gli accordi e l'intreccio delle voci.", // 对和弦与声部的配合有敏锐的感觉。
    "Pazienza", // 耐心
    "Saper aspettare e ripetere con calma.", // 能平静地等待和重复。
    "Perseveranza", // 毅力
    "Andare fino in fondo nonostante le difficoltà.", // 遇到挫折也坚持到底。
    "Sangue freddo", // 冷静
    "Mantenere la calma nei momenti critici.", // 危急时刻也能沉着应对。
    "Coraggio", // 胆量
    "Affrontare il pericolo e l'ignoto.", // 敢于面对危险和未知。
    "Ottimismo", // 乐观
    "Vedere una speranza anche nei momenti difficili.", // 身处逆境也能看到希望。
    "Senso dell'umorismo", // 幽默感
    "Cogliere il lato divertente delle cose e saperlo creare.", // 善于发现和制造有趣之处。
    "Empatia", // 同理心
    "Mettersi nei panni degli altri e sentire ciò che provano.", // 能设身处地体会他人的感受。
    "Persuasione", // 说服力
    "Portare gli altri dalla propria parte.", // 能让别人接受自己的看法。
    "Eloquenza", // 口才
    "Parlare in modo scorrevole, vivace e chiaro.", // 说话流利生动、有条有理。
    "Leadership", // 领导力
    "Unire le persone e guidarle avanti.", // 能凝聚众人并带领他们前进。
    "Spirito di squadra", // 合作性
    "Lavorare bene con gli altri per portare a termine le cose.", // 善于与他人配合把事情做成。
    "Carisma", // 感染力
    "Contagiare chi sta intorno con il proprio umore e il proprio entusiasmo.", // 情绪和热情能感染身边的人。
    "Autodisciplina", // 自律
    "Attenersi a un piano senza bisogno di pungoli.", // 能约束自己按计划行事。
    "Competitività", // 好胜心
    "Voler sempre fare meglio degli altri.", // 总想比别人做得更好。
    "Adattabilità", // 适应力
    "Ambientarsi in fretta in un posto nuovo.", // 到了新环境很快就能适应。
    "Resilienza", // 抗压力
    "Rendere al meglio anche sotto forte pressione.", // 在重压之下仍能正常发挥。
    "Attenzione ai dettagli", // 细心
    "Non lasciarsi sfuggire il minimo errore.", // 不放过细小的差错。
    "Ordine", // 条理性
    "Fare le cose con metodo, un passo alla volta.", // 做事井井有条、先后分明。
    "Spero di rimettermi presto", // 希望身体早点好
    "Spero che questa malattia passi in fretta", // 希望病快点好起来
    "Vorrei solo che il dolore smettesse", // 想不再疼了
    "Spero di potermi alzare dal letto e camminare", // 希望能下床走路
    "Spero che la ferita guarisca presto", // 希望伤口早点长好
    "Spero di potermi permettere le medicine", // 希望能买得起药
    "Spero che ci siano i soldi per il medico quando qualcuno in famiglia si ammala", // 希望家里人病了能有钱看
    "Vorrei trovare un buon medico", // 想找个好大夫
    "Spero che qualcuno si prenda cura di me quando mi ammalo", // 希望病了有人照顾
    "Vorrei restare sempre accanto alla mia famiglia", // 想一直陪在家人身边
    "Spero che la nostra famiglia non debba mai dividersi", // 希望一家人别分开
    "Vorrei stare con la persona che amo", // 想和心上人在一起
    "Spero che chi è partito torni presto", // 希望出门的人早点回来
    "Spero che a casa stiano tutti bene", // 希望家里人都平平安安
    "Spero che i bambini crescano sani", // 希望孩子们健康长大
    "Spero che mamma e papà restino in forze", // 希望爹娘身体硬朗
    "Spero che alla mia famiglia non capitino malattie né disgrazie", // 希望家里人没病没灾
    "Spero di vivere ancora un po'", // 希望能活得久一点
    "Vorrei qualche anno in più", // 想多活几年
    "Spero di arrivare a cent'anni", // 希望能活到一百岁
    "Vorrei vedere cosa mi riservano i giorni a venire", // 想看看以后的日子
    "Spero di poter mangiare a sazietà ogni giorno", // 希望每天都能吃饱
    "Vorrei un pasto con la carne", // 想吃一顿肉
    "Spero che quest'anno non ci sia la carestia", // 希望今年不闹饥荒
    "Vorrei una fetta di torta dolce", // 想吃一块甜饼
    "Spero che il grano di casa basti fino a primavera", // 希望家里的粮够吃到开春
    "Spero di avere un riparo dal vento e dalla pioggia", // 希望有个遮风挡雨的地方
    "Vorrei vivere in una casa senza infiltrazioni", // 想住进不漏雨的屋子
    "Spero che quest'inverno faccia un po' meno freddo", // 希望冬天能暖和一点
    "Vorrei una casa tutta mia", // 想有一间自己的房子
    "Spero di trovare un posto dove dormire stanotte", // 希望今晚能找到睡觉的地方
    "Vorrei vedere il mondo là fuori", // 想看看外面的世界
    "Vorrei sapere cosa mi riserva il futuro", // 想知道以后会怎么样
    "Vorrei viaggiare lontano", // 想去远方看看
    "Spero di riuscire a vedere il mare", // 希望能看到大海
    "Vorrei vedere cosa c'è oltre le montagne", // 想看看山外面有什么
    "Spero di guadagnare qualcosa in più", // 希望能多挣点钱
    "Vorrei mettere da parte un bel gruzzolo", // 想攒下一笔钱
    "Spero che la paga aumenti un po'", // 希望工钱能涨一点
    "Vorrei smettere di avere debiti con la gente", // 想不再欠别人的钱
    "Vorrei imparare bene il mio lavoro", // 想把手里的活做熟
    "Vorrei imparare bene un mestiere", // 想学好一门手艺
    "Spero che la mia arte migliori ancora un po'", // 希望手艺能再精一点
    "Vorrei eccellere nel mio mestiere", // 想当个好工匠
    "Vorrei avere un po' più di forza", // 希望自己力气再大一点
    "Vorrei diventare più forte", // 想变得更强壮
    "Spero di reggere questo lavoro", // 希望能扛得动这些活
    "Non voglio più subire prepotenze", // 想不再被人欺负
    "Vorrei tornare a casa", // 想回家
    "Spero di rivedere il mio paese ancora una volta", // 希望能再回故乡看一眼
    "Vorrei assaggiare ancora una volta la cucina di casa", // 想再吃一口家里做的饭
    "Vorrei tornare dove ho passato l'infanzia", // 想回到小时候住的地方
    "Vorrei imparare a scrivere il mio nome", // 想学会写自己的名字
    "Vorrei imparare a leggere qualche parola in più", // 想多认几个字
    "Vorrei imparare qualcosa di nuovo", // 想学点新东西
    "Spero che qualcuno mi insegni un mestiere", // 希望能有人教我本事
    "Vorrei rendere fiera la mia famiglia", // 想让家里人为我高兴
    "Spero che la gente abbia stima di me", // 希望大家能看得起我
    "Vorrei ricevere un complimento dal mio maestro", // 想得到师父的夸奖
    "Spero che la gente si ricordi il mio nome", // 希望别人记住我的名字
    "Vorrei vivere una vita tranquilla", // 想安安静静地过日子
    "Spero in un po' di pace e silenzio", // 希望能清静一点
    "Vorrei riposarmi come si deve", // 想好好歇一歇
    "Spero che nessuno venga a disturbarmi", // 希望没人来打扰
    "Vorrei diventare grande in fretta", // 想快些长成大人
    "Spero di crescere presto", // 希望自己快点长高
    "Vorrei lavorare come i grandi", // 想像大人一样干活
    "Vorrei presto decidere da me", // 想早点自己做主
    "Vorrei sentire un'altra storia", // 想再听一个故事
    "Vorrei uscire a giocare", // 想出去玩
    "Spero che domani non piova", // 希望明天不下雨
    "Vorrei un giocattolo nuovo", // 想要一个新玩意儿
    "Spero di poter mangiare a sazietà", // 希望能吃饱饭
    "Spero che a casa tutti abbiano abbastanza da mangiare", // 希望家里人都能吃饱饭
    "Spero che anche domani ci sia da mangiare", // 希望明天也有饭吃
    "Vorrei un bel pasto caldo", // 想好好吃一顿热饭
    "Spero di fare fortuna", // 希望能赚大钱
    "Vorrei mettere da parte abbastanza soldi per far vivere meglio la mia famiglia", // 想攒够钱，让家里人过得好一点
    "Spero di non restare mai più senza soldi", // 希望手头别再缺钱
    "Vorrei saldare i miei debiti", // 想还清欠的钱
    "Spero di guarire presto dalla mia malattia", // 希望自己的病能早点好
    "Spero di potermi permettere il medico quando mi ammalo", // 希望生病时看得起病
    "Spero di tornare in salute", // 希望身体能好起来
    "Spero di potermi permettere le medicine la prossima volta che mi ammalo", // 希望下次生病也买得起药
    "Vorrei stare per sempre con la persona che amo", // 想一直和爱人在一起
    "Spero che i miei genitori vivano a lungo", // 希望父母长命百岁
    "Spero che nessuno dei miei figli se ne vada prima di me", // 希望孩子别死在我前面
    "Vorrei poter vivere per sempre", // 希望自己能长生不老
    "Spero che la mia famiglia resti sempre al sicuro", // 希望家人一直平安
    "Vorrei giocare ancora un po' prima di tornare a casa", // 想再玩一会儿才回家
    "Vorrei diventare grande in fretta", // 想快点长大
    "Spero di poter giocare di nuovo con i miei amici domani", // 希望明天还能和朋友一起玩
    "Spero che da grande nessuno mi dica più cosa fare", // 希望长大以后不用再被人管着
    "Vorrei cavalcare il cavallo più veloce che ci sia", // 想骑一匹跑得最快的马
    "Spero che il maestro smetta di farmi imparare a memoria tanti libri", // 希望老师别再让我背那么多书
    "Vorrei sapere di cosa parla ogni giorno mio padre con i suoi ministri", // 想知道父亲每天和大臣们在商量什么
    "Spero che chi mi sta intorno mi dica sempre la verità", // 希望身边的人跟我说的都是真话
    "Vorrei dimostrare presto di saper portare questo peso", // 想早点证明自己担得起这副担子
    "Spero che questo viaggio per il regno vada liscio", // 希望这次出巡一路顺利
    "Vorrei trovare qualche aiutante di cui potermi fidare davvero", // 想找几个真正信得过的帮手
    "Spero che quest'anno nessuna calamità colpisca il regno", // 希望今年各地都不闹灾
    "Vorrei riempire di nuovo il tesoro vuoto", // 想把空了的国库重新填满
    "Spero che i confini restino tranquilli per qualche anno", // 希望边境能安稳几年
    "Vorrei costruire una grande strada da nord a sud", // 想修一条贯通南北的大路
    "Spero di dormire tutta la notte senza che un dispaccio urgente mi svegli", // 希望晚上能睡个整觉，别再被急报叫醒
    "Spero che i miei eredi non si mettano l'uno contro l'altro per il trono", // 希望儿孙们别为了这把椅子反目
    "Spero che di me si ricordino le cose fatte bene", // 希望后人记住的是我做对的那些事
    "Vorrei sistemare la successione prima di andarmene", // 想在走之前把继承的事安排妥当
    "Spero di resistere ancora qualche anno per vedere compiuta quell'impresa", // 希望能再多撑几年，看到那件事办成
    "Vorrei combattere a cavallo come i grandi eroi", // 想当一个骑马打仗的大英雄
    "Vorrei imparare a tirare con l'arco e fare centro a ogni colpo", // 想学会射箭，一箭就射中靶心
    "Vorrei che tutti i bambini del villaggio seguissero i miei ordini", // 想让村里的孩子都听我指挥
    "Spero che qualcuno mi insegni a usare davvero la spada", // 希望有人教我真正的刀法
    "Spero di sopravvivere alla mia prima battaglia", // 希望第一次上阵能活着回来
    "Vorrei guidare una truppa che obbedisca agli ordini", // 想带出一支听号令的队伍
    "Spero di distinguermi presto in battaglia", // 希望早点立下战功
    "Vorrei che i miei soldati mi rispettassero", // 想让手下的兵都服我
    "Spero che in questa battaglia muoiano meno uomini", // 希望这一仗少死些人
    "Spero che i rifornimenti arrivino in tempo", // 希望粮草能按时送到
    "Vorrei rimandare a casa i miei soldati appena finita questa battaglia", // 想打完这一仗就让士兵们回家
    "Spero che a corte smettano di dubitare di me", // 希望后方别再对我起疑心
    "Vorrei mettere per iscritto ciò che la guerra mi ha insegnato, per chi verrà dopo", // 想把打仗的经验写下来留给后人
    "Spero di non dover mai più andare in guerra", // 希望再也不用上战场
    "Vorrei andare a trovare i compagni caduti in battaglia", // 想去看看当年战死的兄弟们
    "Spero di coltivare qualche campo quando tornerò a casa", // 希望回乡以后能种几亩地
    "Spero di andare bene agli esami e rendere felice la mia famiglia", // 希望能考个好名次让家里高兴
    "Vorrei leggere tutti i libri di casa", // 想读完家里所有的书
    "Vorrei parlare con l'eloquenza del mio maestro", // 想像先生那样出口成章
    "Spero di superare l'esame questa volta", // 希望这次考试能中
    "Vorrei trovare un superiore che apprezzi il mio valore", // 想遇到一位赏识我的上司
    "Spero che il mio primo incarico vada senza errori", // 希望第一次办的差事别出错
    "Vorrei fare qualcosa di concreto per la gente del mio paese", // 想替家乡的人办几件实事
    "Spero che la mia supplica al trono venga accolta", // 希望这份奏章能被采纳
    "Spero di tenere i conti in perfetto ordine", // 希望能把账目理得清清楚楚
    "Spero di restare fuori dagli intrighi di corte", // 希望别卷进朝中的争斗
    "Vorrei vedere applicata questa nuova legge", // 想把这项新法推行下去
    "Spero di ritirarmi e passare gli ultimi anni al mio paese", // 希望辞官以后能回乡安度晚年
    "Vorrei raccogliere in un libro quello che ho visto in una vita", // 想把一生的见闻整理成书
    "Spero che chi prenderà il mio posto non rovini tutto", // 希望接任的人别把事情办坏了
    "Vorrei sapere dove si va dopo la morte", // 想知道人死了以后会去哪里
    "Spero di avere il cuore sereno come il mio maestro", // 希望能像师父一样心里平静
    "Vorrei capire i passi più difficili delle scritture", // 想弄懂经书上那些难懂的话
    "Spero di trovare un vero maestro", // 希望能找到一位真正的老师
    "Vorrei viaggiare in lungo e in largo in cerca di insegnamenti", // 想走遍各地去求教
    "Spero che durante la pratica la mia mente smetta di vagare", // 希望修行时心不再乱
    "Vorrei aiutare chi non ha abbastanza da mangiare", // 想帮那些吃不饱饭的人
    "Spero che più persone possano ascoltare questi insegnamenti", // 希望更多的人能听到这些道理
    "Vorrei costruire un luogo che accolga i poveri", // 想建一处能收留穷人的地方
    "Spero che i miei discepoli vadano d'accordo tra loro", // 希望弟子们能彼此和睦
    "Spero che questo lungo viaggio di predicazione sia sicuro", // 希望这次远行传道一路平安
    "Spero che i miei discepoli portino avanti questi insegnamenti", // 希望弟子们能把道理传下去
    "Vorrei passare gli ultimi giorni in pratica silenziosa", // 想在最后的日子里安静地修行
    "Spero che nel mondo ci siano meno lotte", // 希望世上少一些争斗
    "Vorrei smontare l'orologio di casa per vedere com'è fatto dentro", // 想把家里的钟拆开看看
    "Vorrei sapere perché le stelle non cadono", // 想知道星星为什么不会掉下来
    "Vorrei capire come fanno gli insetti a volare", // 想弄明白虫子是怎么飞起来的
    "Vorrei contare tutte le stelle del cielo", // 想数清楚天上有多少颗星星
    "Spero di avere un piccolo laboratorio tutto mio", // 希望能有一间自己的小实验室
    "Spero che domani il cielo sia sereno per le osservazioni", // 希望明天观测是个晴天
    "Spero che questo esperimento riesca", // 希望这个实验能成功
    "Vorrei leggere tutti i libri importanti del mio campo", // 想读遍这一行所有要紧的书
    "Spero che arrivino i fondi per la mia ricerca", // 希望研究的钱能批下来
    "Spero che questa congettura si possa dimostrare", // 希望这个猜想能被证明
    "Vorrei mettere in ordine tutti i dati raccolti in questi anni", // 想把这些年记下的数据好好整理一遍
    "Spero che i colleghi esaminino sul serio le mie conclusioni", // 希望同行能认真看看我的结论
    "Spero che chi verrà dopo continui a studiare questo problema", // 希望后人能接着把这个问题做下去
    "Vorrei scrivere un libro con le scoperte di tutta una vita", // 想把一生的发现写成一本书
    "Spero che i giovani evitino le strade sbagliate che ho preso io", // 希望年轻人少走我走过的弯路
    "Vorrei sapere da dove viene il mondo", // 想知道世界是从哪里来的
    "Vorrei chiedere perché i grandi dicono sempre di ubbidire", // 想问清楚大人为什么总说要听话
    "Vorrei capire cosa rende buona una persona", // 想弄明白什么样的人才算好人
    "Spero di incontrare un maestro disposto a discutere con me", // 希望能遇到一位肯和我辩论的老师
    "Vorrei riflettere una per una su tutte le domande che ho in testa", // 想把心里的疑问一个个想明白
    "Spero che qualcuno voglia ascoltare le mie idee", // 希望我的想法有人愿意听
    "Spero che i miei allievi imparino a pensare con la propria testa", // 希望学生们能学会自己思考
    "Vorrei raccogliere queste idee in un libro", // 想把这些道理写成一本书
    "Spero che chi ha il potere ascolti almeno un consiglio", // 希望当权的人能听进一句劝
    "Spero che chi verrà dopo di me veda più chiaro di me", // 希望后人能比我想得更明白
    "Vorrei lasciare ai miei allievi le domande a cui non ho trovato risposta", // 想把没想通的问题留给学生们
    "Spero di affrontare in pace i miei ultimi giorni", // 希望能平静地面对最后的日子
    "Vorrei disegnare tutto quello che vedo", // 想把看到的东西都画下来
    "Vorrei avere carta e colori senza fine", // 希望有用不完的纸和颜料
    "Vorrei fare un ritratto alla mamma", // 想给娘画一张像
    "Spero di riuscire a dipingere il colore che ho in mente", // 希望能画出心里那种颜色
    "Spero di andare a bottega da un buon maestro", // 希望能拜到一位好老师
    "Vorrei vedere dal vero le opere dei grandi maestri", // 想去看看大师们的真迹
    "Spero che la mia prima opera piaccia a qualcuno", // 希望第一件作品能被人看中
    "Spero di finire quest'opera in tempo", // 希望这件作品能按时完成
    "Spero che qualcuno mi commissioni una grande opera", // 希望有人肯出钱请我做一件大作品
    "Vorrei provare un modo di dipingere che nessuno ha mai usato", // 想试一种谁都没用过的画法
    "Spero che le mie opere vengano esposte dove possano vederle in tanti", // 希望作品能放在更多人看得见的地方
    "Vorrei finire un'altra opera finché ho la mano ferma", // 想趁手还稳的时候再完成一件作品
    "Spero che i miei allievi trovino il loro stile", // 希望学生们能画出自己的样子
    "Spero che le mie opere durino a lungo", // 希望我的作品能留得久一些
    "Vorrei esercitarmi a suonare ogni giorno", // 想每天都能练琴
    "Vorrei imparare tutte le canzoni che cantano i grandi", // 想学会大人唱的所有曲子
    "Vorrei avere le dita un po' più lunghe", // 希望手指能再长一点
    "Spero che la voce non mi tradisca il giorno dello spettacolo", // 希望嗓子在登台那天别出毛病
    "Spero di non sbagliare la prima volta sul palco", // 希望第一次登台别出错
    "Vorrei scrivere una canzone che cantino tutti", // 想写出一首大家都会唱的曲子
    "Spero che questo spettacolo faccia il tutto esaurito", // 希望这次演出座无虚席
    "Vorrei scrivere un brano che la gente ricordi per tutta la vita", // 想写出一首让人记一辈子的曲子
    "Spero che tutti quelli che suonano con me vadano d'accordo", // 希望一起演奏的人都能合得来
    "Vorrei mettere le melodie del mio paese in musiche nuove", // 想把家乡的调子写进新曲子里
    "Vorrei finire i brani che ho lasciato a metà", // 想把没写完的曲子写完
    "Spero di salire sul palco ancora una volta", // 希望还能再登一次台
    "Spero che i miei allievi continuino a suonare questi brani", // 希望学生们能把这些曲子演下去
    "Vorrei scrivere tutte le storie che ho sentito", // 想把听来的故事都写下来
    "Vorrei leggere tutti i libri del paese", // 想读完镇上所有的书
    "Spero che al maestro piacciano i raccontini che scrivo", // 希望写的小故事能被先生夸
    "Spero che il mio primo libro venga pubblicato", // 希望第一本书能出版
    "Spero che questa volta il manoscritto non venga rifiutato", // 希望这次稿子别被退回来
    "Vorrei scrivere un libro che tenga svegli i lettori la notte", // 想写出一本让人读了睡不着的书
    "Spero di finire questo libro in tempo", // 希望这部书能按时写完
    "Spero che i lettori capiscano cosa voglio dire davvero", // 希望读者能懂我真正想说的话
    "Vorrei trasferirmi in un posto dove scrivere in pace", // 想换一个地方安心写作
    "Spero che i personaggi del mio libro prendano vita", // 希望书里的人物能活起来
    "Vorrei finire il mio ultimo libro prima di andarmene", // 想在走之前把最后一本书写完
    "Spero che la gente abbia ancora voglia di leggere i miei libri", // 希望后人还愿意读我的书
    "Vorrei scrivere le memorie della mia vita", // 想把一辈子的经历写成回忆录
    "Vorrei correre più veloce di tutti", // 想跑得比所有人都快
    "Spero di potermi allenare un po' in campo ogni giorno", // 希望每天都能去场上练一会儿
    "Vorrei essere forte come i campioni", // 想像那些冠军一样厉害
    "Spero che l'allenatore scelga me", // 希望能被教练选中
    "Spero di vincere il campionato questa volta", // 希望这次比赛能拿冠军
    "Spero che gli infortuni mi stiano alla larga", // 希望伤病别找上我
    "Vorrei entrare presto in nazionale", // 想早点入选国家队
    "Spero che il fisico regga ancora qualche stagione", // 希望身体能再多撑几个赛季
    "Vorrei battere il mio record personale", // 想打破自己的最好成绩
    "Spero che i miei compagni di squadra diano tutti il meglio", // 希望队友们都能发挥出水平
    "Vorrei insegnare ai giovani quello che so fare", // 想把本事教给年轻人
    "Spero di vedere ancora una partita dagli spalti", // 希望能回到赛场再看一场比赛
    "Spero che il ginocchio smetta di farmi male", // 希望膝盖别再疼了
    "Vorrei avere il ruolo da protagonista almeno una volta", // 想在台上演一回主角
    "Vorrei imparare a imitare il modo di parlare di tutti", // 想学会模仿每个人说话的样子
    "Spero che i grandi mi portino a teatro", // 希望大人带我去看戏
    "Spero che a questo provino scelgano me", // 希望这次试镜能被选上
    "Vorrei interpretare qualcuno del tutto diverso da me", // 想演一个跟我完全不一样的人
    "Spero di non dimenticare nemmeno una battuta", // 希望台词一句都别忘
    "Spero che questo spettacolo faccia ridere e piangere il pubblico", // 希望这部戏能让观众又哭又笑
    "Vorrei un ruolo che abbia davvero peso", // 想找一个真正有分量的角色
    "Spero che la gente non mi ricordi per un solo ruolo", // 希望别被人只记住一个角色
    "Spero che questo spettacolo fili liscio fino agli applausi finali", // 希望这次演出能顺利谢幕
    "Vorrei interpretare ancora una volta il ruolo che facevo da giovane", // 想再演一次年轻时演过的那个角色
    "Spero che i giovani attori fatichino meno di me", // 希望年轻演员能少吃些苦
    "Spero che il pubblico si ricordi ancora di me", // 希望观众还记得我
    "Vorrei sapere cosa c'è al di là del mare", // 想知道海的那边是什么
    "Vorrei salire sulla montagna più alta e guardarmi intorno", // 想爬上最高的那座山看看
    "Vorrei prendere il mare su una grande nave", // 想跟着大船出海
    "Spero di trovare i soldi e l'equipaggio per partire", // 希望能凑齐出发的钱和人手
    "Vorrei andare dove le mappe sono ancora bianche", // 想去地图上还没画出来的地方
    "Spero che in questo viaggio non perdiamo la rotta", // 希望这一路别迷了方向
    "Spero che le provviste bastino fino alla prossima tappa", // 希望补给能撑到下一个落脚点
    "Spero che tutti i compagni di viaggio tornino a casa vivi", // 希望同行的人都能活着回去
    "Vorrei mettere sulla mappa tutto ciò che vedo lungo la strada", // 想把沿路看到的都画进地图里
    "Spero di arrivare più lontano dell'ultima volta", // 希望这次能比上次走得更远
    "Vorrei raccontare ai giovani le strade che ho percorso in una vita", // 想把这一生走过的路讲给年轻人听
    "Spero che chi verrà dopo arrivi più lontano di me", // 希望后来的人能走得比我更远
    "Vorrei partire ancora una volta", // 想再出发一次
    "Vorrei fare qualche piccolo affare per avere un po' di paghetta", // 想做个小买卖赚点零花钱
    "Vorrei sapere da dove viene tutto quello che c'è nelle vetrine", // 想知道街上橱窗里的东西都是从哪儿来的
    "Vorrei partire a commerciare come mio zio", // 想像舅舅那样出门做生意
    "Spero di mettere insieme i soldi per cominciare", // 希望能凑到起步的钱
    "Vorrei trovare un socio su cui contare", // 想找一个靠得住的合伙人
    "Spero di non perderci con il mio primo affare", // 希望第一笔生意别赔本
    "Spero che questo grande affare vada in porto", // 希望这笔大买卖能谈成
    "Spero che l'azienda superi quest'anno", // 希望公司能撑过这一年
    "Spero che i conti chiudano in attivo", // 希望账面上能见到盈余
    "Vorrei che chi lavora per me stesse un po' meglio", // 想让手下的人都过得好一点
    "Spero che i miei figli sappiano mandare avanti l'azienda", // 希望儿女能把这份产业守住
    "Vorrei mettere per iscritto l'esperienza di una vita negli affari", // 想把一辈子做生意的经验写下来
    "Vorrei destinare una parte dei soldi a fondare una scuola", // 想拿出一部分钱来办学堂
    "Vorrei vedere il mondo là fuori", // 想去外面看看
    "Vorrei che mamma e papà non litigassero sempre", // 希望爹娘别总是吵架
    "Vorrei fare una cosa che desidero davvero", // 想做一件自己真正想做的事
    "Spero di incontrare qualcuno che mi capisca", // 希望能遇到懂我的人
    "Vorrei andarmene di casa e farmi strada con le mie forze", // 想离开家出去闯一闯
    "Spero che la mia famiglia non debba più preoccuparsi per me", // 希望家里人不用再为我担心
    "Vorrei finire quello che ho tra le mani", // 想把手上这件事做完
    "Spero che quello che faccio aiuti gli altri", // 希望自己做的事能帮到别人
    "Spero che la gente non dimentichi cosa è successo in quegli anni", // 希望人们别忘了那些年发生的事
    "Vorrei tornare a vedere il mio luogo di nascita", // 想回到出生的地方看一看
    "Spero che i miei figli abbiano una vita migliore della mia", // 希望孩子们过得比我好
    "Vorrei restare al cinema per sempre", // 想一直坐在电影院里不出来
    "Vorrei riprendere qualcosa con la macchina fotografica di casa", // 想拿家里的相机拍点东西
    "Vorrei raccontare a tutti i sogni che ho fatto", // 想把做过的梦讲给所有人听
    "Spero di riuscire a girare il mio primo film", // 希望能拍出第一部自己的片子
    "Spero che la sceneggiatura trovi un finanziatore", // 希望剧本能找到人投资
    "Vorrei imparare il mestiere in un vero studio cinematografico", // 想进一家真正的片场学本事
    "Spero di finire le riprese di questo film nei tempi", // 希望这部片子能按时拍完
    "Spero che gli attori entrino tutti nella parte", // 希望演员们都能找到感觉
    "Vorrei girare un film che dica la verità", // 想拍一部说真话的电影
    "Spero che la censura non tagli troppo", // 希望审片时别被剪掉太多
    "Vorrei girare ancora un film che sia davvero mio", // 想再拍一部真正属于自己的电影
    "Spero che i giovani registi girino i film che io non ho saputo fare", // 希望年轻导演能拍出我拍不出的东西
    "Spero che la gente abbia ancora voglia di vedere i vecchi film", // 希望老片子还有人愿意看
    "Vorrei portare nella pittura la mia arte dell'intaglio", // 想把雕花的手艺用到画上
    "Vorrei trovare un manuale di pittura da cui imparare", // 想找一本画谱照着学
    "Spero di riuscire a vivere di pittura", // 希望能靠画画养活自己
  ],
  pats: {
    "lv": "Liv. $1",
    "lvSplash": "Liv. $1",
    "pts": "$1 pt",
    "cards": "$1 {1:carta|carte}",
    "times": "×$1",
    "countX": "×$1",
    "birthplace": "Origine: $1",
    "yearAD": "$1",
    "yearsM": " a. $1 m.",
    "quote": "«$1»",
    "rankOf": "Posizione $1 su $2",
    "rankN": "Posizione $1",
    "peopleN": "$1 {1:persona|persone}",
    "beyond": "Al percentile $1 dell'umanità.",
    "tooEarly": "$1: compare solo intorno al $2.",
    "bornBC": "Nascita: $1 a.C.",
    "born": "Nascita: $1",
    "yearBC": "$1 a.C.",
    "year": "$1",
    "ageY": "$1 {1:anno|anni}",
    "ageYM": "$1 {1:anno|anni} e $2 {2:mese|mesi}",
    "ageM": "$1 {1:mese|mesi}",
    "yearsMonths": " a. $1 m.",
    "collected": "$1 {1:carta|carte} · $2 {2:preferita|preferite}",
    "rankAria": "$1 $2, vedi la classifica della carta",
    "collectedOf": "$1 di $2 {2:carta|carte} · $3 {3:preferita|preferite}",
    "shelfReset": "Rinnovo dello scaffale",
    "goldLv": "Gratis al livello $1",
    "opened": "$1 {1:bustina aperta|bustine aperte}",
    "exporting": "Esportazione delle carte $1 / $2",
    "reading": "Lettura delle carte $1 / $2",
    "checking": "Verifica delle carte $1 / $2",
    "progressNow": "Progressi attuali: $1 {1:carta|carte}, $2 {2:bustina aperta|bustine aperte}, livello $3",
    "progressFile": "Progressi nel file: $1 {1:carta|carte}, $2 {2:bustina aperta|bustine aperte}, livello $3",
    "g_open": "Apri $1 {1:bustina|bustine}",
    "g_cards": "Ottieni $1 {1:carta|carte}",
    "g_level": "Raggiungi il livello $1",
    "g_tier": "Ottieni $1 {1:carta|carte} $2",
    "g_rainbow": "Colleziona tutte e $1 le rarità",
    "g_places": "Colleziona persone di $1 {1:regione|regioni}",
    "g_home": "Colleziona $1 {1:persona|persone} della stessa regione",
    "g_eras": "Colleziona $1 {1:persona|persone} per ciascuna delle cinque epoche",
    "g_old": "Colleziona $1 {1:persona nata|persone nate} prima del 5000 a.C.",
    "g_now": "Colleziona $1 {1:persona nata|persone nate} dopo il 1950",
    "g_roles": "Colleziona $1 {1:mestiere diverso|mestieri diversi}",
    "g_elders": "Colleziona $1 {1:persona vissuta|persone vissute} oltre gli 80 anni",
    "g_century": "Colleziona $1 {1:persona vissuta|persone vissute} oltre i 100 anni",
    "g_babies": "Colleziona $1 {1:bambino|bambini} di meno di 1 anno",
    "g_talents": "Colleziona $1 {1:talento diverso|talenti diversi}",
    "g_gifted": "Ottieni $1 {1:carta|carte} con 3 o più talenti",
    "g_genius": "Ottieni $1 {1:talento|talenti} di grado SSR o superiore",
    "g_peak": "Ottieni $1 {1:carta|carte} con un attributo di grado SSR",
    "g_hex": "Ottieni $1 {1:carta|carte} con tutti e sei gli attributi a 60 o più",
    "g_attr": "Ottieni $1 {1:carta|carte} con $2 di grado R",
    "g_kinds": "Apri bustine di $1 {1:tipo|tipi diversi}",
    "g_ten": "Apri $1 {1:bustina|bustine} da 10 carte",
    "g_gold": "Apri $1 {1:bustina d'oro|bustine d'oro}",
    "g_blue": "Apri $1 {1:bustina|bustine} di tipo raro",
    "g_twin": "Trova 2 o più SR in una stessa bustina $1 {1:volta|volte}",
    "g_hot": "Trova R o superiore in $1 {1:bustina|bustine} di fila",
    "g_dry": "Trova solo N in $1 {1:bustina|bustine} di fila",
    "g_night": "Apri $1 {1:bustina|bustine} tra mezzanotte e le 5",
    "g_dawn": "Apri $1 {1:bustina|bustine} tra le 5 e le 8 del mattino",
    "g_streak": "Apri bustine per $1 {1:giorno|giorni} di fila",
    "g_market": "Riscuoti $1 {1:bustina|bustine} al Mercato",
    "g_refresh": "Rinnova lo scaffale $1 {1:volta|volte}",
    "g_past": "Ricorda $1 {1:vita passata|vite passate}",
    "g_namesake": "Trova $1 {1:omonimo|omonimi}",
    "g_fav": "Aggiungi $1 {1:carta|carte} alle preferite",
    "g_shares": "Condividi carte $1 {1:volta|volte}",
    "g_gifts": "Riscuoti $1 {1:regalo|regali}",
    "g_total": "Ottieni $1 {1:trofeo|trofei}",
    "expGain": "$1 EXP+$2",
    "pastOf": "La vita passata di $1:",
    "packN": "$1 · $2 {2:carta|carte}",
    "rarePack": "Bustina rara $1",
    "pack": "Bustina $1"
  },
  topOf: "1 su {n} in tutta l'umanità",
  attrAria: {"text":"{name}, {score} pt{tier}, al percentile {percent} dell'umanità, vedi la classifica","tier":", grado {tier}"},
  wishMap: [
    "Spero che {0} passi presto, così potrò {1}", // 希望身上的{}早点过去，能{}
    "la tosse/la febbre alta/il mal di schiena/il mal di testa/la ferita alla gamba/l'oppressione al petto/il mal di denti/il raffreddore/la malaria/il mal di pancia/l'eruzione sulla pelle/il dolore alle articolazioni/il congelamento/l'affanno/la dissenteria/la scottatura", // 咳嗽/高烧/腰疼/头疼/腿伤/胸闷/牙疼/风寒/疟疾/肚子疼/疹子/关节疼/冻疮/气喘/痢疾/烫伤
    "sedermi al sole sulla porta di casa/uscire a lavorare senza aiuto/mangiare una ciotola intera/abbracciare il mio bambino/chiacchierare con la mia famiglia/uscire a sgranchirmi le gambe/dormire sonni tranquilli/prendere l'acqua e lavarmi la faccia senza aiuto/andare a vedere il fiume/lavorare come sempre/sedermi a mangiare con tutti/dare una mano in casa/camminare senza che nessuno mi sorregga/andare a trovare i vecchi amici/cantare ancora qualche canzone/godermi il fresco all'ombra di un albero", // 走到门口晒会儿太阳/自己出门干活/吃下一整碗饭/抱一抱孩子/陪家里人说说话/出去走一走/安安稳稳睡一觉/自己打水洗脸/去河边看看/照常干活/跟大家坐在一起吃饭/帮家里做点事/不用人扶着走路/去看看老朋友/再唱几句歌/坐在树荫下乘凉
    "Spero che {0} non mi impedisca più di {1}", // 希望{}别再耽误我{}
    "dormire fino all'alba/lavorare/badare ai bambini/fare lunghi viaggi/fare i miei lavori/mettermi in cammino con gli altri/festeggiare/dare una mano in casa", // 一觉睡到天亮/干活/照看孩子/出远门/做手上的活计/跟大家一起上路/过节/帮家里的忙
    "Spero che un giorno, al risveglio, {0} mi dia un po' di tregua e io possa {1}", // 但愿哪天醒来，{}已经轻一些，我就能{}
    "alzarmi e sgranchirmi le gambe/reggere la ciotola e mangiare senza aiuto/uscire a lavorare/abbracciare forte la mia famiglia/tirarmi su e fare due chiacchiere/dare meno pensieri alla mia famiglia", // 起来走一走/自己端碗吃饭/出门干活/好好抱抱家里人/坐起来说说话/让家里人少操点心
    "Spero che, quando {0}, {1} basti almeno per una visita dal medico", // 希望{}的时候，{}也够看一次病
    "mio figlio ha la febbre/i miei genitori si ammalano/qualcuno in casa si ammala/i nonni stanno male/sono io ad ammalarmi/a mio figlio viene l'eruzione/mio figlio si fa male cadendo/mi prendo un malanno col freddo/arriva la peste/mi faccio male al lavoro", // 孩子发烧/爹娘病倒/家里有人生病/老人犯病/我自己病倒/孩子出疹子/孩子摔伤/天冷染上风寒/闹瘟疫/干活受了伤
    "il denaro che ho in mano/il risparmio di famiglia/quel poco che ho messo da parte/la paga di questo mese/il ricavato del grano/il denaro che ho addosso/il denaro in fondo al baule/il denaro preso in prestito", // 手里的钱/家里的积蓄/攒下的那点钱/这个月的工钱/卖粮的钱/身上带的钱/压箱底的钱/借来的钱
    "Vorrei trovare un medico fidato per {0}, {1}", // 想给{}找个靠得住的大夫，{}
    "mio padre/mia madre/mio figlio/la mia dolce metà/la nonna/il nonno/la mia sorellina malata/gli anziani di casa", // 爹/娘/孩子/老伴/奶奶/爷爷/生病的妹妹/家里的老人
    "costi quel che costi/anche se dovessi fare tanta strada/senza più dover chiedere aiuto a destra e a manca/senza più farci truffare/per alleviare le sofferenze/e avere qualcuno a cui rivolgersi in futuro/uno che guarisca alla prima visita/e i soldi li metterò da parte un po' alla volta", // 花多少钱都行/哪怕要走很远的路/不用再到处求人/别再被人骗了钱/让病人少受点罪/以后有个照应/看一次就能看好/钱我慢慢攒
    "Spero che {0} passi in fretta, così potrò {1}", // 希望{}赶紧好，好让我{}
    "la tosse/la febbre/il mal di pancia/il bruciore al ginocchio sbucciato/il mal di gola/l'eruzione sulla pelle/il mal di denti/il dolore alla caviglia slogata/questa malattia/la congiuntivite", // 咳嗽/发烧/肚子疼/摔破的膝盖/嗓子疼/身上的疹子/牙疼/扭伤的脚/这场病/红眼病
    "uscire a giocare/giocare a nascondino con gli amici/andare a pescare al fiume/arrampicarmi sugli alberi/correre più veloce di tutti/uscire con i grandi/aiutare in casa/andare a vedere la festa/mangiare qualcosa di buono/smettere di prendere quella medicina amara/dormire bene/andare a raccogliere frutti nel bosco", // 出去玩/跟小伙伴捉迷藏/到河边捉鱼/爬树/跑得比谁都快/跟着大人出门/帮家里干活/去看热闹/吃好吃的/不用再喝苦药/睡个好觉/去林子里捡果子
    "Vorrei {1} con {0} ancora una volta", // 想和{}再{}
    "i miei genitori/la persona che amo/i bambini/i miei fratelli/la mia dolce metà/i nonni/la nonna/il mio migliore amico/tutta la famiglia/il mio maestro", // 爹娘/爱人/孩子们/兄弟姐妹/老伴/爷爷奶奶/外婆/好朋友/一家人/师父
    "condividere un pasto/chiacchierare in pace/festeggiare una ricorrenza/guardare l'alba/fare una passeggiata/stare al sole/lavorare nei campi/cantare una canzone/passare una notte intorno al fuoco/andare a raccogliere frutta/parlare fino a mezzanotte/tornare al paese/ridere a crepapelle/parlare a cuore aperto/piantare un albero/preparare da mangiare", // 一起吃顿饭/坐在一起说说话/一起过个节/一起看一次日出/出门走走/一起晒晒太阳/一块儿干活/一起唱支歌/围着火堆坐一晚/一起去摘果子/聊到半夜/一起回趟老家/笑成一团/说说心里话/一起种下一棵树/一起做一顿饭
    "Spero che il cielo protegga sempre {0} e che in futuro si possa ancora {1} insieme", // 希望{}一直平安，往后还能{}
    "Spero che {0} vivano più a lungo di me e trovino ancora il tempo di {1} con me", // 愿{}都活得比我久，有空还能和我{}
    "i bambini/i nipotini/i miei fratellini/i miei allievi/i giovani intorno a me/i miei figli/i nipoti/i miei discepoli/i miei nipoti", // 孩子们/孙子孙女/弟弟妹妹/我的学生们/身边的年轻人/儿女/外孙们/徒弟们/侄子侄女
    "Spero di vivere ancora qualche anno per vedere con i miei occhi {0}", // 希望自己能多活些年，亲眼看到{}
    "la nascita di mio nipote/le nozze di mio figlio/il giorno di un buon raccolto/la fine della guerra/mio figlio diventare adulto/la nascita di un pronipote/la casa nuova della famiglia/il ritorno di mio figlio partito lontano/le nozze di mia figlia/tempi di pace/la prossima annata buona/la mia nipotina imparare a parlare/i miei figli vivere bene/il mio paese cambiare volto/il ritorno di chi è partito/il vecchio albero fiorire ancora una volta/le nozze di mio nipote/tutta la famiglia riunita", // 孙子出生/孩子成家/丰收的那一天/战争结束/孩子长大成人/重孙出世/家里盖起新房/出门的儿子回来/女儿出嫁/太平日子/下一个好年景/孙女学会说话/孩子们都过上好日子/家乡变个样/远行的人回来/老树再开一次花/孙子娶亲/一家人团团圆圆
    "Spero di arrivare a tarda età, con {0} sempre {1}", // 希望自己能活到很老，{}也一直{}
    "la mia famiglia/la persona che amo/i miei amici/i miei figli/la mia dolce metà/le persone care", // 家里人/爱人/朋友们/孩子们/老伴/身边的人
    "accanto/in salute/al sicuro/vicino a me/lontano dalle malattie/col sorriso/a pancia piena/dalla mia parte", // 都在/好好的/平平安安/陪着我/不生病/有说有笑/不挨饿/记得我
    "Spero che {0} resti sempre accanto a me e che possiamo ancora {1} insieme", // 希望{}永远在我身边，还能陪我{}
    "la mamma/il papà/la nonna/il nonno/mia sorella maggiore/mio fratello maggiore", // 娘/爹/奶奶/爷爷/姐姐/哥哥
    "giocare/sussurrare segreti/dormire/giocare a nascondino/guardare le stelle/andare al fiume/mangiare/cantare/fare lunghe camminate/crescere/festeggiare/fare castelli di sabbia", // 玩/说悄悄话/睡觉/捉迷藏/看星星/去河边/吃饭/唱歌/走很远的路/长大/过节/堆沙子
    "Spero che {0}, così a casa tutti potranno mangiare {1}", // 希望{}，家里每个人都能吃上{}
    "quest'anno sia un'annata buona/le piogge arrivino in tempo/questa volta si prenda una grossa preda/in questa stagione non arrivino calamità/nel fiume torni tanto pesce/l'inverno non sia troppo lungo/chi è partito torni carico di cibo/nel bosco ci sia tanta frutta/sul monte crescano bene le erbe selvatiche/la vita si faccia un po' meno dura", // 今年的年景好/雨水来得及时/这回能打到大猎物/这一季不闹灾/河里的鱼多起来/冬天别太长/出去的人满载而归/林子里的果子结得多/山上的野菜长得好/日子再宽裕一点
    "un pasto caldo/un po' di carne/a sazietà/un pesce arrosto/frutta dolce/una zuppa calda/una ciotola di pappa/un uovo/una focaccia di grano nuovo/carne arrosto", // 热饭/一口肉/饱饭/一条烤鱼/甜果子/热汤/一碗粥/一个蛋/新粮做的饼/烤肉
    "Vorrei mettere da parte {0} per sfamare anche {1}", // 想留一点{}，好让{}也能吃饱
    "un po' del cibo di oggi/un po' di carne secca/qualche focaccia già cotta/un po' di pesce essiccato/un po' della frutta raccolta/il grano risparmiato", // 今天的饭/干肉/烤好的饼/晒干的鱼/采来的果子/省下的粮食
    "i miei fratellini/mamma e papà/i bambini/la nonna malata/il papà partito lontano/mio fratello maggiore che torna tardi/i bambini dei vicini/mia sorella maggiore che aspetta un bambino/il nonno anziano/un amico affamato", // 弟弟妹妹/爹娘/孩子们/生病的奶奶/出远门的爹/晚回来的哥哥/邻居家的孩子/怀着孩子的姐姐/年纪大的爷爷/饿着肚子的朋友
    "Spero di trovare {1} prima che {0}", // 希望在{}之前，能找到{}
    "faccia buio/piova/arrivi l'inverno/cada la neve/escano le bestie feroci/arrivi il freddo/si alzi il vento forte/il fiume si ingrossi/le gambe non mi reggano più/i bambini crollino dalla stanchezza", // 天黑/下雨/入冬/雪落下来/野兽出来/天变冷/大风来/河水上涨/走不动/孩子累倒
    "una grotta per ripararmi dalla pioggia/una parete di roccia al riparo dal vento/legna asciutta/un posto per la notte/un accampamento vicino all'acqua/un pendio più alto/pelli abbastanza spesse/erba secca per il fuoco/rami per costruire un riparo/i compagni che si sono persi/la strada per l'accampamento/uno spiazzo pianeggiante", // 一个能躲雨的山洞/避风的石崖/干的柴火/过夜的地方/一处有水的营地/高一点的坡地/够厚的兽皮/生火用的干草/搭棚子的树枝/走散的同伴/回营地的路/一块平整的空地
    "Vorrei andare a vedere {0} e al ritorno condividere con {1} tutto quello che ho visto", // 想去看看{}，回来把见到的都讲给{}听
    "cosa c'è oltre la montagna/dove finisce il fiume/il mare/la montagna che fuma/la foresta lontana/dove volano gli uccelli/dove tramonta il sole/il nord ghiacciato/le altre tribù/la grande prateria", // 山那边/河的尽头/大海/冒烟的山/远处的森林/鸟飞去的地方/太阳落下的地方/结冰的北边/别的部落/大草原
    "i bambini/gli anziani della tribù/mamma e papà/i miei fratellini/tutti/i compagni/chi resta a guardia dell'accampamento/i miei figli/la persona che amo/la nonna", // 孩子们/族里的老人/爹娘/弟弟妹妹/大家/同伴们/守营地的人/我的孩子/心上人/奶奶
    "Spero che {0} arrivi in tempo, così {1} in casa ci sarà ancora da mangiare", // 希望{}赶得上，到了{}家里还有粮
    "la pioggia/il raccolto d'autunno/la semina/il grano nuovo/il riso precoce/l'aratura di primavera/questa pioggia/la mietitura/il nuovo raccolto/il raccolto della prossima stagione", // 雨水/秋收/播种/新麦/早稻/春耕/这场雨/收割/新谷/下一季的收成
    "d'inverno/a inizio primavera/quando il vecchio raccolto è finito e il nuovo non è ancora maturo/quando la neve chiude i passi/per la festa/la prossima estate/nella fame di primavera/a quest'ora l'anno prossimo", // 冬天/开春/青黄不接的时候/大雪封山的时候/过节的时候/明年夏天/春荒/来年这个时候
    "Vorrei finire {1} prima che {0}, così quest'anno metteremo da parte più provviste", // 想在{}之前做完{}，今年好多留些口粮
    "piova/faccia buio/cambi il tempo/arrivi la stagione delle piogge/il fiume si ingrossi/arrivi il giorno di mercato/arrivi l'esattore dell'affitto/faccia troppo caldo/passi la stagione giusta/torni il papà", // 下雨/天黑/变天/雨季/河水涨起来/集日/收租的人来/天太热/节气过去/爹回来
    "l'aratura/la semina di primavera/il trapianto del riso/la sarchiatura dei campi/l'irrigazione/la mietitura del grano/la trebbiatura/l'essiccazione del grano/la riparazione degli argini/lo scavo dei canali/la tosatura delle pecore/la raccolta della frutta", // 翻地的活/春播/插秧/田里的除草/浇地的活/割麦/打谷/晒粮/修田埂的活/挖渠的活/剪羊毛的活/摘果子的活
    "Vorrei {0}, così potrò {1}", // 想{}，这样就能{}
    "accettare più lavori/vendere bene la stoffa che tesso/andare a lavorare in città/aprire una piccola bottega/mettere da parte ogni giorno gli spiccioli/allevare qualche maiale in più/imparare un mestiere/fare un viaggio con una carovana/portare la verdura dell'orto al mercato/scaricare merci al porto/lavorare a giornata/pescare di più per vendere il pesce/trovare un lavoro pagato meglio/farmi restituire i soldi che mi devono", // 多接几份活/把织的布卖个好价/去城里做工/开个小铺子/把每天的零钱攒下来/多养几头猪/学一门手艺/跟着商队跑一趟/把地里的菜挑去卖/去码头扛活/给人家做帮工/多打些鱼去换钱/换个工钱高的活/把别人欠的账要回来
    "costruire una casa nuova per la famiglia/mandare i bambini a scuola/comprare le medicine a mamma e papà/saldare i debiti/fare un matrimonio come si deve/comprare un pezzo di terra tutto mio/comprare scarpe nuove ai bambini/avere un po' di carne per la festa/smettere di dipendere dagli altri/mettere insieme una dote/comprare un bue/aggiustare il tetto che gocciola/fare vestiti nuovi ai vecchi di casa/risparmiare qualcosa per gli anni di magra/mandare i bambini a bottega/sfamare tutta la famiglia", // 给家里盖间新房/让孩子去念书/给爹娘买药/还清欠债/办一场像样的婚事/置一块自己的地/给孩子买双新鞋/过节割一块肉/不再看人脸色/攒够嫁妆/买一头牛/修好漏雨的屋顶/给老人做身新衣/存点钱防着荒年/送孩子去学手艺/让全家吃饱饭
    "Spero di avere qualche soldo in più: se riuscirò davvero a risparmiare, la prima cosa che farò sarà {0}", // 希望手头宽裕一点，真攒下钱来，头一件事就是{}
    "comprare vestiti pesanti a mamma e papà/aggiustare il tetto/saldare i debiti/comprare dei dolci ai bambini/comprare un bue per arare/offrire a tutti un buon pasto/comprare un letto nuovo/farmi un paio di scarpe nuove/andare dal medico/riscattare le cose date in pegno/comprare qualche mobile decente/tornare a vedere il mio paese", // 给爹娘买件厚衣裳/把屋顶修好/还上欠的钱/给孩子买糖/买一头耕牛/请大家吃顿好的/添一张新床/给自己做双新鞋/去看一次大夫/把当掉的东西赎回来/买几件像样的家什/回老家看看
    "Vorrei affinare {0} fino a {1}", // 想把{}练得更熟，做到{}
    "il mio lavoro/la tessitura/il lavoro del fabbro/la falegnameria/l'intreccio dei cesti/la mia cucina/il cucito/la guida del carro/il far di conto/la cottura della ceramica/la guida della barca/l'arte di fare il vino/l'arte di tirare su muri/la mia abilità nel riparare le cose/la tintura", // 手上的活/织布/打铁/木工/编筐/做饭的手艺/针线活/赶车/算账/烧陶/撑船/酿酒/砌墙的手艺/修东西的本事/染布
    "non sbagliare neanche a occhi chiusi/ottenere l'approvazione del maestro/far venire tutti da me/fare in un giorno il lavoro di due/sentire tutti lodare ciò che faccio/poter prendere degli apprendisti/non dover più rifare nulla/lavorare in fretta e bene/farmi un nome nel mestiere/mantenerci tutta la famiglia/superare tutti in precisione/fare bella figura in ogni cosa", // 闭着眼睛也不出错/让师父点头/别人都来找我/一天做完两天的活/做出来的东西人人夸/能带徒弟/不用再返工/又快又好/在这一行站稳脚跟/靠它养活一家人/比谁都细致/样样拿得出手
    "Vorrei riuscire con le mie sole forze a {0}, così in futuro {1}", // 想靠自己的力气{}，以后{}
    "costruire una casa/riportare a casa in spalla un compagno ferito/mantenere la famiglia/catturare una grossa preda/prendermi sulle spalle il peso della casa/spostare il masso davanti alla porta/costruire un ponte/scavare un pozzo/tagliare abbastanza legna per l'inverno/portare il grano oltre la montagna", // 盖一间房/把受伤的同伴背回家/养活一家人/打到一头大猎物/挑起家里的担子/搬走门口的大石头/搭一座桥/挖一口井/砍够过冬的柴/背着粮食翻过山
    "non dovrò chiedere niente a nessuno/i miei vivranno tranquilli/nessuno mi guarderà più dall'alto in basso/i miei figli avranno su chi contare/non avrò paura della vecchiaia/reggerò anche i giorni più duri/mamma e papà staranno tranquilli/parlerò a testa alta/tutti si fideranno di me", // 谁也不用求/让家里人过得踏实/不再被人小看/孩子们有个靠山/老了也不慌/再难的日子也能扛/让爹娘放心/说话有底气/大家都信得过我
    "Vorrei tornare {0} e {1}", // 想回{}，{}
    "al mio paese/nel villaggio della mia infanzia/nel mio luogo di nascita/nella vecchia casa sul fiume/dove vivevano i nonni/al paese oltre la montagna/nella mia terra/a casa della nonna/nella via della mia infanzia/nel cortile della mia infanzia/al villaggio di pescatori sul mare/nella casa degli avi/nella valle dove vivevo un tempo", // 老家/小时候住的村子/出生的地方/河边的老屋/爷爷奶奶住过的地方/山那边的家乡/故乡/外婆家/长大的那条街/小时候的院子/海边的渔村/祖屋/从前住的山谷
    "vedere il vecchio albero/bere ancora l'acqua di quel pozzo/ritrovare i vecchi vicini che ci sono ancora/restarci qualche giorno/mangiare un piatto di casa/ripercorrere le vecchie strade di un tempo/sistemare la dimora di famiglia/chiacchierare con gli amici d'infanzia/passare un pomeriggio sulla soglia di casa/girare un po' dappertutto/portarci i bambini a conoscere la casa/risentire il dialetto di casa", // 看看那棵老树/再喝一口那里的井水/见见还在的老邻居/好好住上几天/吃一顿家乡饭/走一走小时候的路/把旧屋收拾干净/跟儿时的伙伴说说话/在门口坐一下午/到处转一转/带孩子去认认门/听一听家乡话
    "Spero di avere ancora l'occasione di tornare {0}, e questa volta poter {1}", // 希望还有机会回一趟{}，这次能{}
    "Vorrei andare {0}, {1}", // 想去{}，{}
    "dove il grande fiume sfocia nel mare/al mare/dove c'è tanta gente e tanta vita/lontano lontano/oltre la montagna/nella terra santa di cui parla la gente/al caldo del sud/nella terra di cui mi hanno parlato/dove nevica/nei luoghi delle storie", // 大河入海的地方/海边/人多热闹的地方/很远很远的地方/山的那一边/人们说的圣地/南边暖和的地方/别人说起过的那片土地/下雪的地方/故事里说的地方
    "per vedere come vive la gente/per aprire gli occhi sul mondo/per fare esperienza/per vedere se è davvero come dicono/per riportare qualche curiosità/e chissà, magari metterci radici/anche solo per un giorno/anche solo per dare un'occhiata e tornare/per battere strade nuove/finché sono giovane", // 看看那里的人怎么过日子/开开眼界/见见世面/看看是不是真像别人说的那样/带一点新奇玩意回来/说不定能在那里安家/哪怕只待一天也好/看一眼就回来/走一走从没走过的路/趁年轻出去闯闯
    "Vorrei imparare a {0}, così un giorno potrò {1}", // 想学会{}，以后就能{}
    "leggere/scrivere lettere/fare i conti/curare i malati/riconoscere le erbe/fare le reti da pesca/far nascere i bambini/leggere le stelle/parlare la lingua dei forestieri/costruire barche/riparare la ruota ad acqua/cucire vestiti/lavorare il ferro/cavalcare/costruire case", // 认字/写信/算账/看病/认草药/织渔网/接生/看星象/说外地话/造船/修水车/做衣裳/打铁/骑马/修房子
    "decidere da me/evitare di farmi imbrogliare/insegnarlo ai miei figli/dare una mano alla gente del villaggio/guadagnarmi da vivere/andare ovunque senza paura/far faticare meno la mia famiglia/cercare fortuna più lontano/farmi rispettare/lasciare ai posteri ciò che so/prendere qualche apprendista/mantenermi da me/aiutare gli altri nei loro guai/dipendere meno dagli altri", // 自己拿主意/不被人骗/教给孩子/帮上村里人的忙/靠它过日子/走到哪里都不怕/让家里人少吃点苦/去更远的地方闯闯/被人看得起/把知道的东西留给后人/收几个徒弟/自己养活自己/替别人排忧解难/少求人
    "Spero che qualcuno noti la mia bravura {0}, così potrò {1}", // 希望有人看出我{}的本事，好让我{}
    "nel tessere/nel coltivare la terra/nel lavorare il ferro/in cucina/nei conti/nel canto/nel cucito/in falegnameria/nell'allevare il bestiame/nel riconoscere le erbe/nel raccontare storie/nel cavalcare", // 织布/种地/打铁/做饭/算账/唱歌/做针线/木工/养牲口/认草药/讲故事/骑马
    "farmi finalmente prendere sul serio/guadagnare qualcosa in più/diventare maestro nel mio mestiere/avere voce in capitolo nel villaggio/farmi chiamare quando c'è bisogno/prendere un apprendista/ricevere un complimento/trovare un lavoro migliore/rendere orgogliosa la mia famiglia", // 不再被人看轻/多挣一份工钱/当个师傅/在村里说得上话/被人请去帮忙/收个徒弟/得一句夸奖/换一份好活计/让家里人脸上有光
    "Vorrei, {0}, vivere {1}", // 想在{}以后，过上{}的日子
    "dopo aver cresciuto i figli/dopo aver superato questi tempi duri/quando sarà finita questa guerra/finita questa stagione di lavoro/quando non avrò più forze per lavorare/dopo il trasloco in un posto più quieto/dopo aver fatto ciò che devo/dopo aver superato quest'inverno/dopo aver insegnato il mestiere ai giovani/quando i figli avranno messo su famiglia/dopo aver lasciato questo posto pieno di guai/quando sarà passata questa bufera", // 把孩子拉扯大/熬过这段苦日子/这场仗打完/忙完这一季/干不动活/搬到安静的地方/把该做的事做完/熬过这个冬天/把本事传给后辈/孩子成家/离开这个是非之地/这阵风波过去
    "giorni tranquilli/senza dover compiacere nessuno/guardando i fiori sbocciare e sfiorire/senza che nessuno mi disturbi/una vita semplice/dormendo ogni notte fino all'alba/senza pensare al pane e ai vestiti/in santa pace/senza fretta/senza più paure/guardando le nuvole al sole/accanto a tutta la mia famiglia", // 安安静静/不用看人脸色/闲看花开花落/没人打扰/平平淡淡/每天一觉睡到天亮/不愁吃穿/清清闲闲/不慌不忙/不再提心吊胆/看看云晒晒太阳/守着一家老小
    "Vorrei crescere in fretta per {0} e poter {1}", // 想快点长大，好{}，也能{}
    "aiutare papà nel lavoro/proteggere i miei fratellini/uscire senza i grandi/andare a caccia con i grandi/essere forte come mio fratello maggiore/mantenermi da me/sollevare l'ascia grande/portare le pecore al pascolo sul monte/andare per mare con i grandi/aiutare la mamma in casa/andare in posti lontani/avere tanto coraggio", // 帮爹干活/保护弟弟妹妹/自己出门/跟大人去打猎/像哥哥一样厉害/自己养活自己/拿得动大斧头/赶着羊上山/跟着大人出海/替娘分担家务/去很远的地方/当个勇敢的人
    "smettere di sentirmi dire che non sono ancora grande/rendere felici mamma e papà/mangiare tutto quello che voglio/andare a letto tardi/decidere da me/proteggere la mia famiglia/insegnare tante cose ai miei fratellini/vedere il mondo là fuori/farmi tanti amici/farmi ubbidire da tutti", // 不再被人当小孩/让爹娘高兴/想吃什么就吃什么/晚上不用早早睡觉/自己做主/保护家里人/教弟弟妹妹本事/去看看外面/交很多朋友/让大家都听我的
    "Vorrei {1} con {0} e non dover tornare subito a casa", // 想和{}一起{}，最好不用马上回家
    "gli amici/i bambini dei vicini/i miei fratelli grandi/il mio fratellino/mia cugina/i bambini del villaggio/il mio migliore amico/mio cugino", // 小伙伴们/邻居家的孩子/哥哥姐姐/弟弟/表姐/村口的孩子们/最好的朋友/表哥
    "giocare con l'acqua al fiume/acchiappare libellule/arrampicarmi sugli alberi/giocare a nascondino/fare torte di fango/correre su per la collina/raccogliere sassi belli/guardare le formiche che traslocano/saltare la corda/imitare il verso degli uccelli/saltare nelle pozzanghere sotto la pioggia/cogliere frutti selvatici", // 去河边玩水/捉蜻蜓/爬树/玩捉迷藏/堆泥巴/跑到山坡上/捡好看的石头/看蚂蚁搬家/跳绳/学鸟叫/在雨里踩水坑/摘野果
    "Vorrei capire bene {0} e poi provare a {1}", // 想把{}学明白，再试着{}
    "questa macchina/le lingue straniere/la contabilità/il lavoro dell'elettricista/come si ripara una bicicletta/la fotografia/la macchina da cucire/la dattilografia/come si leggono i disegni tecnici/i nuovi metodi di coltivazione/i segreti del commercio/il tornio/come si manda un telegramma/il primo soccorso", // 这台机器/外语/记账/电工的活/修自行车/照相/缝纫机/打字/看图纸/新式种地的法子/做买卖的门道/车床/发电报/急救
    "trovare un lavoro migliore/mettere su un negozietto tutto mio/insegnarlo ai bambini di casa/prendere un diploma/tentare la fortuna in una grande città/fare qualche lavoretto/dare una mano ai vicini/guadagnare di più/riparare da me le cose di casa/prendere un apprendista/cambiare mestiere/combinare qualcosa di buono/rendere più leggero il peso di mamma e papà/lasciare questo posto così piccolo", // 找份更好的工作/自己开个小店/教给家里的孩子/考个证书/去大城市闯闯/接些零活/帮邻居的忙/多挣一些钱/自己修好家里的东西/带个徒弟/换个行当/做出点名堂/给爹娘减轻负担/走出这个小地方
    "Vorrei vedere con i miei occhi {0}, e quel giorno voglio {1}", // 想亲眼看到{}，到那天我要{}
    "il treno arrivare fin qui/la corrente elettrica in ogni casa/tutti i bambini andare a scuola/il nuovo ponte finito/i grattacieli in città/un aereo volarmi sopra la testa/la fine dei giorni di guerra/mio figlio diventare qualcuno/l'acqua corrente nel villaggio/i paesi al di là del mare/mio figlio entrare all'università/la nascita di mio nipote", // 火车开到我们这里/家家都通上电/孩子们都能上学/新桥修好/城里盖起高楼/飞机从头顶飞过/打仗的日子过去/孩子长大成才/村里通上自来水/大海那边的国家/孩子考上大学/自己的孙子出生
    "portare tutta la famiglia/stare in prima fila/imprimermelo bene nella memoria/festeggiare come si deve/dirlo a tutti/mettermi il vestito più bello/scattare una foto per ricordo/offrire un pranzo ai vicini/cucinare qualcosa di buono per la famiglia/andarlo a dire sulla tomba di mamma e papà/ridere di gusto", // 带上全家人/站在最前面/好好记住这一天/好好庆祝一下/告诉每一个人/穿上最好的衣服/拍张照片留着/请邻居们吃顿饭/给家里人做顿好吃的/去爹娘坟前说一声/痛痛快快笑一场
    "Finché ho ancora forze, vorrei {0} e poi {1}", // 趁还有力气，想{}，再{}
    "tornare a vedere il mio paese/sistemare la vecchia casa/insegnare il mestiere a mio nipote/andare a trovare mia figlia sposata lontano/preparare tutto per il mio funerale/rivedere i vecchi amici/aggiornare l'albero genealogico/andare in un luogo santo/coltivare l'orto ancora per una stagione/raccontare ai nipoti i tempi andati/ricambiare i favori ricevuti/vedere il mare ancora una volta", // 回老家看一看/把老屋修一修/把手艺教给孙子/去看看远嫁的女儿/给自己准备好后事/见见老朋友/把家谱续上/去一趟圣地/再种一季菜/给孙子讲讲从前的事/把欠的人情还上/去看一次海
    "riposare in pace/stare di più con i figli/fare qualche buon pasto/stare al sole/togliermi un pensiero/parlare con la mia dolce metà/non pensare più a niente/vedere i nipoti appena nati/lasciare in ordine le cose di casa/girare un po'/fare una bella dormita", // 安心地歇着/多陪陪孩子们/好好吃几顿饭/晒晒太阳/了却一桩心事/跟老伴说说话/什么都不想了/看看新出生的孙辈/把家里的事交代清楚/到处走走/好好睡一觉
    "{0} {1}", // {}{}
    "Vorrei/Non vedo l'ora di/Spero di poter/Vorrei solo/Voglio soltanto/Mi auguro di/Magari potessi", // 想/盼着/希望能/只想/就想/愿能/但愿能
    "guarire da questa febbre/smettere di tossire/dormire una notte tranquilla/rimettermi in forze/alzarmi presto dal letto/camminare con più scioltezza/far guarire in fretta questa ferita/liberarmi di questo mal di testa/mangiare senza stare male/far passare questo dolore/riprendere fiato/tornare a camminare bene/lasciarmi alle spalle questa malattia/rimettermi in piedi/avere la forza di lavorare/superare questa malattia/guarire presto/soffrire un po' meno", // 退烧/不再咳嗽/睡个安稳觉/把身子骨养结实/早点下床/走路利索些/让伤口快点长好/不再头疼/吃得下饭/止住这阵疼/喘上一口顺气/好好走路/摆脱这场病/重新站起来/有力气干活/熬过这场病/早日康复/少受些病痛
    "pagarmi un medico/comprarmi le medicine/permettermi le cure/procurare buone medicine a mamma e papà/trovare un medico di fiducia/avere qualcuno che mi curi quando mi ammalo/trovare un buon medico per mio figlio/mettere da parte i soldi per il medico/riposare quando sto male invece di stringere i denti/vivere più vicino a un medico/curare bene i miei familiari malati/tenere qualche medicina in casa/riposare qualche giorno quando mi ammalo/risparmiare sofferenze ai malati/restare accanto a chi sta male/imparare ad assistere i malati/smettere di preoccuparmi del prezzo delle medicine/portare chi sta male da un medico in città", // 请得起大夫/买得起药/看得起病/给爹娘抓几副好药/找到靠得住的大夫/病倒时有人照看/给孩子请个好大夫/攒下看病的钱/病了不用硬扛/离大夫近一点/照顾好生病的家人/在家里备些药/病了好好歇几天/让病人少受罪/守在病人身边/学会怎么照顾病人/不为药钱发愁/送病人去城里看病
    "stare con la mia famiglia/invecchiare con la persona che amo/tenere unita la famiglia/restare accanto a mamma e papà/veder crescere i miei figli/invecchiare accanto alla mia dolce metà/vedere spesso gli amici/vedere la mia famiglia ogni giorno/non separarmi mai dai miei cari/aspettare il ritorno di chi è partito/mettere su casa con la persona che amo/riunire la famiglia intorno alla tavola/ritrovare i parenti perduti/ritrovarmi spesso con i miei fratelli/passare tutta la vita con la mia famiglia/fare compagnia alla persona che amo/prendermi cura di questa casa/rivedere ancora una volta i parenti lontani", // 和家人待在一起/跟爱人白头到老/一家人不分开/守在爹娘身边/陪孩子长大/和老伴相守到老/跟朋友常来常往/每天见到家里人/不和亲人分离/等出远门的人回来/和心上人成个家/一家人围在一起吃饭/把走散的亲人找回来/和兄弟姐妹常聚/跟家人过完这辈子/陪着爱人/守着这个家/再见一面远方的亲人
    "veder crescere i bambini sani e salvi/vedere mamma e papà arrivare a cent'anni/tenere la mia famiglia lontana dalle malattie/salvare la vita a tutta la famiglia/proteggere i più piccoli di casa/tenere i bambini lontani dalle disgrazie/dare a mamma e papà una vecchiaia serena/far passare l'inverno alla famiglia senza danni/risparmiare ai bambini le sofferenze/tenere con me tutta la mia famiglia/proteggere la famiglia da questa epidemia/portare i bambini in un posto sicuro/proteggere la famiglia dalla guerra/rivedere a casa sano e salvo chi è partito/tenere i bambini sazi e al caldo/vegliare su tutti i miei cari/dare meno pensieri ai vecchi di casa/veder crescere i miei nipoti", // 看着孩子们平安长大/让爹娘长命百岁/让家人不受病痛/保住全家人的命/护好家里的小的/让孩子们躲过灾祸/让爹娘安度晚年/让全家平安过冬/让孩子别受苦/让家里人一个都不少/让家人躲过这场瘟疫/把孩子们送到安全的地方/护着家人躲过战乱/让出门的人平安回来/让孩子们吃饱穿暖/守护好家里每一个人/让老人少操心/看着孙辈们长大
    "vivere tanto, tanto a lungo/vivere fino a vedere la casa piena di nipoti/superare i cent'anni/restare in gamba anche in vecchiaia/vivere altri vent'anni/vivere fino a veder crescere i nipoti/arrivare a cent'anni/vivere fino a tarda età/vivere più a lungo di tutti/vivere fino ad avere i capelli bianchi/vedere come sarà il futuro/vedere ancora qualche primavera/vivere fino a tempi migliori/camminare e correre anche in vecchiaia/vivere finché non mi cadranno i denti/continuare a guardare questo mondo/vivere finché le gambe mi reggono/vivere ancora qualche anno", // 活得长长久久/活到儿孙满堂/活过一百岁/老了也硬硬朗朗/再活二十年/活着看到孙子长大/长命百岁/一直活到老/活得比谁都长/活到白发苍苍/看到更远的将来/再多看几个春天/活着等到好日子/老了还能走能跑/活到牙齿掉光/一直看着这个世界/一直活到走不动路/多过几个年头
    "mangiare a sazietà/fare un pasto caldo/mangiare carne ogni giorno/non patire più la fame/sfamare la mia famiglia/superare la carestia/mettere da parte grano per l'inverno/fare un buon pasto/assaggiare il grano nuovo/raccogliere più grano/avere qualcosa da mangiare/mangiare una fetta di torta dolce/avere da mangiare a ogni pasto/non far patire la fame ai bambini/riempire un orcio di grano/bere una ciotola di zuppa calda/mangiare un pollo arrosto/avere sempre qualcosa in pentola", // 吃顿饱饭/吃上一口热饭/天天有肉吃/不再饿肚子/让家里人吃饱/熬过荒年/囤够过冬的粮/吃一顿好的/尝一口新粮/多打些粮食/有口饭吃/吃上一块甜饼/顿顿有饭吃/让孩子们别挨饿/攒下一缸粮食/喝上一碗热汤/吃上一只烤鸡/让锅里常有吃的
    "avere un posto dove stare/vivere in un posto più caldo/trovare riparo dalla pioggia/costruire una casa solida/dormire all'asciutto/avere una casa tutta mia/superare quest'inverno/dormire accanto al fuoco stanotte/trovare un rifugio sicuro/avere una coperta pesante/smettere di dormire all'aperto/riparare il tetto/trasferirmi in una casa più grande/passare la notte al sicuro dalle bestie feroci/trovare acqua pulita/vivere più vicino all'acqua/avere un angolo al riparo dal vento/vivere con tutta la famiglia sotto lo stesso tetto", // 有个安身的地方/住得暖和些/找到躲雨的地方/盖一间结实的房子/睡在干燥的地方/有个自己的家/熬过这个冬天/在火堆边睡一晚/找到安全的落脚处/有一床厚被子/不再露宿野外/把屋顶补好/搬进宽敞些的屋子/躲开野兽过一夜/找到干净的水源/住得离水近一点/有个挡风的角落/全家住在一起
    "viaggiare lontano/vedere cose mai viste/vedere il mare/scoprire cosa c'è oltre le montagne/vedere come vive la gente altrove/girare il mondo/intravedere il futuro/vedere con i miei occhi i luoghi delle leggende/partire lontano con tutti gli altri/salire sulla montagna più alta/vedere dove finisce il fiume/andare dove nessuno è mai stato/conoscere gente diversa/guardare l'alba sul mare/scoprire quanto è grande il cielo/lasciare il posto della mia infanzia/vedere cose nuove/vivere una vita diversa da questa", // 走到很远的地方/见识没见过的东西/看一看大海/知道山那边有什么/看看别处的人怎么生活/走遍四方/看一眼将来的样子/亲眼看看传说中的地方/跟着大家去远方/登上最高的山/看到河流的尽头/去没人去过的地方/见见不一样的人/看海上的日出/知道天有多大/走出生我养我的地方/看到新鲜的东西/过上跟现在不一样的日子
    "guadagnare di più/mettere da parte qualcosa/saldare i debiti/smettere di preoccuparmi dei soldi/dare un po' di respiro alla mia famiglia/avere dei soldi tutti miei/guadagnare abbastanza per costruire una casa/ricavare qualcosa in più dalle mie merci/fare qualche piccolo affare/trovare un lavoro pagato meglio/mandare soldi a casa/fare una piccola fortuna/risparmiare per la vecchiaia/vendere la mia roba a buon prezzo/ricevere la paga che mi spetta/vivere un po' più comodamente/smettere di chiedere prestiti/tenere qualche soldo da parte", // 多挣些钱/攒下一点积蓄/还清欠债/不再为钱发愁/让家里手头宽裕些/有一笔自己的钱/赚够盖房子的钱/多卖几个钱/做点小买卖/找份挣钱多的活/给家里寄钱回去/发一笔小财/存下养老的钱/把东西卖个好价钱/拿到该得的工钱/把日子过得宽裕点/不用再借钱/在手头留点余钱
    "imparare bene il mio lavoro/perfezionare la mia arte/eccellere nel mio mestiere/lavorare in fretta e bene/fare le cose migliori/finire presto l'apprendistato/soddisfare il mio maestro/fare un lavoro a regola d'arte/diventare tra i migliori del mestiere/padroneggiare quest'arte/smettere di sbagliare al lavoro/imparare un nuovo mestiere/cavarmela senza aiuto/formare bravi apprendisti/rendere le mie mani più abili/conoscere questo mestiere a fondo/creare cose che tutti ammirano/capire al primo sguardo cosa non va", // 把手里的活做熟/把手艺练精/做个好匠人/干活又快又好/做出最好的东西/早点出师/让师父满意/把活干得漂亮/成为行里的好手/练好这门本事/干活不再出错/学会新的手艺/独当一面/带出好徒弟/练得手再巧一些/把这门活儿学透/做出让人称赞的东西/一眼就看出毛病在哪
    "diventare più forte/irrobustirmi/reggere i lavori pesanti/correre più veloce/tenere testa alle bestie feroci/proteggere la mia famiglia/fare tutta questa strada d'un fiato/spostare grossi massi/avere braccia più forti/lavorare tutto il giorno senza stancarmi/farmi una forza vera/smettere di subire prepotenze/portare due secchi d'acqua/sopportare la fatica più degli altri/arrampicarmi sull'albero più alto/tendere un arco duro/camminare per lunghe distanze/reggere sulle spalle questa famiglia", // 长些力气/身子壮实起来/扛得起重活/跑得更快/打得过野兽/保护家里人/一口气走完这段路/搬得动大石头/胳膊更有劲/干一整天也不累/练出一身好力气/不被人欺负/挑得起两桶水/比别人更能吃苦/爬上最高的树/拉得开硬弓/走得动远路/撑起这个家
    "tornare al mio paese/rivedere la mia vecchia casa/tornare a trovare mamma e papà/tornare alle mie radici/tornare nei luoghi che conosco/rimettere piede nella mia terra/passare qualche giorno nella vecchia casa/rivedere la gente del mio paese/tornare a casa per la festa/mettermi in cammino verso casa/tornare presto a casa/risentire il dialetto di casa/tornare al mio villaggio natale/finire i miei giorni al paese/tornare a curare le tombe degli avi/mangiare i piatti di casa/tornare dai miei cari/ripercorrere la strada davanti a casa", // 回到家乡/再看一眼老家/回去看看爹娘/落叶归根/回到熟悉的地方/重回故土/回老屋住几天/见见家乡的人/回去过个节/踏上回家的路/早点回家/听听家乡话/回到出生的村子/在家乡终老/回去给祖先扫墓/吃一口家乡的饭/回到亲人身边/再走一走家门口的路
    "imparare a scrivere il mio nome/imparare a leggere e scrivere/imparare una cosa nuova/capire di più del mondo/trovare un buon maestro/conoscere le erbe medicinali/imparare a contare/capire la lingua dei forestieri/vedere di più del mondo/imparare a leggere il cielo/capire come sono andate le cose/imparare a raccontare bene le storie/imparare a leggere/studiare con un maestro/sapere di più/imparare a orientarmi/scrivere ciò che so/capire come funziona il mondo", // 学会写自己的名字/读书识字/学一门新本事/弄懂更多道理/拜个好师父/认得草药/学会算数/听懂外乡人的话/多长些见识/学会看天象/知道事情的来龙去脉/学会讲好故事/学会读书/跟着先生念书/懂得更多/学会认路/把知道的记下来/弄明白世上的道理
    "rendere orgogliosa la mia famiglia/guadagnarmi il rispetto della gente/avere l'approvazione di tutti/farmi un nome/rendere fieri mamma e papà/stupire tutto il villaggio/avere un buon nome/restare nella memoria di tutti/godere della fiducia degli altri/fare qualcosa di grande/camminare a testa alta/convincere tutti/diventare una guida per gli altri/ricevere l'invito a insegnare/ricevere un elogio sincero/mostrare a tutti quanto valgo/godere del rispetto altrui/fare onore ai miei antenati", // 让家里人为我高兴/被人看得起/得到大家的认可/出人头地/让爹娘骄傲/让村里人刮目相看/有个好名声/被大家记住/让人信得过/做出一番事业/在人前抬起头来/让别人服气/当上领头的人/被请去当师傅/得一句真心的夸奖/让大家知道我的本事/被人尊重/光宗耀祖
    "passare qualche giorno tranquillo/vivere una vita serena/stare lontano dai guai/stare un po' per conto mio/smettere di preoccuparmi/finire i miei giorni in pace/allontanarmi dal rumore/dormire una notte tranquilla/vivere in un posto appartato/smettere di correre di qua e di là/vivere una vita semplice/avere meno pensieri/restare in pace senza disturbi/vivere le giornate più lentamente/godermi un po' di pace a casa/mettere da parte il lavoro/vivere ogni giorno in serenità/vivere senza litigi", // 过几天清静日子/过安稳日子/躲开是非/一个人静一静/不再操心/安安稳稳过完这辈子/离开吵闹的地方/睡个好觉/找个僻静的地方住/不用再东奔西跑/过得平平淡淡/少些烦心事/不被人打扰/把日子过得慢一点/在家里享享清福/放下手里的事/每天都过得舒心/过上没有争吵的日子
    "diventare grande in fretta/crescere presto/arrivare all'altezza di papà/entrare nel mondo dei grandi/decidere da me/andare presto a farmi strada nel mondo/essere in gamba come i miei fratelli grandi/fare in casa i lavori dei grandi/mantenermi da me/proteggere i miei fratellini/farmi trattare da grande/andare lontano da grande/imparare presto un mestiere/diventare qualcuno di importante/crescere in forza e salute/smettere di sentirmi chiamare piccolo/uscire con i grandi/fare le cose dei grandi", // 快些长成大人/快点长高/长得跟爹一样高/变成大人/自己拿主意/早点出去闯荡/像哥哥姐姐那样能干/帮家里干大人的活/自己养活自己/保护好弟弟妹妹/被当成大人看/长大了去很远的地方/早点学本事/成为了不起的人/长得结结实实/不再被人叫小孩/跟大人一起出门/做大人做的事
    "sentire un'altra storia/giocare ancora un po'/sguazzare nel fiume/giocare con i miei amici/arrampicarmi su un albero/acchiappare farfalle/giocare fino a non poterne più/correre fuori tutto il giorno/fare giochi con tutti/andare a vedere la festa/fare un grande pupazzo di fango/raccogliere sassi belli/giocare con il cagnolino/nascondermi nel pagliaio/andare a letto tardi/saltare nelle pozzanghere/sentire le storie dei vecchi/imparare a fischiare", // 再听一个故事/多玩一会儿/去河边玩水/跟小伙伴一起玩/爬到树上去/捉蝴蝶/玩个痛快/在外面跑一整天/跟大家一起做游戏/去看热闹/堆个大泥人/捡好看的石头/跟小狗玩/躲到草堆里/不用早早睡觉/在雨里踩水/听大人讲古/学会吹口哨
    "questa caccia vada bene/i branchi tornino presto nella valle/i pesci risalgano il fiume/nel bosco ci siano tante noci/il fuoco continui ad ardere vivace/i cacciatori tornino tutti sani e salvi/la neve si sciolga un po' prima/gli uccelli tornino presto", // 这回围猎顺顺当当/兽群早点回到河谷/鱼群逆着河游上来/林子里的坚果结得多/火一直烧得旺旺的/出去打猎的人都平安回来/雪化得早一点/候鸟早点飞回来
    "carne di cervo arrosto/radici arrostite/una manciata di noci/un po' di miele selvatico/un pezzo di selvaggina arrosto/bacche selvatiche fresche", // 烤鹿肉/烤熟的块根/一把坚果/一口野蜂蜜/一块烤好的野味/新摘的浆果
    "raggiungere il cervo ferito/portare la preda fino all'accampamento/scagliare la mia lancia più lontano di tutti/scacciare i lupi che girano intorno all'accampamento/trascinare un intero albero secco per il fuoco/guidare tutti oltre il fiume in piena/seguire i branchi per giorni e notti/custodire il fuoco per tutta la notte", // 追上受伤的野鹿/把猎物扛回营地/把标枪投得比谁都远/赶走围着营地打转的狼/拖回一整棵枯树当柴火/带大家渡过涨水的河/跟着兽群走上几天几夜/一个人守住夜里的火
  ],
  supplement: [
    "A ventun anni gli fu diagnosticata una malattia del motoneurone e i medici gli diedero due anni di vita; visse invece più di cinquant'anni ancora.", // 二十一岁确诊运动神经元病，医生预计只能再活两年，他却又活了五十多年。
    "Vinse tre volte i Mondiali con il Brasile e segnò più di settecento gol in partite ufficiali.", // 三次随巴西队夺得世界杯，职业生涯正式比赛进球逾七百个。
    "Condannato nel 1952 per atti omosessuali, accettò una cura ormonale per evitare il carcere e morì a quarantun anni.", // 1952年因同性恋行为被定罪，为免入狱接受激素治疗，四十一岁去世。
    "Fragile e malaticcio fin da piccolo, da ragazzo rimase a letto quasi un anno dopo il morbillo; morì di cancro a trentasei anni.", // 自幼体弱多病，少年时患麻疹后卧床近一年，三十六岁死于癌症。
    "Di salute fragile per tutta la vita e tormentato a lungo da una malattia polmonare, morì a Parigi a trentanove anni.", // 一生体弱，长年受肺病折磨，三十九岁病逝于巴黎。
    "Alto circa 1,93 m, da giovane spaccava legna per lavoro ed era noto in zona come abile lottatore.", // 身高约一米九三，青年时劈木做工，以摔跤好手闻名乡里。
    "Scherzava spesso sul proprio aspetto, e le caricature dell'epoca amavano esagerare il suo volto lungo e scavato.", // 常拿自己的长相自嘲，同时代的漫画也爱夸大他瘦长的面容。
    "Plutarco scrisse che il suo fascino stava più nella conversazione e nel portamento che nella bellezza, che non era impareggiabile.", // 普鲁塔克写道，她的魅力更多在于谈吐和风度，容貌本身并非无与伦比。
    "Nel primo dibattito televisivo del 1960 la sua disinvoltura davanti alle telecamere colpì profondamente il pubblico.", // 1960年首次电视辩论中，他从容上镜的形象给电视观众留下了深刻印象。
    "Il padre se ne andò e la madre morì quando era piccolo; visse in miseria, perse presto la moglie e morì a Baltimora a quarant'anni.", // 幼年父亲出走、母亲病逝，一生贫困潦倒，妻子早逝，四十岁死于巴尔的摩。
    "Vorrei disporre i vasi per i riti come fanno i grandi", // 想像大人那样摆好祭祀用的礼器
    "Vorrei padroneggiare i riti e la musica stabiliti dal duca di Zhou", // 想把周公定下的礼乐学通
    "Spero che un sovrano voglia mettere in pratica le mie idee", // 希望有一位国君肯用我的主张
    "Vorrei riordinare le Odi e i Documenti per i miei allievi", // 想把诗书整理好，留给学生们
    "Vorrei sapere perché il cielo è così alto", // 想知道天为什么这么高
    "Vorrei leggere tutti i testi degli archivi reali", // 想读遍守藏室里的典籍
    "Spero che la gente si contenda meno le cose di questo mondo", // 希望世上的人少一些争夺
    "Vorrei varcare il passo sul mio bue nero e andare in un luogo tranquillo", // 想骑着青牛出关，去一个清静的地方
    "Vorrei costruire un mulino a vento in miniatura che giri davvero", // 想做一架能转起来的小风车
    "Vorrei capire di che cosa è fatta davvero la luce", // 想弄明白光到底是由什么组成的
    "Spero che questo libro spieghi con chiarezza le leggi del moto", // 希望这本书能把运动的道理讲清楚
    "Vorrei andare fino in fondo ai casi di monete false della Zecca", // 想把铸币厂的假币案查个清楚
    "Vorrei conservare tutti i coleotteri e i sassi che ho raccolto", // 想把捡来的甲虫和石头都收好
    "Spero di vedere animali mai visti in questo viaggio per mare", // 希望这次出海能看到没见过的动物
    "Spero che la salute mi regga finché non avrò finito questo libro", // 希望身体能撑到把这本书写完
    "Vorrei guardare ancora una volta come i lombrichi rivoltano la terra", // 想再看看蚯蚓是怎么翻土的
    "Vorrei imparare a suonare il liuto di mio padre", // 想学会弹父亲的鲁特琴
    "Vorrei scoprire perché il lampadario oscilla sempre con lo stesso ritmo", // 想弄清吊灯为什么摆得一样快
    "Vorrei vedere bene le montagne della Luna con il cannocchiale", // 想用望远镜看清月亮上的山
    "Spero che la gente riesca a capire questo Dialogo", // 希望这部《对话》能让人读明白
    "Vorrei andare al tempio con mio fratello maggiore ad ascoltare i sutra", // 想跟着哥哥去寺里听经
    "Vorrei andare in India in cerca delle vere scritture", // 想去天竺求取真经
    "Spero di tradurre in cinese tutte le scritture che ho riportato", // 希望把带回来的经文都译成汉文
    "Vorrei finire di tradurre il Grande sutra della Prajñāpāramitā prima di andarmene", // 想在走之前把《大般若经》译完
    "Spero che mia madre e i miei fratellini superino quest'inverno", // 希望母亲和弟弟们能熬过这个冬天
    "Vorrei riunire la mia gente dispersa", // 想把走散的部众重新聚起来
    "Vorrei che tutte le tribù della steppa rispondessero a un solo comando", // 想让草原上的各部听同一个号令
    "Spero che i miei figli restino in pace e non lottino per il trono di khan", // 希望儿子们和睦，别为汗位相争
    "Vorrei andare a caccia a cavallo e divertirmi per un giorno intero", // 想骑马打猎，痛痛快快玩一天
    "Vorrei essere un buon funzionario che dia al popolo una vita migliore", // 想做一个让百姓过上好日子的好官
    "Spero che il nord trovi presto la pace", // 希望北方早日安定下来
    "Spero che i miei figli sappiano conservare ciò che abbiamo costruito", // 希望儿子们能守住这份基业
    "Vorrei disegnare il volo degli uccelli", // 想把鸟飞起来的样子画下来
    "Vorrei imparare bene il mestiere nella bottega del Verrocchio", // 想在韦罗基奥的作坊里学好手艺
    "Vorrei costruire una macchina che faccia volare le persone", // 想造出一台能让人飞起来的机器
    "Vorrei mettere in ordine il contenuto dei miei taccuini", // 想把笔记本里的东西整理清楚
    "Vorrei andare a casa dello scalpellino a imparare a lavorare la pietra", // 想去石匠家里学凿石头
    "Vorrei scolpire il David da quel blocco di marmo", // 想把那块大理石雕成大卫
    "Spero di finire presto la volta della Sistina", // 希望西斯廷的天顶画能早点画完
    "Vorrei progettare come si deve la cupola di San Pietro", // 想把圣彼得大教堂的穹顶设计好
    "Vorrei trovare il bastoncino verde di cui mi ha parlato mio fratello maggiore", // 想找到哥哥说的那根绿色小棒
    "Vorrei scrivere ciò che ho visto sul campo di battaglia", // 想把战场上见到的事写下来
    "Spero di finire senza intoppi «Guerra e pace»", // 希望《战争与和平》能顺利写完
    "Vorrei vivere con semplicità e dare la terra ai contadini", // 想过简朴的日子，把土地分给农民
    "Vorrei mettere in una poesia la luna che vedo", // 想把看到的月亮写进诗里
    "Vorrei lasciare Shu con la mia spada e vedere il mondo là fuori", // 想仗剑出蜀，去看看外面的天下
    "Spero di realizzare le mie ambizioni a corte", // 希望能在朝中一展抱负
    "Spero di ottenere presto la grazia e tornare sul fiume", // 希望能早日遇赦，重回江上
    "Vorrei scrivere una poesia sulla fenice", // 想作一首咏凤凰的诗
    "Vorrei salire in cima al monte Tai e guardarmi intorno", // 想登上泰山顶看一看
    "Spero che ogni povero letterato sotto il cielo abbia un tetto", // 希望天下的寒士都有屋子住
    "Spero che la guerra finisca presto e che io possa tornare a casa", // 希望战乱早点平息，能回到故乡
    "Vorrei essere un uomo retto come Fan Pang", // 想像范滂那样做个正直的人
    "Spero di superare questa volta gli esami imperiali insieme a mio fratello", // 希望这次科举能和弟弟一同考中
    "Spero che la mia famiglia possa vivere in pace anche a Huangzhou", // 希望家人在黄州也能过得安稳
    "Spero un giorno di tornare da Hainan alle Pianure Centrali", // 希望有一天能从海南回到中原
    "Vorrei imparare a memoria tutte le poesie dello studio di mio padre", // 想把父亲书房里的诗词都背下来
    "Vorrei catalogare con Mingcheng la nostra collezione di bronzi e iscrizioni su pietra", // 想和明诚一起把金石收藏整理好
    "Spero di salvare quei libri e quei dipinti dalla guerra", // 希望在战乱里保住那些书画
    "Spero che i vecchi tesori andati perduti si possano ancora ritrovare", // 希望那些走散的旧物还能找回来
    "Vorrei leggere altri libri antichi con mio padre", // 想跟着父亲多读些古书
    "Vorrei girare tutto il paese e annotare le vecchie storie che raccontano gli anziani", // 想走遍天下，把老人们讲的旧事都记下来
    "Vorrei sopportare questa umiliazione e finire la mia storia", // 想忍下这份屈辱，把史书写完
    "Spero che questo libro venga custodito sui monti famosi e tramandato ai posteri", // 希望这部书能藏之名山，传给后人
    "Vorrei salire sul monte con mio padre a conoscere le erbe medicinali", // 想跟着父亲去认山上的草药
    "Spero di superare questa volta l'esame provinciale", // 希望这次乡试能考中
    "Vorrei correggere a uno a uno i rimedi sbagliati dei libri antichi", // 想把古书里写错的药一味味改过来
    "Spero che il Compendio di materia medica venga stampato presto", // 希望《本草纲目》能早日刻印出来
    "Vorrei sapere quanta strada ha fatto mio padre per andare alla Mecca", // 想知道父亲去麦加走过的路有多远
    "Spero di distinguermi al fianco del principe di Yan", // 希望能在燕王身边立下功劳
    "Spero che questa volta la flotta navighi sicura fino all'Oceano Occidentale", // 希望船队这次下西洋一路平安
    "Vorrei salpare ancora una volta verso l'Oceano Occidentale e spingermi ancora più lontano", // 想再下一次西洋，去更远的地方
    "Vorrei leggere i classici cinesi con mio fratello maggiore", // 想和哥哥一起读汉文典籍
    "Vorrei scrivere capitolo dopo capitolo la storia che ho nel cuore", // 想把心里的故事一卷一卷写下来
    "Spero che a corte smettano di dire che ostento la mia cultura", // 希望宫里的人别再议论我卖弄学问
    "Vorrei imparare a scrivere con una bella calligrafia", // 想学会写一手好字
    "Vorrei andare a Edo e vivere scrivendo haikai", // 想到江户去，靠写俳谐过日子
    "Vorrei camminare fino a Ōshū e trasformare in versi tutto ciò che vedo", // 想一路走到奥州，把见到的都写成句子
    "Vorrei disegnare tutto ciò che vedo", // 想把看到的每样东西都画下来
    "Spero che la mia prima serie di stampe si venda", // 希望画的第一套版画能卖出去
    "Vorrei disegnare cento cose diverse perché la gente sappia che so disegnare di tutto", // 想画一百种不同的东西，让人知道我什么都能画
    "Spero che il cielo mi conceda altri cinque anni per diventare un vero pittore", // 希望老天再给我五年，好成为真正的画工
    "Vorrei sapere a memoria tutte le scritture che ho studiato", // 想把学过的经文都背熟
    "Spero di arrivare sano e salvo alla Mecca in pellegrinaggio", // 希望能平安走到麦加朝觐
    "Vorrei vedere i paesi più lontani d'Oriente", // 想去看看东方最远的那些国家
    "Spero di fare il giudice in pace nella mia città", // 希望在故乡安安稳稳做个法官
    "Vorrei farmi prestare altri libri e leggerli di sera alla luce del fuoco", // 想借到更多的书，晚上在火光下读
    "Vorrei studiare legge da solo e diventare avvocato", // 想自学法律，当一名律师
    "Spero che questo paese non si divida", // 希望这个国家不要分裂
    "Spero che, finita la guerra, il Nord e il Sud tornino in pace", // 希望战争结束以后，南北能重新和好
    "Vorrei curare i malati del nostro villaggio", // 想照顾村里生病的人
    "Spero che la mia famiglia mi lasci andare a studiare da infermiera", // 希望家里人能答应我去学护理
    "Spero che al fronte muoiano meno soldati feriti", // 希望前线的伤兵能少死一些
    "Vorrei che ogni ospedale fosse pulito e luminoso", // 想让每家医院都干净明亮
    "Vorrei che la mia balia mi raccontasse un'altra vecchia fiaba", // 想再听奶娘讲一个老故事
    "Spero che il mio esilio finisca presto e che io possa tornare a Pietroburgo", // 希望能早日结束流放，回到彼得堡
    "Vorrei finire come si deve «La figlia del capitano»", // 想好好写完《上尉的女儿》
    "Vorrei diventare pittore come mio padre", // 想像父亲一样当个画家
    "Vorrei andare a Firenze a vedere le opere di Leonardo e Michelangelo", // 想去佛罗伦萨看看达·芬奇和米开朗基罗的画
    "Spero che il cantiere della basilica affidatomi dal papa proceda bene", // 希望教皇交代的大教堂工程能顺利进行
    "Vorrei vivere per sempre nella nostra grande casa di Nanchino", // 想一直住在南京的大宅子里
    "Vorrei mettere per iscritto le persone e le vicende della mia infanzia", // 想把小时候那些人和事都记下来
    "Spero di finire gli ultimi capitoli della Storia della pietra", // 希望《石头记》能写完最后几回
    "Vorrei leggere a uno a uno tutti i libri di casa", // 想把屋里的书一本本读完
    "Vorrei riunire uomini di cultura per studiare insieme", // 想召集有学问的人一起做学问
    "Vorrei creare una scrittura che la gente comune possa imparare facilmente", // 想造出一套百姓容易学会的文字
    "Spero che mia madre non debba faticare tanto", // 希望母亲不要太辛苦
    "Vorrei andare in Giappone a studiare l'arte militare", // 想去日本学军事
    "Spero che questa rivoluzione riesca", // 希望这场革命能成功
    "Spero che i cadetti diventino tutti ottimi ufficiali", // 希望军校的学生们都能成才
    "Spero che la Spedizione del Nord finisca presto", // 希望北伐能早日结束
    "Spero che il paese sia presto unito e in pace", // 希望国家能早日统一安定
    "Spero che vinciamo presto questa guerra", // 希望这场战争早点胜利
    "Vorrei tornare ancora una volta nella mia vecchia casa di Xikou", // 想再回一趟溪口老家
  ],
  famousWishes: [
    "Vorrei sapere perché il mulino a vento non smette mai di girare", // 想知道风车为什么一直转个不停
    "Spero di poter leggere in pace tutti i libri di Cambridge", // 希望能在剑桥安安静静读完所有的书
    "Vorrei capire perché la luna non cade", // 想弄明白月亮为什么不会掉下来
    "Spero che alla Zecca nessuno osi più fabbricare monete false", // 希望铸币厂里再也没有人敢造假币
    "Vorrei capire perché l'ago della bussola punta sempre a nord", // 想弄清指南针里那根针为什么总指着北边
    "Vorrei rincorrere un raggio di luce e vedere com'è fatto", // 想追上一束光，看看它是什么样子
    "Spero che i fisici prendano sul serio le mie idee sulla luce e sullo spazio-tempo", // 希望物理学界能认真看待我关于光和时空的想法
    "Spero che nel mondo nessuno usi più la scienza per costruire armi che uccidono", // 希望世上的人别再用科学去造杀人的武器
    "Vorrei imparare a disporre i vasi per i riti come fanno i grandi", // 想学大人们祭祀时摆放礼器的样子
    "Spero di capire a fondo i riti e la musica degli antichi", // 希望能把古时候的礼乐都学明白
    "Spero che chi viene a studiare da me impari qualcosa, ricco o povero che sia", // 希望来求学的人不论贫富都能学到东西
    "Spero che un sovrano voglia governare il suo Stato seguendo le mie idee", // 希望有一位国君肯用我的主张治理国家
    "Vorrei mettere in una scatola tutti i coleotteri del giardino", // 想把院子里所有的甲虫都收进盒子里
    "Spero di non soffrire il mal di mare per tutto il giro del mondo", // 希望这趟环球航行别让我晕船晕到底
    "Vorrei capire perché i fringuelli delle Galápagos hanno becchi così diversi", // 想弄明白加拉帕戈斯的雀鸟嘴巴为什么各不相同
    "Spero che i miei figli crescano tutti sani e salvi", // 希望孩子们都能平平安安长大
    "Vorrei sapere perché le erbe che mio padre dà ai malati funzionano", // 想知道父亲给病人用的草药为什么管用
    "Spero di studiare con il maestro migliore e imparare tutto il sapere del mondo", // 希望能跟着最好的老师，把世间的学问都学到手
    "Spero che gli allievi del Liceo classifichino e descrivano tutte le cose del mondo", // 希望吕克昂学园的学生们能把世间万物都分门别类记下来
    "Spero che gli ateniesi non trattino più la filosofia come hanno trattato Socrate", // 希望雅典人别再像对待苏格拉底那样对待哲学
    "Vorrei imparare da mio padre a scolpire figure umane nella pietra", // 想跟着父亲学会把石头雕成人的样子
    "Spero di riuscire a scoprire che cosa sa davvero una persona", // 希望能问出一个人真正知道些什么
    "Spero che, finita la guerra, potrò tornare in piazza a discutere con la gente", // 希望打完仗还能回到广场上和人辩论
    "Spero che i giovani di Atene continuino a chiedersi che cos'è la giustizia", // 希望雅典的年轻人继续追问什么才是正义
    "Vorrei sapere perché il lampadario della chiesa oscilla sempre con lo stesso ritmo", // 想知道教堂里的吊灯为什么来回摆得一样快
    "Spero che mio padre non mi costringa a studiare medicina", // 希望父亲别逼我去学医
    "Vorrei capire se la pietra che cade e le stelle che si muovono seguono la stessa legge", // 想弄明白石头落下和星星运行是不是一个道理
    "Spero di finire il mio libro sul moto anche agli arresti domiciliari", // 希望在软禁中也能把关于运动的书写完
    "Vorrei battere nella lotta i ragazzi più grandi di me", // 想在摔跤场上赢过年纪比我大的孩子
    "Spero di andare fino in fondo alle domande come faceva Socrate", // 希望能像苏格拉底那样把道理追问到底
    "Spero che la mia Accademia formi persone che sappiano davvero governare", // 希望我的学园能培养出真正懂得治理的人
    "Spero che il tiranno di Siracusa ascolti almeno una parola sulla giustizia", // 希望叙拉古的君主能听进一句关于正义的话
    "Vorrei che mio padre mi raccontasse altre storie su Voltaire", // 想听父亲讲更多伏尔泰的故事
    "Spero che la famiglia di Jenny acconsenta alle nostre nozze", // 希望燕妮的家人能答应我们的婚事
    "Spero che quest'inverno ci siano i soldi per il carbone e il pane", // 希望这个冬天家里有钱买煤和面包
    "Spero che questo libro, una volta finito, faccia capire agli operai la loro condizione", // 希望写完这部书，让工人们看清自己的处境
    "Vorrei conoscere tutti gli strumenti di vetro nell'armadio di mio padre", // 想认识父亲柜子里那些玻璃仪器
    "Spero di andare a studiare a Parigi e un giorno fare vera ricerca scientifica", // 希望能去巴黎读书，将来做真正的科学研究
    "Spero di riuscire a purificare quel poco di materia luminosa nella baracca", // 希望棚屋里那一点点发光的东西能被提纯出来
    "Spero che il radio si possa usare per curare le persone", // 希望镭能用来给人治病
    "Vorrei sapere perché l'acqua scorre sempre verso il basso", // 想知道水为什么总往低处流
    "Spero che le tavolette di bambù dell'archivio vengano conservate bene", // 希望守藏室里的竹简都好好保存下去
    "Spero che nel mondo ci sia meno avidità e più capacità di accontentarsi", // 希望世上少一些争抢，多一些知足
    "Vorrei varcare il passo sul mio bue nero e vedere le montagne dell'ovest", // 想骑着青牛出关，去看看西边的山
    "Vorrei costruire un mulinello fatto girare dal battito d'ali di un maggiolino", // 想做一个靠金龟子拍翅膀转动的小风车
    "Vorrei costruire un motore elettrico che giri senza commutatore", // 想造出一台不用换向器也能转起来的电动机
    "Spero che la corrente alternata illumini un'intera città", // 希望交流电能点亮整座城市
    "Spero che qualcuno finanzi la mia idea di trasmettere l'energia senza fili", // 希望有人肯出钱，让我把无线输电的设想变成真的
    "Vorrei tracciare sulla sabbia il cerchio più perfetto", // 想在沙地上画出最圆的圆
    "Spero di poter scrivere ai sapienti di Alessandria", // 希望能去亚历山大城和那里的学者通信
    "Vorrei sapere quanto argento c'è davvero nella corona d'oro del re", // 想知道国王的金冠里到底掺了多少银
    "Spero che i romani non calpestino le figure che ho disegnato per terra", // 希望罗马人别踩坏我画在地上的图形
    "Vorrei fare a palle di neve con mio fratello maggiore in cortile e vincere", // 想和哥哥在院子里打一场雪仗并且赢下来
    "Spero di farmi strada nell'esercito con le mie sole capacità", // 希望将来凭自己的本事在军中出人头地
    "Spero che, dopo questa battaglia, l'Armata d'Italia abbia cibo e vestiti", // 希望这一仗过后，意大利的军队能吃饱穿暖
    "Spero di rivedere mio figlio ancora una volta", // 希望能再见儿子一面
    "Vorrei montare il cavallo più veloce di mio zio", // 想骑上叔叔那匹最快的马
    "Spero di salire a Roma un gradino alla volta fino al consolato", // 希望能在罗马一步步当上执政官
    "Spero che i romani abbiano voglia di leggere il libro sulle guerre in Gallia", // 希望高卢的战事写成书后罗马人都愿意读
    "Spero che il Senato capisca che lo faccio per Roma", // 希望元老院能看清我是为了罗马
    "Vorrei cavalcare il cavallo nero che nessuno riesce a domare", // 想把那匹谁都驯不了的黑马骑上
    "Spero che il maestro Aristotele mi racconti ancora le storie di Omero", // 希望亚里士多德老师多讲讲荷马的故事
    "Spero che l'esercito lasciato da mio padre sia disposto a seguirmi", // 希望父亲留下的军队愿意跟着我走
    "Spero che i miei soldati mi seguano ancora un po' verso oriente", // 希望将士们再陪我往东走一段路
    "Vorrei disporre i miei soldatini nello schieramento più grande di sempre", // 想把我的玩具士兵排成最大的阵
    "Spero che ogni mio discorso alla Camera dei Comuni convinca chi ascolta", // 希望我在下议院的每一次演讲都能说服人
    "Spero che dipingere diradi un po' le ombre che ho dentro", // 希望画画能让我心里的阴影散开一点
    "Spero che la Gran Bretagna e i suoi alleati difendano un mondo libero", // 希望英国和盟友能守住一个自由的世界
    "Vorrei andare a vedere il trionfo con il mio prozio Cesare", // 想跟舅公恺撒一起去看凯旋式
    "Spero di rendere giustizia a mio padre adottivo e porre fine alle guerre civili di Roma", // 希望能替养父讨回公道，结束罗马的内乱
    "Spero che Roma non conosca mai più una guerra civile", // 希望罗马从此不再有内战
    "Spero che chi verrà dopo di me sappia custodire questa pace", // 希望接班的人能守住这份和平
    "Vorrei giocare tutto il giorno con il mio cagnolino Dash", // 想和我的小狗达什玩一整天
    "Spero di avere una camera tutta mia quando sarò regina", // 希望当上女王以后能有一间自己的卧室
    "Spero che Albert resti sempre al mio fianco", // 希望阿尔伯特能一直陪在我身边
    "Spero che i miei figli stiano tutti bene", // 希望孩子们都能平安
    "Vorrei imparare il latino e il francese meglio dei miei maestri", // 想把拉丁文和法文都学得比老师还好
    "Spero di superare indenne gli anni del regno di mia sorella maggiore", // 希望能平平安安熬过姐姐在位的这些年
    "Spero che in Inghilterra non ci si uccida più per la fede", // 希望英格兰不再因为信仰互相残杀
    "Spero che la flotta riesca a fermare gli spagnoli", // 希望舰队能挡住西班牙人
    "Vorrei rimettere a posto la vecchia barca dello stagno e portarla fuori", // 想把池塘里那条旧船修好开出去
    "Spero di imparare a costruire navi nei cantieri olandesi", // 希望在荷兰的船厂里学会造船
    "Spero di innalzare su questa palude una città rivolta al mare", // 希望在这片沼泽上建起一座面向大海的城市
    "Spero che le mie riforme non vengano abbandonate dopo la mia morte", // 希望我的改革在我死后不会被丢掉
    "Vorrei leggere tutti i libri in tedesco e in francese", // 想把德语、法语的书都读一遍
    "Spero di trovare il mio posto a corte e di non essere più disprezzata", // 希望能在宫里站稳脚跟，别再被人看不起
    "Spero che le leggi dell'impero si possano scrivere in modo più giusto", // 希望帝国的法律能写得更公正
    "Spero che mio nipote sappia portare questo peso", // 希望孙子能接好这副担子
    "Vorrei andare a caccia con mio padre senza cadere da cavallo", // 想跟父亲去打猎，骑在马上不掉下来
    "Spero che Franchi e Longobardi accettino tutti il mio governo", // 希望法兰克人和伦巴第人都服我统治
    "Spero di imparare a scrivere nella scuola di Aquisgrana", // 希望在亚琛的学校里学会写字
    "Spero che i miei figli non si facciano la guerra per spartirsi le terre", // 希望儿子们别为了分地互相打起来
    "Vorrei cavalcare nei boschi della tenuta fino al tramonto", // 想在庄园的树林里骑马骑到天黑
    "Spero che la Prussia abbia voce in capitolo tra gli Stati tedeschi", // 希望普鲁士在德意志诸邦中说话算数
    "Spero che gli Stati tedeschi si uniscano in un solo paese", // 希望德意志的邦国能合成一个国家
    "Spero che il giovane imperatore non butti via la pace che ho mantenuto con tanta fatica", // 希望年轻的皇帝别把我苦心维持的和平弄丢
    "Vorrei dormire per terra e vestire di stoffa grezza come il mio maestro", // 想像老师那样睡在地上、穿粗布衣
    "Spero di studiare bene la filosofia e non essere solo un principe", // 希望能把哲学学好，而不只是当个皇子
    "Spero che la peste se ne vada presto da Roma", // 希望瘟疫快点离开罗马
    "Spero di trovare ancora la calma per scrivere qualche riga nella tenda sul Danubio", // 希望在多瑙河边的营帐里还能静下心写几行字
    "Vorrei imparare da Giuseppe a piallare un'asse", // 想跟着约瑟学会刨平一块木板
    "Spero di ascoltare altri maestri spiegare le Scritture nel Tempio", // 希望在圣殿里多听几位老师讲经
    "Spero che i poveri, i malati e i disprezzati trovino conforto", // 希望穷人、病人和被看不起的人都能得到安慰
    "Spero che i miei discepoli si amino gli uni gli altri", // 希望门徒们彼此相爱
    "Vorrei sapere perché gli insetti rivoltati dall'aratro devono finire mangiati dagli uccelli", // 想知道田里被翻出来的小虫为什么要被鸟吃掉
    "Spero che anche chi vive fuori dalle mura del palazzo stia bene", // 希望宫墙外面的人也都过得好
    "Vorrei trovare la via che libera dalla sofferenza della nascita, della vecchiaia, della malattia e della morte", // 想找到让人不再受生老病死之苦的道路
    "Spero che i miei discepoli seguano il Dharma senza dipendere da nessuno", // 希望弟子们依法而行，不依赖任何人
    "Vorrei cantare nel coro più forte di tutti", // 想在唱诗班里唱得比谁都响
    "Spero di trovare in convento la via per ottenere il perdono di Dio", // 希望能在修道院里找到让上帝宽恕我的路
    "Spero che tutti riescano a leggere e capire queste tesi", // 希望大家都能读懂这些论纲
    "Spero che anche i contadini del villaggio possano leggere la Bibbia nella propria lingua", // 希望村里的农夫也能读到自己语言的圣经
    "Vorrei andare con la mamma a portare da mangiare ai vicini", // 想跟着妈妈去给邻居送吃的
    "Spero di dedicare tutta la vita a chi ha bisogno di aiuto", // 希望能把一生都献给需要帮助的人
    "Spero che per le strade di Calcutta nessuno muoia da solo", // 希望加尔各答街头没有人孤零零地死去
    "Spero che ogni bambino abbandonato abbia qualcuno che lo abbracci", // 希望每一个被丢下的孩子都有人抱一抱
    "Vorrei leggere tutti i trattati militari dello studio di mio zio", // 想把叔父书房里的兵书都读一遍
    "Spero di vedere chiaro negli eventi del mondo anche coltivando la terra e studiando a Longzhong", // 希望在隆中种田读书，也能看清天下大势
    "Spero di essere all'altezza del signore che è venuto tre volte alla mia capanna", // 希望不负先生三顾茅庐的情义
    "Spero che i rifornimenti per la spedizione al nord arrivino in tempo", // 希望北伐的粮草能接济得上
    "Vorrei imparare il mestiere di mio padre, che cuce tende", // 想学会父亲缝帐篷的手艺
    "Spero che in ogni città lungo la strada qualcuno voglia ascoltarmi", // 希望路上遇到的每座城都有人愿意听
    "Spero che questa lettera arrivi sana e salva a Corinto", // 希望这封信能平平安安送到哥林多
    "Vorrei sentire i mercanti cantare le canzoni di Francia", // 想听商人们讲法兰西那边的歌
    "Spero che i giorni nel campo di prigionia passino in fretta", // 希望战俘营里的日子快点过去
    "Spero di trattare i lebbrosi come fratelli", // 希望能像对待兄弟一样对待麻风病人
    "Vorrei cantare un canto al sole, alla luna e agli uccelli", // 想对着太阳、月亮和鸟儿唱一首歌
    "Vorrei leggere le scritture al tempio come mio fratello maggiore", // 想像哥哥一样在寺里读经
    "Spero di andare in India a prendere le vere scritture", // 希望能到天竺取回真正的经书
    "Spero di imparare a fondo sutra e trattati nel monastero di Nalanda", // 希望在那烂陀寺把经论都学通
    "Spero di tradurre in cinese tutti i rotoli di scritture che ho riportato", // 希望把带回来的经卷都译成汉文
    "Vorrei andare al tempio con la mamma a sentire i monaci recitare i sutra", // 想跟着母亲去庙里听和尚念经
    "Spero di formare un esercito moderno capace di combattere davvero", // 希望能练成一支真正能打仗的新式军队
    "Spero che i cadetti di Whampoa diventino tutti buoni ufficiali", // 希望黄埔的学生都能成为好军官
    "Spero di tornare a vedere Xikou finché sono in vita", // 希望有生之年还能回到溪口看看
    "Spero che finiscano presto i giorni da ostaggio nel regno di Zhao", // 希望在赵国当人质的日子早点结束
    "Spero che Qin spazzi via i sei regni", // 希望秦国能扫平六国
    "Spero che sotto il cielo si unifichino lo scartamento dei carri, la scrittura e le misure", // 希望天下的车轨、文字和度量都能统一
    "Spero che gli alchimisti trovino davvero l'elisir dell'immortalità", // 希望方士们真能找到长生不老的仙药
    "Vorrei imparare da mio padre a tirare con l'arco a cavallo", // 想跟父亲学会在马背上射箭
    "Spero che mia madre e i miei fratellini superino quest'inverno", // 希望母亲和弟弟们熬过这个冬天
    "Spero che tutte le tribù mongole vogliano riconoscermi come khan", // 希望蒙古各部都愿意奉我为汗
    "Spero che le tribù della steppa smettano di razziarsi a vicenda", // 希望草原上的部落不再互相劫掠
    "Vorrei mettere per iscritto tutte le storie di guerra che raccontano gli anziani di casa", // 想把家里长辈讲的兵法故事都记下来
    "Spero di far ritirare il nemico senza combattere", // 希望能不战而让敌人退兵
    "Spero che il re di Wu legga con attenzione i tredici capitoli che ho scritto", // 希望吴王肯认真读一读我写的十三篇
    "Vorrei tornare a vivere in pace tra i monti e i boschi", // 想回到山林里清清静静过日子
    "Vorrei leggere i libri di storia nello studio di mio padre", // 想读父亲书房里的史书
    "Spero di poter ancora studiare una volta entrata a palazzo", // 希望进宫以后还能有读书的机会
    "Spero di tornare a palazzo e non essere mai più in balia degli altri", // 希望能回到宫里，再也不任人摆布
    "Spero che nessuno sotto il cielo si rifiuti di obbedirmi perché sono una donna", // 希望天下人不因为我是女子就不服
    "Vorrei sentire il vecchio soldato del villaggio raccontare del Regno celeste dei Taiping", // 想听村里的老兵讲太平天国的故事
    "Spero di impadronirmi del sapere occidentale", // 希望把西洋的学问学到手
    "Spero di fare qualcosa di grande per il paese, oltre a fare il medico", // 希望行医之余能为国家做点大事
    "Spero che dopo la rivoluzione tutti possano vivere bene", // 希望革命以后人人都能过上好日子
    "Vorrei capire gli insegnamenti degli Annali delle primavere e degli autunni", // 想读懂《春秋》里讲的道理
    "Spero che noi tre fratelli restiamo uniti nella vita e nella morte, senza tradirci mai", // 希望兄弟三人同生共死，永不相负
    "Spero di difendere Jingzhou e non deludere la fiducia del mio fratello maggiore", // 希望守住荆州，不负大哥所托
    "Vorrei imparare a memoria il Corano nella moschea di Damasco", // 想在大马士革的清真寺里把经文背熟
    "Spero di unire i musulmani d'Egitto e di Siria", // 希望把埃及和叙利亚的穆斯林团结在一起
    "Spero che gli abitanti di Gerusalemme vivano in pace, qualunque sia la loro fede", // 希望耶路撒冷的百姓不论信什么都能平安
    "Spero che questa pace con Cuor di Leone possa durare", // 希望和狮心王的这份和约能维持下去
    "Vorrei andare a caccia a cavallo invece di starmene a casa a studiare", // 想骑马出去打猎，不想待在家里读书
    "Spero di essere un buon funzionario, così che i prepotenti di Luoyang non osino violare la legge", // 希望当个好官，让洛阳的豪强不敢违法
    "Spero che le colonie agricole diano da mangiare al popolo", // 希望屯田能让百姓有饭吃
    "Spero di rimettere in ordine il nord anche dopo la Scogliera Rossa", // 希望赤壁之后还能整顿好北方
    "Vorrei allenarmi fino a tendere un arco da trecento libbre", // 想练到能拉开三百斤的硬弓
    "Spero di essere all'altezza dei quattro caratteri che mia madre mi ha tatuato sulla schiena", // 希望不负母亲刺在我背上的四个字
    "Spero di arrivare fino a Huanglong e riportare a casa i due imperatori", // 希望能直捣黄龙，迎回二帝
    "Spero che i posteri capiscano l'animo dell'esercito della famiglia Yue", // 希望后人知道岳家军的心意
    "Vorrei galoppare nella prateria con la cavalleria di mio padre", // 想跟父亲的骑兵一起去草原上跑马
    "Spero di aiutare mio padre a pacificare l'impero", // 希望能帮父亲平定天下
    "Spero di saper ascoltare le critiche sgradite di Wei Zheng", // 希望能听得进魏征那些逆耳的话
    "Spero che i principi non si uccidano a vicenda come abbiamo fatto noi fratelli", // 希望太子们不要像我们兄弟那样相残
    "Vorrei sfidare i miei fratelli maggiori a chi tira la freccia più lontano", // 想和哥哥们比赛谁的箭射得远
    "Spero di governare bene le Pianure Centrali con i metodi degli Han", // 希望能用汉人的办法治理好中原
    "Spero che, una volta costruita Dadu, gli ambasciatori di tutti i paesi vengano a rendere omaggio", // 希望大都建成以后各国的使者都来朝见
    "Spero che mio nipote sappia portare avanti questo impero", // 希望皇孙能接好这份基业
    "Vorrei sentire i pastori raccontare storie di ciò che c'è oltre i monti", // 想听牧人们讲山那边的故事
    "Spero che anche i popoli che ho conquistato possano vivere secondo le proprie usanze", // 希望被我征服的人也能照自己的习俗过日子
    "Spero che la mia tomba sia semplice e sobria", // 希望我的陵墓简单朴素就好
    "Vorrei travestirmi in modo strambo e andare in città a spaventare i grandi", // 想穿得怪模怪样到镇上去吓唬大人
    "Spero di entrare presto nella capitale e dare ordini a tutto l'impero", // 希望能早日进京，号令天下
    "Spero che l'impero sia presto unito e che nessuno muoia più di fame per strada", // 希望天下早日统一，不再有人饿死在路边
    "Vorrei seguire la compagnia di attori girovaghi per vedere come recitano", // 想跟着巡回剧团去看他们怎么演戏
    "Spero di farmi strada nei teatri di Londra", // 希望能在伦敦的剧院里闯出一条路
    "Spero che il nome di Hamnet resti nei drammi che ho scritto", // 希望哈姆内特的名字能留在我写下的戏里
    "Spero di vivere in pace una volta tornato a Stratford", // 希望回到斯特拉福德以后，能安安静静过日子
    "Vorrei sapere come fanno le ali a sollevare gli uccelli", // 想知道鸟的翅膀是怎么把它托起来的
    "Spero che il maestro Verrocchio mi lasci dipingere quell'angelo nel quadro", // 希望韦罗基奥师傅让我画画里的那个天使
    "Spero che nei miei taccuini entrino l'acqua che scorre, il corpo umano e le macchine", // 希望我的笔记本能把水流、人体和机器都画下来
    "Spero di migliorare ancora un po' il ritratto di quella signora", // 希望那幅女士的画像能再改好一点
    "Spero che stanotte mio padre non mi costringa di nuovo ad alzarmi a suonare", // 希望父亲今晚别再逼我半夜起来练琴
    "Spero di imparare bene la composizione da Haydn una volta arrivato a Vienna", // 希望到维也纳以后能跟海顿学好作曲
    "Spero che questo ronzio nelle orecchie smetta presto", // 希望耳朵里的嗡嗡声快点停下来
    "Spero che il pubblico senta la gioia di questo coro", // 希望听众们能懂这首合唱里的欢乐
    "Vorrei che tutta l'Europa mi sentisse suonare", // 想让全欧洲的人都听听我弹琴
    "Spero di vivere libero a Vienna scrivendo musica", // 希望能在维也纳靠写曲子过上自由的日子
    "Spero che alla prima della nuova opera il teatro sia pieno", // 希望新歌剧首演时剧场坐满观众
    "Spero di essere guarito quando avrò finito il Requiem", // 希望安魂曲写完的时候我的病也好了
    "Vorrei camminare tutto il giorno per i campi a guardare i contadini al lavoro", // 想在田野里走一整天，看农夫们干活
    "Spero di essere un buon predicatore tra i minatori", // 希望能在矿工们中间当个好传道人
    "Spero che Theo riceva la mia lettera e sappia che sto dipingendo", // 希望提奥收到我的信，知道我在画画
    "Spero che la casa gialla di Arles si riempia di amici pittori", // 希望阿尔勒的黄房子里能住满画家朋友
    "Vorrei prendere il mare sulle navi del porto di Genova", // 想跟着热那亚港口的船出海
    "Spero che un re voglia finanziare il mio viaggio verso occidente", // 希望有位国王肯资助我向西航行
    "Spero che questa rotta verso ovest porti fino alle Indie", // 希望这条西去的航路能通到印度
    "Spero che il re mantenga le promesse che mi ha fatto", // 希望国王兑现给我的承诺
    "Vorrei liberare a colpi di scalpello le figure nascoste nella pietra", // 想把藏在石头里的人像凿出来
    "Spero che questo blocco di marmo che nessuno vuole diventi il David", // 希望这块没人要的大理石能变成大卫
    "Spero che un giorno la tomba del papa venga finita secondo il mio progetto", // 希望教皇的陵墓有一天能照我的设计完成
    "Spero che la cupola di San Pietro venga completata anche dopo la mia morte", // 希望圣彼得大教堂的穹顶在我死后也能建成
    "Vorrei ricopiare e imparare ogni bella musica che sento", // 想把听到的每一首好曲子都抄下来学会
    "Spero che riparino l'organo della chiesa, così potrò suonarlo come si deve", // 希望教堂的管风琴能修好，让我好好弹一弹
    "Spero che i ragazzi della Thomasschule cantino questa cantata senza stonare", // 希望托马斯学校的孩子们能唱准这首康塔塔
    "Vorrei scrivere versi come quelli di Virgilio", // 想写出像维吉尔那样的诗
    "Spero di tornare un giorno a Firenze", // 希望有一天还能回到佛罗伦萨
    "Spero di finire questa Commedia e farci entrare anche il Paradiso", // 希望写完这部喜剧，把天国也写进去
    "Spero che la voce della mamma guarisca presto e che possa tornare a cantare sul palco", // 希望妈妈的嗓子快点好起来，还能上台唱歌
    "Spero che la compagnia Karno mi porti in tournée in America", // 希望卡尔诺剧团带我去美国巡演
    "Spero che quel piccolo vagabondo col bastone faccia ridere tutti", // 希望那个拄拐杖的小流浪汉能逗笑所有人
    "Spero di tornare in America a ritirare un premio ancora una volta", // 希望还能回到美国领一次奖
    "Spero che mio padre e mio zio, al ritorno dall'Oriente, mi raccontino com'è laggiù", // 希望父亲和叔叔从东方回来时给我讲讲那边的事
    "Spero un giorno di portare a Venezia ciò che avrò visto in Oriente", // 希望有一天能把东方的见闻带回威尼斯
    "Spero di mettere in un libro tutto quello che ho visto in Oriente", // 希望把在东方看到的一切都写成书
    "Spero che la gente smetta di dire che racconto solo fandonie", // 希望人们别再说我讲的都是胡话
    "Vorrei trovare il bastoncino verde di cui parla mio fratello maggiore, con inciso il segreto della felicità di tutti", // 想找到哥哥说的那根刻着让人人幸福的秘密的绿棍子
    "Spero che i libri che ho scritto facciano capire come si deve vivere", // 希望我写下的书能让人明白该怎样生活
    "Vorrei lasciare la tenuta e vivere nel modo più semplice", // 想离开庄园，去过最简单的日子
    "Da grande vorrei pilotare gli aerei come quegli aviatori", // 想长大以后像那些飞行员一样开飞机
    "Spero di pilotare un giorno un vero caccia", // 希望有一天能开上真正的战斗机
    "Spero di poter continuare a volare dopo il ritorno dallo spazio", // 希望从太空回来以后还能继续飞
    "Spero di completare senza intoppi l'addestramento che mi aspetta", // 希望接下来的训练能顺利完成
    "Spero che in questo volo ogni fase si svolga come previsto", // 希望这次飞行时，每一步都能按计划做完
    "Spero di capire da questi conti perché i prezzi cambiano", // 希望能从这些账目里看清价格为什么会变
    "Vorrei capire perché la stessa merce costa diversamente in due mercati", // 想弄清为什么同一种东西在两处市场卖得不一样贵
    "Spero che chi studierà questi problemi dopo di me rifaccia i calcoli con nuove prove", // 希望后来研究这些问题的人，能用新的证据再算一遍
    "Spero che chi prenderà il mio posto porti avanti questo lavoro", // 希望接手的人能把这项工作接着做下去
    "Vorrei capire perché le ombre si spostano piano piano nel corso della giornata", // 想弄明白影子为什么会在一天里慢慢移过去
    "Vorrei trovare un posto tranquillo dove fare calcoli e prendere appunti", // 想找一个能安静算题和记笔记的地方
    "Spero che qualcuno mi lasci continuare la ricerca che ho tra le mani", // 希望有人愿意让我继续做手头的研究
    "Spero che, cambiando metodo, il risultato torni uguale", // 希望换个办法以后，算出来的结果也一样
    "Spero di capire perché due conclusioni apparentemente slegate si collegano tra loro", // 希望我能弄清这两条看起来无关的结论为什么能连在一起
    "Spero che il risultato di oggi si possa ripetere", // 希望今天的结果可以再做出来一次
    "Spero di riuscire a copiare stavolta qualche brano in più di quelli che voglio conservare", // 希望这次能多抄几段想留下来的文字
    "Spero che qualcuno legga con pazienza queste pagine che ho scritto", // 希望写下来的这些篇章能有人耐心读一读
    "Spero di incontrare qualcuno che mi lasci fare cose concrete", // 希望能遇到一位愿意让我做实事的人
    "Vorrei fissare meglio nella memoria le parole ascoltate oggi", // 想把今天听来的那段话再记牢一点
    "Spero di rendere questi passi di danza saldi e leggeri", // 希望能把这段舞步练得又稳又轻
    "Vorrei ballare ancora una volta la danza che provavo un tempo", // 想把以前练过的那段舞再跳一次
    "Vorrei far emergere un po' di più la forma ancora nascosta nella pietra", // 想把石料里还没露出来的形体再理清一点
    "Spero di scoprire dove trovare acqua e riposo nel prossimo tratto di strada", // 希望探清下一段陆路上哪里能饮水和歇脚
    "Vorrei rendere il telegrafo più veloce e migliore", // 想把电报机改得又快又好
    "Spero che la luce elettrica entri in ogni casa", // 希望电灯能走进每一户人家
    "Spero che la pianta della gomma cresca sul suolo americano", // 希望橡胶草能在美国的土地上长起来
    "Spero che i due anni di cui parlano i medici non siano veri", // 希望医生说的两年不是真的
    "Spero che anche i buchi neri emettano piano piano un po' di luce", // 希望黑洞也会慢慢发出一点光
    "Spero che questo libro sul tempo piaccia perfino ai tassisti", // 希望这本讲时间的书连出租车司机都爱看
    "Spero di capire le sofferenze che i pazienti non riescono a dire", // 希望能弄懂病人那些说不出口的痛苦
    "Spero che la gente legga con attenzione questo libro sui sogni", // 希望大家能认真读一读这本关于梦的书
    "Spero che le mie figlie riescano a lasciare Vienna sane e salve", // 希望女儿们都能平安离开维也纳
    "Spero che la strada indicata da quei tre sogni sia quella giusta", // 希望那三个梦告诉我的路是对的
    "Spero che l'inverno svedese non mi impedisca di alzarmi dal letto", // 希望瑞典的冬天别让我起不来床
    "Vorrei capire perché i pianeti vanno ora più veloci ora più lenti", // 想弄清行星为什么走得忽快忽慢
    "Spero di vedere questo libro stampato prima di chiudere gli occhi", // 希望能在闭眼前看到这本书印出来
    "Spero di non perdere nemmeno un minuto della passeggiata pomeridiana", // 希望每天下午的散步一分钟也别耽误
    "Spero che questa critica non faccia scappare i lettori", // 希望读者别被这本批判吓跑
    "Spero che i paesi del mondo firmino un patto di pace perpetua", // 希望世上的国家能立约永远和平
    "Spero di scrivere qualcosa di mio oltre a insegnare a Basilea", // 希望在巴塞尔教书之余还能写点自己的东西
    "Spero che il mal di testa mi lasci in pace durante le passeggiate in montagna", // 希望在山里散步时头不再疼
    "Spero di poter scrivere liberamente ciò che penso", // 希望能自由地写下自己想说的话
    "Spero che la famiglia Calas riabbia il suo buon nome", // 希望卡拉斯一家能讨回清白
    "Spero di avviare un laboratorio di orologeria nella mia tenuta di Ferney", // 希望在费尔奈的庄园里能把钟表作坊办起来
    "Spero di fare i miei esperimenti nel laboratorio della Royal Institution", // 希望能在皇家研究院的实验室里做自己的实验
    "Vorrei capire come sono legati tra loro l'elettricità e il magnetismo", // 想弄明白电和磁到底是怎么连在一起的
    "Spero di trovare il microbo dietro ogni malattia contagiosa", // 希望能找出每一种传染病背后的微生物
    "Spero che chi è morso da un cane rabbioso possa salvarsi", // 希望被疯狗咬伤的人都能得救
    "Vorrei capire perché Marte non si muove lungo un cerchio perfetto", // 想弄清火星为什么不沿着正圆运行
    "Spero di far stampare le Tavole rudolfine anche in mezzo alla guerra", // 希望战火里也能把鲁道夫星表印出来
    "Spero che il commercio di specchi mi faccia mettere da parte un capitale", // 希望镜子生意能让我攒下一笔本钱
    "Spero che questi caratteri mobili stampino un'intera Bibbia", // 希望这套活字能印出一整本圣经
    "Spero che, anche se mi tolgono la stamperia, qualcuno continui a stampare libri", // 希望印坊被收走以后还能有人接着印书
    "Spero di portare a termine ciò che Christopher non ha potuto finire", // 希望能把克里斯托弗没做完的事做完
    "Spero di costruire una macchina capace di risolvere qualsiasi problema", // 希望能造出一台什么题都能算的机器
    "Spero che un giorno anche le macchine possano pensare come gli uomini", // 希望有一天机器也能像人一样思考
    "Spero che la dinamite che ho inventato serva solo ad aprire strade tra le montagne", // 希望我造的炸药只用来开山修路
    "Spero che i posteri non mi ricordino come «il mercante di morte»", // 希望后人记住我的不是死亡商人这个名字
    "Vorrei trovare un modo di dipingere che nessuno ha mai usato", // 想找到一种从来没人用过的画法
    "Spero che il quadro di Guernica mostri al mondo che cos'è un bombardamento", // 希望格尔尼卡的那幅画让世界看清轰炸的样子
    "Vorrei dipingere ogni giorno qualcosa di diverso da ieri", // 想每天都画一点和昨天不一样的东西
    "Spero che la storia di Werther non spinga i giovani a imitarlo", // 希望维特的故事别让年轻人去学他
    "Spero di far fiorire a Weimar il teatro e gli studi", // 希望能在魏玛把剧院和学问都办好
    "Spero di finire la seconda parte del Faust e poi sigillarla", // 希望浮士德的第二部能写完再封存起来
    "Spero un giorno di mantenere la famiglia scrivendo libri", // 希望有一天能靠写书养活一家人
    "Spero che quel cavaliere folle sul suo ronzino faccia ridere tutti i lettori", // 希望那个骑瘦马的疯骑士能逗笑所有读者
    "Spero di non dover tornare a incollare etichette nella fabbrica di lucido da scarpe", // 希望不用再回鞋油作坊去贴标签
    "Spero che questo racconto di Natale faccia ricordare ai ricchi i poveri", // 希望这本圣诞故事能让富人想起穷人
    "Spero che i miei cari a Varsavia stiano bene", // 希望华沙的亲人们都平安
    "Spero che la tosse migliori un po' e che io possa tenere un altro concerto", // 希望咳嗽好一点，还能再开一场音乐会
    "Spero che un giorno la giuria del Salon capisca i colori di queste albe", // 希望沙龙评委有一天能看懂这些日出的颜色
    "Spero che lo stagno delle ninfee di Giverny fiorisca ogni anno", // 希望吉维尼的睡莲池年年开满花
    "Spero che un giorno tutta la Danimarca legga ciò che scrivo", // 希望有一天我写的东西能让全丹麦的人都读到
    "Spero che i bambini non siano più tristi leggendo il brutto anatroccolo", // 希望孩子们读到丑小鸭时不再难过
    "Spero che il re di Spagna mi conceda cinque navi", // 希望西班牙国王肯给我五条船
    "Spero che l'oceano oltre lo stretto sia calmo", // 希望海峡那边的大洋风平浪静
    "Spero di sopravvivere ai lavori forzati in Siberia e riprendere in mano la penna", // 希望熬过西伯利亚的苦役，还能再拿起笔
    "Spero di non perdere di nuovo i compensi al tavolo da gioco", // 希望这次别再把稿费输在赌桌上
    "Spero che Notre-Dame de Paris non venga demolita", // 希望巴黎圣母院别被拆掉
    "Spero che i libri scritti in esilio tornino in Francia", // 希望流放中写的这些书能传回法国
    "Spero che ci siano meno miserabili al mondo", // 希望悲惨世界里的人能少一些
    "Spero di incontrare al ballo qualcuno con cui parlare di libri", // 希望舞会上能遇到一个会聊书的人
    "Spero che stavolta l'editore non mi rimandi indietro il manoscritto", // 希望出版商这次别再把稿子退回来
    "Spero di diventare scrittrice quando la guerra sarà finita", // 希望战争结束以后能当上作家
    "Spero di restare sempre con mia sorella maggiore", // 希望能和姐姐一直待在一起
    "Spero che il Delfino si fidi di me e mi mandi a liberare Orléans dall'assedio", // 希望王太子相信我，让我去解奥尔良之围
    "Spero di uscire dalle prigioni del nemico", // 希望能从敌人的牢里出去
    "Spero che Franklin riesca a rimettersi in piedi", // 希望富兰克林还能重新站起来
    "Spero che i diritti di ogni persona vengano scritti in una dichiarazione", // 希望每个人的权利都能写进一份宣言
    "Spero che i giovani non abbiano paura di fare ciò che li spaventa", // 希望年轻人别怕去做自己害怕的事
    "Spero che i templi sull'Acropoli di Atene vengano completati presto", // 希望雅典卫城上的神庙早日建成
    "Spero che la peste non mi porti via nessun altro della famiglia", // 希望瘟疫别再夺走我的家人
  ],
  // Roles as a woman's card names them, where the feminine form differs; forms that would read as
  // another word (saldatrice, the welding machine; corriera, the coach) keep the common form.
  feminine: {
    "苏丹": "Sultana",
    "婴儿": "Neonata",
    "幼儿": "Bambina piccola",
    "学生": "Studentessa",
    "孩童": "Bambina",
    "农民": "Contadina",
    "工厂工人": "Operaia di fabbrica",
    "建筑工": "Operaia edile",
    "小摊贩": "Venditrice ambulante",
    "店员": "Commessa",
    "服务员": "Cameriera",
    "办公室职员": "Impiegata",
    "销售员": "Venditrice",
    "清洁工": "Addetta alle pulizie",
    "家政工": "Collaboratrice domestica",
    "仓库工人": "Magazziniera",
    "收银员": "Cassiera",
    "厨师": "Cuoca",
    "护士": "Infermiera",
    "客服": "Operatrice del servizio clienti",
    "维修工": "Manutentrice",
    "理发师": "Parrucchiera",
    "美甲师": "Onicotecnica",
    "裁缝": "Sarta",
    "渔民": "Pescatrice",
    "矿工": "Minatrice",
    "程序员": "Programmatrice",
    "工程师": "Ingegnera",
    "医生": "Medica",
    "警察": "Poliziotta",
    "士兵": "Soldata",
    "搬家工人": "Addetta ai traslochi",
    "装修工": "Operaia edile",
    "保险推销员": "Agente assicurativa",
    "牧民": "Pastora",
    "售货员": "Commessa",
    "纺织工": "Operaia tessile",
    "装卸工": "Scaricatrice",
    "打字员": "Dattilografa",
    "邮递员": "Postina",
    "伐木工": "Boscaiola",
    "小贩": "Venditrice ambulante",
    "职员": "Impiegata",
    "佣人": "Serva",
    "洗衣工": "Lavandaia",
    "鞋匠": "Calzolaia",
    "佃农": "Mezzadra",
    "车夫": "Carrettiera",
    "人力车夫": "Tiratrice di risciò",
    "邮差": "Postina",
    "采集者": "Raccoglitrice",
    "制石人": "Scheggiatrice di pietre",
    "猎手": "Cacciatrice",
    "采蜜人": "Raccoglitrice di miele",
    "编篮人": "Cestaia",
    "农人": "Contadina",
    "陶工": "Vasaia",
    "制弓人": "Costruttrice di archi",
    "织户": "Tessitrice",
    "盐工": "Salinara",
    "赶车人": "Carrettiera",
    "磨坊帮工": "Aiutante di mulino",
    "农户": "Piccola contadina",
    "制纸人": "Cartaia",
    "织工": "Tessitrice",
    "挑夫": "Portatrice",
    "卖茶人": "Venditrice di tè",
    "药铺帮工": "Aiutante di speziale",
    "船工": "Barcaiola",
    "车间工人": "Operaia di bottega",
    "果农": "Frutticoltrice",
    "制陶人": "Vasaia",
    "店铺帮工": "Aiutante di bottega",
    "牧人": "Mandriana",
    "香料商贩": "Venditrice di spezie",
    "挑水人": "Portatrice d'acqua",
    "商店店员": "Commessa di negozio",
    "稻农": "Risicoltrice",
    "制篮人": "Cestaia",
    "捕鱼人": "Pescatrice",
    "染布工": "Tintora",
    "船匠": "Maestra d'ascia",
    "赶集小贩": "Venditrice al mercato",
    "纺纱人": "Filatrice",
    "卖花人": "Fioraia",
    "驿站帮工": "Aiutante di stazione di posta",
    "赶驼人": "Cammelliera",
    "烘饼师": "Fornaia di focacce",
    "市集商贩": "Venditrice al mercato",
    "椰农": "Coltivatrice di cocco",
    "尼罗河农人": "Contadina del Nilo",
    "编席工": "Intrecciatrice di stuoie",
    "面包师": "Fornaia",
    "牧羊人": "Pastora",
    "运粮人": "Portatrice di grano",
    "耕作者": "Coltivatrice",
    "橄榄农": "Olivicoltrice",
    "羊倌": "Pecoraia",
    "搬运工": "Portatrice",
    "磨坊工": "Mugnaia",
    "制鞋匠": "Ciabattina",
    "玉米农": "Coltivatrice di mais",
    "梯田农人": "Contadina dei terrazzamenti",
    "制绳人": "Cordaia",
    "技术工": "Operaia specializzata",
    "咖啡农": "Coltivatrice di caffè",
    "织毯工": "Tessitrice di tappeti",
    "铜匠": "Ramaia",
    "农奴": "Serva della gleba",
    "皮匠": "Conciatrice",
    "葡萄农": "Viticoltrice",
    "羊毛工": "Lanaiola",
    "甘蔗工": "Tagliatrice di canna da zucchero",
    "船夫": "Barcaiola",
    "编席人": "Intrecciatrice di stuoie",
    "独木舟匠": "Costruttrice di canoe",
    "种植者": "Coltivatrice",
    "放羊人": "Pastora",
    "砖瓦匠": "Muratrice",
    "屠夫": "Macellaia",
    "守夜人": "Guardiana notturna",
    "印刷工": "Tipografa",
    "小店店主": "Bottegaia",
    "公务员": "Funzionaria pubblica",
    "医师": "Medica",
    "研究人员": "Ricercatrice",
    "律师": "Avvocata",
    "编辑": "Redattrice",
    "网络创作者": "Creatrice di contenuti",
    "演员": "Attrice",
    "掌柜": "Padrona di bottega",
    "医者": "Guaritrice",
    "学者": "Studiosa",
    "手艺人": "Artigiana",
    "足球运动员": "Calciatrice",
    "教练": "Allenatrice",
    "电竞选手": "Giocatrice di esport",
    "算法工程师": "Ingegnera degli algoritmi",
    "安全工程师": "Ingegnera della sicurezza",
    "电子工程师": "Ingegnera elettronica",
    "画家": "Pittrice",
    "插画师": "Illustratrice",
    "作家": "Scrittrice",
    "诗人": "Poetessa",
    "摄影师": "Fotografa",
    // Titles of women among the figures.
    "宗教领袖": "Guida religiosa",
    "革命家": "Rivoluzionaria",
    "哲学家": "Filosofa",
    "天文学家": "Astronoma",
    "芭蕾舞演员": "Ballerina",
    "童书作家": "Autrice per l'infanzia",
    "总理": "Prima ministra",
    "首相": "Prima ministra",
    "皇帝": "Imperatrice",
    "大公": "Gran principessa",
    "监狱改革家": "Riformatrice delle carceri",
    "古生物学家": "Paleontologa",
    "首位圣人": "Prima santa",
    "民意党人": "Rivoluzionaria della Narodnaja Volja",
    "劳工部长": "Segretaria del Lavoro",
    "建筑学家": "Studiosa di architettura",
    "卫生部长": "Ministra della sanità",
    "政治哲学家": "Filosofa politica",
    "海洋生物学家": "Biologa marina",
    "存在主义哲学家": "Filosofa esistenzialista",
    "神经生物学家": "Neurobiologa",
    "人道主义者": "Umanitaria",
    "日记作者": "Autrice di un diario",
    "建筑师": "Architetta",
    "科学家": "Scienziata"
  },
  // Keys that mean something else where they show: a card's role, a talent's name.
  contexts: {
    "role": {
      "苏丹": "Sultano"
    },
    "talent": {
      "导演": "Regia",
      "会计": "Contabilità"
    }
  },
  layers: {
    legendPacks: [
      "Bustina Leggende d'oro", // 黄金名人包
      "Bustina Leggende Europa", // 欧洲名人包
      "Bustina Leggende Asia", // 亚洲名人包
      "Bustina Leggende Americhe", // 美洲名人包
      "Bustina Leggende", // 名人包
    ],
    aboutLabels: [
      "Informazioni", // 关于
      "Informativa sulla privacy", // 隐私政策
      "Contatti", // 联系
    ],
    home: [
      "Home", // 主页
    ],
    batch: [
      "Apri tutte le bustine base", // 基础包连抽
    ],
    investor: [
      "Collezionista", // 收藏家
      "Vorrei dare un nome a ogni volto della scatola di vecchie foto in soffitta", // 
      "Spero di stampare con le mie mani carte che tutti vorranno collezionare", // 
      "Spero che nessuno di quelli che sono vissuti venga dimenticato", // 
    ],
    court: [
      "Vorrei che Sua Maestà si rimettesse presto, così potremo sederci a tavola in pace, tutta la famiglia insieme", // 
      "Concubina di palazzo", // 
      "Monaca buddhista", // 
      "Consorte Zhaoyi", // 
      "Imperatrice consorte", // 
      "Imperatrice vedova", // 
    ],
    languageLoad: [
      "Impossibile caricare questa lingua. Il gioco resta nella lingua attuale.", // 这种语言暂时无法载入，仍使用当前语言。
    ],
  },
  dates: {
      "firstDay": "1º",
      "months": [
          "gennaio",
          "febbraio",
          "marzo",
          "aprile",
          "maggio",
          "giugno",
          "luglio",
          "agosto",
          "settembre",
          "ottobre",
          "novembre",
          "dicembre"
      ],
      "bornDBC": "Nascita: {day} {month} {year} a.C.",
      "bornD": "Nascita: {day} {month} {year}",
      "bornMBC": "Nascita: {month} {year} a.C.",
      "bornM": "Nascita: {month} {year}"
  },
};
