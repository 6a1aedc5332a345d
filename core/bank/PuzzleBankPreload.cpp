#include "core/bank/PuzzleBankPreload.h"

#include <QFile>

#include <cstdio>
#include <utility>

namespace {

// The window says only "数据库错误！". A passphrase other than the shipped one can only come
// from the setting, the likely cause, which the player is told where to find.
void namePassphraseSetting(BankLoadResult result, const QString& path, const QByteArray& key) {
    if (result != BankLoadResult::DatabaseError || key == QByteArray(kDefaultBankKey)) return;
    std::fprintf(stderr,
                 "zorbanix: the bank %s cannot be read with the passphrase of the setting "
                 "\"bank/key\" in the game's settings file Zorbanix.ini; without that setting "
                 "the game uses the passphrase it ships with\n",
                 QFile::encodeName(path).constData());
    std::fflush(stderr);
}

}  // namespace

PuzzleBankPreload::PuzzleBankPreload(const QString& path, const QByteArray& key)
    : m_reader([this, path, key] {
          m_result = loadPuzzleBank(m_lists, path, key);
          namePassphraseSetting(m_result, path, key);
      }) {}

PuzzleBankPreload::~PuzzleBankPreload() {
    if (m_reader.joinable()) m_reader.join();
}

BankLoadResult PuzzleBankPreload::take(LevelLists& levelList) {
    if (m_reader.joinable()) m_reader.join();
    levelList = std::move(m_lists);
    m_lists = LevelLists{};
    return m_result;
}
