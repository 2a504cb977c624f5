#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Script.h"

namespace brinehold {

struct SkirmishData;
struct TribeData;

/// The screen of a won battle, with its rewards.
// TODO(sea_ui): everything.
class SkirmishWinViewPresenter : public Script {
public:
    void SetupSkirmish(const Ref<SkirmishData>& /*skirmishData*/) {}
    void SetupFort(const Ref<SkirmishData>& /*skirmishData*/, const Ref<TribeData>& /*tribeData*/) {}
    void SetupStronghold(const Ref<SkirmishData>& /*skirmishData*/) {}
    void SetupInvasion(const Ref<SkirmishData>& /*skirmishData*/, const Ref<TribeData>& /*tribeData*/) {}
};

}  // namespace brinehold
