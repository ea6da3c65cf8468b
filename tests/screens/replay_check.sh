#!/bin/sh
# SPDX-License-Identifier: MIT
# replay_check.sh DESKTOP_REPLAY WEB_REPLAY: one whole show from the roll "xmas2026", the same
# clicks played by mouse on the game's windows and natively through the views, gives the same
# report and verdict byte for byte, and that report is a show's.
set -eu
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cat >"$out/clicks" <<'CLICKS'
Form1 Label2 0
Form2 Label23 0
Form3 Label9 3
Form3 grid 0
Form3 grid 1
Form3 grid 2
Form3 grid 3
Form3 grid 4
Form3 grid 5
Form3 grid 6
Form3 grid 7
Form3 grid 8
Form3 grid 9
Form3 grid 10
Form3 grid 11
Form3 grid 12
Form3 grid 13
Form3 Label2 0
Form4 m1a 0
Form4 List1 3
Form4 m1b 0
Form4 List1 0
Form4 winner1a 0
Form4 m2a 0
Form4 List1 5
Form4 m2b 0
Form4 List1 2
Form4 m3a 0
Form4 List1 0
Form4 m3b 0
Form4 List1 7
Form4 winner3b 0
Form4 m4a 0
Form4 List1 1
Form4 m4b 0
Form4 List1 4
Form4 m5a 0
Form4 List1 2
Form4 m5b 0
Form4 List1 0
Form4 winner5a 0
Form4 m6a 0
Form4 List1 1
Form4 m6b 0
Form4 List1 0
Form4 m7a 0
Form4 List1 1
Form4 m7b 0
Form4 List1 0
Form4 winner7b 0
Form4 Label53 0
Form5 Label3 0
Form5 OK 0
CLICKS
"$1" xmas2026 <"$out/clicks" >"$out/desktop"
"$2" xmas2026 <"$out/clicks" >"$out/views"
grep -q '^Show Rating: [0-9]*%$' "$out/desktop" \
  || { echo "replay check: the desktop shows no rated show:" >&2; cat "$out/desktop" >&2; exit 1; }
cmp "$out/desktop" "$out/views" \
  || { diff "$out/desktop" "$out/views" >&2; exit 1; }
echo "replay check: the desktop and the views show the same $(wc -c <"$out/desktop") bytes"
