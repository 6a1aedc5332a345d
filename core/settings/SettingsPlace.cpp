#include "core/settings/SettingsPlace.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QVariantMap>

#include <cstdio>

namespace {

// The settings object's property that names its file's place, also when it stands in for a
// place that cannot be opened.
constexpr char kPlace[] = "zorbanixSettingsPlace";

QMutex mutex;
// Per settings file, the values that could not be saved in it.
QHash<QString, QVariantMap> unsaved;
QSet<QString> said;

// Says a problem on standard error, once per run.
void sayOnce(const QString& text) {
    if (said.contains(text)) return;
    said.insert(text);
    std::fprintf(stderr, "zorbanix: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

// Where QSettings keeps the file, found without opening it: beside the file of a made-up
// application of the same organisation, which does not exist.
QString settingsPath(const QString& organisation, const QString& application) {
    const QSettings beside(QSettings::IniFormat, QSettings::UserScope, organisation,
                           application + QStringLiteral(".place"));
    return QFileInfo(beside.fileName()).path() + QLatin1Char('/') + application +
           QStringLiteral(".ini");
}

}  // namespace

std::unique_ptr<QSettings> openSettingsFile(const QString& organisation,
                                            const QString& application) {
    const QMutexLocker lock(&mutex);
    const QString path = settingsPath(organisation, application);
    const QFileInfo place(path);
    std::unique_ptr<QSettings> settings;
    if (place.exists() && !place.isFile()) {
        sayOnce(QStringLiteral("the settings file %1 is %2, not a file: the game uses its default "
                               "settings and keeps changes only until it ends")
                    .arg(path, place.isDir() ? QStringLiteral("a folder")
                                             : QStringLiteral("a pipe, a socket or a device")));
        // A name below a file that is no folder: QSettings can neither read nor make it.
        settings = std::make_unique<QSettings>(
            QStringLiteral("/dev/null/") + application + QStringLiteral(".ini"),
            QSettings::IniFormat);
    } else {
        settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                               organisation, application);
        if (settings->status() == QSettings::AccessError)
            sayOnce(QStringLiteral("the settings file %1 cannot be read: the game uses its "
                                   "default settings")
                        .arg(path));
    }
    settings->setProperty(kPlace, path);
    const QVariantMap& held = unsaved[path];
    for (auto it = held.cbegin(); it != held.cend(); ++it) settings->setValue(it.key(), it.value());
    return settings;
}

bool saveSetting(QSettings& settings, const QString& key) {
    settings.sync();
    const QMutexLocker lock(&mutex);
    const QString path = settings.property(kPlace).toString();
    QVariantMap& held = unsaved[path.isEmpty() ? settings.fileName() : path];
    if (settings.status() == QSettings::NoError) {
        held.remove(key);
        return true;
    }
    held.insert(key, settings.value(key));
    // A place already told to hold no file says nothing more.
    if (path.isEmpty() || settings.fileName() == path)
        sayOnce(QStringLiteral("the setting %1 cannot be saved in %2: it holds until the game ends")
                    .arg(key, settings.fileName()));
    return false;
}
