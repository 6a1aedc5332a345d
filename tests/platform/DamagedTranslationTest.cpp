// The real game started in English beside a copy of its translation damaged in the ways a
// disk, a download or a hand damages a file: it never crashes and never waits, it speaks
// Chinese, and it says on standard error which file is wrong.

#include "support/GameProcess.h"
#include "support/TableDirectory.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace {

const QString kTranslation = QStringLiteral("zorbanix_en.qm");

QByteArray builtTranslation() {
    QFile file(QFileInfo(gamePath()).dir().filePath(kTranslation));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint32 bigEndian(const QByteArray& data, qsizetype at) {
    quint32 value = 0;
    for (qsizetype k = 0; k < 4; ++k) value = value << 8 | static_cast<unsigned char>(data[at + k]);
    return value;
}

// Every entry of the file's index of texts (the section with tag 0x42 after the 16 bytes of
// its magic number: pairs of a hash and an offset) pointing 10 bytes before its text.
QByteArray shiftedIndex(QByteArray data) {
    qsizetype at = 16;
    while (at + 5 <= data.size() && static_cast<unsigned char>(data[at]) != 0x42)
        at += 5 + bigEndian(data, at + 1);
    if (at + 5 > data.size()) return {};
    const qsizetype end = at + 5 + bigEndian(data, at + 1);
    for (qsizetype entry = at + 5; entry + 8 <= end; entry += 8) {
        const quint32 offset = bigEndian(data, entry + 4);
        const quint32 moved = offset >= 10 ? offset - 10 : 0;
        for (int k = 0; k < 4; ++k) data[entry + 4 + k] = static_cast<char>(moved >> (24 - 8 * k));
    }
    return data;
}

}  // namespace

TEST(DamagedTranslation, englishStartsBesideADamagedTranslationSpeakChineseAndSaySo) {
    const QByteArray built = builtTranslation();
    ASSERT_GT(built.size(), 1000);
    QFile sumFile(QFileInfo(gamePath()).dir().filePath(kTranslation + QStringLiteral(".sha256")));
    ASSERT_TRUE(sumFile.open(QIODevice::ReadOnly));
    const QByteArray sum = sumFile.readAll();

    struct Case {
        const char* what;
        // Puts the translation (and its sum) into the folder; false when it could not.
        std::function<bool(const QString& qm)> make;
        bool damaged;
    };
    const auto write = [](const QString& path, const QByteArray& data) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
    };
    const auto withSum = [&](const QByteArray& data) {
        return [&write, &sum, data](const QString& qm) {
            return write(qm, data) && write(qm + QStringLiteral(".sha256"), sum);
        };
    };
    QByteArray oneByte = built;
    oneByte[oneByte.size() / 2] = static_cast<char>(oneByte[oneByte.size() / 2] ^ 0x01);
    const Case cases[] = {
        {"the translation as built", withSum(built), false},
        {"every offset of its index moved back", withSum(shiftedIndex(built)), true},
        {"one bit of a text changed", withSum(oneByte), true},
        {"cut to half", withSum(built.left(built.size() / 2)), true},
        {"empty", withSum(QByteArray()), true},
        {"without its sum", [&](const QString& qm) { return write(qm, built); }, true},
        {"a named pipe",
         [&](const QString& qm) {
             return ::mkfifo(QFile::encodeName(qm).constData(), 0600) == 0 &&
                    write(qm + QStringLiteral(".sha256"), sum);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TableDirectory folder;
        const QString qm = folder.filePath(kTranslation);
        ASSERT_TRUE(c.make(qm));
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ZORBANIX_MESSAGES_TO_STDERR"), QStringLiteral("1"));
        env.insert(QStringLiteral("ZORBANIX_CHECK_START"), QStringLiteral("1"));
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        QProcess game;
        game.setProcessEnvironment(env);
        game.setWorkingDirectory(folder.path());
        const GameRun run = runToEnd(game, {}, 30000);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        if (c.damaged) {
            EXPECT_TRUE(run.err.contains(qm)) << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(QLatin1String("speaks Chinese"))) << run.err.toStdString();
        } else {
            EXPECT_FALSE(run.err.contains(kTranslation)) << run.err.toStdString();
        }
    }
}
