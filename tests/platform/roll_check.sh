#!/bin/sh
# SPDX-License-Identifier: MIT
# roll_check.sh GAME VIEWS: the built game on the X display of the caller; CTest runs it on a
# fresh Xvfb display of its own through tools/with-xvfb. Started twice with the same --roll,
# the game shows the same roster on the hiring grid, pixel for pixel; with another roll it
# shows another.
set -eu
game=$1
views=$2
fail() { echo "roll check: $*" >&2; exit 1; }

. "$(dirname "$0")/../support/game_windows.sh"
shots=$(mktemp -d)
trap '[ -z "$pid" ] || { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; } || true; rm -rf "$shots"' EXIT

# roster ROLL: a picture of the hiring grid of a game started with the roll, in $shots/ROLL.png.
roster() {
  start_game "no title window came up with the roll $1" --roll "$1"
  bring_it_on
  place Form2 Label21
  xdotool mousemove --window "$venues" "$x" "$y" click 1
  hiring=$(shown "$venues") || fail "no hiring window with the roll $1"
  sleep 0.3
  place Form3 grid
  import -window "$hiring" -crop "${width}x$height+$left+$top" +repage "$shots/$1.png"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
}

# How many pixels differ between the pictures of two rolls.
differing() {
  compare -metric AE "$shots/$1.png" "$shots/$2.png" null: 2>&1 || true
}

roster xmas2026
cp "$shots/xmas2026.png" "$shots/first.png"
roster xmas2026
[ "$(differing first xmas2026)" = 0 ] \
  || fail "the same roll showed two rosters ($(differing first xmas2026) pixels differ)"
roster xmas2027
[ "$(differing first xmas2027)" != 0 ] || fail "another roll showed the same roster"
echo "roll check: the same roll showed the same roster twice, another roll another"
