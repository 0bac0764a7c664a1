import type { NameSource } from "./source";

// Tamil names of southern India; the family name is often the father's name.
export const tamil: NameSource = {
  male: "坎南=Kannan/穆鲁甘=Murugan/塞尔瓦姆=Selvam/库马兰=Kumaran/韦兰=Velan/拉贾=Raja/阿鲁尔=Arul/森蒂尔=Senthil",
  female:
    "瓦莉=Valli/米纳克希=Meenakshi/塞尔维=Selvi/卡尼莫兹希=Kanimozhi/阿姆达=Amudha/塔米兹塞尔维=Tamilselvi/" +
    "卡维塔=Kavitha/阿布拉米=Abirami",
  family: "穆图=Muthu/皮莱=Pillai/切蒂亚尔=Chettiar",
  extra: {
    male:
      "穆图=Muthu/苏布拉马尼安=Subramanian/加内桑=Ganesan/拉马萨米=Ramasamy/克里希南=Krishnan/帕兰尼=Palani/" +
      "桑卡尔=Sankar/巴拉=Bala/伊兰戈=Ilango/卡尔蒂克=Karthik/普加赞迪=Pugazhendhi/蒂鲁=Thiru/马尼=Mani/" +
      "塞卡尔=Sekar/奇丹巴拉姆=Chidambaram/阿伦=Arun/切兰=Cheran/帕尔蒂班=Parthiban/纳塔拉詹=Natarajan/埃兹希尔=Ezhil",
    female:
      "马拉尔=Malar/尼拉=Nila/尚蒂=Shanthi/苏达=Sudha/德瓦基=Devaki/卡玛奇=Kamatchi/文尼拉=Vennila/" +
      "玛尼梅加莱=Manimegalai/坎纳吉=Kannagi/马达维=Madhavi/奥瓦伊=Avvai/森塔马莱=Senthamarai/乌玛=Uma/" +
      "萨蒂娅=Sathya/彭妮=Ponni/马拉蒂=Malathi/雷瓦蒂=Revathi/吉塔=Geetha/乔蒂=Jothi/帕德米妮=Padmini",
    family:
      "坎南=Kannan/穆鲁甘=Murugan/库马兰=Kumaran/拉贾=Raja/克里希南=Krishnan/纳塔拉詹=Natarajan/" +
      "穆达利亚尔=Mudaliar/纳达尔=Nadar/戈文丹=Govindan/拉马努詹=Ramanujan/艾耶尔=Iyer/艾扬加尔=Iyengar/" +
      "特瓦尔=Thevar/高恩德=Gounder/维拉萨米=Veerasamy/苏布拉马尼亚姆=Subramaniam/安纳马莱=Annamalai/" +
      "文卡塔拉曼=Venkataraman",
  },
};
