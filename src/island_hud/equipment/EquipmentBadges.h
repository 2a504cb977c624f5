#pragma once

#include "entities/hud/HUD_Object.h"
#include "island_hud/orders/DeckUpgrades.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;
class GUIService;
class Image;

/// The badge over a gun or piece of armour: how its upgrade stands, or else whether it is mounted on the deck.
class EquipmentIdleHudPresenter : public HUD_Object {
public:
    void UpdateHUD() override;

private:
    Child<Node> equippedState{this, "equippedState"};
    Child<Node> unequippedState{this, "unequippedState"};
    Child<Node> completeState{this, "completeState"};
    Child<Node> upgradingState{this, "upgradingState"};
    Child<Node> fillingState{this, "fillingState"};
    Child<Node> evolutionState{this, "evolutionState"};
    Child<Image> fillingImage{this, "fillingImage"};
    Child<Node> whose{this, "whose"};
    DeckUpgrades deck;
};

/// Whether an object sits on one of the deck's mounting cells.
class ExtensionEquippedHUD : public HUD_Object {
public:
    static bool IsOnExtension(const GameEntity& entity);

    void UpdateHUD() override;

private:
    Child<Node> equipped{this, "equipped"};
    Child<Node> notEquipped{this, "notEquipped"};
};

/// The close button of the equipment's information page. Battle screens that keep the clock stopped keep it so.
class EquipmentInfoPanelViewPresenter : public Script {
public:
    void Close();

private:
    void Awake() override;

    Child<Button> closeButton{this, "closeButton"};
    Injected<GUIService> guiService;
};

}  // namespace brinehold
