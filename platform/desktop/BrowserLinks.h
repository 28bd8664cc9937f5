#pragma once

#include "platform/Services.h"

namespace quill {

/// The web page that stands for a link. A desktop has no store app, so store links lead to the
/// stores' web sites; anything else that is not a web address leads nowhere.
std::optional<std::string> webPageOf(const std::string& link);

class BrowserLinks : public LinkOpener {
public:
    void open(const std::string& link) override;
};

} // namespace quill
