#pragma once

#include <optional>
#include <string>
#include <vector>

#include "accounts/facebook/FacebookServiceConsts.h"
#include "accounts/facebook/IFacebookService.h"
#include "framework/services/AbstractService.h"
#include "framework/services/IService.h"

namespace brinehold {

class IComplianceService;
class IPersistencyService;
enum class ConsentStatus;

/// Facebook for the game: the log-in and the log-out, the choice between the standard and the limited log-in (which
/// keeps a player untracked whom the device does not let us track), the current token, the player's own profile and
/// friends, app requests, and Facebook's limited data use, kept in step with the player's CCPA answer.
///
/// Nothing here starts Facebook by itself: the game's Facebook connection calls `Initialize`.
class FacebookService : public AbstractService, public IFacebookService {
public:
    static constexpr char BoundKey[] = "facebookBound";
    static constexpr char LoginTypeKey[] = "facebookLoginTypeKey";

    /// Keeps Facebook's limited data use in step with the player's CCPA answer.
    class FacebookCoreCCPAListenerService : public AbstractService, public IService {
    public:
        static constexpr char CCPAAppliesKey[] = "IS_CCPA_APPLIES_CORE";
        // The trailing blank is part of the stored key.
        static constexpr char InitialLduSetKey[] = "INITIAL_CCPA_STATUS_LDU_SET ";
        static constexpr int DefaultCCPACountry = 1;
        static constexpr int DefaultCCPAState = 1000;

        FacebookCoreCCPAListenerService();

        void Awake() override {}
        void Start() override;
        void Destroy() override;

        /// The first push of the player's answer, once for the installation.
        void RunPostFacebookInit();
        void SetFacebookCCPAConsentStatus();
        /// Whether the opt-out is, or was until now, in force; a change is stored at once.
        bool IsCCPAApplies();
        void FacebookSetLDU(ConsentStatus consent, int country, int state);

        ServiceDependency<IComplianceService> _complianceService{this};
        ServiceDependency<IPersistencyService> _persistencyService{this};

    private:
        Lifetime listening;
    };

    FacebookService(std::vector<std::string> readPermissions, std::vector<std::string> publishPermissions,
                    bool disableLimitedLogin);

    void Awake() override {}
    void Start() override;
    void Destroy() override {}

    void Initialize() override;
    void Login(Action<> success, Action<LoginFailureReason> failure) override;
    using IFacebook::Login;
    void Logout(Action<> success, Action<> failure) override;
    using IFacebook::Logout;
    bool IsLoggedIn() override;
    bool IsLimitedLoginActive() override;
    bool IsBound() override;
    std::optional<FBUser> GetMe() override { return _self; }
    std::optional<FBUser> GetFriend(const std::string& facebookUserId) override;
    std::optional<std::vector<FBUser>> GetFriends() override { return _friends; }
    void UpdateFBScore() override { OnScoreUpdate.Raise(); }
    std::optional<std::string> GetCurrentAccessToken() override;
    Ref<IFacebookToken> GetCurrentToken() override;
    std::optional<std::string> GetUserId() override;
    void RefreshFriends() override;
    void SendAppRequest(const std::string& message, const std::optional<std::vector<std::string>>& friendIds,
                        const std::optional<JsonValue>& payload, const std::optional<std::vector<std::string>>& filters,
                        const std::optional<std::vector<std::string>>& excludeIds,
                        Action<const std::vector<std::string>&> onComplete, Action<> onFail) override;

    bool HasPermissions(const std::string& permission);
    /// Under limited log-in only the permissions that it allows remain; each one dropped is warned of.
    std::vector<std::string> GetLimitedLoginAwarePermissions(
        const std::optional<std::vector<std::string>>& permissions);

private:
    void SetLimitedLoginIfNecessary();
    Ref<IPersistencyService> Persistency();
    void HandleInitComplete();
    void HandleLoginCompleted();
    void HandleLoginFailed(LoginFailureReason reason, const std::string& errorText);
    void ResetInternalLoginStates();
    void LoadSelf();
    void HandleSelfRetrieved(const FBUser& user);
    void HandleSelfLoadFailed(const std::string& text);
    void LoadFriends();
    void HandleFriendsLoadCompleted(const std::vector<FBUser>& users);
    void HandleFriendsLoadingFailed(const std::string& text);

    std::optional<std::vector<FBUser>> _friends;
    std::optional<FBUser> _self;
    bool _detailedProfileFlag = false;
    std::vector<std::string> _readPermissions;
    std::vector<std::string> _publishPermissions;
    std::vector<std::string> _currentReadPermissions;
    std::vector<std::string> _currentPublishPermissions;
    bool _limitedLoginCheckLock = false;
    Ref<IPersistencyService> _persistencyService;
    bool _disableLimitedLogin = false;
    bool _requiresLimitedLogin = false;
    const std::vector<std::string> _limitedLoginAllowedPermissions{"gaming_profile", "gaming_user_picture", "email",
                                                                   "public_profile"};
};

}  // namespace brinehold
