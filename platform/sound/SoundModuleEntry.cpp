// The one symbol the game looks up when it loads the sound module on its first sound.
#include "platform/sound/MediaCommandInterpreter.h"

extern "C" Q_DECL_EXPORT MediaCommands* zorbanixCreateMediaCommands(const QString& dataDirectory) {
    return new MediaCommandInterpreter(dataDirectory);
}
