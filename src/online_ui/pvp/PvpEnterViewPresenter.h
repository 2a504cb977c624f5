#pragma once

#include <string>

#include "platform/scene/Script.h"

namespace brinehold {

/// The gate to a PvP battle, opened from a rival's ship at sea and from the chart.
// TODO(online_ui): everything; the rival's marker and its sign on the chart already open it through this.
class PvpEnterViewPresenter : public Script {
public:
    /// `revengeId` names the battle of the log that this one avenges, and is empty otherwise.
    void Setup(const std::string& /*opponentId*/, const std::string& /*zoneObjectId*/, const std::string& /*revengeId*/,
               bool /*canReroll*/) {}
};

}  // namespace brinehold
