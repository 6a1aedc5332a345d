/*
 * Builds a read-only table of the best timed rounds. The constructor copies the records, sorts
 * them, picks a note saying what the table holds or why it is empty, fills six localized columns
 * for each row and adds a close button. paceOf serves both the ordering and the pace column. The
 * sorted rows and the table stay in members for the accessors.
 */
#include "ui/dialogs/BestRoundsDialog.h"

#include "core/profiles/ProfileTable.h"
#include "core/state/InterfaceLocale.h"
#include "ui/dialogs/AccessKey.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <tuple>

namespace {

QString dialogText(const char* source) {
    return QCoreApplication::translate("BestRoundsDialog", source);
}

// Out-of-range levels are clamped to the nearest name: 5 shows 高级, and -1 shows 初级.
QString levelName(int level) {
    // QT_TRANSLATE_NOOP only marks the texts for extraction. They are translated in dialogText
    // each time a name is asked for.
    static const std::array<const char*, 3> names = {QT_TRANSLATE_NOOP("BestRoundsDialog", "初级"),
                                                     QT_TRANSLATE_NOOP("BestRoundsDialog", "中级"),
                                                     QT_TRANSLATE_NOOP("BestRoundsDialog", "高级")};
    return dialogText(names[static_cast<std::size_t>(std::clamp(level, 0, 2))]);
}

// The cell is enabled and selectable but not editable. The table owns the item once setItem takes
// it.
QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignCenter) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

// A usedMs of zero or less gives 0.0 instead of a division. For example, peopleMs 90000 over
// usedMs 60000 gives 1.5.
double BestRoundsDialog::paceOf(const TimedRoundRecord& round) {
    return round.usedMs > 0
               ? static_cast<double>(round.peopleMs) / static_cast<double>(round.usedMs)
               : 0.0;
}

BestRoundsDialog::BestRoundsDialog(const std::optional<std::vector<TimedRoundRecord>>& bests,
                                   QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(dialogText(QT_TRANSLATE_NOOP("BestRoundsDialog", "限时赛最佳成绩")));
    if (bests) m_rows = *bests;
    // The tuples compare left to right. Level and minutes rise; solved and pace fall, because a
    // and b are swapped for them; profile rises. With equal level and minutes, 12 solved comes
    // before 10, and at 12 each a pace of 1.5 comes before 1.2. stable_sort keeps input order for
    // complete ties.
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const TimedRoundRecord& a, const TimedRoundRecord& b) {
                         const double paceA = paceOf(a), paceB = paceOf(b);
                         return std::tie(a.level, a.minutes, b.solved, paceB, a.profile) <
                                std::tie(b.level, b.minutes, a.solved, paceA, b.profile);
                     });

    // A nullopt history gets the "cannot be read" note, and an empty one gets "no timed rounds
    // yet". Otherwise the note explains the order.
    auto* note =
        new QLabel(!bests ? dialogText(QT_TRANSLATE_NOOP("BestRoundsDialog", "历史记录无法读取。"))
                   : m_rows.empty()
                       ? dialogText(QT_TRANSLATE_NOOP("BestRoundsDialog", "还没有玩过限时赛。"))
                       : dialogText(QT_TRANSLATE_NOOP("BestRoundsDialog",
                                                      "每位用户在每个难度和时长下的最佳一轮：答对多"
                                                      "者在前，答对一样多时人们的速度快者在前。")),
                   this);
    note->setWordWrap(true);

    // One row for each sorted record and a fixed six columns, matching the six headers.
    m_table = new QTableWidget(static_cast<int>(m_rows.size()), 6, this);
    m_table->setHorizontalHeaderLabels(
        {dialogText(QT_TRANSLATE_NOOP("BestRoundsDialog", "难度")),
         dialogText(QT_TRANSLATE_NOOP("BestRoundsDialog", "时长")),
         dialogText(QT_TRANSLATE_NOOP("BestRoundsDialog", "用户")),
         dialogText(QT_TRANSLATE_NOOP("BestRoundsDialog", "答对")),
         dialogText(QT_TRANSLATE_NOOP("BestRoundsDialog", "人们的速度")),
         dialogText(QT_TRANSLATE_NOOP("BestRoundsDialog", "日期"))});
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrow keys walk the rows; Tab goes on to the button.
    m_table->setTabKeyNavigation(false);
    m_table->setShowGrid(true);
    m_table->setAccessibleName(windowTitle());
    const QLocale locale = interfaceLocale();
    for (int r = 0; r < static_cast<int>(m_rows.size()); ++r) {
        const TimedRoundRecord& round = m_rows[static_cast<std::size_t>(r)];
        m_table->setItem(r, 0, cell(levelName(round.level)));
        m_table->setItem(r, 1,
                         cell(translatedCount("BestRoundsDialog",
                                              QT_TRANSLATE_N_NOOP("BestRoundsDialog", "%d 分钟"),
                                              round.minutes)));
        m_table->setItem(r, 2, cell(profileInfo(round.profile).name));
        m_table->setItem(r, 3, cell(locale.toString(round.solved)));
        m_table->setItem(
            r, 4,
            cell(dialogText(QT_TRANSLATE_NOOP("BestRoundsDialog", "%1 倍"))
                     .arg(interfaceIsChinese() ? QString::number(paceOf(round), 'f', 2)
                                               : locale.toString(paceOf(round), 'f', 2))));
        m_table->setItem(r, 5,
                         cell(locale.toString(QDateTime::fromMSecsSinceEpoch(round.playedMs).date(),
                                              QLocale::ShortFormat)));
    }
    m_table->resizeColumnsToContents();
    m_table->horizontalHeader()->setStretchLastSection(true);
    // The top row starts selected so the keyboard begins on the best round. An empty table selects
    // nothing.
    if (!m_rows.empty()) m_table->selectRow(0);

    auto* close = new QPushButton;
    // The null key leaves the caption as given with its own "&C". The accessible name then drops
    // the bracketed key.
    showWithAccessKey(close, dialogText(QT_TRANSLATE_NOOP("BestRoundsDialog", "关闭(&C)")),
                      QChar());
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(m_table);
    layout->addLayout(buttons);
    resize(640, 420);
    // Focus goes to the table, so the arrow keys walk the rows as soon as the dialog shows.
    m_table->setFocus();
}
