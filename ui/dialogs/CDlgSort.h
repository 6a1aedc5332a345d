#pragma once

#include "core/state/ChallengeState.h"
#include "core/state/Level.h"
#include "core/store/KeyValueStore.h"
#include "platform/MessageResponder.h"
#include "ui/dialogs/LeaderboardRow.h"
#include "ui/dialogs/TemplateDialog.h"

#include <array>

// The leaderboard of the nine profiles, best first.
class CDlgSort : public TemplateDialog {
    Q_OBJECT
public:
    // Profiles other than the running one are read from the store; a store failure is
    // reported through messages.
    CDlgSort(const ChallengeState& state, KeyValueStore& store, MessageResponder& messages,
             QWidget* owner = nullptr);

    // The rows after sorting, lowest total first (the board shows them in reverse).
    const std::array<LeaderboardRow, kProfileCount>& leaderboardRows() const {
        return m_leaderboardRows;
    }

private:
    void OnInitDialog(const ChallengeState& s, KeyValueStore& store, MessageResponder& messages);
    bool readRows(const ChallengeState& s, KeyValueStore& store, MessageResponder& messages);
    void sortRows();
    void setUpColumns();
    void fillBoard();

    std::array<LeaderboardRow, kProfileCount> m_leaderboardRows;
};
