/*
 * Declares the form around one nickname field: the on-screen keyboard and keyDown() both edit it
 * through writeChar() and erase(), and posting reads the name back from it.
 */
#pragma once

#include "platform/TextInput.h"

namespace quill {

class AppShell;
class Leaderboard;

/// Shows a result, takes a nickname, asks once for consent, and posts at most once.
class SubmitForm : public Node {
public:
    SubmitForm(AppShell& root, Leaderboard& overlay, const std::string& overall);

    void showSending();
    void showFailure(const std::string& message);

private:
    void addResult(const std::string& overall);
    void addNameEntry();
    void addConsent();

    bool keyDown(const KeyPress& press) override;
    void writeChar(std::string_view letter) { tf_name->append(letter); }
    void erase() { tf_name->eraseLast(); }
    void submitMe();
    void finalSubmit();
    void closeConsent() { consent->hide(); }
    bool checkName();

    AppShell& root;
    Leaderboard& overlay;
    // These point to nodes that the display tree owns. The constructor fills them all in, and they
    // must not be used once their nodes are gone.
    TextInput* tf_name = nullptr;
    TextField* tf_info = nullptr;
    Node* reassurance = nullptr;
    Node* btnSubmit = nullptr;
    Node* consent = nullptr;
};

} // namespace quill
