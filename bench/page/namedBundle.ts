// The game script bundled as the page build bundles it (the same plugins and
// start-up banner) but without renaming, so that a profile of the page shows
// the source's own function names. For the trace tools; not what ships.
import { createRequire } from "node:module";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

const page = join(import.meta.dirname, "../../page");

/** Writes the game script, names kept, to `outfile` (in a copy of a page build, over its game.min.js). */
export async function bundleWithNames(outfile: string): Promise<void> {
  // esbuild and the build's plugins are the page's.
  const esbuild = createRequire(join(page, "package.json"))("esbuild") as {
    build(options: Record<string, unknown>): Promise<unknown>;
  };
  const script = (name: string) => pathToFileURL(join(page, "scripts", name)).href;
  const { builtTables } = await import(script("built-tables.mjs"));
  const { dataAsJson } = await import(script("data-as-json.mjs"));
  const { languageDataPlugin } = await import(script("language-data.mjs"));
  const { scriptStartBanner } = await import(script("script-start.mjs"));
  await esbuild.build({
    entryPoints: [join(page, "src/main.ts")],
    outfile,
    bundle: true,
    format: "iife",
    target: ["es2022", "safari16"],
    minifyWhitespace: true,
    minifySyntax: true,
    charset: "utf8",
    logLevel: "warning",
    banner: { js: scriptStartBanner },
    // The built tables kept in files stay there: the copy of the page build has them.
    plugins: [languageDataPlugin({}), builtTables({ onFiles: () => {} }), dataAsJson],
  });
}
