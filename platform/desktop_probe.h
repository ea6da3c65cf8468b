// SPDX-License-Identifier: MIT
#pragma once

#include "desktop_check.h"

#include <QStringList>

namespace zf {

// Looks at the player's desktop the way Qt is going to: the platform and the X display asked
// for by Qt's options or the environment, whether the X display answers, whether the Wayland
// compositor's socket takes a connection, and whether Qt's Wayland plugin is installed. No
// look waits longer than two seconds, however the display behaves.
Desktop probeDesktop(int argc, char* argv[]);

// Where Qt looks for its platform plugins, as it lists them before the application exists:
// QT_QPA_PLATFORM_PLUGIN_PATH, then "platforms" in each of its library paths (the folders of
// QT_PLUGIN_PATH, then its own).
QStringList platformPluginDirs();

} // namespace zf
