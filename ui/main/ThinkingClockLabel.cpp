#include "ui/main/ThinkingClockLabel.h"

#include "core/history/ThinkingStopwatch.h"

#include <QCoreApplication>
#include <QPalette>

#include <cmath>

ThinkingClockLabel::ThinkingClockLabel(const ThinkingStopwatch& stopwatch, QWidget* parent)
    : QLabel(parent), m_stopwatch(stopwatch) {
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, [this] { refresh(); });
    setMinimumWidth(fontMetrics().horizontalAdvance(clockText(std::chrono::hours(1), true)));
}

QString ThinkingClockLabel::clockText(std::chrono::milliseconds elapsed, bool paused) {
    // Tenths rounded down, so the shown time never runs ahead of the measured one.
    const double seconds = std::floor(static_cast<double>(elapsed.count()) / 100.0) / 10.0;
    return QString::asprintf(
        (paused ? QCoreApplication::translate("ThinkingClockLabel", "⏸ %.1f 秒")
                : QCoreApplication::translate("ThinkingClockLabel", "用时 %.1f 秒"))
            .toUtf8()
            .constData(),
        seconds);
}

void ThinkingClockLabel::refresh() {
    const bool running = m_stopwatch.isRunning();
    const std::chrono::milliseconds elapsed = m_stopwatch.elapsed();
    m_paused = running && m_stopwatch.isPaused();
    setEnabled(!m_paused);  // greyed while held still
    if (!running && elapsed.count() == 0) {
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
