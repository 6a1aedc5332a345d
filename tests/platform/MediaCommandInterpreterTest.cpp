#include "platform/MediaCommands.h"
#include "platform/SoundModule.h"
#include "platform/sound/MediaCommandInterpreter.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// A short silent WAV file, a sound any back end can open.
void writeSilence(const QString& path) {
    const quint32 samples = 800;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (quint32 i = 0; i < samples; ++i) out << qint16(0);
}

// Sound files in a temporary working directory, as the game keeps them beside the program.
class MediaCommandStrings : public ::testing::Test {
protected:
    MediaCommandStrings() : m_old(QDir::currentPath()) {
        for (const char* name : {"good.wav", "fail.wav", "two words.wav"})
            writeSilence(m_dir.filePath(QString::fromLatin1(name)));
        QDir::setCurrent(m_dir.path());
    }
    ~MediaCommandStrings() override { QDir::setCurrent(m_old); }

    QString fileUrlOf(const char* name) const {
        return QUrl::fromLocalFile(
                   QFileInfo(m_dir.filePath(QString::fromLatin1(name))).absoluteFilePath())
            .toString();
    }
    QString sourceOf(const QString& device) const {
        const QMediaPlayer* player = media.device(device);
        return player ? player->source().toString() : QString();
    }

    QTemporaryDir m_dir;
    QString m_old;
    MediaCommandInterpreter media;
};

}  // namespace

// A file opened by its bare name is the device of that name, found in the working directory;
// device names ignore case.
TEST_F(MediaCommandStrings, openByFileNameNamesTheDeviceAfterTheFile) {
    media.send(QStringLiteral("open good.wav"));
    EXPECT_EQ(sourceOf(QStringLiteral("good.wav")), fileUrlOf("good.wav"));
    EXPECT_EQ(sourceOf(QStringLiteral("GOOD.WAV")), fileUrlOf("good.wav"));
}

// An alias names the device instead of the file; quotes allow blanks in a file name.
TEST_F(MediaCommandStrings, aliasNamesTheDevice) {
    media.send(QStringLiteral("open \"two words.wav\" alias start"));
    EXPECT_EQ(sourceOf(QStringLiteral("start")), fileUrlOf("two words.wav"));
    EXPECT_EQ(media.device(QStringLiteral("two words.wav")), nullptr);
}

// Commands that cannot be carried out change nothing and report nothing.
TEST_F(MediaCommandStrings, impossibleCommandsDoNothing) {
    media.send(QStringLiteral("open missing.wav"));
    EXPECT_EQ(media.device(QStringLiteral("missing.wav")), nullptr);

    media.send(QStringLiteral("open good.wav alias start"));
    media.send(QStringLiteral("open fail.wav alias start"));
    EXPECT_EQ(sourceOf(QStringLiteral("start")), fileUrlOf("good.wav"));

    for (const char* command : {"play nobody", "close nobody", "", "open", "jump start",
                                "play start sideways", "open good.wav as start"})
        media.send(QString::fromLatin1(command));
    EXPECT_EQ(sourceOf(QStringLiteral("start")), fileUrlOf("good.wav"));
}

// "play A repeat" loops; a plain "play A" plays once, even after a repeat.
TEST_F(MediaCommandStrings, repeatLoopsAndPlainPlayPlaysOnce) {
    media.send(QStringLiteral("open good.wav alias start"));
    media.send(QStringLiteral("play start repeat"));
    ASSERT_NE(media.device(QStringLiteral("start")), nullptr);
    EXPECT_EQ(media.device(QStringLiteral("start"))->loops(), QMediaPlayer::Infinite);
    media.send(QStringLiteral("play start"));
    EXPECT_EQ(media.device(QStringLiteral("start"))->loops(), 1);
}

// Closing forgets the device, so the same name can be opened again from the start.
TEST_F(MediaCommandStrings, closeForgetsTheDevice) {
    media.send(QStringLiteral("open good.wav"));
    media.send(QStringLiteral("play good.wav"));
    media.send(QStringLiteral("close good.wav"));
    EXPECT_EQ(media.device(QStringLiteral("good.wav")), nullptr);
    media.send(QStringLiteral("open good.wav"));
    EXPECT_NE(media.device(QStringLiteral("good.wav")), nullptr);

    media.send(QStringLiteral("open fail.wav"));
    media.send(QStringLiteral("close all"));
    EXPECT_EQ(media.device(QStringLiteral("good.wav")), nullptr);
    EXPECT_EQ(media.device(QStringLiteral("fail.wav")), nullptr);
}

// An answer sound is closed and opened again at every answer: it keeps its one player, which
// starts again from the beginning, while the music's player goes when the music is closed.
TEST_F(MediaCommandStrings, soundsKeepTheirPlayerAndMusicGivesItBack) {
    media.send(QStringLiteral("open good.wav"));
    const QPointer<const QMediaPlayer> sound = media.device(QStringLiteral("good.wav"));
    for (int answer = 0; answer < 3; ++answer) {
        for (const char* command : {"close good.wav", "open good.wav", "play good.wav"})
            media.send(QString::fromLatin1(command));
        ASSERT_FALSE(sound.isNull());
        EXPECT_EQ(media.device(QStringLiteral("good.wav")), sound.data());
        EXPECT_EQ(sound->loops(), 1);
    }

    media.send(QStringLiteral("open fail.wav alias start"));
    media.send(QStringLiteral("play start repeat"));
    const QPointer<const QMediaPlayer> music = media.device(QStringLiteral("start"));
    EXPECT_EQ(media.playerCount(), 2);
    media.send(QStringLiteral("close start"));
    EXPECT_TRUE(music.isNull());
    EXPECT_EQ(media.playerCount(), 1);

    // The same file under another name is the same sound, with the same player.
    media.send(QStringLiteral("close good.wav"));
    EXPECT_FALSE(sound.isNull());
    media.send(QStringLiteral("open good.wav alias again"));
    EXPECT_EQ(media.device(QStringLiteral("again")), sound.data());
    EXPECT_EQ(sourceOf(QStringLiteral("again")), fileUrlOf("good.wav"));
}

// The game's sound module loads on the first command that can make a sound, not on a close,
// and opens the sound files in the data folder it was given.
TEST_F(MediaCommandStrings, soundModuleLoadsOnTheFirstSound) {
    QDir::setCurrent(m_old);
    SoundModule game(m_dir.path());
    SoundModule* module = &game;

    module->send(QStringLiteral("close start"));
    EXPECT_EQ(module->loaded(), nullptr);
    module->send(QStringLiteral("open good.wav alias start"));
    auto* loaded = dynamic_cast<MediaCommandInterpreter*>(module->loaded());
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(loaded->device(QStringLiteral("start")), nullptr);
    module->send(QStringLiteral("close start"));
    EXPECT_EQ(loaded->device(QStringLiteral("start")), nullptr);
}

// Without its module the game is silent, as with sound files that cannot play.
TEST_F(MediaCommandStrings, missingModuleLeavesTheGameSilent) {
    SoundModule module(m_dir.filePath(QStringLiteral("no_such_module")), m_dir.path());
    module.send(QStringLiteral("open good.wav"));
    module.send(QStringLiteral("play good.wav"));
    EXPECT_EQ(module.loaded(), nullptr);
}
