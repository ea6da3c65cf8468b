#!/bin/sh
# SPDX-License-Identifier: MIT
# wayland_frame_check.sh TESTS [ARGUMENTS]: runs the window tests TESTS as a Wayland client of
# a headless weston without XWayland, in a runtime folder of its own that is removed afterwards.
set -eu
tests=$1
runtime=$(mktemp -d)
chmod 700 "$runtime"
weston=
trap 'kill $weston 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$runtime"' EXIT
trap 'exit 1' HUP INT PIPE TERM
# Drawn by its pixman renderer, with weston's debug protocol for its screenshooter.
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --debug --no-config \
  --socket=frame --log="$runtime/weston.log" 2>/dev/null &
weston=$!
for _ in $(seq 100); do
  [ -S "$runtime/frame" ] && break
  sleep 0.1
done
[ -S "$runtime/frame" ] \
  || { echo "weston did not start:" >&2; cat "$runtime/weston.log" >&2; exit 1; }
# Under the sanitizers, leaks of system libraries are not the game's. Mesa's driver has no frame
# pointers: only the slow unwinding finds the library that called it.
LSAN_OPTIONS="suppressions=$(dirname "$0")/../screens/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS
if [ -n "${ASAN_OPTIONS-}" ]; then
  ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
  export ASAN_OPTIONS
fi
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=frame QT_QPA_PLATFORM=wayland \
  "$@"
