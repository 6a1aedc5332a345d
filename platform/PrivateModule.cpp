#include "platform/PrivateModule.h"

#include "platform/DataDirectory.h"

#include <QJsonObject>
#include <QPluginLoader>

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

PrivateModule::PrivateModule(QStringList candidates, const char* interfaceId)
    : m_candidates(std::move(candidates)), m_interfaceId(QString::fromLatin1(interfaceId)) {}

QObject* PrivateModule::instance() {
    if (m_instance || m_tried) return m_instance;
    m_tried = true;
    for (const QString& path : std::as_const(m_candidates)) {
        // The file name is set only when a library of that name exists; its metadata is read
        // without loading it, so a module of another interface never runs any of its code.
        QPluginLoader loader(path);
        if (loader.fileName().isEmpty()) continue;
        if (loader.metaData().value(QLatin1String("IID")).toString() != m_interfaceId) continue;
        // The loader refuses a module built against an incompatible Qt here.
        QObject* root = loader.instance();
        if (root && root->qt_metacast(m_interfaceId.toLatin1().constData())) {
            m_instance = root;
            return m_instance;
        }
        loader.unload();
    }
    return nullptr;
}
