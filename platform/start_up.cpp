// SPDX-License-Identifier: MIT
#include "start_up.h"

#include "desktop_check.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace zf {

namespace {

// What the message handler needs, shared with Qt's threads.
std::mutex heldMutex;
QStringList held;
std::string fatalLine;
QtMessageHandler previousHandler = nullptr;

[[noreturn]] void endWith(const std::string& line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    _exit(1);
}

// Qt's fatal message when no platform starts ("no Qt platform plugin could be initialized")
// reaches the handler before Qt aborts.
void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const std::lock_guard lock(heldMutex);
    if (type == QtFatalMsg)
        endWith(fatalLine);
    held << qFormatLogMessage(type, context, message);
}

} // namespace

StartUp::StartUp(int seconds) : m_watch([this, seconds] { watch(seconds); })
{
    const std::lock_guard lock(heldMutex);
    fatalLine = noDesktopLine({"", platformFailed("")});
    previousHandler = qInstallMessageHandler(holdMessage);
}

StartUp::~StartUp()
{
    done();
}

void StartUp::trying(const std::string& platforms)
{
    const std::lock_guard lock(heldMutex);
    fatalLine = noDesktopLine({"", platformFailed(platforms)});
}

void StartUp::done()
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_done)
            return;
        m_done = true;
    }
    m_doneChanged.notify_all();
    m_watch.join();
    const std::lock_guard lock(heldMutex);
    qInstallMessageHandler(previousHandler);
    for (const QString& message : std::as_const(held))
        std::fprintf(stderr, "%s\n", qPrintable(message));
    held.clear();
}

void StartUp::watch(int seconds)
{
    std::unique_lock lock(m_mutex);
    if (!m_doneChanged.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_done; }))
        endWith(noDesktopLine({"", noWindowInTime(seconds)}));
}

} // namespace zf
