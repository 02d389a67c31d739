#pragma once

#include "devserver/Protocol.h"

#include <deque>
#include <map>
#include <set>
#include <vector>

namespace rummy::devserver {

/// A person who can log in, or a computer player.
struct Account {
    int id = 0;
    std::string alias;
    std::string password;
    std::string email;
    bool isComputer = false;
    bool isProfileComplete = true;
    bool hasDeposited = false;
    std::map<std::string, Money> wallet;
    /// Table keys.
    std::set<std::string> favourites;
    /// The table that this person opened last and has not left; 0 for none.
    int openTable = 0;

    /// Takes the amount from the wallet, if it is there. Computer players can always pay.
    [[nodiscard]] bool pay(const std::string& currency, Money amount);
};

/// Everybody the server knows, and who is logged in. Accounts stay where they are for the server's life.
class Accounts {
public:
    static constexpr Money FREE_CHIPS = 10'000 * WHOLE;

    Accounts();

    /// A new person with the free chips. Refuses a name or an address that is taken.
    Account& add(const std::string& alias, const std::string& password, const std::string& email = {});
    Account& addGuest(const std::string& password);

    /// Letter case does not matter. Null when there is none.
    Account* find(std::string_view alias);
    Account* findByEmail(std::string_view email);
    const std::vector<Account*>& computers() const { return _computers; }

    std::string openSession(Account& account);
    void closeSession(const std::string& session);
    Account* findBySession(const std::string& session) const;
    /// Refuses a session that is not open.
    Account& loggedIn(const std::string& session) const;

private:
    std::deque<Account> _accounts;
    std::vector<Account*> _computers;
    std::map<std::string, Account*> _sessions;
};

} // namespace rummy::devserver
