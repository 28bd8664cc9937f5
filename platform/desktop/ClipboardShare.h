#pragma once

#include "platform/Node.h"
#include "platform/Services.h"

namespace quill {

/// A desktop has no share sheet: this one shows the message and puts its text on the clipboard.
class ClipboardShare : public ShareSheet {
public:
    explicit ClipboardShare(Node& stage) : stage(stage) {}

    void initialise() override {}
    void share(const std::string& subject, const std::optional<std::string>& attachment,
               const std::string& text) override;

private:
    Node& stage;
};

} // namespace quill
