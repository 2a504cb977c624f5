#pragma once

#include <string>

#include "platform/scene/Script.h"

namespace brinehold {

/// The panel of a won fort arena.
// TODO(sea_ui): everything.
class FortArenaWinViewPresenter : public Script {
public:
    void SetData(const std::string& /*arenaId*/) {}
};

}  // namespace brinehold
