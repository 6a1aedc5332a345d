#include "core/settings/SettingsFile.h"

#include "core/settings/SettingsPlace.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

namespace {

const QString kOrganisation = QStringLiteral("Zorbanix");
const QString kApplication = QStringLiteral("Zorbanix");

// The bank's key is read on a thread of its own while the window starts.
QMutex carryOverMutex;

void carryOverOldFile(QSettings& settings) {
    QSettings old(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kApplication);
    if (old.fileName() == settings.fileName() || !QFileInfo(old.fileName()).isFile()) return;
    for (const QString& key : old.allKeys()) {
        if (!settings.contains(key)) settings.setValue(key, old.value(key));
    }
    settings.sync();
    // Kept when the values could not be written, so that none is lost.
    if (settings.status() == QSettings::NoError) QFile::remove(old.fileName());
}

}  // namespace

std::unique_ptr<QSettings> openGameSettings() {
    auto settings = openSettingsFile(kOrganisation, kApplication);
    const QMutexLocker lock(&carryOverMutex);
    carryOverOldFile(*settings);
    return settings;
}
