// The messages of the collection (collection.ts) and of its save encoding
// (saveCodec.ts). They are held in one table, in this order, because the
// translation keys are collected from the sources in file order and a
// language's texts follow those keys by position: this file takes the place
// among the sources where all of these texts stood together.

export const collectionTexts = {
  readOnly: "收藏仅支持追加或截短。",
  badWish: "无效的收藏愿望。",
  missingPage: "无效的收藏块",
  badCompactKeys: "卡片数据不是有效的紧凑编码。",
  badExportPage: "无效的导出分页。",
  badKeyPage: "损坏的卡片分页。",
  badWishPage: "愿望分页损坏。",
  badWishLength: "愿望分页长度错误。",
  badWishRecord: "无效的愿望记录。",
  unknownWishId: "未识别的愿望编号。",
  badWishPageText: "无效的愿望分页。",
  badWishEncoding: "无效的愿望编码。",
  wishesWithoutCollection: "愿望缺少对应的收藏。",
} as const;
