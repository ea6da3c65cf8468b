// SPDX-License-Identifier: MIT
#include "runtime_dir.h"

#include <QApplication>

#include <gtest/gtest.h>

// The window tests need one QApplication; they run headless unless told otherwise.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto runtimeDir = zf::test::privateRuntimeDir();
    // As the game does: fractional scale factors (QT_SCALE_FACTOR=1.5) are kept, not rounded.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
