#include "core/bank/PuzzleBank.h"

#include "core/bank/BankKeyDerivation.h"

#include <QCoreApplication>

#include <sqlite3.h>

#include <cstring>

namespace {

constexpr int kReservedPerLevel = 500;
// No bank can hold more rows than every four-card hand once per level; a table or view
// beyond that is not the game's bank, and reading it on would only stall the start.
constexpr int kMostRows = 3 * 1820;
constexpr char kSelectAll[] = "select distinct * from data24;";
constexpr const char* kLevelCodes[kLevelCount] = {"0", "1", "2"};

// Index of the level whose code the text is, or -1.
int levelOfCode(const unsigned char* code) {
    if (code == nullptr) return -1;
    for (int level = 0; level < kLevelCount; ++level)
        if (std::strcmp(reinterpret_cast<const char*>(code), kLevelCodes[level]) == 0) return level;
    return -1;
}

}  // namespace

QString bankFailureMessage(BankLoadResult result) {
    switch (result) {
        case BankLoadResult::OpenFailed:
            return QCoreApplication::translate("PuzzleBank", "无法打开数据库!");
        case BankLoadResult::DatabaseError:
            return QCoreApplication::translate("PuzzleBank", "数据库错误！");
        case BankLoadResult::Ok:
            break;
    }
    return QString();
}

BankLoadResult loadPuzzleBank(LevelLists& levelList, const QString& path, const QByteArray& key) {
    for (auto& list : levelList) list.reserve(kReservedPerLevel);

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return BankLoadResult::OpenFailed;
    }
    const QByteArray rawKey = rawBankKey(path, key);
    const QByteArray& given = rawKey.isEmpty() ? key : rawKey;
    sqlite3_key(db, given.constData(), static_cast<int>(given.size()));
    // SQLCipher 4 reads the version-3 file format only when told; version 3 ignores this.
    sqlite3_exec(db, "PRAGMA cipher_compatibility = 3;", nullptr, nullptr, nullptr);

    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, kSelectAll, static_cast<int>(std::strlen(kSelectAll)), &statement,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return BankLoadResult::DatabaseError;
    }
    int step = SQLITE_ROW;
    int rows = 0;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW && ++rows <= kMostRows) {
        const int level = levelOfCode(sqlite3_column_text(statement, 1));
        if (level < 0) continue;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        levelList[static_cast<std::size_t>(level)].emplace_back(text ? text : "");
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);

    // A read that breaks off would leave lists shorter than the saved progress expects.
    if (step != SQLITE_DONE) {
        for (auto& list : levelList) list.clear();
        return BankLoadResult::DatabaseError;
    }
    return BankLoadResult::Ok;
}

bool isPlayableBank(const LevelLists& levelList) {
    for (int level = 0; level < kLevelCount; ++level) {
        const QuestionList& list = levelList[static_cast<std::size_t>(level)];
        // Saved progress marks the level's questions by position, one mark per question.
        if (std::ssize(list) != levelSize(level)) return false;
        for (const std::string& text : list)
            for (const int value : readQuestionValues(text, level))
                if (value < 1 || value > 13) return false;
    }
    return true;
}
