#!/usr/bin/env bash
# Pictures of the level bar, an experience flight, the level-up dialog, the odds sheet and a chest flight in the shell.
#   levels_shell_look.sh TEST_SHELL PAGE_DIR OUTPUT_DIR
exec "$(dirname "$0")/shell_look.sh" "$1" "$2" "$3" e2e/levelShellLook.ts shell-level- levelShellShot bar flight dialog odds chest
