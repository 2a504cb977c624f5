/*
 * Fills one row for a required item and answers its buttons. Setup stores the trimmed item id,
 * from which the icon, the hint and the search on the grid are all derived, so it has to run
 * before a button is tapped. The hint buttons open the hint directly, while the fill button first
 * looks for a placed object of that type and falls back to the hint when there is none. A tutorial
 * message can switch the buttons on and off.
 */
#include "island_hud/orders/OrderRequirementHudPresenter.h"

#include <algorithm>

#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/messages/IMessageBrokerService.h"
#include "app/base/messages/TutorialMessages.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "commands/logic/IGameServices.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/progression/HintData.h"
#include "data/records/save/OrderData.h"
#include "entities/GameEntity.h"
#include "entities/components/ObjectComponents.h"
#include "entities/factory/FactoryGUI.h"
#include "island/grid/SceneSystem.h"
#include "platform/core/Strings.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

REGISTER_SCRIPT(OrderRequirementHudPresenter);

void OrderRequirementHudPresenter::Awake() {
    itemHintButton->onClick.Add(this, [this] { OnHintButtonClicked(); });
    inactiveFillButton->onClick.Add(this, [this] { OnHintButtonClicked(); });
    fillButton->onClick.Add(this, [this] { OnFillButtonClicked(); });
    hint->onClick.Add(this, [this] { OnHintCloseClicked(); });
}

void OrderRequirementHudPresenter::Setup(const Ref<GameEntity>& gameEntity, const OrderItemData& itemData) {
    entity = gameEntity;
    // The id becomes part of a sprite name and a translation key, so a stray space would break the
    // lookups: " plank " is stored as "plank" and gives "plank_type".
    itemGameId = Strings::Trim(itemData.ItemGameId);
    itemIcon->SetSprite(atlasService->GetSprite(itemGameId + "_type"));
    EventDispatcherService<Ref<GameEntity>>::Subscribe(this, Constants::EVENT_GRID_POSITION_GAME_ENTITY);
    // A pooled row goes through Setup again on each reuse. Clearing its earlier subscriptions
    // first keeps it from handling one message several times.
    services->MessageBrokerService().UnsubscribeAll(this);
    services->MessageBrokerService().Subscribe(this, &OrderRequirementHudPresenter::OnToggleFillButtons);
}

void OrderRequirementHudPresenter::OnDisable() {
    EventDispatcherService<Ref<GameEntity>>::Unsubscribe(this);
}

void OrderRequirementHudPresenter::OnToggleFillButtons(const ToggleOrderHudFillButtonsTutorialEvent& message) {
    // Only these two buttons follow the message; inactiveFillButton still opens the hint while
    // they are off.
    fillButton->SetInteractable(message.IsEnabled);
    itemHintButton->SetInteractable(message.IsEnabled);
}

void OrderRequirementHudPresenter::OnHintButtonClicked() {
    hintText->SetText(Localization::Translate("Hint/" + itemGameId));
    // The item needs a hint record, because the result is used without a check.
    hintImage->SetSprite(atlasService->GetSprite(dataProvider->GetHintData(itemGameId)->HintImage));
    hint->SetActive(true);
    factoryGui->DisplayFloatingTextAtTouch(Localization::Translate("General/NotFound"));
}

void OrderRequirementHudPresenter::OnHintCloseClicked() {
    hint->SetActive(false);
}

void OrderRequirementHudPresenter::OnFillButtonClicked() {
    const auto placed = sceneSystem->GetAllEntitiesWithTypeOnGrid(itemGameId);
    // Besides showing the hint, this return protects the search below: min_element on an empty
    // range gives the end iterator, which must not be dereferenced.
    if (placed.empty()) {
        OnHintButtonClicked();
        return;
    }
    // Picks the lowest level, and the first found among equals: with levels 3, 1, 1 the second
    // entry wins.
    const auto isLower = [](const auto& a, const auto& b) { return a->objectData().level < b->objectData().level; };
    FillOrder(*std::min_element(placed.begin(), placed.end(), isLower));
}

}  // namespace brinehold
