#pragma once

#include <utility>

#include "platform/core/Action.h"
#include "platform/core/Ref.h"
#include "platform/scene/Script.h"

namespace brinehold {

struct ZoneBossData;

/// Shows what a defeated boss left behind.
// TODO(sea_ui): everything.
class ZoneBossVictoryViewPresenter : public Script {
public:
    void SetData(const Ref<ZoneBossData>& /*zoneBossData*/, Action<> onComplete) {
        this->onComplete = std::move(onComplete);
    }

    Action<> onComplete;
};

}  // namespace brinehold
