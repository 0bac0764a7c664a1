#!/usr/bin/env bash
# Pictures of the trophy screen (a new player, after fifty packs) and a banner in the shell.
#   trophies_shell_look.sh TEST_SHELL PAGE_DIR OUTPUT_DIR
exec "$(dirname "$0")/shell_look.sh" "$1" "$2" "$3" e2e/trophyShellLook.ts shell-trophies- trophyShellShot new fifty banner
