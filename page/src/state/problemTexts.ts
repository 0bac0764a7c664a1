// What the player reads when the disk or a file stands in the way: the one
// place where the desktop shell's kinds of failure become sentences. Each
// sentence is a Chinese source text that the language tables translate.
//
// The shell names two kinds of trouble:
// - the data folder's, answered by its `check_storage` command
//   ({folder, problem}: "missing", "not-a-folder", "read-only",
//   "no-permission", "disk-full", "unusable", or "" when nothing is wrong);
// - a save file's, in the rejection of a save-file command, which ends an
//   operating-system failure with "(os error N)": N is the system's error
//   number, the failure's stable kind.

/** A kind of trouble with the data folder or a chosen file. */
export type ProblemKind =
  | "missing"
  | "not-a-folder"
  | "is-a-folder"
  | "read-only"
  | "no-permission"
  | "disk-full"
  | "name-too-long"
  | "unusable";

/** The shell's data folder, as its storage check answers. */
export interface StorageState {
  folder: string;
  problem: ProblemKind | "";
}

/** Said of the folder that holds the stored progress. */
export const storageProblemTexts: Readonly<Record<ProblemKind, string>> = {
  missing: "存档文件夹不存在。",
  "not-a-folder": "存档文件夹的位置上是一个文件。",
  "is-a-folder": "存档文件夹无法使用。",
  "read-only": "存档文件夹是只读的。",
  "no-permission": "没有读写存档文件夹的权限。",
  "disk-full": "磁盘已满。",
  "name-too-long": "存档文件夹无法使用。",
  unusable: "存档文件夹无法使用。",
};

/** Said of the file or folder the player chose for an export or an import. */
export const fileProblemTexts: Readonly<Partial<Record<ProblemKind, string>>> = {
  missing: "找不到所选的文件或文件夹。",
  "not-a-folder": "找不到所选的文件或文件夹。",
  "is-a-folder": "所选的是一个文件夹，不是文件。",
  "read-only": "所选位置是只读的。",
  "no-permission": "没有访问所选位置的权限。",
  "disk-full": "磁盘已满。",
  "name-too-long": "文件名太长。",
};

/** The label before the data folder's path, which is shown as written. */
export const storageFolderLabel = "存档文件夹：";

/** Linux's error numbers for the kinds a player can act on. */
const errorNumberKinds: ReadonlyMap<number, ProblemKind> = new Map([
  [1, "no-permission"], // EPERM
  [2, "missing"], // ENOENT
  [13, "no-permission"], // EACCES
  [20, "not-a-folder"], // ENOTDIR
  [21, "is-a-folder"], // EISDIR
  [27, "disk-full"], // EFBIG: the file is larger than the file system allows
  [28, "disk-full"], // ENOSPC
  [30, "read-only"], // EROFS
  [36, "name-too-long"], // ENAMETOOLONG
  [122, "disk-full"], // EDQUOT
]);

/** The kind of a shell rejection that ends an operating-system failure; undefined for any other text. */
export function shellFailureKind(text: string): ProblemKind | undefined {
  const found = /\(os error (\d+)\)/.exec(text);
  return found === null ? undefined : errorNumberKinds.get(Number(found[1]));
}

const problemKinds = new Set<string>(Object.keys(storageProblemTexts));

/** The storage check's answer, checked: undefined for anything that is not one. */
export function readStorageState(answer: unknown): StorageState | undefined {
  if (typeof answer !== "object" || answer === null) return undefined;
  const { folder, problem } = answer as Record<string, unknown>;
  if (typeof folder !== "string" || typeof problem !== "string") return undefined;
  if (problem !== "" && !problemKinds.has(problem)) return { folder, problem: "unusable" };
  return { folder, problem: problem as ProblemKind | "" };
}
