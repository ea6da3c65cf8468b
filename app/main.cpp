#include "accessibility.h"
#include "artwork.h"
#include "desktop_check.h"
#include "game_state.h"
#include "qt_message_box.h"
#include "qt_program_end.h"
#include "random_source.h"
#include "screen_flow.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStringList>

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool xReachable()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}

// The socket the Wayland client library connects to: WAYLAND_DISPLAY (wayland-0 when unset),
// a path or a name in XDG_RUNTIME_DIR; WAYLAND_SOCKET hands over one already connected.
bool waylandReachable()
{
    if (!environment("WAYLAND_SOCKET").empty())
        return true;
    std::string path = environment("WAYLAND_DISPLAY");
    if (path.empty())
        path = "wayland-0";
    if (path.front() != '/') {
        const std::string runtimeDir = environment("XDG_RUNTIME_DIR");
        if (runtimeDir.empty())
            return false;
        path = runtimeDir + "/" + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    path.copy(address.sun_path, path.size());
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0)
        return false;
    const bool reachable =
        connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socketFd);
    return reachable;
}

bool waylandPluginInstalled()
{
    QStringList dirs{QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms")};
    const QString extraDir = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!extraDir.isEmpty())
        dirs << extraDir;
    for (const QString& dir : dirs) {
        if (!QDir(dir).entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

// The platform the player asked for: Qt's -platform option, which wins over QT_QPA_PLATFORM.
std::string askedPlatform(int argc, char* argv[])
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) == "-platform" || std::string_view(argv[i]) == "--platform")
            return argv[i + 1];
    }
    return environment("QT_QPA_PLATFORM");
}

zf::Desktop probeDesktop(int argc, char* argv[])
{
    return {askedPlatform(argc, argv), environment("DISPLAY"), environment("WAYLAND_DISPLAY"),
            xReachable(), waylandReachable(), waylandPluginInstalled()};
}

} // namespace

// The game: one game state for the life of the program, the title window centred, and the
// user-interface loop until the player quits.
int main(int argc, char* argv[])
{
    // Qt aborts when its platform cannot open a window: find out first, and say what is missing.
    const zf::DesktopChoice desktop = zf::chooseDesktop(probeDesktop(argc, argv));
    if (!desktop.missing.empty()) {
        std::fprintf(stderr, "%s\n", zf::noDesktopLine(desktop).c_str());
        return 1;
    }
    if (!desktop.platform.empty())
        qputenv("QT_QPA_PLATFORM", desktop.platform.c_str());

    // At fractional scale factors (1.25, 1.5) the windows keep their true size: the pictures
    // are rendered at the exact device pixel ratio, so they map one to one onto device pixels
    // and stay sharp, and text is drawn at the device's resolution. Rounding the factor would
    // make the fixed 792 x 573 windows a third too big at 1.5, or too small at 1.25.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("christmas-special"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zarnowforums.christmasspecial"));
    QApplication::setWindowIcon(zf::gameIcon());

    zf::GameState game;
    zf::ClockRandomSource random;
    zf::QtMessageBox messages;
    zf::QtProgramEnd end;
    zf::installAccessibility();
    zf::ScreenFlow flow(game, random, messages, end);
    flow.start();
    return QApplication::exec();
}
