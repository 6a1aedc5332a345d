#pragma once

#include <QString>

#include <optional>

// The per-user key-value store that keeps the game's progress: keys named by paths such as
// "Software\Zorbanix\ORL", each holding named text values.
class KeyValueStore {
public:
    enum class Opened { Failed, Existing, Created };

    virtual ~KeyValueStore() = default;
    // Create-or-open: Failed when the key can neither be created nor opened.
    virtual Opened createOrOpen(const QString& keyPath) = 0;
    // Open only: whether the key exists (false also when the store cannot be read).
    virtual bool keyExists(const QString& keyPath) = 0;
    // A value's text, or nothing when the key or value is missing or unreadable.
    virtual std::optional<QString> readValue(const QString& keyPath, const QString& name) = 0;
    // Writes one value in one transaction; false when it could not be written.
    virtual bool writeValue(const QString& keyPath, const QString& name, const QString& data) = 0;
};

// The store in use: by default the user's own file, $XDG_DATA_HOME/Zorbanix/registry.db
// (the path is looked up at every operation). Tests install a double; nullptr restores the
// real one.
KeyValueStore& userStore();
void setUserStore(KeyValueStore* store);
