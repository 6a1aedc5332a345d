#include "platform/MediaCommands.h"
#include "platform/PrivateModule.h"
#include "platform/SoundModule.h"
#include "platform/sound/MediaCommandInterpreter.h"
#include "platform/sound/SoundOutput.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>
#include <vector>

namespace {

// A short silent WAV file: a file that exists but holds no MP3 sound.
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

// Stands in for the sound device, which a test cannot listen to: it keeps what it is given to
// play and lets the test end a sound as the speaker would.
class RecordingOutput : public SoundOutput {
public:
    struct Record {
        QString path;
        bool repeat = false;
        bool ended = false;
    };

    int start(const QString& path, bool repeat) override {
        tracks[++lastId] = Record{path, repeat};
        return lastId;
    }
    bool isPlaying(int id) const override {
        const auto it = tracks.find(id);
        return it != tracks.end() && !it->second.ended;
    }
    void setRepeat(int id, bool repeat) override { tracks.at(id).repeat = repeat; }
    void stop(int id) override {
        stopped.push_back(id);
        tracks.erase(id);
    }

    std::map<int, Record> tracks;
    std::vector<int> stopped;
    int lastId = 0;
};

// Sound files in a temporary working directory, as the game keeps them beside the program.
class MediaCommandStrings : public ::testing::Test {
protected:
    MediaCommandStrings() : m_old(QDir::currentPath()) {
        for (const char* name : {"good.wav", "fail.wav", "two words.wav"})
            writeSilence(m_dir.filePath(QString::fromLatin1(name)));
        for (const char* name : {"good.mp3", "fail.mp3"})
            QFile::copy(qEnvironmentVariable("ZORBANIX_SOURCE_DIR") + QStringLiteral("/data/") +
                            QString::fromLatin1(name),
                        m_dir.filePath(QString::fromLatin1(name)));
        QDir::setCurrent(m_dir.path());
    }
    ~MediaCommandStrings() override { QDir::setCurrent(m_old); }

    void send(std::initializer_list<const char*> commands) {
        for (const char* command : commands) media.send(QString::fromLatin1(command));
    }
    QString pathOf(const char* name) const {
        return QFileInfo(m_dir.filePath(QString::fromLatin1(name))).absoluteFilePath();
    }
    QString fileOf(const char* device) const {
        const MediaCommandInterpreter::Device* d = media.device(QString::fromLatin1(device));
        return d ? d->file : QString();
    }
    // What the output plays for that device, or nullptr.
    const RecordingOutput::Record* trackOf(const char* device) const {
        const MediaCommandInterpreter::Device* d = media.device(QString::fromLatin1(device));
        if (!d) return nullptr;
        const auto it = output->tracks.find(d->track);
        return it == output->tracks.end() ? nullptr : &it->second;
    }

    QTemporaryDir m_dir;
    QString m_old;
    RecordingOutput* output = new RecordingOutput;
    MediaCommandInterpreter media{QString(), std::unique_ptr<SoundOutput>(output)};
};

}  // namespace

// A file opened by its bare name is the device of that name, found in the working directory;
// device names ignore case.
TEST_F(MediaCommandStrings, openByFileNameNamesTheDeviceAfterTheFile) {
    send({"open good.wav"});
    EXPECT_EQ(fileOf("good.wav"), pathOf("good.wav"));
    EXPECT_EQ(fileOf("GOOD.WAV"), pathOf("good.wav"));
}

// An alias names the device instead of the file; quotes allow blanks in a file name.
TEST_F(MediaCommandStrings, aliasNamesTheDevice) {
    send({"open \"two words.wav\" alias start"});
    EXPECT_EQ(fileOf("start"), pathOf("two words.wav"));
    EXPECT_EQ(media.device(QStringLiteral("two words.wav")), nullptr);
}

// Commands that cannot be carried out change nothing and report nothing.
TEST_F(MediaCommandStrings, impossibleCommandsDoNothing) {
    send({"open missing.wav"});
    EXPECT_EQ(media.device(QStringLiteral("missing.wav")), nullptr);

    send({"open good.mp3 alias start", "open fail.mp3 alias start"});
    EXPECT_EQ(fileOf("start"), pathOf("good.mp3"));

    send({"play nobody", "close nobody", "", "open", "jump start", "play start sideways",
          "open good.mp3 as start"});
    EXPECT_EQ(fileOf("start"), pathOf("good.mp3"));
    EXPECT_FALSE(media.device(QStringLiteral("start"))->played);
    EXPECT_TRUE(output->tracks.empty());
}

// Opening holds nothing for the sound; playing hands the output the device's file, to play
// once.
TEST_F(MediaCommandStrings, playHandsTheOutputTheFile) {
    send({"open good.mp3", "open \"two words.wav\" alias words"});
    EXPECT_TRUE(output->tracks.empty());
    send({"play good.mp3", "play words"});
    ASSERT_EQ(output->tracks.size(), 2u);
    const RecordingOutput::Record* track = trackOf("good.mp3");
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->path, pathOf("good.mp3"));
    EXPECT_FALSE(track->repeat);
    ASSERT_NE(trackOf("words"), nullptr);
    EXPECT_EQ(trackOf("words")->path, pathOf("two words.wav"));
    EXPECT_TRUE(media.isPlaying(QStringLiteral("good.mp3")));
    EXPECT_TRUE(media.device(QStringLiteral("good.mp3"))->played);
}

// "play A repeat" loops; a plain "play A" on the playing device ends it at its next end
// without starting it again, even after a repeat.
TEST_F(MediaCommandStrings, repeatLoopsAndPlainPlayPlaysOnce) {
    send({"open good.mp3 alias start", "play start repeat"});
    const RecordingOutput::Record* music = trackOf("start");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->repeat);
    EXPECT_TRUE(media.device(QStringLiteral("start"))->repeat);

    send({"play start"});
    EXPECT_EQ(trackOf("start"), music);
    EXPECT_FALSE(music->repeat);
    EXPECT_FALSE(media.device(QStringLiteral("start"))->repeat);
    send({"play start repeat"});
    EXPECT_EQ(trackOf("start"), music);
    EXPECT_TRUE(music->repeat);
    EXPECT_EQ(output->tracks.size(), 1u);
}

// A device whose sound has ended plays again from the beginning with a new track.
TEST_F(MediaCommandStrings, playAfterTheEndStartsAgain) {
    send({"open good.mp3", "play good.mp3"});
    const int first = media.device(QStringLiteral("good.mp3"))->track;
    output->tracks.at(first).ended = true;
    EXPECT_FALSE(media.isPlaying(QStringLiteral("good.mp3")));

    send({"play good.mp3"});
    EXPECT_EQ(output->stopped, std::vector<int>{first});
    EXPECT_NE(media.device(QStringLiteral("good.mp3"))->track, first);
    EXPECT_TRUE(media.isPlaying(QStringLiteral("good.mp3")));
}

// Closing stops the device's track and gives it back, and forgets the device, so the same
// name can be opened again from the start; "close all" does so for every device.
TEST_F(MediaCommandStrings, closeStopsAndForgetsTheDevice) {
    send({"open good.mp3", "play good.mp3", "close good.mp3"});
    EXPECT_EQ(media.device(QStringLiteral("good.mp3")), nullptr);
    EXPECT_TRUE(output->tracks.empty());
    EXPECT_EQ(output->stopped.size(), 1u);
    send({"open good.mp3"});
    EXPECT_NE(media.device(QStringLiteral("good.mp3")), nullptr);

    send({"play good.mp3", "open fail.mp3 alias start", "play start repeat", "open good.wav",
          "close all"});
    EXPECT_EQ(media.device(QStringLiteral("good.mp3")), nullptr);
    EXPECT_EQ(media.device(QStringLiteral("start")), nullptr);
    EXPECT_EQ(media.device(QStringLiteral("good.wav")), nullptr);
    EXPECT_TRUE(output->tracks.empty());
    EXPECT_EQ(output->stopped.size(), 3u);
}

// An answer closes, opens and plays its sound: each answer starts it again from the beginning
// and the last one's track is given back, while the other answer sound and the music play on.
TEST_F(MediaCommandStrings, answerSoundsStartAgainAndHoldOneTrackEach) {
    send({"open fail.mp3 alias start", "play start repeat"});
    const RecordingOutput::Record* music = trackOf("start");
    send({"close fail.mp3", "open fail.mp3", "play fail.mp3"});
    int last = 0;
    for (int answer = 0; answer < 3; ++answer) {
        send({"close good.mp3", "open good.mp3", "play good.mp3"});
        const int track = media.device(QStringLiteral("good.mp3"))->track;
        EXPECT_NE(track, last);
        if (last != 0) {
            EXPECT_EQ(output->stopped.back(), last);
        }
        last = track;
        EXPECT_EQ(output->tracks.size(), 3u);
    }
    EXPECT_EQ(trackOf("start"), music);
    EXPECT_TRUE(media.isPlaying(QStringLiteral("fail.mp3")));

    // Music off gives its track back at once.
    send({"close start"});
    EXPECT_EQ(output->tracks.size(), 2u);
    EXPECT_EQ(trackOf("start"), nullptr);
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

// Preloaded, the module loads on a thread of its own: the calling (interface) thread never
// loads it, and its first sound finds it loaded.
TEST_F(MediaCommandStrings, preloadLoadsTheModuleAwayFromTheCallingThread) {
    QDir::setCurrent(m_old);
    SoundModule module(m_dir.path());
    module.preload();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!module.isLoadDone() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(module.isLoadDone());
    auto* loaded = dynamic_cast<MediaCommandInterpreter*>(module.loaded());
    ASSERT_NE(loaded, nullptr);
    module.send(QStringLiteral("open good.wav alias start"));
    EXPECT_EQ(module.loaded(), loaded);
    EXPECT_NE(loaded->device(QStringLiteral("start")), nullptr);
}

// Without its module the game is silent, as with sound files that cannot play; so it is with
// a module of another interface (the statistics window's), which is not even loaded.
TEST_F(MediaCommandStrings, missingOrWrongModuleLeavesTheGameSilent) {
    const QString statistics =
        PrivateModule::candidatesFor(QStringLiteral("zorbanix_statistics"))[1];
    for (const QString& path : {m_dir.filePath(QStringLiteral("no_such_module")), statistics}) {
        SoundModule module(path, m_dir.path());
        module.send(QStringLiteral("open good.wav"));
        module.send(QStringLiteral("play good.wav"));
        EXPECT_EQ(module.loaded(), nullptr);
    }
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_FALSE(maps.readAll().contains("libzorbanix_statistics"));
}
