#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/json/JsonRecord.h"

namespace brinehold {

/// Reads an account token, which is a JSON Web Token. Its signature and expiry are the server's to check.
struct OrvoAccountToken {
    struct Claims {
        std::int64_t IssuedAt = 0;
        std::int64_t ExpiresAt = 0;
        std::string Issuer;
        std::string Subject;

        JSON_RECORD(Claims, (IssuedAt, "iat"), (ExpiresAt, "exp"), (Issuer, "iss"), (Subject, "sub"));
    };

    /// Empty for a token that cannot be read.
    static std::string GetGameAccountId(std::string_view token);
};

}  // namespace brinehold
