import type { Plugin } from "esbuild";

export function dataFileNames(): string[];
export function builtTables(options?: { onFiles?: (files: { name: string; text: string }[]) => void }): Plugin;
export const builtTablesPlugin: Plugin;
