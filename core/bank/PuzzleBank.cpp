#include "core/bank/PuzzleBank.h"

#include "core/bank/BankKeyDerivation.h"
#include "core/sqlite/SqliteConnection.h"

#include <QCoreApplication>

namespace {

constexpr int kReservedPerLevel = 500;
// No bank can hold more rows than every four-card hand once per level; a table or view
// beyond that is not the game's bank, and reading it on would only stall the start.
constexpr int kMostRows = 3 * 1820;
constexpr char kSelectAll[] = "select distinct * from data24;";
constexpr const char* kLevelCodes[kLevelCount] = {"0", "1", "2"};
// The bank's two columns: the question text and the level code.
constexpr int kBankColumns = 2;
// The work SQLite may do for the whole read. Reading the real bank takes a small part of it;
// a file built to make the query run on (a view over endless rows, a sort or a DISTINCT over
// a huge table) is given up on instead of stalling the start.
constexpr long long kWorkBudget = 50'000'000;

// Index of the level whose code the text is, or -1.
int levelOfCode(const std::optional<std::string>& code) {
    if (!code) return -1;
    for (int level = 0; level < kLevelCount; ++level)
        if (*code == kLevelCodes[level]) return level;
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

    SqliteConnection db(path, SqliteConnection::Access::ReadOnly);
    if (!db.isOpen()) return BankLoadResult::OpenFailed;
    const QByteArray rawKey = rawBankKey(path, key);
    db.setKey(rawKey.isEmpty() ? key : rawKey);
    db.limitWork(kWorkBudget);

    // Only a real table of the bank's layout is read: a view could compute rows without end.
    if (db.tableColumnCount(QStringLiteral("data24")) != kBankColumns)
        return BankLoadResult::DatabaseError;
    SqliteStatement select = db.prepare(kSelectAll);
    int rows = 0;
    bool more = false;
    while ((more = select.next()) && ++rows <= kMostRows) {
        const int level = levelOfCode(select.narrowText(1));
        if (level < 0) continue;
        levelList[static_cast<std::size_t>(level)].push_back(select.narrowText(0).value_or(""));
    }

    // A read that breaks off would leave lists shorter than the saved progress expects.
    if (more || select.failed()) {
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
