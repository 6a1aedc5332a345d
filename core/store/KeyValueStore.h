#pragma once

#include <QString>

#include <functional>
#include <optional>

// The per-user key-value store that keeps the game's progress: keys named by paths such as
// "Software\Zorbanix\ORL", each holding named text values.
class KeyValueStore {
public:
    enum class Opened { Failed, Existing, Created };
    // A look that could not be made (store busy past its timeout, an I/O error) is Unreadable,
    // never Missing: only a missing key or value may be created with defaults.
    enum class Found { Present, Missing, Unreadable };
    struct Value {
        Found found = Found::Missing;
        QString data;
    };

    virtual ~KeyValueStore() = default;
    // Create-or-open: Failed when the key can neither be created nor opened.
    virtual Opened createOrOpen(const QString& keyPath) = 0;
    // Open only.
    virtual Found findKey(const QString& keyPath) = 0;
    virtual Value findValue(const QString& keyPath, const QString& name) = 0;
    // Writes one value in one transaction; false when it could not be written.
    virtual bool writeValue(const QString& keyPath, const QString& name, const QString& data) = 0;
    // Runs writes (which create keys and write values in this store) as one transaction: when
    // it returns true and the transaction is kept, all of its changes are stored; otherwise
    // none is, and the result is false. A transaction inside another one is part of it.
    virtual bool writeTogether(const std::function<bool()>& writes) = 0;

    // Whether the key is known to exist.
    bool keyExists(const QString& keyPath) { return findKey(keyPath) == Found::Present; }
    // A value's text, or nothing when the key or value is missing or unreadable.
    std::optional<QString> readValue(const QString& keyPath, const QString& name) {
        Value value = findValue(keyPath, name);
        if (value.found != Found::Present) return std::nullopt;
        return value.data;
    }
};
