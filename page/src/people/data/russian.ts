import type { NameSource } from "./source";

// Russian names with Cyrillic forms; every family name ends in 夫 (-ov, -ev),
// which a woman's name turns into 娃 (-ova, -eva), or is a father's name in
// 维奇 (-vich), which a woman's name turns into 夫娜 (-vna).
export const russian: NameSource = {
  male:
    "伊万=Ivan=Иван/彼得=Pyotr=Пётр/尼古拉=Nikolai=Николай/谢尔盖=Sergei=Сергей/阿列克谢=Alexei=Алексей/" +
    "德米特里=Dmitri=Дмитрий/米哈伊尔=Mikhail=Михаил/安德烈=Andrei=Андрей/弗拉基米尔=Vladimir=Владимир/" +
    "瓦西里=Vasily=Василий/费奥多尔=Fyodor=Фёдор/亚历山大=Alexander=Александр/鲍里斯=Boris=Борис/" +
    "格里戈里=Grigory=Григорий/雅科夫=Yakov=Яков/斯捷潘=Stepan=Степан/帕维尔=Pavel=Павел/" +
    "康斯坦丁=Konstantin=Константин",
  female:
    "娜塔莎=Natasha=Наташа/安娜=Anna=Анна/玛丽亚=Maria=Мария/叶莲娜=Yelena=Елена/奥尔加=Olga=Ольга/" +
    "塔季扬娜=Tatiana=Татьяна/伊琳娜=Irina=Ирина/斯维特兰娜=Svetlana=Светлана/柳德米拉=Lyudmila=Людмила/" +
    "叶卡捷琳娜=Yekaterina=Екатерина/索菲娅=Sofia=София/达丽娅=Darya=Дарья/瓦连京娜=Valentina=Валентина/" +
    "加林娜=Galina=Галина/尼娜=Nina=Нина/薇拉=Vera=Вера",
  family:
    "伊万诺夫=Ivanov=Иванов/彼得罗夫=Petrov=Петров/斯米尔诺夫=Smirnov=Смирнов/库兹涅佐夫=Kuznetsov=Кузнецов/" +
    "波波夫=Popov=Попов/索科洛夫=Sokolov=Соколов/列别捷夫=Lebedev=Лебедев/科兹洛夫=Kozlov=Козлов/" +
    "诺维科夫=Novikov=Новиков/莫罗佐夫=Morozov=Морозов/沃尔科夫=Volkov=Волков/索洛维约夫=Solovyov=Соловьёв/" +
    "瓦西里耶夫=Vasilyev=Васильев/帕夫洛夫=Pavlov=Павлов/谢苗诺夫=Semyonov=Семёнов/费多罗夫=Fyodorov=Фёдоров",
  // Slavic and Norse names of the Rus' before and beside the church names, and
  // Natalya, the full name of which Natasha is the pet form.
  extra: {
    male:
      "斯维亚托斯拉夫=Svyatoslav=Святослав/雅罗斯拉夫=Yaroslav=Ярослав/姆斯季斯拉夫=Mstislav=Мстислав/" +
      "多布雷尼亚=Dobrynya=Добрыня/奥列格=Oleg=Олег/伊戈尔=Igor=Игорь",
    female:
      "娜塔莉娅=Natalya=Наталья/普列德斯拉娃=Predslava=Предслава/马卢莎=Malusha=Малуша/" +
      "兹韦尼斯拉娃=Zvenislava=Звенислава/罗格涅达=Rogneda=Рогнеда",
    family: "",
  },
  // Fathers' names of the East Slavs before the family names: of Slavic names
  // (Miroslav, Tverdislav, Dobroslav, Zhiroslav, as the Novgorod records give
  // them) and of the church names.
  appended: {
    male: "",
    female: "",
    family:
      "米罗斯拉维奇=Miroslavich=Мирославич/特韦尔季斯拉维奇=Tverdislavich=Твердиславич/" +
      "多布罗斯拉维奇=Dobroslavich=Доброславич/日罗斯拉维奇=Zhiroslavich=Жирославич/" +
      "伊万诺维奇=Ivanovich=Иванович/彼得罗维奇=Petrovich=Петрович/瓦西里耶维奇=Vasilyevich=Васильевич/" +
      "费奥多罗维奇=Fyodorovich=Фёдорович/米哈伊洛维奇=Mikhailovich=Михайлович",
  },
};
