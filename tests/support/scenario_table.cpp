// SPDX-License-Identifier: MIT
// scenario_table: the front ends' shared scenarios (scenarios.h) as JSON on stdout, for the
// browser tests.

#include "scenarios.h"
#include "window_view.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstdio>
#include <string_view>

namespace {

using namespace zf;

QString text(std::string_view s)
{
    // The length is passed along because a string_view need not end in a zero byte. The bytes are
    // taken as UTF-8, which a roll with an emoji in it needs.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QJsonObject seen(const test::Seen& then)
{
    // A control named twice would keep only its last text, as insert() replaces the value of a key
    // already there.
    QJsonObject texts;
    for (const auto& [control, shown] : then.texts)
        texts.insert(text(control), text(shown));
    // A default QJsonValue is null, so a step without a message differs from one whose message has
    // no text.
    return {{"window", windowName(then.window)},
            {"message", then.message ? QJsonValue(text(*then.message)) : QJsonValue()},
            {"ended", then.ended},
            {"texts", texts}};
}

} // namespace

int main()
{
    QJsonArray table;
    for (const test::Scenario& scenario : test::scenarios()) {
        // The array keeps the steps in playing order, since each one acts on the game the step
        // before it left.
        QJsonArray steps;
        for (const test::Step& step : scenario.steps) {
            steps.append(QJsonObject{{"window", windowName(step.window)},
                                     {"control", text(step.control)},
                                     {"index", step.index},
                                     {"then", seen(step.then)}});
        }
        table.append(QJsonObject{
            {"name", text(scenario.name)}, {"roll", text(scenario.roll)}, {"steps", steps}});
    }
    const QByteArray json = QJsonDocument(table).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
    return 0;
}
