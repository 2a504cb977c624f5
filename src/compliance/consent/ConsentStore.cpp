/*
 * Maps the player's answers to persisted values: each consent status is stored as its enum number
 * and the accepted legal versions as a JSON list. The numbers of ConsentStatus must therefore stay
 * fixed.
 */
#include "compliance/consent/ConsentStore.h"

#include "platform/json/Json.h"

namespace brinehold {

using namespace ComplianceServiceConsts;

ConsentStatus ConsentStore::Gdpr() const {
    return static_cast<ConsentStatus>(persistence->GetInt(PersistencyConsentStatus));
}

void ConsentStore::SetGdpr(ConsentStatus status) {
    SetFlag(PersistencyConsentSynced, false);
    persistence->SetInt(PersistencyConsentStatus, static_cast<int>(status), /*flush=*/true);
}

// A player who saw the question but left it unanswered has NoResponse with the flag set, and so
// does not count as unasked.
bool ConsentStore::IsGdprUnasked() const {
    return Gdpr() == ConsentStatus::NoResponse && !Flag(PersistencyConsentShowedOnce);
}

ConsentStatus ConsentStore::Ccpa() const {
    return static_cast<ConsentStatus>(persistence->GetInt(PersistencyCcpaStatus));
}

// The server and Adjust confirm a CCPA choice separately, so a new choice must clear both flags.
void ConsentStore::SetCcpa(ConsentStatus status) {
    SetFlag(PersistencyCcpaSynced, false);
    SetFlag(PersistencyCcpaAdjustSynced, false);
    persistence->SetInt(PersistencyCcpaStatus, static_cast<int>(status), /*flush=*/true);
}

std::vector<std::string> ConsentStore::AcceptedLegalVersions() const {
    try {
        return FromJson<std::vector<std::string>>(Text(PersistencyAcceptedLegalVersions));
    } catch (const JsonError&) {
        return {};
    }
}

void ConsentStore::SetAcceptedLegalVersions(const std::vector<std::string>& versions) {
    persistence->SetString(PersistencyAcceptedLegalVersions, ToJson(versions), /*flush=*/true);
}

}  // namespace brinehold
