/*
 * Declares the game's Facebook client as an abstract class for log-in, profile, friends and app
 * requests, with score and picture plug-ins attached to it. Outcomes reach callers through the
 * callbacks they pass and through public events that other code can subscribe to. The getters for
 * profile, friends and user id return an optional, so callers must allow for there being no value.
 * The plug-ins point back at the service and ask it for the user id and the kind of log-in.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "accounts/facebook/FacebookTypes.h"
#include "framework/services/IService.h"
#include "platform/core/Action.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/json/JsonValue.h"

namespace brinehold {

class PictureImplementation;
class ScoreImplementation;

/// Logs the player in to Facebook and out again, and loads what the player allows: the own profile and friends.
class IFacebook {
public:
    virtual ~IFacebook() = default;

    virtual void Initialize() = 0;
    /// The failure gets the reason.
    virtual void Login(Action<> success, Action<LoginFailureReason> failure) = 0;
    // Passes empty callbacks, so an implementation has to accept them. A class that overrides the
    // two-argument form hides this one in its own scope unless it adds a using declaration.
    void Login() { Login({}, {}); }
    virtual void Logout(Action<> success, Action<> failure) = 0;
    void Logout() { Logout({}, {}); }
    virtual bool IsLoggedIn() = 0;
    virtual bool IsLimitedLoginActive() = 0;
    virtual bool IsBound() = 0;
    virtual std::optional<FBUser> GetMe() = 0;
    virtual std::optional<FBUser> GetFriend(const std::string& facebookUserId) = 0;
    // `ScoreImplementation::GetScoredFriends` treats a missing value like an empty list.
    virtual std::optional<std::vector<FBUser>> GetFriends() = 0;
    virtual void UpdateFBScore() = 0;
    /// Obsolete: "Use GetCurrentToken() instead."
    virtual std::optional<std::string> GetCurrentAccessToken() = 0;
    virtual Ref<IFacebookToken> GetCurrentToken() = 0;
    virtual std::optional<std::string> GetUserId() = 0;
    virtual void RefreshFriends() = 0;
    /// `onComplete` gets the ids of the recipients.
    virtual void SendAppRequest(const std::string& message, const std::optional<std::vector<std::string>>& friendIds,
                                const std::optional<JsonValue>& payload,
                                const std::optional<std::vector<std::string>>& filters,
                                const std::optional<std::vector<std::string>>& excludeIds,
                                Action<const std::vector<std::string>&> onComplete, Action<> onFail) = 0;

    Event<const FacebookLoginEventArgs&> OnLoggedIn;
    Event<const FacebookLoginErrorEventArgs&> OnLoginFailed;
    Event<> OnSelfLoad;
    Event<const FacebookErrorEventArgs&> OnSelfLoadFailed;
    Event<> OnFriendsLoad;
    Event<const FacebookErrorEventArgs&> OnFriendsLoadFailed;
    Event<> OnLoggedOut;
    Event<> OnScoreUpdate;
    Event<> OnInitComplete;
};

class IFacebookScores {
public:
    virtual ~IFacebookScores() = default;

    // The type is only forward-declared here, so code that dereferences this must include the
    // plug-in's header. It has to be set before the `ScoreExtensions` functions are used, since
    // they go straight through it.
    Ref<ScoreImplementation> Score;
};

class IFacebookPictures {
public:
    virtual ~IFacebookPictures() = default;

    Ref<PictureImplementation> Picture;
};

/// The framework's Facebook client.
class IFacebookService : public IFacebook, public IFacebookScores, public IFacebookPictures, public virtual IService {};

}  // namespace brinehold
