#include "platform/SoundModule.h"

#include "platform/SoundModuleInterface.h"

namespace {

bool isClose(const QString& command) {
    return command.trimmed().startsWith(QLatin1String("close"), Qt::CaseInsensitive);
}

}  // namespace

SoundModule::SoundModule(const QString& dataDirectory)
    : m_module(PrivateModule::candidatesFor(QStringLiteral("zorbanix_sound")),
               ZORBANIX_SOUND_INTERFACE),
      m_dataDirectory(dataDirectory) {}

SoundModule::SoundModule(const QString& path, const QString& dataDirectory)
    : m_module({path}, ZORBANIX_SOUND_INTERFACE), m_dataDirectory(dataDirectory) {}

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
    if (auto* const module = m_module.as<SoundModuleInterface>())
        m_commands = module->createMediaCommands(m_dataDirectory);
    return m_commands != nullptr;
}
