// The fixed texts of the save transfer: its refusals and its status lines.
// Each is shown as text in the About sheet's status line, never as markup.

export const transferTexts = {
  // Refusals of a file.
  invalid: "文件包含无效或不兼容的存档数据，当前进度未更改。",
  incompatible: "此文件的存档版本或游戏规则与当前版本不兼容。",
  notASave: "此文件不是 Vessaryn 的存档，当前进度未更改。",
  badJson: "无法读取 JSON，文件可能已损坏。",
  badCardKey: "存档包含无效卡片编号或月龄。",
  checksum: "存档校验未通过，文件可能不完整或已被改动。",
  chunkTooLarge: "文件读取块超出上限。",
  chunkNotBase64: "文件读取块无法解码。",
  emptyRead: "文件读取提前中断。",
  badUtf8: "存档必须是有效的 UTF-8 文本。",
  recordTooLarge: "单个存档记录块过大。",
  unfinishedLine: "存档末行不完整。",
  earlyEnd: "分块存档提前结束。",
  afterEnd: "分块存档结束标记之后还有数据。",
  jsonTooLarge: "单文件 JSON 不能超过 64 MiB；大档请使用游戏导出的 .cards 文件。",
  tooManyCards: "存档卡片超过 10,000,000 张，超出本游戏可导入的上限。",
  numberTooLarge: "存档包含过大的数字，无法准确读取。",
  // The run of a transfer.
  cancelled: "已取消文件操作。",
  changed: "当前进度已有变化，请重新选择存档。",
  exported: "存档已导出。",
  exportCancelled: "已取消导出。",
  downloaded: "存档已交给浏览器下载。",
  importCancelled: "已取消导入。",
  fileFailed: "文件操作失败，请检查文件或存储权限。",
  /** Before the sentence of a known kind of file trouble (a full disk, a folder chosen as the file). */
  fileTrouble: "文件操作失败。",
  /** An export asked for while the stored progress could not be read: the game shows a new player's state. */
  exportUnread: "本机存档未能读取，当前显示的不是你的进度，不能导出。",
  cancelButton: "取消文件操作",
} as const;

/**
 * Texts with which the desktop shell refuses to open a picked file; the status
 * line shows them as the game words them (listed here so that they are
 * translated). The shell's other fixed texts are the generic failure's.
 */
export const shellFileTexts = [
  "所选的不是普通文件，无法作为存档读取。",
  "所选文件迟迟无法打开，已停止读取。请检查文件所在的位置。",
  "游戏正在关闭，已停止打开文件。",
] as const;

/** An import or export refused with one of the texts above (or a text of the card codecs). */
export class TransferError extends Error {}

/** Fails with a transfer text. */
export function refuse(text: string): never {
  throw new TransferError(text);
}
