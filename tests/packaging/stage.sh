#!/bin/sh
# SPDX-License-Identifier: MIT
# stage.sh tree BUILD_DIR DEST: installs the build into DEST with the prefix /usr.
# stage.sh deb BUILD_DIR DEST: builds the Debian package into DEST.
set -eu
what=$1 build=$2 dest=$3
rm -rf "$dest"
mkdir -p "$dest"
case $what in
  tree) DESTDIR=$dest cmake --install "$build" --prefix /usr ;;
  deb) cpack --config "$build/CPackConfig.cmake" -B "$dest" ;;
  *) echo "unknown stage $what" >&2; exit 2 ;;
esac
