/*
 * Words the messages that the two share buttons send: a fixed title, and a sentence built around a
 * number that is read from the root or the form's text field when message() runs.
 */
#include "leaderboard/ShareButtons.h"

#include "app/AppShell.h"
#include "platform/TextField.h"

namespace quill {

ShareButton::Message ShareScoreButton::message() const {
    return {"Will you beat my score in Quill Maze?",
            "I already scored " + std::to_string(root.score) +
                " points in Quill Maze! Can you beat my score? Free download: "};
}

ShareButton::Message ShareResultButton::message() const {
    return {"Check out this nice game QUILL MAZE!",
            "I just scored " + tf_level.text() +
                " points in QUILL MAZE! Will you beat my score? Download now: "};
}

} // namespace quill
