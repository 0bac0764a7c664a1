import type { Plugin } from "esbuild";

export function isPlainJson(value: unknown, seen?: Set<object>): boolean;
export function jsonModuleSource(exports: Record<string, unknown>): string | null;
export const dataAsJson: Plugin;
export function singleQuoted(text: string): string;
export function evaluateModule(path: string, options?: { alone?: boolean }): Promise<Record<string, unknown> | null>;
