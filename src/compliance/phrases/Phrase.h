/*
 * Names each phrase of the legal dialogs once as a compile-time string, so that code can hand
 * Translator::GetPhrase a constant and a misspelt name fails to compile. Each constant's text is
 * the same as its name, and that text is what a language's table must have to the left of its
 * equals sign. The lookup compares the whole key, with upper and lower case kept apart. A key that
 * a table lacks raises no error: GetPhrase returns it in braces, so Success_Ok would show as
 * {Success_Ok}. Changing a constant's text therefore means changing that key in every language's
 * table too.
 */
#pragma once

/// The keys of the legal dialogs' phrases. Every language's table has all of them.
namespace brinehold::Phrase {

// Inline lets all source files that include this header share one array per key. The arrays turn
// into std::string where GetPhrase takes its key; comparing two of them with == would compare
// addresses, not text.
inline constexpr char Notice_Title[] = "Notice_Title";
inline constexpr char Notice_BodyForLegalUpdate[] = "Notice_BodyForLegalUpdate";
inline constexpr char Notice_BodyForNewPlayers[] = "Notice_BodyForNewPlayers";
inline constexpr char Notice_BodyForExistingPlayers[] = "Notice_BodyForExistingPlayers";
inline constexpr char Notice_Accept[] = "Notice_Accept";

inline constexpr char Consent_Title[] = "Consent_Title";
inline constexpr char Consent_Body[] = "Consent_Body";
inline constexpr char Consent_Accept[] = "Consent_Accept";
inline constexpr char Consent_Deny[] = "Consent_Deny";
inline constexpr char Consent_Ok[] = "Consent_Ok";
inline constexpr char Consent_On[] = "Consent_On";
inline constexpr char Consent_Off[] = "Consent_Off";

// These keys and the ones with Confirmation before the last underscore are separate entries.
// Neither stands in for the other: a table with only CCPA_DontSellMyPersonalInformation_Title
// still shows the longer key in braces.
inline constexpr char CCPA_DontSellMyPersonalInformation_Title[] = "CCPA_DontSellMyPersonalInformation_Title";
inline constexpr char CCPA_DontSellMyPersonalInformation_Body[] = "CCPA_DontSellMyPersonalInformation_Body";
inline constexpr char CCPA_DontSellMyPersonalInformationConfirmation_Title[] =
    "CCPA_DontSellMyPersonalInformationConfirmation_Title";
inline constexpr char CCPA_DontSellMyPersonalInformationConfirmation_Body[] =
    "CCPA_DontSellMyPersonalInformationConfirmation_Body";
inline constexpr char CCPA_EnableLimitedDataSharing_Title[] = "CCPA_EnableLimitedDataSharing_Title";
inline constexpr char CCPA_EnableLimitedDataSharing_Body[] = "CCPA_EnableLimitedDataSharing_Body";
inline constexpr char CCPA_EnableLimitedDataSharingConfirmation_Title[] =
    "CCPA_EnableLimitedDataSharingConfirmation_Title";
inline constexpr char CCPA_EnableLimitedDataSharingConfirmation_Body[] =
    "CCPA_EnableLimitedDataSharingConfirmation_Body";
inline constexpr char CCPA_Back[] = "CCPA_Back";
inline constexpr char CCPA_Confirm[] = "CCPA_Confirm";
inline constexpr char CCPA_TurnOffRelevantAds[] = "CCPA_TurnOffRelevantAds";
inline constexpr char CCPA_TurnOnRelevantAds[] = "CCPA_TurnOnRelevantAds";

inline constexpr char ShowMyData_Title[] = "ShowMyData_Title";
inline constexpr char ShowMyData_Body[] = "ShowMyData_Body";
inline constexpr char ShowMyData_EmailTitle[] = "ShowMyData_EmailTitle";
inline constexpr char ShowMyData_EnterCode[] = "ShowMyData_EnterCode";
inline constexpr char ShowMyData_Submit[] = "ShowMyData_Submit";
inline constexpr char ShowMyData_EmailMessage[] = "ShowMyData_EmailMessage";

inline constexpr char PrivacySettings_TermsOfService[] = "PrivacySettings_TermsOfService";
inline constexpr char PrivacySettings_PrivacySettings[] = "PrivacySettings_PrivacySettings";
inline constexpr char PrivacySettings_DeleteMyData[] = "PrivacySettings_DeleteMyData";
inline constexpr char PrivacySettings_ShowMyData[] = "PrivacySettings_ShowMyData";
inline constexpr char PrivacySettings_ChangeConsentStatus[] = "PrivacySettings_ChangeConsentStatus";
inline constexpr char PrivacySettings_DontSellMyPersonalInformation[] = "PrivacySettings_DontSellMyPersonalInformation";
inline constexpr char PrivacySettings_EnableLimitedDataSharing[] = "PrivacySettings_EnableLimitedDataSharing";

inline constexpr char DeleteMyData_Title[] = "DeleteMyData_Title";
inline constexpr char DeleteMyData_Body[] = "DeleteMyData_Body";
// Easily confused with DeleteMyDataConfirmation_Body, which differs only in where the underscore
// stands; DeleteMyDataConfirmation_ConfirmationBody is a third key. A mix-up compiles and shows
// the other text without an error.
inline constexpr char DeleteMyData_ConfirmationBody[] = "DeleteMyData_ConfirmationBody";
inline constexpr char DeleteMyData_Yes[] = "DeleteMyData_Yes";
inline constexpr char DeleteMyData_Cancel[] = "DeleteMyData_Cancel";

inline constexpr char DeleteMyDataConfirmation_Title[] = "DeleteMyDataConfirmation_Title";
inline constexpr char DeleteMyDataConfirmation_Body[] = "DeleteMyDataConfirmation_Body";
inline constexpr char DeleteMyDataConfirmation_ConfirmationBody[] = "DeleteMyDataConfirmation_ConfirmationBody";
inline constexpr char DeleteMyDataConfirmation_Yes[] = "DeleteMyDataConfirmation_Yes";
inline constexpr char DeleteMyDataConfirmation_Cancel[] = "DeleteMyDataConfirmation_Cancel";

inline constexpr char DeletedData_Title[] = "DeletedData_Title";
inline constexpr char DeletedData_Body[] = "DeletedData_Body";
inline constexpr char DeletedData_Ok[] = "DeletedData_Ok";

inline constexpr char Success_Title[] = "Success_Title";
inline constexpr char Success_Body[] = "Success_Body";
inline constexpr char Success_Ok[] = "Success_Ok";

inline constexpr char Confirmation_Title[] = "Confirmation_Title";
inline constexpr char Confirmation_Body[] = "Confirmation_Body";
inline constexpr char Confirmation_Code[] = "Confirmation_Code";
inline constexpr char Confirmation_RequestNewCode[] = "Confirmation_RequestNewCode";
inline constexpr char Confirmation_Submit[] = "Confirmation_Submit";
inline constexpr char Confirmation_CodeMessage[] = "Confirmation_CodeMessage";

inline constexpr char Error_Title[] = "Error_Title";
inline constexpr char Error_Body[] = "Error_Body";
inline constexpr char Error_Ok[] = "Error_Ok";

// The prefix of these three has an underscore of its own, so cutting a key at its first underscore
// does not give its group: Connection_Error_Title would give Connection. Error_Title is a
// different entry.
inline constexpr char Connection_Error_Title[] = "Connection_Error_Title";
inline constexpr char Connection_Error_Body[] = "Connection_Error_Body";
inline constexpr char Connection_Error_Ok[] = "Connection_Error_Ok";

}  // namespace brinehold::Phrase
