// SPDX-License-Identifier: MIT
#include "desktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <vector>

namespace zf {

namespace {

constexpr int kLookLimitMs = 2000;

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Opens the display as Qt's X platform does and asks for the screen it names (":0.1" is
// screen 1). A server that takes the connection and never answers, stopped or not an X
// server at all, keeps xcb_connect waiting for good: the look runs in a child process, which
// is killed when its time is up, so that nothing of it is left waiting.
Reach xReach(const std::string& display)
{
    int answer[2];
    if (display.empty() || pipe2(answer, O_CLOEXEC) != 0)
        return Reach::Closed;
    const pid_t look = fork();
    if (look == 0) {
        int screen = 0;
        xcb_connection_t* connection = xcb_connect(display.c_str(), &screen);
        const char open = xcb_connection_has_error(connection) == 0
            && screen < xcb_setup_roots_length(xcb_get_setup(connection));
        _exit(write(answer[1], &open, 1) == 1 ? 0 : 1);
    }
    close(answer[1]);
    pollfd answered{answer[0], POLLIN, 0};
    const int ready = look > 0 ? poll(&answered, 1, kLookLimitMs) : -1;
    char open = 0;
    const bool said = ready > 0 && read(answer[0], &open, 1) == 1;
    close(answer[0]);
    if (look > 0) {
        kill(look, SIGKILL);
        waitpid(look, nullptr, 0);
    }
    if (ready == 0)
        return Reach::Silent;
    return said && open ? Reach::Open : Reach::Closed;
}

// WAYLAND_SOCKET hands over a connection already made: a number naming an open socket.
Reach handedOverReach(const std::string& socketNumber)
{
    int fd = -1;
    const char* end = socketNumber.data() + socketNumber.size();
    struct stat status {};
    if (std::from_chars(socketNumber.data(), end, fd).ptr != end || fstat(fd, &status) != 0)
        return Reach::Closed;
    return S_ISSOCK(status.st_mode) ? Reach::Open : Reach::Closed;
}

// The socket the Wayland client library connects to: WAYLAND_DISPLAY (wayland-0 when unset),
// a path or a name in XDG_RUNTIME_DIR. The connection is tried without waiting: a compositor
// whose queue is full does not answer.
Reach waylandReach()
{
    if (const std::string socketNumber = environment("WAYLAND_SOCKET"); !socketNumber.empty())
        return handedOverReach(socketNumber);
    std::string path = environment("WAYLAND_DISPLAY");
    if (path.empty())
        path = "wayland-0";
    if (path.front() != '/') {
        const std::string runtimeDir = environment("XDG_RUNTIME_DIR");
        if (runtimeDir.empty())
            return Reach::Closed;
        path = runtimeDir + "/" + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return Reach::Closed;
    path.copy(address.sun_path, path.size());
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socketFd < 0)
        return Reach::Closed;
    const int result =
        connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    const int error = errno;
    close(socketFd);
    if (result == 0)
        return Reach::Open;
    return error == EAGAIN || error == EINPROGRESS ? Reach::Silent : Reach::Closed;
}

bool waylandPluginInstalled()
{
    for (const QString& dir : platformPluginDirs()) {
        if (!QDir(dir).entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

} // namespace

QStringList platformPluginDirs()
{
    QStringList dirs = QCoreApplication::libraryPaths();
    for (QString& dir : dirs)
        dir += QStringLiteral("/platforms");
    if (const QString extraDir = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
        !extraDir.isEmpty())
        dirs.prepend(extraDir);
    return dirs;
}

Desktop probeDesktop(int argc, char* argv[])
{
    const std::vector<std::string_view> arguments(argv, argv + argc);
    Desktop desktop;
    desktop.platform = askedPlatform(arguments, environment("QT_QPA_PLATFORM"));
    desktop.display = askedDisplay(arguments, environment("DISPLAY"));
    desktop.waylandDisplay = environment("WAYLAND_DISPLAY");
    desktop.waylandSocket = environment("WAYLAND_SOCKET");
    desktop.x = xReach(desktop.display);
    desktop.wayland = waylandReach();
    desktop.waylandPlugin = waylandPluginInstalled();
    return desktop;
}

} // namespace zf
