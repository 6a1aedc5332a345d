#include "ui/dialogs/StatisticsDialog.h"

#include "core/history/HistorySeries.h"
#include "core/history/HistoryStore.h"
#include "core/profiles/ProfileTable.h"
#include "core/state/InterfaceLocale.h"
#include "platform/MessageResponder.h"
#include "ui/dialogs/AccessKey.h"
#include "ui/dialogs/DailyCalendar.h"
#include "ui/dialogs/ReadableComboBox.h"
#include "ui/dialogs/StatisticsCharts.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cstddef>

namespace {

const char* const kLevelNames[] = {QT_TRANSLATE_NOOP("StatisticsDialog", "初级"),
                                   QT_TRANSLATE_NOOP("StatisticsDialog", "中级"),
                                   QT_TRANSLATE_NOOP("StatisticsDialog", "高级")};
const char* const kFigureCaptions[] = {
    QT_TRANSLATE_NOOP("StatisticsDialog", "答题"),
    QT_TRANSLATE_NOOP("StatisticsDialog", "答对"),
    QT_TRANSLATE_NOOP("StatisticsDialog", "正确率"),
    QT_TRANSLATE_NOOP("StatisticsDialog", "用时中位数"),
    QT_TRANSLATE_NOOP("StatisticsDialog", "最快"),
    QT_TRANSLATE_NOOP("StatisticsDialog", "用过提示"),
};
const char* const kChartTitles[] = {
    QT_TRANSLATE_NOOP("StatisticsDialog", "用时分布"),
    QT_TRANSLATE_NOOP("StatisticsDialog", "每日进步"),
    QT_TRANSLATE_NOOP("StatisticsDialog", "和玩家比"),
};
// The charts' tabs are chosen with these keys, in either language; D is the hand of the day's.
const char kChartKeys[] = {'S', 'B', 'A'};

enum Page { kEmptyPage = 0, kFiguresPage = 1 };
enum ChartPage { kNotePage = 0, kChartPage = 1 };
// The lines of a chart's text that show at once below it.
constexpr int kChartTextLines = 4;

std::size_t at(auto e) {
    return static_cast<std::size_t>(e);
}

QString secondsText(const std::optional<std::int64_t>& ms) {
    if (!ms) return QStringLiteral("—");
    const double seconds = static_cast<double>(*ms) / 1000.0;
    const QString format = QCoreApplication::translate("StatisticsDialog", "%.1f 秒");
    // A translation writes the time as %1, in its locale.
    if (!interfaceIsChinese()) return format.arg(interfaceLocale().toString(seconds, 'f', 1));
    return QString::asprintf(format.toUtf8().constData(), seconds);
}

QString questionsText(int count) {
    return QCoreApplication::translate("StatisticsDialog", "%1 题", nullptr, count).arg(count);
}

QLabel* centredNote(const QString& text) {
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

}  // namespace

QString StatisticsDialog::loadingText() {
    return QCoreApplication::translate("StatisticsDialog", "正在读取记录……");
}

QString StatisticsDialog::emptyHistoryText() {
    return QCoreApplication::translate(
        "StatisticsDialog",
        "这一级还没有记录。\n开始一次挑战吧！每道题的用时都会记在这里，\n"
        "看看你和其他玩家相比有多快。");
}

QString StatisticsDialog::unreadableHistoryText() {
    return QCoreApplication::translate("StatisticsDialog", "历史记录暂时无法读取。");
}

QString StatisticsDialog::nothingSolvedText() {
    return QCoreApplication::translate("StatisticsDialog", "答对一题后，这里就会画出你的用时。");
}

QString StatisticsDialog::clearQuestionText(int profile) {
    return QCoreApplication::translate("StatisticsDialog",
                                       "清除 %1 的全部历史记录吗？\n游戏进度不受影响。")
        .arg(profileInfo(profile).name);
}

QString StatisticsDialog::clearFailedText() {
    return QCoreApplication::translate("StatisticsDialog", "历史记录未能清除。");
}

StatisticsDialog::StatisticsDialog(HistoryStore& history, MessageResponder& messages, int profile,
                                   int level, QWidget* owner, bool mayPlay)
    : QDialog(owner), m_history(history), m_messages(messages), m_profile(profile), m_level(level) {
    setWindowTitle(QCoreApplication::translate("StatisticsDialog", "历史统计 - %1")
                       .arg(profileInfo(profile).name));

    m_levelBox = new ReadableComboBox;
    for (const char* name : kLevelNames)
        m_levelBox->addItem(QCoreApplication::translate("StatisticsDialog", name));
    m_levelBox->setCurrentIndex(level);
    auto* top = new QHBoxLayout;
    auto* levelCaption = new QLabel(
        withAccessKey(QCoreApplication::translate("StatisticsDialog", "难度："), QLatin1Char('L')));
    // The caption names the box for assistive technology, as it reads without its access key.
    levelCaption->setBuddy(m_levelBox);
    levelCaption->setAccessibleName(withoutAccessKey(levelCaption->text()));
    // The box reads by the caption's word and its value: "难度 初级".
    QString levelName = levelCaption->accessibleName();
    if (levelName.endsWith(u'：') || levelName.endsWith(u':')) levelName.chop(1);
    m_levelBox->setAccessibleName(levelName.trimmed());
    top->addWidget(levelCaption);
    top->addWidget(m_levelBox);
    top->addStretch();

    m_emptyLabel = centredNote({});
    QFont inviting = m_emptyLabel->font();
    inviting.setPointSizeF(inviting.pointSizeF() * 1.3);
    m_emptyLabel->setFont(inviting);

    auto* figures = new QGridLayout;
    for (std::size_t i = 0; i < m_figureValues.size(); ++i) {
        const int row = static_cast<int>(i / 3);
        const int column = static_cast<int>(i % 3) * 2;
        figures->addWidget(
            new QLabel(QCoreApplication::translate("StatisticsDialog", kFigureCaptions[i]) +
                       QCoreApplication::translate("StatisticsDialog", "：")),
            row, column, Qt::AlignRight);
        m_figureValues[i] = new QLabel;
        QFont bold = m_figureValues[i]->font();
        bold.setBold(true);
        m_figureValues[i]->setFont(bold);
        figures->addWidget(m_figureValues[i], row, column + 1);
    }
    m_tabs = new QTabWidget;
    for (std::size_t i = 0; i < m_chartPages.size(); ++i) {
        m_chartPages[i] = new QStackedWidget;
        m_chartPages[i]->addWidget(centredNote(nothingSolvedText()));
        const QString title = QCoreApplication::translate("StatisticsDialog", kChartTitles[i]);
        auto* view = new QChartView;
        view->setRenderHint(QPainter::Antialiasing);
        view->setAccessibleName(title);
        // The chart's lines below it are what the keyboard reaches: the drawing is no stop. (The
        // drawing surface's policy goes to the view, its focus proxy, too.)
        view->viewport()->setFocusPolicy(Qt::NoFocus);
        view->setFocusPolicy(Qt::NoFocus);
        // The chart as text, one line per bar or hand, read line by line with the keyboard's
        // cursor as a screen reader reads it.
        auto* lines = new QPlainTextEdit;
        lines->setReadOnly(true);
        lines->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        lines->setTabChangesFocus(true);
        lines->setLineWrapMode(QPlainTextEdit::NoWrap);
        lines->setAccessibleName(title);
        lines->setFixedHeight(lines->fontMetrics().lineSpacing() * kChartTextLines +
                              2 * lines->frameWidth() +
                              static_cast<int>(2 * lines->document()->documentMargin()));
        m_chartViews[i] = view;
        m_chartTexts[i] = lines;
        auto* chartPage = new QWidget;
        auto* chartColumn = new QVBoxLayout(chartPage);
        chartColumn->setContentsMargins(0, 0, 0, 0);
        chartColumn->addWidget(view, 1);
        chartColumn->addWidget(lines);
        m_chartPages[i]->addWidget(chartPage);
        addTabWithAccessKey(m_tabs, m_chartPages[i],
                            QCoreApplication::translate("StatisticsDialog", kChartTitles[i]),
                            QLatin1Char(kChartKeys[i]));
    }
    auto* figuresPage = new QWidget;
    auto* figuresColumn = new QVBoxLayout(figuresPage);
    figuresColumn->setContentsMargins(0, 0, 0, 0);
    figuresColumn->addLayout(figures);
    figuresColumn->addWidget(m_tabs, 1);

    m_pages = new QStackedWidget;
    m_pages->addWidget(m_emptyLabel);
    m_pages->addWidget(figuresPage);

    m_clearButton = new QPushButton;
    showWithAccessKey(m_clearButton,
                      QCoreApplication::translate("StatisticsDialog", "清除此玩家的记录"),
                      QLatin1Char('H'));
    auto* close = new QPushButton;
    showWithAccessKey(close, QCoreApplication::translate("StatisticsDialog", "关闭"),
                      QLatin1Char('C'));
    close->setDefault(true);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_clearButton);
    bottom->addStretch();
    bottom->addWidget(close);

    auto* levelsPage = new QWidget;
    auto* levelsColumn = new QVBoxLayout(levelsPage);
    levelsColumn->addLayout(top);
    levelsColumn->addWidget(m_pages, 1);
    m_daily = new DailyCalendar(QDate::currentDate(), mayPlay);
    m_topTabs = new QTabWidget;
    addTabWithAccessKey(m_topTabs, levelsPage,
                        QCoreApplication::translate("StatisticsDialog", "难度统计"),
                        QLatin1Char('F'));
    addTabWithAccessKey(m_topTabs, m_daily,
                        QCoreApplication::translate("StatisticsDialog", "每日一题"),
                        QLatin1Char('D'));

    // The tab bars take the focus; the page stacks around them are no stops of their own.
    for (QTabWidget* tabs : {m_topTabs, m_tabs}) {
        // A focus policy set through the proxy would be the tab bar's too.
        tabs->setFocusProxy(nullptr);
        tabs->setFocusPolicy(Qt::NoFocus);
    }

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_topTabs, 1);
    column->addLayout(bottom);
    resize(760, 600);

    connect(m_levelBox, &QComboBox::currentIndexChanged, this, [this](int i) { showLevel(i); });
    connect(m_clearButton, &QPushButton::clicked, this, [this] { clearHistory(); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_daily, &DailyCalendar::practiceRequested, this, [this](QDate day) {
        m_practiceDay = day;
        accept();
    });
    reload();
    reloadDaily();
}

void StatisticsDialog::reloadDaily() {
    const int request = ++m_dailyRequest;
    using Results = std::optional<std::vector<DailyHandResult>>;
    auto* watcher = new QFutureWatcher<Results>(this);
    connect(watcher, &QFutureWatcher<Results>::finished, this, [this, watcher, request] {
        watcher->deleteLater();
        if (request != m_dailyRequest) return;
        const QFuture<Results> results = watcher->future();
        m_daily->setResults(results.resultCount() > 0 ? results.result() : Results());
    });
    watcher->setFuture(m_history.dailyResultsAside(m_profile));
}

// A read still running goes on on the store's thread, which outlives the window, and its
// answer is dropped with the window's watcher: closing never waits for the file.
StatisticsDialog::~StatisticsDialog() = default;

void StatisticsDialog::showLevel(int level) {
    if (level == m_level && m_levelBox->currentIndex() == level) return;
    m_level = level;
    if (m_levelBox->currentIndex() != level) m_levelBox->setCurrentIndex(level);
    reload();
}

void StatisticsDialog::reload() {
    const int request = ++m_request;
    m_loading = true;
    m_figures = {};
    m_emptyLabel->setText(loadingText());
    m_pages->setCurrentIndex(kEmptyPage);
    // Clearing would wait for the read on this thread.
    m_clearButton->setEnabled(false);

    using Result = std::optional<LevelFigures>;
    auto* watcher = new QFutureWatcher<Result>(this);
    connect(watcher, &QFutureWatcher<Result>::finished, this, [this, watcher, request] {
        watcher->deleteLater();
        if (request != m_request) return;
        const QFuture<Result> figures = watcher->future();
        m_read = figures.resultCount() > 0 ? figures.result() : Result();
        fill();
    });
    watcher->setFuture(m_history.levelFiguresAside(m_profile, m_level, QDate::currentDate()));
}

void StatisticsDialog::fill() {
    m_clearButton->setEnabled(m_read && m_read->profileQuestions > 0);
    m_figures = m_read ? m_read->figures : HistoryFigures{};
    if (m_figures.played == 0) {
        m_emptyLabel->setText(m_read ? emptyHistoryText() : unreadableHistoryText());
        m_pages->setCurrentIndex(kEmptyPage);
        for (Chart c : {Chart::SolveTimes, Chart::DailyProgress, Chart::HandScatter})
            showChart(c, nullptr);
        m_loading = false;
        return;
    }
    m_figureValues[at(Figure::Played)]->setText(questionsText(m_figures.played));
    m_figureValues[at(Figure::Solved)]->setText(questionsText(m_figures.solved));
    m_figureValues[at(Figure::SuccessRate)]->setText(
        interfaceIsChinese() ? QString::asprintf("%.1f%%", m_figures.successRate * 100.0)
                             : localePercent(m_figures.successRate * 100.0, 1));
    m_figureValues[at(Figure::MedianTime)]->setText(secondsText(m_figures.medianSolveMs));
    m_figureValues[at(Figure::BestTime)]->setText(secondsText(m_figures.bestSolveMs));
    m_figureValues[at(Figure::Hints)]->setText(questionsText(m_figures.hintedQuestions));
    m_pages->setCurrentIndex(kFiguresPage);

    // The chart in sight first, the others each in a turn of the event loop of its own: laying
    // out the charts of a long history all at once would hold the window still.
    const auto shown = static_cast<Chart>(m_tabs->currentIndex());
    showReadChart(shown);
    std::vector<Chart> later;
    for (Chart c : {Chart::SolveTimes, Chart::DailyProgress, Chart::HandScatter})
        if (c != shown) later.push_back(c);
    showReadChartsLater(std::move(later), m_request);
}

void StatisticsDialog::showReadChart(Chart which) {
    const LevelFigures& read = *m_read;
    switch (which) {
        case Chart::SolveTimes:
            showChart(which, read.bins.empty() ? nullptr : solveTimeChart(read.bins),
                      solveTimeText(read.bins));
            break;
        case Chart::DailyProgress:
            showChart(which, dailyProgressChart(read.periods), dailyProgressText(read.periods));
            break;
        case Chart::HandScatter:
            showChart(which, read.hands.empty() ? nullptr : handScatterChart(read.hands),
                      handScatterText(read.hands));
            break;
    }
}

void StatisticsDialog::showReadChartsLater(std::vector<Chart> charts, int request) {
    if (charts.empty()) {
        m_loading = false;
        return;
    }
    // On a timer, not as a posted call: the event loop may take several posted calls in one
    // turn, without painting or reading the keyboard between them.
    QTimer::singleShot(1, this, [this, charts = std::move(charts), request]() mutable {
        // A newer request fills in its own charts.
        if (request != m_request) return;
        showReadChart(charts.front());
        charts.erase(charts.begin());
        showReadChartsLater(std::move(charts), request);
    });
}

void StatisticsDialog::showChart(Chart which, QChart* chart, const QString& text) {
    QStackedWidget* page = m_chartPages[at(which)];
    QChartView* view = m_chartViews[at(which)];
    // What the chart shows, in the lines below it and as the drawing's description.
    view->setAccessibleDescription(chart ? text : QString());
    m_chartTexts[at(which)]->setPlainText(chart ? text : QString());
    // The view takes the new chart and lets go of the old one without deleting it. A view
    // always holds a chart: an empty one stands in while the note shows.
    QChart* old = view->chart();
    view->setChart(chart ? chart : new QChart);
    delete old;
    page->setCurrentIndex(chart ? kChartPage : kNotePage);
}

QString StatisticsDialog::figureText(Figure figure) const {
    return m_figureValues[at(figure)]->text();
}

bool StatisticsDialog::showsEmptyState() const {
    return m_pages->currentIndex() == kEmptyPage;
}

QString StatisticsDialog::emptyStateText() const {
    return m_emptyLabel->text();
}

QChart* StatisticsDialog::chart(Chart which) const {
    const QStackedWidget* page = m_chartPages[at(which)];
    if (page->currentIndex() != kChartPage) return nullptr;
    return m_chartViews[at(which)]->chart();
}

QString StatisticsDialog::chartText(Chart which) const {
    return m_chartTexts[at(which)]->toPlainText();
}

void StatisticsDialog::clearHistory() {
    if (m_messages.show(this, clearQuestionText(m_profile), MessageKind::Question) !=
        MessageAnswer::Yes) {
        return;
    }
    if (!m_history.clearProfile(m_profile))
        m_messages.show(this, clearFailedText(), MessageKind::Warning);
    reload();
    reloadDaily();
}
