#pragma once

#include <map>

#include "platform/core/EnumNames.h"
#include "platform/core/Variant.h"

namespace brinehold {

NAMED_ENUM(ComplianceDialogType, None = 0, Notice = 1, CCPAConsent = 2, CCPAConsentConfirmation = 3, GDPRConsent = 4,
           PrivacySettings = 5, ShowMyData = 6, Confirmation = 7, Success = 8, DeleteMyData = 9,
           DeleteMyDataConfirmation = 10, DeletedData = 11, Error = 12);

/// The two statuses are a `ConsentStatus`, the e-mail address is a text, and the rest are flags.
NAMED_ENUM(DialogOptions, ShowWithAllowDeny = 0, ExistingPlayerFirstTimeAfterHalvorn = 1, SkipCcpaConsent = 2,
           SkipGdprConsent = 3, ConfirmationEmail = 4, ShowEnterEmailError = 5, GdprConsentStatus = 6,
           CcpaConsentStatus = 7, ConnectionError = 8, IsLegalAmendedSinceClientAccepts = 9);

using DialogOptionValues = std::map<DialogOptions, Variant>;

/// A missing option is false, empty or `NoResponse`.
template <class T>
T ReadOption(const DialogOptionValues& options, DialogOptions key) {
    const auto found = options.find(key);
    return found != options.end() && found->second.Is<T>() ? found->second.As<T>() : T{};
}

}  // namespace brinehold
