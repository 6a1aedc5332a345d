#include "platform/MediaSounds.h"
#include "support/RecordingMediaCommands.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Each sound closes what is left of its last play before it opens and plays again; the music
// loops under the alias "start" until it is closed.
TEST(MediaSounds, sendsTheCommandStringsOfEachEvent) {
    RecordingMediaCommands media;
    MediaSounds sounds(media);

    sounds.play(GameSound::AnswerRight);
    EXPECT_EQ(media.commands,
              (QStringList{QStringLiteral("close good.mp3"), QStringLiteral("open good.mp3"),
                           QStringLiteral("play good.mp3")}));
    media.commands.clear();
    sounds.play(GameSound::AnswerWrong);
    EXPECT_EQ(media.commands,
              (QStringList{QStringLiteral("close fail.mp3"), QStringLiteral("open fail.mp3"),
                           QStringLiteral("play fail.mp3")}));
    media.commands.clear();
    sounds.setMusic(true);
    EXPECT_EQ(media.commands, (QStringList{QStringLiteral("open Eternity.mp3 alias start"),
                                           QStringLiteral("play start repeat")}));
    media.commands.clear();
    sounds.setMusic(false);
    EXPECT_EQ(media.commands, QStringList{QStringLiteral("close start")});
}

}  // namespace
