#pragma once

#include <QLabel>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>

class ThinkingStopwatch;

// The running thinking time of the question on the table, for the status bar: "用时 12.4 秒"
// while it counts, greyed as "暂停 12.4 秒" while something holds it still, the time that
// stands after the answer, and nothing while no question is on the table. Assistive technology
// hears no change of it (that would be ten a second); it reads the time shown when it asks, or
// when Tab brings the focus to the clock.
class ThinkingClockLabel : public QLabel {
    Q_OBJECT
public:
    using QuestionOnTable = std::function<bool()>;

    ThinkingClockLabel(const ThinkingStopwatch& stopwatch, QuestionOnTable questionOnTable,
                       QWidget* parent = nullptr);

    // Reads the stopwatch now; the label's timer does this ten times a second while shown.
    void refresh();
    bool showsPaused() const { return m_paused; }

    static QString clockText(std::chrono::milliseconds elapsed, bool paused);
    // The widest text the label keeps room for: either form at 9999.9 seconds.
    int widestTextWidth() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const ThinkingStopwatch& m_stopwatch;
    QuestionOnTable m_questionOnTable;
    QTimer m_timer;
    bool m_paused = false;
};
