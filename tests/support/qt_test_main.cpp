#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The window tests need one QApplication; they run headless unless told otherwise.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A session's runtime folder, which a login gives and a build machine does not: without it
    // Qt makes /tmp/runtime-<user> and leaves it there. This one goes with the test.
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid())
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    // As the game does: fractional scale factors (QT_SCALE_FACTOR=1.5) are kept, not rounded.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
