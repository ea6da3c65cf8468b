// SPDX-License-Identifier: MIT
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

#include "fakes.h"
#include "runtime_dir.h"
#include "screens_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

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

// Watches the paint events of one top-level window and notes when the first whole repaint of
// it after arming has finished: the window and every child painted. The window is asked for
// at each paint, so that it can be one that a click is yet to bring up.
class PaintWatch final : public QObject {
public:
    using WindowFinder = std::function<const QWidget*()>;
    void arm(WindowFinder window)
    {
        m_window = std::move(window);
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
        if (top != m_window())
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
    WindowFinder m_window;
    bool m_armed = false;
    bool m_inside = false;
    bool m_timerPosted = false;
    bool m_done = false;
    long long m_lastPaintEnd = 0;
    long long m_painted = 0;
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
    watch.arm([&window] { return &window; });
    window.show();
    mark("shown", nowNs());
    mark("painted", watch.waitForPaint());
    mark("peak-rss", peakRssKb());
    leaveNow();
}

// The game a child plays: the state, the shared fakes and the windows over them, with the
// paint watch on the application.
struct ChildGame {
    explicit ChildGame(QApplication& app) { app.installEventFilter(&watch); }

    // Shows the title window, with the watch armed for its first paint.
    void showTitle()
    {
        watch.arm([this] { return flow.window(zf::Phase::Title); });
        flow.start();
    }

    PaintWatch watch;
    zf::GameState game;
    zf::test::SeededRandom random{zf::test::kFixtureSeed};
    zf::test::ScriptedAnswers messages;
    // The bench never quits: nothing to end.
    zf::ScreenFlow flow{game, random, [this](const zf::Message& m) { return messages.ask(m); },
                        [] {}};
};

int titleChild(int argc, char** argv)
{
    mark("main", nowNs());
    QApplication app(argc, argv);
    QApplication::setWindowIcon(zf::gameIcon());
    mark("app", nowNs());
    ChildGame child(app);
    child.showTitle();
    mark("shown", nowNs());
    mark("painted", child.watch.waitForPaint());
    mark("peak-rss", peakRssKb());
    leaveNow();
}

// Clicks through a whole game and times every move between windows, from the click to the
// end of the new window's first paint.
class Player {
public:
    Player(zf::ScreenFlow& flow, PaintWatch& watch) : m_flow(flow), m_watch(watch), m_clicks(flow)
    {
    }

    zf::test::WindowPlayer& clicks() { return m_clicks; }

    // A click that leads to another window, timed; the new window is the one the flow shows
    // for the phase the click moves to.
    void move(const zf::Control& control, const char* figure)
    {
        const zf::Phase before = m_flow.game().phase;
        m_watch.arm([this, before]() -> const QWidget* {
            const zf::Phase now = m_flow.game().phase;
            return now == before ? nullptr : m_flow.window(now);
        });
        const long long clicked = nowNs();
        m_clicks.click(control);
        const long long painted = m_watch.waitForPaint();
        mark(figure, painted - clicked);
        std::printf("rss after %s %ld\n", figure, currentRssKb());
    }

private:
    zf::ScreenFlow& m_flow;
    PaintWatch& m_watch;
    zf::test::WindowPlayer m_clicks;
};

int playthroughChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(zf::gameIcon());
    ChildGame child(app);
    child.showTitle();
    child.watch.waitForPaint();
    std::printf("rss 0 title window painted %ld\n", currentRssKb());

    using namespace zf;
    Player p(child.flow, child.watch);
    p.move(Form1View::bringItOn, "first Form1->Form2 (Bring It On!)");
    p.move(Form2View::zone(5), "first Form2->Form3 (venue)");
    p.clicks().hireCheapest();
    p.move(Form3View::ok, "first Form3->Form4 (OK)");
    child.messages.answer(Answer::Yes);
    p.move(Form4View::back, "later Form4->Form3 (Back, Yes)");
    p.move(Form3View::back, "later Form3->Form2 (Back)");
    p.move(Form2View::zone(3), "later Form2->Form3 (venue)");
    p.clicks().hireCheapest();
    p.move(Form3View::ok, "later Form3->Form4 (OK)");
    p.clicks().bookAll();
    p.move(Form4View::confirm, "first Form4->Form5 (Confirm Show)");
    p.move(Form5View::tryAgain, "later Form5->Form1 (Try Again)");
    p.move(Form1View::bringItOn, "later Form1->Form2 (Bring It On!)");
    p.move(Form2View::zone(4), "later Form2->Form3 (venue) after a new roll");
    p.clicks().hireCheapest();
    p.move(Form3View::ok, "later Form3->Form4 (OK) after a new roll");
    p.clicks().bookAll();
    p.move(Form4View::confirm, "later Form4->Form5 (Confirm Show)");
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
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    *spawnedAt = nowNs();
    child.start(QString::fromLocal8Bit(self), {QStringLiteral("--child=") + QLatin1String(mode)});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit) {
        std::fprintf(stderr, "the %s child did not finish\n", mode);
        std::exit(2);
    }
    Sample sample;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const qsizetype space = line.lastIndexOf(' ');
        if (space >= 0)
            sample.emplace_back(line.left(space).toStdString(), line.mid(space + 1).toLongLong());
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

// One start-up of the child of this mode.
StartFigures startUp(const char* self, const char* mode)
{
    long long spawned = 0;
    const Sample s = runChild(self, mode, &spawned);
    const auto ms = [&](const char* key) { return (valueOf(s, key) - spawned) / 1e6; };
    return {ms("main"), ms("app"), ms("shown"), ms("painted"),
            static_cast<double>(valueOf(s, "peak-rss"))};
}

// Each figure's median over the start-ups.
StartFigures medians(const std::vector<StartFigures>& startUps)
{
    StartFigures result;
    for (auto field : {&StartFigures::main, &StartFigures::app, &StartFigures::shown,
                       &StartFigures::painted, &StartFigures::rssKb}) {
        std::vector<double> values;
        for (const StartFigures& f : startUps)
            values.push_back(f.*field);
        result.*field = median(values);
    }
    return result;
}

int parent(int argc, char** argv, const char* self, int runs)
{
    useOffscreenUnlessTold();
    // QProcess waits for its children through the application's process handling.
    QCoreApplication app(argc, argv);
    std::printf("platform %s, %d runs each, medians\n\n", qgetenv("QT_QPA_PLATFORM").constData(),
                runs);
    // The floor and the title in turn, each first in every other pair, so that both see the
    // same moments of the machine.
    std::vector<StartFigures> floors, titles;
    for (int i = 0; i < runs; ++i) {
        if (i % 2 == 0)
            floors.push_back(startUp(self, "floor"));
        titles.push_back(startUp(self, "title"));
        if (i % 2 == 1)
            floors.push_back(startUp(self, "floor"));
    }
    const StartFigures floor = medians(floors);
    const StartFigures title = medians(titles);
    std::printf("%-40s %10s %10s\n", "from process start, ms", "floor", "title");
    std::printf("%-40s %10.2f %10.2f\n", "main() entered", floor.main, title.main);
    std::printf("%-40s %10.2f %10.2f\n", "QApplication made", floor.app, title.app);
    std::printf("%-40s %10.2f %10.2f\n", "window shown", floor.shown, title.shown);
    std::printf("%-40s %10.2f %10.2f\n", "first paint done", floor.painted, title.painted);
    std::printf("\n");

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
        const double m = median(values);
        std::printf("%-52s %8.2f %6s %s\n", name.c_str(), m, "< 8", m < 8 ? "" : "MISSED");
    }
    std::printf("\nresident memory along the play-through, MiB\n");
    std::printf("  %-58s %6.1f\n", "title window painted",
                median(resident["0 title window painted"]) / 1024);
    for (const std::string& name : order)
        std::printf("  after %-52s %6.1f\n", name.c_str(),
                    median(resident["after " + name]) / 1024);
    const double playRss = median(rss);
    // Every figure against the floor's, in one table.
    struct Ratio {
        const char* figure;
        double floor, game, bound;
    };
    const Ratio ratios[] = {
        {"title, process start to first paint, ms", floor.painted, title.painted, 1.1},
        {"title, peak resident memory, MiB", floor.rssKb / 1024, title.rssKb / 1024, 1.1},
        {"whole play-through, peak resident memory, MiB", floor.rssKb / 1024, playRss / 1024, 1.5},
    };
    std::printf("\n%-48s %8s %8s %6s %6s\n", "against the floor", "floor", "game", "ratio",
                "bound");
    for (const Ratio& r : ratios) {
        const double ratio = r.game / r.floor;
        std::printf("%-48s %8.1f %8.1f %6.2f %6.2f %s\n", r.figure, r.floor, r.game, ratio, r.bound,
                    ratio <= r.bound ? "" : "MISSED");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Made here, the children take the parent's folder.
    const auto runtimeDir = zf::test::privateRuntimeDir();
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
    return parent(argc, argv, "/proc/self/exe", runs);
}
