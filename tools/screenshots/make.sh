#!/usr/bin/env bash
# Remakes the pictures in docs/screenshots: the game started in a window on a
# virtual display (Xvfb, Mesa's software OpenGL), each picture after a fixed
# number of frames of fixed game time (--fixed-step), so a picture shows the
# same moment however fast the machine draws.
#   tools/screenshots/make.sh [build-dir]     (default: build/default)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/default}
out=docs/screenshots
mkdir -p "$out"
cmake --build "$build" --target beatlane >/dev/null

# shot name frames [options...]; $data, when set, is copied as the start's
# data folder, else the game starts on an empty one.
shot() {
  local name=$1 frames=$2
  shift 2
  local dir
  dir=$(mktemp -d)
  if [ -n "${data:-}" ]; then cp -r "$data/." "$dir"; fi
  xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$build/app/beatlane" --data-dir "$dir" --seed 1 --window-size 540x960 --fixed-step --frames "$frames" \
    --screenshot "$out/$name.png" "$@" >/dev/null 2>&1 || true
  rm -rf "$dir"
  [ -s "$out/$name.png" ] && echo "$out/$name.png" || echo "no picture for $name" >&2
}

# The pictures are made side by side; each has its own data folder.
shot loading 8 &
shot start-page 400 &
shot run 1400 --autoplay &
# The coin rows and boards after the song's last block.
shot finish 3980 --autoplay &
# The result screens, some seconds after an automatic run; the older one
# chosen by the setting in a config folder of its own.
shot result 4700 --autoplay &
older=$(mktemp -d)
mkdir -p "$older/beatlane"
echo '{"result_screen": "older"}' >"$older/beatlane/settings.json"
XDG_CONFIG_HOME="$older" shot result-older 4700 --autoplay &
# The revive page: a second run (after one won headless, so that the play
# count is 1) in which the automatic player runs into the bombs.
revive() {
  local data
  data=$(mktemp -d)
  "$build/app/beatlane" --headless --data-dir "$data" --seed 1 --autoplay --until-scene GameResult >/dev/null 2>&1 || true
  data="$data" shot revive 1500 --autoplay-bombs
  rm -rf "$data"
}
revive &
wait
rm -rf "$older"
