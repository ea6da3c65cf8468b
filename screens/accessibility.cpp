#include "accessibility.h"

#include "game_window.h"
#include "labels.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>

namespace zf {

namespace {

// The text of the plain label that a text-less click label covers: the leftmost visible one
// among its siblings whose rectangle it overlaps.
QString coveredText(const ClickLabel& zone)
{
    const QWidget* parent = zone.parentWidget();
    if (parent == nullptr)
        return {};
    const QLabel* best = nullptr;
    for (const QObject* child : parent->children()) {
        const auto* label = qobject_cast<const QLabel*>(child);
        if (label == nullptr || label == &zone || qobject_cast<const ClickLabel*>(label) != nullptr
            || label->isHidden() || label->text().isEmpty()
            || !label->geometry().intersects(zone.geometry()))
            continue;
        if (best == nullptr || label->x() < best->x())
            best = label;
    }
    return best != nullptr ? best->text() : QString();
}

class AccessibleClickLabel final : public QAccessibleWidget {
public:
    explicit AccessibleClickLabel(ClickLabel* label)
        : QAccessibleWidget(label, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        if (!label().accessibleName().isEmpty())
            return label().accessibleName();
        if (!label().text().isEmpty())
            return label().text();
        return coveredText(label());
    }

    // Like the mouse, the keyboard never reaches a label.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = false;
        state.focused = false;
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    // The click runs from the event loop, after the reader's call has returned: a message
    // box it opens must not hold the reader up until the player answers it.
    void doAction(const QString& actionName) override
    {
        if (actionName != pressAction())
            return;
        ClickLabel* target = &label();
        QMetaObject::invokeMethod(target, [target] { emit target->clicked(); },
                                  Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    ClickLabel& label() const { return *static_cast<ClickLabel*>(widget()); }
};

QAccessibleInterface* accessibleGameObject(const QString& className, QObject* object)
{
    if (className == QLatin1String(ClickLabel::staticMetaObject.className())) {
        auto* label = qobject_cast<ClickLabel*>(object);
        return label != nullptr ? new AccessibleClickLabel(label) : nullptr;
    }
    // A window, which readers announce by its caption when it comes up; a plain top-level
    // widget would be a nameless filler to them.
    if (className == QLatin1String(GameWindow::staticMetaObject.className())) {
        auto* window = qobject_cast<GameWindow*>(object);
        return window != nullptr ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
    }
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // QAccessible ignores a factory that is already installed.
    QAccessible::installFactory(accessibleGameObject);
}

} // namespace zf
