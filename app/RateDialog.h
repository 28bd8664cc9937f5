#pragma once

#include "ui/Panel.h"

namespace quill {

class AppShell;

/// The root's one dialog. Its buttons act only on a whole tap: the press that brought the dialog
/// up may still be down, and lifting that finger must not answer it.
class RateDialog : public Panel {
public:
    enum class Face { Prompt = 1, Thanks, Notice };

    explicit RateDialog(AppShell& root) : Panel(theme::scrim), root(root) { hide(); }

    void open(Face face);
    void closeMe() { hide(); }

private:
    void rateMe();

    AppShell& root;
};

} // namespace quill
