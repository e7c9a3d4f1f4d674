#!/usr/bin/env bash
# The blind naming check of the item pictures. Builds the content and draws
# every level's whole picture, shuffled, numbered and unlabelled, on sheets
# for a viewer who has never seen the names; the key is written apart.
#
#   content/blind_check.sh [BUILD_DIR] [SEED]
#
# Hand over only BUILD_DIR/blind_check/sheets/ (the sheets and answers.txt);
# keep BUILD_DIR/blind_check/blind_key.txt until the answers are in. The same
# seed gives the same sheets; without one a fresh order is drawn and the key
# records its seed. docs/art_check.md says how to score and record the result.
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build}"
seed="${2:-}"
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build"
cmake --build "$build" -j4 --target content zc_blind
rm -rf "$build/blind_check"
"$build/content-tool/blind/zc_blind" "$build/content" "$build/blind_check" ${seed:+"$seed"}
