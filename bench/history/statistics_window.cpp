// The statistics window on a generated history, opened as a player opens it with F9: through
// the game's statistics module, loaded on the first opening. Prints the time until its
// figures are painted, the longest the interface thread went without handling events
// meanwhile, and the resident memory before, while open and after closing (with its
// anonymous and file-backed parts); saves a picture of each chart. Run under a real display
// (xvfb-run) to look at the pictures.
//   statistics_window <rows> <picture prefix>
// With --close-after, the history is in the older layout (version 2), so that opening the
// window starts moving it to the current one; the window is closed that many milliseconds
// after it opened, and the program prints how long the interface thread was held by the
// closing.
//   statistics_window <rows> --close-after <ms>

#include "HistoryGenerator.h"
#include "core/history/HistorySchema.h"
#include "core/history/HistoryStore.h"
#include "platform/MessageResponder.h"
#include "ui/dialogs/StatisticsModule.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

long statusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string name = std::string(field) + ':';
    while (std::getline(status, line))
        if (line.rfind(name, 0) == 0) return std::stol(line.substr(name.size()));
    return -1;
}

QString memoryText() {
    return QStringLiteral("%1 MB (anon %2, file %3)")
        .arg(statusKb("VmRSS") / 1024)
        .arg(statusKb("RssAnon") / 1024)
        .arg(statusKb("RssFile") / 1024);
}

// Places a generated history of that many rows, in the layout of that version, as the game's
// history.db.
bool placeHistory(long long rows, int version) {
    const QString folder = QDir::tempPath() + QStringLiteral("/zorbanix-statistics-window");
    const QString source = folder + QStringLiteral("/v%1-%2.db").arg(version).arg(rows);
    QDir().mkpath(folder);
    HistoryShape shape;
    shape.rows = rows;
    shape.version = version;
    if (!QFileInfo::exists(source) && !generateHistory(source, shape)) return false;
    qputenv("XDG_DATA_HOME", (folder + QStringLiteral("/home")).toUtf8());
    const QString target = HistoryStore::filePath();
    QDir().mkpath(QFileInfo(target).path());
    QFile::remove(target);
    return QFile::copy(source, target) &&
           QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
}

// Runs the event loop for a while, as the game's would run on after the window closed.
void settle(int ms) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace

// Opens the window over the game's, closes it closeAfter ms later, whatever it shows then, and
// prints the longest the interface thread went without handling events from the closing
// until the game's window had run on for a second.
int closeMidRead(HistoryStore& history, MessageResponder& messages, StatisticsModule& module,
                 int closeAfter) {
    auto* window = module.as<StatisticsWindowRunner>();
    if (!window) {
        std::fprintf(stderr, "the statistics module was not found\n");
        return 1;
    }
    QLabel game(QStringLiteral("24 点"));
    game.resize(640, 480);
    game.show();
    settle(100);
    QElapsedTimer sinceWake;
    qint64 longestBlock = -1;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&] {
        if (longestBlock >= 0) longestBlock = std::max(longestBlock, sinceWake.elapsed());
        sinceWake.restart();
    });
    bool loadingAtClose = false;
    QElapsedTimer closing;
    QTimer::singleShot(closeAfter, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        loadingAtClose = dialog && dialog->property("loading").toBool();
        closing.start();
        sinceWake.restart();
        longestBlock = 0;
        if (dialog) dialog->reject();
    });
    window->run(&game, history, messages, kMostPlayedProfile, 0, false);
    const qint64 returned = closing.elapsed();
    settle(1000);
    QTextStream(stdout) << "closed " << closeAfter << " ms after opening, "
                        << (loadingAtClose ? "while reading" : "after the figures showed")
                        << ": back in the game's loop after " << returned
                        << " ms, interface thread blocked at most " << longestBlock << " ms\n";
    return 0;
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool closing = argc == 4 && QByteArray(argv[2]) == "--close-after";
    if (argc != 3 && !closing) {
        std::fprintf(stderr,
                     "usage: statistics_window <rows> <picture prefix>\n"
                     "       statistics_window <rows> --close-after <ms>\n");
        return 2;
    }
    if (!placeHistory(std::stoll(argv[1]), closing ? 2 : kHistorySchemaVersion)) return 1;
    HistoryStore history;
    MessagesToStandardError messages;
    StatisticsModule module;
    if (closing) return closeMidRead(history, messages, module, std::stoi(argv[3]));
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    // A window already open, as the game's is when F9 is pressed.
    QLabel game(QStringLiteral("24 点"));
    game.resize(640, 480);
    game.show();
    settle(100);
    QTextStream out(stdout);
    out << "rows " << argv[1] << ", before: " << memoryText() << "\n";

    // The longest stretch without the event loop waking, while the window fills in.
    QElapsedTimer sinceWake;
    qint64 longestBlock = 0;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                     [&] { longestBlock = std::max(longestBlock, sinceWake.restart()); });
    // Opened twice: the second time shows what stays once the module and Qt's own first-use
    // caches are there.
    for (int time = 1; time <= 2; ++time) {
        QElapsedTimer opened;
        opened.start();
        sinceWake.start();
        longestBlock = 0;
        auto* window = module.as<StatisticsWindowRunner>();
        if (!window) {
            std::fprintf(stderr, "the statistics module was not found\n");
            return 1;
        }
        long peak = 0;
        // Watches the modal window from inside its loop and closes it once its figures show.
        QTimer watch;
        watch.setInterval(2);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            peak = std::max(peak, statusKb("VmRSS"));
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->property("loading").toBool()) return;
            watch.stop();
            QApplication::processEvents();
            const qint64 painted = opened.elapsed();
            const qint64 blocked = longestBlock;
            const QString during = memoryText();
            auto* tabs = dialog->findChild<QTabWidget*>();
            for (int i = 0; time == 1 && tabs && i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                QApplication::processEvents();
                dialog->grab().save(prefix + QStringLiteral("-%1.png").arg(i));
            }
            out << "opening " << time << ": figures painted after " << painted
                << " ms, interface thread blocked at most " << blocked << " ms; open " << during
                << ", peak " << std::max(peak, statusKb("VmRSS")) / 1024 << " MB";
            dialog->reject();
        });
        watch.start();
        window->run(&game, history, messages, kMostPlayedProfile, 0, false);
        settle(1000);
        out << "; after closing " << memoryText() << "\n";
    }
    return 0;
}
