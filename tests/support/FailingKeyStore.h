#pragma once

#include "core/store/KeyValueStore.h"
#include "core/store/SqliteKeyValueStore.h"

#include <QString>
#include <QStringList>

// The user's real store, except that the keys named here can neither be created nor opened,
// as when another program has locked them. Installed as the store in use for the life of
// the object.
class FailingKeyStore : public KeyValueStore {
public:
    explicit FailingKeyStore(QStringList failingKeys) : m_failing(std::move(failingKeys)) {
        setUserStore(this);
    }
    ~FailingKeyStore() override { setUserStore(nullptr); }
    FailingKeyStore(const FailingKeyStore&) = delete;
    FailingKeyStore& operator=(const FailingKeyStore&) = delete;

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
    bool fails(const QString& keyPath) const { return m_failing.contains(keyPath); }

    QStringList m_failing;
    SqliteKeyValueStore m_real;
};
