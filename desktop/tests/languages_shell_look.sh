#!/usr/bin/env bash
# Pictures of a result card and the binder in the shell (WebKitGTK) in the
# languages whose scripts the embedded font does not draw (Arabic, Hindi,
# Thai: the system's Noto faces do), for a person to check that no letter
# shows as an empty box and that Arabic reads from the right.
#   languages_shell_look.sh TEST_SHELL PAGE_DIR OUTPUT_DIR
exec "$(dirname "$0")/shell_look.sh" "$1" "$2" "$3/languages-shell" e2e/cardShellLook.ts "" cardShellShot \
  ar:figure-3 ar:binder-0 hi:figure-3 hi:binder-0 th:figure-3 th:binder-0
