#pragma once

#include "platform/Stores.h"

namespace quill {

/// The store "wordsearchoffline": the archive's reading position.
class ArchiveStore {
public:
    explicit ArchiveStore(Stores& stores) : store(stores.open("wordsearchoffline")) {
        if (!store.has("counter"))
            store.write("counter", 0.0);
    }

    /// A number too large to be counted in steps of nine could never be paged back from.
    double counter() const {
        const double position = store.number("counter").value_or(0);
        return position >= -LocalStore::largest && position <= LocalStore::largest ? position : 0;
    }

    void setCounter(double position) {
        store.write("counter", position);
        store.flush();
    }

private:
    LocalStore& store;
};

} // namespace quill
