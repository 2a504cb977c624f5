#pragma once

#include <string>

#include "platform/scene/Script.h"

namespace brinehold {

class Text;

/// Announces a stronghold that the player has just come upon. Its panel also needs a `TimedCloseView`.
class StrongholdDiscoveryViewPresenter : public Script {
public:
    void SetData(const std::string& strongholdId);

private:
    Child<Text> strongholdLabel{this, "strongholdLabel"};
};

}  // namespace brinehold
