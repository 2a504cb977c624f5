#pragma once

#include "island_hud/chests/LockedChestCard.h"

namespace brinehold {

class Button;
class CommandSystem;
class GUIService;
class RuntimeCurrencyDataService;

/// Opens a premium chest at once for its gem price. The crew barrel shows no previews; the others do.
class PremiumChestUnlock {
public:
    static constexpr char ORIGIN_SCREEN[] = "premium_locked_chest_hud";

    /// Spends the price and runs the chest's premium unlock, or offers gems.
    static void Unlock(const Ref<GameEntity>& entity);
    static int PriceOf(const GameEntity& entity);
};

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
