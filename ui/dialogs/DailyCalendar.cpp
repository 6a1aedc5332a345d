/*
 * Shows the daily hand's calendar as one widget whose controls are built once in the constructor
 * and then repainted by fill() after each change of results, month or chosen day. A fixed grid of
 * 42 day buttons is reused for every month: fill() labels the buttons that fall in the shown month
 * and hides the rest. Results arrive later through setResults(); until then the streaks hold their
 * default value and sharing stays disabled. Each day button routes its focus and arrow-key events
 * through eventFilter(), which keeps exactly one day as the Tab stop.
 */
#include "ui/dialogs/DailyCalendar.h"

#include "core/daily/DailyTexts.h"
#include "core/state/InterfaceLocale.h"
#include "ui/dialogs/AccessKey.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstddef>

namespace {

constexpr int kWeekdays = 7;

// All texts of the calendar share the "DailyCalendar" translation context, which the
// QT_TRANSLATE_NOOP markers below also name.
QString calendarText(const char* source) {
    return QCoreApplication::translate("DailyCalendar", source);
}

// Each mark's symbol, colour and name, in the legend's order. The colour goes beside the
// symbol: no mark is told by colour alone.
struct MarkLook {
    DailyDayMark mark;
    const char* symbol;
    const char* colour;
    const char* name;
};
// The legend is built from this table in this order, and lookOf() searches it, so a mark added
// here appears in both the legend and the day buttons.
constexpr MarkLook kMarkLooks[] = {
    {DailyDayMark::Solved, "★", "#1b7f2a", QT_TRANSLATE_NOOP("DailyCalendar", "已解出")},
    {DailyDayMark::SolvedWithHints, "☆", "#a05a00",
     QT_TRANSLATE_NOOP("DailyCalendar", "用提示解出")},
    {DailyDayMark::Played, "○", "#2f5fa8", QT_TRANSLATE_NOOP("DailyCalendar", "玩过，未解出")},
    {DailyDayMark::Missed, "✗", "#b3261e", QT_TRANSLATE_NOOP("DailyCalendar", "错过")},
};

// Nothing for a day without a mark.
const MarkLook* lookOf(DailyDayMark mark) {
    // A linear search over the four entries; a mark missing from the table yields nullptr, and
    // callers then show no symbol, no colour and the "no record" name.
    for (const MarkLook& look : kMarkLooks)
        if (look.mark == mark) return &look;
    return nullptr;
}

QString markStyle(DailyDayMark mark) {
    const MarkLook* look = lookOf(mark);
    // The result is a Qt style-sheet fragment; fill() appends the bold weight for today to it, so
    // an unmarked day gets only that.
    return look ? QStringLiteral("color: %1;").arg(QLatin1String(look->colour)) : QString();
}

}  // namespace

QString DailyCalendar::markSymbol(DailyDayMark mark) {
    const MarkLook* look = lookOf(mark);
    return look ? QString::fromUtf8(look->symbol) : QString();
}

QString DailyCalendar::markName(DailyDayMark mark) {
    const MarkLook* look = lookOf(mark);
    // The fallback name is also passed through the translator, so an unmarked day is named in the
    // interface language too.
    return calendarText(look ? look->name : QT_TRANSLATE_NOOP("DailyCalendar", "没有记录"));
}

// m_month always holds the first of a month; here it starts at today's month.
DailyCalendar::DailyCalendar(QDate today, bool mayPlay, QWidget* parent)
    : QWidget(parent), m_today(today), m_mayPlay(mayPlay), m_month(today.year(), today.month(), 1) {
    m_current = new QLabel;
    m_longest = new QLabel;
    QFont bold = m_current->font();
    bold.setBold(true);
    m_current->setFont(bold);
    m_longest->setFont(bold);
    auto* streaks = new QHBoxLayout;
    streaks->addWidget(m_current);
    streaks->addSpacing(24);
    streaks->addWidget(m_longest);
    streaks->addStretch();

    auto* previous = new QPushButton;
    showWithAccessKey(previous, calendarText(QT_TRANSLATE_NOOP("DailyCalendar", "上个月")),
                      QLatin1Char('P'));
    auto* next = new QPushButton;
    showWithAccessKey(next, calendarText(QT_TRANSLATE_NOOP("DailyCalendar", "下个月")),
                      QLatin1Char('N'));
    m_monthTitle = new QLabel;
    m_monthTitle->setAlignment(Qt::AlignCenter);
    m_monthTitle->setFont(bold);
    auto* months = new QHBoxLayout;
    months->addWidget(previous);
    months->addWidget(m_monthTitle, 1);
    months->addWidget(next);

    auto* grid = new QGridLayout;
    const QLocale locale = interfaceLocale();
    for (int d = 0; d < kWeekdays; ++d) {
        // Qt numbers the weekdays from 1 for Monday, so column 0 is Monday, matching the grid
        // offset dayOfWeek() - 1 used by dayButton() and fill().
        auto* weekday = new QLabel(locale.standaloneDayName(d + 1, QLocale::ShortFormat));
        weekday->setAlignment(Qt::AlignCenter);
        grid->addWidget(weekday, 0, d);
    }
    for (std::size_t i = 0; i < m_days.size(); ++i) {
        auto* day = new QToolButton;
        day->setCheckable(true);
        day->setAutoRaise(true);
        day->setToolButtonStyle(Qt::ToolButtonTextOnly);
        day->setMinimumSize(56, 40);
        day->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Each day button goes through eventFilter(), which gives the arrow keys and the single
        // Tab stop.
        day->installEventFilter(this);
        m_days[i] = day;
        // Row 0 holds the weekday names, so weeks start on row 1; for example, i = 9 lands on row
        // 2, column 2.
        grid->addWidget(day, 1 + static_cast<int>(i) / kWeekdays, static_cast<int>(i) % kWeekdays);
        connect(day, &QToolButton::clicked, this, [this, i] {
            // The grid starts on the Monday on or before the first of the month. For a month whose
            // first is a Wednesday (dayOfWeek 3), first is two days earlier, so button 2 is the
            // 1st. Buttons before it are hidden by fill(), and chooseDay() rejects other months
            // anyway.
            const QDate first = m_month.addDays(-(m_month.dayOfWeek() - 1));
            chooseDay(first.addDays(static_cast<qint64>(i)));
        });
    }

    QStringList legend;
    for (const MarkLook& look : kMarkLooks)
        legend << markSymbol(look.mark) + QLatin1Char(' ') + markName(look.mark);
    auto* legendLabel = new QLabel(legend.join(QStringLiteral("    ")));

    m_practice = new QPushButton;
    showWithAccessKey(m_practice,
                      calendarText(QT_TRANSLATE_NOOP("DailyCalendar", "练习选中的这一天")),
                      QLatin1Char('A'));
    m_share = new QPushButton;
    showWithAccessKey(m_share, calendarText(QT_TRANSLATE_NOOP("DailyCalendar", "复制今天的成绩")),
                      QLatin1Char('R'));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_practice);
    buttons->addStretch();
    buttons->addWidget(m_share);

    auto* column = new QVBoxLayout(this);
    column->addLayout(streaks);
    column->addLayout(months);
    column->addLayout(grid, 1);
    column->addWidget(legendLabel);
    column->addLayout(buttons);

    connect(previous, &QPushButton::clicked, this, [this] { showPreviousMonth(); });
    connect(next, &QPushButton::clicked, this, [this] { showNextMonth(); });
    connect(m_practice, &QPushButton::clicked, this, [this] {
        // Does nothing until a day has been chosen; fill() also disables the button unless the
        // chosen day is before today.
        if (m_chosen) emit practiceRequested(*m_chosen);
    });
    connect(m_share, &QPushButton::clicked, this, [this] { copyShareText(); });
    // The first fill runs with no results, so the streaks keep their default value and sharing is
    // off.
    fill();
}

void DailyCalendar::setResults(std::optional<std::vector<DailyHandResult>> results) {
    // m_answered records that the history replied at all; m_read records that it could be read. A
    // failed read leaves an empty result list.
    m_answered = true;
    m_read = results.has_value();
    m_results = results.value_or(std::vector<DailyHandResult>{});
    // Streaks are counted up to today, whatever month is shown.
    m_streaks = dailyStreaks(dailyDayResults(m_results), m_today);
    fill();
}

void DailyCalendar::showMonth(QDate anyDayOfIt) {
    // An invalid date keeps the current month; any valid day is reduced to the first of its month.
    if (!anyDayOfIt.isValid()) return;
    m_month = QDate(anyDayOfIt.year(), anyDayOfIt.month(), 1);
    fill();
}

QString DailyCalendar::currentStreakText() const {
    return calendarText(QT_TRANSLATE_NOOP("DailyCalendar", "当前：%1"))
        .arg(dailyStreakText(m_streaks.current));
}

QString DailyCalendar::longestStreakText() const {
    return calendarText(QT_TRANSLATE_NOOP("DailyCalendar", "最长：%1"))
        .arg(dailyStreakText(m_streaks.longest));
}

QToolButton* DailyCalendar::dayButton(QDate day) const {
    if (day.year() != m_month.year() || day.month() != m_month.month()) return nullptr;
    // The index is the weekday offset of the first plus the day: for a month starting on a Sunday
    // (offset 6), the 31st is 6 + 30 = 36, which still fits within the 42 buttons.
    const qint64 i = m_month.dayOfWeek() - 1 + day.day() - 1;
    return m_days[static_cast<std::size_t>(i)];
}

QString DailyCalendar::dayText(QDate day) const {
    const QToolButton* button = dayButton(day);
    return button ? button->text() : QString();
}

QString DailyCalendar::dayName(QDate day) const {
    const QToolButton* button = dayButton(day);
    return button ? button->accessibleName() : QString();
}

void DailyCalendar::chooseDay(QDate day) {
    // A day outside the shown month leaves the previous choice unchanged.
    if (!dayButton(day)) return;
    m_chosen = day;
    fill();
}

QDate DailyCalendar::dayTabStop() const {
    // Candidates are tried in priority order, and each one not in the shown month is skipped; the
    // first of the month is the last resort.
    for (const std::optional<QDate> day :
         {std::optional<QDate>(m_focusDay), m_chosen, std::optional<QDate>(m_today)})
        if (day && dayButton(*day)) return *day;
    return m_month;
}

void DailyCalendar::setDayTabStop(QDate day) {
    m_focusDay = day;
    const QToolButton* stop = dayButton(dayTabStop());
    for (QToolButton* button : m_days)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void DailyCalendar::moveFocusByDays(QDate from, int days) {
    const QDate to = from.addDays(days);
    // Steps that leave the shown month are ignored, so the arrows never change the month.
    if (QToolButton* button = dayButton(to)) {
        setDayTabStop(to);
        button->setFocus(Qt::TabFocusReason);
    }
}

bool DailyCalendar::eventFilter(QObject* watched, QEvent* event) {
    const auto at = std::find(m_days.begin(), m_days.end(), watched);
    // Objects other than the day buttons keep their default handling.
    if (at == m_days.end()) return QWidget::eventFilter(watched, event);
    const QDate first = m_month.addDays(-(m_month.dayOfWeek() - 1));
    const QDate day = first.addDays(static_cast<qint64>(at - m_days.begin()));
    // Whatever way focus arrives, the focused day becomes the Tab stop, so Tab returns to it
    // later.
    if (event->type() == QEvent::FocusIn) setDayTabStop(day);
    // Focus events and all other event types are left to propagate.
    if (event->type() != QEvent::KeyPress) return false;
    static constexpr std::pair<Qt::Key, int> kSteps[] = {{Qt::Key_Left, -1},
                                                         {Qt::Key_Right, 1},
                                                         {Qt::Key_Up, -kWeekdays},
                                                         {Qt::Key_Down, kWeekdays}};
    const int key = static_cast<QKeyEvent*>(event)->key();
    for (const auto& [stepKey, days] : kSteps)
        if (key == stepKey) {
            moveFocusByDays(day, days);
            // An arrow key is consumed even when moveFocusByDays() finds no day to move to, so it
            // never reaches the button's own handling.
            return true;
        }
    // Other keys, such as Space, reach the button, so it can still be clicked from the keyboard.
    return false;
}

QString DailyCalendar::shareText() const {
    const auto today = std::find_if(m_results.begin(), m_results.end(),
                                    [this](const DailyHandResult& r) { return r.day == m_today; });
    return dailyShareText(
        m_today, today == m_results.end() ? std::nullopt : std::optional<DailyHandResult>(*today),
        m_streaks);
}

void DailyCalendar::copyShareText() {
    // Guards against a null clipboard pointer.
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(shareText());
}

void DailyCalendar::fill() {
    m_current->setText(currentStreakText());
    m_longest->setText(longestStreakText());
    // In Chinese the title shows the month's number inside the "%1年%2月" pattern; other locales use
    // the month's name.
    const QString monthName = interfaceIsChinese()
                                  ? QString::number(m_month.month())
                                  : interfaceLocale().standaloneMonthName(m_month.month());
    m_monthTitle->setText(calendarText(QT_TRANSLATE_NOOP("DailyCalendar", "%1年%2月"))
                              .arg(QString::number(m_month.year()), monthName));
    // Marks are recomputed for the shown month on every fill, so they follow month changes and new
    // results.
    m_marks = dailyMonthMarks(dailyDayResults(m_results), m_month.year(), m_month.month(), m_today);
    const int offset = m_month.dayOfWeek() - 1;
    for (std::size_t i = 0; i < m_days.size(); ++i) {
        QToolButton* button = m_days[i];
        const int dayOfMonth = static_cast<int>(i) - offset + 1;
        const QDate day(m_month.year(), m_month.month(), dayOfMonth);
        // Cells before the 1st or after the last day are hidden instead of showing days of
        // neighbouring months.
        if (dayOfMonth < 1 || dayOfMonth > m_month.daysInMonth()) {
            button->setVisible(false);
            continue;
        }
        const DailyDayMark mark = m_marks[static_cast<std::size_t>(dayOfMonth - 1)];
        const QString symbol = markSymbol(mark);
        button->setVisible(true);
        // The symbol follows the number, so a mark is readable without colour; for example, a
        // solved 5th reads "5 ★".
        button->setText(symbol.isEmpty() ? QString::number(dayOfMonth)
                                         : QString::number(dayOfMonth) + QLatin1Char(' ') + symbol);
        button->setStyleSheet(markStyle(mark) +
                              (day == m_today ? QStringLiteral(" font-weight: bold;") : QString()));
        // The accessible name and the tooltip carry the date and the mark in words.
        QString name = calendarText(QT_TRANSLATE_NOOP("DailyCalendar", "%1：%2"))
                           .arg(dailyDateText(day), markName(mark));
        if (day == m_today) name += calendarText(QT_TRANSLATE_NOOP("DailyCalendar", "（今天）"));
        button->setAccessibleName(name);
        button->setToolTip(name);
        button->setChecked(m_chosen && *m_chosen == day);
    }
    // Re-applied after every repaint, so that after a month change the Tab stop falls back to a
    // day of the new month.
    setDayTabStop(m_focusDay);
    // Practice is offered only when a round may start, a day is chosen, and that day lies strictly
    // before today.
    m_practice->setEnabled(m_mayPlay && m_chosen && *m_chosen < m_today);
    // Sharing needs a readable history; a failed read keeps it disabled.
    m_share->setEnabled(m_read);
}
