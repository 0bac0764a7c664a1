export interface PackedTable {
  texts: string[];
  numbers: string;
}
export class TablePacker {
  unsigned(value: number): void;
  text(value: string): void;
  finish(): PackedTable;
}
export function packedDigits(value: number): string;
export function packTalentRows(
  byNumber: Readonly<Record<string, readonly (readonly [string, number, number])[]>>,
): PackedTable;
export const packedTables: Record<
  string,
  Record<string, { pack: (table: never) => PackedTable; unpack: string; from: string }>
>;
