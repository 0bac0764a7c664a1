import type { Plugin } from "esbuild";

export function isPlainJson(value: unknown, seen?: Set<object>): boolean;
export function jsonModuleSource(
  exports: Record<string, unknown>,
  packed?: Record<string, { texts: string[]; numbers: string; unpack: string; from: string }>,
): string | null;
export function packedExports(
  path: string,
  exports: Record<string, unknown> | null,
): Promise<Record<string, { texts: string[]; numbers: string; unpack: string; from: string }>>;
export const dataAsJson: Plugin;
export function singleQuoted(text: string): string;
export function evaluateModule(path: string, options?: { alone?: boolean }): Promise<Record<string, unknown> | null>;
