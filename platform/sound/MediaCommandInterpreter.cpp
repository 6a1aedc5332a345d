#include "platform/sound/MediaCommandInterpreter.h"

#include <QAudioOutput>
#include <QDir>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <utility>

namespace {

// Splits a command string into words; a word in double quotes may hold blanks.
QStringList words(const QString& command) {
    static const QRegularExpression word(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
    QStringList result;
    for (auto it = word.globalMatch(command); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        result << (m.capturedStart(1) >= 0 ? m.captured(1) : m.captured(2));
    }
    return result;
}

QString deviceKey(const QString& name) {
    return name.toLower();
}

bool is(const QString& word, const char* keyword) {
    return word.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

}  // namespace

MediaCommandInterpreter::MediaCommandInterpreter(QString dataDirectory)
    : m_dataDirectory(std::move(dataDirectory)) {}

MediaCommandInterpreter::~MediaCommandInterpreter() {
    for (auto& [name, player] : m_devices) player->stop();
}

void MediaCommandInterpreter::send(const QString& command) {
    const QStringList w = words(command);
    if (w.size() < 2) return;
    if (is(w[0], "open")) {
        if (w.size() == 2)
            open(w[1], w[1]);
        else if (w.size() == 4 && is(w[2], "alias"))
            open(w[1], w[3]);
    } else if (is(w[0], "play")) {
        if (w.size() == 2 || (w.size() == 3 && is(w[2], "repeat"))) play(w[1], w.size() == 3);
    } else if (is(w[0], "close") && w.size() == 2) {
        close(w[1]);
    }
}

const QMediaPlayer* MediaCommandInterpreter::device(const QString& name) const {
    const auto it = m_devices.find(deviceKey(name));
    return it == m_devices.end() ? nullptr : it->second.get();
}

int MediaCommandInterpreter::playerCount() const {
    return static_cast<int>(m_devices.size() + m_kept.size());
}

void MediaCommandInterpreter::open(const QString& file, const QString& alias) {
    const QFileInfo info(m_dataDirectory.isEmpty() ? file : QDir(m_dataDirectory).filePath(file));
    if (!info.isFile() || m_devices.count(deviceKey(alias))) return;
    const QString path = info.absoluteFilePath();
    std::unique_ptr<QMediaPlayer> player;
    if (const auto kept = m_kept.find(path); kept != m_kept.end()) {
        player = std::move(kept->second);
        m_kept.erase(kept);
    } else {
        player = std::make_unique<QMediaPlayer>();
        player->setAudioOutput(new QAudioOutput(player.get()));
        player->setSource(QUrl::fromLocalFile(path));
    }
    m_devices.emplace(deviceKey(alias), std::move(player));
}

void MediaCommandInterpreter::play(const QString& name, bool repeat) {
    const auto it = m_devices.find(deviceKey(name));
    if (it == m_devices.end()) return;
    QMediaPlayer& player = *it->second;
    player.setLoops(repeat ? QMediaPlayer::Infinite : 1);
    player.play();
}

void MediaCommandInterpreter::close(const QString& name) {
    if (is(name, "all")) {
        for (auto& [device, player] : m_devices) release(std::move(player));
        m_devices.clear();
        return;
    }
    const auto it = m_devices.find(deviceKey(name));
    if (it == m_devices.end()) return;
    release(std::move(it->second));
    m_devices.erase(it);
}

void MediaCommandInterpreter::release(std::unique_ptr<QMediaPlayer> player) {
    player->stop();
    if (player->loops() == QMediaPlayer::Infinite) return;
    // A file opened under two names keeps one player; the other one goes.
    const QString path = player->source().toLocalFile();
    m_kept.try_emplace(path, std::move(player));
}
