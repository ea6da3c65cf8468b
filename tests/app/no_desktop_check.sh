#!/bin/sh
# no_desktop_check.sh GAME: the built game, started where no window can open, prints one line
# saying what is missing and ends with status 1, not in an abort (134).
set -u
game=$1
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
status=0

# check ENVIRONMENT... -- EXPECTED_LINE: runs the game in exactly that environment.
check() {
  vars=
  while [ "$1" != -- ]; do vars="$vars $1"; shift; done
  expected="christmas-special: needs a graphical desktop: $2"
  # shellcheck disable=SC2086 # the variables are separate words on purpose
  out=$(cd "$runtime" && env -i PATH=/usr/bin:/bin HOME="$runtime" XDG_RUNTIME_DIR="$runtime" \
          $vars timeout 20 "$game" 2>&1)
  code=$?
  if [ $code -ne 1 ] || [ "$out" != "$expected" ]; then
    echo "FAIL with${vars:- no display}: status $code, said:"
    echo "$out" | sed 's/^/  /'
    echo "  expected status 1 and: $expected"
    status=1
  fi
}

check -- "DISPLAY is not set and no Wayland display is running"
check DISPLAY=:4711 -- "the X display :4711 cannot be opened and no Wayland display is running"
check WAYLAND_DISPLAY=wayland-gone XDG_SESSION_TYPE=wayland \
  -- "DISPLAY is not set and the Wayland display wayland-gone is not running"
check QT_QPA_PLATFORM=xcb -- "DISPLAY is not set"
exit $status
