#pragma once

#include "platform/Stores.h"

namespace quill {

/// The store "typ": which of the two lists of other games the player last chose.
class PromotionStore {
public:
    static constexpr const char* android = "android";
    static constexpr const char* premium = "premium";

    explicit PromotionStore(Stores& stores) : store(stores.open("typ")) {
        store.writeDefault("typ", android);
    }

    std::string typ() const { return store.text("typ").value_or(android); }
    void setTyp(const std::string& typ) {
        store.write("typ", typ);
        store.flush();
    }

private:
    LocalStore& store;
};

} // namespace quill
