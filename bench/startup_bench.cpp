// Start-up and click latency of the windows, against the toolkit's floor for a window with
// text: an empty 792 x 573 window holding one bold Arial label.
//
//   startup_bench                       the whole measurement: re-runs itself as a child
//                                       process for each sample and prints medians
//   startup_bench --child=title         the game up to the title window's first paint, then
//                                       exits (for valgrind --tool=callgrind)
//   startup_bench --child=floor         the floor window up to its first paint, then exits
//   startup_bench --child=playthrough   the title window, then every move between windows by
//                                       clicks, each timed to the new window's first paint
//
// A child prints "name nanoseconds" lines: marks on the monotonic clock, latencies and, as
// "peak-rss", its peak resident memory in kilobytes.

#include "game.h"
#include "game_window.h"
#include "labels.h"
#include "message_box.h"
#include "random_source.h"
#include "screen_flow.h"

#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

long long nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

void mark(const char* name, long long value)
{
    std::printf("%s %lld\n", name, value);
}

long statusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(status, line)) {
        if (line.compare(0, length, field) == 0)
            return std::strtol(line.c_str() + length, nullptr, 10);
    }
    return -1;
}

long peakRssKb()
{
    return statusKb("VmHWM:");
}

long currentRssKb()
{
    return statusKb("VmRSS:");
}

// Watches the paint events of one top-level window (by object name) and notes when the
// first whole repaint of it after arming has finished: the window and every child painted.
class PaintWatch final : public QObject {
public:
    void arm(const QString& windowName)
    {
        m_name = windowName;
        m_armed = true;
        m_done = false;
        m_timerPosted = false;
    }
    bool done() const { return m_done; }
    long long paintedAt() const { return m_painted; }

    // Runs the event loop until the armed window has been painted; returns the time of the
    // end of that paint.
    long long waitForPaint()
    {
        while (!m_done)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        return m_painted;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (!m_armed || m_inside || event->type() != QEvent::Paint || !object->isWidgetType())
            return false;
        const QWidget* top = static_cast<QWidget*>(object)->window();
        if (top->objectName() != m_name)
            return false;
        // Paint it here, so that the time taken is the time the paint ended.
        m_inside = true;
        object->event(event);
        m_inside = false;
        m_lastPaintEnd = nowNs();
        if (!m_timerPosted) {
            m_timerPosted = true;
            // Fires once the repaint that this paint belongs to has finished.
            QTimer::singleShot(0, this, [this] {
                m_painted = m_lastPaintEnd;
                m_done = true;
                m_armed = false;
            });
        }
        return true;
    }

private:
    QString m_name;
    bool m_armed = false;
    bool m_inside = false;
    bool m_timerPosted = false;
    bool m_done = false;
    long long m_lastPaintEnd = 0;
    long long m_painted = 0;
};

class YesBox final : public zf::MessageBox {
public:
    zf::Answer show(std::string_view, zf::Buttons buttons) override
    {
        return buttons == zf::Buttons::YesNo ? zf::Answer::Yes : zf::Answer::Ok;
    }
};

class NoEnd final : public zf::ProgramEnd {
public:
    void endProgram() override {}
};

// The offscreen platform reports every raise() it cannot do; the figures come on stdout.
void quietPlatform(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (!message.startsWith(QStringLiteral("This plugin does not support")))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

void useOffscreenUnlessTold()
{
    qInstallMessageHandler(quietPlatform);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

[[noreturn]] void leaveNow()
{
    std::fflush(stdout);
    std::_Exit(0);
}

int floorChild(int argc, char** argv)
{
    mark("main", nowNs());
    QApplication app(argc, argv);
    mark("app", nowNs());
    PaintWatch watch;
    app.installEventFilter(&watch);
    QWidget window;
    window.setObjectName(QStringLiteral("floor"));
    window.setFixedSize(zf::kClientWidth, zf::kClientHeight);
    auto* label = new QLabel(QStringLiteral("Bring It On!"), &window);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    font.setBold(true);
    label->setFont(font);
    label->setGeometry(104, 480, 281, 25);
    watch.arm(window.objectName());
    window.show();
    mark("shown", nowNs());
    mark("painted", watch.waitForPaint());
    mark("peak-rss", peakRssKb());
    leaveNow();
}

int titleChild(int argc, char** argv)
{
    mark("main", nowNs());
    QApplication app(argc, argv);
    QApplication::setWindowIcon(zf::gameIcon());
    mark("app", nowNs());
    PaintWatch watch;
    app.installEventFilter(&watch);
    zf::GameState game;
    zf::ClockRandomSource random;
    YesBox messages;
    NoEnd end;
    zf::ScreenFlow flow(game, random, messages, end);
    watch.arm(QStringLiteral("Form1"));
    flow.start();
    mark("shown", nowNs());
    mark("painted", watch.waitForPaint());
    mark("peak-rss", peakRssKb());
    leaveNow();
}

// Clicks through a whole game and times every move between windows, from the click to the
// end of the new window's first paint.
class Player {
public:
    Player(zf::ScreenFlow& flow, PaintWatch& watch) : m_flow(flow), m_watch(watch) {}

    QWidget& current() { return *m_flow.window(m_flow.game().phase); }

    void click(const char* name)
    {
        auto* label = current().findChild<QWidget*>(QString::fromLatin1(name));
        QTest::mouseClick(label, Qt::LeftButton);
    }

    // A click that leads to another window, timed.
    void move(const char* name, const char* figure)
    {
        const zf::Phase before = m_flow.game().phase;
        const long long clicked = nowNs();
        const QString next = nextWindowName(name, before);
        m_watch.arm(next);
        click(name);
        const long long painted = m_watch.waitForPaint();
        mark(figure, painted - clicked);
        std::printf("rss after %s %ld\n", figure, currentRssKb());
    }

    void hireCheapest()
    {
        auto* grid = current().findChild<QTableWidget*>(QStringLiteral("grid"));
        zf::HireLedger& ledger = m_flow.game().ledger;
        std::vector<int> order(ledger.rows.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = static_cast<int>(i);
        std::sort(order.begin(), order.end(),
                  [&](int a, int b) { return ledger.rows[static_cast<std::size_t>(a)].wage
                                             < ledger.rows[static_cast<std::size_t>(b)].wage; });
        for (int i = 0; i < zf::kShowSize; ++i) {
            QTableWidgetItem* item = grid->item(order[static_cast<std::size_t>(i)], 4);
            grid->scrollToItem(item);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualItemRect(item).center());
        }
    }

    void bookAll()
    {
        for (int n = 1; n <= zf::kMatchCount; ++n) {
            for (zf::Side side : {zf::Side::A, zf::Side::B}) {
                click(("m" + zf::slotCode(n, side)).c_str());
                auto* picker = current().findChild<QListWidget*>(QStringLiteral("List1"));
                QTest::mouseClick(picker->viewport(), Qt::LeftButton, {},
                                  picker->visualItemRect(picker->item(0)).center());
            }
        }
    }

private:
    static QString nextWindowName(const char* label, zf::Phase from)
    {
        const std::string l = label;
        switch (from) {
        case zf::Phase::Title: return QStringLiteral("Form2");
        case zf::Phase::VenueChoice: return QStringLiteral("Form3");
        case zf::Phase::Hiring: return l == "Label2" ? QStringLiteral("Form4") : QStringLiteral("Form2");
        case zf::Phase::Card: return l == "Label53" ? QStringLiteral("Form5") : QStringLiteral("Form3");
        case zf::Phase::Results: return QStringLiteral("Form1");
        }
        return {};
    }

    zf::ScreenFlow& m_flow;
    PaintWatch& m_watch;
};

int playthroughChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(zf::gameIcon());
    PaintWatch watch;
    app.installEventFilter(&watch);
    zf::GameState game;
    zf::ClockRandomSource random;
    YesBox messages;
    NoEnd end;
    zf::ScreenFlow flow(game, random, messages, end);
    watch.arm(QStringLiteral("Form1"));
    flow.start();
    watch.waitForPaint();
    std::printf("rss 0 title window painted %ld\n", currentRssKb());

    Player p(flow, watch);
    p.move("Label2", "first Form1->Form2 (Bring It On!)");
    p.move("Label25", "first Form2->Form3 (venue)");
    p.hireCheapest();
    p.move("Label2", "first Form3->Form4 (OK)");
    p.move("Label54", "later Form4->Form3 (Back, Yes)");
    p.move("Label3", "later Form3->Form2 (Back)");
    p.move("Label23", "later Form2->Form3 (venue)");
    p.hireCheapest();
    p.move("Label2", "later Form3->Form4 (OK)");
    p.bookAll();
    p.move("Label53", "first Form4->Form5 (Confirm Show)");
    p.move("Label2", "later Form5->Form1 (Try Again)");
    p.move("Label2", "later Form1->Form2 (Bring It On!)");
    p.move("Label24", "later Form2->Form3 (venue) after a new roll");
    p.hireCheapest();
    p.move("Label2", "later Form3->Form4 (OK) after a new roll");
    p.bookAll();
    p.move("Label53", "later Form4->Form5 (Confirm Show)");
    mark("peak-rss", peakRssKb());
    leaveNow();
}

// --- the parent: samples from child processes, medians ---------------------------------------

// A child's figures in the order it printed them.
using Sample = std::vector<std::pair<std::string, long long>>;

long long valueOf(const Sample& sample, const std::string& name)
{
    for (const auto& [key, value] : sample) {
        if (key == name)
            return value;
    }
    return 0;
}

Sample runChild(const char* self, const char* mode, long long* spawnedAt)
{
    int out[2];
    if (pipe(out) != 0)
        std::exit(2);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string arg = std::string("--child=") + mode;
    char* args[] = {const_cast<char*>(self), const_cast<char*>(arg.c_str()), nullptr};
    pid_t pid = 0;
    *spawnedAt = nowNs();
    if (posix_spawn(&pid, self, &actions, nullptr, args, environ) != 0)
        std::exit(2);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    Sample sample;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        const std::size_t space = line.rfind(' ');
        if (space != std::string::npos)
            sample.emplace_back(line.substr(0, space), std::atoll(line.c_str() + space + 1));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return sample;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct StartFigures {
    double main = 0, app = 0, shown = 0, painted = 0, rssKb = 0;
};

StartFigures startUp(const char* self, const char* mode, int runs)
{
    std::vector<double> main, app, shown, painted, rss;
    for (int i = 0; i < runs; ++i) {
        long long spawned = 0;
        Sample s = runChild(self, mode, &spawned);
        const auto ms = [&](const char* key) { return (valueOf(s, key) - spawned) / 1e6; };
        main.push_back(ms("main"));
        app.push_back(ms("app"));
        shown.push_back(ms("shown"));
        painted.push_back(ms("painted"));
        rss.push_back(static_cast<double>(valueOf(s, "peak-rss")));
    }
    return {median(main), median(app), median(shown), median(painted), median(rss)};
}

int parent(const char* self, int runs)
{
    useOffscreenUnlessTold();
    std::printf("platform %s, %d runs each, medians\n\n", qgetenv("QT_QPA_PLATFORM").constData(),
                runs);
    // Interleaved, so that both see the same machine.
    StartFigures floor{}, title{};
    std::vector<StartFigures> floors, titles;
    for (int round = 0; round < 2; ++round) {
        floors.push_back(startUp(self, "floor", runs / 2));
        titles.push_back(startUp(self, "title", runs / 2));
    }
    const auto mid = [](const std::vector<StartFigures>& v, double StartFigures::*field) {
        std::vector<double> x;
        for (const StartFigures& f : v)
            x.push_back(f.*field);
        return median(x);
    };
    for (auto field : {&StartFigures::main, &StartFigures::app, &StartFigures::shown,
                       &StartFigures::painted, &StartFigures::rssKb}) {
        floor.*field = mid(floors, field);
        title.*field = mid(titles, field);
    }
    std::printf("%-40s %10s %10s\n", "from process start, ms", "floor", "title");
    std::printf("%-40s %10.2f %10.2f\n", "main() entered", floor.main, title.main);
    std::printf("%-40s %10.2f %10.2f\n", "QApplication made", floor.app, title.app);
    std::printf("%-40s %10.2f %10.2f\n", "window shown", floor.shown, title.shown);
    std::printf("%-40s %10.2f %10.2f\n", "first paint done", floor.painted, title.painted);
    std::printf("title first paint / floor = %.2f (target at most 1.2)\n\n",
                title.painted / floor.painted);

    std::map<std::string, std::vector<double>> moves;
    std::map<std::string, std::vector<double>> resident;
    std::vector<std::string> order; // of the moves, as the play-through makes them
    std::vector<double> rss;
    const int plays = std::max(3, runs / 3);
    for (int i = 0; i < plays; ++i) {
        long long spawned = 0;
        for (const auto& [name, value] : runChild(self, "playthrough", &spawned)) {
            if (name == "peak-rss")
                rss.push_back(static_cast<double>(value));
            else if (name.rfind("rss ", 0) == 0)
                resident[name.substr(4)].push_back(static_cast<double>(value));
            else
                moves[name].push_back(value / 1e6);
            if (i == 0 && name.rfind("rss ", 0) != 0 && name != "peak-rss")
                order.push_back(name);
        }
    }
    std::printf("%-52s %8s %8s\n", "click to the new window's first paint, ms", "median", "target");
    for (const std::string& name : order) {
        const std::vector<double>& values = moves[name];
        const bool first = name.rfind("first", 0) == 0;
        const double m = median(values);
        std::printf("%-52s %8.2f %6s %s\n", name.c_str(), m, first ? "< 16" : "< 8",
                    m < (first ? 16 : 8) ? "" : "MISSED");
    }
    std::printf("\nresident memory along the play-through, MiB\n");
    std::printf("  %-58s %6.1f\n", "title window painted", median(resident["0 title window painted"]) / 1024);
    for (const std::string& name : order)
        std::printf("  after %-52s %6.1f\n", name.c_str(), median(resident["after " + name]) / 1024);
    const double playRss = median(rss);
    std::printf("\npeak resident memory, MiB: floor %.1f, title alone %.1f, after a whole "
                "play-through %.1f\n",
                floor.rssKb / 1024, title.rssKb / 1024, playRss / 1024);
    std::printf("play-through / floor = %.2f (target at most 1.3)\n", playRss / floor.rssKb);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--child=", 0) == 0) {
            useOffscreenUnlessTold();
            const std::string mode = arg.substr(8);
            if (mode == "floor")
                return floorChild(argc, argv);
            if (mode == "title")
                return titleChild(argc, argv);
            if (mode == "playthrough")
                return playthroughChild(argc, argv);
            std::fprintf(stderr, "unknown child %s\n", mode.c_str());
            return 2;
        }
    }
    int runs = 40;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--runs=", 0) == 0)
            runs = std::max(2, std::atoi(arg.c_str() + 7));
    }
    return parent("/proc/self/exe", runs);
}
