/*
 * Keeps the accounts of people and computer players in memory, and maps session strings to them.
 * Every account goes through add, which checks the name and both uniqueness rules before it stores
 * anything. The computer players and the sessions are plain pointers into the deque, which stay
 * valid because accounts are only ever appended, never erased.
 */
#include "devserver/Accounts.h"

#include "core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

namespace rummy::devserver {
namespace {

constexpr int FIRST_ACCOUNT_ID = 1001;

constexpr std::array COMPUTER_NAMES{"Aarav",  "Meera",   "Kabir", "Ananya", "Rohan",  "Priya",
                                    "Vikram", "Lakshmi", "Arjun", "Divya",  "Farhan", "Kavya",
                                    "Nikhil", "Sneha",   "Tejas", "Ishita", "Manav",  "Zoya"};

// The parameter is unsigned because isalnum is undefined for negative values, which a plain char
// may hold.
bool isUsableAlias(std::string_view alias) {
    return !alias.empty() && std::ranges::all_of(alias, [](unsigned char letter) {
        return std::isalnum(letter) || letter == '_' || letter == '.' || letter == '-';
    });
}

// An empty text finds nobody. That lets computer players and guests all have an empty email
// address without clashing in add.
Account* findIgnoringCase(std::deque<Account>& accounts, std::string Account::*field, std::string_view text) {
    const auto found = std::ranges::find(
        accounts, core::toLower(text), [&](const Account& account) { return core::toLower(account.*field); });
    return text.empty() || found == accounts.end() ? nullptr : &*found;
}

} // namespace

// Computer players skip the check, so their balance may go below zero. A currency new to the
// wallet starts at zero.
bool Account::pay(const std::string& currency, Money amount) {
    if (!isComputer && wallet[currency] < amount)
        return false;
    wallet[currency] -= amount;
    return true;
}

// The computer players come first and take the ids 1001 to 1018, so the first person gets 1019.
Accounts::Accounts() {
    for (const char* name : COMPUTER_NAMES) {
        Account& computer = add(name, {});
        computer.isComputer = true;
        _computers.push_back(&computer);
    }
}

Account& Accounts::add(const std::string& alias, const std::string& password, const std::string& email) {
    if (!isUsableAlias(alias))
        throw Refusal("A username may hold letters, digits, '_', '.' and '-'", "invalid_username");
    if (find(alias))
        throw Refusal("Username exists", "username_exists");
    if (findByEmail(email))
        throw Refusal("Email address exists", "email_exists");
    // The size is read before the account is appended, so ids run on without gaps.
    return _accounts.emplace_back(Account{.id = FIRST_ACCOUNT_ID + static_cast<int>(_accounts.size()),
                                          .alias = alias,
                                          .password = password,
                                          .email = email,
                                          .wallet = {{CASH, 0}, {CHIPS, FREE_CHIPS}}});
}

Account& Accounts::addGuest(const std::string& password) {
    // The client tells guests by this prefix.
    return add(fmt::format("hb_{}", FIRST_ACCOUNT_ID + _accounts.size()), password);
}

Account* Accounts::find(std::string_view alias) {
    return findIgnoringCase(_accounts, &Account::alias, alias);
}

Account* Accounts::findByEmail(std::string_view email) {
    return findIgnoringCase(_accounts, &Account::email, email);
}

// Earlier sessions of the same account stay open, but its open table is forgotten.
std::string Accounts::openSession(Account& account) {
    // Not from the seed: a session that a client remembers must not fit somebody else after a restart.
    std::random_device random;
    std::string session = fmt::format("{:08x}{:08x}{:08x}", random(), random(), random());
    _sessions[session] = &account;
    account.openTable = 0;
    return session;
}

void Accounts::closeSession(const std::string& session) {
    _sessions.erase(session);
}

Account* Accounts::findBySession(const std::string& session) const {
    const auto found = _sessions.find(session);
    return found == _sessions.end() ? nullptr : found->second;
}

Account& Accounts::loggedIn(const std::string& session) const {
    if (Account* account = findBySession(session))
        return *account;
    throw Refusal("Unable to get player details", "InvalidSession");
}

} // namespace rummy::devserver
