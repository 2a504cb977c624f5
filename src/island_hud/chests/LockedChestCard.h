#pragma once

#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class LockedChestChanceCompHUD;
class LockedChestGuaranteedCompHUD;
class RectTransform;
class RewardService;
class Text;

/// The part that the expanded chest HUDs share: the title and the previews of what the chest holds.
class LockedChestCard : public HUD_Object {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void CleanUp() override;

protected:
    Child<Node> componentsParent{this, "componentsParent"};
    Child<RectTransform> panelContainer{this, "panelContainer"};
    Child<Text> title{this, "title"};
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<RewardService> rewardService;

private:
    Routine LayOut();

    Handle<LockedChestGuaranteedCompHUD> lockedChestGuaranteedCompHud;
    Handle<LockedChestChanceCompHUD> lockedChestChanceCompHud;
};

}  // namespace brinehold
