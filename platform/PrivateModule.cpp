#include "platform/PrivateModule.h"

#include "platform/DataDirectory.h"

#include <utility>

QStringList PrivateModule::candidatesFor(const QString& baseName) {
    const QString dir = programDirectory();
    QStringList candidates{dir + QLatin1Char('/') + baseName,
                           dir + QLatin1String("/../lib/") + baseName};
#ifdef ZORBANIX_MODULE_FROM_BINDIR
    // The installed game's private library folder, relative to the program's folder.
    candidates.append(dir + QLatin1Char('/') + QLatin1String(ZORBANIX_MODULE_FROM_BINDIR) +
                      QLatin1Char('/') + baseName);
#endif
    return candidates;
}

PrivateModule::PrivateModule(QStringList candidates, const char* symbol)
    : m_candidates(std::move(candidates)), m_symbol(symbol) {}

QFunctionPointer PrivateModule::entry() {
    if (m_entry) return m_entry;
    if (m_tried) return nullptr;
    m_tried = true;
    for (const QString& path : std::as_const(m_candidates)) {
        m_library.setFileName(path);
        if (!m_library.load()) continue;
        if ((m_entry = m_library.resolve(m_symbol))) return m_entry;
        m_library.unload();
    }
    return nullptr;
}
