#pragma once

#include "compliance/attribution/IMSTLAttributionService.h"
#include "framework/services/AbstractService.h"

namespace brinehold {

/// Remembers when the game was first installed.
// TODO(compliance): everything.
class MSTLAttributionService : public AbstractService, public IMSTLAttributionService {
public:
    MSTLAttributionService() : AbstractService("Orvanto.Framework.Services.MSTLAttributionService") {}

    void Awake() override {}
    void Start() override {}
    void Destroy() override {}

    bool IsFirstInstallSession() const override { return false; }
    std::int64_t GetFirstInstallTimestamp() const override { return -1; }
};

}  // namespace brinehold
