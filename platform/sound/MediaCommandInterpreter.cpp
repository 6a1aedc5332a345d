/*
 * Turns command strings into calls on a SoundOutput. send splits a command into words and picks
 * open, play or close by the first word and the word count. Devices are kept in m_devices under
 * their lower-cased names. open only records a path; play makes the output when first needed.
 */
#include "platform/sound/MediaCommandInterpreter.h"

#include "platform/sound/SdlMixerOutput.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <utility>

namespace {

// Splits a command string into words; a word in double quotes may hold blanks.
QStringList words(const QString& command) {
    // Group 1 is a quoted word and may be empty, group 2 a run of non-blanks: open "my song.mp3"
    // alias Tune gives four words, the second being my song.mp3.
    static const QRegularExpression word(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
    QStringList result;
    for (auto it = word.globalMatch(command); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        result << (m.capturedStart(1) >= 0 ? m.captured(1) : m.captured(2));
    }
    return result;
}

// Every insert and lookup goes through this key, so Tune and TUNE name one device.
QString deviceKey(const QString& name) {
    return name.toLower();
}

bool is(const QString& word, const char* keyword) {
    return word.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

}  // namespace

MediaCommandInterpreter::MediaCommandInterpreter(QString dataDirectory)
    : m_dataDirectory(std::move(dataDirectory)) {}

MediaCommandInterpreter::MediaCommandInterpreter(QString dataDirectory,
                                                 std::unique_ptr<SoundOutput> output)
    : m_dataDirectory(std::move(dataDirectory)), m_output(std::move(output)) {}

MediaCommandInterpreter::~MediaCommandInterpreter() = default;

void MediaCommandInterpreter::send(const QString& command) {
    const QStringList w = words(command);
    // Every command needs a verb and a name; word counts other than those checked below are
    // ignored.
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

const MediaCommandInterpreter::Device* MediaCommandInterpreter::device(const QString& name) const {
    const auto it = m_devices.find(deviceKey(name));
    return it == m_devices.end() ? nullptr : &it->second;
}

bool MediaCommandInterpreter::isPlaying(const QString& name) const {
    const Device* d = device(name);
    return d && d->track != 0 && m_output && m_output->isPlaying(d->track);
}

void MediaCommandInterpreter::open(const QString& file, const QString& alias) {
    const QFileInfo info(m_dataDirectory.isEmpty() ? file : QDir(m_dataDirectory).filePath(file));
    // An alias that is already open keeps its first file, and the file must exist when it is
    // opened, not when it is played.
    if (!info.isFile() || m_devices.count(deviceKey(alias))) return;
    m_devices.emplace(deviceKey(alias), Device{info.absoluteFilePath()});
}

void MediaCommandInterpreter::play(const QString& name, bool repeat) {
    const auto it = m_devices.find(deviceKey(name));
    if (it == m_devices.end()) return;
    Device& device = it->second;
    device.played = true;
    device.repeat = repeat;
    SoundOutput& output = makeOutput();
    // While the track is still playing, only its repeat flag changes and the sound goes on from
    // where it is.
    if (device.track != 0 && output.isPlaying(device.track)) {
        output.setRepeat(device.track, repeat);
        return;
    }
    // A finished track's number is given back before a new track starts from the beginning.
    if (device.track != 0) output.stop(device.track);
    device.track = output.start(device.file, repeat);
}

void MediaCommandInterpreter::close(const QString& name) {
    if (is(name, "all")) {
        for (const auto& [key, device] : m_devices)
            if (device.track != 0) m_output->stop(device.track);
        m_devices.clear();
        return;
    }
    const auto it = m_devices.find(deviceKey(name));
    if (it == m_devices.end()) return;
    if (it->second.track != 0) m_output->stop(it->second.track);
    m_devices.erase(it);
}

SoundOutput& MediaCommandInterpreter::makeOutput() {
    if (!m_output) m_output = std::make_unique<SdlMixerOutput>();
    return *m_output;
}
