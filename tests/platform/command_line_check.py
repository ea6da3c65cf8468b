#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""command_line_check.py GAME: the built game's own options, on Qt's offscreen platform.

A roll that is none, and any other usage error, ends the game with status 2 and exactly one
line on standard error, "christmas-special: " and the reason, before any window; --help prints
the options with status 0; a good roll plays. Arguments are bytes, as a shell passes them.
Exits 0 when every case holds.
"""
import os
import subprocess
import sys
import tempfile
import time

GAME = os.path.abspath(sys.argv[1])
PLAYS = "plays"
NOT_TEXT = "A roll is text: letters, digits, signs and spaces, with no control characters."

# name, arguments, what the game must do: PLAYS, or (status, standard error, in standard output)
CASES = [
    ("aRollPlays", [b"--roll", b"xmas2026"], PLAYS),
    ("theLongestRollPlays", [b"--roll", b"x" * 64], PLAYS),
    ("anEmptyRoll", [b"--roll", b""], (2, "A roll needs at least one character.", "")),
    ("aRollTooLong", [b"--roll", b"x" * 65], (2, "A roll is at most 64 bytes long.", "")),
    ("aRollOfInvalidUtf8", [b"--roll", b"xmas\xff2026"], (2, NOT_TEXT, "")),
    ("aRollWithAControlCharacter", [b"--roll", b"xmas\t2026"], (2, NOT_TEXT, "")),
    ("aRollWithoutItsText", [b"--roll"], (2, "Missing value after '--roll'.", "")),
    ("anUnknownOption", [b"--rol", b"xmas2026"], (2, "Unknown option 'rol'.", "")),
    ("help", [b"--help"], (0, None, "  --roll <TEXT>  Plays the roll TEXT, 1 to 64 bytes of text")),
]


def run(arguments, expected, runtime):
    environment = {"PATH": "/usr/bin:/bin", "HOME": runtime, "XDG_RUNTIME_DIR": runtime,
                   "QT_QPA_PLATFORM": "offscreen"}
    for inherited in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
        if inherited in os.environ:
            environment[inherited] = os.environ[inherited]
    game = subprocess.Popen([GAME.encode(), *arguments], env=environment, cwd=runtime,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    try:
        if expected is PLAYS:
            time.sleep(1.5)
            if game.poll() is not None:
                _, errors = game.communicate()
                return f"ended with status {game.returncode}: {errors.decode(errors='replace')}"
            return None
        output, errors = game.communicate(timeout=20)
        status, line, shown = expected
        wanted = "" if line is None else f"christmas-special: {line}\n"
        if game.returncode != status or errors.decode(errors="replace") != wanted \
                or shown not in output.decode(errors="replace"):
            return (f"status {game.returncode}, standard error {errors!r}, standard output "
                    f"{output!r}; expected status {status}, {wanted!r} and {shown!r}")
        return None
    finally:
        if game.poll() is None:
            game.kill()
            game.communicate()


def main():
    failed = 0
    with tempfile.TemporaryDirectory() as runtime:
        os.chmod(runtime, 0o700)
        for name, arguments, expected in CASES:
            fault = run(arguments, expected, runtime)
            print(f"{'FAIL ' if fault else ''}{name}{': ' + fault if fault else ''}", flush=True)
            failed += 1 if fault else 0
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
