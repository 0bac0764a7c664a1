// The desktop shell's commands, by the names the page calls them: the six
// save-file commands, the storage check and the link opener. The shell's own list
// (desktop/core/commands.hpp) and its injected bridge script name the same
// commands; a unit test reads both and holds them to this list.

/** The save-file commands, in the order of a file's life: the whole-text export, then the chunked writer and reader. */
export const saveFileCommands = [
  "export_save_json",
  "open_save_writer",
  "write_save_chunk",
  "open_save_reader",
  "read_save_chunk",
  "finish_save_file",
] as const;

/** Opens one of the maker's links outside the game; the bridge script calls it. */
export const linkOpenerCommand = "open_url";

/** Tells why the data folder cannot hold the stored progress; the state's storage notice calls it. */
export const storageCheckCommand = "check_storage";

/** Every command the page may call. */
export const shellCommands = [...saveFileCommands, storageCheckCommand, linkOpenerCommand] as const;

export type ShellCommand = (typeof shellCommands)[number];
