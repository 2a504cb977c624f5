#pragma once

#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"

namespace brinehold {

/// Celebrates a new pirate level.
class PirateLevelUpViewPresenter : public Script {
public:
    void SetData(int level);

private:
    Child<Text> levelText{this, "levelText"};
};

}  // namespace brinehold
