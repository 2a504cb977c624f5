#pragma once

#include <optional>
#include <string>

#include "accounts/apple/IAppleSignInService.h"
#include "framework/services/AbstractService.h"
#include "platform/core/Handle.h"
#include "platform/scene/Script.h"

namespace brinehold {

class IPersistencyService;
class Node;

/// Runs the sign-in's callbacks once a frame, inside the frame loop.
class AppleSignInServiceUpdater : public Script {
public:
    void SetManager(Ref<AppleAuthManager> manager) { this->manager = std::move(manager); }

private:
    void Awake() override;
    void Update() override;

    Ref<AppleAuthManager> manager;
};

/// Sign in with Apple for the game: a quick sign-in with the credential that the device has, and else Apple's sheet;
/// the state that comes back must be the one sent. Whether the player is signed in outlives restarts.
class AppleSignInService : public AbstractService, public IAppleSignInService {
public:
    static constexpr char BoundKey[] = "appleBound";
    static constexpr char UpdaterName[] = "_orvo_apple_adapter";
    static constexpr char AuthorizationDomain[] = "com.apple.AuthenticationServices.AuthorizationError";

    AppleSignInService();

    void Awake() override {}
    void Start() override {}
    void Destroy() override;

    void Initialize() override;
    void Login(Action<> success, Action<bool> failure) override;
    using IAppleSignIn::Login;
    void Logout(Action<> success, Action<> failure) override;
    using IAppleSignIn::Logout;
    void GetIdCredentialState(Action<AppleCredentialState> success, Action<> failure) override;
    using IAppleSignIn::GetIdCredentialState;
    bool IsBound() override;
    bool IsSupported() override { return AppleAuthManager::IsCurrentPlatformSupported(); }
    std::optional<AppleUser> GetMe() override { return _self; }

    /// The name's five parts joined by blanks and trimmed; none when that leaves nothing.
    static std::optional<std::string> ConcatenatedName(const std::optional<AppleFullName>& fullName);
    /// "ORVO_SNS_NONCE_" and "ORVO_SNS_STATE_", each followed by the same fresh random number.
    static std::pair<std::string, std::string> GetNonceAndState();
    const Ref<AppleAuthManager>& Manager() const { return _signInManager; }

    ServiceDependency<IPersistencyService> _persistencyService{this};

private:
    struct Attempt {
        std::string nonce;
        std::string state;
        Action<> success;
        Action<bool> failure;
    };

    void CheckCredential(const AppleCredential& credential);
    void HandleLoginCompleted(const AppleCredential& credential);
    void HandleError(std::optional<int> code, std::optional<std::string> message);
    void HandleInitComplete() { OnInitComplete.Raise(); }

    Ref<AppleAuthManager> _signInManager;
    std::optional<AppleUser> _self;
    Handle<AppleSignInServiceUpdater> _signInServiceUpdater;
    Handle<Node> _serviceUpdaterSceneObject;
    Attempt attempt;
};

}  // namespace brinehold
