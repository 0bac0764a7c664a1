#!/usr/bin/env bash
# Pictures of the market (fresh, with claims and timers running, the famous pack open) in the shell.
#   market_shell_look.sh TEST_SHELL PAGE_DIR OUTPUT_DIR
exec "$(dirname "$0")/shell_look.sh" "$1" "$2" "$3" e2e/marketShellLook.ts shell-market- marketShellShot fresh claimed famous-open
