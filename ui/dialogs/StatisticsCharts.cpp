#include "ui/dialogs/StatisticsCharts.h"

#include "core/state/InterfaceLocale.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QCursor>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMargins>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;

QChart* newChart() {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

constexpr int kMostIntervals = 5;
constexpr qreal kCaptionGap = 6.0;

// A vertical axis's title, written level above the axis. Qt Charts turns the title of a
// vertical axis on its side and cuts it down to "…" whenever it thinks it short of room,
// which leaves a short Chinese title as "⋮"; the caption is never cut.
void addAxisCaption(QChart* chart, QAbstractAxis* axis, const QString& text) {
    auto* caption = new QGraphicsSimpleTextItem(text, chart);
    caption->setFont(axis->titleFont());
    caption->setBrush(axis->titleBrush());
    const Qt::Alignment side = axis->alignment();
    const auto place = [chart, caption, side] {
        const QRectF plot = chart->plotArea();
        const QRectF box = caption->boundingRect();
        // Beside the axis, but never past the chart's edge when the caption is wider than the
        // axis labels below it.
        const qreal x = side == Qt::AlignLeft
                            ? std::max(plot.left() - box.width() - kCaptionGap, kCaptionGap)
                            : std::min(plot.right() + kCaptionGap,
                                       chart->size().width() - box.width() - kCaptionGap);
        caption->setPos(x, plot.top() - box.height() - 2 * kCaptionGap);
    };
    // The caption is the chart's child item and goes with it.
    QObject::connect(chart, &QChart::plotAreaChanged, chart, place);
    // Room above the plot for the caption.
    QMargins margins = chart->margins();
    margins.setTop(std::max(margins.top(),
                            static_cast<int>(caption->boundingRect().height() + 3 * kCaptionGap)));
    chart->setMargins(margins);
    place();
}

QValueAxis* roundAxis(QChart* chart, const QString& title, double most, Qt::Alignment side) {
    auto* axis = new QValueAxis;
    chart->addAxis(axis, side);
    addAxisCaption(chart, axis, title);
    axis->setLabelFormat(QStringLiteral("%d"));
    const RoundScale scale = roundScale(most);
    axis->setRange(0.0, scale.top);
    axis->setTickCount(scale.intervals + 1);
    return axis;
}

QLogValueAxis* secondsAxis(const QString& title, double low, double high) {
    auto* axis = new QLogValueAxis;
    axis->setTitleText(title);
    axis->setBase(10.0);
    axis->setLabelFormat(QStringLiteral("%g"));
    axis->setRange(low, high);
    axis->setMinorTickCount(8);
    return axis;
}

}  // namespace

RoundScale roundScale(double most) {
    if (!(most > 1.0) || !std::isfinite(most)) return {};
    double power = 1.0;
    while (power * 10.0 * kMostIntervals < most) power *= 10.0;
    for (;; power *= 10.0) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            const double step = factor * power;
            const double intervals = std::ceil(most / step);
            if (intervals <= kMostIntervals) return {intervals * step, static_cast<int>(intervals)};
        }
    }
}

QString durationLabel(std::int64_t ms) {
    if (ms >= kHour && ms % kHour == 0)
        return QCoreApplication::translate("StatisticsCharts", "%1 时").arg(ms / kHour);
    if (ms >= kMinute && ms % kMinute == 0)
        return QCoreApplication::translate("StatisticsCharts", "%1 分").arg(ms / kMinute);
    return QCoreApplication::translate("StatisticsCharts", "%1 秒").arg(ms / kSecond);
}

namespace {

struct BinUnit {
    std::int64_t ms;
    const char* axisTitle;
};

constexpr std::array<BinUnit, 3> kBinUnits = {{
    {kHour, QT_TRANSLATE_NOOP("StatisticsCharts", "用时（时）")},
    {kMinute, QT_TRANSLATE_NOOP("StatisticsCharts", "用时（分）")},
    {kSecond, QT_TRANSLATE_NOOP("StatisticsCharts", "用时（秒）")},
}};

// The largest unit that every bound of the bins is a whole number of, so that the labels
// stay short enough to show whole under a dozen bars.
const BinUnit& binUnit(const std::vector<TimeBin>& bins) {
    for (const BinUnit& unit : kBinUnits) {
        const bool whole = std::all_of(bins.begin(), bins.end(), [&unit](const TimeBin& bin) {
            return bin.fromMs % unit.ms == 0 && bin.toMs % unit.ms == 0;
        });
        if (whole) return unit;
    }
    return kBinUnits.back();
}

}  // namespace

QString binLabel(const TimeBin& bin, std::int64_t unitMs) {
    if (bin.overflow)
        return QCoreApplication::translate("StatisticsCharts", "≥ %1")
            .arg(durationLabel(bin.fromMs));
    return QStringLiteral("%1–%2").arg(bin.fromMs / unitMs).arg(bin.toMs / unitMs);
}

QString handPointText(const HandPoint& point) {
    const QString format = QCoreApplication::translate(
        "StatisticsCharts", "%d %d %d %d：我 %.1f 秒，玩家中位数 %.1f 秒");
    if (!interfaceIsChinese()) {
        // A translation writes the cards as %1 to %4 and the times as %5 and %6, in its locale.
        const QLocale locale = interfaceLocale();
        return format.arg(point.cards[0])
            .arg(point.cards[1])
            .arg(point.cards[2])
            .arg(point.cards[3])
            .arg(locale.toString(point.playerSeconds, 'f', 1),
                 locale.toString(point.humanMedianSeconds, 'f', 1));
    }
    return QString::asprintf(format.toUtf8().constData(), point.cards[0], point.cards[1],
                             point.cards[2], point.cards[3], point.playerSeconds,
                             point.humanMedianSeconds);
}

double plottedSeconds(double seconds) {
    return std::max(seconds, 0.1);
}

namespace {

// Qt Charts cuts a category label wider than its bar down to "…". Labels that would not fit
// with a character's room to spare turn aslant instead, and level again when the chart grows.
void turnLabelsAslantWhenNarrow(QChart* chart, QBarCategoryAxis* axis) {
    axis->setTruncateLabels(false);
    QObject::connect(chart, &QChart::plotAreaChanged, axis, [axis](const QRectF& plot) {
        const QFontMetricsF metrics(axis->labelsFont());
        qreal widest = 0;
        for (const QString& label : axis->categories())
            widest = std::max(widest, metrics.horizontalAdvance(label));
        const qreal room = plot.width() / std::max(1, static_cast<int>(axis->count()));
        axis->setLabelsAngle(widest + 2 * metrics.averageCharWidth() <= room ? 0 : -45);
    });
}

}  // namespace

QChart* solveTimeChart(const std::vector<TimeBin>& bins) {
    QChart* chart = newChart();
    auto* counts = new QBarSet(QCoreApplication::translate("StatisticsCharts", "答对的题"));
    QStringList labels;
    int most = 0;
    const BinUnit& unit = binUnit(bins);
    for (const TimeBin& bin : bins) {
        *counts << bin.count;
        labels << binLabel(bin, unit.ms);
        most = std::max(most, bin.count);
    }
    auto* series = new QBarSeries;
    series->append(counts);
    series->setBarWidth(0.9);
    chart->addSeries(series);

    auto* x = new QBarCategoryAxis;
    x->append(labels);
    x->setTitleText(QCoreApplication::translate("StatisticsCharts", unit.axisTitle));
    turnLabelsAslantWhenNarrow(chart, x);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    QValueAxis* y = roundAxis(chart, QCoreApplication::translate("StatisticsCharts", "题数"), most,
                              Qt::AlignLeft);
    series->attachAxis(y);
    chart->legend()->hide();
    return chart;
}

namespace {

// At most this many dates under the bars of play.
constexpr std::size_t kMostDateLabels = 8;
// More bars of play than this are drawn without borders.
constexpr std::size_t kManyBars = 60;

// A bar's date: its month when it stands for one, else its day.
QString dateLabel(const DayProgress& bar) {
    if (interfaceIsChinese()) {
        if (bar.days > 7) return bar.day.toString(QStringLiteral("yyyy-M"));
        return bar.day.toString(QStringLiteral("M-d"));
    }
    // A translation's dates in its locale: the month's short name and the year, or the day and
    // month in the order of the locale's short date.
    const QLocale locale = interfaceLocale();
    if (bar.days > 7) return locale.toString(bar.day, QStringLiteral("MMM yyyy"));
    static const QRegularExpression year(QStringLiteral("[^dM]?y+[^dM]?"));
    return locale.toString(bar.day, locale.dateFormat(QLocale::ShortFormat).remove(year));
}

}  // namespace

QChart* dailyProgressChart(const std::vector<DayProgress>& days) {
    QChart* chart = newChart();
    auto* played = new QBarSet(QCoreApplication::translate("StatisticsCharts", "答题"));
    auto* solved = new QBarSet(QCoreApplication::translate("StatisticsCharts", "答对"));
    auto* median = new QLineSeries;
    median->setName(QCoreApplication::translate("StatisticsCharts", "用时中位数（秒）"));
    median->setPointsVisible(true);
    // Apart from the bars' colours, which the theme gives out first.
    median->setPen(QPen(QColor(230, 126, 34), 2.5));
    // A week's or a month's bar shows its average day of play, on the same scale as the
    // recent days' bars: totals would dwarf the days and flatten the recent weeks.
    double most = 0.0;
    double slowest = 0.0;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const DayProgress& day = days[i];
        const double daysPlayed = std::max(day.daysPlayed, 1);
        *played << day.played / daysPlayed;
        *solved << day.solved / daysPlayed;
        most = std::max(most, day.played / daysPlayed);
        if (day.medianSolveMs) {
            const double seconds = static_cast<double>(*day.medianSolveMs) / 1000.0;
            median->append(static_cast<double>(i), seconds);
            slowest = std::max(slowest, seconds);
        }
    }
    // Over years of play the bars are a few pixels wide: their borders would wash them out,
    // and a dot on every point of the line would hide it.
    if (days.size() > kManyBars) {
        played->setPen(Qt::NoPen);
        solved->setPen(Qt::NoPen);
        median->setPointsVisible(false);
    }
    auto* bars = new QBarSeries;
    bars->append(played);
    bars->append(solved);
    chart->addSeries(bars);
    chart->addSeries(median);
    // Told apart without their colours too: the solved bars, and their key in the legend, are
    // hatched.
    solved->setBrush(QBrush(solved->color(), Qt::BDiagPattern));
    solved->setBorderColor(solved->color());

    // Bar i stands at i. Dates label a few bars evenly apart, so that they stay readable
    // however many days, weeks and months there are.
    auto* x = new QCategoryAxis;
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    x->setStartValue(-0.5);
    x->setRange(-0.5, static_cast<double>(days.size()) - 0.5);
    const std::size_t step = (days.size() + kMostDateLabels - 1) / kMostDateLabels;
    for (std::size_t i = 0; i < days.size(); i += std::max<std::size_t>(step, 1))
        x->append(dateLabel(days[i]), static_cast<double>(i));
    x->setGridLineVisible(false);
    chart->addAxis(x, Qt::AlignBottom);
    bars->attachAxis(x);
    median->attachAxis(x);
    QValueAxis* count = roundAxis(
        chart, QCoreApplication::translate("StatisticsCharts", "每天题数"), most, Qt::AlignLeft);
    bars->attachAxis(count);
    QValueAxis* seconds = roundAxis(chart, QCoreApplication::translate("StatisticsCharts", "秒"),
                                    slowest, Qt::AlignRight);
    median->attachAxis(seconds);
    return chart;
}

namespace {

// A bar's value as the chart draws it: whole, or to a tenth for the average of a week or month.
QString barValue(double value) {
    const bool whole = value == std::floor(value);
    if (interfaceIsChinese()) return QString::number(value, 'f', whole ? 0 : 1);
    return interfaceLocale().toString(value, 'f', whole ? 0 : 1);
}

}  // namespace

QString solveTimeText(const std::vector<TimeBin>& bins) {
    const BinUnit& unit = binUnit(bins);
    QStringList lines{QCoreApplication::translate("StatisticsCharts", unit.axisTitle)};
    for (const TimeBin& bin : bins)
        lines << QCoreApplication::translate("StatisticsCharts", "%1：%n 题", nullptr, bin.count)
                     .arg(binLabel(bin, unit.ms));
    return lines.join(QLatin1Char('\n'));
}

QString dailyProgressText(const std::vector<DayProgress>& days) {
    QStringList lines;
    for (const DayProgress& day : days) {
        const double daysPlayed = std::max(day.daysPlayed, 1);
        QString line = QCoreApplication::translate("StatisticsCharts", "%1：答题 %2，答对 %3")
                           .arg(dateLabel(day), barValue(day.played / daysPlayed),
                                barValue(day.solved / daysPlayed));
        if (day.medianSolveMs)
            line += QCoreApplication::translate("StatisticsCharts", "，用时中位数 %1 秒")
                        .arg(barValue(std::round(static_cast<double>(*day.medianSolveMs) / 100.0) /
                                      10.0));
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

QString handScatterText(const std::vector<HandPoint>& points) {
    QStringList lines;
    for (const HandPoint& point : points) lines << handPointText(point);
    return lines.join(QLatin1Char('\n'));
}

QChart* handScatterChart(const std::vector<HandPoint>& points) {
    QChart* chart = newChart();
    auto* hands = new QScatterSeries;
    hands->setName(QCoreApplication::translate("StatisticsCharts", "每道题"));
    hands->setMarkerSize(9.0);
    double low = 1e9;
    double high = 0.0;
    for (const HandPoint& p : points) {
        const double mine = plottedSeconds(p.playerSeconds);
        hands->append(p.humanMedianSeconds, mine);
        low = std::min({low, p.humanMedianSeconds, mine});
        high = std::max({high, p.humanMedianSeconds, mine});
    }
    // Whole decades, so the diagonal runs corner to corner.
    low = std::pow(10.0, std::floor(std::log10(low)));
    high = std::pow(10.0, std::ceil(std::log10(high)));
    if (high <= low) high = low * 10.0;

    auto* diagonal = new QLineSeries;
    diagonal->setName(QCoreApplication::translate("StatisticsCharts", "和玩家一样快"));
    diagonal->append(low, low);
    diagonal->append(high, high);
    QPen dashed(Qt::gray);
    dashed.setStyle(Qt::DashLine);
    dashed.setWidthF(1.5);
    diagonal->setPen(dashed);

    chart->addSeries(diagonal);
    chart->addSeries(hands);
    QLogValueAxis* x =
        secondsAxis(QCoreApplication::translate("StatisticsCharts", "玩家中位数（秒）"), low, high);
    QLogValueAxis* y =
        secondsAxis(QCoreApplication::translate("StatisticsCharts", "我的用时（秒）"), low, high);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* s :
         {static_cast<QAbstractSeries*>(diagonal), static_cast<QAbstractSeries*>(hands)}) {
        s->attachAxis(x);
        s->attachAxis(y);
    }

    QObject::connect(hands, &QScatterSeries::hovered, hands,
                     [points](const QPointF& at, bool entered) {
                         if (!entered) {
                             QToolTip::hideText();
                             return;
                         }
                         for (const HandPoint& p : points) {
                             if (qFuzzyCompare(p.humanMedianSeconds, at.x()) &&
                                 qFuzzyCompare(plottedSeconds(p.playerSeconds), at.y())) {
                                 QToolTip::showText(QCursor::pos(), handPointText(p));
                                 return;
                             }
                         }
                     });
    return chart;
}
