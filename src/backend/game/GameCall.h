#pragma once

#include <cstdint>
#include <string>

#include "backend/http/Messages.h"
#include "platform/json/JsonValue.h"
#include "platform/net/game_server/ApiResponseError.h"

namespace brinehold::backend {

/// Names one open socket of the game server. None is used twice.
enum class SocketId : std::int64_t { None };

/// Refuses a call of the game server, on either transport. The HTTP status follows from the code.
class GameRefusal : public Refusal {
public:
    GameRefusal(GrpcCode code, const std::string& message);

    JsonValue error;

private:
    explicit GameRefusal(const JsonValue& error);
};

/// One call whose token has been checked.
struct GameCall {
    /// A member of the body. Refuses the call unless it is a text of 1 to `maxBytes` bytes.
    std::string RequireText(const std::string& member, std::size_t maxBytes = 256) const;
    /// The member "limit", brought within 1 and `maximum`.
    int Limit(int maximum) const;

    /// Taken from the token, never from the body.
    std::string userId;
    /// `None` for a call over HTTP.
    SocketId socket = SocketId::None;
    /// An empty object when the caller sent nothing.
    JsonValue body;
};

}  // namespace brinehold::backend
