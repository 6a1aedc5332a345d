#pragma once

#include <QLabel>
#include <QString>
#include <QTimer>

#include <chrono>

class ThinkingStopwatch;

// The running thinking time of the question on the table, for the status bar: "用时 12.4 秒"
// while it counts, greyed with a pause sign while something holds it still, the time that
// stands after the answer, and nothing before the first deal.
class ThinkingClockLabel : public QLabel {
    Q_OBJECT
public:
    explicit ThinkingClockLabel(const ThinkingStopwatch& stopwatch, QWidget* parent = nullptr);

    // Reads the stopwatch now; the label's timer does this ten times a second while shown.
    void refresh();
    bool showsPaused() const { return m_paused; }

    static QString clockText(std::chrono::milliseconds elapsed, bool paused);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const ThinkingStopwatch& m_stopwatch;
    QTimer m_timer;
    bool m_paused = false;
};
