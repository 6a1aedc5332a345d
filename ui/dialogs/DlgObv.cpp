/*
 * Lets the player query any four card values from 1 to 13 and lists their solutions. Each press of
 * the query button counts a query, solves the chosen hand, and keeps both the full list of
 * solutions and one representative per class. showLines() rebuilds the list from those stored
 * results, so toggling the check box switches views without solving again. The column width then
 * follows the widest line shown.
 */
#include "ui/dialogs/DlgObv.h"

#include "core/solver/SolutionClasses.h"
#include "core/solver/SolveQuery.h"
#include "core/state/InterfaceLocale.h"
#include "resources/ResourceIds.h"
#include "ui/dialogs/AccessKey.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace {
constexpr int kBlankLinesBeforeNoSolution = 16;
}  // namespace

DlgObv::DlgObv(ChallengeState& state, QWidget* owner,
               std::function<void(const QString&)> setQueryPaneText)
    : TemplateDialog(dialog::kQuery, owner),
      m_state(state),
      m_setQueryPaneText(std::move(setQueryPaneText)) {
    OnInitDialog();
}

void DlgObv::OnInitDialog() {
    // The four number lists have consecutive control ids starting at kNumberList1.
    for (int id = control::kNumberList1; id < control::kNumberList1 + 4; ++id) {
        auto* numbers = controlAs<QComboBox>(id);
        // The hyphens only frame the number: it reads as the number alone.
        for (int n = 1; n <= 13; ++n) {
            // Item n - 1 holds n, so onOk() reads a value as its index plus one.
            numbers->addItem(QString::asprintf("-------%d-------", n));
            numbers->setItemData(n - 1, QString::number(n), Qt::AccessibleTextRole);
        }
        // Index 5 preselects the number 6 in every list.
        numbers->setCurrentIndex(5);
    }
    connect(controlAs<QCheckBox>(control::kClassesOnly), &QCheckBox::toggled, this, [this] {
        // Before the first query there is nothing to show, so toggling the box does nothing.
        if (m_queried) showLines();
    });
    // Nothing of the query is undone by its cancel button, which only closes the dialog: the
    // dialog's own translation says so.
    showWithAccessKey(controlAs<QPushButton>(control::kCancel),
                      QCoreApplication::translate("DlgObv", "取消"), QLatin1Char('C'));
    // The keyboard starts on the first number; Tab goes on through the numbers, the list and
    // the buttons.
    control(control::kNumberList1)->setFocus();
}

void DlgObv::onOk() {
    ChallengeState& s = m_state;
    // The counter rises on every press, including queries with no solution.
    ++s.queryCount;
    if (m_setQueryPaneText)
        m_setQueryPaneText(translatedCount("DlgObv", QT_TRANSLATE_N_NOOP("DlgObv", "查询次数：%d "),
                                           s.queryCount));

    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        // For example, index 12 gives 13.
        numbers[i] = controlAs<QComboBox>(control::kNumberList1 + i)->currentIndex() + 1;
    }
    const SolveResult result = SolveQuery(numbers[0], numbers[1], numbers[2], numbers[3]);
    const SolutionClasses classes(Hand{numbers[0], numbers[1], numbers[2], numbers[3]});
    m_lines = result.lines;
    m_representatives = classes.representatives();
    m_queried = true;
    // No hits adds the "no solution" message to both views.
    m_noSolution = result.hits == 0;
    controlAs<QLabel>(control::kClassCount)
        ->setText(
            QCoreApplication::translate("DlgObv", "本质不同的解法：%1 种", nullptr, classes.count())
                .arg(classes.count()));
    showLines();
}

void DlgObv::showLines() {
    const bool classesOnly = controlAs<QCheckBox>(control::kClassesOnly)->isChecked();
    const std::vector<std::string>& lines = classesOnly ? m_representatives : m_lines;
    auto* list = controlAs<QListWidget>(control::kSolutionList);
    // The list is cleared before refilling, so switching views never mixes the two line sets.
    list->clear();
    for (const std::string& line : lines) list->addItem(QString::fromStdString(line));
    if (m_noSolution) {
        // kBlankLinesBeforeNoSolution filler rows come before the message, so it appears lower in
        // the list, below any lines.
        for (int i = 0; i < kBlankLinesBeforeNoSolution; ++i) {
            list->addItem(QStringLiteral("     "));
        }
        list->addItem(QCoreApplication::translate("DlgObv", "无法计算出24点!"));
    }
    fitColumnsToLines();
}

// All columns are as wide as the widest line, so the lines stand in an even grid.
void DlgObv::fitColumnsToLines() {
    auto* list = controlAs<QListWidget>(control::kSolutionList);
    const QFontMetrics metrics(list->font());
    int widest = 0;
    for (int row = 0; row < list->count(); ++row) {
        widest = std::max(widest, metrics.horizontalAdvance(list->item(row)->text()));
    }
    // Cells are two average characters wider than the widest line and two pixels taller than a
    // text line.
    const int gap = 2 * units().avgCharWidth();
    list->setGridSize(QSize(widest + gap, metrics.height() + 2));
}

QStringList DlgObv::resultLines() const {
    QStringList lines;
    const auto* list = controlAs<QListWidget>(control::kSolutionList);
    // Reads the list as displayed, so any filler rows and the no-solution message are included.
    for (int row = 0; row < list->count(); ++row) lines << list->item(row)->text();
    return lines;
}
