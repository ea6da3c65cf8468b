#!/bin/sh
# SPDX-License-Identifier: MIT
# validate_metainfo.sh ROOT: the metainfo installed under ROOT, with its desktop entry and icon,
# passes `appstreamcli validate-tree --strict --no-net`. An appstream older than 1.0 does not
# know <developer> yet: its one complaint about it, and nothing else, is forgiven there.
set -u
out=$(appstreamcli validate-tree --no-net --strict "$1" 2>&1)
status=$?
echo "$out"
[ $status -eq 0 ] && exit 0

version=$(appstreamcli --version | sed -n 's/^AppStream version: *//p')
issues=$(echo "$out" | grep -E '^ *[EWIP]: ')
if [ "${version%%.*}" -lt 1 ] && [ "$(echo "$issues" | wc -l)" -eq 1 ] \
   && echo "$issues" | grep -qE '^ *I: org\.zarnowforums\.christmasspecial:[0-9]+: unknown-tag developer$'
then
  echo "(appstream $version does not know <developer>: forgiven)"
  exit 0
fi
echo "FAIL: strict validation found the issues above"
exit 1
