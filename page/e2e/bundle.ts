// Bundles a test or benchmark entry into one classic script for a blank page.
import { join } from "node:path";
import * as esbuild from "esbuild";

export async function bundleForPage(entry: string): Promise<string> {
  const result = await esbuild.build({
    entryPoints: [entry],
    bundle: true,
    format: "iife",
    target: "es2022",
    write: false,
    logLevel: "warning",
    // Strict like the game script: the page's tsconfig (`strict`) makes esbuild begin the script with
    // "use strict", also for an entry outside page/ that would find no tsconfig of its own.
    tsconfig: join(import.meta.dirname, "../tsconfig.json"),
  });
  return result.outputFiles[0]!.text;
}
