#pragma once

#include "core/history/HistoryRecord.h"

#include <QString>

#include <optional>
#include <vector>

// Every question played, kept in history.db beside the progress store, private to the user
// (mode 0600), in the layout of HistorySchema.h, brought up to date whenever it is opened.
// Its place is looked up at every operation, as the progress store's is. Failures come back
// as results: nothing here throws, and nothing here touches the saved progress.
class HistoryStore {
public:
    // Adds one question in one transaction. False when the record is out of range (profile,
    // level, a card, a negative time or rung, no time of play) or it could not be written.
    bool record(const HistoryRecord& question);
    // The profile's questions, oldest first, at one level or at all. An empty list when no
    // history exists yet; nothing when the file cannot be read. Rows another program left
    // unreadable (an unknown outcome, a bad time) are passed over.
    std::optional<std::vector<HistoryRecord>> rowsFor(int profile,
                                                      std::optional<int> level = std::nullopt);
    // Deletes the profile's questions; true also when it had none.
    bool clearProfile(int profile);

    // The file the next operation uses: history.db in the progress store's folder.
    static QString filePath();
};
