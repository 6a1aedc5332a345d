#include "platform/DataDirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Where an installation puts the program and its data: the plain layout, and the games layout
// of the Debian package.
struct Layout {
    const char* program;
    const char* installed;
    const char* installedFromProgram;
};
constexpr Layout kPlain{"prefix/bin", "prefix/share/zorbanix", "../share/zorbanix"};
constexpr Layout kGames{"prefix/games", "prefix/share/games/zorbanix", "../share/games/zorbanix"};

// An installed tree: work/ is the working directory, the layout's program folder holds the
// program and its installed folder the data.
class Tree {
public:
    explicit Tree(const Layout& layout = kPlain) : m_layout(layout) {}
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
        return findDataDirectory(folder("work"), folder(m_layout.program),
                                 QString::fromLatin1(m_layout.installedFromProgram));
    }

private:
    QTemporaryDir m_root;
    Layout m_layout;
};

}  // namespace

// The working directory wins, then the program's folder, then the installed data; with no
// bank anywhere the working directory stays, so the load reports the missing bank.
TEST(DataDirectory, takesTheFirstFolderThatHoldsTheBank) {
    for (const Layout& layout : {kPlain, kGames}) {
        const char* program = layout.program;
        const char* installed = layout.installed;
        const struct {
            std::vector<const char*> banks;
            const char* expected;
        } cases[] = {
            {{"work", program, installed}, "work"},
            {{program, installed}, program},
            {{installed}, installed},
            {{"work", installed}, "work"},
            {{}, "work"},
        };
        for (const auto& c : cases) {
            const Tree tree(layout);
            for (const char* where : c.banks) tree.putBank(where);
            EXPECT_EQ(tree.chosen(), tree.folder(c.expected)) << program << ": " << c.expected;
        }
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
