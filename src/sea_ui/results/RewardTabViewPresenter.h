#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class DataProviderSystem;
class Image;
class ParticleSystem;
struct Sprite;
class Text;
struct Loot;

/// One reward in the summary at the end of a won battle: its picture and amount, or a new pirate with their stars and
/// name. Premium rewards wear the premium colour, and bonus rewards say so.
class RewardTabViewPresenter : public Script {
public:
    void SetupAmountReward(const Ref<Sprite>& image, const std::string& title, bool isPremium, const Loot& reward);
    void SetupObjectReward(const Ref<Sprite>& image, bool isPremium, const std::string& objectName, const Loot& reward);
    void SetupCrewReward(const Ref<Sprite>& image, bool isPremium, int starLevel, const std::string& crewName,
                         const Loot& reward);

private:
    void Setup(const Ref<Sprite>& image, bool isPremium, const Loot& reward);
    void ShowTitleAndAmount(const std::string& title, const Loot& reward);

    Child<Image> contentImage{this, "contentImage"};
    Child<Image> rewardImage{this, "rewardImage"};
    Child<Text> titleText{this, "titleText"};
    Child<Text> amountText{this, "amountText"};
    Child<Node> starLevelContainerSceneObject{this, "starLevelContainerSceneObject"};
    Child<Node> bonusSceneObject{this, "bonusSceneObject"};
    ChildList<Node> starSceneObjects{this, "starSceneObjects"};
    Child<Text> crewNameText{this, "crewNameText"};
    Child<ParticleSystem> flashFxParticleSystem{this, "flashFxParticleSystem"};

    Injected<DataProviderSystem> dataProviderSystem;
};

}  // namespace brinehold
