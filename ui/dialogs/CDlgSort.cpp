#include "ui/dialogs/CDlgSort.h"

#include "core/profiles/ProfileTable.h"
#include "core/state/InterfaceLocale.h"
#include "core/store/ProgressStore.h"
#include "platform/PlainCaption.h"
#include "resources/ResourceIds.h"
#include "resources/Strings.h"

#include <QCoreApplication>
#include <QTableWidget>

#include <utility>

namespace {}

CDlgSort::CDlgSort(const ChallengeState& state, KeyValueStore& store, MessageResponder& messages,
                   QWidget* owner)
    : TemplateDialog(dialog::kLeaderboard, owner) {
    OnInitDialog(state, store, messages);
}

void CDlgSort::OnInitDialog(const ChallengeState& s, KeyValueStore& store,
                            MessageResponder& messages) {
    // A board that takes the focus at opening frames its top-left cell as if it were chosen;
    // the focus starts on 关 闭 instead.
    control(control::kCancel)->setFocus();
    // A store failure leaves the board without columns and rows; the dialog still opens.
    if (!readRows(s, store, messages)) return;
    sortRows();
    setUpColumns();
    fillBoard();
    // Filling the board made its top-left cell the current one.
    controlAs<QTableWidget>(control::kLeaderboard)->selectionModel()->clearCurrentIndex();
}

bool CDlgSort::readRows(const ChallengeState& s, KeyValueStore& store, MessageResponder& messages) {
    for (int p = 0; p < kProfileCount; ++p) {
        LeaderboardRow& row = m_leaderboardRows[static_cast<std::size_t>(p)];
        row.name = shownPaddedName(p);
        std::array<int, kLevelCount> left{};
        if (p == s.currentProfile && s.challengeRunning) {
            // The running challenge is ahead of the store.
            left = {s.currentLeftEasy, s.currentLeftMid, s.currentLeftDif};
        } else {
            const auto counts = ReadProfileCounts(p, store);
            if (!counts) {
                messages.show(parentWidget(), stringsText(text::kRegistryError),
                              MessageKind::Warning);
                return false;
            }
            left = *counts;
        }
        row.easyDone = levelSize(0) - left[0];
        row.midDone = levelSize(1) - left[1];
        row.difDone = levelSize(2) - left[2];
    }
    for (LeaderboardRow& row : m_leaderboardRows) {
        row.total = static_cast<float>(row.difDone) + static_cast<float>(row.easyDone) +
                    static_cast<float>(row.midDone);
    }
    return true;
}

// Exchange sort that only swaps on a strictly greater total, so equal totals keep profile
// order.
void CDlgSort::sortRows() {
    auto& rows = m_leaderboardRows;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        for (std::size_t j = rows.size() - 1; j >= i; --j) {
            if (rows[j - 1].total > rows[j].total) std::swap(rows[j - 1], rows[j]);
        }
    }
}

void CDlgSort::setUpColumns() {
    auto* board = controlAs<QTableWidget>(control::kLeaderboard);
    const QStringList headers = {QCoreApplication::translate("CDlgSort", "用户"),
                                 QCoreApplication::translate("CDlgSort", "初级"),
                                 QCoreApplication::translate("CDlgSort", "中级"),
                                 QCoreApplication::translate("CDlgSort", "高级"),
                                 QCoreApplication::translate("CDlgSort", "总体进度")};
    board->setColumnCount(static_cast<int>(headers.size()));
    board->setHorizontalHeaderLabels(headers);
    for (int c = 0; c < board->columnCount(); ++c) {
        board->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignCenter);
    }
    // The client width before any row exists, so without a scroll bar.
    const int columnWidth = (board->width() - 2 * board->frameWidth()) / 5;
    for (int c = 0; c < board->columnCount(); ++c) board->setColumnWidth(c, columnWidth);
    board->setShowGrid(true);
    board->setSelectionBehavior(QAbstractItemView::SelectRows);
    board->setSelectionMode(QAbstractItemView::SingleSelection);
}

// Each row goes in at the top, so the board reads from the highest total down.
void CDlgSort::fillBoard() {
    auto* board = controlAs<QTableWidget>(control::kLeaderboard);
    auto setCell = [board](int column, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        board->setItem(0, column, item);
    };
    for (const LeaderboardRow& row : m_leaderboardRows) {
        board->insertRow(0);
        setCell(0, row.name);
        // Read by assistive technology as the name, not letter by letter.
        board->item(0, 0)->setData(Qt::AccessibleTextRole, plainCaption(row.name));
        setCell(1, QString::asprintf("%d", row.easyDone));
        setCell(2, QString::asprintf("%d", row.midDone));
        setCell(3, QString::asprintf("%d", row.difDone));
        const float percent = row.total / static_cast<float>(kBankSize) * 100.0f;
        setCell(4, interfaceIsChinese() ? QString::asprintf("%.2f %%", static_cast<double>(percent))
                                        : localePercent(static_cast<double>(percent), 2));
    }
}
