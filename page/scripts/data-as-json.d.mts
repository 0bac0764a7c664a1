import type { Plugin } from "esbuild";

export function isPlainJson(value: unknown, seen?: Set<object>): boolean;
export interface PackedTable {
  texts: string[];
  numbers: string;
  unpack: string;
  from: string;
}
export function jsonModuleSource(
  exports: Record<string, unknown>,
  packed?: Record<string, PackedTable>,
  files?: Record<string, string>,
): string | null;
export function packedExports(
  path: string,
  exports: Record<string, unknown> | null,
): Promise<Record<string, PackedTable>>;
export const dataAsJson: Plugin;
export function singleQuoted(text: string): string;
export function evaluateModule(path: string, options?: { alone?: boolean }): Promise<Record<string, unknown> | null>;
export const firstUseModules: readonly string[];
export function firstUseModuleSource(exports: Record<string, unknown>): string;
