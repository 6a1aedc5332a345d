/*
 * Wraps a SqliteKeyValueStore and forwards each call to it, unless the key path is on the failing
 * list. For such a key, opening reports Failed, reads report Unreadable with an empty value, and
 * writes return false without reaching the real store. The list is set by the constructor or by
 * failKeys, and the guard that failKeys returns clears it. writeTogether is forwarded with no key
 * check.
 */
#pragma once

#include "core/store/KeyValueStore.h"
#include "core/store/SqliteKeyValueStore.h"

#include <QString>
#include <QStringList>

// The user's real store, except that the keys named by failKeys can neither be created nor
// opened, as when another program has locked them.
class FailingKeyStore : public KeyValueStore {
public:
    FailingKeyStore() = default;
    explicit FailingKeyStore(QStringList failingKeys) : m_failing(std::move(failingKeys)) {}
    FailingKeyStore(const FailingKeyStore&) = delete;
    FailingKeyStore& operator=(const FailingKeyStore&) = delete;

    // Fails these keys until the returned guard goes out of scope.
    class Failing {
    public:
        explicit Failing(FailingKeyStore& store) : m_store(store) {}
        // Clears the whole list, including keys given to the constructor, not just those passed to
        // failKeys.
        ~Failing() { m_store.m_failing.clear(); }
        Failing(const Failing&) = delete;
        Failing& operator=(const Failing&) = delete;

    private:
        FailingKeyStore& m_store;
    };
    // Replaces any earlier list rather than adding to it.
    [[nodiscard]] Failing failKeys(QStringList keys) {
        m_failing = std::move(keys);
        return Failing(*this);
    }

    Opened createOrOpen(const QString& keyPath) override {
        return fails(keyPath) ? Opened::Failed : m_real.createOrOpen(keyPath);
    }
    Found findKey(const QString& keyPath) override {
        return fails(keyPath) ? Found::Unreadable : m_real.findKey(keyPath);
    }
    Value findValue(const QString& keyPath, const QString& name) override {
        return fails(keyPath) ? Value{Found::Unreadable, QString()}
                              : m_real.findValue(keyPath, name);
    }
    bool writeValue(const QString& keyPath, const QString& name, const QString& data) override {
        return !fails(keyPath) && m_real.writeValue(keyPath, name, data);
    }
    bool writeTogether(const std::function<bool()>& writes) override {
        return m_real.writeTogether(writes);
    }

private:
    // An exact match on the whole path, so a sub-key or a differently spelled path still reaches
    // the real store.
    bool fails(const QString& keyPath) const { return m_failing.contains(keyPath); }

    QStringList m_failing;
    SqliteKeyValueStore m_real;
};
