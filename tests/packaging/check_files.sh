#!/bin/sh
# SPDX-License-Identifier: MIT
# check_files.sh tree ROOT EXPECTED: the files installed under ROOT, with their modes, are
#   exactly those listed in EXPECTED; the menu entry runs the installed game and names an
#   installed icon.
# check_files.sh deb DIR EXPECTED: the one package in DIR holds exactly those files, owned
#   by root, and its control fields are those of a game depending on its font and Qt.
set -eu
what=$1 where=$2 expected=$3
id=org.zarnowforums.christmasspecial
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

case $what in
tree)
  (cd "$where" && find . ! -type d -printf '%M %P\n' | LC_ALL=C sort -k2) >"$actual"
  desktop=$where/usr/share/applications/$id.desktop
  exec_path=$(sed -n 's/^Exec=//p' "$desktop")
  [ "$exec_path" = /usr/games/christmas-special ] || fail "menu entry runs '$exec_path'"
  [ -x "$where$exec_path" ] || fail "menu entry's program $exec_path is not installed"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  for size in 16x16 32x32 48x48; do
    [ -f "$where/usr/share/icons/hicolor/$size/apps/$icon.png" ] || fail "no $size icon '$icon'"
  done
  ;;
deb)
  set -- "$where"/*.deb
  [ $# -eq 1 ] && [ -f "$1" ] || { echo "FAIL: expected one package in $where"; exit 1; }
  deb=$1
  dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $1, $2, $6 }' \
    | LC_ALL=C sort -k2 >"$actual.owned"
  not_root=$(awk '$2 != "root/root"' "$actual.owned")
  [ -z "$not_root" ] || fail "not owned by root: $not_root"
  awk '{ print $1, $3 }' "$actual.owned" >"$actual"
  rm -f "$actual.owned"
  field() { dpkg-deb -f "$deb" "$1"; }
  [ "$(field Package)" = christmas-special ] || fail "Package: $(field Package)"
  [ "$(field Section)" = games ] || fail "Section: $(field Section)"
  depends=$(field Depends)
  for dep in fonts-liberation2 libqt6widgets6 libqt6svg6 libstdc++6; do
    echo "$depends" | tr ',' '\n' | grep -q "^ *$dep\( \|$\)" || fail "Depends lacks $dep: $depends"
  done
  [ "$(field Description | wc -l)" -gt 3 ] || fail "no extended description"
  ;;
*) echo "unknown check $what" >&2; exit 2 ;;
esac

if ! diff -u "$expected" "$actual"; then
  fail "installed files differ from $expected (- expected, + actual)"
fi
exit $status
