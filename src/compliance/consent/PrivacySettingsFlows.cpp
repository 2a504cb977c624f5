/*
 * Turns the dialog events of the privacy settings into compliance requests, stored consents and
 * the next dialog to show. A flow that needs the server shows the loading indicator, sends its
 * request through the adapter of `sync`, and lets the answer pick the dialog that follows, which
 * is the error dialog after a failure. A changed consent is stored first, then announced and sent
 * without waiting for a reply. Deletion ends in a routine that resets the stored answers, erases
 * the device's data and closes the game. The callbacks hold a bare `this`, so the object must
 * still exist when an answer arrives.
 */
#include "compliance/consent/PrivacySettingsFlows.h"

#include <functional>

#include "compliance/consent/ComplianceScreen.h"
#include "compliance/consent/ConsentFunnel.h"
#include "compliance/consent/ConsentSync.h"
#include "compliance/consent/Util.h"
#include "platform/async/FrameLoop.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace brinehold {

using namespace ComplianceServiceConsts;

namespace {

constexpr char ShowMyDataFunnel[] = "show_my_data";
constexpr char DeleteMyDataFunnel[] = "delete_my_data";

// Whatever is not `Accept` counts as off, so `NoResponse` would be reported as "consent_off" too.
const char* ChangeStep(ConsentStatus status) {
    return status == ConsentStatus::Accept ? "consent_on" : "consent_off";
}

void Quit() {
    Slot<FrameLoop>().RequestQuit();
}

}  // namespace

PrivacySettingsFlows::PrivacySettingsFlows(IComplianceService& service, ComplianceScreen& screen, ConsentStore& store,
                                           ConsentSync& sync, const ConsentFunnel& funnel,
                                           DeleteDataFromDevice onDeleteDataFromDevice)
    : service(service),
      screen(screen),
      store(store),
      sync(sync),
      funnel(funnel),
      onDeleteDataFromDevice(std::move(onDeleteDataFromDevice)) {}

// The subscriptions last as long as `owner`, but the handlers are bound to a bare `this`, so
// `owner` must not outlive this object. The controller is dereferenced at once and has to exist by
// now.
void PrivacySettingsFlows::Subscribe(const Owner& owner) {
    using Self = PrivacySettingsFlows;
    ComplianceDialogController& dialogs = *screen.Controller();
    dialogs.OnShowMyDataRequest.Add(owner, std::bind_front(&Self::OnShowMyDataRequest, this));
    dialogs.OnShowMyData.Add(owner, std::bind_front(&Self::OnShowMyData, this));
    dialogs.OnRequestCode.Add(owner, std::bind_front(&Self::OnRequestCode, this));
    dialogs.OnConfirmation.Add(owner, std::bind_front(&Self::OnConfirmation, this));
    // The event carries a text that the handler has no use for, hence a lambda in place of a
    // direct binding.
    dialogs.OnRequestNewCode.Add(owner, [this](const std::string&) { OnRequestNewCode(); });
    dialogs.OnDeleteDataRequest.Add(owner, std::bind_front(&Self::OnDeleteDataRequest, this));
    dialogs.OnDeleteDataConfirmedRequest.Add(owner, std::bind_front(&Self::OnDeleteDataConfirmedRequest, this));
    dialogs.OnDeletedDataResult.Add(owner, std::bind_front(&Self::OnDeletedDataRequest, this));
    dialogs.OnConsentResultWithImmediateSync.Add(owner, std::bind_front(&Self::OnConsentResultWithImmediateSync, this));
    dialogs.OnCCPAResultWithImmediateSync.Add(owner, std::bind_front(&Self::OnCCPAResultWithImmediateSync, this));
}

// The choices depend on the player's location, so the loading indicator covers the wait for it. A
// failed lookup ends in the error dialog and not in a guess.
void PrivacySettingsFlows::Open() {
    screen.Controller()->ShowLoading();
    const auto located = [this](bool isCalifornian) {
        screen.ShowOutcome(ComplianceDialogType::PrivacySettings, SettingsOptions(isCalifornian));
    };
    sync.CheckIfCcpaApplies(located, [this] { screen.ShowOutcome(ComplianceDialogType::Error); });
}

DialogOptionValues PrivacySettingsFlows::SettingsOptions(bool isCalifornian) const {
    using compliance::Util::ContextFlag;
    // Someone who chose in California can still change their mind after leaving it.
    const bool keepsCcpaChoice =
        store.Ccpa() != ConsentStatus::NoResponse && !ContextFlag(ContextCCPASkipConsentApproval);
    // Someone outside California with a stored CCPA answer of `Accept` and the context switch off
    // gets `true && !true`, so the choice is not skipped. With `NoResponse` it is `true &&
    // !false`, and the choice is left out. In California the first operand is false, so the choice
    // is offered whatever the switch says.
    return {
        {DialogOptions::SkipCcpaConsent, !isCalifornian && !keepsCcpaChoice},
        {DialogOptions::CcpaConsentStatus, store.Ccpa()},
        {DialogOptions::SkipGdprConsent, store.IsGdprUnasked() || ContextFlag(ContextGDPRSkipConsentApproval)},
        {DialogOptions::GdprConsentStatus, store.Gdpr()},
    };
}

// The details of the failure are dropped here: the player sees the same dialog whatever went
// wrong.
IComplianceAdapter::ErrorHandler PrivacySettingsFlows::ShowErrorOnFailure() const {
    return [this](const RestErrorResponse&, const std::string&) { screen.ShowOutcome(ComplianceDialogType::Error); };
}

void PrivacySettingsFlows::OnShowMyDataRequest() {
    if (!screen.ConnectionErrorOccured()) {
        screen.ShowLater(ComplianceDialogType::ShowMyData);
    }
}

void PrivacySettingsFlows::OnShowMyData(const std::string& email) {
    if (screen.ConnectionErrorOccured()) {
        return;
    }
    screen.Controller()->ShowLoading();
    auto request = sync.NewRequest<ShowPersonalDataRequestRequest>();
    request.email = email;
    // The address is captured by value because the parameter is a reference that may be gone when
    // the answer arrives.
    const auto codeSent = [this, email](const ShowPersonalDataRequestResponse&, const std::string&) {
        screen.ShowOutcome(ComplianceDialogType::Confirmation, {{DialogOptions::ConfirmationEmail, email}});
    };
    sync.Adapter().ShowPersonalDataRequest(request, codeSent, ShowErrorOnFailure());
    funnel.SendGdprClientAnalyticsEvent(ShowMyDataFunnel, "submit_email");
}

// With an address at hand the code can be entered right away. Without one, the server is asked how
// far the verification got, and `ResumeVerification` picks the dialog from that.
void PrivacySettingsFlows::OnRequestCode(const std::optional<std::string>& email) {
    funnel.SendGdprClientAnalyticsEvent(ShowMyDataFunnel, "enter_code");
    if (email) {
        screen.ShowLater(ComplianceDialogType::Confirmation, {{DialogOptions::ConfirmationEmail, *email}});
        return;
    }
    screen.Controller()->ShowLoading();
    const auto found = [this](const GetUserDataResponse& user, const std::string&) {
        ResumeVerification(user.userdata);
    };
    sync.Adapter().GetUserData(sync.NewRequest<GetUserDataRequest>(), found, ShowErrorOnFailure());
}

void PrivacySettingsFlows::ResumeVerification(const JsonValue& userdata) {
    // No address on record means starting over at the address entry. A verified one needs no code
    // any more. With an address that is present but unverified, the player goes on to enter the
    // code. Only a value equal to JSON true counts as verified.
    const JsonValue& email = userdata.Get("email");
    if (email.IsNull()) {
        screen.ShowOutcome(ComplianceDialogType::ShowMyData, {{DialogOptions::ShowEnterEmailError, true}});
    } else if (userdata.Get("emailIsVerified") == JsonValue(true)) {
        screen.ShowOutcome(ComplianceDialogType::Success);
    } else {
        screen.ShowOutcome(ComplianceDialogType::Confirmation, {{DialogOptions::ConfirmationEmail, email.ToString()}});
    }
}

// Address and code both come with the event, so this object keeps no state between the steps of a
// verification.
void PrivacySettingsFlows::OnConfirmation(const std::string& email, const std::string& code) {
    if (screen.ConnectionErrorOccured()) {
        return;
    }
    screen.Controller()->ShowLoading();
    auto request = sync.NewRequest<VerifyEmailForShowPersonalDataRequest>();
    request.email = email;
    request.emailVerificationCode = code;
    const auto verified = [this](const ShowPersonalDataRequestResponse&, const std::string&) {
        screen.ShowOutcome(ComplianceDialogType::Success);
    };
    sync.Adapter().VerifyEmailForShowPersonalData(request, verified, ShowErrorOnFailure());
    funnel.SendGdprClientAnalyticsEvent(ShowMyDataFunnel, "submit_code");
}

// A new code means going back to the address entry, because it is `OnShowMyData` that sends the
// request for one.
void PrivacySettingsFlows::OnRequestNewCode() {
    funnel.SendGdprClientAnalyticsEvent(ShowMyDataFunnel, "request_new_code");
    screen.ShowLater(ComplianceDialogType::ShowMyData);
}

// This is the first of two confirmations. Nothing is sent or erased before
// `OnDeleteDataConfirmedRequest`.
void PrivacySettingsFlows::OnDeleteDataRequest(bool confirmed) {
    if (!confirmed || screen.ConnectionErrorOccured()) {
        return;
    }
    funnel.SendGdprClientAnalyticsEvent(DeleteMyDataFunnel, "confirm_first");
    screen.ShowLater(ComplianceDialogType::DeleteMyDataConfirmation);
}

void PrivacySettingsFlows::OnDeleteDataConfirmedRequest(bool confirmed) {
    if (!confirmed || screen.ConnectionErrorOccured()) {
        return;
    }
    screen.Controller()->ShowLoading();
    auto request = sync.NewRequest<DeletePersonalDataRequestRequest>();
    // The stored answers have to be read now, since `EraseAndClose` resets them once the server
    // has agreed.
    request.locale = store.Text(PersistencyLastLocale);
    request.toSStatus = store.Flag(PersistencyTermsOfServiceStatus);
    // `gdprStatus` is not assigned while there is no answer, so that an open question is not
    // reported as a refusal.
    if (store.Gdpr() != ConsentStatus::NoResponse) {
        request.gdprStatus = store.Gdpr() == ConsentStatus::Accept;
    }
    // Erasing on the device waits for the server's success. After a failure the stored answers
    // stay as they were.
    const auto deleted = [this](const ShowPersonalDataRequestResponse&, const std::string&) {
        StartRoutine(this, EraseAndClose());
    };
    sync.Adapter().DeletePersonalDataRequest(request, deleted, ShowErrorOnFailure());
}

Routine PrivacySettingsFlows::EraseAndClose() {
    // Both answers are reset before the erasure is awaited, so they are gone even if it fails.
    store.SetFlag(PersistencyTermsOfServiceStatus, false);
    store.SetGdpr(ConsentStatus::NoResponse);
    funnel.SendGdprClientAnalyticsEvent(DeleteMyDataFunnel, "confirm_second");
    // Without a callback there is nothing more to erase and this stays true. A false result and an
    // exception both lead to the error dialog, and catching the exception here lets the routine
    // reach the delayed quit below.
    bool isAllErased = true;
    try {
        if (onDeleteDataFromDevice) {
            const Task<bool> erasure = onDeleteDataFromDevice();
            isAllErased = co_await erasure;
        }
    } catch (const std::exception& error) {
        Log::Error(Format("The player's data was not fully erased: {0}", error.what()));
        isAllErased = false;
    }
    // There is no save left to play on either way, so the loading indicator stays up to keep the game covered.
    screen.DelayedActionWithRegularWait(WaitTimeBeforeClose, Quit);
    // The timer is already running, so the game closes even if nobody answers this dialog.
    // `OnDeletedDataRequest` can only make it close sooner.
    screen.ShowLater(isAllErased ? ComplianceDialogType::DeletedData : ComplianceDialogType::Error);
}

void PrivacySettingsFlows::OnDeletedDataRequest() {
    if (screen.ConnectionErrorOccured()) {
        return;
    }
    funnel.SendGdprClientAnalyticsEvent(DeleteMyDataFunnel, "ok");
    Quit();
}

void PrivacySettingsFlows::OnConsentResultWithImmediateSync(bool changed, ConsentStatus consentStatus) {
    if (changed) {
        // Storing comes first because `syncGDPRStatusIfNecessary` is given no status, and because
        // a listener may ask for the current consent.
        store.SetGdpr(consentStatus);
        service.OnGDPRConsentChanged.Raise({consentStatus});
        sync.syncGDPRStatusIfNecessary();
        funnel.SendGdprClientAnalyticsEvent("change_consent_status", ChangeStep(consentStatus));
    }
    // This goes out even if the choice was left alone, so a change gives two events: the new
    // state, then "ok".
    funnel.SendGdprClientAnalyticsEvent("change_consent_status", "ok");
}

void PrivacySettingsFlows::OnCCPAResultWithImmediateSync(bool changed, ConsentStatus status) {
    if (changed) {
        // The order matters as it does for the GDPR answer: the two sync calls take no status,
        // while `setAdjustEnabled` is handed it directly.
        store.SetCcpa(status);
        service.OnCCPAConsentChanged.Raise({status});
        sync.syncCCPAStatusIfNecessary();
        sync.syncCCPAStatusWithAdjustIfNecessary();
        sync.setAdjustEnabled(status);
        funnel.SendGdprClientAnalyticsEvent("change_ccpa_consent_status", ChangeStep(status));
    }
    funnel.SendGdprClientAnalyticsEvent("ccpa_consent_notice", "close");
}

}  // namespace brinehold
