#!/usr/bin/env bash
# Sets everything up, builds the game and starts it in a window.
# Any options are passed to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target beatlane
exec build/default/app/beatlane "$@"
