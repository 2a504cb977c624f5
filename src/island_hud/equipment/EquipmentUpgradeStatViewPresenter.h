#pragma once

#include <string>

#include "platform/scene/Script.h"

namespace brinehold {

class Text;

/// One line of what an upgrade changes: a stat's name, its value now and after. At the top level the line has a
/// second form that shows the value alone.
class EquipmentUpgradeStatViewPresenter : public Script {
public:
    void Setup(const std::string& statName, const std::string& statOldValue, const std::string& statNewValue);
    void EnableMaxStatState(bool value);

private:
    OptionalChild<Node> upgradeStatSceneObject{this, "upgradeStatSceneObject"};
    OptionalChild<Node> maxStatSceneObject{this, "maxStatSceneObject"};
    Child<Text> statNameText{this, "statNameText"};
    Child<Text> statOldValueText{this, "statOldValueText"};
    Child<Text> statNewValueText{this, "statNewValueText"};
    OptionalChild<Text> maxStatNameText{this, "maxStatNameText"};
    OptionalChild<Text> maxStatOldValueText{this, "maxStatOldValueText"};
};

}  // namespace brinehold
