import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { linkOpenerCommand, saveFileCommands, shellCommands } from "./shellCommands";

const desktop = join(import.meta.dirname, "../../../desktop");
const read = (path: string) => readFileSync(join(desktop, path), "utf8");

/** The commands a C++ header names: its `std::string_view kName = "text";` constants, by constant name. */
function headerCommands(header: string): Map<string, string> {
  const names = new Map<string, string>();
  for (const [, constant, text] of header.matchAll(/std::string_view\s+(k\w+)\s*=\s*"([^"]*)"\s*;/g)) {
    names.set(constant!, text!);
  }
  return names;
}

/** The constants listed in the header's array of save-file commands. */
function headerSaveList(header: string): string[] {
  const list = /kSaveCommands\s*=\s*\{([^}]*)\}/.exec(header);
  assert.ok(list, "the header lists its save commands");
  return list[1]!
    .split(",")
    .map((item) => item.trim())
    .filter((item) => item !== "");
}

test("the shell's header names exactly the commands the page calls", () => {
  const header = read("core/commands.hpp");
  const constants = headerCommands(header);
  assert.deepEqual([...constants.values()].sort(), [...shellCommands].sort());
  const saved = headerSaveList(header).map((constant) => constants.get(constant));
  assert.deepEqual(saved.sort(), [...saveFileCommands].sort());
  assert.equal(constants.get("kOpenUrlCommand"), linkOpenerCommand);
});

test("the bridge script calls only listed commands", () => {
  const script = read("gtk/bridge_script.js");
  // The bridge's own world sends the link opener's calls itself.
  const called = [...script.matchAll(/(?:invoke|send)\(\s*"([^"]*)"/g)].map((m) => m[1]);
  assert.deepEqual(called, [linkOpenerCommand]);
});

test("the header reader finds a renamed or added command", () => {
  // The comparison above is only as good as this reader of the header.
  const header = `
    inline constexpr std::string_view kOpenUrlCommand = "open_url";
    inline constexpr std::string_view kExportSaveJson = "export_save_jsn";
    inline constexpr std::array<std::string_view, 1> kSaveCommands = {
        kExportSaveJson,
    };`;
  assert.deepEqual(
    [...headerCommands(header)],
    [
      ["kOpenUrlCommand", "open_url"],
      ["kExportSaveJson", "export_save_jsn"],
    ],
  );
  assert.deepEqual(headerSaveList(header), ["kExportSaveJson"]);
});
