# SPDX-License-Identifier: MIT
"""start_up_check.py GAME: the built game started against every kind of display and with
every platform the player can name. In each case it either plays (its title window comes up
and it keeps running) or prints one line saying what is missing and ends with status 1, within
its start-up time: it never hangs and never aborts. One line of output per case."""

import contextlib
import os
import signal
import socket
import subprocess
import sys
import tempfile
import time

GAME = os.path.abspath(sys.argv[1])
X_SOCKET_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                            "x-socket-dir")
CAPTION = "^The Zarnow Forums Christmas Special$"
LINE = "christmas-special: needs a graphical desktop: "
# The game's own start-up limit is 10 s; a case that takes longer than this hangs.
LIMIT = 20
NO_WAYLAND = "no Wayland display is running"
PLAYS = None


class Explained(str):
    """The reason of the line, after Qt's own messages: Qt was asked to explain itself."""


class Fail(Exception):
    pass


@contextlib.contextmanager
def xvfb():
    """A private X server; yields its display name (":N") and its process."""
    # The X socket folder, as a booted system has it; a fresh machine may not have it yet.
    subprocess.run([X_SOCKET_DIR], check=True)
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-noreset", "-nolisten", "tcp",
         "-screen", "0", "1024x768x24"],
        pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    try:
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise Fail("Xvfb did not start")
        yield ":" + number, server
    finally:
        server.send_signal(signal.SIGCONT)
        server.terminate()
        server.wait()


@contextlib.contextmanager
def stopped_xvfb():
    """An X server that takes connections and never answers: stopped by SIGSTOP."""
    with xvfb() as (display, server):
        server.send_signal(signal.SIGSTOP)
        yield display


def silent_listener(family, addresses):
    """A socket bound at the first free address of `addresses` that never answers."""
    for address in addresses:
        listener = socket.socket(family, socket.SOCK_STREAM)
        try:
            listener.bind(address[0])
        except OSError:
            listener.close()
            continue
        listener.listen(8)
        return listener, address[1]
    raise Fail("no free address for a silent listener")


@contextlib.contextmanager
def silent_unix_x():
    """An X display whose socket (in the abstract namespace, where the X library looks first)
    takes connections and stays silent; yields its display name."""
    listener, display = silent_listener(
        socket.AF_UNIX, ((f"\0/tmp/.X11-unix/X{n}", f":{n}") for n in range(600, 700)))
    with listener:
        yield display


@contextlib.contextmanager
def silent_tcp_x():
    """An X display on loopback TCP, port 6000 + N, that takes connections and stays silent."""
    listener, display = silent_listener(
        socket.AF_INET, ((("127.0.0.1", 6000 + n), f"127.0.0.1:{n}") for n in range(600, 700)))
    with listener:
        yield display


@contextlib.contextmanager
def silent_wayland(runtime, full):
    """A Wayland socket in `runtime` that takes connections and stays silent or, if `full`,
    whose queue is full so that it takes none; yields its name."""
    name = "wayland-full" if full else "wayland-silent"
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(os.path.join(runtime, name))
    listener.listen(0)
    queued = []
    while full:
        client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        client.setblocking(False)
        try:
            client.connect(os.path.join(runtime, name))
            queued.append(client)
        except BlockingIOError:
            client.close()
            break
    try:
        yield name
    finally:
        for client in queued:
            client.close()
        listener.close()
        os.unlink(os.path.join(runtime, name))


def run(variables, arguments, expected, x_display, runtime):
    """Starts the game with exactly `variables` and `arguments`; `expected` is the reason of
    the line it must end with, or PLAYS for a title window on `x_display`."""
    environment = {"PATH": "/usr/bin:/bin", "HOME": runtime, "XDG_RUNTIME_DIR": runtime}
    for inherited in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
        if inherited in os.environ:
            environment[inherited] = os.environ[inherited]
    environment.update(variables)
    start = time.monotonic()
    game = subprocess.Popen([GAME, *arguments], env=environment, cwd=runtime,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    try:
        if expected is PLAYS:
            search = subprocess.run(
                ["xdotool", "search", "--sync", "--onlyvisible", "--name", CAPTION],
                env={"PATH": "/usr/bin:/bin", "DISPLAY": x_display}, timeout=LIMIT,
                capture_output=True, text=True)
            if not search.stdout.strip():
                raise Fail(f"no title window on {x_display}")
            time.sleep(0.3)
            if game.poll() is not None:
                raise Fail(f"the game ended with status {game.returncode}")
            return f"plays ({time.monotonic() - start:.1f} s)"
        output, _ = game.communicate(timeout=LIMIT)
        took = time.monotonic() - start
        before, _, last = output.rstrip("\n").rpartition("\n")
        explained = isinstance(expected, Explained)
        if (game.returncode != 1 or last != LINE + expected or not output.endswith("\n")
                or bool(before) != explained):
            raise Fail(f"status {game.returncode}, said:\n{output}"
                       f"  expected status 1 and: {LINE + expected}"
                       + (", after Qt's messages" if explained else " alone"))
        if explained:
            return (f"status 1 in {took:.1f} s: {expected}, "
                    f"after {before.count(chr(10)) + 1} lines of Qt's")
        return f"status 1 in {took:.1f} s: {expected}"
    except subprocess.TimeoutExpired:
        game.kill()
        output, _ = game.communicate()
        raise Fail(f"still starting after {LIMIT} s, said:\n{output}")
    finally:
        if game.poll() is None:
            game.kill()
            game.communicate()


def main():
    failed = 0
    with contextlib.ExitStack() as stack:
        runtime = stack.enter_context(tempfile.TemporaryDirectory())
        os.chmod(runtime, 0o700)
        x, _ = stack.enter_context(xvfb())
        stopped = stack.enter_context(stopped_xvfb())
        silent_unix = stack.enter_context(silent_unix_x())
        silent_tcp = stack.enter_context(silent_tcp_x())
        quiet_wayland = stack.enter_context(silent_wayland(runtime, full=False))
        full_wayland = stack.enter_context(silent_wayland(runtime, full=True))
        absent = ":77"

        def x_line(display, how="cannot be opened"):
            return f"the X display {display} {how} and {NO_WAYLAND}"

        # name, variables, arguments, what the game must do
        cases = [
            ("noDisplayAtAll", {}, [], "DISPLAY is not set and " + NO_WAYLAND),
            ("aDisplayThatIsGone", {"DISPLAY": ":4711"}, [], x_line(":4711")),
            ("aWaylandDisplayThatIsGone",
             {"WAYLAND_DISPLAY": "wayland-gone", "XDG_SESSION_TYPE": "wayland"}, [],
             "DISPLAY is not set and the Wayland display wayland-gone is not running"),
            ("xcbWithoutDisplay", {"QT_QPA_PLATFORM": "xcb"}, [], "DISPLAY is not set"),
            ("platformOptionOverTheVariable", {"QT_QPA_PLATFORM": "offscreen"},
             ["-platform", "xcb"], "DISPLAY is not set"),
            ("aWorkingDisplay", {"DISPLAY": x}, [], PLAYS),
            ("aStoppedXServer", {"DISPLAY": stopped}, [], x_line(stopped, "does not answer")),
            ("aSilentXSocket", {"DISPLAY": silent_unix}, [],
             x_line(silent_unix, "does not answer")),
            ("aSilentLoopbackListener", {"DISPLAY": silent_tcp}, [],
             x_line(silent_tcp, "does not answer")),
            ("aScreenTheServerDoesNotHave", {"DISPLAY": x + ".1"}, [], x_line(x + ".1")),
            ("qtsFallbackListWaylandFirst", {"DISPLAY": x, "QT_QPA_PLATFORM": "wayland;xcb"},
             [], PLAYS),
            ("qtsFallbackListXFirst", {"DISPLAY": x, "QT_QPA_PLATFORM": "xcb;wayland"}, [],
             PLAYS),
            ("waylandEglWithoutWayland", {"DISPLAY": x, "QT_QPA_PLATFORM": "wayland-egl"}, [],
             NO_WAYLAND),
            ("platformInCapitals", {"DISPLAY": x, "QT_QPA_PLATFORM": "XCB"}, [], PLAYS),
            ("platformWithASpace", {"DISPLAY": x, "QT_QPA_PLATFORM": "x cb"}, [],
             'Qt could not start the platform "x cb"'),
            ("garbagePlatform", {"DISPLAY": x, "QT_QPA_PLATFORM": "garbage"}, [],
             'Qt could not start the platform "garbage"'),
            ("garbagePlatformOption", {"DISPLAY": x}, ["-platform", "garbage"],
             'Qt could not start the platform "garbage"'),
            ("emptyPlatformOption", {"DISPLAY": x}, ["-platform", ""],
             'Qt could not start the platform ""'),
            ("twoPlatformOptionsTheLastGarbage", {"DISPLAY": x},
             ["-platform", "xcb", "-platform", "garbage"],
             'Qt could not start the platform "garbage"'),
            ("twoPlatformOptionsTheLastXcb", {"DISPLAY": x},
             ["--platform", "garbage", "-platform", "xcb"], PLAYS),
            ("aHandedOverWaylandSocketThatIsNotOpen", {"WAYLAND_SOCKET": "77"}, [],
             "DISPLAY is not set and the Wayland socket 77 is not open"),
            ("aWaylandSocketWithAFullQueue",
             {"WAYLAND_DISPLAY": full_wayland, "QT_QPA_PLATFORM": "wayland"}, [],
             f"the Wayland display {full_wayland} does not answer"),
            ("aSilentWaylandCompositor",
             {"WAYLAND_DISPLAY": quiet_wayland, "QT_QPA_PLATFORM": "wayland"}, [],
             "no window came up within 10 seconds"),
            ("displayOptionWithoutDisplay", {}, ["-display", x], PLAYS),
            ("displayOptionOverAWorkingDisplay", {"DISPLAY": x}, ["-display", absent],
             x_line(absent)),
            # Options are read as Qt reads them, which skips an empty name.
            ("platformWithItsOptions", {"DISPLAY": x, "QT_QPA_PLATFORM": "xcb:nograb"}, [],
             PLAYS),
            ("anOptionBeforeThePlatform", {"DISPLAY": x, "QT_QPA_PLATFORM": ":xcb"}, [], PLAYS),
            # Asked to explain itself, Qt says what it tried before the line; where the game
            # stops before Qt starts, Qt has nothing to say.
            ("garbagePlatformWithQtsPluginDebugging",
             {"DISPLAY": x, "QT_QPA_PLATFORM": "garbage", "QT_DEBUG_PLUGINS": "1"}, [],
             Explained('Qt could not start the platform "garbage"')),
            ("garbagePlatformWithQtsLoggingRules",
             {"DISPLAY": x, "QT_QPA_PLATFORM": "garbage", "QT_LOGGING_RULES": "qt.qpa.*=true"},
             [], Explained('Qt could not start the platform "garbage"')),
            ("noDisplayAtAllWithQtsPluginDebugging", {"QT_DEBUG_PLUGINS": "1"}, [],
             "DISPLAY is not set and " + NO_WAYLAND),
        ]
        for name, variables, arguments, expected in cases:
            try:
                print(f"{name}: {run(variables, arguments, expected, x, runtime)}",
                      flush=True)
            except Fail as fault:
                print(f"FAIL {name}: {fault}", flush=True)
                failed += 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
