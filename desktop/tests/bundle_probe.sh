#!/usr/bin/env bash
# Bundles a probe or a test build (a TypeScript entry and what it imports,
# such as desktop/tests/probe_lib.ts) with the page's esbuild into one script
# for the test shell's --probe or --probe-at-start.
#   bundle_probe.sh PAGE_DIR ENTRY OUT
page=$1
exec "$page/node_modules/.bin/esbuild" "$2" --bundle --format=iife --tsconfig="$page/tsconfig.json" \
  --target=es2022 --log-level=warning --outfile="$3"
