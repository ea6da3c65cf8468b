#!/bin/sh
# SPDX-License-Identifier: MIT
# play_check.sh GAME VIEWS: the built game on the X display of the caller, played by a real X pointer;
# CTest runs it on a fresh Xvfb display of its own through tools/with-xvfb.
# 1. The title window comes up centred at its fixed size; "I'm Not Up To It" opens the
#    "Merry Christmas!" box, and the game ends, with status 0, only once it is answered.
# 2. Every window, at every showing, asks the window manager for a frame that moves and
#    closes but does not resize; a quick double-click on a venue row opens the hiring window
#    without hiring the performer its second click lands on.
set -eu
game=$1
views=$2
fail() { echo "play check: $*" >&2; exit 1; }

. "$(dirname "$0")/../support/game_windows.sh"
# Move and close only (0x24); a border, the title and its menu, no resize handles (0x1a).
fixed_frame() {
  hints=$(xprop -id "$1" _MOTIF_WM_HINTS)
  [ "$hints" = "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x24, 0x1a, 0x0, 0x0" ] \
    || fail "the $2 asks for $hints"
}

start_game "no title window came up"
eval "$(xdotool getwindowgeometry --shell "$title")"
[ "$WIDTH" = 792 ] && [ "$HEIGHT" = 573 ] || fail "the title window is ${WIDTH}x$HEIGHT"
# Without a window manager there is no frame: the client area itself is centred.
[ "$X" = 116 ] && [ "$Y" -ge 97 ] && [ "$Y" -le 98 ] || fail "the title window is at $X,$Y"
fixed_frame "$title" "title window"

place Form1 Label3
xdotool mousemove --window "$title" "$x" "$y" click 1
message_box "no message box after I'm Not Up To It"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the game ended before the message was answered"

xdotool windowfocus --sync "$box" key Return
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the game still runs after Merry Christmas was answered"
status=0
wait "$pid" || status=$?
pid=
[ "$status" = 0 ] || fail "the game ended with status $status"
echo "play check: the game started, said Merry Christmas and ended"

start_game "the second game's title window did not come up"
bring_it_on
fixed_frame "$venues" "venue window"

# The first venue row lies over a row of the hiring grid. Qt's double-click interval is 400 ms:
# the two clicks come 133 ms apart.
place Form2 Label21
xdotool mousemove --window "$venues" "$x" "$y" click --repeat 2 --delay 133 1
hiring=$(shown "$venues") || fail "no hiring window after a double-click on a venue row"
sleep 0.3
fixed_frame "$hiring" "hiring window"
# How many pixels of the grid have the colour $1.
place Form3 grid
grid_pixels() {
  import -window "$hiring" png:- | convert png:- -crop "${width}x$height+$left+$top" +repage \
    -fill black +opaque "$1" -fill white -opaque "$1" -format '%[fx:round(mean*w*h)]' info:
}
set -- $("$views" colours)
hired=$1 free=$2
[ "$(grid_pixels "$free")" -gt 10000 ] || fail "the hiring grid was not drawn"
yellow=$(grid_pixels "$hired")
[ "$yellow" = 0 ] \
  || fail "the double-click on a venue row hired a performer ($yellow yellow pixels)"

# "Back": the venue window is shown again.
place Form3 Label3
xdotool mousemove --window "$hiring" "$x" "$y" click 1
again=$(shown "$hiring") || fail "no venue window after Back"
[ "$again" = "$venues" ] || fail "Back showed another window than the venue window"
fixed_frame "$again" "venue window shown again"
echo "play check: every showing asks for a fixed frame, and a double-click acts once"
