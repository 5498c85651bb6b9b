#!/usr/bin/env bash
# Remakes the pictures in docs/screenshots: the game started in a window on a
# virtual display (Xvfb, Mesa's software OpenGL), each picture from a fresh
# data folder after a fixed number of frames.
#   tools/screenshots/make.sh [build-dir]     (default: build/default)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/default}
out=docs/screenshots
mkdir -p "$out"
cmake --build "$build" --target beatlane >/dev/null

shot() { # name frames [options...]
  local name=$1 frames=$2
  shift 2
  local data
  data=$(mktemp -d)
  xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$build/app/beatlane" --data-dir "$data" --seed 1 --window-size 540x960 --frames "$frames" \
    --screenshot "$out/$name.png" "$@" >/dev/null 2>&1 || true
  rm -rf "$data"
  [ -s "$out/$name.png" ] && echo "$out/$name.png" || echo "no picture for $name" >&2
}

shot loading 8
shot start-page 400
shot run 1400 --autoplay
# The result screens, some seconds after an automatic run; the older one
# chosen by the setting in a config folder of its own.
shot result 10800 --autoplay
older=$(mktemp -d)
mkdir -p "$older/beatlane"
echo '{"result_screen": "older"}' >"$older/beatlane/settings.json"
XDG_CONFIG_HOME="$older" shot result-older 10800 --autoplay
rm -rf "$older"
