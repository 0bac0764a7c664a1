#!/usr/bin/env bash
# Pictures of the result card of every tier and of the binder in the shell.
#   cards_shell_look.sh TEST_SHELL PAGE_DIR OUTPUT_DIR
exec "$(dirname "$0")/shell_look.sh" "$1" "$2" "$3" e2e/cardShellLook.ts shell- cardShellShot generated-0 generated-1 generated-2 generated-3 generated-4 figure-1 figure-2 figure-3 figure-4 binder
