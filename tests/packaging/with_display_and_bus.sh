#!/bin/sh
# with_display_and_bus.sh COMMAND...: runs COMMAND on a fresh Xvfb display and a fresh D-Bus
# session bus, with a runtime folder of their own as a login gives one, all gone again when it
# ends.
set -eu
runtime=$(mktemp -d)
fifo=$runtime/display
mkfifo "$fifo"
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>"$fifo" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
read -r display <"$fifo"
export DISPLAY=:$display
unset WAYLAND_DISPLAY
dbus-run-session -- "$@"
