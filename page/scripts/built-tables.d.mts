import type { Plugin } from "esbuild";

export const builtTablesPlugin: Plugin;
