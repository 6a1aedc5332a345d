#pragma once

#include "core/bank/BankKeyDerivation.h"
#include "core/bank/QuestionValues.h"
#include "core/state/ChallengeState.h"

#include <QByteArray>
#include <QString>

enum class BankLoadResult { Ok, OpenFailed, DatabaseError };

// The message the window shows for a failed load: "无法打开数据库!" or "数据库错误！".
QString bankFailureMessage(BankLoadResult result);

// Appends the bank's distinct rows, in stored order, to the level lists by their level code
// "0", "1" or "2"; rows with any other code are skipped. The file is opened read-only: a
// missing file is OpenFailed and nothing is created. A table that cannot be read (no table
// data24, a key that does not fit, a damaged page) is DatabaseError, with the lists cleared.
BankLoadResult loadPuzzleBank(LevelLists& levelList,
                              const QString& path = QStringLiteral("game24.db"),
                              const QByteArray& key = kDefaultBankKey);

// Whether loaded lists can be dealt: each level holds exactly as many questions as its progress
// text has marks (598, 479, 285), and every question's four cards are between 1 and 13.
bool isPlayableBank(const LevelLists& levelList);
