#pragma once

#include "platform/EventLoop.h"
#include "platform/LocalStore.h"

namespace quill {

/// The open stores of a run: one live object for each name, saved at the end of an event that
/// flushed it, and at the end of the run.
class Stores {
public:
    Stores(Storage& storage, EventLoop& loop);
    ~Stores() { saveAll(); }
    Stores(const Stores&) = delete;
    Stores& operator=(const Stores&) = delete;

    LocalStore& open(const std::string& name);
    /// Saves what was written without a flush as well.
    void saveAll();

private:
    void saveFlushed();

    Storage& storage;
    std::map<std::string, LocalStore> stores;
    Handle saving;
};

} // namespace quill
