#include "platform/MediaSounds.h"

#include <QString>

void MediaSounds::play(GameSound sound) {
    // A sound still playing from the last answer is closed first, so it starts again.
    const QString file =
        sound == GameSound::AnswerRight ? QStringLiteral("good.mp3") : QStringLiteral("fail.mp3");
    for (const QString& verb :
         {QStringLiteral("close "), QStringLiteral("open "), QStringLiteral("play ")})
        m_commands.send(verb + file);
}

void MediaSounds::setMusic(bool on) {
    if (on) {
        m_commands.send(QStringLiteral("open Eternity.mp3 alias start"));
        m_commands.send(QStringLiteral("play start repeat"));
    } else {
        m_commands.send(QStringLiteral("close start"));
    }
}
