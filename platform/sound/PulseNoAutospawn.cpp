#include "platform/sound/PulseNoAutospawn.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// The client configuration the library reads when none is named: the user's if there is one,
// else the system's. The library looks for the user's under the home folder, whatever
// XDG_CONFIG_HOME says.
QString clientConfig() {
    QString userFolder = qEnvironmentVariable("PULSE_CONFIG_PATH");
    if (userFolder.isEmpty()) userFolder = QDir::homePath() + QStringLiteral("/.config/pulse");
    const QString user = userFolder + QStringLiteral("/client.conf");
    return QFileInfo(user).isFile() ? user : QStringLiteral("/etc/pulse/client.conf");
}

}  // namespace

bool keepPulseFromSpawningServer(const QString& folder) {
    if (qEnvironmentVariableIsSet("PULSE_SERVER")) return true;
    QString base = qEnvironmentVariable("PULSE_CLIENTCONFIG");
    if (base.isEmpty()) base = clientConfig();

    // The library reads a configuration file and then the *.conf files of "<file>.d" in the
    // order of their names; ".include" reads a file in place.
    QStringList lines;
    if (QFileInfo(base).isFile()) lines << QStringLiteral(".include ") + base;
    const QDir dropIns(base + QStringLiteral(".d"));
    for (const QString& name :
         dropIns.entryList({QStringLiteral("*.conf")}, QDir::Files | QDir::Readable, QDir::Name))
        lines << QStringLiteral(".include ") + dropIns.filePath(name);
    lines << QStringLiteral("autospawn = no") << QString();

    const QString path = folder + QStringLiteral("/client.conf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray text = lines.join(QLatin1Char('\n')).toUtf8();
    if (file.write(text) != text.size() || !file.flush()) return false;
    qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(path));
    return true;
}
