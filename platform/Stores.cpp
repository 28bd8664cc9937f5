#include "platform/Stores.h"

namespace quill {

Stores::Stores(Storage& storage, EventLoop& loop)
    : storage(storage), saving(loop.eventEnded.listen([this] { saveFlushed(); })) {}

LocalStore& Stores::open(const std::string& name) {
    const auto found = stores.find(name);
    return found != stores.end() ? found->second : stores.emplace(name, storage.load(name)).first->second;
}

void Stores::saveAll() {
    for (auto& [name, store] : stores)
        store.flush();
    saveFlushed();
}

void Stores::saveFlushed() {
    // A store that could not be saved stays unsaved, and its next flush tries again.
    for (auto& [name, store] : stores)
        if (std::exchange(store.flushWanted, false) && store.unsaved)
            store.unsaved = !storage.save(name, store.record);
}

} // namespace quill
