#pragma once

#include <cstdint>
#include <string>

#include "app/base/values/FloatVector3.h"
#include "platform/core/Ref.h"
#include "platform/scene/Script.h"

namespace brinehold {

struct SkirmishData;
struct TribeData;

/// The screen from which a battle at sea begins.
// TODO(sea_ui): everything; the markers and the chart already open it through these.
class SkirmishEnterViewPresenter : public Script {
public:
    void SkirmishSetup(const Ref<SkirmishData>& /*skirmishData*/, std::uint64_t /*uniqueId*/) {}
    void SkirmishSetupFromMap(const Ref<SkirmishData>& /*skirmishData*/, FloatVector3 /*zonePosition*/,
                              std::uint64_t /*skirmishUniqueId*/) {}
    void InvasionSetupFromMap(const Ref<TribeData>& /*tribeData*/, const Ref<SkirmishData>& /*skirmishData*/,
                              FloatVector3 /*zonePosition*/, std::uint64_t /*uniqueId*/,
                              const std::string& /*targetIslandId*/) {}
    void InvasionSetup(const Ref<TribeData>& /*tribeData*/, const Ref<SkirmishData>& /*skirmishData*/,
                       std::uint64_t /*uniqueId*/, const std::string& /*targetIslandId*/) {}
    /// `invadedIslandId` is the island whose fort this is; a win frees that island.
    void FortSetup(const Ref<TribeData>& /*tribeData*/, const Ref<SkirmishData>& /*skirmishData*/,
                   std::uint64_t /*uniqueId*/, const std::string& /*invadedIslandId*/ = "") {}
};

}  // namespace brinehold
