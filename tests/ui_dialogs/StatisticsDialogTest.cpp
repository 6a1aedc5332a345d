#include "core/history/HistoryStore.h"
#include "core/history/HumanFigures.h"
#include "core/sqlite/SqliteConnection.h"
#include "history/HistoryRows.h"
#include "support/ScriptedMessages.h"
#include "support/TempDataHome.h"
#include "ui/dialogs/StatisticsCharts.h"
#include "ui/dialogs/StatisticsDialog.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPushButton>
#include <QScatterSeries>
#include <QValueAxis>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Figure = StatisticsDialog::Figure;
using Chart = StatisticsDialog::Chart;

constexpr int kPlayer = 2;
constexpr int kLevel = 1;

template <class T>
T* onlySeries(QChart* chart) {
    T* found = nullptr;
    for (QAbstractSeries* s : chart->series()) {
        if (auto* t = qobject_cast<T*>(s)) {
            EXPECT_EQ(found, nullptr) << "more than one series of a kind";
            found = t;
        }
    }
    return found;
}

QList<qreal> values(const QBarSet* set) {
    QList<qreal> v;
    for (int i = 0; i < set->count(); ++i) v << set->at(i);
    return v;
}

QStringList categories(QChart* chart) {
    const auto axes = chart->axes(Qt::Horizontal);
    if (axes.isEmpty()) return {};
    if (auto* dates = qobject_cast<QCategoryAxis*>(axes.front())) return dates->categoriesLabels();
    auto* axis = qobject_cast<QBarCategoryAxis*>(axes.front());
    return axis ? axis->categories() : QStringList{};
}

// Lets the window's worker answer, and the answer reach the window.
void settle(const StatisticsDialog& dialog) {
    QElapsedTimer waited;
    waited.start();
    while (dialog.isLoading() && waited.elapsed() < 20'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_FALSE(dialog.isLoading()) << "no figures after 20 s";
}

// Three recent days of play, as the daily chart shows them.
const QDate kFirstDay = QDate::currentDate().addDays(-2);

class StatisticsDialogTest : public testing::Test {
protected:
    void record(HistoryRecord q) { ASSERT_TRUE(history.record(q)); }

    // Five questions of the player at the tested level over three days, with noise around
    // them: the same player at another level and another player at this one.
    void recordSmallHistory() {
        HistoryRecord hinted =
            played(kPlayer, kLevel, {3, 3, 8, 8}, QuestionOutcome::Right, 10'000, kFirstDay);
        hinted.hintRung = 1;
        record(hinted);
        record(played(kPlayer, kLevel, {3, 3, 8, 8}, QuestionOutcome::Right, 20'000,
                      kFirstDay.addDays(1)));
        record(played(kPlayer, kLevel, {1, 1, 4, 6}, QuestionOutcome::Wrong, 30'000,
                      kFirstDay.addDays(1)));
        HistoryRecord fast = played(kPlayer, kLevel, {1, 2, 3, 4}, QuestionOutcome::Right, 4'000,
                                    kFirstDay.addDays(1));
        fast.hintRung = 2;
        record(fast);
        record(played(kPlayer, kLevel, {2, 2, 2, 3}, QuestionOutcome::Skipped, 5'000,
                      kFirstDay.addDays(2)));
        record(played(kPlayer, 0, {1, 1, 1, 8}, QuestionOutcome::Right, 1'000));
        record(played(5, kLevel, {1, 2, 3, 4}, QuestionOutcome::Right, 100));
    }

    TempDataHome home;
    ScriptedMessages messages;
    HistoryStore history;
};

// Assistive technology reads the level box with its caption, which labels it, and each chart
// by its tab.
TEST_F(StatisticsDialogTest, levelBoxAndChartsAreNamed) {
    recordSmallHistory();
    StatisticsDialog dialog(history, messages, kPlayer, kLevel);
    QAccessibleInterface* box =
        QAccessible::queryAccessibleInterface(dialog.findChild<QComboBox*>());
    ASSERT_NE(box, nullptr);
    QStringList labels;
    for (const auto& [label, relation] : box->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    EXPECT_EQ(labels, QStringList{QStringLiteral("难度：")});
    QStringList names;
    for (const QChartView* view : dialog.findChildren<QChartView*>())
        names << view->accessibleName();
    names.sort();
    QStringList titles = {QStringLiteral("用时分布"), QStringLiteral("每日进步"),
                          QStringLiteral("和玩家比")};
    titles.sort();
    EXPECT_EQ(names, titles);

    // The box reads by its caption's word and its value.
    EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("难度"));
    EXPECT_EQ(box->text(QAccessible::Value), QStringLiteral("中级"));

    // Each drawn chart has a text alternative, one line per bar or hand, as its description and
    // in the lines below it, which the keyboard reaches.
    settle(dialog);
    EXPECT_EQ(dialog.chartText(Chart::DailyProgress).count(u'\n'), 2)
        << dialog.chartText(Chart::DailyProgress).toStdString();
    for (const QChartView* view : dialog.findChildren<QChartView*>()) {
        SCOPED_TRACE(view->accessibleName().toStdString());
        if (view->chart()->series().isEmpty()) continue;
        EXPECT_FALSE(view->accessibleDescription().isEmpty());
        if (view->accessibleName() != QStringLiteral("每日进步")) continue;
        EXPECT_TRUE(view->accessibleDescription().contains(QStringLiteral("：答题 ")))
            << view->accessibleDescription().toStdString();
        // Played and solved bars differ in their fill's pattern, not only in its colour.
        for (QAbstractSeries* series : view->chart()->series())
            if (auto* bars = qobject_cast<QBarSeries*>(series)) {
                ASSERT_EQ(bars->barSets().size(), 2);
                EXPECT_NE(bars->barSets()[0]->brush().style(), bars->barSets()[1]->brush().style());
            }
    }
}

// The figures of the player at the level, without the other level's or player's questions.
TEST_F(StatisticsDialogTest, figuresOfTheProfileAtTheLevel) {
    recordSmallHistory();
    StatisticsDialog dialog(history, messages, kPlayer, kLevel);
    settle(dialog);
    ASSERT_FALSE(dialog.showsEmptyState());
    const std::pair<Figure, QString> shown[] = {
        {Figure::Played, QStringLiteral("5 题")},
        {Figure::Solved, QStringLiteral("3 题")},
        {Figure::SuccessRate, QStringLiteral("60.0%")},
        {Figure::MedianTime, QStringLiteral("10.0 秒")},
        {Figure::BestTime, QStringLiteral("4.0 秒")},
        {Figure::Hints, QStringLiteral("2 题")},
    };
    for (const auto& [figure, text] : shown)
        EXPECT_EQ(dialog.figureText(figure), text) << static_cast<int>(figure);

    // The level box shows the other level's figures.
    dialog.findChild<QComboBox*>()->setCurrentIndex(0);
    EXPECT_EQ(dialog.level(), 0);
    settle(dialog);
    EXPECT_EQ(dialog.figureText(Figure::Played), QStringLiteral("1 题"));
    EXPECT_EQ(dialog.figureText(Figure::BestTime), QStringLiteral("1.0 秒"));
}

// The spread of solve times: one bar per bin of two seconds, up to the bin of the slowest.
TEST_F(StatisticsDialogTest, solveTimeChartCountsEachBin) {
    recordSmallHistory();
    StatisticsDialog dialog(history, messages, kPlayer, kLevel);
    settle(dialog);
    QChart* chart = dialog.chart(Chart::SolveTimes);
    ASSERT_NE(chart, nullptr);
    auto* bars = onlySeries<QBarSeries>(chart);
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 1);
    // Bins of a second up to the 95th percentile (10 s), the slower 20 s beyond them.
    QList<qreal> expected(12, 0.0);
    expected[4] = 1;   // 4 s
    expected[10] = 1;  // 10 s
    expected[11] = 1;  // 20 s
    EXPECT_EQ(values(bars->barSets().front()), expected);
    const QStringList labels = categories(chart);
    ASSERT_EQ(labels.size(), 12);
    EXPECT_EQ(labels.front(), QStringLiteral("0–1"));
    EXPECT_EQ(labels[10], QStringLiteral("10–11"));
    EXPECT_EQ(labels.back(), QStringLiteral("≥ 11 秒"));
    EXPECT_EQ(chart->axes(Qt::Horizontal).front()->titleText(), QStringLiteral("用时（秒）"));
}

// Play per day: played and solved bars, and the median solve time of the days with a solve.
TEST_F(StatisticsDialogTest, dailyChartHasPlayedSolvedAndMedianPerDay) {
    recordSmallHistory();
    StatisticsDialog dialog(history, messages, kPlayer, kLevel);
    settle(dialog);
    QChart* chart = dialog.chart(Chart::DailyProgress);
    ASSERT_NE(chart, nullptr);
    QStringList days;
    for (int d = 0; d < 3; ++d) days << kFirstDay.addDays(d).toString(QStringLiteral("M-d"));
    EXPECT_EQ(categories(chart), days);
    auto* bars = onlySeries<QBarSeries>(chart);
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 2);
    EXPECT_EQ(values(bars->barSets()[0]), (QList<qreal>{1, 3, 1}));
    EXPECT_EQ(values(bars->barSets()[1]), (QList<qreal>{1, 2, 0}));
    auto* median = onlySeries<QLineSeries>(chart);
    ASSERT_NE(median, nullptr);
    EXPECT_EQ(median->points(), (QList<QPointF>{{0, 10.0}, {1, 12.0}}));
}

// Years of play: a few dates label the bars evenly apart, months by year and month, and every
// bar still stands at its place.
TEST(StatisticsCharts, manyPeriodsKeepAFewReadableDates) {
    std::vector<DayProgress> periods;
    for (int m = 0; m < 60; ++m)
        periods.push_back({QDate(2020, 1, 1).addMonths(m), 9, 6, 8'000, 31});
    for (int d = 0; d < 90; ++d) periods.push_back({QDate(2025, 1, 1).addDays(d), 3, 2, 7'000});
    std::unique_ptr<QChart> chart(dailyProgressChart(periods));
    auto* axis = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
    ASSERT_NE(axis, nullptr);
    const QStringList labels = axis->categoriesLabels();
    ASSERT_EQ(labels.size(), 8);
    EXPECT_EQ(labels.front(), QStringLiteral("2020-1"));
    EXPECT_EQ(axis->endValue(labels.front()), 0.0);
    EXPECT_EQ(labels.back(), QDate(2025, 1, 1).addDays(7 * 19 - 60).toString("M-d"));
    EXPECT_EQ(axis->min(), -0.5);
    EXPECT_EQ(axis->max(), 149.5);
    auto* bars = qobject_cast<QBarSeries*>(chart->series().value(0));
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->barSets().front()->count(), 150);
}

// Each solved hand sits at the people's median across and the player's median up, on log
// axes, with the diagonal of equal times spanning every point.
TEST_F(StatisticsDialogTest, scatterPutsEachHandAgainstPeoplesMedian) {
    recordSmallHistory();
    StatisticsDialog dialog(history, messages, kPlayer, kLevel);
    settle(dialog);
    QChart* chart = dialog.chart(Chart::HandScatter);
    ASSERT_NE(chart, nullptr);
    auto* hands = onlySeries<QScatterSeries>(chart);
    ASSERT_NE(hands, nullptr);
    const double people3388 = humanFiguresFor({3, 3, 8, 8})->medianSeconds;
    const double people1234 = humanFiguresFor({1, 2, 3, 4})->medianSeconds;
    QList<QPointF> points = hands->points();
    std::sort(points.begin(), points.end(),
              [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
    EXPECT_EQ(points, (QList<QPointF>{{people1234, 4.0}, {people3388, 15.0}}));

    // The diagonal is the one line series among the scatter's.
    QLineSeries* diagonal = nullptr;
    for (QAbstractSeries* s : chart->series())
        if (s->type() == QAbstractSeries::SeriesTypeLine) diagonal = static_cast<QLineSeries*>(s);
    ASSERT_NE(diagonal, nullptr);
    ASSERT_EQ(diagonal->count(), 2);
    const QPointF low = diagonal->at(0);
    const QPointF high = diagonal->at(1);
    EXPECT_EQ(low.x(), low.y());
    EXPECT_EQ(high.x(), high.y());
    for (const QPointF& p : points) {
        EXPECT_LE(low.x(), std::min(p.x(), p.y()));
        EXPECT_GE(high.x(), std::max(p.x(), p.y()));
    }
    for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        ASSERT_EQ(chart->axes(o).size(), 1);
        EXPECT_NE(qobject_cast<QLogValueAxis*>(chart->axes(o).front()), nullptr);
    }
}

TEST_F(StatisticsDialogTest, handPointTextsAndPlottedTimes) {
    HandPoint p;
    p.cards = {3, 3, 8, 8};
    p.playerSeconds = 12.44;
    p.humanMedianSeconds = 41.0;
    EXPECT_EQ(handPointText(p), QStringLiteral("3 3 8 8：我 12.4 秒，玩家中位数 41.0 秒"));
    EXPECT_EQ(plottedSeconds(0.0), 0.1);
    EXPECT_EQ(plottedSeconds(3.5), 3.5);
    constexpr std::int64_t second = 1'000;
    constexpr std::int64_t minute = 60 * second;
    constexpr std::int64_t hour = 60 * minute;
    const std::tuple<TimeBin, std::int64_t, QString> bins[] = {
        {{0, 5'000, 1}, second, QStringLiteral("0–5")},
        {{30'000, 60'000, 1}, second, QStringLiteral("30–60")},
        {{120'000, 180'000, 1}, minute, QStringLiteral("2–3")},
        {{3'600'000, 7'200'000, 1}, hour, QStringLiteral("1–2")},
        {{90'000, 90'000, 1, true}, second, QStringLiteral("≥ 90 秒")},
        {{120'000, 120'000, 1, true}, second, QStringLiteral("≥ 2 分")},
    };
    for (const auto& [bin, unit, label] : bins) EXPECT_EQ(binLabel(bin, unit), label);
}

// Without questions at the level the window invites the player to play, and no chart is
// drawn; the clear button waits for something to clear.
TEST_F(StatisticsDialogTest, emptyHistoryInvitesToPlay) {
    StatisticsDialog fresh(history, messages, kPlayer, kLevel);
    settle(fresh);
    EXPECT_TRUE(fresh.showsEmptyState());
    EXPECT_EQ(fresh.emptyStateText(), StatisticsDialog::emptyHistoryText());
    for (Chart c : {Chart::SolveTimes, Chart::DailyProgress, Chart::HandScatter})
        EXPECT_EQ(fresh.chart(c), nullptr);
    EXPECT_FALSE(fresh.clearButton()->isEnabled());

    record(played(kPlayer, 0, {1, 1, 1, 8}, QuestionOutcome::Right, 1'000));
    StatisticsDialog otherLevel(history, messages, kPlayer, kLevel);
    settle(otherLevel);
    EXPECT_TRUE(otherLevel.showsEmptyState());
    EXPECT_TRUE(otherLevel.clearButton()->isEnabled());
}

// Questions played but none solved: the figures and the days show, the time charts say why
// they are empty.
TEST_F(StatisticsDialogTest, nothingSolvedLeavesOnlyTheDailyChart) {
    record(played(kPlayer, kLevel, {2, 2, 2, 3}, QuestionOutcome::Skipped, 5'000));
    StatisticsDialog dialog(history, messages, kPlayer, kLevel);
    settle(dialog);
    EXPECT_FALSE(dialog.showsEmptyState());
    EXPECT_EQ(dialog.figureText(Figure::MedianTime), QStringLiteral("—"));
    EXPECT_EQ(dialog.chart(Chart::SolveTimes), nullptr);
    EXPECT_EQ(dialog.chart(Chart::HandScatter), nullptr);
    EXPECT_NE(dialog.chart(Chart::DailyProgress), nullptr);
}

// A history file that cannot be read is not shown as an empty history.
TEST_F(StatisticsDialogTest, unreadableHistoryIsSaidSo) {
    QDir().mkpath(QFileInfo(HistoryStore::filePath()).path());
    QFile garbage(HistoryStore::filePath());
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();
    StatisticsDialog dialog(history, messages, kPlayer, kLevel);
    settle(dialog);
    EXPECT_TRUE(dialog.showsEmptyState());
    EXPECT_EQ(dialog.emptyStateText(), StatisticsDialog::unreadableHistoryText());
    EXPECT_FALSE(dialog.clearButton()->isEnabled());
}

// Clearing asks first; No keeps everything, Yes deletes the player's questions at every
// level and nobody else's, and the window turns to its empty state.
TEST_F(StatisticsDialogTest, clearingAsksAndClearsOnlyThisPlayer) {
    recordSmallHistory();
    StatisticsDialog dialog(history, messages, kPlayer, kLevel);
    settle(dialog);

    messages.answers = {MessageAnswer::No};
    dialog.clearButton()->click();
    EXPECT_EQ(messages.texts, QStringList{StatisticsDialog::clearQuestionText(kPlayer)});
    EXPECT_EQ(history.rowsFor(kPlayer)->size(), 6u);
    EXPECT_FALSE(dialog.showsEmptyState());

    messages.answers = {MessageAnswer::Yes};
    dialog.clearButton()->click();
    settle(dialog);
    EXPECT_EQ(messages.texts.size(), 2);
    EXPECT_EQ(history.rowsFor(kPlayer)->size(), 0u);
    EXPECT_EQ(history.rowsFor(5)->size(), 1u);
    EXPECT_TRUE(dialog.showsEmptyState());
    EXPECT_FALSE(dialog.clearButton()->isEnabled());
}

}  // namespace

// The window opens with a loading note and fills in when the worker answers.
TEST_F(StatisticsDialogTest, opensWithALoadingNoteThenFillsIn) {
    recordSmallHistory();
    StatisticsDialog dialog(history, messages, kPlayer, kLevel);
    EXPECT_TRUE(dialog.isLoading());
    EXPECT_TRUE(dialog.showsEmptyState());
    EXPECT_EQ(dialog.emptyStateText(), StatisticsDialog::loadingText());
    settle(dialog);
    EXPECT_FALSE(dialog.showsEmptyState());
    EXPECT_EQ(dialog.figureText(Figure::Played), QStringLiteral("5 题"));
}

// Closing the window while its read waits on a file another program holds never waits for
// the read: the window is gone while the file is still held (for less time than a read waits
// for a lock), and the store, which outlives the window, answers once the file is free.
TEST_F(StatisticsDialogTest, closingNeverWaitsForTheRead) {
    recordSmallHistory();
    ASSERT_TRUE(history.rowsFor(kPlayer).has_value());  // everything written
    std::atomic<bool> locked = false;
    std::atomic<bool> closed = false;
    std::atomic<bool> released = false;
    std::thread holder([&] {
        sqlite3* db = nullptr;
        sqlite3_open_v2(HistoryStore::filePath().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE,
                        nullptr);
        locked = sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
        const auto until =
            std::chrono::steady_clock::now() + SqliteConnection::kBusyTimeout * 3 / 4;
        while (locked && !closed && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        sqlite3_close(db);
        released = true;
    });
    while (!locked && !released) std::this_thread::yield();
    ASSERT_TRUE(locked);
    {
        StatisticsDialog dialog(history, messages, kPlayer, kLevel);
        EXPECT_TRUE(dialog.isLoading());
    }
    const bool closedWhileHeld = !released;
    closed = true;
    holder.join();
    EXPECT_TRUE(closedWhileHeld);
    const auto figures = history.levelFigures(kPlayer, kLevel, QDate::currentDate());
    ASSERT_TRUE(figures.has_value());
    EXPECT_EQ(figures->figures.played, 5);
}

// Choosing a level while another is read: the earlier level's figures, read from a much
// longer history and so arriving last, never replace the newer choice's.
TEST_F(StatisticsDialogTest, staleFiguresAreDropped) {
    for (int i = 0; i < 40'000; ++i)
        record(played(kPlayer, 2, {1 + i % 13, 3, 8, 8}, QuestionOutcome::Right, 1'000 + i,
                      kFirstDay.addDays(-(i % 2000))));
    record(played(kPlayer, 0, {1, 1, 1, 8}, QuestionOutcome::Right, 1'000));
    ASSERT_TRUE(history.rowsFor(kPlayer, 0).has_value());  // everything written
    StatisticsDialog dialog(history, messages, kPlayer, kLevel);
    settle(dialog);
    dialog.showLevel(2);
    dialog.showLevel(0);
    settle(dialog);
    EXPECT_EQ(dialog.figureText(Figure::Played), QStringLiteral("1 题"));
    // The level-2 answer may still come; it must change nothing.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 3'000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(dialog.level(), 0);
    EXPECT_EQ(dialog.figureText(Figure::Played), QStringLiteral("1 题"));
    EXPECT_EQ(dialog.figures().played, 1);
}

// Value axes run from 0 in round steps, at most five of them.
TEST(StatisticsCharts, valueAxesTickAtRoundNumbers) {
    const struct {
        double most;
        double top;
        int intervals;
    } cases[] = {
        {0, 1, 1},     {1, 1, 1},    {3, 3, 3},     {5, 5, 5},       {6, 6, 3},
        {37.3, 40, 4}, {97, 100, 5}, {250, 250, 5}, {3298, 4000, 4}, {16490, 20000, 4},
    };
    for (const auto& c : cases) {
        const RoundScale scale = roundScale(c.most);
        EXPECT_EQ(scale.top, c.top) << c.most;
        EXPECT_EQ(scale.intervals, c.intervals) << c.most;
    }

    DayProgress day{QDate(2024, 5, 1), 16490, 16000, 37'300};
    std::unique_ptr<QChart> chart(dailyProgressChart({day}));
    const auto axes = chart->axes(Qt::Vertical);
    ASSERT_EQ(axes.size(), 2);
    for (QAbstractAxis* axis : axes) {
        auto* value = qobject_cast<QValueAxis*>(axis);
        ASSERT_NE(value, nullptr);
        const bool counts = value->alignment() == Qt::AlignLeft;
        EXPECT_EQ(value->min(), 0.0);
        EXPECT_EQ(value->max(), counts ? 20000.0 : 40.0);
        EXPECT_EQ(value->tickCount(), 5);
    }
}

// A week's or a month's bar stands for its average day of play, so that it compares with the
// bars of single days beside it; the median line is the period's own.
TEST(StatisticsCharts, longerPeriodsShowTheirAverageDayOfPlay) {
    const DayProgress month{QDate(2024, 1, 1), 90, 60, 20'000, 31, 3};
    const DayProgress day{QDate(2024, 5, 1), 12, 8, 9'000};
    std::unique_ptr<QChart> chart(dailyProgressChart({month, day}));
    QBarSeries* bars = nullptr;
    for (QAbstractSeries* series : chart->series())
        if (auto* b = qobject_cast<QBarSeries*>(series)) bars = b;
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 2);
    const QList<QBarSet*> sets = bars->barSets();
    EXPECT_EQ(sets[0]->at(0), 30.0);
    EXPECT_EQ(sets[1]->at(0), 20.0);
    EXPECT_EQ(sets[0]->at(1), 12.0);
    EXPECT_EQ(sets[1]->at(1), 8.0);
    for (QAbstractAxis* axis : chart->axes(Qt::Vertical)) {
        if (axis->alignment() == Qt::AlignLeft) {
            EXPECT_EQ(qobject_cast<QValueAxis*>(axis)->max(), 30.0);
        }
    }
}

// Under a dozen bars the bins' labels show whole, also the longest ones of each unit; labels
// too wide to stand level under their bars turn aslant.
TEST(StatisticsCharts, binLabelsShowWhole) {
    const std::tuple<std::int64_t, int, QString, int> shapes[] = {
        {5'000, 8, QStringLiteral("用时（秒）"), 0},
        {30'000, 11, QStringLiteral("用时（秒）"), -45},
        {20 * 60'000, 11, QStringLiteral("用时（分）"), -45},
    };
    for (const auto& [width, count, title, angle] : shapes) {
        std::vector<TimeBin> bins;
        for (int i = 0; i < count; ++i) bins.push_back({i * width, (i + 1) * width, i + 1});
        bins.push_back({count * width, count * width, 3, true});
        QChart* chart = solveTimeChart(bins);
        QChartView view(chart);
        view.resize(740, 420);
        view.show();
        QApplication::processEvents();
        EXPECT_EQ(chart->axes(Qt::Horizontal).front()->titleText(), title);
        EXPECT_EQ(chart->axes(Qt::Horizontal).front()->labelsAngle(), angle) << width;

        QStringList shown;
        QList<QGraphicsItem*> items = chart->childItems();
        while (!items.isEmpty()) {
            QGraphicsItem* item = items.takeFirst();
            items += item->childItems();
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) shown << text->toPlainText();
        }
        for (const QString& label : categories(chart))
            EXPECT_TRUE(shown.contains(label)) << label.toStdString() << " shown as "
                                               << shown.join(QLatin1Char('|')).toStdString();
    }
}

// The titles of the vertical axes stand level above their axes, whole, inside the chart.
TEST(StatisticsCharts, verticalAxisTitlesShowInFull) {
    std::vector<TimeBin> bins;
    for (int i = 0; i < 12; ++i) bins.push_back({i * 5'000, (i + 1) * 5'000, i % 3});
    DayProgress day{QDate(2024, 5, 1), 3, 1, 9'000};
    const std::pair<QChart*, QStringList> charts[] = {
        {solveTimeChart(bins), {QStringLiteral("题数")}},
        {dailyProgressChart({day, DayProgress{QDate(2024, 5, 2), 2, 0, std::nullopt}}),
         {QStringLiteral("每天题数"), QStringLiteral("秒")}},
    };
    for (const auto& [chart, titles] : charts) {
        QChartView view(chart);
        view.resize(740, 420);
        view.show();
        QApplication::processEvents();
        QStringList shown;
        for (QGraphicsItem* item : chart->childItems()) {
            auto* caption = dynamic_cast<QGraphicsSimpleTextItem*>(item);
            if (!caption) continue;
            shown << caption->text();
            const QRectF box = caption->sceneBoundingRect();
            EXPECT_TRUE(chart->sceneBoundingRect().contains(box)) << caption->text().toStdString();
            EXPECT_LE(box.bottom(), chart->plotArea().top()) << caption->text().toStdString();
            EXPECT_GE(box.width(),
                      QFontMetricsF(caption->font()).horizontalAdvance(caption->text()));
        }
        EXPECT_EQ(shown, titles);
        for (QAbstractAxis* axis : chart->axes(Qt::Vertical))
            EXPECT_EQ(axis->titleText(), QString());
    }
}
