/*
 * userStore returns the store given to setUserStore, else one SqliteKeyValueStore made at the
 * first call; passing nullptr restores that one.
 */
#include "core/store/KeyValueStore.h"
#include "core/store/SqliteKeyValueStore.h"

namespace {

KeyValueStore* g_installedStore = nullptr;

}  // namespace

KeyValueStore& userStore() {
    static SqliteKeyValueStore realStore;
    return g_installedStore ? *g_installedStore : realStore;
}

void setUserStore(KeyValueStore* store) {
    g_installedStore = store;
}
