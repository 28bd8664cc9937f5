#pragma once

#include "platform/Node.h"

namespace quill {

/// One row of a score table.
class Entry : public Node {
public:
    static constexpr double height = 42;

    Entry(double y, int rank, const std::string& nick, const std::string& score);
};

} // namespace quill
