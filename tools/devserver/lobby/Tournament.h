#pragma once

#include "devserver/game/Tables.h"
#include "devserver/lobby/TournamentPlan.h"

namespace rummy::devserver {

/// One round of a tournament, from its announcement to its winners. It starts only once a person has
/// registered; until then its start is put off again and again.
class Tournament : public platform::Object {
public:
    struct Entrant {
        Account* account = nullptr;
        /// "registered", "allocated", "waiting", "need_rejoin", "rejoined" or "finished".
        std::string_view state = "registered";
        /// While the entrant sits at a table: as brought to it.
        Money chips = 0;
        /// The level reached.
        int level = 0;
        Table* table = nullptr;
        bool hasLeft = false;
    };

    Tournament(House& house, Tables& tables, const Audience& lobby, const TournamentPlan& plan, int round,
               platform::Callback onEnd);

    const TournamentPlan& plan() const { return _plan; }
    int round() const { return _round; }
    std::string_view state() const { return _state; }
    int level() const { return _level; }
    /// Null for somebody who has not registered.
    Entrant* find(const Account& account);

    /// The four remote methods. Each refuses as the client expects.
    void enrol(Account& account);
    void withdraw(Account& account);
    void rejoin(Account& account);
    void leave(Account& account);

    void tellState(const Account& account);
    /// Brings a person who has just connected up to date.
    void welcome(const Account& account);
    /// The tournament's entry in "tournaments_full", with this round alone.
    Json toJson() const;

    /// Registers computer players until there are that many entrants.
    void fillTo(int entrants);
    /// Ends the present state now instead of at its time.
    void skipAhead();

private:
    // The timetable: Tournament.cpp
    void enter(std::string_view state, platform::Seconds duration = {}, platform::Callback next = {});
    platform::Seconds timeLeft() const;
    void openRegistration();
    void closeRegistration();
    void beginLevel();
    void endLevel();
    void awaitLastTables();
    void payWinners();
    Money pot() const;

    Json withIds(Json data) const;
    Json roundJson() const;
    void announce(const Json& entry) const;
    void announceChange(const Json& change) const;

    // The players: TournamentEntrants.cpp
    void allocate();
    void release(Account& account, Money chips);
    void checkChips(Entrant& entrant);
    void setState(Entrant& entrant, std::string_view state);
    int rejoinLevel() const;
    Entrant& entrantFor(const Account& account);
    std::vector<const Entrant*> standings() const;
    Money prizeFor(int rank) const;
    Json standingsJson(bool withPrizes) const;
    Json ranksJson() const;
    void tellTable(const Entrant& entrant) const;

    House& _house;
    Tables& _tables;
    const Audience& _lobby;
    const TournamentPlan& _plan;
    int _round;
    platform::Callback _onEnd;

    std::vector<Entrant> _entrants;
    std::string_view _state;
    platform::Seconds _stateEnd{};
    std::int64_t _startTime = 0;
    int _level = 0;
    platform::Callback _next;
    platform::Slot _stateTimer;
    platform::Slot _allocationTimer;
};

} // namespace rummy::devserver
