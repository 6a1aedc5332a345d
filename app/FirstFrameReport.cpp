#include "app/FirstFrameReport.h"

#include "app/ProcessMemory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Field 22 of /proc/self/stat is the start time in clock ticks since boot, and
// CLOCK_BOOTTIME counts from the same boot.
double millisecondsSinceExec() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray text = stat.readAll();
    // The command name in brackets may hold blanks; the fields after it do not.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20) return -1;
    const double startSeconds = fields[19].toDouble() / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 -
            startSeconds) *
           1000.0;
}

void printReport() {
    const ProcessMemory memory = currentProcessMemory();
    std::printf("first-frame monotonic-ns=%lld since-exec-ms=%.1f rss-kb=%lld pss-kb=%lld\n",
                monotonicNanoseconds(), millisecondsSinceExec(), memory.rssKb, memory.pssKb);
    std::fflush(stdout);
}

class FirstFrameWatch : public QObject {
public:
    explicit FirstFrameWatch(bool stay) : m_stay(stay) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // The frame reaches the screen when the repaint that holds this paint has been
            // flushed, which is before the next pass of the event loop.
            QTimer::singleShot(0, [stay = m_stay] {
                printReport();
                if (!stay) _exit(0);
            });
        }
        return false;
    }

private:
    bool m_stay;
};

}  // namespace

void reportFirstFrameOnRequest() {
    if (!qEnvironmentVariableIsSet("ZORBANIX_REPORT_FIRST_FRAME")) return;
    const bool stay = qgetenv("ZORBANIX_REPORT_FIRST_FRAME") == "stay";
    QCoreApplication::instance()->installEventFilter(new FirstFrameWatch(stay));
}
