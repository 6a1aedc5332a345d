#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <unistd.h>

// For a forked child only: SQLite's own file system, except that the process ends, as a kill
// would, just before the n-th change it makes to any file (a write, a truncation, a sync or
// the deletion of a journal; the first change is number 0). Stepping n from 0 until the work
// completes stops it once at every point where a kill can fall between two changes.
namespace crashing_file_system {

constexpr int kKilledExitCode = 86;

inline sqlite3_vfs* g_real = nullptr;
inline sqlite3_vfs g_vfs{};
inline sqlite3_io_methods g_methods{};
inline int g_changesLeft = 0;

inline void beforeChange() {
    if (g_changesLeft-- == 0) _exit(kKilledExitCode);
}

// The real file lies right behind the wrapper, in the space SQLite allocates for it.
struct File {
    sqlite3_file base;
    const sqlite3_io_methods* realMethods;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

inline File* of(sqlite3_file* f) {
    return reinterpret_cast<File*>(f);
}

inline int close(sqlite3_file* f) {
    return of(f)->realMethods->xClose(of(f)->real());
}
inline int read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return of(f)->realMethods->xRead(of(f)->real(), data, amount, offset);
}
inline int write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    beforeChange();
    return of(f)->realMethods->xWrite(of(f)->real(), data, amount, offset);
}
inline int truncate(sqlite3_file* f, sqlite3_int64 size) {
    beforeChange();
    return of(f)->realMethods->xTruncate(of(f)->real(), size);
}
inline int sync(sqlite3_file* f, int flags) {
    beforeChange();
    return of(f)->realMethods->xSync(of(f)->real(), flags);
}
inline int fileSize(sqlite3_file* f, sqlite3_int64* size) {
    return of(f)->realMethods->xFileSize(of(f)->real(), size);
}
inline int lock(sqlite3_file* f, int level) {
    return of(f)->realMethods->xLock(of(f)->real(), level);
}
inline int unlock(sqlite3_file* f, int level) {
    return of(f)->realMethods->xUnlock(of(f)->real(), level);
}
inline int checkReservedLock(sqlite3_file* f, int* out) {
    return of(f)->realMethods->xCheckReservedLock(of(f)->real(), out);
}
inline int fileControl(sqlite3_file* f, int op, void* arg) {
    return of(f)->realMethods->xFileControl(of(f)->real(), op, arg);
}
inline int sectorSize(sqlite3_file* f) {
    return of(f)->realMethods->xSectorSize(of(f)->real());
}
inline int deviceCharacteristics(sqlite3_file* f) {
    return of(f)->realMethods->xDeviceCharacteristics(of(f)->real());
}

inline int open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = of(f);
    file->base.pMethods = nullptr;
    const int result = g_real->xOpen(g_real, name, file->real(), flags, outFlags);
    if (file->real()->pMethods == nullptr) return result;
    file->realMethods = file->real()->pMethods;
    file->base.pMethods = &g_methods;
    return result;
}
inline int remove(sqlite3_vfs*, const char* name, int syncDir) {
    beforeChange();
    return g_real->xDelete(g_real, name, syncDir);
}

// Makes the crashing file system the default of this process, killed before change n.
inline void install(int n) {
    g_changesLeft = n;
    g_real = sqlite3_vfs_find(nullptr);
    g_vfs = *g_real;
    g_vfs.zName = "crashing";
    g_vfs.szOsFile = static_cast<int>(sizeof(File)) + g_real->szOsFile;
    g_vfs.xOpen = open;
    g_vfs.xDelete = remove;
    // Version 1: no shared memory and no memory mapping, which a rollback journal never uses.
    g_methods = sqlite3_io_methods{1,
                                   close,
                                   read,
                                   write,
                                   truncate,
                                   sync,
                                   fileSize,
                                   lock,
                                   unlock,
                                   checkReservedLock,
                                   fileControl,
                                   sectorSize,
                                   deviceCharacteristics,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr};
    sqlite3_vfs_register(&g_vfs, 1);
}

}  // namespace crashing_file_system
