/*
 * Runs the puzzle and score host inside the test and talks to it over real HTTP, first with a bare
 * client and then with the game itself on its curl transport. The host takes its date from a
 * variable that the tests move, and keeps its scores in a temporary folder that outlasts a
 * restart. The last two tests turn this round: the client meets servers that stall, fail, redirect
 * or hang up, and must keep the game playable and post no score twice.
 */
#include "tests/support/Testing.h"

#include "host/DailyPuzzles.h"
#include "host/Host.h"
#include "platform/desktop/CurlHttp.h"

#include <httplib.h>

#include <future>
#include <set>

namespace quill::test {
namespace {

using host::Day;
using host::Host;

constexpr Day someDay = std::chrono::year(2024) / 3 / 1;

// Members are destroyed in reverse order, so the host goes first, while the folder it writes to
// and the date it reads still exist. Keep it declared last.
struct HostTest : testing::Test {
    void restart() {
        host.reset();
        // The clock reads today at the moment it is called, so a test can change the date under a
        // running host. The folder stays the same, so stored scores are found again.
        host.emplace(0, folder.path, [this] { return today.load(); });
    }
    void SetUp() override { restart(); }

    std::string get(const std::string& path) {
        return describe(httplib::Client(host->baseAddress()).Get(path));
    }
    std::string post(const std::string& form) {
        return describe(httplib::Client(host->baseAddress())
                            .Post("/submitAirTest.php", form, "application/x-www-form-urlencoded"));
    }
    static std::string describe(const httplib::Result& result) {
        return result->status == 200 ? result->body : std::to_string(result->status) + ' ' + result->body;
    }

    TemporaryFolder folder;
    std::atomic<Day> today = someDay;
    std::optional<Host> host;
};

// s counts days back from today, and a full page holds nine. With 148 puzzles on 2024-03-01, s=144
// leaves 148 - 144 = 4, and the last of them, 147 days back, is that of 2023-10-06. s=153 lies
// past the end and gives an empty page, not an error.
TEST_F(HostTest, ServesOnePuzzleADayThatNeverChanges) {
    const auto page = [this](const std::string& query) {
        return FormReply::parse(get("/loadLexiGroveNew.php?" + query)).value();
    };
    const FormReply first = page("s=0&rand0.25");
    EXPECT_EQ(first.cant(), 9);
    EXPECT_EQ(first.value("total"), "148");
    EXPECT_EQ(first.value("datum", 1), "2024-02-29");
    EXPECT_EQ(page("s=144").cant(), 4);
    EXPECT_EQ(page("s=144").value("datum", 3), "2023-10-06");
    EXPECT_EQ(page("s=153").cant(), 0);

    today = someDay + std::chrono::days(10);
    EXPECT_EQ(page("s=9").value("mapcode", 1), first.value("mapcode", 0));

    std::set<std::string> ids;
    for (int day = 0; day < 2066; ++day)
        ids.insert(FormReply::parse(encodeForm(host::dailyPage(someDay + std::chrono::days(day), 0)))
                       ->value("id", 0)
                       .value());
    EXPECT_EQ(ids.size(), 2066U);
}

// ann and ANN are one nickname, shown with the spelling that came with the best score. The table
// mod=1 ranks totals, where 1300 beats 900; mod=-7 ranks the points for that puzzle, where the
// older 900 beats 400 unless datum narrows it to today (1) or yesterday (2).
TEST_F(HostTest, RanksEachNicknamesBestByDayAndSurvivesARestart) {
    const auto table = [this](const std::string& query) { return get("/loadAir.php?gameid=238&" + query); };
    const std::string game = "&gameid=238&gameMode=1";
    EXPECT_EQ(table("mod=1"), "cant=0");
    post("nickname=ann&score=900&word_id=-7&word_id_points=900" + game);
    post("nickname=%27);DROP%20TABLE%20x&score=100" + game);
    today = someDay + std::chrono::days(1);
    post("nickname=ANN&score=1300&word_id=-7&word_id_points=400" + game);
    post("nickname=elsewhere&score=5000&gameid=1&gameMode=1");
    // Reading the tables after a restart shows that the rows come from the file and not from
    // memory.
    restart();

    EXPECT_EQ(table("mod=1"), "cant=2&nick0=ANN&score0=1300&nick1=%27%29%3BDROP%20TABLE%20x&score1=100");
    EXPECT_EQ(table("mod=-7"), "cant=1&nick0=ann&score0=900");
    EXPECT_EQ(table("mod=-7&datum=1"), "cant=1&nick0=ANN&score0=400");
    EXPECT_EQ(table("mod=-7&datum=2"), "cant=1&nick0=ann&score0=900");
    // Twelve more names make fourteen, yet the table stops at twelve rows.
    for (int i = 0; i < 12; ++i)
        post("score=1&nickname=p" + std::to_string(i) + game);
    EXPECT_THAT(table("mod=1"), testing::StartsWith("cant=12&nick0=ANN"));
}

TEST_F(HostTest, RefusesMalformedRequestsAndStoresNothing) {
    const auto refused = MatchesRegex("400 [^\n]+\n");
    for (const char* path : {"/loadLexiGroveNew.php", "/loadLexiGroveNew.php?s=-9",
                             "/loadLexiGroveNew.php?s=x", "/loadAir.php?gameid=238",
                             "/loadAir.php?gameid=238&mod=1&datum=3", "/promo/loadAndroidMore.php?typ=other"})
        EXPECT_THAT(get(path), refused) << path;
    // The long nickname has 21 letters, one more than the 20 the client cuts to. A word_id without
    // its points spoils the whole posting: it is not stored as a plain score, as the empty table
    // below confirms.
    for (const std::string form : {"score=1", "nickname=&score=1", "nickname=abcdefghijklmnopqrstu&score=1",
                                   "nickname=a", "nickname=a&score=1.5", "nickname=a&score=1&word_id=-7",
                                   "nickname=a&score=1&word_id=x&word_id_points=1"})
        EXPECT_THAT(post(form + "&gameid=238&gameMode=1"), refused) << form;
    EXPECT_EQ(get("/loadAir.php?gameid=238&mod=1"), "cant=0");
    EXPECT_EQ(get("/scores.sqlite"), "404 ");
}

TEST_F(HostTest, NamesADamagedScoreFileAndLeavesItAlone) {
    post("nickname=ann&score=900&gameid=238&gameMode=1");
    host.reset();
    const std::string file = std::filesystem::canonical(folder.path / "scores.sqlite");
    for (const std::uintmax_t cutTo : {9000, 7}) { // Within its last page, and within its header.
        std::filesystem::resize_file(file, cutTo);
        EXPECT_THAT([this] { Host(0, std::filesystem::relative(folder.path)); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::AllOf(testing::StartsWith(file + " is damaged"), HasSubstr("Move it"))));
        EXPECT_EQ(std::filesystem::file_size(file), cutTo);
    }
}

Start online(const std::string& address, Millis timeout = 30s) {
    return {.build = {.puzzleHost = address, .scoreHost = address},
            .network = [timeout](EventLoop& loop) { return std::make_unique<CurlHttp>(loop, timeout); }};
}

/// Lets real time pass until the condition holds.
bool eventually(EventLoop& loop, const std::function<bool()>& condition) {
    // Up to 20000 turns of at least 1 ms give some 20 seconds of real time, while the loop's clock
    // moves 5 ms a turn, 100 seconds at most. Both must advance: the network needs real time, the
    // game's timers need the loop's.
    for (int i = 0; i < 20000 && !condition(); ++i) {
        std::this_thread::sleep_for(1ms);
        loop.advanceTo(loop.now() + 5ms);
    }
    return condition();
}

TEST_F(HostTest, TheRealClientGoesFromADailyBoardToItsRowInTheTable) {
    Player player(online(host->baseAddress()));
    player.press("btnMoreGames");
    EXPECT_TRUE(eventually(player.runtime.loop, [&] { return player.look().bitmaps.size() == 5; }));
    player.back();

    player.press("b1");
    ASSERT_TRUE(eventually(player.runtime.loop, [&] { return player.sees("1/17"); }));
    player.press("btn");
    finishWith(player, 872);
    player.type("7");
    player.press("btnSubmit");
    player.press("btnYes");
    ASSERT_TRUE(eventually(player.runtime.loop, [&] { return player.sees("01."); }));
    EXPECT_THAT(player.read(), IsSupersetOf({"GUEST7", "872"}));
    player.press("btnClose");
    EXPECT_TRUE(
        eventually(player.runtime.loop, [&] { return player.sees("2024-03-01 | YOUR BEST: 872 POINTS"); }));
}

TEST_F(HostTest, AScoreStillArrivesWhenTheFormIsClosedAtOnce) {
    Player player(online(host->baseAddress()));
    player.press("b5");
    finishWith(player, 990);
    for (const char* control : {"btnSubmit", "btnYes", "btnClose2"})
        player.press(control);
    EXPECT_TRUE(eventually(player.runtime.loop,
                           [&] { return get("/loadAir.php?gameid=238&mod=500000") != "cant=0"; }));
}

TEST(RealClient, ABadHostLeavesTheGameUsableAndItsProgressWhole) {
    const std::string page = dailyReply({{"1"}}, 1);
    std::promise<void> testOver;
    const std::shared_future<void> stall = testOver.get_future();
    httplib::Server server;
    // Apart from garbage, the body begins with a good daily page in each case, so the client can
    // have no other ground for refusing it than the fault itself: the status, the delay, the
    // redirect or the size.
    const auto answer = [&](const httplib::Request& request, httplib::Response& response) {
        const std::string fault = request.matches[1];
        if (fault == "stalled")
            stall.wait();
        if (fault == "redirect")
            response.set_redirect("file:///dev/null");
        if (fault == "error")
            response.status = 500;
        response.body =
            fault == "garbage" ? "\xFF<html>" : page + "&x=" + std::string(fault == "huge" ? 300000 : 0, 'x');
    };
    server.Get("/([a-z]+)/.*", answer).Post("/([a-z]+)/.*", answer).set_keep_alive_max_count(1);
    const std::string base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    std::thread serving([&] { server.listen_after_bind(); });

    for (const std::string& address : {std::string("http://127.0.0.1:1"), base + "/error", base + "/stalled",
                                       base + "/garbage", base + "/huge", base + "/redirect"}) {
        SCOPED_TRACE(address);
        Player player(online(address, address.ends_with("stalled") ? 200ms : 30s));
        player.press("b1");
        EXPECT_TRUE(eventually(player.runtime.loop, [&] { return player.sees("No connection"); }));
        player.press("btnOffline");
        player.press("btn");
        finishWith(player, 900);
        player.press("btnSubmit");
        player.press("btnYes");
        // The answer to a posting is not read, so garbage counts as success.
        const char* outcome = address.ends_with("garbage") ? "Leaderboard" : "CONNECTION FAILED";
        EXPECT_TRUE(eventually(player.runtime.loop, [&] { return player.sees(outcome); }));
        EXPECT_EQ(player.saved("quillmazey", "g1"), value(900.0));
    }

    // Requests given up on must not keep every connection from one that matters.
    EventLoop loop;
    // With an hour's timeout the stalled requests cannot end by themselves in time, so the last
    // one gets its turn only if cancelling frees their places. A failure counts as an answer here.
    CurlHttp http(loop, 1h);
    for (int i = 0; i < 8; ++i)
        http.send({base + "/stalled/"}, [](const HttpResult&) {}).cancel();
    bool answered = false;
    const Request urgent = http.send({"http://127.0.0.1:1/"}, [&](const HttpResult&) { answered = true; });
    EXPECT_TRUE(eventually(loop, [&] { return answered; }));

    // This must come before the stop: while the stalled handlers wait, the server's threads cannot
    // finish, and the join would never return.
    testOver.set_value();
    server.stop();
    serving.join();
}

TEST(RealClient, NeverPostsAgainToAHostThatHangsUp) {
    /// Keeps its connections alive, but answers no posting.
    struct RudeHost : httplib::Server {
        bool process_and_close_socket(socket_t socket) override {
            for (std::string request(4096, '\0'); recv(socket, request.data(), request.size(), 0) > 0;) {
                if (request.starts_with("POST /submit")) {
                    ++postings;
                    break;
                }
                // A 307 keeps the method and the form, so a client that follows it posts to
                // /submit, where that posting is counted too.
                const std::string status = request.starts_with("POST /moved") ? "307 Moved" : "200 OK";
                const std::string reply =
                    "HTTP/1.1 " + status + "\r\nLocation: /submit\r\nContent-Length: 0\r\n\r\n";
                send(socket, reply.data(), reply.size(), MSG_NOSIGNAL);
            }
            return close(socket) == 0;
        }
        std::atomic<int> postings = 0;
    } server;
    const std::string base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    std::thread serving([&] { server.listen_after_bind(); });

    for (const char* path : {"/submit", "/moved"}) {
        // The loop and the client end with each pass, which closes the client's connections. The
        // server's recv then returns 0, and its threads can finish before the join.
        EventLoop loop;
        CurlHttp http(loop);
        const auto exchange = [&](HttpRequest request) {
            // The outer optional is empty until something is heard, the inner one when the request
            // failed. An empty body is therefore a success, unlike nullopt.
            std::optional<HttpResult> heard;
            const Request sent =
                http.send(std::move(request), [&](const HttpResult& result) { heard.emplace(result); });
            EXPECT_TRUE(eventually(loop, [&] { return heard.has_value(); }));
            return heard.value_or(std::nullopt);
        };
        // This exchange leaves an open connection for the posting to reuse. When a reused
        // connection closes before any reply, libcurl by itself sends the request again on a new
        // one, and that would make two postings.
        EXPECT_EQ(exchange({base + "/list"}), "");
        EXPECT_EQ(exchange({base + path, "score=1"}), std::nullopt);
        EXPECT_EQ(server.postings.exchange(0), 1) << path;
    }
    server.stop();
    serving.join();
}

} // namespace
} // namespace quill::test
