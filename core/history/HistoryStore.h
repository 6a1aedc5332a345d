#pragma once

#include "core/history/DailyResults.h"
#include "core/history/HistoryQueueFile.h"
#include "core/history/HistoryRecord.h"
#include "core/history/LevelFigures.h"
#include "core/history/PracticeSelection.h"
#include "core/history/TimedRoundRows.h"

#include <QDate>
#include <QFuture>
#include <QString>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class SqliteConnection;

// Every question played, kept in history.db beside the progress store, private to the user
// (mode 0600), in the layout of HistorySchema.h, brought up to date whenever it is opened.
// Its place is looked up at every operation, as the progress store's is. Failures come back
// as results: nothing here throws, and nothing here touches the saved progress.
// Questions are written by a thread of the store's own through one kept connection, so the
// caller never waits for the disk or for a lock another program holds on the file. Each
// question is first kept in the queue file (see HistoryQueueFile), then moved into the
// history: a history that is busy leaves its questions there, in order, and they are tried
// again, also by the next run of the game when this one ends first, however it ends. Reads
// and clearing first let the queue be written.
class HistoryStore {
public:
    HistoryStore();
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    // Queues one question for writing; a thinking time over a day is kept as a day. False,
    // with nothing queued, when the record is out of range (see isSaneRecord), when the file's
    // folder cannot be made or its place holds anything but a plain file, or when too many
    // questions already wait for a busy file.
    bool record(const HistoryRecord& question);
    enum class WriteProblem { Busy, Failed };
    // Told on the writing thread, for each attempt, when queued questions met a file another
    // program keeps locked at any step of the write (Busy: they stay queued) or could not be
    // written (Failed: they are dropped). The listener must only hand the news on, quickly.
    using ProblemListener = std::function<void(WriteProblem)>;
    void setProblemListener(ProblemListener listener);
    // The profile's questions, oldest first, at one level or at all. An empty list when no
    // history exists yet; nothing when the file cannot be read. Rows another program left
    // unreadable or out of range (an unknown outcome, a bad time, a value isSaneRecord refuses)
    // are passed over.
    std::optional<std::vector<HistoryRecord>> rowsFor(int profile,
                                                      std::optional<int> level = std::nullopt);
    // What the statistics window shows of the profile at the level (see LevelFigures), read
    // through a connection no other call uses meanwhile, so any thread may ask while questions
    // are written; questions queued before the call are counted. Empty figures when no history
    // exists yet; nothing when the file cannot be read.
    std::optional<LevelFigures> levelFigures(int profile, int level, QDate today);
    // levelFigures on a thread of the store's own, so that the interface thread never waits
    // for the file, not even while it is brought to the current layout. The store outlives
    // any window that asked: when it goes, a read that has not started is canceled and one
    // that runs stops where it is, with nothing as its result.
    QFuture<std::optional<LevelFigures>> levelFiguresAside(int profile, int level, QDate today);
    // The questions of the profile at the level to practise (see readPracticeHands), read as
    // levelFigures reads. An empty list when no history exists; nothing when unreadable.
    std::optional<std::vector<PracticeHand>> practiceHands(int profile, int level);
    // The profile's results of the hand of the day (see DailyResults.h), read as levelFigures
    // reads: a question recorded with a DailyMark is its day's result unless the profile
    // played that day's hand before. An empty list when no history exists; nothing when
    // unreadable.
    std::optional<std::vector<DailyHandResult>> dailyResults(int profile);
    // dailyResults on a thread of the store's own, as levelFiguresAside.
    QFuture<std::optional<std::vector<DailyHandResult>>> dailyResultsAside(int profile);
    // Writes a timed round that has ended, at once, after the questions queued before it.
    // False when it is out of range (see isSaneTimedRound) or could not be written.
    bool recordTimedRound(const TimedRoundRecord& round);
    // The best timed round of every profile, level and length (see readBestTimedRounds); an
    // empty list when no history exists yet, nothing when the file cannot be read.
    std::optional<std::vector<TimedRoundRecord>> bestTimedRounds();
    // Deletes the profile's questions and rounds, also the questions still queued; true also
    // when it had none.
    // A history another program keeps locked is a failure after a moment, not after the usual
    // wait: the player is waiting for the answer.
    bool clearProfile(int profile);

    // The file the next operation uses: history.db in the progress store's folder.
    static QString filePath();

private:
    // Reading opens only a file that exists; writing creates it.
    enum class Purpose { Read, Write };
    enum class WriteResult { Written, Busy, Failed };
    struct BatchResult {
        WriteResult result;
        // Whether the batch is in the queue file, and so survives this run.
        bool kept;
    };
    struct Writer;
    struct Reads;

    // Whether the file can be there as a plain file: its folder is made, and nothing else
    // stands in its place.
    static bool isWritablePlace();
    // The writing thread's loop, until the store is destroyed; the queue's last questions
    // get one more try then, and what is still not written is told on standard error.
    void writeQueued();
    // Keeps the batch in the queue file and moves all it keeps into the history; a batch that
    // cannot be kept is written to the history directly.
    BatchResult writeBatch(const std::deque<HistoryRecord>& batch);
    // Until nothing queued is left unwritten, or the writes wait for a busy file.
    void waitForQueued();
    // At the end of the writing thread: what waits in the queue file for the next run, and
    // how many questions (lost) could not be kept at all.
    void reportUnwritten(std::size_t lost);

    // The one connection, kept while the file at the place stays the same file (see
    // SqliteConnection::servesFileAt), with the file in the current layout, waiting busyWait
    // for a lock another program holds; nullptr when it cannot be opened, is not the game's own
    // file or cannot be brought up to date (m_connectingBusy then tells a locked file). A read's
    // move to the current layout gives up when the store goes.
    SqliteConnection* connection(Purpose purpose,
                                 std::chrono::milliseconds busyWait = kReadBusyWait);
    // A read connection to the file in the current layout, lent to one read on one thread
    // (see LentReader); none when there is none (absent says whether no file exists).
    class LentReader;
    LentReader lendReader(bool& absent);

    static const std::chrono::milliseconds kReadBusyWait;

    std::unique_ptr<SqliteConnection> m_db;
    // Counts the connections m_db has held: read connections opened beside one are kept for
    // as long as it serves the file.
    std::uint64_t m_dbOpenings = 0;
    bool m_connectingBusy = false;
    // Used, as m_db, under the writer's connection mutex.
    HistoryQueueFile m_queueFile;
    std::unique_ptr<Writer> m_writer;
    std::unique_ptr<Reads> m_reads;
};

// Long reads of the history and the charts drawn from them free megabytes that glibc keeps for
// the thread that had them unless it is asked to give them back to the system. Takes a few
// milliseconds for each arena it walks; does nothing on other C libraries.
void giveBackFreedMemory();
