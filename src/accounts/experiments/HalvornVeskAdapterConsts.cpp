/*
 * Builds the URL, the framework's signing key and the signed headers for calls to the experiment
 * service.
 */
#include "accounts/experiments/HalvornVeskAdapterConsts.h"

#include "accounts/experiments/EncodeUtils.h"
#include "framework/context/Context.h"
#include "platform/core/Format.h"
#include "platform/device/Settings.h"

namespace brinehold::HalvornVeskAdapterConsts::Api {

std::string ApiUrl(const std::string& method) {
    return Settings::Get("halvorn.url") + Format("/optimize/v3/{0}", method);
}

std::string GetSecret() {
    // A missing half becomes empty, so the key still has its "|".
    const auto half = [](const char* key) {
        return Context::GetInstance().GetData<std::string>(HalvornCRMConstants::Context::Name, key).value_or("");
    };
    return half(HalvornCRMConstants::Context::KeySharedSecret) + "|" + half(HalvornCRMConstants::Context::KeySeed);
}

HttpHeaderMap SignedHeaders(const std::string& hxid, const std::string& appId, const std::string& key,
                            std::int64_t expiry) {
    // For hxid "h1", appId "a1" and expiry 1700000000 the message is "orvo|h1|a1|1700000000". It
    // travels readable after its signature inside the Base64 token, and a change to any of the
    // three needs a new signature.
    const std::string message = Format(HeaderData, hxid, appId, expiry);
    const std::string signature =
        Strings::ToLower(EncodeUtils::ToHexString(EncodeUtils::ComputeHMACSHA256Hash(key, message)));
    return {
        {"Authorization", "token " + EncodeUtils::Base64Encode(signature + "|" + message)},
        {"app-id", appId},
        {"auth-type", "user"},
        {"content-type", "application/json"},
    };
}

}  // namespace brinehold::HalvornVeskAdapterConsts::Api
