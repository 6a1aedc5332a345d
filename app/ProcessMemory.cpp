/*
 * Reads /proc/self/smaps_rollup and keeps the numbers after "Rss:" and "Pss:"; a file that will
 * not open leaves both at -1.
 */
#include "app/ProcessMemory.h"

#include <QByteArray>
#include <QFile>
#include <QList>

ProcessMemory currentProcessMemory() {
    ProcessMemory memory;
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly)) return memory;
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        // simplified collapses runs of blanks, so "Rss:    1234 kB" splits into "Rss:", "1234",
        // "kB".
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() < 2) continue;
        if (words[0] == "Rss:") memory.rssKb = words[1].toLongLong();
        if (words[0] == "Pss:") memory.pssKb = words[1].toLongLong();
    }
    return memory;
}
