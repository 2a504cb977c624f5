#pragma once

#include <string>

#include "platform/scene/Script.h"

namespace brinehold {

/// The screen from which the attack on a fort arena begins.
// TODO(sea_ui): everything; the island marker already opens it through this.
class FortArenaEnterViewPresenter : public Script {
public:
    void SetData(const std::string& /*levelId*/) {}
};

}  // namespace brinehold
