#pragma once

#include "platform/Node.h"

namespace quill {

/// A surface that stands in for one of the phone's own. It lies over the whole game, in neutral
/// colours, until its button or the back key closes it.
class SystemSheet : public Node {
public:
    struct Content {
        std::string icon;
        std::string title;
        std::string text;
        std::string footnote;
        Color backdrop;
    };

    SystemSheet(const Content& content, Action onClosed);

private:
    bool keyDown(const KeyPress& press) override;
    void close();

    Action onClosed;
};

} // namespace quill
