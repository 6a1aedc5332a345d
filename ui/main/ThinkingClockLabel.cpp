#include "ui/main/ThinkingClockLabel.h"

#include "core/history/ThinkingStopwatch.h"
#include "core/state/InterfaceLocale.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QPalette>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace {

// Nearly three hours: longer thoughts widen the label past the room kept for it.
constexpr std::chrono::milliseconds kWidestTime{9'999'900};

// The clock as assistive technology reads it when asked: named by the time it shows now.
class AccessibleThinkingClock : public QAccessibleWidget {
public:
    explicit AccessibleThinkingClock(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const QString shown = static_cast<const QLabel*>(widget())->text();
        return shown.isEmpty() ? widget()->accessibleName() : shown;
    }
};

QAccessibleInterface* thinkingClockFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("ThinkingClockLabel") && object && object->isWidgetType())
        return new AccessibleThinkingClock(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

ThinkingClockLabel::ThinkingClockLabel(const ThinkingStopwatch& stopwatch,
                                       QuestionOnTable questionOnTable, QWidget* parent)
    : QLabel(parent), m_stopwatch(stopwatch), m_questionOnTable(std::move(questionOnTable)) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(thinkingClockFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // A label without a name of its own tells assistive technology of every new text, ten times
    // a second here. Named, it tells nothing; its name is read as the time it shows when a
    // screen reader asks, or when Tab brings the focus to it.
    setAccessibleName(QCoreApplication::translate("ThinkingClockLabel", "思考用时"));
    setFocusPolicy(Qt::TabFocus);
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, [this] { refresh(); });
    setMinimumWidth(widestTextWidth());
}

QString ThinkingClockLabel::clockText(std::chrono::milliseconds elapsed, bool paused) {
    // Tenths rounded down, so the shown time never runs ahead of the measured one.
    const double seconds = std::floor(static_cast<double>(elapsed.count()) / 100.0) / 10.0;
    const bool chinese = interfaceIsChinese();
    if (!paused) {
        const QString running = QCoreApplication::translate("ThinkingClockLabel", "用时 %.1f 秒");
        // A translation writes the time as %1, in its locale.
        return chinese ? QString::asprintf(running.toUtf8().constData(), seconds)
                       : running.arg(interfaceLocale().toString(seconds, 'f', 1));
    }
    // A word, not a pause sign: the game's fonts have no glyph for one.
    return QCoreApplication::translate("ThinkingClockLabel", "暂停 %1 秒")
        .arg(chinese ? QString::number(seconds, 'f', 1)
                     : interfaceLocale().toString(seconds, 'f', 1));
}

int ThinkingClockLabel::widestTextWidth() const {
    const int left = contentsMargins().left() + margin();
    const int right = contentsMargins().right() + margin();
    return left + right +
           std::max(fontMetrics().horizontalAdvance(clockText(kWidestTime, false)),
                    fontMetrics().horizontalAdvance(clockText(kWidestTime, true)));
}

void ThinkingClockLabel::refresh() {
    const bool running = m_stopwatch.isRunning();
    const std::chrono::milliseconds elapsed = m_stopwatch.elapsed();
    const bool onTable = !m_questionOnTable || m_questionOnTable();
    m_paused = onTable && running && m_stopwatch.isPaused();
    setEnabled(!m_paused);  // greyed while held still
    if (!onTable || (!running && elapsed.count() == 0)) {
        clear();
        return;
    }
    setText(clockText(elapsed, m_paused));
}

void ThinkingClockLabel::showEvent(QShowEvent* event) {
    refresh();
    m_timer.start();
    QLabel::showEvent(event);
}

void ThinkingClockLabel::hideEvent(QHideEvent* event) {
    m_timer.stop();
    QLabel::hideEvent(event);
}

void ThinkingClockLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) setMinimumWidth(widestTextWidth());
    QLabel::changeEvent(event);
}
