#pragma once

#include "island_hud/chests/LockedChestCard.h"

namespace brinehold {

class Button;

/// The card of a selected premium chest: what it holds and its gem button.
class PremiumLockedChestHUD : public LockedChestCard {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void Unlock();

protected:
    void Awake() override;

private:
    Child<Button> unlockButton{this, "unlockButton"};
    Child<Text> cost{this, "cost"};
};

/// The card of a selected barrel with a pirate in it: its name and its gem button.
class PremiumLockedCrewChestHUD : public HUD_Object {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void Unlock();

protected:
    void Awake() override;

private:
    Child<Button> unlockButton{this, "unlockButton"};
    Child<Text> title{this, "title"};
    Child<Text> cost{this, "cost"};
};

}  // namespace brinehold
