// Vietnamese. Each list lines up with its key list in keys.ts, the Chinese key shown beside
// each value; scripts/i18n-keys.ts keeps them in line when the keys change.

import type { LanguageData } from "./types";

export const language: LanguageData = {
  core: [
    "Vess", // Vess
    "aryn", // aryn
    "Vessaryn", // Vessaryn
    "Rút một người bất kỳ từng sống trên Trái Đất!", // 从地球历史上的所有人类中抽一个！
    "Lên cấp", // 升级
    "Menu trò chơi", // 游戏菜单
    "Tắt âm thanh", // 关闭音效
    "Tỉ lệ rút thẻ", // 抽卡几率
    "Rương", // 宝箱
    "Chạm để mở gói, hoặc kéo niêm phong sang phải", // 点击开包，或向右拖动封口
    "Gói thẻ của tôi", // 我的卡包
    "Cuộc đời bạn vừa rút được", // 抽到的人生档案
    "Yêu thích", // 收藏档案
    "Sắp xếp bộ sưu tập", // 图鉴排序
    "Từ cao xuống thấp", // 从高到低排序
    "Trang", // 翻页
    "Mục chính", // 入口
    "Ngôn ngữ", // 语言
    "Thư gửi người chơi", // 给玩家的一封信
    "Quà tặng", // 礼物
    "Quay lại mở gói", // 返回开包
    "Gói tiếp theo", // 下一包
    "Chợ", // 市场
    "Cúp", // 奖杯
    "Bộ sưu tập", // 图鉴
    "Tất cả", // 全部
    "Đã yêu thích", // 已收藏
    "Đóng", // 关闭
    "Bản máy tính", // 桌面版
    "Xuất bản lưu", // 导出存档
    "Nhập bản lưu", // 导入存档
    "Nhận quà", // 领取礼物
    "Tác giả", // 原作者
    "Quay lại Giới thiệu", // 返回关于
    "Không thể khởi động trò chơi. Tiến trình đã lưu vẫn còn nguyên; hãy mở lại trò chơi.", // 游戏未能启动。已保存的进度没有改动，请重新打开游戏。
    "Đã mở", // 已开启
    "gói", // 包
    "trình duyệt này không lưu được tiến trình của bạn", // 当前浏览器未能保存进度
    "Bật âm thanh", // 开启音效
    "Bản lưu chứa mã thẻ hoặc số tháng tuổi không hợp lệ.", // 存档包含无效卡片编号或月龄。
    "Bản lưu có mã thẻ và số tháng tuổi bị trùng lặp.", // 存档中有重复的卡片编号和月龄。
    "Một trang thẻ trong bản lưu có độ dài không đúng.", // 存档卡片分页长度错误。
    "Bản lưu chứa mã số hoặc số tháng tuổi không hợp lệ.", // 存档包含无效编号或月龄。
    "Số lượng thẻ không hợp lệ", // 无效的卡片数量
    "Bộ sưu tập chỉ có thể thêm vào hoặc cắt bớt ở cuối.", // 收藏仅支持追加或截短。
    "Bộ sưu tập chứa một ước nguyện không hợp lệ.", // 无效的收藏愿望。
    "Khối bộ sưu tập không hợp lệ", // 无效的收藏块
    "Dữ liệu thẻ không đúng định dạng mã hóa rút gọn.", // 卡片数据不是有效的紧凑编码。
    "Trang xuất dữ liệu không hợp lệ.", // 无效的导出分页。
    "Một trang thẻ bị hỏng.", // 损坏的卡片分页。
    "Một trang ước nguyện bị hỏng.", // 愿望分页损坏。
    "Một trang ước nguyện có độ dài không đúng.", // 愿望分页长度错误。
    "Bản ghi ước nguyện không hợp lệ.", // 无效的愿望记录。
    "Mã ước nguyện không xác định.", // 未识别的愿望编号。
    "Trang ước nguyện không hợp lệ.", // 无效的愿望分页。
    "Mã hóa ước nguyện không hợp lệ.", // 无效的愿望编码。
    "Các ước nguyện này không khớp với bộ sưu tập nào.", // 愿望缺少对应的收藏。
    "Không thể đọc trọn vẹn bản lưu trên thiết bị này. Đã dừng tự động lưu; bạn có thể xuất phần tiến trình đọc được trong mục “Giới thiệu”.", // 无法读取完整本机存档。已停止自动写入，可从「关于」导出当前可读取的进度。
    "Không đọc được tiến trình đã lưu trên thiết bị này: những gì hiện ở đây không phải tiến trình của bạn. Cửa sổ này không lưu gì và không thể xuất; tiến trình đã lưu của bạn vẫn được giữ nguyên.", // 无法读取本机存档，这里显示的不是你的进度。本窗口不会保存，也不能导出；原有存档不会被改动。
    "Bản lưu đã được nâng lên phiên bản mới. Hãy mở lại trò chơi.", // 存档版本已更新，请重新打开游戏。
    "Một cửa sổ khác đã lưu tiến trình mới hơn. Cửa sổ này đã dừng tự động lưu: hãy xuất dữ liệu trước, rồi mở lại trò chơi.", // 另一个窗口已保存更新的进度。当前窗口已停止自动写入，请先导出，再重新打开。
    "Không thể ghi bản lưu trên thiết bị này. Hãy xuất tiến trình hiện tại trước, rồi mở lại trò chơi.", // 本机存档不可写，请先导出当前进度，再重新打开游戏。
    "Lưu trên thiết bị này thất bại. Tiến trình vẫn còn trong cửa sổ này: hãy xuất bản lưu trong mục “Giới thiệu”.", // 本机保存失败。当前进度仍在这个窗口，请在「关于」导出存档。
    "Hiện không thể lưu bộ sưu tập. Hãy giữ cửa sổ này và xuất bản lưu trong mục “Giới thiệu”.", // 当前收藏无法保存。请保留这个窗口，在「关于」导出存档。
    "Đang xử lý một bản lưu khác.", // 正在处理另一份存档。
    "Không thể ghi vào cơ sở dữ liệu trên thiết bị này. Bản lưu cũ vẫn được giữ nguyên.", // 无法写入本机数据库。原有存档仍保留。
    "Việc lưu trên thiết bị này đã bị hủy trước khi hoàn tất.", // 本机存档事务已取消。
    "Bản ghi chính của bản lưu trên thiết bị này không hợp lệ.", // 本机存档主记录无效。
    "Một phần bộ sưu tập đã lưu bị thiếu dữ liệu.", // 收藏分块不完整。
    "Thiếu một phần bộ sưu tập đã lưu.", // 缺少收藏分块。
    "Phát hiện bản ghi ước nguyện không hợp lệ trong bản lưu cũ.", // 无效的旧愿望记录。
    "Một phần ước nguyện đã lưu bị thiếu dữ liệu.", // 愿望分块不完整。
    "Không nhận dạng được định dạng của bản lưu cũ.", // 旧存档格式无法识别。
    "Thư mục lưu không tồn tại.", // 存档文件夹不存在。
    "Có một tệp ở chỗ của thư mục lưu.", // 存档文件夹的位置上是一个文件。
    "Không thể dùng thư mục lưu.", // 存档文件夹无法使用。
    "Thư mục lưu chỉ cho phép đọc.", // 存档文件夹是只读的。
    "Không có quyền đọc và ghi thư mục lưu.", // 没有读写存档文件夹的权限。
    "Ổ đĩa đã đầy.", // 磁盘已满。
    "Không tìm thấy tệp hoặc thư mục đã chọn.", // 找不到所选的文件或文件夹。
    "Mục đã chọn là thư mục, không phải tệp.", // 所选的是一个文件夹，不是文件。
    "Vị trí đã chọn chỉ cho phép đọc.", // 所选位置是只读的。
    "Không có quyền dùng vị trí đã chọn.", // 没有访问所选位置的权限。
    "Tên tệp quá dài.", // 文件名太长。
    "Thư mục lưu: ", // 存档文件夹：
    "Thể chất", // 体质
    "Trí tuệ", // 智力
    "Hạnh phúc", // 幸福
    "Danh tiếng", // 名气
    "Ngoại hình", // 相貌
    "May mắn", // 运气
    "Phổ biến", // 常见分布
    "Top 1 trong 100", // 前100分之一
    "Top 1 trong 10.000", // 前10000分之一
    "Top 1 trong 1.000.000", // 前1000000分之一
    "Top 1 trong 100.000.000", // 前100000000分之一
    "Thống kê cúp trong bản lưu không đầy đủ.", // 存档奖杯统计不完整。
    "Đã sưu tầm", // 已收录
    "thẻ", // 张卡
    "yêu thích", // 张已收藏
    "Đang sắp xếp bộ sưu tập…", // 正在整理图鉴…
    "Trang trước", // 上一页
    "Trang sau", // 下一页
    "Chưa có thẻ yêu thích", // 暂无收藏
    "Chưa có thẻ nào", // 暂无卡片
    "Xem thêm", // 查看更多
    "điểm", // 分
    "sinh", // 出生
    "Nữ", // 女
    "Nam", // 男
    "Tuổi khi rút", // 抽到时
    "Còn sống được", // 还能活
    "Tuổi thọ, xem bảng xếp hạng tuổi thọ", // 一生寿命，查看寿命排名
    "Tuổi thọ", // 一生寿命
    "Không rõ", // 未详
    "Phần đời đã qua", // 已度过的寿命
    "Ước nguyện lúc này", // 此时的愿望
    "Tài năng", // 天赋
    "Không có", // 无
    " tuổi", // 岁
    " tháng", // 个月
    "Bỏ yêu thích", // 取消收藏
    " năm", // 年
    "Sinh tại", // 出生于
    "tháng", // 月
    "ngày", // 日
    ", xem hạng của thẻ", // ，查看卡片排名
    "cấp", // 级
    ", vượt qua", // ，超越了
    "% nhân loại, xem bảng xếp hạng", // % 的人类，查看排名
    "Biểu đồ radar sáu chỉ số", // 六项属性雷达图
    "Xếp hạng toàn nhân loại", // 全人类排名
    "ở kiếp trước là:", // 的前世是：
    "Quay lại bộ sưu tập", // 返回图鉴
    "Quay lại", // 返回
    "Hạng", // 第
    "/", // 名 /
    "người", // 人
    "Hạng của thẻ", // 卡片排名
    "Hạng tuổi thọ", // 寿命排名
    "Chưa có hạng", // 暂无排名
    "Vượt qua", // 超越了
    "% nhân loại.", // % 的人类。
    "hạng", // 名
    "Sinh quá sớm", // 生得太早
    "phải đến khoảng năm", // 要到
    "mới xuất hiện.", // 年前后才出现。
    "Thể hiện qua", // 可体现于
    "Thẻ tiếp theo", // 下一张
    "Hết gói rồi: mở rương để nhận gói mới", // 卡包用完了，打开宝箱可获得新卡包
    "Hết gói rồi: nhận gói mới ở Chợ", // 卡包用完了，去市场领取新卡包
    "Những thẻ chưa lật", // 未翻开的卡片
    "Cửa sổ đã đóng khi gói thẻ gần nhất đang được mở. Những thẻ này chưa kịp lật; chúng đã có trong bộ sưu tập của bạn:", // 上次开包时窗口关闭了。这些卡片还没翻开，已收入图鉴：
    "Đã hiểu", // 知道了
    "Nhận miễn phí", // 免费领取
    "Đã nhận", // 已领取
    "Miễn phí từ cấp", // 级可免费领取
    "Nhận", // 领取
    "Kệ hàng làm mới sau", // 货架重置
    "Làm mới sau", // 重置
    "Không nhận dạng được", // 无法识别
    "Không nhận dạng được. Mã có dạng XXXXX-XXXXX-XXXXX-XXXXX-XXXXX", // 无法识别。代码形如 XXXXX-XXXXX-XXXXX-XXXXX-XXXXX
    "Mã này không hợp lệ: có thể bạn đã gõ sai một ký tự. Hãy kiểm tra từng ký tự.", // 代码无效：可能有个字输错了，请逐个核对。
    "Bạn đã có thẻ này", // 已拥有这张卡
    "Hôm nay đã hết lượt nhận quà", // 今日礼物已领完
    "Hôm nay đã nhận", // 今日已领取
    "phần quà", // 份礼物
    "Chia sẻ", // 分享
    "Chỉ có thể chia sẻ thẻ do chính bạn mở gói nhận được", // 只能分享自己打开卡包获得的卡片
    "Không thể tạo mã chia sẻ cho thẻ này", // 这张卡无法生成分享代码
    "Để người khác cũng có được thẻ này!", // 让其他人也拥有这张卡！
    "Lưu ảnh", // 保存图片
    "Sao chép mã", // 复制代码
    "Chia sẻ không làm bạn mất thẻ này. Người khác có thể nhận thẻ qua mục Quà tặng ở màn hình chính hoặc trong mục Giới thiệu.", // 分享不会使你失去这张卡，其他人可以在首页的礼物入口或「关于」中领取
    "Đã sao chép", // 已复制
    "Sao chép thất bại", // 复制失败
    "Nhấn giữ ảnh để lưu", // 长按图片保存
    "Đã lưu ảnh vào", // 图片已保存到
    "Nhận thẻ mà người khác chia sẻ cho bạn!", // 领取其他人分享给你的卡！
    "Dán mã", // 粘贴代码
    "Chọn ảnh", // 从相册导入
    "Nhận thẻ", // 确认领取
    "Đang xuất thẻ", // 正在导出卡片
    "Vessaryn-banluu-", // Vessaryn-存档-
    "Đang đọc thẻ", // 正在读取卡片
    "thẻ, đã mở", // 张收藏，已开
    "gói, cấp", // 包，等级
    "Nếu tiếp tục, tiến trình trò chơi trên thiết bị này sẽ bị thay thế, bao gồm bộ sưu tập và các gói chưa mở. Thẻ sẽ được khôi phục theo phiên bản luật chơi này.", // 继续会替换当前设备的游戏进度，包括收藏和待揭开的卡包。卡面按此规则版本还原。
    "Hủy", // 取消
    "Thay thế tiến trình", // 替换进度
    "Tiến trình hiện tại:", // 当前进度：
    "Tiến trình trong tệp:", // 文件进度：
    "Tệp chứa dữ liệu lưu không hợp lệ hoặc không tương thích. Tiến trình hiện tại không bị thay đổi.", // 文件包含无效或不兼容的存档数据，当前进度未更改。
    "Phiên bản của bản lưu hoặc luật chơi trong tệp này không tương thích với phiên bản trò chơi hiện tại.", // 此文件的存档版本或游戏规则与当前版本不兼容。
    "Tệp này không phải bản lưu của Vessaryn. Tiến trình hiện tại của bạn không bị thay đổi.", // 此文件不是 Vessaryn 的存档，当前进度未更改。
    "Không thể đọc JSON, tệp có thể đã bị hỏng.", // 无法读取 JSON，文件可能已损坏。
    "Bản lưu không qua được bước kiểm tra, tệp có thể không đầy đủ hoặc đã bị sửa đổi.", // 存档校验未通过，文件可能不完整或已被改动。
    "Một khối đọc từ tệp vượt quá giới hạn cho phép.", // 文件读取块超出上限。
    "Không thể giải mã một khối đọc từ tệp.", // 文件读取块无法解码。
    "Quá trình đọc tệp bị dừng giữa chừng.", // 文件读取提前中断。
    "Bản lưu phải là văn bản UTF-8 hợp lệ.", // 存档必须是有效的 UTF-8 文本。
    "Một bản ghi trong bản lưu quá lớn.", // 单个存档记录块过大。
    "Dòng cuối của bản lưu không đầy đủ.", // 存档末行不完整。
    "Bản lưu chia khối kết thúc quá sớm.", // 分块存档提前结束。
    "Bản lưu chia khối còn dữ liệu sau dấu kết thúc.", // 分块存档结束标记之后还有数据。
    "Một tệp JSON đơn lẻ không được vượt quá 64 MiB; với bản lưu lớn, hãy dùng tệp .cards do trò chơi xuất ra.", // 单文件 JSON 不能超过 64 MiB；大档请使用游戏导出的 .cards 文件。
    "Bản lưu có hơn 10.000.000 thẻ, vượt giới hạn mà trò chơi này có thể nhập.", // 存档卡片超过 10,000,000 张，超出本游戏可导入的上限。
    "Bản lưu chứa một số quá lớn để đọc chính xác.", // 存档包含过大的数字，无法准确读取。
    "Đã hủy thao tác với tệp.", // 已取消文件操作。
    "Tiến trình của bạn đã thay đổi. Hãy chọn lại bản lưu.", // 当前进度已有变化，请重新选择存档。
    "Đã xuất bản lưu.", // 存档已导出。
    "Đã hủy xuất.", // 已取消导出。
    "Đã chuyển bản lưu cho trình duyệt tải xuống.", // 存档已交给浏览器下载。
    "Đã hủy nhập.", // 已取消导入。
    "Thao tác với tệp thất bại. Hãy kiểm tra tệp hoặc quyền truy cập bộ nhớ.", // 文件操作失败，请检查文件或存储权限。
    "Thao tác với tệp thất bại.", // 文件操作失败。
    "Không đọc được tiến trình đã lưu trên thiết bị này: những gì đang hiện không phải tiến trình của bạn nên không thể xuất.", // 本机存档未能读取，当前显示的不是你的进度，不能导出。
    "Hủy thao tác với tệp", // 取消文件操作
    "Mục đã chọn không phải là tệp thông thường nên không thể đọc làm bản lưu.", // 所选的不是普通文件，无法作为存档读取。
    "Tệp đã chọn mãi không mở được nên đã dừng đọc. Hãy kiểm tra nơi lưu tệp.", // 所选文件迟迟无法打开，已停止读取。请检查文件所在的位置。
    "Trò chơi đang đóng nên tệp không được mở.", // 游戏正在关闭，已停止打开文件。
    "Đang kiểm tra thẻ", // 正在校验卡片
    "Gói Kiếp Trước", // 前世回忆包
    "Thử xem kiếp trước bạn là ai", // 测一测你的前世是谁
    "Gói Trùng Tên", // 同名之缘包
    "Tìm ngẫu nhiên một người trong lịch sử trùng cả họ lẫn tên với bạn", // 随机找到一个历史上和你同名同姓的人
    "Tên của bạn", // 你的名字
    "Xác nhận", // 确定
    "Đang thống kê bộ sưu tập…", // 正在统计收藏……
    "Thẻ thường", // 普通卡
    "Thẻ hiếm", // 稀有卡
    "Thẻ siêu hiếm", // 超稀有卡
    "Thẻ SSR", // SSR卡
    "Thẻ UR", // UR卡
    "Tuyệt vời!", // 太棒了！
    "Tỉ lệ tăng theo cấp", // 升级后提升
    "Lưu ý: xóa dữ liệu trình duyệt có thể làm mất tiến trình trò chơi!", // 注意：清理浏览器记录可能会导致游戏进度丢失！
    "Kênh video", // 视频主页
    "Trang mạng xã hội", // 社交主页
    "Email", // 电子邮件
    "Gói cơ bản", // 基础包
    "Gói châu Phi", // 非洲包
    "Gói châu Á", // 亚洲包
    "Gói châu Âu", // 欧洲包
    "Gói châu Mỹ", // 美洲包
    "Gói châu Đại Dương", // 大洋洲包
    "Gói hiếm", // 稀有包
    "Gói vàng", // 黄金包
    "Gói Trung Quốc", // 中国包
    "Gói Trung Quốc hiếm", // 稀有中国包
    "Gói Nhật Bản", // 日本包
    "Gói Nhật Bản hiếm", // 稀有日本包
    "Gói Hàn Quốc", // 韩国包
    "Gói Hàn Quốc hiếm", // 稀有韩国包
    "Gói Ấn Độ", // 印度包
    "Gói Ấn Độ hiếm", // 稀有印度包
    "Gói Pakistan", // 巴基斯坦包
    "Gói Pakistan hiếm", // 稀有巴基斯坦包
    "Gói Việt Nam", // 越南包
    "Gói Việt Nam hiếm", // 稀有越南包
    "Gói Thái Lan", // 泰国包
    "Gói Thái Lan hiếm", // 稀有泰国包
    "Gói Philippines", // 菲律宾包
    "Gói Philippines hiếm", // 稀有菲律宾包
    "Gói Indonesia", // 印尼包
    "Gói Indonesia hiếm", // 稀有印尼包
    "Gói Thổ Nhĩ Kỳ", // 土耳其包
    "Gói Thổ Nhĩ Kỳ hiếm", // 稀有土耳其包
    "Gói Iran", // 伊朗包
    "Gói Iran hiếm", // 稀有伊朗包
    "Gói Ả Rập", // 阿拉伯包
    "Gói Ả Rập hiếm", // 稀有阿拉伯包
    "Gói Ai Cập", // 埃及包
    "Gói Ai Cập hiếm", // 稀有埃及包
    "Gói Nigeria", // 尼日利亚包
    "Gói Nigeria hiếm", // 稀有尼日利亚包
    "Gói Ethiopia", // 埃塞俄比亚包
    "Gói Ethiopia hiếm", // 稀有埃塞俄比亚包
    "Gói Kenya", // 肯尼亚包
    "Gói Kenya hiếm", // 稀有肯尼亚包
    "Gói Anh", // 英国包
    "Gói Anh hiếm", // 稀有英国包
    "Gói Pháp", // 法国包
    "Gói Pháp hiếm", // 稀有法国包
    "Gói Đức", // 德国包
    "Gói Đức hiếm", // 稀有德国包
    "Gói Ý", // 意大利包
    "Gói Ý hiếm", // 稀有意大利包
    "Gói Tây Ban Nha", // 西班牙包
    "Gói Tây Ban Nha hiếm", // 稀有西班牙包
    "Gói Hy Lạp", // 希腊包
    "Gói Hy Lạp hiếm", // 稀有希腊包
    "Gói Nga", // 俄罗斯包
    "Gói Nga hiếm", // 稀有俄罗斯包
    "Gói Mỹ", // 美国包
    "Gói Mỹ hiếm", // 稀有美国包
    "Gói Mexico", // 墨西哥包
    "Gói Mexico hiếm", // 稀有墨西哥包
    "Gói Brazil", // 巴西包
    "Gói Brazil hiếm", // 稀有巴西包
    "Gói Peru", // 秘鲁包
    "Gói Peru hiếm", // 稀有秘鲁包
    "Gói Úc", // 澳大利亚包
    "Gói Úc hiếm", // 稀有澳大利亚包
    "Gói Thượng cổ", // 远古包
    "Gói Cổ đại", // 古代包
    "Gói Trung cổ", // 中世纪包
    "Gói Cận đại", // 近代包
    "Gói Hiện đại", // 现代包
    "Gói siêu hiếm", // 超稀有包
    "Gói cực hiếm", // 超大稀有包
    "Gói Trẻ em", // 儿童包
    "Gói Thanh niên", // 青年包
    "Gói Người cao tuổi", // 老人包
    "Gói Phụ nữ", // 女性包
    "Gói Nam giới", // 男性包
    "Gói Thiên tài", // 天才包
    "Gói Mỹ nhân", // 美人包
    "Gói May mắn", // 幸运包
    "Gói Cường tráng", // 强壮包
    "Gói Hạnh phúc", // 幸福包
    "Gói Chiến binh", // 战士包
    "Tay mở gói", // 开包
    "Nhà sưu tầm", // 收藏
    "Cấp độ", // 等级
    "Đủ bộ", // 全家福
    "Chu du", // 环游
    "Hội đồng hương", // 同乡会
    "Xuyên không", // 穿越
    "Thượng cổ", // 上古
    "Cùng thời", // 同时代
    "Trăm nghề", // 百业
    "Trường thọ", // 长寿
    "Trăm tuổi", // 百岁
    "Tã lót", // 襁褓
    "Bác học", // 博学
    "Đa tài", // 多才
    "Thiên bẩm", // 天纵
    "Đỉnh cao", // 极致
    "Toàn diện", // 六边形
    "Khỏe mạnh", // 强健
    "Thông tuệ", // 聪慧
    "Vui vẻ", // 喜乐
    "Lừng danh", // 闻名
    "Tuấn tú", // 俊美
    "Số đỏ", // 幸运
    "Nếm thử", // 尝鲜
    "Chơi lớn", // 豪气
    "Đào vàng", // 淘金
    "Sành hàng", // 识货
    "Song hỷ", // 双喜
    "Vận đỏ", // 欧气
    "Đen đủi", // 非酋
    "Cú đêm", // 夜猫子
    "Dậy sớm", // 早起
    "Năng ghé", // 常来
    "Khách quen", // 常客
    "Kén chọn", // 挑剔
    "Kiếp trước", // 前世
    "Trùng tên", // 同名
    "Thẻ ruột", // 心头好
    "Người ủng hộ", // 支持
    "Đông Phi", // 东非
    "Tây Á", // 西亚
    "Nam Á", // 南亚
    "Đông Á", // 东亚
    "châu Âu", // 欧洲
    "Bắc Phi", // 北非
    "châu Mỹ", // 美洲
    "Đông Nam Á", // 东南亚
    "châu Đại Dương", // 大洋洲
    "Tây Phi", // 西非
    "lưu vực Hoàng Hà", // 黄河流域
    "lưu vực Trường Giang", // 长江流域
    "vùng Quan Trung", // 关中
    "vùng Giang Hoài", // 江淮
    "bồn địa Tứ Xuyên", // 四川盆地
    "lưu vực Châu Giang", // 珠江流域
    "bờ bắc Địa Trung Hải", // 地中海北岸
    "bán đảo Balkan", // 巴尔干半岛
    "bán đảo Ý", // 意大利半岛
    "lưu vực sông Rhine", // 莱茵河流域
    "bán đảo Iberia", // 伊比利亚半岛
    "đồng bằng Trung Âu", // 中欧平原
    "lưu vực sông Danube", // 多瑙河流域
    "quần đảo Anh", // 不列颠群岛
    "đồng bằng Đông Âu", // 东欧平原
    "bán đảo Đông Dương", // 中南半岛
    "lưu vực sông Mê Kông", // 湄公河流域
    "quần đảo Mã Lai", // 马来群岛
    "lưu vực sông Niger", // 尼日尔河流域
    "thảo nguyên Tây Phi", // 西非草原
    "duyên hải vịnh Guinea", // 几内亚湾沿岸
    "quần đảo Nhật Bản", // 日本列岛
    "lưu vực sông Ấn", // 印度河流域
    "đồng bằng sông Hằng", // 恒河平原
    "cao nguyên Deccan", // 德干高原
    "duyên hải Nam Ấn", // 南印度沿岸
    "rìa nam cao nguyên Deccan", // 德干高原南缘
    "cao nguyên Iran", // 伊朗高原
    "Lưỡng Hà", // 两河流域
    "Anatolia", // 安纳托利亚
    "Levant", // 黎凡特
    "bán đảo Ả Rập", // 阿拉伯半岛
    "lưu vực sông Nile", // 尼罗河流域
    "Maghreb", // 马格里布
    "duyên hải Đông Phi", // 东非沿岸
    "vùng Hồ Lớn châu Phi", // 东非大湖区
    "cao nguyên Đông Phi", // 东非高原
    "Trung Mỹ", // 中美洲
    "vùng núi Andes", // 安第斯山地
    "lục địa Bắc Mỹ", // 北美大陆
    "cao nguyên Mexico", // 墨西哥高原
    "duyên hải Caribe", // 加勒比海沿岸
    "duyên hải Đại Tây Dương của Nam Mỹ", // 南美大西洋沿岸
    "bờ đông Bắc Mỹ", // 北美东岸
    "nội địa Bắc Mỹ", // 北美内陆
    "bờ tây Bắc Mỹ", // 北美西岸
    "bờ đông nước Úc", // 澳洲东岸
    "quần đảo Polynesia", // 波利尼西亚群岛
    "duyên hải Nam Thái Bình Dương", // 南太平洋沿岸
    "bán đảo Triều Tiên", // 朝鲜半岛
    "Pháp", // 法兰西
    "quần đảo Philippines", // 菲律宾群岛
    "Ai Cập", // 埃及
    "Trung Quốc", // 中国
    "Hy Lạp", // 希腊
    "Iran", // 伊朗
    "Ấn Độ", // 印度
    "Ý", // 意大利
    "Pháp", // 法国
    "Tây Ban Nha", // 西班牙
    "Croatia", // 克罗地亚
    "Armenia", // 亚美尼亚
    "Ireland", // 爱尔兰
    "Bắc Macedonia", // 北马其顿
    "Nhật Bản", // 日本
    "Uzbekistan", // 乌兹别克斯坦
    "Kazakhstan", // 哈萨克斯坦
    "Tân La", // 新罗
    "Cao Ly", // 高丽
    "Rus' Kiev", // 基辅罗斯
    "Iceland", // 冰岛
    "Đan Mạch", // 丹麦
    "Na Uy", // 挪威
    "Đại Việt", // 大越
    "Đế quốc La Mã Thần thánh", // 神圣罗马帝国
    "Azerbaijan", // 阿塞拜疆
    "Gruzia", // 格鲁吉亚
    "Mông Cổ", // 蒙古
    "Bồ Đào Nha", // 葡萄牙
    "Syria", // 叙利亚
    "Ethiopia", // 埃塞俄比亚
    "Thụy Điển", // 瑞典
    "Maroc", // 摩洛哥
    "Nga", // 俄罗斯
    "Tunisia", // 突尼斯
    "Séc", // 捷克
    "Bỉ", // 比利时
    "Nhà Triều Tiên", // 朝鲜王朝
    "Albania", // 阿尔巴尼亚
    "Hungary", // 匈牙利
    "Ba Lan", // 波兰
    "Thụy Sĩ", // 瑞士
    "Đế quốc Ottoman", // 奥斯曼帝国
    "Bosnia và Herzegovina", // 波斯尼亚和黑塞哥维那
    "Hà Lan", // 荷兰
    "Peru", // 秘鲁
    "Áo", // 奥地利
    "Ukraina", // 乌克兰
    "Anh", // 英国
    "Brazil", // 巴西
    "Argentina", // 阿根廷
    "Hoa Kỳ", // 美国
    "Chile", // 智利
    "Singapore", // 新加坡
    "Venezuela", // 委内瑞拉
    "Xiêm La", // 暹罗
    "Mexico", // 墨西哥
    "Cuba", // 古巴
    "Bulgaria", // 保加利亚
    "Serbia", // 塞尔维亚
    "Philippines", // 菲律宾
    "Phần Lan", // 芬兰
    "Việt Nam", // 越南
    "Đức", // 德国
    "New Zealand", // 新西兰
    "Kyrgyzstan", // 吉尔吉斯斯坦
    "Canada", // 加拿大
    "Palestine", // 巴勒斯坦
    "Latvia", // 拉脱维亚
    "Litva", // 立陶宛
    "Đại Hàn Đế quốc", // 大韩帝国
    "Montenegro", // 黑山
    "Nepal", // 尼泊尔
    "Nam Phi", // 南非
    "Myanmar", // 缅甸
    "El Salvador", // 萨尔瓦多
    "Romania", // 罗马尼亚
    "Guiné-Bissau", // 几内亚比绍
    "Campuchia", // 柬埔寨
    "Colombia", // 哥伦比亚
    "Liban", // 黎巴嫩
    "Mozambique", // 莫桑比克
    "Iraq", // 伊拉克
    "Cabo Verde", // 佛得角
    "Jamaica", // 牙买加
    "Pakistan", // 巴基斯坦
    "Kenya", // 肯尼亚
    "Kiến trúc sư", // 建筑师
    "Vua", // 国王
    "Pha-ra-ông", // 法老
    "Tướng quốc nước Tề", // 齐国国相
    "Nữ thi sĩ", // 女诗人
    "Nhà lập pháp", // 立法者
    "Triết gia", // 哲学家
    "Nhà ngụ ngôn", // 寓言家
    "Tổ sư đạo Jaina", // 耆那教祖师
    "Người sáng lập Đạo gia", // 道家奠基人
    "Lãnh tụ tôn giáo", // 宗教领袖
    "Người sáng lập Nho gia", // 儒家奠基人
    "Tướng quân", // 将军
    "Nhà quân sự", // 军事家
    "Chính khách", // 政治家
    "Nhà viết bi kịch", // 悲剧作家
    "Triết gia phái ngụy biện", // 智者派哲学家
    "Sử gia", // 历史学家
    "Nhà điêu khắc", // 雕刻家
    "Người sáng lập Mặc gia", // 墨家奠基人
    "Cha đẻ của y học", // 医学之父
    "Nhà viết hài kịch", // 喜剧作家
    "Tướng quân thành Thebes", // 底比斯将军
    "Triết gia phái khuyển nho", // 犬儒派哲学家
    "Nhà cải cách nước Tần", // 秦国变法者
    "Nhà hùng biện", // 演说家
    "Tể tướng", // 宰相
    "Á thánh của Nho gia", // 儒家亚圣
    "Cha đẻ của thực vật học", // 植物学之父
    "Nhà tư tưởng Đạo gia", // 道家思想家
    "Quân vương", // 君主
    "Thi nhân nước Sở", // 楚国诗人
    "Nhà toán học", // 数学家
    "Nhà thiên văn học", // 天文学家
    "Nhà tư tưởng Nho gia", // 儒家思想家
    "Tướng quốc nước Tần", // 秦国相邦
    "Nhà tư tưởng Pháp gia", // 法家思想家
    "Thừa tướng", // 丞相
    "Nhà địa lý học", // 地理学家
    "Hoàng đế", // 皇帝
    "Thừa tướng khai quốc", // 开国丞相
    "Tướng quân Liên minh Achaea", // 亚该亚同盟将军
    "Tây Sở Bá Vương", // 西楚霸王
    "Nhà Nho", // 儒学家
    "Nhà ngoại giao", // 外交家
    "Quan bảo dân", // 保民官
    "Sử gia", // 史学家
    "Tướng lĩnh", // 将领
    "Quan độc tài", // 独裁官
    "Giáo sĩ Do Thái", // 拉比
    "Nguyên lão", // 元老
    "Thủ lĩnh bộ lạc Gaul", // 高卢部落首领
    "Mưu thần của Octavianus", // 屋大维的谋臣
    "Nhà thơ", // 诗人
    "Nữ hoàng", // 女王
    "Chỉ huy cấm vệ quân", // 禁卫军长官
    "Thủ lĩnh bộ lạc German", // 日耳曼部落首领
    "Triết gia phái Khắc kỷ", // 斯多葛派哲学家
    "Thủ lĩnh Mười hai Tông đồ", // 十二使徒之首
    "Tông đồ", // 使徒
    "Nhà tư tưởng", // 思想家
    "Sử gia Do Thái", // 犹太历史学家
    "Nữ sử gia", // 女史学家
    "Nhà viết tiểu sử", // 传记作家
    "Người cải tiến nghề làm giấy", // 造纸术改进者
    "Nhà văn", // 作家
    "Nhà y học", // 医学家
    "Giám mục Lyon", // 里昂主教
    "Danh y", // 名医
    "Ngụy vương", // 魏王
    "Luật gia", // 法学家
    "Thi nhân thời Kiến An", // 建安诗人
    "Triết gia Tân Platon", // 新柏拉图主义哲学家
    "Giám mục", // 主教
    "Cha đẻ của đời sống ẩn tu", // 隐修之父
    "Cha đẻ của Giáo hội Armenia", // 亚美尼亚教会之父
    "Giám mục Myra", // 米拉主教
    "Giám mục Alexandria", // 亚历山大主教
    "Nhà thư pháp", // 书法家
    "Mẹ của Augustinô", // 奥古斯丁之母
    "Cao tăng", // 高僧
    "Giám mục Milan", // 米兰主教
    "Họa sĩ", // 画家
    "Dịch giả kinh Phật", // 佛经翻译家
    "Người dịch Kinh Thánh sang tiếng Latinh", // 圣经拉丁文译者
    "Tổng giám mục Constantinopolis", // 君士坦丁堡大主教
    "Nhà thần học", // 神学家
    "Tướng quân Tây La Mã", // 西罗马将军
    "Thượng phụ Alexandria", // 亚历山大牧首
    "Thánh bổn mạng", // 主保圣人
    "Giáo hoàng", // 罗马教皇
    "Vua người Hung", // 匈人王
    "Nhà toán học thời Nam triều", // 南朝数学家
    "Nữ thánh", // 女圣人
    "Tướng quân Byzantine", // 拜占庭将军
    "Đại thần vương quốc Đông Goth", // 东哥特王国大臣
    "Luật gia Byzantine", // 拜占庭法学家
    "Sử gia Byzantine", // 拜占庭历史学家
    "Nhà truyền giáo", // 传教士
    "Nữ thi sĩ Ả Rập", // 阿拉伯女诗人
    "Gián quan", // 谏臣
    "Y dược gia đời Đường", // 唐代医药学家
    "Khalip", // 哈里发
    "Cao tăng đời Đường", // 唐代高僧
    "Công thần cải cách Taika", // 大化改新功臣
    "Tổng đốc", // 总督
    "Tể tướng nhà Võ Chu", // 武周宰相
    "Lục tổ Thiền tông", // 禅宗六祖
    "Nữ quan", // 女官
    "Tông đồ của người German", // 日耳曼人的使徒
    "Nhà thiên văn học đời Đường", // 唐代天文学家
    "Tể tướng cung đình Frank", // 法兰克宫相
    "Cao tăng vượt biển sang Nhật Bản", // 东渡日本高僧
    "Thi nhân đời Đường", // 唐代诗人
    "Imam thứ sáu của phái Shia", // 什叶派第六任伊玛目
    "Nhà thư pháp đời Đường", // 唐代书法家
    "Nữ thánh Sufi", // 苏菲派女圣徒
    "Lãnh tụ cách mạng Abbas", // 阿拔斯革命领袖
    "Quý phi của Đường Huyền Tông", // 唐玄宗贵妃
    "Nhà giả kim", // 炼金术士
    "Nhà thơ Ả Rập", // 阿拉伯诗人
    "Tể tướng", // 维齐尔
    "Cha đẻ của đại số học", // 代数学之父
    "Triết gia Vedanta", // 吠檀多哲学家
    "Nhạc sĩ Ả Rập", // 阿拉伯音乐家
    "Thủ lĩnh khởi nghĩa", // 起义领袖
    "Triết gia Ả Rập", // 阿拉伯哲学家
    "Học giả Hadith", // 圣训学家
    "Tông đồ của người Slav", // 斯拉夫人的使徒
    "Nữ ca nhân thời Heian", // 平安时代女歌人
    "Hữu đại thần thời Heian", // 平安时代右大臣
    "Nhà thần bí Sufi", // 苏菲派神秘主义者
    "Triết gia Hồi giáo", // 伊斯兰哲学家
    "Sử gia Ả Rập", // 阿拉伯历史学家
    "Bác sĩ phẫu thuật", // 外科医生
    "Đại công tước", // 大公
    "Nhà quang học", // 光学家
    "Nữ văn sĩ thời Heian", // 平安时代女作家
    "Nhà thám hiểm Viking", // 维京探险家
    "Người phát minh in chữ rời", // 活字印刷发明者
    "Danh thần", // 名臣
    "Nhà Lý học", // 理学家
    "Tể tướng đế quốc Seljuk", // 塞尔柱帝国宰相
    "Nhà khoa học", // 科学家
    "Triết gia kinh viện", // 经院哲学家
    "Văn hào", // 文学家
    "Nhà chú giải kinh điển Do Thái", // 犹太经典注释家
    "Trọng thần hoàng gia", // 王室重臣
    "Nữ từ nhân đời Tống", // 宋代女词人
    "Viện phụ dòng Xitô", // 熙笃会修道院长
    "Nữ viện mẫu dòng Biển Đức", // 本笃会女修道院长
    "Tổng giám mục Canterbury", // 坎特伯雷大主教
    "Kỹ sư cơ khí", // 机械工程师
    "Sudan", // 苏丹
    "Triết gia Do Thái", // 犹太哲学家
    "Nhà Tâm học", // 心学家
    "Thánh nhân Sufi", // 苏菲派圣徒
    "Chưởng giáo Toàn Chân giáo", // 全真教掌教
    "Võ tướng thời Heian", // 平安时代武将
    "Nhà thơ Gruzia", // 格鲁吉亚诗人
    "Đại hãn", // 大汗
    "Chánh pháp quan", // 首席政法官
    "Sử gia Iceland", // 冰岛史学家
    "Trung thư lệnh", // 中书令
    "Tu sĩ dòng Phanxicô", // 方济各会修士
    "Nhà viết tiểu sử Ả Rập", // 阿拉伯传记史家
    "Thánh nhân Ethiopia", // 埃塞俄比亚圣徒
    "Nhà thiên văn học đời Nguyên", // 元代天文学家
    "Tể tướng hãn quốc Y Nhi", // 伊儿汗国宰相
    "Nhà du hành", // 旅行家
    "Thư họa gia đời Nguyên", // 元代书画家
    "Đại thần cung đình", // 宫廷大臣
    "Quan giữ ấn", // 掌玺大臣
    "Tể tướng Majapahit", // 满者伯夷宰相
    "Võ tướng thời Kamakura", // 镰仓时代武将
    "Nhà du hành Maroc", // 摩洛哥旅行家
    "Công thần khai quốc", // 开国功臣
    "Viện phụ", // 修道院长
    "Thống soái", // 统帅
    "Thủ lĩnh lính đánh thuê", // 雇佣兵队长
    "Người tiên phong cải cách tôn giáo", // 宗教改革先驱
    "Thái tử", // 王储
    "Tiểu thuyết gia cuối Nguyên đầu Minh", // 元末明初小说家
    "Triết gia lịch sử", // 历史哲学家
    "Nữ tu dòng Đa Minh", // 多明我会修女
    "Hải tặc", // 海盗
    "Lĩnh nghị chính", // 领议政
    "Bậc thầy kịch Nō", // 能乐大师
    "Nữ văn sĩ", // 女作家
    "Nhà hàng hải đời Minh", // 明代航海家
    "Nhà cải cách tôn giáo Bohemia", // 波希米亚宗教改革家
    "Công thần khai quốc nhà Hậu Lê", // 后黎朝开国功臣
    "Nhà điêu khắc", // 雕塑家
    "Họa sĩ Hà Lan", // 尼德兰画家
    "Tổng quản Castilla", // 卡斯蒂利亚总管
    "Binh bộ Thượng thư", // 兵部尚书
    "Người phát minh máy in", // 印刷术发明者
    "Nhiếp chính", // 摄政
    "Thủ lĩnh quân sự", // 军事领袖
    "Họa tăng thời Muromachi", // 室町时代画僧
    "Đại pháp quan tòa dị giáo", // 大裁判官
    "Bộ trưởng tài chính", // 财政大臣
    "Nhà hàng hải", // 航海家
    "Tu sĩ dòng Đa Minh", // 多明我会修士
    "Mỹ nhân Florence", // 佛罗伦萨美人
    "Nhà ngân hàng", // 银行家
    "Nhà nhân văn", // 人文主义者
    "Triết gia chính trị", // 政治哲学家
    "Họa sĩ đời Minh", // 明代画家
    "Nhà Tâm học đời Minh", // 明代心学家
    "Đại pháp quan", // 大法官
    "Thánh nhân", // 圣人
    "Hiệp sĩ", // 骑士
    "Người khởi xướng cải cách tôn giáo", // 宗教改革发起者
    "Nhà cải cách tôn giáo", // 宗教改革家
    "Thủ tướng của Henry VIII", // 亨利八世首席大臣
    "Thánh nhân Ấn Độ giáo", // 印度教圣人
    "Thủ lĩnh chiến tranh nông dân", // 农民战争领袖
    "Kiến trúc sư Ottoman", // 奥斯曼建筑师
    "Nhà thám hiểm", // 探险家
    "Người dịch Kinh Thánh sang tiếng Anh", // 英文圣经译者
    "Đại tể tướng Ottoman", // 奥斯曼大维齐尔
    "Nhạc công cung đình Mogul", // 莫卧儿宫廷乐师
    "Tiểu thuyết gia đời Minh", // 明代小说家
    "Nữ họa sĩ", // 女画家
    "Giáo sĩ dòng Tên", // 耶稣会传教士
    "Nhà bản đồ học", // 地图学家
    "Quan thanh liêm", // 清官
    "Nhà giải phẫu học", // 解剖学家
    "Nhà cải cách dòng Cát Minh", // 加尔默罗会改革者
    "Y dược gia đời Minh", // 明代医药学家
    "Daimyō", // 大名
    "Nhà soạn nhạc", // 作曲家
    "Nội các thủ phụ", // 内阁首辅
    "Nhà tư tưởng đời Minh", // 明代思想家
    "Đại thần của Akbar", // 阿克巴大臣
    "Nữ hải tặc", // 女海盗
    "Sa hoàng", // 沙皇
    "Quốc vụ đại thần", // 国务大臣
    "Thống đốc Hà Lan", // 执政
    "Quan bạch", // 关白
    "Quốc vụ khanh của Felipe II", // 腓力二世国务秘书
    "Tu sĩ dòng Cát Minh", // 加尔默罗会修士
    "Nhà vật lý học", // 物理学家
    "Thủy quân thống chế sứ", // 水军统制使
    "Người phát minh logarit", // 对数发明者
    "Đại thần", // 大臣
    "Chánh án tối cao", // 首席大法官
    "Giáo sĩ dòng Tên đến Trung Hoa", // 耶稣会来华传教士
    "Sủng thần", // 宠臣
    "Nhà khoa học đời Minh", // 明代科学家
    "Nhà soạn kịch", // 剧作家
    "Họa sĩ tiểu họa", // 细密画家
    "Shah", // 沙阿
    "Nữ tướng", // 女将
    "Họa sĩ Flanders", // 佛兰德斯画家
    "Người phát hiện tuần hoàn máu", // 血液循环发现者
    "Thủ lĩnh nghị viện", // 议会领袖
    "Kiếm sĩ", // 剑术家
    "Thủ tướng của Louis XIII", // 路易十三首席大臣
    "Vị nữ thánh đầu tiên của châu Mỹ", // 美洲首位圣女
    "Thủ tướng", // 首席大臣
    "Nhà địa lý học đời Minh", // 明代地理学家
    "Công tước Buckingham", // 白金汉公爵
    "Bá tước Strafford", // 斯特拉福德伯爵
    "Hetman Cozak", // 哥萨克盖特曼
    "Thủ lĩnh phe Nghị viện", // 议会派领袖
    "Công chúa bộ lạc Powhatan", // 波瓦坦部落公主
    "Đô đốc", // 上将
    "Bảo hộ công", // 护国公
    "Nguyên soái", // 元帅
    "Nhà tư tưởng cuối Minh đầu Thanh", // 明末清初思想家
    "Tổng tư lệnh quân Nghị viện", // 议会军总司令
    "Tổng giám sát tài chính", // 财政总监
    "Nhà thơ ngụ ngôn", // 寓言诗人
    "Cố vấn pháp luật tối cao xứ Holland", // 大议长
    "Nhà văn viết thư", // 书信作家
    "Nhà hóa học", // 化学家
    "Nhà văn viết truyện cổ tích", // 童话作家
    "Cha đẻ của vi sinh vật học", // 微生物学之父
    "Hải tặc xứ Wales", // 威尔士海盗
    "Nhà toán học Wasan", // 和算数学家
    "Nhà thơ haiku thời Edo", // 江户时代俳句诗人
    "Nữ diễn viên", // 女演员
    "Guru thứ mười của đạo Sikh", // 锡克教第十代古鲁
    "Nhà kinh tế học", // 经济学家
    "Thủ tướng", // 首相
    "Nhà soạn nhạc Anh gốc Đức", // 英籍德国作曲家
    "Nhà tư tưởng Khai sáng", // 启蒙思想家
    "Khai quốc công thần", // 开国元勋
    "Nhà thực vật học", // 植物学家
    "Nhà tự nhiên học", // 博物学家
    "Nữ hoàng đế", // 女皇
    "Người hát rong Armenia", // 亚美尼亚吟游诗人
    "Tiểu thuyết gia đời Thanh", // 清代小说家
    "Bộ trưởng Ngoại giao", // 外交大臣
    "Tình nhân của vua Pháp", // 法王情妇
    "Cha đẻ của kinh tế học", // 经济学之父
    "Nhà phiêu lưu", // 冒险家
    "Chính khách cấp tiến", // 激进派政治家
    "Cha đẻ của địa chất học", // 地质学之父
    "Quốc vụ khanh thứ nhất", // 首席国务大臣
    "Học giả Quốc học", // 国学家
    "Tổng thống", // 总统
    "Người cải tiến máy hơi nước", // 蒸汽机改良者
    "Thống đốc bang Virginia", // 弗吉尼亚州州长
    "Chủ tịch", // 主席
    "Nhà tư tưởng cách mạng", // 革命思想家
    "Cơ mật đại thần", // 枢密大臣
    "Sủng thần của Ekaterina II", // 叶卡捷琳娜二世宠臣
    "Đại thần đế quốc Maratha", // 马拉塔帝国大臣
    "Nhà cách mạng", // 革命家
    "Cha đẻ của hóa học hiện đại", // 近代化学之父
    "Nhà văn chống chế độ nô lệ", // 废奴主义作家
    "Chánh án tối cao đầu tiên", // 首任首席大法官
    "Người tiên phong giành độc lập", // 独立先驱
    "Triết gia vị lợi", // 功利主义哲学家
    "Nhà văn nữ quyền", // 女权作家
    "Cha đẻ của miễn dịch học", // 免疫学之父
    "Quyền thần", // 权臣
    "Họa sĩ ukiyo-e", // 浮世绘画家
    "Thủ lĩnh phái Girondin", // 吉伦特派领袖
    "Bộ trưởng Tài chính đầu tiên", // 首任财政部长
    "Phó tổng thống", // 副总统
    "Nhà cải cách", // 改革家
    "Thủ lĩnh phái Jacobin", // 雅各宾派领袖
    "Trung tướng", // 中将
    "Triết gia nữ quyền", // 女权主义哲学家
    "Bộ trưởng Cảnh sát", // 警务大臣
    "Thủ lĩnh phong trào bãi nô", // 废奴运动领袖
    "Nhà báo cách mạng", // 革命记者
    "Cha đẻ nền độc lập", // 独立之父
    "Danh viện", // 名媛
    "Người phát minh máy tỉa hạt bông", // 轧棉机发明者
    "Thủ lĩnh người Shawnee", // 肖尼族领袖
    "Nữ anh hùng phong trào độc lập", // 独立运动女英雄
    "Nhà cổ sinh vật học", // 古生物学家
    "Chỉ huy", // 指挥官
    "Nữ hải tặc đời Thanh", // 清代女海盗
    "Nhà giải phóng", // 解放者
    "Ngoại trưởng", // 国务卿
    "Quốc trưởng tối cao", // 最高执政官
    "Nhà cải cách nhà tù", // 监狱改革家
    "Nữ tướng chiến tranh giành độc lập Mỹ Latinh", // 拉美独立战争女将
    "Cha đẻ của ngành đường sắt", // 铁路之父
    "Người khai lập Singapore", // 新加坡开埠者
    "Nghệ sĩ violin", // 小提琴家
    "Tổng thống Đại Colombia", // 大哥伦比亚总统
    "Nhà sưu tầm truyện cổ tích", // 童话搜集者
    "Khâm sai đại thần", // 钦差大臣
    "Nữ dẫn đường người bản địa châu Mỹ", // 印第安女向导
    "Người phát minh điện báo", // 电报发明者
    "Người tiên phong máy tính", // 计算机先驱
    "Thủ lĩnh phái Tháng Chạp", // 十二月党人领袖
    "Tổng thống Bolivia", // 玻利维亚总统
    "Người chống chế độ nô lệ", // 废奴主义者
    "Nhà địa chất học", // 地质学家
    "Nhà thơ tiếng Urdu", // 乌尔都语诗人
    "Người sáng lập chủ nghĩa thực chứng", // 实证主义奠基人
    "Tổng tham mưu trưởng", // 总参谋长
    "Hồng y", // 枢机主教
    "Lãnh tụ đạo Mormon", // 摩门教领袖
    "Tổng thống nhiếp chính", // 摄政总统
    "Vũ công ba lê", // 芭蕾舞演员
    "Nhà tư tưởng chính trị", // 政治思想家
    "Nữ nhà soạn nhạc", // 女作曲家
    "Kỹ sư", // 工程师
    "Tể tướng triều Qajar", // 恺加王朝宰相
    "Tổng tư lệnh quân Liên minh miền Nam", // 邦联军总司令
    "Người tiên phong ngành du lịch", // 旅游业先驱
    "Người phát minh chữ nổi", // 盲文发明者
    "Nhà tư tưởng vô chính phủ", // 无政府主义思想家
    "Tỉnh trưởng Seine", // 塞纳省省长
    "Giám mục Anh giáo gốc Phi đầu tiên", // 首位非洲裔圣公会主教
    "Chính khách Đảng Tự do", // 自由党政治家
    "Nhà tư bản công nghiệp", // 实业家
    "Cha đẻ của chủ nghĩa hiện sinh", // 存在主义之父
    "Nhà sinh lý học", // 生理学家
    "Thiên vương", // 天王
    "Nhà thơ Ukraina", // 乌克兰诗人
    "Đại lão", // 大老
    "Bác sĩ sản khoa", // 产科医生
    "Nữ nghệ sĩ dương cầm", // 女钢琴家
    "Nhà hoạt động nữ quyền", // 女权运动者
    "Người tiên phong ngành điều dưỡng", // 护理先驱
    "Nữ ca sĩ giọng soprano", // 女高音歌唱家
    "Nhà thiết kế đồ da", // 皮具设计师
    "Nhà bệnh lý học", // 病理学家
    "Nhà khảo cổ học", // 考古学家
    "Cha đẻ của di truyền học", // 遗传学之父
    "Nhà vi sinh vật học", // 微生物学家
    "Thủ lĩnh phong trào công nhân", // 工人运动领袖
    "Nhà sinh vật học", // 生物学家
    "Bậc lão thành phong trào dân tộc", // 民族运动元老
    "Tổng giám sát Thánh Hội đồng", // 至圣主教公会总监
    "Người sáng lập Hội Chữ thập đỏ", // 红十字会创办人
    "Thủ lĩnh chiến tranh Apache", // 阿帕奇战争领袖
    "Nữ chiến sĩ Công xã Paris", // 巴黎公社女战士
    "Chí sĩ cuối thời Mạc phủ", // 幕末志士
    "Một trong Tam kiệt Duy tân Minh Trị", // 明治维新三杰
    "Nữ nhà cải cách xã hội", // 女社会改革家
    "Nữ nhà thám hiểm", // 女探险家
    "Nhà dịch tễ học", // 流行病学家
    "Vua thép", // 钢铁大王
    "Thái hậu", // 太后
    "Bộ trưởng Thuộc địa", // 殖民地大臣
    "Nhà hóa lý", // 物理化学家
    "Trùm dầu mỏ", // 石油大亨
    "Triết gia thực dụng", // 实用主义哲学家
    "Lãnh tụ Đảng Dân chủ Xã hội", // 社民党领袖
    "Thủ lĩnh chiến tranh người Lakota", // 拉科塔战争领袖
    "Thủ lĩnh kháng Anh của người Ashanti", // 阿散蒂抗英领袖
    "Thẩm phán Tòa án Tối cao", // 最高法院大法官
    "Thủ tướng", // 总理
    "Vị thánh đầu tiên", // 首位圣人
    "Nhà vi khuẩn học", // 细菌学家
    "Nữ thánh Lộ Đức", // 卢尔德圣女
    "Ngoại vụ đại thần", // 外务大臣
    "Người phát minh ô tô", // 汽车发明者
    "Bộ trưởng Ngoại giao", // 外交部长
    "Thủ lĩnh phong trào tự trị", // 自治运动领袖
    "Nhà phát minh", // 发明家
    "Người phát minh điện thoại", // 电话发明者
    "Chủ báo", // 报业家
    "Nhà logic học", // 逻辑学家
    "Thủ lĩnh phái Khai hóa", // 开化派领袖
    "Nhà thần kinh học", // 神经科学家
    "Thiên hoàng", // 天皇
    "Tổng tham mưu trưởng Áo-Hung", // 奥匈总参谋长
    "Thủ lĩnh phong trào độc lập", // 独立运动领袖
    "Đảng viên Dân ý", // 民意党人
    "Nhà miễn dịch học", // 免疫学家
    "Quốc trưởng Pháp Vichy", // 维希法国元首
    "Người sáng lập phân tâm học", // 精神分析学奠基人
    "Thủ lĩnh phong trào dân tộc", // 民族运动领袖
    "Người sáng lập Công đảng", // 工党缔造者
    "Thủ lĩnh phong trào phụ nữ quốc tế", // 国际妇女运动领袖
    "Cha đẻ của ngành du hành vũ trụ", // 航天之父
    "Thủ lĩnh Biến pháp Mậu Tuất", // 戊戌变法领袖
    "Người phát minh động cơ diesel", // 柴油机发明者
    "Nhà xã hội học", // 社会学家
    "Thủ lĩnh kháng Ý của Libya", // 利比亚抗意领袖
    "Người sáng lập hiện tượng học", // 现象学奠基人
    "Lãnh tụ Đảng Xã hội", // 社会党领袖
    "Đại tổng thống", // 大总统
    "Người sáng lập chủ nghĩa Zion", // 锡安主义奠基人
    "Đại nguyên soái", // 特级上将
    "Người sáng lập nhu đạo", // 柔道奠基人
    "Kỹ sư đường sắt", // 铁路工程师
    "Người tiên phong điện ảnh", // 电影先驱
    "Họa sĩ Gruzia", // 格鲁吉亚画家
    "Nhà cải cách Ấn Độ giáo", // 印度教改革家
    "Vua ô tô", // 汽车大王
    "Họa sĩ hiện đại", // 现代画家
    "Nhà hóa học nông nghiệp", // 农业化学家
    "Lãnh tụ Đảng Dân chủ Quốc gia", // 民族民主党领袖
    "Người theo chủ nghĩa dân tộc", // 民族主义者
    "Nữ nhà điêu khắc", // 女雕塑家
    "Một trong Mậu Tuất lục quân tử", // 戊戌六君子
    "Lãnh tụ Đảng Quốc đại", // 国大党领袖
    "Nhà văn viết cho thiếu nhi", // 童书作家
    "Nhà di truyền học", // 遗传学家
    "Đại tổng thống lâm thời", // 临时大总统
    "Nhạc trưởng", // 指挥家
    "Người phát minh máy bay", // 飞机发明者
    "Nữ họa sĩ tranh khắc", // 女版画家
    "Nguyên thủ quốc gia", // 国家元首
    "Nhà thần bí", // 神秘主义者
    "Nhà giáo dục Liên Xô", // 苏联教育家
    "Nhà soạn nhạc Armenia", // 亚美尼亚作曲家
    "Lãnh tụ Nga Xô viết", // 苏俄领导人
    "Nữ thi sĩ Ukraina", // 乌克兰女诗人
    "Người sáng lập Đảng Cộng sản", // 共产党缔造者
    "Nữ nhà ngoại giao", // 女外交家
    "Ủy viên nhân dân ngoại giao Nga Xô viết", // 苏俄外交人民委员
    "Nữ tu dòng Cát Minh", // 加尔默罗会修女
    "Ca sĩ giọng tenor", // 男高音歌唱家
    "Người tiên phong hàng không", // 航空先驱
    "Người phát minh vô tuyến", // 无线电发明者
    "Lãnh tụ dân tộc chủ nghĩa", // 民族主义领袖
    "Nhà tâm lý học", // 心理学家
    "Phó thủ tướng", // 副总理
    "Nữ nhà cách mạng cuối đời Thanh", // 清末女革命家
    "Ủy viên nhân dân ngoại giao", // 外交人民委员
    "Vũ nữ", // 舞女
    "Nghệ sĩ cello", // 大提琴家
    "Thống đốc ngân hàng quốc gia", // 国家银行行长
    "Lãnh tụ cách mạng", // 革命领袖
    "Nhà vật lý hạt nhân", // 核物理学家
    "Nhà lãnh đạo", // 领导人
    "Người tiên phong nữ quyền Indonesia", // 印尼女权先驱
    "Nữ nghị sĩ đầu tiên", // 首位女议员
    "Nhà hoạt động độc lập", // 独立运动家
    "Thánh giả Ấn Độ giáo", // 印度教圣者
    "Thống tướng năm sao", // 五星上将
    "Bộ trưởng Lao động", // 劳工部长
    "Nhà văn tiếng Hindi", // 印地语作家
    "Nhà địa vật lý", // 地球物理学家
    "Doanh nhân", // 企业家
    "Thủ tướng chính phủ lâm thời", // 临时政府总理
    "Người phát hiện penicillin", // 青霉素发现者
    "Nhà văn hiện đại", // 现代文学家
    "Thống tướng không quân", // 空军上将
    "Kỹ sư tên lửa", // 火箭工程师
    "Nhà thơ Liban", // 黎巴嫩诗人
    "Nhà văn tiếng Đức", // 德语作家
    "Nhà thiết kế thời trang", // 时装设计师
    "Đại diện tại Liên Hợp Quốc", // 驻联合国代表
    "Nhà soạn nhạc Azerbaijan", // 阿塞拜疆作曲家
    "Bí thư tỉnh ủy Leningrad", // 列宁格勒州委书记
    "Nhà leo núi", // 登山家
    "Ủy viên nhân dân công nghiệp nặng", // 重工业人民委员
    "Tổng tư lệnh Quân Giải phóng Nhân dân", // 人民解放军总司令
    "Nghệ sĩ dương cầm", // 钢琴家
    "Tu sĩ dòng Capuchin", // 嘉布遣会修士
    "Nghệ sĩ", // 艺术家
    "Chính khách nữ quyền", // 女权政治家
    "Đại tướng", // 大将
    "Nhà thơ Anh-Mỹ", // 英美诗人
    "Nhà lý luận", // 理论家
    "Cha đẻ của Liên minh châu Âu", // 欧洲联盟之父
    "Thủ lĩnh quân cách mạng Ukraina", // 乌克兰革命军领袖
    "Nguyên thủ", // 元首
    "Diễn viên hài", // 喜剧演员
    "Nhà văn trinh thám", // 推理小说家
    "Ca sĩ tango", // 探戈歌手
    "Đạo diễn điện ảnh", // 电影导演
    "Triết gia Marxist", // 马克思主义哲学家
    "Cha đẻ của hiến pháp", // 宪法之父
    "Người phát hiện insulin", // 胰岛素发现者
    "Kỳ thủ cờ vua", // 国际象棋棋手
    "Nghệ sĩ guitar", // 吉他演奏家
    "Thủ lĩnh Chetnik", // 切特尼克领袖
    "Tông sư Vịnh Xuân quyền", // 咏春拳宗师
    "Linh mục dòng Phanxicô", // 方济各会神父
    "Phó lãnh tụ Đảng Quốc xã", // 纳粹党副元首
    "Nghệ sĩ Kinh kịch", // 京剧表演艺术家
    "Người sáng lập Panasonic", // 松下电器创办人
    "Cha đẻ của điều khiển học", // 控制论之父
    "Nhà ngoại giao", // 外交官
    "Giám đốc FBI", // 联邦调查局局长
    "Cầu thủ bóng chày", // 棒球运动员
    "Lãnh tụ cộng sản", // 共产党领袖
    "Trưởng ban tư tưởng", // 意识形态主管
    "Tổng thư ký Liên Hợp Quốc đầu tiên", // 首任联合国秘书长
    "Thủ lĩnh Liên minh Phát xít", // 法西斯联盟领袖
    "Vận động viên chạy đường dài", // 长跑运动员
    "Anh hùng dân tộc Indonesia", // 印尼民族英雄
    "Nữ phi công", // 女飞行员
    "Đại Mufti Jerusalem", // 耶路撒冷大穆夫提
    "Nhà sư", // 僧人
    "Bộ trưởng Y tế", // 卫生大臣
    "Thủ tướng Quốc vụ viện", // 国务院总理
    "Người theo chủ nghĩa dân tộc Algeria", // 阿尔及利亚民族主义者
    "Họa sĩ tranh khắc", // 版画家
    "Nữ ca sĩ", // 女歌唱家
    "Nhà văn hiện đại", // 现代作家
    "Ủy viên nhân dân nội vụ", // 内务人民委员
    "Nhạc sĩ jazz", // 爵士音乐家
    "Nhà văn Mỹ gốc Nga", // 俄裔美国作家
    "Nhà thơ dân tộc Bangladesh", // 孟加拉国民诗人
    "Nữ vận động viên quần vợt", // 女网球运动员
    "Thủ lĩnh kháng chiến", // 抵抗运动领袖
    "Nhà vật lý lý thuyết", // 理论物理学家
    "Nhà hoạt động nữ quyền Nigeria", // 尼日利亚女权活动家
    "Thống chế SS", // 党卫队全国领袖
    "Nhà sản xuất phim hoạt hình", // 动画制片人
    "Phi công", // 飞行员
    "Triết gia khoa học", // 科学哲学家
    "Nữ đạo diễn", // 女导演
    "Thiếu tướng", // 少将
    "Thủ lĩnh người Kurd", // 库尔德领袖
    "Nhà cổ nhân loại học", // 古人类学家
    "Người sáng lập Đảng Dân tộc Xã hội Syria", // 叙利亚社会民族党缔造者
    "Sĩ quan cao cấp SS", // 党卫队高级官员
    "Cha đẻ của bom nguyên tử", // 原子弹之父
    "Nhà kiến trúc học", // 建筑学家
    "Lãnh tụ tối cao", // 最高领导人
    "Bộ trưởng Y tế", // 卫生部长
    "Triết gia hiện sinh", // 存在主义哲学家
    "Nhà soạn nhạc hiện đại", // 现代作曲家
    "Tổng thư ký Liên Hợp Quốc", // 联合国秘书长
    "Vận động viên khúc côn cầu", // 曲棍球运动员
    "Mục sư Luther", // 路德宗牧师
    "Người sáng lập Honda", // 本田公司创办人
    "Nhà khoa học máy tính", // 计算机科学家
    "Họa sĩ truyện tranh", // 漫画家
    "Diễn viên", // 演员
    "Nhà sinh vật học biển", // 海洋生物学家
    "Người theo chủ nghĩa liên bang châu Âu", // 欧洲联邦主义者
    "Đại tá", // 上校
    "Triết gia phân tích", // 分析哲学家
    "Doanh nhân mỹ phẩm", // 化妆品企业家
    "Thượng nghị sĩ", // 参议员
    "Chính khách Nigeria", // 尼日利亚政治家
    "Nhà sinh học thần kinh", // 神经生物学家
    "Tổng thống Ghana", // 加纳总统
    "Nghệ sĩ guitar jazz", // 爵士吉他手
    "Người sáng lập Đảng Ba'ath", // 复兴党缔造者
    "Nhà nhân đạo", // 人道主义者
    "Nữ diễn viên phim câm", // 默片女演员
    "Nhà thám hiểm đại dương", // 海洋探险家
    "Nhà vật lý thiên văn", // 天体物理学家
    "Đại tướng Quân đội Nhân dân", // 人民军大将
    "Bác sĩ nhi khoa", // 儿科医生
    "Nhà khoa học vũ trụ", // 航天科学家
    "Nhà vật lý thực nghiệm", // 实验物理学家
    "Cha đẻ của khoa học máy tính", // 计算机科学之父
    "Chính khách Đảng Bảo thủ", // 保守党政治家
    "Nữ ca sĩ Syria", // 叙利亚女歌手
    "Vận động viên marathon", // 马拉松运动员
    "Nhà hoạt động dân quyền", // 民权运动者
    "Vận động viên điền kinh", // 田径运动员
    "Liên lạc viên bí mật", // 地下信使
    "Nhà leo núi người Sherpa", // 夏尔巴登山家
    "Nhà virus học", // 病毒学家
    "Thủ lĩnh giành độc lập", // 独立领袖
    "Cầu thủ bóng đá", // 足球运动员
    "Nữ ca sĩ jazz", // 女爵士歌手
    "Ca sĩ", // 歌手
    "Nữ ca sĩ", // 女歌手
    "Cha đẻ của lý thuyết thông tin", // 信息论之父
    "Nhà sinh học phân tử", // 分子生物学家
    "Kiến trúc sư Mỹ gốc Hoa", // 华裔美国建筑师
    "Nghệ sĩ Nigeria", // 尼日利亚艺术家
    "Tổng giám mục San Salvador", // 圣萨尔瓦多大主教
    "Bậc thầy tấu nói", // 相声大师
    "Thủ lĩnh người Druze ở Liban", // 黎巴嫩德鲁兹派领袖
    "Nữ vận động viên điền kinh", // 女田径运动员
    "Nhà toán học hàng không vũ trụ", // 航天数学家
    "Nhà truyền đạo Phúc Âm", // 福音布道家
    "Đệ nhất phu nhân", // 第一夫人
    "Vận động viên xe đạp", // 自行车运动员
    "Tổng thống Bangladesh", // 孟加拉国总统
    "Nghệ sĩ đàn sitar", // 西塔琴演奏家
    "Nữ minh tinh ca nhạc thời Dân Quốc", // 民国女歌星
    "Nữ nhà văn hiện đại", // 现代女作家
    "Thủ lĩnh khởi nghĩa Mau Mau", // 茅茅起义领袖
    "Nhà hoạt động chống Quốc xã", // 反纳粹活动家
    "Tổng thống Tanzania", // 坦桑尼亚总统
    "Tổng bí thư Đảng Cộng sản", // 共产党总书记
    "Tổng giám mục Uganda", // 乌干达大主教
    "Đạo diễn Senegal", // 塞内加尔导演
    "Nhà thơ Syria", // 叙利亚诗人
    "Bác sĩ tâm thần", // 精神病学家
    "Thủ tướng Singapore", // 新加坡总理
    "Nhà nhân học", // 人类学家
    "Tiểu thuyết gia võ hiệp", // 武侠小说家
    "Thủ lĩnh phong trào độc lập Guiné-Bissau", // 几内亚比绍独立运动领袖
    "Nhà văn Indonesia", // 印尼作家
    "Nhà lãnh đạo Campuchia", // 柬埔寨领导人
    "Bộ trưởng Tư pháp", // 司法部长
    "Nhà văn Colombia", // 哥伦比亚作家
    "Chủ tịch Nghị viện châu Âu", // 欧洲议会议长
    "Nữ ca sĩ Liban", // 黎巴嫩女歌手
    "Người làm nhạc", // 音乐人
    "Thủ lĩnh phong trào dân quyền", // 民权运动领袖
    "Diễn viên Malaysia", // 马来西亚演员
    "Nữ nhà văn Senegal", // 塞内加尔女作家
    "Người viết nhật ký", // 日记作者
    "Nữ nhà báo", // 女记者
    "Tổng thống Nhà nước Palestine", // 巴勒斯坦国总统
    "Diễn viên Armenia", // 亚美尼亚演员
    "Triết gia giải cấu trúc", // 解构主义哲学家
    "Đô vật", // 摔跤运动员
    "Phi hành gia", // 宇航员
    "Chính khách Kenya", // 肯尼亚政治家
    "Cha đẻ của lúa lai", // 杂交水稻之父
    "Nhà văn Nigeria", // 尼日利亚作家
    "Ca sĩ nhạc đồng quê", // 乡村歌手
    "Họa sĩ Colombia", // 哥伦比亚画家
    "Vận động viên chạy đường dài Ethiopia", // 埃塞俄比亚长跑运动员
    "Nghệ sĩ Mỹ gốc Hàn", // 韩裔美国艺术家
    "Vận động viên marathon Ethiopia", // 埃塞俄比亚马拉松运动员
    "Họa sĩ Ethiopia", // 埃塞俄比亚画家
    "Ca sĩ nhạc rock", // 摇滚歌手
    "Tay đua ô tô", // 赛车手
    "Họa sĩ Mozambique", // 莫桑比克画家
    "Nhà văn Kenya", // 肯尼亚作家
    "Nhạc sĩ Nigeria", // 尼日利亚音乐家
    "Nhạc sĩ", // 音乐家
    "Thẩm phán chống mafia", // 反黑手党法官
    "Nhạc sĩ Mali", // 马里音乐家
    "Nhà hoạt động môi trường Kenya", // 肯尼亚环保活动家
    "Ca sĩ", // 歌唱家
    "Võ sư", // 武术家
    "Nhà thơ Palestine", // 巴勒斯坦诗人
    "Nữ ca sĩ Cabo Verde", // 佛得角女歌手
    "Võ sĩ quyền Anh", // 拳击手
    "Nữ nhà văn Ghana", // 加纳女作家
    "Nhà lãnh đạo Libya", // 利比亚领导人
    "Tay guitar", // 吉他手
    "Nhà hóa học khí quyển", // 大气化学家
    "Nhạc sĩ nhạc điện tử", // 电子音乐家
    "Nữ nhà văn Nigeria", // 尼日利亚女作家
    "Nữ nghệ sĩ cello", // 女大提琴家
    "Ca sĩ reggae Jamaica", // 牙买加雷鬼歌手
    "Cầu thủ bóng đá Bắc Ireland", // 北爱尔兰足球运动员
    "Vận động viên vượt rào Uganda", // 乌干达跨栏运动员
    "Tổng thống Burkina Faso", // 布基纳法索总统
    "Nữ phi hành gia", // 女宇航员
    "Người sáng lập Apple", // 苹果公司创办人
    "Ca sĩ nhạc pop", // 流行歌手
    "Nhạc sĩ rock", // 摇滚音乐人
    "Vận động viên marathon Kenya", // 肯尼亚马拉松运动员
    "Người kể chuyện", // 说书人
    "Thợ chế tác đồ đá", // 制石人
    "Người buôn đổi hàng", // 交换货物的行商
    "Thiếu niên", // 青少年
    "Học viên trường quân sự Bảo Định", // 保定军校学生
    "Học viên lục quân du học Nhật Bản", // 留日陆军学生
    "Sĩ quan quân cách mạng", // 革命军军官
    "Hiệu trưởng trường quân sự Hoàng Phố", // 黄埔军校校长
    "Tổng tư lệnh Quốc dân Cách mạng quân", // 国民革命军总司令
    "Chủ tịch Chính phủ Quốc dân", // 国民政府主席
    "Ủy viên trưởng Ủy ban Quân sự", // 军事委员会委员长
    "Tổng thống Trung Hoa Dân Quốc", // 中华民国总统
    "Học giả", // 学者
    "Công chúa", // 公主
    "Luật sư", // 律师
    "Các vùng khác ở Đông Á", // 东亚其他
    "Triều Tiên", // 朝鲜
    "Hàn Quốc", // 韩国
    "Lào", // 老挝
    "Thái Lan", // 泰国
    "Indonesia", // 印度尼西亚
    "Malaysia", // 马来西亚
    "Uganda", // 乌干达
    "Tanzania", // 坦桑尼亚
    "Rwanda", // 卢旺达
    "Burundi", // 布隆迪
    "Aksum", // 阿克苏姆
    "Thổ Nhĩ Kỳ", // 土耳其
    "Algeria", // 阿尔及利亚
    "Libya", // 利比亚
    "Bangladesh", // 孟加拉国
    "Sri Lanka", // 斯里兰卡
    "Úc", // 澳大利亚
    "Polynesia", // 波利尼西亚
    "Belarus", // 白俄罗斯
    "Slovakia", // 斯洛伐克
    "Guatemala", // 危地马拉
    "Honduras", // 洪都拉斯
    "Nicaragua", // 尼加拉瓜
    "Haiti", // 海地
    "Cộng hòa Dominica", // 多米尼加
    "Bolivia", // 玻利维亚
    "Ecuador", // 厄瓜多尔
    "Jordan", // 约旦
    "Israel", // 以色列
    "Ả Rập Xê Út", // 沙特阿拉伯
    "Yemen", // 也门
    "Oman", // 阿曼
    "Afghanistan", // 阿富汗
    "Nigeria", // 尼日利亚
    "Ghana", // 加纳
    "Bờ Biển Ngà", // 科特迪瓦
    "Bénin", // 贝宁
    "Mali", // 马里
    "Niger", // 尼日尔
    "Burkina Faso", // 布基纳法索
    "Senegal", // 塞内加尔
    "Thời đại đồ đá cũ", // 旧石器时代
    "Thời đại đồ đá mới", // 新石器时代
    "Thời tiền sử", // 史前时期
    "Nhà Hạ", // 夏代
    "Nhà Thương", // 商代
    "Tây Chu", // 西周
    "Đông Chu", // 东周
    "Nhà Tần", // 秦代
    "Tây Hán", // 西汉
    "Nhà Tân", // 新朝
    "Đông Hán", // 东汉
    "Thời Tam Quốc", // 三国时期
    "Tây Tấn", // 西晋
    "Đông Tấn và Thập lục quốc", // 东晋十六国
    "Nam Bắc triều", // 南北朝
    "Nhà Tùy", // 隋代
    "Nhà Đường", // 唐代
    "Ngũ Đại Thập Quốc", // 五代十国
    "Nhà Tống", // 宋代
    "Nhà Nguyên", // 元代
    "Nhà Minh", // 明代
    "Nhà Thanh", // 清代
    "Thời Dân Quốc", // 民国时期
    "Thời hiện đại", // 现代
    "Thời Jōmon", // 绳文时代
    "Thời Yayoi", // 弥生时代
    "Thời Kofun", // 古坟时代
    "Thời Asuka", // 飞鸟时代
    "Thời Nara", // 奈良时代
    "Thời Heian", // 平安时代
    "Thời Kamakura", // 镰仓时代
    "Thời Muromachi", // 室町时代
    "Thời Azuchi–Momoyama", // 安土桃山时代
    "Thời Edo", // 江户时代
    "Thời Minh Trị", // 明治时代
    "Thời Đại Chính", // 大正时代
    "Thời Chiêu Hòa", // 昭和时代
    "Thời Bình Thành", // 平成时代
    "Thời Lệnh Hòa", // 令和时代
    "Thời Cổ Triều Tiên", // 古朝鲜时期
    "Thời Tam Quốc Triều Tiên", // 三国时代
    "Thời Tân La thống nhất", // 统一新罗时期
    "Thời Nhật thuộc", // 日本殖民时期
    "Thời Văn Lang", // 文郎国时期
    "Thời Bắc thuộc", // 北属时期
    "Nhà Ngô, Đinh, Tiền Lê", // 吴丁前黎三朝
    "Nhà Lý", // 李朝
    "Nhà Trần", // 陈朝
    "Nhà Hồ và thời thuộc Minh", // 胡朝与属明时期
    "Nhà Hậu Lê", // 后黎朝
    "Nhà Tây Sơn", // 西山朝
    "Nhà Nguyễn", // 阮朝
    "Thời Pháp thuộc", // 法属时期
    "Thời các thành quốc Pyu", // 骠国时期
    "Vương triều Pagan", // 蒲甘王朝
    "Thời các nước cát cứ", // 诸国并立时期
    "Vương triều Taungoo", // 东吁王朝
    "Vương triều Konbaung", // 贡榜王朝
    "Thời Anh thuộc", // 英属时期
    "Thời Phù Nam và Chân Lạp", // 扶南与真腊时期
    "Đế quốc Khmer", // 吴哥王朝
    "Thời hậu Angkor", // 后吴哥时期
    "Thời Pháp bảo hộ", // 法国保护时期
    "Thời vương quốc độc lập", // 独立王国时期
    "Thời chiến loạn", // 战乱时期
    "Thời Chân Lạp", // 真腊时期
    "Vương quốc Lan Xang", // 澜沧王国
    "Thời ba vương quốc Lào", // 三国分立时期
    "Thời vương quốc độc lập", // 王国独立时期
    "Thời Dvaravati", // 堕罗钵底时期
    "Vương triều Sukhothai", // 素可泰王朝
    "Vương triều Ayutthaya", // 阿瑜陀耶王朝
    "Vương triều Thonburi", // 吞武里王朝
    "Vương triều Rattanakosin", // 曼谷王朝
    "Thời quân chủ lập hiến", // 君主立宪时期
    "Thời tiền thuộc địa", // 前殖民时期
    "Thời Tây Ban Nha thuộc", // 西班牙殖民时期
    "Thời Mỹ cai trị", // 美国统治时期
    "Thời cộng hòa", // 共和国时期
    "Thời các vương quốc Ấn Độ hóa", // 印度化王国时期
    "Thời Srivijaya", // 室利佛逝时期
    "Vương triều Singhasari", // 新柯沙里王朝
    "Thời Majapahit", // 满者伯夷时期
    "Thời các vương quốc Hồi giáo", // 伊斯兰苏丹国时期
    "Thời Hà Lan thuộc", // 荷兰殖民时期
    "Thời Nhật chiếm đóng", // 日占时期
    "Thời Langkasuka", // 狼牙修时期
    "Vương quốc Malacca", // 马六甲王朝
    "Thời Bồ Đào Nha và Hà Lan cai trị", // 葡荷殖民时期
    "Thời Anh thuộc", // 英国殖民时期
    "Thời đại đồ sắt", // 铁器时代
    "Thời vương quốc Bunyoro và Buganda", // 布尼奥罗与布干达王国时期
    "Thời Anh bảo hộ", // 英国保护国时期
    "Thời kỳ sau độc lập", // 独立后时期
    "Thời các thành quốc Swahili", // 斯瓦希里城邦时期
    "Thời Bồ Đào Nha", // 葡萄牙时期
    "Thời Oman cai trị", // 阿曼统治时期
    "Thời thuộc địa", // 殖民统治时期
    "Thời vương quốc Rwanda", // 卢旺达王国时期
    "Thời Đức thuộc", // 德国殖民时期
    "Thời Bỉ cai trị", // 比利时统治时期
    "Thời vương quốc Burundi", // 布隆迪王国时期
    "Thời Đức và Bỉ cai trị", // 德国与比利时统治时期
    "Thời kỳ đầu độc lập", // 独立初期
    "Thời nội chiến", // 内战时期
    "Thời tiền Aksum", // 前阿克苏姆时期
    "Vương quốc Aksum", // 阿克苏姆王国时期
    "Vương triều Zagwe", // 扎格维王朝
    "Vương triều Solomon", // 所罗门王朝
    "Thời các hoàng tử", // 王子时代
    "Thời phục hưng đế quốc", // 帝国复兴时期
    "Thời Derg", // 德格时期
    "Vương quốc Hittite", // 赫梯王国时期
    "Thời Phrygia và Lydia", // 弗里吉亚与吕底亚时期
    "Thời Ba Tư và Hy Lạp hóa", // 波斯与希腊化时期
    "Thời La Mã cai trị", // 罗马统治时期
    "Thời Byzantine", // 拜占庭时期
    "Thời Seljuk", // 塞尔柱时期
    "Thời Sơ triều và Cổ vương quốc", // 早王朝与古王国时期
    "Thời Chuyển tiếp thứ nhất và Trung vương quốc", // 第一中间期与中王国时期
    "Thời Chuyển tiếp thứ hai", // 第二中间期
    "Thời Tân vương quốc", // 新王国时期
    "Thời Chuyển tiếp thứ ba và Hậu nguyên", // 第三中间期与后期埃及
    "Thời Ptolemaios và La Mã", // 托勒密与罗马时期
    "Thời Ả Rập cai trị", // 阿拉伯统治时期
    "Nhà Fatimid và nhà Ayyubid", // 法蒂玛与阿尤布王朝
    "Thời Mamluk và Ottoman", // 马穆鲁克与奥斯曼时期
    "Triều đại Muhammad Ali", // 穆罕默德·阿里王朝
    "Thời vương quốc Kerma", // 早期库施王国时期
    "Thời Ai Cập cai trị", // 埃及统治时期
    "Vương quốc Kush", // 库施王国
    "Thời các vương quốc Nubia", // 努比亚诸王国时期
    "Vương quốc Hồi giáo Funj", // 芬吉苏丹国
    "Thời Thổ-Ai Cập cai trị", // 土耳其—埃及统治时期
    "Thời nhà nước Mahdi", // 马赫迪国家时期
    "Thời Anh-Ai Cập đồng cai trị", // 英埃共管时期
    "Vương quốc Mauretania", // 毛里塔尼亚王国
    "Thời các vương quốc Berber", // 柏柏尔诸国时期
    "Thời Ả Rập chinh phục và nhà Idris", // 阿拉伯征服与伊德里斯时期
    "Thời các triều đại Berber", // 柏柏尔诸王朝时期
    "Nhà Saadi", // 萨阿德王朝
    "Nhà Alaouite", // 阿拉维王朝
    "Thời Pháp và Tây Ban Nha bảo hộ", // 法国与西班牙保护时期
    "Vương quốc Numidia", // 努米底亚王国
    "Thời Vandal và Byzantine", // 汪达尔与拜占庭时期
    "Thời các triều đại Ả Rập và Berber", // 阿拉伯与柏柏尔诸王朝时期
    "Thời Ottoman cai trị", // 奥斯曼统治时期
    "Thời Pháp thuộc", // 法国殖民时期
    "Thời Carthage", // 迦太基时期
    "Thời Cyrene và Carthage", // 昔兰尼与迦太基时期
    "Thời Ý thuộc", // 意大利殖民时期
    "Thời vương quốc Libya", // 利比亚王国时期
    "Thời Gaddafi", // 卡扎菲时期
    "Văn minh Harappa", // 哈拉帕文明
    "Thời Vệ Đà", // 吠陀时期
    "Thời mười sáu đại quốc", // 十六雄国时期
    "Đế quốc Maurya", // 孔雀王朝
    "Thời các nước cát cứ", // 列国并立时期
    "Đế quốc Gupta", // 笈多王朝
    "Thời các vương quốc hậu Gupta", // 后笈多诸国时期
    "Vương quốc Hồi giáo Delhi", // 德里苏丹国
    "Đế quốc Mogul", // 莫卧儿帝国
    "Thời Anh cai trị", // 英国统治时期
    "Thời Ấn Độ thuộc Anh", // 英属印度时期
    "Thời Sangam", // 桑伽姆时期
    "Thời Kalabhra và Pallava", // 卡拉布拉与帕拉瓦时期
    "Vương triều Chola", // 朱罗王朝
    "Vương triều Pandya", // 潘地亚王朝
    "Đế quốc Vijayanagara", // 毗奢耶那伽罗帝国
    "Thời Nayak", // 纳耶克时期
    "Vương triều Satavahana", // 百乘王朝
    "Vương triều Vakataka", // 伐卡塔卡王朝
    "Thời Chalukya và Rashtrakuta", // 遮娄其与拉什特拉库塔时期
    "Thời Yadava và Kakatiya", // 雅达瓦与卡卡提亚时期
    "Thời Bahmani và các vương quốc Hồi giáo Deccan", // 巴赫曼尼与德干诸苏丹国时期
    "Thời Mogul cai trị", // 莫卧儿统治时期
    "Thời Mogul và Nizam", // 莫卧儿与尼扎姆时期
    "Thời Ấn-Hy Lạp và Quý Sương", // 印度-希腊与贵霜时期
    "Thời Hephthalite và các vương quốc", // 嚈哒与诸王国时期
    "Thời Ghazni và vương quốc Hồi giáo Delhi", // 伽色尼与德里苏丹国时期
    "Thời Durrani và Sikh cai trị", // 杜兰尼与锡克统治时期
    "Vương triều Pala và Sena", // 波罗与犀那王朝
    "Thời các vương quốc Hồi giáo Delhi và Bengal", // 德里与孟加拉苏丹国时期
    "Thời Đông Pakistan", // 东巴基斯坦时期
    "Vương triều Licchavi", // 李查维王朝
    "Thời Thakuri", // 塔库里时期
    "Vương triều Malla", // 马拉王朝
    "Vương triều Shah", // 沙阿王朝
    "Thời gia tộc Rana cầm quyền", // 拉纳家族统治时期
    "Thời Anuradhapura", // 阿努拉德普勒时期
    "Thời Chola cai trị và Polonnaruwa", // 朱罗统治与波隆纳鲁沃时期
    "Thời các vương quốc phân lập", // 王国分立时期
    "Thời Bồ Đào Nha thuộc", // 葡萄牙殖民时期
    "Thời thổ dân", // 原住民时期
    "Thời cơn sốt vàng", // 淘金热时期
    "Thời liên bang", // 联邦时期
    "Thời Maori sơ kỳ", // 毛利早期
    "Thời Maori cổ điển", // 毛利古典时期
    "Thời tiếp xúc với châu Âu", // 欧洲接触时期
    "Thời thuộc địa", // 殖民地时期
    "Thời tự trị", // 自治领时期
    "Thời Lapita", // 拉皮塔时期
    "Thời mở rộng Đông Polynesia", // 东波利尼西亚扩散时期
    "Thời Britannia thuộc La Mã", // 罗马不列颠时期
    "Thời Anglo-Saxon", // 盎格鲁-撒克逊时期
    "Thời Norman và Plantagenet", // 诺曼与金雀花王朝
    "Nhà Tudor", // 都铎王朝
    "Nhà Stuart", // 斯图亚特王朝
    "Nhà Hanover", // 汉诺威王朝
    "Thời Victoria", // 维多利亚时代
    "Thời Edward", // 爱德华时代
    "Thời các cuộc Thế chiến", // 世界大战时期
    "Thời Kitô giáo sơ khai", // 早期基督教时期
    "Thời Norman xâm lược", // 诺曼入侵时期
    "Thời vương quốc Ireland", // 爱尔兰王国时期
    "Thời Vương quốc Liên hiệp", // 联合王国时期
    "Thời Nhà nước Tự do Ireland", // 自由邦时期
    "Thời các bộ lạc Đông Slav", // 东斯拉夫部落时期
    "Thời Rus' Kiev", // 基辅罗斯时期
    "Thời Mông Cổ cai trị", // 蒙古统治时期
    "Đại công quốc Moskva", // 莫斯科大公国
    "Nước Nga Sa hoàng", // 沙皇俄国
    "Đế quốc Nga", // 俄罗斯帝国
    "Thời Xô viết", // 苏维埃时期
    "Thời Scythia", // 斯基泰时期
    "Thời Sarmatia", // 萨尔马提亚时期
    "Thời kỳ Di cư", // 民族大迁徙时期
    "Thời Litva và Ba Lan cai trị", // 立陶宛与波兰统治时期
    "Thời nhà nước Hetman Cozak", // 哥萨克国时期
    "Thời Đế quốc Nga cai trị", // 俄罗斯帝国统治时期
    "Thời cách mạng và Xô viết", // 革命与苏维埃时期
    "Công quốc Polotsk", // 波洛茨克公国
    "Thời Đại công quốc Litva", // 立陶宛大公国时期
    "Thời Liên bang Ba Lan–Litva", // 波兰—立陶宛联邦时期
    "Thời các bộ lạc German", // 日耳曼部落时期
    "Vương quốc Frank", // 法兰克王国
    "Thời các lãnh địa cát cứ", // 诸侯割据时期
    "Đế quốc Đức", // 德意志帝国
    "Cộng hòa Weimar", // 魏玛共和国
    "Thời Quốc xã cai trị", // 纳粹统治时期
    "Thời các bộ lạc Tây Slav", // 西斯拉夫部落时期
    "Vương triều Piast", // 皮亚斯特王朝
    "Vương triều Jagiellon", // 雅盖隆王朝
    "Thời Ba Lan bị chia cắt", // 瓜分时期
    "Đệ nhị Cộng hòa", // 第二共和国
    "Thời Đức và Liên Xô chiếm đóng", // 德苏占领时期
    "Thời cộng hòa nhân dân", // 人民共和国时期
    "Thời các bộ lạc Slav", // 斯拉夫部落时期
    "Thời Đại Moravia", // 大摩拉维亚时期
    "Thời công quốc Bohemia", // 波希米亚公国时期
    "Thời vương quốc Bohemia", // 波希米亚王国时期
    "Thời Habsburg cai trị", // 哈布斯堡统治时期
    "Đệ nhất Cộng hòa", // 第一共和国
    "Thời Đức chiếm đóng", // 德占时期
    "Thời hậu chiến và xã hội chủ nghĩa", // 战后与社会主义时期
    "Thời Bayern và Frank cai trị", // 巴伐利亚与法兰克统治时期
    "Nhà Babenberg", // 巴本贝格王朝
    "Nhà Habsburg", // 哈布斯堡王朝
    "Thời Đức sáp nhập Áo", // 德奥合并时期
    "Thời người Hung và Avar", // 匈人与阿瓦尔时期
    "Thời người Magyar định cư", // 马扎尔定居时期
    "Thời vương quốc Hungary", // 匈牙利王国时期
    "Thời Ottoman chiếm đóng", // 奥斯曼占领时期
    "Thời vương quốc nhiếp chính", // 摄政王国时期
    "Thời Dacia", // 达契亚时期
    "Công quốc Wallachia và Moldavia", // 瓦拉几亚与摩尔达维亚公国
    "Thời Ottoman làm bá chủ", // 奥斯曼宗主时期
    "Thời Công quốc Liên hiệp và vương quốc", // 联合公国与王国时期
    "Thời xã hội chủ nghĩa", // 社会主义时期
    "Thời người Slav định cư", // 斯拉夫定居时期
    "Vương triều Nemanjić", // 尼曼雅王朝
    "Thời công quốc và vương quốc Serbia", // 塞尔维亚公国与王国时期
    "Thời Nam Tư", // 南斯拉夫时期
    "Thời Tiệp Khắc", // 捷克斯洛伐克时期
    "Thời Nhà nước Slovakia", // 斯洛伐克国时期
    "Thời Frank", // 法兰克时期
    "Thời Đế quốc La Mã Thần thánh", // 神圣罗马帝国时期
    "Thời Hà Lan thuộc Burgundy và Habsburg", // 勃艮第与哈布斯堡尼德兰时期
    "Thời Chiến tranh Tám mươi năm", // 八十年战争时期
    "Cộng hòa Hà Lan", // 荷兰共和国
    "Thời Pháp cai trị", // 法国统治时期
    "Vương quốc Hà Lan", // 尼德兰王国
    "Thời Alemanni và Burgundy", // 阿勒曼尼与勃艮第时期
    "Cựu Liên minh Thụy Sĩ", // 旧瑞士邦联
    "Cộng hòa Helvetic", // 赫尔维蒂共和国
    "Thời khôi phục liên minh", // 邦联复兴时期
    "Thời nhà nước liên bang", // 联邦国家时期
    "Thời Tây Goth", // 西哥特时期
    "Thời Reconquista", // 收复失地运动时期
    "Thời hai Quân vương Công giáo", // 天主教双王时期
    "Nhà Bourbon", // 波旁王朝
    "Thời Đệ nhị Cộng hòa và nội chiến", // 第二共和国与内战时期
    "Thời Franco", // 佛朗哥时期
    "Thời Suebi và Tây Goth", // 苏维汇与西哥特时期
    "Thời người Moor cai trị và Reconquista", // 摩尔人统治与收复失地时期
    "Nhà Burgundy", // 勃艮第王朝
    "Nhà Avis", // 阿维斯王朝
    "Thời Liên minh Iberia", // 伊比利亚联合时期
    "Nhà Bragança", // 布拉干萨王朝
    "Văn minh Minoan", // 克里特文明
    "Văn minh Mycenae", // 迈锡尼文明
    "Thời kỳ Tăm tối Hy Lạp", // 希腊黑暗时代
    "Thời Cổ phong", // 古风时期
    "Thời Cổ điển", // 古典时期
    "Thời Hy Lạp hóa", // 希腊化时期
    "Thời Hy Lạp cận đại", // 近代希腊时期
    "Thời chiếm đóng và nội chiến", // 占领与内战时期
    "Thời Thrace", // 色雷斯时期
    "Thời La Mã và Byzantine cai trị", // 罗马与拜占庭统治时期
    "Đế quốc Bulgaria thứ nhất", // 第一保加利亚帝国
    "Thời Byzantine cai trị", // 拜占庭统治时期
    "Đế quốc Bulgaria thứ hai", // 第二保加利亚帝国
    "Thời công quốc và vương quốc Bulgaria", // 保加利亚公国与王国时期
    "Thời Illyria", // 伊利里亚时期
    "Thời các công quốc trung cổ", // 中世纪诸公国时期
    "Thời độc lập và vương quốc", // 独立与王国时期
    "Thời Etrusca", // 伊特鲁里亚时期
    "Cộng hòa La Mã", // 罗马共和国
    "Đế quốc La Mã", // 罗马帝国
    "Thời các vương quốc man tộc", // 蛮族王国时期
    "Thời các quốc gia trung cổ", // 中世纪诸国时期
    "Thời Phục Hưng", // 文艺复兴时期
    "Thời ngoại bang thống trị", // 外国霸权时期
    "Thời Risorgimento", // 复兴运动时期
    "Vương quốc Ý", // 意大利王国
    "Thời phát xít", // 法西斯时期
    "Thời Gaul", // 高卢时期
    "Thời Gaul thuộc La Mã", // 罗马高卢时期
    "Nhà Merovingien và Carolingien", // 墨洛温与加洛林王朝
    "Nhà Capet", // 卡佩王朝
    "Nhà Valois", // 瓦卢瓦王朝
    "Thời Đại Cách mạng và Napoléon", // 大革命与拿破仑时期
    "Thời Phục hoàng và Quân chủ tháng Bảy", // 复辟与七月王朝时期
    "Đệ nhị Cộng hòa và Đệ nhị Đế chế", // 第二共和国与第二帝国
    "Đệ tam Cộng hòa", // 第三共和国
    "Thời Thế chiến thứ hai", // 二战时期
    "Thời cộng hòa hậu chiến", // 战后共和国时期
    "Thời Olmec", // 奥尔梅克时期
    "Thời Teotihuacan", // 特奥蒂瓦坎时期
    "Thời Hậu cổ điển sớm và Toltec", // 古典晚期与托尔特克时期
    "Thời Aztec", // 阿兹特克时期
    "Thời Tân Tây Ban Nha", // 新西班牙时期
    "Thời độc lập và lập quốc", // 独立与建国时期
    "Thời Porfirio", // 波菲里奥时期
    "Thời cách mạng", // 革命时期
    "Thời Maya Tiền cổ điển", // 前古典玛雅时期
    "Thời Maya Cổ điển", // 古典玛雅时期
    "Thời Maya Hậu cổ điển", // 后古典玛雅时期
    "Thời độc lập và liên bang", // 独立与联邦时期
    "Thời các nước cộng hòa", // 诸共和国时期
    "Thời người Taíno", // 泰诺人时期
    "Thời chiến tranh giành độc lập", // 独立战争时期
    "Thời Mỹ chiếm đóng", // 美国占领时期
    "Thời hậu cách mạng", // 革命后时期
    "Thời Saint-Domingue thuộc Pháp", // 法属圣多明各时期
    "Thời Duvalier", // 杜瓦利埃时期
    "Thời Haiti cai trị", // 海地统治时期
    "Thời Trujillo", // 特鲁希略时期
    "Thời hậu giải phóng", // 解放后时期
    "Thời các nền văn hóa bản địa", // 原住民诸文化时期
    "Thời kỳ đầu lập quốc", // 建国初期
    "Thời Nội chiến và Tái thiết", // 内战与重建时期
    "Thời đại Mạ vàng", // 镀金时代
    "Thời Cổ xưa", // 古代期
    "Thời Woodland", // 林地期
    "Thời Mississippi", // 密西西比时期
    "Thời Tân Pháp", // 新法兰西时期
    "Thời Bắc Mỹ thuộc Anh", // 英属北美时期
    "Thời các bộ lạc bản địa", // 原住民部落时期
    "Đế quốc Brazil", // 巴西帝国
    "Thời Vargas", // 瓦加斯时期
    "Thời cộng hòa dân chủ", // 民主共和国时期
    "Thời chính quyền quân sự", // 军政府时期
    "Thời Tân Cộng hòa", // 新共和国时期
    "Văn minh Caral", // 卡拉尔文明
    "Thời văn hóa Chavín", // 查文文化时期
    "Thời Moche và Nazca", // 莫切与纳斯卡时期
    "Thời đế quốc Wari", // 瓦里帝国时期
    "Thời vương quốc Chimú", // 奇穆王国时期
    "Đế quốc Inca", // 印加帝国
    "Thời Tiwanaku", // 蒂瓦纳库时期
    "Thời các vương quốc Aymara", // 艾马拉诸王国时期
    "Thời Inca cai trị", // 印加统治时期
    "Thời hậu Cách mạng Dân tộc", // 民族革命后时期
    "Thời Hình thành", // 形成期
    "Thời Phát triển khu vực", // 区域发展时期
    "Thời Hội nhập", // 整合时期
    "Thời Đại Colombia", // 大哥伦比亚时期
    "Thời văn hóa San Agustín", // 圣奥古斯丁文化时期
    "Thời Muisca", // 穆伊斯卡时期
    "Thời độc lập và Đại Colombia", // 独立与大哥伦比亚时期
    "Thời La Violencia", // 暴力时期
    "Thời Inca cai trị miền bắc", // 印加北部统治时期
    "Thời Pinochet", // 皮诺切特时期
    "Thời Uruk", // 乌鲁克时期
    "Thời Sumer và Akkad", // 苏美尔与阿卡德时期
    "Thời Babylon", // 巴比伦时期
    "Thời Tân Assyria và Tân Babylon", // 新亚述与新巴比伦时期
    "Thời Parthia và Sassanid", // 帕提亚与萨珊时期
    "Thời các triều đại khalip Ả Rập", // 阿拉伯哈里发时期
    "Thời các triều đại Mông Cổ và Turk", // 蒙古及突厥诸王朝时期
    "Thời Anh ủy trị và vương quốc", // 英国托管与王国时期
    "Thời các thành bang thời đại đồ đồng", // 青铜时代城邦时期
    "Thời các quốc gia Aram", // 阿拉米诸国时期
    "Thời Assyria, Babylon và Ba Tư cai trị", // 亚述、巴比伦与波斯统治时期
    "Thời Fatimid và Seljuk", // 法蒂玛与塞尔柱时期
    "Thời Ayyubid và Mamluk", // 阿尤布与马穆鲁克时期
    "Thời Pháp ủy trị", // 法国托管时期
    "Thời Phoenicia", // 腓尼基时期
    "Thời Thập tự quân và Mamluk", // 十字军与马穆鲁克时期
    "Thời cộng hòa độc lập", // 独立共和国时期
    "Thời các vương quốc Ammon và Moab", // 亚扪与摩押诸国时期
    "Vương quốc Nabataea", // 纳巴泰王国
    "Thời vương quốc Hashemite", // 哈希姆王朝时期
    "Thời các thành bang Canaan", // 迦南城邦时期
    "Thời vương quốc Israel và Judah", // 以色列与犹大王国时期
    "Thời Babylon, Ba Tư và Hy Lạp hóa", // 巴比伦、波斯与希腊化时期
    "Vương triều Hasmonean", // 哈斯蒙尼王朝
    "Thời Anh ủy trị", // 英国托管时期
    "Thời Jordan và Ai Cập quản lý", // 约旦与埃及管辖时期
    "Thời Israel chiếm đóng", // 以色列占领时期
    "Thời tiền Hồi giáo", // 前伊斯兰时期
    "Thời Hồi giáo ra đời và các Khalip chính thống", // 伊斯兰兴起与正统哈里发时期
    "Thời Umayyad và Abbas", // 倭马亚与阿拔斯时期
    "Thời Nhà nước Saudi thứ nhất và thứ hai", // 第一与第二沙特国时期
    "Thời nhà Rashid cai trị", // 拉希德统治时期
    "Thời vương quốc Saudi", // 沙特王国时期
    "Thời vương quốc Saba và Himyar", // 萨巴与希木叶尔王国时期
    "Thời Aksum và Sassanid cai trị", // 阿克苏姆与萨珊统治时期
    "Thời các triều đại Hồi giáo", // 伊斯兰诸王朝时期
    "Nhà nước Imam Zaydi", // 栽德伊玛目国
    "Thời Ottoman cai trị lần thứ hai", // 奥斯曼第二次统治时期
    "Vương quốc Mutawakkilite", // 穆塔瓦基利亚王国
    "Thời Magan", // 马干时期
    "Thời Hồi giáo và nhà nước Imam Ibadi", // 伊斯兰与伊巴德伊玛目时期
    "Thời Bồ Đào Nha chiếm đóng", // 葡萄牙占领时期
    "Nhà Yaruba", // 亚里巴王朝
    "Nhà Al Said", // 赛义德王朝
    "Thời Elam", // 埃兰时期
    "Vương quốc Media", // 米底王国
    "Đế quốc Achaemenes", // 阿契美尼德王朝
    "Thời Hy Lạp hóa và Parthia", // 希腊化与帕提亚时期
    "Đế quốc Sassanid", // 萨珊王朝
    "Thời các triều đại Iran và Turk", // 伊朗与突厥诸王朝时期
    "Thời Mông Cổ và Timur", // 蒙古与帖木儿时期
    "Nhà Safavid", // 萨法维王朝
    "Nhà Afshar và nhà Zand", // 阿夫沙尔与赞德王朝
    "Nhà Qajar", // 恺加王朝
    "Nhà Pahlavi", // 巴列维王朝
    "Thời Cộng hòa Hồi giáo", // 伊斯兰共和国时期
    "Đế quốc Quý Sương", // 贵霜帝国
    "Thời Sassanid và Hephthalite", // 萨珊与嚈哒时期
    "Thời Mogul và Safavid tranh giành", // 莫卧儿与萨法维争夺时期
    "Nhà Durrani và nhà Barakzai", // 杜兰尼与巴拉克宰王朝
    "Thời cộng hòa và chiến loạn", // 共和国与战乱时期
    "Thời văn hóa Nok", // 诺克文化时期
    "Thời các vương quốc sơ kỳ", // 早期王国时期
    "Thời đế quốc Oyo", // 奥约帝国时期
    "Nhà nước Khalip Sokoto", // 索科托哈里发国
    "Thời các quốc gia Akan", // 阿坎诸国时期
    "Thời giao thương với châu Âu", // 欧洲贸易时期
    "Đế quốc Ashanti", // 阿散蒂帝国
    "Thời thuộc địa Bờ Biển Vàng", // 黄金海岸殖民地时期
    "Thời các vương quốc bộ lạc", // 诸部落王国时期
    "Thời đế quốc Kong và các quốc gia Akan", // 孔帝国与阿坎诸国时期
    "Thời vương quốc Allada", // 阿拉达王国时期
    "Thời vương quốc Dahomey", // 达荷美王国时期
    "Thời đế quốc Ghana", // 加纳帝国时期
    "Đế quốc Mali", // 马里帝国
    "Đế quốc Songhai", // 桑海帝国
    "Thời các vương quốc phân lập", // 诸王国分立时期
    "Thời Sudan thuộc Pháp", // 法属苏丹时期
    "Thời Kanem", // 卡内姆时期
    "Thời Songhai cai trị", // 桑海统治时期
    "Thời các vương quốc Hồi giáo", // 诸苏丹国时期
    "Thời các vương quốc Mossi", // 莫西诸王国时期
    "Thời Cộng hòa Thượng Volta", // 上沃尔特共和国时期
    "Thời Burkina Faso", // 布基纳法索时期
    "Thời vương quốc Takrur", // 泰克鲁尔王国时期
    "Thời đế quốc Jolof và các vương quốc", // 沃洛夫帝国与诸王国时期
    "Thời các thương điếm Pháp", // 法国商站时期
    "Thời Tây Phi thuộc Pháp", // 法属西非时期
    "Thời đại Viking", // 维京时代
    "Thời vương quốc trung cổ", // 中世纪王国时期
    "Nhà Vasa", // 瓦萨王朝
    "Thời Đế quốc Thụy Điển", // 大国时代
    "Thời đại Tự do và thời Gustav", // 自由与古斯塔夫时代
    "Thời vương quốc lập hiến", // 宪政王国时期
    "Thời liên minh Đan Mạch–Na Uy", // 丹挪联合时期
    "Thời liên minh Thụy Điển–Na Uy", // 瑞挪联合时期
    "Thời Liên minh Kalmar", // 卡尔马联盟时期
    "Thời quân chủ chuyên chế", // 绝对君主制时期
    "Thời Thụy Điển cai trị", // 瑞典统治时期
    "Thời Đại công quốc Phần Lan", // 芬兰大公国时期
    "Thời Vương quốc Liên hiệp Hà Lan", // 尼德兰联合王国时期
    "Thời vương quốc Bỉ", // 比利时王国时期
    "Thời Phó vương quốc Río de la Plata", // 拉普拉塔总督区时期
    "Thời độc lập và nội chiến", // 独立与内战时期
    "Thời kiến thiết quốc gia", // 国家建设时期
    "Thời dân sự và quân sự luân phiên", // 军政交替时期
    "Thời độc lập và chiến tranh", // 独立与战争时期
    "Thời Stroessner", // 斯特罗斯纳时期
    "Thời Cộng hòa Bolivar", // 玻利瓦尔共和国时期
    "Thời các dân tộc Bantu", // 班图诸部时期
    "Thời thuộc địa Cape của Hà Lan", // 荷兰开普殖民时期
    "Thời Liên bang Nam Phi", // 南非联邦时期
    "Thời apartheid", // 种族隔离时期
    "Thời Colchis", // 科尔基斯时期
    "Thời các vương quốc Kitô giáo", // 基督教王国时期
    "Vương quốc Gruzia", // 格鲁吉亚王国
    "Thời Mông Cổ cai trị và phân liệt", // 蒙古统治与分裂时期
    "Cộng hòa Dân chủ Gruzia", // 格鲁吉亚民主共和国
    "Vương quốc Urartu", // 乌拉尔图王国
    "Thời vương quốc Armenia cổ", // 亚美尼亚古王国时期
    "Thời ngoại bang chia cắt", // 外族分治时期
    "Vương quốc Armenia Bagratuni", // 巴格拉图尼王国
    "Thời ngoại bang cai trị", // 外族统治时期
    "Thời Albania Kavkaz", // 高加索阿尔巴尼亚时期
    "Nhà Shirvanshah", // 希尔万沙王朝
    "Thời Safavid và các hãn quốc", // 萨法维与诸汗国时期
    "Cộng hòa Dân chủ Azerbaijan", // 阿塞拜疆民主共和国
    "Thời Khang Cư và Quý Sương", // 康居与贵霜时期
    "Thời Hãn quốc Đột Quyết", // 突厥汗国时期
    "Thời Ả Rập và Samanid", // 阿拉伯与萨曼时期
    "Thời Karakhanid và Khwarazm", // 喀喇汗与花剌子模时期
    "Thời các hãn quốc", // 诸汗国时期
    "Thời Nga và Xô viết cai trị", // 俄罗斯与苏维埃统治时期
    "Thời Ba Tư và Parthia", // 波斯与帕提亚时期
    "Thời Sassanid", // 萨珊时期
    "Thời Nga cai trị", // 俄罗斯统治时期
    "Thời người Saka", // 塞种时期
    "Thời các hãn quốc Đột Quyết", // 突厥诸汗国时期
    "Hãn quốc Kazakh", // 哈萨克汗国
    "Thời Ô Tôn", // 乌孙时期
    "Thời hãn quốc Kokand cai trị", // 浩罕汗国统治时期
    "Đế quốc Hung Nô", // 匈奴帝国
    "Thời Tiên Ti và Nhu Nhiên", // 鲜卑与柔然时期
    "Thời Đột Quyết và Hồi Hột", // 突厥与回鹘时期
    "Thời các bộ lạc cát cứ", // 诸部割据时期
    "Đế quốc Mông Cổ", // 蒙古帝国
    "Thời Bắc Nguyên", // 北元时期
    "Thời nhà Thanh cai trị", // 清朝统治时期
    "Thời độc lập và cộng hòa nhân dân", // 独立与人民共和国时期
    "Thời các công quốc Croatia", // 克罗地亚诸公国时期
    "Vương quốc Croatia", // 克罗地亚王国
    "Thời liên minh Croatia–Hungary", // 克匈联合时期
    "Thời Paeonia và Macedonia", // 派奥尼亚与马其顿时期
    "Thời đế quốc Bulgaria", // 保加利亚帝国时期
    "Thời Byzantine và Serbia cai trị", // 拜占庭与塞尔维亚统治时期
    "Thời Serbia và Nam Tư", // 塞尔维亚与南斯拉夫时期
    "Đại công quốc Litva", // 立陶宛大公国
    "Thời chiếm đóng và Xô viết", // 占领与苏维埃时期
    "Thời Livonia", // 利沃尼亚时期
    "Thời Ba Lan và Thụy Điển cai trị", // 波兰与瑞典统治时期
    "Thời Livonia và Đan Mạch cai trị", // 利沃尼亚与丹麦统治时期
    "Thời các thành quốc Hy Lạp", // 希腊城邦王国时期
    "Thời nhà Lusignan và Venezia", // 吕西尼昂与威尼斯时期
    "Thời vương quốc Hồi giáo Johor", // 柔佛苏丹国时期
    "Thời công quốc và vương quốc Bosnia", // 波斯尼亚公国与王国时期
    "Thời Áo-Hung cai trị", // 奥匈帝国统治时期
    "Thời Thịnh vượng chung Iceland", // 冰岛联邦时期
    "Thời Na Uy và Đan Mạch cai trị", // 挪威与丹麦统治时期
    "Thời công quốc Zeta", // 泽塔公国时期
    "Nhà Petrović-Njegoš", // 彼得罗维奇王朝
    "Trẻ sơ sinh", // 婴儿
    "Trẻ nhỏ", // 幼儿
    "Học sinh", // 学生
    "Trẻ em", // 孩童
    "Nông dân", // 农民
    "Công nhân nhà máy", // 工厂工人
    "Thợ xây", // 建筑工
    "Người bán hàng rong", // 小摊贩
    "Nhân viên cửa hàng", // 店员
    "Nhân viên phục vụ", // 服务员
    "Nhân viên văn phòng", // 办公室职员
    "Nhân viên kinh doanh", // 销售员
    "Tài xế", // 司机
    "Tài xế giao đồ ăn", // 外卖员
    "Nhân viên giao hàng", // 快递员
    "Tài xế xe công nghệ", // 网约车司机
    "Bảo vệ", // 保安
    "Lao công", // 清洁工
    "Người giúp việc nhà", // 家政工
    "Bảo mẫu", // 保姆
    "Công nhân kho", // 仓库工人
    "Thu ngân", // 收银员
    "Đầu bếp", // 厨师
    "Giáo viên", // 教师
    "Y tá", // 护士
    "Nhân viên chăm sóc khách hàng", // 客服
    "Thợ sửa chữa", // 维修工
    "Thợ điện", // 电工
    "Thợ sửa ống nước", // 水管工
    "Thợ cắt tóc", // 理发师
    "Thợ làm móng", // 美甲师
    "Thợ may", // 裁缝
    "Ngư dân", // 渔民
    "Thợ mỏ", // 矿工
    "Kế toán", // 会计
    "Lập trình viên", // 程序员
    "Nhà thiết kế", // 设计师
    "Bác sĩ", // 医生
    "Cảnh sát", // 警察
    "Binh sĩ", // 士兵
    "Huấn luyện viên thể hình", // 健身教练
    "Streamer", // 主播
    "Lễ tân phòng gym", // 健身房前台
    "Công nhân chuyển nhà", // 搬家工人
    "Thợ sửa nhà", // 装修工
    "Nhân viên bán bảo hiểm", // 保险推销员
    "Dược sĩ", // 药剂师
    "Người chăn nuôi du mục", // 牧民
    "Nhân viên bán hàng", // 售货员
    "Tài xế taxi", // 出租车司机
    "Công nhân dệt", // 纺织工
    "Công nhân bốc xếp", // 装卸工
    "Nhân viên đánh máy", // 打字员
    "Nhân viên bưu điện", // 邮递员
    "Công nhân đường sắt", // 铁路工人
    "Người chào hàng", // 推销员
    "Thợ đốn gỗ", // 伐木工
    "Thợ hàn", // 焊工
    "Người bán rong", // 小贩
    "Người lái máy kéo", // 拖拉机手
    "Viên chức", // 职员
    "Nhân viên tổng đài", // 电话接线员
    "Thợ rèn", // 铁匠
    "Thợ mộc", // 木匠
    "Người hầu", // 佣人
    "Thợ giặt", // 洗衣工
    "Thợ giày", // 鞋匠
    "Tá điền", // 佃农
    "Công nhân bến cảng", // 码头工
    "Người đánh xe", // 车夫
    "Phu kéo xe", // 人力车夫
    "Người đưa thư", // 邮差
    "Người hái lượm", // 采集者
    "Thợ săn", // 猎手
    "Người lấy mật ong", // 采蜜人
    "Người giữ lửa", // 火种照看者
    "Người đan giỏ", // 编篮人
    "Nhà nông", // 农人
    "Thợ gốm", // 陶工
    "Thợ làm cung", // 制弓人
    "Thợ dệt", // 织户
    "Thợ làm muối", // 盐工
    "Người đánh xe", // 赶车人
    "Người phụ việc cối xay", // 磨坊帮工
    "Nông hộ", // 农户
    "Thợ làm giấy", // 制纸人
    "Thợ dệt", // 织工
    "Phu khuân vác", // 挑夫
    "Người bán trà", // 卖茶人
    "Người phụ việc tiệm thuốc", // 药铺帮工
    "Người chèo thuyền", // 船工
    "Công nhân xưởng", // 车间工人
    "Người trồng cây ăn quả", // 果农
    "Thợ làm gốm", // 制陶人
    "Người phụ việc cửa hàng", // 店铺帮工
    "Người chăn gia súc", // 牧人
    "Người bán hương liệu", // 香料商贩
    "Thợ làm đèn dầu", // 油灯匠
    "Người gánh nước", // 挑水人
    "Nhân viên cửa tiệm", // 商店店员
    "Nông dân trồng lúa", // 稻农
    "Thợ làm giỏ", // 制篮人
    "Người đánh cá", // 捕鱼人
    "Thợ nhuộm vải", // 染布工
    "Thợ đóng thuyền", // 船匠
    "Người bán hàng ở phiên chợ", // 赶集小贩
    "Thợ kéo sợi", // 纺纱人
    "Người bán hoa", // 卖花人
    "Người đào kênh", // 修渠人
    "Người phụ việc trạm dịch", // 驿站帮工
    "Người dắt lạc đà", // 赶驼人
    "Thợ nướng bánh", // 烘饼师
    "Tiểu thương ở chợ", // 市集商贩
    "Người trồng dừa", // 椰农
    "Nông dân sông Nile", // 尼罗河农人
    "Thợ dệt chiếu", // 编席工
    "Thợ làm bánh mì", // 面包师
    "Thợ làm gạch bùn", // 泥砖匠
    "Người chăn cừu", // 牧羊人
    "Người chở lương thực", // 运粮人
    "Người canh tác", // 耕作者
    "Người trồng ô liu", // 橄榄农
    "Thợ làm ngói", // 制瓦工
    "Thủy thủ", // 船员
    "Người chăn dê", // 羊倌
    "Công nhân khuân vác", // 搬运工
    "Thợ xay bột", // 磨坊工
    "Thợ đóng giày", // 制鞋匠
    "Người trồng ngô", // 玉米农
    "Thợ đá", // 石匠
    "Nông dân ruộng bậc thang", // 梯田农人
    "Thợ bện thừng", // 制绳人
    "Thợ kỹ thuật", // 技术工
    "Tiều phu", // 樵夫
    "Người trồng cà phê", // 咖啡农
    "Thợ dệt thảm", // 织毯工
    "Thợ đồng", // 铜匠
    "Người phụ việc đoàn lạc đà", // 驼队帮工
    "Nông nô", // 农奴
    "Người đánh xe ngựa", // 马车夫
    "Thợ thuộc da", // 皮匠
    "Người trồng nho", // 葡萄农
    "Thợ làm len", // 羊毛工
    "Công nhân mía", // 甘蔗工
    "Lái đò", // 船夫
    "Quản tượng", // 象夫
    "Người đan chiếu", // 编席人
    "Thợ đóng xuồng", // 独木舟匠
    "Người trồng trọt", // 种植者
    "Người làm thuê", // 雇工
    "Người chăn cừu", // 放羊人
    "Thợ nề", // 砖瓦匠
    "Người bán thịt", // 屠夫
    "Thợ đốt than", // 烧炭工
    "Người gác đêm", // 守夜人
    "Thầy lang bó xương", // 接骨人
    "Thủy thủ", // 水手
    "Thợ in", // 印刷工
    "Chủ tiệm nhỏ", // 小店店主
    "Thương nhân", // 商人
    "Công chức", // 公务员
    "Thầy thuốc", // 医师
    "Nhà nghiên cứu", // 研究人员
    "Nhà báo", // 记者
    "Biên tập viên", // 编辑
    "Nhà sáng tạo nội dung", // 网络创作者
    "Vận động viên", // 运动员
    "Chủ tiệm", // 店主
    "Người buôn bán", // 商贩
    "Chủ hiệu", // 掌柜
    "Thầy lang", // 医者
    "Thư lại", // 书吏
    "Thợ thủ công", // 手艺人
    "Người chép sách", // 抄写员
    "Thương nhân lưu động", // 行商
    "Cầu thủ bóng rổ", // 篮球运动员
    "Vận động viên bóng bàn", // 乒乓球运动员
    "Huấn luyện viên", // 教练
    "Tuyển thủ thể thao điện tử", // 电竞选手
    "Kỹ sư thuật toán", // 算法工程师
    "Chuyên viên phân tích dữ liệu", // 数据分析师
    "Kỹ sư bảo mật", // 安全工程师
    "Kỹ sư vận hành", // 运维工程师
    "Kỹ sư chip", // 芯片工程师
    "Kỹ sư điện tử", // 电子工程师
    "Nhạc công", // 乐手
    "Họa sĩ minh họa", // 插画师
    "Đạo diễn", // 导演
    "Nhiếp ảnh gia", // 摄影师
    "Sức bền", // 耐力
    "Năng khiếu duy trì vận động trong thời gian dài, vẫn làm việc đều đặn dù đã mệt.", // 保持长时间活动，在疲劳下继续稳定工作的天赋。
    "Lội bộ đường xa, làm ruộng, chạy đường dài", // 跋涉、耕作、长跑
    "Sức bùng nổ", // 爆发力
    "Năng khiếu huy động toàn bộ sức lực trong chớp mắt để chạy nước rút, bật nhảy hay ném.", // 在一瞬间调动全身力量，完成冲刺、跳跃或投掷的天赋。
    "Chạy nước rút, nhảy xa, nhấc vật nặng", // 短跑、跳远、搬起重物
    "Khả năng phối hợp", // 身体协调
    "Năng khiếu khiến tay chân và thân mình phối hợp nhịp nhàng, động tác chính xác mà không tốn sức.", // 让四肢与躯干配合流畅，动作准确又省力的天赋。
    "Thể dục dụng cụ, leo trèo, khiêu vũ", // 体操、攀爬、舞步
    "Phản xạ", // 反应速度
    "Năng khiếu phản ứng thật nhanh trước âm thanh, ánh sáng hay chuyển động bất ngờ.", // 对突然出现的声音、光线或动作迅速作出反应的天赋。
    "Bắt bóng, né tránh, đấu kiếm", // 接球、躲闪、击剑
    "Phối hợp tay và mắt", // 手眼协调
    "Năng khiếu khiến đôi tay theo kịp chính xác những gì mắt thấy, trong việc tỉ mỉ lẫn việc cần nhanh.", // 让双手准确跟上眼睛所见，完成精细或快速动作的天赋。
    "Bắn cung, xâu kim, đánh bóng", // 射箭、穿针、击球
    "Tư duy không gian", // 空间推理
    "Năng khiếu hình dung trong đầu hình dạng, vị trí và sự xoay chuyển của đồ vật.", // 在脑中想象物体的形状、位置和旋转的天赋。
    "Đọc bản vẽ, lắp ráp, nhận biết địa hình", // 看图纸、拼装、认地形
    "Cảm nhận con số", // 数量直觉
    "Năng khiếu cảm nhận chính xác số lượng, kích thước và tỉ lệ chỉ bằng một cái nhìn.", // 对多少、大小和比例一眼就有准确感觉的天赋。
    "Ước lượng, ghi sổ, chia lương thực", // 估算、记账、分配粮食
    "Trí nhớ sự kiện", // 情景记忆
    "Năng khiếu nhớ rõ cảnh tượng, trình tự và chi tiết của những gì chính mình trải qua.", // 清楚记住亲身经历的场景、顺序和细节的天赋。
    "Kể lại sự việc, nhớ đường, làm chứng", // 复述经过、认路、作证
    "Học ngôn ngữ", // 语言习得
    "Năng khiếu nhanh chóng nghe hiểu, học và sử dụng ngôn ngữ mới.", // 快速听懂、学会并运用新语言的天赋。
    "Học ngoại ngữ, học tiếng địa phương, làm phiên dịch", // 学外语、学方言、做口译
    "Cảm âm", // 音高辨识
    "Năng khiếu phân biệt và ghi nhớ chính xác cao độ của âm thanh.", // 准确分辨和记住声音高低的天赋。
    "Lên dây đàn, hát đúng tông, nhận ra giai điệu", // 调音、唱准、辨认曲调
    "Cảm nhận nhịp điệu", // 节奏感
    "Năng khiếu cảm nhận và bắt nhịp vững vàng theo tiết tấu.", // 感知并稳稳跟上节拍与律动的天赋。
    "Đánh trống, nhảy múa, hò chèo thuyền", // 击鼓、跳舞、划船号子
    "Nhận diện quy luật", // 图案辨识
    "Năng khiếu nhanh chóng nhận ra quy luật, hình mẫu và sự lặp lại giữa mớ hỗn độn.", // 从杂乱中迅速发现规律、图形和重复的天赋。
    "Học chữ, giải đố, đọc bản đồ sao", // 认字、解谜、看星图
    "Thấu hiểu cảm xúc", // 情绪感知
    "Năng khiếu đọc được cảm xúc của người khác qua nét mặt, giọng nói và cử chỉ.", // 从表情、语气和举止中读出他人情绪的天赋。
    "An ủi, thương lượng, trông trẻ", // 安慰、谈判、照看孩子
    "Liên tưởng sáng tạo", // 创意联想
    "Năng khiếu kết nối những ý nghĩ tưởng chừng chẳng liên quan để nảy ra ý mới.", // 把看似无关的想法连在一起，想出新点子的天赋。
    "Phát minh, kể chuyện cười, thiết kế hoa văn", // 发明、讲笑话、设计花样
    "Khứu giác tinh tường", // 嗅觉辨别
    "Năng khiếu nhận ra và ghi nhớ cả những mùi hương rất thoảng.", // 分辨细微气味并记住它们的天赋。
    "Nếm rượu, pha chế nước hoa, nhận biết thảo dược", // 品酒、调香、辨认草药
    "Vị giác tinh tường", // 味觉辨别
    "Năng khiếu nếm ra những khác biệt rất nhỏ trong hương vị món ăn.", // 尝出食物里细微味道差别的天赋。
    "Nấu ăn, thưởng trà, nêm nếm", // 做菜、品茶、调味
    "Xúc giác tinh tế", // 触觉分辨
    "Năng khiếu chỉ cần chạm tay là phân biệt được chất liệu, nhiệt độ và những khác biệt nhỏ.", // 单凭手感就能分辨质地、温度和细小差别的天赋。
    "Chọn vải, bắt mạch, sửa đồng hồ", // 挑布料、摸脉、修钟表
    "Phân biệt màu sắc", // 色彩辨别
    "Năng khiếu phân biệt các màu gần nhau và những sắc độ chênh lệch rất nhỏ.", // 分辨相近颜色与细微色差的天赋。
    "Nhuộm vải, phối màu, vẽ tranh", // 染布、配色、作画
    "Cảm nhận phương hướng", // 方向感
    "Năng khiếu nhận rõ phương hướng ngay cả ở nơi xa lạ, hiếm khi lạc đường.", // 在陌生地方也能认清方位、不易迷路的天赋。
    "Hành quân, đi biển, băng rừng vượt núi", // 行军、航行、穿越山林
    "Sự tập trung", // 专注力
    "Năng khiếu dồn tâm trí vào một việc trong thời gian dài mà không xao nhãng.", // 长时间集中心思于一件事而不分神的天赋。
    "Đọc sách, thêu thùa, tính toán", // 读书、刺绣、演算
    "Ngón tay khéo léo", // 手指灵活
    "Năng khiếu cử động ngón tay vừa nhanh vừa chính xác, làm được việc tinh xảo.", // 手指动作又快又准、能做精细活的天赋。
    "Chơi đàn, đan lát, đánh máy", // 弹琴、编织、打字
    "Định vị bằng thính giác", // 听觉定位
    "Năng khiếu nghe âm thanh mà đoán được hướng và khoảng cách của nguồn phát.", // 凭声音判断来源方向和远近的天赋。
    "Săn bắn, đi đêm, nhận ra tiếng bước chân", // 打猎、夜行、辨认脚步
    "Tìm kiếm bằng mắt", // 视觉搜索
    "Năng khiếu nhanh chóng tìm ra mục tiêu giữa khung cảnh rối mắt.", // 在复杂画面中迅速找到目标的天赋。
    "Tìm đồ, canh gác, soát lỗi", // 找东西、放哨、校对
    "Bắt chước động tác", // 运动模仿
    "Năng khiếu chỉ nhìn một lần là học được động tác của người khác.", // 看一遍就能学会别人动作的天赋。
    "Học múa, học võ, học nghề", // 学舞、学拳、学手艺
    "Nấu nướng", // 厨艺
    "Kết hợp nguyên liệu, độ lửa và gia vị thành một món ngon.", // 把不同食材、火候和调味组合成一道好菜。
    "Bảo quản thực phẩm", // 食物保存
    "Phơi khô, hun khói và muối để thực phẩm giữ được lâu hơn.", // 用晾晒、烟熏和盐腌让食物放得更久。
    "Lên men", // 发酵
    "Nắm đúng thời điểm và liều lượng khi ủ rượu, tương, giấm và bột bánh.", // 掌握酒、酱、醋和面团发酵的时机与分寸。
    "Làm bánh", // 烘焙
    "Canh nhiệt độ lò và thời gian để nướng bánh mì, bánh ngọt.", // 把握炉温和时间烤出面包与糕饼。
    "Nhận biết thực vật", // 植物辨识
    "Phân biệt cây ăn được, cây có độc và cây làm thuốc.", // 认出可食、有毒和可入药的植物。
    "Lần dấu vết", // 追踪
    "Lần theo thú vật qua dấu chân, phân và cành lá gãy.", // 从脚印、粪便和折断的枝叶追寻动物。
    "Câu cá", // 垂钓
    "Đoán đúng luồng cá, chọn mồi hợp lý và kéo được cá lên.", // 看准鱼情、选好饵料把鱼钓上来。
    "Tìm nước nơi hoang dã", // 野外寻水
    "Tìm ra nguồn nước sạch giữa chốn hoang vu.", // 在荒野中找到干净的水源。
    "Nhóm lửa", // 生火
    "Nhóm và giữ được đống lửa ngay cả trong mưa gió.", // 在风雨中也能生起并守住一堆火。
    "Làm ruộng", // 耕作
    "Làm đất, gieo hạt, làm cỏ và gặt hái theo mùa vụ.", // 按节令整地、播种、除草和收获。
    "Thủy lợi", // 灌溉
    "Đào mương dẫn nước để ruộng đồng có nước đúng lúc.", // 开渠引水，让田地按时得到水。
    "Chăn nuôi", // 畜牧
    "Chăn thả, chăm sóc và nhân giống gia súc.", // 放养、照看和繁育牲畜。
    "Làm vườn", // 园艺
    "Trồng cây ăn quả, rau và hoa.", // 栽培果树、蔬菜和花卉。
    "Huấn luyện động vật", // 动物训练
    "Dạy ngựa, chó và chim ưng nghe theo hiệu lệnh.", // 让马、狗和鹰听懂指令。
    "Làm muối", // 制盐
    "Nấu hoặc phơi muối từ nước biển, hồ muối hay giếng muối.", // 从海水、盐湖或盐井中熬晒出盐。
    "Chế tác công cụ", // 制器
    "Làm công cụ vừa tay từ đá, xương và gỗ.", // 用石、骨和木做成顺手的工具。
    "Chạm khắc", // 雕刻
    "Khắc hình tượng và hoa văn lên gỗ, đá và xương.", // 在木、石和骨上刻出形象与花纹。
    "Thuộc da", // 皮革加工
    "Thuộc da thú thành loại da mềm và bền.", // 把兽皮鞣制成柔软耐用的皮革。
    "Đan lát", // 编织
    "Đan giỏ và chiếu từ mây, cỏ và gai.", // 用藤、草和麻编成篮筐和席子。
    "May vá", // 缝纫
    "Cắt da thú hoặc vải và may thành quần áo vừa người.", // 裁剪兽皮或布料，缝成合身的衣物。
    "Nhuộm", // 染色
    "Nhuộm sợi, da và vải bằng cây cỏ và khoáng chất cho màu bền lâu.", // 用植物和矿物给纤维、皮革和布料染上牢固的颜色。
    "Làm gốm", // 制陶
    "Nặn đất sét thành hình, sửa sang rồi nung thành đồ gốm chắc chắn.", // 把陶土塑成坯、修整后烧成结实的陶器。
    "Dệt vải", // 纺织
    "Dệt sợi thành tấm vải phẳng mịn trên khung cửi.", // 在织机上把纱线织成平整的布。
    "Thêu", // 刺绣
    "Dùng kim chỉ thêu hoa văn tỉ mỉ lên vải.", // 用针线在布上绣出细致的图案。
    "Kéo sợi", // 纺纱
    "Se bông, gai và lông thành sợi đều.", // 把棉、麻和毛捻成均匀的纱线。
    "Gia công kim loại", // 金属加工
    "Nấu luyện, đúc và mài giũa đồ kim loại.", // 熔炼、浇铸和打磨金属器物。
    "Làm trang sức", // 首饰制作
    "Chế tác đồ trang sức tinh xảo từ vàng bạc và đá quý.", // 用金银和宝石做出精巧的饰物。
    "Nghề thủy tinh", // 玻璃工艺
    "Nấu chảy thủy tinh rồi tạo thành hạt, đồ đựng và đồ trang sức.", // 熔制玻璃，塑成珠子、器皿和饰物。
    "Rèn", // 锻造
    "Bên lò lửa và đe sắt, rèn sắt thành dao và nông cụ.", // 在炉火和铁砧间把铁打成刀具与农具。
    "Làm giấy", // 造纸
    "Xeo giấy từ vỏ cây, sợi gai vụn và tre.", // 用树皮、麻头和竹子抄造纸张。
    "Bồi tranh", // 装裱
    "Bồi tranh và thư pháp thành cuộn hay tập phẳng đẹp, bền lâu.", // 把书画托裱成平整耐久的卷轴或册页。
    "In ấn", // 印刷
    "In chữ và hình lên giấy bằng ván khắc.", // 用雕版把文字和图画印到纸上。
    "Nghề mộc", // 木工
    "Chặt, vót, cạo, đục gỗ để làm đồ dùng và khung nhà.", // 砍、削、刮、凿，把木料做成器具和构架。
    "Đóng thuyền", // 造船
    "Thiết kế và đóng những con thuyền chịu được sóng gió.", // 设计并建造经得起风浪的船只。
    "Chèo thuyền", // 划船
    "Chèo nhịp nhàng để thuyền đi vừa nhanh vừa vững.", // 协调用桨，让船又快又稳。
    "Dựng chỗ trú", // 野外搭建
    "Tận dụng vật liệu tại chỗ dựng nơi che mưa chắn gió.", // 就地取材搭起遮风挡雨的住处。
    "Tìm đường", // 辨路
    "Nhận ra đường đi nhờ dáng núi, dòng nước và bóng nắng.", // 凭山形、水流和日影认出道路。
    "Leo trèo", // 攀登
    "Lên xuống vách đá và dốc cao một cách an toàn.", // 在岩壁和陡坡上安全上下。
    "Bơi lội", // 游泳
    "Bơi bền sức và hiệu quả dưới nước.", // 在水中持久而有效地游动。
    "Xây cất", // 营造
    "Quy hoạch và dựng nhà cửa, tường thành và cung điện.", // 规划并建起房屋、城墙与殿堂。
    "Làm đường", // 道路施工
    "Xây những con đường phẳng, bền và thoát nước tốt.", // 修筑平整耐用、排水良好的道路。
    "Đi biển", // 航海
    "Lái thuyền đi xa, đương đầu với sóng gió và hải lưu.", // 驾船远行，应对风浪与海流。
    "Hoa tiêu", // 导航
    "Xác định hướng đi nhờ các vì sao, gió, hải lưu và những dụng cụ có trong tay.", // 凭星辰、风向、海流和手头的仪器定出航向。
    "Điều khiển ngựa xe", // 驾驭
    "Cưỡi ngựa, đánh xe, làm chủ tốc độ và phương hướng.", // 驾驶马匹和车辆，控制速度与方向。
    "Vẽ bản đồ", // 制图
    "Vẽ núi sông, đường sá và thành thị thành bản đồ chính xác.", // 把山川、道路和城镇准确画成地图。
    "Ca hát", // 歌唱
    "Cất giọng hát giai điệu vừa chuẩn vừa truyền cảm.", // 用嗓音准确而动人地唱出曲调。
    "Múa", // 舞蹈
    "Dùng cơ thể theo tiếng nhạc để bày tỏ cảm xúc và câu chuyện.", // 用身体随音乐表达情绪与故事。
    "Kể chuyện", // 讲故事
    "Kể một chuyện khiến ai nấy đều say sưa lắng nghe.", // 把一件事讲得引人入胜。
    "Bộ gõ", // 打击乐
    "Gõ lên gỗ, đá, xương hoặc mặt trống thành những nhịp điệu mạnh mẽ.", // 敲打木、石、骨或鼓面，奏出有力的节奏。
    "Hội họa", // 绘画
    "Dùng nét vẽ và màu sắc thể hiện những gì thấy và nghĩ.", // 用线条和颜色画出所见所想。
    "Thiết kế trang trí", // 装饰设计
    "Thiết kế hoa văn cho đồ vật, quần áo và nhà cửa.", // 为器物、衣物和房屋设计纹样。
    "Chơi nhạc cụ", // 乐器演奏
    "Chơi thành thạo một hay nhiều loại nhạc cụ.", // 熟练演奏一种或多种乐器。
    "Sáng tác nhạc", // 作曲
    "Viết nên những bản nhạc có bố cục chặt chẽ và mới mẻ.", // 写出有结构、有新意的乐曲。
    "Thơ ca", // 诗歌
    "Làm thơ bằng ngôn từ cô đọng, có vần điệu.", // 用凝练而有韵律的语言写诗。
    "Thư pháp", // 书法
    "Dùng bút viết nên những nét chữ có phong cách và có cốt cách.", // 用笔写出有风格、有筋骨的字。
    "Viết lách", // 写作
    "Viết ý tưởng thành bài văn hay câu chuyện mạch lạc.", // 把想法条理清楚地写成文章或故事。
    "Điều phối diễn viên và cảnh trí để đưa câu chuyện lên sân khấu.", // 调度演员和场面，把故事搬上舞台。
    "Dịch thuật", // 翻译
    "Chuyển ý nghĩa từ ngôn ngữ này sang ngôn ngữ khác một cách chính xác.", // 把一种语言的意思准确转成另一种语言。
    "Chăm sóc", // 照护
    "Lo liệu sinh hoạt hằng ngày cho người già, trẻ nhỏ và người bệnh.", // 照顾老人、孩子和病人的日常起居。
    "Điều dưỡng", // 护理
    "Băng bó vết thương, chăm người bệnh vượt qua đau ốm.", // 包扎伤口，看护病人度过病痛。
    "Sửa chữa", // 修补
    "Sửa lại quần áo rách, đồ dùng hỏng và nhà cửa xuống cấp.", // 修好破损的衣物、器具和房屋。
    "Dạy học", // 教学
    "Giảng giải rõ ràng kiến thức và tay nghề, truyền lại cho người khác.", // 把知识和手艺讲明白、教会别人。
    "Thương lượng", // 协商
    "Tìm ra cách mà cả hai bên bất đồng đều chấp nhận được.", // 在分歧中找到双方都能接受的办法。
    "Hòa giải", // 纠纷调解
    "Đứng giữa dàn xếp để hai bên tranh chấp làm lành.", // 居中调停，让争执的双方和解。
    "Quản lý vật tư", // 物资管理
    "Kiểm đếm, phân phát và bảo quản lương thực cùng vật tư.", // 清点、分配和保管粮食与物资。
    "Buôn bán", // 交易
    "So sánh giá trị hàng hóa và chốt được một vụ mua bán.", // 比较货物的价值，谈成一笔买卖。
    "Kho bãi", // 仓储
    "Sắp xếp kho để hàng hóa tránh ẩm, tránh mọt và lấy ra có thứ tự.", // 安排仓库，让货物防潮防虫、取用有序。
    "Ghi sổ, tính toán và đối chiếu thu chi.", // 记账、算账并核对收支。
    "Số học", // 算术
    "Thành thạo cộng trừ nhân chia và tính tỉ lệ.", // 熟练进行加减乘除和比例运算。
    "Hình học", // 几何
    "Tính diện tích, thể tích và góc.", // 计算面积、体积和角度。
    "Lịch pháp", // 历法
    "Tính toán tiết khí, tuần trăng và năm tháng.", // 推算节气、月相和年份。
    "Quan sát thiên văn", // 天文观测
    "Quan sát và ghi chép sự vận hành của mặt trời, mặt trăng và các vì sao.", // 观察并记录日月星辰的运行。
    "Chỉnh lý văn thư", // 文献整理
    "Hiệu đính, phân loại và lưu giữ sách vở, hồ sơ.", // 校勘、分类和保存书籍档案。
    "Nhận biết thảo dược", // 草药辨识
    "Hiểu tính vị và cách dùng của các loại thảo dược.", // 认识药草的性味与用法。
    "Thiết kế thí nghiệm", // 实验设计
    "Thiết kế những thí nghiệm lặp lại được để kiểm chứng ý tưởng.", // 设计可重复的实验来检验想法。
    "Đo lường", // 测量
    "Dùng dụng cụ đo chính xác độ dài, khối lượng và thời gian.", // 用仪器准确测定长度、重量和时间。
    "Sửa chữa máy móc", // 机械维修
    "Tháo lắp, tìm lỗi và sửa máy móc.", // 拆装、诊断并修好机器。
    "Nhiếp ảnh", // 摄影
    "Dùng máy ảnh bố cục, phơi sáng và tráng rửa ảnh.", // 用相机构图、曝光并冲洗照片。
    "Điều phối giao thông", // 交通调度
    "Sắp xếp lịch chạy và lộ trình cho xe cộ và tàu hỏa.", // 安排车辆和列车的班次与路线。
    "Sửa chữa điện", // 电路维修
    "Tìm và khắc phục sự cố của dây điện và đồ điện.", // 查找并排除电线和电器的故障。
    "Lái xe", // 驾驶
    "Lái ô tô an toàn trên mọi loại đường.", // 在各种路况下安全驾驶汽车。
    "Thu âm", // 录音
    "Ghi lại âm thanh rõ ràng và lưu giữ.", // 把声音清楚地录下并保存。
    "Dựng phim", // 剪辑
    "Cắt ghép phim nhựa hay băng hình thành một tác phẩm liền mạch.", // 把胶片或录像剪接成连贯的作品。
    "Bay", // 飞行
    "Lái máy bay cất cánh, bay hành trình và hạ cánh.", // 驾驶飞机起飞、巡航和降落。
    "Chẩn đoán hình ảnh", // 影像诊断
    "Nhận ra bệnh qua phim X-quang và ảnh chụp cản quang.", // 从透视和造影影像中看出病变。
    "Lập trình", // 编程
    "Dùng ngôn ngữ lập trình để máy tính làm việc.", // 用程序语言让计算机完成任务。
    "Phân tích dữ liệu", // 数据分析
    "Rút ra kết luận đáng tin cậy từ lượng dữ liệu lớn.", // 从大量数据里整理出可靠的结论。
    "Thiết kế điện tử", // 电子设计
    "Thiết kế bảng mạch và thiết bị điện tử.", // 设计电路板和电子装置。
    "Dựng mô hình 3D", // 建模
    "Dựng mô hình ba chiều trên máy tính.", // 在计算机里搭出立体模型。
    "Thiết kế trò chơi", // 游戏设计
    "Thiết kế luật chơi vừa thú vị vừa cân bằng.", // 设计有趣又平衡的游戏规则。
    "Chế tác đồ đá", // 石器制作
    "Ghè và tách đá thành dao, rìu và mũi tên.", // 敲打和压剥石料，做成刀、斧和箭头。
    "Chép sách", // 抄写
    "Chép lại văn thư và điển tịch chính xác từng nét một.", // 一笔一画准确誊写文书和典籍。
    "Lái thuyền buồm", // 帆船操控
    "Chỉnh cánh buồm để thuyền lướt theo chiều gió.", // 调整风帆，让船借风而行。
    "Làm giáp da", // 皮甲制作
    "Khâu nhiều lớp da thành bộ giáp hộ thân.", // 用多层皮革缝制护身的铠甲。
    "Bắn cung", // 弓术
    "Giương cung ngắm bắn trúng đích ở xa.", // 拉弓瞄准，远距离射中目标。
    "Đấu vật", // 摔跤
    "Dùng sức mạnh và kỹ thuật quật ngã đối thủ.", // 用力量和技巧把对手摔倒。
    "Võ thuật", // 武术
    "Môn võ truyền thống công thủ bằng tay chân và binh khí.", // 以拳脚和兵器攻防的传统功夫。
    "Sắp chữ", // 活字排版
    "Nhặt chữ rời và sắp thành bản in từ bản thảo.", // 拣字排版，把书稿排成印版。
    "Vận hành máy hơi nước", // 蒸汽机操作
    "Trông coi nồi hơi và xi lanh để máy hơi nước chạy êm.", // 照看锅炉和汽缸，让蒸汽机平稳运转。
    "Săn tin", // 新闻采访
    "Tìm nguồn tin, đặt câu hỏi đúng và kiểm chứng sự thật.", // 找到消息来源，问出并核实事实。
    "Thiết kế đồ họa", // 平面设计
    "Thiết kế áp phích và bố cục trang bằng chữ và hình.", // 用文字和图形设计海报与版面。
    "Diễn xuất điện ảnh", // 电影表演
    "Diễn tự nhiên, thuyết phục trước ống kính.", // 在镜头前自然可信地表演。
    "Quay phim", // 电影摄影
    "Tạo nên khuôn hình bằng ống kính, ánh sáng và chuyển động máy quay.", // 运用镜头、光线和运动拍出画面。
    "Sửa ô tô", // 汽车维修
    "Kiểm tra và sửa chữa động cơ, gầm xe ô tô.", // 检查和修理汽车的发动机与底盘。
    "Quản lý chuỗi cung ứng", // 供应链管理
    "Gắn kết chặt chẽ các khâu thu mua, sản xuất và vận chuyển.", // 让采购、生产和运输环环相扣。
    "Dẫn chương trình phát thanh", // 广播主持
    "Dùng giọng nói dẫn chương trình và giữ chân thính giả.", // 用声音主持节目、吸引听众。
    "Thiết kế công nghiệp", // 工业设计
    "Làm cho sản phẩm công nghiệp vừa dễ dùng vừa đẹp mắt.", // 让工业产品好用又好看。
    "Dẫn đường hàng không", // 飞行导航
    "Định vị và dẫn đường cho máy bay bằng thiết bị đo và vô tuyến.", // 用仪表和无线电为飞机定位导航。
    "Huấn luyện thể thao", // 运动训练
    "Lập và thực hiện giáo án tập luyện cho vận động viên.", // 为运动员制定并执行训练计划。
    "Bóng đá", // 足球
    "Tài giữ bóng, chuyền bóng và sút bóng.", // 控球、传球和射门的本领。
    "Quyền Anh", // 拳击
    "Thắng trận nhờ bộ pháp, đòn đấm và phòng thủ.", // 以步法、拳法和防守赢下拳赛。
    "Bóng rổ", // 篮球
    "Tài dẫn bóng, chuyền bóng và ném rổ.", // 运球、传球和投篮的本领。
    "Bóng bàn", // 乒乓球
    "Giành từng điểm nhờ độ xoáy, tốc độ và điểm rơi.", // 以旋转、速度和落点赢下每一分。
    "Quản lý chất lượng", // 质量管理
    "Giữ chất lượng sản phẩm ổn định nhờ tiêu chuẩn và kiểm định.", // 用标准和检验让产品质量稳定。
    "Tự động hóa", // 自动化
    "Cho máy móc tự vận hành theo chương trình định sẵn.", // 让机器按设定的程序自己运转。
    "Kiến trúc phần mềm", // 软件架构
    "Hoạch định cấu trúc và phân chia công việc cho phần mềm lớn.", // 规划大型软件的结构和分工。
    "Đồ họa máy tính", // 计算机图形
    "Tạo và xử lý hình ảnh bằng máy tính.", // 用计算机生成和处理图像。
    "Thiết kế chip", // 芯片设计
    "Thiết kế logic và sơ đồ bố trí của mạch tích hợp.", // 设计集成电路的逻辑与版图。
    "Âm thanh số", // 数字音频
    "Thu, biên tập và phối âm trên máy tính.", // 用计算机录制、编辑和混合声音。
    "Thiết kế sản phẩm", // 产品设计
    "Định hình và trau chuốt sản phẩm xuất phát từ nhu cầu người dùng.", // 从使用者的需要出发定义并打磨产品。
    "Nghiên cứu người dùng", // 用户研究
    "Quan sát và phỏng vấn người dùng để tìm ra nhu cầu thật sự.", // 观察和访谈使用者，找出真正的需要。
    "Phát triển web", // 网页开发
    "Xây dựng và duy trì trang web.", // 搭建和维护网站。
    "Quản trị mạng", // 网络管理
    "Cấu hình và duy trì mạng máy tính.", // 配置并维护计算机网络。
    "Vẽ kỹ thuật số", // 数字绘画
    "Vẽ tranh bằng bảng vẽ điện tử và phần mềm.", // 用数位板和软件作画。
    "An toàn thông tin", // 信息安全
    "Phát hiện lỗ hổng, bảo vệ hệ thống và dữ liệu.", // 发现漏洞，保护系统和数据。
    "Thiết kế tương tác", // 交互设计
    "Thiết kế thao tác mượt mà giữa con người và giao diện.", // 设计人与界面之间顺畅的操作。
    "Kỹ xảo số", // 数字特效
    "Làm kỹ xảo máy tính cho phim ảnh.", // 为影像制作计算机特效。
    "Thể thao điện tử", // 电子竞技
    "Thi đấu và giành chiến thắng trong các giải trò chơi điện tử.", // 在电子游戏比赛中竞技取胜。
    "Làm phim ngắn", // 短片制作
    "Quay và dựng những tác phẩm phim ngắn.", // 拍摄并剪辑短小的影像作品。
    "Vận hành cộng đồng mạng", // 网络运营
    "Lên kế hoạch nội dung và sự kiện để gây dựng cộng đồng trên mạng.", // 策划内容和活动，经营网上社区。
    "Trực quan hóa dữ liệu", // 数据可视化
    "Biến dữ liệu thành biểu đồ rõ ràng, dễ hiểu.", // 把数据画成清楚易懂的图表。
    "Phát triển ứng dụng di động", // 移动开发
    "Phát triển ứng dụng cho điện thoại.", // 为手机开发应用程序。
    "Điều khiển flycam", // 无人机操控
    "Điều khiển flycam bay ổn định và quay phim trên không.", // 操纵无人机稳定飞行和航拍。
    "Vận hành nền tảng đám mây", // 云平台运维
    "Triển khai và duy trì các dịch vụ đám mây.", // 部署和维护云端服务。
    "Sáng tạo video ngắn", // 短视频创作
    "Lên ý tưởng, quay và dựng video ngắn.", // 策划、拍摄并剪辑短视频。
    "Dẫn livestream", // 直播主持
    "Giao lưu với người xem trong buổi phát trực tiếp.", // 在网络直播中与观众互动。
    "Học máy", // 机器学习
    "Huấn luyện mô hình học ra quy luật từ dữ liệu.", // 训练模型从数据中学会规律。
    "Thực tế tăng cường", // 增强现实
    "Chồng hình ảnh ảo lên khung cảnh thật.", // 把虚拟画面叠加到真实场景中。
    "Lực nắm tay", // 握力
    "Bàn tay nắm chắc và giữ lực rất lâu.", // 手部抓握与持续发力特别强。
    "Giữ thăng bằng", // 平衡感
    "Đứng vững cả ở chỗ hẹp, chỗ cao hay khi chao đảo.", // 在窄处、高处和摇晃中也能站稳。
    "Chịu lạnh", // 耐寒
    "Giữ được thân nhiệt và hoạt động bình thường giữa giá rét.", // 在寒冷中仍能保持体温和行动。
    "Chịu khát", // 耐渴
    "Thiếu nước vẫn cầm cự được khá lâu.", // 缺水时也能坚持较长时间。
    "Mau lành", // 愈合力
    "Vết thương và mệt mỏi hồi phục nhanh hơn người thường.", // 伤口和疲劳恢复得比常人快。
    "Nhìn trong đêm", // 夜视
    "Nhìn rõ mọi vật ngay cả trong bóng tối mờ.", // 在昏暗中也能看清东西。
    "Thính tai", // 敏锐听力
    "Nghe được những âm thanh rất khẽ và rất xa.", // 能听见很轻、很远的声音。
    "Ném chuẩn", // 投掷准度
    "Ném vật gì cũng vừa xa vừa trúng.", // 投出的东西又远又准。
    "Sức bật", // 弹跳力
    "Bật cao, tiếp đất vững.", // 起跳高、落地稳。
    "Quen sông nước", // 水性
    "Sinh ra đã quen nước, ở dưới nước thoải mái tự nhiên.", // 天生亲水，在水里放松自如。
    "Chịu đau", // 耐痛
    "Vẫn giữ bình tĩnh khi phải chịu đau.", // 面对疼痛仍能保持镇定。
    "Tiêu hóa tốt", // 消化力
    "Ăn đồ thô, ngũ cốc thô vẫn tiêu hóa, hấp thu tốt.", // 粗食杂粮也能很好地消化吸收。
    "Tay vững", // 手稳
    "Đôi tay gần như không run khi làm việc tỉ mỉ.", // 做精细动作时双手几乎不抖。
    "Sung sức buổi sáng", // 晨间精力
    "Vừa thức dậy đã tràn đầy năng lượng.", // 一早醒来就精神饱满。
    "Tính nhẩm", // 心算
    "Không cần giấy bút vẫn tính ra kết quả thật nhanh.", // 不用纸笔就能快速算出结果。
    "Suy luận logic", // 逻辑推理
    "Suy luận từng bước ra kết luận chặt chẽ.", // 能一步步推出严密的结论。
    "Tư duy trừu tượng", // 抽象思维
    "Giỏi rút ra khái niệm từ những sự vật cụ thể.", // 善于从具体事物中提炼概念。
    "Khả năng loại suy", // 类比能力
    "Giỏi nhìn từ chuyện này mà hiểu ra lẽ của chuyện khác.", // 善于从一件事看出另一件事的道理。
    "Óc tò mò", // 好奇心
    "Gặp điều gì mới cũng muốn tìm hiểu cho ra lẽ.", // 对新事物总想弄个明白。
    "Trí nhớ làm việc", // 工作记忆
    "Cùng lúc ghi nhớ và xử lý được nhiều việc trong đầu.", // 能在脑中同时记住并处理好几件事。
    "Trí nhớ dài hạn", // 长期记忆
    "Điều đã học thì nhiều năm sau vẫn nhớ.", // 学过的东西多年不忘。
    "Nhớ mặt", // 面孔记忆
    "Gặp ai một lần là nhận ra.", // 见过一面的人就能认出来。
    "Nhớ tên", // 名字记忆
    "Nghe tên ai một lần là nhớ.", // 听过一次的名字就能记住。
    "Nhớ số", // 数字记忆
    "Dãy số dài nghe qua là nhớ.", // 长串数字过耳不忘。
    "Cảm nhận thời gian", // 时间感
    "Không cần nhìn đồng hồ vẫn đoán giờ chính xác.", // 不看钟表也能估准时间。
    "Ước lượng khoảng cách", // 估距
    "Nhìn bằng mắt đoán khoảng cách gần như không sai.", // 目测距离八九不离十。
    "Ước lượng cân nặng", // 估重
    "Nhấc tay lên là biết nặng nhẹ.", // 手一掂就知道轻重。
    "Dự đoán", // 预判
    "Nhìn ra từ sớm chiều hướng của sự việc.", // 能提前看出事情的走向。
    "Mưu lược", // 谋略
    "Giỏi trù tính, nghĩ trước được nhiều nước.", // 善于筹划，能想到几步之后。
    "Học theo quy luật", // 规律学习
    "Nhanh chóng nắm được quy luật từ những điều lặp lại.", // 很快从重复中摸出规律。
    "Cảm quan ngữ pháp", // 语法感
    "Trực giác nhạy bén về cấu trúc câu.", // 对句子的结构有敏锐的直觉。
    "Bắt chước giọng", // 口音模仿
    "Nhại giọng các vùng miền giống như đúc.", // 能惟妙惟肖地模仿各地口音。
    "Vốn từ", // 词汇量
    "Biết và dùng được rất nhiều từ ngữ.", // 认识和会用的词语特别多。
    "Trí tưởng tượng", // 想象力
    "Hình dung trong đầu những cảnh chưa từng thấy.", // 能在脑中构想出从未见过的景象。
    "Óc thẩm mỹ", // 审美力
    "Nhạy bén trong cảm nhận cái đẹp và sự hài hòa.", // 对美与和谐有敏锐的判断。
    "Nhớ màu sắc", // 色彩记忆
    "Màu đã thấy là nhớ chính xác.", // 见过的颜色能准确记住。
    "Nhớ hình dạng", // 形状记忆
    "Hình đã thấy là nhớ chính xác và vẽ lại được.", // 见过的形状能准确记住并画出来。
    "Trí nhớ không gian", // 空间记忆
    "Nơi nào đi qua một lần là nhớ được cách bố trí.", // 走过一次的地方就记得布局。
    "Phân biệt âm sắc", // 音色辨别
    "Phân biệt được âm sắc của các nhạc cụ và giọng hát.", // 能分辨不同乐器和嗓音的音色。
    "Cảm nhận hòa âm", // 和声感
    "Cảm nhận nhạy bén về hợp âm và sự phối hợp giữa các bè.", // 对和弦与声部的配合有敏锐的感觉。
    "Kiên nhẫn", // 耐心
    "Bình thản chờ đợi và làm đi làm lại.", // 能平静地等待和重复。
    "Nghị lực", // 毅力
    "Gặp thất bại vẫn kiên trì đến cùng.", // 遇到挫折也坚持到底。
    "Điềm tĩnh", // 冷静
    "Lúc nguy cấp vẫn bình tĩnh ứng phó.", // 危急时刻也能沉着应对。
    "Lòng can đảm", // 胆量
    "Dám đối mặt với hiểm nguy và điều chưa biết.", // 敢于面对危险和未知。
    "Lạc quan", // 乐观
    "Dù gặp nghịch cảnh vẫn thấy được hy vọng.", // 身处逆境也能看到希望。
    "Óc hài hước", // 幽默感
    "Giỏi tìm ra và tạo nên những điều thú vị.", // 善于发现和制造有趣之处。
    "Sự đồng cảm", // 同理心
    "Đặt mình vào vị trí người khác để thấu hiểu cảm xúc của họ.", // 能设身处地体会他人的感受。
    "Sức thuyết phục", // 说服力
    "Khiến người khác chấp nhận quan điểm của mình.", // 能让别人接受自己的看法。
    "Tài ăn nói", // 口才
    "Nói năng lưu loát, sinh động và mạch lạc.", // 说话流利生动、有条有理。
    "Khả năng lãnh đạo", // 领导力
    "Gắn kết mọi người và dẫn dắt họ tiến lên.", // 能凝聚众人并带领他们前进。
    "Tinh thần đồng đội", // 合作性
    "Giỏi phối hợp với người khác để hoàn thành việc.", // 善于与他人配合把事情做成。
    "Sức lan tỏa", // 感染力
    "Cảm xúc và nhiệt huyết lan sang cả những người xung quanh.", // 情绪和热情能感染身边的人。
    "Tính kỷ luật", // 自律
    "Tự giác làm theo kế hoạch.", // 能约束自己按计划行事。
    "Tính hiếu thắng", // 好胜心
    "Lúc nào cũng muốn làm tốt hơn người khác.", // 总想比别人做得更好。
    "Khả năng thích nghi", // 适应力
    "Đến môi trường mới là nhanh chóng quen ngay.", // 到了新环境很快就能适应。
    "Chịu áp lực", // 抗压力
    "Dưới sức ép nặng nề vẫn thể hiện bình thường.", // 在重压之下仍能正常发挥。
    "Cẩn thận", // 细心
    "Không để lọt một sai sót nhỏ nào.", // 不放过细小的差错。
    "Ngăn nắp", // 条理性
    "Làm việc gọn gàng, trước sau rõ ràng.", // 做事井井有条、先后分明。
    "Mong sức khỏe sớm hồi phục", // 希望身体早点好
    "Mong trận ốm này mau qua", // 希望病快点好起来
    "Chỉ mong đừng đau nữa", // 想不再疼了
    "Mong được xuống giường đi lại", // 希望能下床走路
    "Mong vết thương sớm lành", // 希望伤口早点长好
    "Mong có tiền mua thuốc", // 希望能买得起药
    "Mong người nhà ốm đau có tiền chạy chữa", // 希望家里人病了能有钱看
    "Muốn tìm được một thầy thuốc giỏi", // 想找个好大夫
    "Mong lúc ốm đau có người chăm sóc", // 希望病了有人照顾
    "Muốn mãi ở bên gia đình", // 想一直陪在家人身边
    "Mong cả nhà đừng phải chia lìa", // 希望一家人别分开
    "Muốn được ở bên người mình thương", // 想和心上人在一起
    "Mong người đi xa sớm trở về", // 希望出门的人早点回来
    "Mong cả nhà bình an", // 希望家里人都平平安安
    "Mong lũ trẻ lớn lên khỏe mạnh", // 希望孩子们健康长大
    "Mong cha mẹ luôn khỏe mạnh", // 希望爹娘身体硬朗
    "Mong nhà mình không bệnh tật tai ương", // 希望家里人没病没灾
    "Mong được sống lâu thêm chút nữa", // 希望能活得久一点
    "Muốn sống thêm vài năm", // 想多活几年
    "Mong sống được đến trăm tuổi", // 希望能活到一百岁
    "Muốn được thấy những ngày sau này", // 想看看以后的日子
    "Mong ngày nào cũng được ăn no", // 希望每天都能吃饱
    "Muốn được ăn một bữa có thịt", // 想吃一顿肉
    "Mong năm nay không mất mùa đói kém", // 希望今年不闹饥荒
    "Muốn được ăn một miếng bánh ngọt", // 想吃一块甜饼
    "Mong lúa gạo trong nhà đủ ăn đến đầu xuân", // 希望家里的粮够吃到开春
    "Mong có chỗ che mưa che nắng", // 希望有个遮风挡雨的地方
    "Muốn được ở trong căn nhà không dột", // 想住进不漏雨的屋子
    "Mong mùa đông này ấm hơn một chút", // 希望冬天能暖和一点
    "Muốn có một căn nhà của riêng mình", // 想有一间自己的房子
    "Mong tối nay tìm được chỗ ngủ", // 希望今晚能找到睡觉的地方
    "Muốn đi xem thế giới bên ngoài", // 想看看外面的世界
    "Muốn biết sau này sẽ ra sao", // 想知道以后会怎么样
    "Muốn đi thật xa để ngắm nhìn", // 想去远方看看
    "Mong một lần được thấy biển", // 希望能看到大海
    "Muốn biết bên kia núi có gì", // 想看看山外面有什么
    "Mong kiếm thêm được chút tiền", // 希望能多挣点钱
    "Muốn dành dụm được một khoản", // 想攒下一笔钱
    "Mong tiền công được tăng một chút", // 希望工钱能涨一点
    "Muốn không còn nợ nần ai nữa", // 想不再欠别人的钱
    "Muốn làm thạo công việc trong tay", // 想把手里的活做熟
    "Muốn học giỏi một nghề", // 想学好一门手艺
    "Mong tay nghề tinh thêm một chút", // 希望手艺能再精一点
    "Muốn làm một người thợ giỏi", // 想当个好工匠
    "Ước gì mình khỏe thêm một chút", // 希望自己力气再大一点
    "Muốn trở nên cường tráng hơn", // 想变得更强壮
    "Mong gánh nổi những việc nặng này", // 希望能扛得动这些活
    "Muốn không bị ai bắt nạt nữa", // 想不再被人欺负
    "Muốn về nhà", // 想回家
    "Mong được về quê nhìn lại một lần", // 希望能再回故乡看一眼
    "Muốn được ăn lại bữa cơm nhà", // 想再吃一口家里做的饭
    "Muốn trở về nơi mình ở hồi nhỏ", // 想回到小时候住的地方
    "Muốn học viết được tên mình", // 想学会写自己的名字
    "Muốn biết thêm vài chữ", // 想多认几个字
    "Muốn học thêm điều gì mới", // 想学点新东西
    "Mong có người dạy cho mình một nghề", // 希望能有人教我本事
    "Muốn cả nhà được tự hào về mình", // 想让家里人为我高兴
    "Mong mọi người coi trọng mình", // 希望大家能看得起我
    "Muốn được thầy khen", // 想得到师父的夸奖
    "Mong người đời nhớ đến tên mình", // 希望别人记住我的名字
    "Muốn sống những ngày yên ả", // 想安安静静地过日子
    "Mong được thanh tĩnh một chút", // 希望能清静一点
    "Muốn được nghỉ ngơi thật thỏa", // 想好好歇一歇
    "Mong không ai đến quấy rầy", // 希望没人来打扰
    "Muốn mau lớn thành người lớn", // 想快些长成大人
    "Mong mình mau cao lên", // 希望自己快点长高
    "Muốn làm việc như người lớn", // 想像大人一样干活
    "Muốn sớm được tự quyết định", // 想早点自己做主
    "Muốn nghe thêm một câu chuyện nữa", // 想再听一个故事
    "Muốn ra ngoài chơi", // 想出去玩
    "Mong mai trời không mưa", // 希望明天不下雨
    "Muốn có một món đồ chơi mới", // 想要一个新玩意儿
    "Mong được ăn no", // 希望能吃饱饭
    "Mong cả nhà đều được ăn no", // 希望家里人都能吃饱饭
    "Mong ngày mai cũng có cơm ăn", // 希望明天也有饭吃
    "Muốn được ăn một bữa cơm nóng tử tế", // 想好好吃一顿热饭
    "Mong kiếm được thật nhiều tiền", // 希望能赚大钱
    "Muốn dành dụm đủ tiền để gia đình sống khá hơn", // 想攒够钱，让家里人过得好一点
    "Mong không bao giờ túng thiếu nữa", // 希望手头别再缺钱
    "Muốn trả hết nợ", // 想还清欠的钱
    "Mong bệnh của mình sớm khỏi", // 希望自己的病能早点好
    "Mong khi ốm có tiền đi khám", // 希望生病时看得起病
    "Mong sức khỏe khá lên", // 希望身体能好起来
    "Mong lần sau ốm vẫn có tiền mua thuốc", // 希望下次生病也买得起药
    "Muốn mãi mãi ở bên người thương", // 想一直和爱人在一起
    "Mong cha mẹ sống lâu trăm tuổi", // 希望父母长命百岁
    "Mong các con đừng ra đi trước mình", // 希望孩子别死在我前面
    "Ước gì mình được trường sinh bất lão", // 希望自己能长生不老
    "Mong gia đình luôn bình an", // 希望家人一直平安
    "Muốn chơi thêm một lúc nữa rồi mới về", // 想再玩一会儿才回家
    "Muốn mau lớn", // 想快点长大
    "Mong mai lại được chơi với bạn bè", // 希望明天还能和朋友一起玩
    "Mong lớn lên không còn bị ai quản nữa", // 希望长大以后不用再被人管着
    "Muốn cưỡi con ngựa chạy nhanh nhất", // 想骑一匹跑得最快的马
    "Mong thầy đừng bắt học thuộc nhiều sách như thế nữa", // 希望老师别再让我背那么多书
    "Muốn biết ngày nào phụ vương cũng bàn bạc gì với các đại thần", // 想知道父亲每天和大臣们在商量什么
    "Mong những người bên cạnh đều nói thật với mình", // 希望身边的人跟我说的都是真话
    "Muốn sớm chứng tỏ mình gánh vác nổi trọng trách này", // 想早点证明自己担得起这副担子
    "Mong chuyến tuần du lần này suôn sẻ", // 希望这次出巡一路顺利
    "Muốn tìm được vài người giúp sức thật sự tin cậy", // 想找几个真正信得过的帮手
    "Mong năm nay khắp nơi không gặp thiên tai", // 希望今年各地都不闹灾
    "Muốn lấp đầy lại quốc khố trống rỗng", // 想把空了的国库重新填满
    "Mong biên cương yên ổn được vài năm", // 希望边境能安稳几年
    "Muốn mở một con đường lớn nối liền nam bắc", // 想修一条贯通南北的大路
    "Mong đêm được ngủ trọn giấc, đừng bị tin cấp báo đánh thức nữa", // 希望晚上能睡个整觉，别再被急报叫醒
    "Mong con cháu đừng vì ngai vàng mà trở mặt với nhau", // 希望儿孙们别为了这把椅子反目
    "Mong hậu thế nhớ đến những việc mình làm đúng", // 希望后人记住的是我做对的那些事
    "Muốn lo liệu chu toàn chuyện kế vị trước khi ra đi", // 想在走之前把继承的事安排妥当
    "Mong gắng gượng thêm vài năm, để thấy việc ấy thành", // 希望能再多撑几年，看到那件事办成
    "Muốn làm một anh hùng cưỡi ngựa ra trận", // 想当一个骑马打仗的大英雄
    "Muốn học bắn cung, phát nào cũng trúng hồng tâm", // 想学会射箭，一箭就射中靶心
    "Muốn lũ trẻ trong làng đều nghe mình chỉ huy", // 想让村里的孩子都听我指挥
    "Mong có người dạy cho mình đao pháp thực thụ", // 希望有人教我真正的刀法
    "Mong lần đầu ra trận được sống sót trở về", // 希望第一次上阵能活着回来
    "Muốn rèn được một đội quân nghe hiệu lệnh", // 想带出一支听号令的队伍
    "Mong sớm lập được chiến công", // 希望早点立下战功
    "Muốn binh lính dưới trướng đều phục mình", // 想让手下的兵都服我
    "Mong trận này bớt người phải chết", // 希望这一仗少死些人
    "Mong lương thảo đến kịp thời", // 希望粮草能按时送到
    "Muốn đánh xong trận này là cho binh lính về nhà", // 想打完这一仗就让士兵们回家
    "Mong triều đình đừng nghi ngờ mình nữa", // 希望后方别再对我起疑心
    "Muốn ghi lại kinh nghiệm chinh chiến để lại cho đời sau", // 想把打仗的经验写下来留给后人
    "Mong không bao giờ phải ra chiến trường nữa", // 希望再也不用上战场
    "Muốn đi thăm những huynh đệ đã tử trận năm xưa", // 想去看看当年战死的兄弟们
    "Mong về quê rồi được cày cấy vài mẫu ruộng", // 希望回乡以后能种几亩地
    "Mong thi đỗ thứ hạng cao cho gia đình vui lòng", // 希望能考个好名次让家里高兴
    "Muốn đọc hết mọi cuốn sách trong nhà", // 想读完家里所有的书
    "Muốn ăn nói thành văn như thầy", // 想像先生那样出口成章
    "Mong kỳ thi này được đỗ", // 希望这次考试能中
    "Muốn gặp được một bề trên biết trọng dụng mình", // 想遇到一位赏识我的上司
    "Mong việc quan đầu tiên không xảy ra sai sót", // 希望第一次办的差事别出错
    "Muốn làm được vài việc thiết thực cho người quê nhà", // 想替家乡的人办几件实事
    "Mong bản tấu này được chấp thuận", // 希望这份奏章能被采纳
    "Mong sổ sách được sắp xếp rành mạch", // 希望能把账目理得清清楚楚
    "Mong đừng bị cuốn vào tranh đấu trong triều", // 希望别卷进朝中的争斗
    "Muốn đưa phép mới này vào thực thi", // 想把这项新法推行下去
    "Mong sau khi từ quan được về quê an hưởng tuổi già", // 希望辞官以后能回乡安度晚年
    "Muốn chép những điều thấy nghe cả đời thành sách", // 想把一生的见闻整理成书
    "Mong người kế nhiệm đừng làm hỏng việc", // 希望接任的人别把事情办坏了
    "Muốn biết người chết rồi sẽ đi về đâu", // 想知道人死了以后会去哪里
    "Mong lòng được bình lặng như thầy", // 希望能像师父一样心里平静
    "Muốn hiểu thấu những câu khó trong kinh sách", // 想弄懂经书上那些难懂的话
    "Mong tìm được một bậc thầy chân chính", // 希望能找到一位真正的老师
    "Muốn đi khắp nơi để cầu học", // 想走遍各地去求教
    "Mong khi tu tập lòng không còn rối loạn", // 希望修行时心不再乱
    "Muốn giúp những người không đủ cơm ăn", // 想帮那些吃不饱饭的人
    "Mong nhiều người hơn được nghe những đạo lý này", // 希望更多的人能听到这些道理
    "Muốn dựng một nơi cưu mang người nghèo khó", // 想建一处能收留穷人的地方
    "Mong các đệ tử sống hòa thuận với nhau", // 希望弟子们能彼此和睦
    "Mong chuyến đi xa truyền đạo lần này bình an", // 希望这次远行传道一路平安
    "Mong các đệ tử truyền lại được đạo lý này", // 希望弟子们能把道理传下去
    "Muốn dành những ngày cuối đời tu tập trong yên tĩnh", // 想在最后的日子里安静地修行
    "Mong thế gian bớt đi tranh chấp", // 希望世上少一些争斗
    "Muốn tháo chiếc đồng hồ trong nhà ra xem", // 想把家里的钟拆开看看
    "Muốn biết vì sao các vì sao không rơi xuống", // 想知道星星为什么不会掉下来
    "Muốn hiểu xem côn trùng bay lên bằng cách nào", // 想弄明白虫子是怎么飞起来的
    "Muốn đếm cho hết trên trời có bao nhiêu ngôi sao", // 想数清楚天上有多少颗星星
    "Mong có một phòng thí nghiệm nhỏ của riêng mình", // 希望能有一间自己的小实验室
    "Mong ngày mai quan sát trời quang", // 希望明天观测是个晴天
    "Mong thí nghiệm này thành công", // 希望这个实验能成功
    "Muốn đọc hết mọi cuốn sách quan trọng trong ngành", // 想读遍这一行所有要紧的书
    "Mong kinh phí nghiên cứu được duyệt", // 希望研究的钱能批下来
    "Mong giả thuyết này được chứng minh", // 希望这个猜想能被证明
    "Muốn sắp xếp lại cho tử tế số liệu ghi chép bao năm nay", // 想把这些年记下的数据好好整理一遍
    "Mong đồng nghiệp chịu xem xét nghiêm túc kết luận của mình", // 希望同行能认真看看我的结论
    "Mong người sau tiếp tục nghiên cứu vấn đề này", // 希望后人能接着把这个问题做下去
    "Muốn viết những phát hiện cả đời thành một cuốn sách", // 想把一生的发现写成一本书
    "Mong người trẻ bớt đi những đường vòng mình từng đi", // 希望年轻人少走我走过的弯路
    "Muốn biết thế giới từ đâu mà có", // 想知道世界是从哪里来的
    "Muốn hỏi cho ra vì sao người lớn cứ bảo phải ngoan ngoãn nghe lời", // 想问清楚大人为什么总说要听话
    "Muốn hiểu thế nào mới là người tốt", // 想弄明白什么样的人才算好人
    "Mong gặp được một người thầy chịu tranh luận với mình", // 希望能遇到一位肯和我辩论的老师
    "Muốn nghĩ thấu từng câu hỏi trong lòng", // 想把心里的疑问一个个想明白
    "Mong có người chịu lắng nghe suy nghĩ của mình", // 希望我的想法有人愿意听
    "Mong học trò biết tự mình suy nghĩ", // 希望学生们能学会自己思考
    "Muốn viết những đạo lý này thành một cuốn sách", // 想把这些道理写成一本书
    "Mong kẻ cầm quyền chịu nghe lọt một lời khuyên", // 希望当权的人能听进一句劝
    "Mong người đời sau nghĩ thấu đáo hơn mình", // 希望后人能比我想得更明白
    "Muốn để lại cho học trò những câu hỏi mình chưa nghĩ thông", // 想把没想通的问题留给学生们
    "Mong bình thản đón nhận những ngày cuối đời", // 希望能平静地面对最后的日子
    "Muốn vẽ lại mọi thứ mình nhìn thấy", // 想把看到的东西都画下来
    "Ước gì có giấy và màu dùng mãi không hết", // 希望有用不完的纸和颜料
    "Muốn vẽ cho mẹ một bức chân dung", // 想给娘画一张像
    "Mong vẽ ra được sắc màu trong lòng mình", // 希望能画出心里那种颜色
    "Mong được theo học một người thầy giỏi", // 希望能拜到一位好老师
    "Muốn tận mắt xem bút tích thật của các bậc thầy", // 想去看看大师们的真迹
    "Mong tác phẩm đầu tay được người ta để mắt tới", // 希望第一件作品能被人看中
    "Mong tác phẩm này hoàn thành đúng hạn", // 希望这件作品能按时完成
    "Mong có người chịu bỏ tiền đặt mình làm một tác phẩm lớn", // 希望有人肯出钱请我做一件大作品
    "Muốn thử một lối vẽ chưa ai từng dùng", // 想试一种谁都没用过的画法
    "Mong tác phẩm được bày ở nơi nhiều người thấy hơn", // 希望作品能放在更多人看得见的地方
    "Muốn làm thêm một tác phẩm nữa khi tay còn vững", // 想趁手还稳的时候再完成一件作品
    "Mong học trò vẽ ra được phong cách của riêng mình", // 希望学生们能画出自己的样子
    "Mong tác phẩm của mình lưu lại được lâu", // 希望我的作品能留得久一些
    "Muốn ngày nào cũng được luyện đàn", // 想每天都能练琴
    "Muốn học hết mọi bài người lớn hát", // 想学会大人唱的所有曲子
    "Ước gì ngón tay dài thêm một chút", // 希望手指能再长一点
    "Mong hôm lên sân khấu giọng đừng trục trặc", // 希望嗓子在登台那天别出毛病
    "Mong lần đầu lên sân khấu không mắc lỗi", // 希望第一次登台别出错
    "Muốn viết một bài hát ai cũng biết hát", // 想写出一首大家都会唱的曲子
    "Mong buổi diễn lần này kín chỗ", // 希望这次演出座无虚席
    "Muốn viết một bản nhạc khiến người ta nhớ suốt đời", // 想写出一首让人记一辈子的曲子
    "Mong những người cùng diễn tấu đều hợp ý nhau", // 希望一起演奏的人都能合得来
    "Muốn đưa làn điệu quê nhà vào bản nhạc mới", // 想把家乡的调子写进新曲子里
    "Muốn viết nốt những bản nhạc còn dang dở", // 想把没写完的曲子写完
    "Mong được lên sân khấu thêm một lần nữa", // 希望还能再登一次台
    "Mong học trò tiếp tục biểu diễn những bản nhạc này", // 希望学生们能把这些曲子演下去
    "Muốn chép lại mọi câu chuyện mình từng nghe", // 想把听来的故事都写下来
    "Muốn đọc hết mọi cuốn sách trong thị trấn", // 想读完镇上所有的书
    "Mong mấy câu chuyện nhỏ mình viết được thầy khen", // 希望写的小故事能被先生夸
    "Mong cuốn sách đầu tay được xuất bản", // 希望第一本书能出版
    "Mong bản thảo lần này đừng bị trả lại", // 希望这次稿子别被退回来
    "Muốn viết một cuốn sách khiến người đọc thức trắng đêm", // 想写出一本让人读了睡不着的书
    "Mong viết xong bộ sách này đúng hạn", // 希望这部书能按时写完
    "Mong độc giả hiểu được điều mình thật sự muốn nói", // 希望读者能懂我真正想说的话
    "Muốn đổi sang một nơi khác để yên tâm viết", // 想换一个地方安心写作
    "Mong các nhân vật trong sách sống động như thật", // 希望书里的人物能活起来
    "Muốn viết xong cuốn sách cuối cùng trước khi ra đi", // 想在走之前把最后一本书写完
    "Mong người đời sau vẫn muốn đọc sách của mình", // 希望后人还愿意读我的书
    "Muốn viết những trải nghiệm cả đời thành hồi ký", // 想把一辈子的经历写成回忆录
    "Muốn chạy nhanh hơn tất cả mọi người", // 想跑得比所有人都快
    "Mong ngày nào cũng được ra sân tập một lúc", // 希望每天都能去场上练一会儿
    "Muốn giỏi như những nhà vô địch", // 想像那些冠军一样厉害
    "Mong được huấn luyện viên chọn", // 希望能被教练选中
    "Mong lần thi đấu này giành chức vô địch", // 希望这次比赛能拿冠军
    "Mong chấn thương đừng tìm đến mình", // 希望伤病别找上我
    "Muốn sớm được vào đội tuyển quốc gia", // 想早点入选国家队
    "Mong cơ thể trụ thêm được vài mùa giải", // 希望身体能再多撑几个赛季
    "Muốn phá kỷ lục cá nhân của chính mình", // 想打破自己的最好成绩
    "Mong đồng đội ai cũng phát huy hết phong độ", // 希望队友们都能发挥出水平
    "Muốn truyền lại bản lĩnh cho lớp trẻ", // 想把本事教给年轻人
    "Mong được trở lại sân xem thêm một trận đấu", // 希望能回到赛场再看一场比赛
    "Mong đầu gối đừng đau nữa", // 希望膝盖别再疼了
    "Muốn một lần đóng vai chính trên sân khấu", // 想在台上演一回主角
    "Muốn học cách nhại giọng nói của từng người", // 想学会模仿每个人说话的样子
    "Mong người lớn dẫn mình đi xem kịch", // 希望大人带我去看戏
    "Mong lần thử vai này mình được chọn", // 希望这次试镜能被选上
    "Muốn đóng một người hoàn toàn khác mình", // 想演一个跟我完全不一样的人
    "Mong không quên một câu thoại nào", // 希望台词一句都别忘
    "Mong vở diễn này làm khán giả vừa khóc vừa cười", // 希望这部戏能让观众又哭又笑
    "Muốn tìm được một vai thật sự có sức nặng", // 想找一个真正有分量的角色
    "Mong người ta đừng chỉ nhớ đến mình qua một vai diễn", // 希望别被人只记住一个角色
    "Mong buổi diễn lần này suôn sẻ đến lúc hạ màn", // 希望这次演出能顺利谢幕
    "Muốn diễn lại một lần nữa vai diễn thời trẻ", // 想再演一次年轻时演过的那个角色
    "Mong diễn viên trẻ bớt phải chịu khổ", // 希望年轻演员能少吃些苦
    "Mong khán giả vẫn còn nhớ đến mình", // 希望观众还记得我
    "Muốn biết bên kia biển có gì", // 想知道海的那边是什么
    "Muốn leo lên ngọn núi cao nhất ngắm nhìn", // 想爬上最高的那座山看看
    "Muốn theo thuyền lớn ra khơi", // 想跟着大船出海
    "Mong gom đủ tiền và người để lên đường", // 希望能凑齐出发的钱和人手
    "Muốn đến những nơi trên bản đồ còn để trống", // 想去地图上还没画出来的地方
    "Mong suốt chặng đường này không lạc hướng", // 希望这一路别迷了方向
    "Mong lương thực cầm cự được đến chặng dừng chân kế tiếp", // 希望补给能撑到下一个落脚点
    "Mong mọi người cùng đi đều sống sót trở về", // 希望同行的人都能活着回去
    "Muốn vẽ hết những gì thấy dọc đường vào bản đồ", // 想把沿路看到的都画进地图里
    "Mong lần này đi xa hơn lần trước", // 希望这次能比上次走得更远
    "Muốn kể cho lớp trẻ nghe những con đường mình đã đi cả đời", // 想把这一生走过的路讲给年轻人听
    "Mong người đi sau tiến xa hơn mình", // 希望后来的人能走得比我更远
    "Muốn lên đường thêm một lần nữa", // 想再出发一次
    "Muốn buôn bán nhỏ kiếm chút tiền tiêu vặt", // 想做个小买卖赚点零花钱
    "Muốn biết đồ bày trong tủ kính ngoài phố từ đâu mà đến", // 想知道街上橱窗里的东西都是从哪儿来的
    "Muốn đi buôn xa như cậu", // 想像舅舅那样出门做生意
    "Mong gom đủ vốn để khởi nghiệp", // 希望能凑到起步的钱
    "Muốn tìm được một người hùn vốn đáng tin cậy", // 想找一个靠得住的合伙人
    "Mong chuyến làm ăn đầu tiên không lỗ vốn", // 希望第一笔生意别赔本
    "Mong thương vụ lớn này thành công", // 希望这笔大买卖能谈成
    "Mong công ty trụ vững qua năm nay", // 希望公司能撑过这一年
    "Mong sổ sách có lãi", // 希望账面上能见到盈余
    "Muốn người làm cho mình ai cũng sống khá hơn một chút", // 想让手下的人都过得好一点
    "Mong con cái giữ được cơ nghiệp này", // 希望儿女能把这份产业守住
    "Muốn ghi lại kinh nghiệm buôn bán cả đời", // 想把一辈子做生意的经验写下来
    "Muốn bỏ ra một phần tiền để mở trường học", // 想拿出一部分钱来办学堂
    "Muốn ra ngoài kia xem thử", // 想去外面看看
    "Mong cha mẹ đừng cãi nhau hoài", // 希望爹娘别总是吵架
    "Muốn làm một việc mình thật sự muốn làm", // 想做一件自己真正想做的事
    "Mong gặp được người hiểu mình", // 希望能遇到懂我的人
    "Muốn rời nhà ra ngoài lập nghiệp", // 想离开家出去闯一闯
    "Mong gia đình không phải lo lắng cho mình nữa", // 希望家里人不用再为我担心
    "Muốn làm cho xong việc đang dở", // 想把手上这件事做完
    "Mong việc mình làm giúp được người khác", // 希望自己做的事能帮到别人
    "Mong người đời đừng quên những chuyện đã xảy ra năm ấy", // 希望人们别忘了那些年发生的事
    "Muốn trở về thăm nơi mình sinh ra", // 想回到出生的地方看一看
    "Mong con cái sống tốt hơn mình", // 希望孩子们过得比我好
    "Muốn ngồi mãi trong rạp chiếu phim không ra", // 想一直坐在电影院里不出来
    "Muốn lấy máy ảnh trong nhà chụp vài thứ", // 想拿家里的相机拍点东西
    "Muốn kể cho mọi người nghe những giấc mơ của mình", // 想把做过的梦讲给所有人听
    "Mong làm được bộ phim đầu tiên của riêng mình", // 希望能拍出第一部自己的片子
    "Mong kịch bản tìm được người đầu tư", // 希望剧本能找到人投资
    "Muốn vào một xưởng phim thực thụ để học nghề", // 想进一家真正的片场学本事
    "Mong bộ phim này quay xong đúng tiến độ", // 希望这部片子能按时拍完
    "Mong các diễn viên đều nhập vai được", // 希望演员们都能找到感觉
    "Muốn làm một bộ phim nói lên sự thật", // 想拍一部说真话的电影
    "Mong khi duyệt phim đừng bị cắt quá nhiều", // 希望审片时别被剪掉太多
    "Muốn làm thêm một bộ phim thật sự của riêng mình", // 想再拍一部真正属于自己的电影
    "Mong các đạo diễn trẻ làm được những phim mình không làm được", // 希望年轻导演能拍出我拍不出的东西
    "Mong phim cũ vẫn có người muốn xem", // 希望老片子还有人愿意看
    "Muốn đưa tay nghề chạm khắc vào tranh vẽ", // 想把雕花的手艺用到画上
    "Muốn tìm một cuốn họa phổ để học theo", // 想找一本画谱照着学
    "Mong có thể sống bằng nghề vẽ", // 希望能靠画画养活自己
  ],
  pats: {
    "lv": "Cấp $1",
    "lvSplash": "Cấp $1",
    "pts": "$1 điểm",
    "cards": "$1 thẻ",
    "times": "×$1",
    "countX": "×$1",
    "birthplace": "Sinh tại $1",
    "bornDBC": "Sinh ngày $3 tháng $2 năm $1 TCN",
    "bornD": "Sinh ngày $3 tháng $2 năm $1",
    "yearAD": "năm $1",
    "yearsM": " năm $1 th",
    "quote": "“$1”",
    "rankOf": "Hạng $1 / $2 người",
    "rankN": "Hạng $1",
    "peopleN": "$1 người",
    "beyond": "Vượt qua $1% nhân loại.",
    "tooEarly": "$1 phải đến khoảng $2 mới xuất hiện.",
    "bornBC": "Sinh năm $1 TCN",
    "bornMBC": "Sinh tháng $2 năm $1 TCN",
    "bornM": "Sinh tháng $2 năm $1",
    "born": "Sinh năm $1",
    "yearBC": "năm $1 TCN",
    "year": "năm $1",
    "ageY": "$1 tuổi",
    "ageYM": "$1 tuổi $2 tháng",
    "ageM": "$1 tháng",
    "yearsMonths": " tuổi $1 th",
    "collected": "Đã sưu tầm $1 thẻ · $2 thẻ yêu thích",
    "rankAria": "$1 $2, xem hạng của thẻ",
    "collectedOf": "$1 / $2 thẻ · $3 thẻ yêu thích",
    "shelfReset": "Kệ hàng làm mới sau",
    "goldLv": "Miễn phí từ cấp\u00a0$1",
    "opened": "Đã mở $1 gói",
    "exporting": "Đang xuất thẻ $1 / $2",
    "reading": "Đang đọc thẻ $1 / $2",
    "checking": "Đang kiểm tra thẻ $1 / $2",
    "progressNow": "Tiến trình hiện tại: $1 thẻ, đã mở $2 gói, cấp $3",
    "progressFile": "Tiến trình trong tệp: $1 thẻ, đã mở $2 gói, cấp $3",
    "g_open": "Mở $1 gói",
    "g_cards": "Sở hữu $1 thẻ",
    "g_level": "Đạt cấp $1",
    "g_tier": "Sở hữu $1 thẻ $2",
    "g_rainbow": "Sưu tầm đủ $1 độ hiếm",
    "g_places": "Sưu tầm người từ $1 vùng đất",
    "g_home": "Sưu tầm $1 người cùng một vùng đất",
    "g_eras": "Sưu tầm $1 người ở mỗi thời đại, đủ cả năm thời đại",
    "g_old": "Sưu tầm $1 người sinh trước năm 5000 TCN",
    "g_now": "Sưu tầm $1 người sinh sau năm 1950",
    "g_roles": "Sưu tầm $1 nghề nghiệp",
    "g_elders": "Sưu tầm $1 người sống quá 80 tuổi",
    "g_century": "Sưu tầm $1 người sống quá 100 tuổi",
    "g_babies": "Sưu tầm $1 người chưa đầy 1 tuổi",
    "g_talents": "Sưu tầm $1 tài năng khác nhau",
    "g_gifted": "Sở hữu $1 thẻ có từ 3 tài năng trở lên",
    "g_genius": "Sở hữu $1 tài năng từ bậc SSR trở lên",
    "g_peak": "Sở hữu $1 thẻ có một chỉ số đạt bậc SSR",
    "g_hex": "Sở hữu $1 thẻ có cả sáu chỉ số từ 60 trở lên",
    "g_attr": "Sở hữu $1 thẻ có $2 đạt bậc R",
    "g_kinds": "Mở $1 loại gói",
    "g_ten": "Mở $1 gói 10 thẻ",
    "g_gold": "Mở $1 Gói vàng",
    "g_blue": "Mở $1 gói loại hiếm",
    "g_twin": "Ra từ 2 SR trở lên trong một gói $1 lần",
    "g_hot": "Ra R trở lên $1 gói liên tiếp",
    "g_dry": "Chỉ ra N $1 gói liên tiếp",
    "g_night": "Mở $1 gói trong khoảng 0–5 giờ sáng",
    "g_dawn": "Mở $1 gói trong khoảng 5–8 giờ sáng",
    "g_streak": "Mở gói $1 ngày liên tiếp",
    "g_market": "Nhận $1 gói ở Chợ",
    "g_refresh": "Làm mới kệ hàng $1 lần",
    "g_past": "Nhớ lại $1 kiếp trước",
    "g_namesake": "Tìm được $1 người trùng tên",
    "g_fav": "Yêu thích $1 thẻ",
    "g_shares": "Chia sẻ thẻ $1 lần",
    "g_gifts": "Nhận $1 phần quà",
    "g_total": "Đạt $1 cúp",
    "expGain": "$1 EXP+$2",
    "pastOf": "Kiếp trước của $1 là:",
    "packN": "$1 · $2 thẻ",
    "rarePack": "Gói $1 hiếm",
    "pack": "Gói $1"
  },
  topOf: "Top 1 trong {n} người",
  attrAria: {"text":"{name}, {score} điểm{tier}, vượt qua {percent}% nhân loại, xem bảng xếp hạng","tier":", bậc {tier}"},
  wishMap: [
    "Mong {} sớm khỏi hẳn, để còn {}", // 希望身上的{}早点过去，能{}
    "cơn ho/cơn sốt cao/chứng đau lưng/cơn đau đầu/vết thương ở chân/chứng tức ngực/cơn đau răng/trận cảm lạnh/cơn sốt rét/cơn đau bụng/đám phát ban/chứng đau khớp/vết cước/cơn hen/bệnh kiết lỵ/vết bỏng", // 咳嗽/高烧/腰疼/头疼/腿伤/胸闷/牙疼/风寒/疟疾/肚子疼/疹子/关节疼/冻疮/气喘/痢疾/烫伤
    "ra cửa ngồi sưởi nắng một lúc/tự mình đi làm/ăn hết một bát cơm đầy/bế con một cái/trò chuyện với người nhà/ra ngoài đi dạo/ngủ một giấc yên lành/tự múc nước rửa mặt/ra bờ sông ngắm cảnh/làm lụng như thường/ngồi ăn cơm cùng mọi người/đỡ đần việc nhà/đi lại không cần người dìu/đi thăm bạn cũ/hát thêm vài câu/ngồi hóng mát dưới bóng cây", // 走到门口晒会儿太阳/自己出门干活/吃下一整碗饭/抱一抱孩子/陪家里人说说话/出去走一走/安安稳稳睡一觉/自己打水洗脸/去河边看看/照常干活/跟大家坐在一起吃饭/帮家里做点事/不用人扶着走路/去看看老朋友/再唱几句歌/坐在树荫下乘凉
    "Mong {} đừng cản mình {} nữa", // 希望{}别再耽误我{}
    "ngủ một mạch tới sáng/làm việc/trông con/đi xa/làm việc tay chân/lên đường cùng mọi người/ăn Tết/giúp việc nhà", // 一觉睡到天亮/干活/照看孩子/出远门/做手上的活计/跟大家一起上路/过节/帮家里的忙
    "Ước gì một sáng nào đó thức dậy, {} đã đỡ hơn, để mình có thể {}", // 但愿哪天醒来，{}已经轻一些，我就能{}
    "đứng dậy đi lại/tự bưng bát ăn cơm/ra ngoài làm việc/ôm người nhà thật chặt/ngồi dậy trò chuyện/giúp gia đình bớt lo", // 起来走一走/自己端碗吃饭/出门干活/好好抱抱家里人/坐起来说说话/让家里人少操点心
    "Mong khi {}, {} cũng đủ cho một lần đi khám", // 希望{}的时候，{}也够看一次病
    "con bị sốt/cha mẹ ngã bệnh/trong nhà có người ốm/người già trở bệnh/chính mình đổ bệnh/con bị phát ban/con bị ngã đau/trời lạnh nhiễm cảm/có dịch bệnh/làm việc bị thương", // 孩子发烧/爹娘病倒/家里有人生病/老人犯病/我自己病倒/孩子出疹子/孩子摔伤/天冷染上风寒/闹瘟疫/干活受了伤
    "số tiền trong tay/tiền dành dụm của nhà/chút tiền để dành/tiền công tháng này/tiền bán lúa/tiền mang theo người/tiền cất đáy rương/tiền đi vay", // 手里的钱/家里的积蓄/攒下的那点钱/这个月的工钱/卖粮的钱/身上带的钱/压箱底的钱/借来的钱
    "Muốn tìm cho {} một thầy thuốc đáng tin, {}", // 想给{}找个靠得住的大夫，{}
    "cha/mẹ/con/bạn đời/bà/ông/đứa em gái đang ốm/người già trong nhà", // 爹/娘/孩子/老伴/奶奶/爷爷/生病的妹妹/家里的老人
    "tốn bao nhiêu tiền cũng được/dù phải đi đường xa/để khỏi phải đi cầu cạnh khắp nơi/để không bị lừa mất tiền nữa/để người bệnh bớt khổ/để sau này có người trông cậy/khám một lần là khỏi/tiền thì mình sẽ dành dụm dần", // 花多少钱都行/哪怕要走很远的路/不用再到处求人/别再被人骗了钱/让病人少受点罪/以后有个照应/看一次就能看好/钱我慢慢攒
    "Mong {} mau khỏi để mình được {}", // 希望{}赶紧好，好让我{}
    "cơn ho/cơn sốt/cơn đau bụng/đầu gối bị trầy/cơn đau họng/đám mẩn ngứa/cơn đau răng/cái chân bị trẹo/trận ốm này/bệnh đau mắt đỏ", // 咳嗽/发烧/肚子疼/摔破的膝盖/嗓子疼/身上的疹子/牙疼/扭伤的脚/这场病/红眼病
    "ra ngoài chơi/chơi trốn tìm với các bạn/ra bờ sông bắt cá/trèo cây/chạy nhanh hơn tất cả mọi người/theo người lớn ra ngoài/giúp việc nhà/đi xem hội/ăn đồ ngon/khỏi phải uống thuốc đắng nữa/ngủ một giấc ngon/vào rừng nhặt quả", // 出去玩/跟小伙伴捉迷藏/到河边捉鱼/爬树/跑得比谁都快/跟着大人出门/帮家里干活/去看热闹/吃好吃的/不用再喝苦药/睡个好觉/去林子里捡果子
    "Muốn cùng {} {} thêm một lần nữa", // 想和{}再{}
    "cha mẹ/người thương/lũ trẻ/anh chị em/bạn đời/ông bà/bà ngoại/người bạn thân/cả nhà/thầy", // 爹娘/爱人/孩子们/兄弟姐妹/老伴/爷爷奶奶/外婆/好朋友/一家人/师父
    "ăn một bữa cơm/ngồi trò chuyện/đón một cái Tết/ngắm bình minh/ra ngoài dạo chơi/sưởi nắng/góp tay làm việc/hát một bài/ngồi quanh đống lửa suốt đêm/đi hái quả/trò chuyện tới nửa đêm/về thăm quê cũ/cười nghiêng ngả/tâm sự/trồng một cái cây/nấu một bữa cơm", // 一起吃顿饭/坐在一起说说话/一起过个节/一起看一次日出/出门走走/一起晒晒太阳/一块儿干活/一起唱支歌/围着火堆坐一晚/一起去摘果子/聊到半夜/一起回趟老家/笑成一团/说说心里话/一起种下一棵树/一起做一顿饭
    "Mong {} luôn bình an, để sau này còn được cùng nhau {}", // 希望{}一直平安，往后还能{}
    "Mong {} đều sống lâu hơn mình, lúc rảnh vẫn còn cùng mình {}", // 愿{}都活得比我久，有空还能和我{}
    "lũ trẻ/các cháu nội/các em/học trò của mình/những người trẻ quanh mình/con cái/các cháu ngoại/các đồ đệ/lũ cháu trong họ", // 孩子们/孙子孙女/弟弟妹妹/我的学生们/身边的年轻人/儿女/外孙们/徒弟们/侄子侄女
    "Mong sống thêm được vài năm, để tận mắt thấy {}", // 希望自己能多活些年，亲眼看到{}
    "cháu nội chào đời/con cái yên bề gia thất/ngày được mùa/chiến tranh kết thúc/con khôn lớn nên người/chắt chào đời/nhà mới dựng xong/đứa con đi xa trở về/con gái đi lấy chồng/những ngày thái bình/một năm được mùa nữa/cháu gái biết nói/các con đều sống sung túc/quê nhà đổi thay/người đi xa trở về/cây già nở hoa thêm lần nữa/cháu trai lấy vợ/cả nhà sum họp", // 孙子出生/孩子成家/丰收的那一天/战争结束/孩子长大成人/重孙出世/家里盖起新房/出门的儿子回来/女儿出嫁/太平日子/下一个好年景/孙女学会说话/孩子们都过上好日子/家乡变个样/远行的人回来/老树再开一次花/孙子娶亲/一家人团团圆圆
    "Mong sống được thật lâu, và {} cũng mãi {}", // 希望自己能活到很老，{}也一直{}
    "gia đình/người thương/bạn bè/con cái/bạn đời/những người quanh mình", // 家里人/爱人/朋友们/孩子们/老伴/身边的人
    "sum vầy/khỏe mạnh/bình an/ở cạnh mình/không ốm đau/vui vẻ nói cười/không phải chịu đói/nhớ đến mình", // 都在/好好的/平平安安/陪着我/不生病/有说有笑/不挨饿/记得我
    "Mong {} mãi ở bên mình, cùng mình {}", // 希望{}永远在我身边，还能陪我{}
    "mẹ/cha/bà/ông/chị/anh", // 娘/爹/奶奶/爷爷/姐姐/哥哥
    "chơi đùa/thì thầm to nhỏ/đi ngủ/chơi trốn tìm/ngắm sao/ra bờ sông/ăn cơm/ca hát/đi thật xa/lớn lên/đón Tết/đắp cát", // 玩/说悄悄话/睡觉/捉迷藏/看星星/去河边/吃饭/唱歌/走很远的路/长大/过节/堆沙子
    "Mong {}, để ai trong nhà cũng được ăn {}", // 希望{}，家里每个人都能吃上{}
    "năm nay được mùa/mưa xuống đúng lúc/lần này săn được con mồi lớn/mùa này không gặp thiên tai/cá dưới sông nhiều lên/mùa đông đừng quá dài/người đi xa mang về thật nhiều/trong rừng nhiều quả/rau rừng trên núi mọc tốt/cuộc sống dư dả hơn chút", // 今年的年景好/雨水来得及时/这回能打到大猎物/这一季不闹灾/河里的鱼多起来/冬天别太长/出去的人满载而归/林子里的果子结得多/山上的野菜长得好/日子再宽裕一点
    "cơm nóng/một miếng thịt/một bữa no/một con cá nướng/quả ngọt/canh nóng/một bát cháo/một quả trứng/bánh làm từ lúa mới/thịt nướng", // 热饭/一口肉/饱饭/一条烤鱼/甜果子/热汤/一碗粥/一个蛋/新粮做的饼/烤肉
    "Muốn để dành chút {}, để {} cũng được ăn no", // 想留一点{}，好让{}也能吃饱
    "cơm hôm nay/thịt khô/bánh mới nướng/cá phơi khô/quả hái được/lương thực dư", // 今天的饭/干肉/烤好的饼/晒干的鱼/采来的果子/省下的粮食
    "các em/cha mẹ/lũ trẻ/bà đang ốm/cha đang đi xa/anh về muộn/lũ trẻ nhà hàng xóm/chị đang mang thai/ông đã già/người bạn đang đói", // 弟弟妹妹/爹娘/孩子们/生病的奶奶/出远门的爹/晚回来的哥哥/邻居家的孩子/怀着孩子的姐姐/年纪大的爷爷/饿着肚子的朋友
    "Mong trước khi {}, tìm được {}", // 希望在{}之前，能找到{}
    "trời tối/trời mưa/vào đông/tuyết rơi/thú dữ mò ra/trời trở lạnh/gió lớn nổi lên/nước sông dâng/không đi nổi nữa/lũ trẻ mệt lả", // 天黑/下雨/入冬/雪落下来/野兽出来/天变冷/大风来/河水上涨/走不动/孩子累倒
    "một hang đá trú mưa/vách đá chắn gió/củi khô/chỗ qua đêm/một khu trại có nước/một sườn đồi cao hơn/tấm da thú đủ dày/cỏ khô để nhóm lửa/cành cây dựng lều/người bạn đồng hành thất lạc/đường về trại/một bãi đất bằng", // 一个能躲雨的山洞/避风的石崖/干的柴火/过夜的地方/一处有水的营地/高一点的坡地/够厚的兽皮/生火用的干草/搭棚子的树枝/走散的同伴/回营地的路/一块平整的空地
    "Muốn đi xem {}, rồi về kể hết những gì đã thấy cho {} nghe", // 想去看看{}，回来把见到的都讲给{}听
    "bên kia núi/nơi tận cùng dòng sông/biển lớn/ngọn núi bốc khói/khu rừng xa/nơi chim bay về/nơi mặt trời lặn/phương bắc băng giá/các bộ lạc khác/đồng cỏ mênh mông", // 山那边/河的尽头/大海/冒烟的山/远处的森林/鸟飞去的地方/太阳落下的地方/结冰的北边/别的部落/大草原
    "lũ trẻ/các bô lão trong tộc/cha mẹ/các em/mọi người/bạn đồng hành/những người giữ trại/con mình/người thương/bà", // 孩子们/族里的老人/爹娘/弟弟妹妹/大家/同伴们/守营地的人/我的孩子/心上人/奶奶
    "Mong {} đến kịp lúc, để tới {} nhà vẫn còn lương thực", // 希望{}赶得上，到了{}家里还有粮
    "mưa/vụ thu/vụ gieo hạt/lúa mì mới/lúa sớm/vụ cày xuân/trận mưa này/vụ gặt/lúa mới/vụ sau", // 雨水/秋收/播种/新麦/早稻/春耕/这场雨/收割/新谷/下一季的收成
    "mùa đông/đầu xuân/lúc giáp hạt/khi tuyết lớn phủ núi/dịp lễ tết/mùa hè năm sau/kỳ đói giáp hạt mùa xuân/giờ này năm sau", // 冬天/开春/青黄不接的时候/大雪封山的时候/过节的时候/明年夏天/春荒/来年这个时候
    "Muốn làm xong {1} trước khi {0}, để năm nay dành được nhiều lương ăn hơn", // 想在{}之前做完{}，今年好多留些口粮
    "trời mưa/trời tối/trở trời/mùa mưa đến/nước sông dâng/đến phiên chợ/người thu tô đến/trời nóng gắt/hết tiết/cha về", // 下雨/天黑/变天/雨季/河水涨起来/集日/收租的人来/天太热/节气过去/爹回来
    "việc cày đất/vụ gieo xuân/việc cấy lúa/việc làm cỏ/việc tưới ruộng/việc gặt lúa mì/việc đập lúa/việc phơi thóc/việc đắp bờ ruộng/việc đào mương/việc xén lông cừu/việc hái quả", // 翻地的活/春播/插秧/田里的除草/浇地的活/割麦/打谷/晒粮/修田埂的活/挖渠的活/剪羊毛的活/摘果子的活
    "Muốn {}, như vậy là có thể {}", // 想{}，这样就能{}
    "nhận thêm vài việc/bán vải dệt được giá/lên thành phố làm thuê/mở một cửa tiệm nhỏ/dành dụm tiền lẻ mỗi ngày/nuôi thêm vài con lợn/học một nghề/theo đoàn buôn đi một chuyến/gánh rau ngoài ruộng đi bán/ra bến cảng khuân vác/đi làm thuê cho người ta/đánh thêm cá đổi lấy tiền/đổi sang việc có tiền công cao hơn/đòi lại những khoản người ta nợ", // 多接几份活/把织的布卖个好价/去城里做工/开个小铺子/把每天的零钱攒下来/多养几头猪/学一门手艺/跟着商队跑一趟/把地里的菜挑去卖/去码头扛活/给人家做帮工/多打些鱼去换钱/换个工钱高的活/把别人欠的账要回来
    "dựng cho gia đình một căn nhà mới/cho con đi học/mua thuốc cho cha mẹ/trả hết nợ/làm một đám cưới tử tế/sắm một mảnh ruộng của riêng mình/mua cho con đôi giày mới/Tết đến mua được miếng thịt/không phải nhìn sắc mặt người khác/dành dụm đủ của hồi môn/mua một con bò/sửa mái nhà dột/may cho người già bộ quần áo mới/để dành tiền phòng năm mất mùa/cho con đi học nghề/cho cả nhà được ăn no", // 给家里盖间新房/让孩子去念书/给爹娘买药/还清欠债/办一场像样的婚事/置一块自己的地/给孩子买双新鞋/过节割一块肉/不再看人脸色/攒够嫁妆/买一头牛/修好漏雨的屋顶/给老人做身新衣/存点钱防着荒年/送孩子去学手艺/让全家吃饱饭
    "Mong tiền nong rủng rỉnh hơn một chút; nếu dành dụm được thật, việc đầu tiên sẽ là {}", // 希望手头宽裕一点，真攒下钱来，头一件事就是{}
    "mua cho cha mẹ tấm áo dày/sửa lại mái nhà/trả món nợ còn thiếu/mua kẹo cho lũ trẻ/mua một con trâu cày/mời mọi người một bữa thịnh soạn/sắm thêm một chiếc giường mới/may cho mình đôi giày mới/đi khám bệnh một lần/chuộc lại đồ đã cầm/mua vài món đồ đạc tươm tất/về quê thăm nhà", // 给爹娘买件厚衣裳/把屋顶修好/还上欠的钱/给孩子买糖/买一头耕牛/请大家吃顿好的/添一张新床/给自己做双新鞋/去看一次大夫/把当掉的东西赎回来/买几件像样的家什/回老家看看
    "Muốn luyện {} cho thật thuần thục, đến mức {}", // 想把{}练得更熟，做到{}
    "việc trong tay/nghề dệt/nghề rèn/nghề mộc/việc đan sọt/tay nghề nấu nướng/việc kim chỉ/việc đánh xe/việc tính toán sổ sách/nghề nung gốm/việc chống thuyền/nghề nấu rượu/tay nghề xây tường/tài sửa đồ/nghề nhuộm vải", // 手上的活/织布/打铁/木工/编筐/做饭的手艺/针线活/赶车/算账/烧陶/撑船/酿酒/砌墙的手艺/修东西的本事/染布
    "nhắm mắt cũng không sai/thầy phải gật gù/ai cũng tìm đến mình/một ngày làm xong việc của hai ngày/làm ra thứ gì cũng được người người khen/có thể dạy đồ đệ/không bao giờ phải làm lại/vừa nhanh vừa đẹp/đứng vững trong nghề/nuôi được cả nhà bằng nghề ấy/tỉ mỉ hơn bất kỳ ai/món nào làm ra cũng đem khoe được", // 闭着眼睛也不出错/让师父点头/别人都来找我/一天做完两天的活/做出来的东西人人夸/能带徒弟/不用再返工/又快又好/在这一行站稳脚跟/靠它养活一家人/比谁都细致/样样拿得出手
    "Muốn dựa vào sức mình {}, để sau này {}", // 想靠自己的力气{}，以后{}
    "dựng một căn nhà/cõng người bạn bị thương về nhà/nuôi sống cả nhà/săn được một con mồi lớn/gánh vác việc nhà/dời tảng đá lớn trước cửa/bắc một cây cầu/đào một cái giếng/chặt đủ củi qua đông/cõng lương thực vượt núi", // 盖一间房/把受伤的同伴背回家/养活一家人/打到一头大猎物/挑起家里的担子/搬走门口的大石头/搭一座桥/挖一口井/砍够过冬的柴/背着粮食翻过山
    "không phải cầu cạnh ai/gia đình được sống yên lòng/không còn bị ai coi thường/lũ trẻ có chỗ dựa/về già cũng không lo/ngày khó khăn mấy cũng chịu được/cha mẹ yên tâm/nói năng có khí thế/ai cũng tin cậy mình", // 谁也不用求/让家里人过得踏实/不再被人小看/孩子们有个靠山/老了也不慌/再难的日子也能扛/让爹娘放心/说话有底气/大家都信得过我
    "Muốn về {}, {}", // 想回{}，{}
    "quê cũ/ngôi làng hồi nhỏ/nơi mình sinh ra/căn nhà cũ bên sông/nơi ông bà từng sống/quê nhà bên kia núi/cố hương/nhà bà ngoại/con phố nơi mình lớn lên/khoảng sân thuở bé/làng chài ven biển/nhà tổ/thung lũng ngày trước từng sống", // 老家/小时候住的村子/出生的地方/河边的老屋/爷爷奶奶住过的地方/山那边的家乡/故乡/外婆家/长大的那条街/小时候的院子/海边的渔村/祖屋/从前住的山谷
    "ngắm lại cây cổ thụ/uống lại ngụm nước giếng ở đó/gặp những người hàng xóm cũ còn ở đó/ở lại vài ngày cho thỏa/ăn một bữa cơm quê/đi lại con đường thuở nhỏ/dọn dẹp căn nhà cũ cho sạch sẽ/trò chuyện với bạn bè thời thơ ấu/ngồi trước cửa cả buổi chiều/đi dạo một vòng/dẫn con về cho biết đường/nghe lại giọng quê", // 看看那棵老树/再喝一口那里的井水/见见还在的老邻居/好好住上几天/吃一顿家乡饭/走一走小时候的路/把旧屋收拾干净/跟儿时的伙伴说说话/在门口坐一下午/到处转一转/带孩子去认认门/听一听家乡话
    "Mong còn dịp về {} một chuyến, lần này được {}", // 希望还有机会回一趟{}，这次能{}
    "Muốn đến {}, {}", // 想去{}，{}
    "nơi sông lớn đổ ra biển/vùng biển/chốn đông vui nhộn nhịp/một nơi thật xa thật xa/phía bên kia núi/vùng đất thánh người ta hay kể/miền nam ấm áp/vùng đất người khác từng kể/nơi có tuyết rơi/nơi trong chuyện kể", // 大河入海的地方/海边/人多热闹的地方/很远很远的地方/山的那一边/人们说的圣地/南边暖和的地方/别人说起过的那片土地/下雪的地方/故事里说的地方
    "xem người ở đó sống ra sao/cho mở mang tầm mắt/cho biết đó biết đây/xem có thật như người ta nói không/mang về ít món lạ/biết đâu lại lập nghiệp ở đó/dù chỉ ở một ngày cũng được/nhìn một cái rồi về/đi những con đường chưa từng đi/nhân lúc còn trẻ ra ngoài xông pha", // 看看那里的人怎么过日子/开开眼界/见见世面/看看是不是真像别人说的那样/带一点新奇玩意回来/说不定能在那里安家/哪怕只待一天也好/看一眼就回来/走一走从没走过的路/趁年轻出去闯闯
    "Muốn học {}, để sau này {}", // 想学会{}，以后就能{}
    "chữ/viết thư/tính sổ sách/chữa bệnh/nhận biết thảo dược/đan lưới/đỡ đẻ/xem thiên văn/tiếng nơi khác/đóng thuyền/sửa guồng nước/may quần áo/rèn sắt/cưỡi ngựa/làm nhà", // 认字/写信/算账/看病/认草药/织渔网/接生/看星象/说外地话/造船/修水车/做衣裳/打铁/骑马/修房子
    "tự mình quyết định/khỏi bị ai lừa/dạy lại cho con/giúp đỡ người trong làng/sống nhờ vào đó/đi đâu cũng không sợ/giúp gia đình bớt khổ/đi xông pha những nơi xa hơn/được người ta coi trọng/truyền lại hiểu biết cho đời sau/nhận vài đồ đệ/tự nuôi sống bản thân/giúp người khác gỡ rối/bớt phải nhờ vả người khác", // 自己拿主意/不被人骗/教给孩子/帮上村里人的忙/靠它过日子/走到哪里都不怕/让家里人少吃点苦/去更远的地方闯闯/被人看得起/把知道的东西留给后人/收几个徒弟/自己养活自己/替别人排忧解难/少求人
    "Mong có người nhận ra tài {} của mình, để mình {}", // 希望有人看出我{}的本事，好让我{}
    "dệt vải/làm ruộng/rèn sắt/nấu ăn/tính toán/ca hát/may vá/làm mộc/chăn nuôi/nhận biết thảo dược/kể chuyện/cưỡi ngựa", // 织布/种地/打铁/做饭/算账/唱歌/做针线/木工/养牲口/认草药/讲故事/骑马
    "không còn bị coi thường/kiếm thêm chút tiền công/được làm thầy/có tiếng nói trong làng/được mời đi giúp việc/nhận một đồ đệ/được một lời khen/đổi được việc tốt hơn/làm rạng mặt gia đình", // 不再被人看轻/多挣一份工钱/当个师傅/在村里说得上话/被人请去帮忙/收个徒弟/得一句夸奖/换一份好活计/让家里人脸上有光
    "Sau khi {}, muốn được sống những ngày {}", // 想在{}以后，过上{}的日子
    "nuôi lũ trẻ khôn lớn/qua được những ngày khổ cực này/trận chiến này kết thúc/xong việc mùa này/không còn làm nổi nữa/dọn đến một nơi yên tĩnh/làm xong những việc phải làm/qua được mùa đông này/truyền nghề lại cho lớp sau/con cái yên bề gia thất/rời khỏi chốn thị phi này/sóng gió này qua đi", // 把孩子拉扯大/熬过这段苦日子/这场仗打完/忙完这一季/干不动活/搬到安静的地方/把该做的事做完/熬过这个冬天/把本事传给后辈/孩子成家/离开这个是非之地/这阵风波过去
    "yên ả/không phải nhìn sắc mặt ai/thong thả ngắm hoa nở hoa tàn/không ai quấy rầy/bình dị/đêm nào cũng ngủ một giấc tới sáng/không lo cơm áo/thảnh thơi/thong dong/không còn nơm nớp lo sợ/ngắm mây sưởi nắng/quây quần bên cả nhà già trẻ", // 安安静静/不用看人脸色/闲看花开花落/没人打扰/平平淡淡/每天一觉睡到天亮/不愁吃穿/清清闲闲/不慌不忙/不再提心吊胆/看看云晒晒太阳/守着一家老小
    "Muốn mau lớn để {}, lại còn {}", // 想快点长大，好{}，也能{}
    "giúp cha làm việc/bảo vệ các em/tự mình ra ngoài/theo người lớn đi săn/giỏi như anh/tự nuôi sống mình/nhấc nổi chiếc rìu lớn/lùa dê lên núi/theo người lớn ra khơi/đỡ đần việc nhà cho mẹ/đi đến nơi thật xa/làm một người dũng cảm", // 帮爹干活/保护弟弟妹妹/自己出门/跟大人去打猎/像哥哥一样厉害/自己养活自己/拿得动大斧头/赶着羊上山/跟着大人出海/替娘分担家务/去很远的地方/当个勇敢的人
    "không bị coi là con nít nữa/làm cha mẹ vui lòng/thích ăn gì thì ăn nấy/tối không phải đi ngủ sớm/tự mình quyết định/bảo vệ gia đình/dạy các em đủ thứ/ra ngoài xem thế giới/có thật nhiều bạn/được mọi người nghe theo", // 不再被人当小孩/让爹娘高兴/想吃什么就吃什么/晚上不用早早睡觉/自己做主/保护家里人/教弟弟妹妹本事/去看看外面/交很多朋友/让大家都听我的
    "Muốn cùng {} {}, mà chưa phải về nhà ngay thì càng tốt", // 想和{}一起{}，最好不用马上回家
    "các bạn/lũ trẻ nhà hàng xóm/anh chị/em trai/chị họ/lũ trẻ đầu làng/bạn thân nhất/anh họ", // 小伙伴们/邻居家的孩子/哥哥姐姐/弟弟/表姐/村口的孩子们/最好的朋友/表哥
    "ra sông nghịch nước/bắt chuồn chuồn/trèo cây/chơi trốn tìm/nặn đất/chạy lên sườn đồi/nhặt những hòn đá đẹp/xem kiến dọn tổ/nhảy dây/bắt chước tiếng chim/giẫm vũng nước dưới mưa/hái quả dại", // 去河边玩水/捉蜻蜓/爬树/玩捉迷藏/堆泥巴/跑到山坡上/捡好看的石头/看蚂蚁搬家/跳绳/学鸟叫/在雨里踩水坑/摘野果
    "Muốn học cho thạo {}, rồi thử {}", // 想把{}学明白，再试着{}
    "cách dùng cỗ máy này/ngoại ngữ/việc ghi sổ sách/nghề điện/việc sửa xe đạp/nghề chụp ảnh/máy khâu/việc đánh máy/cách đọc bản vẽ/cách làm ruộng kiểu mới/ngón nghề buôn bán/máy tiện/việc đánh điện báo/việc sơ cứu", // 这台机器/外语/记账/电工的活/修自行车/照相/缝纫机/打字/看图纸/新式种地的法子/做买卖的门道/车床/发电报/急救
    "tìm một công việc tốt hơn/tự mở một tiệm nhỏ/dạy lại cho lũ trẻ trong nhà/thi lấy một tấm bằng/lên thành phố lớn lập nghiệp/nhận thêm việc vặt/giúp đỡ hàng xóm/kiếm thêm chút tiền/tự sửa đồ đạc trong nhà/nhận một người học việc/đổi nghề/làm nên chút danh tiếng/đỡ gánh nặng cho cha mẹ/thoát khỏi nơi nhỏ bé này", // 找份更好的工作/自己开个小店/教给家里的孩子/考个证书/去大城市闯闯/接些零活/帮邻居的忙/多挣一些钱/自己修好家里的东西/带个徒弟/换个行当/做出点名堂/给爹娘减轻负担/走出这个小地方
    "Muốn tận mắt thấy {}, đến ngày ấy mình sẽ {}", // 想亲眼看到{}，到那天我要{}
    "tàu hỏa chạy đến quê mình/nhà nhà có điện/trẻ con đều được đi học/cây cầu mới xây xong/thành phố mọc lên nhà cao tầng/máy bay bay ngang qua đầu/những ngày chiến tranh qua đi/con cái khôn lớn thành tài/làng có nước máy/những đất nước bên kia biển/con đỗ đại học/cháu nội của mình chào đời", // 火车开到我们这里/家家都通上电/孩子们都能上学/新桥修好/城里盖起高楼/飞机从头顶飞过/打仗的日子过去/孩子长大成才/村里通上自来水/大海那边的国家/孩子考上大学/自己的孙子出生
    "dẫn cả nhà đi theo/đứng ngay hàng đầu/ghi nhớ thật kỹ từng khoảnh khắc/ăn mừng một phen/kể cho mọi người biết/mặc bộ đồ đẹp nhất/chụp một tấm ảnh giữ lại/mời hàng xóm một bữa/nấu cho gia đình một bữa ngon/ra mộ báo cho cha mẹ biết/cười một trận thật thỏa thích", // 带上全家人/站在最前面/好好记住这一天/好好庆祝一下/告诉每一个人/穿上最好的衣服/拍张照片留着/请邻居们吃顿饭/给家里人做顿好吃的/去爹娘坟前说一声/痛痛快快笑一场
    "Nhân lúc còn sức, muốn {}, rồi {}", // 趁还有力气，想{}，再{}
    "về thăm quê cũ/sửa sang căn nhà cũ/truyền nghề cho cháu/đi thăm đứa con gái lấy chồng xa/lo liệu hậu sự cho mình/gặp lại bạn cũ/chép tiếp gia phả/đi một chuyến đến đất thánh/trồng thêm một vụ rau/kể cho cháu nghe chuyện ngày xưa/trả hết ân tình còn nợ/đi ngắm biển một lần", // 回老家看一看/把老屋修一修/把手艺教给孙子/去看看远嫁的女儿/给自己准备好后事/见见老朋友/把家谱续上/去一趟圣地/再种一季菜/给孙子讲讲从前的事/把欠的人情还上/去看一次海
    "yên lòng nghỉ ngơi/ở bên lũ trẻ nhiều hơn/ăn vài bữa ngon/sưởi nắng/trút bỏ một nỗi lo trong lòng/trò chuyện với bạn đời/không nghĩ ngợi gì nữa/ngắm đứa cháu mới chào đời/dặn dò rõ ràng việc nhà/đi dạo khắp nơi/ngủ một giấc thật ngon", // 安心地歇着/多陪陪孩子们/好好吃几顿饭/晒晒太阳/了却一桩心事/跟老伴说说话/什么都不想了/看看新出生的孙辈/把家里的事交代清楚/到处走走/好好睡一觉
    "{} {}", // {}{}
    "Muốn/Mong/Mong sao/Chỉ mong/Chỉ muốn/Cầu mong/Ước gì mình", // 想/盼着/希望能/只想/就想/愿能/但愿能
    "hạ sốt/hết ho/ngủ một giấc yên ổn/bồi bổ cho cơ thể rắn rỏi/sớm xuống giường/đi lại nhanh nhẹn hơn/vết thương mau lành/hết đau đầu/ăn uống được/dứt cơn đau này/thở được một hơi dễ chịu/đi lại bình thường/thoát khỏi trận ốm này/đứng dậy được trên đôi chân mình/có sức làm việc/vượt qua trận ốm này/sớm bình phục/bớt đau ốm", // 退烧/不再咳嗽/睡个安稳觉/把身子骨养结实/早点下床/走路利索些/让伤口快点长好/不再头疼/吃得下饭/止住这阵疼/喘上一口顺气/好好走路/摆脱这场病/重新站起来/有力气干活/熬过这场病/早日康复/少受些病痛
    "mời được thầy thuốc/có tiền mua thuốc/có tiền chữa bệnh/bốc được mấy thang thuốc tốt cho cha mẹ/tìm được thầy thuốc đáng tin/có người chăm sóc khi đổ bệnh/mời được thầy thuốc giỏi cho con/dành dụm được tiền chữa bệnh/khi ốm được nghỉ ngơi, khỏi phải gắng gượng/ở gần thầy thuốc hơn/chăm sóc chu đáo người nhà đang ốm/có sẵn ít thuốc trong nhà/khi ốm được nghỉ vài ngày/giúp người bệnh bớt khổ/túc trực bên người bệnh/học được cách chăm người bệnh/khỏi phải lo tiền thuốc/đưa người bệnh lên thành phố chữa trị", // 请得起大夫/买得起药/看得起病/给爹娘抓几副好药/找到靠得住的大夫/病倒时有人照看/给孩子请个好大夫/攒下看病的钱/病了不用硬扛/离大夫近一点/照顾好生病的家人/在家里备些药/病了好好歇几天/让病人少受罪/守在病人身边/学会怎么照顾病人/不为药钱发愁/送病人去城里看病
    "ở bên gia đình/sống với người thương đến bạc đầu/giữ cho cả nhà không chia lìa/ở bên cha mẹ/nhìn con khôn lớn/bên bạn đời đến già/thường xuyên qua lại với bạn bè/ngày nào cũng gặp người nhà/không phải xa người thân/đợi được người đi xa trở về/nên duyên vợ chồng với người thương/cả nhà quây quần bên mâm cơm/tìm lại người thân thất lạc/thường xuyên sum họp cùng anh chị em/sống trọn đời bên gia đình/ở bên người thương/giữ gìn mái nhà này/gặp lại người thân phương xa một lần", // 和家人待在一起/跟爱人白头到老/一家人不分开/守在爹娘身边/陪孩子长大/和老伴相守到老/跟朋友常来常往/每天见到家里人/不和亲人分离/等出远门的人回来/和心上人成个家/一家人围在一起吃饭/把走散的亲人找回来/和兄弟姐妹常聚/跟家人过完这辈子/陪着爱人/守着这个家/再见一面远方的亲人
    "nhìn lũ trẻ bình an khôn lớn/thấy cha mẹ sống lâu trăm tuổi/giữ cho gia đình không ốm đau/giữ được mạng sống cho cả nhà/che chở cho lũ nhỏ trong nhà/giúp lũ trẻ tránh khỏi tai ương/lo cho cha mẹ an hưởng tuổi già/cùng cả nhà bình an qua mùa đông/giữ cho lũ trẻ khỏi phải chịu khổ/giữ cho cả nhà không thiếu một ai/giúp gia đình thoát khỏi trận dịch này/đưa lũ trẻ đến nơi an toàn/che chở gia đình qua thời loạn lạc/đón người đi xa bình an trở về/cho lũ trẻ được ăn no mặc ấm/bảo vệ từng người trong nhà/giúp người già bớt lo/nhìn các cháu khôn lớn", // 看着孩子们平安长大/让爹娘长命百岁/让家人不受病痛/保住全家人的命/护好家里的小的/让孩子们躲过灾祸/让爹娘安度晚年/让全家平安过冬/让孩子别受苦/让家里人一个都不少/让家人躲过这场瘟疫/把孩子们送到安全的地方/护着家人躲过战乱/让出门的人平安回来/让孩子们吃饱穿暖/守护好家里每一个人/让老人少操心/看着孙辈们长大
    "sống thật lâu thật lâu/sống đến lúc con cháu đầy đàn/sống quá trăm tuổi/về già vẫn khỏe mạnh/sống thêm hai mươi năm/sống để thấy cháu khôn lớn/sống lâu trăm tuổi/sống đến già/sống lâu hơn tất cả mọi người/sống đến khi tóc bạc trắng/nhìn thấy tương lai xa hơn/ngắm thêm vài mùa xuân/sống đến ngày tốt đẹp/về già vẫn đi lại chạy nhảy được/sống đến khi rụng hết răng/mãi được ngắm nhìn thế gian này/sống đến khi không đi nổi nữa/sống thêm vài năm", // 活得长长久久/活到儿孙满堂/活过一百岁/老了也硬硬朗朗/再活二十年/活着看到孙子长大/长命百岁/一直活到老/活得比谁都长/活到白发苍苍/看到更远的将来/再多看几个春天/活着等到好日子/老了还能走能跑/活到牙齿掉光/一直看着这个世界/一直活到走不动路/多过几个年头
    "được một bữa no/được ăn một bữa cơm nóng/ngày nào cũng có thịt ăn/không bao giờ phải đói nữa/cho cả nhà được ăn no/vượt qua năm đói kém/tích đủ lương thực qua đông/được ăn một bữa ngon/được nếm hạt lúa mới/thu thêm được nhiều lương thực/có miếng cơm ăn/được ăn một miếng bánh ngọt/bữa nào cũng có cơm ăn/giữ cho lũ trẻ khỏi đói/dành dụm được một chum gạo/được húp bát canh nóng/được ăn một con gà nướng/nồi lúc nào cũng có cái ăn", // 吃顿饱饭/吃上一口热饭/天天有肉吃/不再饿肚子/让家里人吃饱/熬过荒年/囤够过冬的粮/吃一顿好的/尝一口新粮/多打些粮食/有口饭吃/吃上一块甜饼/顿顿有饭吃/让孩子们别挨饿/攒下一缸粮食/喝上一碗热汤/吃上一只烤鸡/让锅里常有吃的
    "có chỗ nương thân/được ở ấm hơn/tìm được chỗ trú mưa/dựng một căn nhà chắc chắn/được ngủ ở chỗ khô ráo/có một mái nhà của riêng mình/vượt qua mùa đông này/được ngủ một đêm bên đống lửa/tìm được chỗ dừng chân an toàn/có một tấm chăn dày/không phải ngủ ngoài trời nữa/vá lại mái nhà/dọn vào căn nhà rộng hơn/qua một đêm yên ổn không bị thú dữ quấy/tìm được nguồn nước sạch/ở gần nguồn nước hơn/có một góc khuất gió/cả nhà được sống chung một mái nhà", // 有个安身的地方/住得暖和些/找到躲雨的地方/盖一间结实的房子/睡在干燥的地方/有个自己的家/熬过这个冬天/在火堆边睡一晚/找到安全的落脚处/有一床厚被子/不再露宿野外/把屋顶补好/搬进宽敞些的屋子/躲开野兽过一夜/找到干净的水源/住得离水近一点/有个挡风的角落/全家住在一起
    "đi thật xa/thấy những điều chưa từng thấy/được ngắm biển/biết bên kia núi có gì/xem người nơi khác sống ra sao/đi khắp bốn phương/nhìn thấy tương lai một lần/tận mắt thấy những nơi trong truyền thuyết/theo mọi người đi xa/leo lên ngọn núi cao nhất/thấy nơi tận cùng dòng sông/đến nơi chưa ai từng đến/gặp gỡ những con người khác lạ/ngắm mặt trời mọc trên biển/biết trời rộng đến đâu/rời khỏi nơi đã sinh ra và nuôi lớn mình/thấy những điều mới lạ/sống một cuộc đời khác bây giờ", // 走到很远的地方/见识没见过的东西/看一看大海/知道山那边有什么/看看别处的人怎么生活/走遍四方/看一眼将来的样子/亲眼看看传说中的地方/跟着大家去远方/登上最高的山/看到河流的尽头/去没人去过的地方/见见不一样的人/看海上的日出/知道天有多大/走出生我养我的地方/看到新鲜的东西/过上跟现在不一样的日子
    "kiếm thêm tiền/dành dụm được chút của/trả hết nợ nần/không còn phải lo chuyện tiền bạc/cho gia đình rủng rỉnh hơn/có một khoản tiền của riêng mình/kiếm đủ tiền dựng nhà/bán được thêm ít tiền/buôn bán nho nhỏ/tìm được việc kiếm nhiều tiền hơn/gửi tiền về cho gia đình/phát một món tài nhỏ/để dành tiền dưỡng già/bán hàng được giá/nhận đủ tiền công xứng đáng/sống dư dả hơn một chút/không phải vay tiền nữa/giữ ít tiền dư trong tay", // 多挣些钱/攒下一点积蓄/还清欠债/不再为钱发愁/让家里手头宽裕些/有一笔自己的钱/赚够盖房子的钱/多卖几个钱/做点小买卖/找份挣钱多的活/给家里寄钱回去/发一笔小财/存下养老的钱/把东西卖个好价钱/拿到该得的工钱/把日子过得宽裕点/不用再借钱/在手头留点余钱
    "làm thạo việc trong tay/luyện tay nghề cho tinh/làm một người thợ giỏi/làm việc vừa nhanh vừa tốt/làm ra những món tốt nhất/sớm xuất sư/làm thầy hài lòng/làm việc thật khéo/trở thành tay cừ trong nghề/luyện giỏi nghề này/làm việc không còn sai sót/học được một nghề mới/tự mình gánh vác một phần việc/dạy ra những đồ đệ giỏi/luyện cho đôi tay khéo hơn nữa/học nghề này đến nơi đến chốn/làm ra những thứ được người khen/nhìn qua là biết hỏng ở đâu", // 把手里的活做熟/把手艺练精/做个好匠人/干活又快又好/做出最好的东西/早点出师/让师父满意/把活干得漂亮/成为行里的好手/练好这门本事/干活不再出错/学会新的手艺/独当一面/带出好徒弟/练得手再巧一些/把这门活儿学透/做出让人称赞的东西/一眼就看出毛病在哪
    "khỏe thêm một chút/có thân thể rắn chắc/gánh nổi việc nặng/chạy nhanh hơn/đánh thắng được thú dữ/bảo vệ gia đình/đi một mạch hết quãng đường này/dời nổi tảng đá lớn/có đôi tay khỏe hơn/làm cả ngày không biết mệt/luyện được một thân sức khỏe/không bị ai bắt nạt/gánh nổi hai thùng nước/chịu khó chịu khổ hơn người/trèo lên cây cao nhất/giương nổi cây cung cứng/đi được đường xa/gánh vác cả gia đình này", // 长些力气/身子壮实起来/扛得起重活/跑得更快/打得过野兽/保护家里人/一口气走完这段路/搬得动大石头/胳膊更有劲/干一整天也不累/练出一身好力气/不被人欺负/挑得起两桶水/比别人更能吃苦/爬上最高的树/拉得开硬弓/走得动远路/撑起这个家
    "trở về quê nhà/nhìn lại quê cũ một lần/về thăm cha mẹ/lá rụng về cội/trở về chốn thân quen/đặt chân lại trên đất quê/về ở căn nhà cũ vài ngày/gặp lại người quê mình/về quê ăn Tết/lên đường về nhà/sớm được về nhà/nghe lại giọng quê/về lại ngôi làng nơi mình sinh ra/sống nốt tuổi già ở quê nhà/về quê tảo mộ tổ tiên/ăn một miếng cơm quê/trở về bên người thân/đi lại con đường trước cửa nhà", // 回到家乡/再看一眼老家/回去看看爹娘/落叶归根/回到熟悉的地方/重回故土/回老屋住几天/见见家乡的人/回去过个节/踏上回家的路/早点回家/听听家乡话/回到出生的村子/在家乡终老/回去给祖先扫墓/吃一口家乡的饭/回到亲人身边/再走一走家门口的路
    "học viết tên mình/học đọc học viết/học thêm một nghề mới/hiểu thêm nhiều đạo lý/bái được một người thầy giỏi/biết nhận ra thảo dược/học biết tính toán/nghe hiểu tiếng người nơi khác/mở mang thêm hiểu biết/học cách xem trời/hiểu được đầu đuôi sự việc/học cách kể chuyện thật hay/học đọc sách/theo thầy đi học/hiểu biết nhiều hơn/học cách nhận đường/ghi lại những điều mình biết/hiểu được lẽ đời", // 学会写自己的名字/读书识字/学一门新本事/弄懂更多道理/拜个好师父/认得草药/学会算数/听懂外乡人的话/多长些见识/学会看天象/知道事情的来龙去脉/学会讲好故事/学会读书/跟着先生念书/懂得更多/学会认路/把知道的记下来/弄明白世上的道理
    "làm gia đình vui lòng/được người ta coi trọng/được mọi người công nhận/nở mày nở mặt với đời/làm cha mẹ tự hào/khiến cả làng phải nhìn bằng con mắt khác/có được tiếng thơm/được mọi người nhớ đến/được người ta tin cậy/làm nên sự nghiệp/ngẩng cao đầu trước mọi người/khiến người khác phải nể phục/trở thành người dẫn đầu/được mời về làm thầy/nhận được một lời khen thật lòng/cho mọi người thấy bản lĩnh của mình/được người đời kính trọng/làm rạng danh tổ tiên", // 让家里人为我高兴/被人看得起/得到大家的认可/出人头地/让爹娘骄傲/让村里人刮目相看/有个好名声/被大家记住/让人信得过/做出一番事业/在人前抬起头来/让别人服气/当上领头的人/被请去当师傅/得一句真心的夸奖/让大家知道我的本事/被人尊重/光宗耀祖
    "sống vài ngày thanh tịnh/sống những ngày yên ổn/tránh xa thị phi/được ở một mình cho yên tĩnh/không phải lo nghĩ nữa/sống yên ổn hết đời này/rời khỏi chốn ồn ào/ngủ một giấc ngon/tìm một nơi hẻo lánh mà sống/không phải bôn ba khắp nơi nữa/sống bình lặng, giản dị/bớt đi những chuyện phiền lòng/không bị ai làm phiền/sống chậm lại một chút/ở nhà hưởng phúc thanh nhàn/gác lại công việc/ngày nào cũng thấy thoải mái/sống những ngày không cãi vã", // 过几天清静日子/过安稳日子/躲开是非/一个人静一静/不再操心/安安稳稳过完这辈子/离开吵闹的地方/睡个好觉/找个僻静的地方住/不用再东奔西跑/过得平平淡淡/少些烦心事/不被人打扰/把日子过得慢一点/在家里享享清福/放下手里的事/每天都过得舒心/过上没有争吵的日子
    "mau thành người lớn/mau cao lên/cao bằng cha/trở thành người lớn/được tự quyết định/sớm ra ngoài xông pha/giỏi giang như anh chị/giúp nhà làm việc của người lớn/tự nuôi sống bản thân/bảo vệ được các em/được đối xử như người lớn/lớn lên đi đến nơi thật xa/sớm học được bản lĩnh/trở thành người tài giỏi/lớn lên thật khỏe mạnh/không bị gọi là con nít nữa/cùng người lớn ra ngoài/làm những việc người lớn làm", // 快些长成大人/快点长高/长得跟爹一样高/变成大人/自己拿主意/早点出去闯荡/像哥哥姐姐那样能干/帮家里干大人的活/自己养活自己/保护好弟弟妹妹/被当成大人看/长大了去很远的地方/早点学本事/成为了不起的人/长得结结实实/不再被人叫小孩/跟大人一起出门/做大人做的事
    "nghe thêm một câu chuyện nữa/chơi thêm một lúc/ra sông nghịch nước/chơi cùng các bạn/trèo lên cây/bắt được bướm/chơi cho thỏa thích/chạy nhảy ngoài trời cả ngày/chơi trò chơi cùng mọi người/đi xem náo nhiệt/nặn một ông đất thật to/nhặt những hòn đá đẹp/chơi với cún con/trốn vào đống rơm/tối không phải đi ngủ sớm/giẫm nước dưới mưa/nghe người già kể chuyện xưa/học huýt sáo", // 再听一个故事/多玩一会儿/去河边玩水/跟小伙伴一起玩/爬到树上去/捉蝴蝶/玩个痛快/在外面跑一整天/跟大家一起做游戏/去看热闹/堆个大泥人/捡好看的石头/跟小狗玩/躲到草堆里/不用早早睡觉/在雨里踩水/听大人讲古/学会吹口哨
    "chuyến săn này suôn sẻ/đàn thú sớm quay về thung lũng/đàn cá ngược dòng sông bơi lên/rừng ra thật nhiều hạt/lửa lúc nào cũng cháy đượm/người đi săn đều về bình an/tuyết tan sớm hơn một chút/chim di trú sớm bay về", // 这回围猎顺顺当当/兽群早点回到河谷/鱼群逆着河游上来/林子里的坚果结得多/火一直烧得旺旺的/出去打猎的人都平安回来/雪化得早一点/候鸟早点飞回来
    "thịt nai nướng/củ nướng chín/một nắm hạt/một ngụm mật ong rừng/một miếng thịt thú rừng nướng/quả mọng rừng tươi", // 烤鹿肉/烤熟的块根/一把坚果/一口野蜂蜜/一块烤好的野味/新摘的浆果
    "đuổi kịp con nai bị thương/vác con mồi về lều trại/phóng ngọn giáo xa hơn ai hết/đuổi lũ sói lảng vảng quanh lều trại/kéo cả một cây khô về làm củi/dẫn mọi người lội qua dòng sông nước lên/theo đàn thú đi mấy ngày mấy đêm/một mình giữ lửa suốt đêm", // 追上受伤的野鹿/把猎物扛回营地/把标枪投得比谁都远/赶走围着营地打转的狼/拖回一整棵枯树当柴火/带大家渡过涨水的河/跟着兽群走上几天几夜/一个人守住夜里的火
  ],
  supplement: [
    "Năm hai mươi mốt tuổi được chẩn đoán mắc bệnh thần kinh vận động, bác sĩ dự đoán chỉ sống thêm được hai năm, vậy mà ông sống thêm hơn năm mươi năm.", // 二十一岁确诊运动神经元病，医生预计只能再活两年，他却又活了五十多年。
    "Ba lần cùng đội tuyển Brazil vô địch World Cup, ghi hơn bảy trăm bàn thắng ở các trận đấu chính thức trong sự nghiệp.", // 三次随巴西队夺得世界杯，职业生涯正式比赛进球逾七百个。
    "Năm 1952 bị kết tội vì quan hệ đồng tính, ông chấp nhận điều trị bằng hormone để khỏi phải ngồi tù, qua đời năm bốn mươi mốt tuổi.", // 1952年因同性恋行为被定罪，为免入狱接受激素治疗，四十一岁去世。
    "Từ nhỏ đã ốm yếu nhiều bệnh, thời niên thiếu mắc sởi phải nằm liệt giường gần một năm, mất vì ung thư năm ba mươi sáu tuổi.", // 自幼体弱多病，少年时患麻疹后卧床近一年，三十六岁死于癌症。
    "Cả đời ốm yếu, nhiều năm bị bệnh phổi hành hạ, qua đời tại Paris năm ba mươi chín tuổi.", // 一生体弱，长年受肺病折磨，三十九岁病逝于巴黎。
    "Cao khoảng 1,93 mét, thời trẻ làm nghề bổ gỗ, nổi tiếng khắp vùng là tay đô vật cừ khôi.", // 身高约一米九三，青年时劈木做工，以摔跤好手闻名乡里。
    "Ông thường tự giễu về dung mạo của mình, còn tranh biếm họa thời ấy thì thích cường điệu gương mặt dài và gầy của ông.", // 常拿自己的长相自嘲，同时代的漫画也爱夸大他瘦长的面容。
    "Plutarchus viết rằng sức quyến rũ của bà nằm ở lời ăn tiếng nói và phong thái nhiều hơn, còn nhan sắc tự thân thì không phải vô song.", // 普鲁塔克写道，她的魅力更多在于谈吐和风度，容貌本身并非无与伦比。
    "Trong cuộc tranh luận trên truyền hình đầu tiên năm 1960, hình ảnh ung dung, ăn ảnh của ông đã để lại ấn tượng sâu sắc cho khán giả.", // 1960年首次电视辩论中，他从容上镜的形象给电视观众留下了深刻印象。
    "Thuở nhỏ cha bỏ đi, mẹ mất vì bệnh, cả đời nghèo túng lận đận, vợ mất sớm, ông qua đời tại Baltimore năm bốn mươi tuổi.", // 幼年父亲出走、母亲病逝，一生贫困潦倒，妻子早逝，四十岁死于巴尔的摩。
    "Muốn bày biện lễ khí cúng tế như người lớn", // 想像大人那样摆好祭祀用的礼器
    "Muốn học cho thông lễ nhạc do Chu Công đặt ra", // 想把周公定下的礼乐学通
    "Mong có một vị quân vương chịu dùng chủ trương của mình", // 希望有一位国君肯用我的主张
    "Muốn chỉnh lý Thi, Thư cho chu đáo để lại cho học trò", // 想把诗书整理好，留给学生们
    "Muốn biết vì sao trời lại cao đến thế", // 想知道天为什么这么高
    "Muốn đọc hết điển tịch trong Thủ tàng thất", // 想读遍守藏室里的典籍
    "Mong người đời bớt tranh đoạt lẫn nhau", // 希望世上的人少一些争夺
    "Muốn cưỡi trâu xanh ra khỏi cửa ải, đến một nơi thanh tĩnh", // 想骑着青牛出关，去一个清静的地方
    "Muốn làm một chiếc cối xay gió nhỏ quay được thật", // 想做一架能转起来的小风车
    "Muốn hiểu xem rốt cuộc ánh sáng được tạo nên từ thứ gì", // 想弄明白光到底是由什么组成的
    "Mong cuốn sách này giảng rõ được các định luật chuyển động", // 希望这本书能把运动的道理讲清楚
    "Muốn điều tra cho ra lẽ các vụ tiền giả ở Sở Đúc tiền", // 想把铸币厂的假币案查个清楚
    "Muốn cất giữ cẩn thận những con bọ cánh cứng và hòn đá mình nhặt được", // 想把捡来的甲虫和石头都收好
    "Mong chuyến ra khơi này được thấy những loài vật chưa ai từng thấy", // 希望这次出海能看到没见过的动物
    "Mong sức khỏe trụ được đến khi viết xong cuốn sách này", // 希望身体能撑到把这本书写完
    "Muốn xem thêm lần nữa giun đất xới đất ra sao", // 想再看看蚯蚓是怎么翻土的
    "Muốn học chơi cây đàn lute của cha", // 想学会弹父亲的鲁特琴
    "Muốn tìm hiểu vì sao chiếc đèn chùm lúc nào cũng đung đưa đều nhịp như nhau", // 想弄清吊灯为什么摆得一样快
    "Muốn dùng kính viễn vọng nhìn rõ những ngọn núi trên Mặt Trăng", // 想用望远镜看清月亮上的山
    "Mong cuốn Đối thoại này được người đọc hiểu thấu", // 希望这部《对话》能让人读明白
    "Muốn theo anh lên chùa nghe giảng kinh", // 想跟着哥哥去寺里听经
    "Muốn sang Thiên Trúc thỉnh chân kinh", // 想去天竺求取真经
    "Mong dịch hết kinh văn mang về sang chữ Hán", // 希望把带回来的经文都译成汉文
    "Muốn dịch xong bộ kinh Đại Bát Nhã trước khi ra đi", // 想在走之前把《大般若经》译完
    "Mong mẹ và các em qua được mùa đông này", // 希望母亲和弟弟们能熬过这个冬天
    "Muốn tập hợp lại bộ chúng đã tan tác", // 想把走散的部众重新聚起来
    "Muốn mọi bộ lạc trên thảo nguyên cùng nghe một hiệu lệnh", // 想让草原上的各部听同一个号令
    "Mong các con hòa thuận, đừng tranh giành ngôi hãn", // 希望儿子们和睦，别为汗位相争
    "Muốn cưỡi ngựa đi săn, vui chơi thỏa thích một ngày", // 想骑马打猎，痛痛快快玩一天
    "Muốn làm một vị quan tốt để bá tánh được sống yên vui", // 想做一个让百姓过上好日子的好官
    "Mong phương bắc sớm được yên ổn", // 希望北方早日安定下来
    "Mong các con giữ vững được cơ nghiệp này", // 希望儿子们能守住这份基业
    "Muốn vẽ lại dáng chim bay", // 想把鸟飞起来的样子画下来
    "Muốn học giỏi tay nghề trong xưởng của Verrocchio", // 想在韦罗基奥的作坊里学好手艺
    "Muốn chế tạo một cỗ máy giúp con người bay lên", // 想造出一台能让人飞起来的机器
    "Muốn sắp xếp lại cho rõ ràng những ghi chép trong sổ tay", // 想把笔记本里的东西整理清楚
    "Muốn sang nhà người thợ đá học đục đá", // 想去石匠家里学凿石头
    "Muốn tạc khối cẩm thạch ấy thành tượng David", // 想把那块大理石雕成大卫
    "Mong bức bích họa trần nhà nguyện Sistine sớm vẽ xong", // 希望西斯廷的天顶画能早点画完
    "Muốn thiết kế thật chuẩn mái vòm Vương cung thánh đường Thánh Phêrô", // 想把圣彼得大教堂的穹顶设计好
    "Muốn tìm ra chiếc que xanh nhỏ mà anh trai từng kể", // 想找到哥哥说的那根绿色小棒
    "Muốn ghi lại những điều đã thấy trên chiến trường", // 想把战场上见到的事写下来
    "Mong bộ Chiến tranh và hòa bình được viết xong suôn sẻ", // 希望《战争与和平》能顺利写完
    "Muốn sống giản dị, chia ruộng đất cho nông dân", // 想过简朴的日子，把土地分给农民
    "Muốn đưa vầng trăng mình nhìn thấy vào thơ", // 想把看到的月亮写进诗里
    "Muốn mang kiếm rời đất Thục, đi xem thiên hạ bên ngoài", // 想仗剑出蜀，去看看外面的天下
    "Mong được thỏa chí lớn nơi triều đình", // 希望能在朝中一展抱负
    "Mong sớm được ân xá, trở lại với dòng sông", // 希望能早日遇赦，重回江上
    "Muốn làm một bài thơ vịnh chim phượng hoàng", // 想作一首咏凤凰的诗
    "Muốn lên tận đỉnh Thái Sơn ngắm nhìn", // 想登上泰山顶看一看
    "Mong kẻ sĩ nghèo trong thiên hạ ai cũng có nhà để ở", // 希望天下的寒士都有屋子住
    "Mong chiến loạn sớm yên để được về quê cũ", // 希望战乱早点平息，能回到故乡
    "Muốn làm một người chính trực như Phạm Bàng", // 想像范滂那样做个正直的人
    "Mong kỳ khoa cử này được cùng em trai đỗ đạt", // 希望这次科举能和弟弟一同考中
    "Mong gia đình ở Hoàng Châu cũng được sống yên ổn", // 希望家人在黄州也能过得安稳
    "Mong có ngày được từ Hải Nam trở về Trung Nguyên", // 希望有一天能从海南回到中原
    "Muốn học thuộc hết thơ từ trong thư phòng của cha", // 想把父亲书房里的诗词都背下来
    "Muốn cùng Minh Thành sắp xếp lại bộ sưu tập kim thạch", // 想和明诚一起把金石收藏整理好
    "Mong giữ được những bức thư họa ấy qua thời loạn lạc", // 希望在战乱里保住那些书画
    "Mong những món đồ cũ thất lạc vẫn còn tìm lại được", // 希望那些走散的旧物还能找回来
    "Muốn theo cha đọc thêm sách cổ", // 想跟着父亲多读些古书
    "Muốn đi khắp thiên hạ, ghi lại chuyện xưa các cụ già kể", // 想走遍天下，把老人们讲的旧事都记下来
    "Muốn nhẫn nhục chịu nỗi khuất nhục này để viết xong bộ sử", // 想忍下这份屈辱，把史书写完
    "Mong bộ sách này được cất giữ nơi danh sơn, truyền lại cho đời sau", // 希望这部书能藏之名山，传给后人
    "Muốn theo cha lên núi nhận biết các loại thảo dược", // 想跟着父亲去认山上的草药
    "Mong kỳ thi Hương lần này được đỗ", // 希望这次乡试能考中
    "Muốn sửa lại từng vị thuốc mà sách xưa chép sai", // 想把古书里写错的药一味味改过来
    "Mong bộ Bản thảo cương mục sớm được khắc in", // 希望《本草纲目》能早日刻印出来
    "Muốn biết con đường cha đã đi đến Mecca xa đến nhường nào", // 想知道父亲去麦加走过的路有多远
    "Mong lập được công lao bên cạnh Yên vương", // 希望能在燕王身边立下功劳
    "Mong đoàn thuyền lần này xuống Tây Dương được bình an", // 希望船队这次下西洋一路平安
    "Muốn xuống Tây Dương thêm một lần nữa, đến những nơi xa hơn", // 想再下一次西洋，去更远的地方
    "Muốn cùng anh trai đọc điển tịch chữ Hán", // 想和哥哥一起读汉文典籍
    "Muốn viết câu chuyện trong lòng ra thành từng quyển một", // 想把心里的故事一卷一卷写下来
    "Mong người trong cung đừng bàn tán rằng mình khoe khoang chữ nghĩa nữa", // 希望宫里的人别再议论我卖弄学问
    "Muốn luyện được một nét chữ đẹp", // 想学会写一手好字
    "Muốn lên Edo sống bằng nghề làm thơ haikai", // 想到江户去，靠写俳谐过日子
    "Muốn đi bộ một mạch đến Ōshū, viết mọi điều thấy được thành thơ", // 想一路走到奥州，把见到的都写成句子
    "Muốn vẽ lại mọi thứ mình nhìn thấy", // 想把看到的每样东西都画下来
    "Mong bộ tranh khắc đầu tiên bán được", // 希望画的第一套版画能卖出去
    "Muốn vẽ một trăm thứ khác nhau để người ta biết mình vẽ được mọi thứ", // 想画一百种不同的东西，让人知道我什么都能画
    "Mong trời cho thêm năm năm nữa, để thành một họa sĩ thực thụ", // 希望老天再给我五年，好成为真正的画工
    "Muốn học thuộc làu mọi kinh văn đã học", // 想把学过的经文都背熟
    "Mong bình an đến được Mecca hành hương", // 希望能平安走到麦加朝觐
    "Muốn đi xem những xứ sở xa nhất phương Đông", // 想去看看东方最远的那些国家
    "Mong được yên ổn làm một vị thẩm phán nơi quê nhà", // 希望在故乡安安稳稳做个法官
    "Muốn mượn thêm sách, tối đến đọc bên ánh lửa", // 想借到更多的书，晚上在火光下读
    "Muốn tự học luật để làm luật sư", // 想自学法律，当一名律师
    "Mong đất nước này đừng chia cắt", // 希望这个国家不要分裂
    "Mong sau chiến tranh, Nam Bắc lại hòa hợp với nhau", // 希望战争结束以后，南北能重新和好
    "Muốn chăm sóc người ốm trong làng", // 想照顾村里生病的人
    "Mong gia đình đồng ý cho mình đi học điều dưỡng", // 希望家里人能答应我去学护理
    "Mong thương binh ngoài tiền tuyến bớt người phải chết", // 希望前线的伤兵能少死一些
    "Muốn bệnh viện nào cũng sạch sẽ, sáng sủa", // 想让每家医院都干净明亮
    "Muốn nghe vú nuôi kể thêm một chuyện xưa", // 想再听奶娘讲一个老故事
    "Mong sớm mãn hạn lưu đày, được về lại Petersburg", // 希望能早日结束流放，回到彼得堡
    "Muốn viết cho trọn vẹn Người con gái viên đại úy", // 想好好写完《上尉的女儿》
    "Muốn làm họa sĩ giống như cha", // 想像父亲一样当个画家
    "Muốn đến Firenze xem tranh của Leonardo và Michelangelo", // 想去佛罗伦萨看看达·芬奇和米开朗基罗的画
    "Mong công trình thánh đường Giáo hoàng giao phó được suôn sẻ", // 希望教皇交代的大教堂工程能顺利进行
    "Muốn ở mãi trong ngôi nhà lớn ở Nam Kinh", // 想一直住在南京的大宅子里
    "Muốn ghi lại những con người và chuyện cũ thuở nhỏ", // 想把小时候那些人和事都记下来
    "Mong viết xong mấy hồi cuối của Thạch đầu ký", // 希望《石头记》能写完最后几回
    "Muốn đọc hết từng cuốn sách trong nhà", // 想把屋里的书一本本读完
    "Muốn tụ họp những người học rộng cùng nhau nghiên cứu học vấn", // 想召集有学问的人一起做学问
    "Muốn tạo ra một bộ chữ mà dân thường dễ học", // 想造出一套百姓容易学会的文字
    "Mong mẹ đừng quá vất vả", // 希望母亲不要太辛苦
    "Muốn sang Nhật Bản học quân sự", // 想去日本学军事
    "Mong cuộc cách mạng này thành công", // 希望这场革命能成功
    "Mong học viên trường quân sự ai cũng nên người", // 希望军校的学生们都能成才
    "Mong cuộc Bắc phạt sớm kết thúc", // 希望北伐能早日结束
    "Mong đất nước sớm thống nhất, yên ổn", // 希望国家能早日统一安定
    "Mong cuộc chiến này sớm thắng lợi", // 希望这场战争早点胜利
    "Muốn về lại quê cũ Khê Khẩu thêm một lần", // 想再回一趟溪口老家
  ],
  famousWishes: [
    "Muốn biết vì sao cối xay gió cứ quay mãi không ngừng", // 想知道风车为什么一直转个不停
    "Mong được yên tĩnh đọc hết mọi cuốn sách ở Cambridge", // 希望能在剑桥安安静静读完所有的书
    "Muốn hiểu vì sao Mặt Trăng không rơi xuống", // 想弄明白月亮为什么不会掉下来
    "Mong ở Sở Đúc tiền không còn ai dám làm tiền giả nữa", // 希望铸币厂里再也没有人敢造假币
    "Muốn tìm hiểu vì sao cây kim trong la bàn lúc nào cũng chỉ về phương bắc", // 想弄清指南针里那根针为什么总指着北边
    "Muốn đuổi kịp một tia sáng, xem nó trông ra sao", // 想追上一束光，看看它是什么样子
    "Mong giới vật lý nghiêm túc nhìn nhận những ý tưởng của mình về ánh sáng và không thời gian", // 希望物理学界能认真看待我关于光和时空的想法
    "Mong người đời đừng dùng khoa học để chế tạo vũ khí giết người nữa", // 希望世上的人别再用科学去造杀人的武器
    "Muốn học cách người lớn bày lễ khí khi cúng tế", // 想学大人们祭祀时摆放礼器的样子
    "Mong học cho thông hết lễ nhạc thời xưa", // 希望能把古时候的礼乐都学明白
    "Mong người đến cầu học, dù giàu hay nghèo, ai cũng học được điều gì đó", // 希望来求学的人不论贫富都能学到东西
    "Mong có một vị quân vương chịu dùng chủ trương của mình để trị nước", // 希望有一位国君肯用我的主张治理国家
    "Muốn bắt hết bọ cánh cứng trong vườn bỏ vào hộp", // 想把院子里所有的甲虫都收进盒子里
    "Mong chuyến đi vòng quanh thế giới này đừng khiến mình say sóng suốt cả hành trình", // 希望这趟环球航行别让我晕船晕到底
    "Muốn hiểu vì sao chim sẻ ở Galápagos mỏ con nào cũng khác nhau", // 想弄明白加拉帕戈斯的雀鸟嘴巴为什么各不相同
    "Mong các con đều bình an khôn lớn", // 希望孩子们都能平平安安长大
    "Muốn biết vì sao thảo dược cha cho người bệnh dùng lại hiệu nghiệm", // 想知道父亲给病人用的草药为什么管用
    "Mong được theo học người thầy giỏi nhất, học cho bằng hết học vấn trên đời", // 希望能跟着最好的老师，把世间的学问都学到手
    "Mong học trò ở Lykeion ghi chép và phân loại được vạn vật trên đời", // 希望吕克昂学园的学生们能把世间万物都分门别类记下来
    "Mong người Athens đừng đối xử với triết học như đã đối xử với Socrates", // 希望雅典人别再像对待苏格拉底那样对待哲学
    "Muốn theo cha học cách tạc đá thành hình người", // 想跟着父亲学会把石头雕成人的样子
    "Mong hỏi ra được một người thực sự biết những gì", // 希望能问出一个人真正知道些什么
    "Mong đánh trận xong vẫn được trở về quảng trường tranh luận với mọi người", // 希望打完仗还能回到广场上和人辩论
    "Mong thanh niên Athens tiếp tục truy vấn thế nào mới là công lý", // 希望雅典的年轻人继续追问什么才是正义
    "Muốn biết vì sao chiếc đèn chùm trong nhà thờ lần nào đung đưa cũng nhanh như nhau", // 想知道教堂里的吊灯为什么来回摆得一样快
    "Mong cha đừng ép mình đi học y", // 希望父亲别逼我去学医
    "Muốn hiểu xem hòn đá rơi xuống và các vì sao vận hành có cùng một lẽ hay không", // 想弄明白石头落下和星星运行是不是一个道理
    "Mong dù bị giam lỏng vẫn viết xong cuốn sách về chuyển động", // 希望在软禁中也能把关于运动的书写完
    "Muốn thắng những đứa lớn tuổi hơn trên sàn đấu vật", // 想在摔跤场上赢过年纪比我大的孩子
    "Mong được như Socrates, truy vấn đạo lý đến tận cùng", // 希望能像苏格拉底那样把道理追问到底
    "Mong học viện của mình đào tạo được những người thực sự hiểu việc trị nước", // 希望我的学园能培养出真正懂得治理的人
    "Mong bạo chúa Syracuse chịu nghe lọt một lời về công lý", // 希望叙拉古的君主能听进一句关于正义的话
    "Muốn nghe cha kể thêm chuyện về Voltaire", // 想听父亲讲更多伏尔泰的故事
    "Mong gia đình Jenny chấp thuận hôn sự của hai đứa", // 希望燕妮的家人能答应我们的婚事
    "Mong mùa đông này nhà có tiền mua than và bánh mì", // 希望这个冬天家里有钱买煤和面包
    "Mong viết xong bộ sách này để công nhân nhìn rõ cảnh ngộ của chính mình", // 希望写完这部书，让工人们看清自己的处境
    "Muốn biết những dụng cụ thủy tinh trong tủ của cha dùng để làm gì", // 想认识父亲柜子里那些玻璃仪器
    "Mong được sang Paris học, sau này làm nghiên cứu khoa học thực thụ", // 希望能去巴黎读书，将来做真正的科学研究
    "Mong chút chất phát sáng trong căn lán kia tinh chế được", // 希望棚屋里那一点点发光的东西能被提纯出来
    "Mong radium được dùng để chữa bệnh cho người", // 希望镭能用来给人治病
    "Muốn biết vì sao nước bao giờ cũng chảy về chỗ trũng", // 想知道水为什么总往低处流
    "Mong thẻ tre trong Thủ tàng thất được gìn giữ lâu dài", // 希望守藏室里的竹简都好好保存下去
    "Mong thế gian bớt tranh giành, thêm phần tri túc", // 希望世上少一些争抢，多一些知足
    "Muốn cưỡi trâu xanh ra khỏi cửa ải, đi ngắm núi non phía tây", // 想骑着青牛出关，去看看西边的山
    "Muốn làm một chiếc cối xay gió nhỏ quay nhờ con bọ cánh cam đập cánh", // 想做一个靠金龟子拍翅膀转动的小风车
    "Muốn chế tạo một động cơ điện không cần cổ góp vẫn quay được", // 想造出一台不用换向器也能转起来的电动机
    "Mong dòng điện xoay chiều thắp sáng cả một thành phố", // 希望交流电能点亮整座城市
    "Mong có người chịu bỏ tiền để mình biến ý tưởng truyền tải điện không dây thành hiện thực", // 希望有人肯出钱，让我把无线输电的设想变成真的
    "Muốn vẽ trên cát một vòng tròn tròn trịa nhất", // 想在沙地上画出最圆的圆
    "Mong được thư từ với các học giả ở Alexandria", // 希望能去亚历山大城和那里的学者通信
    "Muốn biết trong chiếc vương miện vàng của nhà vua rốt cuộc pha bao nhiêu bạc", // 想知道国王的金冠里到底掺了多少银
    "Mong lính La Mã đừng giẫm nát hình mình vẽ trên đất", // 希望罗马人别踩坏我画在地上的图形
    "Muốn cùng anh trai đánh một trận ném tuyết trong sân, và phải thắng", // 想和哥哥在院子里打一场雪仗并且赢下来
    "Mong sau này bằng bản lĩnh của chính mình mà nổi bật trong quân ngũ", // 希望将来凭自己的本事在军中出人头地
    "Mong sau trận này quân đội ở Ý được ăn no mặc ấm", // 希望这一仗过后，意大利的军队能吃饱穿暖
    "Mong được gặp con trai thêm một lần", // 希望能再见儿子一面
    "Muốn cưỡi con ngựa nhanh nhất của chú", // 想骑上叔叔那匹最快的马
    "Mong từng bước leo lên chức chấp chính quan ở La Mã", // 希望能在罗马一步步当上执政官
    "Mong chuyện chinh chiến xứ Gaul viết thành sách rồi, người La Mã ai cũng muốn đọc", // 希望高卢的战事写成书后罗马人都愿意读
    "Mong Viện Nguyên lão nhìn rõ rằng mình làm tất cả vì La Mã", // 希望元老院能看清我是为了罗马
    "Muốn cưỡi được con ngựa ô không ai thuần nổi", // 想把那匹谁都驯不了的黑马骑上
    "Mong thầy Aristoteles kể thêm nhiều chuyện của Homeros", // 希望亚里士多德老师多讲讲荷马的故事
    "Mong đạo quân cha để lại chịu theo mình", // 希望父亲留下的军队愿意跟着我走
    "Mong tướng sĩ theo mình tiến về phía đông thêm một quãng nữa", // 希望将士们再陪我往东走一段路
    "Muốn xếp lính đồ chơi thành thế trận lớn nhất", // 想把我的玩具士兵排成最大的阵
    "Mong mỗi bài phát biểu ở Hạ viện đều thuyết phục được người nghe", // 希望我在下议院的每一次演讲都能说服人
    "Mong vẽ tranh giúp bóng tối trong lòng tan bớt đi", // 希望画画能让我心里的阴影散开一点
    "Mong nước Anh và các đồng minh giữ được một thế giới tự do", // 希望英国和盟友能守住一个自由的世界
    "Muốn cùng ông chú Caesar đi xem lễ khải hoàn", // 想跟舅公恺撒一起去看凯旋式
    "Mong đòi lại công bằng cho cha nuôi, chấm dứt nội loạn ở La Mã", // 希望能替养父讨回公道，结束罗马的内乱
    "Mong từ nay La Mã không còn nội chiến", // 希望罗马从此不再有内战
    "Mong người kế vị giữ gìn được nền hòa bình này", // 希望接班的人能守住这份和平
    "Muốn chơi với chú chó nhỏ Dash suốt cả ngày", // 想和我的小狗达什玩一整天
    "Mong sau khi lên ngôi nữ hoàng sẽ có phòng ngủ riêng", // 希望当上女王以后能有一间自己的卧室
    "Mong Albert mãi ở bên mình", // 希望阿尔伯特能一直陪在我身边
    "Mong các con đều bình an", // 希望孩子们都能平安
    "Muốn học tiếng Latinh và tiếng Pháp giỏi hơn cả thầy", // 想把拉丁文和法文都学得比老师还好
    "Mong bình an vượt qua những năm chị gái trị vì", // 希望能平平安安熬过姐姐在位的这些年
    "Mong người Anh không còn vì tín ngưỡng mà tàn sát lẫn nhau", // 希望英格兰不再因为信仰互相残杀
    "Mong hạm đội chặn được người Tây Ban Nha", // 希望舰队能挡住西班牙人
    "Muốn sửa lại chiếc thuyền cũ trong ao rồi chèo ra ngoài", // 想把池塘里那条旧船修好开出去
    "Mong học được nghề đóng tàu ở các xưởng đóng tàu Hà Lan", // 希望在荷兰的船厂里学会造船
    "Mong dựng trên đầm lầy này một thành phố hướng ra biển", // 希望在这片沼泽上建起一座面向大海的城市
    "Mong cải cách của mình không bị vứt bỏ sau khi mình qua đời", // 希望我的改革在我死后不会被丢掉
    "Muốn đọc hết những cuốn sách tiếng Đức và tiếng Pháp", // 想把德语、法语的书都读一遍
    "Mong đứng vững được trong cung, không còn bị ai coi thường", // 希望能在宫里站稳脚跟，别再被人看不起
    "Mong luật pháp của đế quốc được viết công bằng hơn", // 希望帝国的法律能写得更公正
    "Mong cháu nội gánh vác tốt trọng trách này", // 希望孙子能接好这副担子
    "Muốn theo cha đi săn, ngồi trên lưng ngựa mà không ngã", // 想跟父亲去打猎，骑在马上不掉下来
    "Mong người Frank và người Lombard đều thần phục mình", // 希望法兰克人和伦巴第人都服我统治
    "Mong học được chữ ở trường học Aachen", // 希望在亚琛的学校里学会写字
    "Mong các con đừng vì chia đất mà đánh nhau", // 希望儿子们别为了分地互相打起来
    "Muốn cưỡi ngựa trong rừng của trang trại đến tận khi trời tối", // 想在庄园的树林里骑马骑到天黑
    "Mong Phổ có tiếng nói quyết định giữa các bang Đức", // 希望普鲁士在德意志诸邦中说话算数
    "Mong các bang Đức hợp lại thành một quốc gia", // 希望德意志的邦国能合成一个国家
    "Mong vị hoàng đế trẻ đừng đánh mất nền hòa bình mình dày công gìn giữ", // 希望年轻的皇帝别把我苦心维持的和平弄丢
    "Muốn ngủ dưới đất, mặc áo vải thô như thầy", // 想像老师那样睡在地上、穿粗布衣
    "Mong học tốt triết học, chứ không chỉ làm một hoàng tử", // 希望能把哲学学好，而不只是当个皇子
    "Mong dịch bệnh sớm rời khỏi La Mã", // 希望瘟疫快点离开罗马
    "Mong trong lều trại bên bờ Danube vẫn đủ tĩnh tâm viết vài dòng", // 希望在多瑙河边的营帐里还能静下心写几行字
    "Muốn theo Giuse học bào phẳng một tấm gỗ", // 想跟着约瑟学会刨平一块木板
    "Mong được nghe thêm nhiều thầy giảng kinh trong Đền Thờ", // 希望在圣殿里多听几位老师讲经
    "Mong người nghèo, người bệnh và những người bị khinh rẻ đều được an ủi", // 希望穷人、病人和被看不起的人都能得到安慰
    "Mong các môn đệ yêu thương nhau", // 希望门徒们彼此相爱
    "Muốn biết vì sao những con sâu nhỏ bị cày lật lên lại phải bị chim ăn", // 想知道田里被翻出来的小虫为什么要被鸟吃掉
    "Mong những người ngoài tường cung điện cũng được sống tốt", // 希望宫墙外面的人也都过得好
    "Muốn tìm ra con đường giúp con người thoát khỏi khổ sinh lão bệnh tử", // 想找到让人不再受生老病死之苦的道路
    "Mong các đệ tử nương theo Pháp mà đi, không nương tựa vào ai", // 希望弟子们依法而行，不依赖任何人
    "Muốn hát trong đội hợp xướng to hơn bất kỳ ai", // 想在唱诗班里唱得比谁都响
    "Mong tìm được trong tu viện con đường để Chúa tha thứ cho mình", // 希望能在修道院里找到让上帝宽恕我的路
    "Mong mọi người đều đọc hiểu những luận đề này", // 希望大家都能读懂这些论纲
    "Mong nông dân trong làng cũng đọc được Kinh Thánh bằng tiếng mẹ đẻ", // 希望村里的农夫也能读到自己语言的圣经
    "Muốn theo mẹ mang đồ ăn sang cho hàng xóm", // 想跟着妈妈去给邻居送吃的
    "Mong được hiến dâng cả cuộc đời cho những người cần giúp đỡ", // 希望能把一生都献给需要帮助的人
    "Mong trên đường phố Calcutta không ai phải chết trong cô độc", // 希望加尔各答街头没有人孤零零地死去
    "Mong mỗi đứa trẻ bị bỏ rơi đều có người ôm vào lòng", // 希望每一个被丢下的孩子都有人抱一抱
    "Muốn đọc hết binh thư trong thư phòng của chú", // 想把叔父书房里的兵书都读一遍
    "Mong dù cày ruộng đọc sách ở Long Trung vẫn nhìn rõ đại thế thiên hạ", // 希望在隆中种田读书，也能看清天下大势
    "Mong không phụ ân tình tiên sinh ba lần đến lều tranh", // 希望不负先生三顾茅庐的情义
    "Mong lương thảo cho cuộc Bắc phạt được tiếp tế kịp thời", // 希望北伐的粮草能接济得上
    "Muốn học nghề may lều của cha", // 想学会父亲缝帐篷的手艺
    "Mong thành nào ghé qua trên đường cũng có người chịu lắng nghe", // 希望路上遇到的每座城都有人愿意听
    "Mong bức thư này đến được Corinth bình an", // 希望这封信能平平安安送到哥林多
    "Muốn nghe các thương nhân kể những bài ca bên xứ Pháp", // 想听商人们讲法兰西那边的歌
    "Mong những ngày trong trại tù binh mau qua", // 希望战俘营里的日子快点过去
    "Mong đối xử được với người phong như với anh em ruột thịt", // 希望能像对待兄弟一样对待麻风病人
    "Muốn hát một bài ca cho mặt trời, mặt trăng và chim muông", // 想对着太阳、月亮和鸟儿唱一首歌
    "Muốn được như anh trai, đọc kinh trong chùa", // 想像哥哥一样在寺里读经
    "Mong được sang Thiên Trúc thỉnh về chân kinh", // 希望能到天竺取回真正的经书
    "Mong học thông hết kinh luận ở chùa Na Lan Đà", // 希望在那烂陀寺把经论都学通
    "Mong dịch hết những quyển kinh mang về sang chữ Hán", // 希望把带回来的经卷都译成汉文
    "Muốn theo mẹ lên chùa nghe các sư tụng kinh", // 想跟着母亲去庙里听和尚念经
    "Mong luyện được một đạo quân kiểu mới thực sự đánh được trận", // 希望能练成一支真正能打仗的新式军队
    "Mong học viên Hoàng Phố ai cũng thành sĩ quan giỏi", // 希望黄埔的学生都能成为好军官
    "Mong lúc còn sống được trở về Khê Khẩu một lần", // 希望有生之年还能回到溪口看看
    "Mong những ngày làm con tin ở nước Triệu sớm kết thúc", // 希望在赵国当人质的日子早点结束
    "Mong nước Tần quét sạch sáu nước", // 希望秦国能扫平六国
    "Mong trong thiên hạ đường xe, chữ viết và đo lường đều được thống nhất", // 希望天下的车轨、文字和度量都能统一
    "Mong các phương sĩ thật sự tìm được tiên dược trường sinh bất lão", // 希望方士们真能找到长生不老的仙药
    "Muốn theo cha học bắn cung trên lưng ngựa", // 想跟父亲学会在马背上射箭
    "Mong mẹ và các em qua được mùa đông này", // 希望母亲和弟弟们熬过这个冬天
    "Mong các bộ lạc Mông Cổ đều tôn mình làm hãn", // 希望蒙古各部都愿意奉我为汗
    "Mong các bộ lạc trên thảo nguyên không còn cướp bóc lẫn nhau", // 希望草原上的部落不再互相劫掠
    "Muốn ghi lại hết những chuyện binh pháp các bậc trưởng bối trong nhà kể", // 想把家里长辈讲的兵法故事都记下来
    "Mong không cần giao chiến mà vẫn khiến quân địch rút lui", // 希望能不战而让敌人退兵
    "Mong Ngô vương chịu đọc kỹ mười ba thiên mình viết", // 希望吴王肯认真读一读我写的十三篇
    "Muốn trở về núi rừng sống những ngày thanh tĩnh", // 想回到山林里清清静静过日子
    "Muốn đọc sách sử trong thư phòng của cha", // 想读父亲书房里的史书
    "Mong vào cung rồi vẫn còn dịp đọc sách", // 希望进宫以后还能有读书的机会
    "Mong được trở lại cung, không bao giờ để người khác sắp đặt nữa", // 希望能回到宫里，再也不任人摆布
    "Mong người trong thiên hạ đừng vì mình là nữ nhân mà không phục", // 希望天下人不因为我是女子就不服
    "Muốn nghe người lính già trong làng kể chuyện Thái Bình Thiên Quốc", // 想听村里的老兵讲太平天国的故事
    "Mong học được học vấn phương Tây", // 希望把西洋的学问学到手
    "Mong ngoài việc làm thầy thuốc còn làm được việc lớn cho đất nước", // 希望行医之余能为国家做点大事
    "Mong sau cách mạng ai ai cũng được sống tốt", // 希望革命以后人人都能过上好日子
    "Muốn đọc hiểu đạo lý trong kinh Xuân Thu", // 想读懂《春秋》里讲的道理
    "Mong ba anh em cùng sống cùng chết, mãi không phụ nhau", // 希望兄弟三人同生共死，永不相负
    "Mong giữ vững Kinh Châu, không phụ lòng đại ca giao phó", // 希望守住荆州，不负大哥所托
    "Muốn học thuộc kinh văn trong thánh đường Hồi giáo ở Damascus", // 想在大马士革的清真寺里把经文背熟
    "Mong đoàn kết được người Hồi giáo ở Ai Cập và Syria", // 希望把埃及和叙利亚的穆斯林团结在一起
    "Mong bá tánh Jerusalem dù theo tín ngưỡng nào cũng được bình an", // 希望耶路撒冷的百姓不论信什么都能平安
    "Mong hòa ước với vua Sư Tử Tâm được giữ vững", // 希望和狮心王的这份和约能维持下去
    "Muốn cưỡi ngựa ra ngoài săn bắn, không muốn ở nhà đọc sách", // 想骑马出去打猎，不想待在家里读书
    "Mong làm một vị quan tốt, để cường hào Lạc Dương không dám làm trái phép", // 希望当个好官，让洛阳的豪强不敢违法
    "Mong việc đồn điền giúp bá tánh có cơm ăn", // 希望屯田能让百姓有饭吃
    "Mong sau trận Xích Bích vẫn chỉnh đốn được phương bắc", // 希望赤壁之后还能整顿好北方
    "Muốn luyện đến mức giương nổi cây cung cứng ba trăm cân", // 想练到能拉开三百斤的硬弓
    "Mong không phụ bốn chữ mẹ đã khắc trên lưng mình", // 希望不负母亲刺在我背上的四个字
    "Mong đánh thẳng đến Hoàng Long, rước hai vua trở về", // 希望能直捣黄龙，迎回二帝
    "Mong hậu thế hiểu được tấm lòng của Nhạc gia quân", // 希望后人知道岳家军的心意
    "Muốn theo kỵ binh của cha phi ngựa trên thảo nguyên", // 想跟父亲的骑兵一起去草原上跑马
    "Mong giúp cha bình định thiên hạ", // 希望能帮父亲平定天下
    "Mong nghe lọt những lời nói thẳng trái tai của Ngụy Trưng", // 希望能听得进魏征那些逆耳的话
    "Mong các hoàng tử đừng tương tàn như anh em ta năm xưa", // 希望太子们不要像我们兄弟那样相残
    "Muốn thi với các anh xem mũi tên ai bay xa hơn", // 想和哥哥们比赛谁的箭射得远
    "Mong dùng phép của người Hán để trị yên Trung Nguyên", // 希望能用汉人的办法治理好中原
    "Mong khi Đại Đô xây xong, sứ thần các nước đều đến triều kiến", // 希望大都建成以后各国的使者都来朝见
    "Mong hoàng tôn kế tục vững vàng cơ nghiệp này", // 希望皇孙能接好这份基业
    "Muốn nghe những người chăn gia súc kể chuyện bên kia núi", // 想听牧人们讲山那边的故事
    "Mong những dân tộc bị mình chinh phục vẫn được sống theo phong tục của họ", // 希望被我征服的人也能照自己的习俗过日子
    "Mong lăng mộ của mình chỉ giản dị mộc mạc là được", // 希望我的陵墓简单朴素就好
    "Muốn ăn mặc kỳ quái ra phố dọa người lớn", // 想穿得怪模怪样到镇上去吓唬大人
    "Mong sớm vào kinh, hiệu lệnh thiên hạ", // 希望能早日进京，号令天下
    "Mong thiên hạ sớm thống nhất, không còn ai chết đói bên đường", // 希望天下早日统一，不再有人饿死在路边
    "Muốn theo đoàn kịch lưu diễn xem họ diễn ra sao", // 想跟着巡回剧团去看他们怎么演戏
    "Mong tìm được chỗ đứng ở các nhà hát London", // 希望能在伦敦的剧院里闯出一条路
    "Mong tên Hamnet còn lưu lại trong những vở kịch mình viết", // 希望哈姆内特的名字能留在我写下的戏里
    "Mong về lại Stratford rồi được sống những ngày yên ả", // 希望回到斯特拉福德以后，能安安静静过日子
    "Muốn biết đôi cánh chim nâng nó bay lên bằng cách nào", // 想知道鸟的翅膀是怎么把它托起来的
    "Mong thầy Verrocchio cho mình vẽ thiên thần trong bức tranh ấy", // 希望韦罗基奥师傅让我画画里的那个天使
    "Mong những cuốn sổ tay vẽ lại được dòng nước, cơ thể người và máy móc", // 希望我的笔记本能把水流、人体和机器都画下来
    "Mong bức chân dung người phụ nữ ấy được sửa cho đẹp hơn chút nữa", // 希望那幅女士的画像能再改好一点
    "Mong tối nay cha đừng bắt mình nửa đêm dậy tập đàn nữa", // 希望父亲今晚别再逼我半夜起来练琴
    "Mong đến Wien rồi được theo Haydn học sáng tác cho giỏi", // 希望到维也纳以后能跟海顿学好作曲
    "Mong tiếng ù trong tai sớm dứt", // 希望耳朵里的嗡嗡声快点停下来
    "Mong khán giả cảm nhận được niềm hoan ca trong bản hợp xướng này", // 希望听众们能懂这首合唱里的欢乐
    "Muốn cả châu Âu được nghe mình chơi đàn", // 想让全欧洲的人都听听我弹琴
    "Mong được sống tự do ở Wien bằng nghề viết nhạc", // 希望能在维也纳靠写曲子过上自由的日子
    "Mong buổi công diễn đầu tiên của vở opera mới kín chỗ", // 希望新歌剧首演时剧场坐满观众
    "Mong khi viết xong bản Requiem thì bệnh của mình cũng khỏi", // 希望安魂曲写完的时候我的病也好了
    "Muốn dạo cả ngày trên đồng ruộng, ngắm nông dân làm việc", // 想在田野里走一整天，看农夫们干活
    "Mong làm một người giảng đạo tốt giữa những người thợ mỏ", // 希望能在矿工们中间当个好传道人
    "Mong Theo nhận được thư, biết rằng mình đang vẽ", // 希望提奥收到我的信，知道我在画画
    "Mong ngôi nhà vàng ở Arles có đầy bạn bè họa sĩ đến ở", // 希望阿尔勒的黄房子里能住满画家朋友
    "Muốn theo những con tàu ở cảng Genova ra khơi", // 想跟着热那亚港口的船出海
    "Mong có một vị vua chịu tài trợ cho mình đi về phía tây", // 希望有位国王肯资助我向西航行
    "Mong hải trình đi về phía tây này dẫn tới Ấn Độ", // 希望这条西去的航路能通到印度
    "Mong nhà vua giữ lời hứa với mình", // 希望国王兑现给我的承诺
    "Muốn đục cho hiện ra hình người đang ẩn trong đá", // 想把藏在石头里的人像凿出来
    "Mong khối cẩm thạch không ai cần này trở thành David", // 希望这块没人要的大理石能变成大卫
    "Mong một ngày lăng mộ Giáo hoàng được hoàn thành theo thiết kế của mình", // 希望教皇的陵墓有一天能照我的设计完成
    "Mong mái vòm Vương cung thánh đường Thánh Phêrô vẫn được xây xong dù mình đã mất", // 希望圣彼得大教堂的穹顶在我死后也能建成
    "Muốn chép lại và học thuộc từng bản nhạc hay mình nghe được", // 想把听到的每一首好曲子都抄下来学会
    "Mong cây đàn organ trong nhà thờ được sửa xong để mình chơi cho thỏa", // 希望教堂的管风琴能修好，让我好好弹一弹
    "Mong lũ trẻ trường Thánh Thomas hát đúng giọng bản cantata này", // 希望托马斯学校的孩子们能唱准这首康塔塔
    "Muốn viết được những bài thơ như của Vergilius", // 想写出像维吉尔那样的诗
    "Mong một ngày còn được trở về Firenze", // 希望有一天还能回到佛罗伦萨
    "Mong viết xong vở hài kịch này, viết cả Thiên đường vào đó", // 希望写完这部喜剧，把天国也写进去
    "Mong giọng của mẹ sớm khỏe lại, để mẹ còn lên sân khấu hát", // 希望妈妈的嗓子快点好起来，还能上台唱歌
    "Mong đoàn kịch Karno dẫn mình sang Mỹ lưu diễn", // 希望卡尔诺剧团带我去美国巡演
    "Mong gã lang thang nhỏ chống gậy làm tất cả mọi người bật cười", // 希望那个拄拐杖的小流浪汉能逗笑所有人
    "Mong còn được trở lại Mỹ nhận giải thêm một lần", // 希望还能回到美国领一次奖
    "Mong cha và chú từ phương Đông trở về sẽ kể cho mình nghe chuyện bên ấy", // 希望父亲和叔叔从东方回来时给我讲讲那边的事
    "Mong một ngày mang được những điều thấy nghe ở phương Đông về Venezia", // 希望有一天能把东方的见闻带回威尼斯
    "Mong viết được tất cả những gì đã thấy ở phương Đông thành sách", // 希望把在东方看到的一切都写成书
    "Mong người ta đừng nói những gì mình kể toàn là chuyện bịa nữa", // 希望人们别再说我讲的都是胡话
    "Muốn tìm ra chiếc que xanh mà anh trai bảo có khắc bí mật giúp mọi người hạnh phúc", // 想找到哥哥说的那根刻着让人人幸福的秘密的绿棍子
    "Mong những cuốn sách mình viết giúp người ta hiểu nên sống thế nào", // 希望我写下的书能让人明白该怎样生活
    "Muốn rời khỏi trang trại, sống một cuộc đời giản dị nhất", // 想离开庄园，去过最简单的日子
    "Lớn lên muốn lái máy bay như những phi công ấy", // 想长大以后像那些飞行员一样开飞机
    "Mong một ngày được lái máy bay chiến đấu thật sự", // 希望有一天能开上真正的战斗机
    "Mong từ vũ trụ trở về vẫn tiếp tục được bay", // 希望从太空回来以后还能继续飞
    "Mong đợt huấn luyện sắp tới hoàn thành suôn sẻ", // 希望接下来的训练能顺利完成
    "Mong trong chuyến bay lần này, từng bước đều làm xong đúng kế hoạch", // 希望这次飞行时，每一步都能按计划做完
    "Mong nhìn ra được từ những sổ sách này vì sao giá cả thay đổi", // 希望能从这些账目里看清价格为什么会变
    "Muốn hiểu vì sao cùng một món hàng mà bán ở hai chợ lại đắt rẻ khác nhau", // 想弄清为什么同一种东西在两处市场卖得不一样贵
    "Mong người nghiên cứu những vấn đề này sau mình dùng chứng cứ mới tính lại một lần nữa", // 希望后来研究这些问题的人，能用新的证据再算一遍
    "Mong người tiếp quản tiếp tục làm công việc này", // 希望接手的人能把这项工作接着做下去
    "Muốn hiểu vì sao cái bóng lại chầm chậm dịch chuyển trong một ngày", // 想弄明白影子为什么会在一天里慢慢移过去
    "Muốn tìm một nơi yên tĩnh để giải toán và ghi chép", // 想找一个能安静算题和记笔记的地方
    "Mong có người chịu cho mình tiếp tục công trình đang làm", // 希望有人愿意让我继续做手头的研究
    "Mong đổi cách khác rồi, kết quả tính ra vẫn như vậy", // 希望换个办法以后，算出来的结果也一样
    "Mong hiểu được vì sao hai kết luận tưởng chẳng liên quan này lại nối liền với nhau", // 希望我能弄清这两条看起来无关的结论为什么能连在一起
    "Mong kết quả hôm nay làm lại được thêm một lần nữa", // 希望今天的结果可以再做出来一次
    "Mong lần này chép thêm được vài đoạn văn muốn giữ lại", // 希望这次能多抄几段想留下来的文字
    "Mong những chương mình viết ra có người kiên nhẫn đọc qua", // 希望写下来的这些篇章能有人耐心读一读
    "Mong gặp được một người chịu để mình làm việc thực sự", // 希望能遇到一位愿意让我做实事的人
    "Muốn ghi nhớ kỹ hơn đoạn lời nghe được hôm nay", // 想把今天听来的那段话再记牢一点
    "Mong tập cho đoạn vũ đạo này vừa vững vừa nhẹ nhàng", // 希望能把这段舞步练得又稳又轻
    "Muốn múa lại đoạn múa ngày trước từng tập", // 想把以前练过的那段舞再跳一次
    "Muốn làm rõ thêm chút nữa hình khối còn chưa lộ ra trong khối đá", // 想把石料里还没露出来的形体再理清一点
    "Mong dò rõ trên chặng đường bộ tiếp theo chỗ nào có nước uống và chỗ nghỉ chân", // 希望探清下一段陆路上哪里能饮水和歇脚
    "Muốn cải tiến máy điện báo cho vừa nhanh vừa tốt", // 想把电报机改得又快又好
    "Mong đèn điện đến được với từng nhà", // 希望电灯能走进每一户人家
    "Mong cây cao su mọc được trên đất Mỹ", // 希望橡胶草能在美国的土地上长起来
    "Mong hai năm bác sĩ nói không phải là thật", // 希望医生说的两年不是真的
    "Mong lỗ đen cũng sẽ chầm chậm phát ra một chút ánh sáng", // 希望黑洞也会慢慢发出一点光
    "Mong cuốn sách về thời gian này đến cả tài xế taxi cũng thích đọc", // 希望这本讲时间的书连出租车司机都爱看
    "Mong hiểu được những nỗi đau mà bệnh nhân không nói thành lời", // 希望能弄懂病人那些说不出口的痛苦
    "Mong mọi người nghiêm túc đọc cuốn sách về giấc mơ này", // 希望大家能认真读一读这本关于梦的书
    "Mong các con gái đều bình an rời khỏi Wien", // 希望女儿们都能平安离开维也纳
    "Mong con đường mà ba giấc mơ ấy chỉ cho mình là đúng", // 希望那三个梦告诉我的路是对的
    "Mong mùa đông Thụy Điển đừng làm mình không dậy nổi", // 希望瑞典的冬天别让我起不来床
    "Muốn tìm hiểu vì sao các hành tinh lúc đi nhanh lúc đi chậm", // 想弄清行星为什么走得忽快忽慢
    "Mong trước lúc nhắm mắt được thấy cuốn sách này in ra", // 希望能在闭眼前看到这本书印出来
    "Mong buổi đi dạo mỗi chiều không bị chậm trễ dù chỉ một phút", // 希望每天下午的散步一分钟也别耽误
    "Mong độc giả đừng sợ chạy mất vì cuốn phê phán này", // 希望读者别被这本批判吓跑
    "Mong các quốc gia trên thế gian lập ước vĩnh viễn hòa bình", // 希望世上的国家能立约永远和平
    "Mong ngoài giờ dạy học ở Basel vẫn viết được chút gì của riêng mình", // 希望在巴塞尔教书之余还能写点自己的东西
    "Mong khi đi dạo trên núi đầu không còn đau nữa", // 希望在山里散步时头不再疼
    "Mong được tự do viết ra những điều mình muốn nói", // 希望能自由地写下自己想说的话
    "Mong gia đình Calas được rửa sạch oan khuất", // 希望卡拉斯一家能讨回清白
    "Mong mở được xưởng đồng hồ trong trang viên ở Ferney", // 希望在费尔奈的庄园里能把钟表作坊办起来
    "Mong được làm thí nghiệm của riêng mình trong phòng thí nghiệm của Viện Hoàng gia", // 希望能在皇家研究院的实验室里做自己的实验
    "Muốn hiểu rốt cuộc điện và từ gắn với nhau như thế nào", // 想弄明白电和磁到底是怎么连在一起的
    "Mong tìm ra vi sinh vật đứng sau mỗi bệnh truyền nhiễm", // 希望能找出每一种传染病背后的微生物
    "Mong ai bị chó dại cắn cũng được cứu sống", // 希望被疯狗咬伤的人都能得救
    "Muốn tìm hiểu vì sao Sao Hỏa không đi theo một vòng tròn hoàn hảo", // 想弄清火星为什么不沿着正圆运行
    "Mong dù giữa khói lửa chiến tranh vẫn in được Bảng Rudolf", // 希望战火里也能把鲁道夫星表印出来
    "Mong việc buôn gương giúp mình dành dụm được một khoản vốn", // 希望镜子生意能让我攒下一笔本钱
    "Mong bộ chữ rời này in được trọn một cuốn Kinh Thánh", // 希望这套活字能印出一整本圣经
    "Mong sau khi xưởng in bị thu mất vẫn có người tiếp tục in sách", // 希望印坊被收走以后还能有人接着印书
    "Mong làm nốt được những việc Christopher còn dang dở", // 希望能把克里斯托弗没做完的事做完
    "Mong chế tạo được một cỗ máy bài toán nào cũng tính được", // 希望能造出一台什么题都能算的机器
    "Mong một ngày máy móc cũng biết suy nghĩ như con người", // 希望有一天机器也能像人一样思考
    "Mong thuốc nổ mình chế ra chỉ dùng để phá núi mở đường", // 希望我造的炸药只用来开山修路
    "Mong hậu thế nhớ đến mình không phải với cái tên lái buôn cái chết", // 希望后人记住我的不是死亡商人这个名字
    "Muốn tìm ra một lối vẽ chưa ai từng dùng", // 想找到一种从来没人用过的画法
    "Mong bức Guernica cho thế giới thấy rõ cuộc ném bom ấy", // 希望格尔尼卡的那幅画让世界看清轰炸的样子
    "Muốn ngày nào cũng vẽ một chút gì khác với hôm qua", // 想每天都画一点和昨天不一样的东西
    "Mong câu chuyện về Werther đừng khiến người trẻ học theo chàng", // 希望维特的故事别让年轻人去学他
    "Mong làm cho nhà hát và học thuật ở Weimar được hưng thịnh", // 希望能在魏玛把剧院和学问都办好
    "Mong viết xong phần hai của Faust rồi niêm phong cất đi", // 希望浮士德的第二部能写完再封存起来
    "Mong một ngày nuôi sống được gia đình bằng nghề viết sách", // 希望有一天能靠写书养活一家人
    "Mong chàng hiệp sĩ điên cưỡi con ngựa gầy làm mọi độc giả bật cười", // 希望那个骑瘦马的疯骑士能逗笑所有读者
    "Mong không phải quay lại xưởng xi đánh giày dán nhãn nữa", // 希望不用再回鞋油作坊去贴标签
    "Mong câu chuyện Giáng sinh này khiến người giàu nhớ đến người nghèo", // 希望这本圣诞故事能让富人想起穷人
    "Mong người thân ở Warszawa đều bình an", // 希望华沙的亲人们都平安
    "Mong cơn ho đỡ đi, để còn tổ chức thêm một buổi hòa nhạc", // 希望咳嗽好一点，还能再开一场音乐会
    "Mong một ngày ban giám khảo Salon hiểu được sắc màu của những buổi bình minh này", // 希望沙龙评委有一天能看懂这些日出的颜色
    "Mong hồ súng ở Giverny năm nào cũng nở đầy hoa", // 希望吉维尼的睡莲池年年开满花
    "Mong một ngày những gì mình viết được cả Đan Mạch đọc", // 希望有一天我写的东西能让全丹麦的人都读到
    "Mong lũ trẻ đọc chuyện Vịt con xấu xí sẽ không còn buồn nữa", // 希望孩子们读到丑小鸭时不再难过
    "Mong vua Tây Ban Nha chịu cho mình năm con tàu", // 希望西班牙国王肯给我五条船
    "Mong đại dương bên kia eo biển sóng yên gió lặng", // 希望海峡那边的大洋风平浪静
    "Mong vượt qua được những năm khổ sai ở Siberia để còn cầm bút lại", // 希望熬过西伯利亚的苦役，还能再拿起笔
    "Mong lần này đừng nướng tiền nhuận bút vào sòng bạc nữa", // 希望这次别再把稿费输在赌桌上
    "Mong Nhà thờ Đức Bà Paris đừng bị phá bỏ", // 希望巴黎圣母院别被拆掉
    "Mong những cuốn sách viết trong thời lưu vong này được đưa về nước Pháp", // 希望流放中写的这些书能传回法国
    "Mong những người khốn khổ trên thế gian ít đi", // 希望悲惨世界里的人能少一些
    "Mong ở buổi khiêu vũ gặp được một người biết bàn chuyện sách vở", // 希望舞会上能遇到一个会聊书的人
    "Mong lần này nhà xuất bản đừng trả bản thảo về nữa", // 希望出版商这次别再把稿子退回来
    "Mong chiến tranh kết thúc rồi được trở thành nhà văn", // 希望战争结束以后能当上作家
    "Mong được ở bên chị gái mãi mãi", // 希望能和姐姐一直待在一起
    "Mong hoàng thái tử tin mình, cho mình đi giải vây Orléans", // 希望王太子相信我，让我去解奥尔良之围
    "Mong thoát ra được khỏi nhà ngục của quân thù", // 希望能从敌人的牢里出去
    "Mong Franklin còn đứng dậy được lần nữa", // 希望富兰克林还能重新站起来
    "Mong quyền của mỗi con người đều được ghi vào một bản tuyên ngôn", // 希望每个人的权利都能写进一份宣言
    "Mong người trẻ đừng ngại làm những điều mình sợ", // 希望年轻人别怕去做自己害怕的事
    "Mong những đền thờ trên Acropolis của Athens sớm được xây xong", // 希望雅典卫城上的神庙早日建成
    "Mong dịch bệnh đừng cướp đi người thân của mình nữa", // 希望瘟疫别再夺走我的家人
  ],
  // Keys that mean something else where they show: a card's role, a talent's name.
  contexts: {
    "role": {
        "苏丹": "Sultan"
    },
    "talent": {
        "导演": "Đạo diễn",
        "会计": "Kế toán"
    }
  },
  layers: {
    legendPacks: [
      "Gói danh\u00a0nhân vàng", // 黄金名人包
      "Gói danh\u00a0nhân châu\u00a0Âu", // 欧洲名人包
      "Gói danh\u00a0nhân châu\u00a0Á", // 亚洲名人包
      "Gói danh\u00a0nhân châu\u00a0Mỹ", // 美洲名人包
      "Gói danh nhân", // 名人包
    ],
    aboutLabels: [
      "Giới thiệu", // 关于
      "Chính sách quyền riêng tư", // 隐私政策
      "Liên hệ", // 联系
    ],
    home: [
      "Trang chủ", // 主页
    ],
    batch: [
      "Mở hết gói cơ bản", // 基础包连抽
    ],
    investor: [
      "Nhà sưu tầm", // 收藏家
      "Muốn nhận ra hết những gương mặt trong thùng ảnh cũ trên gác xép", // 
      "Mong sao tự tay in được những tấm thẻ ai cũng muốn sưu tầm", // 
      "Mong sao không một ai từng sống bị lãng quên", // 
    ],
    court: [
      "Mong Bệ hạ sớm khỏe lại, để cả nhà được yên ổn ngồi ăn với nhau một bữa cơm", // 
      "Tài nhân", // 
      "Ni cô", // 
      "Chiêu nghi", // 
      "Hoàng hậu", // 
      "Hoàng thái hậu", // 
    ],
    languageLoad: [
      "Chưa tải được ngôn ngữ này. Trò chơi vẫn dùng ngôn ngữ hiện tại.", // 这种语言暂时无法载入，仍使用当前语言。
    ],
  },
  // A reigning woman's title, and a nun where the core has a monk.
  feminine: {
    "国王": "Nữ vương",
    "皇帝": "Nữ hoàng đế",
    "天皇": "Nữ Thiên hoàng",
    "沙皇": "Nữ Sa hoàng",
    "法老": "Nữ pha-ra-ông",
    "苏丹": "Nữ sultan",
    "大公": "Nữ đại công tước",
    "君主": "Nữ quân vương",
    "僧人": "Ni cô",
  },
};
