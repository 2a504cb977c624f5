#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Script.h"

namespace brinehold {

struct SkirmishData;

/// The screen of a lost battle.
// TODO(sea_ui): everything.
class SkirmishLoseViewPresenter : public Script {
public:
    void Setup(const Ref<SkirmishData>& /*skirmishData*/, bool /*isInvasion*/) {}
};

}  // namespace brinehold
