#pragma once

#include "core/bank/BankWriter.h"
#include "core/bank/PuzzleBank.h"
#include "support/FullSizeBank.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <vector>

// Makes a fresh temporary folder the working directory for the life of the object, as the
// folder beside the program where the game finds game24.db and rotate.png. With withBank, it
// holds a bank of the game's size under the shipped key whose levels start with kFirstRows.
class TableDirectory {
public:
    explicit TableDirectory(bool withBank = true) : m_old(QDir::currentPath()) {
        if (withBank)
            writeBankFile(m_dir.filePath(QStringLiteral("game24.db")),
                          fullSizeBankRows(firstRows()), QByteArray(kDefaultBankKey));
        QDir::setCurrent(m_dir.path());
    }
    ~TableDirectory() { QDir::setCurrent(m_old); }
    TableDirectory(const TableDirectory&) = delete;
    TableDirectory& operator=(const TableDirectory&) = delete;

    // The bank's first rows: the first two beginner questions, then the first intermediate
    // and the first advanced one.
    static std::vector<BankRow> firstRows() {
        return {{"123b3b8b8", "0"}, {"121b2b3b4", "0"}, {"124b6b8b8", "1"}, {"1231b5b5b5", "2"}};
    }

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_old;
};
