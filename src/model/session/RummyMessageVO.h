#pragma once

#include "core/Json.h"
#include "core/Numbers.h"
#include "model/session/SocketErrorVO.h"

#include <optional>
#include <string>

namespace rummy::model {

/// What the server said of the player's profile.
struct Profile {
    /// False while the profile is incomplete.
    bool status = false;
};

/// The result of the last login, or of a remembered session that the server confirmed.
struct LoginVO {
    std::string sessionId;
    std::string alias;
    bool success = false;
    double accountId = core::NOT_A_NUMBER;
    std::string errorCode;
    bool askGeolocation = false;
    std::optional<Profile> profile;
    /// A list of grants, each with an `amount` map; or null.
    core::Json bonusArr;
};

/// The player's balances.
struct WalletVO {
    /// Amounts by kind. "Bonus" and "HeldCash_INR" are each the sum of all balances of their kind.
    core::Json info;
};

/// The result of a registration or a request for a forgotten password.
struct ResponseErrorVO {
    std::string errorCode;
    bool error = false;
    std::string errorMessage;
};

/// What the servers last said about the player's session.
struct RummyMessageVO {
    /// Nothing until this account's first wallet answer.
    std::optional<WalletVO> walletVO;
    ResponseErrorVO responseErrorVO;
    LoginVO loginVO;
    SocketErrorVO socketErrorVO;
};

} // namespace rummy::model
