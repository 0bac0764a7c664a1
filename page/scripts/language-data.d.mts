import type { Plugin } from "esbuild";

export function languageModuleSource(exports: Record<string, unknown>): string;
export function languageDataPlugin(options?: { index?: string }): Plugin;
