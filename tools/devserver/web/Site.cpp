#include "devserver/web/Site.h"

#include "core/Numbers.h"
#include "core/Text.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>

namespace rummy::devserver {
namespace {

constexpr std::string_view GAME_FILES = "/mobileappsv2/";
constexpr std::size_t SHORTEST_PASSWORD = 6;

const Response NOT_FOUND{.body = "Not found", .status = 404};

Response asResponse(const Json& value) {
    return {core::writeJson(value), "application/json"};
}

Json formError(const Refusal& refusal) {
    return {{"error", true}, {"error_code", refusal.code}, {"error_msg", refusal.what()}};
}

/// Knows two places: around Hyderabad, where play is forbidden, and Bengaluru, which stands for all others.
Json geocode(const std::string& position) {
    const auto numbers = core::split(position, ',');
    const bool isTelangana = std::abs(core::parseNumber(numbers.front()) - 17.4) < 1.5 &&
                             std::abs(core::parseNumber(numbers.back()) - 78.5) < 1.5;
    const std::string city = isTelangana ? "Hyderabad" : "Bengaluru";
    const std::string state = isTelangana ? "Telangana" : "Karnataka";
    const std::string postalCode = isTelangana ? "500001" : "560001";

    const auto component = [](const std::string& name, const char* type) {
        return Json{{"long_name", name}, {"types", Json::array({type})}};
    };
    const Json place{
        {"formatted_address", fmt::format("{}, {} {}, India", city, state, postalCode)},
        {"address_components",
         Json::array({component(city, "locality"), component(state, "administrative_area_level_1"),
                      component("India", "country"), component(postalCode, "postal_code")})}};
    return {{"results", Json::array({place})}};
}

/// One transparent pixel.
Response probeImage() {
    using namespace std::string_literals;
    return {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89"
            "\0\0\0\nIDATx\x9c\x63\0\x01\0\0\x05\0\x01\r\n-\xb4\0\0\0\0IEND\xae\x42`\x82"s,
            "image/png"};
}

} // namespace

Site::Site(House& house, Lobby& lobby, Journal& journal, std::filesystem::path package)
    : _house(house), _lobby(lobby), _journal(journal), _package(std::move(package)) {}

Response Site::respond(const Request& request) {
    if (const auto published = _published.find(request.path()); published != _published.end())
        return published->second;
    if (request.path().starts_with("/rpc/"))
        return call(request.body);
    return answerForm(request);
}

Response Site::answerForm(const Request& request) {
    const Variables form = parseVariables(request.body);
    _journal.noteReceived(Channel::Web, request.path(), form);
    const WebTrouble* trouble = troubleWith(request.path());
    Response response;
    if (!trouble || trouble->answer == WebTrouble::Answer::Own) {
        try {
            response = route(request, form);
        } catch (const Refusal& refusal) {
            response = asResponse(formError(refusal));
        }
    } else if (trouble->answer == WebTrouble::Answer::BadGateway) {
        response = errorPage(502, "Bad Gateway");
    } else if (trouble->answer == WebTrouble::Answer::GatewayJson) {
        response = gatewayJson(trouble->status);
    } else {
        response = errorPage(500, "Internal Server Error");
    }
    return timed(std::move(response), trouble);
}

const WebTrouble* Site::troubleWith(const std::string& name) const {
    const auto found = _house.webTrouble.find(name);
    return found == _house.webTrouble.end() ? nullptr : &found->second;
}

Response Site::timed(Response response, const WebTrouble* trouble) {
    if (trouble) {
        response.isWithheld = trouble->answer == WebTrouble::Answer::Silence;
        response.isEndless = trouble->answer == WebTrouble::Answer::Endless;
        response.delay = trouble->delay;
    }
    return response;
}

/// As a gateway or a rate limiter in front of the site writes it.
Response Site::gatewayJson(int status) {
    return {.body = R"({"message":"Internal server error"})",
            .contentType = "application/json",
            .status = status};
}

/// As a proxy in front of the site writes it.
Response Site::errorPage(int status, std::string_view title) {
    return {.body = fmt::format("<html><head><title>{0} {1}</title></head><body><center><h1>{0} {1}</h1>"
                                "</center><hr><center>proxy</center></body></html>",
                                status, title),
            .contentType = "text/html",
            .status = status};
}

Response Site::route(const Request& request, Variables form) {
    const std::string path = request.path();
    if (path == "/socket.io/1/")
        return {fmt::format("{}:60:60:websocket", serverTime())};
    if (path == "/account/login")
        return asResponse(logIn(std::move(form)));
    if (path == "/account/register")
        return asResponse(registerAccount(std::move(form)));
    if (path == "/account/players")
        return {fmt::format("player_count={}", _lobby.playerCount())};
    if (path == "/maps/api/geocode/json")
        return asResponse(geocode(request.query()["latlng"]));
    if (path == "/logs/log.php")
        return {"OK"};
    if (path == "/logs/latency-test.png")
        return probeImage();
    if (path.starts_with(GAME_FILES))
        return gameFile(path.substr(GAME_FILES.size()));
    if (path.starts_with("/pages/cashier"))
        return cashier(request, std::move(form));
    if (path.starts_with("/pages/profile"))
        return profile(request);
    if (path == "/pages/tournament-help.xml")
        return tournamentHelp();
    if (path == "/pages/terms")
        return page("Terms and conditions",
                    "<p>This server is for development. No money on it is real, and it "
                    "forgets every account when it stops.</p>");
    if (path.starts_with("/pages/elsewhere"))
        return page(
            "Elsewhere",
            "<p>Each of these tries to take the page off this site, which the client's browser must "
            "not follow.</p><ul><li><a id=other>Another site</a><li><a id=plain>Plain HTTP</a>"
            "<li><a href='file:///etc/hostname'>A file</a><li><a id=popup target=_blank>A new window"
            "</a></ul><p id=tried>Scripts tried: none</p><script>"
            "const site = location.port ? ':' + location.port : '';"
            "other.href = 'https://127.0.0.1' + site + '/pages/terms';"
            "plain.href = popup.href = 'http://localhost' + site + '/pages/terms';"
            "const away = ['file:///etc/hostname', plain.href, other.href];"
            "away.forEach((to, i) => setTimeout(() => { tried.textContent = 'Scripts tried: ' + (i + 1);"
            " location.href = to; }, 500 * (i + 1)));</script>");
    if (path == "/" || path == "/download")
        return page("Rummy", "<p>The local development server is running. It has no app to download.</p>");
    return NOT_FOUND;
}

Json Site::logIn(Variables form) {
    // The client's form for a local service has other field names, and reads `success_flag`.
    const bool isLocalForm = form.contains("login");
    const std::string name = form[isLocalForm ? "login" : "username"];
    Account* account =
        name.find('@') == std::string::npos ? _house.accounts.find(name) : _house.accounts.findByEmail(name);
    if (!account || account->isComputer || account->password != form[isLocalForm ? "passwd" : "password"])
        throw Refusal("Invalid username or password", "invalid_credentials");
    return {{"account_id", account->id},
            {"username", account->alias},
            {"session_id", _house.accounts.openSession(*account)},
            {"success_flag", true}};
}

Json Site::registerAccount(Variables form) {
    if (form["password"].size() < SHORTEST_PASSWORD)
        throw Refusal("The password is too short", "invalid_password");
    return {{"account_id", _house.accounts.add(form["username"], form["password"], form["email"]).id}};
}

/// The newest files are the package's own, so its list of versions is the update list.
Response Site::gameFile(const std::string& name) const {
    const auto file = platform::pathInside(_package, core::replaceFirst(name, "/update.xml", "/version.xml"));
    if (!file)
        return NOT_FOUND;
    platform::FileContent content = platform::readFile(*file);
    return content.error ? NOT_FOUND : Response{std::move(content.bytes), "application/octet-stream"};
}

} // namespace rummy::devserver
