#include "platform/DataDirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// An installed tree: work/ is the working directory, prefix/bin/ holds the program and
// prefix/share/zorbanix/ the installed data.
class Tree {
public:
    QString folder(const char* relative) const {
        const QString path = QDir(m_root.path()).filePath(QString::fromLatin1(relative));
        QDir().mkpath(path);
        return QDir(path).absolutePath();
    }
    void putBank(const char* relative) const {
        QFile bank(QDir(folder(relative)).filePath(QStringLiteral("game24.db")));
        ASSERT_TRUE(bank.open(QIODevice::WriteOnly));
    }
    QString chosen() const {
        return findDataDirectory(folder("work"), folder("prefix/bin"),
                                 QStringLiteral("../share/zorbanix"));
    }

private:
    QTemporaryDir m_root;
};

}  // namespace

// The working directory wins, then the program's folder, then the installed data; with no
// bank anywhere the working directory stays, so the load reports the missing bank.
TEST(DataDirectory, takesTheFirstFolderThatHoldsTheBank) {
    const struct {
        std::vector<const char*> banks;
        const char* expected;
    } cases[] = {
        {{"work", "prefix/bin", "prefix/share/zorbanix"}, "work"},
        {{"prefix/bin", "prefix/share/zorbanix"}, "prefix/bin"},
        {{"prefix/share/zorbanix"}, "prefix/share/zorbanix"},
        {{"work", "prefix/share/zorbanix"}, "work"},
        {{}, "work"},
    };
    for (const auto& c : cases) {
        const Tree tree;
        for (const char* where : c.banks) tree.putBank(where);
        EXPECT_EQ(tree.chosen(), tree.folder(c.expected)) << c.expected;
    }
}

// A folder named game24.db is not a bank.
TEST(DataDirectory, passesOverAFolderNamedLikeTheBank) {
    const Tree tree;
    tree.folder("prefix/bin/game24.db");
    tree.putBank("prefix/share/zorbanix");
    EXPECT_EQ(tree.chosen(), tree.folder("prefix/share/zorbanix"));
}

// Data files resolve against the folder they are asked in.
TEST(DataDirectory, dataFilesLieInTheGivenFolder) {
    const QTemporaryDir dir;
    EXPECT_EQ(QDir::cleanPath(dataFilePath(dir.path(), QStringLiteral("rotate.png"))),
              QDir(dir.path()).filePath(QStringLiteral("rotate.png")));
}

// The program's folder as the application object gives it, found without one.
TEST(DataDirectory, programDirectoryIsTheApplicationsFolder) {
    EXPECT_EQ(programDirectory(), QCoreApplication::applicationDirPath());
    EXPECT_TRUE(QFileInfo::exists(
        QDir(programDirectory()).filePath(QStringLiteral("platform_DataDirectoryTest"))));
}
