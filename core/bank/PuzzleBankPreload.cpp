#include "core/bank/PuzzleBankPreload.h"

#include <utility>

PuzzleBankPreload::PuzzleBankPreload(const QString& path, const QByteArray& key)
    : m_reader([this, path, key] { m_result = loadPuzzleBank(m_lists, path, key); }) {}

PuzzleBankPreload::~PuzzleBankPreload() {
    if (m_reader.joinable()) m_reader.join();
}

BankLoadResult PuzzleBankPreload::take(LevelLists& levelList) {
    if (m_reader.joinable()) m_reader.join();
    levelList = std::move(m_lists);
    m_lists = LevelLists{};
    return m_result;
}
