#pragma once

#include <string>

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace brinehold {

class GUIService;

/// One reward: its picture and amount. Where the cell is a button, a tap on it can tell more about the item.
// TODO(progression): SetupChanceReward, SetupTimedReward and SetDefaultWidthHeight.
class QuestRewardViewPresenter : public Script {
public:
    /// An amount of 0 is not shown.
    void Setup(const Ref<Sprite>& icon, int amount);
    /// Leaves the amount as it is.
    void SetupWithInfoPanel(const Ref<Sprite>& icon, const std::string& name, const std::string& description,
                            const std::string& type, const std::string& id);

private:
    void Awake() override;
    void ShowInfo();

    Child<Image> rewardImage{this, "rewardImage"};
    Child<Text> amountText{this, "amountText"};
    Injected<GUIService> guiService;

    bool showInfoOnTap = false;
    Ref<Sprite> itemIcon;
    std::string itemName;
    std::string itemDescription;
    std::string itemType;
    std::string objectId;
};

}  // namespace brinehold
