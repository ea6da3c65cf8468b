// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace zf {

// The start-up as a whole, from main() to the title window on screen. It ends within its time
// limit, and whatever Qt reports as fatal on the way ends it with the one line and status 1
// instead of an abort. Qt's other messages are held until the title is up and then let
// through. A start that fails prints the line alone, or, when Qt was asked to explain itself
// (QT_DEBUG_PLUGINS, QT_LOGGING_RULES), Qt's messages and then the line. One per program.
class StartUp {
public:
    explicit StartUp(std::chrono::seconds limit);
    ~StartUp();

    // The platforms Qt is about to try, named by the line if Qt can start none of them.
    void trying(std::string_view platforms);
    // Ends the start-up with the line saying what is missing, and status 1.
    [[noreturn]] void fail(std::string_view missing);
    // The title window is shown: the time limit is off, Qt's messages go their usual way.
    void done();

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
    // With the lock held.
    [[noreturn]] void end(std::string_view missing);

    const bool m_explain;
    QtMessageHandler m_previous = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_doneChanged;
    bool m_done = false;
    QStringList m_held;
    std::string m_platforms;
    std::thread m_watch;
};

} // namespace zf
