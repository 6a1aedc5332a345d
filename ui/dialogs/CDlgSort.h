#pragma once

#include "core/state/Level.h"
#include "ui/dialogs/LeaderboardRow.h"
#include "ui/dialogs/TemplateDialog.h"

#include <array>

// The leaderboard of the nine profiles, best first.
class CDlgSort : public TemplateDialog {
    Q_OBJECT
public:
    explicit CDlgSort(QWidget* owner = nullptr);

    // The rows after sorting, lowest total first (the board shows them in reverse).
    const std::array<LeaderboardRow, kProfileCount>& leaderboardRows() const {
        return m_leaderboardRows;
    }

private:
    void OnInitDialog();
    bool readRows();
    void sortRows();
    void setUpColumns();
    void fillBoard();

    std::array<LeaderboardRow, kProfileCount> m_leaderboardRows;
};
