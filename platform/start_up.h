// SPDX-License-Identifier: MIT
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace zf {

// The start-up as a whole, from main() to the title window on screen, ends within a time
// limit, and whatever Qt reports as fatal on the way ends it with one line and status 1
// instead of an abort. Qt's other messages are held until the title is up and then let
// through, so that a start-up that fails prints the one line alone. One at a time.
class StartUp {
public:
    explicit StartUp(int seconds);
    ~StartUp();
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;

    // The platforms Qt is about to try, named by the line if Qt can start none of them.
    void trying(const std::string& platforms);
    // The title window is shown: the time limit is off, Qt's messages go their usual way.
    void done();

private:
    void watch(int seconds);

    std::mutex m_mutex;
    std::condition_variable m_doneChanged;
    bool m_done = false;
    std::thread m_watch;
};

} // namespace zf
