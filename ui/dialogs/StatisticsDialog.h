#pragma once

#include "core/history/HistoryFigures.h"
#include "core/history/LevelFigures.h"

#include <QDate>
#include <QDialog>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class DailyCalendar;
class HistoryStore;
class MessageResponder;
class QChart;
class QChartView;
class QPlainTextEdit;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;

// A profile's history at one level: how many questions, how many solved, the success rate,
// the median and best solve time, how many needed hints, and three charts: the spread of
// solve times, play per day, and each solved hand against people's median time. A profile
// without questions at the level sees an invitation to play instead of empty charts. The
// profile's whole history can be cleared here, after a Yes to a question.
// The window opens at once with a loading note; the figures are read on a thread of the
// store's with a connection of their own, and shown when ready. Only the answer to the latest
// choice of level is shown: an earlier one that comes later is dropped. The window closes at
// once, also while a read runs.
class StatisticsDialog : public QDialog {
    Q_OBJECT
    // For programs that reach the window only as a QObject of the module: the window probe.
    Q_PROPERTY(bool loading READ isLoading)
public:
    enum class Figure { Played, Solved, SuccessRate, MedianTime, BestTime, Hints };
    enum class Chart { SolveTimes, DailyProgress, HandScatter };

    // mayPlay: a past day's hand of the day may be chosen to be played (no round runs).
    StatisticsDialog(HistoryStore& history, MessageResponder& messages, int profile, int level,
                     QWidget* owner = nullptr, bool mayPlay = false);
    ~StatisticsDialog() override;

    int level() const { return m_level; }
    // Shows another level of the same profile (the level box does this too).
    void showLevel(int level);

    const HistoryFigures& figures() const { return m_figures; }
    // Whether the figures of the level shown are still being read.
    bool isLoading() const { return m_loading; }
    QString figureText(Figure figure) const;
    // No question at this level (or the history could not be read): the whole window shows
    // emptyStateText() instead of figures and charts.
    bool showsEmptyState() const;
    QString emptyStateText() const;
    // The chart on its page; nullptr when the page shows a note instead (nothing solved).
    QChart* chart(Chart which) const;
    // The chart as the text below it reads, one line per bar or hand.
    QString chartText(Chart which) const;
    QPushButton* clearButton() const { return m_clearButton; }
    // The hand of the day's streaks and calendar, on a page of their own.
    DailyCalendar* dailyCalendar() const { return m_daily; }
    QTabWidget* pages() const { return m_topTabs; }
    // The past day chosen on the calendar to be played as practice; the window closed then.
    std::optional<QDate> practiceDay() const { return m_practiceDay; }

    // Asks, and on Yes deletes every question of the profile (all levels).
    void clearHistory();

    static QString loadingText();
    static QString emptyHistoryText();
    static QString unreadableHistoryText();
    static QString nothingSolvedText();
    static QString clearQuestionText(int profile);
    static QString clearFailedText();

private:
    // Asks a worker for the figures of the level now chosen.
    void reload();
    // Asks a worker for the profile's results of the hand of the day.
    void reloadDaily();
    void fill();
    // The chart of that kind drawn from the figures read.
    void showReadChart(Chart which);
    // Shows those charts one per turn of the event loop, then ends the loading; a newer
    // request drops what is left.
    void showReadChartsLater(std::vector<Chart> charts, int request);
    void showChart(Chart which, QChart* chart, const QString& text = QString());

    HistoryStore& m_history;
    MessageResponder& m_messages;
    const int m_profile;
    int m_level;
    // The figures last read; nothing when the file could not be read.
    std::optional<LevelFigures> m_read;
    HistoryFigures m_figures;
    bool m_loading = false;
    int m_request = 0;  // the number of the latest request

    QComboBox* m_levelBox = nullptr;
    QStackedWidget* m_pages = nullptr;
    QLabel* m_emptyLabel = nullptr;
    std::array<QLabel*, 6> m_figureValues{};
    QTabWidget* m_tabs = nullptr;
    std::array<QStackedWidget*, 3> m_chartPages{};
    std::array<QChartView*, 3> m_chartViews{};
    // Each chart as text, below it.
    std::array<QPlainTextEdit*, 3> m_chartTexts{};
    QPushButton* m_clearButton = nullptr;
    QTabWidget* m_topTabs = nullptr;
    DailyCalendar* m_daily = nullptr;
    int m_dailyRequest = 0;
    std::optional<QDate> m_practiceDay;
};
