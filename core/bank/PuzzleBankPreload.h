#pragma once

#include "core/bank/PuzzleBank.h"

#include <thread>

// The bank read on a thread of its own from construction on, so that opening it (most of it
// the passphrase's key derivation) overlaps with what the caller does meanwhile.
class PuzzleBankPreload {
public:
    explicit PuzzleBankPreload(const QString& path, const QByteArray& key);
    // Waits for the read when nobody took it.
    ~PuzzleBankPreload();
    PuzzleBankPreload(const PuzzleBankPreload&) = delete;
    PuzzleBankPreload& operator=(const PuzzleBankPreload&) = delete;

    // Waits for the read and puts the lists it read in place of levelList's: what
    // loadPuzzleBank gives into empty lists. The result of the read; the lists are handed
    // over once.
    BankLoadResult take(LevelLists& levelList);

private:
    LevelLists m_lists;
    BankLoadResult m_result = BankLoadResult::OpenFailed;
    std::thread m_reader;
};
