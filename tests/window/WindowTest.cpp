/*
 * Checks the built game and host from the outside, through pictures, exit codes and the files they
 * leave. The fixture starts a virtual display, a host and the game, then hooks the twin's touches
 * so that they are repeated in the window. Keys do not pass through that hook, so tests send them
 * to both sides themselves. `looksAlike` doubles as the wait between steps, since it polls until
 * the window has caught up.
 */
#include "tests/support/Testing.h"
#include "tests/window/Clipboard.h"
#include "tests/window/Process.h"
#include "tests/window/Screen.h"

#include "platform/desktop/FileStorage.h"

#include <httplib.h>

// The release programs, in a real window on a virtual display. A headless twin with the same seed
// makes every move first; the move is repeated with real pointer events, and the window has to end
// up showing the same picture.

namespace quill::test {
namespace {

constexpr const char* gameProgram = RELEASE_DIR "/quillmaze";
constexpr const char* hostProgram = RELEASE_DIR "/quillmaze-host";

struct WindowTest : testing::Test {
    void SetUp() override {
        // Xvfb prints its display number once it is ready, so this line also waits for it. The
        // variable must be set before the game and xdotool start, as they inherit it.
        setenv("DISPLAY", (':' + display.readLine()).c_str(), 1);
        game.emplace(Texts{gameProgram, "--data-dir", folder.path / "game", "--seed", "7", "--puzzle-host",
                           address, "--score-host", address});
        // `--sync` holds the search back until the window is visible; its first line is the
        // window's id.
        window = Process({"xdotool", "search", "--sync", "--onlyvisible", "--name", "Quill Maze"}).readLine();
        xdotool({"windowmove", window, "0", "0", "windowfocus", "--sync", window});
        twin.onTouch = [this](Touch phase, Point at) {
            const auto pixel = [this](double unit) { return std::to_string(static_cast<int>(unit * scale)); };
            xdotool({"mousemove", "--window", window, pixel(at.x), pixel(at.y)});
            // The pointer moves in each phase, but the button changes only when a touch begins or
            // ends.
            if (phase != Touch::Move)
                xdotool({phase == Touch::Down ? "mousedown" : "mouseup", "1"});
        };
    }

    static void xdotool(Texts arguments) {
        arguments.insert(arguments.begin(), "xdotool");
        EXPECT_EQ(Process(arguments).wait(), 0);
    }

    std::string fetch(const std::string& path) const { return httplib::Client(address).Get(path)->body; }

    /// Waits for the window to look like the twin from `top` down. Points depend on the real clock,
    /// so the parts that show them are left out.
    bool looksAlike(double top = 0, double bottom = stageArea.height) {
        const Bitmap expected = twin.snapshot(scale);
        // The row is cut to a whole number before it is multiplied by the width, so the result is
        // the start of a row: at scale 2, y = 70 gives row 140.
        const auto row = [&](const Bitmap& of, double y) {
            return of.pixels.begin() + static_cast<long>(y * scale) * of.width;
        };
        // 600 tries with 50 ms between them give the window at least 30 seconds. The mask leaves
        // the top byte out of the comparison.
        for (int attempt = 0; attempt < 600; ++attempt) {
            const Bitmap seen = grabWindow(std::stoul(window), expected.width, expected.height);
            if (std::equal(row(seen, top), row(seen, bottom), row(expected, top),
                           [](std::uint32_t a, std::uint32_t b) { return ((a ^ b) & 0xFFFFFF) == 0; }))
                return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    Record stored(const std::string& name) const {
        return FileStorage(folder.path / "game", std::cerr).load(name);
    }

    // Members are destroyed from the last to the first, so the game ends before its host and
    // display, and the folder goes after the programs that write to it.
    TemporaryFolder folder;
    Process display{
        {"Xvfb", "-displayfd", "1", "-screen", "0", "1200x1500x24", "-nolisten", "tcp", "-noreset"}};
    // Port 0 lets the system choose a free one; the host's first line of output tells the address.
    Process host{{hostProgram, "--port", "0", "--data-dir", folder.path / "host"}};
    std::string address = host.readLine();
    std::optional<Process> game;
    std::string window;
    double scale = 1;
    Player twin{{.firstRun = true, .seed = 7}};
};

TEST_F(WindowTest, ADailyBoardIsPlayedPostedAndFoundInTheHostsTable) {
    ASSERT_TRUE(looksAlike());
    twin.press("btnClose");
    twin.press("b1");
    // The twin has no network. It is handed the page that the real host serves, so both sides play
    // the same board.
    const std::string page = fetch(twin.lastRequest());
    twin.http.answer("loadLexi", page);
    ASSERT_TRUE(looksAlike());

    twin.press("btn");
    ASSERT_TRUE(looksAlike(70));
    solve(twin);
    twin.wait(1s);
    ASSERT_TRUE(looksAlike(160));
    passDoneClip(twin);
    ASSERT_TRUE(looksAlike(290));

    // Backspace takes the last letter off the name already in the field, which is how it comes to
    // be GUESx7.
    xdotool({"key", "BackSpace", "x", "7"});
    twin.key(Key::Backspace);
    twin.type("x7");
    twin.press("btnSubmit");
    twin.press("btnYes");
    // The twin's post goes nowhere; the window's reaches the host, so the table has a single
    // entry.
    twin.http.answer("submitAir", "");
    ASSERT_TRUE(looksAlike(0, 180));
    const std::string table = fetch(twin.lastRequest());
    twin.http.answer("loadAir", table);
    EXPECT_TRUE(looksAlike());

    const std::string id = FormReply::parse(page)->value("id", 0).value();
    const int best = static_cast<int>(std::get<double>(stored("wordsearch").at("level" + id)));
    EXPECT_EQ(table, "cant=1&nick0=GUESx7&score0=" + std::to_string(best));
}

TEST_F(WindowTest, LanguageAndNumbersBoardsArePlayedAtLeisureToTheirEnd) {
    ASSERT_TRUE(looksAlike());
    for (const char* control : {"btnClose", "b6", "btnSub", "btnAuto", "btn19", "btnExit"})
        twin.press(control);
    for (const char* choice : {"b4", "b5"}) {
        twin.press(choice);
        solve(twin);
        twin.wait(1s);
        ASSERT_TRUE(looksAlike());
        passDoneClip(twin);
        ASSERT_TRUE(looksAlike());
        twin.press("btnExit");
        ASSERT_TRUE(looksAlike());
    }
}

TEST_F(WindowTest, EscapeClosesTheWelcomeAndThenEndsTheProgram) {
    ASSERT_TRUE(looksAlike());
    xdotool({"key", "Escape"});
    twin.back();
    ASSERT_TRUE(looksAlike());
    // Sent to the window alone, because the twin has no process to end.
    xdotool({"key", "Escape"});
    EXPECT_EQ(game->wait(), 0);
}

TEST_F(WindowTest, ALargerWindowIsDrawnSharpAndTerminationSavesUnflushedValues) {
    xdotool({"windowsize", window, "784", "1400"});
    // Set along with the new size, as it governs both the twin's picture and the pixel that a
    // touch is sent to.
    scale = 2;
    ASSERT_TRUE(looksAlike());
    for (const char* control : {"btnClose", "b6", "btnSub"})
        twin.press(control);
    ASSERT_TRUE(looksAlike());
    // A status of 0 shows that the game handled the signal and left in order; being killed by it
    // would give -1.
    EXPECT_EQ(game->terminate(), 0);
    EXPECT_EQ(stored("quillmazey").at("autoSubmit"), value(0.0));
}

TEST_F(WindowTest, NeitherASecondCopyNorALostDisplayCostsProgress) {
    ASSERT_TRUE(looksAlike());
    for (const char* control : {"btnClose", "b6", "btnAuto"})
        twin.press(control);
    ASSERT_TRUE(looksAlike());
    // The second copy is given the same data folder while the first still runs, and has to give up
    // with status 1.
    EXPECT_EQ(Process({gameProgram, "--data-dir", folder.path / "game"}).wait(), 1);
    display.terminate();
    game->wait();
    EXPECT_EQ(stored("quillmazey").at("autoselect"), value(1.0));
}

TEST_F(WindowTest, TheGameOutlivesAVanishedClipboardReaderButNotItsOwnWindow) {
    ASSERT_TRUE(looksAlike());
    twin.press("btnClose");
    twin.press("btnShareApp");
    xdotool({"key", "Escape"}); // Closes the share sheet, which the twin does not show.
    twin.press("b6");
    ASSERT_TRUE(looksAlike());

    // Comes before the real read, so that the read also proves the game still serves its
    // clipboard.
    askForClipboardAndVanish();
    twin.press("btnAuto");
    ASSERT_TRUE(looksAlike());
    EXPECT_EQ(readClipboard(),
              "Check out this nice word search game Quill Maze! Free download: " + BuildSettings().storePage);

    xdotool({"windowclose", window});
    EXPECT_EQ(game->wait(), 1);
    EXPECT_EQ(stored("quillmazey").at("autoselect"), value(1.0));
}

TEST(Program, SaysWhyItCannotStart) {
    const TemporaryFolder folder;
    const auto run = [&](const char* option) {
        // `env -i` empties the environment, so no display is known. `2>&1` brings the error
        // messages into the pipe, and `exec` makes the status the game's own. The second "sh" only
        // fills `$0`.
        Process program({"sh", "-c", R"(exec env -i "$@" 2>&1)", "sh", gameProgram, "--data-dir", folder.path,
                         option, "7"});
        std::string said;
        for (int line = 0; line < 3; ++line)
            said += program.readLine();
        return said + " -> " + std::to_string(program.wait());
    };
    EXPECT_THAT(run("--seed"), MatchesRegex(".*quillmaze: no display.* -> 1"));
    EXPECT_THAT(run("--wrong"), MatchesRegex("quillmaze: unknown option --wrong.* -> 2"));
    EXPECT_THAT(Process({gameProgram, "--help"}).readLine(), HasSubstr("Usage"));
}

} // namespace
} // namespace quill::test
