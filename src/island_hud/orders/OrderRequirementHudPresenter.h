/*
 * The pool shows and hides the row through OnSpawn and OnDespawn, and Setup gives it its entity
 * and item; the two are separate steps, so a spawned row keeps its former content until Setup
 * runs.
 */
#pragma once

#include <string>

#include "app/base/events/IEventListener.h"
#include "app/base/pools/IPoolService.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;
class DataProviderSystem;
class FactoryGUI;
class GameEntity;
class IGameServices;
class Image;
class SceneSystem;
class SpriteAtlasService;
class Text;
struct OrderItemData;
struct ToggleOrderHudFillButtonsTutorialEvent;

/// A pooled row that names an item which a depot needs, and tells where to find it. It delivers nothing.
class OrderRequirementHudPresenter : public Script,
                                     public IPoolEntitySpawn,
                                     public IPoolEntityDespawn,
                                     public IEventListener<Ref<GameEntity>> {
public:
    // Safe to repeat on a reused row: it replaces the entity, the id and the icon, and renews the
    // message subscription.
    void Setup(const Ref<GameEntity>& gameEntity, const OrderItemData& itemData);
    void OnSpawn() override { SetActive(true); }
    void OnDespawn() override { SetActive(false); }
    // Required by the listener interface; grid events change nothing in this row.
    void Receive(const std::string& /*eventId*/, const Ref<GameEntity>& /*value*/) override {}

    void OnHintButtonClicked();
    void OnHintCloseClicked();
    void OnFillButtonClicked();
    void RefreshHudView() {}
    // Leaves both the entity and the order as they are.
    void FillOrder(const Ref<GameEntity>& /*fillEntity*/) {}

private:
    void Awake() override;
    // Ends the grid event subscription that Setup started, so a disabled row gets no more of those
    // events until it is set up again.
    void OnDisable() override;
    void OnToggleFillButtons(const ToggleOrderHudFillButtonsTutorialEvent& message);

    Child<Image> progressBarBar{this, "progressBarBar"};
    Child<Node> completeIcon{this, "completeIcon"};
    Child<Image> itemIcon{this, "itemIcon"};
    Child<Button> itemHintButton{this, "itemHintButton"};
    Child<Button> fillButton{this, "fillButton"};
    // Leads straight to the hint, whereas fillButton searches the grid first.
    Child<Button> inactiveFillButton{this, "inactiveFillButton"};
    // The hint panel is itself a button, and a tap on it closes it.
    Child<Button> hint{this, "hint"};
    Child<Image> hintImage{this, "hintImage"};
    Child<Text> hintText{this, "hintText"};
    Injected<SpriteAtlasService> atlasService;
    Injected<DataProviderSystem> dataProvider;
    Injected<SceneSystem> sceneSystem;
    Injected<IGameServices> services;
    Injected<FactoryGUI> factoryGui;

    Ref<GameEntity> entity;
    // Kept without surrounding spaces, as lookups and names are built from it.
    std::string itemGameId;
};

}  // namespace brinehold
