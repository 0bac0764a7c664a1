// Turkish. Each list lines up with its key list in keys.ts, the Chinese key shown beside
// each value; scripts/i18n-keys.ts keeps them in line when the keys change.

import type { LanguageData } from "./types";

export const language: LanguageData = {
  core: [
    "Vess", // Vess
    "aryn", // aryn
    "Vessaryn", // Vessaryn
    "Dünya tarihinde yaşamış tüm insanlardan birini çek!", // 从地球历史上的所有人类中抽一个！
    "Seviye atla", // 升级
    "Oyun menüsü", // 游戏菜单
    "Sesi kapat", // 关闭音效
    "Çekiliş olasılıkları", // 抽卡几率
    "Sandık", // 宝箱
    "Paketi açmak için dokun ya da mührü sağa sürükle", // 点击开包，或向右拖动封口
    "Paketlerim", // 我的卡包
    "Çektiğin hayat", // 抽到的人生档案
    "Favorilere ekle", // 收藏档案
    "Koleksiyonu sırala", // 图鉴排序
    "Yüksekten düşüğe", // 从高到低排序
    "Sayfalar", // 翻页
    "Bölümler", // 入口
    "Dil", // 语言
    "Oyunculara bir mektup", // 给玩家的一封信
    "Hediyeler", // 礼物
    "Paketlere dön", // 返回开包
    "Sonraki paket", // 下一包
    "Pazar", // 市场
    "Kupalar", // 奖杯
    "Koleksiyon", // 图鉴
    "Tümü", // 全部
    "Favoriler", // 已收藏
    "Kapat", // 关闭
    "Masaüstü sürümü", // 桌面版
    "Kaydı dışa aktar", // 导出存档
    "Kaydı içe aktar", // 导入存档
    "Hediye al", // 领取礼物
    "Yapımcı", // 原作者
    "Hakkında'ya dön", // 返回关于
    "Oyun başlatılamadı. Kayıtlı ilerlemen olduğu gibi duruyor; oyunu yeniden aç.", // 游戏未能启动。已保存的进度没有改动，请重新打开游戏。
    "Açılan", // 已开启
    "paket", // 包
    "bu tarayıcı ilerlemeni kaydedemedi", // 当前浏览器未能保存进度
    "Sesi aç", // 开启音效
    "Kayıtta geçersiz bir kart numarası ya da yaş var.", // 存档包含无效卡片编号或月龄。
    "Kayıtta aynı kart numarası ve yaş iki kez geçiyor.", // 存档中有重复的卡片编号和月龄。
    "Kayıttaki bir kart sayfasının uzunluğu hatalı.", // 存档卡片分页长度错误。
    "Kayıtta geçersiz bir numara ya da yaş var.", // 存档包含无效编号或月龄。
    "Geçersiz kart sayısı", // 无效的卡片数量
    "Koleksiyona yalnızca ekleme yapılabilir ya da koleksiyon kısaltılabilir.", // 收藏仅支持追加或截短。
    "Koleksiyonda geçersiz bir dilek var.", // 无效的收藏愿望。
    "Geçersiz koleksiyon bloğu", // 无效的收藏块
    "Kart verisi geçerli bir sıkıştırılmış kodlamada değil.", // 卡片数据不是有效的紧凑编码。
    "Geçersiz dışa aktarma sayfası.", // 无效的导出分页。
    "Bir kart sayfası bozuk.", // 损坏的卡片分页。
    "Bir dilek sayfası bozuk.", // 愿望分页损坏。
    "Bir dilek sayfasının uzunluğu hatalı.", // 愿望分页长度错误。
    "Geçersiz dilek kaydı.", // 无效的愿望记录。
    "Tanınmayan dilek numarası.", // 未识别的愿望编号。
    "Geçersiz dilek sayfası.", // 无效的愿望分页。
    "Geçersiz dilek kodlaması.", // 无效的愿望编码。
    "Bu dileklerin eşleştiği bir koleksiyon yok.", // 愿望缺少对应的收藏。
    "Bu cihazdaki kayıt tam olarak okunamadı. Otomatik kayıt durduruldu; okunabilen ilerlemeyi “Hakkında” bölümünden dışa aktarabilirsin.", // 无法读取完整本机存档。已停止自动写入，可从「关于」导出当前可读取的进度。
    "Bu cihazda kayıtlı ilerleme okunamadı: burada görünen senin ilerlemen değil. Bu pencere hiçbir şey kaydetmez ve dışa aktaramaz; kayıtlı ilerlemen olduğu gibi kalır.", // 无法读取本机存档，这里显示的不是你的进度。本窗口不会保存，也不能导出；原有存档不会被改动。
    "Kayıt daha yeni bir sürüme güncellendi. Lütfen oyunu yeniden aç.", // 存档版本已更新，请重新打开游戏。
    "Daha yeni bir ilerleme başka bir pencerede kaydedildi. Bu pencere otomatik kaydı durdurdu: önce dışa aktar, sonra oyunu yeniden aç.", // 另一个窗口已保存更新的进度。当前窗口已停止自动写入，请先导出，再重新打开。
    "Bu cihazdaki kayda yazılamıyor. Önce mevcut ilerlemeni dışa aktar, sonra oyunu yeniden aç.", // 本机存档不可写，请先导出当前进度，再重新打开游戏。
    "Bu cihaza kaydetme başarısız oldu. İlerlemen hâlâ bu pencerede: “Hakkında” bölümünden bir kayıt dışa aktar.", // 本机保存失败。当前进度仍在这个窗口，请在「关于」导出存档。
    "Koleksiyonun şu anda kaydedilemiyor. Bu pencereyi açık tut ve “Hakkında” bölümünden bir kayıt dışa aktar.", // 当前收藏无法保存。请保留这个窗口，在「关于」导出存档。
    "Başka bir kayıt işleniyor.", // 正在处理另一份存档。
    "Bu cihazdaki veritabanına yazılamadı. Önceki kaydın korunuyor.", // 无法写入本机数据库。原有存档仍保留。
    "Bu cihazdaki kayıt işlemi tamamlanmadan iptal edildi.", // 本机存档事务已取消。
    "Bu cihazdaki kaydın ana kaydı geçersiz.", // 本机存档主记录无效。
    "Kayıtlı koleksiyonun bir parçası eksik kalmış.", // 收藏分块不完整。
    "Kayıtlı koleksiyonun bir parçası bulunamadı.", // 缺少收藏分块。
    "Eski bir kayıtta geçersiz bir dilek kaydı bulundu.", // 无效的旧愿望记录。
    "Kayıtlı dileklerin bir parçası eksik kalmış.", // 愿望分块不完整。
    "Eski kaydın biçimi tanınmıyor.", // 旧存档格式无法识别。
    "Kayıt klasörü yok.", // 存档文件夹不存在。
    "Kayıt klasörünün yerinde bir dosya var.", // 存档文件夹的位置上是一个文件。
    "Kayıt klasörü kullanılamıyor.", // 存档文件夹无法使用。
    "Kayıt klasörü salt okunur.", // 存档文件夹是只读的。
    "Kayıt klasörünü okuma ve yazma izni yok.", // 没有读写存档文件夹的权限。
    "Disk dolu.", // 磁盘已满。
    "Seçilen dosya veya klasör bulunamadı.", // 找不到所选的文件或文件夹。
    "Seçilen şey dosya değil, klasör.", // 所选的是一个文件夹，不是文件。
    "Seçilen konum salt okunur.", // 所选位置是只读的。
    "Seçilen konumu kullanma izni yok.", // 没有访问所选位置的权限。
    "Dosya adı çok uzun.", // 文件名太长。
    "Kayıt klasörü: ", // 存档文件夹：
    "Bünye", // 体质
    "Zekâ", // 智力
    "Mutluluk", // 幸福
    "Şöhret", // 名气
    "Görünüş", // 相貌
    "Şans", // 运气
    "Yaygın", // 常见分布
    "100 kişide 1", // 前100分之一
    "10.000 kişide 1", // 前10000分之一
    "1.000.000 kişide 1", // 前1000000分之一
    "100.000.000 kişide 1", // 前100000000分之一
    "Kayıttaki kupa istatistikleri eksik.", // 存档奖杯统计不完整。
    "Koleksiyonda", // 已收录
    "kart", // 张卡
    "favori", // 张已收藏
    "Koleksiyon sıralanıyor…", // 正在整理图鉴…
    "Önceki sayfa", // 上一页
    "Sonraki sayfa", // 下一页
    "Henüz favorin yok", // 暂无收藏
    "Henüz kartın yok", // 暂无卡片
    "Daha fazla", // 查看更多
    "puan", // 分
    "doğum", // 出生
    "Kadın", // 女
    "Erkek", // 男
    "Çekildiğinde", // 抽到时
    "Kalan ömür", // 还能活
    "Ömür, ömür sıralamasını gör", // 一生寿命，查看寿命排名
    "Ömür", // 一生寿命
    "Bilinmiyor", // 未详
    "Yaşanmış ömür", // 已度过的寿命
    "Bu yaştaki dileği", // 此时的愿望
    "Yetenekler", // 天赋
    "Yok", // 无
    " yaş", // 岁
    " ay", // 个月
    "Favorilerden çıkar", // 取消收藏
    " yıl", // 年
    "Memleketi", // 出生于
    "ay", // 月
    "gün", // 日
    ", kart sıralamasını gör", // ，查看卡片排名
    "seviye", // 级
    ", şu oranın üstünde:", // ，超越了
    "% insan, sıralamayı gör", // % 的人类，查看排名
    "Altı özelliğin radar grafiği", // 六项属性雷达图
    "Tüm insanlık içinde sıra", // 全人类排名
    "geçmiş yaşamında:", // 的前世是：
    "Koleksiyona dön", // 返回图鉴
    "Geri", // 返回
    "Sıra", // 第
    "/", // 名 /
    "kişi", // 人
    "Kart sıralaması", // 卡片排名
    "Ömür sıralaması", // 寿命排名
    "Henüz sıralama yok", // 暂无排名
    "Şu oranın üstünde:", // 超越了
    "% insan.", // % 的人类。
    "sıra", // 名
    "Çok erken doğmuş", // 生得太早
    "ancak yaklaşık", // 要到
    "yılı civarında ortaya çıkar.", // 年前后才出现。
    "Örneğin:", // 可体现于
    "Sonraki kart", // 下一张
    "Paketlerin bitti: yeni paketler için sandığını aç", // 卡包用完了，打开宝箱可获得新卡包
    "Paketlerin bitti: Pazar'dan yeni paket al", // 卡包用完了，去市场领取新卡包
    "Henüz açılmamış kartlar", // 未翻开的卡片
    "Son paketin açılırken pencere kapandı. Bu kartlar henüz açılmamıştı; hepsi koleksiyonunda:", // 上次开包时窗口关闭了。这些卡片还没翻开，已收入图鉴：
    "Anladım", // 知道了
    "Ücretsiz al", // 免费领取
    "Alındı", // 已领取
    "Ücretsiz alma seviyesi", // 级可免费领取
    "Al", // 领取
    "Rafın yenilenmesine", // 货架重置
    "Yenilenmeye", // 重置
    "Tanınmadı", // 无法识别
    "Tanınmadı. Kod şu biçimdedir: XXXXX-XXXXX-XXXXX-XXXXX-XXXXX", // 无法识别。代码形如 XXXXX-XXXXX-XXXXX-XXXXX-XXXXX
    "Bu kod geçerli değil: bir karakter yanlış yazılmış olabilir. Lütfen tek tek kontrol et.", // 代码无效：可能有个字输错了，请逐个核对。
    "Bu kart zaten sende", // 已拥有这张卡
    "Günlük hediye sınırına ulaşıldı", // 今日礼物已领完
    "Bugün alındı", // 今日已领取
    "hediye", // 份礼物
    "Paylaş", // 分享
    "Yalnızca kendi açtığın paketlerden çıkan kartları paylaşabilirsin", // 只能分享自己打开卡包获得的卡片
    "Bu kart için paylaşım kodu oluşturulamıyor", // 这张卡无法生成分享代码
    "Bu kart başkasının da olsun!", // 让其他人也拥有这张卡！
    "Görseli kaydet", // 保存图片
    "Kodu kopyala", // 复制代码
    "Paylaşınca kartı kaybetmezsin. Başkaları onu ana sayfadaki Hediyeler bölümünden ya da Hakkında'dan alabilir.", // 分享不会使你失去这张卡，其他人可以在首页的礼物入口或「关于」中领取
    "Kopyalandı", // 已复制
    "Kopyalanamadı", // 复制失败
    "Kaydetmek için görsele uzun bas", // 长按图片保存
    "Görsel şuraya kaydedildi:", // 图片已保存到
    "Birinin seninle paylaştığı kartı al!", // 领取其他人分享给你的卡！
    "Kodu yapıştır", // 粘贴代码
    "Fotoğraflardan", // 从相册导入
    "Almayı onayla", // 确认领取
    "Kartlar dışa aktarılıyor", // 正在导出卡片
    "Vessaryn-kayit-", // Vessaryn-存档-
    "Kartlar okunuyor", // 正在读取卡片
    "kart,", // 张收藏，已开
    "paket açıldı, seviye", // 包，等级
    "Devam edersen bu cihazdaki oyun ilerlemesi, koleksiyonun ve açılmamış paketlerin dahil, değiştirilecek. Kartlar bu kural sürümüne göre geri yüklenir.", // 继续会替换当前设备的游戏进度，包括收藏和待揭开的卡包。卡面按此规则版本还原。
    "İptal", // 取消
    "İlerlemeyi değiştir", // 替换进度
    "Mevcut ilerleme:", // 当前进度：
    "Dosyadaki ilerleme:", // 文件进度：
    "Dosyada geçersiz ya da uyumsuz kayıt verisi var. Mevcut ilerlemen değiştirilmedi.", // 文件包含无效或不兼容的存档数据，当前进度未更改。
    "Bu dosyanın kayıt sürümü ya da oyun kuralları oyunun bu sürümüyle uyumlu değil.", // 此文件的存档版本或游戏规则与当前版本不兼容。
    "Bu dosya bir Vessaryn kaydı değil. Mevcut ilerlemen değiştirilmedi.", // 此文件不是 Vessaryn 的存档，当前进度未更改。
    "JSON okunamadı. Dosya bozulmuş olabilir.", // 无法读取 JSON，文件可能已损坏。
    "Kaydın doğrulaması başarısız oldu. Dosya eksik ya da değiştirilmiş olabilir.", // 存档校验未通过，文件可能不完整或已被改动。
    "Dosyadan okunan bir blok izin verilenden büyük.", // 文件读取块超出上限。
    "Dosyadan okunan bir blok çözülemedi.", // 文件读取块无法解码。
    "Dosyanın okunması erken kesildi.", // 文件读取提前中断。
    "Kayıt geçerli bir UTF-8 metni olmalı.", // 存档必须是有效的 UTF-8 文本。
    "Kayıttaki bir kayıt bloğu çok büyük.", // 单个存档记录块过大。
    "Kaydın son satırı eksik.", // 存档末行不完整。
    "Parçalı kayıt erken bitiyor.", // 分块存档提前结束。
    "Parçalı kaydın bitiş işaretinden sonra veri var.", // 分块存档结束标记之后还有数据。
    "Tek dosyalık bir JSON kaydı 64 MiB'ı geçemez. Büyük bir kayıt için oyunun dışa aktardığı .cards dosyasını kullan.", // 单文件 JSON 不能超过 64 MiB；大档请使用游戏导出的 .cards 文件。
    "Kayıtta 10.000.000'dan fazla kart var; bu, oyunun içe aktarabileceği üst sınırın üzerinde.", // 存档卡片超过 10,000,000 张，超出本游戏可导入的上限。
    "Kayıtta tam olarak okunamayacak kadar büyük bir sayı var.", // 存档包含过大的数字，无法准确读取。
    "Dosya işlemi iptal edildi.", // 已取消文件操作。
    "İlerlemen bu arada değişti. Lütfen kaydı yeniden seç.", // 当前进度已有变化，请重新选择存档。
    "Kayıt dışa aktarıldı.", // 存档已导出。
    "Dışa aktarma iptal edildi.", // 已取消导出。
    "Kayıt, indirilmek üzere tarayıcıya verildi.", // 存档已交给浏览器下载。
    "İçe aktarma iptal edildi.", // 已取消导入。
    "Dosya işlemi başarısız oldu. Dosyayı ya da depolama izinlerini kontrol et.", // 文件操作失败，请检查文件或存储权限。
    "Dosya işlemi başarısız oldu.", // 文件操作失败。
    "Bu cihazda kayıtlı ilerleme okunamadı: görünen senin ilerlemen değil, bu yüzden dışa aktarılamaz.", // 本机存档未能读取，当前显示的不是你的进度，不能导出。
    "Dosya işlemini iptal et", // 取消文件操作
    "Seçilen öge sıradan bir dosya değil, kayıt olarak okunamaz.", // 所选的不是普通文件，无法作为存档读取。
    "Seçilen dosya açılmadığı için okuma durduruldu. Lütfen dosyanın bulunduğu yeri kontrol et.", // 所选文件迟迟无法打开，已停止读取。请检查文件所在的位置。
    "Oyun kapanıyor, bu yüzden dosya açılmadı.", // 游戏正在关闭，已停止打开文件。
    "Kartlar doğrulanıyor", // 正在校验卡片
    "Geçmiş Yaşam Paketi", // 前世回忆包
    "Geçmiş yaşamında kim olduğunu öğren", // 测一测你的前世是谁
    "Adaş Paketi", // 同名之缘包
    "Tarihte adı soyadı seninle aynı olan birini bul", // 随机找到一个历史上和你同名同姓的人
    "Adın", // 你的名字
    "Tamam", // 确定
    "Koleksiyon sayılıyor…", // 正在统计收藏……
    "Yaygın kart", // 普通卡
    "Nadir kart", // 稀有卡
    "Süper nadir kart", // 超稀有卡
    "SSR kart", // SSR卡
    "UR kart", // UR卡
    "Harika!", // 太棒了！
    "Her seviyede daha iyi olasılıklar", // 升级后提升
    "Dikkat: Tarayıcı verilerini temizlemek oyun ilerlemeni silebilir!", // 注意：清理浏览器记录可能会导致游戏进度丢失！
    "Video kanalı", // 视频主页
    "Sosyal medya profili", // 社交主页
    "E-posta", // 电子邮件
    "Temel Paket", // 基础包
    "Afrika Paketi", // 非洲包
    "Asya Paketi", // 亚洲包
    "Avrupa Paketi", // 欧洲包
    "Amerika Paketi", // 美洲包
    "Okyanusya Paketi", // 大洋洲包
    "Nadir Paket", // 稀有包
    "Altın Paket", // 黄金包
    "Çin Paketi", // 中国包
    "Nadir Çin Paketi", // 稀有中国包
    "Japonya Paketi", // 日本包
    "Nadir Japonya Paketi", // 稀有日本包
    "Kore Paketi", // 韩国包
    "Nadir Kore Paketi", // 稀有韩国包
    "Hindistan Paketi", // 印度包
    "Nadir Hindistan Paketi", // 稀有印度包
    "Pakistan Paketi", // 巴基斯坦包
    "Nadir Pakistan Paketi", // 稀有巴基斯坦包
    "Vietnam Paketi", // 越南包
    "Nadir Vietnam Paketi", // 稀有越南包
    "Tayland Paketi", // 泰国包
    "Nadir Tayland Paketi", // 稀有泰国包
    "Filipinler Paketi", // 菲律宾包
    "Nadir Filipinler Paketi", // 稀有菲律宾包
    "Endonezya Paketi", // 印尼包
    "Nadir Endonezya Paketi", // 稀有印尼包
    "Türkiye Paketi", // 土耳其包
    "Nadir Türkiye Paketi", // 稀有土耳其包
    "İran Paketi", // 伊朗包
    "Nadir İran Paketi", // 稀有伊朗包
    "Arabistan Paketi", // 阿拉伯包
    "Nadir Arabistan Paketi", // 稀有阿拉伯包
    "Mısır Paketi", // 埃及包
    "Nadir Mısır Paketi", // 稀有埃及包
    "Nijerya Paketi", // 尼日利亚包
    "Nadir Nijerya Paketi", // 稀有尼日利亚包
    "Etiyopya Paketi", // 埃塞俄比亚包
    "Nadir Etiyopya Paketi", // 稀有埃塞俄比亚包
    "Kenya Paketi", // 肯尼亚包
    "Nadir Kenya Paketi", // 稀有肯尼亚包
    "Britanya Paketi", // 英国包
    "Nadir Britanya Paketi", // 稀有英国包
    "Fransa Paketi", // 法国包
    "Nadir Fransa Paketi", // 稀有法国包
    "Almanya Paketi", // 德国包
    "Nadir Almanya Paketi", // 稀有德国包
    "İtalya Paketi", // 意大利包
    "Nadir İtalya Paketi", // 稀有意大利包
    "İspanya Paketi", // 西班牙包
    "Nadir İspanya Paketi", // 稀有西班牙包
    "Yunanistan Paketi", // 希腊包
    "Nadir Yunanistan Paketi", // 稀有希腊包
    "Rusya Paketi", // 俄罗斯包
    "Nadir Rusya Paketi", // 稀有俄罗斯包
    "ABD Paketi", // 美国包
    "Nadir ABD Paketi", // 稀有美国包
    "Meksika Paketi", // 墨西哥包
    "Nadir Meksika Paketi", // 稀有墨西哥包
    "Brezilya Paketi", // 巴西包
    "Nadir Brezilya Paketi", // 稀有巴西包
    "Peru Paketi", // 秘鲁包
    "Nadir Peru Paketi", // 稀有秘鲁包
    "Avustralya Paketi", // 澳大利亚包
    "Nadir Avustralya Paketi", // 稀有澳大利亚包
    "Kadim Çağ Paketi", // 远古包
    "Antik Çağ Paketi", // 古代包
    "Orta Çağ Paketi", // 中世纪包
    "Erken Modern Çağ Paketi", // 近代包
    "Modern Çağ Paketi", // 现代包
    "Süper Nadir Paket", // 超稀有包
    "Mega Nadir Paket", // 超大稀有包
    "Çocuk Paketi", // 儿童包
    "Gençlik Paketi", // 青年包
    "Yaşlılar Paketi", // 老人包
    "Kadınlar Paketi", // 女性包
    "Erkekler Paketi", // 男性包
    "Dahiler Paketi", // 天才包
    "Güzellik Paketi", // 美人包
    "Şans Paketi", // 幸运包
    "Güç Paketi", // 强壮包
    "Mutluluk Paketi", // 幸福包
    "Savaşçı Paketi", // 战士包
    "Paket Açıcı", // 开包
    "Koleksiyoncu", // 收藏
    "Seviye", // 等级
    "Tam Kadro", // 全家福
    "Dünya Gezgini", // 环游
    "Hemşeriler", // 同乡会
    "Zaman Yolcusu", // 穿越
    "Kadimler", // 上古
    "Çağdaşlar", // 同时代
    "Her Meslekten", // 百业
    "Uzun Ömürler", // 长寿
    "Asırlıklar", // 百岁
    "Beşik", // 襁褓
    "Çok Bilgili", // 博学
    "Çok Yetenekli", // 多才
    "Doğuştan Dahi", // 天纵
    "Zirve", // 极致
    "Her Yönüyle", // 六边形
    "Sağlam", // 强健
    "Parlak Zihinler", // 聪慧
    "Neşeli", // 喜乐
    "Ünlü", // 闻名
    "Güzel Yüzler", // 俊美
    "Şanslı", // 幸运
    "Tadımlık", // 尝鲜
    "Cömert", // 豪气
    "Altına Hücum", // 淘金
    "Gözü Keskin", // 识货
    "Çifte Sevinç", // 双喜
    "Şans Serisi", // 欧气
    "Kuraklık", // 非酋
    "Gece Kuşu", // 夜猫子
    "Erkenci", // 早起
    "Müdavim", // 常来
    "Pazar Müdavimi", // 常客
    "Titiz", // 挑剔
    "Geçmiş Yaşamlar", // 前世
    "Adaşlar", // 同名
    "Gözdeler", // 心头好
    "Destekçi", // 支持
    "Doğu Afrika", // 东非
    "Batı Asya", // 西亚
    "Güney Asya", // 南亚
    "Doğu Asya", // 东亚
    "Avrupa", // 欧洲
    "Kuzey Afrika", // 北非
    "Amerika kıtası", // 美洲
    "Güneydoğu Asya", // 东南亚
    "Okyanusya", // 大洋洲
    "Batı Afrika", // 西非
    "Sarı Nehir havzası", // 黄河流域
    "Yangtze havzası", // 长江流域
    "Guanzhong ovası", // 关中
    "Jianghuai bölgesi", // 江淮
    "Sichuan havzası", // 四川盆地
    "İnci Nehri havzası", // 珠江流域
    "Kuzey Akdeniz", // 地中海北岸
    "Balkanlar", // 巴尔干半岛
    "İtalya Yarımadası", // 意大利半岛
    "Ren havzası", // 莱茵河流域
    "İber Yarımadası", // 伊比利亚半岛
    "Orta Avrupa Ovası", // 中欧平原
    "Tuna havzası", // 多瑙河流域
    "Britanya Adaları", // 不列颠群岛
    "Doğu Avrupa Ovası", // 东欧平原
    "Hindiçin Yarımadası", // 中南半岛
    "Mekong havzası", // 湄公河流域
    "Malay Takımadaları", // 马来群岛
    "Nijer havzası", // 尼日尔河流域
    "Batı Afrika savanı", // 西非草原
    "Gine Körfezi kıyıları", // 几内亚湾沿岸
    "Japon Adaları", // 日本列岛
    "İndus vadisi", // 印度河流域
    "Ganj ovası", // 恒河平原
    "Dekken Platosu", // 德干高原
    "Güney Hindistan kıyıları", // 南印度沿岸
    "Güney Dekken", // 德干高原南缘
    "İran Platosu", // 伊朗高原
    "Mezopotamya", // 两河流域
    "Anadolu", // 安纳托利亚
    "Levant", // 黎凡特
    "Arap Yarımadası", // 阿拉伯半岛
    "Nil vadisi", // 尼罗河流域
    "Mağrip", // 马格里布
    "Doğu Afrika kıyıları", // 东非沿岸
    "Afrika Büyük Gölleri", // 东非大湖区
    "Doğu Afrika yaylaları", // 东非高原
    "Orta Amerika", // 中美洲
    "And Dağları", // 安第斯山地
    "Kuzey Amerika", // 北美大陆
    "Meksika Platosu", // 墨西哥高原
    "Karayip kıyıları", // 加勒比海沿岸
    "Güney Amerika'nın Atlantik kıyıları", // 南美大西洋沿岸
    "Kuzey Amerika'nın doğu kıyısı", // 北美东岸
    "Kuzey Amerika içleri", // 北美内陆
    "Kuzey Amerika'nın batı kıyısı", // 北美西岸
    "Doğu Avustralya", // 澳洲东岸
    "Polinezya adaları", // 波利尼西亚群岛
    "Güney Pasifik kıyıları", // 南太平洋沿岸
    "Kore Yarımadası", // 朝鲜半岛
    "Fransa", // 法兰西
    "Filipin Adaları", // 菲律宾群岛
    "Mısır", // 埃及
    "Çin", // 中国
    "Yunanistan", // 希腊
    "İran", // 伊朗
    "Hindistan", // 印度
    "İtalya", // 意大利
    "Fransa", // 法国
    "İspanya", // 西班牙
    "Hırvatistan", // 克罗地亚
    "Ermenistan", // 亚美尼亚
    "İrlanda", // 爱尔兰
    "Kuzey Makedonya", // 北马其顿
    "Japonya", // 日本
    "Özbekistan", // 乌兹别克斯坦
    "Kazakistan", // 哈萨克斯坦
    "Silla", // 新罗
    "Goryeo", // 高丽
    "Kiev Rus'u", // 基辅罗斯
    "İzlanda", // 冰岛
    "Danimarka", // 丹麦
    "Norveç", // 挪威
    "Đại Việt", // 大越
    "Kutsal Roma İmparatorluğu", // 神圣罗马帝国
    "Azerbaycan", // 阿塞拜疆
    "Gürcistan", // 格鲁吉亚
    "Moğolistan", // 蒙古
    "Portekiz", // 葡萄牙
    "Suriye", // 叙利亚
    "Etiyopya", // 埃塞俄比亚
    "İsveç", // 瑞典
    "Fas", // 摩洛哥
    "Rusya", // 俄罗斯
    "Tunus", // 突尼斯
    "Çekya", // 捷克
    "Belçika", // 比利时
    "Joseon", // 朝鲜王朝
    "Arnavutluk", // 阿尔巴尼亚
    "Macaristan", // 匈牙利
    "Polonya", // 波兰
    "İsviçre", // 瑞士
    "Osmanlı İmparatorluğu", // 奥斯曼帝国
    "Bosna-Hersek", // 波斯尼亚和黑塞哥维那
    "Hollanda", // 荷兰
    "Peru", // 秘鲁
    "Avusturya", // 奥地利
    "Ukrayna", // 乌克兰
    "Birleşik Krallık", // 英国
    "Brezilya", // 巴西
    "Arjantin", // 阿根廷
    "Amerika Birleşik Devletleri", // 美国
    "Şili", // 智利
    "Singapur", // 新加坡
    "Venezuela", // 委内瑞拉
    "Siyam", // 暹罗
    "Meksika", // 墨西哥
    "Küba", // 古巴
    "Bulgaristan", // 保加利亚
    "Sırbistan", // 塞尔维亚
    "Filipinler", // 菲律宾
    "Finlandiya", // 芬兰
    "Vietnam", // 越南
    "Almanya", // 德国
    "Yeni Zelanda", // 新西兰
    "Kırgızistan", // 吉尔吉斯斯坦
    "Kanada", // 加拿大
    "Filistin", // 巴勒斯坦
    "Letonya", // 拉脱维亚
    "Litvanya", // 立陶宛
    "Kore İmparatorluğu", // 大韩帝国
    "Karadağ", // 黑山
    "Nepal", // 尼泊尔
    "Güney Afrika", // 南非
    "Myanmar", // 缅甸
    "El Salvador", // 萨尔瓦多
    "Romanya", // 罗马尼亚
    "Gine-Bissau", // 几内亚比绍
    "Kamboçya", // 柬埔寨
    "Kolombiya", // 哥伦比亚
    "Lübnan", // 黎巴嫩
    "Mozambik", // 莫桑比克
    "Irak", // 伊拉克
    "Yeşil Burun Adaları", // 佛得角
    "Jamaika", // 牙买加
    "Pakistan", // 巴基斯坦
    "Kenya", // 肯尼亚
    "Mimar", // 建筑师
    "Kral", // 国王
    "Firavun", // 法老
    "Qi veziri", // 齐国国相
    "Şair", // 女诗人
    "Kanun koyucu", // 立法者
    "Filozof", // 哲学家
    "Masalcı", // 寓言家
    "Caynizm öğretmeni", // 耆那教祖师
    "Taoizmin kurucusu", // 道家奠基人
    "Dinî lider", // 宗教领袖
    "Konfüçyüsçülüğün kurucusu", // 儒家奠基人
    "General", // 将军
    "Askerî stratejist", // 军事家
    "Devlet adamı", // 政治家
    "Tragedya yazarı", // 悲剧作家
    "Sofist", // 智者派哲学家
    "Tarihçi", // 历史学家
    "Heykeltıraş", // 雕刻家
    "Mohizmin kurucusu", // 墨家奠基人
    "Tıbbın babası", // 医学之父
    "Komedi yazarı", // 喜剧作家
    "Teb generali", // 底比斯将军
    "Kinik filozof", // 犬儒派哲学家
    "Qin reformcusu", // 秦国变法者
    "Hatip", // 演说家
    "Başvezir", // 宰相
    "Konfüçyüsçülüğün ikinci bilgesi", // 儒家亚圣
    "Botaniğin babası", // 植物学之父
    "Taocu düşünür", // 道家思想家
    "Hükümdar", // 君主
    "Chu şairi", // 楚国诗人
    "Matematikçi", // 数学家
    "Gökbilimci", // 天文学家
    "Konfüçyüsçü düşünür", // 儒家思想家
    "Qin başveziri", // 秦国相邦
    "Legalist düşünür", // 法家思想家
    "Başvezir", // 丞相
    "Coğrafyacı", // 地理学家
    "İmparator", // 皇帝
    "Kurucu başvezir", // 开国丞相
    "Akha Birliği generali", // 亚该亚同盟将军
    "Batı Chu'nun hegemon kralı", // 西楚霸王
    "Konfüçyüsçü bilgin", // 儒学家
    "Diplomat", // 外交家
    "Halk tribünü", // 保民官
    "Tarihçi", // 史学家
    "Komutan", // 将领
    "Diktatör", // 独裁官
    "Haham", // 拉比
    "Senatör", // 元老
    "Galya kabile reisi", // 高卢部落首领
    "Octavianus'un danışmanı", // 屋大维的谋臣
    "Şair", // 诗人
    "Kraliçe", // 女王
    "Praetoryen muhafız komutanı", // 禁卫军长官
    "Germen kabile reisi", // 日耳曼部落首领
    "Stoacı filozof", // 斯多葛派哲学家
    "On İki Havari'nin başı", // 十二使徒之首
    "Havari", // 使徒
    "Düşünür", // 思想家
    "Yahudi tarihçi", // 犹太历史学家
    "Tarihçi", // 女史学家
    "Biyografi yazarı", // 传记作家
    "Kâğıt yapımının öncüsü", // 造纸术改进者
    "Yazar", // 作家
    "Hekim", // 医学家
    "Lyon piskoposu", // 里昂主教
    "Ünlü hekim", // 名医
    "Wei kralı", // 魏王
    "Hukukçu", // 法学家
    "Jian'an şairi", // 建安诗人
    "Yeni Platoncu filozof", // 新柏拉图主义哲学家
    "Piskopos", // 主教
    "Manastır hayatının babası", // 隐修之父
    "Ermeni Kilisesi'nin babası", // 亚美尼亚教会之父
    "Myra piskoposu", // 米拉主教
    "İskenderiye piskoposu", // 亚历山大主教
    "Hattat", // 书法家
    "Augustinus'un annesi", // 奥古斯丁之母
    "Saygın keşiş", // 高僧
    "Milano piskoposu", // 米兰主教
    "Ressam", // 画家
    "Budist metin çevirmeni", // 佛经翻译家
    "İncil'in Latince çevirmeni", // 圣经拉丁文译者
    "Konstantinopolis başpiskoposu", // 君士坦丁堡大主教
    "İlahiyatçı", // 神学家
    "Batı Roma generali", // 西罗马将军
    "İskenderiye patriği", // 亚历山大牧首
    "Koruyucu aziz", // 主保圣人
    "Papa", // 罗马教皇
    "Hun kralı", // 匈人王
    "Güney Hanedanları matematikçisi", // 南朝数学家
    "Azize", // 女圣人
    "Bizans generali", // 拜占庭将军
    "Ostrogot Krallığı bakanı", // 东哥特王国大臣
    "Bizans hukukçusu", // 拜占庭法学家
    "Bizans tarihçisi", // 拜占庭历史学家
    "Misyoner", // 传教士
    "Arap şair", // 阿拉伯女诗人
    "Açık sözlü vezir", // 谏臣
    "Tang dönemi hekim ve eczacısı", // 唐代医药学家
    "Halife", // 哈里发
    "Tang dönemi Budist keşişi", // 唐代高僧
    "Taika Reformu'nun önderi", // 大化改新功臣
    "Vali", // 总督
    "Wu Zhou başveziri", // 武周宰相
    "Chan Budizminin Altıncı Patriği", // 禅宗六祖
    "Saray hanımı", // 女官
    "Germenlerin havarisi", // 日耳曼人的使徒
    "Tang dönemi gökbilimcisi", // 唐代天文学家
    "Frank saray nazırı", // 法兰克宫相
    "Japonya'ya giden keşiş", // 东渡日本高僧
    "Tang dönemi şairi", // 唐代诗人
    "Altıncı Şii imamı", // 什叶派第六任伊玛目
    "Tang dönemi hattatı", // 唐代书法家
    "Sufi ermiş", // 苏菲派女圣徒
    "Abbasi Devrimi'nin önderi", // 阿拔斯革命领袖
    "İmparator Xuanzong'un cariyesi", // 唐玄宗贵妃
    "Simyacı", // 炼金术士
    "Arap şair", // 阿拉伯诗人
    "Vezir", // 维齐尔
    "Cebirin babası", // 代数学之父
    "Vedanta filozofu", // 吠檀多哲学家
    "Arap müzisyen", // 阿拉伯音乐家
    "İsyan önderi", // 起义领袖
    "Arap filozof", // 阿拉伯哲学家
    "Hadis âlimi", // 圣训学家
    "Slavların havarisi", // 斯拉夫人的使徒
    "Heian dönemi şairi", // 平安时代女歌人
    "Heian dönemi Sağ Bakanı", // 平安时代右大臣
    "Sufi mistik", // 苏菲派神秘主义者
    "İslam filozofu", // 伊斯兰哲学家
    "Arap tarihçi", // 阿拉伯历史学家
    "Cerrah", // 外科医生
    "Büyük prens", // 大公
    "Optiğin öncüsü", // 光学家
    "Heian dönemi yazarı", // 平安时代女作家
    "Viking kâşif", // 维京探险家
    "Hareketli harfin mucidi", // 活字印刷发明者
    "Ünlü devlet adamı", // 名臣
    "Yeni Konfüçyüsçü filozof", // 理学家
    "Selçuklu veziri", // 塞尔柱帝国宰相
    "Bilim insanı", // 科学家
    "Skolastik filozof", // 经院哲学家
    "Edebiyatçı", // 文学家
    "Yahudi şerhçi", // 犹太经典注释家
    "Kraliyet bakanı", // 王室重臣
    "Song dönemi ci şairi", // 宋代女词人
    "Sistersiyen başrahibi", // 熙笃会修道院长
    "Benedikten başrahibe", // 本笃会女修道院长
    "Canterbury başpiskoposu", // 坎特伯雷大主教
    "Makine mühendisi", // 机械工程师
    "Sudan", // 苏丹
    "Yahudi filozof", // 犹太哲学家
    "Zihin okulu filozofu", // 心学家
    "Sufi ermiş", // 苏菲派圣徒
    "Quanzhen okulunun başı", // 全真教掌教
    "Heian dönemi savaşçısı", // 平安时代武将
    "Gürcü şair", // 格鲁吉亚诗人
    "Büyük Han", // 大汗
    "Baş yargıç", // 首席政法官
    "İzlandalı tarihçi", // 冰岛史学家
    "Sekreterya başı", // 中书令
    "Fransisken rahip", // 方济各会修士
    "Arap biyografi yazarı", // 阿拉伯传记史家
    "Etiyopyalı aziz", // 埃塞俄比亚圣徒
    "Yuan dönemi gökbilimcisi", // 元代天文学家
    "İlhanlı veziri", // 伊儿汗国宰相
    "Gezgin", // 旅行家
    "Yuan dönemi ressam ve hattatı", // 元代书画家
    "Saray bakanı", // 宫廷大臣
    "Mühür nazırı", // 掌玺大臣
    "Majapahit başveziri", // 满者伯夷宰相
    "Kamakura dönemi savaşçısı", // 镰仓时代武将
    "Faslı gezgin", // 摩洛哥旅行家
    "Kurucu devlet adamı", // 开国功臣
    "Başrahip", // 修道院长
    "Başkomutan", // 统帅
    "Paralı asker komutanı", // 雇佣兵队长
    "Reform öncüsü", // 宗教改革先驱
    "Veliaht", // 王储
    "Yuan sonu ve Ming başı romancısı", // 元末明初小说家
    "Tarih filozofu", // 历史哲学家
    "Dominiken rahibe", // 多明我会修女
    "Korsan", // 海盗
    "Baş devlet danışmanı", // 领议政
    "Nō ustası", // 能乐大师
    "Yazar", // 女作家
    "Ming dönemi denizcisi", // 明代航海家
    "Bohemyalı reformcu", // 波希米亚宗教改革家
    "Sonraki Lê'nin kurucu devlet adamı", // 后黎朝开国功臣
    "Heykeltıraş", // 雕塑家
    "Hollandalı ressam", // 尼德兰画家
    "Kastilya konstablı", // 卡斯蒂利亚总管
    "Savaş bakanı", // 兵部尚书
    "Matbaanın mucidi", // 印刷术发明者
    "Naip", // 摄政
    "Askerî lider", // 军事领袖
    "Muromachi dönemi ressam keşiş", // 室町时代画僧
    "Baş engizisyoncu", // 大裁判官
    "Maliye bakanı", // 财政大臣
    "Denizci", // 航海家
    "Dominiken rahip", // 多明我会修士
    "Floransalı güzel", // 佛罗伦萨美人
    "Bankacı", // 银行家
    "Hümanist", // 人文主义者
    "Siyaset felsefecisi", // 政治哲学家
    "Ming dönemi ressamı", // 明代画家
    "Ming dönemi zihin okulu filozofu", // 明代心学家
    "Lord Şansölye", // 大法官
    "Aziz", // 圣人
    "Şövalye", // 骑士
    "Reform'un başlatıcısı", // 宗教改革发起者
    "Reformcu", // 宗教改革家
    "VIII. Henry'nin başbakanı", // 亨利八世首席大臣
    "Hindu ermiş", // 印度教圣人
    "Köylü Savaşı önderi", // 农民战争领袖
    "Osmanlı mimarı", // 奥斯曼建筑师
    "Kâşif", // 探险家
    "İncil'in İngilizce çevirmeni", // 英文圣经译者
    "Osmanlı sadrazamı", // 奥斯曼大维齐尔
    "Babür saray müzisyeni", // 莫卧儿宫廷乐师
    "Ming dönemi romancısı", // 明代小说家
    "Ressam", // 女画家
    "Cizvit misyoner", // 耶稣会传教士
    "Haritacı", // 地图学家
    "Dürüst memur", // 清官
    "Anatomist", // 解剖学家
    "Karmelit reformcusu", // 加尔默罗会改革者
    "Ming dönemi hekim ve eczacısı", // 明代医药学家
    "Daimyo", // 大名
    "Besteci", // 作曲家
    "Kıdemli büyük sekreter", // 内阁首辅
    "Ming dönemi düşünürü", // 明代思想家
    "Ekber Şah'ın veziri", // 阿克巴大臣
    "Korsan", // 女海盗
    "Çar", // 沙皇
    "Devlet bakanı", // 国务大臣
    "Stadhouder", // 执政
    "İmparatorluk naibi", // 关白
    "II. Felipe'nin devlet sekreteri", // 腓力二世国务秘书
    "Karmelit rahip", // 加尔默罗会修士
    "Fizikçi", // 物理学家
    "Deniz kuvvetleri komutanı", // 水军统制使
    "Logaritmanın mucidi", // 对数发明者
    "Bakan", // 大臣
    "Baş yargıç", // 首席大法官
    "Çin'e giden Cizvit misyoner", // 耶稣会来华传教士
    "Saray gözdesi", // 宠臣
    "Ming dönemi bilim insanı", // 明代科学家
    "Oyun yazarı", // 剧作家
    "Minyatür ressamı", // 细密画家
    "Şah", // 沙阿
    "Komutan", // 女将
    "Flaman ressam", // 佛兰德斯画家
    "Kan dolaşımının kâşifi", // 血液循环发现者
    "Parlamento lideri", // 议会领袖
    "Kılıç ustası", // 剑术家
    "XIII. Louis'nin başbakanı", // 路易十三首席大臣
    "Amerika'nın ilk azizesi", // 美洲首位圣女
    "Başbakan", // 首席大臣
    "Ming dönemi coğrafyacısı", // 明代地理学家
    "Buckingham Dükü", // 白金汉公爵
    "Strafford Kontu", // 斯特拉福德伯爵
    "Kazak hatmanı", // 哥萨克盖特曼
    "Parlamento yanlılarının lideri", // 议会派领袖
    "Powhatan prensesi", // 波瓦坦部落公主
    "Amiral", // 上将
    "Lord Koruyucu", // 护国公
    "Mareşal", // 元帅
    "Ming-Qing geçişi düşünürü", // 明末清初思想家
    "Parlamento ordusu başkomutanı", // 议会军总司令
    "Maliye genel denetçisi", // 财政总监
    "Fabl şairi", // 寓言诗人
    "Büyük pensionaris", // 大议长
    "Mektup yazarı", // 书信作家
    "Kimyager", // 化学家
    "Masal yazarı", // 童话作家
    "Mikrobiyolojinin babası", // 微生物学之父
    "Galli korsan", // 威尔士海盗
    "Wasan matematikçisi", // 和算数学家
    "Edo dönemi haiku şairi", // 江户时代俳句诗人
    "Oyuncu", // 女演员
    "Onuncu Sih gurusu", // 锡克教第十代古鲁
    "İktisatçı", // 经济学家
    "Başbakan", // 首相
    "Alman asıllı İngiliz besteci", // 英籍德国作曲家
    "Aydınlanma düşünürü", // 启蒙思想家
    "Kurucu baba", // 开国元勋
    "Botanikçi", // 植物学家
    "Doğa bilimci", // 博物学家
    "İmparatoriçe", // 女皇
    "Ermeni âşık", // 亚美尼亚吟游诗人
    "Qing dönemi romancısı", // 清代小说家
    "Dışişleri bakanı", // 外交大臣
    "Fransa kralının metresi", // 法王情妇
    "İktisadın babası", // 经济学之父
    "Maceracı", // 冒险家
    "Radikal politikacı", // 激进派政治家
    "Jeolojinin babası", // 地质学之父
    "Baş devlet sekreteri", // 首席国务大臣
    "Kokugaku bilgini", // 国学家
    "Cumhurbaşkanı", // 总统
    "Buhar makinesinin öncüsü", // 蒸汽机改良者
    "Virginia valisi", // 弗吉尼亚州州长
    "Başkan", // 主席
    "Devrimci düşünür", // 革命思想家
    "Danışma meclisi üyesi", // 枢密大臣
    "II. Katerina'nın gözdesi", // 叶卡捷琳娜二世宠臣
    "Maratha veziri", // 马拉塔帝国大臣
    "Devrimci", // 革命家
    "Modern kimyanın babası", // 近代化学之父
    "Kölelik karşıtı yazar", // 废奴主义作家
    "İlk baş yargıç", // 首任首席大法官
    "Bağımsızlık öncüsü", // 独立先驱
    "Faydacı filozof", // 功利主义哲学家
    "Feminist yazar", // 女权作家
    "İmmünolojinin babası", // 免疫学之父
    "Güçlü vezir", // 权臣
    "Ukiyo-e sanatçısı", // 浮世绘画家
    "Jirondenlerin lideri", // 吉伦特派领袖
    "İlk hazine bakanı", // 首任财政部长
    "Başkan yardımcısı", // 副总统
    "Reformcu", // 改革家
    "Jakobenlerin lideri", // 雅各宾派领袖
    "Korgeneral", // 中将
    "Feminist filozof", // 女权主义哲学家
    "Polis bakanı", // 警务大臣
    "Kölelik karşıtı hareketin lideri", // 废奴运动领袖
    "Devrimci gazeteci", // 革命记者
    "Bağımsızlığın babası", // 独立之父
    "Sosyete hanımı", // 名媛
    "Çırçır makinesinin mucidi", // 轧棉机发明者
    "Shawnee lideri", // 肖尼族领袖
    "Bağımsızlık kahramanı", // 独立运动女英雄
    "Paleontolog", // 古生物学家
    "Komutan", // 指挥官
    "Qing dönemi korsanı", // 清代女海盗
    "Kurtarıcı", // 解放者
    "Dışişleri bakanı", // 国务卿
    "Yüce yönetici", // 最高执政官
    "Cezaevi reformcusu", // 监狱改革家
    "Latin Amerika bağımsızlık savaşı kahramanı", // 拉美独立战争女将
    "Demiryollarının babası", // 铁路之父
    "Modern Singapur'un kurucusu", // 新加坡开埠者
    "Kemancı", // 小提琴家
    "Büyük Kolombiya devlet başkanı", // 大哥伦比亚总统
    "Halk masalı derleyicisi", // 童话搜集者
    "İmparatorluk komiseri", // 钦差大臣
    "Yerli Amerikalı rehber", // 印第安女向导
    "Telgrafın mucidi", // 电报发明者
    "Bilgisayar öncüsü", // 计算机先驱
    "Dekabrist lider", // 十二月党人领袖
    "Bolivya devlet başkanı", // 玻利维亚总统
    "Kölelik karşıtı", // 废奴主义者
    "Jeolog", // 地质学家
    "Urduca şair", // 乌尔都语诗人
    "Pozitivizmin kurucusu", // 实证主义奠基人
    "Genelkurmay başkanı", // 总参谋长
    "Kardinal", // 枢机主教
    "Mormon lider", // 摩门教领袖
    "Naip başkan", // 摄政总统
    "Balerin", // 芭蕾舞演员
    "Siyasi düşünür", // 政治思想家
    "Besteci", // 女作曲家
    "Mühendis", // 工程师
    "Kaçar sadrazamı", // 恺加王朝宰相
    "Konfederasyon başkomutanı", // 邦联军总司令
    "Turizmin öncüsü", // 旅游业先驱
    "Braille alfabesinin mucidi", // 盲文发明者
    "Anarşist düşünür", // 无政府主义思想家
    "Seine valisi", // 塞纳省省长
    "İlk Afrikalı Anglikan piskopos", // 首位非洲裔圣公会主教
    "Liberal politikacı", // 自由党政治家
    "Sanayici", // 实业家
    "Varoluşçuluğun babası", // 存在主义之父
    "Fizyolog", // 生理学家
    "Göksel Kral", // 天王
    "Ukraynalı şair", // 乌克兰诗人
    "Tairō", // 大老
    "Kadın doğum uzmanı", // 产科医生
    "Piyanist", // 女钢琴家
    "Kadın hakları savunucusu", // 女权运动者
    "Hemşireliğin öncüsü", // 护理先驱
    "Soprano", // 女高音歌唱家
    "Deri ürünleri tasarımcısı", // 皮具设计师
    "Patolog", // 病理学家
    "Arkeolog", // 考古学家
    "Genetiğin babası", // 遗传学之父
    "Mikrobiyolog", // 微生物学家
    "İşçi hareketi lideri", // 工人运动领袖
    "Biyolog", // 生物学家
    "Ulusal hareketin kıdemlisi", // 民族运动元老
    "Kutsal Sinod başsavcısı", // 至圣主教公会总监
    "Kızılhaç'ın kurucusu", // 红十字会创办人
    "Apaçi savaş lideri", // 阿帕奇战争领袖
    "Paris Komünü savaşçısı", // 巴黎公社女战士
    "Bakumatsu aktivisti", // 幕末志士
    "Meiji Restorasyonu'nun Üç Büyüğünden biri", // 明治维新三杰
    "Toplum reformcusu", // 女社会改革家
    "Kâşif", // 女探险家
    "Epidemiyolog", // 流行病学家
    "Çelik kralı", // 钢铁大王
    "İmparatoriçe Ana", // 太后
    "Sömürgeler bakanı", // 殖民地大臣
    "Fizikokimyacı", // 物理化学家
    "Petrol kralı", // 石油大亨
    "Pragmatist filozof", // 实用主义哲学家
    "Sosyal Demokrat lider", // 社民党领袖
    "Lakota savaş lideri", // 拉科塔战争领袖
    "Aşanti direnişi lideri", // 阿散蒂抗英领袖
    "Yüksek Mahkeme yargıcı", // 最高法院大法官
    "Başbakan", // 总理
    "İlk aziz", // 首位圣人
    "Bakteriyolog", // 细菌学家
    "Lourdes azizesi", // 卢尔德圣女
    "Dışişleri bakanı", // 外务大臣
    "Otomobilin mucidi", // 汽车发明者
    "Dışişleri bakanı", // 外交部长
    "Özerklik hareketi lideri", // 自治运动领袖
    "Mucit", // 发明家
    "Telefonun mucidi", // 电话发明者
    "Gazete yayıncısı", // 报业家
    "Mantıkçı", // 逻辑学家
    "Aydınlanma Partisi lideri", // 开化派领袖
    "Sinirbilimci", // 神经科学家
    "Japonya imparatoru", // 天皇
    "Avusturya-Macaristan genelkurmay başkanı", // 奥匈总参谋长
    "Bağımsızlık hareketi lideri", // 独立运动领袖
    "Narodnaya Volya devrimcisi", // 民意党人
    "İmmünolog", // 免疫学家
    "Vichy Fransası devlet başkanı", // 维希法国元首
    "Psikanalizin kurucusu", // 精神分析学奠基人
    "Ulusal hareket lideri", // 民族运动领袖
    "İşçi Partisi'nin kurucusu", // 工党缔造者
    "Uluslararası kadın hareketi lideri", // 国际妇女运动领袖
    "Uzay uçuşunun babası", // 航天之父
    "Yüz Gün Reformu'nun lideri", // 戊戌变法领袖
    "Dizel motorunun mucidi", // 柴油机发明者
    "Sosyolog", // 社会学家
    "Libya direnişinin lideri", // 利比亚抗意领袖
    "Fenomenolojinin kurucusu", // 现象学奠基人
    "Sosyalist lider", // 社会党领袖
    "Cumhurbaşkanı", // 大总统
    "Siyonizmin kurucusu", // 锡安主义奠基人
    "Generalissimo", // 特级上将
    "Judonun kurucusu", // 柔道奠基人
    "Demiryolu mühendisi", // 铁路工程师
    "Sinema öncüsü", // 电影先驱
    "Gürcü ressam", // 格鲁吉亚画家
    "Hindu reformcu", // 印度教改革家
    "Otomobil kralı", // 汽车大王
    "Modern ressam", // 现代画家
    "Tarım kimyageri", // 农业化学家
    "Ulusal Demokrat lider", // 民族民主党领袖
    "Milliyetçi", // 民族主义者
    "Heykeltıraş", // 女雕塑家
    "Yüz Gün Reformu'nun Altı Beyefendisinden biri", // 戊戌六君子
    "Kongre Partisi lideri", // 国大党领袖
    "Çocuk kitabı yazarı", // 童书作家
    "Genetikçi", // 遗传学家
    "Geçici cumhurbaşkanı", // 临时大总统
    "Orkestra şefi", // 指挥家
    "Uçağın mucidi", // 飞机发明者
    "Baskı sanatçısı", // 女版画家
    "Devlet başkanı", // 国家元首
    "Mistik", // 神秘主义者
    "Sovyet eğitimci", // 苏联教育家
    "Ermeni besteci", // 亚美尼亚作曲家
    "Sovyet lider", // 苏俄领导人
    "Ukraynalı şair", // 乌克兰女诗人
    "Komünist Parti'nin kurucusu", // 共产党缔造者
    "Diplomat", // 女外交家
    "Sovyet dışişleri halk komiseri", // 苏俄外交人民委员
    "Karmelit rahibe", // 加尔默罗会修女
    "Tenor", // 男高音歌唱家
    "Havacılık öncüsü", // 航空先驱
    "Radyonun mucidi", // 无线电发明者
    "Milliyetçi lider", // 民族主义领袖
    "Psikolog", // 心理学家
    "Başbakan yardımcısı", // 副总理
    "Geç Qing dönemi devrimcisi", // 清末女革命家
    "Dışişleri halk komiseri", // 外交人民委员
    "Dansçı", // 舞女
    "Çellist", // 大提琴家
    "Merkez bankası başkanı", // 国家银行行长
    "Devrim lideri", // 革命领袖
    "Nükleer fizikçi", // 核物理学家
    "Lider", // 领导人
    "Endonezya kadın hakları öncüsü", // 印尼女权先驱
    "Parlamentoya giren ilk kadın", // 首位女议员
    "Bağımsızlık aktivisti", // 独立运动家
    "Hindu bilge", // 印度教圣者
    "Beş yıldızlı general", // 五星上将
    "Çalışma bakanı", // 劳工部长
    "Hintçe yazar", // 印地语作家
    "Jeofizikçi", // 地球物理学家
    "Girişimci", // 企业家
    "Geçici hükümet başkanı", // 临时政府总理
    "Penisilinin kâşifi", // 青霉素发现者
    "Modern yazar", // 现代文学家
    "Hava mareşali", // 空军上将
    "Roket mühendisi", // 火箭工程师
    "Lübnanlı şair", // 黎巴嫩诗人
    "Almanca yazan yazar", // 德语作家
    "Moda tasarımcısı", // 时装设计师
    "BM büyükelçisi", // 驻联合国代表
    "Azerbaycanlı besteci", // 阿塞拜疆作曲家
    "Leningrad parti sekreteri", // 列宁格勒州委书记
    "Dağcı", // 登山家
    "Ağır sanayi halk komiseri", // 重工业人民委员
    "Halk Kurtuluş Ordusu başkomutanı", // 人民解放军总司令
    "Piyanist", // 钢琴家
    "Kapuçin rahip", // 嘉布遣会修士
    "Sanatçı", // 艺术家
    "Feminist politikacı", // 女权政治家
    "General", // 大将
    "İngiliz-Amerikan şair", // 英美诗人
    "Kuramcı", // 理论家
    "Avrupa Birliği'nin babası", // 欧洲联盟之父
    "Ukrayna devrimci ordusu lideri", // 乌克兰革命军领袖
    "Devlet başkanı", // 元首
    "Komedyen", // 喜剧演员
    "Polisiye romancısı", // 推理小说家
    "Tango şarkıcısı", // 探戈歌手
    "Film yönetmeni", // 电影导演
    "Marksist filozof", // 马克思主义哲学家
    "Anayasanın babası", // 宪法之父
    "İnsülinin kâşifi", // 胰岛素发现者
    "Satranç oyuncusu", // 国际象棋棋手
    "Gitarist", // 吉他演奏家
    "Çetnik lideri", // 切特尼克领袖
    "Wing Chun büyük ustası", // 咏春拳宗师
    "Fransisken rahip", // 方济各会神父
    "Nazi Partisi lider yardımcısı", // 纳粹党副元首
    "Pekin operası sanatçısı", // 京剧表演艺术家
    "Panasonic'in kurucusu", // 松下电器创办人
    "Sibernetiğin babası", // 控制论之父
    "Diplomat", // 外交官
    "FBI direktörü", // 联邦调查局局长
    "Beyzbol oyuncusu", // 棒球运动员
    "Komünist lider", // 共产党领袖
    "İdeoloji sorumlusu", // 意识形态主管
    "İlk BM genel sekreteri", // 首任联合国秘书长
    "Faşist lider", // 法西斯联盟领袖
    "Uzun mesafe koşucusu", // 长跑运动员
    "Endonezya ulusal kahramanı", // 印尼民族英雄
    "Pilot", // 女飞行员
    "Kudüs büyük müftüsü", // 耶路撒冷大穆夫提
    "Keşiş", // 僧人
    "Sağlık bakanı", // 卫生大臣
    "Devlet Konseyi başbakanı", // 国务院总理
    "Cezayirli milliyetçi", // 阿尔及利亚民族主义者
    "Baskı sanatçısı", // 版画家
    "Şarkıcı", // 女歌唱家
    "Modern yazar", // 现代作家
    "İçişleri halk komiseri", // 内务人民委员
    "Caz müzisyeni", // 爵士音乐家
    "Rus asıllı Amerikalı yazar", // 俄裔美国作家
    "Bangladeş'in ulusal şairi", // 孟加拉国民诗人
    "Tenisçi", // 女网球运动员
    "Direniş lideri", // 抵抗运动领袖
    "Kuramsal fizikçi", // 理论物理学家
    "Nijeryalı kadın hakları aktivisti", // 尼日利亚女权活动家
    "SS Reichsführer'i", // 党卫队全国领袖
    "Animasyon yapımcısı", // 动画制片人
    "Pilot", // 飞行员
    "Bilim felsefecisi", // 科学哲学家
    "Yönetmen", // 女导演
    "Tümgeneral", // 少将
    "Kürt lider", // 库尔德领袖
    "Paleoantropolog", // 古人类学家
    "Suriye Sosyal Milliyetçi Partisi'nin kurucusu", // 叙利亚社会民族党缔造者
    "Üst düzey SS subayı", // 党卫队高级官员
    "Atom bombasının babası", // 原子弹之父
    "Mimarlık bilgini", // 建筑学家
    "Dinî lider", // 最高领导人
    "Sağlık bakanı", // 卫生部长
    "Varoluşçu filozof", // 存在主义哲学家
    "Modern besteci", // 现代作曲家
    "BM genel sekreteri", // 联合国秘书长
    "Hokey oyuncusu", // 曲棍球运动员
    "Lutheran papaz", // 路德宗牧师
    "Honda'nın kurucusu", // 本田公司创办人
    "Bilgisayar bilimci", // 计算机科学家
    "Manga sanatçısı", // 漫画家
    "Oyuncu", // 演员
    "Deniz biyoloğu", // 海洋生物学家
    "Avrupa federalisti", // 欧洲联邦主义者
    "Albay", // 上校
    "Analitik filozof", // 分析哲学家
    "Kozmetik girişimcisi", // 化妆品企业家
    "Senatör", // 参议员
    "Nijeryalı politikacı", // 尼日利亚政治家
    "Nörobiyolog", // 神经生物学家
    "Gana devlet başkanı", // 加纳总统
    "Caz gitaristi", // 爵士吉他手
    "Baas Partisi'nin kurucusu", // 复兴党缔造者
    "İnsani yardım öncüsü", // 人道主义者
    "Sessiz film oyuncusu", // 默片女演员
    "Okyanus kâşifi", // 海洋探险家
    "Astrofizikçi", // 天体物理学家
    "Halk Ordusu generali", // 人民军大将
    "Çocuk doktoru", // 儿科医生
    "Uzay bilimci", // 航天科学家
    "Deneysel fizikçi", // 实验物理学家
    "Bilgisayar biliminin babası", // 计算机科学之父
    "Muhafazakâr politikacı", // 保守党政治家
    "Suriyeli şarkıcı", // 叙利亚女歌手
    "Maratoncu", // 马拉松运动员
    "Sivil haklar aktivisti", // 民权运动者
    "Atlet", // 田径运动员
    "Direniş kuryesi", // 地下信使
    "Şerpa dağcı", // 夏尔巴登山家
    "Virolog", // 病毒学家
    "Bağımsızlık lideri", // 独立领袖
    "Futbolcu", // 足球运动员
    "Caz şarkıcısı", // 女爵士歌手
    "Şarkıcı", // 歌手
    "Şarkıcı", // 女歌手
    "Bilgi kuramının babası", // 信息论之父
    "Moleküler biyolog", // 分子生物学家
    "Çin asıllı Amerikalı mimar", // 华裔美国建筑师
    "Nijeryalı sanatçı", // 尼日利亚艺术家
    "San Salvador başpiskoposu", // 圣萨尔瓦多大主教
    "Xiangsheng ustası", // 相声大师
    "Lübnanlı Dürzi lider", // 黎巴嫩德鲁兹派领袖
    "Atlet", // 女田径运动员
    "Uzay matematikçisi", // 航天数学家
    "Evanjelist vaiz", // 福音布道家
    "First lady", // 第一夫人
    "Bisikletçi", // 自行车运动员
    "Bangladeş cumhurbaşkanı", // 孟加拉国总统
    "Sitar sanatçısı", // 西塔琴演奏家
    "Çin Cumhuriyeti dönemi şarkı yıldızı", // 民国女歌星
    "Modern yazar", // 现代女作家
    "Mau Mau lideri", // 茅茅起义领袖
    "Nazi karşıtı aktivist", // 反纳粹活动家
    "Tanzanya cumhurbaşkanı", // 坦桑尼亚总统
    "Komünist Parti genel sekreteri", // 共产党总书记
    "Uganda başpiskoposu", // 乌干达大主教
    "Senegalli film yönetmeni", // 塞内加尔导演
    "Suriyeli şair", // 叙利亚诗人
    "Psikiyatr", // 精神病学家
    "Singapur başbakanı", // 新加坡总理
    "Antropolog", // 人类学家
    "Wuxia romancısı", // 武侠小说家
    "Gine-Bissau bağımsızlık hareketinin lideri", // 几内亚比绍独立运动领袖
    "Endonezyalı yazar", // 印尼作家
    "Kamboçyalı lider", // 柬埔寨领导人
    "Başsavcı", // 司法部长
    "Kolombiyalı yazar", // 哥伦比亚作家
    "Avrupa Parlamentosu başkanı", // 欧洲议会议长
    "Lübnanlı şarkıcı", // 黎巴嫩女歌手
    "Müzisyen", // 音乐人
    "Sivil haklar lideri", // 民权运动领袖
    "Malezyalı oyuncu", // 马来西亚演员
    "Senegalli yazar", // 塞内加尔女作家
    "Günlük yazarı", // 日记作者
    "Gazeteci", // 女记者
    "Filistin Devlet Başkanı", // 巴勒斯坦国总统
    "Ermeni oyuncu", // 亚美尼亚演员
    "Yapısökümcü filozof", // 解构主义哲学家
    "Güreşçi", // 摔跤运动员
    "Astronot", // 宇航员
    "Kenyalı politikacı", // 肯尼亚政治家
    "Hibrit pirincin babası", // 杂交水稻之父
    "Nijeryalı yazar", // 尼日利亚作家
    "Country şarkıcısı", // 乡村歌手
    "Kolombiyalı ressam", // 哥伦比亚画家
    "Etiyopyalı uzun mesafe koşucusu", // 埃塞俄比亚长跑运动员
    "Kore asıllı Amerikalı sanatçı", // 韩裔美国艺术家
    "Etiyopyalı maratoncu", // 埃塞俄比亚马拉松运动员
    "Etiyopyalı ressam", // 埃塞俄比亚画家
    "Rock şarkıcısı", // 摇滚歌手
    "Yarış pilotu", // 赛车手
    "Mozambikli ressam", // 莫桑比克画家
    "Kenyalı yazar", // 肯尼亚作家
    "Nijeryalı müzisyen", // 尼日利亚音乐家
    "Müzisyen", // 音乐家
    "Mafya karşıtı yargıç", // 反黑手党法官
    "Malili müzisyen", // 马里音乐家
    "Kenyalı çevreci", // 肯尼亚环保活动家
    "Şarkıcı", // 歌唱家
    "Dövüş sanatçısı", // 武术家
    "Filistinli şair", // 巴勒斯坦诗人
    "Yeşil Burunlu şarkıcı", // 佛得角女歌手
    "Boksör", // 拳击手
    "Ganalı yazar", // 加纳女作家
    "Libyalı lider", // 利比亚领导人
    "Gitarist", // 吉他手
    "Atmosfer kimyageri", // 大气化学家
    "Elektronik müzisyen", // 电子音乐家
    "Nijeryalı yazar", // 尼日利亚女作家
    "Çellist", // 女大提琴家
    "Jamaikalı reggae şarkıcısı", // 牙买加雷鬼歌手
    "Kuzey İrlandalı futbolcu", // 北爱尔兰足球运动员
    "Ugandalı engelli koşucu", // 乌干达跨栏运动员
    "Burkina Faso cumhurbaşkanı", // 布基纳法索总统
    "Astronot", // 女宇航员
    "Apple'ın kurucu ortağı", // 苹果公司创办人
    "Pop şarkıcısı", // 流行歌手
    "Rock müzisyeni", // 摇滚音乐人
    "Kenyalı maratoncu", // 肯尼亚马拉松运动员
    "Hikâye anlatıcısı", // 说书人
    "Taş alet yapımcısı", // 制石人
    "Gezgin tüccar", // 交换货物的行商
    "Genç", // 青少年
    "Baoding Askerî Akademisi öğrencisi", // 保定军校学生
    "Japonya'da askerî öğrenci", // 留日陆军学生
    "Devrim ordusu subayı", // 革命军军官
    "Whampoa Akademisi komutanı", // 黄埔军校校长
    "Ulusal Devrim Ordusu başkomutanı", // 国民革命军总司令
    "Milliyetçi Hükûmet başkanı", // 国民政府主席
    "Askerî İşler Komisyonu başkanı", // 军事委员会委员长
    "Çin Cumhuriyeti cumhurbaşkanı", // 中华民国总统
    "Âlim", // 学者
    "Prenses", // 公主
    "Avukat", // 律师
    "Doğu Asya'nın geri kalanı", // 东亚其他
    "Kuzey Kore", // 朝鲜
    "Güney Kore", // 韩国
    "Laos", // 老挝
    "Tayland", // 泰国
    "Endonezya", // 印度尼西亚
    "Malezya", // 马来西亚
    "Uganda", // 乌干达
    "Tanzanya", // 坦桑尼亚
    "Ruanda", // 卢旺达
    "Burundi", // 布隆迪
    "Aksum", // 阿克苏姆
    "Türkiye", // 土耳其
    "Cezayir", // 阿尔及利亚
    "Libya", // 利比亚
    "Bangladeş", // 孟加拉国
    "Sri Lanka", // 斯里兰卡
    "Avustralya", // 澳大利亚
    "Polinezya", // 波利尼西亚
    "Belarus", // 白俄罗斯
    "Slovakya", // 斯洛伐克
    "Guatemala", // 危地马拉
    "Honduras", // 洪都拉斯
    "Nikaragua", // 尼加拉瓜
    "Haiti", // 海地
    "Dominik Cumhuriyeti", // 多米尼加
    "Bolivya", // 玻利维亚
    "Ekvador", // 厄瓜多尔
    "Ürdün", // 约旦
    "İsrail", // 以色列
    "Suudi Arabistan", // 沙特阿拉伯
    "Yemen", // 也门
    "Umman", // 阿曼
    "Afganistan", // 阿富汗
    "Nijerya", // 尼日利亚
    "Gana", // 加纳
    "Fildişi Sahili", // 科特迪瓦
    "Benin", // 贝宁
    "Mali", // 马里
    "Nijer", // 尼日尔
    "Burkina Faso", // 布基纳法索
    "Senegal", // 塞内加尔
    "Paleolitik Çağ", // 旧石器时代
    "Neolitik Çağ", // 新石器时代
    "Tarih öncesi", // 史前时期
    "Xia Hanedanı", // 夏代
    "Shang Hanedanı", // 商代
    "Batı Zhou", // 西周
    "Doğu Zhou", // 东周
    "Qin Hanedanı", // 秦代
    "Batı Han", // 西汉
    "Xin Hanedanı", // 新朝
    "Doğu Han", // 东汉
    "Üç Krallık Dönemi", // 三国时期
    "Batı Jin", // 西晋
    "Doğu Jin ve On Altı Krallık", // 东晋十六国
    "Kuzey ve Güney Hanedanları", // 南北朝
    "Sui Hanedanı", // 隋代
    "Tang Hanedanı", // 唐代
    "Beş Hanedan ve On Krallık", // 五代十国
    "Song Hanedanı", // 宋代
    "Yuan Hanedanı", // 元代
    "Ming Hanedanı", // 明代
    "Qing Hanedanı", // 清代
    "Çin Cumhuriyeti Dönemi", // 民国时期
    "Çağdaş dönem", // 现代
    "Jōmon Dönemi", // 绳文时代
    "Yayoi Dönemi", // 弥生时代
    "Kofun Dönemi", // 古坟时代
    "Asuka Dönemi", // 飞鸟时代
    "Nara Dönemi", // 奈良时代
    "Heian Dönemi", // 平安时代
    "Kamakura Dönemi", // 镰仓时代
    "Muromachi Dönemi", // 室町时代
    "Azuchi-Momoyama Dönemi", // 安土桃山时代
    "Edo Dönemi", // 江户时代
    "Meiji Dönemi", // 明治时代
    "Taishō Dönemi", // 大正时代
    "Shōwa Dönemi", // 昭和时代
    "Heisei Dönemi", // 平成时代
    "Reiwa Dönemi", // 令和时代
    "Gojoseon", // 古朝鲜时期
    "Kore'nin Üç Krallığı", // 三国时代
    "Birleşik Silla", // 统一新罗时期
    "Japon sömürge yönetimi", // 日本殖民时期
    "Văn Lang", // 文郎国时期
    "Çin egemenliği", // 北属时期
    "Ngô, Đinh ve Erken Lê hanedanları", // 吴丁前黎三朝
    "Lý Hanedanı", // 李朝
    "Trần Hanedanı", // 陈朝
    "Hồ Hanedanı ve Ming yönetimi", // 胡朝与属明时期
    "Sonraki Lê Hanedanı", // 后黎朝
    "Tây Sơn Hanedanı", // 西山朝
    "Nguyễn Hanedanı", // 阮朝
    "Fransız yönetimi", // 法属时期
    "Pyu şehir devletleri", // 骠国时期
    "Pagan Krallığı", // 蒲甘王朝
    "Rakip devletler dönemi", // 诸国并立时期
    "Toungoo Hanedanı", // 东吁王朝
    "Konbaung Hanedanı", // 贡榜王朝
    "İngiliz yönetimi", // 英属时期
    "Funan ve Chenla", // 扶南与真腊时期
    "Khmer İmparatorluğu", // 吴哥王朝
    "Angkor sonrası dönem", // 后吴哥时期
    "Fransız himayesi", // 法国保护时期
    "Bağımsız krallık", // 独立王国时期
    "Savaş yılları", // 战乱时期
    "Chenla", // 真腊时期
    "Lan Xang", // 澜沧王国
    "Laos'un üç krallığı", // 三国分立时期
    "Bağımsız krallık", // 王国独立时期
    "Dvaravati", // 堕罗钵底时期
    "Sukhothai Krallığı", // 素可泰王朝
    "Ayutthaya Krallığı", // 阿瑜陀耶王朝
    "Thonburi Krallığı", // 吞武里王朝
    "Rattanakosin Dönemi", // 曼谷王朝
    "Meşruti monarşi", // 君主立宪时期
    "Sömürge öncesi dönem", // 前殖民时期
    "İspanyol sömürge dönemi", // 西班牙殖民时期
    "Amerikan yönetimi", // 美国统治时期
    "Cumhuriyet", // 共和国时期
    "Hint etkisindeki krallıklar", // 印度化王国时期
    "Srivijaya", // 室利佛逝时期
    "Singhasari Krallığı", // 新柯沙里王朝
    "Majapahit", // 满者伯夷时期
    "İslam sultanlıkları", // 伊斯兰苏丹国时期
    "Hollanda sömürge dönemi", // 荷兰殖民时期
    "Japon işgali", // 日占时期
    "Langkasuka", // 狼牙修时期
    "Malakka Sultanlığı", // 马六甲王朝
    "Portekiz ve Hollanda yönetimi", // 葡荷殖民时期
    "İngiliz sömürge dönemi", // 英国殖民时期
    "Demir Çağı", // 铁器时代
    "Bunyoro ve Buganda", // 布尼奥罗与布干达王国时期
    "İngiliz himayesi", // 英国保护国时期
    "Bağımsızlık sonrası", // 独立后时期
    "Svahili şehir devletleri", // 斯瓦希里城邦时期
    "Portekiz dönemi", // 葡萄牙时期
    "Umman yönetimi", // 阿曼统治时期
    "Sömürge yönetimi", // 殖民统治时期
    "Ruanda Krallığı", // 卢旺达王国时期
    "Alman sömürge dönemi", // 德国殖民时期
    "Belçika yönetimi", // 比利时统治时期
    "Burundi Krallığı", // 布隆迪王国时期
    "Alman ve Belçika yönetimi", // 德国与比利时统治时期
    "Bağımsızlığın ilk yılları", // 独立初期
    "İç savaş dönemi", // 内战时期
    "Aksum öncesi dönem", // 前阿克苏姆时期
    "Aksum Krallığı", // 阿克苏姆王国时期
    "Zagwe Hanedanı", // 扎格维王朝
    "Süleymani Hanedanı", // 所罗门王朝
    "Prensler Dönemi", // 王子时代
    "İmparatorluğun yeniden doğuşu", // 帝国复兴时期
    "Derg dönemi", // 德格时期
    "Hitit Krallığı", // 赫梯王国时期
    "Frigya ve Lidya", // 弗里吉亚与吕底亚时期
    "Pers ve Helenistik dönem", // 波斯与希腊化时期
    "Roma yönetimi", // 罗马统治时期
    "Bizans dönemi", // 拜占庭时期
    "Selçuklu dönemi", // 塞尔柱时期
    "Erken Hanedanlar ve Eski Krallık", // 早王朝与古王国时期
    "Birinci Ara Dönem ve Orta Krallık", // 第一中间期与中王国时期
    "İkinci Ara Dönem", // 第二中间期
    "Yeni Krallık", // 新王国时期
    "Üçüncü Ara Dönem ve Geç Dönem", // 第三中间期与后期埃及
    "Ptolemaios ve Roma dönemi", // 托勒密与罗马时期
    "Arap yönetimi", // 阿拉伯统治时期
    "Fatımi ve Eyyubi hanedanları", // 法蒂玛与阿尤布王朝
    "Memlük ve Osmanlı dönemi", // 马穆鲁克与奥斯曼时期
    "Kavalalı Mehmed Ali Hanedanı", // 穆罕默德·阿里王朝
    "Kerma Krallığı", // 早期库施王国时期
    "Mısır yönetimi", // 埃及统治时期
    "Kuş Krallığı", // 库施王国
    "Nübye krallıkları", // 努比亚诸王国时期
    "Funj Sultanlığı", // 芬吉苏丹国
    "Türk-Mısır yönetimi", // 土耳其—埃及统治时期
    "Mehdi Devleti", // 马赫迪国家时期
    "İngiliz-Mısır ortak yönetimi", // 英埃共管时期
    "Moritanya Krallığı", // 毛里塔尼亚王国
    "Berberi krallıkları", // 柏柏尔诸国时期
    "Arap fethi ve İdrisiler", // 阿拉伯征服与伊德里斯时期
    "Berberi hanedanları", // 柏柏尔诸王朝时期
    "Saadi Hanedanı", // 萨阿德王朝
    "Alevi Hanedanı", // 阿拉维王朝
    "Fransız ve İspanyol himayesi", // 法国与西班牙保护时期
    "Numidya Krallığı", // 努米底亚王国
    "Vandal ve Bizans dönemi", // 汪达尔与拜占庭时期
    "Arap ve Berberi hanedanları", // 阿拉伯与柏柏尔诸王朝时期
    "Osmanlı yönetimi", // 奥斯曼统治时期
    "Fransız sömürge dönemi", // 法国殖民时期
    "Kartaca dönemi", // 迦太基时期
    "Kirene ve Kartaca", // 昔兰尼与迦太基时期
    "İtalyan sömürge dönemi", // 意大利殖民时期
    "Libya Krallığı", // 利比亚王国时期
    "Kaddafi dönemi", // 卡扎菲时期
    "Harappa uygarlığı", // 哈拉帕文明
    "Veda dönemi", // 吠陀时期
    "Mahacanapadalar", // 十六雄国时期
    "Maurya İmparatorluğu", // 孔雀王朝
    "Rakip krallıklar dönemi", // 列国并立时期
    "Gupta İmparatorluğu", // 笈多王朝
    "Gupta sonrası krallıklar", // 后笈多诸国时期
    "Delhi Sultanlığı", // 德里苏丹国
    "Babür İmparatorluğu", // 莫卧儿帝国
    "İngiliz yönetimi", // 英国统治时期
    "Britanya Hindistanı", // 英属印度时期
    "Sangam dönemi", // 桑伽姆时期
    "Kalabhra ve Pallava dönemi", // 卡拉布拉与帕拉瓦时期
    "Chola Hanedanı", // 朱罗王朝
    "Pandya Hanedanı", // 潘地亚王朝
    "Vijayanagara İmparatorluğu", // 毗奢耶那伽罗帝国
    "Nayak dönemi", // 纳耶克时期
    "Satavahana Hanedanı", // 百乘王朝
    "Vakataka Hanedanı", // 伐卡塔卡王朝
    "Chalukya ve Rashtrakuta dönemi", // 遮娄其与拉什特拉库塔时期
    "Yadava ve Kakatiya dönemi", // 雅达瓦与卡卡提亚时期
    "Bahmani ve Dekken sultanlıkları", // 巴赫曼尼与德干诸苏丹国时期
    "Babür yönetimi", // 莫卧儿统治时期
    "Babür ve Nizam dönemi", // 莫卧儿与尼扎姆时期
    "Hint-Yunan ve Kuşan dönemi", // 印度-希腊与贵霜时期
    "Akhunlar ve bölgesel krallıklar", // 嚈哒与诸王国时期
    "Gazneli ve Delhi Sultanlığı dönemi", // 伽色尼与德里苏丹国时期
    "Durrani ve Sih yönetimi", // 杜兰尼与锡克统治时期
    "Pala ve Sena hanedanları", // 波罗与犀那王朝
    "Delhi ve Bengal sultanlıkları", // 德里与孟加拉苏丹国时期
    "Doğu Pakistan", // 东巴基斯坦时期
    "Licchavi Hanedanı", // 李查维王朝
    "Thakuri dönemi", // 塔库里时期
    "Malla Hanedanı", // 马拉王朝
    "Şah Hanedanı", // 沙阿王朝
    "Rana yönetimi", // 拉纳家族统治时期
    "Anuradhapura dönemi", // 阿努拉德普勒时期
    "Chola yönetimi ve Polonnaruwa", // 朱罗统治与波隆纳鲁沃时期
    "Bölünmüş krallıklar", // 王国分立时期
    "Portekiz sömürge dönemi", // 葡萄牙殖民时期
    "Aborjin dönemi", // 原住民时期
    "Altına hücum dönemi", // 淘金热时期
    "Federasyon", // 联邦时期
    "Erken Maori dönemi", // 毛利早期
    "Klasik Maori dönemi", // 毛利古典时期
    "Avrupalılarla temas dönemi", // 欧洲接触时期
    "Sömürge dönemi", // 殖民地时期
    "Dominyon", // 自治领时期
    "Lapita dönemi", // 拉皮塔时期
    "Doğu Polinezya yayılması", // 东波利尼西亚扩散时期
    "Roma Britanyası", // 罗马不列颠时期
    "Anglosakson dönemi", // 盎格鲁-撒克逊时期
    "Normanlar ve Plantagenetler", // 诺曼与金雀花王朝
    "Tudor dönemi", // 都铎王朝
    "Stuart dönemi", // 斯图亚特王朝
    "Hanover dönemi", // 汉诺威王朝
    "Viktorya dönemi", // 维多利亚时代
    "Edward dönemi", // 爱德华时代
    "Dünya savaşları", // 世界大战时期
    "Erken Hristiyan İrlandası", // 早期基督教时期
    "Norman istilası", // 诺曼入侵时期
    "İrlanda Krallığı", // 爱尔兰王国时期
    "Birleşik Krallık", // 联合王国时期
    "İrlanda Özgür Devleti", // 自由邦时期
    "Doğu Slav kabileleri", // 东斯拉夫部落时期
    "Kiev Rus'u", // 基辅罗斯时期
    "Moğol yönetimi", // 蒙古统治时期
    "Moskova Büyük Knezliği", // 莫斯科大公国
    "Rus Çarlığı", // 沙皇俄国
    "Rus İmparatorluğu", // 俄罗斯帝国
    "Sovyet dönemi", // 苏维埃时期
    "İskit dönemi", // 斯基泰时期
    "Sarmat dönemi", // 萨尔马提亚时期
    "Kavimler Göçü", // 民族大迁徙时期
    "Litvanya ve Polonya yönetimi", // 立陶宛与波兰统治时期
    "Kazak Hetmanlığı", // 哥萨克国时期
    "Rus imparatorluk yönetimi", // 俄罗斯帝国统治时期
    "Devrim ve Sovyet dönemi", // 革命与苏维埃时期
    "Polotsk Knezliği", // 波洛茨克公国
    "Litvanya Büyük Dükalığı", // 立陶宛大公国时期
    "Lehistan-Litvanya Birliği", // 波兰—立陶宛联邦时期
    "Germen kabileleri", // 日耳曼部落时期
    "Frank Krallığı", // 法兰克王国
    "Prenslikler dönemi", // 诸侯割据时期
    "Alman İmparatorluğu", // 德意志帝国
    "Weimar Cumhuriyeti", // 魏玛共和国
    "Nazi yönetimi", // 纳粹统治时期
    "Batı Slav kabileleri", // 西斯拉夫部落时期
    "Piast Hanedanı", // 皮亚斯特王朝
    "Jagiello Hanedanı", // 雅盖隆王朝
    "Polonya'nın paylaşılması", // 瓜分时期
    "İkinci Cumhuriyet", // 第二共和国
    "Alman ve Sovyet işgali", // 德苏占领时期
    "Halk Cumhuriyeti", // 人民共和国时期
    "Slav kabileleri", // 斯拉夫部落时期
    "Büyük Moravya", // 大摩拉维亚时期
    "Bohemya Dükalığı", // 波希米亚公国时期
    "Bohemya Krallığı", // 波希米亚王国时期
    "Habsburg yönetimi", // 哈布斯堡统治时期
    "Birinci Cumhuriyet", // 第一共和国
    "Alman işgali", // 德占时期
    "Savaş sonrası ve sosyalist dönem", // 战后与社会主义时期
    "Bavyera ve Frank yönetimi", // 巴伐利亚与法兰克统治时期
    "Babenberg Hanedanı", // 巴本贝格王朝
    "Habsburg Hanedanı", // 哈布斯堡王朝
    "Anschluss", // 德奥合并时期
    "Hunlar ve Avarlar", // 匈人与阿瓦尔时期
    "Macarların yerleşmesi", // 马扎尔定居时期
    "Macaristan Krallığı", // 匈牙利王国时期
    "Osmanlı işgali", // 奥斯曼占领时期
    "Naiplik dönemi", // 摄政王国时期
    "Dakya", // 达契亚时期
    "Eflak ve Boğdan", // 瓦拉几亚与摩尔达维亚公国
    "Osmanlı hâkimiyeti", // 奥斯曼宗主时期
    "Birleşik Prenslikler ve Krallık", // 联合公国与王国时期
    "Sosyalist dönem", // 社会主义时期
    "Slavların yerleşmesi", // 斯拉夫定居时期
    "Nemanjić Hanedanı", // 尼曼雅王朝
    "Sırbistan Prensliği ve Krallığı", // 塞尔维亚公国与王国时期
    "Yugoslavya", // 南斯拉夫时期
    "Çekoslovakya", // 捷克斯洛伐克时期
    "Slovak Devleti", // 斯洛伐克国时期
    "Frank dönemi", // 法兰克时期
    "Kutsal Roma İmparatorluğu", // 神圣罗马帝国时期
    "Burgonya ve Habsburg Hollandası", // 勃艮第与哈布斯堡尼德兰时期
    "Seksen Yıl Savaşı", // 八十年战争时期
    "Hollanda Cumhuriyeti", // 荷兰共和国
    "Fransız yönetimi", // 法国统治时期
    "Hollanda Krallığı", // 尼德兰王国
    "Alamanlar ve Burgonyalılar", // 阿勒曼尼与勃艮第时期
    "Eski İsviçre Konfederasyonu", // 旧瑞士邦联
    "Helvetik Cumhuriyet", // 赫尔维蒂共和国
    "Restorasyon dönemi", // 邦联复兴时期
    "Federal devlet", // 联邦国家时期
    "Vizigot dönemi", // 西哥特时期
    "Reconquista", // 收复失地运动时期
    "Katolik Hükümdarlar", // 天主教双王时期
    "Bourbon Hanedanı", // 波旁王朝
    "İkinci Cumhuriyet ve İç Savaş", // 第二共和国与内战时期
    "Franco dönemi", // 佛朗哥时期
    "Süevler ve Vizigotlar", // 苏维汇与西哥特时期
    "Mağribi yönetimi ve Reconquista", // 摩尔人统治与收复失地时期
    "Burgonya Hanedanı", // 勃艮第王朝
    "Aviz Hanedanı", // 阿维斯王朝
    "İber Birliği", // 伊比利亚联合时期
    "Braganza Hanedanı", // 布拉干萨王朝
    "Minos Girit'i", // 克里特文明
    "Miken uygarlığı", // 迈锡尼文明
    "Yunan Karanlık Çağı", // 希腊黑暗时代
    "Arkaik dönem", // 古风时期
    "Klasik dönem", // 古典时期
    "Helenistik dönem", // 希腊化时期
    "Modern Yunanistan", // 近代希腊时期
    "İşgal ve iç savaş", // 占领与内战时期
    "Trak dönemi", // 色雷斯时期
    "Roma ve Bizans yönetimi", // 罗马与拜占庭统治时期
    "Birinci Bulgar İmparatorluğu", // 第一保加利亚帝国
    "Bizans yönetimi", // 拜占庭统治时期
    "İkinci Bulgar İmparatorluğu", // 第二保加利亚帝国
    "Bulgaristan Prensliği ve Krallığı", // 保加利亚公国与王国时期
    "İlirya dönemi", // 伊利里亚时期
    "Orta Çağ prenslikleri", // 中世纪诸公国时期
    "Bağımsızlık ve krallık", // 独立与王国时期
    "Etrüsk dönemi", // 伊特鲁里亚时期
    "Roma Cumhuriyeti", // 罗马共和国
    "Roma İmparatorluğu", // 罗马帝国
    "Barbar krallıkları", // 蛮族王国时期
    "Orta Çağ devletleri", // 中世纪诸国时期
    "Rönesans", // 文艺复兴时期
    "Yabancı egemenliği", // 外国霸权时期
    "Risorgimento", // 复兴运动时期
    "İtalya Krallığı", // 意大利王国
    "Faşist dönem", // 法西斯时期
    "Galya", // 高卢时期
    "Roma Galyası", // 罗马高卢时期
    "Merovenjler ve Karolenjler", // 墨洛温与加洛林王朝
    "Capet Hanedanı", // 卡佩王朝
    "Valois Hanedanı", // 瓦卢瓦王朝
    "Devrim ve Napolyon", // 大革命与拿破仑时期
    "Restorasyon ve Temmuz Monarşisi", // 复辟与七月王朝时期
    "İkinci Cumhuriyet ve İkinci İmparatorluk", // 第二共和国与第二帝国
    "Üçüncü Cumhuriyet", // 第三共和国
    "İkinci Dünya Savaşı", // 二战时期
    "Savaş sonrası cumhuriyet", // 战后共和国时期
    "Olmek dönemi", // 奥尔梅克时期
    "Teotihuacan dönemi", // 特奥蒂瓦坎时期
    "Geç Klasik ve Toltek dönemi", // 古典晚期与托尔特克时期
    "Aztek dönemi", // 阿兹特克时期
    "Yeni İspanya", // 新西班牙时期
    "Bağımsızlık ve ulus inşası", // 独立与建国时期
    "Porfiriato", // 波菲里奥时期
    "Devrim dönemi", // 革命时期
    "Klasik öncesi Maya", // 前古典玛雅时期
    "Klasik Maya", // 古典玛雅时期
    "Klasik sonrası Maya", // 后古典玛雅时期
    "Bağımsızlık ve federasyon", // 独立与联邦时期
    "Cumhuriyetler dönemi", // 诸共和国时期
    "Taíno dönemi", // 泰诺人时期
    "Bağımsızlık savaşı", // 独立战争时期
    "Amerikan işgali", // 美国占领时期
    "Devrim sonrası", // 革命后时期
    "Fransız Saint-Domingue'u", // 法属圣多明各时期
    "Duvalier dönemi", // 杜瓦利埃时期
    "Haiti yönetimi", // 海地统治时期
    "Trujillo dönemi", // 特鲁希略时期
    "Kurtuluş sonrası dönem", // 解放后时期
    "Yerli kültürler", // 原住民诸文化时期
    "Erken cumhuriyet", // 建国初期
    "İç Savaş ve Yeniden Yapılanma", // 内战与重建时期
    "Yaldızlı Çağ", // 镀金时代
    "Arkaik dönem", // 古代期
    "Woodland dönemi", // 林地期
    "Mississippi dönemi", // 密西西比时期
    "Yeni Fransa", // 新法兰西时期
    "Britanya Kuzey Amerikası", // 英属北美时期
    "Yerli halklar", // 原住民部落时期
    "Brezilya İmparatorluğu", // 巴西帝国
    "Vargas dönemi", // 瓦加斯时期
    "Demokratik cumhuriyet", // 民主共和国时期
    "Askerî yönetim", // 军政府时期
    "Yeni Cumhuriyet", // 新共和国时期
    "Caral uygarlığı", // 卡拉尔文明
    "Chavín kültürü", // 查文文化时期
    "Moche ve Nazca", // 莫切与纳斯卡时期
    "Wari İmparatorluğu", // 瓦里帝国时期
    "Chimú Krallığı", // 奇穆王国时期
    "İnka İmparatorluğu", // 印加帝国
    "Tiwanaku", // 蒂瓦纳库时期
    "Aymara krallıkları", // 艾马拉诸王国时期
    "İnka yönetimi", // 印加统治时期
    "Ulusal Devrim sonrası", // 民族革命后时期
    "Biçimlenme dönemi", // 形成期
    "Bölgesel Gelişme dönemi", // 区域发展时期
    "Bütünleşme dönemi", // 整合时期
    "Büyük Kolombiya", // 大哥伦比亚时期
    "San Agustín kültürü", // 圣奥古斯丁文化时期
    "Muisca dönemi", // 穆伊斯卡时期
    "Bağımsızlık ve Büyük Kolombiya", // 独立与大哥伦比亚时期
    "La Violencia", // 暴力时期
    "Kuzey İnka yönetimi", // 印加北部统治时期
    "Pinochet dönemi", // 皮诺切特时期
    "Uruk dönemi", // 乌鲁克时期
    "Sümer ve Akad", // 苏美尔与阿卡德时期
    "Babil dönemi", // 巴比伦时期
    "Yeni Asur ve Yeni Babil dönemi", // 新亚述与新巴比伦时期
    "Part ve Sasani dönemi", // 帕提亚与萨珊时期
    "Arap halifelikleri", // 阿拉伯哈里发时期
    "Moğol ve Türk hanedanları", // 蒙古及突厥诸王朝时期
    "İngiliz mandası ve krallık", // 英国托管与王国时期
    "Tunç Çağı şehir devletleri", // 青铜时代城邦时期
    "Arami devletleri", // 阿拉米诸国时期
    "Asur, Babil ve Pers yönetimi", // 亚述、巴比伦与波斯统治时期
    "Fatımi ve Selçuklu dönemi", // 法蒂玛与塞尔柱时期
    "Eyyubi ve Memlük dönemi", // 阿尤布与马穆鲁克时期
    "Fransız mandası", // 法国托管时期
    "Fenike dönemi", // 腓尼基时期
    "Haçlılar ve Memlükler", // 十字军与马穆鲁克时期
    "Bağımsız cumhuriyet", // 独立共和国时期
    "Ammon ve Moab", // 亚扪与摩押诸国时期
    "Nabatî Krallığı", // 纳巴泰王国
    "Haşimi Krallığı", // 哈希姆王朝时期
    "Kenan şehir devletleri", // 迦南城邦时期
    "İsrail ve Yahuda krallıkları", // 以色列与犹大王国时期
    "Babil, Pers ve Helenistik dönem", // 巴比伦、波斯与希腊化时期
    "Hasmonî Krallığı", // 哈斯蒙尼王朝
    "İngiliz mandası", // 英国托管时期
    "Ürdün ve Mısır yönetimi", // 约旦与埃及管辖时期
    "İsrail işgali", // 以色列占领时期
    "İslam öncesi dönem", // 前伊斯兰时期
    "İslam'ın doğuşu ve Dört Halife", // 伊斯兰兴起与正统哈里发时期
    "Emevi ve Abbasi dönemi", // 倭马亚与阿拔斯时期
    "Birinci ve İkinci Suudi Devletleri", // 第一与第二沙特国时期
    "Reşidi yönetimi", // 拉希德统治时期
    "Suudi Krallığı", // 沙特王国时期
    "Sebe ve Himyer", // 萨巴与希木叶尔王国时期
    "Aksum ve Sasani yönetimi", // 阿克苏姆与萨珊统治时期
    "İslam hanedanları", // 伊斯兰诸王朝时期
    "Zeydi imamlığı", // 栽德伊玛目国
    "İkinci Osmanlı yönetimi", // 奥斯曼第二次统治时期
    "Mütevekkilî Krallığı", // 穆塔瓦基利亚王国
    "Magan dönemi", // 马干时期
    "İslam ve İbadi imamlığı", // 伊斯兰与伊巴德伊玛目时期
    "Portekiz işgali", // 葡萄牙占领时期
    "Yaruba Hanedanı", // 亚里巴王朝
    "Al Said Hanedanı", // 赛义德王朝
    "Elam dönemi", // 埃兰时期
    "Med Krallığı", // 米底王国
    "Ahameniş İmparatorluğu", // 阿契美尼德王朝
    "Helenistik ve Part dönemi", // 希腊化与帕提亚时期
    "Sasani İmparatorluğu", // 萨珊王朝
    "İran ve Türk hanedanları", // 伊朗与突厥诸王朝时期
    "Moğollar ve Timurlular", // 蒙古与帖木儿时期
    "Safevi Hanedanı", // 萨法维王朝
    "Afşar ve Zend hanedanları", // 阿夫沙尔与赞德王朝
    "Kaçar Hanedanı", // 恺加王朝
    "Pehlevi Hanedanı", // 巴列维王朝
    "İslam Cumhuriyeti", // 伊斯兰共和国时期
    "Kuşan İmparatorluğu", // 贵霜帝国
    "Sasaniler ve Akhunlar", // 萨珊与嚈哒时期
    "Babür-Safevi rekabeti", // 莫卧儿与萨法维争夺时期
    "Durrani ve Barakzai hanedanları", // 杜兰尼与巴拉克宰王朝
    "Cumhuriyet ve savaş", // 共和国与战乱时期
    "Nok kültürü", // 诺克文化时期
    "Erken krallıklar", // 早期王国时期
    "Oyo İmparatorluğu", // 奥约帝国时期
    "Sokoto Halifeliği", // 索科托哈里发国
    "Akan devletleri", // 阿坎诸国时期
    "Avrupa ticareti dönemi", // 欧洲贸易时期
    "Aşanti İmparatorluğu", // 阿散蒂帝国
    "Altın Kıyısı sömürgesi", // 黄金海岸殖民地时期
    "Kabile krallıkları", // 诸部落王国时期
    "Kong İmparatorluğu ve Akan devletleri", // 孔帝国与阿坎诸国时期
    "Allada Krallığı", // 阿拉达王国时期
    "Dahomey Krallığı", // 达荷美王国时期
    "Gana İmparatorluğu", // 加纳帝国时期
    "Mali İmparatorluğu", // 马里帝国
    "Songay İmparatorluğu", // 桑海帝国
    "Bölünmüş krallıklar", // 诸王国分立时期
    "Fransız Sudanı", // 法属苏丹时期
    "Kanem dönemi", // 卡内姆时期
    "Songay yönetimi", // 桑海统治时期
    "Sultanlıklar", // 诸苏丹国时期
    "Mossi krallıkları", // 莫西诸王国时期
    "Yukarı Volta Cumhuriyeti", // 上沃尔特共和国时期
    "Burkina Faso", // 布基纳法索时期
    "Tekrur Krallığı", // 泰克鲁尔王国时期
    "Jolof İmparatorluğu ve krallıklar", // 沃洛夫帝国与诸王国时期
    "Fransız ticaret karakolları", // 法国商站时期
    "Fransız Batı Afrikası", // 法属西非时期
    "Viking Çağı", // 维京时代
    "Orta Çağ krallığı", // 中世纪王国时期
    "Vasa Hanedanı", // 瓦萨王朝
    "İsveç İmparatorluğu", // 大国时代
    "Özgürlük Çağı ve Gustav dönemi", // 自由与古斯塔夫时代
    "Meşruti krallık", // 宪政王国时期
    "Danimarka-Norveç", // 丹挪联合时期
    "İsveç-Norveç", // 瑞挪联合时期
    "Kalmar Birliği", // 卡尔马联盟时期
    "Mutlak monarşi", // 绝对君主制时期
    "İsveç yönetimi", // 瑞典统治时期
    "Finlandiya Büyük Dükalığı", // 芬兰大公国时期
    "Birleşik Hollanda Krallığı", // 尼德兰联合王国时期
    "Belçika Krallığı", // 比利时王国时期
    "Río de la Plata Genel Valiliği", // 拉普拉塔总督区时期
    "Bağımsızlık ve iç savaşlar", // 独立与内战时期
    "Ulus inşası", // 国家建设时期
    "Sivil ve askerî yönetimler", // 军政交替时期
    "Bağımsızlık ve savaşlar", // 独立与战争时期
    "Stroessner dönemi", // 斯特罗斯纳时期
    "Bolivarcı Cumhuriyet", // 玻利瓦尔共和国时期
    "Bantu halkları", // 班图诸部时期
    "Hollanda Kap Kolonisi", // 荷兰开普殖民时期
    "Güney Afrika Birliği", // 南非联邦时期
    "Apartheid", // 种族隔离时期
    "Kolhis", // 科尔基斯时期
    "Hristiyan krallıklar", // 基督教王国时期
    "Gürcistan Krallığı", // 格鲁吉亚王国
    "Moğol yönetimi ve bölünme", // 蒙古统治与分裂时期
    "Gürcistan Demokratik Cumhuriyeti", // 格鲁吉亚民主共和国
    "Urartu Krallığı", // 乌拉尔图王国
    "Antik Ermeni krallığı", // 亚美尼亚古王国时期
    "Yabancı paylaşım", // 外族分治时期
    "Bagratlı Ermenistan", // 巴格拉图尼王国
    "Yabancı yönetim", // 外族统治时期
    "Kafkas Albanyası", // 高加索阿尔巴尼亚时期
    "Şirvanşahlar", // 希尔万沙王朝
    "Safeviler ve hanlıklar", // 萨法维与诸汗国时期
    "Azerbaycan Demokratik Cumhuriyeti", // 阿塞拜疆民主共和国
    "Kangju ve Kuşan dönemi", // 康居与贵霜时期
    "Göktürk Kağanlığı", // 突厥汗国时期
    "Arap ve Samani dönemi", // 阿拉伯与萨曼时期
    "Karahanlı ve Harezmşah dönemi", // 喀喇汗与花剌子模时期
    "Hanlıklar", // 诸汗国时期
    "Rus ve Sovyet yönetimi", // 俄罗斯与苏维埃统治时期
    "Pers ve Part dönemi", // 波斯与帕提亚时期
    "Sasani dönemi", // 萨珊时期
    "Rus yönetimi", // 俄罗斯统治时期
    "Saka dönemi", // 塞种时期
    "Türk kağanlıkları", // 突厥诸汗国时期
    "Kazak Hanlığı", // 哈萨克汗国
    "Wusun dönemi", // 乌孙时期
    "Hokand yönetimi", // 浩罕汗国统治时期
    "Hun İmparatorluğu", // 匈奴帝国
    "Xianbei ve Avarlar", // 鲜卑与柔然时期
    "Göktürkler ve Uygurlar", // 突厥与回鹘时期
    "Rakip kabileler", // 诸部割据时期
    "Moğol İmparatorluğu", // 蒙古帝国
    "Kuzey Yuan", // 北元时期
    "Qing yönetimi", // 清朝统治时期
    "Bağımsızlık ve Halk Cumhuriyeti", // 独立与人民共和国时期
    "Hırvat dükalıkları", // 克罗地亚诸公国时期
    "Hırvatistan Krallığı", // 克罗地亚王国
    "Macaristan ile birlik içinde Hırvatistan", // 克匈联合时期
    "Paeonia ve Makedonya", // 派奥尼亚与马其顿时期
    "Bulgar İmparatorluğu", // 保加利亚帝国时期
    "Bizans ve Sırp yönetimi", // 拜占庭与塞尔维亚统治时期
    "Sırbistan ve Yugoslavya", // 塞尔维亚与南斯拉夫时期
    "Litvanya Büyük Dükalığı", // 立陶宛大公国
    "İşgal ve Sovyet dönemi", // 占领与苏维埃时期
    "Livonya", // 利沃尼亚时期
    "Polonya ve İsveç yönetimi", // 波兰与瑞典统治时期
    "Livonya ve Danimarka yönetimi", // 利沃尼亚与丹麦统治时期
    "Yunan şehir krallıkları", // 希腊城邦王国时期
    "Lusignanlar ve Venedik", // 吕西尼昂与威尼斯时期
    "Johor Sultanlığı", // 柔佛苏丹国时期
    "Bosna Banlığı ve Krallığı", // 波斯尼亚公国与王国时期
    "Avusturya-Macaristan yönetimi", // 奥匈帝国统治时期
    "İzlanda Serbest Devleti", // 冰岛联邦时期
    "Norveç ve Danimarka yönetimi", // 挪威与丹麦统治时期
    "Zeta Prensliği", // 泽塔公国时期
    "Petrović-Njegoš Hanedanı", // 彼得罗维奇王朝
    "Bebek", // 婴儿
    "Küçük çocuk", // 幼儿
    "Öğrenci", // 学生
    "Çocuk", // 孩童
    "Çiftçi", // 农民
    "Fabrika işçisi", // 工厂工人
    "İnşaat işçisi", // 建筑工
    "Seyyar satıcı", // 小摊贩
    "Tezgâhtar", // 店员
    "Garson", // 服务员
    "Ofis çalışanı", // 办公室职员
    "Satış elemanı", // 销售员
    "Şoför", // 司机
    "Yemek kuryesi", // 外卖员
    "Kurye", // 快递员
    "Araç paylaşım şoförü", // 网约车司机
    "Güvenlik görevlisi", // 保安
    "Temizlikçi", // 清洁工
    "Ev işçisi", // 家政工
    "Bebek bakıcısı", // 保姆
    "Depo işçisi", // 仓库工人
    "Kasiyer", // 收银员
    "Aşçı", // 厨师
    "Öğretmen", // 教师
    "Hemşire", // 护士
    "Müşteri temsilcisi", // 客服
    "Bakım onarım işçisi", // 维修工
    "Elektrikçi", // 电工
    "Tesisatçı", // 水管工
    "Berber", // 理发师
    "Manikürcü", // 美甲师
    "Terzi", // 裁缝
    "Balıkçı", // 渔民
    "Madenci", // 矿工
    "Muhasebeci", // 会计
    "Yazılımcı", // 程序员
    "Tasarımcı", // 设计师
    "Doktor", // 医生
    "Polis", // 警察
    "Asker", // 士兵
    "Fitness eğitmeni", // 健身教练
    "Yayıncı", // 主播
    "Spor salonu resepsiyonisti", // 健身房前台
    "Nakliyeci", // 搬家工人
    "Tadilat ustası", // 装修工
    "Sigortacı", // 保险推销员
    "Eczacı", // 药剂师
    "Çoban", // 牧民
    "Satış görevlisi", // 售货员
    "Taksici", // 出租车司机
    "Dokuma işçisi", // 纺织工
    "Yükleme işçisi", // 装卸工
    "Daktilograf", // 打字员
    "Postacı", // 邮递员
    "Demiryolu işçisi", // 铁路工人
    "Pazarlamacı", // 推销员
    "Tomrukçu", // 伐木工
    "Kaynakçı", // 焊工
    "Seyyar satıcı", // 小贩
    "Traktör sürücüsü", // 拖拉机手
    "Memur", // 职员
    "Santral memuru", // 电话接线员
    "Demirci", // 铁匠
    "Marangoz", // 木匠
    "Hizmetçi", // 佣人
    "Çamaşırcı", // 洗衣工
    "Ayakkabıcı", // 鞋匠
    "Yarıcı", // 佃农
    "Liman işçisi", // 码头工
    "Arabacı", // 车夫
    "Çekçekçi", // 人力车夫
    "Postacı", // 邮差
    "Toplayıcı", // 采集者
    "Avcı", // 猎手
    "Bal toplayıcı", // 采蜜人
    "Ateş bekçisi", // 火种照看者
    "Sepetçi", // 编篮人
    "Çiftçi", // 农人
    "Çömlekçi", // 陶工
    "Yay ustası", // 制弓人
    "Dokumacı", // 织户
    "Tuz işçisi", // 盐工
    "Arabacı", // 赶车人
    "Değirmen yamağı", // 磨坊帮工
    "Küçük çiftçi", // 农户
    "Kâğıtçı", // 制纸人
    "Dokumacı", // 织工
    "Hamal", // 挑夫
    "Çaycı", // 卖茶人
    "Aktar çırağı", // 药铺帮工
    "Kayıkçı", // 船工
    "Atölye işçisi", // 车间工人
    "Meyve yetiştiricisi", // 果农
    "Çömlekçi", // 制陶人
    "Dükkân çırağı", // 店铺帮工
    "Sığırtmaç", // 牧人
    "Baharatçı", // 香料商贩
    "Kandil ustası", // 油灯匠
    "Sucu", // 挑水人
    "Dükkân tezgâhtarı", // 商店店员
    "Pirinç çiftçisi", // 稻农
    "Sepet örücü", // 制篮人
    "Balıkçı", // 捕鱼人
    "Boyacı", // 染布工
    "Gemi ustası", // 船匠
    "Pazarcı", // 赶集小贩
    "İplikçi", // 纺纱人
    "Çiçekçi", // 卖花人
    "Kanal kazıcısı", // 修渠人
    "Menzil yamağı", // 驿站帮工
    "Deveci", // 赶驼人
    "Pideci", // 烘饼师
    "Pazarcı", // 市集商贩
    "Hindistan cevizi üreticisi", // 椰农
    "Nil çiftçisi", // 尼罗河农人
    "Hasırcı", // 编席工
    "Fırıncı", // 面包师
    "Kerpiççi", // 泥砖匠
    "Çoban", // 牧羊人
    "Tahıl taşıyıcısı", // 运粮人
    "Rençper", // 耕作者
    "Zeytin üreticisi", // 橄榄农
    "Kiremitçi", // 制瓦工
    "Gemici", // 船员
    "Çoban", // 羊倌
    "Hamal", // 搬运工
    "Değirmenci", // 磨坊工
    "Kunduracı", // 制鞋匠
    "Mısır çiftçisi", // 玉米农
    "Taş ustası", // 石匠
    "Teras çiftçisi", // 梯田农人
    "Urgancı", // 制绳人
    "Usta işçi", // 技术工
    "Oduncu", // 樵夫
    "Kahve üreticisi", // 咖啡农
    "Halı dokumacısı", // 织毯工
    "Bakırcı", // 铜匠
    "Kervan yamağı", // 驼队帮工
    "Serf", // 农奴
    "Faytoncu", // 马车夫
    "Sepici", // 皮匠
    "Bağcı", // 葡萄农
    "Yün işçisi", // 羊毛工
    "Şeker kamışı işçisi", // 甘蔗工
    "Kayıkçı", // 船夫
    "Fil terbiyecisi", // 象夫
    "Hasır örücü", // 编席人
    "Kano yapımcısı", // 独木舟匠
    "Bahçıvan", // 种植者
    "Irgat", // 雇工
    "Çoban", // 放羊人
    "Duvarcı", // 砖瓦匠
    "Kasap", // 屠夫
    "Kömürcü", // 烧炭工
    "Gece bekçisi", // 守夜人
    "Kırıkçı", // 接骨人
    "Denizci", // 水手
    "Matbaacı", // 印刷工
    "Bakkal", // 小店店主
    "Tüccar", // 商人
    "Devlet memuru", // 公务员
    "Hekim", // 医师
    "Araştırmacı", // 研究人员
    "Gazeteci", // 记者
    "Editör", // 编辑
    "İçerik üreticisi", // 网络创作者
    "Sporcu", // 运动员
    "Dükkân sahibi", // 店主
    "Esnaf", // 商贩
    "Dükkân sahibi", // 掌柜
    "Şifacı", // 医者
    "Kâtip", // 书吏
    "Zanaatkâr", // 手艺人
    "Müstensih", // 抄写员
    "Gezgin tüccar", // 行商
    "Basketbolcu", // 篮球运动员
    "Masa tenisçisi", // 乒乓球运动员
    "Antrenör", // 教练
    "E-spor oyuncusu", // 电竞选手
    "Algoritma mühendisi", // 算法工程师
    "Veri analisti", // 数据分析师
    "Güvenlik mühendisi", // 安全工程师
    "Sistem operasyon mühendisi", // 运维工程师
    "Çip mühendisi", // 芯片工程师
    "Elektronik mühendisi", // 电子工程师
    "Çalgıcı", // 乐手
    "İllüstratör", // 插画师
    "Yönetmen", // 导演
    "Fotoğrafçı", // 摄影师
    "Dayanıklılık", // 耐力
    "Saatlerce hareketli kalma ve yorgunken bile düzenli çalışmayı sürdürme yeteneği.", // 保持长时间活动，在疲劳下继续稳定工作的天赋。
    "Uzun yürüyüş, çiftçilik, uzun mesafe koşusu", // 跋涉、耕作、长跑
    "Patlayıcı güç", // 爆发力
    "Bütün bedenin gücünü bir anda toplayıp depar atma, sıçrama ya da fırlatma yeteneği.", // 在一瞬间调动全身力量，完成冲刺、跳跃或投掷的天赋。
    "Kısa mesafe koşusu, uzun atlama, ağır yük kaldırma", // 短跑、跳远、搬起重物
    "Koordinasyon", // 身体协调
    "Kolları, bacakları ve gövdeyi uyum içinde, isabetle ve boşa güç harcamadan kullanma yeteneği.", // 让四肢与躯干配合流畅，动作准确又省力的天赋。
    "Jimnastik, tırmanma, dans adımları", // 体操、攀爬、舞步
    "Refleks", // 反应速度
    "Ani seslere, ışıklara ya da hareketlere hızla tepki verme yeteneği.", // 对突然出现的声音、光线或动作迅速作出反应的天赋。
    "Top tutma, kaçma, eskrim", // 接球、躲闪、击剑
    "El-göz koordinasyonu", // 手眼协调
    "Ellerin gözün gördüğünü tam olarak izlemesini sağlayıp ince ya da hızlı işler yapma yeteneği.", // 让双手准确跟上眼睛所见，完成精细或快速动作的天赋。
    "Okçuluk, iğneye iplik geçirme, topa vurma", // 射箭、穿针、击球
    "Uzamsal akıl yürütme", // 空间推理
    "Nesnelerin biçimini, konumunu ve dönüşünü zihinde canlandırma yeteneği.", // 在脑中想象物体的形状、位置和旋转的天赋。
    "Plan okuma, montaj, arazi okuma", // 看图纸、拼装、认地形
    "Sayı sezgisi", // 数量直觉
    "Miktarı, büyüklüğü ve oranı bir bakışta doğru kestirme yeteneği.", // 对多少、大小和比例一眼就有准确感觉的天赋。
    "Tahmin, hesap tutma, yiyecek paylaştırma", // 估算、记账、分配粮食
    "Olay belleği", // 情景记忆
    "Yaşanan sahneleri sırasıyla ve ayrıntılarıyla açıkça hatırlama yeteneği.", // 清楚记住亲身经历的场景、顺序和细节的天赋。
    "Olanları anlatma, yolu bulma, tanıklık etme", // 复述经过、认路、作证
    "Dil edinimi", // 语言习得
    "Yeni dilleri hızla anlama, öğrenme ve kullanma yeteneği.", // 快速听懂、学会并运用新语言的天赋。
    "Yabancı dil öğrenme, şive kapma, sözlü çeviri", // 学外语、学方言、做口译
    "Ses perdesi ayırt etme", // 音高辨识
    "Seslerin inceliğini kalınlığını doğru ayırt etme ve hatırlama yeteneği.", // 准确分辨和记住声音高低的天赋。
    "Akort, doğru perdeden şarkı söyleme, ezgi tanıma", // 调音、唱准、辨认曲调
    "Ritim duygusu", // 节奏感
    "Bir ritmi hissedip ona şaşmadan uyma yeteneği.", // 感知并稳稳跟上节拍与律动的天赋。
    "Davul çalma, dans, kürek türküleri", // 击鼓、跳舞、划船号子
    "Örüntü tanıma", // 图案辨识
    "Karmaşanın içinden düzeni, şekilleri ve tekrarları hızla fark etme yeteneği.", // 从杂乱中迅速发现规律、图形和重复的天赋。
    "Okumayı öğrenme, bulmaca çözme, yıldız haritası okuma", // 认字、解谜、看星图
    "Duygu sezgisi", // 情绪感知
    "Yüzlerden, ses tonundan ve tavırlardan başkalarının duygularını okuma yeteneği.", // 从表情、语气和举止中读出他人情绪的天赋。
    "Teselli etme, pazarlık, çocuklara bakma", // 安慰、谈判、照看孩子
    "Yaratıcı çağrışım", // 创意联想
    "İlgisiz görünen fikirleri birleştirip yeni fikirler bulma yeteneği.", // 把看似无关的想法连在一起，想出新点子的天赋。
    "İcat, fıkra anlatma, desen tasarlama", // 发明、讲笑话、设计花样
    "Keskin koku alma", // 嗅觉辨别
    "İnce kokuları ayırt edip akılda tutma yeteneği.", // 分辨细微气味并记住它们的天赋。
    "Şarap tadımı, parfüm yapımı, şifalı ot tanıma", // 品酒、调香、辨认草药
    "Keskin tat alma", // 味觉辨别
    "Yiyeceklerdeki en ince tat farklarını alma yeteneği.", // 尝出食物里细微味道差别的天赋。
    "Yemek yapma, çay tadımı, baharat ayarı", // 做菜、品茶、调味
    "İnce dokunma", // 触觉分辨
    "Dokuyu, sıcaklığı ve küçük farkları yalnızca dokunarak ayırt etme yeteneği.", // 单凭手感就能分辨质地、温度和细小差别的天赋。
    "Kumaş seçme, nabız tutma, saat tamiri", // 挑布料、摸脉、修钟表
    "Renk ayırt etme", // 色彩辨别
    "Birbirine yakın renkleri ve en ince tonları ayırt etme yeteneği.", // 分辨相近颜色与细微色差的天赋。
    "Kumaş boyama, renk eşleştirme, resim", // 染布、配色、作画
    "Yön duygusu", // 方向感
    "Yabancı yerlerde de yönünü bulma ve kolay kolay kaybolmama yeteneği.", // 在陌生地方也能认清方位、不易迷路的天赋。
    "Askerî yürüyüş, denizcilik, dağ ve orman aşma", // 行军、航行、穿越山林
    "Odaklanma", // 专注力
    "Zihni dağılmadan uzun süre tek bir işe verme yeteneği.", // 长时间集中心思于一件事而不分神的天赋。
    "Okuma, nakış, hesap yapma", // 读书、刺绣、演算
    "Çevik parmaklar", // 手指灵活
    "Parmakları hızlı ve isabetli kullanıp ince işler yapma yeteneği.", // 手指动作又快又准、能做精细活的天赋。
    "Çalgı çalma, örgü, klavye kullanma", // 弹琴、编织、打字
    "Ses yönü bulma", // 听觉定位
    "Bir sesin nereden ve ne kadar uzaktan geldiğini kestirme yeteneği.", // 凭声音判断来源方向和远近的天赋。
    "Avcılık, gece yürüyüşü, ayak seslerini tanıma", // 打猎、夜行、辨认脚步
    "Görsel arama", // 视觉搜索
    "Kalabalık bir görüntüde aranan şeyi hızla bulma yeteneği.", // 在复杂画面中迅速找到目标的天赋。
    "Eşya bulma, nöbet tutma, düzelti", // 找东西、放哨、校对
    "Hareket taklidi", // 运动模仿
    "Başkasının hareketlerini bir kez görüp öğrenme yeteneği.", // 看一遍就能学会别人动作的天赋。
    "Dans, dövüş ve zanaat öğrenme", // 学舞、学拳、学手艺
    "Aşçılık", // 厨艺
    "Malzemeleri, ateşi ve baharatı birleştirip güzel bir yemek çıkarmak.", // 把不同食材、火候和调味组合成一道好菜。
    "Yiyecek saklama", // 食物保存
    "Yiyecekleri kurutarak, tütsüleyerek ve tuzlayarak daha uzun dayandırmak.", // 用晾晒、烟熏和盐腌让食物放得更久。
    "Mayalama", // 发酵
    "Şarabın, sosun, sirkenin ve hamurun mayalanmasında zamanı ve kıvamı tutturmak.", // 掌握酒、酱、醋和面团发酵的时机与分寸。
    "Fırıncılık", // 烘焙
    "Fırının ısısını ve süresini ayarlayıp ekmek ve hamur işi pişirmek.", // 把握炉温和时间烤出面包与糕饼。
    "Bitki bilgisi", // 植物辨识
    "Yenebilen, zehirli ve şifalı bitkileri ayırt etmek.", // 认出可食、有毒和可入药的植物。
    "İz sürme", // 追踪
    "Hayvanları ayak izlerinden, dışkılarından ve kırık dallardan izlemek.", // 从脚印、粪便和折断的枝叶追寻动物。
    "Olta balıkçılığı", // 垂钓
    "Suyu okuyup doğru yemi seçerek balığı tutmak.", // 看准鱼情、选好饵料把鱼钓上来。
    "Su bulma", // 野外寻水
    "Doğada temiz su kaynağı bulmak.", // 在荒野中找到干净的水源。
    "Ateş yakma", // 生火
    "Rüzgârda ve yağmurda bile ateş yakıp sönmeden tutmak.", // 在风雨中也能生起并守住一堆火。
    "Çiftçilik", // 耕作
    "Mevsimine göre toprağı hazırlamak, ekmek, ayıklamak ve hasat etmek.", // 按节令整地、播种、除草和收获。
    "Sulama", // 灌溉
    "Kanal açıp suyu tarlalara zamanında ulaştırmak.", // 开渠引水，让田地按时得到水。
    "Hayvancılık", // 畜牧
    "Hayvanları otlatmak, bakmak ve üretmek.", // 放养、照看和繁育牲畜。
    "Bahçecilik", // 园艺
    "Meyve ağaçları, sebze ve çiçek yetiştirmek.", // 栽培果树、蔬菜和花卉。
    "Hayvan eğitimi", // 动物训练
    "Atlara, köpeklere ve şahinlere komut öğretmek.", // 让马、狗和鹰听懂指令。
    "Tuz yapımı", // 制盐
    "Deniz suyundan, tuz göllerinden ya da tuzlu su kuyularından kaynatarak ya da kurutarak tuz elde etmek.", // 从海水、盐湖或盐井中熬晒出盐。
    "Alet yapımı", // 制器
    "Taştan, kemikten ve ağaçtan kullanışlı aletler yapmak.", // 用石、骨和木做成顺手的工具。
    "Oymacılık", // 雕刻
    "Ağaca, taşa ve kemiğe figürler ve desenler oymak.", // 在木、石和骨上刻出形象与花纹。
    "Dericilik", // 皮革加工
    "Hayvan postlarını tabaklayıp yumuşak ve dayanıklı deri yapmak.", // 把兽皮鞣制成柔软耐用的皮革。
    "Sepetçilik", // 编织
    "Hasırdan, otlardan ve kenevirden sepet ve hasır örmek.", // 用藤、草和麻编成篮筐和席子。
    "Dikiş", // 缝纫
    "Deriyi ya da kumaşı kesip üstüne tam oturan giysiler dikmek.", // 裁剪兽皮或布料，缝成合身的衣物。
    "Boyacılık", // 染色
    "Bitkiler ve minerallerle lifi, deriyi ve kumaşı solmayan renklere boyamak.", // 用植物和矿物给纤维、皮革和布料染上牢固的颜色。
    "Çömlekçilik", // 制陶
    "Kili biçimlendirip düzeltmek ve sağlam çömlekler pişirmek.", // 把陶土塑成坯、修整后烧成结实的陶器。
    "Dokumacılık", // 纺织
    "Tezgâhta ipliği düzgün bir kumaşa dokumak.", // 在织机上把纱线织成平整的布。
    "Nakış", // 刺绣
    "İğne iplikle kumaşa ince desenler işlemek.", // 用针线在布上绣出细致的图案。
    "İplik eğirme", // 纺纱
    "Pamuğu, keteni ve yünü eşit kalınlıkta ipliğe eğirmek.", // 把棉、麻和毛捻成均匀的纱线。
    "Metal işçiliği", // 金属加工
    "Metali eritmek, dökmek ve parlatarak eşya yapmak.", // 熔炼、浇铸和打磨金属器物。
    "Kuyumculuk", // 首饰制作
    "Altından, gümüşten ve değerli taşlardan zarif süs eşyaları yapmak.", // 用金银和宝石做出精巧的饰物。
    "Cam işçiliği", // 玻璃工艺
    "Camı eritip boncuk, kap ve süs eşyası biçimine sokmak.", // 熔制玻璃，塑成珠子、器皿和饰物。
    "Demircilik", // 锻造
    "Ocakla örs arasında demiri döverek bıçak ve tarım aleti yapmak.", // 在炉火和铁砧间把铁打成刀具与农具。
    "Kâğıtçılık", // 造纸
    "Ağaç kabuğundan, kenevir artıklarından ve bambudan kâğıt yapmak.", // 用树皮、麻头和竹子抄造纸张。
    "Mukavvalama", // 装裱
    "Resim ve hat eserlerini düz ve dayanıklı tomar ya da albümlere dönüştürmek.", // 把书画托裱成平整耐久的卷轴或册页。
    "Baskı", // 印刷
    "Oyma kalıplarla yazıları ve resimleri kâğıda basmak.", // 用雕版把文字和图画印到纸上。
    "Marangozluk", // 木工
    "Ahşabı yarıp yontarak, kazıyıp oyarak alet ve çatı iskeleti yapmak.", // 砍、削、刮、凿，把木料做成器具和构架。
    "Gemi yapımı", // 造船
    "Rüzgâra ve dalgaya dayanan tekneler tasarlayıp inşa etmek.", // 设计并建造经得起风浪的船只。
    "Kürek çekme", // 划船
    "Kürekleri uyumla çekip tekneyi hızlı ve dengeli götürmek.", // 协调用桨，让船又快又稳。
    "Barınak kurma", // 野外搭建
    "Eldeki malzemeyle rüzgârdan ve yağmurdan koruyan bir barınak kurmak.", // 就地取材搭起遮风挡雨的住处。
    "Yol bulma", // 辨路
    "Tepelerin biçiminden, suyun akışından ve güneşin gölgesinden yolu bulmak.", // 凭山形、水流和日影认出道路。
    "Tırmanış", // 攀登
    "Kaya duvarlarında ve dik yamaçlarda güvenle inip çıkmak.", // 在岩壁和陡坡上安全上下。
    "Yüzme", // 游泳
    "Suda uzun ve verimli yüzmek.", // 在水中持久而有效地游动。
    "Yapı ustalığı", // 营造
    "Evleri, surları ve salonları planlayıp yükseltmek.", // 规划并建起房屋、城墙与殿堂。
    "Yol yapımı", // 道路施工
    "Düzgün, dayanıklı ve suyu iyi akıtan yollar yapmak.", // 修筑平整耐用、排水良好的道路。
    "Denizcilik", // 航海
    "Gemiyle uzaklara açılıp rüzgârla, dalgayla ve akıntıyla başa çıkmak.", // 驾船远行，应对风浪与海流。
    "Seyrüsefer", // 导航
    "Yıldızlara, rüzgâra, akıntılara ve eldeki aletlere bakarak rota belirlemek.", // 凭星辰、风向、海流和手头的仪器定出航向。
    "Binicilik", // 驾驭
    "Atları ve arabaları sürüp hızı ve yönü denetlemek.", // 驾驶马匹和车辆，控制速度与方向。
    "Haritacılık", // 制图
    "Dağları, nehirleri, yolları ve kasabaları haritaya doğru biçimde çizmek.", // 把山川、道路和城镇准确画成地图。
    "Şarkı söyleme", // 歌唱
    "Bir ezgiyi doğru ve dokunaklı biçimde seslendirmek.", // 用嗓音准确而动人地唱出曲调。
    "Dans", // 舞蹈
    "Müzikle birlikte bedeniyle duyguları ve hikâyeleri anlatmak.", // 用身体随音乐表达情绪与故事。
    "Hikâye anlatıcılığı", // 讲故事
    "Bir olayı herkesi kendine bağlayacak biçimde anlatmak.", // 把一件事讲得引人入胜。
    "Vurmalı çalgılar", // 打击乐
    "Tahtaya, taşa, kemiğe ya da davul derisine vurarak güçlü ritimler çalmak.", // 敲打木、石、骨或鼓面，奏出有力的节奏。
    "Resim", // 绘画
    "Gördüklerini ve hayal ettiklerini çizgiye ve renge dökmek.", // 用线条和颜色画出所见所想。
    "Süsleme tasarımı", // 装饰设计
    "Eşyalar, giysiler ve evler için desen tasarlamak.", // 为器物、衣物和房屋设计纹样。
    "Çalgı çalma", // 乐器演奏
    "Bir ya da birkaç çalgıyı ustalıkla çalmak.", // 熟练演奏一种或多种乐器。
    "Bestecilik", // 作曲
    "Sağlam yapılı, özgün müzik yazmak.", // 写出有结构、有新意的乐曲。
    "Şiir", // 诗歌
    "Yoğun ve ritmik bir dille şiir yazmak.", // 用凝练而有韵律的语言写诗。
    "Hat sanatı", // 书法
    "Kalemle üslubu ve gücü olan yazılar yazmak.", // 用笔写出有风格、有筋骨的字。
    "Yazarlık", // 写作
    "Fikirleri açık ve düzenli yazılara ya da hikâyelere dökmek.", // 把想法条理清楚地写成文章或故事。
    "Oyuncuları ve sahneleri yönetip bir hikâyeyi sahneye taşımak.", // 调度演员和场面，把故事搬上舞台。
    "Çeviri", // 翻译
    "Bir dildeki anlamı başka bir dile aslına sadık biçimde aktarmak.", // 把一种语言的意思准确转成另一种语言。
    "Bakıcılık", // 照护
    "Yaşlıların, çocukların ve hastaların gündelik ihtiyaçlarıyla ilgilenmek.", // 照顾老人、孩子和病人的日常起居。
    "Hasta bakımı", // 护理
    "Yaraları sarmak ve hastaları hastalıkları boyunca kollamak.", // 包扎伤口，看护病人度过病痛。
    "Onarım", // 修补
    "Yıpranmış giysileri, kırık aletleri ve hasarlı evleri onarmak.", // 修好破损的衣物、器具和房屋。
    "Öğretmenlik", // 教学
    "Bilgiyi ve becerileri açıkça anlatıp başkalarına öğretmek.", // 把知识和手艺讲明白、教会别人。
    "Müzakere", // 协商
    "Bir anlaşmazlıkta iki tarafın da kabul edeceği bir yol bulmak.", // 在分歧中找到双方都能接受的办法。
    "Arabuluculuk", // 纠纷调解
    "Kavgalı tarafların arasına girip onları uzlaştırmak.", // 居中调停，让争执的双方和解。
    "Erzak yönetimi", // 物资管理
    "Yiyecekleri ve malzemeleri saymak, paylaştırmak ve korumak.", // 清点、分配和保管粮食与物资。
    "Ticaret", // 交易
    "Malların değerini tartıp bir alışverişi sonuca bağlamak.", // 比较货物的价值，谈成一笔买卖。
    "Depoculuk", // 仓储
    "Bir ambarı malların kuru, haşeresiz ve kolay bulunur kalacağı biçimde yönetmek.", // 安排仓库，让货物防潮防虫、取用有序。
    "Gelir ve giderlerin hesabını tutmak ve denetlemek.", // 记账、算账并核对收支。
    "Aritmetik", // 算术
    "Toplama, çıkarma, çarpma, bölme ve oran hesaplarını akıcı biçimde yapmak.", // 熟练进行加减乘除和比例运算。
    "Geometri", // 几何
    "Alan, hacim ve açı hesaplamak.", // 计算面积、体积和角度。
    "Takvim yapımı", // 历法
    "Mevsimleri, ayın evrelerini ve yılları hesaplamak.", // 推算节气、月相和年份。
    "Gökbilim gözlemi", // 天文观测
    "Güneşin, ayın ve yıldızların hareketlerini gözlemleyip kaydetmek.", // 观察并记录日月星辰的运行。
    "Arşivcilik", // 文献整理
    "Kitapları ve belgeleri karşılaştırmak, sınıflandırmak ve korumak.", // 校勘、分类和保存书籍档案。
    "Şifalı ot bilgisi", // 草药辨识
    "Şifalı otların özelliklerini ve kullanımlarını bilmek.", // 认识药草的性味与用法。
    "Deney tasarımı", // 实验设计
    "Fikirleri sınamak için tekrarlanabilir deneyler tasarlamak.", // 设计可重复的实验来检验想法。
    "Ölçüm", // 测量
    "Uzunluğu, ağırlığı ve zamanı aletlerle hassas biçimde ölçmek.", // 用仪器准确测定长度、重量和时间。
    "Makine tamiri", // 机械维修
    "Makineleri söküp arızayı bulmak ve onarmak.", // 拆装、诊断并修好机器。
    "Fotoğrafçılık", // 摄影
    "Fotoğraf makinesiyle kadraj kurmak, pozlamak ve fotoğraf banyo etmek.", // 用相机构图、曝光并冲洗照片。
    "Trafik yönetimi", // 交通调度
    "Araçların ve trenlerin seferlerini ve güzergâhlarını planlamak.", // 安排车辆和列车的班次与路线。
    "Elektrik tamiri", // 电路维修
    "Kablolardaki ve cihazlardaki arızaları bulup gidermek.", // 查找并排除电线和电器的故障。
    "Sürücülük", // 驾驶
    "Her yol koşulunda güvenle araba kullanmak.", // 在各种路况下安全驾驶汽车。
    "Ses kaydı", // 录音
    "Sesleri net biçimde kaydedip saklamak.", // 把声音清楚地录下并保存。
    "Kurgu", // 剪辑
    "Filmi ya da videoyu kesip tutarlı bir esere dönüştürmek.", // 把胶片或录像剪接成连贯的作品。
    "Pilotluk", // 飞行
    "Uçakla kalkış yapmak, seyretmek ve iniş yapmak.", // 驾驶飞机起飞、巡航和降落。
    "Tıbbi görüntüleme", // 影像诊断
    "Röntgen ve tarama görüntülerinde hastalığı fark etmek.", // 从透视和造影影像中看出病变。
    "Programlama", // 编程
    "Programlama dilleriyle bilgisayara iş yaptırmak.", // 用程序语言让计算机完成任务。
    "Veri analizi", // 数据分析
    "Büyük miktarda veriden sağlam sonuçlar çıkarmak.", // 从大量数据里整理出可靠的结论。
    "Elektronik tasarım", // 电子设计
    "Devre kartları ve elektronik cihazlar tasarlamak.", // 设计电路板和电子装置。
    "3B modelleme", // 建模
    "Bilgisayarda üç boyutlu modeller kurmak.", // 在计算机里搭出立体模型。
    "Oyun tasarımı", // 游戏设计
    "Eğlenceli ve dengeli oyun kuralları tasarlamak.", // 设计有趣又平衡的游戏规则。
    "Taş alet yapımı", // 石器制作
    "Taşı yontup kabuk kaldırarak bıçak, balta ve ok ucu yapmak.", // 敲打和压剥石料，做成刀、斧和箭头。
    "Kâtiplik", // 抄写
    "Belgeleri ve klasik eserleri harfi harfine doğru biçimde kopyalamak.", // 一笔一画准确誊写文书和典籍。
    "Yelkencilik", // 帆船操控
    "Yelkenleri ayarlayıp teknenin rüzgârla ilerlemesini sağlamak.", // 调整风帆，让船借风而行。
    "Deri zırh yapımı", // 皮甲制作
    "Kat kat deriyi dikerek koruyucu zırh yapmak.", // 用多层皮革缝制护身的铠甲。
    "Okçuluk", // 弓术
    "Yayı germek, nişan almak ve uzaktaki hedefi vurmak.", // 拉弓瞄准，远距离射中目标。
    "Güreş", // 摔跤
    "Rakibi güç ve teknikle yere sermek.", // 用力量和技巧把对手摔倒。
    "Dövüş sanatları", // 武术
    "Yumrukla, tekmeyle ve silahla yapılan geleneksel dövüş.", // 以拳脚和兵器攻防的传统功夫。
    "Dizgi", // 活字排版
    "Harfleri seçip dizerek bir elyazmasından baskı kalıbı hazırlamak.", // 拣字排版，把书稿排成印版。
    "Buhar makinesi kullanımı", // 蒸汽机操作
    "Kazanı ve silindirleri kollayıp buhar makinesini düzgün çalıştırmak.", // 照看锅炉和汽缸，让蒸汽机平稳运转。
    "Haber muhabirliği", // 新闻采访
    "Kaynak bulmak, doğru soruları sormak ve bilgileri doğrulamak.", // 找到消息来源，问出并核实事实。
    "Grafik tasarım", // 平面设计
    "Yazı ve görsellerle afiş ve sayfa düzeni tasarlamak.", // 用文字和图形设计海报与版面。
    "Kamera oyunculuğu", // 电影表演
    "Kamera önünde doğal ve inandırıcı oynamak.", // 在镜头前自然可信地表演。
    "Görüntü yönetmenliği", // 电影摄影
    "Mercekle, ışıkla ve kamera hareketiyle görüntüyü biçimlendirmek.", // 运用镜头、光线和运动拍出画面。
    "Oto tamiri", // 汽车维修
    "Arabaların motorunu ve şasisini kontrol edip onarmak.", // 检查和修理汽车的发动机与底盘。
    "Tedarik zinciri yönetimi", // 供应链管理
    "Satın almayı, üretimi ve sevkiyatı birbirine sıkıca bağlı tutmak.", // 让采购、生产和运输环环相扣。
    "Radyo sunuculuğu", // 广播主持
    "Bir programı sunup dinleyicileri sesiyle radyo başına bağlamak.", // 用声音主持节目、吸引听众。
    "Endüstriyel tasarım", // 工业设计
    "Seri üretilen ürünleri hem kullanışlı hem güzel yapmak.", // 让工业产品好用又好看。
    "Hava seyrüseferi", // 飞行导航
    "Göstergeler ve telsizle uçağın konumunu ve rotasını belirlemek.", // 用仪表和无线电为飞机定位导航。
    "Sporcu antrenörlüğü", // 运动训练
    "Sporcular için antrenman programı hazırlayıp uygulamak.", // 为运动员制定并执行训练计划。
    "Futbol", // 足球
    "Top kontrolü, pas ve şut becerisi.", // 控球、传球和射门的本领。
    "Boks", // 拳击
    "Ayak oyunu, yumruk ve savunmayla maç kazanmak.", // 以步法、拳法和防守赢下拳赛。
    "Basketbol", // 篮球
    "Top sürme, pas ve şut becerisi.", // 运球、传球和投篮的本领。
    "Masa tenisi", // 乒乓球
    "Falso, hız ve yerleştirmeyle her sayıyı kazanmak.", // 以旋转、速度和落点赢下每一分。
    "Kalite yönetimi", // 质量管理
    "Standartlar ve denetimlerle ürün kalitesini istikrarlı tutmak.", // 用标准和检验让产品质量稳定。
    "Otomasyon", // 自动化
    "Makineleri belirlenmiş bir programla kendi kendine çalıştırmak.", // 让机器按设定的程序自己运转。
    "Yazılım mimarisi", // 软件架构
    "Büyük yazılımların yapısını ve iş bölümünü planlamak.", // 规划大型软件的结构和分工。
    "Bilgisayar grafiği", // 计算机图形
    "Bilgisayarla görüntü üretmek ve işlemek.", // 用计算机生成和处理图像。
    "Çip tasarımı", // 芯片设计
    "Tümleşik devrelerin mantığını ve yerleşimini tasarlamak.", // 设计集成电路的逻辑与版图。
    "Dijital ses", // 数字音频
    "Bilgisayarda ses kaydetmek, düzenlemek ve miksajlamak.", // 用计算机录制、编辑和混合声音。
    "Ürün tasarımı", // 产品设计
    "Ürünleri kullanıcıların ihtiyaçlarına göre tanımlayıp geliştirmek.", // 从使用者的需要出发定义并打磨产品。
    "Kullanıcı araştırması", // 用户研究
    "Kullanıcıları gözlemleyip onlarla konuşarak gerçek ihtiyaçlarını bulmak.", // 观察和访谈使用者，找出真正的需要。
    "Web geliştirme", // 网页开发
    "Web siteleri kurmak ve bakımını yapmak.", // 搭建和维护网站。
    "Ağ yönetimi", // 网络管理
    "Bilgisayar ağlarını yapılandırmak ve bakımını yapmak.", // 配置并维护计算机网络。
    "Dijital resim", // 数字绘画
    "Grafik tablet ve yazılımla resim yapmak.", // 用数位板和软件作画。
    "Bilgi güvenliği", // 信息安全
    "Açıkları bulmak, sistemleri ve verileri korumak.", // 发现漏洞，保护系统和数据。
    "Etkileşim tasarımı", // 交互设计
    "İnsanla arayüz arasında akıcı etkileşimler tasarlamak.", // 设计人与界面之间顺畅的操作。
    "Görsel efektler", // 数字特效
    "Film ve video için bilgisayarla efekt üretmek.", // 为影像制作计算机特效。
    "E-spor", // 电子竞技
    "Video oyunu turnuvalarında yarışıp kazanmak.", // 在电子游戏比赛中竞技取胜。
    "Kısa film yapımı", // 短片制作
    "Kısa filmler çekmek ve kurgulamak.", // 拍摄并剪辑短小的影像作品。
    "Topluluk yönetimi", // 网络运营
    "İçerik ve etkinlik planlayıp çevrim içi bir topluluğu yönetmek.", // 策划内容和活动，经营网上社区。
    "Veri görselleştirme", // 数据可视化
    "Verileri açık ve okunaklı grafiklere dönüştürmek.", // 把数据画成清楚易懂的图表。
    "Mobil geliştirme", // 移动开发
    "Telefonlar için uygulama geliştirmek.", // 为手机开发应用程序。
    "Dron kullanımı", // 无人机操控
    "Dronu dengeli uçurmak ve havadan çekim yapmak.", // 操纵无人机稳定飞行和航拍。
    "Bulut operasyonları", // 云平台运维
    "Bulut hizmetlerini kurmak ve işletmek.", // 部署和维护云端服务。
    "Kısa video üretimi", // 短视频创作
    "Kısa videoları planlamak, çekmek ve kurgulamak.", // 策划、拍摄并剪辑短视频。
    "Canlı yayın", // 直播主持
    "Canlı yayında izleyicilerle etkileşim kurmak.", // 在网络直播中与观众互动。
    "Makine öğrenmesi", // 机器学习
    "Modelleri verilerden örüntü öğrenecek biçimde eğitmek.", // 训练模型从数据中学会规律。
    "Artırılmış gerçeklik", // 增强现实
    "Sanal görüntüleri gerçek dünyanın üzerine bindirmek.", // 把虚拟画面叠加到真实场景中。
    "Tutuş gücü", // 握力
    "Olağanüstü güçlü ve uzun süre gevşemeyen bir el kavrayışı.", // 手部抓握与持续发力特别强。
    "Denge", // 平衡感
    "Dar kenarlarda, yüksekte ve sallanan zeminde bile dengede durmak.", // 在窄处、高处和摇晃中也能站稳。
    "Soğuğa dayanıklılık", // 耐寒
    "Dondurucu soğukta da ısınabilmek ve hareket edebilmek.", // 在寒冷中仍能保持体温和行动。
    "Susuzluğa dayanıklılık", // 耐渴
    "Susuz uzun süre dayanabilmek.", // 缺水时也能坚持较长时间。
    "Hızlı iyileşme", // 愈合力
    "Yaralardan ve yorgunluktan çoğu kişiden hızlı toparlanmak.", // 伤口和疲劳恢复得比常人快。
    "Gece görüşü", // 夜视
    "Loş ışıkta da net görebilmek.", // 在昏暗中也能看清东西。
    "Keskin kulak", // 敏锐听力
    "Çok hafif ve çok uzak sesleri duyabilmek.", // 能听见很轻、很远的声音。
    "Atış isabeti", // 投掷准度
    "Fırlattığı şeyi uzağa ve tam hedefe atmak.", // 投出的东西又远又准。
    "Sıçrama gücü", // 弹跳力
    "Yükseğe sıçrayıp dengeli yere inmek.", // 起跳高、落地稳。
    "Su yatkınlığı", // 水性
    "Suda doğuştan rahat ve kendinden emin olmak.", // 天生亲水，在水里放松自如。
    "Acıya dayanıklılık", // 耐痛
    "Acı içinde bile soğukkanlı kalabilmek.", // 面对疼痛仍能保持镇定。
    "Güçlü sindirim", // 消化力
    "Kaba tahılları ve sert yiyecekleri kolayca sindirmek.", // 粗食杂粮也能很好地消化吸收。
    "Sağlam eller", // 手稳
    "İnce işlerde neredeyse hiç titremeyen eller.", // 做精细动作时双手几乎不抖。
    "Sabah enerjisi", // 晨间精力
    "Sabah enerji dolu uyanmak.", // 一早醒来就精神饱满。
    "Zihinden hesap", // 心算
    "Kâğıt kalem olmadan hesapları hızla yapmak.", // 不用纸笔就能快速算出结果。
    "Mantıksal akıl yürütme", // 逻辑推理
    "Adım adım sağlam sonuçlara varmak.", // 能一步步推出严密的结论。
    "Soyut düşünme", // 抽象思维
    "Somut şeylerden genel fikirler çıkarmak.", // 善于从具体事物中提炼概念。
    "Benzetme gücü", // 类比能力
    "Bir şeyin bir başkasını nasıl açıkladığını görmek.", // 善于从一件事看出另一件事的道理。
    "Merak", // 好奇心
    "Yeni şeylerin hep özüne inmek istemek.", // 对新事物总想弄个明白。
    "İşleyen bellek", // 工作记忆
    "Aynı anda birkaç şeyi akılda tutup evirip çevirmek.", // 能在脑中同时记住并处理好几件事。
    "Uzun süreli bellek", // 长期记忆
    "Öğrendiklerini yıllarca unutmamak.", // 学过的东西多年不忘。
    "Yüz belleği", // 面孔记忆
    "Bir kez gördüğü herkesi tanımak.", // 见过一面的人就能认出来。
    "İsim belleği", // 名字记忆
    "Bir kez duyduğu ismi aklında tutmak.", // 听过一次的名字就能记住。
    "Sayı belleği", // 数字记忆
    "Uzun sayı dizilerini bir kez duyup aklında tutmak.", // 长串数字过耳不忘。
    "Zaman duygusu", // 时间感
    "Saate bakmadan saati doğru kestirmek.", // 不看钟表也能估准时间。
    "Mesafe kestirme", // 估距
    "Mesafeleri gözle, neredeyse her zaman doğru kestirmek.", // 目测距离八九不离十。
    "Ağırlık kestirme", // 估重
    "Bir şeyi kaldırır kaldırmaz ağırlığını bilmek.", // 手一掂就知道轻重。
    "Öngörü", // 预判
    "İşlerin nereye gittiğini erkenden görmek.", // 能提前看出事情的走向。
    "Strateji", // 谋略
    "İyi plan yapıp birkaç hamle sonrasını düşünmek.", // 善于筹划，能想到几步之后。
    "Örüntü öğrenme", // 规律学习
    "Tekrarların ardındaki kuralı hızla bulmak.", // 很快从重复中摸出规律。
    "Dil bilgisi sezgisi", // 语法感
    "Cümlelerin nasıl kurulduğuna dair keskin bir sezgi.", // 对句子的结构有敏锐的直觉。
    "Şive taklidi", // 口音模仿
    "Her yörenin şivesini tıpatıp taklit etmek.", // 能惟妙惟肖地模仿各地口音。
    "Kelime dağarcığı", // 词汇量
    "Olağanüstü çok sözcük bilmek ve kullanmak.", // 认识和会用的词语特别多。
    "Hayal gücü", // 想象力
    "Hiç görülmemiş sahneleri zihinde canlandırmak.", // 能在脑中构想出从未见过的景象。
    "Estetik duygusu", // 审美力
    "Güzelliğe ve uyuma karşı keskin bir göz.", // 对美与和谐有敏锐的判断。
    "Renk belleği", // 色彩记忆
    "Renkleri tam olarak hatırlamak.", // 见过的颜色能准确记住。
    "Şekil belleği", // 形状记忆
    "Şekilleri tam olarak hatırlayıp ezbere çizmek.", // 见过的形状能准确记住并画出来。
    "Mekân belleği", // 空间记忆
    "Bir kez gittiği her yerin düzenini hatırlamak.", // 走过一次的地方就记得布局。
    "Tını ayırt etme", // 音色辨别
    "Çalgıları ve sesleri tınılarından ayırt etmek.", // 能分辨不同乐器和嗓音的音色。
    "Armoni duygusu", // 和声感
    "Akorlara ve seslerin birbirine uyumuna karşı keskin bir his.", // 对和弦与声部的配合有敏锐的感觉。
    "Sabır", // 耐心
    "Sakince beklemek ve tekrar etmek.", // 能平静地等待和重复。
    "Azim", // 毅力
    "Aksiliklere rağmen işi sonuna kadar götürmek.", // 遇到挫折也坚持到底。
    "Soğukkanlılık", // 冷静
    "Kriz anında bile sakin kalmak.", // 危急时刻也能沉着应对。
    "Cesaret", // 胆量
    "Tehlikeye ve bilinmeyene göğüs germek.", // 敢于面对危险和未知。
    "İyimserlik", // 乐观
    "Zor zamanlarda bile umut görmek.", // 身处逆境也能看到希望。
    "Mizah duygusu", // 幽默感
    "İşlerin komik yanını görmek ve komiklik yaratmak.", // 善于发现和制造有趣之处。
    "Empati", // 同理心
    "Kendini başkasının yerine koyup onun hissettiğini hissetmek.", // 能设身处地体会他人的感受。
    "İkna gücü", // 说服力
    "Başkalarını kendi görüşüne kazanmak.", // 能让别人接受自己的看法。
    "Hitabet", // 口才
    "Akıcı, canlı ve açık konuşmak.", // 说话流利生动、有条有理。
    "Liderlik", // 领导力
    "İnsanları bir araya getirip ileriye götürmek.", // 能凝聚众人并带领他们前进。
    "Takım çalışması", // 合作性
    "Başkalarıyla uyum içinde çalışıp işleri bitirmek.", // 善于与他人配合把事情做成。
    "Karizma", // 感染力
    "Ruh halini ve coşkusunu çevresindeki herkese geçirmek.", // 情绪和热情能感染身边的人。
    "Öz disiplin", // 自律
    "Kimse zorlamadan plana bağlı kalmak.", // 能约束自己按计划行事。
    "Rekabetçilik", // 好胜心
    "Hep başkalarından daha iyisini yapmak istemek.", // 总想比别人做得更好。
    "Uyum yeteneği", // 适应力
    "Yeni ortamlara hızla alışmak.", // 到了新环境很快就能适应。
    "Baskıya dayanıklılık", // 抗压力
    "Ağır baskı altında da iyi iş çıkarmak.", // 在重压之下仍能正常发挥。
    "Titizlik", // 细心
    "En küçük hatayı bile gözden kaçırmamak.", // 不放过细小的差错。
    "Düzenlilik", // 条理性
    "İşleri derli toplu ve sırasıyla yapmak.", // 做事井井有条、先后分明。
    "Umarım bir an önce iyileşirim", // 希望身体早点好
    "Umarım bu hastalık çabucak geçer", // 希望病快点好起来
    "Sadece bu ağrının dinmesini istiyorum", // 想不再疼了
    "Umarım yataktan kalkıp yürüyebilirim", // 希望能下床走路
    "Umarım yaram çabucak kapanır", // 希望伤口早点长好
    "Umarım ilaç alacak param olur", // 希望能买得起药
    "Umarım ailemden biri hastalanınca doktora verecek para bulunur", // 希望家里人病了能有钱看
    "İyi bir doktor bulmak istiyorum", // 想找个好大夫
    "Umarım hastalandığımda bana bakan biri olur", // 希望病了有人照顾
    "Hep ailemin yanında olmak istiyorum", // 想一直陪在家人身边
    "Umarım ailemiz hiç dağılmaz", // 希望一家人别分开
    "Sevdiğimle birlikte olmak istiyorum", // 想和心上人在一起
    "Umarım uzağa gidenler bir an önce döner", // 希望出门的人早点回来
    "Umarım evdeki herkes esen kalır", // 希望家里人都平平安安
    "Umarım çocuklar sağlıklı büyür", // 希望孩子们健康长大
    "Umarım annemle babam hep dinç kalır", // 希望爹娘身体硬朗
    "Umarım ailemin başına ne hastalık ne bela gelir", // 希望家里人没病没灾
    "Umarım biraz daha uzun yaşarım", // 希望能活得久一点
    "Birkaç yıl daha yaşamak istiyorum", // 想多活几年
    "Umarım yüz yaşına kadar yaşarım", // 希望能活到一百岁
    "Önümüzdeki günlerin neler getireceğini görmek istiyorum", // 想看看以后的日子
    "Umarım her gün karnımı doyurabilirim", // 希望每天都能吃饱
    "Etli bir yemek yemek istiyorum", // 想吃一顿肉
    "Umarım bu yıl kıtlık olmaz", // 希望今年不闹饥荒
    "Bir dilim tatlı çörek yemek istiyorum", // 想吃一块甜饼
    "Umarım tahılımız bahara kadar yeter", // 希望家里的粮够吃到开春
    "Umarım rüzgârdan yağmurdan korunacak bir yerim olur", // 希望有个遮风挡雨的地方
    "Damı akmayan bir evde yaşamak istiyorum", // 想住进不漏雨的屋子
    "Umarım bu kış biraz daha ılık geçer", // 希望冬天能暖和一点
    "Kendime ait bir evim olsun istiyorum", // 想有一间自己的房子
    "Umarım bu gece uyuyacak bir yer bulurum", // 希望今晚能找到睡觉的地方
    "Dışarıdaki dünyayı görmek istiyorum", // 想看看外面的世界
    "Geleceğin neler getireceğini bilmek istiyorum", // 想知道以后会怎么样
    "Uzaklara gitmek istiyorum", // 想去远方看看
    "Umarım denizi görebilirim", // 希望能看到大海
    "Dağların ardında ne olduğunu görmek istiyorum", // 想看看山外面有什么
    "Umarım biraz daha fazla kazanırım", // 希望能多挣点钱
    "Bir miktar para biriktirmek istiyorum", // 想攒下一笔钱
    "Umarım ücretim biraz artar", // 希望工钱能涨一点
    "Artık kimseye borçlu olmak istemiyorum", // 想不再欠别人的钱
    "İşimde ustalaşmak istiyorum", // 想把手里的活做熟
    "Bir zanaatı iyice öğrenmek istiyorum", // 想学好一门手艺
    "Umarım elim biraz daha ustalaşır", // 希望手艺能再精一点
    "İyi bir usta olmak istiyorum", // 想当个好工匠
    "Keşke biraz daha güçlü olsam", // 希望自己力气再大一点
    "Daha güçlü olmak istiyorum", // 想变得更强壮
    "Umarım bu işlere gücüm yeter", // 希望能扛得动这些活
    "Artık kimsenin beni ezmesini istemiyorum", // 想不再被人欺负
    "Eve dönmek istiyorum", // 想回家
    "Umarım memleketimi bir kez daha görebilirim", // 希望能再回故乡看一眼
    "Bir kez daha ev yemeği yemek istiyorum", // 想再吃一口家里做的饭
    "Çocukken yaşadığım yere dönmek istiyorum", // 想回到小时候住的地方
    "Adımı yazmayı öğrenmek istiyorum", // 想学会写自己的名字
    "Biraz daha okuma yazma öğrenmek istiyorum", // 想多认几个字
    "Yeni bir şey öğrenmek istiyorum", // 想学点新东西
    "Umarım biri bana bir beceri öğretir", // 希望能有人教我本事
    "Ailemin benimle gurur duymasını istiyorum", // 想让家里人为我高兴
    "Umarım insanlar beni hor görmez", // 希望大家能看得起我
    "Ustamdan övgü almak istiyorum", // 想得到师父的夸奖
    "Umarım insanlar adımı hatırlar", // 希望别人记住我的名字
    "Sakin bir hayat yaşamak istiyorum", // 想安安静静地过日子
    "Biraz huzur ve sessizlik diliyorum", // 希望能清静一点
    "İyice bir dinlenmek istiyorum", // 想好好歇一歇
    "Umarım kimse gelip rahatımı kaçırmaz", // 希望没人来打扰
    "Bir an önce büyümek istiyorum", // 想快些长成大人
    "Umarım çabucak boy atarım", // 希望自己快点长高
    "Büyükler gibi çalışmak istiyorum", // 想像大人一样干活
    "Bir an önce kendi kararlarımı vermek istiyorum", // 想早点自己做主
    "Bir masal daha dinlemek istiyorum", // 想再听一个故事
    "Dışarı çıkıp oynamak istiyorum", // 想出去玩
    "Umarım yarın yağmur yağmaz", // 希望明天不下雨
    "Yeni bir oyuncak istiyorum", // 想要一个新玩意儿
    "Umarım karnımı doyurabilirim", // 希望能吃饱饭
    "Umarım evdeki herkesin karnı doyar", // 希望家里人都能吃饱饭
    "Umarım yarın da yiyecek bir şey olur", // 希望明天也有饭吃
    "Güzel, sıcak bir yemek yemek istiyorum", // 想好好吃一顿热饭
    "Umarım çok para kazanırım", // 希望能赚大钱
    "Aileme daha iyi bir hayat verecek kadar para biriktirmek istiyorum", // 想攒够钱，让家里人过得好一点
    "Umarım bir daha hiç darda kalmam", // 希望手头别再缺钱
    "Borçlarımı ödemek istiyorum", // 想还清欠的钱
    "Umarım hastalığım çabucak iyileşir", // 希望自己的病能早点好
    "Umarım hastalandığımda doktora gidecek param olur", // 希望生病时看得起病
    "Umarım sağlığıma yeniden kavuşurum", // 希望身体能好起来
    "Umarım bir dahaki hastalığımda da ilaç alacak param olur", // 希望下次生病也买得起药
    "Sevdiğimle sonsuza dek birlikte olmak istiyorum", // 想一直和爱人在一起
    "Umarım annemle babam uzun yaşar", // 希望父母长命百岁
    "Umarım çocuklarımdan hiçbiri benden önce ölmez", // 希望孩子别死在我前面
    "Keşke sonsuza dek yaşayabilsem", // 希望自己能长生不老
    "Umarım ailem hep esen kalır", // 希望家人一直平安
    "Eve dönmeden önce biraz daha oynamak istiyorum", // 想再玩一会儿才回家
    "Bir an önce büyümek istiyorum", // 想快点长大
    "Umarım yarın da arkadaşlarımla oynayabilirim", // 希望明天还能和朋友一起玩
    "Umarım büyüyünce kimse bana emir vermez", // 希望长大以后不用再被人管着
    "Dünyanın en hızlı atına binmek istiyorum", // 想骑一匹跑得最快的马
    "Umarım öğretmenim bana o kadar çok kitap ezberletmeyi bırakır", // 希望老师别再让我背那么多书
    "Babamın her gün vezirleriyle neler konuştuğunu bilmek istiyorum", // 想知道父亲每天和大臣们在商量什么
    "Umarım çevremdekiler bana hep doğruyu söyler", // 希望身边的人跟我说的都是真话
    "Bu yükü taşıyabileceğimi bir an önce kanıtlamak istiyorum", // 想早点证明自己担得起这副担子
    "Umarım bu yolculuk sorunsuz geçer", // 希望这次出巡一路顺利
    "Gerçekten güvenebileceğim birkaç yardımcı bulmak istiyorum", // 想找几个真正信得过的帮手
    "Umarım bu yıl hiçbir yerde felaket olmaz", // 希望今年各地都不闹灾
    "Boşalan hazineyi yeniden doldurmak istiyorum", // 想把空了的国库重新填满
    "Umarım sınırlar birkaç yıl sakin kalır", // 希望边境能安稳几年
    "Kuzeyden güneye uzanan büyük bir yol yaptırmak istiyorum", // 想修一条贯通南北的大路
    "Umarım geceleri acil bir haberle uyandırılmadan deliksiz uyurum", // 希望晚上能睡个整觉，别再被急报叫醒
    "Umarım varislerim taht için birbirine düşmez", // 希望儿孙们别为了这把椅子反目
    "Umarım doğru yaptığım şeylerle hatırlanırım", // 希望后人记住的是我做对的那些事
    "Gitmeden önce veraset işini yoluna koymak istiyorum", // 想在走之前把继承的事安排妥当
    "Umarım birkaç yıl daha dayanıp o işin bittiğini görürüm", // 希望能再多撑几年，看到那件事办成
    "At üstünde savaşan büyük bir kahraman olmak istiyorum", // 想当一个骑马打仗的大英雄
    "Okçuluğu öğrenip her okta tam on ikiden vurmak istiyorum", // 想学会射箭，一箭就射中靶心
    "Köydeki bütün çocukların benim sözümü dinlemesini istiyorum", // 想让村里的孩子都听我指挥
    "Umarım biri bana gerçek kılıç kullanmayı öğretir", // 希望有人教我真正的刀法
    "Umarım ilk savaşımdan sağ dönerim", // 希望第一次上阵能活着回来
    "Emirlere uyan bir birlik yetiştirmek istiyorum", // 想带出一支听号令的队伍
    "Umarım savaşta bir an önce şan kazanırım", // 希望早点立下战功
    "Askerlerimin bana saygı duymasını istiyorum", // 想让手下的兵都服我
    "Umarım bu savaşta daha az can gider", // 希望这一仗少死些人
    "Umarım erzak zamanında gelir", // 希望粮草能按时送到
    "Bu savaş biter bitmez askerlerimi evlerine göndermek istiyorum", // 想打完这一仗就让士兵们回家
    "Umarım saray bana şüpheyle bakmayı bırakır", // 希望后方别再对我起疑心
    "Savaşın bana öğrettiklerini sonrakiler için yazmak istiyorum", // 想把打仗的经验写下来留给后人
    "Umarım bir daha asla savaşa gitmem", // 希望再也不用上战场
    "Savaşta düşen kardeşlerimi ziyaret etmek istiyorum", // 想去看看当年战死的兄弟们
    "Umarım memleketime dönünce birkaç dönüm toprak ekip biçerim", // 希望回乡以后能种几亩地
    "Umarım sınavda iyi derece alıp ailemi sevindiririm", // 希望能考个好名次让家里高兴
    "Evdeki bütün kitapları okumak istiyorum", // 想读完家里所有的书
    "Hocam gibi güzel konuşmak istiyorum", // 想像先生那样出口成章
    "Umarım bu sefer sınavı geçerim", // 希望这次考试能中
    "Beni takdir eden bir amir bulmak istiyorum", // 想遇到一位赏识我的上司
    "Umarım ilk görevimde hiç hata yapmam", // 希望第一次办的差事别出错
    "Memleketimin insanları için elle tutulur bir şeyler yapmak istiyorum", // 想替家乡的人办几件实事
    "Umarım hükümdara sunduğum dilekçe kabul görür", // 希望这份奏章能被采纳
    "Umarım hesapları kusursuz düzende tutarım", // 希望能把账目理得清清楚楚
    "Umarım saray entrikalarına bulaşmam", // 希望别卷进朝中的争斗
    "Bu yeni yasayı hayata geçirmek istiyorum", // 想把这项新法推行下去
    "Umarım görevden ayrılınca son yıllarımı memleketimde geçiririm", // 希望辞官以后能回乡安度晚年
    "Bir ömür boyu gördüklerimi bir kitapta toplamak istiyorum", // 想把一生的见闻整理成书
    "Umarım yerime gelen işleri berbat etmez", // 希望接任的人别把事情办坏了
    "İnsanların öldükten sonra nereye gittiğini bilmek istiyorum", // 想知道人死了以后会去哪里
    "Umarım zihnim ustamınki kadar sakin olur", // 希望能像师父一样心里平静
    "Kutsal metinlerdeki zor bölümleri anlamak istiyorum", // 想弄懂经书上那些难懂的话
    "Umarım gerçek bir öğretmen bulurum", // 希望能找到一位真正的老师
    "Öğrenmek için diyar diyar dolaşmak istiyorum", // 想走遍各地去求教
    "Umarım ibadet ederken zihnim artık dağılmaz", // 希望修行时心不再乱
    "Karnını doyuramayanlara yardım etmek istiyorum", // 想帮那些吃不饱饭的人
    "Umarım bu öğretileri daha çok insan duyar", // 希望更多的人能听到这些道理
    "Yoksullara kucak açan bir yer kurmak istiyorum", // 想建一处能收留穷人的地方
    "Umarım öğrencilerim birbiriyle iyi geçinir", // 希望弟子们能彼此和睦
    "Umarım bu uzun vaaz yolculuğu sağ salim geçer", // 希望这次远行传道一路平安
    "Umarım öğrencilerim bu öğretileri yaşatır", // 希望弟子们能把道理传下去
    "Son günlerimi sessizce ibadetle geçirmek istiyorum", // 想在最后的日子里安静地修行
    "Umarım dünyada daha az kavga olur", // 希望世上少一些争斗
    "Evdeki saati söküp içine bakmak istiyorum", // 想把家里的钟拆开看看
    "Yıldızların neden düşmediğini bilmek istiyorum", // 想知道星星为什么不会掉下来
    "Böceklerin nasıl uçtuğunu çözmek istiyorum", // 想弄明白虫子是怎么飞起来的
    "Gökteki bütün yıldızları tek tek saymak istiyorum", // 想数清楚天上有多少颗星星
    "Umarım kendime ait küçük bir laboratuvarım olur", // 希望能有一间自己的小实验室
    "Umarım yarınki gözlem için gökyüzü açık olur", // 希望明天观测是个晴天
    "Umarım bu deney başarılı olur", // 希望这个实验能成功
    "Alanımdaki bütün önemli kitapları okumak istiyorum", // 想读遍这一行所有要紧的书
    "Umarım araştırma ödeneğim onaylanır", // 希望研究的钱能批下来
    "Umarım bu varsayım kanıtlanır", // 希望这个猜想能被证明
    "Yıllardır kaydettiğim verileri iyice düzene koymak istiyorum", // 想把这些年记下的数据好好整理一遍
    "Umarım meslektaşlarım vardığım sonuçları ciddiye alır", // 希望同行能认真看看我的结论
    "Umarım benden sonrakiler bu soruyu araştırmayı sürdürür", // 希望后人能接着把这个问题做下去
    "Bir ömür boyu yaptığım keşifleri bir kitapta toplamak istiyorum", // 想把一生的发现写成一本书
    "Umarım gençler benim saptığım yanlış yollara sapmaz", // 希望年轻人少走我走过的弯路
    "Dünyanın nereden geldiğini bilmek istiyorum", // 想知道世界是从哪里来的
    "Büyüklerin neden hep söz dinle dediğini sormak istiyorum", // 想问清楚大人为什么总说要听话
    "İyi bir insanı neyin iyi yaptığını anlamak istiyorum", // 想弄明白什么样的人才算好人
    "Umarım benimle tartışmaya razı bir öğretmenle karşılaşırım", // 希望能遇到一位肯和我辩论的老师
    "Aklımdaki soruları tek tek düşünüp çözmek istiyorum", // 想把心里的疑问一个个想明白
    "Umarım fikirlerimi dinlemek isteyen biri çıkar", // 希望我的想法有人愿意听
    "Umarım öğrencilerim kendi başlarına düşünmeyi öğrenir", // 希望学生们能学会自己思考
    "Bu fikirleri bir kitaba yazmak istiyorum", // 想把这些道理写成一本书
    "Umarım yönetenler bir öğüde kulak verir", // 希望当权的人能听进一句劝
    "Umarım benden sonrakiler benden daha açık görür", // 希望后人能比我想得更明白
    "Çözemediğim soruları öğrencilerime bırakmak istiyorum", // 想把没想通的问题留给学生们
    "Umarım son günlerimi huzurla karşılarım", // 希望能平静地面对最后的日子
    "Gördüğüm her şeyi çizmek istiyorum", // 想把看到的东西都画下来
    "Keşke hiç bitmeyen kâğıdım ve boyam olsa", // 希望有用不完的纸和颜料
    "Annemin portresini yapmak istiyorum", // 想给娘画一张像
    "Umarım zihnimde gördüğüm o rengi boyayabilirim", // 希望能画出心里那种颜色
    "Umarım iyi bir ustanın yanında çalışırım", // 希望能拜到一位好老师
    "Büyük ustaların eserlerini kendi gözlerimle görmek istiyorum", // 想去看看大师们的真迹
    "Umarım ilk eserimi beğenen biri çıkar", // 希望第一件作品能被人看中
    "Umarım bu eser zamanında biter", // 希望这件作品能按时完成
    "Umarım biri benden büyük bir eser ısmarlar", // 希望有人肯出钱请我做一件大作品
    "Kimsenin denemediği bir resim yolunu denemek istiyorum", // 想试一种谁都没用过的画法
    "Umarım eserlerim daha çok insanın görebileceği yerlerde sergilenir", // 希望作品能放在更多人看得见的地方
    "Ellerim hâlâ titremezken bir eser daha bitirmek istiyorum", // 想趁手还稳的时候再完成一件作品
    "Umarım öğrencilerim kendi üsluplarını bulur", // 希望学生们能画出自己的样子
    "Umarım eserlerim uzun yıllar yaşar", // 希望我的作品能留得久一些
    "Her gün müzik çalışmak istiyorum", // 想每天都能练琴
    "Büyüklerin söylediği bütün şarkıları öğrenmek istiyorum", // 想学会大人唱的所有曲子
    "Keşke parmaklarım biraz daha uzun olsa", // 希望手指能再长一点
    "Umarım sahneye çıkacağım gün sesim beni yarı yolda bırakmaz", // 希望嗓子在登台那天别出毛病
    "Umarım ilk sahneye çıkışımda hata yapmam", // 希望第一次登台别出错
    "Herkesin dilinden düşmeyecek bir şarkı yazmak istiyorum", // 想写出一首大家都会唱的曲子
    "Umarım bu gösterinin biletleri tükenir", // 希望这次演出座无虚席
    "İnsanların ömür boyu hatırlayacağı bir eser yazmak istiyorum", // 想写出一首让人记一辈子的曲子
    "Umarım birlikte çaldığım herkesle iyi anlaşırız", // 希望一起演奏的人都能合得来
    "Memleketimin ezgilerini yeni bestelere katmak istiyorum", // 想把家乡的调子写进新曲子里
    "Yarım kalan eserlerimi bitirmek istiyorum", // 想把没写完的曲子写完
    "Umarım bir kez daha sahneye çıkarım", // 希望还能再登一次台
    "Umarım öğrencilerim bu eserleri çalmayı sürdürür", // 希望学生们能把这些曲子演下去
    "Duyduğum bütün hikâyeleri yazmak istiyorum", // 想把听来的故事都写下来
    "Kasabadaki bütün kitapları okumak istiyorum", // 想读完镇上所有的书
    "Umarım öğretmenim yazdığım küçük hikâyeleri beğenir", // 希望写的小故事能被先生夸
    "Umarım ilk kitabım yayımlanır", // 希望第一本书能出版
    "Umarım bu sefer müsveddem geri çevrilmez", // 希望这次稿子别被退回来
    "Okuyanları geceleri uyutmayan bir kitap yazmak istiyorum", // 想写出一本让人读了睡不着的书
    "Umarım bu kitabı zamanında bitiririm", // 希望这部书能按时写完
    "Umarım okurlar gerçekte ne demek istediğimi anlar", // 希望读者能懂我真正想说的话
    "Huzurla yazabileceğim bir yere taşınmak istiyorum", // 想换一个地方安心写作
    "Umarım kitabımdaki karakterler canlanır", // 希望书里的人物能活起来
    "Gitmeden önce son kitabımı bitirmek istiyorum", // 想在走之前把最后一本书写完
    "Umarım benden sonrakiler de kitaplarımı okumak ister", // 希望后人还愿意读我的书
    "Hayatımın anılarını yazmak istiyorum", // 想把一辈子的经历写成回忆录
    "Herkesten hızlı koşmak istiyorum", // 想跑得比所有人都快
    "Umarım her gün biraz sahada antrenman yapabilirim", // 希望每天都能去场上练一会儿
    "Şampiyonlar kadar iyi olmak istiyorum", // 想像那些冠军一样厉害
    "Umarım antrenör beni seçer", // 希望能被教练选中
    "Umarım bu kez şampiyon olurum", // 希望这次比赛能拿冠军
    "Umarım sakatlıklardan uzak dururum", // 希望伤病别找上我
    "Bir an önce milli takıma girmek istiyorum", // 想早点入选国家队
    "Umarım bedenim birkaç sezon daha dayanır", // 希望身体能再多撑几个赛季
    "Kendi rekorumu kırmak istiyorum", // 想打破自己的最好成绩
    "Umarım takım arkadaşlarımın hepsi en iyi oyununu oynar", // 希望队友们都能发挥出水平
    "Becerilerimi genç oyunculara aktarmak istiyorum", // 想把本事教给年轻人
    "Umarım sahalara dönüp bir maç daha izlerim", // 希望能回到赛场再看一场比赛
    "Umarım dizimin ağrısı geçer", // 希望膝盖别再疼了
    "Bir kez sahnede başrol oynamak istiyorum", // 想在台上演一回主角
    "Herkesin konuşmasını taklit etmeyi öğrenmek istiyorum", // 想学会模仿每个人说话的样子
    "Umarım büyükler beni tiyatroya götürür", // 希望大人带我去看戏
    "Umarım bu seçmede seçilirim", // 希望这次试镜能被选上
    "Bana hiç benzemeyen birini oynamak istiyorum", // 想演一个跟我完全不一样的人
    "Umarım tek bir repliği bile unutmam", // 希望台词一句都别忘
    "Umarım bu oyun seyirciyi hem güldürür hem ağlatır", // 希望这部戏能让观众又哭又笑
    "Gerçekten ağırlığı olan bir rol istiyorum", // 想找一个真正有分量的角色
    "Umarım insanlar beni tek bir rolle hatırlamaz", // 希望别被人只记住一个角色
    "Umarım bu gösteri perde inene kadar sorunsuz geçer", // 希望这次演出能顺利谢幕
    "Gençken oynadığım o rolü bir kez daha oynamak istiyorum", // 想再演一次年轻时演过的那个角色
    "Umarım genç oyuncular benim kadar zorluk çekmez", // 希望年轻演员能少吃些苦
    "Umarım seyirci beni hâlâ hatırlıyordur", // 希望观众还记得我
    "Denizin öte yanında ne olduğunu bilmek istiyorum", // 想知道海的那边是什么
    "En yüksek dağa tırmanıp etrafa bakmak istiyorum", // 想爬上最高的那座山看看
    "Büyük bir gemiyle denize açılmak istiyorum", // 想跟着大船出海
    "Umarım yola çıkmak için gereken parayı ve tayfayı bulurum", // 希望能凑齐出发的钱和人手
    "Haritaların hâlâ boş olduğu yerlere gitmek istiyorum", // 想去地图上还没画出来的地方
    "Umarım bu yolculukta yolumuzu kaybetmeyiz", // 希望这一路别迷了方向
    "Umarım erzakımız bir sonraki durağa kadar yeter", // 希望补给能撑到下一个落脚点
    "Umarım yolculuktaki herkes eve sağ döner", // 希望同行的人都能活着回去
    "Yol boyunca gördüğüm her şeyi haritaya geçirmek istiyorum", // 想把沿路看到的都画进地图里
    "Umarım bu sefer geçen seferden daha uzağa giderim", // 希望这次能比上次走得更远
    "Gençlere yürüdüğüm yolları anlatmak istiyorum", // 想把这一生走过的路讲给年轻人听
    "Umarım benden sonrakiler benden daha uzağa gider", // 希望后来的人能走得比我更远
    "Bir kez daha yola çıkmak istiyorum", // 想再出发一次
    "Harçlık için küçük bir iş yapmak istiyorum", // 想做个小买卖赚点零花钱
    "Vitrinlerdeki her şeyin nereden geldiğini bilmek istiyorum", // 想知道街上橱窗里的东西都是从哪儿来的
    "Dayım gibi ticarete çıkmak istiyorum", // 想像舅舅那样出门做生意
    "Umarım işe başlayacak kadar para bulurum", // 希望能凑到起步的钱
    "Güvenebileceğim bir ortak bulmak istiyorum", // 想找一个靠得住的合伙人
    "Umarım ilk işimde zarar etmem", // 希望第一笔生意别赔本
    "Umarım bu büyük anlaşma gerçekleşir", // 希望这笔大买卖能谈成
    "Umarım şirket bu yılı atlatır", // 希望公司能撑过这一年
    "Umarım defterler kâr gösterir", // 希望账面上能见到盈余
    "Yanımda çalışan herkesin biraz daha rahat etmesini istiyorum", // 想让手下的人都过得好一点
    "Umarım çocuklarım bu işi ayakta tutar", // 希望儿女能把这份产业守住
    "Bir ömürlük ticaret tecrübemi yazmak istiyorum", // 想把一辈子做生意的经验写下来
    "Paramın bir kısmını ayırıp bir okul kurmak istiyorum", // 想拿出一部分钱来办学堂
    "Dışarıdaki dünyayı görmek istiyorum", // 想去外面看看
    "Keşke annemle babam bu kadar kavga etmese", // 希望爹娘别总是吵架
    "Gerçekten yapmak istediğim bir şeyi yapmak istiyorum", // 想做一件自己真正想做的事
    "Umarım beni anlayan biriyle tanışırım", // 希望能遇到懂我的人
    "Evden ayrılıp kendi yolumu çizmek istiyorum", // 想离开家出去闯一闯
    "Umarım ailem artık benim için endişelenmek zorunda kalmaz", // 希望家里人不用再为我担心
    "Üzerinde çalıştığım işi bitirmek istiyorum", // 想把手上这件事做完
    "Umarım yaptıklarım başkalarına yardım eder", // 希望自己做的事能帮到别人
    "Umarım insanlar o yıllarda olanları unutmaz", // 希望人们别忘了那些年发生的事
    "Doğduğum yere dönüp bakmak istiyorum", // 想回到出生的地方看一看
    "Umarım çocuklarım benden daha iyi bir hayat yaşar", // 希望孩子们过得比我好
    "Sinemada sonsuza dek oturmak istiyorum", // 想一直坐在电影院里不出来
    "Evdeki fotoğraf makinesiyle bir şeyler çekmek istiyorum", // 想拿家里的相机拍点东西
    "Rüyalarımı herkese anlatmak istiyorum", // 想把做过的梦讲给所有人听
    "Umarım kendime ait ilk filmimi çekerim", // 希望能拍出第一部自己的片子
    "Umarım senaryoya yatırım yapan biri çıkar", // 希望剧本能找到人投资
    "Gerçek bir film stüdyosunda işi öğrenmek istiyorum", // 想进一家真正的片场学本事
    "Umarım bu filmin çekimleri zamanında biter", // 希望这部片子能按时拍完
    "Umarım oyuncuların hepsi karakterini bulur", // 希望演员们都能找到感觉
    "Gerçeği anlatan bir film çekmek istiyorum", // 想拍一部说真话的电影
    "Umarım sansür filmden çok fazla şey kesmez", // 希望审片时别被剪掉太多
    "Gerçekten bana ait bir film daha çekmek istiyorum", // 想再拍一部真正属于自己的电影
    "Umarım genç yönetmenler benim çekemediğim filmleri çeker", // 希望年轻导演能拍出我拍不出的东西
    "Umarım insanlar eski filmleri hâlâ izlemek ister", // 希望老片子还有人愿意看
    "Oymacılık becerimi resme taşımak istiyorum", // 想把雕花的手艺用到画上
    "Örnek alacağım bir resim kitabı bulmak istiyorum", // 想找一本画谱照着学
    "Umarım resim yaparak geçimimi sağlarım", // 希望能靠画画养活自己
  ],
  pats: {
    "lv": "Sv. $1",
    "lvSplash": "Sv. $1",
    "pts": "$1 puan",
    "cards": "$1 kart",
    "times": "×$1",
    "countX": "×$1",
    "birthplace": "Memleketi: $1",
    "yearAD": "$1",
    "yearsM": " yıl $1 ay",
    "quote": "“$1”",
    "rankOf": "Sıra: $1 / $2",
    "rankN": "Sıra: $1",
    "peopleN": "$1 kişi arasında",
    "beyond": "İnsanlığın %$1 kadarından üstün.",
    "tooEarly": "$1 ancak $2 yılı civarında ortaya çıkar.",
    "bornBC": "MÖ $1 doğumlu",
    "born": "$1 doğumlu",
    "yearBC": "MÖ $1",
    "year": "$1",
    "ageY": "$1 yaş",
    "ageYM": "$1 yaş $2 ay",
    "ageM": "$1 ay",
    "yearsMonths": " yaş $1 ay",
    "collected": "$1 kart · $2 favori",
    "rankAria": "$1 $2, kart sıralamasını gör",
    "collectedOf": "$1 / $2 kart · $3 favori",
    "shelfReset": "Rafın yenilenmesine",
    "goldLv": "Seviye $1 olunca ücretsiz",
    "opened": "Açılan paket: $1",
    "exporting": "Kartlar dışa aktarılıyor $1 / $2",
    "reading": "Kartlar okunuyor $1 / $2",
    "checking": "Kartlar doğrulanıyor $1 / $2",
    "progressNow": "Mevcut ilerleme: $1 kart, $2 paket açıldı, seviye $3",
    "progressFile": "Dosyadaki ilerleme: $1 kart, $2 paket açıldı, seviye $3",
    "g_open": "$1 paket aç",
    "g_cards": "$1 karta sahip ol",
    "g_level": "Seviye $1 ol",
    "g_tier": "$1 $2 karta sahip ol",
    "g_rainbow": "$1 nadirliğin hepsini topla",
    "g_places": "$1 farklı bölgeden insan topla",
    "g_home": "Aynı bölgeden $1 kişi topla",
    "g_eras": "Beş çağın her birinden $1 kişi topla",
    "g_old": "MÖ 5000'den önce doğmuş $1 kişi topla",
    "g_now": "1950'den sonra doğmuş $1 kişi topla",
    "g_roles": "$1 farklı meslek topla",
    "g_elders": "80 yaşını geçmiş $1 kişi topla",
    "g_century": "100 yaşını geçmiş $1 kişi topla",
    "g_babies": "1 yaşından küçük $1 kişi topla",
    "g_talents": "$1 farklı yetenek topla",
    "g_gifted": "3 ya da daha fazla yeteneği olan $1 karta sahip ol",
    "g_genius": "SSR ya da üstü kademede $1 yeteneğe sahip ol",
    "g_peak": "Bir özelliği SSR kademesinde olan $1 karta sahip ol",
    "g_hex": "Altı özelliği de 60 ya da üstünde olan $1 karta sahip ol",
    "g_attr": "$2 özelliği R kademesinde olan $1 karta sahip ol",
    "g_kinds": "$1 farklı türde paket aç",
    "g_ten": "10 kartlık $1 paket aç",
    "g_gold": "$1 Altın Paket aç",
    "g_blue": "Nadir türden $1 paket aç",
    "g_twin": "Tek pakette 2 ya da daha fazla SR çıkarmayı $1 kez başar",
    "g_hot": "Üst üste $1 pakette R ya da üstü çıkar",
    "g_dry": "Üst üste $1 pakette yalnızca N çıkar",
    "g_night": "Gece 00.00 ile 05.00 arasında $1 paket aç",
    "g_dawn": "Sabah 05.00 ile 08.00 arasında $1 paket aç",
    "g_streak": "Üst üste $1 gün paket aç",
    "g_market": "Pazardan $1 paket al",
    "g_refresh": "Rafı $1 kez yenile",
    "g_past": "$1 geçmiş yaşam hatırla",
    "g_namesake": "$1 adaş bul",
    "g_fav": "$1 kartı favorilere ekle",
    "g_shares": "$1 kez kart paylaş",
    "g_gifts": "$1 hediye al",
    "g_total": "$1 kupa kazan",
    "expGain": "$1 XP+$2",
    "pastOf": "$1, geçmiş yaşamın:",
    "packN": "$1 · $2 kart",
    "rarePack": "Nadir $1 Paketi",
    "pack": "$1 Paketi"
  },
  topOf: "Tüm insanlıkta {n} kişide 1",
  attrAria: {"text":"{name}, {score} puan{tier}, insanlığın %{percent} kadarından üstün, sıralamayı gör","tier":", {tier} kademesi"},
  wishMap: [
    "Umarım {0} bir an önce geçer de {1}", // 希望身上的{}早点过去，能{}
    "öksürüğüm/yüksek ateşim/bel ağrım/baş ağrım/bacağımdaki yara/göğsümdeki sıkışma/diş ağrım/soğuk algınlığım/sıtmam/karın ağrım/döküntülerim/eklem ağrılarım/soğuk yanıklarım/nefes darlığım/dizanterim/yanığım", // 咳嗽/高烧/腰疼/头疼/腿伤/胸闷/牙疼/风寒/疟疾/肚子疼/疹子/关节疼/冻疮/气喘/痢疾/烫伤
    "kapının önünde biraz güneşlenebilirim/kendi başıma işe çıkabilirim/koca bir kâse yemeği bitirebilirim/çocuğumu kucaklayabilirim/ailemle oturup sohbet edebilirim/dışarı çıkıp biraz yürüyebilirim/deliksiz bir uyku çekebilirim/kendi suyumu taşıyıp yüzümü yıkayabilirim/dere kenarına gidebilirim/her zamanki gibi çalışabilirim/herkesle birlikte sofraya oturabilirim/evde biraz yardım edebilirim/kimse koluma girmeden yürüyebilirim/eski dostlarımı görmeye gidebilirim/birkaç şarkı daha söyleyebilirim/ağaç gölgesinde serinleyebilirim", // 走到门口晒会儿太阳/自己出门干活/吃下一整碗饭/抱一抱孩子/陪家里人说说话/出去走一走/安安稳稳睡一觉/自己打水洗脸/去河边看看/照常干活/跟大家坐在一起吃饭/帮家里做点事/不用人扶着走路/去看看老朋友/再唱几句歌/坐在树荫下乘凉
    "Umarım {0} artık {1} engel olmaz", // 希望{}别再耽误我{}
    "sabaha kadar deliksiz uyumama/çalışmama/çocuklara bakmama/uzak yollara gitmeme/el işlerimi yapmama/herkesle birlikte yola çıkmama/bayramı kutlamama/evdekilere yardım etmeme", // 一觉睡到天亮/干活/照看孩子/出远门/做手上的活计/跟大家一起上路/过节/帮家里的忙
    "Keşke bir sabah uyandığımda {0} biraz hafiflemiş olsa da {1}", // 但愿哪天醒来，{}已经轻一些，我就能{}
    "kalkıp biraz yürüyebilsem/kâsemi kendim tutup yemeğimi yiyebilsem/işe çıkabilsem/ailemi doya doya kucaklayabilsem/doğrulup biraz sohbet edebilsem/ailemin biraz olsun içini rahatlatabilsem", // 起来走一走/自己端碗吃饭/出门干活/好好抱抱家里人/坐起来说说话/让家里人少操点心
    "Umarım {0}, {1} en azından bir doktora görünmeye yeter", // 希望{}的时候，{}也够看一次病
    "çocuğum ateşlendiğinde/annemle babam hastalandığında/evden biri hastalandığında/yaşlılarımız rahatsızlandığında/ben hastalandığımda/çocuğumda döküntü çıktığında/çocuğum kötü düştüğünde/soğukta üşüttüğümde/salgın geldiğinde/işte yaralandığımda", // 孩子发烧/爹娘病倒/家里有人生病/老人犯病/我自己病倒/孩子出疹子/孩子摔伤/天冷染上风寒/闹瘟疫/干活受了伤
    "elimdeki para/ailemizin birikimi/kenara koyduğum üç kuruş/bu ayın ücreti/tahıl satışından gelen para/üzerimdeki para/sandığın dibindeki para/borç aldığım para", // 手里的钱/家里的积蓄/攒下的那点钱/这个月的工钱/卖粮的钱/身上带的钱/压箱底的钱/借来的钱
    "Bir an önce {0} için güvenilir bir doktor bulmak istiyorum, {1}", // 想给{}找个靠得住的大夫，{}
    "babam/annem/çocuğum/hayat arkadaşım/ninem/dedem/hasta kız kardeşim/evdeki yaşlılar", // 爹/娘/孩子/老伴/奶奶/爷爷/生病的妹妹/家里的老人
    "ne pahasına olursa olsun/uzun yollar yürümem gerekse bile/artık kapı kapı yardım dilenmek zorunda kalmayayım/bir daha kimse bizi dolandırmasın/acısı biraz olsun dinsin/ileride başvuracak birimiz olsun/tek muayenede derdimize çare bulsun/parasını yavaş yavaş biriktiririm", // 花多少钱都行/哪怕要走很远的路/不用再到处求人/别再被人骗了钱/让病人少受点罪/以后有个照应/看一次就能看好/钱我慢慢攒
    "Umarım {0} çabucak iyileşir de {1}", // 希望{}赶紧好，好让我{}
    "öksürüğüm/ateşim/karın ağrım/sıyrılan dizim/boğaz ağrım/döküntülerim/diş ağrım/burkulan ayağım/bu hastalığım/gözümdeki iltihap", // 咳嗽/发烧/肚子疼/摔破的膝盖/嗓子疼/身上的疹子/牙疼/扭伤的脚/这场病/红眼病
    "dışarı çıkıp oynayabilirim/arkadaşlarımla saklambaç oynayabilirim/derede balık tutabilirim/ağaçlara tırmanabilirim/herkesten hızlı koşabilirim/büyüklerle dışarı çıkabilirim/evde yardım edebilirim/şenliği görmeye gidebilirim/güzel şeyler yiyebilirim/o acı ilacı içmekten kurtulurum/güzel bir uyku çekebilirim/ormana meyve toplamaya gidebilirim", // 出去玩/跟小伙伴捉迷藏/到河边捉鱼/爬树/跑得比谁都快/跟着大人出门/帮家里干活/去看热闹/吃好吃的/不用再喝苦药/睡个好觉/去林子里捡果子
    "Bir kez daha {0} ile {1} istiyorum", // 想和{}再{}
    "annem ve babam/sevdiğim/çocuklar/kardeşlerim/hayat arkadaşım/dedem ve ninem/anneannem/can dostum/bütün ailem/ustam", // 爹娘/爱人/孩子们/兄弟姐妹/老伴/爷爷奶奶/外婆/好朋友/一家人/师父
    "aynı sofrada yemek yemek/oturup sohbet etmek/bir bayram kutlamak/gün doğumunu izlemek/yürüyüşe çıkmak/güneşte oturmak/omuz omuza çalışmak/bir şarkı söylemek/ateş başında bir gece geçirmek/meyve toplamaya gitmek/gece yarısına kadar sohbet etmek/eski evimize gidip gelmek/kahkahalarla gülmek/dertleşmek/bir ağaç dikmek/yemek pişirmek", // 一起吃顿饭/坐在一起说说话/一起过个节/一起看一次日出/出门走走/一起晒晒太阳/一块儿干活/一起唱支歌/围着火堆坐一晚/一起去摘果子/聊到半夜/一起回趟老家/笑成一团/说说心里话/一起种下一棵树/一起做一顿饭
    "Umarım {0} hep esen kalır da önümüzdeki yıllarda yine birlikte {1} nasip olur", // 希望{}一直平安，往后还能{}
    "Umarım {0} benden uzun yaşar ve arada bir benimle {1} için vakit ayırır", // 愿{}都活得比我久，有空还能和我{}
    "çocuklar/torunlarım/küçük kardeşlerim/öğrencilerim/çevremdeki gençler/çocuklarım/kızımın çocukları/çıraklarım/yeğenlerim", // 孩子们/孙子孙女/弟弟妹妹/我的学生们/身边的年轻人/儿女/外孙们/徒弟们/侄子侄女
    "Umarım birkaç yıl daha yaşar da {0} kendi gözlerimle görürüm", // 希望自己能多活些年，亲眼看到{}
    "torunumun doğduğunu/çocuğumun yuva kurduğunu/bereketli hasat gününü/savaşın bittiğini/çocuğumun büyüyüp yetiştiğini/torunumun çocuğunun doğduğunu/yeni evimizin yapıldığını/uzaklara giden oğlumun döndüğünü/kızımın gelin olduğunu/huzurlu günleri/bir sonraki bereketli yılı/torunumun konuşmayı öğrendiğini/çocuklarımın hepsinin iyi yaşadığını/memleketimin değiştiğini/uzağa gidenlerin döndüğünü/yaşlı ağacın bir kez daha çiçek açtığını/torunumun evlendiğini/bütün ailenin yeniden bir araya geldiğini", // 孙子出生/孩子成家/丰收的那一天/战争结束/孩子长大成人/重孙出世/家里盖起新房/出门的儿子回来/女儿出嫁/太平日子/下一个好年景/孙女学会说话/孩子们都过上好日子/家乡变个样/远行的人回来/老树再开一次花/孙子娶亲/一家人团团圆圆
    "Umarım çok uzun yaşarım ve {0} hep {1}", // 希望自己能活到很老，{}也一直{}
    "ailem/sevdiğim/dostlarım/çocuklarım/hayat arkadaşım/çevremdeki insanlar", // 家里人/爱人/朋友们/孩子们/老伴/身边的人
    "yanımda olur/iyi olur/esen kalır/bana eşlik eder/sağlıklı kalır/gülüp eğlenir/karnı tok olur/beni hatırlar", // 都在/好好的/平平安安/陪着我/不生病/有说有笑/不挨饿/记得我
    "Umarım {0} hep yanımda olur ve {1}", // 希望{}永远在我身边，还能陪我{}
    "annem/babam/ninem/dedem/ablam/ağabeyim", // 娘/爹/奶奶/爷爷/姐姐/哥哥
    "benimle oynar/benimle fısıldaşır/benimle uyur/benimle saklambaç oynar/benimle yıldızları izler/benimle dereye gider/benimle yemek yer/benimle şarkı söyler/benimle uzun yollar yürür/büyüdüğümü görür/bayramları benimle kutlar/benimle kumdan kale yapar", // 玩/说悄悄话/睡觉/捉迷藏/看星星/去河边/吃饭/唱歌/走很远的路/长大/过节/堆沙子
    "Umarım {0}, evdeki herkese de {1} nasip olur", // 希望{}，家里每个人都能吃上{}
    "bu yıl hasat bereketli olur/yağmurlar zamanında yağar/bu sefer büyük bir av yakalarız/bu mevsim felaket olmaz/nehirde yine balık çoğalır/kış çok uzun sürmez/dışarı çıkanlar eli dolu döner/ormanda bol meyve olur/dağdaki yabani otlar gür biter/hayatımız biraz daha rahatlar", // 今年的年景好/雨水来得及时/这回能打到大猎物/这一季不闹灾/河里的鱼多起来/冬天别太长/出去的人满载而归/林子里的果子结得多/山上的野菜长得好/日子再宽裕一点
    "sıcak bir yemek/bir lokma et/doyurucu bir sofra/közde bir balık/tatlı meyveler/sıcak bir çorba/bir kâse lapa/bir yumurta/yeni tahıldan ekmek/kızarmış et", // 热饭/一口肉/饱饭/一条烤鱼/甜果子/热汤/一碗粥/一个蛋/新粮做的饼/烤肉
    "Biraz {0} ayırmak istiyorum, böylece {1} için de yiyecek kalır", // 想留一点{}，好让{}也能吃饱
    "bugünkü yemekten/kuru etten/pişen ekmekten/kurutulmuş balıktan/topladığım meyvelerden/artan tahıldan", // 今天的饭/干肉/烤好的饼/晒干的鱼/采来的果子/省下的粮食
    "küçük kardeşlerim/annemle babam/çocuklar/hasta ninem/uzaklardaki babam/eve geç dönen ağabeyim/komşunun çocukları/hamile ablam/yaşlı dedem/aç kalan arkadaşım", // 弟弟妹妹/爹娘/孩子们/生病的奶奶/出远门的爹/晚回来的哥哥/邻居家的孩子/怀着孩子的姐姐/年纪大的爷爷/饿着肚子的朋友
    "Umarım {0} {1} bulurum", // 希望在{}之前，能找到{}
    "hava kararmadan/yağmur yağmadan/kış gelmeden/kar yağmadan/yırtıcı hayvanlar çıkmadan/hava soğumadan/fırtına çıkmadan/nehir taşmadan/yürüyemez hâle gelmeden/çocuklar yorgunluktan düşmeden", // 天黑/下雨/入冬/雪落下来/野兽出来/天变冷/大风来/河水上涨/走不动/孩子累倒
    "sığınacak bir mağara/rüzgârı kesen bir kayalık/kuru odun/geceyi geçirecek bir yer/suyu olan bir konak yeri/daha yüksek bir yer/yeterince kalın postlar/ateş yakmak için kuru ot/barınak için dal/yolda kaybettiğim arkadaşlarımı/kampa dönüş yolunu/düz bir açıklık", // 一个能躲雨的山洞/避风的石崖/干的柴火/过夜的地方/一处有水的营地/高一点的坡地/够厚的兽皮/生火用的干草/搭棚子的树枝/走散的同伴/回营地的路/一块平整的空地
    "Bir gün {0} görmeye gitmek ve dönünce gördüklerimi {1} anlatmak istiyorum", // 想去看看{}，回来把见到的都讲给{}听
    "dağların ardını/nehrin bittiği yeri/büyük denizi/duman tüten dağı/uzaktaki ormanı/kuşların uçup gittiği yeri/güneşin battığı yeri/buzlu kuzeyi/başka kabileleri/uçsuz bucaksız çayırları", // 山那边/河的尽头/大海/冒烟的山/远处的森林/鸟飞去的地方/太阳落下的地方/结冰的北边/别的部落/大草原
    "çocuklara/boyun yaşlılarına/annemle babama/küçük kardeşlerime/herkese/yol arkadaşlarıma/kampı bekleyenlere/çocuğuma/sevdiğime/nineme", // 孩子们/族里的老人/爹娘/弟弟妹妹/大家/同伴们/守营地的人/我的孩子/心上人/奶奶
    "Umarım {0} zamanında yetişir de {1} evde hâlâ erzak olur", // 希望{}赶得上，到了{}家里还有粮
    "yağmur/güz hasadı/fideler/yeni buğday/erkenci pirinç/ilkbahar sürümü/bu yağmur/biçilecek ekin/yeni tahıl/önümüzdeki mevsimin ürünü", // 雨水/秋收/播种/新麦/早稻/春耕/这场雨/收割/新谷/下一季的收成
    "kış geldiğinde/bahar geldiğinde/kıtlık aylarında/kar yolları kapattığında/bayram geldiğinde/gelecek yaz/bahar kıtlığında/seneye bu vakitler", // 冬天/开春/青黄不接的时候/大雪封山的时候/过节的时候/明年夏天/春荒/来年这个时候
    "Bu yıl {0} {1} bitirmek istiyorum, böylece daha çok erzak ayırabiliriz", // 想在{}之前做完{}，今年好多留些口粮
    "yağmur yağmadan/hava kararmadan/hava bozmadan/yağmur mevsimi gelmeden/nehir kabarmadan/pazar kurulmadan/kira tahsildarı gelmeden/havalar fazla ısınmadan/mevsim dönmeden/babam dönmeden", // 下雨/天黑/变天/雨季/河水涨起来/集日/收租的人来/天太热/节气过去/爹回来
    "toprağı sürmeyi/bahar ekimini/pirinç dikimini/tarladaki çapayı/sulamayı/buğday biçmeyi/harman dövmeyi/tahılı kurutmayı/tarla sınırlarını onarmayı/arığı kazmayı/koyun kırkmayı/meyve toplamayı", // 翻地的活/春播/插秧/田里的除草/浇地的活/割麦/打谷/晒粮/修田埂的活/挖渠的活/剪羊毛的活/摘果子的活
    "Bundan sonra {0} istiyorum, böylece {1}", // 想{}，这样就能{}
    "daha çok iş almak/dokuduğum kumaşı iyi fiyata satmak/şehirde çalışmaya gitmek/küçük bir dükkân açmak/her gün artan bozuklukları kenara koymak/birkaç domuz daha beslemek/bir zanaat öğrenmek/bir kervanla yola çıkmak/tarladaki sebzeleri pazara taşımak/limanda yük taşımak/gündelikçi olarak çalışmak/daha çok balık tutup satmak/daha iyi para veren bir iş bulmak/alacaklarımı tahsil etmek", // 多接几份活/把织的布卖个好价/去城里做工/开个小铺子/把每天的零钱攒下来/多养几头猪/学一门手艺/跟着商队跑一趟/把地里的菜挑去卖/去码头扛活/给人家做帮工/多打些鱼去换钱/换个工钱高的活/把别人欠的账要回来
    "aileme yeni bir ev yapabilirim/çocukları okula gönderebilirim/annemle babama ilaç alabilirim/borçlarımı ödeyebilirim/düzgün bir düğün yapabilirim/kendime ait bir toprak alabilirim/çocuklara yeni ayakkabı alabilirim/bayramda sofraya et koyabilirim/kimseye muhtaç olmam/bir çeyiz biriktirebilirim/bir öküz alabilirim/akan damı onarabilirim/yaşlılara yeni giysi diktirebilirim/kıtlık yılları için para biriktirebilirim/çocukları bir ustanın yanına çırak verebilirim/bütün ailenin karnını doyurabilirim", // 给家里盖间新房/让孩子去念书/给爹娘买药/还清欠债/办一场像样的婚事/置一块自己的地/给孩子买双新鞋/过节割一块肉/不再看人脸色/攒够嫁妆/买一头牛/修好漏雨的屋顶/给老人做身新衣/存点钱防着荒年/送孩子去学手艺/让全家吃饱饭
    "Keşke elim biraz rahatlasa. Bir gün para biriktirebilirsem ilk işim {0} olacak", // 希望手头宽裕一点，真攒下钱来，头一件事就是{}
    "annemle babama kalın giysiler almak/damı onarmak/borcumu ödemek/çocuklara şeker almak/bir saban öküzü almak/herkese güzel bir yemek ısmarlamak/yeni bir yatak almak/kendime yeni ayakkabı yaptırmak/doktora gitmek/rehindeki eşyalarımı geri almak/düzgün birkaç ev eşyası almak/memleketime gidip gelmek", // 给爹娘买件厚衣裳/把屋顶修好/还上欠的钱/给孩子买糖/买一头耕牛/请大家吃顿好的/添一张新床/给自己做双新鞋/去看一次大夫/把当掉的东西赎回来/买几件像样的家什/回老家看看
    "Bir gün {0} öyle ustalaşmak istiyorum ki {1}", // 想把{}练得更熟，做到{}
    "işimde/dokumacılıkta/demircilikte/marangozlukta/sepet örmede/yemek yapmada/iğne işinde/araba sürmede/hesap tutmada/çömlek pişirmede/kayık kullanmada/şarap yapımında/duvar örmede/tamircilikte/kumaş boyamada", // 手上的活/织布/打铁/木工/编筐/做饭的手艺/针线活/赶车/算账/烧陶/撑船/酿酒/砌墙的手艺/修东西的本事/染布
    "gözüm kapalı bile hata yapmam/ustam bile takdir eder/herkes bana gelir/iki günlük işi bir günde bitiririm/yaptıklarımı herkes över/çırak yetiştirebilirim/hiçbir işi baştan yapmam gerekmez/hem hızlı hem iyi çalışırım/bu meslekte adım duyulur/bu iş bütün ailemi geçindirir/benden titizi olmaz/yaptığım her şey göz doldurur", // 闭着眼睛也不出错/让师父点头/别人都来找我/一天做完两天的活/做出来的东西人人夸/能带徒弟/不用再返工/又快又好/在这一行站稳脚跟/靠它养活一家人/比谁都细致/样样拿得出手
    "Kendi gücümle {0} istiyorum ki ileride {1}", // 想靠自己的力气{}，以后{}
    "bir ev yapmak/yaralı arkadaşımı sırtımda eve taşımak/ailemi geçindirmek/büyük bir av yakalamak/evin yükünü sırtlanmak/kapının önündeki kocaman kayayı kaldırmak/bir köprü kurmak/bir kuyu kazmak/kışa yetecek odunu kesmek/tahılı sırtımda dağın öbür yanına taşımak", // 盖一间房/把受伤的同伴背回家/养活一家人/打到一头大猎物/挑起家里的担子/搬走门口的大石头/搭一座桥/挖一口井/砍够过冬的柴/背着粮食翻过山
    "kimseye el açmayayım/ailem rahat etsin/kimse beni küçümsemesin/çocuklarımın bir dayanağı olsun/yaşlanınca da korkmayayım/en zor günlere bile dayanabileyim/annemle babamın içi rahat etsin/kendime güvenerek konuşabileyim/herkes bana güvenebilsin", // 谁也不用求/让家里人过得踏实/不再被人小看/孩子们有个靠山/老了也不慌/再难的日子也能扛/让爹娘放心/说话有底气/大家都信得过我
    "Bir gün {0} dönüp {1} istiyorum", // 想回{}，{}
    "eski evime/büyüdüğüm köye/doğduğum yere/nehir kıyısındaki eski evimize/dedemlerin yaşadığı yere/dağların ardındaki memleketime/memleketime/anneannemin evine/büyüdüğüm sokağa/çocukluğumun geçtiği avluya/deniz kıyısındaki balıkçı köyüne/ata evimize/eskiden yaşadığım vadiye", // 老家/小时候住的村子/出生的地方/河边的老屋/爷爷奶奶住过的地方/山那边的家乡/故乡/外婆家/长大的那条街/小时候的院子/海边的渔村/祖屋/从前住的山谷
    "o yaşlı ağacı görmek/oradaki kuyudan bir kez daha su içmek/hâlâ orada yaşayan komşularımızı görmek/birkaç gün güzelce kalmak/bir memleket yemeği yemek/küçükken yürüdüğüm yollarda yürümek/evimizi temizleyip toparlamak/çocukluk arkadaşlarımla sohbet etmek/kapının önünde bütün bir öğleden sonra oturmak/etrafı dolaşmak/çocuklarıma oranın yolunu göstermek/o tanıdık memleket ağzını duymak", // 看看那棵老树/再喝一口那里的井水/见见还在的老邻居/好好住上几天/吃一顿家乡饭/走一走小时候的路/把旧屋收拾干净/跟儿时的伙伴说说话/在门口坐一下午/到处转一转/带孩子去认认门/听一听家乡话
    "Umarım bir gün {0} yeniden dönme fırsatım olur ve bu sefer {1} nasip olur", // 希望还有机会回一趟{}，这次能{}
    "Bir gün {0} gitmek istiyorum, {1}", // 想去{}，{}
    "büyük nehrin denize döküldüğü yere/deniz kıyısına/kalabalık, şenlikli bir yere/çok ama çok uzak bir yere/dağların öbür yanına/herkesin sözünü ettiği kutsal topraklara/güneydeki sıcak diyarlara/başkalarının anlattığı o topraklara/kar yağan bir yere/hikâyelerdeki o yere", // 大河入海的地方/海边/人多热闹的地方/很远很远的地方/山的那一边/人们说的圣地/南边暖和的地方/别人说起过的那片土地/下雪的地方/故事里说的地方
    "oradaki insanların nasıl yaşadığını görmek için/ufkumu genişletmek için/dünyayı görmek için/gerçekten söylendiği gibi mi diye bakmak için/dönüşte yeni, ilginç şeyler getirmek için/belki de oraya yerleşirim/bir günlüğüne de olsa/bir kez bakıp dönmek için/hiç yürümediğim yollarda yürümek için/gençken şansımı denemek için", // 看看那里的人怎么过日子/开开眼界/见见世面/看看是不是真像别人说的那样/带一点新奇玩意回来/说不定能在那里安家/哪怕只待一天也好/看一眼就回来/走一走从没走过的路/趁年轻出去闯闯
    "Keşke {0} öğrenebilsem, o zaman ileride {1}", // 想学会{}，以后就能{}
    "okumayı/mektup yazmayı/hesap tutmayı/hastaları iyileştirmeyi/şifalı otları tanımayı/balık ağı örmeyi/ebeliği/yıldızları okumayı/başka bir dili/tekne yapmayı/su çarklarını onarmayı/giysi dikmeyi/demirciliği/ata binmeyi/ev yapmayı", // 认字/写信/算账/看病/认草药/织渔网/接生/看星象/说外地话/造船/修水车/做衣裳/打铁/骑马/修房子
    "kendi kararlarımı verebilirim/kimse beni kandıramaz/çocuklarıma öğretebilirim/köylülere yardım edebilirim/bununla geçimimi sağlayabilirim/nereye gitsem korkmam/ailemi biraz olsun sıkıntıdan kurtarabilirim/daha uzaklarda şansımı deneyebilirim/insanların saygısını kazanabilirim/bildiklerimi sonrakilere bırakabilirim/birkaç çırak alabilirim/kendi kendimi geçindirebilirim/başkalarını dertlerinden kurtarabilirim/başkalarına daha az muhtaç olurum", // 自己拿主意/不被人骗/教给孩子/帮上村里人的忙/靠它过日子/走到哪里都不怕/让家里人少吃点苦/去更远的地方闯闯/被人看得起/把知道的东西留给后人/收几个徒弟/自己养活自己/替别人排忧解难/少求人
    "Umarım biri {0} ne kadar becerikli olduğumu fark eder de {1}", // 希望有人看出我{}的本事，好让我{}
    "dokumacılıkta/çiftçilikte/demircilikte/yemek yapmada/hesap işinde/şarkı söylemede/iğne işinde/marangozlukta/hayvan bakımında/şifalı otları tanımada/hikâye anlatmada/binicilikte", // 织布/种地/打铁/做饭/算账/唱歌/做针线/木工/养牲口/认草药/讲故事/骑马
    "artık hor görülmem/biraz daha fazla kazanırım/usta olurum/köyde sözüm geçer/yardıma çağrılırım/bir çırak alırım/içten bir övgü duyarım/daha iyi bir iş bulurum/ailemin yüzünü ağartırım", // 不再被人看轻/多挣一份工钱/当个师傅/在村里说得上话/被人请去帮忙/收个徒弟/得一句夸奖/换一份好活计/让家里人脸上有光
    "Bir gün, {0} sonra, {1} bir hayat yaşamak istiyorum", // 想在{}以后，过上{}的日子
    "çocukları büyüttükten/bu zor günleri atlattıktan/bu savaş bittikten/bu mevsimin işini bitirdikten/çalışamayacak hâle geldikten/sakin bir yere taşındıktan/yapmam gerekeni yaptıktan/bu kışı atlattıktan/bildiklerimi gençlere aktardıktan/çocuklar yuva kurduktan/bu dertli yerden ayrıldıktan/bu fırtına dindikten", // 把孩子拉扯大/熬过这段苦日子/这场仗打完/忙完这一季/干不动活/搬到安静的地方/把该做的事做完/熬过这个冬天/把本事传给后辈/孩子成家/离开这个是非之地/这阵风波过去
    "sessiz sakin/kimseye boyun eğmediğim/çiçeklerin açıp solmasını seyrettiğim/kimsenin rahatsız etmediği/sade/her gece deliksiz uyuduğum/yiyecek giyecek derdi olmayan/dingin/telaşsız/korkusuz/güneşte oturup bulutları seyrettiğim/ailemle iç içe", // 安安静静/不用看人脸色/闲看花开花落/没人打扰/平平淡淡/每天一觉睡到天亮/不愁吃穿/清清闲闲/不慌不忙/不再提心吊胆/看看云晒晒太阳/守着一家老小
    "Bir an önce büyümek istiyorum, böylece {0} ve {1}", // 想快点长大，好{}，也能{}
    "babama işinde yardım edebilirim/küçük kardeşlerimi koruyabilirim/tek başıma dışarı çıkabilirim/büyüklerle ava gidebilirim/ağabeyim kadar güçlü olurum/kendimi geçindirebilirim/büyük baltayı kaldırabilirim/koyunları dağa sürebilirim/büyüklerle denize açılabilirim/annemin ev işlerine yardım edebilirim/çok uzaklara gidebilirim/cesur biri olurum", // 帮爹干活/保护弟弟妹妹/自己出门/跟大人去打猎/像哥哥一样厉害/自己养活自己/拿得动大斧头/赶着羊上山/跟着大人出海/替娘分担家务/去很远的地方/当个勇敢的人
    "kimse bana bebek gibi davranmaz/annemle babamı sevindiririm/canım ne isterse yerim/geceleri erken yatmam gerekmez/kendi kararlarımı veririm/ailemi korurum/kardeşlerime bir beceri öğretirim/dışarıdaki dünyayı görürüm/bir sürü arkadaş edinirim/herkes sözümü dinler", // 不再被人当小孩/让爹娘高兴/想吃什么就吃什么/晚上不用早早睡觉/自己做主/保护家里人/教弟弟妹妹本事/去看看外面/交很多朋友/让大家都听我的
    "Bugün {0} {1} istiyorum, hem de hemen eve dönmek zorunda kalmadan", // 想和{}一起{}，最好不用马上回家
    "arkadaşlarımla/komşunun çocuklarıyla/ağabeyimle ablamla/küçük kardeşimle/kuzenimle/köy girişindeki çocuklarla/en iyi arkadaşımla/büyük kuzenimle", // 小伙伴们/邻居家的孩子/哥哥姐姐/弟弟/表姐/村口的孩子们/最好的朋友/表哥
    "derede su oynamak/yusufçuk yakalamak/ağaçlara tırmanmak/saklambaç oynamak/çamurdan pasta yapmak/yamaca koşmak/güzel taşlar toplamak/karıncaların yuva taşımasını izlemek/ip atlamak/kuş seslerini taklit etmek/yağmurda su birikintilerine basmak/yabani meyve toplamak", // 去河边玩水/捉蜻蜓/爬树/玩捉迷藏/堆泥巴/跑到山坡上/捡好看的石头/看蚂蚁搬家/跳绳/学鸟叫/在雨里踩水坑/摘野果
    "Önce {0} iyice öğrenip sonra {1} denemek istiyorum", // 想把{}学明白，再试着{}
    "bu makineyi/yabancı bir dili/muhasebeyi/elektrik işini/bisiklet tamirini/fotoğrafçılığı/dikiş makinesini/daktiloyu/teknik çizim okumayı/yeni tarım yöntemlerini/ticaretin inceliklerini/torna tezgâhını/telgraf çekmeyi/ilk yardımı", // 这台机器/外语/记账/电工的活/修自行车/照相/缝纫机/打字/看图纸/新式种地的法子/做买卖的门道/车床/发电报/急救
    "daha iyi bir iş bulmayı/kendi küçük dükkânımı açmayı/evdeki çocuklara öğretmeyi/bir sertifika almayı/büyük şehirde tutunmayı/ufak tefek işler almayı/komşulara yardım etmeyi/biraz daha fazla kazanmayı/evdeki şeyleri kendim onarmayı/bir çırak yetiştirmeyi/meslek değiştirmeyi/kendime bir yol açmayı/annemle babamın yükünü hafifletmeyi/bu küçük yerden çıkıp gitmeyi", // 找份更好的工作/自己开个小店/教给家里的孩子/考个证书/去大城市闯闯/接些零活/帮邻居的忙/多挣一些钱/自己修好家里的东西/带个徒弟/换个行当/做出点名堂/给爹娘减轻负担/走出这个小地方
    "Ölmeden önce {0} kendi gözlerimle görmek istiyorum, o gün {1}", // 想亲眼看到{}，到那天我要{}
    "trenin kasabamıza geldiğini/her eve elektrik geldiğini/her çocuğun okula gittiğini/yeni köprünün bittiğini/şehirde yüksek binaların dikildiğini/başımın üstünden bir uçağın geçtiğini/savaş günlerinin sona erdiğini/çocuğumun büyüyüp başarılı olduğunu/köye musluk suyu geldiğini/denizin öbür yanındaki ülkeleri/çocuğumun üniversiteyi kazandığını/torunumun dünyaya geldiğini", // 火车开到我们这里/家家都通上电/孩子们都能上学/新桥修好/城里盖起高楼/飞机从头顶飞过/打仗的日子过去/孩子长大成才/村里通上自来水/大海那边的国家/孩子考上大学/自己的孙子出生
    "bütün ailemi yanıma alacağım/en öne geçeceğim/her anını aklıma kazıyacağım/güzelce kutlayacağım/herkese anlatacağım/en güzel giysilerimi giyeceğim/bir hatıra fotoğrafı çektireceğim/komşuları yemeğe çağıracağım/aileme güzel bir yemek pişireceğim/annemle babamın mezarına gidip haber vereceğim/doya doya güleceğim", // 带上全家人/站在最前面/好好记住这一天/好好庆祝一下/告诉每一个人/穿上最好的衣服/拍张照片留着/请邻居们吃顿饭/给家里人做顿好吃的/去爹娘坟前说一声/痛痛快快笑一场
    "Gücüm yerindeyken {0} ve sonra {1} istiyorum", // 趁还有力气，想{}，再{}
    "eski evimi görmeye gitmek/eski evi onarmak/zanaatımı torunlarıma öğretmek/uzağa gelin giden kızımı görmeye gitmek/cenaze işlerimi önceden ayarlamak/eski dostlarımı görmek/soy kütüğümüzü güncellemek/kutsal bir yere gitmek/bir mevsim daha sebze ekmek/torunlarıma eski günleri anlatmak/vefa borçlarımı ödemek/bir kez denizi görmek", // 回老家看一看/把老屋修一修/把手艺教给孙子/去看看远嫁的女儿/给自己准备好后事/见见老朋友/把家谱续上/去一趟圣地/再种一季菜/给孙子讲讲从前的事/把欠的人情还上/去看一次海
    "gönül rahatlığıyla dinlenmek/çocuklarla daha çok vakit geçirmek/birkaç güzel yemek yemek/güneşte oturmak/içimdeki bir derdi çözmek/hayat arkadaşımla sohbet etmek/hiçbir şeyi dert etmemek/yeni doğan torunlarımı sevmek/ailenin işlerini yoluna koymak/biraz gezip dolaşmak/deliksiz bir uyku çekmek", // 安心地歇着/多陪陪孩子们/好好吃几顿饭/晒晒太阳/了却一桩心事/跟老伴说说话/什么都不想了/看看新出生的孙辈/把家里的事交代清楚/到处走走/好好睡一觉
    "{0} {1}", // {}{}
    "Tek istediğim/Can attığım şey/Umudum/Tek arzum/Tüm istediğim/Dileğim/En büyük dileğim", // 想/盼着/希望能/只想/就想/愿能/但愿能
    "bu ateşten kurtulmak/öksürüğümün kesilmesi/bir gece deliksiz uyumak/gücümü yeniden toplamak/bir an önce yataktan kalkmak/daha rahat yürümek/yaramın çabucak kapanması/bu baş ağrısından kurtulmak/yediğimi midemde tutabilmek/bu ağrının dinmesi/nefesimi toparlamak/yeniden düzgün yürümek/bu hastalıktan kurtulmak/yeniden ayağa kalkmak/çalışacak gücü bulmak/bu hastalığı atlatmak/bir an önce iyileşmek/daha az acı çekmek", // 退烧/不再咳嗽/睡个安稳觉/把身子骨养结实/早点下床/走路利索些/让伤口快点长好/不再头疼/吃得下饭/止住这阵疼/喘上一口顺气/好好走路/摆脱这场病/重新站起来/有力气干活/熬过这场病/早日康复/少受些病痛
    "doktora verecek param olması/ilaç alabilmek/tedavi olabilmek/annemle babama iyi ilaçlar bulmak/güvenilir bir doktor bulmak/hastalandığımda bana bakan biri olması/çocuğuma iyi bir doktor getirmek/doktor parası biriktirmek/hastayken zorla çalışmak yerine dinlenebilmek/doktora daha yakın oturmak/hasta ailemle iyi ilgilenmek/evde biraz ilaç bulundurmak/hastalandığımda birkaç gün dinlenmek/hastanın daha az acı çekmesi/hastanın başından ayrılmamak/hasta bakmayı öğrenmek/ilaç parası derdinden kurtulmak/hastayı şehirdeki bir doktora götürmek", // 请得起大夫/买得起药/看得起病/给爹娘抓几副好药/找到靠得住的大夫/病倒时有人照看/给孩子请个好大夫/攒下看病的钱/病了不用硬扛/离大夫近一点/照顾好生病的家人/在家里备些药/病了好好歇几天/让病人少受罪/守在病人身边/学会怎么照顾病人/不为药钱发愁/送病人去城里看病
    "ailemle birlikte kalmak/sevdiğimle birlikte yaşlanmak/ailemizin hiç dağılmaması/annemle babamın yanında kalmak/çocuklarımın büyüyüşünü izlemek/hayat arkadaşımla birlikte yaşlanmak/dostlarımla sık sık görüşmek/ailemi her gün görmek/sevdiklerimden hiç ayrılmamak/uzağa gidenin dönüşünü beklemek/sevdiğimle bir yuva kurmak/bütün aileyi aynı sofrada toplamak/kaybettiğimiz akrabalarımızı bulmak/kardeşlerimle sık sık bir araya gelmek/bütün ömrümü ailemle geçirmek/sevdiğimin yanından ayrılmamak/bu evi korumak/uzaktaki ailemi bir kez daha görmek", // 和家人待在一起/跟爱人白头到老/一家人不分开/守在爹娘身边/陪孩子长大/和老伴相守到老/跟朋友常来常往/每天见到家里人/不和亲人分离/等出远门的人回来/和心上人成个家/一家人围在一起吃饭/把走散的亲人找回来/和兄弟姐妹常聚/跟家人过完这辈子/陪着爱人/守着这个家/再见一面远方的亲人
    "çocukların sağ salim büyüdüğünü görmek/annemle babamın yüz yaşına kadar yaşaması/ailemin hastalıktan uzak kalması/ailedeki herkesin hayatta kalması/evdeki küçükleri korumak/çocukları felaketten korumak/annemle babama huzurlu bir yaşlılık sağlamak/ailemin kışı sağ salim atlatması/çocukların sıkıntı çekmemesi/ailemden tek bir kişiyi bile kaybetmemek/ailemi bu salgından korumak/çocukları güvenli bir yere götürmek/ailemi savaştan korumak/uzağa gidenin sağ salim dönmesi/çocukların karnının tok, sırtının pek olması/ailemdeki herkesi kollamak/yaşlılarımızın içini rahat ettirmek/torunlarımın büyüdüğünü görmek", // 看着孩子们平安长大/让爹娘长命百岁/让家人不受病痛/保住全家人的命/护好家里的小的/让孩子们躲过灾祸/让爹娘安度晚年/让全家平安过冬/让孩子别受苦/让家里人一个都不少/让家人躲过这场瘟疫/把孩子们送到安全的地方/护着家人躲过战乱/让出门的人平安回来/让孩子们吃饱穿暖/守护好家里每一个人/让老人少操心/看着孙辈们长大
    "uzun, çok uzun yaşamak/evin torunlarla dolduğunu görecek kadar yaşamak/yüz yaşını geçmek/yaşlanınca da dinç kalmak/yirmi yıl daha yaşamak/torunlarımın büyüdüğünü görecek kadar yaşamak/yüz yaşına kadar yaşamak/ak saçlı bir ihtiyar olana dek yaşamak/herkesten uzun yaşamak/saçlarım bembeyaz olana kadar yaşamak/geleceği uzun uzun görmek/birkaç bahar daha görmek/güzel günleri görecek kadar yaşamak/yaşlanınca da yürüyüp koşabilmek/dişlerim dökülene kadar yaşamak/bu dünyayı seyretmeye devam etmek/artık yürüyemeyecek hâle gelene kadar yaşamak/birkaç yıl daha yaşamak", // 活得长长久久/活到儿孙满堂/活过一百岁/老了也硬硬朗朗/再活二十年/活着看到孙子长大/长命百岁/一直活到老/活得比谁都长/活到白发苍苍/看到更远的将来/再多看几个春天/活着等到好日子/老了还能走能跑/活到牙齿掉光/一直看着这个世界/一直活到走不动路/多过几个年头
    "karnımı doyurmak/sıcak bir yemek yemek/her gün et yemek/bir daha aç kalmamak/ailemin karnını doyurmak/kıtlığı atlatmak/kışa yetecek tahılı depolamak/güzel bir ziyafet çekmek/yeni tahılın tadına bakmak/daha çok tahıl kaldırmak/yiyecek bir lokma bulmak/bir dilim tatlı çörek yemek/her öğün yiyecek bulmak/çocukların aç kalmaması/bir küp dolusu tahıl biriktirmek/bir kâse sıcak çorba içmek/bir kızarmış tavuk yemek/tenceremin hep dolu olması", // 吃顿饱饭/吃上一口热饭/天天有肉吃/不再饿肚子/让家里人吃饱/熬过荒年/囤够过冬的粮/吃一顿好的/尝一口新粮/多打些粮食/有口饭吃/吃上一块甜饼/顿顿有饭吃/让孩子们别挨饿/攒下一缸粮食/喝上一碗热汤/吃上一只烤鸡/让锅里常有吃的
    "başımı sokacak bir yerim olması/daha sıcak bir yerde yaşamak/yağmurdan korunacak bir yer bulmak/sağlam bir ev yapmak/kuru bir yerde uyumak/kendime ait bir yuvam olması/bu kışı atlatmak/bu gece ateşin başında uyumak/güvenle konaklayacak bir yer bulmak/kalın bir yorganım olması/artık açıkta yatmamak/damı yamamak/daha geniş bir eve taşınmak/geceyi yırtıcı hayvanlardan uzakta geçirmek/temiz bir su kaynağı bulmak/suya daha yakın oturmak/rüzgârı kesen bir köşem olması/bütün ailenin aynı çatı altında yaşaması", // 有个安身的地方/住得暖和些/找到躲雨的地方/盖一间结实的房子/睡在干燥的地方/有个自己的家/熬过这个冬天/在火堆边睡一晚/找到安全的落脚处/有一床厚被子/不再露宿野外/把屋顶补好/搬进宽敞些的屋子/躲开野兽过一夜/找到干净的水源/住得离水近一点/有个挡风的角落/全家住在一起
    "çok uzaklara gitmek/hiç görmediğim şeyleri görmek/denizi görmek/dağların ardında ne olduğunu öğrenmek/başka yerlerde insanların nasıl yaşadığını görmek/dünyayı dolaşmak/geleceğe bir göz atmak/efsanelerdeki yerleri kendi gözlerimle görmek/herkesle birlikte uzaklara gitmek/en yüksek dağa çıkmak/nehrin nerede bittiğini görmek/kimsenin gitmediği yerlere gitmek/farklı insanlarla tanışmak/denizde güneşin doğuşunu izlemek/gökyüzünün ne kadar geniş olduğunu öğrenmek/doğup büyüdüğüm yerden çıkıp gitmek/yeni şeyler görmek/bugünkünden bambaşka bir hayat yaşamak", // 走到很远的地方/见识没见过的东西/看一看大海/知道山那边有什么/看看别处的人怎么生活/走遍四方/看一眼将来的样子/亲眼看看传说中的地方/跟着大家去远方/登上最高的山/看到河流的尽头/去没人去过的地方/见见不一样的人/看海上的日出/知道天有多大/走出生我养我的地方/看到新鲜的东西/过上跟现在不一样的日子
    "daha çok para kazanmak/biraz birikim yapmak/borçlarımı ödemek/para derdinden kurtulmak/ailemin elini biraz rahatlatmak/kendime ait bir param olması/ev yapacak kadar para kazanmak/mallarımdan biraz daha fazla para almak/ufak bir ticaret yapmak/daha iyi kazandıran bir iş bulmak/eve para göndermek/küçük bir servet edinmek/yaşlılığım için para biriktirmek/eşyalarımı iyi fiyata satmak/hak ettiğim ücreti almak/biraz daha rahat yaşamak/bir daha borç almamak/elimde biraz para bulundurmak", // 多挣些钱/攒下一点积蓄/还清欠债/不再为钱发愁/让家里手头宽裕些/有一笔自己的钱/赚够盖房子的钱/多卖几个钱/做点小买卖/找份挣钱多的活/给家里寄钱回去/发一笔小财/存下养老的钱/把东西卖个好价钱/拿到该得的工钱/把日子过得宽裕点/不用再借钱/在手头留点余钱
    "işimde ustalaşmak/zanaatımı mükemmelleştirmek/iyi bir usta olmak/hem hızlı hem iyi çalışmak/en iyi işleri çıkarmak/çıraklığı bir an önce bitirmek/ustamı memnun etmek/işimi güzel yapmak/mesleğimin en iyilerinden biri olmak/bu beceride ustalaşmak/işte artık hata yapmamak/yeni bir zanaat öğrenmek/kendi ayaklarım üzerinde durmak/iyi çıraklar yetiştirmek/ellerimi daha da hünerli kılmak/bu işi en ince ayrıntısına kadar öğrenmek/insanların hayran kalacağı şeyler yapmak/sorunun nerede olduğunu bir bakışta görmek", // 把手里的活做熟/把手艺练精/做个好匠人/干活又快又好/做出最好的东西/早点出师/让师父满意/把活干得漂亮/成为行里的好手/练好这门本事/干活不再出错/学会新的手艺/独当一面/带出好徒弟/练得手再巧一些/把这门活儿学透/做出让人称赞的东西/一眼就看出毛病在哪
    "daha güçlü olmak/bedenimi güçlendirmek/ağır yükleri taşıyabilmek/daha hızlı koşmak/yırtıcı hayvanlarla baş edebilmek/ailemi korumak/bu yolu bir solukta yürümek/koca kayaları yerinden oynatabilmek/kollarımı güçlendirmek/bütün gün yorulmadan çalışmak/sağlam bir kuvvet kazanmak/kendimi kimseye ezdirmemek/iki kova suyu birden taşıyabilmek/herkesten daha çok zahmete katlanmak/en yüksek ağaca tırmanmak/sert bir yayı gerebilmek/uzun yollar yürüyebilmek/bu aileyi ayakta tutmak", // 长些力气/身子壮实起来/扛得起重活/跑得更快/打得过野兽/保护家里人/一口气走完这段路/搬得动大石头/胳膊更有劲/干一整天也不累/练出一身好力气/不被人欺负/挑得起两桶水/比别人更能吃苦/爬上最高的树/拉得开硬弓/走得动远路/撑起这个家
    "memleketime dönmek/eski evimi bir kez daha görmek/annemle babamı görmeye gitmek/köklerime dönmek/tanıdık yerlere dönmek/doğduğum topraklara yeniden ayak basmak/eski evde birkaç gün kalmak/memleketimin insanlarını görmek/bayram için eve gitmek/eve dönüş yoluna çıkmak/bir an önce eve dönmek/memleket ağzını duymak/doğduğum köye dönmek/son günlerimi memleketimde geçirmek/atalarımın mezarlarını ziyarete gitmek/memleket yemeklerinin tadına bakmak/sevdiklerimin yanına dönmek/kapımın önündeki yolda bir kez daha yürümek", // 回到家乡/再看一眼老家/回去看看爹娘/落叶归根/回到熟悉的地方/重回故土/回老屋住几天/见见家乡的人/回去过个节/踏上回家的路/早点回家/听听家乡话/回到出生的村子/在家乡终老/回去给祖先扫墓/吃一口家乡的饭/回到亲人身边/再走一走家门口的路
    "adımı yazmayı öğrenmek/okuma yazma öğrenmek/yeni bir beceri öğrenmek/dünyayı daha iyi anlamak/iyi bir usta bulmak/şifalı otları tanımak/saymayı öğrenmek/yabancıların dilini anlamak/dünyayı daha çok görmek/gökyüzünü okumayı öğrenmek/işlerin aslını astarını öğrenmek/güzel hikâye anlatmayı öğrenmek/okumayı öğrenmek/bir hocanın yanında okumak/daha çok şey bilmek/yol bulmayı öğrenmek/bildiklerimi yazıya geçirmek/dünyanın nasıl işlediğini anlamak", // 学会写自己的名字/读书识字/学一门新本事/弄懂更多道理/拜个好师父/认得草药/学会算数/听懂外乡人的话/多长些见识/学会看天象/知道事情的来龙去脉/学会讲好故事/学会读书/跟着先生念书/懂得更多/学会认路/把知道的记下来/弄明白世上的道理
    "ailemin benimle gurur duyması/insanların saygısını kazanmak/herkesin takdirini kazanmak/bir yere gelmek/annemle babamın gururu olmak/bütün köyü kendime hayran bırakmak/iyi bir nam salmak/herkesçe hatırlanmak/insanların güvenini kazanmak/önemli bir iş başarmak/insanların içinde başımı dik tutmak/insanlara kendimi kabul ettirmek/önder olmak/ders vermeye çağrılmak/içten bir övgü duymak/neler yapabileceğimi herkese göstermek/saygı görmek/atalarımın yüzünü ağartmak", // 让家里人为我高兴/被人看得起/得到大家的认可/出人头地/让爹娘骄傲/让村里人刮目相看/有个好名声/被大家记住/让人信得过/做出一番事业/在人前抬起头来/让别人服气/当上领头的人/被请去当师傅/得一句真心的夸奖/让大家知道我的本事/被人尊重/光宗耀祖
    "birkaç gün sakin sakin yaşamak/düzenli bir hayat sürmek/dertlerden uzak durmak/biraz yalnız kalmak/kafama hiçbir şeyi takmamak/kalan ömrümü huzur içinde geçirmek/gürültüden uzaklaşmak/güzel bir uyku çekmek/ıssız bir yerde yaşamak/oradan oraya koşturmayı bırakmak/sade bir hayat sürmek/derdimi azaltmak/kimse tarafından rahatsız edilmemek/günlerimi ağırdan almak/evimde huzurun tadını çıkarmak/elimdeki işi bırakmak/her günü gönül rahatlığıyla yaşamak/kavgasız bir hayat yaşamak", // 过几天清静日子/过安稳日子/躲开是非/一个人静一静/不再操心/安安稳稳过完这辈子/离开吵闹的地方/睡个好觉/找个僻静的地方住/不用再东奔西跑/过得平平淡淡/少些烦心事/不被人打扰/把日子过得慢一点/在家里享享清福/放下手里的事/每天都过得舒心/过上没有争吵的日子
    "bir an önce büyümek/çabucak boy atmak/babam kadar uzun olmak/yetişkin biri olmak/kendi kararlarımı vermek/erkenden dünyaya açılmak/ağabeyim ve ablam kadar becerikli olmak/evde büyüklerin işini yapmak/kendimi geçindirmek/küçük kardeşlerimi korumak/yetişkin gibi görülmek/büyüyünce çok uzaklara gitmek/erkenden bir beceri öğrenmek/önemli biri olmak/güçlü kuvvetli büyümek/artık bana küçük çocuk denmemesi/büyüklerle birlikte dışarı çıkmak/büyüklerin yaptığı işleri yapmak", // 快些长成大人/快点长高/长得跟爹一样高/变成大人/自己拿主意/早点出去闯荡/像哥哥姐姐那样能干/帮家里干大人的活/自己养活自己/保护好弟弟妹妹/被当成大人看/长大了去很远的地方/早点学本事/成为了不起的人/长得结结实实/不再被人叫小孩/跟大人一起出门/做大人做的事
    "bir masal daha dinlemek/biraz daha oynamak/derede su oynamak/arkadaşlarımla oynamak/bir ağaca tırmanmak/kelebek yakalamak/doya doya oynamak/bütün gün dışarıda koşturmak/herkesle oyun oynamak/şenliği görmeye gitmek/çamurdan kocaman bir adam yapmak/güzel taşlar toplamak/köpek yavrusuyla oynamak/saman yığınına saklanmak/geç saate kadar uyumamak/yağmurda su birikintilerine basmak/büyüklerin eski hikâyelerini dinlemek/ıslık çalmayı öğrenmek", // 再听一个故事/多玩一会儿/去河边玩水/跟小伙伴一起玩/爬到树上去/捉蝴蝶/玩个痛快/在外面跑一整天/跟大家一起做游戏/去看热闹/堆个大泥人/捡好看的石头/跟小狗玩/躲到草堆里/不用早早睡觉/在雨里踩水/听大人讲古/学会吹口哨
    "bu av iyi geçer/sürüler yakında vadiye döner/balıklar nehri yukarı doğru çıkar/ormanda bol fındık ceviz olur/ateş hep harıl harıl yanar/avdakilerin hepsi sağ salim döner/kar biraz erken erir/göçmen kuşlar erken döner", // 这回围猎顺顺当当/兽群早点回到河谷/鱼群逆着河游上来/林子里的坚果结得多/火一直烧得旺旺的/出去打猎的人都平安回来/雪化得早一点/候鸟早点飞回来
    "kızarmış geyik eti/közlenmiş kökler/bir avuç ceviz/biraz yaban balı/kızarmış av eti/taze yaban meyveleri", // 烤鹿肉/烤熟的块根/一把坚果/一口野蜂蜜/一块烤好的野味/新摘的浆果
    "yaralı geyiğe yetişmek/avı sırtımda kampa taşımak/mızrağımı herkesten uzağa atmak/kampın çevresinde dolaşan kurtları kovmak/koca bir kuru ağacı odun için sürükleyip getirmek/herkesi taşkın nehrin karşısına geçirmek/sürülerin peşinden günlerce yürümek/gece ateşini tek başıma beklemek", // 追上受伤的野鹿/把猎物扛回营地/把标枪投得比谁都远/赶走围着营地打转的狼/拖回一整棵枯树当柴火/带大家渡过涨水的河/跟着兽群走上几天几夜/一个人守住夜里的火
  ],
  supplement: [
    "Yirmi bir yaşında motor nöron hastalığı tanısı kondu ve iki yıl ömür biçildi; ama elli yıldan fazla daha yaşadı.", // 二十一岁确诊运动神经元病，医生预计只能再活两年，他却又活了五十多年。
    "Brezilya ile üç kez Dünya Kupası kazandı ve resmî maçlarda yedi yüzü aşkın gol attı.", // 三次随巴西队夺得世界杯，职业生涯正式比赛进球逾七百个。
    "1952'de eşcinsel ilişki nedeniyle mahkûm edildi, hapse girmemek için hormon tedavisini kabul etti ve kırk bir yaşında öldü.", // 1952年因同性恋行为被定罪，为免入狱接受激素治疗，四十一岁去世。
    "Çocukluğundan beri zayıf ve hastalıklıydı; küçükken kızamık yüzünden neredeyse bir yıl yatağa bağlı kaldı ve otuz altı yaşında kanserden öldü.", // 自幼体弱多病，少年时患麻疹后卧床近一年，三十六岁死于癌症。
    "Ömrü boyunca sağlığı narindi; yıllarca akciğer hastalığıyla boğuştu ve otuz dokuz yaşında Paris'te öldü.", // 一生体弱，长年受肺病折磨，三十九岁病逝于巴黎。
    "Boyu yaklaşık 1,93 metreydi; gençliğinde odun yararak çalıştı ve çevresinde usta bir güreşçi olarak tanındı.", // 身高约一米九三，青年时劈木做工，以摔跤好手闻名乡里。
    "Kendi görünüşüyle sık sık dalga geçerdi; dönemin karikatürleri de uzun, ince yüzünü abartmaya bayılırdı.", // 常拿自己的长相自嘲，同时代的漫画也爱夸大他瘦长的面容。
    "Plutarkhos, onun çekiciliğinin güzelliğinden çok sohbetinde ve duruşunda yattığını, güzelliğinin eşsiz olmadığını yazdı.", // 普鲁塔克写道，她的魅力更多在于谈吐和风度，容貌本身并非无与伦比。
    "1960'taki ilk televizyon tartışmasında kameraya yakışan sakin duruşu izleyicilerde derin bir iz bıraktı.", // 1960年首次电视辩论中，他从容上镜的形象给电视观众留下了深刻印象。
    "Küçükken babası evi terk etti, annesi hastalıktan öldü; yoksulluk içinde yaşadı, karısını erken kaybetti ve kırk yaşında Baltimore'da öldü.", // 幼年父亲出走、母亲病逝，一生贫困潦倒，妻子早逝，四十岁死于巴尔的摩。
    "Kurban kaplarını büyükler gibi dizmek istiyorum", // 想像大人那样摆好祭祀用的礼器
    "Zhou Dükü'nün koyduğu törenleri ve müziği iyice öğrenmek istiyorum", // 想把周公定下的礼乐学通
    "Umarım bir hükümdar fikirlerimi uygulamaya koyar", // 希望有一位国君肯用我的主张
    "Şiirler Kitabı'nı ve Belgeler Kitabı'nı öğrencilerim için düzene koymak istiyorum", // 想把诗书整理好，留给学生们
    "Gökyüzünün neden bu kadar yüksek olduğunu bilmek istiyorum", // 想知道天为什么这么高
    "Saray arşivindeki bütün kitapları okumak istiyorum", // 想读遍守藏室里的典籍
    "Umarım bu dünyada insanlar daha az kapışır", // 希望世上的人少一些争夺
    "Kara öküzüme binip geçitten geçmek ve sakin bir yere gitmek istiyorum", // 想骑着青牛出关，去一个清静的地方
    "Gerçekten dönen küçük bir yel değirmeni yapmak istiyorum", // 想做一架能转起来的小风车
    "Işığın aslında neyden oluştuğunu çözmek istiyorum", // 想弄明白光到底是由什么组成的
    "Umarım bu kitap hareketin yasalarını açıkça anlatır", // 希望这本书能把运动的道理讲清楚
    "Darphanedeki kalpazanlık davalarının özüne inmek istiyorum", // 想把铸币厂的假币案查个清楚
    "Topladığım bütün böcekleri ve taşları saklamak istiyorum", // 想把捡来的甲虫和石头都收好
    "Umarım bu yolculukta kimsenin görmediği hayvanlar görürüm", // 希望这次出海能看到没见过的动物
    "Umarım sağlığım bu kitap bitene kadar dayanır", // 希望身体能撑到把这本书写完
    "Solucanların toprağı nasıl altüst ettiğini bir kez daha izlemek istiyorum", // 想再看看蚯蚓是怎么翻土的
    "Babamın lavtasını çalmayı öğrenmek istiyorum", // 想学会弹父亲的鲁特琴
    "Avizenin neden hep aynı hızla sallandığını bulmak istiyorum", // 想弄清吊灯为什么摆得一样快
    "Teleskopla Ay'daki dağları net görmek istiyorum", // 想用望远镜看清月亮上的山
    "Umarım insanlar bu Diyalog'u anlayabilir", // 希望这部《对话》能让人读明白
    "Sutraları dinlemek için ağabeyimle tapınağa gitmek istiyorum", // 想跟着哥哥去寺里听经
    "Gerçek kutsal metinleri bulmak için Hindistan'a gitmek istiyorum", // 想去天竺求取真经
    "Umarım getirdiğim bütün kutsal metinleri Çinceye çeviririm", // 希望把带回来的经文都译成汉文
    "Gitmeden önce Büyük Prajñāpāramitā Sutrası'nın çevirisini bitirmek istiyorum", // 想在走之前把《大般若经》译完
    "Umarım annem ve küçük kardeşlerim bu kışı atlatır", // 希望母亲和弟弟们能熬过这个冬天
    "Dağılan halkımı yeniden bir araya toplamak istiyorum", // 想把走散的部众重新聚起来
    "Bozkırdaki bütün boyların tek bir buyruğa uymasını istiyorum", // 想让草原上的各部听同一个号令
    "Umarım oğullarım barış içinde yaşar da hanlık için birbirine düşmez", // 希望儿子们和睦，别为汗位相争
    "Ata binip ava çıkmak ve bütün gün doyasıya eğlenmek istiyorum", // 想骑马打猎，痛痛快快玩一天
    "Halka daha iyi bir hayat sunan iyi bir memur olmak istiyorum", // 想做一个让百姓过上好日子的好官
    "Umarım kuzey bir an önce huzura kavuşur", // 希望北方早日安定下来
    "Umarım oğullarım kurduğumuz düzeni korur", // 希望儿子们能守住这份基业
    "Kuşların nasıl uçtuğunu çizmek istiyorum", // 想把鸟飞起来的样子画下来
    "Verrocchio'nun atölyesinde zanaatımı iyice öğrenmek istiyorum", // 想在韦罗基奥的作坊里学好手艺
    "İnsanı uçuracak bir makine yapmak istiyorum", // 想造出一台能让人飞起来的机器
    "Defterlerimdekileri düzene koymak istiyorum", // 想把笔记本里的东西整理清楚
    "Taş ustasının evine gidip taş yontmayı öğrenmek istiyorum", // 想去石匠家里学凿石头
    "O mermer bloktan Davut'u yontmak istiyorum", // 想把那块大理石雕成大卫
    "Umarım Sistina'nın tavan freski bir an önce biter", // 希望西斯廷的天顶画能早点画完
    "Aziz Petrus Bazilikası'nın kubbesini doğru tasarlamak istiyorum", // 想把圣彼得大教堂的穹顶设计好
    "Ağabeyimin anlattığı o küçük yeşil değneği bulmak istiyorum", // 想找到哥哥说的那根绿色小棒
    "Savaş alanında gördüklerimi yazmak istiyorum", // 想把战场上见到的事写下来
    "Umarım Savaş ve Barış sorunsuz biter", // 希望《战争与和平》能顺利写完
    "Sade bir hayat yaşamak ve toprağı köylülere dağıtmak istiyorum", // 想过简朴的日子，把土地分给农民
    "Gördüğüm ayı bir şiire koymak istiyorum", // 想把看到的月亮写进诗里
    "Kılıcımı kuşanıp Shu'dan çıkmak ve dışarıdaki dünyayı görmek istiyorum", // 想仗剑出蜀，去看看外面的天下
    "Umarım sarayda yeteneğimi gösterme fırsatı bulurum", // 希望能在朝中一展抱负
    "Umarım bir an önce affedilip nehre dönerim", // 希望能早日遇赦，重回江上
    "Anka kuşu üzerine bir şiir yazmak istiyorum", // 想作一首咏凤凰的诗
    "Tai Dağı'nın zirvesine çıkıp etrafa bakmak istiyorum", // 想登上泰山顶看一看
    "Umarım göklerin altındaki her yoksul bilginin başını sokacak bir evi olur", // 希望天下的寒士都有屋子住
    "Umarım savaş bir an önce biter de memleketime dönerim", // 希望战乱早点平息，能回到故乡
    "Fan Pang gibi dürüst bir insan olmak istiyorum", // 想像范滂那样做个正直的人
    "Umarım bu kez kardeşimle birlikte sınavları geçeriz", // 希望这次科举能和弟弟一同考中
    "Umarım ailem Huangzhou'da da huzur içinde yaşar", // 希望家人在黄州也能过得安稳
    "Umarım bir gün Hainan'dan Orta Ovalar'a dönerim", // 希望有一天能从海南回到中原
    "Babamın çalışma odasındaki bütün şiirleri ezberlemek istiyorum", // 想把父亲书房里的诗词都背下来
    "Tunç eşyalarımızı ve taş yazıtlarımızı Mingcheng ile birlikte kataloglamak istiyorum", // 想和明诚一起把金石收藏整理好
    "Umarım o kitapları ve resimleri savaşta korurum", // 希望在战乱里保住那些书画
    "Umarım kaybettiğimiz eski hazineler yine de bulunur", // 希望那些走散的旧物还能找回来
    "Babamla birlikte eski kitaplardan daha çok okumak istiyorum", // 想跟着父亲多读些古书
    "Bütün ülkeyi dolaşıp yaşlıların anlattığı eski hikâyeleri yazmak istiyorum", // 想走遍天下，把老人们讲的旧事都记下来
    "Bu aşağılanmaya katlanıp tarihi bitirmek istiyorum", // 想忍下这份屈辱，把史书写完
    "Umarım bu kitap dağlarda güvenle saklanır ve kuşaktan kuşağa geçer", // 希望这部书能藏之名山，传给后人
    "Şifalı otları öğrenmek için babamla dağa çıkmak istiyorum", // 想跟着父亲去认山上的草药
    "Umarım bu kez eyalet sınavını geçerim", // 希望这次乡试能考中
    "Eski kitapların yanlış yazdığı ilaçları tek tek düzeltmek istiyorum", // 想把古书里写错的药一味味改过来
    "Umarım Materia Medica Külliyatı bir an önce basılır", // 希望《本草纲目》能早日刻印出来
    "Babamın Mekke'ye giderken ne kadar yol yürüdüğünü bilmek istiyorum", // 想知道父亲去麦加走过的路有多远
    "Umarım Yan Prensi'nin yanında yararlılık gösteririm", // 希望能在燕王身边立下功劳
    "Umarım filo bu kez Batı Okyanusu'na sağ salim gider", // 希望船队这次下西洋一路平安
    "Batı Okyanusu'na bir kez daha açılıp daha da uzağa gitmek istiyorum", // 想再下一次西洋，去更远的地方
    "Ağabeyimle Çin klasiklerini okumak istiyorum", // 想和哥哥一起读汉文典籍
    "İçimdeki hikâyeyi bölüm bölüm yazmak istiyorum", // 想把心里的故事一卷一卷写下来
    "Umarım saraydakiler bilgimle gösteriş yaptığımı söylemeyi bırakır", // 希望宫里的人别再议论我卖弄学问
    "Güzel bir el yazısına sahip olmak istiyorum", // 想学会写一手好字
    "Edo'ya gidip haikai yazarak geçimimi sağlamak istiyorum", // 想到江户去，靠写俳谐过日子
    "Ta Ōshū'ya kadar yürüyüp gördüğüm her şeyi dizelere dökmek istiyorum", // 想一路走到奥州，把见到的都写成句子
    "Gördüğüm her şeyi çizmek istiyorum", // 想把看到的每样东西都画下来
    "Umarım ilk baskı serim satılır", // 希望画的第一套版画能卖出去
    "Her şeyi çizebildiğimi herkes bilsin diye yüz farklı şey çizmek istiyorum", // 想画一百种不同的东西，让人知道我什么都能画
    "Umarım gökler bana beş yıl daha verir de gerçek bir ressam olurum", // 希望老天再给我五年，好成为真正的画工
    "Öğrendiğim bütün kutsal metinleri ezberlemek istiyorum", // 想把学过的经文都背熟
    "Umarım hac için Mekke'ye sağ salim varırım", // 希望能平安走到麦加朝觐
    "Doğunun en uzak ülkelerini görmek istiyorum", // 想去看看东方最远的那些国家
    "Umarım memleketimde sakin sakin kadılık yaparım", // 希望在故乡安安稳稳做个法官
    "Daha çok kitap ödünç alıp geceleri ateşin ışığında okumak istiyorum", // 想借到更多的书，晚上在火光下读
    "Kendi kendime hukuk öğrenip avukat olmak istiyorum", // 想自学法律，当一名律师
    "Umarım bu ülke bölünmez", // 希望这个国家不要分裂
    "Umarım savaş bitince Kuzey ile Güney yeniden barışır", // 希望战争结束以后，南北能重新和好
    "Köyümüzdeki hastalara bakmak istiyorum", // 想照顾村里生病的人
    "Umarım ailem hemşirelik okumama izin verir", // 希望家里人能答应我去学护理
    "Umarım cephede daha az yaralı asker ölür", // 希望前线的伤兵能少死一些
    "Her hastanenin temiz ve aydınlık olmasını istiyorum", // 想让每家医院都干净明亮
    "Dadımdan bir eski masal daha dinlemek istiyorum", // 想再听奶娘讲一个老故事
    "Umarım sürgünüm bir an önce biter de Petersburg'a dönerim", // 希望能早日结束流放，回到彼得堡
    "Yüzbaşının Kızı'nı gereği gibi bitirmek istiyorum", // 想好好写完《上尉的女儿》
    "Babam gibi ressam olmak istiyorum", // 想像父亲一样当个画家
    "Floransa'ya gidip Leonardo'nun ve Michelangelo'nun resimlerini görmek istiyorum", // 想去佛罗伦萨看看达·芬奇和米开朗基罗的画
    "Umarım Papa'nın katedral işi sorunsuz ilerler", // 希望教皇交代的大教堂工程能顺利进行
    "Nanjing'deki büyük evimizde hep yaşamak istiyorum", // 想一直住在南京的大宅子里
    "Çocukluğumdaki insanları ve olayları yazmak istiyorum", // 想把小时候那些人和事都记下来
    "Umarım Taşın Hikâyesi'nin son bölümlerini bitiririm", // 希望《石头记》能写完最后几回
    "Evdeki bütün kitapları tek tek okumak istiyorum", // 想把屋里的书一本本读完
    "Bilgili insanları bir araya toplayıp birlikte çalışmak istiyorum", // 想召集有学问的人一起做学问
    "Sıradan insanların kolayca öğrenebileceği bir yazı yaratmak istiyorum", // 想造出一套百姓容易学会的文字
    "Umarım annem artık bu kadar yorulmaz", // 希望母亲不要太辛苦
    "Japonya'ya gidip askerlik eğitimi almak istiyorum", // 想去日本学军事
    "Umarım bu devrim başarıya ulaşır", // 希望这场革命能成功
    "Umarım askerî okuldaki öğrencilerin hepsi iyi subaylar olur", // 希望军校的学生们都能成才
    "Umarım Kuzey Seferi bir an önce biter", // 希望北伐能早日结束
    "Umarım ülke bir an önce birleşip huzura kavuşur", // 希望国家能早日统一安定
    "Umarım bu savaşı bir an önce kazanırız", // 希望这场战争早点胜利
    "Xikou'daki eski evime bir kez daha dönmek istiyorum", // 想再回一趟溪口老家
  ],
  famousWishes: [
    "Yel değirmeninin neden hiç durmadan döndüğünü bilmek istiyorum", // 想知道风车为什么一直转个不停
    "Umarım Cambridge'deki bütün kitapları huzur içinde okuyabilirim", // 希望能在剑桥安安静静读完所有的书
    "Ay'ın neden düşmediğini çözmek istiyorum", // 想弄明白月亮为什么不会掉下来
    "Umarım darphanede kimse bir daha sahte para basmaya cesaret edemez", // 希望铸币厂里再也没有人敢造假币
    "Pusuladaki iğnenin neden hep kuzeyi gösterdiğini çözmek istiyorum", // 想弄清指南针里那根针为什么总指着北边
    "Bir ışık huzmesini yakalayıp neye benzediğini görmek istiyorum", // 想追上一束光，看看它是什么样子
    "Umarım fizikçiler ışık, uzay ve zaman hakkındaki fikirlerimi ciddiye alır", // 希望物理学界能认真看待我关于光和时空的想法
    "Umarım dünya bilimi öldüren silahlar yapmak için kullanmaktan vazgeçer", // 希望世上的人别再用科学去造杀人的武器
    "Büyüklerin törende kurban kaplarını nasıl dizdiğini öğrenmek istiyorum", // 想学大人们祭祀时摆放礼器的样子
    "Umarım eskilerin bütün törenlerini ve müziğini iyice öğrenirim", // 希望能把古时候的礼乐都学明白
    "Umarım öğrenmeye gelen herkes, zengin de olsa yoksul da olsa, bir şeyler öğrenip gider", // 希望来求学的人不论贫富都能学到东西
    "Umarım bir hükümdar devletini benim öğretilerime göre yönetir", // 希望有一位国君肯用我的主张治理国家
    "Bahçedeki bütün böcekleri kutularıma toplamak istiyorum", // 想把院子里所有的甲虫都收进盒子里
    "Umarım bu dünya turunda yol boyunca beni deniz tutmaz", // 希望这趟环球航行别让我晕船晕到底
    "Galapagos ispinozlarının gagalarının neden bu kadar farklı olduğunu anlamak istiyorum", // 想弄明白加拉帕戈斯的雀鸟嘴巴为什么各不相同
    "Umarım çocuklarımın hepsi sağ salim büyür", // 希望孩子们都能平平安安长大
    "Babamın hastalara verdiği otların neden işe yaradığını bilmek istiyorum", // 想知道父亲给病人用的草药为什么管用
    "Umarım en iyi hocadan dünyadaki bütün bilgiyi öğrenirim", // 希望能跟着最好的老师，把世间的学问都学到手
    "Umarım Lykeion'un öğrencileri dünyadaki her şeyi sınıflandırıp kayda geçirir", // 希望吕克昂学园的学生们能把世间万物都分门别类记下来
    "Umarım Atinalılar felsefeye bir daha Sokrates'e davrandıkları gibi davranmaz", // 希望雅典人别再像对待苏格拉底那样对待哲学
    "Babamdan taşa insan biçimi vermeyi öğrenmek istiyorum", // 想跟着父亲学会把石头雕成人的样子
    "Umarım bir insanın gerçekte ne bildiğini sorarak ortaya çıkarabilirim", // 希望能问出一个人真正知道些什么
    "Umarım savaştan dönüp agorada yeniden tartışabilirim", // 希望打完仗还能回到广场上和人辩论
    "Umarım Atina'nın gençleri adaletin ne olduğunu sormayı sürdürür", // 希望雅典的年轻人继续追问什么才是正义
    "Kilisedeki avizenin neden her salınımda aynı süreyi harcadığını bilmek istiyorum", // 想知道教堂里的吊灯为什么来回摆得一样快
    "Umarım babam beni tıp okumaya zorlamayı bırakır", // 希望父亲别逼我去学医
    "Düşen bir taşla hareket eden bir yıldızın aynı yasaya uyup uymadığını bilmek istiyorum", // 想弄明白石头落下和星星运行是不是一个道理
    "Umarım ev hapsinde olsam da hareket üzerine kitabımı bitiririm", // 希望在软禁中也能把关于运动的书写完
    "Güreş alanında benden büyük çocukları yenmek istiyorum", // 想在摔跤场上赢过年纪比我大的孩子
    "Umarım Sokrates gibi sorarak her şeyin özüne inerim", // 希望能像苏格拉底那样把道理追问到底
    "Umarım Akademi'm gerçekten yönetmeyi bilen insanlar yetiştirir", // 希望我的学园能培养出真正懂得治理的人
    "Umarım Siraküza tiranı adalet üzerine tek bir söze kulak verir", // 希望叙拉古的君主能听进一句关于正义的话
    "Babamdan Voltaire'in daha çok hikâyesini dinlemek istiyorum", // 想听父亲讲更多伏尔泰的故事
    "Umarım Jenny'nin ailesi evlenmemize razı olur", // 希望燕妮的家人能答应我们的婚事
    "Umarım bu kış evde kömüre ve ekmeğe yetecek para olur", // 希望这个冬天家里有钱买煤和面包
    "Umarım bu kitabı bitiririm de işçiler kendi durumlarını açıkça görür", // 希望写完这部书，让工人们看清自己的处境
    "Babamın dolabındaki cam aletlerin ne işe yaradığını öğrenmek istiyorum", // 想认识父亲柜子里那些玻璃仪器
    "Umarım Paris'te okuyup bir gün gerçek bilim yaparım", // 希望能去巴黎读书，将来做真正的科学研究
    "Umarım barakadaki o minicik parlayan madde saflaştırılabilir", // 希望棚屋里那一点点发光的东西能被提纯出来
    "Umarım radyum insanları iyileştirmeye yarar", // 希望镭能用来给人治病
    "Suyun neden hep aşağıya aktığını bilmek istiyorum", // 想知道水为什么总往低处流
    "Umarım arşivdeki bambu tabletler sonsuza dek korunur", // 希望守藏室里的竹简都好好保存下去
    "Umarım dünyada daha az hırs, daha çok kanaat olur", // 希望世上少一些争抢，多一些知足
    "Kara öküzümün sırtında geçitten geçip batıdaki dağları görmek istiyorum", // 想骑着青牛出关，去看看西边的山
    "Böceklerin kanat çırpışıyla dönen küçük bir fırıldak yapmak istiyorum", // 想做一个靠金龟子拍翅膀转动的小风车
    "Komütatörsüz dönen bir elektrik motoru yapmak istiyorum", // 想造出一台不用换向器也能转起来的电动机
    "Umarım alternatif akım koca bir şehri aydınlatır", // 希望交流电能点亮整座城市
    "Umarım biri kablosuz enerji iletimi fikrimi gerçeğe dönüştürmem için para verir", // 希望有人肯出钱，让我把无线输电的设想变成真的
    "Kumun üstüne dünyanın en yuvarlak çemberini çizmek istiyorum", // 想在沙地上画出最圆的圆
    "Umarım İskenderiye'deki bilginlerle mektuplaşabilirim", // 希望能去亚历山大城和那里的学者通信
    "Kralın altın tacına ne kadar gümüş karıştırıldığını bilmek istiyorum", // 想知道国王的金冠里到底掺了多少银
    "Umarım Romalılar yere çizdiğim şekilleri çiğnemez", // 希望罗马人别踩坏我画在地上的图形
    "Kardeşimle bahçede kartopu savaşı yapıp kazanmak istiyorum", // 想和哥哥在院子里打一场雪仗并且赢下来
    "Umarım bir gün orduda kendi yeteneğimle yükselirim", // 希望将来凭自己的本事在军中出人头地
    "Umarım bu savaştan sonra İtalya Ordusu'nun karnı doyar, sırtı pek olur", // 希望这一仗过后，意大利的军队能吃饱穿暖
    "Umarım oğlumu bir kez daha görebilirim", // 希望能再见儿子一面
    "Amcamın en hızlı atına binmek istiyorum", // 想骑上叔叔那匹最快的马
    "Umarım Roma'da adım adım konsüllüğe yükselirim", // 希望能在罗马一步步当上执政官
    "Umarım bütün Roma, Galya savaşını anlattığım kitabı okumak ister", // 希望高卢的战事写成书后罗马人都愿意读
    "Umarım Senato, Roma'nın iyiliği için hareket ettiğimi görür", // 希望元老院能看清我是为了罗马
    "Kimsenin eğitemediği o kara ata binmek istiyorum", // 想把那匹谁都驯不了的黑马骑上
    "Umarım hocam Aristoteles bana Homeros'tan daha çok hikâye anlatır", // 希望亚里士多德老师多讲讲荷马的故事
    "Umarım babamın bıraktığı ordu peşimden gelir", // 希望父亲留下的军队愿意跟着我走
    "Umarım askerlerim benimle biraz daha doğuya yürür", // 希望将士们再陪我往东走一段路
    "Oyuncak askerlerimi dünyanın en büyük savaş düzenine dizmek istiyorum", // 想把我的玩具士兵排成最大的阵
    "Umarım Avam Kamarası'ndaki her konuşmam birilerini ikna eder", // 希望我在下议院的每一次演讲都能说服人
    "Umarım resim yapmak zihnimdeki gölgeyi biraz dağıtır", // 希望画画能让我心里的阴影散开一点
    "Umarım Britanya ve müttefikleri dünyanın özgür kalmasını sağlar", // 希望英国和盟友能守住一个自由的世界
    "Büyük dayım Sezar'la birlikte bir zafer alayını görmeye gitmek istiyorum", // 想跟舅公恺撒一起去看凯旋式
    "Umarım üvey babamın hakkını alır ve Roma'daki iç çekişmelere son veririm", // 希望能替养父讨回公道，结束罗马的内乱
    "Umarım Roma bir daha iç savaş yaşamaz", // 希望罗马从此不再有内战
    "Umarım benden sonra gelen bu barışı korur", // 希望接班的人能守住这份和平
    "Köpeğim Dash'le bütün gün oynamak istiyorum", // 想和我的小狗达什玩一整天
    "Umarım kraliçe olunca kendime ait bir yatak odam olur", // 希望当上女王以后能有一间自己的卧室
    "Umarım Albert hep yanımda olur", // 希望阿尔伯特能一直陪在我身边
    "Umarım çocuklarımın hepsi esen kalır", // 希望孩子们都能平安
    "Latinceyi ve Fransızcayı hocalarımdan daha iyi öğrenmek istiyorum", // 想把拉丁文和法文都学得比老师还好
    "Umarım ablamın saltanat yıllarını sağ salim atlatırım", // 希望能平平安安熬过姐姐在位的这些年
    "Umarım İngilizler inanç yüzünden birbirini öldürmeyi bırakır", // 希望英格兰不再因为信仰互相残杀
    "Umarım donanmamız İspanyolları durdurur", // 希望舰队能挡住西班牙人
    "Göldeki eski kayığı onarıp suya indirmek istiyorum", // 想把池塘里那条旧船修好开出去
    "Umarım Hollanda tersanelerinde gemi yapmayı öğrenirim", // 希望在荷兰的船厂里学会造船
    "Umarım bu bataklığın üstünde denize açılan bir şehir kurarım", // 希望在这片沼泽上建起一座面向大海的城市
    "Umarım reformlarım ben öldükten sonra bir kenara atılmaz", // 希望我的改革在我死后不会被丢掉
    "Almanca ve Fransızca bütün kitapları okumak istiyorum", // 想把德语、法语的书都读一遍
    "Umarım sarayda yerimi sağlamlaştırırım da kimse beni bir daha küçümsemez", // 希望能在宫里站稳脚跟，别再被人看不起
    "Umarım imparatorluğun yasaları daha adil yazılır", // 希望帝国的法律能写得更公正
    "Umarım torunum bu yükü taşımayı bilir", // 希望孙子能接好这副担子
    "Babamla ava gidip attan düşmemek istiyorum", // 想跟父亲去打猎，骑在马上不掉下来
    "Umarım Franklar da Lombardlar da yönetimimi kabul eder", // 希望法兰克人和伦巴第人都服我统治
    "Umarım Aachen'deki okulda yazı yazmayı öğrenirim", // 希望在亚琛的学校里学会写字
    "Umarım oğullarım toprak paylaşımı yüzünden birbirine düşmez", // 希望儿子们别为了分地互相打起来
    "Malikânenin ormanlarında hava kararana kadar at sürmek istiyorum", // 想在庄园的树林里骑马骑到天黑
    "Umarım Prusya Alman devletleri arasında son sözü söyler", // 希望普鲁士在德意志诸邦中说话算数
    "Umarım Alman devletleri tek bir ulus olur", // 希望德意志的邦国能合成一个国家
    "Umarım genç imparator büyük emekle koruduğum barışı heba etmez", // 希望年轻的皇帝别把我苦心维持的和平弄丢
    "Hocam gibi yerde yatıp kaba giysiler giymek istiyorum", // 想像老师那样睡在地上、穿粗布衣
    "Umarım sadece bir prens olarak kalmaz, felsefeyi de iyice öğrenirim", // 希望能把哲学学好，而不只是当个皇子
    "Umarım veba bir an önce Roma'yı terk eder", // 希望瘟疫快点离开罗马
    "Umarım Tuna kıyısındaki çadırımda birkaç satır yazacak huzuru bulurum", // 希望在多瑙河边的营帐里还能静下心写几行字
    "Yusuf'tan bir tahtayı rendeleyip pürüzsüz yapmayı öğrenmek istiyorum", // 想跟着约瑟学会刨平一块木板
    "Umarım Tapınak'ta daha çok öğretmeni dinleyebilirim", // 希望在圣殿里多听几位老师讲经
    "Umarım yoksullar, hastalar ve hor görülenler teselli bulur", // 希望穷人、病人和被看不起的人都能得到安慰
    "Umarım öğrencilerim birbirini sever", // 希望门徒们彼此相爱
    "Tarla sürülürken çıkan küçük kurtları kuşların neden yemek zorunda olduğunu bilmek istiyorum", // 想知道田里被翻出来的小虫为什么要被鸟吃掉
    "Umarım sarayın duvarları dışındakiler de iyi yaşar", // 希望宫墙外面的人也都过得好
    "İnsanları yaşlılığın, hastalığın ve ölümün acısından kurtaracak bir yol bulmak istiyorum", // 想找到让人不再受生老病死之苦的道路
    "Umarım öğrencilerim başka hiç kimseye değil, öğretiye dayanır", // 希望弟子们依法而行，不依赖任何人
    "Koroda herkesten yüksek sesle şarkı söylemek istiyorum", // 想在唱诗班里唱得比谁都响
    "Umarım manastırda Tanrı'nın beni bağışlayacağı yolu bulurum", // 希望能在修道院里找到让上帝宽恕我的路
    "Umarım herkes bu tezleri anlayabilir", // 希望大家都能读懂这些论纲
    "Umarım köylerdeki çiftçiler de İncil'i kendi dillerinde okuyabilir", // 希望村里的农夫也能读到自己语言的圣经
    "Annemle birlikte komşulara yemek götürmek istiyorum", // 想跟着妈妈去给邻居送吃的
    "Umarım bütün hayatımı yardıma ihtiyacı olanlara adayabilirim", // 希望能把一生都献给需要帮助的人
    "Umarım Kalküta sokaklarında kimse yapayalnız ölmez", // 希望加尔各答街头没有人孤零零地死去
    "Umarım terk edilmiş her çocuğu kucaklayan biri olur", // 希望每一个被丢下的孩子都有人抱一抱
    "Amcamın çalışma odasındaki bütün savaş kitaplarını okumak istiyorum", // 想把叔父书房里的兵书都读一遍
    "Umarım Longzhong'da tarla sürüp kitap okurken de ülkenin gidişatını görebilirim", // 希望在隆中种田读书，也能看清天下大势
    "Umarım kulübeme üç kez gelen efendinin iyiliğine layık olurum", // 希望不负先生三顾茅庐的情义
    "Umarım kuzey seferinin erzakı eksik kalmaz", // 希望北伐的粮草能接济得上
    "Çadır diken babamın zanaatını öğrenmek istiyorum", // 想学会父亲缝帐篷的手艺
    "Umarım yol üstündeki her şehirde dinlemeye gönüllü insanlar olur", // 希望路上遇到的每座城都有人愿意听
    "Umarım bu mektup Korint'e sağ salim ulaşır", // 希望这封信能平平安安送到哥林多
    "Tüccarlardan Fransa'nın şarkılarını dinlemek istiyorum", // 想听商人们讲法兰西那边的歌
    "Umarım esir kampındaki günlerim bir an önce geçer", // 希望战俘营里的日子快点过去
    "Umarım cüzamlılara kardeşlerim gibi davranabilirim", // 希望能像对待兄弟一样对待麻风病人
    "Güneşe, aya ve kuşlara bir şarkı söylemek istiyorum", // 想对着太阳、月亮和鸟儿唱一首歌
    "Ağabeyim gibi tapınakta sutra okumak istiyorum", // 想像哥哥一样在寺里读经
    "Umarım Hindistan'a gidip gerçek kutsal metinleri getirebilirim", // 希望能到天竺取回真正的经书
    "Umarım Nalanda'da bütün sutraları ve şerhleri iyice öğrenirim", // 希望在那烂陀寺把经论都学通
    "Umarım getirdiğim bütün tomarları Çinceye çevirebilirim", // 希望把带回来的经卷都译成汉文
    "Keşişlerin ilahilerini dinlemek için annemle tapınağa gitmek istiyorum", // 想跟着母亲去庙里听和尚念经
    "Umarım gerçekten savaşabilen modern bir ordu kurabilirim", // 希望能练成一支真正能打仗的新式军队
    "Umarım Whampoa'nın öğrencilerinin hepsi iyi subay olur", // 希望黄埔的学生都能成为好军官
    "Umarım ölmeden önce Xikou'yu bir kez daha görürüm", // 希望有生之年还能回到溪口看看
    "Umarım Zhao'daki rehinelik günlerim bir an önce biter", // 希望在赵国当人质的日子早点结束
    "Umarım Qin öbür altı krallığı ortadan kaldırır", // 希望秦国能扫平六国
    "Umarım bütün ülkede araba dingilleri, yazı ve ölçüler birleştirilir", // 希望天下的车轨、文字和度量都能统一
    "Umarım simyacılar ölümsüzlük iksirini gerçekten bulur", // 希望方士们真能找到长生不老的仙药
    "Babamdan at sırtında ok atmayı öğrenmek istiyorum", // 想跟父亲学会在马背上射箭
    "Umarım annem ve kardeşlerim bu kışı atlatır", // 希望母亲和弟弟们熬过这个冬天
    "Umarım bütün Moğol boyları beni hanları olarak kabul eder", // 希望蒙古各部都愿意奉我为汗
    "Umarım bozkırın kabileleri birbirini yağmalamayı bırakır", // 希望草原上的部落不再互相劫掠
    "Büyüklerimin anlattığı bütün savaş hikâyelerini yazmak istiyorum", // 想把家里长辈讲的兵法故事都记下来
    "Umarım düşmanı savaşmadan geri çekilmeye zorlayabilirim", // 希望能不战而让敌人退兵
    "Umarım Wu kralı yazdığım on üç bölümü dikkatle okur", // 希望吴王肯认真读一读我写的十三篇
    "Dağlara dönüp sakin bir hayat yaşamak istiyorum", // 想回到山林里清清静静过日子
    "Babamın çalışma odasındaki tarih kitaplarını okumak istiyorum", // 想读父亲书房里的史书
    "Umarım saraya girdikten sonra da kitap okuma fırsatım olur", // 希望进宫以后还能有读书的机会
    "Umarım saraya dönerim de bir daha kimsenin elinde oyuncak olmam", // 希望能回到宫里，再也不任人摆布
    "Umarım kimse kadın olduğum için yönetimime karşı çıkmaz", // 希望天下人不因为我是女子就不服
    "Köydeki yaşlı askerden Taiping'lerin hikâyelerini dinlemek istiyorum", // 想听村里的老兵讲太平天国的故事
    "Umarım Batı'nın bilgisini iyice öğrenirim", // 希望把西洋的学问学到手
    "Umarım hekimliğin yanında ülkem için büyük bir şey yapabilirim", // 希望行医之余能为国家做点大事
    "Umarım devrimden sonra herkes iyi yaşar", // 希望革命以后人人都能过上好日子
    "İlkbahar ve Sonbahar Yıllıkları'nın öğrettiklerini anlamak istiyorum", // 想读懂《春秋》里讲的道理
    "Umarım biz üç kardeş birlikte yaşar, birlikte ölür ve birbirimize asla ihanet etmeyiz", // 希望兄弟三人同生共死，永不相负
    "Umarım Jingzhou'yu savunur ve ağabeyimin güvenini boşa çıkarmam", // 希望守住荆州，不负大哥所托
    "Şam'daki camide kutsal metinleri ezberlemek istiyorum", // 想在大马士革的清真寺里把经文背熟
    "Umarım Mısır'ın ve Suriye'nin Müslümanlarını birleştirebilirim", // 希望把埃及和叙利亚的穆斯林团结在一起
    "Umarım Kudüs halkı, inancı ne olursa olsun, esen kalır", // 希望耶路撒冷的百姓不论信什么都能平安
    "Umarım Aslan Yürekli ile yaptığımız bu barış sürer", // 希望和狮心王的这份和约能维持下去
    "Evde kitap okuyacağıma ata binip ava çıkmak istiyorum", // 想骑马出去打猎，不想待在家里读书
    "Umarım iyi bir memur olurum da Luoyang'ın güçlüleri yasayı çiğnemeye cesaret edemez", // 希望当个好官，让洛阳的豪强不敢违法
    "Umarım askerî tarım kolonileri halkın karnını doyurur", // 希望屯田能让百姓有饭吃
    "Umarım Kızıl Uçurumlar'dan sonra kuzeyi yine de düzene sokabilirim", // 希望赤壁之后还能整顿好北方
    "Üç yüz jinlik sert bir yayı gerebilecek kadar çalışmak istiyorum", // 想练到能拉开三百斤的硬弓
    "Umarım annemin sırtıma işlediği dört kelimeye layık olurum", // 希望不负母亲刺在我背上的四个字
    "Umarım doğrudan Huanglong'a kadar ilerleyip iki imparatoru geri getiririm", // 希望能直捣黄龙，迎回二帝
    "Umarım sonrakiler Yue ordusunun ne için savaştığını bilir", // 希望后人知道岳家军的心意
    "Babamın süvarileriyle bozkırda at koşturmak istiyorum", // 想跟父亲的骑兵一起去草原上跑马
    "Umarım babama ülkeyi huzura kavuşturmasında yardım edebilirim", // 希望能帮父亲平定天下
    "Umarım Wei Zheng'in acı gerçeklerini dinlemeyi bilirim", // 希望能听得进魏征那些逆耳的话
    "Umarım oğullarım, kardeşlerimle bizim yaptığımız gibi birbirine düşmez", // 希望太子们不要像我们兄弟那样相残
    "Ağabeylerimle kimin okunun daha uzağa gittiğini görmek için yarışmak istiyorum", // 想和哥哥们比赛谁的箭射得远
    "Umarım Orta Ovalar'ı Çinlilerin yöntemleriyle iyi yönetirim", // 希望能用汉人的办法治理好中原
    "Umarım yeni başkent bitince her diyardan elçiler gelir", // 希望大都建成以后各国的使者都来朝见
    "Umarım torunum kurduğum düzeni sürdürmeyi bilir", // 希望皇孙能接好这份基业
    "Çobanlardan dağların ardındaki diyarları dinlemek istiyorum", // 想听牧人们讲山那边的故事
    "Umarım fethettiğim halklar kendi âdetlerine göre yaşamayı sürdürür", // 希望被我征服的人也能照自己的习俗过日子
    "Umarım mezarım sade ve gösterişsiz olur", // 希望我的陵墓简单朴素就好
    "Tuhaf kılıklara girip kasabaya gitmek ve büyükleri korkutmak istiyorum", // 想穿得怪模怪样到镇上去吓唬大人
    "Umarım bir an önce başkente girip ülkeyi yönetirim", // 希望能早日进京，号令天下
    "Umarım ülke bir an önce birleşir de kimse yol kenarında açlıktan ölmez", // 希望天下早日统一，不再有人饿死在路边
    "Gezici oyuncuların peşine takılıp nasıl oynadıklarını görmek istiyorum", // 想跟着巡回剧团去看他们怎么演戏
    "Umarım Londra tiyatrolarında kendime bir yol açarım", // 希望能在伦敦的剧院里闯出一条路
    "Umarım Hamnet'in adı yazdığım oyunlarda yaşar", // 希望哈姆内特的名字能留在我写下的戏里
    "Umarım Stratford'a, evime dönünce huzurlu bir hayat sürerim", // 希望回到斯特拉福德以后，能安安静静过日子
    "Kanatların bir kuşu nasıl taşıdığını bilmek istiyorum", // 想知道鸟的翅膀是怎么把它托起来的
    "Umarım Usta Verrocchio tablodaki meleği benim çizmeme izin verir", // 希望韦罗基奥师傅让我画画里的那个天使
    "Umarım defterlerim suyu, bedeni ve makineleri resmetmeyi başarır", // 希望我的笔记本能把水流、人体和机器都画下来
    "Umarım o hanımın portresini biraz daha iyileştirebilirim", // 希望那幅女士的画像能再改好一点
    "Umarım babam bu gece yine beni gece yarısı kaldırıp piyano çalıştırmaz", // 希望父亲今晚别再逼我半夜起来练琴
    "Umarım Viyana'da Haydn'dan besteciliği iyice öğrenirim", // 希望到维也纳以后能跟海顿学好作曲
    "Umarım kulaklarımdaki uğultu bir an önce diner", // 希望耳朵里的嗡嗡声快点停下来
    "Umarım dinleyiciler bu korolu senfonideki sevinci hisseder", // 希望听众们能懂这首合唱里的欢乐
    "Bütün Avrupa'nın beni çalarken dinlemesini istiyorum", // 想让全欧洲的人都听听我弹琴
    "Umarım Viyana'da beste yazarak özgür bir hayat sürebilirim", // 希望能在维也纳靠写曲子过上自由的日子
    "Umarım yeni operamın galasında salon tıka basa dolar", // 希望新歌剧首演时剧场坐满观众
    "Umarım Requiem'i bitirdiğimde hastalığım da iyileşmiş olur", // 希望安魂曲写完的时候我的病也好了
    "Bütün gün tarlalarda dolaşıp köylülerin çalışmasını izlemek istiyorum", // 想在田野里走一整天，看农夫们干活
    "Umarım madenciler arasında iyi bir vaiz olurum", // 希望能在矿工们中间当个好传道人
    "Umarım Theo mektubumu alır ve resim yaptığımı öğrenir", // 希望提奥收到我的信，知道我在画画
    "Umarım Arles'daki sarı ev ressam dostlarla dolar", // 希望阿尔勒的黄房子里能住满画家朋友
    "Ceneviz limanındaki gemilerle denize açılmak istiyorum", // 想跟着热那亚港口的船出海
    "Umarım bir kral batıya yapacağım yolculuğu finanse eder", // 希望有位国王肯资助我向西航行
    "Umarım batıya giden bu rota Hindistan'a çıkar", // 希望这条西去的航路能通到印度
    "Umarım kral bana verdiği sözü tutar", // 希望国王兑现给我的承诺
    "Taşın içinde saklanan figürleri yontup çıkarmak istiyorum", // 想把藏在石头里的人像凿出来
    "Umarım kimsenin istemediği bu mermer blok Davut'a dönüşür", // 希望这块没人要的大理石能变成大卫
    "Umarım Papa'nın mezarı bir gün benim tasarımıma göre tamamlanır", // 希望教皇的陵墓有一天能照我的设计完成
    "Umarım Aziz Petrus'un kubbesi ben öldükten sonra da tamamlanır", // 希望圣彼得大教堂的穹顶在我死后也能建成
    "Duyduğum her güzel eseri kopyalayıp öğrenmek istiyorum", // 想把听到的每一首好曲子都抄下来学会
    "Umarım kilisenin orgunu onarırlar da gönlümce çalabilirim", // 希望教堂的管风琴能修好，让我好好弹一弹
    "Umarım Thomas Okulu'nun çocukları bu kantatı doğru perdeden söyler", // 希望托马斯学校的孩子们能唱准这首康塔塔
    "Vergilius'unkiler gibi şiirler yazmak istiyorum", // 想写出像维吉尔那样的诗
    "Umarım bir gün Floransa'ya dönebilirim", // 希望有一天还能回到佛罗伦萨
    "Umarım bu Komedya'yı bitirir ve Cennet'i de yazarım", // 希望写完这部喜剧，把天国也写进去
    "Umarım annemin sesi çabucak iyileşir de yeniden sahneye çıkıp şarkı söyler", // 希望妈妈的嗓子快点好起来，还能上台唱歌
    "Umarım Karno kumpanyası beni Amerika turnesine götürür", // 希望卡尔诺剧团带我去美国巡演
    "Umarım bastonlu küçük serseri herkesi güldürür", // 希望那个拄拐杖的小流浪汉能逗笑所有人
    "Umarım bir ödül almak için Amerika'ya bir kez daha dönerim", // 希望还能回到美国领一次奖
    "Umarım babamla amcam Doğu'dan dönünce bana oraları anlatır", // 希望父亲和叔叔从东方回来时给我讲讲那边的事
    "Umarım bir gün Doğu'nun harikalarını Venedik'e taşırım", // 希望有一天能把东方的见闻带回威尼斯
    "Umarım Doğu'da gördüğüm her şeyi bir kitaba dökebilirim", // 希望把在东方看到的一切都写成书
    "Umarım insanlar anlattıklarımın uydurma olduğunu söylemeyi bırakır", // 希望人们别再说我讲的都是胡话
    "Ağabeyimin dediğine göre herkesi mutlu etmenin sırrı yazılı olan o yeşil değneği bulmak istiyorum", // 想找到哥哥说的那根刻着让人人幸福的秘密的绿棍子
    "Umarım kitaplarım insanların nasıl yaşamaları gerektiğini anlamalarına yardım eder", // 希望我写下的书能让人明白该怎样生活
    "Çiftliği bırakıp olabilecek en sade hayatı yaşamak istiyorum", // 想离开庄园，去过最简单的日子
    "Büyüyünce o pilotlar gibi uçak kullanmak istiyorum", // 想长大以后像那些飞行员一样开飞机
    "Umarım bir gün gerçek bir savaş uçağı uçururum", // 希望有一天能开上真正的战斗机
    "Umarım uzaydan döndükten sonra da uçmaya devam edebilirim", // 希望从太空回来以后还能继续飞
    "Umarım önümdeki eğitim sorunsuz tamamlanır", // 希望接下来的训练能顺利完成
    "Umarım bu uçuşun her adımı plana uygun gider", // 希望这次飞行时，每一步都能按计划做完
    "Umarım bu hesaplar fiyatların neden değiştiğini bana gösterir", // 希望能从这些账目里看清价格为什么会变
    "Aynı şeyin neden bir pazarda öbüründen daha pahalı olduğunu anlamak istiyorum", // 想弄清为什么同一种东西在两处市场卖得不一样贵
    "Umarım benden sonra bu soruları inceleyenler yeni kanıtlarla hesapları yeniden yapar", // 希望后来研究这些问题的人，能用新的证据再算一遍
    "Umarım işi devralan kişi bu çalışmayı sürdürür", // 希望接手的人能把这项工作接着做下去
    "Gölgelerin gün boyunca neden yavaş yavaş yer değiştirdiğini anlamak istiyorum", // 想弄明白影子为什么会在一天里慢慢移过去
    "Sakin sakin problem çözüp not alabileceğim bir yer istiyorum", // 想找一个能安静算题和记笔记的地方
    "Umarım biri elimdeki araştırmayı sürdürmeme izin verir", // 希望有人愿意让我继续做手头的研究
    "Umarım başka bir yoldan hesapladığımda da sonuç aynı çıkar", // 希望换个办法以后，算出来的结果也一样
    "Umarım birbiriyle ilgisiz görünen bu iki sonucun neden bağlantılı olduğunu anlarım", // 希望我能弄清这两条看起来无关的结论为什么能连在一起
    "Umarım bugünkü sonuç bir kez daha elde edilebilir", // 希望今天的结果可以再做出来一次
    "Umarım bu sefer saklamaya değer birkaç pasajı daha kopyalayabilirim", // 希望这次能多抄几段想留下来的文字
    "Umarım biri yazdığım bu bölümleri sabırla okur", // 希望写下来的这些篇章能有人耐心读一读
    "Umarım bana gerçek bir iş yaptıracak biriyle tanışırım", // 希望能遇到一位愿意让我做实事的人
    "Bugün duyduğum pasajı aklıma biraz daha iyi kazımak istiyorum", // 想把今天听来的那段话再记牢一点
    "Umarım bu dans adımlarını hem sağlam hem hafif yapabilirim", // 希望能把这段舞步练得又稳又轻
    "Eskiden çalıştığım o dansı bir kez daha yapmak istiyorum", // 想把以前练过的那段舞再跳一次
    "Taşın içinde hâlâ saklı duran biçimi biraz daha ortaya çıkarmak istiyorum", // 想把石料里还没露出来的形体再理清一点
    "Umarım yolun bir sonraki bölümünde nerede su içip dinlenebileceğimizi öğrenirim", // 希望探清下一段陆路上哪里能饮水和歇脚
    "Telgrafı daha hızlı ve daha iyi hâle getirmek istiyorum", // 想把电报机改得又快又好
    "Umarım elektrik ışığı her eve ulaşır", // 希望电灯能走进每一户人家
    "Umarım kauçuk bitkileri Amerika toprağında yetişebilir", // 希望橡胶草能在美国的土地上长起来
    "Umarım doktorların biçtiği iki yıl doğru çıkmaz", // 希望医生说的两年不是真的
    "Umarım kara delikler de sonunda biraz ışık saçar", // 希望黑洞也会慢慢发出一点光
    "Umarım zaman üzerine bu kitabı taksi şoförleri bile severek okur", // 希望这本讲时间的书连出租车司机都爱看
    "Umarım hastalarımın kelimelere dökemediği acıyı anlarım", // 希望能弄懂病人那些说不出口的痛苦
    "Umarım insanlar rüyalar üzerine bu kitabı ciddiyetle okur", // 希望大家能认真读一读这本关于梦的书
    "Umarım kızlarımın hepsi Viyana'dan sağ salim çıkar", // 希望女儿们都能平安离开维也纳
    "Umarım üç rüyamın gösterdiği yol doğrudur", // 希望那三个梦告诉我的路是对的
    "Umarım İsveç kışı beni yatağa bağlamaz", // 希望瑞典的冬天别让我起不来床
    "Gezegenlerin neden bazen hızlı, bazen yavaş gittiğini çözmek istiyorum", // 想弄清行星为什么走得忽快忽慢
    "Umarım gözlerimi kapamadan önce bu kitabın basıldığını görürüm", // 希望能在闭眼前看到这本书印出来
    "Umarım öğleden sonraki yürüyüşüm bir dakika bile gecikmez", // 希望每天下午的散步一分钟也别耽误
    "Umarım bu Eleştiri okurları kaçırmaz", // 希望读者别被这本批判吓跑
    "Umarım dünyanın ulusları sürekli barış için bir antlaşma imzalar", // 希望世上的国家能立约永远和平
    "Umarım Basel'de ders vermenin yanında kendi eserlerimi de yazabilirim", // 希望在巴塞尔教书之余还能写点自己的东西
    "Umarım dağdaki yürüyüşlerimde başım artık ağrımaz", // 希望在山里散步时头不再疼
    "Umarım düşündüklerimi özgürce yazabilirim", // 希望能自由地写下自己想说的话
    "Umarım Calas ailesi onurunu geri kazanır", // 希望卡拉斯一家能讨回清白
    "Umarım Ferney'deki malikânemde bir saat atölyesi kurabilirim", // 希望在费尔奈的庄园里能把钟表作坊办起来
    "Umarım Kraliyet Enstitüsü'nün laboratuvarında kendi deneylerimi yapabilirim", // 希望能在皇家研究院的实验室里做自己的实验
    "Elektrik ile manyetizmanın birbirine nasıl bağlı olduğunu anlamak istiyorum", // 想弄明白电和磁到底是怎么连在一起的
    "Umarım her bulaşıcı hastalığın ardındaki mikrobu bulurum", // 希望能找出每一种传染病背后的微生物
    "Umarım kuduz köpeğin ısırdığı herkes kurtarılabilir", // 希望被疯狗咬伤的人都能得救
    "Mars'ın neden kusursuz bir çember üzerinde dönmediğini çözmek istiyorum", // 想弄清火星为什么不沿着正圆运行
    "Umarım Rudolf Tabloları savaşın ortasında bile basılabilir", // 希望战火里也能把鲁道夫星表印出来
    "Umarım ayna ticareti bana başlangıç için biraz sermaye bırakır", // 希望镜子生意能让我攒下一笔本钱
    "Umarım bu harf takımıyla koca bir İncil basılabilir", // 希望这套活字能印出一整本圣经
    "Umarım matbaam elimden alındıktan sonra da biri kitap basmayı sürdürür", // 希望印坊被收走以后还能有人接着印书
    "Umarım Christopher'ın yapmaya ömrünün yetmediği işi tamamlayabilirim", // 希望能把克里斯托弗没做完的事做完
    "Umarım her problemi hesaplayabilen bir makine yapabilirim", // 希望能造出一台什么题都能算的机器
    "Umarım bir gün makineler de insanlar gibi düşünebilir", // 希望有一天机器也能像人一样思考
    "Umarım yaptığım patlayıcılar yalnızca dağlardan yol açmak için kullanılır", // 希望我造的炸药只用来开山修路
    "Umarım beni ölüm tüccarı olarak hatırlamazlar", // 希望后人记住我的不是死亡商人这个名字
    "Kimsenin daha önce kullanmadığı bir resim yolu bulmak istiyorum", // 想找到一种从来没人用过的画法
    "Umarım Guernica dünyaya o bombardımanın nasıl olduğunu gösterir", // 希望格尔尼卡的那幅画让世界看清轰炸的样子
    "Her gün dünkünden farklı bir şey çizmek istiyorum", // 想每天都画一点和昨天不一样的东西
    "Umarım Werther'in hikâyesi gençleri onu taklit etmeye itmez", // 希望维特的故事别让年轻人去学他
    "Umarım Weimar'da tiyatroyu da bilimi de yeşertebilirim", // 希望能在魏玛把剧院和学问都办好
    "Umarım Faust'un ikinci bölümünü bitirip mühürleyebilirim", // 希望浮士德的第二部能写完再封存起来
    "Umarım bir gün yazarak ailemi geçindirebilirim", // 希望有一天能靠写书养活一家人
    "Umarım cılız atlı deli şövalye bütün okurları güldürür", // 希望那个骑瘦马的疯骑士能逗笑所有读者
    "Umarım bir daha asla ayakkabı boyası fabrikasına etiket yapıştırmaya dönmem", // 希望不用再回鞋油作坊去贴标签
    "Umarım bu Noel hikâyesi zenginlere yoksulları hatırlatır", // 希望这本圣诞故事能让富人想起穷人
    "Umarım Varşova'daki ailem esen kalır", // 希望华沙的亲人们都平安
    "Umarım öksürüğüm bir konser daha verebileceğim kadar hafifler", // 希望咳嗽好一点，还能再开一场音乐会
    "Umarım Salon jürisi bu gün doğumu renklerini bir gün anlar", // 希望沙龙评委有一天能看懂这些日出的颜色
    "Umarım Giverny'deki nilüfer havuzu her yıl çiçeklerle dolar", // 希望吉维尼的睡莲池年年开满花
    "Umarım bir gün bütün Danimarka yazdıklarımı okur", // 希望有一天我写的东西能让全丹麦的人都读到
    "Umarım çocuklar çirkin ördek yavrusunu okurken üzülmez", // 希望孩子们读到丑小鸭时不再难过
    "Umarım İspanya kralı bana beş gemi verir", // 希望西班牙国王肯给我五条船
    "Umarım boğazın öbür yanındaki okyanus sakin olur", // 希望海峡那边的大洋风平浪静
    "Umarım Sibirya'daki sürgünü ve zorunlu çalışmayı atlatıp yeniden kalem tutabilirim", // 希望熬过西伯利亚的苦役，还能再拿起笔
    "Umarım bu sefer avansı kumar masasında kaybetmem", // 希望这次别再把稿费输在赌桌上
    "Umarım Notre Dame'ı yıkmazlar", // 希望巴黎圣母院别被拆掉
    "Umarım sürgünde yazdığım kitaplar Fransa'ya ulaşır", // 希望流放中写的这些书能传回法国
    "Umarım dünyada sefiller azalır", // 希望悲惨世界里的人能少一些
    "Umarım baloda kitaplardan konuşabileceğim biriyle tanışırım", // 希望舞会上能遇到一个会聊书的人
    "Umarım yayıncı bu sefer müsveddemi geri göndermez", // 希望出版商这次别再把稿子退回来
    "Umarım savaş bitince yazar olurum", // 希望战争结束以后能当上作家
    "Umarım ablamla hep birlikte kalabiliriz", // 希望能和姐姐一直待在一起
    "Umarım Veliaht bana inanır da Orléans kuşatmasını kaldırmama izin verir", // 希望王太子相信我，让我去解奥尔良之围
    "Umarım düşmanın zindanından çıkabilirim", // 希望能从敌人的牢里出去
    "Umarım Franklin yeniden ayağa kalkabilir", // 希望富兰克林还能重新站起来
    "Umarım herkesin hakları bir bildirgeye yazılır", // 希望每个人的权利都能写进一份宣言
    "Umarım gençler korktukları şeyleri yapmaktan korkmaz", // 希望年轻人别怕去做自己害怕的事
    "Umarım Akropolis'teki tapınaklar bir an önce tamamlanır", // 希望雅典卫城上的神庙早日建成
    "Umarım veba ailemden kimseyi daha almaz", // 希望瘟疫别再夺走我的家人
  ],
  // Keys that mean something else where they show: a card's role, a talent's name.
  contexts: {
    "role": {
        "苏丹": "Sultan"
    },
    "talent": {
        "导演": "Yönetmenlik",
        "会计": "Muhasebe"
    }
  },
  layers: {
    legendPacks: [
      "Altın Efsaneler Paketi", // 黄金名人包
      "Avrupa Efsaneleri Paketi", // 欧洲名人包
      "Asya Efsaneleri Paketi", // 亚洲名人包
      "Amerika Efsaneleri Paketi", // 美洲名人包
      "Efsaneler Paketi", // 名人包
    ],
    aboutLabels: [
      "Hakkında", // 关于
      "Gizlilik politikası", // 隐私政策
      "İletişim", // 联系
    ],
    home: [
      "Ana Sayfa", // 主页
    ],
    batch: [
      "Tüm temel paketleri aç", // 基础包连抽
    ],
    investor: [
      "Koleksiyoncu", // 收藏家
      "Tavan arasındaki kutuda duran eski fotoğraflardaki her yüzün kim olduğunu bilmek istiyorum", // 
      "Herkesin biriktirmek isteyeceği kartları kendi ellerimle basmak istiyorum", // 
      "Umarım yaşamış hiç kimse unutulmaz", // 
    ],
    court: [
      "Majesteleri biraz toparlanınca ailecek huzur içinde bir sofraya oturmak istiyorum", // 
      "Saray cariyesi", // 
      "Budist rahibe", // 
      "Zhaoyi rütbeli eş", // 
      "İmparatoriçe", // 
      "İmparatoriçe Ana", // 
    ],
    languageLoad: [
      "Bu dil şu anda yüklenemiyor. Oyun mevcut dilde kalıyor.", // 这种语言暂时无法载入，仍使用当前语言。
    ],
  },
  dates: {
    "months": [
        "Ocak",
        "Şubat",
        "Mart",
        "Nisan",
        "Mayıs",
        "Haziran",
        "Temmuz",
        "Ağustos",
        "Eylül",
        "Ekim",
        "Kasım",
        "Aralık"
    ],
    "bornDBC": "{day} {month} MÖ {year} doğumlu",
    "bornD": "{day} {month} {year} doğumlu",
    "bornMBC": "{month} MÖ {year} doğumlu",
    "bornM": "{month} {year} doğumlu"
  },
};
