#pragma once

#include "devserver/Journal.h"
#include "devserver/lobby/Lobby.h"
#include "devserver/web/Http.h"

#include <filesystem>

namespace rummy::devserver {

/// Everything that is asked for over HTTP: forms, remote methods, pages and game files.
class Site {
public:
    Site(House& house, Lobby& lobby, Journal& journal, std::filesystem::path package);

    Response respond(const Request& request);

    /// Serves this at the path from now on, in place of whatever was there: a newer update list, say.
    void publish(const std::string& path, Response response) { _published[path] = std::move(response); }

private:
    // Forms and files: Site.cpp
    Response answerForm(const Request& request);
    Response route(const Request& request, Variables form);
    Json logIn(Variables form);
    Json registerAccount(Variables form);
    Response gameFile(const std::string& name) const;

    // SitePages.cpp
    Response cashier(const Request& request, Variables form);
    Response profile(const Request& request);
    Account* visitor(const Request& request) const;
    static Response page(std::string_view title, std::string_view html);
    static Response tournamentHelp();

    /// The trouble that the house has set for this form or method, if any.
    const WebTrouble* troubleWith(const std::string& name) const;
    /// Sends the answer when the trouble says.
    static Response timed(Response response, const WebTrouble* trouble);
    static Response errorPage(int status, std::string_view title);
    static Response gatewayJson(int status);

    // SiteMethods.cpp
    Response call(const std::string& body);
    Json invoke(const std::string& method, const Json& params);
    static Json invokeForPlayer(const std::string& method, Account& account);
    Json invokeTournament(const std::string& method, const Json& params);

    House& _house;
    Lobby& _lobby;
    Journal& _journal;
    std::filesystem::path _package;
    std::map<std::string, Response> _published;
};

} // namespace rummy::devserver
