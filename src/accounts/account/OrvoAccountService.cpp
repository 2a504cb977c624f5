/*
 * Keeps the player signed in to an account and keeps the stored token current. Start listens for
 * social log-ins and then calls Reload, which registers when no usable token is stored and logs in
 * otherwise. Each successful call stores the token from its answer before telling anyone, because
 * later requests and the account id are both read from storage. A log-in also compares the
 * device's identifiers with the stored list and links those that differ. Results reach the rest of
 * the game through events and, for links, through the caller's callbacks as well.
 */
#include "accounts/account/OrvoAccountService.h"

#include <optional>
#include <utility>

#include "accounts/account/AuthenticationHelpers.h"
#include "accounts/account/OrvoAccountToken.h"
#include "accounts/account/OrvoOrvoAccountApiAdapter.h"
#include "accounts/apple/IAppleSignInService.h"
#include "accounts/facebook/IFacebookService.h"
#include "accounts/user/IUserService.h"
#include "analytics/errors/ErrorReporting.h"
#include "compliance/core/IMSTLCoreComplianceService.h"
#include "compliance/core/IMSTLPersonalDataAccessService.h"
#include "framework/logging/Logger.h"
#include "framework/persistence/StoredJson.h"
#include "framework/rest/RestErrorResponse.h"
#include "framework/scene/ITaskSchedulerService.h"
#include "framework/services/ServiceLocator.h"
#include "framework/utilities/Redaction.h"
#include "platform/core/Lists.h"
#include "platform/core/Strings.h"

namespace brinehold {

namespace {

// Pairs the type sent to the account service with the key under which the compliance service
// offers the value. The user id is not here because it comes from the user service. The order is
// the order in which identifiers are collected.
constexpr std::pair<const char*, const char*> ProviderKeysByType[] = {
    {LocalAuthTypes::DeviceId, "device-id"},
    {LocalAuthTypes::AdvertisingId, "platform-advertising-id"},
    {LocalAuthTypes::VendorId, "platform-vendor-id"},
};

template <class Service>
Ref<Service> FindService() {
    // Asking HasService first makes a service optional: callers get an empty Ref and test it.
    const ServiceLocator& locator = ServiceLocator::Instance();
    return locator.HasService<Service>() ? locator.GetService<Service>() : nullptr;
}

/// An account works without any of the device's identifiers, so one that cannot be read is simply left out.
std::optional<std::string> ReadIdentifier(IMSTLPersonalDataAccessService& personalData, const std::string& key) {
    try {
        const auto provider = personalData.GetDataAccessProvider(key);
        // A missing provider and a provider with null data end the same way, as no value.
        const Variant data = provider ? Variant(provider->Data()) : Variant();
        return data.IsNull() ? std::nullopt : std::optional(data.ToString());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The pointer points into the given vector, so it must not be used after that vector grows.
LocalAuthId* FindOfSameType(std::vector<LocalAuthId>& ids, const LocalAuthId& wanted) {
    return Lists::TryFind(ids, [&](const LocalAuthId& id) { return id.type == wanted.type; });
}

}  // namespace

void OrvoAccountService::Awake() {
    // Reload, called from Start, hands this adapter to the helpers, so it has to exist by then.
    apiAdapter = MakeRef<OrvoOrvoAccountApiAdapter>();
}

void OrvoAccountService::Start() {
    ListenToSocialLogins();
    logger->Info("Starting OrvoAccountService...");
    Reload();
}

void OrvoAccountService::Destroy() {
    socialListeners.Renew();
}

Ref<IFacebookService> OrvoAccountService::FacebookService() {
    return FindService<IFacebookService>();
}

Ref<IAppleSignInService> OrvoAccountService::AppleSignInService() {
    return FindService<IAppleSignInService>();
}

void OrvoAccountService::ListenToSocialLogins() {
    if (const Ref<IFacebookService> facebook = FacebookService()) {
        // The handler captures a bare this, so it is added under socialListeners, which Destroy
        // renews.
        facebook->OnLoggedIn.Add(socialListeners, [this](const FacebookLoginEventArgs& login) {
            // A log-in without a token gives an empty string, which LinkGlobalAuthId turns away
            // before any request is made.
            const std::string token = login.CurrentToken ? login.CurrentToken->GetTokenString() : "";
            LinkGlobalAuthId(token, GlobalAuthTypes::Facebook, {}, {});
        });
    }
    if (const Ref<IAppleSignInService> apple = AppleSignInService()) {
        apple->OnLoggedIn.Add(socialListeners, [this](const AppleSignInLoginEventArgs& login) {
            const std::string token = login.AppleIdCredential ? login.AppleIdCredential->identityToken : "";
            LinkGlobalAuthId(token, GlobalAuthTypes::AppleSignIn, {}, {});
        });
    }
}

std::string OrvoAccountService::GetGameAccountId() {
    // Worked out from the token on each call and not stored separately, so the id and the token
    // cannot disagree.
    return OrvoAccountToken::GetGameAccountId(GetOrvoAccountToken());
}

std::string OrvoAccountService::GetOrvoAccountToken() {
    return persistenceService->GetString(TokenKey);
}

void OrvoAccountService::StoreToken(const std::string& token) {
    // Flushed at once, so that a sudden end of the game does not bring an older token back.
    persistenceService->SetString(TokenKey, token, /*flush=*/true);
}

void OrvoAccountService::Logout(bool reload) {
    // The list records what was linked to the account being forgotten, so it goes together with
    // the token. Both removals are written out by one PersistData, before a reload can register
    // again.
    persistenceService->Remove(LinkedLocalAuthIdsKey);
    persistenceService->Remove(TokenKey);
    persistenceService->PersistData();
    if (reload) {
        Reload();
    }
}

void OrvoAccountService::Reload() {
    // Has to come first. After it a stored token is one that names an account, so the test below
    // decides cleanly between registering and logging in.
    ForgetUnreadableToken();
    if (GetOrvoAccountToken().empty()) {
        Register();
    } else {
        Login();
    }
}

// Every token that the account service issues names its account, so one that names none was garbled here and could only
// be refused, at this start and every later one. The account it stood for cannot be reached with it, so a new one is
// registered in its place.
void OrvoAccountService::ForgetUnreadableToken() {
    const std::string token = GetOrvoAccountToken();
    // No token at all is the ordinary first start and is not reported. A token such as "abc" has
    // one part instead of three, yields an empty id, and goes on to be removed.
    if (token.empty() || !OrvoAccountToken::GetGameAccountId(token).empty()) {
        return;
    }
    ErrorReporting::RecordException("[OrvoAccount] Unreadable token",
                                    "The stored account token names no account, so a new account is registered");
    persistenceService->Remove(LinkedLocalAuthIdsKey);
    persistenceService->Remove(TokenKey);
    persistenceService->PersistData();
}

void OrvoAccountService::Register() {
    const std::vector<LocalAuthId> localAuthIds = CollectLocalAuthIds();
    // The identifiers are captured by value, so the list noted on success is exactly the one that
    // was sent, even if the device's values change meanwhile.
    const auto registered = [this, localAuthIds](const Ref<RegisterResponse>& response) {
        StoreToken(response->orvoAccountToken);
        // Replaces the stored list outright, where NoteAsLinked would merge: a newly registered
        // account has no earlier links to keep.
        StoredJson::Write(*persistenceService.Get(), LinkedLocalAuthIdsKey, localAuthIds);
        // Raised last, so a listener that asks for the token or the account id gets the new one.
        Authenticated.Raise({response->orvoAccountToken});
    };
    MakeRef<RegisterHelper>(taskSchedulerService.Get(), apiAdapter, userService->GetUserId(), localAuthIds)
        ->Authenticate(Owner(this).Bind(registered), FailAuthentication("Register API call returned ERROR. [{0}]"));
}

void OrvoAccountService::Login() {
    const auto loggedIn = [this](const Ref<LoginResponse>& response) {
        StoreToken(response->orvoAccountToken);
        // Must follow StoreToken, since the link request carries the stored token. The log-in does
        // not depend on its outcome: Authenticated is raised whether or not the link succeeds.
        LinkChangedLocalAuthIds();
        Authenticated.Raise({response->orvoAccountToken});
    };
    MakeRef<LoginHelper>(taskSchedulerService.Get(), apiAdapter, userService->GetUserId(), GetOrvoAccountToken())
        ->Authenticate(Owner(this).Bind(loggedIn), FailAuthentication("Login API call returned ERROR. [{0}]"));
}

// The lambda keeps only the pointer to logMessage and uses it when the failure arrives, so the
// text must live that long. Both callers pass string literals. The stored token is left alone, so
// a later Reload can try it again.
Action<Ref<RestErrorResponse>> OrvoAccountService::FailAuthentication(const char* logMessage) {
    return Owner(this).Bind([this, logMessage](const Ref<RestErrorResponse>& error) {
        logger->Error(logMessage, Redaction::OfBody(error->rawResponse));
        AuthenticationFailed.Raise({error->errorCode, error->errorMessage});
    });
}

void OrvoAccountService::LinkGlobalAuthId(const std::string& authToken, const std::string& authIdType,
                                          TokenCallback successCallback, Action<> errorCallback) {
    if (authToken.empty()) {
        logger->Error("LinkGlobalAuthId trying to authenticate empty token for: {0}", authIdType);
        return;
    }
    LinkGlobalAccountRequest request(userService->GetUserId());
    request.orvoAccountToken = GetOrvoAccountToken();
    request.globalAuthType = authIdType;
    request.globalAuthAccountToken = authToken;

    // The old id is read while the request is being built, because CompleteGlobalLink overwrites
    // the token it comes from. The capture by value also copies the strings and callbacks, whose
    // references would be gone when the answer arrives.
    const auto linked = [=, this, oldId = GetGameAccountId()](const Ref<LinkGlobalAccountResponse>& response) {
        CompleteGlobalLink(authIdType, oldId, response->orvoAccountToken);
        // Called through Invoke because the callbacks may be empty, as they are for links started
        // by the social listeners. The event has already been raised by this point.
        Invoke(successCallback, response->orvoAccountToken);
    };
    const auto failed = [=, this](const Ref<RestErrorResponse>& error) {
        logger->Error("LinkGlobalAuthId API call returned ERROR. [{0}] for: {1}", Redaction::OfBody(error->rawResponse),
                      authIdType);
        LinkGlobalAuthIdFailed.Raise({authIdType, error->errorCode, error->errorMessage});
        Invoke(errorCallback);
    };
    apiAdapter->LinkGlobalAccount(request, Owner(this).Bind(linked), Owner(this).Bind(failed),
                                  /*skipValidation=*/false);
}

void OrvoAccountService::CompleteGlobalLink(const std::string& provider, const std::string& oldId,
                                            const std::string& token) {
    // Must come before GetGameAccountId, which reads the stored token. With oldId "A" and a new
    // token naming "B", newId becomes "B" and idChanged is true; read earlier, it would still be
    // "A".
    StoreToken(token);
    const std::string newId = GetGameAccountId();
    const bool idChanged = newId != oldId;
    if (idChanged) {
        logger->Info("LinkGlobalAuthId succeeded, and gameAccountId has changed");
    }
    LinkGlobalAuthIdSucceeded.Raise({provider, token, idChanged, oldId, newId});
}

void OrvoAccountService::LinkLocalAuthIds(const std::vector<LocalAuthId>& localAuthIds, TokenCallback successCallback,
                                          Action<> errorCallback) {
    LinkLocalAuthIdsRequest request(userService->GetUserId());
    request.orvoAccountToken = GetOrvoAccountToken();
    request.localAuthIDs = localAuthIds;

    const auto linked = [=, this](const Ref<LinkLocalAuthIdsResponse>& response) {
        StoreToken(response->orvoAccountToken);
        Invoke(successCallback, response->orvoAccountToken);
        // Reached only on success. After a failure the stored list stays as it was, so the next
        // log-in finds the same identifiers changed and sends them again.
        NoteAsLinked(localAuthIds);
    };
    const auto failed = [=, this](const Ref<RestErrorResponse>& error) {
        logger->Error("LinkLocalAuthIds API call returned ERROR. [{0}] \n for local auth ids: {1}",
                      Redaction::OfBody(error->rawResponse),
                      Strings::Join("; ", Lists::Select(localAuthIds, &LocalAuthId::ToString)));
        Invoke(errorCallback);
    };
    apiAdapter->LinkLocalAuthIds(request, Owner(this).Bind(linked), Owner(this).Bind(failed), /*skipValidation=*/false);
}

std::vector<LocalAuthId> OrvoAccountService::CollectLocalAuthIds() const {
    std::vector<LocalAuthId> ids;
    if (userService) {
        ids.push_back({LocalAuthTypes::UserId, userService->GetUserId()});
    }
    // Without the compliance service, or without its personal data access, the result holds at
    // most the user id.
    const auto personalData = complianceService ? complianceService->PersonalDataAccessService() : nullptr;
    if (!personalData) {
        return ids;
    }
    for (const auto& [type, providerKey] : ProviderKeysByType) {
        if (const std::optional<std::string> value = ReadIdentifier(*personalData, providerKey)) {
            ids.push_back({type, *value});
        }
    }
    return ids;
}

std::vector<LocalAuthId> OrvoAccountService::LinkedLocalAuthIds() const {
    return StoredJson::Read<std::vector<LocalAuthId>>(*persistenceService.Get(), LinkedLocalAuthIdsKey);
}

void OrvoAccountService::LinkChangedLocalAuthIds() {
    std::vector<LocalAuthId> linked = LinkedLocalAuthIds();
    // An identifier is sent if its type is not in the stored list or its value differs. With
    // device_id "A" stored and device_id "B" and idfa "C" collected, both are sent. One that is
    // stored but can no longer be read is not sent.
    const std::vector<LocalAuthId> changed = Lists::Where(CollectLocalAuthIds(), [&](const LocalAuthId& id) {
        const LocalAuthId* known = FindOfSameType(linked, id);
        return !known || *known != id;
    });
    if (!changed.empty()) {
        LinkLocalAuthIds(changed, {}, {});
    }
}

void OrvoAccountService::NoteAsLinked(const std::vector<LocalAuthId>& localAuthIds) {
    const std::vector<LocalAuthId> before = LinkedLocalAuthIds();
    // Merges by type, because a link may carry only the changed identifiers. With device_id "A"
    // and idfa "C" stored, linking device_id "B" leaves "B" and "C"; writing the argument alone
    // would lose idfa, and the next log-in would link it again.
    std::vector<LocalAuthId> merged = before;
    for (const LocalAuthId& id : localAuthIds) {
        if (LocalAuthId* known = FindOfSameType(merged, id)) {
            *known = id;
        } else {
            merged.push_back(id);
        }
    }
    // Skips the write when nothing has changed.
    if (merged != before) {
        StoredJson::Write(*persistenceService.Get(), LinkedLocalAuthIdsKey, merged);
    }
}

}  // namespace brinehold
