#pragma once

#include "devserver/lobby/Tournament.h"

namespace rummy::devserver {

/// The lobby connection's server: the list of games, the way to a table, and the tournaments.
class Lobby : public Audience {
public:
    /// `seed` is the content of the client's tables.json.
    Lobby(House& house, Tables& tables, Json seed);

    void handle(Peer& peer, const std::string& messageClass, const Json& data);

    /// The games on offer, in the order of the seed.
    const std::vector<Stakes>& games() const { return _games; }
    int playerCount() const;

    /// Refuses a round that does not exist.
    Tournament& tournament(int id, int round);
    /// The newest round.
    Tournament& tournament(int id);

private:
    void sendSummaries(Peer& peer);
    void identify(Peer& peer, const std::string& session);
    void sendFavourites(Peer& peer) const;
    Json activeTables(const Account& account) const;
    void join(Peer& peer, const Stakes& game);
    void watch(Peer& peer, const Stakes& game);
    void searchAndJoin(Peer& peer, const Json& data);

    const Stakes& gameFor(const Json& keyOrConfig) const;
    const Stakes* nextHigher(const Stakes& game) const;
    Table& tableToJoin(const Stakes& game, const Account& account, int avoidedId);
    Table& open(const Stakes& game, bool isExhibition);
    Json counts(const Stakes& game) const;
    void announceCounts(const Stakes& game);
    void schedule(const TournamentPlan& plan, int round);

    House& _house;
    Tables& _tables;
    Json _seed;
    std::vector<Stakes> _games;
    /// By key, as the clients know them.
    std::map<std::string, Json> _counts;
    std::deque<Tournament> _tournaments;
};

} // namespace rummy::devserver
