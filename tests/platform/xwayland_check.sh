#!/bin/sh
# SPDX-License-Identifier: MIT
# xwayland_check.sh GAME: in a Wayland session that has XWayland (a headless weston with
# --xwayland), the game left to itself opens its windows on XWayland's X display, where it
# places them itself, and not as a Wayland client.
set -eu
game=$1
fail() { echo "xwayland check: $*" >&2; [ -s "$runtime/weston.log" ] && sed 's/^/  /' "$runtime/weston.log" >&2; exit 1; }

# weston's XWayland binds in the X socket folder, which it does not make itself.
"$(dirname "$0")/../../tools/x-socket-dir"
runtime=$(mktemp -d)
chmod 700 "$runtime"
weston=
pid=
trap 'kill $pid $weston 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$runtime"' EXIT
trap 'exit 1' HUP INT PIPE TERM
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --no-config --socket=check \
  --xwayland --log="$runtime/weston.log" &
weston=$!
display=
for _ in $(seq 200); do
  display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/weston.log" 2>/dev/null || true)
  [ -n "$display" ] && break
  sleep 0.1
done
[ -n "$display" ] || fail "weston did not start XWayland"

env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=check DISPLAY="$display" \
  XDG_SESSION_TYPE=wayland "$game" >"$runtime/game.log" 2>&1 &
pid=$!
caption='^The Zarnow Forums Christmas Special$'
title=$(DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --name "$caption" \
          | head -n 1)
[ -n "$title" ] || fail "no title window on XWayland's display $display"
size=$(DISPLAY=$display xdotool getwindowgeometry "$title" | sed -n 's/.*Geometry: //p')
[ "$size" = 792x573 ] || fail "the title window on XWayland is $size"
kill -0 "$pid" 2>/dev/null || fail "the game ended: $(cat "$runtime/game.log")"
