#include "platform/SoundModule.h"

#include "platform/SoundModuleInterface.h"

#include <QCoreApplication>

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
    if (m_preload.joinable()) m_preload.join();
    m_commands.reset();
}

void SoundModule::preload() {
    if (m_preload.joinable() || m_loadDone) return;
    m_preload = std::thread([this] {
        load();
        // The module's root object belongs to the thread that made it, which ends here.
        if (QObject* root = m_module.instance(); root && QCoreApplication::instance())
            root->moveToThread(QCoreApplication::instance()->thread());
    });
}

void SoundModule::send(const QString& command) {
    if (m_preload.joinable()) m_preload.join();
    // Nothing can be open before the module is, so a close needs no module.
    if (!m_commands && isClose(command)) return;
    if (load()) m_commands->send(command);
}

bool SoundModule::load() {
    if (m_commands) return true;
    if (auto* const module = m_module.as<SoundModuleInterface>())
        m_commands = module->createMediaCommands(m_dataDirectory);
    m_loadDone = true;
    return m_commands != nullptr;
}
