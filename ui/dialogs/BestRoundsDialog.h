#pragma once

#include "core/history/TimedRoundRows.h"

#include <QDialog>

#include <optional>
#include <vector>

class QTableWidget;

// The best timed rounds of the nine profiles: for each level and length, every profile's best
// round, the most solved first, then the highest people's pace. Read once as it opens; a
// history that cannot be read is said in place of the table's rows.
class BestRoundsDialog : public QDialog {
    Q_OBJECT
public:
    BestRoundsDialog(const std::optional<std::vector<TimedRoundRecord>>& bests,
                     QWidget* parent = nullptr);

    // The rows in the order shown.
    const std::vector<TimedRoundRecord>& rows() const { return m_rows; }
    QTableWidget* table() const { return m_table; }

    // A people's pace as the table shows it: people's time over the time used, two decimals.
    static double paceOf(const TimedRoundRecord& round);

private:
    std::vector<TimedRoundRecord> m_rows;
    QTableWidget* m_table = nullptr;
};
