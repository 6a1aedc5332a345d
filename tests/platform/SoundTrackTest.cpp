#include "platform/sound/Mp3Decoder.h"
#include "platform/sound/SoundTrack.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

QString gameFile(const char* name) {
    return qEnvironmentVariable("ZORBANIX_SOURCE_DIR") + QStringLiteral("/data/") +
           QString::fromLatin1(name);
}

// Reads a track to its end in pieces of an odd size, which is no whole number of frames.
QByteArray readToEnd(SoundTrack& track) {
    QByteArray all;
    char piece[4099];
    for (;;) {
        const std::size_t got = track.read(piece, sizeof piece);
        all.append(piece, static_cast<qsizetype>(got));
        if (got < sizeof piece - sizeof piece % track.frameBytes()) return all;
    }
}

int peakOf(const QByteArray& samples) {
    int peak = 0;
    for (qsizetype i = 0; i + 1 < samples.size(); i += 2) {
        std::int16_t sample;
        std::memcpy(&sample, samples.constData() + i, 2);
        peak = std::max(peak, std::abs(int(sample)));
    }
    return peak;
}

struct GameSoundFile {
    const char* name;
    int rate;
    int channels;
    double seconds;
};

}  // namespace

// The game's own files decode whole, at their own rate, for about as long as they last
// (bit rate and size give the length), and they are not silent.
TEST(SoundTrack, decodesTheGameSoundFiles) {
    for (const GameSoundFile& file :
         {GameSoundFile{"good.mp3", 44100, 1, 8150 * 8 / 96000.0},
          GameSoundFile{"fail.mp3", 44100, 1, 8777 * 8 / 96000.0},
          GameSoundFile{"Eternity.mp3", 32000, 1, 240408 * 8 / 48000.0}}) {
        SCOPED_TRACE(file.name);
        SoundTrack track(gameFile(file.name));
        ASSERT_TRUE(track.isPlayable());
        EXPECT_EQ(track.sampleRate(), file.rate);
        EXPECT_EQ(track.channels(), file.channels);
        const QByteArray samples = readToEnd(track);
        ASSERT_EQ(samples.size() % track.frameBytes(), 0);
        const double seconds =
            double(samples.size()) / double(track.frameBytes()) / double(track.sampleRate());
        EXPECT_NEAR(seconds, file.seconds, file.seconds * 0.05);
        EXPECT_GT(peakOf(samples), 1000);
        // Once ended it stays ended.
        char more[64];
        EXPECT_EQ(track.read(more, sizeof more), 0u);
    }
}

// A repeating track starts again at its end with the same samples as the first time, and
// never runs dry; told to stop repeating, it ends at its next end.
TEST(SoundTrack, repeatingStartsAgainFromTheBeginning) {
    SoundTrack once(gameFile("good.mp3"));
    const QByteArray first = readToEnd(once);
    ASSERT_GT(first.size(), 10000);

    SoundTrack track(gameFile("good.mp3"), true);
    QByteArray played(first.size() * 2 + 10000, '\0');
    std::size_t filled = 0;
    while (filled < std::size_t(played.size())) {
        const std::size_t want = std::min<std::size_t>(4096, played.size() - filled);
        ASSERT_EQ(track.read(played.data() + filled, want), want);
        filled += want;
    }
    EXPECT_EQ(played.mid(0, first.size()), first);
    EXPECT_EQ(played.mid(first.size(), first.size()), first);
    EXPECT_EQ(played.mid(first.size() * 2, 10000), first.left(10000));

    track.setRepeat(false);
    EXPECT_EQ(readToEnd(track).size(), first.size() - 10000);
}

// Files that hold no MP3 sound give nothing to play, repeating or not.
TEST(SoundTrack, fileWithoutSoundHasNothingToPlay) {
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty.mp3"));
    const QString text = dir.filePath(QStringLiteral("text.mp3"));
    QFile(empty).open(QIODevice::WriteOnly);
    QFile textFile(text);
    ASSERT_TRUE(textFile.open(QIODevice::WriteOnly));
    textFile.write(QByteArray("not a sound at all\n").repeated(200));
    textFile.close();

    for (const QString& path : {dir.filePath(QStringLiteral("missing.mp3")), empty, text}) {
        SCOPED_TRACE(path.toStdString());
        for (const bool repeat : {false, true}) {
            SoundTrack track(path, repeat);
            EXPECT_FALSE(track.isPlayable());
            char buffer[256];
            EXPECT_EQ(track.read(buffer, sizeof buffer), 0u);
        }
    }
}

// The decoder can be opened on another file, and rewinding gives the first samples again.
TEST(Mp3Decoder, reopensAndRewinds) {
    Mp3Decoder decoder;
    ASSERT_TRUE(decoder.open(gameFile("Eternity.mp3")));
    EXPECT_EQ(decoder.sampleRate(), 32000);
    ASSERT_TRUE(decoder.open(gameFile("good.mp3")));
    EXPECT_EQ(decoder.sampleRate(), 44100);
    QByteArray start(8192, '\0'), again(8192, '\0');
    ASSERT_EQ(decoder.read(start.data(), start.size()), 8192u);
    char skip[4096];
    decoder.read(skip, sizeof skip);
    ASSERT_TRUE(decoder.rewind());
    ASSERT_EQ(decoder.read(again.data(), again.size()), 8192u);
    EXPECT_EQ(again, start);
    EXPECT_FALSE(decoder.open(gameFile("missing.mp3")));
    EXPECT_FALSE(decoder.isOpen());
    EXPECT_EQ(decoder.read(skip, sizeof skip), 0u);
}
