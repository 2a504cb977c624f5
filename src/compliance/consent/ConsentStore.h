#pragma once

#include <string>
#include <vector>

#include "compliance/consent/ComplianceServiceConsts.h"
#include "compliance/consent/ConsentStatus.h"
#include "framework/persistence/IPersistencyService.h"
#include "platform/core/Ref.h"

namespace brinehold {

/// The player's answers on this device. Each has a flag that says whether the server has confirmed it; a new answer
/// clears that flag first, so that a crash between the two writes cannot hide it from the server.
class ConsentStore {
public:
    explicit ConsentStore(Ref<IPersistencyService> persistence) : persistence(std::move(persistence)) {}

    bool Flag(const char* key) const { return persistence->GetBool(key); }
    /// Flags reach the disk at once, and texts with the next flush.
    void SetFlag(const char* key, bool value) { persistence->SetBool(key, value, /*flush=*/true); }
    std::string Text(const char* key) const { return persistence->GetString(key); }
    void SetText(const char* key, const std::string& value) { persistence->SetString(key, value); }

    ConsentStatus Gdpr() const;
    void SetGdpr(ConsentStatus status);
    /// Whether the question was never put to the player.
    bool IsGdprUnasked() const;
    ConsentStatus Ccpa() const;
    void SetCcpa(ConsentStatus status);

    /// Empty when they cannot be read.
    std::vector<std::string> AcceptedLegalVersions() const;
    void SetAcceptedLegalVersions(const std::vector<std::string>& versions);

private:
    Ref<IPersistencyService> persistence;
};

}  // namespace brinehold
