// Names that go together: in a culture listed here, a given name of a group
// takes a family name of the same group. A draw for the family name that lands
// on one of another group is spread over the group's own (pickFitting), so the
// number of draws stays. [given names, family names], separated by spaces.

export const nameGroups: Readonly<Record<string, readonly (readonly [given: string, family: string])[]>> = {
  // A Roman praenomen or a Roman woman's name (her gens's) with a Roman gentile
  // name; a Greek name with the byname of a Greek city.
  mediterranean: [
    [
      "盖乌斯 马库斯 卢修斯 提图斯 昆图斯 普布利乌斯 格奈乌斯 塞克斯图斯 奥卢斯 提比略 德西穆斯 斯普里乌斯 马尼乌斯 " +
        "塞尔维乌斯 阿皮乌斯 努梅里乌斯 尤利娅 科尔内利娅 克劳迪娅 瓦莱里娅 李维娅 奥克塔维娅 安东尼娅 图利娅 " +
        "阿格里皮娜 埃米利娅 法比娅 卡西娅 塞尔维利娅 波尔基娅 霍滕西娅 卡尔普尼娅 庞培娅 弗拉维娅 卢克雷蒂娅 " +
        "维吉尼娅 塞孔达 特尔蒂娅 普丽斯卡",
      "瓦莱里乌斯 尤利乌斯 科尔内利乌斯 克劳狄乌斯 埃米利乌斯 法比乌斯 卡西乌斯 塞尔维利乌斯 波尔基乌斯 图利乌斯 " +
        "李维乌斯 奥克塔维乌斯 安东尼乌斯 弗拉维乌斯 庞培乌斯 卡尔普尼乌斯 塞姆普罗尼乌斯 李锡尼乌斯 奥勒留 尤尼乌斯 " +
        "霍滕西乌斯 多米提乌斯 苏尔皮基乌斯 曼利乌斯 卢克雷提乌斯 维吉尼乌斯",
    ],
    [
      "狄奥根尼 赫莫格尼斯 菲洛克拉提斯 阿里斯通 卡利亚斯 德米特里奥斯 尼卡诺尔 尼科斯特拉托斯 欧多克索斯 克莱翁 " +
        "利西亚斯 狄翁 安德罗尼科斯 米南德罗斯 帕西克勒斯 斯特拉托 塞奥菲洛斯 菲隆 阿斯帕西娅 卡莉斯特 赫吉索 塞奥多特 " +
        "菲洛梅娜 阿格拉娅 欧里狄刻 梅丽塔 尼卡雷特 吕西斯特拉忒",
      "雅典人 科林斯人 阿尔戈斯人 米利都人 罗得岛人 斯巴达人",
    ],
  ],
};
