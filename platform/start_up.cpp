// SPDX-License-Identifier: MIT
#include "start_up.h"

#include "desktop.h"

#include <unistd.h>

#include <cstdio>

namespace zf {

namespace {

// The one start-up, for Qt's message handler, which is a plain function.
StartUp* g_startUp = nullptr;

} // namespace

StartUp::StartUp(std::chrono::seconds limit)
    : m_explain(qEnvironmentVariableIntValue("QT_DEBUG_PLUGINS") > 0
                || !qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
{
    g_startUp = this;
    m_previous = qInstallMessageHandler(handle);
    m_watch = std::thread([this, limit] {
        std::unique_lock lock(m_mutex);
        if (!m_doneChanged.wait_for(lock, limit, [this] { return m_done; }))
            end("no window came up within " + std::to_string(limit.count()) + " seconds");
    });
}

StartUp::~StartUp()
{
    done();
    const std::lock_guard lock(m_mutex);
    g_startUp = nullptr;
}

void StartUp::trying(std::string_view platforms)
{
    const std::lock_guard lock(m_mutex);
    m_platforms = platforms;
}

void StartUp::fail(std::string_view missing)
{
    m_mutex.lock();
    end(missing);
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
    const std::lock_guard lock(m_mutex);
    qInstallMessageHandler(m_previous);
    for (const QString& message : std::as_const(m_held))
        std::fprintf(stderr, "%s\n", qPrintable(message));
    m_held.clear();
}

// Qt's fatal message when no platform starts ("no Qt platform plugin could be initialized")
// reaches the handler before Qt aborts. Messages come from Qt's threads too, one of them
// perhaps just after done().
void StartUp::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QString line = qFormatLogMessage(type, context, message);
    if (StartUp* startUp = g_startUp) {
        const std::lock_guard lock(startUp->m_mutex);
        if (!startUp->m_done) {
            startUp->m_held << line;
            if (type == QtFatalMsg)
                startUp->end("Qt could not start the platform \"" + startUp->m_platforms + "\"");
            return;
        }
    }
    std::fprintf(stderr, "%s\n", qPrintable(line));
}

void StartUp::end(std::string_view missing)
{
    if (m_explain) {
        for (const QString& message : std::as_const(m_held))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    std::fprintf(stderr, "%s\n", noDesktopLine(missing).c_str());
    std::fflush(stderr);
    _exit(1);
}

} // namespace zf
