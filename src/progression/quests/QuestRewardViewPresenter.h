#pragma once

#include <string>

#include "platform/core/Vector2.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace brinehold {

class GUIService;

/// One reward: its picture and amount. Where the cell is a button, a tap on it can tell more about the item.
class QuestRewardViewPresenter : public Script {
public:
    /// An amount of 0 is not shown.
    void Setup(const Ref<Sprite>& icon, int amount);
    /// Leaves the amount as it is.
    void SetupWithInfoPanel(const Ref<Sprite>& icon, const std::string& name, const std::string& description,
                            const std::string& type, const std::string& id);
    /// A reward that may drop, shown without a number; where the cell has room for a caption, it names the reward.
    void SetupChanceReward(const Ref<Sprite>& icon, const std::string& name, const std::string& description,
                           const std::string& type, const std::string& id);
    /// Names the reward in the cell's caption, where the cell has one and shows no amount: what a chest may hold is
    /// shown without a number, and would otherwise be a bare picture. The cell grows to hold the name.
    void ShowName(const std::string& name);
    /// Writes a figure under the picture of a reward set up by `SetupChanceReward`, above its name; nothing for an
    /// empty one.
    void ShowAmount(const std::string& amount);
    /// What a chest names as "crew_tier_3", a pirate of three stars, in words.
    static std::string CrewTierName(const std::string& tierId);
    /// A reward that lasts a while, such as a boost.
    void SetupTimedReward(const Ref<Sprite>& icon, int seconds, const std::string& name, const std::string& description,
                          const std::string& type, const std::string& id, int amount);
    /// Screens that reuse the cell resize it; this gives it back the size it was made with.
    void SetDefaultWidthHeight();

private:
    void Awake() override;
    void ShowInfo();
    /// Gives the tile back its own size, and more where its name needs it, and as much to the named tiles beside it.
    void FitName();

    Child<Image> rewardImage{this, "rewardImage"};
    Child<Text> amountText{this, "amountText"};
    OptionalChild<Text> timeText{this, "timeText"};
    OptionalChild<Text> nameText{this, "nameText"};
    Injected<GUIService> guiService;

    bool showInfoOnTap = false;
    Ref<Sprite> itemIcon;
    std::string itemName;
    std::string itemDescription;
    std::string itemType;
    std::string objectId;
    /// The cell's own size, taken the first time it is asked for; 0 until then.
    float defaultWidth = 0;
    float defaultHeight = 0;
    bool hasDefaultSize = false;
    /// What the shown name asks of the tile: the width beyond the tile's own, and the height of its lines.
    Vector2 nameRoom;
};

}  // namespace brinehold
