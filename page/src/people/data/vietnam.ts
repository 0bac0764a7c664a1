import type { NameSource } from "./source";

// Vietnamese names, family first; most women's given names begin with 氏 (Thị).
export const vietnam: NameSource = {
  male:
    "文雄=Văn Hùng/文南=Văn Nam/文成=Văn Thành/文德=Văn Đức/文勇=Văn Dũng/文明=Văn Minh/文平=Văn Bình/" +
    "文山=Văn Sơn/文海=Văn Hải/文龙=Văn Long/友福=Hữu Phúc/友德=Hữu Đức/光荣=Quang Vinh/德明=Đức Minh/" +
    "国强=Quốc Cường/春长=Xuân Trường/明俊=Minh Tuấn/成功=Thành Công",
  female:
    "氏兰=Thị Lan/氏花=Thị Hoa/氏梅=Thị Mai/氏香=Thị Hương/氏秋=Thị Thu/氏红=Thị Hồng/氏玄=Thị Huyền/" +
    "氏娥=Thị Nga/氏燕=Thị Yến/氏芳=Thị Phương/氏英=Thị Anh/氏鸾=Thị Loan/氏幸=Thị Hạnh/氏翠=Thị Thúy/" +
    "玉兰=Ngọc Lan/莲=Liên",
  family:
    "阮=Nguyễn/陈=Trần/黎=Lê/范=Phạm/黄=Hoàng/潘=Phan/武=Vũ/邓=Đặng/裴=Bùi/杜=Đỗ/胡=Hồ/吴=Ngô/杨=Dương/" +
    "李=Lý/丁=Đinh/郑=Trịnh",
  // Names of the Lý and Trần ages, before the middle names Văn and Thị.
  extra: {
    male: "常杰=Thường Kiệt/庆余=Khánh Dư/光启=Quang Khải/光朝=Quang Triều/守度=Thủ Độ",
    female: "佛金=Phật Kim/玄珍=Huyền Trân/天成=Thiên Thành/安姿=An Tư",
    family: "",
  },
  // Names of the Lý and Trần ages as officials, scholars and their households
  // bore them (then the later Văn, Hữu and Thị names, and the names of the
  // generations born since the 1970s): two syllables without Văn or Thị, many of them with 汝 (Nhữ),
  // 师 (Sư) or a birth-order word (伯 Bá, 仲 Trọng, 叔 Thúc); women's
  // names of flowers, jewels and the Buddhist virtues.
  appended: {
    male:
      "汝明=Nhữ Minh/汝霖=Nhữ Lâm/师道=Sư Đạo/以中=Dĩ Trung/继宗=Kế Tông/公辅=Công Phụ/" +
      "克让=Khắc Nhượng/希颜=Hy Nhan/宗道=Tông Đạo/伯通=Bá Thông/仲贤=Trọng Hiền/叔平=Thúc Bình/世荣=Thế Vinh/" +
      "文忠=Văn Trung/文清=Văn Thanh/文福=Văn Phúc/文才=Văn Tài/文进=Văn Tiến/友胜=Hữu Thắng/友义=Hữu Nghĩa/" +
      "友才=Hữu Tài/明康=Minh Khang/嘉辉=Gia Huy/德英=Đức Anh/俊英=Tuấn Anh/成达=Thành Đạt/明智=Minh Trí/" +
      // The names of the Đinh, Early Lê and Lý ages: one syllable, as the Đinh generals' (Lưu Cơ, Trịnh Tú),
      // or two without a middle name (Đàm Dĩ Mông, Tô Hiến Thành).
      "基=Cơ/寿=Thọ/信=Tín/忠=Trung/顺=Thuận/贵=Quý/公谨=Công Cẩn/元亨=Nguyên Hanh/承恩=Thừa Ân/道全=Đạo Toàn/" +
      "光辅=Quang Phụ",
    female:
      "妙香=Diệu Hương/妙莲=Diệu Liên/琼花=Quỳnh Hoa/秋月=Thu Nguyệt/春容=Xuân Dung/慈恩=Từ Ân/宝莲=Bảo Liên/" +
      "玉真=Ngọc Chân/氏青=Thị Thanh/氏草=Thị Thảo/氏银=Thị Ngân/氏琼=Thị Quỳnh/氏心=Thị Tâm/氏金=Thị Kim/" +
      "玉英=Ngọc Anh/庆玲=Khánh Linh/宝珠=Bảo Châu/芳英=Phương Anh/秋庄=Thu Trang/明珠=Minh Châu/海燕=Hải Yến/" +
      "兰英=Lan Anh/" +
      // Women of the Đinh, Early Lê and Lý ages, most of them with one syllable.
      "莺=Oanh/凤=Phượng/香=Hương/贞=Trinh/容=Dung/妙音=Diệu Âm/妙慧=Diệu Tuệ/妙真=Diệu Chân",
    family: "",
  },
};
