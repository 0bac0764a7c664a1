// French. Each list lines up with its key list in keys.ts, the Chinese key shown beside
// each value; scripts/i18n-keys.ts keeps them in line when the keys change.

import type { LanguageData } from "./types";

export const language: LanguageData = {
  core: [
    "Vess", // Vess
    "aryn", // aryn
    "Vessaryn", // Vessaryn
    "Tire au sort n'importe quel humain ayant vécu sur Terre !", // 从地球历史上的所有人类中抽一个！
    "Niveau supérieur !", // 升级
    "Menu du jeu", // 游戏菜单
    "Couper le son", // 关闭音效
    "Probabilités", // 抽卡几率
    "Coffre", // 宝箱
    "Touche pour ouvrir le paquet, ou tire la languette vers la droite", // 点击开包，或向右拖动封口
    "Mes paquets", // 我的卡包
    "La vie que tu as tirée", // 抽到的人生档案
    "Ajouter aux favorites", // 收藏档案
    "Trier la collection", // 图鉴排序
    "Trier par ordre décroissant", // 从高到低排序
    "Pages", // 翻页
    "Rubriques", // 入口
    "Langue", // 语言
    "Une lettre aux joueurs", // 给玩家的一封信
    "Cadeaux", // 礼物
    "Retour aux paquets", // 返回开包
    "Paquet suivant", // 下一包
    "Marché", // 市场
    "Trophées", // 奖杯
    "Collection", // 图鉴
    "Toutes", // 全部
    "Favorites", // 已收藏
    "Fermer", // 关闭
    "Version de bureau", // 桌面版
    "Exporter la sauvegarde", // 导出存档
    "Importer une sauvegarde", // 导入存档
    "Récupérer un cadeau", // 领取礼物
    "Créateur", // 原作者
    "Retour à « À propos »", // 返回关于
    "Le jeu n'a pas pu démarrer. Ta progression sauvegardée est intacte ; relance le jeu.", // 游戏未能启动。已保存的进度没有改动，请重新打开游戏。
    "Ouverts", // 已开启
    "paquets", // 包
    "ce navigateur n'a pas pu sauvegarder ta progression", // 当前浏览器未能保存进度
    "Activer le son", // 开启音效
    "La sauvegarde contient un numéro de carte ou un âge invalide.", // 存档包含无效卡片编号或月龄。
    "La sauvegarde contient deux fois le même numéro de carte avec le même âge.", // 存档中有重复的卡片编号和月龄。
    "Une page de cartes de la sauvegarde n'a pas la bonne longueur.", // 存档卡片分页长度错误。
    "La sauvegarde contient un numéro ou un âge invalide.", // 存档包含无效编号或月龄。
    "Nombre de cartes invalide", // 无效的卡片数量
    "On peut seulement ajouter des cartes à la collection ou retirer les dernières.", // 收藏仅支持追加或截短。
    "La collection contient un vœu invalide.", // 无效的收藏愿望。
    "Bloc de collection invalide", // 无效的收藏块
    "Les données des cartes ne sont pas dans un encodage compact valide.", // 卡片数据不是有效的紧凑编码。
    "Page d'export invalide.", // 无效的导出分页。
    "Une page de cartes est endommagée.", // 损坏的卡片分页。
    "Une page de vœux est endommagée.", // 愿望分页损坏。
    "Une page de vœux n'a pas la bonne longueur.", // 愿望分页长度错误。
    "Enregistrement de vœu invalide.", // 无效的愿望记录。
    "Numéro de vœu inconnu.", // 未识别的愿望编号。
    "Page de vœux invalide.", // 无效的愿望分页。
    "Encodage des vœux invalide.", // 无效的愿望编码。
    "Ces vœux ne correspondent à aucune collection.", // 愿望缺少对应的收藏。
    "La sauvegarde de cet appareil n'a pas pu être lue en entier. La sauvegarde automatique est arrêtée ; tu peux exporter depuis « À propos » la progression qui a pu être lue.", // 无法读取完整本机存档。已停止自动写入，可从「关于」导出当前可读取的进度。
    "La progression enregistrée sur cet appareil n’a pas pu être lue : ce qui s’affiche ici n’est pas ta progression. Cette fenêtre n’enregistre rien et ne peut pas exporter ; ta progression enregistrée reste intacte.", // 无法读取本机存档，这里显示的不是你的进度。本窗口不会保存，也不能导出；原有存档不会被改动。
    "La sauvegarde est passée à une version plus récente. Relance le jeu.", // 存档版本已更新，请重新打开游戏。
    "Une autre fenêtre a sauvegardé une progression plus récente. Cette fenêtre a arrêté la sauvegarde automatique : exporte d'abord, puis relance le jeu.", // 另一个窗口已保存更新的进度。当前窗口已停止自动写入，请先导出，再重新打开。
    "Impossible d'écrire la sauvegarde sur cet appareil. Exporte d'abord ta progression actuelle, puis relance le jeu.", // 本机存档不可写，请先导出当前进度，再重新打开游戏。
    "La sauvegarde sur cet appareil a échoué. Ta progression est toujours dans cette fenêtre : exporte une sauvegarde depuis « À propos ».", // 本机保存失败。当前进度仍在这个窗口，请在「关于」导出存档。
    "Ta collection ne peut pas être sauvegardée pour l'instant. Garde cette fenêtre ouverte et exporte une sauvegarde depuis « À propos ».", // 当前收藏无法保存。请保留这个窗口，在「关于」导出存档。
    "Une autre sauvegarde est déjà en cours de traitement.", // 正在处理另一份存档。
    "Impossible d'écrire dans la base de données de cet appareil. Ta sauvegarde précédente est conservée.", // 无法写入本机数据库。原有存档仍保留。
    "La sauvegarde sur cet appareil a été annulée avant la fin.", // 本机存档事务已取消。
    "L'enregistrement principal de la sauvegarde de cet appareil est invalide.", // 本机存档主记录无效。
    "Une partie de la collection sauvegardée est incomplète.", // 收藏分块不完整。
    "Une partie de la collection sauvegardée est manquante.", // 缺少收藏分块。
    "Un enregistrement de vœu invalide a été trouvé dans une ancienne sauvegarde.", // 无效的旧愿望记录。
    "Une partie des vœux sauvegardés est incomplète.", // 愿望分块不完整。
    "Le format de l'ancienne sauvegarde n'est pas reconnu.", // 旧存档格式无法识别。
    "Le dossier de sauvegarde n’existe pas.", // 存档文件夹不存在。
    "Un fichier occupe la place du dossier de sauvegarde.", // 存档文件夹的位置上是一个文件。
    "Le dossier de sauvegarde est inutilisable.", // 存档文件夹无法使用。
    "Le dossier de sauvegarde est en lecture seule.", // 存档文件夹是只读的。
    "Pas d’autorisation pour lire et écrire dans le dossier de sauvegarde.", // 没有读写存档文件夹的权限。
    "Le disque est plein.", // 磁盘已满。
    "Le fichier ou le dossier choisi est introuvable.", // 找不到所选的文件或文件夹。
    "L’élément choisi est un dossier, pas un fichier.", // 所选的是一个文件夹，不是文件。
    "L’emplacement choisi est en lecture seule.", // 所选位置是只读的。
    "Pas d’autorisation pour utiliser l’emplacement choisi.", // 没有访问所选位置的权限。
    "Le nom du fichier est trop long.", // 文件名太长。
    "Dossier de sauvegarde : ", // 存档文件夹：
    "Constitution", // 体质
    "Intelligence", // 智力
    "Bonheur", // 幸福
    "Renommée", // 名气
    "Apparence", // 相貌
    "Chance", // 运气
    "Courant", // 常见分布
    "1 sur 100", // 前100分之一
    "1 sur 10 000", // 前10000分之一
    "1 sur 1 000 000", // 前1000000分之一
    "1 sur 100 000 000", // 前100000000分之一
    "Les statistiques de trophées de la sauvegarde sont incomplètes.", // 存档奖杯统计不完整。
    "Dans la collection", // 已收录
    "cartes", // 张卡
    "favorites", // 张已收藏
    "Tri de la collection...", // 正在整理图鉴…
    "Page précédente", // 上一页
    "Page suivante", // 下一页
    "Pas encore de favorites", // 暂无收藏
    "Pas encore de cartes", // 暂无卡片
    "Voir plus", // 查看更多
    "pts", // 分
    "naissance", // 出生
    "Femme", // 女
    "Homme", // 男
    "Âge au tirage", // 抽到时
    "Années restantes", // 还能活
    "Longévité, voir le classement de longévité", // 一生寿命，查看寿命排名
    "Longévité", // 一生寿命
    "Inconnu", // 未详
    "Part de vie déjà vécue", // 已度过的寿命
    "Son vœu à cet âge", // 此时的愿望
    "Talents", // 天赋
    "Aucun", // 无
    " {0:an|ans}", // 岁
    " mois", // 个月
    "Retirer des favorites", // 取消收藏
    " {0:an|ans}", // 年
    "Origine :", // 出生于
    "mois", // 月
    "jour", // 日
    ", voir le classement de la carte", // ，查看卡片排名
    "niveau", // 级
    ", au-dessus de", // ，超越了
    " % de l'humanité, voir le classement", // % 的人类，查看排名
    "Graphique radar des six attributs", // 六项属性雷达图
    "Classement parmi toute l'humanité", // 全人类排名
    "dans une vie antérieure :", // 的前世是：
    "Retour à la collection", // 返回图鉴
    "Retour", // 返回
    "Place", // 第
    "sur", // 名 /
    "personnes", // 人
    "Classement de la carte", // 卡片排名
    "Classement de longévité", // 寿命排名
    "Pas encore de classement", // 暂无排名
    "Au-dessus de", // 超越了
    " % de l'humanité.", // % 的人类。
    "place", // 名
    "Trop tôt dans l'histoire", // 生得太早
    "n'apparaît que vers l'an", // 要到
    ".", // 年前后才出现。
    "Se reflète dans", // 可体现于
    "Carte suivante", // 下一张
    "Plus de paquets : ouvre ton coffre pour en obtenir d'autres", // 卡包用完了，打开宝箱可获得新卡包
    "Plus de paquets : récupères-en de nouveaux au Marché", // 卡包用完了，去市场领取新卡包
    "Cartes non révélées", // 未翻开的卡片
    "La fenêtre s'est fermée pendant l'ouverture de ton dernier paquet. Ces cartes n'avaient pas encore été révélées ; elles sont dans ta collection :", // 上次开包时窗口关闭了。这些卡片还没翻开，已收入图鉴：
    "Compris", // 知道了
    "Récupérer gratuitement", // 免费领取
    "Récupéré", // 已领取
    "Gratuit au niveau", // 级可免费领取
    "Récupérer", // 领取
    "L'étal se renouvelle", // 货架重置
    "Renouvellement", // 重置
    "Non reconnu", // 无法识别
    "Non reconnu. Un code ressemble à XXXXX-XXXXX-XXXXX-XXXXX-XXXXX", // 无法识别。代码形如 XXXXX-XXXXX-XXXXX-XXXXX-XXXXX
    "Ce code n’est pas valide : un caractère a peut-être été mal saisi. Vérifiez-les un par un.", // 代码无效：可能有个字输错了，请逐个核对。
    "Tu as déjà cette carte", // 已拥有这张卡
    "Limite quotidienne de cadeaux atteinte", // 今日礼物已领完
    "Récupérés aujourd'hui", // 今日已领取
    "cadeaux", // 份礼物
    "Partager", // 分享
    "Tu ne peux partager que les cartes obtenues en ouvrant toi-même un paquet", // 只能分享自己打开卡包获得的卡片
    "Impossible de créer un code de partage pour cette carte", // 这张卡无法生成分享代码
    "Fais profiter quelqu'un d'autre de cette carte !", // 让其他人也拥有这张卡！
    "Enregistrer l'image", // 保存图片
    "Copier le code", // 复制代码
    "Partager ne te fait pas perdre la carte ; les autres peuvent la récupérer depuis Cadeaux, sur l'écran d'accueil, ou depuis « À propos »", // 分享不会使你失去这张卡，其他人可以在首页的礼物入口或「关于」中领取
    "Copié", // 已复制
    "Échec de la copie", // 复制失败
    "Appuie longuement sur l'image pour l'enregistrer", // 长按图片保存
    "Image enregistrée dans", // 图片已保存到
    "Récupère une carte que quelqu'un a partagée avec toi !", // 领取其他人分享给你的卡！
    "Coller un code", // 粘贴代码
    "Depuis la galerie", // 从相册导入
    "Confirmer", // 确认领取
    "Export des cartes", // 正在导出卡片
    "Vessaryn-sauvegarde-", // Vessaryn-存档-
    "Lecture des cartes", // 正在读取卡片
    "cartes,", // 张收藏，已开
    "paquets ouverts, niveau", // 包，等级
    "Si tu continues, la progression de cet appareil sera remplacée, y compris ta collection et les paquets pas encore ouverts. Les cartes seront restaurées selon cette version des règles.", // 继续会替换当前设备的游戏进度，包括收藏和待揭开的卡包。卡面按此规则版本还原。
    "Annuler", // 取消
    "Remplacer la progression", // 替换进度
    "Progression actuelle :", // 当前进度：
    "Progression du fichier :", // 文件进度：
    "Le fichier contient des données de sauvegarde invalides ou incompatibles. Ta progression actuelle n'a pas été modifiée.", // 文件包含无效或不兼容的存档数据，当前进度未更改。
    "La version de sauvegarde ou les règles du jeu de ce fichier ne sont pas compatibles avec cette version du jeu.", // 此文件的存档版本或游戏规则与当前版本不兼容。
    "Ce fichier n’est pas une sauvegarde de Vessaryn. Votre progression actuelle n’a pas été modifiée.", // 此文件不是 Vessaryn 的存档，当前进度未更改。
    "Impossible de lire le JSON ; le fichier est peut-être endommagé.", // 无法读取 JSON，文件可能已损坏。
    "La sauvegarde n'a pas passé la vérification ; le fichier est peut-être incomplet ou modifié.", // 存档校验未通过，文件可能不完整或已被改动。
    "Un bloc lu dans le fichier dépasse la taille autorisée.", // 文件读取块超出上限。
    "Un bloc lu dans le fichier n'a pas pu être décodé.", // 文件读取块无法解码。
    "La lecture du fichier s'est interrompue trop tôt.", // 文件读取提前中断。
    "Une sauvegarde doit être un texte UTF-8 valide.", // 存档必须是有效的 UTF-8 文本。
    "Un enregistrement de la sauvegarde est trop volumineux.", // 单个存档记录块过大。
    "La dernière ligne de la sauvegarde est incomplète.", // 存档末行不完整。
    "La sauvegarde par blocs se termine trop tôt.", // 分块存档提前结束。
    "La sauvegarde par blocs contient des données après sa marque de fin.", // 分块存档结束标记之后还有数据。
    "Un fichier JSON ne peut pas dépasser 64 Mio ; pour une grosse sauvegarde, utilise le fichier .cards exporté par le jeu.", // 单文件 JSON 不能超过 64 MiB；大档请使用游戏导出的 .cards 文件。
    "La sauvegarde contient plus de 10 000 000 de cartes, au-delà du maximum que ce jeu peut importer.", // 存档卡片超过 10,000,000 张，超出本游戏可导入的上限。
    "La sauvegarde contient un nombre trop grand pour être lu exactement.", // 存档包含过大的数字，无法准确读取。
    "Opération sur le fichier annulée.", // 已取消文件操作。
    "Ta progression a changé entre-temps. Choisis à nouveau la sauvegarde.", // 当前进度已有变化，请重新选择存档。
    "Sauvegarde exportée.", // 存档已导出。
    "Export annulé.", // 已取消导出。
    "La sauvegarde a été transmise au navigateur pour le téléchargement.", // 存档已交给浏览器下载。
    "Import annulé.", // 已取消导入。
    "L'opération sur le fichier a échoué. Vérifie le fichier ou les autorisations de stockage.", // 文件操作失败，请检查文件或存储权限。
    "L’opération sur le fichier a échoué.", // 文件操作失败。
    "La progression enregistrée sur cet appareil n’a pas pu être lue : ce qui s’affiche n’est pas ta progression, elle ne peut donc pas être exportée.", // 本机存档未能读取，当前显示的不是你的进度，不能导出。
    "Annuler l'opération", // 取消文件操作
    "L'élément choisi n'est pas un fichier ordinaire et ne peut pas être lu comme sauvegarde.", // 所选的不是普通文件，无法作为存档读取。
    "Le fichier choisi ne s'ouvrait pas, la lecture a été arrêtée. Vérifiez l'emplacement du fichier.", // 所选文件迟迟无法打开，已停止读取。请检查文件所在的位置。
    "Le jeu se ferme, le fichier n'a donc pas été ouvert.", // 游戏正在关闭，已停止打开文件。
    "Vérification des cartes", // 正在校验卡片
    "Paquet Vies antérieures", // 前世回忆包
    "Découvre qui tu étais dans une vie antérieure", // 测一测你的前世是谁
    "Paquet Homonymes", // 同名之缘包
    "Trouve au hasard quelqu'un de l'histoire qui porte exactement ton nom", // 随机找到一个历史上和你同名同姓的人
    "Ton nom", // 你的名字
    "OK", // 确定
    "Décompte de ta collection...", // 正在统计收藏……
    "Carte commune", // 普通卡
    "Carte rare", // 稀有卡
    "Carte super rare", // 超稀有卡
    "Carte SSR", // SSR卡
    "Carte UR", // UR卡
    "Génial !", // 太棒了！
    "Meilleures chances à chaque niveau", // 升级后提升
    "Attention : effacer les données du navigateur peut te faire perdre ta progression !", // 注意：清理浏览器记录可能会导致游戏进度丢失！
    "Chaîne vidéo", // 视频主页
    "Profil social", // 社交主页
    "E-mail", // 电子邮件
    "Paquet de base", // 基础包
    "Paquet Afrique", // 非洲包
    "Paquet Asie", // 亚洲包
    "Paquet Europe", // 欧洲包
    "Paquet Amériques", // 美洲包
    "Paquet Océanie", // 大洋洲包
    "Paquet rare", // 稀有包
    "Paquet doré", // 黄金包
    "Paquet Chine", // 中国包
    "Paquet Chine rare", // 稀有中国包
    "Paquet Japon", // 日本包
    "Paquet Japon rare", // 稀有日本包
    "Paquet Corée", // 韩国包
    "Paquet Corée rare", // 稀有韩国包
    "Paquet Inde", // 印度包
    "Paquet Inde rare", // 稀有印度包
    "Paquet Pakistan", // 巴基斯坦包
    "Paquet Pakistan rare", // 稀有巴基斯坦包
    "Paquet Viêt Nam", // 越南包
    "Paquet Viêt Nam rare", // 稀有越南包
    "Paquet Thaïlande", // 泰国包
    "Paquet Thaïlande rare", // 稀有泰国包
    "Paquet Philippines", // 菲律宾包
    "Paquet Philippines rare", // 稀有菲律宾包
    "Paquet Indonésie", // 印尼包
    "Paquet Indonésie rare", // 稀有印尼包
    "Paquet Turquie", // 土耳其包
    "Paquet Turquie rare", // 稀有土耳其包
    "Paquet Iran", // 伊朗包
    "Paquet Iran rare", // 稀有伊朗包
    "Paquet Arabie", // 阿拉伯包
    "Paquet Arabie rare", // 稀有阿拉伯包
    "Paquet Égypte", // 埃及包
    "Paquet Égypte rare", // 稀有埃及包
    "Paquet Nigeria", // 尼日利亚包
    "Paquet Nigeria rare", // 稀有尼日利亚包
    "Paquet Éthiopie", // 埃塞俄比亚包
    "Paquet Éthiopie rare", // 稀有埃塞俄比亚包
    "Paquet Kenya", // 肯尼亚包
    "Paquet Kenya rare", // 稀有肯尼亚包
    "Paquet Grande-Bretagne", // 英国包
    "Paquet Grande-Bretagne rare", // 稀有英国包
    "Paquet France", // 法国包
    "Paquet France rare", // 稀有法国包
    "Paquet Allemagne", // 德国包
    "Paquet Allemagne rare", // 稀有德国包
    "Paquet Italie", // 意大利包
    "Paquet Italie rare", // 稀有意大利包
    "Paquet Espagne", // 西班牙包
    "Paquet Espagne rare", // 稀有西班牙包
    "Paquet Grèce", // 希腊包
    "Paquet Grèce rare", // 稀有希腊包
    "Paquet Russie", // 俄罗斯包
    "Paquet Russie rare", // 稀有俄罗斯包
    "Paquet États-Unis", // 美国包
    "Paquet États-Unis rare", // 稀有美国包
    "Paquet Mexique", // 墨西哥包
    "Paquet Mexique rare", // 稀有墨西哥包
    "Paquet Brésil", // 巴西包
    "Paquet Brésil rare", // 稀有巴西包
    "Paquet Pérou", // 秘鲁包
    "Paquet Pérou rare", // 稀有秘鲁包
    "Paquet Australie", // 澳大利亚包
    "Paquet Australie rare", // 稀有澳大利亚包
    "Paquet Préhistoire", // 远古包
    "Paquet Antiquité", // 古代包
    "Paquet Moyen Âge", // 中世纪包
    "Paquet Temps modernes", // 近代包
    "Paquet Époque contemporaine", // 现代包
    "Paquet super rare", // 超稀有包
    "Paquet méga rare", // 超大稀有包
    "Paquet Enfants", // 儿童包
    "Paquet Jeunesse", // 青年包
    "Paquet Aînés", // 老人包
    "Paquet Femmes", // 女性包
    "Paquet Hommes", // 男性包
    "Paquet Génies", // 天才包
    "Paquet Beauté", // 美人包
    "Paquet Chance", // 幸运包
    "Paquet Force", // 强壮包
    "Paquet Bonheur", // 幸福包
    "Paquet Guerriers", // 战士包
    "Déballage", // 开包
    "Collectionnite", // 收藏
    "Niveau", // 等级
    "Photo de famille", // 全家福
    "Globe-trotteur", // 环游
    "Pays natal", // 同乡会
    "Voyage dans le temps", // 穿越
    "Temps immémoriaux", // 上古
    "Contemporains", // 同时代
    "Mille métiers", // 百业
    "Longues vies", // 长寿
    "Centenaires", // 百岁
    "Berceau", // 襁褓
    "Érudition", // 博学
    "Polyvalence", // 多才
    "Prodige", // 天纵
    "Sommet", // 极致
    "Touche-à-tout", // 六边形
    "Robustesse", // 强健
    "Esprits brillants", // 聪慧
    "Joie de vivre", // 喜乐
    "Renom", // 闻名
    "Beauté", // 俊美
    "Bonne étoile", // 幸运
    "Dégustation", // 尝鲜
    "Sans compter", // 豪气
    "Ruée vers l'or", // 淘金
    "L'œil du connaisseur", // 识货
    "Double joie", // 双喜
    "Veine insolente", // 欧气
    "Pas de veine", // 非酋
    "Oiseau de nuit", // 夜猫子
    "Lève-tôt", // 早起
    "Jour après jour", // 常来
    "Pilier du marché", // 常客
    "Fine bouche", // 挑剔
    "Vies antérieures", // 前世
    "Homonymes", // 同名
    "Coups de cœur", // 心头好
    "Générosité", // 支持
    "Afrique de l'Est", // 东非
    "Asie de l'Ouest", // 西亚
    "Asie du Sud", // 南亚
    "Asie de l'Est", // 东亚
    "Europe", // 欧洲
    "Afrique du Nord", // 北非
    "Amériques", // 美洲
    "Asie du Sud-Est", // 东南亚
    "Océanie", // 大洋洲
    "Afrique de l'Ouest", // 西非
    "Vallée du fleuve Jaune", // 黄河流域
    "Vallée du Yangzi", // 长江流域
    "Plaine du Guanzhong", // 关中
    "Région du Jianghuai", // 江淮
    "Bassin du Sichuan", // 四川盆地
    "Bassin de la rivière des Perles", // 珠江流域
    "Rive nord de la Méditerranée", // 地中海北岸
    "Balkans", // 巴尔干半岛
    "Péninsule italienne", // 意大利半岛
    "Vallée du Rhin", // 莱茵河流域
    "Péninsule Ibérique", // 伊比利亚半岛
    "Plaine d'Europe centrale", // 中欧平原
    "Bassin du Danube", // 多瑙河流域
    "Îles Britanniques", // 不列颠群岛
    "Plaine d'Europe orientale", // 东欧平原
    "Péninsule indochinoise", // 中南半岛
    "Bassin du Mékong", // 湄公河流域
    "Archipel malais", // 马来群岛
    "Bassin du Niger", // 尼日尔河流域
    "Savane ouest-africaine", // 西非草原
    "Côte du golfe de Guinée", // 几内亚湾沿岸
    "Archipel japonais", // 日本列岛
    "Vallée de l'Indus", // 印度河流域
    "Plaine du Gange", // 恒河平原
    "Plateau du Deccan", // 德干高原
    "Côte de l'Inde du Sud", // 南印度沿岸
    "Sud du Deccan", // 德干高原南缘
    "Plateau iranien", // 伊朗高原
    "Mésopotamie", // 两河流域
    "Anatolie", // 安纳托利亚
    "Levant", // 黎凡特
    "Péninsule Arabique", // 阿拉伯半岛
    "Vallée du Nil", // 尼罗河流域
    "Maghreb", // 马格里布
    "Côte d'Afrique de l'Est", // 东非沿岸
    "Grands Lacs africains", // 东非大湖区
    "Hauts plateaux d'Afrique de l'Est", // 东非高原
    "Amérique centrale", // 中美洲
    "Andes", // 安第斯山地
    "Amérique du Nord", // 北美大陆
    "Plateau mexicain", // 墨西哥高原
    "Côte caraïbe", // 加勒比海沿岸
    "Côte atlantique de l'Amérique du Sud", // 南美大西洋沿岸
    "Côte est de l'Amérique du Nord", // 北美东岸
    "Intérieur de l'Amérique du Nord", // 北美内陆
    "Côte ouest de l'Amérique du Nord", // 北美西岸
    "Côte est de l'Australie", // 澳洲东岸
    "Îles de Polynésie", // 波利尼西亚群岛
    "Côte du Pacifique Sud", // 南太平洋沿岸
    "Péninsule coréenne", // 朝鲜半岛
    "France", // 法兰西
    "Archipel des Philippines", // 菲律宾群岛
    "Égypte", // 埃及
    "Chine", // 中国
    "Grèce", // 希腊
    "Iran", // 伊朗
    "Inde", // 印度
    "Italie", // 意大利
    "France", // 法国
    "Espagne", // 西班牙
    "Croatie", // 克罗地亚
    "Arménie", // 亚美尼亚
    "Irlande", // 爱尔兰
    "Macédoine du Nord", // 北马其顿
    "Japon", // 日本
    "Ouzbékistan", // 乌兹别克斯坦
    "Kazakhstan", // 哈萨克斯坦
    "Silla", // 新罗
    "Goryeo", // 高丽
    "Rus' de Kiev", // 基辅罗斯
    "Islande", // 冰岛
    "Danemark", // 丹麦
    "Norvège", // 挪威
    "Đại Việt", // 大越
    "Saint-Empire romain germanique", // 神圣罗马帝国
    "Azerbaïdjan", // 阿塞拜疆
    "Géorgie", // 格鲁吉亚
    "Mongolie", // 蒙古
    "Portugal", // 葡萄牙
    "Syrie", // 叙利亚
    "Éthiopie", // 埃塞俄比亚
    "Suède", // 瑞典
    "Maroc", // 摩洛哥
    "Russie", // 俄罗斯
    "Tunisie", // 突尼斯
    "Tchéquie", // 捷克
    "Belgique", // 比利时
    "Joseon", // 朝鲜王朝
    "Albanie", // 阿尔巴尼亚
    "Hongrie", // 匈牙利
    "Pologne", // 波兰
    "Suisse", // 瑞士
    "Empire ottoman", // 奥斯曼帝国
    "Bosnie-Herzégovine", // 波斯尼亚和黑塞哥维那
    "Pays-Bas", // 荷兰
    "Pérou", // 秘鲁
    "Autriche", // 奥地利
    "Ukraine", // 乌克兰
    "Royaume-Uni", // 英国
    "Brésil", // 巴西
    "Argentine", // 阿根廷
    "États-Unis", // 美国
    "Chili", // 智利
    "Singapour", // 新加坡
    "Venezuela", // 委内瑞拉
    "Siam", // 暹罗
    "Mexique", // 墨西哥
    "Cuba", // 古巴
    "Bulgarie", // 保加利亚
    "Serbie", // 塞尔维亚
    "Philippines", // 菲律宾
    "Finlande", // 芬兰
    "Viêt Nam", // 越南
    "Allemagne", // 德国
    "Nouvelle-Zélande", // 新西兰
    "Kirghizistan", // 吉尔吉斯斯坦
    "Canada", // 加拿大
    "Palestine", // 巴勒斯坦
    "Lettonie", // 拉脱维亚
    "Lituanie", // 立陶宛
    "Empire coréen", // 大韩帝国
    "Monténégro", // 黑山
    "Népal", // 尼泊尔
    "Afrique du Sud", // 南非
    "Birmanie", // 缅甸
    "Salvador", // 萨尔瓦多
    "Roumanie", // 罗马尼亚
    "Guinée-Bissau", // 几内亚比绍
    "Cambodge", // 柬埔寨
    "Colombie", // 哥伦比亚
    "Liban", // 黎巴嫩
    "Mozambique", // 莫桑比克
    "Irak", // 伊拉克
    "Cap-Vert", // 佛得角
    "Jamaïque", // 牙买加
    "Pakistan", // 巴基斯坦
    "Kenya", // 肯尼亚
    "Architecte", // 建筑师
    "Roi", // 国王
    "Pharaon", // 法老
    "Chancelier de Qi", // 齐国国相
    "Poétesse", // 女诗人
    "Législateur", // 立法者
    "Philosophe", // 哲学家
    "Fabuliste", // 寓言家
    "Maître spirituel jaïn", // 耆那教祖师
    "Fondateur du taoïsme", // 道家奠基人
    "Chef religieux", // 宗教领袖
    "Fondateur du confucianisme", // 儒家奠基人
    "Général", // 将军
    "Stratège", // 军事家
    "Homme d'État", // 政治家
    "Tragédien", // 悲剧作家
    "Sophiste", // 智者派哲学家
    "Historien", // 历史学家
    "Sculpteur", // 雕刻家
    "Fondateur du moïsme", // 墨家奠基人
    "Père de la médecine", // 医学之父
    "Auteur comique", // 喜剧作家
    "Général thébain", // 底比斯将军
    "Philosophe cynique", // 犬儒派哲学家
    "Réformateur de Qin", // 秦国变法者
    "Orateur", // 演说家
    "Chancelier", // 宰相
    "Second Sage du confucianisme", // 儒家亚圣
    "Père de la botanique", // 植物学之父
    "Penseur taoïste", // 道家思想家
    "Monarque", // 君主
    "Poète de Chu", // 楚国诗人
    "Mathématicien", // 数学家
    "Astronome", // 天文学家
    "Penseur confucéen", // 儒家思想家
    "Chancelier de Qin", // 秦国相邦
    "Penseur légiste", // 法家思想家
    "Chancelier", // 丞相
    "Géographe", // 地理学家
    "Empereur", // 皇帝
    "Chancelier fondateur", // 开国丞相
    "Stratège de la ligue achéenne", // 亚该亚同盟将军
    "Hégémon du Chu occidental", // 西楚霸王
    "Lettré confucéen", // 儒学家
    "Diplomate", // 外交家
    "Tribun de la plèbe", // 保民官
    "Historien", // 史学家
    "Chef militaire", // 将领
    "Dictateur", // 独裁官
    "Rabbin", // 拉比
    "Sénateur", // 元老
    "Chef gaulois", // 高卢部落首领
    "Conseiller d'Octave", // 屋大维的谋臣
    "Poète", // 诗人
    "Reine", // 女王
    "Préfet du prétoire", // 禁卫军长官
    "Chef germanique", // 日耳曼部落首领
    "Philosophe stoïcien", // 斯多葛派哲学家
    "Premier des douze apôtres", // 十二使徒之首
    "Apôtre", // 使徒
    "Penseur", // 思想家
    "Historien juif", // 犹太历史学家
    "Historienne", // 女史学家
    "Biographe", // 传记作家
    "Pionnier du papier", // 造纸术改进者
    "Écrivain", // 作家
    "Médecin", // 医学家
    "Évêque de Lyon", // 里昂主教
    "Médecin célèbre", // 名医
    "Roi de Wei", // 魏王
    "Juriste", // 法学家
    "Poète de l'ère Jian'an", // 建安诗人
    "Philosophe néoplatonicien", // 新柏拉图主义哲学家
    "Évêque", // 主教
    "Père du monachisme", // 隐修之父
    "Père de l'Église arménienne", // 亚美尼亚教会之父
    "Évêque de Myre", // 米拉主教
    "Évêque d'Alexandrie", // 亚历山大主教
    "Calligraphe", // 书法家
    "Mère d'Augustin", // 奥古斯丁之母
    "Moine éminent", // 高僧
    "Évêque de Milan", // 米兰主教
    "Peintre", // 画家
    "Traducteur de soutras bouddhiques", // 佛经翻译家
    "Traducteur latin de la Bible", // 圣经拉丁文译者
    "Archevêque de Constantinople", // 君士坦丁堡大主教
    "Théologien", // 神学家
    "Général romain d'Occident", // 西罗马将军
    "Patriarche d'Alexandrie", // 亚历山大牧首
    "Saint patron", // 主保圣人
    "Pape", // 罗马教皇
    "Roi des Huns", // 匈人王
    "Mathématicien des dynasties du Sud", // 南朝数学家
    "Sainte", // 女圣人
    "Général byzantin", // 拜占庭将军
    "Ministre du royaume ostrogoth", // 东哥特王国大臣
    "Juriste byzantin", // 拜占庭法学家
    "Historien byzantin", // 拜占庭历史学家
    "Missionnaire", // 传教士
    "Poétesse arabe", // 阿拉伯女诗人
    "Ministre au franc-parler", // 谏臣
    "Médecin et pharmacologue des Tang", // 唐代医药学家
    "Calife", // 哈里发
    "Moine bouddhiste des Tang", // 唐代高僧
    "Artisan de la réforme de Taika", // 大化改新功臣
    "Gouverneur", // 总督
    "Chancelier sous Wu Zetian", // 武周宰相
    "Sixième patriarche du chan", // 禅宗六祖
    "Dame de cour", // 女官
    "Apôtre des Germains", // 日耳曼人的使徒
    "Astronome des Tang", // 唐代天文学家
    "Maire du palais franc", // 法兰克宫相
    "Moine parti au Japon", // 东渡日本高僧
    "Poète des Tang", // 唐代诗人
    "Sixième imam chiite", // 什叶派第六任伊玛目
    "Calligraphe des Tang", // 唐代书法家
    "Sainte soufie", // 苏菲派女圣徒
    "Chef de la révolution abbasside", // 阿拔斯革命领袖
    "Concubine de l'empereur Xuanzong", // 唐玄宗贵妃
    "Alchimiste", // 炼金术士
    "Poète arabe", // 阿拉伯诗人
    "Vizir", // 维齐尔
    "Père de l'algèbre", // 代数学之父
    "Philosophe du Vedanta", // 吠檀多哲学家
    "Musicien arabe", // 阿拉伯音乐家
    "Chef rebelle", // 起义领袖
    "Philosophe arabe", // 阿拉伯哲学家
    "Spécialiste des hadiths", // 圣训学家
    "Apôtre des Slaves", // 斯拉夫人的使徒
    "Poétesse de l'époque de Heian", // 平安时代女歌人
    "Ministre de la Droite de Heian", // 平安时代右大臣
    "Mystique soufi", // 苏菲派神秘主义者
    "Philosophe musulman", // 伊斯兰哲学家
    "Historien arabe", // 阿拉伯历史学家
    "Chirurgien", // 外科医生
    "Grand-prince", // 大公
    "Pionnier de l'optique", // 光学家
    "Écrivaine de l'époque de Heian", // 平安时代女作家
    "Explorateur viking", // 维京探险家
    "Inventeur des caractères mobiles", // 活字印刷发明者
    "Ministre célèbre", // 名臣
    "Philosophe néoconfucéen", // 理学家
    "Vizir seldjoukide", // 塞尔柱帝国宰相
    "Scientifique", // 科学家
    "Philosophe scolastique", // 经院哲学家
    "Homme de lettres", // 文学家
    "Commentateur de la Bible et du Talmud", // 犹太经典注释家
    "Grand ministre du roi", // 王室重臣
    "Poétesse des Song", // 宋代女词人
    "Abbé cistercien", // 熙笃会修道院长
    "Abbesse bénédictine", // 本笃会女修道院长
    "Archevêque de Cantorbéry", // 坎特伯雷大主教
    "Ingénieur en mécanique", // 机械工程师
    "Soudan", // 苏丹
    "Philosophe juif", // 犹太哲学家
    "Philosophe de l'école de l'esprit", // 心学家
    "Saint soufi", // 苏菲派圣徒
    "Patriarche de l'école Quanzhen", // 全真教掌教
    "Guerrier de l'époque de Heian", // 平安时代武将
    "Poète géorgien", // 格鲁吉亚诗人
    "Grand Khan", // 大汗
    "Grand justicier", // 首席政法官
    "Historien islandais", // 冰岛史学家
    "Chef du secrétariat impérial", // 中书令
    "Frère franciscain", // 方济各会修士
    "Biographe arabe", // 阿拉伯传记史家
    "Saint éthiopien", // 埃塞俄比亚圣徒
    "Astronome des Yuan", // 元代天文学家
    "Vizir de l'Ilkhanat", // 伊儿汗国宰相
    "Voyageur", // 旅行家
    "Peintre et calligraphe des Yuan", // 元代书画家
    "Ministre de la cour", // 宫廷大臣
    "Lord du Sceau privé", // 掌玺大臣
    "Premier ministre de Majapahit", // 满者伯夷宰相
    "Guerrier de l'époque de Kamakura", // 镰仓时代武将
    "Voyageur marocain", // 摩洛哥旅行家
    "Artisan de la fondation de la dynastie", // 开国功臣
    "Abbé", // 修道院长
    "Commandant en chef", // 统帅
    "Condottiere", // 雇佣兵队长
    "Précurseur de la Réforme", // 宗教改革先驱
    "Prince héritier", // 王储
    "Romancier de la fin des Yuan et du début des Ming", // 元末明初小说家
    "Philosophe de l'histoire", // 历史哲学家
    "Religieuse dominicaine", // 多明我会修女
    "Pirate", // 海盗
    "Premier conseiller d'État", // 领议政
    "Maître du nô", // 能乐大师
    "Écrivaine", // 女作家
    "Navigateur des Ming", // 明代航海家
    "Réformateur de Bohême", // 波希米亚宗教改革家
    "Artisan de la fondation des Lê postérieurs", // 后黎朝开国功臣
    "Sculpteur", // 雕塑家
    "Peintre néerlandais", // 尼德兰画家
    "Connétable de Castille", // 卡斯蒂利亚总管
    "Ministre de la Guerre", // 兵部尚书
    "Inventeur de l'imprimerie", // 印刷术发明者
    "Régent", // 摄政
    "Chef militaire", // 军事领袖
    "Moine peintre de l'époque de Muromachi", // 室町时代画僧
    "Grand inquisiteur", // 大裁判官
    "Ministre des Finances", // 财政大臣
    "Navigateur", // 航海家
    "Frère dominicain", // 多明我会修士
    "Beauté florentine", // 佛罗伦萨美人
    "Banquier", // 银行家
    "Humaniste", // 人文主义者
    "Philosophe politique", // 政治哲学家
    "Peintre des Ming", // 明代画家
    "Philosophe Ming de l'école de l'esprit", // 明代心学家
    "Lord chancelier", // 大法官
    "Saint", // 圣人
    "Chevalier", // 骑士
    "Initiateur de la Réforme", // 宗教改革发起者
    "Réformateur", // 宗教改革家
    "Principal ministre d'Henri VIII", // 亨利八世首席大臣
    "Saint hindou", // 印度教圣人
    "Chef de la guerre des Paysans", // 农民战争领袖
    "Architecte ottoman", // 奥斯曼建筑师
    "Explorateur", // 探险家
    "Traducteur de la Bible en anglais", // 英文圣经译者
    "Grand vizir ottoman", // 奥斯曼大维齐尔
    "Musicien de la cour moghole", // 莫卧儿宫廷乐师
    "Romancier des Ming", // 明代小说家
    "Peintre", // 女画家
    "Missionnaire jésuite", // 耶稣会传教士
    "Cartographe", // 地图学家
    "Fonctionnaire intègre", // 清官
    "Anatomiste", // 解剖学家
    "Réformatrice du Carmel", // 加尔默罗会改革者
    "Médecin et pharmacologue des Ming", // 明代医药学家
    "Daimyo", // 大名
    "Compositeur", // 作曲家
    "Premier grand secrétaire", // 内阁首辅
    "Penseur des Ming", // 明代思想家
    "Ministre d'Akbar", // 阿克巴大臣
    "Femme pirate", // 女海盗
    "Tsar", // 沙皇
    "Ministre d'État", // 国务大臣
    "Stathouder", // 执政
    "Régent impérial", // 关白
    "Secrétaire d'État de Philippe II", // 腓力二世国务秘书
    "Carme", // 加尔默罗会修士
    "Physicien", // 物理学家
    "Commandant de la flotte", // 水军统制使
    "Inventeur des logarithmes", // 对数发明者
    "Ministre", // 大臣
    "Juge en chef", // 首席大法官
    "Missionnaire jésuite en Chine", // 耶稣会来华传教士
    "Favori du roi", // 宠臣
    "Scientifique des Ming", // 明代科学家
    "Dramaturge", // 剧作家
    "Miniaturiste", // 细密画家
    "Chah", // 沙阿
    "Générale", // 女将
    "Peintre flamand", // 佛兰德斯画家
    "Découvreur de la circulation sanguine", // 血液循环发现者
    "Chef parlementaire", // 议会领袖
    "Maître d'escrime", // 剑术家
    "Principal ministre de Louis XIII", // 路易十三首席大臣
    "Première sainte des Amériques", // 美洲首位圣女
    "Premier ministre", // 首席大臣
    "Géographe des Ming", // 明代地理学家
    "Duc de Buckingham", // 白金汉公爵
    "Comte de Strafford", // 斯特拉福德伯爵
    "Hetman cosaque", // 哥萨克盖特曼
    "Chef des parlementaires", // 议会派领袖
    "Princesse powhatan", // 波瓦坦部落公主
    "Amiral", // 上将
    "Lord-protecteur", // 护国公
    "Maréchal", // 元帅
    "Penseur de la transition Ming-Qing", // 明末清初思想家
    "Commandant en chef de l'armée du Parlement", // 议会军总司令
    "Contrôleur général des finances", // 财政总监
    "Fabuliste", // 寓言诗人
    "Grand-pensionnaire", // 大议长
    "Épistolière", // 书信作家
    "Chimiste", // 化学家
    "Auteur de contes de fées", // 童话作家
    "Père de la microbiologie", // 微生物学之父
    "Pirate gallois", // 威尔士海盗
    "Mathématicien du wasan", // 和算数学家
    "Poète de haïkus de l'époque d'Edo", // 江户时代俳句诗人
    "Actrice", // 女演员
    "Dixième gourou sikh", // 锡克教第十代古鲁
    "Économiste", // 经济学家
    "Premier ministre", // 首相
    "Compositeur allemand naturalisé anglais", // 英籍德国作曲家
    "Penseur des Lumières", // 启蒙思想家
    "Père fondateur", // 开国元勋
    "Botaniste", // 植物学家
    "Naturaliste", // 博物学家
    "Impératrice", // 女皇
    "Barde arménien", // 亚美尼亚吟游诗人
    "Romancier des Qing", // 清代小说家
    "Ministre des Affaires étrangères", // 外交大臣
    "Maîtresse du roi de France", // 法王情妇
    "Père de l'économie", // 经济学之父
    "Aventurier", // 冒险家
    "Homme politique radical", // 激进派政治家
    "Père de la géologie", // 地质学之父
    "Premier secrétaire d'État", // 首席国务大臣
    "Lettré du kokugaku", // 国学家
    "Président", // 总统
    "Pionnier de la machine à vapeur", // 蒸汽机改良者
    "Gouverneur de Virginie", // 弗吉尼亚州州长
    "Président", // 主席
    "Penseur révolutionnaire", // 革命思想家
    "Conseiller privé", // 枢密大臣
    "Favori de Catherine II", // 叶卡捷琳娜二世宠臣
    "Ministre de l'Empire marathe", // 马拉塔帝国大臣
    "Révolutionnaire", // 革命家
    "Père de la chimie moderne", // 近代化学之父
    "Écrivaine abolitionniste", // 废奴主义作家
    "Premier juge en chef", // 首任首席大法官
    "Pionnier de l'indépendance", // 独立先驱
    "Philosophe utilitariste", // 功利主义哲学家
    "Écrivaine féministe", // 女权作家
    "Père de l'immunologie", // 免疫学之父
    "Ministre tout-puissant", // 权臣
    "Maître de l'ukiyo-e", // 浮世绘画家
    "Chef girondin", // 吉伦特派领袖
    "Premier secrétaire au Trésor", // 首任财政部长
    "Vice-président", // 副总统
    "Réformateur", // 改革家
    "Chef jacobin", // 雅各宾派领袖
    "Lieutenant général", // 中将
    "Philosophe féministe", // 女权主义哲学家
    "Ministre de la Police", // 警务大臣
    "Chef abolitionniste", // 废奴运动领袖
    "Journaliste révolutionnaire", // 革命记者
    "Père de l'indépendance", // 独立之父
    "Mondaine", // 名媛
    "Inventeur de l'égreneuse de coton", // 轧棉机发明者
    "Chef shawnee", // 肖尼族领袖
    "Héroïne de l'indépendance", // 独立运动女英雄
    "Paléontologue", // 古生物学家
    "Commandant", // 指挥官
    "Femme pirate des Qing", // 清代女海盗
    "Libérateur", // 解放者
    "Secrétaire d'État", // 国务卿
    "Directeur suprême", // 最高执政官
    "Réformatrice des prisons", // 监狱改革家
    "Héroïne des indépendances latino-américaines", // 拉美独立战争女将
    "Père du chemin de fer", // 铁路之父
    "Fondateur de Singapour moderne", // 新加坡开埠者
    "Violoniste", // 小提琴家
    "Président de la Grande Colombie", // 大哥伦比亚总统
    "Collecteur de contes", // 童话搜集者
    "Commissaire impérial", // 钦差大臣
    "Guide amérindienne", // 印第安女向导
    "Inventeur du télégraphe", // 电报发明者
    "Pionnier de l'informatique", // 计算机先驱
    "Chef décembriste", // 十二月党人领袖
    "Président de la Bolivie", // 玻利维亚总统
    "Abolitionniste", // 废奴主义者
    "Géologue", // 地质学家
    "Poète ourdou", // 乌尔都语诗人
    "Fondateur du positivisme", // 实证主义奠基人
    "Chef d'état-major général", // 总参谋长
    "Cardinal", // 枢机主教
    "Chef mormon", // 摩门教领袖
    "Président régent", // 摄政总统
    "Danseuse de ballet", // 芭蕾舞演员
    "Penseur politique", // 政治思想家
    "Compositrice", // 女作曲家
    "Ingénieur", // 工程师
    "Grand vizir qadjar", // 恺加王朝宰相
    "Général en chef confédéré", // 邦联军总司令
    "Pionnier du tourisme", // 旅游业先驱
    "Inventeur du braille", // 盲文发明者
    "Penseur anarchiste", // 无政府主义思想家
    "Préfet de la Seine", // 塞纳省省长
    "Premier évêque anglican africain", // 首位非洲裔圣公会主教
    "Homme politique libéral", // 自由党政治家
    "Industriel", // 实业家
    "Père de l'existentialisme", // 存在主义之父
    "Physiologiste", // 生理学家
    "Roi céleste", // 天王
    "Poète ukrainien", // 乌克兰诗人
    "Tairō", // 大老
    "Obstétricien", // 产科医生
    "Pianiste", // 女钢琴家
    "Militante des droits des femmes", // 女权运动者
    "Pionnière des soins infirmiers", // 护理先驱
    "Soprano", // 女高音歌唱家
    "Créateur de maroquinerie", // 皮具设计师
    "Pathologiste", // 病理学家
    "Archéologue", // 考古学家
    "Père de la génétique", // 遗传学之父
    "Microbiologiste", // 微生物学家
    "Dirigeant syndical", // 工人运动领袖
    "Biologiste", // 生物学家
    "Doyen du mouvement national", // 民族运动元老
    "Procureur général du Saint-Synode", // 至圣主教公会总监
    "Fondateur de la Croix-Rouge", // 红十字会创办人
    "Chef de guerre apache", // 阿帕奇战争领袖
    "Communarde", // 巴黎公社女战士
    "Patriote du Bakumatsu", // 幕末志士
    "L'un des trois héros de la restauration Meiji", // 明治维新三杰
    "Réformatrice sociale", // 女社会改革家
    "Exploratrice", // 女探险家
    "Épidémiologiste", // 流行病学家
    "Roi de l'acier", // 钢铁大王
    "Impératrice douairière", // 太后
    "Secrétaire aux Colonies", // 殖民地大臣
    "Physico-chimiste", // 物理化学家
    "Magnat du pétrole", // 石油大亨
    "Philosophe pragmatiste", // 实用主义哲学家
    "Chef social-démocrate", // 社民党领袖
    "Chef de guerre lakota", // 拉科塔战争领袖
    "Chef de la résistance ashanti", // 阿散蒂抗英领袖
    "Juge de la Cour suprême", // 最高法院大法官
    "Premier ministre", // 总理
    "Premier saint", // 首位圣人
    "Bactériologiste", // 细菌学家
    "Sainte de Lourdes", // 卢尔德圣女
    "Ministre des Affaires étrangères", // 外务大臣
    "Inventeur de l'automobile", // 汽车发明者
    "Ministre des Affaires étrangères", // 外交部长
    "Chef du mouvement pour l'autonomie", // 自治运动领袖
    "Inventeur", // 发明家
    "Inventeur du téléphone", // 电话发明者
    "Patron de presse", // 报业家
    "Logicien", // 逻辑学家
    "Chef du parti des Lumières", // 开化派领袖
    "Neuroscientifique", // 神经科学家
    "Empereur du Japon", // 天皇
    "Chef d'état-major austro-hongrois", // 奥匈总参谋长
    "Chef de l'indépendance", // 独立运动领袖
    "Révolutionnaire de Narodnaïa Volia", // 民意党人
    "Immunologiste", // 免疫学家
    "Chef de l'État français de Vichy", // 维希法国元首
    "Fondateur de la psychanalyse", // 精神分析学奠基人
    "Chef du mouvement national", // 民族运动领袖
    "Fondateur du Parti travailliste", // 工党缔造者
    "Figure du mouvement international des femmes", // 国际妇女运动领袖
    "Père de l'astronautique", // 航天之父
    "Chef de la réforme des Cent Jours", // 戊戌变法领袖
    "Inventeur du moteur Diesel", // 柴油机发明者
    "Sociologue", // 社会学家
    "Chef de la résistance libyenne", // 利比亚抗意领袖
    "Fondateur de la phénoménologie", // 现象学奠基人
    "Chef socialiste", // 社会党领袖
    "Président", // 大总统
    "Fondateur du sionisme", // 锡安主义奠基人
    "Généralissime", // 特级上将
    "Fondateur du judo", // 柔道奠基人
    "Ingénieur des chemins de fer", // 铁路工程师
    "Pionnier du cinéma", // 电影先驱
    "Peintre géorgien", // 格鲁吉亚画家
    "Réformateur hindou", // 印度教改革家
    "Roi de l'automobile", // 汽车大王
    "Peintre moderne", // 现代画家
    "Chimiste agronome", // 农业化学家
    "Chef national-démocrate", // 民族民主党领袖
    "Nationaliste", // 民族主义者
    "Sculptrice", // 女雕塑家
    "L'un des six martyrs de la réforme des Cent Jours", // 戊戌六君子
    "Chef du parti du Congrès", // 国大党领袖
    "Auteur pour la jeunesse", // 童书作家
    "Généticien", // 遗传学家
    "Président provisoire", // 临时大总统
    "Chef d'orchestre", // 指挥家
    "Inventeur de l'avion", // 飞机发明者
    "Graveuse", // 女版画家
    "Chef de l'État", // 国家元首
    "Mystique", // 神秘主义者
    "Pédagogue soviétique", // 苏联教育家
    "Compositeur arménien", // 亚美尼亚作曲家
    "Dirigeant soviétique", // 苏俄领导人
    "Poétesse ukrainienne", // 乌克兰女诗人
    "Fondateur du Parti communiste", // 共产党缔造者
    "Diplomate", // 女外交家
    "Commissaire soviétique aux Affaires étrangères", // 苏俄外交人民委员
    "Carmélite", // 加尔默罗会修女
    "Ténor", // 男高音歌唱家
    "Pionnier de l'aviation", // 航空先驱
    "Inventeur de la radio", // 无线电发明者
    "Chef nationaliste", // 民族主义领袖
    "Psychologue", // 心理学家
    "Vice-Premier ministre", // 副总理
    "Révolutionnaire de la fin des Qing", // 清末女革命家
    "Commissaire aux Affaires étrangères", // 外交人民委员
    "Danseuse", // 舞女
    "Violoncelliste", // 大提琴家
    "Gouverneur de la banque centrale", // 国家银行行长
    "Chef révolutionnaire", // 革命领袖
    "Physicien nucléaire", // 核物理学家
    "Dirigeant", // 领导人
    "Pionnière des droits des femmes en Indonésie", // 印尼女权先驱
    "Première femme députée", // 首位女议员
    "Militant de l'indépendance", // 独立运动家
    "Sage hindou", // 印度教圣者
    "Général cinq étoiles", // 五星上将
    "Secrétaire au Travail", // 劳工部长
    "Écrivain de langue hindi", // 印地语作家
    "Géophysicien", // 地球物理学家
    "Entrepreneur", // 企业家
    "Chef du gouvernement provisoire", // 临时政府总理
    "Découvreur de la pénicilline", // 青霉素发现者
    "Écrivain moderne", // 现代文学家
    "Maréchal de l'air", // 空军上将
    "Ingénieur en fusées", // 火箭工程师
    "Poète libanais", // 黎巴嫩诗人
    "Écrivain de langue allemande", // 德语作家
    "Couturier", // 时装设计师
    "Ambassadeur auprès de l'ONU", // 驻联合国代表
    "Compositeur azerbaïdjanais", // 阿塞拜疆作曲家
    "Secrétaire du parti à Leningrad", // 列宁格勒州委书记
    "Alpiniste", // 登山家
    "Commissaire à l'Industrie lourde", // 重工业人民委员
    "Commandant en chef de l'Armée populaire de libération", // 人民解放军总司令
    "Pianiste", // 钢琴家
    "Frère capucin", // 嘉布遣会修士
    "Artiste", // 艺术家
    "Femme politique féministe", // 女权政治家
    "Général", // 大将
    "Poète anglo-américain", // 英美诗人
    "Théoricien", // 理论家
    "Père de l'Union européenne", // 欧洲联盟之父
    "Chef de l'armée révolutionnaire ukrainienne", // 乌克兰革命军领袖
    "Chef de l'État", // 元首
    "Comédien", // 喜剧演员
    "Auteur de romans policiers", // 推理小说家
    "Chanteur de tango", // 探戈歌手
    "Réalisateur", // 电影导演
    "Philosophe marxiste", // 马克思主义哲学家
    "Père de la Constitution", // 宪法之父
    "Découvreur de l'insuline", // 胰岛素发现者
    "Joueur d'échecs", // 国际象棋棋手
    "Guitariste", // 吉他演奏家
    "Chef tchetnik", // 切特尼克领袖
    "Grand maître du wing chun", // 咏春拳宗师
    "Prêtre franciscain", // 方济各会神父
    "Adjoint du Führer au parti nazi", // 纳粹党副元首
    "Artiste de l'opéra de Pékin", // 京剧表演艺术家
    "Fondateur de Panasonic", // 松下电器创办人
    "Père de la cybernétique", // 控制论之父
    "Diplomate", // 外交官
    "Directeur du FBI", // 联邦调查局局长
    "Joueur de baseball", // 棒球运动员
    "Dirigeant communiste", // 共产党领袖
    "Idéologue en chef", // 意识形态主管
    "Premier secrétaire général de l'ONU", // 首任联合国秘书长
    "Chef fasciste", // 法西斯联盟领袖
    "Coureur de fond", // 长跑运动员
    "Héros national indonésien", // 印尼民族英雄
    "Aviatrice", // 女飞行员
    "Grand mufti de Jérusalem", // 耶路撒冷大穆夫提
    "Moine", // 僧人
    "Ministre de la Santé", // 卫生大臣
    "Premier ministre du Conseil des affaires d'État", // 国务院总理
    "Nationaliste algérien", // 阿尔及利亚民族主义者
    "Graveur", // 版画家
    "Chanteuse", // 女歌唱家
    "Écrivain moderne", // 现代作家
    "Commissaire aux Affaires intérieures", // 内务人民委员
    "Musicien de jazz", // 爵士音乐家
    "Écrivain américain d'origine russe", // 俄裔美国作家
    "Poète national du Bangladesh", // 孟加拉国民诗人
    "Joueuse de tennis", // 女网球运动员
    "Chef de la Résistance", // 抵抗运动领袖
    "Physicien théoricien", // 理论物理学家
    "Militante nigériane des droits des femmes", // 尼日利亚女权活动家
    "Reichsführer-SS", // 党卫队全国领袖
    "Producteur de films d'animation", // 动画制片人
    "Pilote", // 飞行员
    "Philosophe des sciences", // 科学哲学家
    "Réalisatrice", // 女导演
    "Général de division", // 少将
    "Dirigeant kurde", // 库尔德领袖
    "Paléoanthropologue", // 古人类学家
    "Fondateur du Parti social nationaliste syrien", // 叙利亚社会民族党缔造者
    "Haut responsable SS", // 党卫队高级官员
    "Père de la bombe atomique", // 原子弹之父
    "Historien de l'architecture", // 建筑学家
    "Guide suprême", // 最高领导人
    "Ministre de la Santé", // 卫生部长
    "Philosophe existentialiste", // 存在主义哲学家
    "Compositeur moderne", // 现代作曲家
    "Secrétaire général de l'ONU", // 联合国秘书长
    "Joueur de hockey", // 曲棍球运动员
    "Pasteur luthérien", // 路德宗牧师
    "Fondateur de Honda", // 本田公司创办人
    "Informaticien", // 计算机科学家
    "Mangaka", // 漫画家
    "Acteur", // 演员
    "Biologiste marin", // 海洋生物学家
    "Fédéraliste européen", // 欧洲联邦主义者
    "Colonel", // 上校
    "Philosophe analytique", // 分析哲学家
    "Entrepreneuse des cosmétiques", // 化妆品企业家
    "Sénateur", // 参议员
    "Homme politique nigérian", // 尼日利亚政治家
    "Neurobiologiste", // 神经生物学家
    "Président du Ghana", // 加纳总统
    "Guitariste de jazz", // 爵士吉他手
    "Fondateur du parti Baas", // 复兴党缔造者
    "Humanitaire", // 人道主义者
    "Actrice du cinéma muet", // 默片女演员
    "Explorateur des océans", // 海洋探险家
    "Astrophysicien", // 天体物理学家
    "Général de l'Armée populaire", // 人民军大将
    "Pédiatre", // 儿科医生
    "Spécialiste de l'espace", // 航天科学家
    "Physicien expérimentateur", // 实验物理学家
    "Père de l'informatique", // 计算机科学之父
    "Homme politique conservateur", // 保守党政治家
    "Chanteuse syrienne", // 叙利亚女歌手
    "Marathonien", // 马拉松运动员
    "Militant des droits civiques", // 民权运动者
    "Athlète", // 田径运动员
    "Messager de la Résistance", // 地下信使
    "Alpiniste sherpa", // 夏尔巴登山家
    "Virologue", // 病毒学家
    "Chef de l'indépendance", // 独立领袖
    "Footballeur", // 足球运动员
    "Chanteuse de jazz", // 女爵士歌手
    "Chanteur", // 歌手
    "Chanteuse", // 女歌手
    "Père de la théorie de l'information", // 信息论之父
    "Biologiste moléculaire", // 分子生物学家
    "Architecte sino-américain", // 华裔美国建筑师
    "Artiste nigérian", // 尼日利亚艺术家
    "Archevêque de San Salvador", // 圣萨尔瓦多大主教
    "Maître du xiangsheng", // 相声大师
    "Chef druze libanais", // 黎巴嫩德鲁兹派领袖
    "Athlète", // 女田径运动员
    "Mathématicienne de l'espace", // 航天数学家
    "Évangéliste", // 福音布道家
    "Première dame", // 第一夫人
    "Cycliste", // 自行车运动员
    "Président du Bangladesh", // 孟加拉国总统
    "Joueur de sitar", // 西塔琴演奏家
    "Vedette de la chanson de l'époque républicaine", // 民国女歌星
    "Écrivaine moderne", // 现代女作家
    "Chef de la révolte des Mau Mau", // 茅茅起义领袖
    "Militant antinazi", // 反纳粹活动家
    "Président de la Tanzanie", // 坦桑尼亚总统
    "Secrétaire général du Parti communiste", // 共产党总书记
    "Archevêque d'Ouganda", // 乌干达大主教
    "Cinéaste sénégalais", // 塞内加尔导演
    "Poète syrien", // 叙利亚诗人
    "Psychiatre", // 精神病学家
    "Premier ministre de Singapour", // 新加坡总理
    "Anthropologue", // 人类学家
    "Romancier de wuxia", // 武侠小说家
    "Chef de l'indépendance de la Guinée-Bissau", // 几内亚比绍独立运动领袖
    "Écrivain indonésien", // 印尼作家
    "Dirigeant cambodgien", // 柬埔寨领导人
    "Ministre de la Justice", // 司法部长
    "Écrivain colombien", // 哥伦比亚作家
    "Président du Parlement européen", // 欧洲议会议长
    "Chanteuse libanaise", // 黎巴嫩女歌手
    "Musicien", // 音乐人
    "Chef du mouvement des droits civiques", // 民权运动领袖
    "Acteur malaisien", // 马来西亚演员
    "Écrivaine sénégalaise", // 塞内加尔女作家
    "Diariste", // 日记作者
    "Journaliste", // 女记者
    "Président de l'État de Palestine", // 巴勒斯坦国总统
    "Acteur arménien", // 亚美尼亚演员
    "Philosophe de la déconstruction", // 解构主义哲学家
    "Lutteur", // 摔跤运动员
    "Astronaute", // 宇航员
    "Homme politique kényan", // 肯尼亚政治家
    "Père du riz hybride", // 杂交水稻之父
    "Écrivain nigérian", // 尼日利亚作家
    "Chanteur de country", // 乡村歌手
    "Peintre colombien", // 哥伦比亚画家
    "Coureur de fond éthiopien", // 埃塞俄比亚长跑运动员
    "Artiste américain d'origine coréenne", // 韩裔美国艺术家
    "Marathonien éthiopien", // 埃塞俄比亚马拉松运动员
    "Peintre éthiopien", // 埃塞俄比亚画家
    "Chanteur de rock", // 摇滚歌手
    "Pilote automobile", // 赛车手
    "Peintre mozambicain", // 莫桑比克画家
    "Écrivain kényan", // 肯尼亚作家
    "Musicien nigérian", // 尼日利亚音乐家
    "Musicien", // 音乐家
    "Juge antimafia", // 反黑手党法官
    "Musicien malien", // 马里音乐家
    "Militante écologiste kényane", // 肯尼亚环保活动家
    "Chanteur lyrique", // 歌唱家
    "Artiste martial", // 武术家
    "Poète palestinien", // 巴勒斯坦诗人
    "Chanteuse cap-verdienne", // 佛得角女歌手
    "Boxeur", // 拳击手
    "Écrivaine ghanéenne", // 加纳女作家
    "Dirigeant libyen", // 利比亚领导人
    "Guitariste", // 吉他手
    "Chimiste de l'atmosphère", // 大气化学家
    "Musicien électronique", // 电子音乐家
    "Écrivaine nigériane", // 尼日利亚女作家
    "Violoncelliste", // 女大提琴家
    "Chanteur de reggae jamaïcain", // 牙买加雷鬼歌手
    "Footballeur nord-irlandais", // 北爱尔兰足球运动员
    "Hurdleur ougandais", // 乌干达跨栏运动员
    "Président du Burkina Faso", // 布基纳法索总统
    "Astronaute", // 女宇航员
    "Cofondateur d'Apple", // 苹果公司创办人
    "Chanteur pop", // 流行歌手
    "Musicien de rock", // 摇滚音乐人
    "Marathonien kényan", // 肯尼亚马拉松运动员
    "Conteur", // 说书人
    "Tailleur de pierre", // 制石人
    "Marchand ambulant", // 交换货物的行商
    "Adolescent", // 青少年
    "Élève de l'académie militaire de Baoding", // 保定军校学生
    "Élève officier au Japon", // 留日陆军学生
    "Officier de l'armée révolutionnaire", // 革命军军官
    "Directeur de l'académie de Whampoa", // 黄埔军校校长
    "Commandant en chef de l'Armée nationale révolutionnaire", // 国民革命军总司令
    "Président du gouvernement nationaliste", // 国民政府主席
    "Président de la Commission des affaires militaires", // 军事委员会委员长
    "Président de la République de Chine", // 中华民国总统
    "Lettré", // 学者
    "Princesse", // 公主
    "Avocat", // 律师
    "Reste de l'Asie de l'Est", // 东亚其他
    "Corée du Nord", // 朝鲜
    "Corée du Sud", // 韩国
    "Laos", // 老挝
    "Thaïlande", // 泰国
    "Indonésie", // 印度尼西亚
    "Malaisie", // 马来西亚
    "Ouganda", // 乌干达
    "Tanzanie", // 坦桑尼亚
    "Rwanda", // 卢旺达
    "Burundi", // 布隆迪
    "Aksoum", // 阿克苏姆
    "Turquie", // 土耳其
    "Algérie", // 阿尔及利亚
    "Libye", // 利比亚
    "Bangladesh", // 孟加拉国
    "Sri Lanka", // 斯里兰卡
    "Australie", // 澳大利亚
    "Polynésie", // 波利尼西亚
    "Biélorussie", // 白俄罗斯
    "Slovaquie", // 斯洛伐克
    "Guatemala", // 危地马拉
    "Honduras", // 洪都拉斯
    "Nicaragua", // 尼加拉瓜
    "Haïti", // 海地
    "République dominicaine", // 多米尼加
    "Bolivie", // 玻利维亚
    "Équateur", // 厄瓜多尔
    "Jordanie", // 约旦
    "Israël", // 以色列
    "Arabie saoudite", // 沙特阿拉伯
    "Yémen", // 也门
    "Oman", // 阿曼
    "Afghanistan", // 阿富汗
    "Nigeria", // 尼日利亚
    "Ghana", // 加纳
    "Côte d'Ivoire", // 科特迪瓦
    "Bénin", // 贝宁
    "Mali", // 马里
    "Niger", // 尼日尔
    "Burkina Faso", // 布基纳法索
    "Sénégal", // 塞内加尔
    "Paléolithique", // 旧石器时代
    "Néolithique", // 新石器时代
    "Préhistoire", // 史前时期
    "Dynastie Xia", // 夏代
    "Dynastie Shang", // 商代
    "Zhou occidentaux", // 西周
    "Zhou orientaux", // 东周
    "Dynastie Qin", // 秦代
    "Han occidentaux", // 西汉
    "Dynastie Xin", // 新朝
    "Han orientaux", // 东汉
    "Trois Royaumes", // 三国时期
    "Jin occidentaux", // 西晋
    "Jin orientaux et Seize Royaumes", // 东晋十六国
    "Dynasties du Nord et du Sud", // 南北朝
    "Dynastie Sui", // 隋代
    "Dynastie Tang", // 唐代
    "Cinq Dynasties et Dix Royaumes", // 五代十国
    "Dynastie Song", // 宋代
    "Dynastie Yuan", // 元代
    "Dynastie Ming", // 明代
    "Dynastie Qing", // 清代
    "Époque républicaine", // 民国时期
    "Époque contemporaine", // 现代
    "Époque Jōmon", // 绳文时代
    "Époque Yayoi", // 弥生时代
    "Époque Kofun", // 古坟时代
    "Époque d'Asuka", // 飞鸟时代
    "Époque de Nara", // 奈良时代
    "Époque de Heian", // 平安时代
    "Époque de Kamakura", // 镰仓时代
    "Époque de Muromachi", // 室町时代
    "Époque Azuchi-Momoyama", // 安土桃山时代
    "Époque d'Edo", // 江户时代
    "Ère Meiji", // 明治时代
    "Ère Taishō", // 大正时代
    "Ère Shōwa", // 昭和时代
    "Ère Heisei", // 平成时代
    "Ère Reiwa", // 令和时代
    "Gojoseon", // 古朝鲜时期
    "Trois Royaumes de Corée", // 三国时代
    "Silla unifié", // 统一新罗时期
    "Occupation japonaise", // 日本殖民时期
    "Văn Lang", // 文郎国时期
    "Domination chinoise", // 北属时期
    "Dynasties Ngô, Đinh et Lê antérieurs", // 吴丁前黎三朝
    "Dynastie Lý", // 李朝
    "Dynastie Trần", // 陈朝
    "Dynastie Hồ et domination Ming", // 胡朝与属明时期
    "Dynastie des Lê postérieurs", // 后黎朝
    "Dynastie Tây Sơn", // 西山朝
    "Dynastie Nguyễn", // 阮朝
    "Domination française", // 法属时期
    "Cités-États pyu", // 骠国时期
    "Royaume de Pagan", // 蒲甘王朝
    "Époque des royaumes rivaux", // 诸国并立时期
    "Dynastie Taungû", // 东吁王朝
    "Dynastie Konbaung", // 贡榜王朝
    "Domination britannique", // 英属时期
    "Fou-nan et Chenla", // 扶南与真腊时期
    "Empire khmer", // 吴哥王朝
    "Période post-angkorienne", // 后吴哥时期
    "Protectorat français", // 法国保护时期
    "Royaume indépendant", // 独立王国时期
    "Années de guerre", // 战乱时期
    "Chenla", // 真腊时期
    "Lan Xang", // 澜沧王国
    "Trois royaumes laotiens", // 三国分立时期
    "Royaume indépendant", // 王国独立时期
    "Dvaravati", // 堕罗钵底时期
    "Royaume de Sukhothaï", // 素可泰王朝
    "Royaume d'Ayutthaya", // 阿瑜陀耶王朝
    "Royaume de Thonburi", // 吞武里王朝
    "Époque Rattanakosin", // 曼谷王朝
    "Monarchie constitutionnelle", // 君主立宪时期
    "Époque précoloniale", // 前殖民时期
    "Époque coloniale espagnole", // 西班牙殖民时期
    "Domination américaine", // 美国统治时期
    "République", // 共和国时期
    "Royaumes indianisés", // 印度化王国时期
    "Srivijaya", // 室利佛逝时期
    "Royaume de Singasari", // 新柯沙里王朝
    "Majapahit", // 满者伯夷时期
    "Sultanats musulmans", // 伊斯兰苏丹国时期
    "Époque coloniale néerlandaise", // 荷兰殖民时期
    "Occupation japonaise", // 日占时期
    "Langkasuka", // 狼牙修时期
    "Sultanat de Malacca", // 马六甲王朝
    "Domination portugaise et néerlandaise", // 葡荷殖民时期
    "Époque coloniale britannique", // 英国殖民时期
    "Âge du fer", // 铁器时代
    "Bunyoro et Buganda", // 布尼奥罗与布干达王国时期
    "Protectorat britannique", // 英国保护国时期
    "Depuis l'indépendance", // 独立后时期
    "Cités-États swahilies", // 斯瓦希里城邦时期
    "Époque portugaise", // 葡萄牙时期
    "Domination omanaise", // 阿曼统治时期
    "Domination coloniale", // 殖民统治时期
    "Royaume du Rwanda", // 卢旺达王国时期
    "Époque coloniale allemande", // 德国殖民时期
    "Domination belge", // 比利时统治时期
    "Royaume du Burundi", // 布隆迪王国时期
    "Domination allemande et belge", // 德国与比利时统治时期
    "Débuts de l'indépendance", // 独立初期
    "Guerre civile", // 内战时期
    "Époque pré-aksoumite", // 前阿克苏姆时期
    "Royaume d'Aksoum", // 阿克苏姆王国时期
    "Dynastie Zagwé", // 扎格维王朝
    "Dynastie salomonide", // 所罗门王朝
    "Ère des princes", // 王子时代
    "Renouveau impérial", // 帝国复兴时期
    "Époque du Derg", // 德格时期
    "Royaume hittite", // 赫梯王国时期
    "Phrygie et Lydie", // 弗里吉亚与吕底亚时期
    "Époque perse et hellénistique", // 波斯与希腊化时期
    "Domination romaine", // 罗马统治时期
    "Époque byzantine", // 拜占庭时期
    "Époque seldjoukide", // 塞尔柱时期
    "Époque thinite et Ancien Empire", // 早王朝与古王国时期
    "Première Période intermédiaire et Moyen Empire", // 第一中间期与中王国时期
    "Deuxième Période intermédiaire", // 第二中间期
    "Nouvel Empire", // 新王国时期
    "Troisième Période intermédiaire et Basse Époque", // 第三中间期与后期埃及
    "Époque ptolémaïque et romaine", // 托勒密与罗马时期
    "Domination arabe", // 阿拉伯统治时期
    "Fatimides et Ayyoubides", // 法蒂玛与阿尤布王朝
    "Mamelouks et Ottomans", // 马穆鲁克与奥斯曼时期
    "Dynastie de Méhémet Ali", // 穆罕默德·阿里王朝
    "Royaume de Kerma", // 早期库施王国时期
    "Domination égyptienne", // 埃及统治时期
    "Royaume de Koush", // 库施王国
    "Royaumes nubiens", // 努比亚诸王国时期
    "Sultanat de Sennar", // 芬吉苏丹国
    "Domination turco-égyptienne", // 土耳其—埃及统治时期
    "État mahdiste", // 马赫迪国家时期
    "Condominium anglo-égyptien", // 英埃共管时期
    "Royaume de Maurétanie", // 毛里塔尼亚王国
    "Royaumes berbères", // 柏柏尔诸国时期
    "Conquête arabe et Idrissides", // 阿拉伯征服与伊德里斯时期
    "Dynasties berbères", // 柏柏尔诸王朝时期
    "Dynastie saadienne", // 萨阿德王朝
    "Dynastie alaouite", // 阿拉维王朝
    "Protectorats français et espagnol", // 法国与西班牙保护时期
    "Royaume de Numidie", // 努米底亚王国
    "Époque vandale et byzantine", // 汪达尔与拜占庭时期
    "Dynasties arabes et berbères", // 阿拉伯与柏柏尔诸王朝时期
    "Domination ottomane", // 奥斯曼统治时期
    "Époque coloniale française", // 法国殖民时期
    "Époque carthaginoise", // 迦太基时期
    "Cyrène et Carthage", // 昔兰尼与迦太基时期
    "Époque coloniale italienne", // 意大利殖民时期
    "Royaume de Libye", // 利比亚王国时期
    "Époque Kadhafi", // 卡扎菲时期
    "Civilisation harappéenne", // 哈拉帕文明
    "Période védique", // 吠陀时期
    "Mahajanapadas", // 十六雄国时期
    "Empire maurya", // 孔雀王朝
    "Époque des royaumes rivaux", // 列国并立时期
    "Empire gupta", // 笈多王朝
    "Royaumes post-gupta", // 后笈多诸国时期
    "Sultanat de Delhi", // 德里苏丹国
    "Empire moghol", // 莫卧儿帝国
    "Domination britannique", // 英国统治时期
    "Raj britannique", // 英属印度时期
    "Période du Sangam", // 桑伽姆时期
    "Kalabhras et Pallava", // 卡拉布拉与帕拉瓦时期
    "Dynastie Chola", // 朱罗王朝
    "Dynastie Pandya", // 潘地亚王朝
    "Empire de Vijayanagara", // 毗奢耶那伽罗帝国
    "Période des Nayak", // 纳耶克时期
    "Dynastie Satavahana", // 百乘王朝
    "Dynastie Vakataka", // 伐卡塔卡王朝
    "Chalukya et Rashtrakuta", // 遮娄其与拉什特拉库塔时期
    "Yadava et Kakatiya", // 雅达瓦与卡卡提亚时期
    "Bahmanides et sultanats du Deccan", // 巴赫曼尼与德干诸苏丹国时期
    "Domination moghole", // 莫卧儿统治时期
    "Moghols et Nizams", // 莫卧儿与尼扎姆时期
    "Indo-Grecs et Kouchans", // 印度-希腊与贵霜时期
    "Hephtalites et royaumes régionaux", // 嚈哒与诸王国时期
    "Ghaznévides et sultanat de Delhi", // 伽色尼与德里苏丹国时期
    "Durrani et domination sikhe", // 杜兰尼与锡克统治时期
    "Dynasties Pala et Sena", // 波罗与犀那王朝
    "Sultanats de Delhi et du Bengale", // 德里与孟加拉苏丹国时期
    "Pakistan oriental", // 东巴基斯坦时期
    "Dynastie Licchavi", // 李查维王朝
    "Période Thakuri", // 塔库里时期
    "Dynastie Malla", // 马拉王朝
    "Dynastie Shah", // 沙阿王朝
    "Domination des Rana", // 拉纳家族统治时期
    "Période d'Anuradhapura", // 阿努拉德普勒时期
    "Domination chola et Polonnaruwa", // 朱罗统治与波隆纳鲁沃时期
    "Royaumes divisés", // 王国分立时期
    "Époque coloniale portugaise", // 葡萄牙殖民时期
    "Époque aborigène", // 原住民时期
    "Ruée vers l'or", // 淘金热时期
    "Fédération", // 联邦时期
    "Première période maorie", // 毛利早期
    "Période maorie classique", // 毛利古典时期
    "Premiers contacts européens", // 欧洲接触时期
    "Époque coloniale", // 殖民地时期
    "Dominion", // 自治领时期
    "Période Lapita", // 拉皮塔时期
    "Expansion polynésienne orientale", // 东波利尼西亚扩散时期
    "Bretagne romaine", // 罗马不列颠时期
    "Époque anglo-saxonne", // 盎格鲁-撒克逊时期
    "Normands et Plantagenêts", // 诺曼与金雀花王朝
    "Époque Tudor", // 都铎王朝
    "Époque Stuart", // 斯图亚特王朝
    "Époque hanovrienne", // 汉诺威王朝
    "Époque victorienne", // 维多利亚时代
    "Époque édouardienne", // 爱德华时代
    "Guerres mondiales", // 世界大战时期
    "Irlande paléochrétienne", // 早期基督教时期
    "Invasion normande", // 诺曼入侵时期
    "Royaume d'Irlande", // 爱尔兰王国时期
    "Royaume-Uni", // 联合王国时期
    "État libre d'Irlande", // 自由邦时期
    "Tribus slaves orientales", // 东斯拉夫部落时期
    "Rus' de Kiev", // 基辅罗斯时期
    "Domination mongole", // 蒙古统治时期
    "Grande-principauté de Moscou", // 莫斯科大公国
    "Tsarat de Russie", // 沙皇俄国
    "Empire russe", // 俄罗斯帝国
    "Époque soviétique", // 苏维埃时期
    "Époque scythe", // 斯基泰时期
    "Époque sarmate", // 萨尔马提亚时期
    "Grandes invasions", // 民族大迁徙时期
    "Domination lituanienne et polonaise", // 立陶宛与波兰统治时期
    "Hetmanat cosaque", // 哥萨克国时期
    "Domination impériale russe", // 俄罗斯帝国统治时期
    "Révolution et époque soviétique", // 革命与苏维埃时期
    "Principauté de Polotsk", // 波洛茨克公国
    "Grand-duché de Lituanie", // 立陶宛大公国时期
    "République des Deux Nations", // 波兰—立陶宛联邦时期
    "Tribus germaniques", // 日耳曼部落时期
    "Royaume franc", // 法兰克王国
    "Époque des principautés", // 诸侯割据时期
    "Empire allemand", // 德意志帝国
    "République de Weimar", // 魏玛共和国
    "Domination nazie", // 纳粹统治时期
    "Tribus slaves occidentales", // 西斯拉夫部落时期
    "Dynastie Piast", // 皮亚斯特王朝
    "Dynastie Jagellon", // 雅盖隆王朝
    "Partages de la Pologne", // 瓜分时期
    "Deuxième République", // 第二共和国
    "Occupation allemande et soviétique", // 德苏占领时期
    "République populaire", // 人民共和国时期
    "Tribus slaves", // 斯拉夫部落时期
    "Grande-Moravie", // 大摩拉维亚时期
    "Duché de Bohême", // 波希米亚公国时期
    "Royaume de Bohême", // 波希米亚王国时期
    "Domination des Habsbourg", // 哈布斯堡统治时期
    "Première République", // 第一共和国
    "Occupation allemande", // 德占时期
    "Après-guerre et époque socialiste", // 战后与社会主义时期
    "Domination bavaroise et franque", // 巴伐利亚与法兰克统治时期
    "Dynastie des Babenberg", // 巴本贝格王朝
    "Dynastie des Habsbourg", // 哈布斯堡王朝
    "Anschluss", // 德奥合并时期
    "Huns et Avars", // 匈人与阿瓦尔时期
    "Installation des Magyars", // 马扎尔定居时期
    "Royaume de Hongrie", // 匈牙利王国时期
    "Occupation ottomane", // 奥斯曼占领时期
    "Régence", // 摄政王国时期
    "Dacie", // 达契亚时期
    "Principautés de Valachie et de Moldavie", // 瓦拉几亚与摩尔达维亚公国
    "Suzeraineté ottomane", // 奥斯曼宗主时期
    "Principautés unies et royaume", // 联合公国与王国时期
    "Époque socialiste", // 社会主义时期
    "Installation des Slaves", // 斯拉夫定居时期
    "Dynastie des Nemanjić", // 尼曼雅王朝
    "Principauté et royaume de Serbie", // 塞尔维亚公国与王国时期
    "Yougoslavie", // 南斯拉夫时期
    "Tchécoslovaquie", // 捷克斯洛伐克时期
    "État slovaque", // 斯洛伐克国时期
    "Époque franque", // 法兰克时期
    "Saint-Empire romain germanique", // 神圣罗马帝国时期
    "Pays-Bas bourguignons et habsbourgeois", // 勃艮第与哈布斯堡尼德兰时期
    "Guerre de Quatre-Vingts Ans", // 八十年战争时期
    "République des Provinces-Unies", // 荷兰共和国
    "Domination française", // 法国统治时期
    "Royaume des Pays-Bas", // 尼德兰王国
    "Alamans et Burgondes", // 阿勒曼尼与勃艮第时期
    "Ancienne Confédération suisse", // 旧瑞士邦联
    "République helvétique", // 赫尔维蒂共和国
    "Restauration", // 邦联复兴时期
    "État fédéral", // 联邦国家时期
    "Époque wisigothique", // 西哥特时期
    "Reconquista", // 收复失地运动时期
    "Rois catholiques", // 天主教双王时期
    "Dynastie des Bourbons", // 波旁王朝
    "Seconde République et guerre civile", // 第二共和国与内战时期
    "Époque franquiste", // 佛朗哥时期
    "Suèves et Wisigoths", // 苏维汇与西哥特时期
    "Domination maure et Reconquista", // 摩尔人统治与收复失地时期
    "Dynastie de Bourgogne", // 勃艮第王朝
    "Dynastie d'Aviz", // 阿维斯王朝
    "Union ibérique", // 伊比利亚联合时期
    "Dynastie de Bragance", // 布拉干萨王朝
    "Crète minoenne", // 克里特文明
    "Civilisation mycénienne", // 迈锡尼文明
    "Siècles obscurs", // 希腊黑暗时代
    "Époque archaïque", // 古风时期
    "Époque classique", // 古典时期
    "Époque hellénistique", // 希腊化时期
    "Grèce moderne", // 近代希腊时期
    "Occupation et guerre civile", // 占领与内战时期
    "Époque thrace", // 色雷斯时期
    "Domination romaine et byzantine", // 罗马与拜占庭统治时期
    "Premier Empire bulgare", // 第一保加利亚帝国
    "Domination byzantine", // 拜占庭统治时期
    "Second Empire bulgare", // 第二保加利亚帝国
    "Principauté et royaume de Bulgarie", // 保加利亚公国与王国时期
    "Époque illyrienne", // 伊利里亚时期
    "Principautés médiévales", // 中世纪诸公国时期
    "Indépendance et royaume", // 独立与王国时期
    "Époque étrusque", // 伊特鲁里亚时期
    "République romaine", // 罗马共和国
    "Empire romain", // 罗马帝国
    "Royaumes barbares", // 蛮族王国时期
    "États médiévaux", // 中世纪诸国时期
    "Renaissance", // 文艺复兴时期
    "Domination étrangère", // 外国霸权时期
    "Risorgimento", // 复兴运动时期
    "Royaume d'Italie", // 意大利王国
    "Époque fasciste", // 法西斯时期
    "Gaule", // 高卢时期
    "Gaule romaine", // 罗马高卢时期
    "Mérovingiens et Carolingiens", // 墨洛温与加洛林王朝
    "Dynastie capétienne", // 卡佩王朝
    "Dynastie des Valois", // 瓦卢瓦王朝
    "Révolution et Empire", // 大革命与拿破仑时期
    "Restauration et monarchie de Juillet", // 复辟与七月王朝时期
    "Deuxième République et Second Empire", // 第二共和国与第二帝国
    "Troisième République", // 第三共和国
    "Seconde Guerre mondiale", // 二战时期
    "République d'après-guerre", // 战后共和国时期
    "Époque olmèque", // 奥尔梅克时期
    "Époque de Teotihuacan", // 特奥蒂瓦坎时期
    "Classique récent et époque toltèque", // 古典晚期与托尔特克时期
    "Époque aztèque", // 阿兹特克时期
    "Nouvelle-Espagne", // 新西班牙时期
    "Indépendance et construction nationale", // 独立与建国时期
    "Porfiriat", // 波菲里奥时期
    "Révolution", // 革命时期
    "Maya préclassique", // 前古典玛雅时期
    "Maya classique", // 古典玛雅时期
    "Maya postclassique", // 后古典玛雅时期
    "Indépendance et fédération", // 独立与联邦时期
    "Époque des républiques", // 诸共和国时期
    "Époque taïno", // 泰诺人时期
    "Guerre d'indépendance", // 独立战争时期
    "Occupation américaine", // 美国占领时期
    "Après la révolution", // 革命后时期
    "Saint-Domingue français", // 法属圣多明各时期
    "Époque Duvalier", // 杜瓦利埃时期
    "Domination haïtienne", // 海地统治时期
    "Époque Trujillo", // 特鲁希略时期
    "Après la libération", // 解放后时期
    "Cultures autochtones", // 原住民诸文化时期
    "Jeune république", // 建国初期
    "Guerre de Sécession et Reconstruction", // 内战与重建时期
    "Âge doré", // 镀金时代
    "Période archaïque", // 古代期
    "Période sylvicole", // 林地期
    "Période mississippienne", // 密西西比时期
    "Nouvelle-France", // 新法兰西时期
    "Amérique du Nord britannique", // 英属北美时期
    "Nations autochtones", // 原住民部落时期
    "Empire du Brésil", // 巴西帝国
    "Époque Vargas", // 瓦加斯时期
    "République démocratique", // 民主共和国时期
    "Régime militaire", // 军政府时期
    "Nouvelle République", // 新共和国时期
    "Civilisation de Caral", // 卡拉尔文明
    "Culture Chavín", // 查文文化时期
    "Mochica et Nazca", // 莫切与纳斯卡时期
    "Empire wari", // 瓦里帝国时期
    "Royaume chimú", // 奇穆王国时期
    "Empire inca", // 印加帝国
    "Tiwanaku", // 蒂瓦纳库时期
    "Royaumes aymaras", // 艾马拉诸王国时期
    "Domination inca", // 印加统治时期
    "Après la révolution nationale", // 民族革命后时期
    "Période formative", // 形成期
    "Période du développement régional", // 区域发展时期
    "Période d'intégration", // 整合时期
    "Grande Colombie", // 大哥伦比亚时期
    "Culture de San Agustín", // 圣奥古斯丁文化时期
    "Époque muisca", // 穆伊斯卡时期
    "Indépendance et Grande Colombie", // 独立与大哥伦比亚时期
    "La Violencia", // 暴力时期
    "Domination inca au nord", // 印加北部统治时期
    "Époque Pinochet", // 皮诺切特时期
    "Période d'Uruk", // 乌鲁克时期
    "Sumer et Akkad", // 苏美尔与阿卡德时期
    "Époque babylonienne", // 巴比伦时期
    "Époque néo-assyrienne et néo-babylonienne", // 新亚述与新巴比伦时期
    "Époque parthe et sassanide", // 帕提亚与萨珊时期
    "Califats arabes", // 阿拉伯哈里发时期
    "Dynasties mongoles et turques", // 蒙古及突厥诸王朝时期
    "Mandat britannique et royaume", // 英国托管与王国时期
    "Cités-États de l'âge du bronze", // 青铜时代城邦时期
    "États araméens", // 阿拉米诸国时期
    "Domination assyrienne, babylonienne et perse", // 亚述、巴比伦与波斯统治时期
    "Époque fatimide et seldjoukide", // 法蒂玛与塞尔柱时期
    "Époque ayyoubide et mamelouke", // 阿尤布与马穆鲁克时期
    "Mandat français", // 法国托管时期
    "Époque phénicienne", // 腓尼基时期
    "Croisés et Mamelouks", // 十字军与马穆鲁克时期
    "République indépendante", // 独立共和国时期
    "Ammon et Moab", // 亚扪与摩押诸国时期
    "Royaume nabatéen", // 纳巴泰王国
    "Royaume hachémite", // 哈希姆王朝时期
    "Cités-États cananéennes", // 迦南城邦时期
    "Royaumes d'Israël et de Juda", // 以色列与犹大王国时期
    "Époque babylonienne, perse et hellénistique", // 巴比伦、波斯与希腊化时期
    "Royaume hasmonéen", // 哈斯蒙尼王朝
    "Mandat britannique", // 英国托管时期
    "Administration jordanienne et égyptienne", // 约旦与埃及管辖时期
    "Occupation israélienne", // 以色列占领时期
    "Époque préislamique", // 前伊斯兰时期
    "Naissance de l'islam et califes rashidun", // 伊斯兰兴起与正统哈里发时期
    "Époque omeyyade et abbasside", // 倭马亚与阿拔斯时期
    "Premier et deuxième États saoudiens", // 第一与第二沙特国时期
    "Domination des Rachidi", // 拉希德统治时期
    "Royaume saoudien", // 沙特王国时期
    "Saba et Himyar", // 萨巴与希木叶尔王国时期
    "Domination aksoumite et sassanide", // 阿克苏姆与萨珊统治时期
    "Dynasties musulmanes", // 伊斯兰诸王朝时期
    "Imamat zaïdite", // 栽德伊玛目国
    "Seconde domination ottomane", // 奥斯曼第二次统治时期
    "Royaume mutawakkilite", // 穆塔瓦基利亚王国
    "Époque de Magan", // 马干时期
    "Islam et imamat ibadite", // 伊斯兰与伊巴德伊玛目时期
    "Occupation portugaise", // 葡萄牙占领时期
    "Dynastie Yaruba", // 亚里巴王朝
    "Dynastie Al Saïd", // 赛义德王朝
    "Époque élamite", // 埃兰时期
    "Royaume mède", // 米底王国
    "Empire achéménide", // 阿契美尼德王朝
    "Époque hellénistique et parthe", // 希腊化与帕提亚时期
    "Empire sassanide", // 萨珊王朝
    "Dynasties iraniennes et turques", // 伊朗与突厥诸王朝时期
    "Mongols et Timourides", // 蒙古与帖木儿时期
    "Dynastie safavide", // 萨法维王朝
    "Dynasties afcharide et zand", // 阿夫沙尔与赞德王朝
    "Dynastie qadjare", // 恺加王朝
    "Dynastie Pahlavi", // 巴列维王朝
    "République islamique", // 伊斯兰共和国时期
    "Empire kouchan", // 贵霜帝国
    "Sassanides et Hephtalites", // 萨珊与嚈哒时期
    "Rivalité moghole et safavide", // 莫卧儿与萨法维争夺时期
    "Dynasties Durrani et Barakzai", // 杜兰尼与巴拉克宰王朝
    "République et guerres", // 共和国与战乱时期
    "Culture Nok", // 诺克文化时期
    "Premiers royaumes", // 早期王国时期
    "Empire d'Oyo", // 奥约帝国时期
    "Califat de Sokoto", // 索科托哈里发国
    "États akan", // 阿坎诸国时期
    "Époque du commerce européen", // 欧洲贸易时期
    "Empire ashanti", // 阿散蒂帝国
    "Colonie de la Côte-de-l'Or", // 黄金海岸殖民地时期
    "Royaumes tribaux", // 诸部落王国时期
    "Empire de Kong et États akan", // 孔帝国与阿坎诸国时期
    "Royaume d'Allada", // 阿拉达王国时期
    "Royaume du Dahomey", // 达荷美王国时期
    "Empire du Ghana", // 加纳帝国时期
    "Empire du Mali", // 马里帝国
    "Empire songhaï", // 桑海帝国
    "Royaumes divisés", // 诸王国分立时期
    "Soudan français", // 法属苏丹时期
    "Époque du Kanem", // 卡内姆时期
    "Domination songhaï", // 桑海统治时期
    "Sultanats", // 诸苏丹国时期
    "Royaumes mossi", // 莫西诸王国时期
    "République de Haute-Volta", // 上沃尔特共和国时期
    "Burkina Faso", // 布基纳法索时期
    "Royaume du Tekrour", // 泰克鲁尔王国时期
    "Empire du Djolof et royaumes", // 沃洛夫帝国与诸王国时期
    "Comptoirs français", // 法国商站时期
    "Afrique-Occidentale française", // 法属西非时期
    "Âge des Vikings", // 维京时代
    "Royaume médiéval", // 中世纪王国时期
    "Dynastie Vasa", // 瓦萨王朝
    "Empire suédois", // 大国时代
    "Ère de la liberté et époque gustavienne", // 自由与古斯塔夫时代
    "Monarchie constitutionnelle", // 宪政王国时期
    "Danemark-Norvège", // 丹挪联合时期
    "Suède-Norvège", // 瑞挪联合时期
    "Union de Kalmar", // 卡尔马联盟时期
    "Monarchie absolue", // 绝对君主制时期
    "Domination suédoise", // 瑞典统治时期
    "Grand-duché de Finlande", // 芬兰大公国时期
    "Royaume uni des Pays-Bas", // 尼德兰联合王国时期
    "Royaume de Belgique", // 比利时王国时期
    "Vice-royauté du Río de la Plata", // 拉普拉塔总督区时期
    "Indépendance et guerres civiles", // 独立与内战时期
    "Construction nationale", // 国家建设时期
    "Alternance civile et militaire", // 军政交替时期
    "Indépendance et guerres", // 独立与战争时期
    "Époque Stroessner", // 斯特罗斯纳时期
    "République bolivarienne", // 玻利瓦尔共和国时期
    "Peuples bantous", // 班图诸部时期
    "Colonie néerlandaise du Cap", // 荷兰开普殖民时期
    "Union d'Afrique du Sud", // 南非联邦时期
    "Apartheid", // 种族隔离时期
    "Colchide", // 科尔基斯时期
    "Royaumes chrétiens", // 基督教王国时期
    "Royaume de Géorgie", // 格鲁吉亚王国
    "Domination mongole et division", // 蒙古统治与分裂时期
    "République démocratique de Géorgie", // 格鲁吉亚民主共和国
    "Royaume d'Urartu", // 乌拉尔图王国
    "Ancien royaume d'Arménie", // 亚美尼亚古王国时期
    "Partage étranger", // 外族分治时期
    "Arménie bagratide", // 巴格拉图尼王国
    "Domination étrangère", // 外族统治时期
    "Albanie du Caucase", // 高加索阿尔巴尼亚时期
    "Chirvanchahs", // 希尔万沙王朝
    "Safavides et khanats", // 萨法维与诸汗国时期
    "République démocratique d'Azerbaïdjan", // 阿塞拜疆民主共和国
    "Époque kangju et kouchane", // 康居与贵霜时期
    "Khaganat turc", // 突厥汗国时期
    "Époque arabe et samanide", // 阿拉伯与萨曼时期
    "Karakhanides et Khwarezm", // 喀喇汗与花剌子模时期
    "Khanats", // 诸汗国时期
    "Domination russe et soviétique", // 俄罗斯与苏维埃统治时期
    "Époque perse et parthe", // 波斯与帕提亚时期
    "Époque sassanide", // 萨珊时期
    "Domination russe", // 俄罗斯统治时期
    "Époque saka", // 塞种时期
    "Khaganats turcs", // 突厥诸汗国时期
    "Khanat kazakh", // 哈萨克汗国
    "Époque des Wusun", // 乌孙时期
    "Domination du khanat de Kokand", // 浩罕汗国统治时期
    "Empire xiongnu", // 匈奴帝国
    "Xianbei et Rouran", // 鲜卑与柔然时期
    "Turcs et Ouïghours", // 突厥与回鹘时期
    "Tribus rivales", // 诸部割据时期
    "Empire mongol", // 蒙古帝国
    "Yuan du Nord", // 北元时期
    "Domination Qing", // 清朝统治时期
    "Indépendance et république populaire", // 独立与人民共和国时期
    "Duchés croates", // 克罗地亚诸公国时期
    "Royaume de Croatie", // 克罗地亚王国
    "Croatie unie à la Hongrie", // 克匈联合时期
    "Péonie et Macédoine", // 派奥尼亚与马其顿时期
    "Empire bulgare", // 保加利亚帝国时期
    "Domination byzantine et serbe", // 拜占庭与塞尔维亚统治时期
    "Serbie et Yougoslavie", // 塞尔维亚与南斯拉夫时期
    "Grand-duché de Lituanie", // 立陶宛大公国
    "Occupation et époque soviétique", // 占领与苏维埃时期
    "Livonie", // 利沃尼亚时期
    "Domination polonaise et suédoise", // 波兰与瑞典统治时期
    "Domination livonienne et danoise", // 利沃尼亚与丹麦统治时期
    "Cités-royaumes grecques", // 希腊城邦王国时期
    "Lusignan et Venise", // 吕西尼昂与威尼斯时期
    "Sultanat de Johor", // 柔佛苏丹国时期
    "Banat et royaume de Bosnie", // 波斯尼亚公国与王国时期
    "Domination austro-hongroise", // 奥匈帝国统治时期
    "État libre islandais", // 冰岛联邦时期
    "Domination norvégienne et danoise", // 挪威与丹麦统治时期
    "Principauté de Zeta", // 泽塔公国时期
    "Dynastie Petrović-Njegoš", // 彼得罗维奇王朝
    "Nourrisson", // 婴儿
    "Tout-petit", // 幼儿
    "Élève", // 学生
    "Enfant", // 孩童
    "Paysan", // 农民
    "Ouvrier d'usine", // 工厂工人
    "Ouvrier du bâtiment", // 建筑工
    "Petit vendeur de rue", // 小摊贩
    "Vendeur", // 店员
    "Serveur", // 服务员
    "Employé de bureau", // 办公室职员
    "Commercial", // 销售员
    "Chauffeur", // 司机
    "Livreur de repas", // 外卖员
    "Livreur de colis", // 快递员
    "Chauffeur VTC", // 网约车司机
    "Agent de sécurité", // 保安
    "Agent d'entretien", // 清洁工
    "Employé de maison", // 家政工
    "Nounou", // 保姆
    "Magasinier", // 仓库工人
    "Caissier", // 收银员
    "Cuisinier", // 厨师
    "Enseignant", // 教师
    "Infirmier", // 护士
    "Conseiller clientèle", // 客服
    "Agent de maintenance", // 维修工
    "Électricien", // 电工
    "Plombier", // 水管工
    "Coiffeur", // 理发师
    "Prothésiste ongulaire", // 美甲师
    "Tailleur", // 裁缝
    "Pêcheur", // 渔民
    "Mineur", // 矿工
    "Comptable", // 会计
    "Programmeur", // 程序员
    "Designer", // 设计师
    "Médecin", // 医生
    "Policier", // 警察
    "Soldat", // 士兵
    "Coach sportif", // 健身教练
    "Streameur", // 主播
    "Réceptionniste de salle de sport", // 健身房前台
    "Déménageur", // 搬家工人
    "Ouvrier en rénovation", // 装修工
    "Vendeur d'assurances", // 保险推销员
    "Pharmacien", // 药剂师
    "Éleveur", // 牧民
    "Vendeur en magasin", // 售货员
    "Chauffeur de taxi", // 出租车司机
    "Ouvrier textile", // 纺织工
    "Manutentionnaire", // 装卸工
    "Dactylo", // 打字员
    "Agent postal", // 邮递员
    "Cheminot", // 铁路工人
    "Représentant de commerce", // 推销员
    "Bûcheron", // 伐木工
    "Soudeur", // 焊工
    "Colporteur", // 小贩
    "Conducteur de tracteur", // 拖拉机手
    "Employé", // 职员
    "Standardiste", // 电话接线员
    "Forgeron", // 铁匠
    "Charpentier", // 木匠
    "Domestique", // 佣人
    "Blanchisseur", // 洗衣工
    "Cordonnier", // 鞋匠
    "Métayer", // 佃农
    "Docker", // 码头工
    "Charretier", // 车夫
    "Tireur de pousse-pousse", // 人力车夫
    "Facteur", // 邮差
    "Cueilleur", // 采集者
    "Chasseur", // 猎手
    "Récolteur de miel", // 采蜜人
    "Gardien du feu", // 火种照看者
    "Vannier", // 编篮人
    "Cultivateur", // 农人
    "Potier", // 陶工
    "Fabricant d'arcs", // 制弓人
    "Tisserand", // 织户
    "Saunier", // 盐工
    "Conducteur de charrette", // 赶车人
    "Aide meunier", // 磨坊帮工
    "Petit exploitant", // 农户
    "Papetier", // 制纸人
    "Tisserand", // 织工
    "Porteur", // 挑夫
    "Marchand de thé", // 卖茶人
    "Aide d'apothicaire", // 药铺帮工
    "Batelier", // 船工
    "Ouvrier d'atelier", // 车间工人
    "Arboriculteur", // 果农
    "Potier", // 制陶人
    "Commis de boutique", // 店铺帮工
    "Pâtre", // 牧人
    "Marchand d'épices", // 香料商贩
    "Fabricant de lampes", // 油灯匠
    "Porteur d'eau", // 挑水人
    "Employé de magasin", // 商店店员
    "Riziculteur", // 稻农
    "Vannier", // 制篮人
    "Pêcheur", // 捕鱼人
    "Teinturier", // 染布工
    "Charpentier de marine", // 船匠
    "Marchand forain", // 赶集小贩
    "Fileur", // 纺纱人
    "Marchand de fleurs", // 卖花人
    "Terrassier de canaux", // 修渠人
    "Aide de relais de poste", // 驿站帮工
    "Chamelier", // 赶驼人
    "Boulanger de galettes", // 烘饼师
    "Vendeur au marché", // 市集商贩
    "Cultivateur de cocotiers", // 椰农
    "Paysan du Nil", // 尼罗河农人
    "Tresseur de nattes", // 编席工
    "Boulanger", // 面包师
    "Briquetier", // 泥砖匠
    "Berger", // 牧羊人
    "Porteur de grain", // 运粮人
    "Cultivateur", // 耕作者
    "Oléiculteur", // 橄榄农
    "Tuilier", // 制瓦工
    "Marin", // 船员
    "Berger", // 羊倌
    "Porteur", // 搬运工
    "Meunier", // 磨坊工
    "Cordonnier", // 制鞋匠
    "Cultivateur de maïs", // 玉米农
    "Tailleur de pierre", // 石匠
    "Paysan des terrasses", // 梯田农人
    "Cordier", // 制绳人
    "Ouvrier qualifié", // 技术工
    "Bûcheron", // 樵夫
    "Caféiculteur", // 咖啡农
    "Tisserand de tapis", // 织毯工
    "Chaudronnier", // 铜匠
    "Aide caravanier", // 驼队帮工
    "Serf", // 农奴
    "Cocher", // 马车夫
    "Artisan du cuir", // 皮匠
    "Vigneron", // 葡萄农
    "Ouvrier lainier", // 羊毛工
    "Coupeur de canne à sucre", // 甘蔗工
    "Passeur", // 船夫
    "Cornac", // 象夫
    "Nattier", // 编席人
    "Constructeur de pirogues", // 独木舟匠
    "Jardinier", // 种植者
    "Journalier", // 雇工
    "Berger", // 放羊人
    "Maçon", // 砖瓦匠
    "Boucher", // 屠夫
    "Charbonnier", // 烧炭工
    "Veilleur de nuit", // 守夜人
    "Rebouteux", // 接骨人
    "Matelot", // 水手
    "Imprimeur", // 印刷工
    "Petit commerçant", // 小店店主
    "Marchand", // 商人
    "Fonctionnaire", // 公务员
    "Médecin", // 医师
    "Chercheur", // 研究人员
    "Journaliste", // 记者
    "Éditeur", // 编辑
    "Créateur de contenu", // 网络创作者
    "Sportif", // 运动员
    "Commerçant", // 店主
    "Négociant", // 商贩
    "Patron de boutique", // 掌柜
    "Guérisseur", // 医者
    "Scribe", // 书吏
    "Artisan", // 手艺人
    "Copiste", // 抄写员
    "Marchand itinérant", // 行商
    "Basketteur", // 篮球运动员
    "Pongiste", // 乒乓球运动员
    "Entraîneur", // 教练
    "Joueur d'e-sport", // 电竞选手
    "Ingénieur en algorithmes", // 算法工程师
    "Analyste de données", // 数据分析师
    "Ingénieur en sécurité", // 安全工程师
    "Ingénieur d'exploitation", // 运维工程师
    "Ingénieur en puces électroniques", // 芯片工程师
    "Ingénieur en électronique", // 电子工程师
    "Instrumentiste", // 乐手
    "Illustrateur", // 插画师
    "Réalisateur", // 导演
    "Photographe", // 摄影师
    "Endurance", // 耐力
    "Un don pour rester actif des heures durant et travailler avec régularité malgré la fatigue.", // 保持长时间活动，在疲劳下继续稳定工作的天赋。
    "Longues marches, travail des champs, course de fond", // 跋涉、耕作、长跑
    "Explosivité", // 爆发力
    "Un don pour mobiliser en un instant la force de tout le corps pour sprinter, sauter ou lancer.", // 在一瞬间调动全身力量，完成冲刺、跳跃或投掷的天赋。
    "Sprint, saut en longueur, soulever de lourdes charges", // 短跑、跳远、搬起重物
    "Coordination", // 身体协调
    "Un don pour faire travailler bras, jambes et tronc en harmonie, avec précision et sans effort inutile.", // 让四肢与躯干配合流畅，动作准确又省力的天赋。
    "Gymnastique, escalade, pas de danse", // 体操、攀爬、舞步
    "Réflexes", // 反应速度
    "Un don pour réagir vite à un bruit, une lueur ou un mouvement soudains.", // 对突然出现的声音、光线或动作迅速作出反应的天赋。
    "Attraper une balle, esquiver, escrime", // 接球、躲闪、击剑
    "Coordination œil-main", // 手眼协调
    "Un don pour que les mains suivent exactement ce que voient les yeux, dans les gestes fins ou rapides.", // 让双手准确跟上眼睛所见，完成精细或快速动作的天赋。
    "Tir à l'arc, enfiler une aiguille, frapper une balle", // 射箭、穿针、击球
    "Raisonnement spatial", // 空间推理
    "Un don pour se représenter mentalement la forme, la position et la rotation des objets.", // 在脑中想象物体的形状、位置和旋转的天赋。
    "Lire des plans, assembler, lire le terrain", // 看图纸、拼装、认地形
    "Sens des nombres", // 数量直觉
    "Un don pour évaluer d'un coup d'œil et avec justesse quantités, tailles et proportions.", // 对多少、大小和比例一眼就有准确感觉的天赋。
    "Estimer, tenir les comptes, partager les vivres", // 估算、记账、分配粮食
    "Mémoire épisodique", // 情景记忆
    "Un don pour se souvenir clairement des scènes vécues, de leur ordre et de leurs détails.", // 清楚记住亲身经历的场景、顺序和细节的天赋。
    "Raconter ce qui s'est passé, retrouver son chemin, témoigner", // 复述经过、认路、作证
    "Apprentissage des langues", // 语言习得
    "Un don pour comprendre, apprendre et employer rapidement une nouvelle langue.", // 快速听懂、学会并运用新语言的天赋。
    "Apprendre une langue étrangère, un dialecte, interpréter", // 学外语、学方言、做口译
    "Oreille musicale", // 音高辨识
    "Un don pour distinguer et retenir avec précision la hauteur des sons.", // 准确分辨和记住声音高低的天赋。
    "Accorder un instrument, chanter juste, reconnaître un air", // 调音、唱准、辨认曲调
    "Sens du rythme", // 节奏感
    "Un don pour sentir la mesure et la suivre sans faiblir.", // 感知并稳稳跟上节拍与律动的天赋。
    "Tambour, danse, chants de rameurs", // 击鼓、跳舞、划船号子
    "Reconnaissance des motifs", // 图案辨识
    "Un don pour repérer vite l'ordre, les formes et les répétitions dans un fouillis.", // 从杂乱中迅速发现规律、图形和重复的天赋。
    "Apprendre à lire, résoudre des énigmes, lire une carte du ciel", // 认字、解谜、看星图
    "Intelligence émotionnelle", // 情绪感知
    "Un don pour lire les émotions des autres sur leur visage, dans leur voix et leurs gestes.", // 从表情、语气和举止中读出他人情绪的天赋。
    "Consoler, négocier, garder des enfants", // 安慰、谈判、照看孩子
    "Association créative", // 创意联想
    "Un don pour relier des idées sans rapport apparent et en tirer des idées neuves.", // 把看似无关的想法连在一起，想出新点子的天赋。
    "Inventer, raconter des blagues, dessiner des motifs", // 发明、讲笑话、设计花样
    "Odorat fin", // 嗅觉辨别
    "Un don pour distinguer les odeurs les plus ténues et s'en souvenir.", // 分辨细微气味并记住它们的天赋。
    "Dégustation de vin, création de parfums, reconnaissance des herbes", // 品酒、调香、辨认草药
    "Goût fin", // 味觉辨别
    "Un don pour percevoir les plus subtiles différences de saveur dans un plat.", // 尝出食物里细微味道差别的天赋。
    "Cuisine, dégustation de thé, assaisonnement", // 做菜、品茶、调味
    "Toucher fin", // 触觉分辨
    "Un don pour reconnaître au seul toucher la texture, la température et les moindres différences.", // 单凭手感就能分辨质地、温度和细小差别的天赋。
    "Choisir une étoffe, prendre le pouls, réparer des horloges", // 挑布料、摸脉、修钟表
    "Sens des couleurs", // 色彩辨别
    "Un don pour distinguer des couleurs proches et les plus légères nuances.", // 分辨相近颜色与细微色差的天赋。
    "Teinture, assortiment des couleurs, peinture", // 染布、配色、作画
    "Sens de l'orientation", // 方向感
    "Un don pour garder ses repères en terrain inconnu et se perdre rarement.", // 在陌生地方也能认清方位、不易迷路的天赋。
    "Marche militaire, navigation, traversée de montagnes et de forêts", // 行军、航行、穿越山林
    "Concentration", // 专注力
    "Un don pour garder longtemps l'esprit fixé sur une seule chose sans se disperser.", // 长时间集中心思于一件事而不分神的天赋。
    "Lecture, broderie, calculs", // 读书、刺绣、演算
    "Doigts agiles", // 手指灵活
    "Un don pour des gestes des doigts rapides et précis, et pour les travaux minutieux.", // 手指动作又快又准、能做精细活的天赋。
    "Jouer d'un instrument, tricoter, taper à la machine", // 弹琴、编织、打字
    "Localisation des sons", // 听觉定位
    "Un don pour savoir d'où vient un son et à quelle distance.", // 凭声音判断来源方向和远近的天赋。
    "Chasse, marche de nuit, reconnaître des pas", // 打猎、夜行、辨认脚步
    "Recherche visuelle", // 视觉搜索
    "Un don pour trouver vite ce qu'on cherche dans une scène encombrée.", // 在复杂画面中迅速找到目标的天赋。
    "Retrouver des objets, faire le guet, relire des épreuves", // 找东西、放哨、校对
    "Imitation des gestes", // 运动模仿
    "Un don pour reproduire les gestes d'autrui après les avoir vus une seule fois.", // 看一遍就能学会别人动作的天赋。
    "Apprendre une danse, un art martial, un métier", // 学舞、学拳、学手艺
    "Cuisine", // 厨艺
    "Marier ingrédients, cuisson et assaisonnement pour réussir un bon plat.", // 把不同食材、火候和调味组合成一道好菜。
    "Conservation des aliments", // 食物保存
    "Sécher, fumer et saler les aliments pour qu'ils se gardent plus longtemps.", // 用晾晒、烟熏和盐腌让食物放得更久。
    "Fermentation", // 发酵
    "Maîtriser le moment et la mesure de la fermentation du vin, des sauces, du vinaigre et de la pâte.", // 掌握酒、酱、醋和面团发酵的时机与分寸。
    "Boulangerie", // 烘焙
    "Maîtriser la chaleur du four et le temps de cuisson pour faire pains et gâteaux.", // 把握炉温和时间烤出面包与糕饼。
    "Connaissance des plantes", // 植物辨识
    "Reconnaître les plantes comestibles, toxiques et médicinales.", // 认出可食、有毒和可入药的植物。
    "Pistage", // 追踪
    "Suivre les animaux à leurs empreintes, à leurs excréments et aux branches cassées.", // 从脚印、粪便和折断的枝叶追寻动物。
    "Pêche à la ligne", // 垂钓
    "Lire l'eau, choisir l'appât et sortir le poisson.", // 看准鱼情、选好饵料把鱼钓上来。
    "Recherche d'eau", // 野外寻水
    "Trouver de l'eau potable en pleine nature.", // 在荒野中找到干净的水源。
    "Art du feu", // 生火
    "Allumer un feu et l'entretenir, même sous le vent et la pluie.", // 在风雨中也能生起并守住一堆火。
    "Agriculture", // 耕作
    "Préparer la terre, semer, désherber et récolter au fil des saisons.", // 按节令整地、播种、除草和收获。
    "Irrigation", // 灌溉
    "Creuser des canaux pour que les champs reçoivent l'eau au bon moment.", // 开渠引水，让田地按时得到水。
    "Élevage", // 畜牧
    "Faire paître, soigner et faire se reproduire le bétail.", // 放养、照看和繁育牲畜。
    "Jardinage", // 园艺
    "Cultiver arbres fruitiers, légumes et fleurs.", // 栽培果树、蔬菜和花卉。
    "Dressage", // 动物训练
    "Apprendre aux chevaux, aux chiens et aux faucons à obéir aux ordres.", // 让马、狗和鹰听懂指令。
    "Saliculture", // 制盐
    "Tirer le sel de la mer, des lacs salés ou des puits de saumure, par ébullition ou au soleil.", // 从海水、盐湖或盐井中熬晒出盐。
    "Fabrication d'outils", // 制器
    "Faire des outils bien en main avec de la pierre, de l'os et du bois.", // 用石、骨和木做成顺手的工具。
    "Sculpture", // 雕刻
    "Tailler figures et motifs dans le bois, la pierre et l'os.", // 在木、石和骨上刻出形象与花纹。
    "Travail du cuir", // 皮革加工
    "Tanner les peaux pour en faire un cuir souple et résistant.", // 把兽皮鞣制成柔软耐用的皮革。
    "Vannerie", // 编织
    "Tresser paniers et nattes en rotin, en herbe et en chanvre.", // 用藤、草和麻编成篮筐和席子。
    "Couture", // 缝纫
    "Couper peaux ou étoffes et les coudre en vêtements bien ajustés.", // 裁剪兽皮或布料，缝成合身的衣物。
    "Teinture", // 染色
    "Teindre fibres, cuirs et étoffes de couleurs solides avec des plantes et des minéraux.", // 用植物和矿物给纤维、皮革和布料染上牢固的颜色。
    "Poterie", // 制陶
    "Façonner l'argile, la reprendre et cuire des poteries solides.", // 把陶土塑成坯、修整后烧成结实的陶器。
    "Tissage", // 纺织
    "Tisser le fil en une toile régulière sur un métier.", // 在织机上把纱线织成平整的布。
    "Broderie", // 刺绣
    "Broder des motifs délicats sur l'étoffe, à l'aiguille et au fil.", // 用针线在布上绣出细致的图案。
    "Filage", // 纺纱
    "Filer le coton, le chanvre et la laine en un fil régulier.", // 把棉、麻和毛捻成均匀的纱线。
    "Travail des métaux", // 金属加工
    "Fondre, couler et polir des objets en métal.", // 熔炼、浇铸和打磨金属器物。
    "Joaillerie", // 首饰制作
    "Façonner de fins bijoux en or, en argent et en pierres précieuses.", // 用金银和宝石做出精巧的饰物。
    "Verrerie", // 玻璃工艺
    "Fondre le verre et le façonner en perles, récipients et parures.", // 熔制玻璃，塑成珠子、器皿和饰物。
    "Forge", // 锻造
    "Forger entre le feu et l'enclume des lames et des outils agricoles.", // 在炉火和铁砧间把铁打成刀具与农具。
    "Fabrication du papier", // 造纸
    "Fabriquer du papier avec de l'écorce, des déchets de chanvre et du bambou.", // 用树皮、麻头和竹子抄造纸张。
    "Marouflage", // 装裱
    "Monter peintures et calligraphies en rouleaux ou en albums plats et durables.", // 把书画托裱成平整耐久的卷轴或册页。
    "Imprimerie", // 印刷
    "Imprimer textes et images sur papier à partir de planches gravées.", // 用雕版把文字和图画印到纸上。
    "Menuiserie", // 木工
    "Fendre, tailler, racler et creuser le bois pour en faire des outils et des charpentes.", // 砍、削、刮、凿，把木料做成器具和构架。
    "Construction navale", // 造船
    "Concevoir et construire des bateaux qui tiennent face au vent et aux vagues.", // 设计并建造经得起风浪的船只。
    "Aviron", // 划船
    "Ramer en cadence pour que le bateau file vite et droit.", // 协调用桨，让船又快又稳。
    "Construction d'abris", // 野外搭建
    "Bâtir un abri contre le vent et la pluie avec ce qu'on trouve sur place.", // 就地取材搭起遮风挡雨的住处。
    "Orientation", // 辨路
    "Trouver son chemin d'après le relief, le cours de l'eau et l'ombre du soleil.", // 凭山形、水流和日影认出道路。
    "Escalade", // 攀登
    "Monter et descendre sans danger parois rocheuses et pentes raides.", // 在岩壁和陡坡上安全上下。
    "Natation", // 游泳
    "Nager longtemps et efficacement.", // 在水中持久而有效地游动。
    "Construction", // 营造
    "Concevoir et élever maisons, remparts et palais.", // 规划并建起房屋、城墙与殿堂。
    "Construction de routes", // 道路施工
    "Construire des routes planes, durables et bien drainées.", // 修筑平整耐用、排水良好的道路。
    "Navigation en mer", // 航海
    "Partir au loin en bateau et affronter vent, vagues et courants.", // 驾船远行，应对风浪与海流。
    "Navigation", // 导航
    "Fixer un cap d'après les étoiles, le vent, les courants et les instruments de bord.", // 凭星辰、风向、海流和手头的仪器定出航向。
    "Conduite d'attelage", // 驾驭
    "Mener chevaux et attelages en maîtrisant vitesse et direction.", // 驾驶马匹和车辆，控制速度与方向。
    "Cartographie", // 制图
    "Reporter fidèlement sur une carte montagnes, rivières, routes et villes.", // 把山川、道路和城镇准确画成地图。
    "Chant", // 歌唱
    "Chanter un air avec justesse et émotion.", // 用嗓音准确而动人地唱出曲调。
    "Danse", // 舞蹈
    "Exprimer émotions et histoires avec le corps, en musique.", // 用身体随音乐表达情绪与故事。
    "Art du conte", // 讲故事
    "Raconter une histoire en tenant tout le monde en haleine.", // 把一件事讲得引人入胜。
    "Percussions", // 打击乐
    "Jouer des rythmes puissants sur le bois, la pierre, l'os ou la peau d'un tambour.", // 敲打木、石、骨或鼓面，奏出有力的节奏。
    "Peinture", // 绘画
    "Traduire en lignes et en couleurs ce qu'on voit et ce qu'on imagine.", // 用线条和颜色画出所见所想。
    "Arts décoratifs", // 装饰设计
    "Dessiner des motifs pour les objets, les vêtements et les maisons.", // 为器物、衣物和房屋设计纹样。
    "Pratique instrumentale", // 乐器演奏
    "Jouer avec aisance d'un ou de plusieurs instruments.", // 熟练演奏一种或多种乐器。
    "Composition", // 作曲
    "Écrire une musique bien construite et originale.", // 写出有结构、有新意的乐曲。
    "Poésie", // 诗歌
    "Écrire des vers dans une langue dense et rythmée.", // 用凝练而有韵律的语言写诗。
    "Calligraphie", // 书法
    "Tracer des caractères pleins de style et de vigueur.", // 用笔写出有风格、有筋骨的字。
    "Écriture", // 写作
    "Mettre ses idées en forme dans des textes ou des récits clairs.", // 把想法条理清楚地写成文章或故事。
    "Diriger les acteurs et la mise en scène pour porter une histoire sur les planches.", // 调度演员和场面，把故事搬上舞台。
    "Traduction", // 翻译
    "Faire passer fidèlement le sens d'une langue dans une autre.", // 把一种语言的意思准确转成另一种语言。
    "Soins", // 照护
    "Veiller au quotidien sur les anciens, les enfants et les malades.", // 照顾老人、孩子和病人的日常起居。
    "Soins infirmiers", // 护理
    "Panser les plaies et accompagner les malades tout au long de leur maladie.", // 包扎伤口，看护病人度过病痛。
    "Petites réparations", // 修补
    "Réparer vêtements usés, outils cassés et maisons abîmées.", // 修好破损的衣物、器具和房屋。
    "Enseignement", // 教学
    "Expliquer clairement savoirs et savoir-faire, et les transmettre.", // 把知识和手艺讲明白、教会别人。
    "Négociation", // 协商
    "Trouver, dans un désaccord, une solution acceptable pour les deux parties.", // 在分歧中找到双方都能接受的办法。
    "Médiation", // 纠纷调解
    "S'interposer entre deux parties en conflit et les amener à s'entendre.", // 居中调停，让争执的双方和解。
    "Gestion des réserves", // 物资管理
    "Compter, répartir et conserver vivres et fournitures.", // 清点、分配和保管粮食与物资。
    "Commerce", // 交易
    "Jauger la valeur des marchandises et conclure une affaire.", // 比较货物的价值，谈成一笔买卖。
    "Entreposage", // 仓储
    "Tenir un entrepôt pour que les marchandises restent au sec, à l'abri des nuisibles et faciles à trouver.", // 安排仓库，让货物防潮防虫、取用有序。
    "Tenir les comptes et vérifier recettes et dépenses.", // 记账、算账并核对收支。
    "Arithmétique", // 算术
    "Additionner, soustraire, multiplier, diviser et manier les proportions avec aisance.", // 熟练进行加减乘除和比例运算。
    "Géométrie", // 几何
    "Calculer surfaces, volumes et angles.", // 计算面积、体积和角度。
    "Calendrier", // 历法
    "Calculer les saisons, les phases de la lune et les années.", // 推算节气、月相和年份。
    "Observation astronomique", // 天文观测
    "Observer et consigner la course du soleil, de la lune et des étoiles.", // 观察并记录日月星辰的运行。
    "Archivage", // 文献整理
    "Collationner, classer et conserver livres et archives.", // 校勘、分类和保存书籍档案。
    "Herboristerie", // 草药辨识
    "Connaître les propriétés et les usages des plantes médicinales.", // 认识药草的性味与用法。
    "Conception d'expériences", // 实验设计
    "Concevoir des expériences reproductibles pour mettre une idée à l'épreuve.", // 设计可重复的实验来检验想法。
    "Mesure", // 测量
    "Mesurer avec précision longueurs, poids et durées à l'aide d'instruments.", // 用仪器准确测定长度、重量和时间。
    "Réparation de machines", // 机械维修
    "Démonter une machine, trouver la panne et la réparer.", // 拆装、诊断并修好机器。
    "Photographie", // 摄影
    "Cadrer, exposer et développer des photographies.", // 用相机构图、曝光并冲洗照片。
    "Régulation du trafic", // 交通调度
    "Établir les horaires et les itinéraires des véhicules et des trains.", // 安排车辆和列车的班次与路线。
    "Dépannage électrique", // 电路维修
    "Trouver et réparer les pannes des câblages et des appareils électriques.", // 查找并排除电线和电器的故障。
    "Conduite", // 驾驶
    "Conduire une voiture en toute sécurité sur toutes les routes.", // 在各种路况下安全驾驶汽车。
    "Prise de son", // 录音
    "Enregistrer le son avec netteté et le conserver.", // 把声音清楚地录下并保存。
    "Montage", // 剪辑
    "Monter des films ou des vidéos en une œuvre cohérente.", // 把胶片或录像剪接成连贯的作品。
    "Pilotage", // 飞行
    "Faire décoller un avion, le mener en vol et le poser.", // 驾驶飞机起飞、巡航和降落。
    "Imagerie médicale", // 影像诊断
    "Repérer les lésions sur les radios et les examens d'imagerie.", // 从透视和造影影像中看出病变。
    "Programmation", // 编程
    "Faire accomplir des tâches à un ordinateur grâce aux langages de programmation.", // 用程序语言让计算机完成任务。
    "Analyse de données", // 数据分析
    "Tirer des conclusions fiables d'une masse de données.", // 从大量数据里整理出可靠的结论。
    "Conception électronique", // 电子设计
    "Concevoir des circuits imprimés et des appareils électroniques.", // 设计电路板和电子装置。
    "Modélisation 3D", // 建模
    "Construire des modèles en trois dimensions sur ordinateur.", // 在计算机里搭出立体模型。
    "Game design", // 游戏设计
    "Concevoir des règles de jeu amusantes et équilibrées.", // 设计有趣又平衡的游戏规则。
    "Taille de la pierre", // 石器制作
    "Tailler et retoucher la pierre pour en faire couteaux, haches et pointes de flèche.", // 敲打和压剥石料，做成刀、斧和箭头。
    "Copie", // 抄写
    "Recopier fidèlement, trait après trait, documents et textes classiques.", // 一笔一画准确誊写文书和典籍。
    "Navigation à voile", // 帆船操控
    "Régler les voiles pour que le vent pousse le bateau.", // 调整风帆，让船借风而行。
    "Fabrication d'armures de cuir", // 皮甲制作
    "Coudre des couches de cuir en une armure protectrice.", // 用多层皮革缝制护身的铠甲。
    "Tir à l'arc", // 弓术
    "Bander l'arc, viser et toucher une cible lointaine.", // 拉弓瞄准，远距离射中目标。
    "Lutte", // 摔跤
    "Mettre l'adversaire à terre par la force et la technique.", // 用力量和技巧把对手摔倒。
    "Arts martiaux", // 武术
    "Art traditionnel du combat à mains nues et avec des armes.", // 以拳脚和兵器攻防的传统功夫。
    "Composition typographique", // 活字排版
    "Choisir et assembler les caractères pour faire des formes d'impression à partir d'un manuscrit.", // 拣字排版，把书稿排成印版。
    "Conduite de machines à vapeur", // 蒸汽机操作
    "Surveiller chaudière et cylindres pour qu'une machine à vapeur tourne rond.", // 照看锅炉和汽缸，让蒸汽机平稳运转。
    "Reportage", // 新闻采访
    "Trouver ses sources, poser les bonnes questions et vérifier les faits.", // 找到消息来源，问出并核实事实。
    "Graphisme", // 平面设计
    "Concevoir affiches et mises en page avec du texte et des images.", // 用文字和图形设计海报与版面。
    "Jeu d'acteur à l'écran", // 电影表演
    "Jouer avec naturel et justesse devant la caméra.", // 在镜头前自然可信地表演。
    "Direction de la photographie", // 电影摄影
    "Composer les images avec les objectifs, la lumière et les mouvements de caméra.", // 运用镜头、光线和运动拍出画面。
    "Mécanique automobile", // 汽车维修
    "Contrôler et réparer le moteur et le châssis d'une voiture.", // 检查和修理汽车的发动机与底盘。
    "Gestion de la chaîne logistique", // 供应链管理
    "Faire s'enchaîner sans accroc achats, production et transport.", // 让采购、生产和运输环环相扣。
    "Animation radio", // 广播主持
    "Animer une émission et captiver les auditeurs par sa voix.", // 用声音主持节目、吸引听众。
    "Design industriel", // 工业设计
    "Rendre les produits manufacturés à la fois pratiques et beaux.", // 让工业产品好用又好看。
    "Navigation aérienne", // 飞行导航
    "Situer un avion et le guider à l'aide des instruments et de la radio.", // 用仪表和无线电为飞机定位导航。
    "Entraînement sportif", // 运动训练
    "Établir et conduire des programmes d'entraînement pour les athlètes.", // 为运动员制定并执行训练计划。
    "Football", // 足球
    "L'art de contrôler le ballon, de passer et de tirer.", // 控球、传球和射门的本领。
    "Boxe", // 拳击
    "Gagner ses combats grâce au jeu de jambes, aux coups et à la défense.", // 以步法、拳法和防守赢下拳赛。
    "Basket-ball", // 篮球
    "L'art de dribbler, de passer et de shooter.", // 运球、传球和投篮的本领。
    "Tennis de table", // 乒乓球
    "Gagner chaque point par l'effet, la vitesse et le placement.", // 以旋转、速度和落点赢下每一分。
    "Gestion de la qualité", // 质量管理
    "Garantir une qualité constante grâce aux normes et aux contrôles.", // 用标准和检验让产品质量稳定。
    "Automatisation", // 自动化
    "Faire fonctionner des machines seules selon un programme établi.", // 让机器按设定的程序自己运转。
    "Architecture logicielle", // 软件架构
    "Concevoir la structure d'un grand logiciel et la répartition du travail.", // 规划大型软件的结构和分工。
    "Infographie", // 计算机图形
    "Créer et traiter des images par ordinateur.", // 用计算机生成和处理图像。
    "Conception de puces", // 芯片设计
    "Concevoir la logique et l'implantation des circuits intégrés.", // 设计集成电路的逻辑与版图。
    "Audio numérique", // 数字音频
    "Enregistrer, monter et mixer le son sur ordinateur.", // 用计算机录制、编辑和混合声音。
    "Conception de produits", // 产品设计
    "Définir et peaufiner un produit à partir des besoins de ses utilisateurs.", // 从使用者的需要出发定义并打磨产品。
    "Recherche utilisateur", // 用户研究
    "Observer et interroger les utilisateurs pour découvrir leurs vrais besoins.", // 观察和访谈使用者，找出真正的需要。
    "Développement web", // 网页开发
    "Créer et entretenir des sites web.", // 搭建和维护网站。
    "Administration réseau", // 网络管理
    "Configurer et entretenir des réseaux informatiques.", // 配置并维护计算机网络。
    "Peinture numérique", // 数字绘画
    "Peindre avec une tablette graphique et un logiciel.", // 用数位板和软件作画。
    "Sécurité informatique", // 信息安全
    "Trouver les failles et protéger systèmes et données.", // 发现漏洞，保护系统和数据。
    "Design d'interaction", // 交互设计
    "Concevoir des échanges fluides entre les gens et les interfaces.", // 设计人与界面之间顺畅的操作。
    "Effets visuels", // 数字特效
    "Créer des effets numériques pour le cinéma et la vidéo.", // 为影像制作计算机特效。
    "E-sport", // 电子竞技
    "Affronter les autres et gagner dans les tournois de jeux vidéo.", // 在电子游戏比赛中竞技取胜。
    "Courts métrages", // 短片制作
    "Tourner et monter de courtes œuvres filmées.", // 拍摄并剪辑短小的影像作品。
    "Animation de communauté", // 网络运营
    "Imaginer contenus et événements pour faire vivre une communauté en ligne.", // 策划内容和活动，经营网上社区。
    "Visualisation de données", // 数据可视化
    "Transformer des données en graphiques clairs et lisibles.", // 把数据画成清楚易懂的图表。
    "Développement mobile", // 移动开发
    "Créer des applications pour téléphone.", // 为手机开发应用程序。
    "Pilotage de drones", // 无人机操控
    "Faire voler un drone avec stabilité et filmer du ciel.", // 操纵无人机稳定飞行和航拍。
    "Exploitation du cloud", // 云平台运维
    "Déployer et faire tourner des services dans le cloud.", // 部署和维护云端服务。
    "Vidéos courtes", // 短视频创作
    "Imaginer, tourner et monter des vidéos courtes.", // 策划、拍摄并剪辑短视频。
    "Animation de live", // 直播主持
    "Échanger avec les spectateurs pendant un direct en ligne.", // 在网络直播中与观众互动。
    "Apprentissage automatique", // 机器学习
    "Entraîner des modèles à dégager des régularités à partir des données.", // 训练模型从数据中学会规律。
    "Réalité augmentée", // 增强现实
    "Superposer des images virtuelles au monde réel.", // 把虚拟画面叠加到真实场景中。
    "Poigne", // 握力
    "Une poigne exceptionnellement forte et endurante.", // 手部抓握与持续发力特别强。
    "Équilibre", // 平衡感
    "Garder l'aplomb sur un passage étroit, en hauteur ou sur un sol qui tangue.", // 在窄处、高处和摇晃中也能站稳。
    "Résistance au froid", // 耐寒
    "Garder sa chaleur et sa mobilité par grand froid.", // 在寒冷中仍能保持体温和行动。
    "Résistance à la soif", // 耐渴
    "Tenir longtemps sans eau.", // 缺水时也能坚持较长时间。
    "Guérison rapide", // 愈合力
    "Se remettre des blessures et de la fatigue plus vite que la plupart des gens.", // 伤口和疲劳恢复得比常人快。
    "Vision nocturne", // 夜视
    "Y voir clair dans la pénombre.", // 在昏暗中也能看清东西。
    "Ouïe fine", // 敏锐听力
    "Entendre les sons les plus faibles et les plus lointains.", // 能听见很轻、很远的声音。
    "Précision au lancer", // 投掷准度
    "Lancer loin et juste.", // 投出的东西又远又准。
    "Détente", // 弹跳力
    "Sauter haut et retomber bien d'aplomb.", // 起跳高、落地稳。
    "Aisance dans l'eau", // 水性
    "À l'aise dans l'eau comme un poisson, détendu et sûr de soi.", // 天生亲水，在水里放松自如。
    "Résistance à la douleur", // 耐痛
    "Garder son calme face à la douleur.", // 面对疼痛仍能保持镇定。
    "Bonne digestion", // 消化力
    "Digérer sans peine les céréales grossières et la nourriture rustique.", // 粗食杂粮也能很好地消化吸收。
    "Main sûre", // 手稳
    "Des mains qui ne tremblent presque pas dans les gestes délicats.", // 做精细动作时双手几乎不抖。
    "Énergie matinale", // 晨间精力
    "Se réveiller plein d'entrain.", // 一早醒来就精神饱满。
    "Calcul mental", // 心算
    "Calculer vite sans papier ni crayon.", // 不用纸笔就能快速算出结果。
    "Raisonnement logique", // 逻辑推理
    "Raisonner pas à pas jusqu'à des conclusions rigoureuses.", // 能一步步推出严密的结论。
    "Pensée abstraite", // 抽象思维
    "Dégager des concepts à partir des choses concrètes.", // 善于从具体事物中提炼概念。
    "Sens de l'analogie", // 类比能力
    "Voir comment une chose en éclaire une autre.", // 善于从一件事看出另一件事的道理。
    "Curiosité", // 好奇心
    "Toujours vouloir aller au fond des choses nouvelles.", // 对新事物总想弄个明白。
    "Mémoire de travail", // 工作记忆
    "Garder en tête et manier plusieurs choses à la fois.", // 能在脑中同时记住并处理好几件事。
    "Mémoire à long terme", // 长期记忆
    "Se souvenir pendant des années de ce qu'on a appris.", // 学过的东西多年不忘。
    "Mémoire des visages", // 面孔记忆
    "Reconnaître quelqu'un qu'on n'a vu qu'une fois.", // 见过一面的人就能认出来。
    "Mémoire des noms", // 名字记忆
    "Retenir un nom entendu une seule fois.", // 听过一次的名字就能记住。
    "Mémoire des chiffres", // 数字记忆
    "Retenir de longues suites de chiffres après une seule écoute.", // 长串数字过耳不忘。
    "Sens du temps", // 时间感
    "Estimer l'heure avec justesse sans regarder l'horloge.", // 不看钟表也能估准时间。
    "Estimation des distances", // 估距
    "Juger les distances à l'œil, presque toujours à peu près juste.", // 目测距离八九不离十。
    "Estimation du poids", // 估重
    "Connaître le poids d'un objet rien qu'en le soupesant.", // 手一掂就知道轻重。
    "Anticipation", // 预判
    "Voir tôt la tournure que prennent les choses.", // 能提前看出事情的走向。
    "Stratégie", // 谋略
    "Savoir planifier et penser plusieurs coups à l'avance.", // 善于筹划，能想到几步之后。
    "Apprentissage des régularités", // 规律学习
    "Trouver vite la règle derrière les répétitions.", // 很快从重复中摸出规律。
    "Sens de la grammaire", // 语法感
    "Un instinct aigu de la construction des phrases.", // 对句子的结构有敏锐的直觉。
    "Imitation des accents", // 口音模仿
    "Imiter à la perfection les accents de toutes les régions.", // 能惟妙惟肖地模仿各地口音。
    "Vocabulaire", // 词汇量
    "Connaître et employer un nombre de mots exceptionnel.", // 认识和会用的词语特别多。
    "Imagination", // 想象力
    "Se représenter des scènes jamais vues.", // 能在脑中构想出从未见过的景象。
    "Sens esthétique", // 审美力
    "Un jugement sûr en matière de beauté et d'harmonie.", // 对美与和谐有敏锐的判断。
    "Mémoire des couleurs", // 色彩记忆
    "Se souvenir exactement des couleurs.", // 见过的颜色能准确记住。
    "Mémoire des formes", // 形状记忆
    "Se souvenir exactement des formes et les redessiner de mémoire.", // 见过的形状能准确记住并画出来。
    "Mémoire spatiale", // 空间记忆
    "Se souvenir de la disposition de tout lieu visité une seule fois.", // 走过一次的地方就记得布局。
    "Sens du timbre", // 音色辨别
    "Distinguer instruments et voix à leur timbre.", // 能分辨不同乐器和嗓音的音色。
    "Sens de l'harmonie", // 和声感
    "Une oreille fine pour les accords et l'entrelacement des voix.", // 对和弦与声部的配合有敏锐的感觉。
    "Patience", // 耐心
    "Savoir attendre et recommencer calmement.", // 能平静地等待和重复。
    "Persévérance", // 毅力
    "Aller jusqu'au bout malgré les revers.", // 遇到挫折也坚持到底。
    "Sang-froid", // 冷静
    "Garder la tête froide dans l'urgence.", // 危急时刻也能沉着应对。
    "Courage", // 胆量
    "Affronter le danger et l'inconnu.", // 敢于面对危险和未知。
    "Optimisme", // 乐观
    "Voir de l'espoir même dans les moments difficiles.", // 身处逆境也能看到希望。
    "Sens de l'humour", // 幽默感
    "Voir le côté drôle des choses et savoir le faire naître.", // 善于发现和制造有趣之处。
    "Empathie", // 同理心
    "Se mettre à la place des autres et ressentir ce qu'ils ressentent.", // 能设身处地体会他人的感受。
    "Force de persuasion", // 说服力
    "Amener les autres à partager son point de vue.", // 能让别人接受自己的看法。
    "Éloquence", // 口才
    "Parler avec aisance, vivacité et clarté.", // 说话流利生动、有条有理。
    "Leadership", // 领导力
    "Rassembler les gens et les mener de l'avant.", // 能凝聚众人并带领他们前进。
    "Esprit d'équipe", // 合作性
    "Savoir travailler avec les autres pour mener les choses à bien.", // 善于与他人配合把事情做成。
    "Charisme", // 感染力
    "Communiquer son humeur et sa passion à tout son entourage.", // 情绪和热情能感染身边的人。
    "Autodiscipline", // 自律
    "Suivre son plan sans qu'on ait à vous pousser.", // 能约束自己按计划行事。
    "Esprit de compétition", // 好胜心
    "Toujours vouloir faire mieux que les autres.", // 总想比别人做得更好。
    "Adaptabilité", // 适应力
    "S'adapter vite à un nouvel environnement.", // 到了新环境很快就能适应。
    "Résistance au stress", // 抗压力
    "Rester performant sous une forte pression.", // 在重压之下仍能正常发挥。
    "Minutie", // 细心
    "Ne laisser passer aucune petite erreur.", // 不放过细小的差错。
    "Sens de l'ordre", // 条理性
    "Faire les choses avec méthode, chaque chose en son temps.", // 做事井井有条、先后分明。
    "J'espère aller mieux très vite", // 希望身体早点好
    "Pourvu que cette maladie passe vite", // 希望病快点好起来
    "Je veux juste ne plus avoir mal", // 想不再疼了
    "J'espère pouvoir me lever et marcher", // 希望能下床走路
    "Pourvu que ma blessure guérisse vite", // 希望伤口早点长好
    "J'espère avoir de quoi acheter des remèdes", // 希望能买得起药
    "J'espère qu'on aura de quoi payer le médecin si quelqu'un tombe malade à la maison", // 希望家里人病了能有钱看
    "Je veux trouver un bon médecin", // 想找个好大夫
    "J'espère que quelqu'un prendra soin de moi quand je tomberai malade", // 希望病了有人照顾
    "Je veux rester toujours auprès des miens", // 想一直陪在家人身边
    "Pourvu que notre famille ne soit jamais séparée", // 希望一家人别分开
    "Je veux être avec la personne que j'aime", // 想和心上人在一起
    "Pourvu que ceux qui sont partis rentrent vite", // 希望出门的人早点回来
    "Pourvu que tout le monde à la maison reste sain et sauf", // 希望家里人都平平安安
    "Pourvu que les enfants grandissent en bonne santé", // 希望孩子们健康长大
    "Pourvu que mon père et ma mère restent solides", // 希望爹娘身体硬朗
    "Pourvu que ni maladie ni malheur ne touchent ma famille", // 希望家里人没病没灾
    "J'espère vivre encore un peu", // 希望能活得久一点
    "Je veux vivre encore quelques années", // 想多活几年
    "J'espère vivre jusqu'à cent ans", // 希望能活到一百岁
    "Je veux voir ce que l'avenir réserve", // 想看看以后的日子
    "J'espère manger à ma faim tous les jours", // 希望每天都能吃饱
    "J'ai envie d'un repas avec de la viande", // 想吃一顿肉
    "Pourvu qu'il n'y ait pas de famine cette année", // 希望今年不闹饥荒
    "J'ai envie d'un morceau de gâteau sucré", // 想吃一块甜饼
    "Pourvu que notre grain tienne jusqu'au printemps", // 希望家里的粮够吃到开春
    "J'espère trouver un abri contre le vent et la pluie", // 希望有个遮风挡雨的地方
    "Je veux vivre sous un toit qui ne fuit pas", // 想住进不漏雨的屋子
    "Pourvu que l'hiver soit un peu plus doux", // 希望冬天能暖和一点
    "Je veux une maison à moi", // 想有一间自己的房子
    "J'espère trouver un endroit où dormir ce soir", // 希望今晚能找到睡觉的地方
    "Je veux voir le monde au-dehors", // 想看看外面的世界
    "Je veux savoir ce que l'avenir nous réserve", // 想知道以后会怎么样
    "Je veux partir voir des pays lointains", // 想去远方看看
    "J'espère voir la mer un jour", // 希望能看到大海
    "Je veux voir ce qu'il y a derrière les montagnes", // 想看看山外面有什么
    "J'espère gagner un peu plus", // 希望能多挣点钱
    "Je veux mettre une somme de côté", // 想攒下一笔钱
    "Pourvu que mon salaire augmente un peu", // 希望工钱能涨一点
    "Je ne veux plus devoir d'argent à personne", // 想不再欠别人的钱
    "Je veux connaître mon travail sur le bout des doigts", // 想把手里的活做熟
    "Je veux apprendre un métier à fond", // 想学好一门手艺
    "J'espère affiner encore un peu mon savoir-faire", // 希望手艺能再精一点
    "Je veux exceller dans mon métier", // 想当个好工匠
    "J'aimerais avoir un peu plus de force", // 希望自己力气再大一点
    "Je veux prendre des forces", // 想变得更强壮
    "J'espère tenir le coup face à tout ce travail", // 希望能扛得动这些活
    "Je ne veux plus qu'on me marche sur les pieds", // 想不再被人欺负
    "Je veux rentrer chez moi", // 想回家
    "J'espère revoir mon pays natal une dernière fois", // 希望能再回故乡看一眼
    "Je veux goûter encore une fois la cuisine de chez moi", // 想再吃一口家里做的饭
    "Je veux retourner là où j'ai vécu enfant", // 想回到小时候住的地方
    "Je veux apprendre à écrire mon nom", // 想学会写自己的名字
    "Je veux apprendre à lire quelques mots de plus", // 想多认几个字
    "Je veux apprendre quelque chose de nouveau", // 想学点新东西
    "J'espère que quelqu'un m'apprendra un savoir-faire", // 希望能有人教我本事
    "Je veux rendre ma famille fière de moi", // 想让家里人为我高兴
    "J'espère que les gens me respecteront", // 希望大家能看得起我
    "Je veux que mon maître me félicite", // 想得到师父的夸奖
    "J'espère qu'on se souviendra de mon nom", // 希望别人记住我的名字
    "Je veux vivre une vie tranquille", // 想安安静静地过日子
    "J'espère avoir un peu de calme", // 希望能清静一点
    "Je veux me reposer pour de bon", // 想好好歇一歇
    "Pourvu que personne ne vienne me déranger", // 希望没人来打扰
    "Je veux vite devenir une grande personne", // 想快些长成大人
    "J'espère grandir vite", // 希望自己快点长高
    "Je veux travailler comme les grands", // 想像大人一样干活
    "Je veux bientôt décider par moi-même", // 想早点自己做主
    "Je veux entendre encore une histoire", // 想再听一个故事
    "Je veux aller jouer dehors", // 想出去玩
    "Pourvu qu'il ne pleuve pas demain", // 希望明天不下雨
    "Je veux un nouveau jouet", // 想要一个新玩意儿
    "J'espère manger à ma faim", // 希望能吃饱饭
    "J'espère que tout le monde à la maison aura assez à manger", // 希望家里人都能吃饱饭
    "Pourvu qu'il y ait encore à manger demain", // 希望明天也有饭吃
    "J'ai envie d'un bon repas chaud", // 想好好吃一顿热饭
    "J'espère faire fortune", // 希望能赚大钱
    "Je veux mettre assez de côté pour offrir une vie meilleure aux miens", // 想攒够钱，让家里人过得好一点
    "Pourvu que l'argent ne me manque plus jamais", // 希望手头别再缺钱
    "Je veux rembourser toutes mes dettes", // 想还清欠的钱
    "J'espère guérir vite de ma maladie", // 希望自己的病能早点好
    "J'espère pouvoir payer le médecin quand je serai malade", // 希望生病时看得起病
    "J'espère retrouver la santé", // 希望身体能好起来
    "J'espère pouvoir acheter des remèdes la prochaine fois que je serai malade", // 希望下次生病也买得起药
    "Je veux rester pour toujours avec la personne que j'aime", // 想一直和爱人在一起
    "Pourvu que mes parents vivent très longtemps", // 希望父母长命百岁
    "Pourvu qu'aucun de mes enfants ne parte avant moi", // 希望孩子别死在我前面
    "J'aimerais vivre éternellement", // 希望自己能长生不老
    "Pourvu que ma famille reste toujours saine et sauve", // 希望家人一直平安
    "Je veux jouer encore un peu avant de rentrer", // 想再玩一会儿才回家
    "Je veux vite grandir", // 想快点长大
    "J'espère pouvoir encore jouer avec mes amis demain", // 希望明天还能和朋友一起玩
    "J'espère qu'une fois adulte, plus personne ne me donnera d'ordres", // 希望长大以后不用再被人管着
    "Je veux monter le cheval le plus rapide qui soit", // 想骑一匹跑得最快的马
    "J'espère que mon maître arrêtera de me faire apprendre autant de livres par cœur", // 希望老师别再让我背那么多书
    "Je veux savoir de quoi mon père parle chaque jour avec ses ministres", // 想知道父亲每天和大臣们在商量什么
    "J'espère que les gens autour de moi me disent la vérité", // 希望身边的人跟我说的都是真话
    "Je veux vite prouver que je suis à la hauteur de cette charge", // 想早点证明自己担得起这副担子
    "Pourvu que cette tournée royale se passe sans encombre", // 希望这次出巡一路顺利
    "Je veux trouver quelques conseillers en qui j'aie vraiment confiance", // 想找几个真正信得过的帮手
    "Pourvu qu'aucune catastrophe ne frappe le pays cette année", // 希望今年各地都不闹灾
    "Je veux remplir de nouveau le trésor vide", // 想把空了的国库重新填满
    "Pourvu que les frontières restent calmes quelques années", // 希望边境能安稳几年
    "Je veux faire construire une grande route du nord au sud", // 想修一条贯通南北的大路
    "J'espère dormir une nuit entière sans qu'un message urgent me réveille", // 希望晚上能睡个整觉，别再被急报叫醒
    "Pourvu que mes héritiers ne se déchirent pas pour le trône", // 希望儿孙们别为了这把椅子反目
    "J'espère qu'on se souviendra de ce que j'ai fait de bien", // 希望后人记住的是我做对的那些事
    "Je veux régler ma succession avant de partir", // 想在走之前把继承的事安排妥当
    "J'espère tenir encore quelques années pour voir cette œuvre achevée", // 希望能再多撑几年，看到那件事办成
    "Je veux combattre à cheval comme les héros des légendes", // 想当一个骑马打仗的大英雄
    "Je veux apprendre le tir à l'arc et toucher le centre à chaque flèche", // 想学会射箭，一箭就射中靶心
    "Je veux que tous les enfants du village obéissent à mes ordres", // 想让村里的孩子都听我指挥
    "J'espère que quelqu'un m'apprendra le vrai maniement du sabre", // 希望有人教我真正的刀法
    "J'espère survivre à ma première bataille", // 希望第一次上阵能活着回来
    "Je veux mener une troupe qui obéit aux ordres", // 想带出一支听号令的队伍
    "J'espère me couvrir bientôt de gloire au combat", // 希望早点立下战功
    "Je veux que mes soldats me respectent", // 想让手下的兵都服我
    "Pourvu que cette bataille fasse moins de morts", // 希望这一仗少死些人
    "Pourvu que les vivres arrivent à temps", // 希望粮草能按时送到
    "Je veux renvoyer mes soldats chez eux une fois cette bataille finie", // 想打完这一仗就让士兵们回家
    "Pourvu que la cour cesse de se méfier de moi", // 希望后方别再对我起疑心
    "Je veux écrire ce que la guerre m'a appris pour ceux qui viendront après", // 想把打仗的经验写下来留给后人
    "J'espère ne plus jamais devoir partir à la guerre", // 希望再也不用上战场
    "Je veux aller me recueillir auprès de mes frères d'armes tombés au combat", // 想去看看当年战死的兄弟们
    "J'espère cultiver quelques champs une fois de retour au pays", // 希望回乡以后能种几亩地
    "J'espère décrocher un bon rang à l'examen et rendre ma famille heureuse", // 希望能考个好名次让家里高兴
    "Je veux lire tous les livres de la maison", // 想读完家里所有的书
    "Je veux parler avec autant d'aisance que mon maître", // 想像先生那样出口成章
    "J'espère réussir l'examen cette fois", // 希望这次考试能中
    "Je veux trouver un supérieur qui reconnaisse ma valeur", // 想遇到一位赏识我的上司
    "J'espère ne faire aucune erreur dans ma première mission", // 希望第一次办的差事别出错
    "Je veux faire quelque chose de concret pour les gens de chez moi", // 想替家乡的人办几件实事
    "J'espère que mon mémoire au trône sera retenu", // 希望这份奏章能被采纳
    "J'espère tenir les comptes parfaitement en ordre", // 希望能把账目理得清清楚楚
    "Pourvu qu'on ne m'entraîne pas dans les intrigues de la cour", // 希望别卷进朝中的争斗
    "Je veux que cette nouvelle loi soit appliquée", // 想把这项新法推行下去
    "J'espère quitter mes fonctions et finir mes jours au pays", // 希望辞官以后能回乡安度晚年
    "Je veux réunir dans un livre ce que j'ai vu et appris toute ma vie", // 想把一生的见闻整理成书
    "Pourvu que mon successeur ne gâche pas tout", // 希望接任的人别把事情办坏了
    "Je veux savoir où l'on va après la mort", // 想知道人死了以后会去哪里
    "J'espère avoir un jour l'esprit aussi paisible que mon maître", // 希望能像师父一样心里平静
    "Je veux comprendre les passages difficiles des textes sacrés", // 想弄懂经书上那些难懂的话
    "J'espère trouver un vrai maître", // 希望能找到一位真正的老师
    "Je veux parcourir le pays pour chercher un enseignement", // 想走遍各地去求教
    "J'espère que mon esprit cessera de s'égarer pendant ma pratique", // 希望修行时心不再乱
    "Je veux aider ceux qui n'ont pas assez à manger", // 想帮那些吃不饱饭的人
    "J'espère que davantage de gens pourront entendre cet enseignement", // 希望更多的人能听到这些道理
    "Je veux bâtir un lieu qui accueille les pauvres", // 想建一处能收留穷人的地方
    "J'espère que mes disciples vivront en bonne entente", // 希望弟子们能彼此和睦
    "Pourvu que ce long voyage pour prêcher se passe sans danger", // 希望这次远行传道一路平安
    "J'espère que mes disciples transmettront cet enseignement", // 希望弟子们能把道理传下去
    "Je veux passer mes derniers jours dans une pratique paisible", // 想在最后的日子里安静地修行
    "J'espère qu'il y aura moins de conflits dans le monde", // 希望世上少一些争斗
    "Je veux démonter l'horloge de la maison pour voir dedans", // 想把家里的钟拆开看看
    "Je veux savoir pourquoi les étoiles ne tombent pas", // 想知道星星为什么不会掉下来
    "Je veux comprendre comment volent les insectes", // 想弄明白虫子是怎么飞起来的
    "Je veux compter toutes les étoiles du ciel", // 想数清楚天上有多少颗星星
    "J'espère avoir un jour mon propre petit laboratoire", // 希望能有一间自己的小实验室
    "Pourvu que le ciel soit dégagé pour les observations de demain", // 希望明天观测是个晴天
    "J'espère que cette expérience va réussir", // 希望这个实验能成功
    "Je veux lire tous les livres importants de mon domaine", // 想读遍这一行所有要紧的书
    "J'espère que mes crédits de recherche seront accordés", // 希望研究的钱能批下来
    "J'espère que cette conjecture pourra être démontrée", // 希望这个猜想能被证明
    "Je veux enfin mettre de l'ordre dans toutes les données notées ces dernières années", // 想把这些年记下的数据好好整理一遍
    "J'espère que mes collègues examineront sérieusement mes conclusions", // 希望同行能认真看看我的结论
    "J'espère que ceux qui viendront après poursuivront cette question", // 希望后人能接着把这个问题做下去
    "Je veux écrire un livre sur les découvertes de toute ma vie", // 想把一生的发现写成一本书
    "J'espère que les jeunes éviteront les impasses que j'ai connues", // 希望年轻人少走我走过的弯路
    "Je veux savoir d'où vient le monde", // 想知道世界是从哪里来的
    "Je veux demander pourquoi les grands disent toujours qu'il faut obéir", // 想问清楚大人为什么总说要听话
    "Je veux comprendre ce qui fait qu'une personne est bonne", // 想弄明白什么样的人才算好人
    "J'espère rencontrer un maître prêt à débattre avec moi", // 希望能遇到一位肯和我辩论的老师
    "Je veux réfléchir une à une à toutes les questions que je me pose", // 想把心里的疑问一个个想明白
    "J'espère que quelqu'un voudra écouter mes idées", // 希望我的想法有人愿意听
    "J'espère que mes élèves apprendront à penser par eux-mêmes", // 希望学生们能学会自己思考
    "Je veux réunir ces idées dans un livre", // 想把这些道理写成一本书
    "J'espère que les puissants écouteront un conseil", // 希望当权的人能听进一句劝
    "J'espère que ceux qui viendront après verront plus clair que moi", // 希望后人能比我想得更明白
    "Je veux laisser à mes élèves les questions que je n'ai pas résolues", // 想把没想通的问题留给学生们
    "J'espère affronter mes derniers jours avec sérénité", // 希望能平静地面对最后的日子
    "Je veux dessiner tout ce que je vois", // 想把看到的东西都画下来
    "J'aimerais avoir du papier et des couleurs à l'infini", // 希望有用不完的纸和颜料
    "Je veux faire le portrait de ma mère", // 想给娘画一张像
    "J'espère arriver à peindre la couleur que j'ai en tête", // 希望能画出心里那种颜色
    "J'espère devenir l'élève d'un bon maître", // 希望能拜到一位好老师
    "Je veux voir de mes yeux les œuvres des grands maîtres", // 想去看看大师们的真迹
    "J'espère que ma première œuvre plaira", // 希望第一件作品能被人看中
    "Pourvu que cette œuvre soit terminée à temps", // 希望这件作品能按时完成
    "J'espère que quelqu'un me commandera une grande œuvre", // 希望有人肯出钱请我做一件大作品
    "Je veux essayer une manière de peindre que personne n'a jamais tentée", // 想试一种谁都没用过的画法
    "J'espère que mes œuvres seront exposées là où plus de gens pourront les voir", // 希望作品能放在更多人看得见的地方
    "Je veux achever encore une œuvre tant que ma main est sûre", // 想趁手还稳的时候再完成一件作品
    "J'espère que mes élèves trouveront leur propre style", // 希望学生们能画出自己的样子
    "J'espère que mes œuvres dureront longtemps", // 希望我的作品能留得久一些
    "Je veux jouer de la musique tous les jours", // 想每天都能练琴
    "Je veux apprendre toutes les chansons que chantent les grands", // 想学会大人唱的所有曲子
    "J'aimerais avoir les doigts un peu plus longs", // 希望手指能再长一点
    "Pourvu que ma voix tienne le jour où je monte sur scène", // 希望嗓子在登台那天别出毛病
    "J'espère ne pas me tromper pour ma première fois sur scène", // 希望第一次登台别出错
    "Je veux écrire une chanson que tout le monde chantera", // 想写出一首大家都会唱的曲子
    "Pourvu que ce concert fasse salle comble", // 希望这次演出座无虚席
    "Je veux écrire un morceau dont on se souviendra toute sa vie", // 想写出一首让人记一辈子的曲子
    "J'espère que tous ceux qui jouent avec moi s'entendront bien", // 希望一起演奏的人都能合得来
    "Je veux mettre les airs de mon pays natal dans une musique nouvelle", // 想把家乡的调子写进新曲子里
    "Je veux terminer les morceaux restés inachevés", // 想把没写完的曲子写完
    "J'espère remonter sur scène une dernière fois", // 希望还能再登一次台
    "J'espère que mes élèves continueront à jouer ces morceaux", // 希望学生们能把这些曲子演下去
    "Je veux écrire toutes les histoires que j'ai entendues", // 想把听来的故事都写下来
    "Je veux lire tous les livres de la ville", // 想读完镇上所有的书
    "J'espère que mon maître aimera les petites histoires que j'écris", // 希望写的小故事能被先生夸
    "J'espère que mon premier livre sera publié", // 希望第一本书能出版
    "Pourvu que ce manuscrit ne soit pas refusé", // 希望这次稿子别被退回来
    "Je veux écrire un livre qui empêche les lecteurs de dormir", // 想写出一本让人读了睡不着的书
    "J'espère finir ce livre à temps", // 希望这部书能按时写完
    "J'espère que les lecteurs comprendront ce que je veux vraiment dire", // 希望读者能懂我真正想说的话
    "Je veux m'installer ailleurs pour écrire en paix", // 想换一个地方安心写作
    "J'espère que les personnages de mon livre prendront vie", // 希望书里的人物能活起来
    "Je veux finir mon dernier livre avant de partir", // 想在走之前把最后一本书写完
    "J'espère qu'on aura encore envie de lire mes livres", // 希望后人还愿意读我的书
    "Je veux écrire les mémoires de toute ma vie", // 想把一辈子的经历写成回忆录
    "Je veux courir plus vite que tout le monde", // 想跑得比所有人都快
    "J'espère pouvoir m'entraîner un peu sur le terrain chaque jour", // 希望每天都能去场上练一会儿
    "Je veux avoir le niveau des champions", // 想像那些冠军一样厉害
    "J'espère que l'entraîneur me choisira", // 希望能被教练选中
    "J'espère remporter le titre cette fois", // 希望这次比赛能拿冠军
    "Pourvu que les blessures m'épargnent", // 希望伤病别找上我
    "Je veux vite intégrer l'équipe nationale", // 想早点入选国家队
    "J'espère que mon corps tiendra encore quelques saisons", // 希望身体能再多撑几个赛季
    "Je veux battre mon record personnel", // 想打破自己的最好成绩
    "J'espère que mes coéquipiers donneront tous le meilleur d'eux-mêmes", // 希望队友们都能发挥出水平
    "Je veux transmettre mon savoir-faire aux jeunes", // 想把本事教给年轻人
    "J'espère revoir un match depuis les tribunes", // 希望能回到赛场再看一场比赛
    "Pourvu que mon genou arrête de me faire mal", // 希望膝盖别再疼了
    "Je veux décrocher un jour le premier rôle sur scène", // 想在台上演一回主角
    "Je veux apprendre à imiter la façon de parler de tout le monde", // 想学会模仿每个人说话的样子
    "J'espère que les grands m'emmèneront au théâtre", // 希望大人带我去看戏
    "J'espère décrocher le rôle à cette audition", // 希望这次试镜能被选上
    "Je veux jouer quelqu'un qui ne me ressemble pas du tout", // 想演一个跟我完全不一样的人
    "Pourvu que je n'oublie aucune réplique", // 希望台词一句都别忘
    "J'espère que cette pièce fera rire et pleurer le public", // 希望这部戏能让观众又哭又笑
    "Je veux trouver un rôle qui ait vraiment du poids", // 想找一个真正有分量的角色
    "J'espère qu'on ne se souviendra pas de moi pour un seul rôle", // 希望别被人只记住一个角色
    "Pourvu que cette représentation se passe bien jusqu'au salut final", // 希望这次演出能顺利谢幕
    "Je veux rejouer une fois le rôle que j'ai tenu dans ma jeunesse", // 想再演一次年轻时演过的那个角色
    "J'espère que les jeunes acteurs souffriront moins que moi", // 希望年轻演员能少吃些苦
    "J'espère que le public se souvient encore de moi", // 希望观众还记得我
    "Je veux savoir ce qu'il y a de l'autre côté de la mer", // 想知道海的那边是什么
    "Je veux grimper sur la plus haute montagne pour regarder autour de moi", // 想爬上最高的那座山看看
    "Je veux prendre la mer sur un grand navire", // 想跟着大船出海
    "J'espère réunir l'argent et l'équipage pour partir", // 希望能凑齐出发的钱和人手
    "Je veux aller là où les cartes sont encore blanches", // 想去地图上还没画出来的地方
    "Pourvu qu'on ne perde pas notre chemin pendant ce voyage", // 希望这一路别迷了方向
    "Pourvu que nos vivres tiennent jusqu'à la prochaine étape", // 希望补给能撑到下一个落脚点
    "Pourvu que tous ceux qui font le voyage rentrent vivants", // 希望同行的人都能活着回去
    "Je veux reporter sur une carte tout ce que je vois en chemin", // 想把沿路看到的都画进地图里
    "J'espère aller plus loin cette fois que la dernière", // 希望这次能比上次走得更远
    "Je veux raconter aux jeunes les routes que j'ai parcourues", // 想把这一生走过的路讲给年轻人听
    "J'espère que ceux qui viendront après iront plus loin que moi", // 希望后来的人能走得比我更远
    "Je veux repartir une dernière fois", // 想再出发一次
    "Je veux faire un petit commerce pour avoir de l'argent de poche", // 想做个小买卖赚点零花钱
    "Je veux savoir d'où viennent toutes les choses dans les vitrines", // 想知道街上橱窗里的东西都是从哪儿来的
    "Je veux partir faire du commerce comme mon oncle", // 想像舅舅那样出门做生意
    "J'espère réunir assez d'argent pour me lancer", // 希望能凑到起步的钱
    "Je veux trouver un associé sur qui compter", // 想找一个靠得住的合伙人
    "Pourvu que ma première affaire ne me fasse pas perdre d'argent", // 希望第一笔生意别赔本
    "J'espère que cette grosse affaire va se conclure", // 希望这笔大买卖能谈成
    "Pourvu que l'entreprise survive à cette année", // 希望公司能撑过这一年
    "J'espère que les comptes afficheront un bénéfice", // 希望账面上能见到盈余
    "Je veux que tous ceux qui travaillent pour moi vivent un peu mieux", // 想让手下的人都过得好一点
    "J'espère que mes enfants sauront garder l'entreprise", // 希望儿女能把这份产业守住
    "Je veux écrire ce que toute une vie de commerce m'a appris", // 想把一辈子做生意的经验写下来
    "Je veux consacrer une partie de mon argent à fonder une école", // 想拿出一部分钱来办学堂
    "Je veux aller voir le monde au-dehors", // 想去外面看看
    "J'aimerais que papa et maman arrêtent de se disputer", // 希望爹娘别总是吵架
    "Je veux faire quelque chose dont j'ai vraiment envie", // 想做一件自己真正想做的事
    "J'espère rencontrer quelqu'un qui me comprenne", // 希望能遇到懂我的人
    "Je veux quitter la maison pour tracer ma propre route", // 想离开家出去闯一闯
    "J'espère que ma famille n'aura plus à s'inquiéter pour moi", // 希望家里人不用再为我担心
    "Je veux finir ce que j'ai commencé", // 想把手上这件事做完
    "J'espère que ce que je fais aidera les autres", // 希望自己做的事能帮到别人
    "J'espère qu'on n'oubliera pas ce qui s'est passé pendant ces années-là", // 希望人们别忘了那些年发生的事
    "Je veux retourner voir l'endroit où j'ai vu le jour", // 想回到出生的地方看一看
    "J'espère que mes enfants auront une vie meilleure que la mienne", // 希望孩子们过得比我好
    "Je veux rester au cinéma pour toujours", // 想一直坐在电影院里不出来
    "Je veux filmer quelque chose avec la caméra de la famille", // 想拿家里的相机拍点东西
    "Je veux raconter mes rêves à tout le monde", // 想把做过的梦讲给所有人听
    "J'espère tourner mon premier film à moi", // 希望能拍出第一部自己的片子
    "J'espère que le scénario trouvera un producteur", // 希望剧本能找到人投资
    "Je veux apprendre le métier dans un vrai studio de cinéma", // 想进一家真正的片场学本事
    "Pourvu que le tournage de ce film finisse à temps", // 希望这部片子能按时拍完
    "J'espère que les acteurs trouveront tous leur personnage", // 希望演员们都能找到感觉
    "Je veux faire un film qui dise la vérité", // 想拍一部说真话的电影
    "Pourvu que la censure ne coupe pas trop de scènes", // 希望审片时别被剪掉太多
    "Je veux tourner encore un film vraiment à moi", // 想再拍一部真正属于自己的电影
    "J'espère que les jeunes réalisateurs feront les films que je n'ai pas pu faire", // 希望年轻导演能拍出我拍不出的东西
    "J'espère qu'on aura encore envie de voir les vieux films", // 希望老片子还有人愿意看
    "Je veux mettre mon savoir-faire de sculpteur sur bois au service de la peinture", // 想把雕花的手艺用到画上
    "Je veux trouver un manuel de peinture pour apprendre", // 想找一本画谱照着学
    "J'espère pouvoir vivre de ma peinture", // 希望能靠画画养活自己
  ],
  pats: {
    "lv": "Niv. $1",
    "lvSplash": "Niv. $1",
    "pts": "$1 pts",
    "cards": "$1 {1:carte|cartes}",
    "times": "×$1",
    "countX": "×$1",
    "birthplace": "Origine : $1",
    "yearAD": "$1",
    "yearsM": " {0:an|ans} $1 m",
    "quote": "« $1 »",
    "rankOf": "{1:1re|$1e} place sur $2",
    "rankN": "{1:1re|$1e} place",
    "peopleN": "$1 {1:personne|personnes}",
    "beyond": "Au-dessus de $1 % de l'humanité.",
    "tooEarly": "$1 n'apparaît que vers l'an $2.",
    "bornBC": "Naissance : $1 av. J.-C.",
    "born": "Naissance : $1",
    "yearBC": "$1 av. J.-C.",
    "year": "$1",
    "ageY": "$1 {1:an|ans}",
    "ageYM": "$1 {1:an|ans} $2 mois",
    "ageM": "$1 mois",
    "yearsMonths": " {0:an|ans} $1 m",
    "collected": "$1 {1:carte|cartes} · $2 {2:favorite|favorites}",
    "rankAria": "$1 $2, voir le classement de la carte",
    "collectedOf": "$1 sur $2 {2:carte|cartes} · $3 {3:favorite|favorites}",
    "shelfReset": "L'étal se renouvelle",
    "goldLv": "Gratuit au niveau $1",
    "opened": "$1 {1:paquet ouvert|paquets ouverts}",
    "exporting": "Export des cartes $1 / $2",
    "reading": "Lecture des cartes $1 / $2",
    "checking": "Vérification des cartes $1 / $2",
    "progressNow": "Progression actuelle : $1 {1:carte|cartes}, $2 {2:paquet ouvert|paquets ouverts}, niveau $3",
    "progressFile": "Progression du fichier : $1 {1:carte|cartes}, $2 {2:paquet ouvert|paquets ouverts}, niveau $3",
    "g_open": "Ouvre $1 {1:paquet|paquets}",
    "g_cards": "Possède $1 {1:carte|cartes}",
    "g_level": "Atteins le niveau $1",
    "g_tier": "Possède $1 {1:carte|cartes} $2",
    "g_rainbow": "Réunis les $1 raretés",
    "g_places": "Réunis des personnes de $1 {1:région|régions}",
    "g_home": "Réunis $1 {1:personne|personnes} d'une même région",
    "g_eras": "Réunis $1 {1:personne|personnes} de chacune des cinq époques",
    "g_old": "Réunis $1 {1:personne née|personnes nées} avant 5000 av. J.-C.",
    "g_now": "Réunis $1 {1:personne née|personnes nées} après 1950",
    "g_roles": "Réunis $1 {1:métier différent|métiers différents}",
    "g_elders": "Réunis $1 {1:personne|personnes} ayant vécu plus de 80 ans",
    "g_century": "Réunis $1 {1:personne|personnes} ayant vécu plus de 100 ans",
    "g_babies": "Réunis $1 {1:bébé|bébés} de moins d'un an",
    "g_talents": "Réunis $1 {1:talent différent|talents différents}",
    "g_gifted": "Possède $1 {1:carte|cartes} avec 3 talents ou plus",
    "g_genius": "Possède $1 {1:talent|talents} de rang SSR ou plus",
    "g_peak": "Possède $1 {1:carte|cartes} avec un attribut de rang SSR",
    "g_hex": "Possède $1 {1:carte|cartes} avec les six attributs à 60 ou plus",
    "g_attr": "Possède $1 {1:carte|cartes} de rang R en $2",
    "g_kinds": "Ouvre $1 {1:type|types} de paquets",
    "g_ten": "Ouvre $1 {1:paquet|paquets} de 10 cartes",
    "g_gold": "Ouvre $1 {1:Paquet doré|Paquets dorés}",
    "g_blue": "Ouvre $1 {1:paquet|paquets} de type rare",
    "g_twin": "Obtiens 2 SR ou plus dans un même paquet, $1 fois",
    "g_hot": "Obtiens R ou mieux dans $1 {1:paquet|paquets} d'affilée",
    "g_dry": "N'obtiens que des N dans $1 {1:paquet|paquets} d'affilée",
    "g_night": "Ouvre $1 {1:paquet|paquets} entre 0 h et 5 h",
    "g_dawn": "Ouvre $1 {1:paquet|paquets} entre 5 h et 8 h",
    "g_streak": "Ouvre des paquets $1 {1:jour|jours} d'affilée",
    "g_market": "Récupère $1 {1:paquet|paquets} au Marché",
    "g_refresh": "Renouvelle l'étal $1 fois",
    "g_past": "Retrouve $1 {1:vie antérieure|vies antérieures}",
    "g_namesake": "Trouve $1 {1:homonyme|homonymes}",
    "g_fav": "Ajoute $1 {1:carte|cartes} aux favorites",
    "g_shares": "Partage des cartes $1 fois",
    "g_gifts": "Récupère $1 {1:cadeau|cadeaux}",
    "g_total": "Obtiens $1 {1:trophée|trophées}",
    "expGain": "$1 XP+$2",
    "pastOf": "$1 dans une vie antérieure :",
    "packN": "$1 · $2 {2:carte|cartes}",
    "rarePack": "Paquet $1 rare",
    "pack": "Paquet $1"
  },
  topOf: "1 sur {n} dans toute l'humanité",
  attrAria: {"text":"{name}, {score} pts{tier}, au-dessus de {percent} % de l'humanité, voir le classement","tier":", rang {tier}"},
  wishMap: [
    "Pourvu que {0} passe vite et que je puisse {1}", // 希望身上的{}早点过去，能{}
    "cette toux/cette forte fièvre/ce mal de dos/ce mal de tête/cette blessure à la jambe/cette oppression dans la poitrine/ce mal de dents/ce refroidissement/ce paludisme/ce mal de ventre/cette éruption/cette douleur aux articulations/cette engelure/cet essoufflement/cette dysenterie/cette brûlure", // 咳嗽/高烧/腰疼/头疼/腿伤/胸闷/牙疼/风寒/疟疾/肚子疼/疹子/关节疼/冻疮/气喘/痢疾/烫伤
    "m'asseoir au soleil devant la porte/aller travailler sans aide/manger un bol entier/serrer mon enfant dans mes bras/bavarder avec les miens/sortir faire un tour/dormir tranquillement/aller chercher de l'eau et me laver le visage sans aide/descendre voir la rivière/travailler comme d'habitude/manger à table avec tout le monde/donner un coup de main à la maison/marcher sans qu'on me soutienne/aller voir mes vieux amis/chanter encore quelques chansons/prendre le frais à l'ombre d'un arbre", // 走到门口晒会儿太阳/自己出门干活/吃下一整碗饭/抱一抱孩子/陪家里人说说话/出去走一走/安安稳稳睡一觉/自己打水洗脸/去河边看看/照常干活/跟大家坐在一起吃饭/帮家里做点事/不用人扶着走路/去看看老朋友/再唱几句歌/坐在树荫下乘凉
    "Pourvu que {0} ne m'empêche plus de {1}", // 希望{}别再耽误我{}
    "dormir d'une traite jusqu'au matin/travailler/garder les enfants/partir au loin/faire mon ouvrage/prendre la route avec les autres/célébrer la fête/donner un coup de main à la maison", // 一觉睡到天亮/干活/照看孩子/出远门/做手上的活计/跟大家一起上路/过节/帮家里的忙
    "Pourvu qu'un matin, au réveil, {0} me laisse un peu de répit et que je puisse {1}", // 但愿哪天醒来，{}已经轻一些，我就能{}
    "me lever pour faire quelques pas/tenir mon bol et manger sans aide/sortir travailler/serrer fort les miens dans mes bras/m'asseoir pour bavarder un peu/épargner quelques soucis à ma famille", // 起来走一走/自己端碗吃饭/出门干活/好好抱抱家里人/坐起来说说话/让家里人少操点心
    "J'espère que le jour où {0}, {1} suffira pour payer le médecin", // 希望{}的时候，{}也够看一次病
    "mon enfant aura de la fièvre/mes parents tomberont malades/quelqu'un tombera malade à la maison/les anciens tomberont malades/je tomberai malade moi-même/mon enfant aura une éruption/mon enfant fera une mauvaise chute/le froid me donnera un refroidissement/l'épidémie arrivera/je me blesserai au travail", // 孩子发烧/爹娘病倒/家里有人生病/老人犯病/我自己病倒/孩子出疹子/孩子摔伤/天冷染上风寒/闹瘟疫/干活受了伤
    "l'argent que j'ai en main/l'épargne de la famille/le peu que j'ai mis de côté/la paie de ce mois/l'argent du grain vendu/l'argent que j'ai sur moi/l'argent caché au fond du coffre/l'argent que j'ai emprunté", // 手里的钱/家里的积蓄/攒下的那点钱/这个月的工钱/卖粮的钱/身上带的钱/压箱底的钱/借来的钱
    "Je veux trouver pour {0} un médecin de confiance, {1}", // 想给{}找个靠得住的大夫，{}
    "mon père/ma mère/mon enfant/ma moitié/ma grand-mère/mon grand-père/ma petite sœur malade/les anciens de la maison", // 爹/娘/孩子/老伴/奶奶/爷爷/生病的妹妹/家里的老人
    "quoi qu'il en coûte/même s'il faut marcher longtemps/sans plus devoir supplier tout le monde/sans plus me faire escroquer/pour lui épargner des souffrances/pour avoir quelqu'un sur qui compter plus tard/qui sache guérir du premier coup/quitte à économiser petit à petit", // 花多少钱都行/哪怕要走很远的路/不用再到处求人/别再被人骗了钱/让病人少受点罪/以后有个照应/看一次就能看好/钱我慢慢攒
    "Pourvu que {0} guérisse vite, pour que je puisse {1}", // 希望{}赶紧好，好让我{}
    "ma toux/ma fièvre/mon mal de ventre/mon genou écorché/mon mal de gorge/mon éruption/mon mal de dents/ma cheville tordue/cette maladie/ma conjonctivite", // 咳嗽/发烧/肚子疼/摔破的膝盖/嗓子疼/身上的疹子/牙疼/扭伤的脚/这场病/红眼病
    "aller jouer dehors/jouer à cache-cache avec mes copains/attraper des poissons à la rivière/grimper aux arbres/battre tout le monde à la course/sortir avec les grands/aider à la maison/aller voir ce qui se passe/manger de bonnes choses/arrêter de boire ce remède amer/bien dormir/ramasser des fruits dans les bois", // 出去玩/跟小伙伴捉迷藏/到河边捉鱼/爬树/跑得比谁都快/跟着大人出门/帮家里干活/去看热闹/吃好吃的/不用再喝苦药/睡个好觉/去林子里捡果子
    "Je veux encore une fois {1} avec {0}", // 想和{}再{}
    "mes parents/mon amour/mes enfants/mes frères et sœurs/ma moitié/mes grands-parents/ma grand-mère/mon ami/toute ma famille/mon maître", // 爹娘/爱人/孩子们/兄弟姐妹/老伴/爷爷奶奶/外婆/好朋友/一家人/师父
    "partager un repas/bavarder tranquillement/célébrer une fête/regarder un lever de soleil/faire une promenade/prendre le soleil/travailler/chanter une chanson/passer une soirée au coin du feu/cueillir des fruits/bavarder jusqu'à minuit/retourner dans notre maison d'autrefois/rire aux éclats/parler à cœur ouvert/planter un arbre/préparer un repas", // 一起吃顿饭/坐在一起说说话/一起过个节/一起看一次日出/出门走走/一起晒晒太阳/一块儿干活/一起唱支歌/围着火堆坐一晚/一起去摘果子/聊到半夜/一起回趟老家/笑成一团/说说心里话/一起种下一棵树/一起做一顿饭
    "Pourvu que la vie protège toujours {0} et que nous puissions encore {1} ensemble", // 希望{}一直平安，往后还能{}
    "Pourvu que {0} vivent plus longtemps que moi et trouvent encore le temps de {1} avec moi", // 愿{}都活得比我久，有空还能和我{}
    "les enfants/mes petits-enfants/mes petits frères et sœurs/mes élèves/les jeunes qui m'entourent/mes fils et mes filles/les enfants de ma fille/mes apprentis/mes neveux et nièces", // 孩子们/孙子孙女/弟弟妹妹/我的学生们/身边的年轻人/儿女/外孙们/徒弟们/侄子侄女
    "J'espère vivre encore quelques années pour voir de mes yeux {0}", // 希望自己能多活些年，亲眼看到{}
    "la naissance de mon petit-fils/le mariage de mon enfant/le jour d'une belle récolte/la fin de la guerre/mon enfant devenir adulte/la naissance de mon arrière-petit-enfant/notre nouvelle maison construite/mon fils revenir de loin/le mariage de ma fille/des jours de paix/la prochaine bonne année/ma petite-fille apprendre à parler/tous mes enfants heureux/mon village changer/les voyageurs revenir/le vieil arbre fleurir encore une fois/le mariage de mon petit-fils/toute la famille réunie", // 孙子出生/孩子成家/丰收的那一天/战争结束/孩子长大成人/重孙出世/家里盖起新房/出门的儿子回来/女儿出嫁/太平日子/下一个好年景/孙女学会说话/孩子们都过上好日子/家乡变个样/远行的人回来/老树再开一次花/孙子娶亲/一家人团团圆圆
    "J'espère vivre jusqu'à un très grand âge, avec {0} toujours {1}", // 希望自己能活到很老，{}也一直{}
    "ma famille/mon amour/mes amis/mes enfants/ma moitié/les gens qui m'entourent", // 家里人/爱人/朋友们/孩子们/老伴/身边的人
    "là/en forme/en sécurité/à mes côtés/en bonne santé/à rire et à bavarder/à l'abri de la faim/aux petits soins pour moi", // 都在/好好的/平平安安/陪着我/不生病/有说有笑/不挨饿/记得我
    "Pourvu que {0} reste toujours près de moi pour {1}", // 希望{}永远在我身边，还能陪我{}
    "maman/papa/mamie/papi/ma grande sœur/mon grand frère", // 娘/爹/奶奶/爷爷/姐姐/哥哥
    "jouer avec moi/me confier des secrets/dormir à côté de moi/jouer à cache-cache avec moi/regarder les étoiles avec moi/aller à la rivière avec moi/manger avec moi/chanter avec moi/marcher très loin avec moi/me voir grandir/célébrer les fêtes avec moi/faire des châteaux de sable avec moi", // 玩/说悄悄话/睡觉/捉迷藏/看星星/去河边/吃饭/唱歌/走很远的路/长大/过节/堆沙子
    "Pourvu que {0} et que tout le monde à la maison puisse manger {1}", // 希望{}，家里每个人都能吃上{}
    "la récolte soit bonne cette année/les pluies arrivent à temps/nous attrapions du gros gibier cette fois/la saison se passe sans catastrophe/la rivière se remplisse de poissons/l'hiver ne soit pas trop long/ceux qui sont partis reviennent chargés/les bois donnent beaucoup de fruits/les herbes sauvages poussent bien sur la colline/la vie soit un peu moins dure", // 今年的年景好/雨水来得及时/这回能打到大猎物/这一季不闹灾/河里的鱼多起来/冬天别太长/出去的人满载而归/林子里的果子结得多/山上的野菜长得好/日子再宽裕一点
    "un repas chaud/un morceau de viande/à sa faim/du poisson grillé/quelque chose de sucré/une soupe chaude/un bol de bouillie/un œuf/une galette de grain nouveau/de la viande rôtie", // 热饭/一口肉/饱饭/一条烤鱼/甜果子/热汤/一碗粥/一个蛋/新粮做的饼/烤肉
    "Je veux mettre de côté {0}, pour qu'il y en ait assez aussi pour {1}", // 想留一点{}，好让{}也能吃饱
    "un peu du repas d'aujourd'hui/un peu de viande séchée/un morceau de la galette cuite/un peu de poisson séché/une partie des fruits cueillis/un peu du grain épargné", // 今天的饭/干肉/烤好的饼/晒干的鱼/采来的果子/省下的粮食
    "mes petits frères et sœurs/mes parents/les enfants/ma grand-mère malade/mon père, parti au loin/mon grand frère, qui rentre tard/les enfants des voisins/ma sœur enceinte/mon vieux grand-père/mon ami affamé", // 弟弟妹妹/爹娘/孩子们/生病的奶奶/出远门的爹/晚回来的哥哥/邻居家的孩子/怀着孩子的姐姐/年纪大的爷爷/饿着肚子的朋友
    "J'espère trouver {1} {0}", // 希望在{}之前，能找到{}
    "avant la nuit/avant la pluie/avant l'hiver/avant les chutes de neige/avant que les bêtes sauvages sortent/avant le froid/avant la tempête/avant la crue/avant de ne plus pouvoir marcher/avant que les enfants tombent de fatigue", // 天黑/下雨/入冬/雪落下来/野兽出来/天变冷/大风来/河水上涨/走不动/孩子累倒
    "une grotte où m'abriter/une falaise à l'abri du vent/du bois sec/un abri pour dormir/un campement près de l'eau/un terrain plus en hauteur/des peaux assez épaisses/de l'herbe sèche pour faire du feu/des branches pour un abri/les compagnons perdus en route/le chemin du campement/un coin de terrain plat", // 一个能躲雨的山洞/避风的石崖/干的柴火/过夜的地方/一处有水的营地/高一点的坡地/够厚的兽皮/生火用的干草/搭棚子的树枝/走散的同伴/回营地的路/一块平整的空地
    "Je veux aller voir {0} et revenir raconter tout ce que j'ai vu {1}", // 想去看看{}，回来把见到的都讲给{}听
    "ce qu'il y a derrière les montagnes/où finit la rivière/la grande mer/la montagne qui fume/la forêt lointaine/où s'envolent les oiseaux/où se couche le soleil/le Nord gelé/les autres tribus/les grandes prairies", // 山那边/河的尽头/大海/冒烟的山/远处的森林/鸟飞去的地方/太阳落下的地方/结冰的北边/别的部落/大草原
    "aux enfants/aux anciens du clan/à mes parents/à mes petits frères et sœurs/à tout le monde/à mes compagnons/à ceux qui gardent le camp/à mon enfant/à l'être aimé/à ma grand-mère", // 孩子们/族里的老人/爹娘/弟弟妹妹/大家/同伴们/守营地的人/我的孩子/心上人/奶奶
    "Pourvu que {0} arrive à temps et qu'il reste du grain à la maison {1}", // 希望{}赶得上，到了{}家里还有粮
    "la pluie/la récolte d'automne/le semis/le blé nouveau/le riz précoce/le labour de printemps/cette pluie/la moisson/la nouvelle récolte/la récolte de la saison prochaine", // 雨水/秋收/播种/新麦/早稻/春耕/这场雨/收割/新谷/下一季的收成
    "en hiver/au sortir de l'hiver/pendant la soudure/quand la neige bloquera les montagnes/pour les fêtes/l'été prochain/pendant la disette du printemps/l'an prochain à la même époque", // 冬天/开春/青黄不接的时候/大雪封山的时候/过节的时候/明年夏天/春荒/来年这个时候
    "Je veux finir {1} {0}, pour garder plus de vivres cette année", // 想在{}之前做完{}，今年好多留些口粮
    "avant la pluie/avant la nuit/avant que le temps tourne/avant la saison des pluies/avant la crue/avant le jour du marché/avant le passage du collecteur du fermage/avant les grosses chaleurs/avant le changement de saison/avant le retour de mon père", // 下雨/天黑/变天/雨季/河水涨起来/集日/收租的人来/天太热/节气过去/爹回来
    "le labour/les semailles de printemps/le repiquage du riz/le désherbage/l'arrosage/la moisson du blé/le battage/le séchage du grain/la réparation des talus/le creusement du fossé/la tonte des moutons/la cueillette des fruits", // 翻地的活/春播/插秧/田里的除草/浇地的活/割麦/打谷/晒粮/修田埂的活/挖渠的活/剪羊毛的活/摘果子的活
    "Je veux {0} ; comme ça, je pourrai {1}", // 想{}，这样就能{}
    "prendre plus de travail/vendre ma toile à bon prix/aller travailler en ville/ouvrir une petite boutique/mettre de côté chaque jour ma petite monnaie/élever quelques cochons de plus/apprendre un métier/faire un voyage avec une caravane/porter mes légumes au marché/porter des charges sur les quais/louer mes bras à la journée/pêcher plus pour vendre/trouver un travail mieux payé/récupérer l'argent qu'on me doit", // 多接几份活/把织的布卖个好价/去城里做工/开个小铺子/把每天的零钱攒下来/多养几头猪/学一门手艺/跟着商队跑一趟/把地里的菜挑去卖/去码头扛活/给人家做帮工/多打些鱼去换钱/换个工钱高的活/把别人欠的账要回来
    "construire une maison neuve pour ma famille/envoyer les enfants à l'école/acheter des remèdes à mes parents/rembourser mes dettes/organiser un mariage digne de ce nom/acheter une terre à moi/acheter des chaussures neuves aux enfants/avoir de la viande pour la fête/ne plus dépendre du bon vouloir des autres/économiser pour une dot/acheter un bœuf/réparer le toit qui fuit/faire des habits neufs aux anciens/garder de l'argent pour les mauvaises années/envoyer les enfants en apprentissage/nourrir toute la famille", // 给家里盖间新房/让孩子去念书/给爹娘买药/还清欠债/办一场像样的婚事/置一块自己的地/给孩子买双新鞋/过节割一块肉/不再看人脸色/攒够嫁妆/买一头牛/修好漏雨的屋顶/给老人做身新衣/存点钱防着荒年/送孩子去学手艺/让全家吃饱饭
    "J'espère avoir un peu plus d'argent ; si j'arrive vraiment à en mettre de côté, je commencerai par {0}", // 希望手头宽裕一点，真攒下钱来，头一件事就是{}
    "acheter des habits chauds à mes parents/réparer le toit/rembourser ce que je dois/acheter des bonbons aux enfants/acheter un bœuf de labour/offrir un bon repas à tout le monde/acheter un lit neuf/me faire des chaussures neuves/aller voir un médecin/récupérer ce que j'ai mis en gage/acheter quelques meubles corrects/rentrer au pays faire une visite", // 给爹娘买件厚衣裳/把屋顶修好/还上欠的钱/给孩子买糖/买一头耕牛/请大家吃顿好的/添一张新床/给自己做双新鞋/去看一次大夫/把当掉的东西赎回来/买几件像样的家什/回老家看看
    "Je veux perfectionner {0}, pour {1}", // 想把{}练得更熟，做到{}
    "mon savoir-faire/le tissage/la forge/la menuiserie/la vannerie/ma cuisine/la couture/la conduite de la charrette/la tenue des comptes/la cuisson des poteries/la conduite de la barque/le brassage/la maçonnerie/l'art de réparer les objets/la teinture", // 手上的活/织布/打铁/木工/编筐/做饭的手艺/针线活/赶车/算账/烧陶/撑船/酿酒/砌墙的手艺/修东西的本事/染布
    "y arriver les yeux fermés/gagner l'approbation de mon maître/être la personne que tout le monde vient voir/faire en un jour le travail de deux/faire des choses que tout le monde admire/pouvoir former des apprentis/ne plus jamais devoir refaire mon travail/travailler vite et bien/me faire un nom dans le métier/faire vivre toute ma famille/travailler avec plus de soin que quiconque/pouvoir montrer fièrement tout ce que je fais", // 闭着眼睛也不出错/让师父点头/别人都来找我/一天做完两天的活/做出来的东西人人夸/能带徒弟/不用再返工/又快又好/在这一行站稳脚跟/靠它养活一家人/比谁都细致/样样拿得出手
    "Je veux {0} à la force de mes bras, pour que {1}", // 想靠自己的力气{}，以后{}
    "bâtir une maison/ramener chez nous mon compagnon blessé/nourrir ma famille/abattre un gros gibier/porter la charge de la famille/déplacer le gros rocher devant la porte/construire un pont/creuser un puits/couper assez de bois pour l'hiver/porter du grain par-delà la montagne", // 盖一间房/把受伤的同伴背回家/养活一家人/打到一头大猎物/挑起家里的担子/搬走门口的大石头/搭一座桥/挖一口井/砍够过冬的柴/背着粮食翻过山
    "rien ne m'oblige plus jamais à supplier personne/les miens puissent vivre tranquilles/plus personne ne me regarde de haut/les enfants aient quelqu'un sur qui compter/la vieillesse ne me fasse pas peur/même les pires jours ne me fassent pas plier/mes parents cessent de s'inquiéter/ma parole ait du poids/tout le monde puisse compter sur moi", // 谁也不用求/让家里人过得踏实/不再被人小看/孩子们有个靠山/老了也不慌/再难的日子也能扛/让爹娘放心/说话有底气/大家都信得过我
    "Je veux retourner {0} pour {1}", // 想回{}，{}
    "chez moi/au village où j'ai grandi/au lieu de ma naissance/dans la vieille maison près de la rivière/là où vivaient mes grands-parents/au pays par-delà les montagnes/dans mon pays natal/chez ma grand-mère/dans la rue où j'ai grandi/dans la cour où je jouais enfant/au village de pêcheurs au bord de la mer/dans la maison de mes ancêtres/dans la vallée où je vivais autrefois", // 老家/小时候住的村子/出生的地方/河边的老屋/爷爷奶奶住过的地方/山那边的家乡/故乡/外婆家/长大的那条街/小时候的院子/海边的渔村/祖屋/从前住的山谷
    "revoir le vieil arbre/boire encore l'eau du puits/revoir les vieux voisins qui sont encore là/y passer quelques bons jours/manger un repas de chez nous/parcourir les chemins de mon enfance/tout y remettre en ordre/bavarder avec mes amis d'enfance/passer tout un après-midi sur le pas de la porte/me promener un peu partout/montrer le chemin à mes enfants/entendre de nouveau le parler local", // 看看那棵老树/再喝一口那里的井水/见见还在的老邻居/好好住上几天/吃一顿家乡饭/走一走小时候的路/把旧屋收拾干净/跟儿时的伙伴说说话/在门口坐一下午/到处转一转/带孩子去认认门/听一听家乡话
    "J'espère pouvoir retourner encore une fois {0} et, cette fois, {1}", // 希望还有机会回一趟{}，这次能{}
    "Je veux aller {0}, {1}", // 想去{}，{}
    "là où le grand fleuve rejoint la mer/au bord de la mer/dans un endroit plein de monde/très, très loin/de l'autre côté des montagnes/sur cette terre sainte dont on parle/dans les pays chauds du Sud/sur cette terre dont on m'a parlé/là où il neige/au pays des histoires", // 大河入海的地方/海边/人多热闹的地方/很远很远的地方/山的那一边/人们说的圣地/南边暖和的地方/别人说起过的那片土地/下雪的地方/故事里说的地方
    "pour voir comment on y vit/pour découvrir autre chose/pour voir du pays/pour voir si c'est vraiment comme on le dit/pour en rapporter quelque chose de nouveau/et peut-être même m'y installer/même pour un seul jour/juste pour y jeter un coup d'œil et revenir/pour marcher sur des routes inconnues/pour tenter ma chance tant que je suis jeune", // 看看那里的人怎么过日子/开开眼界/见见世面/看看是不是真像别人说的那样/带一点新奇玩意回来/说不定能在那里安家/哪怕只待一天也好/看一眼就回来/走一走从没走过的路/趁年轻出去闯闯
    "Je veux apprendre {0} pour pouvoir un jour {1}", // 想学会{}，以后就能{}
    "à lire/à écrire des lettres/à tenir les comptes/à soigner les malades/à reconnaître les plantes médicinales/à tisser des filets de pêche/à aider aux accouchements/à lire les étoiles/une autre langue/à construire des bateaux/à réparer les roues à aubes/à coudre des vêtements/le métier de forgeron/à monter à cheval/à bâtir des maisons", // 认字/写信/算账/看病/认草药/织渔网/接生/看星象/说外地话/造船/修水车/做衣裳/打铁/骑马/修房子
    "décider par moi-même/ne plus me faire escroquer/transmettre ce savoir à mes enfants/rendre service aux gens du village/en vivre/aller partout sans crainte/épargner un peu de peine aux miens/tenter ma chance plus loin/gagner le respect des autres/laisser ce que je sais à ceux qui viendront après/prendre quelques apprentis/subvenir moi-même à mes besoins/aider les autres à se sortir d'affaire/moins dépendre des autres", // 自己拿主意/不被人骗/教给孩子/帮上村里人的忙/靠它过日子/走到哪里都不怕/让家里人少吃点苦/去更远的地方闯闯/被人看得起/把知道的东西留给后人/收几个徒弟/自己养活自己/替别人排忧解难/少求人
    "J'espère que quelqu'un remarquera mon talent pour {0}, pour que je puisse {1}", // 希望有人看出我{}的本事，好让我{}
    "le tissage/les travaux des champs/la forge/la cuisine/les comptes/le chant/la couture/la menuiserie/l'élevage/les plantes qui soignent/raconter des histoires/l'équitation", // 织布/种地/打铁/做饭/算账/唱歌/做针线/木工/养牲口/认草药/讲故事/骑马
    "ne plus me faire regarder de haut/gagner un peu plus/devenir maître dans mon métier/avoir mon mot à dire au village/rendre service quand on me le demande/prendre un apprenti/recevoir un compliment/trouver un meilleur travail/rendre ma famille fière", // 不再被人看轻/多挣一份工钱/当个师傅/在村里说得上话/被人请去帮忙/收个徒弟/得一句夸奖/换一份好活计/让家里人脸上有光
    "Une fois que {0}, je veux vivre {1}", // 想在{}以后，过上{}的日子
    "j'aurai élevé mes enfants/ces temps difficiles seront passés/cette guerre sera finie/le travail de la saison sera fini/je ne pourrai plus travailler/j'aurai déménagé dans un endroit calme/j'aurai fait ce que je dois/cet hiver sera passé/j'aurai transmis mon savoir-faire/les enfants auront fondé leur famille/j'aurai quitté cet endroit plein d'histoires/cette tempête sera passée", // 把孩子拉扯大/熬过这段苦日子/这场仗打完/忙完这一季/干不动活/搬到安静的地方/把该做的事做完/熬过这个冬天/把本事传给后辈/孩子成家/离开这个是非之地/这阵风波过去
    "tranquillement/sans courber l'échine devant personne/à regarder les fleurs éclore et faner/sans que personne vienne me déranger/une vie simple/en dormant tout mon soûl chaque nuit/sans manquer de rien/à mon aise/sans me presser/sans plus trembler de peur/à regarder les nuages au soleil/au milieu des miens", // 安安静静/不用看人脸色/闲看花开花落/没人打扰/平平淡淡/每天一觉睡到天亮/不愁吃穿/清清闲闲/不慌不忙/不再提心吊胆/看看云晒晒太阳/守着一家老小
    "Je veux vite grandir pour {0} et {1}", // 想快点长大，好{}，也能{}
    "aider papa dans son travail/protéger mes petits frères et sœurs/sortir sans les grands/aller à la chasse avec les grands/faire comme mon grand frère/gagner ma vie/soulever la grosse hache/mener les moutons dans la montagne/partir en mer avec les grands/aider maman à la maison/aller très loin/avoir du courage", // 帮爹干活/保护弟弟妹妹/自己出门/跟大人去打猎/像哥哥一样厉害/自己养活自己/拿得动大斧头/赶着羊上山/跟着大人出海/替娘分担家务/去很远的地方/当个勇敢的人
    "ne plus me faire traiter de bébé/rendre mes parents heureux/manger tout ce que je veux/me coucher tard/décider moi-même/veiller sur ma famille/apprendre des choses aux plus petits/découvrir le monde/me faire plein d'amis/me faire obéir de tout le monde", // 不再被人当小孩/让爹娘高兴/想吃什么就吃什么/晚上不用早早睡觉/自己做主/保护家里人/教弟弟妹妹本事/去看看外面/交很多朋友/让大家都听我的
    "Je veux {1} avec {0}, et si possible sans devoir rentrer tout de suite", // 想和{}一起{}，最好不用马上回家
    "mes copains/les enfants des voisins/mon grand frère et ma grande sœur/mon petit frère/ma cousine/les enfants de l'entrée du village/mon meilleur ami/mon grand cousin", // 小伙伴们/邻居家的孩子/哥哥姐姐/弟弟/表姐/村口的孩子们/最好的朋友/表哥
    "barboter dans la rivière/attraper des libellules/grimper aux arbres/jouer à cache-cache/faire des pâtés de boue/courir en haut de la colline/ramasser de jolis cailloux/regarder les fourmis déménager/sauter à la corde/imiter le chant des oiseaux/sauter dans les flaques sous la pluie/cueillir des mûres sauvages", // 去河边玩水/捉蜻蜓/爬树/玩捉迷藏/堆泥巴/跑到山坡上/捡好看的石头/看蚂蚁搬家/跳绳/学鸟叫/在雨里踩水坑/摘野果
    "Je veux maîtriser {0}, et ensuite, pourquoi pas, {1}", // 想把{}学明白，再试着{}
    "cette machine/une langue étrangère/la comptabilité/l'électricité/la réparation des vélos/la photographie/la machine à coudre/la dactylographie/la lecture des plans/les nouvelles façons de cultiver/les ficelles du commerce/le tour/l'envoi des télégrammes/les premiers secours", // 这台机器/外语/记账/电工的活/修自行车/照相/缝纫机/打字/看图纸/新式种地的法子/做买卖的门道/车床/发电报/急救
    "trouver un meilleur travail/ouvrir ma petite boutique/l'apprendre aux enfants de la maison/passer un diplôme/tenter ma chance dans une grande ville/faire quelques petits boulots/aider les voisins/gagner un peu plus/réparer moi-même les choses à la maison/prendre un apprenti/changer de métier/faire mes preuves/alléger la charge de mes parents/quitter ce petit coin", // 找份更好的工作/自己开个小店/教给家里的孩子/考个证书/去大城市闯闯/接些零活/帮邻居的忙/多挣一些钱/自己修好家里的东西/带个徒弟/换个行当/做出点名堂/给爹娘减轻负担/走出这个小地方
    "Je veux voir de mes yeux {0}, et ce jour-là, je vais {1}", // 想亲眼看到{}，到那天我要{}
    "le train arriver jusque chez nous/l'électricité dans chaque maison/tous les enfants aller à l'école/le nouveau pont achevé/de hauts immeubles pousser en ville/un avion passer au-dessus de ma tête/la fin des années de guerre/mon enfant réussir dans la vie/l'eau courante arriver au village/les pays de l'autre côté de la mer/mon enfant entrer à l'université/la naissance de mon propre petit-enfant", // 火车开到我们这里/家家都通上电/孩子们都能上学/新桥修好/城里盖起高楼/飞机从头顶飞过/打仗的日子过去/孩子长大成才/村里通上自来水/大海那边的国家/孩子考上大学/自己的孙子出生
    "emmener toute la famille/me mettre au premier rang/graver ce moment dans ma mémoire/fêter ça comme il se doit/l'annoncer à tout le monde/mettre mes plus beaux habits/prendre une photo en souvenir/inviter les voisins à manger/cuisiner quelque chose de bon pour la famille/aller l'annoncer à mes parents sur leur tombe/rire de bon cœur", // 带上全家人/站在最前面/好好记住这一天/好好庆祝一下/告诉每一个人/穿上最好的衣服/拍张照片留着/请邻居们吃顿饭/给家里人做顿好吃的/去爹娘坟前说一声/痛痛快快笑一场
    "Tant que j'en ai encore la force, je veux {0}, puis {1}", // 趁还有力气，想{}，再{}
    "revoir ma maison natale/remettre en état la vieille maison/apprendre mon métier à mes petits-enfants/rendre visite à ma fille mariée au loin/préparer mes propres funérailles/revoir mes vieux amis/mettre à jour le registre de la famille/faire un pèlerinage/cultiver encore une saison de légumes/raconter le temps d'avant à mes petits-enfants/rendre les services que je dois/voir la mer une fois", // 回老家看一看/把老屋修一修/把手艺教给孙子/去看看远嫁的女儿/给自己准备好后事/见见老朋友/把家谱续上/去一趟圣地/再种一季菜/给孙子讲讲从前的事/把欠的人情还上/去看一次海
    "me reposer l'esprit tranquille/passer plus de temps avec les enfants/savourer quelques bons repas/prendre le soleil/avoir l'esprit libre/bavarder avec ma moitié/ne plus penser à rien/voir les derniers-nés de la famille/régler les affaires de la famille/me promener un peu partout/dormir tout mon soûl", // 安心地歇着/多陪陪孩子们/好好吃几顿饭/晒晒太阳/了却一桩心事/跟老伴说说话/什么都不想了/看看新出生的孙辈/把家里的事交代清楚/到处走走/好好睡一觉
    "{0} {1}", // {}{}
    "Je veux/J'aspire à/J'espère/Je veux seulement/Je voudrais juste/Pourvu que je puisse/Si seulement je pouvais", // 想/盼着/希望能/只想/就想/愿能/但愿能
    "faire tomber cette fièvre/ne plus tousser/dormir une nuit paisible/reprendre des forces/me lever bientôt/marcher plus facilement/voir ma blessure guérir vite/ne plus avoir mal à la tête/retrouver l'appétit/calmer cette douleur/reprendre mon souffle/marcher de nouveau comme il faut/me débarrasser de cette maladie/me remettre debout/avoir la force de travailler/surmonter cette maladie/me rétablir bientôt/moins souffrir", // 退烧/不再咳嗽/睡个安稳觉/把身子骨养结实/早点下床/走路利索些/让伤口快点长好/不再头疼/吃得下饭/止住这阵疼/喘上一口顺气/好好走路/摆脱这场病/重新站起来/有力气干活/熬过这场病/早日康复/少受些病痛
    "avoir de quoi payer un médecin/avoir de quoi acheter des remèdes/avoir les moyens de me faire soigner/trouver de bons remèdes pour mes parents/trouver un médecin de confiance/avoir quelqu'un pour s'occuper de moi si je tombe malade/trouver un bon médecin pour mon enfant/mettre de l'argent de côté pour le médecin/me reposer quand je suis malade au lieu de tenir bon coûte que coûte/vivre plus près d'un médecin/soigner comme il faut les miens quand ils sont malades/garder quelques remèdes à la maison/me reposer quelques jours quand je suis malade/épargner des souffrances au malade/rester au chevet du malade/apprendre à soigner les malades/ne plus m'inquiéter du prix des remèdes/emmener le malade voir un médecin en ville", // 请得起大夫/买得起药/看得起病/给爹娘抓几副好药/找到靠得住的大夫/病倒时有人照看/给孩子请个好大夫/攒下看病的钱/病了不用硬扛/离大夫近一点/照顾好生病的家人/在家里备些药/病了好好歇几天/让病人少受罪/守在病人身边/学会怎么照顾病人/不为药钱发愁/送病人去城里看病
    "rester avec ma famille/vieillir avec l'être aimé/garder notre famille unie/rester auprès de mes parents/voir grandir mes enfants/vieillir aux côtés de ma moitié/continuer à voir mes amis/voir ma famille chaque jour/ne jamais être loin des miens/attendre le retour de celui qui est parti/fonder un foyer avec l'être aimé/réunir la famille autour de la table/retrouver les proches que nous avons perdus/retrouver souvent mes frères et sœurs/passer toute ma vie avec ma famille/tenir compagnie à l'être aimé/veiller sur ce foyer/revoir une fois encore ma famille lointaine", // 和家人待在一起/跟爱人白头到老/一家人不分开/守在爹娘身边/陪孩子长大/和老伴相守到老/跟朋友常来常往/每天见到家里人/不和亲人分离/等出远门的人回来/和心上人成个家/一家人围在一起吃饭/把走散的亲人找回来/和兄弟姐妹常聚/跟家人过完这辈子/陪着爱人/守着这个家/再见一面远方的亲人
    "voir les enfants grandir sans encombre/voir mes parents vivre jusqu'à cent ans/protéger ma famille de la maladie/garder toute ma famille en vie/protéger les petits de la maison/mettre les enfants à l'abri du malheur/offrir à mes parents une vieillesse paisible/faire passer l'hiver à toute la famille sans encombre/épargner les épreuves aux enfants/garder tous les miens près de moi/protéger ma famille de cette épidémie/mettre les enfants en lieu sûr/protéger ma famille de la guerre/voir revenir sain et sauf celui qui est parti/voir les enfants nourris et au chaud/veiller sur chacun des miens/épargner les soucis aux anciens/voir grandir mes petits-enfants", // 看着孩子们平安长大/让爹娘长命百岁/让家人不受病痛/保住全家人的命/护好家里的小的/让孩子们躲过灾祸/让爹娘安度晚年/让全家平安过冬/让孩子别受苦/让家里人一个都不少/让家人躲过这场瘟疫/把孩子们送到安全的地方/护着家人躲过战乱/让出门的人平安回来/让孩子们吃饱穿暖/守护好家里每一个人/让老人少操心/看着孙辈们长大
    "vivre très longtemps/vivre assez pour voir la maison pleine de petits-enfants/dépasser les cent ans/rester solide dans ma vieillesse/vivre encore vingt ans/vivre assez pour voir grandir mes petits-enfants/vivre cent ans/vivre jusqu'à un très grand âge/vivre plus longtemps que tout le monde/vivre jusqu'à avoir les cheveux blancs/voir loin dans l'avenir/voir encore quelques printemps/vivre assez pour connaître des jours meilleurs/marcher et courir encore dans mon grand âge/vivre jusqu'à perdre toutes mes dents/continuer à regarder ce monde/vivre jusqu'à ne plus pouvoir marcher/vivre encore quelques années", // 活得长长久久/活到儿孙满堂/活过一百岁/老了也硬硬朗朗/再活二十年/活着看到孙子长大/长命百岁/一直活到老/活得比谁都长/活到白发苍苍/看到更远的将来/再多看几个春天/活着等到好日子/老了还能走能跑/活到牙齿掉光/一直看着这个世界/一直活到走不动路/多过几个年头
    "manger à ma faim/avoir un repas chaud/manger de la viande tous les jours/ne plus jamais avoir faim/nourrir ma famille/survivre à la famine/stocker assez de grain pour l'hiver/faire un bon repas/goûter le grain nouveau/récolter plus de grain/avoir de quoi manger/manger un morceau de gâteau sucré/ne sauter aucun repas/éviter la faim aux enfants/remplir une jarre de grain/boire un bol de soupe chaude/manger un poulet rôti/garder toujours la marmite pleine", // 吃顿饱饭/吃上一口热饭/天天有肉吃/不再饿肚子/让家里人吃饱/熬过荒年/囤够过冬的粮/吃一顿好的/尝一口新粮/多打些粮食/有口饭吃/吃上一块甜饼/顿顿有饭吃/让孩子们别挨饿/攒下一缸粮食/喝上一碗热汤/吃上一只烤鸡/让锅里常有吃的
    "avoir un endroit où vivre/vivre dans un endroit plus chaud/trouver un abri contre la pluie/bâtir une maison solide/dormir au sec/avoir un foyer à moi/survivre à cet hiver/dormir ce soir près du feu/trouver un endroit sûr où m'arrêter/avoir une couverture épaisse/ne plus dormir à la belle étoile/réparer le toit/m'installer dans une maison plus grande/passer la nuit à l'abri des bêtes sauvages/trouver de l'eau propre/vivre plus près de l'eau/avoir un coin à l'abri du vent/avoir toute la famille sous un même toit", // 有个安身的地方/住得暖和些/找到躲雨的地方/盖一间结实的房子/睡在干燥的地方/有个自己的家/熬过这个冬天/在火堆边睡一晚/找到安全的落脚处/有一床厚被子/不再露宿野外/把屋顶补好/搬进宽敞些的屋子/躲开野兽过一夜/找到干净的水源/住得离水近一点/有个挡风的角落/全家住在一起
    "partir très loin/voir des choses que je n'ai jamais vues/voir la mer/savoir ce qu'il y a derrière les montagnes/voir comment on vit ailleurs/parcourir le monde/entrevoir l'avenir/voir de mes yeux les lieux des légendes/partir au loin avec tout le monde/gravir la plus haute montagne/voir où finit la rivière/aller là où personne n'est allé/rencontrer des gens différents/voir le soleil se lever sur la mer/savoir combien le ciel est grand/quitter le pays qui m'a vu grandir/voir des choses nouvelles/vivre une autre vie que celle-ci", // 走到很远的地方/见识没见过的东西/看一看大海/知道山那边有什么/看看别处的人怎么生活/走遍四方/看一眼将来的样子/亲眼看看传说中的地方/跟着大家去远方/登上最高的山/看到河流的尽头/去没人去过的地方/见见不一样的人/看海上的日出/知道天有多大/走出生我养我的地方/看到新鲜的东西/过上跟现在不一样的日子
    "gagner plus d'argent/mettre un peu d'argent de côté/rembourser mes dettes/ne plus m'inquiéter pour l'argent/mettre ma famille un peu plus à l'aise/avoir de l'argent à moi/gagner de quoi bâtir une maison/vendre mes affaires un peu plus cher/faire un petit commerce/trouver un travail qui paie mieux/envoyer de l'argent à la maison/faire une petite fortune/économiser pour mes vieux jours/vendre mes affaires à bon prix/toucher le salaire qu'on me doit/vivre un peu plus à l'aise/ne plus devoir emprunter/garder un peu d'argent sous la main", // 多挣些钱/攒下一点积蓄/还清欠债/不再为钱发愁/让家里手头宽裕些/有一笔自己的钱/赚够盖房子的钱/多卖几个钱/做点小买卖/找份挣钱多的活/给家里寄钱回去/发一笔小财/存下养老的钱/把东西卖个好价钱/拿到该得的工钱/把日子过得宽裕点/不用再借钱/在手头留点余钱
    "maîtriser parfaitement mon travail/perfectionner mon savoir-faire/exceller dans mon artisanat/travailler vite et bien/fabriquer les plus belles pièces/finir bientôt mon apprentissage/satisfaire mon maître/faire du beau travail/compter parmi les meilleurs de mon métier/maîtriser cet art/ne plus faire d'erreurs dans mon travail/apprendre un nouveau métier/me débrouiller par moi-même/former de bons apprentis/avoir des mains plus habiles/connaître ce métier sur le bout des doigts/faire des choses que les gens admirent/voir d'un coup d'œil où est le défaut", // 把手里的活做熟/把手艺练精/做个好匠人/干活又快又好/做出最好的东西/早点出师/让师父满意/把活干得漂亮/成为行里的好手/练好这门本事/干活不再出错/学会新的手艺/独当一面/带出好徒弟/练得手再巧一些/把这门活儿学透/做出让人称赞的东西/一眼就看出毛病在哪
    "prendre des forces/me forger un corps solide/porter de lourdes charges/courir plus vite/tenir tête aux bêtes sauvages/protéger ma famille/faire toute cette route d'une traite/déplacer de gros rochers/avoir plus de force dans les bras/travailler toute la journée sans fatigue/acquérir une vraie force/ne plus me laisser malmener/porter deux seaux d'eau/endurer plus que les autres/grimper au plus grand arbre/bander un arc dur/marcher sur de longues distances/faire vivre cette famille", // 长些力气/身子壮实起来/扛得起重活/跑得更快/打得过野兽/保护家里人/一口气走完这段路/搬得动大石头/胳膊更有劲/干一整天也不累/练出一身好力气/不被人欺负/挑得起两桶水/比别人更能吃苦/爬上最高的树/拉得开硬弓/走得动远路/撑起这个家
    "retourner au pays/revoir une fois ma vieille maison/retourner voir mes parents/revenir à mes racines/retrouver les lieux que je connais/fouler de nouveau ma terre natale/passer quelques jours dans la vieille maison/revoir les gens de chez moi/rentrer pour les fêtes/prendre le chemin du retour/rentrer bientôt à la maison/entendre le parler de chez moi/retourner au village de ma naissance/finir mes jours au pays/retourner entretenir la tombe de mes ancêtres/manger la cuisine de chez moi/retrouver les miens/marcher encore sur le chemin devant chez moi", // 回到家乡/再看一眼老家/回去看看爹娘/落叶归根/回到熟悉的地方/重回故土/回老屋住几天/见见家乡的人/回去过个节/踏上回家的路/早点回家/听听家乡话/回到出生的村子/在家乡终老/回去给祖先扫墓/吃一口家乡的饭/回到亲人身边/再走一走家门口的路
    "apprendre à écrire mon nom/apprendre à lire et à écrire/apprendre un nouveau savoir-faire/mieux comprendre le monde/trouver un bon maître/connaître les plantes qui soignent/apprendre à compter/comprendre la langue des étrangers/voir davantage le monde/apprendre à lire le ciel/savoir comment tout a commencé/apprendre à bien raconter une histoire/apprendre à lire/étudier auprès d'un maître/en savoir plus/apprendre à trouver mon chemin/noter ce que je sais/comprendre comment va le monde", // 学会写自己的名字/读书识字/学一门新本事/弄懂更多道理/拜个好师父/认得草药/学会算数/听懂外乡人的话/多长些见识/学会看天象/知道事情的来龙去脉/学会讲好故事/学会读书/跟着先生念书/懂得更多/学会认路/把知道的记下来/弄明白世上的道理
    "rendre ma famille fière de moi/gagner le respect des gens/obtenir l'approbation de tous/me faire un nom/rendre mes parents fiers/impressionner tout le village/avoir bonne réputation/laisser mon empreinte/gagner la confiance de tous/accomplir quelque chose de grand/marcher la tête haute/convaincre les autres/prendre la tête du groupe/enseigner à mon tour/recevoir un compliment sincère/montrer à tous ce que je vaux/inspirer le respect/faire honneur à mes ancêtres", // 让家里人为我高兴/被人看得起/得到大家的认可/出人头地/让爹娘骄傲/让村里人刮目相看/有个好名声/被大家记住/让人信得过/做出一番事业/在人前抬起头来/让别人服气/当上领头的人/被请去当师傅/得一句真心的夸奖/让大家知道我的本事/被人尊重/光宗耀祖
    "passer quelques jours tranquilles/mener une vie paisible/rester loin des histoires/avoir un moment à moi/ne plus me faire de souci/vivre en paix jusqu'à la fin de mes jours/m'éloigner du bruit/passer une bonne nuit/vivre dans un endroit retiré/arrêter de courir à droite et à gauche/mener une vie simple/avoir moins de tracas/vivre sans que personne me dérange/vivre sans me presser/profiter d'un peu de calme chez moi/laisser mon travail de côté/vivre sereinement chaque jour/vivre sans disputes", // 过几天清静日子/过安稳日子/躲开是非/一个人静一静/不再操心/安安稳稳过完这辈子/离开吵闹的地方/睡个好觉/找个僻静的地方住/不用再东奔西跑/过得平平淡淡/少些烦心事/不被人打扰/把日子过得慢一点/在家里享享清福/放下手里的事/每天都过得舒心/过上没有争吵的日子
    "devenir vite une grande personne/grandir vite/grandir jusqu'à la taille de papa/devenir adulte/décider par moi-même/partir bientôt tenter ma chance/être aussi capable que mes aînés/faire à la maison le travail des grands/gagner ma vie/protéger mes petits frères et sœurs/compter parmi les grands/partir très loin quand je serai adulte/apprendre vite un métier/devenir quelqu'un d'important/grandir robuste et en bonne santé/ne plus être le bébé de la maison/sortir avec les grands/faire ce que font les grands", // 快些长成大人/快点长高/长得跟爹一样高/变成大人/自己拿主意/早点出去闯荡/像哥哥姐姐那样能干/帮家里干大人的活/自己养活自己/保护好弟弟妹妹/被当成大人看/长大了去很远的地方/早点学本事/成为了不起的人/长得结结实实/不再被人叫小孩/跟大人一起出门/做大人做的事
    "entendre encore une histoire/jouer encore un peu/barboter dans la rivière/jouer avec mes copains/grimper dans un arbre/attraper des papillons/jouer tout mon soûl/courir dehors toute la journée/jouer avec tout le monde/aller voir la fête/faire un grand bonhomme de boue/ramasser de jolis cailloux/jouer avec le petit chien/me cacher dans la meule de foin/me coucher plus tard/sauter dans les flaques sous la pluie/écouter les histoires des anciens/apprendre à siffler", // 再听一个故事/多玩一会儿/去河边玩水/跟小伙伴一起玩/爬到树上去/捉蝴蝶/玩个痛快/在外面跑一整天/跟大家一起做游戏/去看热闹/堆个大泥人/捡好看的石头/跟小狗玩/躲到草堆里/不用早早睡觉/在雨里踩水/听大人讲古/学会吹口哨
    "cette chasse se passe bien/les troupeaux reviennent vite dans la vallée/les poissons remontent la rivière/les bois donnent beaucoup de noix/le feu continue de brûler bien fort/les chasseurs reviennent tous sains et saufs/la neige fonde un peu plus tôt/les oiseaux reviennent tôt", // 这回围猎顺顺当当/兽群早点回到河谷/鱼群逆着河游上来/林子里的坚果结得多/火一直烧得旺旺的/出去打猎的人都平安回来/雪化得早一点/候鸟早点飞回来
    "du cerf rôti/des racines grillées/une poignée de noix/un peu de miel sauvage/un morceau de gibier rôti/des baies sauvages toutes fraîches", // 烤鹿肉/烤熟的块根/一把坚果/一口野蜂蜜/一块烤好的野味/新摘的浆果
    "rattraper le cerf blessé/rapporter le gibier au campement/lancer ma sagaie plus loin que tous/chasser les loups qui rôdent autour du campement/traîner un arbre mort entier pour le feu/faire traverser la rivière en crue à tout le monde/suivre les troupeaux des jours et des nuits/garder le feu toute la nuit sans aide", // 追上受伤的野鹿/把猎物扛回营地/把标枪投得比谁都远/赶走围着营地打转的狼/拖回一整棵枯树当柴火/带大家渡过涨水的河/跟着兽群走上几天几夜/一个人守住夜里的火
  ],
  supplement: [
    "Atteint d'une maladie du motoneurone diagnostiquée à vingt et un ans, il n'avait plus que deux ans à vivre selon les médecins ; il vécut encore plus de cinquante ans.", // 二十一岁确诊运动神经元病，医生预计只能再活两年，他却又活了五十多年。
    "Triple vainqueur de la Coupe du monde avec le Brésil, il a marqué plus de sept cents buts en matchs officiels.", // 三次随巴西队夺得世界杯，职业生涯正式比赛进球逾七百个。
    "Condamné en 1952 pour homosexualité, il accepta un traitement hormonal pour éviter la prison et mourut à quarante et un ans.", // 1952年因同性恋行为被定罪，为免入狱接受激素治疗，四十一岁去世。
    "De santé fragile dès l'enfance, alité près d'un an après une rougeole, il mourut d'un cancer à trente-six ans.", // 自幼体弱多病，少年时患麻疹后卧床近一年，三十六岁死于癌症。
    "Fragile toute sa vie et longtemps rongé par une maladie des poumons, il mourut à Paris à trente-neuf ans.", // 一生体弱，长年受肺病折磨，三十九岁病逝于巴黎。
    "Haut d'environ 1,93 m, il fendait du bois pour gagner sa vie dans sa jeunesse et passait dans sa région pour un excellent lutteur.", // 身高约一米九三，青年时劈木做工，以摔跤好手闻名乡里。
    "Il se moquait volontiers de son propre physique, et les caricatures de son temps adoraient exagérer son long visage émacié.", // 常拿自己的长相自嘲，同时代的漫画也爱夸大他瘦长的面容。
    "Selon Plutarque, son charme tenait davantage à sa conversation et à son allure qu'à sa beauté, qui n'avait rien d'incomparable.", // 普鲁塔克写道，她的魅力更多在于谈吐和风度，容貌本身并非无与伦比。
    "Lors du premier débat télévisé de 1960, son aisance devant la caméra a marqué les téléspectateurs.", // 1960年首次电视辩论中，他从容上镜的形象给电视观众留下了深刻印象。
    "Abandonné par son père, orphelin de mère tout petit, il vécut dans la misère, perdit tôt sa femme et mourut à Baltimore à quarante ans.", // 幼年父亲出走、母亲病逝，一生贫困潦倒，妻子早逝，四十岁死于巴尔的摩。
    "Je veux disposer les vases rituels comme le font les grands", // 想像大人那样摆好祭祀用的礼器
    "Je veux maîtriser les rites et la musique établis par le duc de Zhou", // 想把周公定下的礼乐学通
    "J'espère qu'un souverain voudra bien appliquer mes idées", // 希望有一位国君肯用我的主张
    "Je veux mettre en ordre le Livre des odes et le Livre des documents pour mes disciples", // 想把诗书整理好，留给学生们
    "Je veux savoir pourquoi le ciel est si haut", // 想知道天为什么这么高
    "Je veux lire tous les textes des archives royales", // 想读遍守藏室里的典籍
    "J'espère que les gens de ce monde se disputeront moins", // 希望世上的人少一些争夺
    "Je veux franchir le col sur mon buffle noir et partir vers un lieu paisible", // 想骑着青牛出关，去一个清静的地方
    "Je veux fabriquer un petit moulin à vent qui tourne pour de vrai", // 想做一架能转起来的小风车
    "Je veux comprendre de quoi la lumière est vraiment faite", // 想弄明白光到底是由什么组成的
    "J'espère que ce livre expliquera clairement les lois du mouvement", // 希望这本书能把运动的道理讲清楚
    "Je veux tirer au clair les affaires de fausse monnaie de la Monnaie royale", // 想把铸币厂的假币案查个清楚
    "Je veux garder précieusement tous les scarabées et les cailloux que j'ai ramassés", // 想把捡来的甲虫和石头都收好
    "J'espère voir pendant ce voyage des animaux que personne n'a jamais vus", // 希望这次出海能看到没见过的动物
    "Pourvu que ma santé tienne jusqu'à la fin de ce livre", // 希望身体能撑到把这本书写完
    "Je veux observer encore une fois comment les vers de terre retournent le sol", // 想再看看蚯蚓是怎么翻土的
    "Je veux apprendre à jouer du luth de mon père", // 想学会弹父亲的鲁特琴
    "Je veux comprendre pourquoi le lustre oscille toujours au même rythme", // 想弄清吊灯为什么摆得一样快
    "Je veux voir nettement les montagnes de la Lune dans la lunette", // 想用望远镜看清月亮上的山
    "J'espère que les gens comprendront ce Dialogue", // 希望这部《对话》能让人读明白
    "Je veux aller au temple avec mon frère écouter les soutras", // 想跟着哥哥去寺里听经
    "Je veux aller en Inde chercher les véritables écritures", // 想去天竺求取真经
    "J'espère traduire en chinois toutes les écritures que j'ai rapportées", // 希望把带回来的经文都译成汉文
    "Je veux finir de traduire le Grand Sûtra de la perfection de sagesse avant de partir", // 想在走之前把《大般若经》译完
    "Pourvu que ma mère et mes petits frères survivent à cet hiver", // 希望母亲和弟弟们能熬过这个冬天
    "Je veux rassembler de nouveau mon peuple dispersé", // 想把走散的部众重新聚起来
    "Je veux que toutes les tribus de la steppe obéissent à un seul commandement", // 想让草原上的各部听同一个号令
    "J'espère que mes fils resteront unis et ne se disputeront pas le trône de khan", // 希望儿子们和睦，别为汗位相争
    "Je veux partir chasser à cheval et m'amuser toute une journée", // 想骑马打猎，痛痛快快玩一天
    "Je veux être un bon fonctionnaire qui offre au peuple une vie meilleure", // 想做一个让百姓过上好日子的好官
    "J'espère que le Nord retrouvera vite la paix", // 希望北方早日安定下来
    "J'espère que mes fils sauront garder ce que nous avons bâti", // 希望儿子们能守住这份基业
    "Je veux dessiner la façon dont volent les oiseaux", // 想把鸟飞起来的样子画下来
    "Je veux apprendre à fond mon métier dans l'atelier de Verrocchio", // 想在韦罗基奥的作坊里学好手艺
    "Je veux construire une machine qui permette aux hommes de voler", // 想造出一台能让人飞起来的机器
    "Je veux mettre de l'ordre dans mes carnets", // 想把笔记本里的东西整理清楚
    "Je veux aller chez le tailleur de pierre apprendre à sculpter", // 想去石匠家里学凿石头
    "Je veux tirer David de ce bloc de marbre", // 想把那块大理石雕成大卫
    "J'espère finir bientôt la voûte de la Sixtine", // 希望西斯廷的天顶画能早点画完
    "Je veux réussir le dessin de la coupole de Saint-Pierre", // 想把圣彼得大教堂的穹顶设计好
    "Je veux trouver le petit bâton vert dont mon frère m'a parlé", // 想找到哥哥说的那根绿色小棒
    "Je veux écrire ce que j'ai vu sur le champ de bataille", // 想把战场上见到的事写下来
    "J'espère mener Guerre et Paix à son terme sans encombre", // 希望《战争与和平》能顺利写完
    "Je veux vivre simplement et donner la terre aux paysans", // 想过简朴的日子，把土地分给农民
    "Je veux mettre dans un poème la lune que je vois", // 想把看到的月亮写进诗里
    "Je veux quitter le pays de Shu l'épée au côté et voir le monde", // 想仗剑出蜀，去看看外面的天下
    "J'espère donner toute la mesure de mes ambitions à la cour", // 希望能在朝中一展抱负
    "J'espère être bientôt gracié et retourner sur le fleuve", // 希望能早日遇赦，重回江上
    "Je veux écrire un poème sur le phénix", // 想作一首咏凤凰的诗
    "Je veux monter au sommet du mont Tai et contempler le paysage", // 想登上泰山顶看一看
    "J'espère que tous les lettrés pauvres du monde auront un toit", // 希望天下的寒士都有屋子住
    "Pourvu que la guerre finisse vite et que je puisse rentrer au pays", // 希望战乱早点平息，能回到故乡
    "Je veux être un homme droit comme Fan Pang", // 想像范滂那样做个正直的人
    "J'espère réussir les examens impériaux avec mon frère cette fois", // 希望这次科举能和弟弟一同考中
    "J'espère que ma famille pourra vivre en paix à Huangzhou aussi", // 希望家人在黄州也能过得安稳
    "J'espère revenir un jour de Hainan dans la plaine centrale", // 希望有一天能从海南回到中原
    "Je veux apprendre par cœur tous les poèmes du bureau de mon père", // 想把父亲书房里的诗词都背下来
    "Je veux classer avec Mingcheng nos bronzes et nos inscriptions sur pierre", // 想和明诚一起把金石收藏整理好
    "J'espère sauver ces livres et ces peintures à travers la guerre", // 希望在战乱里保住那些书画
    "J'espère qu'on retrouvera un jour les trésors que nous avons perdus", // 希望那些走散的旧物还能找回来
    "Je veux lire encore davantage de livres anciens avec mon père", // 想跟着父亲多读些古书
    "Je veux parcourir tout le pays et noter les vieilles histoires que racontent les anciens", // 想走遍天下，把老人们讲的旧事都记下来
    "Je veux supporter cette humiliation et achever mon histoire", // 想忍下这份屈辱，把史书写完
    "J'espère que ce livre sera gardé à l'abri dans les montagnes et transmis aux générations futures", // 希望这部书能藏之名山，传给后人
    "Je veux aller dans la montagne avec mon père apprendre à reconnaître les herbes", // 想跟着父亲去认山上的草药
    "J'espère réussir l'examen provincial cette fois", // 希望这次乡试能考中
    "Je veux corriger un à un les remèdes que les livres anciens ont mal décrits", // 想把古书里写错的药一味味改过来
    "J'espère que le Bencao gangmu sera bientôt imprimé", // 希望《本草纲目》能早日刻印出来
    "Je veux savoir quelle distance mon père a parcourue pour aller à La Mecque", // 想知道父亲去麦加走过的路有多远
    "J'espère me distinguer aux côtés du prince de Yan", // 希望能在燕王身边立下功劳
    "Pourvu que la flotte fasse bon voyage vers l'océan de l'Ouest cette fois", // 希望船队这次下西洋一路平安
    "Je veux naviguer encore une fois sur l'océan de l'Ouest et aller plus loin", // 想再下一次西洋，去更远的地方
    "Je veux lire les classiques chinois avec mon frère", // 想和哥哥一起读汉文典籍
    "Je veux écrire chapitre après chapitre l'histoire que je porte en moi", // 想把心里的故事一卷一卷写下来
    "J'espère qu'à la cour on cessera de dire que j'étale mon savoir", // 希望宫里的人别再议论我卖弄学问
    "Je veux acquérir une belle écriture", // 想学会写一手好字
    "Je veux aller à Edo et vivre de mes haïkaï", // 想到江户去，靠写俳谐过日子
    "Je veux marcher jusqu'au pays d'Ōshū et mettre en vers tout ce que je vois", // 想一路走到奥州，把见到的都写成句子
    "Je veux dessiner tout ce que je vois", // 想把看到的每样东西都画下来
    "J'espère que ma première série d'estampes se vendra", // 希望画的第一套版画能卖出去
    "Je veux dessiner cent choses différentes pour qu'on sache que je peux tout dessiner", // 想画一百种不同的东西，让人知道我什么都能画
    "J'espère que le ciel m'accordera cinq ans de plus pour devenir un vrai peintre", // 希望老天再给我五年，好成为真正的画工
    "Je veux connaître par cœur toutes les écritures que j'ai étudiées", // 想把学过的经文都背熟
    "J'espère arriver sain et sauf à La Mecque pour le pèlerinage", // 希望能平安走到麦加朝觐
    "Je veux voir les pays les plus lointains de l'Orient", // 想去看看东方最远的那些国家
    "J'espère être tranquillement juge dans ma ville natale", // 希望在故乡安安稳稳做个法官
    "Je veux emprunter plus de livres et les lire le soir à la lueur du feu", // 想借到更多的书，晚上在火光下读
    "Je veux apprendre le droit en autodidacte et devenir avocat", // 想自学法律，当一名律师
    "J'espère que ce pays ne se déchirera pas", // 希望这个国家不要分裂
    "J'espère que le Nord et le Sud se réconcilieront une fois la guerre finie", // 希望战争结束以后，南北能重新和好
    "Je veux soigner les malades de notre village", // 想照顾村里生病的人
    "J'espère que ma famille me laissera partir étudier les soins infirmiers", // 希望家里人能答应我去学护理
    "J'espère que moins de soldats blessés mourront au front", // 希望前线的伤兵能少死一些
    "Je veux que chaque hôpital soit propre et lumineux", // 想让每家医院都干净明亮
    "Je veux entendre encore un vieux conte de ma nourrice", // 想再听奶娘讲一个老故事
    "J'espère que mon exil finira bientôt et que je pourrai retourner à Pétersbourg", // 希望能早日结束流放，回到彼得堡
    "Je veux finir comme il se doit La Fille du capitaine", // 想好好写完《上尉的女儿》
    "Je veux être peintre comme mon père", // 想像父亲一样当个画家
    "Je veux aller à Florence voir les tableaux de Léonard et de Michel-Ange", // 想去佛罗伦萨看看达·芬奇和米开朗基罗的画
    "J'espère que le chantier de la basilique confié par le pape avancera bien", // 希望教皇交代的大教堂工程能顺利进行
    "Je veux vivre pour toujours dans notre grande maison de Nankin", // 想一直住在南京的大宅子里
    "Je veux mettre par écrit les gens et les événements de mon enfance", // 想把小时候那些人和事都记下来
    "J'espère achever les derniers chapitres du Rêve dans le pavillon rouge", // 希望《石头记》能写完最后几回
    "Je veux lire un à un tous les livres de la maison", // 想把屋里的书一本本读完
    "Je veux réunir des savants pour étudier ensemble", // 想召集有学问的人一起做学问
    "Je veux créer une écriture que les gens du peuple apprennent facilement", // 想造出一套百姓容易学会的文字
    "J'espère que ma mère n'aura plus à peiner autant", // 希望母亲不要太辛苦
    "Je veux aller au Japon étudier l'art militaire", // 想去日本学军事
    "J'espère que cette révolution réussira", // 希望这场革命能成功
    "J'espère que les élèves de l'académie deviendront tous de bons officiers", // 希望军校的学生们都能成才
    "J'espère que l'expédition du Nord prendra bientôt fin", // 希望北伐能早日结束
    "J'espère que le pays sera bientôt uni et en paix", // 希望国家能早日统一安定
    "J'espère que nous gagnerons vite cette guerre", // 希望这场战争早点胜利
    "Je veux retourner encore une fois dans ma maison de Xikou", // 想再回一趟溪口老家
  ],
  famousWishes: [
    "Je veux savoir pourquoi le moulin à vent tourne sans jamais s'arrêter", // 想知道风车为什么一直转个不停
    "J'espère lire en paix tous les livres de Cambridge", // 希望能在剑桥安安静静读完所有的书
    "Je veux comprendre pourquoi la Lune ne tombe pas", // 想弄明白月亮为什么不会掉下来
    "J'espère que plus personne n'osera fabriquer de fausse monnaie à la Monnaie royale", // 希望铸币厂里再也没有人敢造假币
    "Je veux comprendre pourquoi l'aiguille de la boussole montre toujours le nord", // 想弄清指南针里那根针为什么总指着北边
    "Je veux rattraper un rayon de lumière pour voir à quoi il ressemble", // 想追上一束光，看看它是什么样子
    "J'espère que les physiciens prendront au sérieux mes idées sur la lumière et l'espace-temps", // 希望物理学界能认真看待我关于光和时空的想法
    "J'espère que le monde cessera de se servir de la science pour fabriquer des armes qui tuent", // 希望世上的人别再用科学去造杀人的武器
    "Je veux apprendre à disposer les vases rituels comme le font les grands pendant les sacrifices", // 想学大人们祭祀时摆放礼器的样子
    "J'espère comprendre à fond les rites et la musique des temps anciens", // 希望能把古时候的礼乐都学明白
    "J'espère que tous ceux qui viennent étudier apprendront quelque chose, riches ou pauvres", // 希望来求学的人不论贫富都能学到东西
    "J'espère qu'un souverain voudra bien gouverner son pays selon mes idées", // 希望有一位国君肯用我的主张治理国家
    "Je veux mettre dans une boîte tous les scarabées du jardin", // 想把院子里所有的甲虫都收进盒子里
    "Pourvu que ce tour du monde en bateau ne me donne pas le mal de mer jusqu'au bout", // 希望这趟环球航行别让我晕船晕到底
    "Je veux comprendre pourquoi les pinsons des Galápagos ont tous des becs différents", // 想弄明白加拉帕戈斯的雀鸟嘴巴为什么各不相同
    "Pourvu que les enfants grandissent tous sans encombre", // 希望孩子们都能平平安安长大
    "Je veux savoir pourquoi les herbes que mon père donne aux malades font effet", // 想知道父亲给病人用的草药为什么管用
    "J'espère suivre le meilleur des maîtres et apprendre tout le savoir du monde", // 希望能跟着最好的老师，把世间的学问都学到手
    "J'espère que les élèves du Lycée classeront et décriront toutes les choses du monde", // 希望吕克昂学园的学生们能把世间万物都分门别类记下来
    "J'espère que les Athéniens ne traiteront plus la philosophie comme ils ont traité Socrate", // 希望雅典人别再像对待苏格拉底那样对待哲学
    "Je veux apprendre avec mon père à tailler la pierre en forme humaine", // 想跟着父亲学会把石头雕成人的样子
    "J'espère arriver à faire dire à quelqu'un ce qu'il sait vraiment", // 希望能问出一个人真正知道些什么
    "J'espère, une fois la guerre finie, retourner débattre avec les gens sur l'agora", // 希望打完仗还能回到广场上和人辩论
    "J'espère que les jeunes d'Athènes continueront à se demander ce qu'est la justice", // 希望雅典的年轻人继续追问什么才是正义
    "Je veux savoir pourquoi le lustre de la cathédrale oscille toujours au même rythme", // 想知道教堂里的吊灯为什么来回摆得一样快
    "Pourvu que mon père ne me force pas à étudier la médecine", // 希望父亲别逼我去学医
    "Je veux comprendre si la chute d'une pierre et la course des astres obéissent à la même loi", // 想弄明白石头落下和星星运行是不是一个道理
    "J'espère finir mon livre sur le mouvement, même en résidence surveillée", // 希望在软禁中也能把关于运动的书写完
    "Je veux battre à la lutte des garçons plus âgés que moi", // 想在摔跤场上赢过年纪比我大的孩子
    "J'espère aller au fond des choses en questionnant comme Socrate", // 希望能像苏格拉底那样把道理追问到底
    "J'espère que mon Académie formera des gens qui savent vraiment gouverner", // 希望我的学园能培养出真正懂得治理的人
    "J'espère que le tyran de Syracuse écoutera un mot sur la justice", // 希望叙拉古的君主能听进一句关于正义的话
    "Je veux que mon père me raconte encore des histoires sur Voltaire", // 想听父亲讲更多伏尔泰的故事
    "J'espère que la famille de Jenny acceptera notre mariage", // 希望燕妮的家人能答应我们的婚事
    "J'espère que nous aurons cet hiver de quoi acheter du charbon et du pain", // 希望这个冬天家里有钱买煤和面包
    "J'espère finir ce livre pour que les ouvriers voient clairement leur condition", // 希望写完这部书，让工人们看清自己的处境
    "Je veux connaître tous les instruments en verre de l'armoire de mon père", // 想认识父亲柜子里那些玻璃仪器
    "J'espère aller étudier à Paris et faire plus tard de la vraie recherche scientifique", // 希望能去巴黎读书，将来做真正的科学研究
    "J'espère arriver à purifier cette infime matière lumineuse du hangar", // 希望棚屋里那一点点发光的东西能被提纯出来
    "J'espère que le radium servira à soigner les gens", // 希望镭能用来给人治病
    "Je veux savoir pourquoi l'eau coule toujours vers le bas", // 想知道水为什么总往低处流
    "J'espère que les lamelles de bambou des archives seront bien conservées", // 希望守藏室里的竹简都好好保存下去
    "J'espère qu'il y aura dans le monde moins de convoitise et plus de contentement", // 希望世上少一些争抢，多一些知足
    "Je veux franchir le col sur mon buffle noir pour voir les montagnes de l'Ouest", // 想骑着青牛出关，去看看西边的山
    "Je veux fabriquer un petit moulin que font tourner des hannetons en battant des ailes", // 想做一个靠金龟子拍翅膀转动的小风车
    "Je veux construire un moteur électrique qui tourne sans commutateur", // 想造出一台不用换向器也能转起来的电动机
    "J'espère que le courant alternatif éclairera toute une ville", // 希望交流电能点亮整座城市
    "J'espère que quelqu'un financera mon idée de transmettre l'électricité sans fil", // 希望有人肯出钱，让我把无线输电的设想变成真的
    "Je veux tracer dans le sable le cercle le plus parfait", // 想在沙地上画出最圆的圆
    "J'espère aller à Alexandrie et échanger des lettres avec ses savants", // 希望能去亚历山大城和那里的学者通信
    "Je veux savoir combien d'argent on a mêlé à la couronne d'or du roi", // 想知道国王的金冠里到底掺了多少银
    "Pourvu que les Romains n'écrasent pas les figures que j'ai tracées par terre", // 希望罗马人别踩坏我画在地上的图形
    "Je veux livrer une bataille de boules de neige avec mon frère dans la cour et la gagner", // 想和哥哥在院子里打一场雪仗并且赢下来
    "J'espère me distinguer un jour dans l'armée grâce à mon seul talent", // 希望将来凭自己的本事在军中出人头地
    "J'espère qu'après cette bataille, l'armée d'Italie sera nourrie et vêtue", // 希望这一仗过后，意大利的军队能吃饱穿暖
    "J'espère revoir mon fils une dernière fois", // 希望能再见儿子一面
    "Je veux monter le cheval le plus rapide de mon oncle", // 想骑上叔叔那匹最快的马
    "J'espère gravir à Rome tous les échelons jusqu'au consulat", // 希望能在罗马一步步当上执政官
    "J'espère que tous les Romains voudront lire le récit de la guerre des Gaules", // 希望高卢的战事写成书后罗马人都愿意读
    "J'espère que le Sénat comprendra que j'agis pour Rome", // 希望元老院能看清我是为了罗马
    "Je veux monter le cheval noir que personne n'arrive à dompter", // 想把那匹谁都驯不了的黑马骑上
    "J'espère que mon maître Aristote me parlera encore d'Homère", // 希望亚里士多德老师多讲讲荷马的故事
    "J'espère que l'armée de mon père acceptera de me suivre", // 希望父亲留下的军队愿意跟着我走
    "J'espère que mes soldats m'accompagneront encore un peu plus loin vers l'est", // 希望将士们再陪我往东走一段路
    "Je veux aligner mes soldats de plomb dans la plus grande formation jamais vue", // 想把我的玩具士兵排成最大的阵
    "J'espère que chacun de mes discours aux Communes saura convaincre", // 希望我在下议院的每一次演讲都能说服人
    "J'espère que la peinture chassera un peu les ombres de mon esprit", // 希望画画能让我心里的阴影散开一点
    "J'espère que la Grande-Bretagne et ses alliés sauront défendre un monde libre", // 希望英国和盟友能守住一个自由的世界
    "Je veux aller voir le triomphe avec mon grand-oncle César", // 想跟舅公恺撒一起去看凯旋式
    "J'espère venger mon père adoptif et mettre fin aux guerres civiles de Rome", // 希望能替养父讨回公道，结束罗马的内乱
    "J'espère que Rome ne connaîtra plus jamais de guerre civile", // 希望罗马从此不再有内战
    "J'espère que mon successeur saura préserver cette paix", // 希望接班的人能守住这份和平
    "Je veux jouer toute la journée avec mon petit chien Dash", // 想和我的小狗达什玩一整天
    "J'espère avoir une chambre à moi quand je serai reine", // 希望当上女王以后能有一间自己的卧室
    "J'espère qu'Albert restera toujours à mes côtés", // 希望阿尔伯特能一直陪在我身边
    "Pourvu que tous mes enfants soient en sécurité", // 希望孩子们都能平安
    "Je veux parler le latin et le français mieux que mes précepteurs", // 想把拉丁文和法文都学得比老师还好
    "J'espère traverser sans encombre les années du règne de ma sœur", // 希望能平平安安熬过姐姐在位的这些年
    "J'espère que l'Angleterre cessera de s'entre-déchirer pour la foi", // 希望英格兰不再因为信仰互相残杀
    "Pourvu que la flotte arrête les Espagnols", // 希望舰队能挡住西班牙人
    "Je veux réparer le vieux bateau de l'étang et le faire naviguer", // 想把池塘里那条旧船修好开出去
    "J'espère apprendre à construire des navires dans les chantiers de Hollande", // 希望在荷兰的船厂里学会造船
    "J'espère bâtir sur ces marais une ville tournée vers la mer", // 希望在这片沼泽上建起一座面向大海的城市
    "J'espère que mes réformes ne seront pas abandonnées après ma mort", // 希望我的改革在我死后不会被丢掉
    "Je veux lire tous les livres allemands et français", // 想把德语、法语的书都读一遍
    "J'espère trouver ma place à la cour et que plus personne ne me méprise", // 希望能在宫里站稳脚跟，别再被人看不起
    "J'espère que les lois de l'Empire seront écrites plus justement", // 希望帝国的法律能写得更公正
    "J'espère que mon petit-fils saura porter ce fardeau", // 希望孙子能接好这副担子
    "Je veux aller à la chasse avec mon père sans tomber de cheval", // 想跟父亲去打猎，骑在马上不掉下来
    "J'espère que Francs et Lombards accepteront tous mon autorité", // 希望法兰克人和伦巴第人都服我统治
    "J'espère apprendre à écrire à l'école d'Aix-la-Chapelle", // 希望在亚琛的学校里学会写字
    "Pourvu que mes fils ne se battent pas pour le partage des terres", // 希望儿子们别为了分地互相打起来
    "Je veux galoper dans les bois du domaine jusqu'à la nuit", // 想在庄园的树林里骑马骑到天黑
    "J'espère que la Prusse aura son mot à dire parmi les États allemands", // 希望普鲁士在德意志诸邦中说话算数
    "J'espère que les États allemands formeront un seul pays", // 希望德意志的邦国能合成一个国家
    "Pourvu que le jeune empereur ne gâche pas la paix que j'ai eu tant de mal à préserver", // 希望年轻的皇帝别把我苦心维持的和平弄丢
    "Je veux dormir par terre et porter des habits grossiers comme mon maître", // 想像老师那样睡在地上、穿粗布衣
    "J'espère apprendre vraiment la philosophie, et ne pas être seulement un prince", // 希望能把哲学学好，而不只是当个皇子
    "Pourvu que la peste quitte vite Rome", // 希望瘟疫快点离开罗马
    "J'espère trouver encore le calme d'écrire quelques lignes sous ma tente au bord du Danube", // 希望在多瑙河边的营帐里还能静下心写几行字
    "Je veux apprendre avec Joseph à raboter une planche", // 想跟着约瑟学会刨平一块木板
    "J'espère écouter encore plusieurs maîtres commenter les Écritures au Temple", // 希望在圣殿里多听几位老师讲经
    "J'espère que les pauvres, les malades et les méprisés trouveront tous du réconfort", // 希望穷人、病人和被看不起的人都能得到安慰
    "J'espère que mes disciples s'aimeront les uns les autres", // 希望门徒们彼此相爱
    "Je veux savoir pourquoi les petits insectes que le labour fait sortir doivent être mangés par les oiseaux", // 想知道田里被翻出来的小虫为什么要被鸟吃掉
    "J'espère que les gens au-delà des murs du palais vivent bien, eux aussi", // 希望宫墙外面的人也都过得好
    "Je veux trouver la voie qui délivre de la souffrance de la naissance, de la vieillesse, de la maladie et de la mort", // 想找到让人不再受生老病死之苦的道路
    "J'espère que mes disciples suivront le Dharma sans dépendre de personne", // 希望弟子们依法而行，不依赖任何人
    "Je veux chanter plus fort que tout le monde dans la chorale", // 想在唱诗班里唱得比谁都响
    "J'espère trouver au monastère le chemin du pardon de Dieu", // 希望能在修道院里找到让上帝宽恕我的路
    "J'espère que tout le monde pourra comprendre ces thèses", // 希望大家都能读懂这些论纲
    "J'espère que les paysans du village pourront eux aussi lire la Bible dans leur langue", // 希望村里的农夫也能读到自己语言的圣经
    "Je veux aller avec maman porter à manger aux voisins", // 想跟着妈妈去给邻居送吃的
    "J'espère consacrer toute ma vie à ceux qui ont besoin d'aide", // 希望能把一生都献给需要帮助的人
    "J'espère que plus personne ne mourra seul dans les rues de Calcutta", // 希望加尔各答街头没有人孤零零地死去
    "J'espère que chaque enfant abandonné aura quelqu'un pour le prendre dans ses bras", // 希望每一个被丢下的孩子都有人抱一抱
    "Je veux lire tous les traités militaires du bureau de mon oncle", // 想把叔父书房里的兵书都读一遍
    "J'espère, en cultivant la terre et en lisant à Longzhong, comprendre la marche du monde", // 希望在隆中种田读书，也能看清天下大势
    "J'espère me montrer digne des trois visites que le seigneur a faites à ma chaumière", // 希望不负先生三顾茅庐的情义
    "Pourvu que les vivres de l'expédition du Nord arrivent à temps", // 希望北伐的粮草能接济得上
    "Je veux apprendre de mon père l'art de coudre les tentes", // 想学会父亲缝帐篷的手艺
    "J'espère que dans chaque ville sur ma route, des gens voudront m'écouter", // 希望路上遇到的每座城都有人愿意听
    "Pourvu que cette lettre arrive sans encombre à Corinthe", // 希望这封信能平平安安送到哥林多
    "Je veux que les marchands me parlent des chansons de France", // 想听商人们讲法兰西那边的歌
    "J'espère que les jours de captivité passeront vite", // 希望战俘营里的日子快点过去
    "J'espère traiter les lépreux comme des frères", // 希望能像对待兄弟一样对待麻风病人
    "Je veux chanter une chanson au soleil, à la lune et aux oiseaux", // 想对着太阳、月亮和鸟儿唱一首歌
    "Je veux lire les soutras au temple comme mon grand frère", // 想像哥哥一样在寺里读经
    "J'espère rapporter d'Inde les véritables écritures", // 希望能到天竺取回真正的经书
    "J'espère maîtriser les soutras et les traités au monastère de Nalanda", // 希望在那烂陀寺把经论都学通
    "J'espère traduire en chinois tous les rouleaux que j'ai rapportés", // 希望把带回来的经卷都译成汉文
    "Je veux aller au temple avec ma mère écouter les moines réciter les soutras", // 想跟着母亲去庙里听和尚念经
    "J'espère former une armée moderne vraiment capable de combattre", // 希望能练成一支真正能打仗的新式军队
    "J'espère que les élèves de Whampoa deviendront tous de bons officiers", // 希望黄埔的学生都能成为好军官
    "J'espère revoir Xikou avant de mourir", // 希望有生之年还能回到溪口看看
    "J'espère que mes jours d'otage à Zhao finiront bientôt", // 希望在赵国当人质的日子早点结束
    "J'espère que Qin soumettra les six royaumes", // 希望秦国能扫平六国
    "J'espère unifier dans tout le pays l'écartement des essieux, l'écriture et les mesures", // 希望天下的车轨、文字和度量都能统一
    "J'espère que les alchimistes trouveront vraiment l'élixir d'immortalité", // 希望方士们真能找到长生不老的仙药
    "Je veux apprendre de mon père à tirer à l'arc à cheval", // 想跟父亲学会在马背上射箭
    "Pourvu que ma mère et mes petits frères survivent à cet hiver", // 希望母亲和弟弟们熬过这个冬天
    "J'espère que toutes les tribus mongoles voudront me reconnaître pour khan", // 希望蒙古各部都愿意奉我为汗
    "J'espère que les tribus de la steppe cesseront de se piller les unes les autres", // 希望草原上的部落不再互相劫掠
    "Je veux noter toutes les histoires de stratégie que racontent les anciens de la famille", // 想把家里长辈讲的兵法故事都记下来
    "J'espère faire reculer l'ennemi sans livrer bataille", // 希望能不战而让敌人退兵
    "J'espère que le roi de Wu lira sérieusement mes treize chapitres", // 希望吴王肯认真读一读我写的十三篇
    "Je veux retourner vivre tranquille dans les montagnes et les forêts", // 想回到山林里清清静静过日子
    "Je veux lire les livres d'histoire du bureau de mon père", // 想读父亲书房里的史书
    "J'espère pouvoir encore lire une fois entrée au palais", // 希望进宫以后还能有读书的机会
    "J'espère revenir au palais et ne plus jamais être le jouet de personne", // 希望能回到宫里，再也不任人摆布
    "J'espère que le monde ne refusera pas de m'obéir parce que je suis une femme", // 希望天下人不因为我是女子就不服
    "Je veux entendre les vieux soldats du village raconter le royaume céleste des Taiping", // 想听村里的老兵讲太平天国的故事
    "J'espère maîtriser le savoir de l'Occident", // 希望把西洋的学问学到手
    "J'espère, en plus de soigner les malades, faire quelque chose de grand pour mon pays", // 希望行医之余能为国家做点大事
    "J'espère qu'après la révolution, chacun pourra vivre heureux", // 希望革命以后人人都能过上好日子
    "Je veux comprendre les leçons des Annales des Printemps et Automnes", // 想读懂《春秋》里讲的道理
    "J'espère que nous trois, frères, vivrons et mourrons ensemble sans jamais nous trahir", // 希望兄弟三人同生共死，永不相负
    "J'espère tenir Jingzhou et me montrer digne de la confiance de mon grand frère", // 希望守住荆州，不负大哥所托
    "Je veux apprendre par cœur le Coran à la mosquée de Damas", // 想在大马士革的清真寺里把经文背熟
    "J'espère unir les musulmans d'Égypte et de Syrie", // 希望把埃及和叙利亚的穆斯林团结在一起
    "J'espère que les habitants de Jérusalem vivront en paix, quelle que soit leur foi", // 希望耶路撒冷的百姓不论信什么都能平安
    "J'espère que cette paix avec Cœur de Lion durera", // 希望和狮心王的这份和约能维持下去
    "Je veux aller chasser à cheval plutôt que rester à la maison à étudier", // 想骑马出去打猎，不想待在家里读书
    "J'espère être un bon magistrat, que les puissants de Luoyang n'osent plus enfreindre la loi", // 希望当个好官，让洛阳的豪强不敢违法
    "J'espère que les colonies agricoles donneront à manger au peuple", // 希望屯田能让百姓有饭吃
    "J'espère remettre le Nord en ordre après la Falaise rouge", // 希望赤壁之后还能整顿好北方
    "Je veux m'entraîner jusqu'à bander un arc de trois cents livres", // 想练到能拉开三百斤的硬弓
    "J'espère être digne des quatre caractères que ma mère a tatoués dans mon dos", // 希望不负母亲刺在我背上的四个字
    "J'espère foncer jusqu'à Huanglong et ramener les deux empereurs", // 希望能直捣黄龙，迎回二帝
    "J'espère que la postérité comprendra le cœur de l'armée des Yue", // 希望后人知道岳家军的心意
    "Je veux galoper dans la steppe avec la cavalerie de mon père", // 想跟父亲的骑兵一起去草原上跑马
    "J'espère aider mon père à pacifier l'empire", // 希望能帮父亲平定天下
    "J'espère savoir écouter les vérités désagréables de Wei Zheng", // 希望能听得进魏征那些逆耳的话
    "Pourvu que les princes ne s'entretuent pas comme nous, frères, l'avons fait", // 希望太子们不要像我们兄弟那样相残
    "Je veux voir qui tire la flèche la plus loin, mes frères ou moi", // 想和哥哥们比赛谁的箭射得远
    "J'espère gouverner sagement la plaine centrale à la manière des Han", // 希望能用汉人的办法治理好中原
    "J'espère qu'une fois Dadu achevée, les envoyés de tous les pays viendront rendre hommage", // 希望大都建成以后各国的使者都来朝见
    "J'espère que mon petit-fils saura garder cet héritage", // 希望皇孙能接好这份基业
    "Je veux écouter les bergers raconter ce qu'il y a derrière les montagnes", // 想听牧人们讲山那边的故事
    "J'espère que les peuples que j'ai conquis pourront vivre selon leurs propres coutumes", // 希望被我征服的人也能照自己的习俗过日子
    "Je veux seulement un tombeau simple et sans faste", // 希望我的陵墓简单朴素就好
    "Je veux m'habiller bizarrement pour aller faire peur aux grands en ville", // 想穿得怪模怪样到镇上去吓唬大人
    "J'espère entrer bientôt dans la capitale et commander à tout l'empire", // 希望能早日进京，号令天下
    "J'espère que l'empire sera vite unifié et que plus personne ne mourra de faim au bord des routes", // 希望天下早日统一，不再有人饿死在路边
    "Je veux suivre la troupe ambulante pour voir comment ils jouent", // 想跟着巡回剧团去看他们怎么演戏
    "J'espère me faire un chemin dans les théâtres de Londres", // 希望能在伦敦的剧院里闯出一条路
    "J'espère que le nom de Hamnet vivra dans les pièces que j'écris", // 希望哈姆内特的名字能留在我写下的戏里
    "J'espère vivre en paix une fois de retour à Stratford", // 希望回到斯特拉福德以后，能安安静静过日子
    "Je veux savoir comment les ailes des oiseaux les portent dans les airs", // 想知道鸟的翅膀是怎么把它托起来的
    "J'espère que maître Verrocchio me laissera peindre l'ange du tableau", // 希望韦罗基奥师傅让我画画里的那个天使
    "J'espère dessiner dans mes carnets l'eau qui coule, le corps humain et les machines", // 希望我的笔记本能把水流、人体和机器都画下来
    "J'espère améliorer encore un peu le portrait de cette dame", // 希望那幅女士的画像能再改好一点
    "Pourvu que mon père ne me force pas encore ce soir à me lever en pleine nuit pour jouer", // 希望父亲今晚别再逼我半夜起来练琴
    "J'espère apprendre sérieusement la composition auprès de Haydn une fois à Vienne", // 希望到维也纳以后能跟海顿学好作曲
    "Pourvu que ce bourdonnement dans mes oreilles s'arrête vite", // 希望耳朵里的嗡嗡声快点停下来
    "J'espère que le public comprendra la joie de ce chœur", // 希望听众们能懂这首合唱里的欢乐
    "Je veux que toute l'Europe m'entende jouer", // 想让全欧洲的人都听听我弹琴
    "J'espère vivre libre à Vienne grâce à mes compositions", // 希望能在维也纳靠写曲子过上自由的日子
    "Pourvu que la salle soit comble pour la première de mon nouvel opéra", // 希望新歌剧首演时剧场坐满观众
    "J'espère être guéri quand j'aurai fini le Requiem", // 希望安魂曲写完的时候我的病也好了
    "Je veux marcher toute la journée dans les champs à regarder les paysans travailler", // 想在田野里走一整天，看农夫们干活
    "J'espère être un bon prédicateur parmi les mineurs", // 希望能在矿工们中间当个好传道人
    "J'espère que Théo recevra ma lettre et saura que je peins", // 希望提奥收到我的信，知道我在画画
    "J'espère que la maison jaune d'Arles se remplira d'amis peintres", // 希望阿尔勒的黄房子里能住满画家朋友
    "Je veux prendre la mer sur les navires du port de Gênes", // 想跟着热那亚港口的船出海
    "J'espère qu'un roi financera mon voyage vers l'ouest", // 希望有位国王肯资助我向西航行
    "J'espère que cette route vers l'ouest mènera aux Indes", // 希望这条西去的航路能通到印度
    "J'espère que le roi tiendra la promesse qu'il m'a faite", // 希望国王兑现给我的承诺
    "Je veux tirer de la pierre les figures qui s'y cachent", // 想把藏在石头里的人像凿出来
    "J'espère que ce bloc de marbre dont personne ne veut deviendra David", // 希望这块没人要的大理石能变成大卫
    "J'espère que le tombeau du pape sera un jour achevé selon mes plans", // 希望教皇的陵墓有一天能照我的设计完成
    "J'espère que la coupole de Saint-Pierre sera achevée même après ma mort", // 希望圣彼得大教堂的穹顶在我死后也能建成
    "Je veux recopier et apprendre chaque belle pièce que j'entends", // 想把听到的每一首好曲子都抄下来学会
    "J'espère qu'on réparera l'orgue de l'église pour que je puisse en jouer tout mon soûl", // 希望教堂的管风琴能修好，让我好好弹一弹
    "J'espère que les enfants de l'école Saint-Thomas chanteront juste cette cantate", // 希望托马斯学校的孩子们能唱准这首康塔塔
    "Je veux écrire des vers comme ceux de Virgile", // 想写出像维吉尔那样的诗
    "J'espère revenir un jour à Florence", // 希望有一天还能回到佛罗伦萨
    "J'espère achever cette comédie en y faisant entrer le Paradis", // 希望写完这部喜剧，把天国也写进去
    "Pourvu que la voix de maman guérisse vite et qu'elle puisse remonter sur scène", // 希望妈妈的嗓子快点好起来，还能上台唱歌
    "J'espère que la troupe Karno m'emmènera en tournée en Amérique", // 希望卡尔诺剧团带我去美国巡演
    "J'espère que le petit vagabond à la canne fera rire tout le monde", // 希望那个拄拐杖的小流浪汉能逗笑所有人
    "J'espère retourner en Amérique pour recevoir un prix une fois encore", // 希望还能回到美国领一次奖
    "J'espère que mon père et mon oncle me raconteront l'Orient à leur retour", // 希望父亲和叔叔从东方回来时给我讲讲那边的事
    "J'espère rapporter un jour à Venise tout ce que j'aurai vu en Orient", // 希望有一天能把东方的见闻带回威尼斯
    "J'espère mettre dans un livre tout ce que j'ai vu en Orient", // 希望把在东方看到的一切都写成书
    "J'espère qu'on arrêtera de dire que je ne raconte que des sornettes", // 希望人们别再说我讲的都是胡话
    "Je veux trouver le bâton vert dont parlait mon frère, gravé du secret du bonheur pour tous", // 想找到哥哥说的那根刻着让人人幸福的秘密的绿棍子
    "J'espère que mes livres aideront les gens à comprendre comment vivre", // 希望我写下的书能让人明白该怎样生活
    "Je veux quitter le domaine pour vivre le plus simplement du monde", // 想离开庄园，去过最简单的日子
    "Je veux piloter des avions comme ces aviateurs quand je serai grand", // 想长大以后像那些飞行员一样开飞机
    "J'espère piloter un jour un vrai avion de chasse", // 希望有一天能开上真正的战斗机
    "J'espère pouvoir continuer à voler après mon retour de l'espace", // 希望从太空回来以后还能继续飞
    "J'espère mener à bien l'entraînement qui m'attend", // 希望接下来的训练能顺利完成
    "J'espère que chaque étape de ce vol se déroulera comme prévu", // 希望这次飞行时，每一步都能按计划做完
    "J'espère comprendre grâce à ces comptes pourquoi les prix changent", // 希望能从这些账目里看清价格为什么会变
    "Je veux comprendre pourquoi une même chose ne coûte pas le même prix sur deux marchés", // 想弄清为什么同一种东西在两处市场卖得不一样贵
    "J'espère que ceux qui étudieront ces questions après moi referont les calculs avec de nouvelles preuves", // 希望后来研究这些问题的人，能用新的证据再算一遍
    "J'espère que mon successeur poursuivra ce travail", // 希望接手的人能把这项工作接着做下去
    "Je veux comprendre pourquoi les ombres se déplacent lentement au fil de la journée", // 想弄明白影子为什么会在一天里慢慢移过去
    "Je veux trouver un endroit calme pour faire mes calculs et prendre mes notes", // 想找一个能安静算题和记笔记的地方
    "J'espère que quelqu'un me laissera poursuivre les recherches que j'ai en cours", // 希望有人愿意让我继续做手头的研究
    "J'espère trouver le même résultat en calculant autrement", // 希望换个办法以后，算出来的结果也一样
    "J'espère comprendre pourquoi ces deux résultats, sans rapport en apparence, sont liés", // 希望我能弄清这两条看起来无关的结论为什么能连在一起
    "J'espère que le résultat d'aujourd'hui pourra être reproduit", // 希望今天的结果可以再做出来一次
    "J'espère recopier cette fois quelques passages de plus que je veux garder", // 希望这次能多抄几段想留下来的文字
    "J'espère que quelqu'un lira avec patience les pages que j'ai écrites", // 希望写下来的这些篇章能有人耐心读一读
    "J'espère rencontrer quelqu'un qui me laisse faire un vrai travail", // 希望能遇到一位愿意让我做实事的人
    "Je veux mieux graver dans ma mémoire le passage entendu aujourd'hui", // 想把今天听来的那段话再记牢一点
    "J'espère rendre ces pas de danse à la fois sûrs et légers", // 希望能把这段舞步练得又稳又轻
    "Je veux danser encore une fois la pièce que je travaillais autrefois", // 想把以前练过的那段舞再跳一次
    "Je veux dégager un peu plus la forme encore cachée dans la pierre", // 想把石料里还没露出来的形体再理清一点
    "J'espère découvrir où boire et me reposer sur la prochaine étape de la route", // 希望探清下一段陆路上哪里能饮水和歇脚
    "Je veux rendre le télégraphe plus rapide et plus fiable", // 想把电报机改得又快又好
    "J'espère que la lumière électrique entrera dans chaque foyer", // 希望电灯能走进每一户人家
    "J'espère que les plantes à caoutchouc pousseront sur le sol américain", // 希望橡胶草能在美国的土地上长起来
    "J'espère que les deux ans annoncés par les médecins ne sont pas vrais", // 希望医生说的两年不是真的
    "J'espère que les trous noirs émettent eux aussi un peu de lumière", // 希望黑洞也会慢慢发出一点光
    "J'espère que ce livre sur le temps plaira même aux chauffeurs de taxi", // 希望这本讲时间的书连出租车司机都爱看
    "J'espère comprendre les souffrances que mes patients n'arrivent pas à dire", // 希望能弄懂病人那些说不出口的痛苦
    "J'espère que les gens liront sérieusement ce livre sur les rêves", // 希望大家能认真读一读这本关于梦的书
    "J'espère que mes filles pourront toutes quitter Vienne saines et sauves", // 希望女儿们都能平安离开维也纳
    "J'espère que le chemin montré par ces trois rêves est le bon", // 希望那三个梦告诉我的路是对的
    "Pourvu que l'hiver suédois ne me cloue pas au lit", // 希望瑞典的冬天别让我起不来床
    "Je veux comprendre pourquoi les planètes avancent tantôt vite, tantôt lentement", // 想弄清行星为什么走得忽快忽慢
    "J'espère voir ce livre imprimé avant de fermer les yeux", // 希望能在闭眼前看到这本书印出来
    "J'espère ne jamais manquer une minute de ma promenade de l'après-midi", // 希望每天下午的散步一分钟也别耽误
    "J'espère que cette critique ne fera pas fuir les lecteurs", // 希望读者别被这本批判吓跑
    "J'espère que les nations du monde signeront une paix perpétuelle", // 希望世上的国家能立约永远和平
    "J'espère, en plus d'enseigner à Bâle, écrire un peu pour moi", // 希望在巴塞尔教书之余还能写点自己的东西
    "J'espère ne plus avoir de migraines en me promenant dans la montagne", // 希望在山里散步时头不再疼
    "J'espère pouvoir écrire librement ce que je veux dire", // 希望能自由地写下自己想说的话
    "J'espère que la famille Calas sera réhabilitée", // 希望卡拉斯一家能讨回清白
    "J'espère ouvrir un atelier d'horlogerie sur mon domaine de Ferney", // 希望在费尔奈的庄园里能把钟表作坊办起来
    "J'espère faire mes propres expériences dans le laboratoire de la Royal Institution", // 希望能在皇家研究院的实验室里做自己的实验
    "Je veux comprendre comment l'électricité et le magnétisme sont liés", // 想弄明白电和磁到底是怎么连在一起的
    "J'espère trouver le microbe qui se cache derrière chaque maladie contagieuse", // 希望能找出每一种传染病背后的微生物
    "J'espère que tous ceux que mord un chien enragé pourront être sauvés", // 希望被疯狗咬伤的人都能得救
    "Je veux comprendre pourquoi Mars ne suit pas un cercle parfait", // 想弄清火星为什么不沿着正圆运行
    "J'espère faire imprimer les Tables rudolphines, même en pleine guerre", // 希望战火里也能把鲁道夫星表印出来
    "J'espère que le commerce des miroirs me permettra d'amasser un capital", // 希望镜子生意能让我攒下一笔本钱
    "J'espère imprimer une Bible entière avec ces caractères mobiles", // 希望这套活字能印出一整本圣经
    "J'espère que quelqu'un continuera à imprimer des livres une fois mon atelier saisi", // 希望印坊被收走以后还能有人接着印书
    "J'espère achever ce que Christopher n'a pas pu faire", // 希望能把克里斯托弗没做完的事做完
    "J'espère construire une machine capable de résoudre n'importe quel problème", // 希望能造出一台什么题都能算的机器
    "J'espère qu'un jour les machines pourront penser comme les hommes", // 希望有一天机器也能像人一样思考
    "J'espère que mes explosifs serviront seulement à percer des montagnes et construire des routes", // 希望我造的炸药只用来开山修路
    "J'espère qu'on ne se souviendra pas de moi comme du marchand de mort", // 希望后人记住我的不是死亡商人这个名字
    "Je veux trouver une manière de peindre que personne n'a jamais employée", // 想找到一种从来没人用过的画法
    "J'espère que mon tableau Guernica montrera au monde ce qu'est un bombardement", // 希望格尔尼卡的那幅画让世界看清轰炸的样子
    "Je veux peindre chaque jour un peu autre chose que la veille", // 想每天都画一点和昨天不一样的东西
    "J'espère que l'histoire de Werther ne poussera pas les jeunes à l'imiter", // 希望维特的故事别让年轻人去学他
    "J'espère faire prospérer le théâtre et le savoir à Weimar", // 希望能在魏玛把剧院和学问都办好
    "J'espère achever la seconde partie de Faust avant de la sceller", // 希望浮士德的第二部能写完再封存起来
    "J'espère pouvoir un jour faire vivre ma famille avec mes livres", // 希望有一天能靠写书养活一家人
    "J'espère que le chevalier fou sur son cheval maigre fera rire tous les lecteurs", // 希望那个骑瘦马的疯骑士能逗笑所有读者
    "J'espère ne jamais devoir retourner coller des étiquettes à la fabrique de cirage", // 希望不用再回鞋油作坊去贴标签
    "J'espère que ce conte de Noël fera penser les riches aux pauvres", // 希望这本圣诞故事能让富人想起穷人
    "Pourvu que ma famille à Varsovie soit saine et sauve", // 希望华沙的亲人们都平安
    "J'espère que ma toux ira mieux pour donner encore un concert", // 希望咳嗽好一点，还能再开一场音乐会
    "J'espère que le jury du Salon comprendra un jour les couleurs de ces levers de soleil", // 希望沙龙评委有一天能看懂这些日出的颜色
    "J'espère que le bassin aux nymphéas de Giverny fleurira chaque année", // 希望吉维尼的睡莲池年年开满花
    "J'espère qu'un jour tout le Danemark lira ce que j'écris", // 希望有一天我写的东西能让全丹麦的人都读到
    "J'espère que les enfants ne seront plus tristes en lisant Le Vilain Petit Canard", // 希望孩子们读到丑小鸭时不再难过
    "J'espère que le roi d'Espagne voudra bien me donner cinq navires", // 希望西班牙国王肯给我五条船
    "Pourvu que l'océan au-delà du détroit soit calme", // 希望海峡那边的大洋风平浪静
    "J'espère survivre au bagne de Sibérie et reprendre la plume", // 希望熬过西伯利亚的苦役，还能再拿起笔
    "Pourvu que cette fois je ne perde pas mes droits d'auteur au jeu", // 希望这次别再把稿费输在赌桌上
    "J'espère que Notre-Dame de Paris ne sera pas démolie", // 希望巴黎圣母院别被拆掉
    "J'espère que les livres écrits en exil parviendront en France", // 希望流放中写的这些书能传回法国
    "J'espère qu'il y aura moins de misérables dans le monde", // 希望悲惨世界里的人能少一些
    "J'espère rencontrer au bal quelqu'un qui sache parler de livres", // 希望舞会上能遇到一个会聊书的人
    "Pourvu que l'éditeur ne refuse pas encore mon manuscrit", // 希望出版商这次别再把稿子退回来
    "J'espère devenir écrivaine quand la guerre sera finie", // 希望战争结束以后能当上作家
    "J'espère rester toujours avec ma grande sœur", // 希望能和姐姐一直待在一起
    "J'espère que le dauphin me croira et me laissera aller lever le siège d'Orléans", // 希望王太子相信我，让我去解奥尔良之围
    "J'espère sortir des geôles de l'ennemi", // 希望能从敌人的牢里出去
    "J'espère que Franklin pourra de nouveau se tenir debout", // 希望富兰克林还能重新站起来
    "J'espère que les droits de chaque être humain seront inscrits dans une déclaration", // 希望每个人的权利都能写进一份宣言
    "J'espère que les jeunes oseront faire ce qui les effraie", // 希望年轻人别怕去做自己害怕的事
    "J'espère que les temples de l'Acropole seront bientôt achevés", // 希望雅典卫城上的神庙早日建成
    "Pourvu que la peste ne m'enlève plus personne de ma famille", // 希望瘟疫别再夺走我的家人
  ],
  // Roles as a woman's card names them, where the feminine form differs.
  feminine: {
    "苏丹": "Sultane",
    "幼儿": "Toute-petite",
    "士兵": "Soldate",
    "砖瓦匠": "Maçonne",
    "农民": "Paysanne",
    "工厂工人": "Ouvrière d'usine",
    "建筑工": "Ouvrière du bâtiment",
    "小摊贩": "Petite vendeuse de rue",
    "店员": "Vendeuse",
    "服务员": "Serveuse",
    "办公室职员": "Employée de bureau",
    "销售员": "Commerciale",
    "司机": "Chauffeuse",
    "外卖员": "Livreuse de repas",
    "快递员": "Livreuse de colis",
    "网约车司机": "Chauffeuse VTC",
    "保安": "Agente de sécurité",
    "清洁工": "Agente d'entretien",
    "家政工": "Employée de maison",
    "仓库工人": "Magasinière",
    "收银员": "Caissière",
    "厨师": "Cuisinière",
    "教师": "Enseignante",
    "护士": "Infirmière",
    "客服": "Conseillère clientèle",
    "维修工": "Agente de maintenance",
    "电工": "Électricienne",
    "水管工": "Plombière",
    "理发师": "Coiffeuse",
    "裁缝": "Couturière",
    "渔民": "Pêcheuse",
    "程序员": "Programmeuse",
    "工程师": "Ingénieure",
    "警察": "Policière",
    "健身教练": "Coach sportive",
    "主播": "Streameuse",
    "搬家工人": "Déménageuse",
    "装修工": "Ouvrière en rénovation",
    "保险推销员": "Vendeuse d'assurances",
    "药剂师": "Pharmacienne",
    "牧民": "Éleveuse",
    "售货员": "Vendeuse en magasin",
    "出租车司机": "Chauffeuse de taxi",
    "纺织工": "Ouvrière textile",
    "邮递员": "Agente postale",
    "铁路工人": "Cheminote",
    "推销员": "Représentante de commerce",
    "伐木工": "Bûcheronne",
    "焊工": "Soudeuse",
    "小贩": "Colporteuse",
    "拖拉机手": "Conductrice de tracteur",
    "职员": "Employée",
    "铁匠": "Forgeronne",
    "木匠": "Charpentière",
    "洗衣工": "Blanchisseuse",
    "鞋匠": "Cordonnière",
    "佃农": "Métayère",
    "车夫": "Charretière",
    "人力车夫": "Tireuse de pousse-pousse",
    "邮差": "Factrice",
    "采集者": "Cueilleuse",
    "制石人": "Tailleuse de pierre",
    "猎手": "Chasseuse",
    "采蜜人": "Récolteuse de miel",
    "火种照看者": "Gardienne du feu",
    "编篮人": "Vannière",
    "农人": "Cultivatrice",
    "陶工": "Potière",
    "制弓人": "Fabricante d'arcs",
    "织户": "Tisserande",
    "盐工": "Saunière",
    "赶车人": "Conductrice de charrette",
    "磨坊帮工": "Aide meunière",
    "农户": "Petite exploitante",
    "制纸人": "Papetière",
    "织工": "Tisserande",
    "挑夫": "Porteuse",
    "卖茶人": "Marchande de thé",
    "船工": "Batelière",
    "车间工人": "Ouvrière d'atelier",
    "果农": "Arboricultrice",
    "制陶人": "Potière",
    "牧人": "Bergère",
    "香料商贩": "Marchande d'épices",
    "油灯匠": "Fabricante de lampes",
    "挑水人": "Porteuse d'eau",
    "商店店员": "Employée de magasin",
    "稻农": "Rizicultrice",
    "制篮人": "Vannière",
    "捕鱼人": "Pêcheuse",
    "染布工": "Teinturière",
    "船匠": "Charpentière de marine",
    "赶集小贩": "Marchande foraine",
    "纺纱人": "Fileuse",
    "卖花人": "Marchande de fleurs",
    "赶驼人": "Chamelière",
    "烘饼师": "Boulangère de galettes",
    "市集商贩": "Vendeuse au marché",
    "椰农": "Cultivatrice de cocotiers",
    "尼罗河农人": "Paysanne du Nil",
    "编席工": "Tresseuse de nattes",
    "面包师": "Boulangère",
    "泥砖匠": "Briquetière",
    "牧羊人": "Bergère",
    "运粮人": "Porteuse de grain",
    "耕作者": "Cultivatrice",
    "橄榄农": "Oléicultrice",
    "羊倌": "Bergère",
    "搬运工": "Porteuse",
    "磨坊工": "Meunière",
    "制鞋匠": "Cordonnière",
    "玉米农": "Cultivatrice de maïs",
    "石匠": "Tailleuse de pierre",
    "梯田农人": "Paysanne des terrasses",
    "制绳人": "Cordière",
    "技术工": "Ouvrière qualifiée",
    "樵夫": "Bûcheronne",
    "咖啡农": "Caféicultrice",
    "织毯工": "Tisserande de tapis",
    "铜匠": "Chaudronnière",
    "驼队帮工": "Aide caravanière",
    "农奴": "Serve",
    "皮匠": "Artisane du cuir",
    "葡萄农": "Vigneronne",
    "羊毛工": "Ouvrière lainière",
    "甘蔗工": "Coupeuse de canne à sucre",
    "船夫": "Passeuse",
    "编席人": "Nattière",
    "独木舟匠": "Constructrice de pirogues",
    "种植者": "Jardinière",
    "雇工": "Journalière",
    "放羊人": "Bergère",
    "屠夫": "Bouchère",
    "接骨人": "Rebouteuse",
    "小店店主": "Petite commerçante",
    "商人": "Marchande",
    "研究人员": "Chercheuse",
    "律师": "Avocate",
    "编辑": "Éditrice",
    "网络创作者": "Créatrice de contenu",
    "音乐人": "Musicienne",
    "演员": "Actrice",
    "运动员": "Sportive",
    "店主": "Commerçante",
    "商贩": "Négociante",
    "掌柜": "Patronne de boutique",
    "医者": "Guérisseuse",
    "说书人": "Conteuse",
    "学者": "Lettrée",
    "手艺人": "Artisane",
    "行商": "Marchande itinérante",
    "交换货物的行商": "Marchande ambulante",
    "足球运动员": "Footballeuse",
    "篮球运动员": "Basketteuse",
    "拳击手": "Boxeuse",
    "电竞选手": "Joueuse d'e-sport",
    "算法工程师": "Ingénieure en algorithmes",
    "安全工程师": "Ingénieure en sécurité",
    "运维工程师": "Ingénieure d'exploitation",
    "芯片工程师": "Ingénieure en puces électroniques",
    "电子工程师": "Ingénieure en électronique",
    "歌手": "Chanteuse",
    "插画师": "Illustratrice",
    "作家": "Écrivaine",
    "诗人": "Poétesse",
    "导演": "Réalisatrice",
    "青少年": "Adolescente",
    "皇帝": "Impératrice",
    "大公": "Grande-princesse",
    "数学家": "Mathématicienne",
    "宗教领袖": "Cheffe religieuse",
    "军事领袖": "Cheffe militaire",
    "起义领袖": "Cheffe rebelle",
    "阿散蒂抗英领袖": "Cheffe de la résistance ashanti",
    "吉伦特派领袖": "Figure girondine",
    "指挥官": "Commandante",
    "首位圣人": "Première sainte",
    "童书作家": "Autrice pour la jeunesse",
    "推理小说家": "Autrice de romans policiers",
    "物理学家": "Physicienne",
    "核物理学家": "Physicienne nucléaire",
    "实验物理学家": "Physicienne expérimentatrice",
    "遗传学家": "Généticienne",
    "计算机科学家": "Informaticienne",
    "海洋生物学家": "Biologiste marine",
    "建筑学家": "Historienne de l'architecture",
    "时装设计师": "Couturière",
    "驻联合国代表": "Ambassadrice auprès de l'ONU",
    "共产党领袖": "Dirigeante communiste",
    "总理": "Première ministre",
    "首相": "Première ministre",
    "政治家": "Femme d'État",
    "独立运动家": "Militante de l'indépendance",
    "民权运动者": "Militante des droits civiques",
    "反纳粹活动家": "Militante antinazie",
    "欧洲议会议长": "Présidente du Parlement européen"
  },
  // Keys that mean something else where they show: a card's role, a talent's name.
  contexts: {
    "role": {
        "苏丹": "Sultan"
    },
    "talent": {
        "导演": "Mise en scène",
        "会计": "Comptabilité"
    }
  },
  layers: {
    legendPacks: [
      "Paquet Légendes doré", // 黄金名人包
      "Paquet Légendes Europe", // 欧洲名人包
      "Paquet Légendes Asie", // 亚洲名人包
      "Paquet Légendes Amériques", // 美洲名人包
      "Paquet Légendes", // 名人包
    ],
    aboutLabels: [
      "À propos", // 关于
      "Politique de confidentialité", // 隐私政策
      "Contact", // 联系
    ],
    home: [
      "Accueil", // 主页
    ],
    batch: [
      "Ouvrir tous les paquets de base", // 基础包连抽
    ],
    investor: [
      "Collectionneur", // 收藏家
      "Je veux mettre un nom sur chaque visage de la boîte de vieilles photos du grenier", // 
      "J'espère imprimer de mes propres mains des cartes que tout le monde voudra collectionner", // 
      "J'espère qu'aucun de ceux qui ont vécu ne sera oublié", // 
    ],
    court: [
      "J'espère que Sa Majesté se rétablira vite et que nous pourrons partager un repas tranquille en famille.", // 
      "Concubine du palais", // 
      "Nonne bouddhiste", // 
      "Concubine Zhaoyi", // 
      "Impératrice", // 
      "Impératrice douairière", // 
    ],
    languageLoad: [
      "Impossible de charger cette langue. Le jeu reste dans la langue actuelle.", // 这种语言暂时无法载入，仍使用当前语言。
    ],
  },
  dates: {
    "firstDay": "1er",
    "months": [
        "janvier",
        "février",
        "mars",
        "avril",
        "mai",
        "juin",
        "juillet",
        "août",
        "septembre",
        "octobre",
        "novembre",
        "décembre"
    ],
    "bornDBC": "Naissance : {day} {month} {year} av. J.-C.",
    "bornD": "Naissance : {day} {month} {year}",
    "bornMBC": "Naissance : {month} {year} av. J.-C.",
    "bornM": "Naissance : {month} {year}"
  },
};
