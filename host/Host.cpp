/*
 * Answers the game's requests over HTTP on the loopback address. The form routes read their
 * parameters, ask dailyPage, the ScoreBook or promotionList, and hand back fields that
 * formExchange encodes. A refused parameter travels as a Malformed exception and ends as status
 * 400. The constructor sets up the routes, the port and the address before its thread starts
 * serving, and the destructor stops the server before it joins that thread. Handlers run on the
 * server's threads and share one ScoreBook, which does its own locking.
 */
#include "host/Host.h"

#include "host/DailyPuzzles.h"
#include "host/Promotions.h"
#include "platform/Decimal.h"
#include "platform/Utf8.h"

#include <httplib.h>

namespace quill::host {
namespace {

using httplib::Request;
using httplib::Response;

constexpr const char* loopback = "127.0.0.1";
constexpr std::size_t longestNickname = 20;
constexpr std::size_t largestBody = 4096;

/// Answered with status 400 and its reason.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::int64_t number(const Request& request, const std::string& name) {
    if (const auto value = parseDecimal<std::int64_t>(request.get_param_value(name)))
        return *value;
    throw Malformed(name + " must be a whole number");
}

std::int64_t count(const Request& request, const std::string& name) {
    const std::int64_t value = number(request, name);
    if (value < 0)
        throw Malformed(name + " must not be negative");
    return value;
}

// Every parameter is read before book.post() runs, so a refused request stores nothing. The day is
// the host's own, not one that the client sends.
FormFields postScore(const Request& request, ScoreBook& book, Day today) {
    const std::string nickname = request.get_param_value("nickname");
    // The limit counts characters, not bytes. A NUL is refused because Statement::text reads names
    // back as C strings, which would end there.
    if (nickname.empty() || utf8::length(nickname) > longestNickname ||
        nickname.find('\0') != std::string::npos)
        throw Malformed("nickname must have 1 to 20 characters");
    std::vector<ScoreBook::Score> scores{{number(request, "gameMode"), count(request, "score")}};
    // One game can count in two tables: gameMode=3, score=50, word_id=7 and word_id_points=20
    // store (3, 50) and (7, 20) under the same nickname and day.
    if (request.has_param("word_id") || request.has_param("word_id_points"))
        scores.push_back({number(request, "word_id"), count(request, "word_id_points")});
    book.post(number(request, "gameid"), nickname, today, scores);
    return {{"stored", "1"}};
}

FormFields scoreTable(const Request& request, ScoreBook& book, Day today) {
    std::optional<Day> day;
    if (request.has_param("datum")) {
        const std::int64_t datum = number(request, "datum");
        if (datum != 1 && datum != 2)
            throw Malformed("datum must be 1 or 2");
        // 1 takes off no days and means today, 2 takes off one and means yesterday. Without datum
        // the day stays empty, and the table covers all time.
        day = today - std::chrono::days(datum - 1);
    }
    const auto standings = book.table(number(request, "gameid"), number(request, "mod"), day);
    FormFields fields{{"cant", std::to_string(standings.size())}};
    for (std::size_t n = 0; n < standings.size(); ++n) {
        fields.emplace_back("nick" + std::to_string(n), standings[n].nick);
        fields.emplace_back("score" + std::to_string(n), std::to_string(standings[n].points));
    }
    return fields;
}

httplib::Server::Handler formExchange(std::function<FormFields(const Request&)> answer) {
    return [answer = std::move(answer)](const Request& request, Response& response) {
        const auto refuse = [&response](int status, const std::string& reason) {
            response.status = status;
            response.set_content(reason + '\n', "text/plain");
        };
        // Malformed is a std::exception too, so its handler must come first, or a bad parameter
        // would be reported as status 500.
        try {
            response.set_content(encodeForm(answer(request)), "application/x-www-form-urlencoded");
        } catch (const Malformed& fault) {
            refuse(400, fault.what());
        } catch (const std::exception& failure) {
            refuse(500, failure.what());
        }
    };
}

} // namespace

Host::Host(int port, const std::filesystem::path& folder, std::function<Day()> today)
    : today(std::move(today)), scores(folder), server(std::make_unique<httplib::Server>()) {
    // The library's default would let two hosts share one port without a word.
    server->set_socket_options([](socket_t socket) {
        // Lets a restarted host take its port again while old connections linger in TIME_WAIT.
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    server->set_keep_alive_max_count(1); // An idle connection would hold up stopping.
    server->set_payload_max_length(largestBody);
    addRoutes();

    // Both ways of binding end in -1 on failure. The thread has not started by then, so the throw
    // below leaves nothing to join.
    const int bound = port == 0                              ? server->bind_to_any_port(loopback)
                      : server->bind_to_port(loopback, port) ? port
                                                             : -1;
    if (bound < 0)
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
    // Written before the thread starts, because the promotions handler reads it while serving.
    address = std::string("http://") + loopback + ':' + std::to_string(bound);
    serving = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) // Until then, stop() would be ignored.
        std::this_thread::yield();
}

Host::~Host() {
    // listen_after_bind() returns only once the server is stopped, so joining first would wait
    // forever.
    server->stop();
    serving.join();
}

void Host::addRoutes() {
    // today() is asked on each request, so the date moves on at midnight while the host keeps
    // running.
    const auto daily = [this](const Request& request) { return dailyPage(today(), count(request, "s")); };
    const auto post = [this](const Request& request) { return postScore(request, scores, today()); };
    const auto table = [this](const Request& request) { return scoreTable(request, scores, today()); };
    const auto promotions = [this](const Request& request) {
        if (auto list = promotionList(request.get_param_value("typ"), address))
            return *list;
        throw Malformed("typ must be android or premium");
    };
    server->Get(R"(/loadLexiGroveNew\.php)", formExchange(daily));
    server->Post(R"(/submitAirTest\.php)", formExchange(post));
    server->Get(R"(/loadAir\.php)", formExchange(table));
    server->Get(R"(/promo/loadAndroidMore\.php)", formExchange(promotions));
    // The pattern admits lowercase letters only, and the captured part is the app's name. The body
    // is a picture and not a form, so this route sets its own type and status.
    server->Get(R"(/promo/([a-z]{1,20})\.png)", [](const Request& request, Response& response) {
        if (const auto png = promotionTile(request.matches[1]))
            response.set_content(*png, "image/png");
        else
            response.status = 404;
    });
}

} // namespace quill::host
