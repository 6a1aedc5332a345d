#include "platform/sound/SdlMixerOutput.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

QString gameFile(const char* name) {
    return qEnvironmentVariable("ZORBANIX_SOURCE_DIR") + QStringLiteral("/data/") +
           QString::fromLatin1(name);
}

// 16-bit stereo frames, as the output asks the device for.
constexpr qsizetype kFrameBytes = 4;

int peakOf(const QByteArray& samples) {
    int peak = 0;
    for (qsizetype i = 0; i + 1 < samples.size(); i += 2) {
        std::int16_t sample;
        std::memcpy(&sample, samples.constData() + i, 2);
        peak = std::max(peak, std::abs(int(sample)));
    }
    return peak;
}

// SDL writes what it plays into a file (its "disk" driver) instead of a sound card, in real
// time; the tests read the file back.
class SdlMixerOutputTest : public ::testing::Test {
protected:
    SdlMixerOutputTest() {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(m_played));
    }
    ~SdlMixerOutputTest() override {
        qunsetenv("SDL_AUDIODRIVER");
        qunsetenv("SDL_DISKAUDIOFILE");
    }

    QByteArray played() const {
        QFile file(m_played);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Waits while the sound plays; only bounds a hang.
    static bool endsWithin(const SdlMixerOutput& output, int id, int milliseconds) {
        const QDeadlineTimer deadline(milliseconds);
        while (output.isPlaying(id) && !deadline.hasExpired()) QThread::msleep(10);
        return !output.isPlaying(id);
    }

    QTemporaryDir m_dir;
    QString m_played = m_dir.filePath(QStringLiteral("played.raw"));
};

}  // namespace

// An answer sound reaches the device, is heard (not silence) and ends by itself.
TEST_F(SdlMixerOutputTest, answerSoundIsPlayedOnceAndEnds) {
    SdlMixerOutput output;
    const int id = output.start(gameFile("good.mp3"), false);
    EXPECT_TRUE(output.isPlaying(id));
    output.finishRequests();
    EXPECT_TRUE(output.isDeviceOpen());
    EXPECT_TRUE(endsWithin(output, id, 10000));
    const QByteArray samples = played();
    // good.mp3 lasts about 0.68 s at 44.1 kHz.
    EXPECT_GT(samples.size(), 44100 * kFrameBytes / 2);
    EXPECT_GT(peakOf(samples), 1000);
}

// The music goes on past its end until it is told to play once more or stopped; answer sounds
// play over it. Told to stop repeating, it ends at its next end.
TEST_F(SdlMixerOutputTest, musicRepeatsUntilStopped) {
    SdlMixerOutput output;
    const int music = output.start(gameFile("fail.mp3"), true);
    const int answer = output.start(gameFile("good.mp3"), false);
    output.finishRequests();
    // fail.mp3 lasts about 0.73 s: after three times that it still plays, and so does the
    // second half of the file.
    QThread::msleep(2200);
    EXPECT_TRUE(output.isPlaying(music));
    EXPECT_FALSE(output.isPlaying(answer));
    const QByteArray samples = played();
    ASSERT_GT(samples.size(), 2 * 44100 * kFrameBytes);
    EXPECT_GT(peakOf(samples.mid(samples.size() / 2)), 1000);

    output.setRepeat(music, false);
    EXPECT_TRUE(endsWithin(output, music, 5000));

    const int again = output.start(gameFile("fail.mp3"), true);
    output.finishRequests();
    EXPECT_TRUE(output.isPlaying(again));
    output.stop(again);
    output.finishRequests();
    EXPECT_FALSE(output.isPlaying(again));
}

// Without a sound device the sound is dropped without a word; the next sound tries again and
// plays once there is a device.
TEST_F(SdlMixerOutputTest, withoutADeviceSoundsAreDroppedAndTheNextTriesAgain) {
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    SdlMixerOutput output;
    const int lost = output.start(gameFile("good.mp3"), false);
    const int lostMusic = output.start(gameFile("Eternity.mp3"), true);
    output.finishRequests();
    EXPECT_FALSE(output.isDeviceOpen());
    EXPECT_FALSE(output.isPlaying(lost));
    EXPECT_FALSE(output.isPlaying(lostMusic));

    qputenv("SDL_AUDIODRIVER", "disk");
    const int heard = output.start(gameFile("good.mp3"), false);
    output.finishRequests();
    EXPECT_TRUE(output.isDeviceOpen());
    EXPECT_TRUE(endsWithin(output, heard, 10000));
    EXPECT_GT(peakOf(played()), 1000);
}

// Files that hold no sound play nothing, as effect or as music, and leave the device open.
TEST_F(SdlMixerOutputTest, fileWithoutSoundPlaysNothing) {
    QFile text(m_dir.filePath(QStringLiteral("text.mp3")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray("not a sound at all\n").repeated(200));
    text.close();
    SdlMixerOutput output;
    for (const QString& path : {text.fileName(), m_dir.filePath(QStringLiteral("missing.mp3"))})
        for (const bool repeat : {false, true}) {
            const int id = output.start(path, repeat);
            output.finishRequests();
            EXPECT_FALSE(output.isPlaying(id)) << path.toStdString() << repeat;
        }
    EXPECT_TRUE(output.isDeviceOpen());
}

// The PulseAudio library is kept from starting a sound server while the output lives: it reads
// the user's own client configuration and then one that forbids starting a server. The
// caller's setting comes back afterwards.
TEST_F(SdlMixerOutputTest, pulseLibraryStartsNoServer) {
    QTemporaryDir home;
    const QByteArray callersHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral(".config/pulse/client.conf.d")));
    const QDir config(home.filePath(QStringLiteral(".config")));
    for (const char* name : {"pulse/client.conf", "pulse/client.conf.d/50-own.conf"}) {
        QFile file(config.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("autospawn = yes\n");
    }
    qunsetenv("PULSE_SERVER");
    qunsetenv("PULSE_CLIENTCONFIG");
    {
        SdlMixerOutput output;
        output.start(gameFile("good.mp3"), false);
        output.finishRequests();
        QFile used(qEnvironmentVariable("PULSE_CLIENTCONFIG"));
        ASSERT_TRUE(used.open(QIODevice::ReadOnly));
        const QByteArray text = used.readAll();
        const qsizetype own = text.indexOf(
            ".include " + QFile::encodeName(config.filePath(QStringLiteral("pulse/client.conf"))));
        const qsizetype dropIn = text.indexOf("client.conf.d/50-own.conf");
        const qsizetype off = text.indexOf("\nautospawn = no");
        EXPECT_GE(own, 0);
        EXPECT_GT(dropIn, own);
        EXPECT_GT(off, dropIn);
    }
    EXPECT_FALSE(qEnvironmentVariableIsSet("PULSE_CLIENTCONFIG"));
    qputenv("HOME", callersHome);
}
