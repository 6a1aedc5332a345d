#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// A library of the game's own that is loaded only when a rarely used part of the game is first
// needed, so that its dependencies cost nothing to a game that never uses that part. It is a
// Qt plugin whose root object implements one interface, named by the identifier the interface
// was declared with (Q_DECLARE_INTERFACE). The module is looked for once: a file that is
// missing, is no plugin, was built against another Qt or declares another interface is passed
// over, and when no candidate is left the module is not looked for again. A module that loads
// stays loaded for the rest of the run.
class PrivateModule {
public:
    // Where the module of this base name is looked for, in order: beside the program, in
    // ../lib from there and in the installed game's private library folder.
    static QStringList candidatesFor(const QString& baseName);

    // Tries each candidate path (without its platform prefix and suffix) until one is a
    // module of the interface interfaceId.
    PrivateModule(QStringList candidates, const char* interfaceId);
    PrivateModule(const PrivateModule&) = delete;
    PrivateModule& operator=(const PrivateModule&) = delete;

    // The module's root object, loading the module on the first call; nullptr if none
    // could be had.
    QObject* instance();

    // The root object as the interface, or nullptr.
    template <class Interface>
    Interface* as() {
        return qobject_cast<Interface*>(instance());
    }

private:
    QStringList m_candidates;
    QString m_interfaceId;
    bool m_tried = false;
    QObject* m_instance = nullptr;
};
