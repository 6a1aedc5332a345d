#pragma once

#include <QLibrary>
#include <QString>
#include <QStringList>

// A library of the game's own that is loaded only when a rarely used part of the game is first
// needed, so that its dependencies cost nothing to a game that never uses that part. The
// module is looked up once, through one exported C symbol; a module that cannot be found or
// lacks the symbol is not looked for again. The library stays loaded for the rest of the run.
class PrivateModule {
public:
    // Where the module of this base name is looked for, in order: beside the program, in
    // ../lib from there and in the installed game's private library folder.
    static QStringList candidatesFor(const QString& baseName);

    // Tries each candidate path (without its platform suffix) until one loads and has symbol.
    PrivateModule(QStringList candidates, const char* symbol);
    PrivateModule(const PrivateModule&) = delete;
    PrivateModule& operator=(const PrivateModule&) = delete;

    // The symbol's address, loading the module on the first call; nullptr if it cannot be had.
    QFunctionPointer entry();

private:
    QStringList m_candidates;
    const char* m_symbol;
    bool m_tried = false;
    QLibrary m_library;
    QFunctionPointer m_entry = nullptr;
};
