#!/bin/sh
# SPDX-License-Identifier: MIT
# with_display_and_bus.sh COMMAND...: runs COMMAND on a fresh Xvfb display and a fresh D-Bus
# session bus, with a runtime folder of their own as a login gives one, all gone again when it
# ends.
set -eu
unset WAYLAND_DISPLAY
exec "$(dirname "$0")/../../tools/with-xvfb" dbus-run-session -- "$@"
