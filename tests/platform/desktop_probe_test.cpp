// SPDX-License-Identifier: MIT
// The start-up's look at the desktop, in a process of its own without Qt's application.

#include "desktop.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

// Qt finds a platform plugin in QT_PLUGIN_PATH too: a Wayland plugin installed there is one
// Qt would open.
TEST(DesktopProbe, looksForPlatformPluginsWhereQtDoes)
{
    const QTemporaryDir plugins;
    const QTemporaryDir platforms;
    ASSERT_TRUE(plugins.isValid() && platforms.isValid());
    ASSERT_TRUE(QDir(plugins.path()).mkdir(QStringLiteral("platforms")));
    qputenv("QT_PLUGIN_PATH", plugins.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM_PLUGIN_PATH", platforms.path().toLocal8Bit());

    const QStringList dirs = zf::platformPluginDirs();

    EXPECT_EQ(dirs.value(0), platforms.path());
    EXPECT_TRUE(dirs.contains(QDir(plugins.path()).canonicalPath() + QStringLiteral("/platforms")))
        << qPrintable(dirs.join(' '));
}

// A display that takes the connection and never answers is given up after two seconds, and
// the look leaves no thread and no process of its own behind.
TEST(DesktopProbe, givesUpASilentDisplayAndLeavesNothingOfTheLookBehind)
{
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    std::string display;
    for (int n = 600; n < 700 && display.empty(); ++n) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The abstract socket, where the X library looks first.
        const std::string name = "/tmp/.X11-unix/X" + std::to_string(n);
        name.copy(address.sun_path + 1, name.size());
        const auto length = static_cast<socklen_t>(sizeof(sa_family_t) + 1 + name.size());
        if (bind(listener, reinterpret_cast<const sockaddr*>(&address), length) == 0)
            display = ":" + std::to_string(n);
    }
    ASSERT_FALSE(display.empty()) << "no free display number";
    ASSERT_EQ(listen(listener, 8), 0);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("WAYLAND_SOCKET");
    std::string game = "game";
    std::string option = "-display";
    char* argv[] = {game.data(), option.data(), display.data(), nullptr};

    const zf::Desktop desktop = zf::probeDesktop(3, argv);
    close(listener);

    EXPECT_EQ(desktop.display, display);
    EXPECT_EQ(desktop.x, zf::Reach::Silent);
    EXPECT_EQ(
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(),
        1);
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

} // namespace
