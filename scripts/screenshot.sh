#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes docs/screenshot.png from the real program in a virtual X server: walls
# drawn in the map editor, one search walked to its end (its red path line
# stays), then a second search caught in the middle of its walk.
# Usage: scripts/screenshot.sh [OUTPUT.png]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing "${RUN_PACKAGES[@]}" xvfb xdotool imagemagick
build_program "$BUILD_DIR"
output="${1:-$ROOT/docs/screenshot.png}"

CELL=30
MENU_HEIGHT=19 # the menu bar above the picture, without a window manager
MODE_MENU_X=61

work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
until [ -s "$work/display" ]; do sleep 0.1; done
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
unset QT_QPA_PLATFORM
"$BUILD_DIR/bin/orvanta" &
pids=($! "${pids[@]}")

wait_window() { # title regex: prints the window's id once it is shown
  local id=""
  for _ in $(seq 100); do
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)" && [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || { echo "no window named $1" >&2; return 1; }
  echo "$id"
}

window="$(wait_window '^Orvanta $')"
eval "$(xdotool getwindowgeometry --shell "$window")"
left=$X
top=$Y

click() { # x y on the screen
  xdotool mousemove "$1" "$2" click 1
  sleep 0.1
}
click_cell() { # column row
  click $((left + $1 * CELL + CELL / 2)) $((top + MENU_HEIGHT + $2 * CELL + CELL / 2))
}
choose_path_finding() { # Mode > the first item
  click $((left + MODE_MENU_X)) $((top + MENU_HEIGHT / 2))
  click $((left + MODE_MENU_X + 10)) $((top + MENU_HEIGHT / 2 + 11))
}
dismiss_message() { # the next message box, titled with the program's name
  local box
  box="$(wait_window '^Orvanta$')"
  xdotool windowfocus --sync "$box" key Return
  while xdotool search --onlyvisible --name '^Orvanta$' >/dev/null 2>&1; do sleep 0.05; done
}
search() { # start column, start row, destination column, destination row
  choose_path_finding
  dismiss_message
  click_cell "$1" "$2"
  dismiss_message
  click_cell "$3" "$4"
  dismiss_message
}
red_pixels() {
  import -window "$window" miff:- |
    convert - -fill black +opaque '#ff0000' -format '%[fx:int(mean*3*w*h+0.5)]' info:
}

# Three walls with gaps at alternate ends make the path snake.
for row in $(seq 0 9); do click_cell 4 "$row"; click_cell 14 "$row"; done
for row in $(seq 4 13); do click_cell 9 "$row"; done

search 1 12 18 2
started=$(date +%s%N)
until (($(red_pixels) > 300)); do sleep 0.2; done
walk_ns=$(($(date +%s%N) - started))

search 19 12 2 1
sleep "$(awk "BEGIN { print $walk_ns * 0.35 / 1e9 }")"
mkdir -p "$(dirname "$output")"
import -window "$window" -colors 96 "PNG8:$output"
echo "Wrote $output"
