// The statistics window on a generated history, as a player opens it with F9: prints the time
// until its figures are painted, the longest the interface thread went without handling
// events meanwhile, and the resident memory before, while open and after closing (with its
// anonymous and file-backed parts); saves a picture of each chart. Run under a real display
// (xvfb-run) to look at the pictures.
//   statistics_window <rows> <picture prefix>

#include "HistoryGenerator.h"
#include "core/history/HistoryStore.h"
#include "platform/MessagesToStandardError.h"
#include "ui/dialogs/StatisticsDialog.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>
#include <QTextStream>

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

long residentKb() {
    return statusKb("VmRSS");
}

// Places a generated history of that many rows as the game's history.db.
bool placeHistory(long long rows) {
    const QString folder = QDir::tempPath() + QStringLiteral("/zorbanix-statistics-window");
    const QString source = folder + QStringLiteral("/%1.db").arg(rows);
    QDir().mkpath(folder);
    HistoryShape shape;
    shape.rows = rows;
    if (!QFileInfo::exists(source) && !generateHistory(source, shape)) return false;
    qputenv("XDG_DATA_HOME", (folder + QStringLiteral("/home")).toUtf8());
    const QString target = HistoryStore::filePath();
    QDir().mkpath(QFileInfo(target).path());
    QFile::remove(target);
    return QFile::copy(source, target) &&
           QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: statistics_window <rows> <picture prefix>\n");
        return 2;
    }
    if (!placeHistory(std::stoll(argv[1]))) return 1;
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    HistoryStore history;
    MessagesToStandardError messages;
    // A window already open, as the game's is when F9 is pressed.
    QLabel game(QStringLiteral("24 点"));
    game.resize(640, 480);
    game.show();
    for (int i = 0; i < 10; ++i) app.processEvents();
    const long before = residentKb();
    QTextStream(stdout) << "before: anon " << statusKb("RssAnon") / 1024 << " MB, file "
                        << statusKb("RssFile") / 1024 << " MB\n";

    // The longest stretch without the event loop waking, while the window fills in.
    QElapsedTimer sinceWake;
    qint64 longestBlock = 0;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                     [&] { longestBlock = std::max(longestBlock, sinceWake.restart()); });
    // Opened twice: the second time shows what stays once Qt's own first-use caches are made.
    for (int time = 1; time <= 2; ++time) {
        QElapsedTimer opened;
        opened.start();
        sinceWake.start();
        longestBlock = 0;
        long peak = 0;
        {
            StatisticsDialog dialog(history, messages, kMostPlayedProfile, 0);
            dialog.resize(900, 640);
            dialog.show();
            while (dialog.isLoading()) {
                app.processEvents(QEventLoop::AllEvents, 5);
                peak = std::max(peak, residentKb());
            }
            app.processEvents();
            const qint64 painted = opened.elapsed();
            const long during = residentKb();
            auto* tabs = dialog.findChild<QTabWidget*>();
            for (int i = 0; time == 1 && tabs && i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                app.processEvents();
                dialog.grab().save(prefix + QStringLiteral("-%1.png").arg(i));
            }
            QTextStream(stdout) << "rows " << argv[1] << ", opening " << time
                                << ": figures painted after " << painted
                                << " ms, interface thread blocked at most " << longestBlock
                                << " ms; memory before " << before / 1024 << " MB, open "
                                << during / 1024 << " MB (peak " << std::max(peak, during) / 1024
                                << " MB)";
        }
        // As the game does once the window is closed.
        giveBackClosedWindowMemory();
        QElapsedTimer closed;
        closed.start();
        while (closed.elapsed() < 2 * kGiveBackDelayMs) app.processEvents(QEventLoop::AllEvents, 5);
        QTextStream(stdout) << ", after closing " << residentKb() / 1024 << " MB (anon "
                            << statusKb("RssAnon") / 1024 << ", file " << statusKb("RssFile") / 1024
                            << ")\n";
    }
    return 0;
}
