#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"

namespace brinehold {

class Texture;

struct FacebookAccessToken {
    std::string userId;
    std::string tokenString;
    std::vector<std::string> permissions;
};

/// What a log-in in the limited mode gives instead of an access token.
struct FacebookAuthenticationToken {
    std::string tokenString;
    std::string nonce;
};

struct FacebookProfile {
    std::string userId;
    std::string name;
    std::string firstName;
    std::string middleName;
    std::string lastName;
    std::string email;
    std::string imageUrl;
};

struct FacebookLoginResult {
    bool cancelled = false;
    /// Empty unless the log-in failed.
    std::string error;
    std::optional<FacebookAuthenticationToken> authenticationToken;
};

struct FacebookGraphResult {
    /// Empty unless the call failed.
    std::string error;
    std::string rawResult;
};

struct FacebookAppRequestResult {
    bool cancelled = false;
    std::string error;
    std::vector<std::string> to;
};

/// A downloaded picture. Data that is not a picture gives an unnamed texture of 8 by 8 pixels, as the engine does.
struct WebTexture {
    std::string name;
    Ref<Texture> texture;
};

/// Facebook's side of the game, as a slot. Its log-in is the backend's Facebook peer: a plain dialog says that it is a
/// local stand-in and asks for a name, and the peer gives that name a user id and tokens. The tokens are kept in the
/// preferences, which only the player's own user can read, so that the next start is logged in already. Every callback
/// runs on the main thread, in a later frame.
class FacebookSdk : public LifetimeOwner {
public:
    enum class HttpMethod { Get, Post };

    static constexpr char TokenKey[] = "facebook.sdk.token";

    void Init(Action<> onInitComplete);
    bool IsInitialized() const { return initialized; }
    bool IsLoggedIn() const { return accessToken.has_value(); }

    void LogInWithReadPermissions(std::vector<std::string> permissions, Action<const FacebookLoginResult&> callback);
    void LogInWithPublishPermissions(std::vector<std::string> permissions, Action<const FacebookLoginResult&> callback);
    /// The log-in that keeps the player untracked; its authentication token carries the nonce back.
    void LimitedLogin(std::vector<std::string> permissions, std::string nonce,
                      Action<const FacebookLoginResult&> callback);
    void LogOut();

    const std::optional<FacebookAccessToken>& CurrentAccessToken() const { return accessToken; }
    const std::optional<FacebookAuthenticationToken>& CurrentAuthenticationToken() const { return authenticationToken; }
    const std::optional<FacebookProfile>& CurrentProfile() const { return profile; }

    /// A Graph call: `query` is a path with its query, such as "/me?fields=id". The access token is added.
    void API(const std::string& query, HttpMethod method, Action<const FacebookGraphResult&> callback,
             OrderedMap<std::string, std::string> formData = {});
    void AppRequest(const std::string& message, const std::optional<std::vector<std::string>>& to,
                    const std::optional<std::vector<std::string>>& filters,
                    const std::optional<std::vector<std::string>>& excludeIds, const std::string& data,
                    Action<const FacebookAppRequestResult&> callback);
    /// Downloads a picture from any address.
    void DownloadTexture(const std::string& url, Action<const std::string& /*error*/, const WebTexture&> callback);

    /// Facebook's limited data use: an option list with a country and a state, or an empty list.
    void SetDataProcessingOptions(std::vector<std::string> options, int country = 0, int state = 0);
    const std::vector<std::string>& DataProcessingOptions() const { return dataProcessingOptions; }
    int DataProcessingCountry() const { return dataProcessingCountry; }
    int DataProcessingState() const { return dataProcessingState; }

    std::string AppId() const;
    /// The address that Graph paths follow.
    std::string GraphBaseUrl() const;

private:
    void LogIn(std::vector<std::string> permissions, std::optional<std::string> nonce,
               Action<const FacebookLoginResult&> callback);
    void Adopt(const std::string& loginAnswer);
    void Restore();

    bool initialized = false;
    std::optional<FacebookAccessToken> accessToken;
    std::optional<FacebookAuthenticationToken> authenticationToken;
    std::optional<FacebookProfile> profile;
    std::vector<std::string> dataProcessingOptions;
    int dataProcessingCountry = 0;
    int dataProcessingState = 0;
};

}  // namespace brinehold
