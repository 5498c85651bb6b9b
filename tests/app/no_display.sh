#!/bin/sh
# Started for a window where there is no display, the game says so and
# exits with an error instead of running on unseen. The driver list stands
# for what SDL tries by itself, less the console driver of a bare machine.
#   no_display.sh path/to/beatlane
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
out=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11,wayland,offscreen \
  "$1" --data-dir "$data" --frames 5 2>&1)
code=$?
if [ "$code" -eq 0 ]; then
  echo "exit code 0 without a display"
  exit 1
fi
if ! printf '%s\n' "$out" | grep -q "no display"; then
  printf 'no word of the missing display in:\n%s\n' "$out"
  exit 1
fi
echo "exit code $code: $(printf '%s\n' "$out" | grep "no display")"
