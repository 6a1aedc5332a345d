#include "platform/SoundModule.h"

#include <QCoreApplication>

namespace {

const char* const kModuleName = "zorbanix_sound";

bool isClose(const QString& command) {
    return command.trimmed().startsWith(QLatin1String("close"), Qt::CaseInsensitive);
}

}  // namespace

SoundModule::SoundModule(const QString& dataDirectory) : m_dataDirectory(dataDirectory) {
    const QString dir = QCoreApplication::applicationDirPath();
    m_candidates = {dir + QLatin1Char('/') + QLatin1String(kModuleName),
                    dir + QLatin1String("/../lib/") + QLatin1String(kModuleName)};
#ifdef ZORBANIX_MODULE_FROM_BINDIR
    // The installed game's private library folder, relative to the program's folder.
    m_candidates.append(dir + QLatin1Char('/') + QLatin1String(ZORBANIX_MODULE_FROM_BINDIR) +
                        QLatin1Char('/') + QLatin1String(kModuleName));
#endif
}

SoundModule::SoundModule(const QString& path, const QString& dataDirectory)
    : m_candidates{path}, m_dataDirectory(dataDirectory) {}

// The players go before the code that runs them; the library itself stays mapped, since the
// libraries it loaded may still hold threads and callbacks into it.
SoundModule::~SoundModule() {
    m_commands.reset();
}

void SoundModule::send(const QString& command) {
    // Nothing can be open before the module is, so a close needs no module.
    if (!m_commands && isClose(command)) return;
    if (load()) m_commands->send(command);
}

bool SoundModule::load() {
    if (m_commands) return true;
    if (m_tried) return false;
    m_tried = true;
    using Create = MediaCommands* (*)(const QString&);
    for (const QString& path : m_candidates) {
        m_library.setFileName(path);
        if (!m_library.load()) continue;
        if (auto create =
                reinterpret_cast<Create>(m_library.resolve("zorbanixCreateMediaCommands"))) {
            m_commands.reset(create(m_dataDirectory));
            return true;
        }
        m_library.unload();
    }
    return false;
}
