import type { Plugin } from "esbuild";

export function languageModuleSource(exports: Record<string, unknown>, options?: { allInScript?: boolean }): string;
export function languageFileName(code: string): string;
export function listedLanguageFiles(indexText?: string): string[];
export function languageFileTexts(exports: Record<string, unknown>): { code: string; name: string; text: string }[];
export const scriptLanguages: readonly string[];
export function languageDataPlugin(options?: {
  index?: string;
  allInScript?: boolean;
  onFiles?: (files: { code: string; name: string; text: string }[]) => void;
}): Plugin;
