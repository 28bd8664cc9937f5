#pragma once

#include "ui/Panel.h"

namespace quill {

class AppShell;
class MoreGamesList;

/// The panel of our other games.
class McMore : public Panel {
public:
    explicit McMore(AppShell& root);

    /// Builds the list afresh, with a new request.
    void loadMore();

private:
    void initButtons();
    void closeMore();

    AppShell& root;
    Node* btnClose;
    Node* btnClose2;
    MoreGamesList* list = nullptr;
    Timer tm; ///< Arms the close buttons a moment after the opening.
    Timer closing;
};

} // namespace quill
