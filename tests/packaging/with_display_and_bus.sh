#!/bin/sh
# with_display_and_bus.sh COMMAND...: runs COMMAND on a fresh Xvfb display and a fresh D-Bus
# session bus, both stopped again when it ends.
set -eu
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>"$fifo" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -f "$fifo"' EXIT
read -r display <"$fifo"
export DISPLAY=:$display
unset WAYLAND_DISPLAY
dbus-run-session -- "$@"
