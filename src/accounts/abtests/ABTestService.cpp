/*
 * Runs the A/B test flow of a start, from stored state to a finish event. Awake restores the
 * config and the current test; Start then registers a player without a test or asks for the status
 * of the one held. Server answers arrive in callbacks that accept, refuse or release the test and
 * lead to the Finish methods, which set the loading flags first and raise OnBootFlowCompleted
 * last. The shared state is abTestUserData->currentInstance, where null means no test; the methods
 * that change it also save it.
 */
#include "accounts/abtests/ABTestService.h"

#include <utility>
#include <vector>

#include "accounts/abtests/ABTestServiceContextDef.h"
#include "accounts/abtests/IABTest.h"
#include "accounts/abtests/OrvoABTestApiAdapter.h"
#include "accounts/abtests/TestImplPolicy.h"
#include "accounts/user/IUserService.h"
#include "analytics/service/AnalyticsService.h"
#include "framework/context/Context.h"
#include "framework/errors/OrvoCoreErrors.h"
#include "framework/errors/OrvoExceptionHelper.h"
#include "framework/info/ApplicationInfo.h"
#include "framework/logging/Logger.h"
#include "framework/persistence/StoredJson.h"
#include "framework/rest/RestErrorResponse.h"
#include "platform/core/Lists.h"

namespace brinehold {

using namespace ABTestServiceConsts;

namespace {

// Reads an optional setting of this service from the application context. An empty result means
// the caller falls back to its own default.
template <class T>
std::optional<T> Configured(const char* key) {
    return Context::GetInstance().GetData<T>(ContextKeys::Name, key);
}

}  // namespace

ABTestService::ABTestService()
    : AbstractService("Orvanto.Framework.Services.ABTestService", MakeRef<ABTestServiceContextDef>()) {}

void ABTestService::Awake() {
    ReadImplementations();
    isAbTestLoading = false;
    isAbTestLoaded = false;
    // An adapter that is already present is kept; Destroy clears it, so a later Awake builds a new
    // one with the timeout configured then.
    if (!apiAdapter) {
        apiAdapter =
            MakeRef<OrvoABTestApiAdapter>(Configured<float>(ContextKeys::Timeout).value_or(DefaultTimeoutSeconds));
    }
    abTestServiceConfigData = StoredJson::Read<ABTestConfigData>(*persistenceService.Get(), ConfigKey);
    // Stays null when no test is stored, which is what sends Start down the register path.
    abTestUserData->currentInstance = StoredJson::Find<ABTestInstanceData>(*persistenceService.Get(), CurrentTestKey);
}

void ABTestService::ReadImplementations() {
    const auto implementations = Configured<std::vector<Ref<IABTest>>>(ContextKeys::Implementations);
    if (!implementations) {
        return;
    }
    for (const Ref<IABTest>& implementation : *implementations) {
        // Keyed by slug, so of two implementations with the same slug the later one wins. The
        // count logged below is that of the list, not of the map.
        testImplMap[implementation->TestSlug()] = implementation;
    }
    logger->Info("Read KEY__TEST_IMPLEMENTATIONS from context with {0} implementations.", implementations->size());
}

void ABTestService::Start() {
    // Must come first: a disabled or throttled start finishes inside this call, and its events
    // would otherwise be raised with nobody attached.
    RequireListeners();
    isAbTestLoading = true;
    isAbTestLoaded = Configured<bool>(ContextKeys::ForceDisable).value_or(false);
    if (isAbTestLoaded) {
        logger->Info("AB test service forced to disable by the application...");
        FinishSilently();
        return;
    }
    if (!abTestUserData->currentInstance) {
        RegisterUnlessThrottled();
        return;
    }
    logger->Info("User is already in test '{0}', skipping the register call...",
                 abTestUserData->currentInstance->testKey);
    // An accepted test is already in force, so its keys go to analytics before the server answers.
    // A test that is only assigned waits for its acceptance to be confirmed.
    if (HasInstanceStatus(InstanceStatus::Accepted)) {
        RegisterAnalyticsPayload();
    }
    AskForTestStatus();
}

void ABTestService::Destroy() {
    apiAdapter = nullptr;
    analyticsPayloadSetFlag = false;
    isAbTestLoading = false;
    isAbTestLoaded = false;
}

// Throws unless each of the four events has at least one listener. The error is logged first, so
// it shows up even if the exception is caught further up.
void ABTestService::RequireListeners() const {
    if (OnRegisterTestSuccess.Count() > 0 && OnRegisterTestFail.Count() > 0 && OnExitTest.Count() > 0 &&
        OnBootFlowCompleted.Count() > 0) {
        return;
    }
    constexpr char Message[] =
        "Events were not assigned, they must be assigned beforeloading the service through the ServiceLocator";
    logger->Error(Message);
    throw OrvoExceptionHelper::CreateException(OrvoCoreErrors::ServiceInternalError, std::string_view(Message));
}

bool ABTestService::IsInABTest() const {
    return abTestUserData->currentInstance && !abTestUserData->currentInstance->testKey.empty();
}

// False when there is no current test, so callers need no null check of their own. The comparison
// is by text, not by pointer.
bool ABTestService::HasInstanceStatus(const char* status) const {
    return abTestUserData->currentInstance && abTestUserData->currentInstance->testInstanceStatus == status;
}

// An empty slug finds nothing, even if an implementation was registered under one. Callers must
// handle the null result.
Ref<IABTest> ABTestService::FindImplementation(const std::string& slug) const {
    return !slug.empty() && testImplMap.contains(slug) ? testImplMap.at(slug) : nullptr;
}

void ABTestService::RegisterUnlessThrottled() {
    const std::int64_t lastCall = abTestServiceConfigData.lastRegisterCalledTimestamp;
    const std::int64_t limit =
        Configured<std::int64_t>(ContextKeys::RegisterTimeLimit).value_or(DefaultRegisterTimeLimitSeconds);
    const std::int64_t elapsed = DateTimeUtils::GetCurrentEpochSeconds() - lastCall;
    // The Never mark lets the first call through whatever the limit. With a limit of 3600 seconds
    // and a last call 600 seconds ago, 600 < 3600 holds and the log reports 3000 seconds to go; at
    // exactly 3600 the call is made.
    if (lastCall != ABTestConfigData::Never && elapsed < limit) {
        logger->Info("AB test register call is throttled (for another {0} seconds)...", limit - elapsed);
        FinishSilently();
        return;
    }
    Register();
}

void ABTestService::Register() {
    ABTestRegisterRequest request(userService->GetUserId());
    request.type = userService->IsFirstInstall() ? UserType::New : UserType::Existing;
    const auto answered = [this](const Ref<ABTestRegisterResponse>& response) {
        logger->Info("Register API call returned SUCCESS. [{0}]", response->rawResponse);
        OnTestOffered(response->instance);
    };
    const auto failed = [this](const Ref<RestErrorResponse>& error) {
        logger->Error("Register API call returned ERROR. [{0}]", error->rawResponse);
        FinishWithError(error->errorCode, error->errorMessage);
    };
    apiAdapter->Register(request, answered, failed);

    // The throttle counts calls, not successes.
    abTestServiceConfigData.lastRegisterCalledTimestamp = DateTimeUtils::GetCurrentEpochSeconds();
    PersistConfig();
}

// Checks the offer in a fixed order, and the first match decides. A test the player was forced out
// of is refused before anything else about it is looked at. Under the Strict policy an offer with
// slug "a" and no implementation for "a" is refused with NoImplementation; under another policy
// that check is skipped and only the variant still has to be a JSON object.
void ABTestService::OnTestOffered(const ABTestInstanceData& data) {
    const TestImplPolicy policy =
        Configured<TestImplPolicy>(ContextKeys::ImplementationPolicy).value_or(TestImplPolicy::Strict);
    if (!abTestUserData->currentInstance && data.testKey.empty()) {
        FinishWithError(InvalidJson.code, InvalidJson.text);
    } else if (WasForcedOutOf(data.testKey)) {
        logger->Info("Client forced to exit registered test before, so sending REJECTED status");
        Refuse(data.testKey, ForcedToReject);
    } else if (abTestUserData->currentInstance) {
        Notify(data.testKey, AlreadyInTest);
        // A test not yet accepted does not finish here; the answer to the notification above ends
        // the flow instead.
        if (HasInstanceStatus(InstanceStatus::Accepted)) {
            RegisterAnalyticsPayload();
            FinishSilently();
        }
    } else if (policy == TestImplPolicy::Strict && !FindImplementation(data.testSlug)) {
        Refuse(data.testKey, NoImplementation);
    } else if (!data.variantData.IsObject()) {
        Refuse(data.testKey, InvalidVariant);
    } else {
        TakeTest(data);
    }
}

// Finishes without waiting for the server. When the answer to the notification comes later,
// isAbTestLoaded is already set, so the callbacks do not raise the completion event a second time.
void ABTestService::Refuse(const std::string& testKey, const Refusal& refusal) {
    Notify(testKey, refusal.text);
    FinishWithError(refusal.code, refusal.text);
}

void ABTestService::TakeTest(const ABTestInstanceData& data) {
    const bool isAccepted = data.testInstanceStatus == InstanceStatus::Accepted;
    // Works on a copy, because the response that owns the data belongs to the callback and the
    // fields below are overwritten with the client's own values.
    const auto instance = MakeRef<ABTestInstanceData>(data.Clone());
    instance->registerTimestamp = ToText(DateTimeUtils::GetCurrentEpochSeconds());
    instance->registerAppVersion = ApplicationInfo::Version();
    instance->registerBuildNumber = ToText(ApplicationInfo::BuildNumber());
    // Any status other than Accepted is stored as Assigned, meaning that the server has yet to
    // confirm the acceptance.
    instance->testInstanceStatus = isAccepted ? InstanceStatus::Accepted : InstanceStatus::Assigned;
    abTestUserData->currentInstance = instance;
    // Saved before the notification goes out. If the application ends before the answer, the next
    // Start finds the test as Assigned, and OnTestStatus sends the acceptance again while the test
    // is still published.
    PersistCurrentInstance();

    if (isAccepted) {
        RegisterAnalyticsPayload();
        FinishWithSuccess();
    } else {
        Notify(instance->testKey);
    }
}

ABTestNotifyStatusRequest ABTestService::MakeNotification(const std::string& testKey,
                                                          std::optional<std::string> reason) const {
    ABTestNotifyStatusRequest request(userService->GetUserId());
    request.testKey = testKey;
    // The presence of a reason alone picks the status, so even an empty text would make this a
    // rejection.
    request.testInstanceStatus = reason ? InstanceStatus::Rejected : InstanceStatus::Accepted;
    request.reason = std::move(reason);
    return request;
}

void ABTestService::Notify(const std::string& testKey, std::optional<std::string> rejectReason) {
    const auto answered = [this](const Ref<ABTestNotifyStatusResponse>& response) { OnNotified(*response); };
    const auto failed = [this](const Ref<RestErrorResponse>& error) {
        logger->Error("NotifyStatus API call returned ERROR. [{0}]", error->rawResponse);
        // The flow may have finished before this answer, as after Refuse; finishing again would
        // raise the completion event twice.
        if (!isAbTestLoaded) {
            FinishSilently();
        }
    };
    apiAdapter->NotifyStatus(MakeNotification(testKey, std::move(rejectReason)), answered, failed);
}

void ABTestService::OnNotified(const ABTestNotifyStatusResponse& response) {
    logger->Info("NotifyStatus API call returned SUCCESS. [{0}]", response.rawResponse);
    const Ref<ABTestInstanceData> instance = abTestUserData->currentInstance;
    // The acceptance counts only if the answer succeeded and names the test still held. An answer
    // for a test left in the meantime falls through and leaves the current one unchanged.
    if (instance && response.status == RestConsts::PayloadKeyResponseStatusSuccess &&
        response.testKey == instance->testKey && response.testInstanceStatus == InstanceStatus::Accepted) {
        // The status is changed and saved before the handler runs, so the implementation receives
        // an instance that already reads as Accepted.
        instance->testInstanceStatus = InstanceStatus::Accepted;
        PersistCurrentInstance();
        if (const Ref<IABTest> implementation = FindImplementation(instance->testSlug)) {
            implementation->RegisterSuccessHandler(instance);
        }
        RegisterAnalyticsPayload();
        FinishWithSuccess();
        return;
    }
    // Reached when the server offered a test that the player had been forced out of and
    // OnTestOffered refused it. The server now knows, so the key need not be remembered.
    if (response.testInstanceStatus == InstanceStatus::Rejected && WasForcedOutOf(response.testKey)) {
        logger->Info(
            "Force to exit successfully notified successfully, removing from ForcedExitButNotNotifiedTestKeyList.({0})",
            response.testKey);
        ForgetForcedExit(response.testKey);
    }
    if (!isAbTestLoaded) {
        FinishSilently();
    }
}

// Needs a current test, since its key is read without a check; Start calls this only after finding
// one.
void ABTestService::AskForTestStatus() {
    ABTestRequest request(userService->GetUserId());
    request.testKey = abTestUserData->currentInstance->testKey;
    const auto answered = [this](const Ref<ABTestStatusResponse>& response) { OnTestStatus(*response); };
    const auto failed = [this](const Ref<RestErrorResponse>& error) {
        logger->Error("GetTestStatus API call returned ERROR. [{0}]", error->rawResponse);
        // A failed request does not cost the player the test: the stored state stands, and the
        // next start asks again. If the payload is already registered, this call does nothing.
        if (HasInstanceStatus(InstanceStatus::Accepted)) {
            RegisterAnalyticsPayload();
        }
        FinishSilently();
    };
    apiAdapter->GetTestStatus(request, answered, failed);
}

void ABTestService::OnTestStatus(const ABTestStatusResponse& response) {
    logger->Info("GetTestStatus API call returned SUCCESS. [{0}]", response.rawResponse);
    const std::string& status = response.testStatus;
    if (!abTestUserData->currentInstance) {
        // The client left the test while the answer was on its way.
        FinishSilently();
    } else if (status == TestStatus::Aborted || status == TestStatus::UsersReleased) {
        Release(status);
    } else if (status != TestStatus::Published) {
        RegisterAnalyticsPayload();
        FinishSilently();
    } else if (HasInstanceStatus(InstanceStatus::Assigned)) {
        Notify(abTestUserData->currentInstance->testKey);
    } else {
        FinishSilently();
    }
}

void ABTestService::Release(const std::string& testStatus) {
    // Copied before MoveToHistory clears the current test, because the exit handler and the
    // listeners still need its key and slug.
    const auto instance = MakeRef<ABTestInstanceData>(abTestUserData->currentInstance->Clone());
    logger->Info("Test this user currently in changed status to {0}. So releasing user '{1}' from test '{2}'",
                 testStatus, userService->GetUserId(), instance->testKey);
    RemoveAnalyticsPayload();
    MoveToHistory();
    FinishWithExitTest(instance);
}

void ABTestService::MoveToHistory() {
    // Takes the instance and clears the shared reference in one step. The analytics providers read
    // that same reference and yield no value from here on.
    const Ref<ABTestInstanceData> instance = std::exchange(abTestUserData->currentInstance, nullptr);
    if (!instance) {
        return;
    }
    IPersistencyService& store = *persistenceService.Get();
    // Awake does not load the history, so it is read here before the new entry is added. Writing
    // without this step would replace the stored entries with those in memory alone.
    if (const auto stored = StoredJson::Find<std::vector<ABTestInstanceHistoryData>>(store, HistoryKey)) {
        abTestUserData->historyData = *stored;
    }
    abTestUserData->historyData.push_back({
        .testKey = instance->testKey,
        .variantKey = instance->variantKey,
        .registerTimestamp = instance->registerTimestamp,
        .registerAppVersion = instance->registerAppVersion,
        .registerBuildNumber = instance->registerBuildNumber,
        .leaveTimestamp = ToText(DateTimeUtils::GetCurrentEpochSeconds()),
        .leaveAppVersion = ApplicationInfo::Version(),
        .leaveBuildNumber = ToText(ApplicationInfo::BuildNumber()),
        .testSlug = instance->testSlug,
    });
    // The current test is null by now, so this overwrites the stored one and the next Awake does
    // not bring it back.
    PersistCurrentInstance();
    StoredJson::Write(store, HistoryKey, abTestUserData->historyData);
}

// Leaves the current test on the client without waiting for the server, and raises none of the
// finish events. With no current test there is nothing to do and the result is true.
bool ABTestService::ForceToExitCurrentTest() {
    logger->Info("Trying to force client to exit current test...");
    if (!abTestUserData->currentInstance) {
        return true;
    }
    // A copy, because MoveToHistory below lets go of the instance that holds the original.
    const std::string testKey = abTestUserData->currentInstance->testKey;
    logger->Info("User found on test '{0}'", testKey);
    if (WasForcedOutOf(testKey)) {
        return true;
    }
    auto& forcedExits = abTestServiceConfigData.forcedExitButNotNotifiedTestKeyList;
    if (!forcedExits) {
        forcedExits.emplace();
    }
    // The key is saved before the server is told. If that call fails or is never answered, the key
    // survives a restart, and OnTestOffered refuses the same test should it be offered again.
    forcedExits->push_back(testKey);
    PersistConfig();

    NotifyForcedExit(testKey);
    analyticsService->TrackEvent("abtest_forced_exit",
                                 {{"mistrael_id", userService->GetUserId()}, {PayloadTestKey, testKey}});
    RemoveAnalyticsPayload();
    MoveToHistory();
    return true;
}

bool ABTestService::WasForcedOutOf(const std::string& testKey) const {
    const auto& forcedExits = abTestServiceConfigData.forcedExitButNotNotifiedTestKeyList;
    return forcedExits && Lists::Contains(*forcedExits, testKey);
}

void ABTestService::NotifyForcedExit(const std::string& testKey) {
    // The key is captured by value because the answer can arrive after the caller's string is
    // gone.
    const auto answered = [this, testKey](const Ref<ABTestNotifyStatusResponse>&) {
        logger->Info("Server call for force exit current test test  '{0}' completed with success...", testKey);
        ForgetForcedExit(testKey);
    };
    // Only logs: the key stays in the saved list, so the exit is still on record for a later
    // offer.
    const auto failed = [this, testKey](const Ref<RestErrorResponse>& error) {
        logger->Error("Server call for force exit current test test  '{0}' completed with error... [{1}]", testKey,
                      error->rawResponse);
    };
    apiAdapter->NotifyStatus(MakeNotification(testKey, ForcedToReject.text), answered, failed);
}

void ABTestService::ForgetForcedExit(const std::string& testKey) {
    auto& forcedExits = abTestServiceConfigData.forcedExitButNotNotifiedTestKeyList;
    // Writes the config only when a key was really removed, so a repeated call for the same key
    // costs no write.
    if (forcedExits && Lists::RemoveFirst(*forcedExits, testKey)) {
        PersistConfig();
    }
}

// Each Finish method calls this before raising its events, so a listener that asks IsABTestLoaded
// gets true.
void ABTestService::EndLoading(const char* message) {
    logger->Info(message);
    isAbTestLoading = false;
    isAbTestLoaded = true;
}

void ABTestService::FinishSilently() {
    EndLoading("Finishing AB Test flow with silently");
    OnBootFlowCompleted.Raise();
}

void ABTestService::FinishWithError(int errorCode, const std::string& errorMessage) {
    EndLoading("Finishing AB Test flow with error");
    OnRegisterTestFail.Raise({errorCode, errorMessage});
    OnBootFlowCompleted.Raise();
}

void ABTestService::FinishWithSuccess() {
    EndLoading("Finishing AB Test flow with success");
    OnRegisterTestSuccess.Raise({abTestUserData->currentInstance});
    OnBootFlowCompleted.Raise();
}

// Takes the instance as a parameter because the current one has already been cleared. The
// implementation undoes its part before the listeners hear of the exit.
void ABTestService::FinishWithExitTest(const Ref<ABTestInstanceData>& instance) {
    EndLoading("Finishing AB Test flow with exit test");
    if (const Ref<IABTest> implementation = FindImplementation(instance->testSlug)) {
        implementation->ExitTestHandler(instance->testKey, instance->testSlug);
    }
    OnExitTest.Raise({instance});
    OnBootFlowCompleted.Raise();
}

void ABTestService::RegisterAnalyticsPayload() {
    const auto analytics = RefCast<AnalyticsService>(analyticsService.Get());
    // The order of the two tests matters: without an analytics service the flag stays unset, so a
    // later call can still register. Once set, it keeps the providers from being added twice.
    if (!analytics || std::exchange(analyticsPayloadSetFlag, true)) {
        return;
    }
    const auto providerOf = [this](std::string ABTestInstanceData::*member) {
        // Captures the shared user data rather than this service, and looks up the current test on
        // each call. A provider therefore follows a change of test and yields an empty value when
        // there is none.
        return [data = abTestUserData, member] {
            return data->currentInstance ? std::optional((*data->currentInstance).*member) : std::nullopt;
        };
    };
    analytics->AddConfigFromContext(PayloadTestKey, providerOf(&ABTestInstanceData::testKey));
    analytics->AddConfigFromContext(PayloadVariantKey, providerOf(&ABTestInstanceData::variantKey));
}

void ABTestService::RemoveAnalyticsPayload() {
    // Cleared even when there is no analytics service, so that a test taken later can register its
    // keys again.
    analyticsPayloadSetFlag = false;
    if (const auto analytics = RefCast<AnalyticsService>(analyticsService.Get())) {
        analytics->RemoveConfigFromContext(PayloadTestKey);
        analytics->RemoveConfigFromContext(PayloadVariantKey);
    }
}

void ABTestService::PersistConfig() {
    StoredJson::Write(*persistenceService.Get(), ConfigKey, abTestServiceConfigData);
}

void ABTestService::PersistCurrentInstance() {
    StoredJson::Write(*persistenceService.Get(), CurrentTestKey, abTestUserData->currentInstance);
}

}  // namespace brinehold
