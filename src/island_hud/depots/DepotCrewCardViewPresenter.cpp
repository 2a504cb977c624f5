/*
 * Fills one pirate's card on a depot's crew page and turns taps on it into commands. A card is
 * reused: SetContainers gives it the places it flies between, OnSpawn wires its buttons and shows
 * it, SetData binds it to a depot and a pirate, and OnDespawn drops wiring, animation and binding
 * again. Activating and deactivating send a command, then move the card to the other column and
 * swap its two buttons without waiting for the page to rebuild. Hiring checks the purse, sends its
 * own command and then goes through activation, so one tap can both hire and post.
 */
#include "island_hud/depots/DepotCrewCardViewPresenter.h"

#include <string>

#include "app/base/constants/ScreenIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "commands/dispatch/CommandService.h"
#include "commands/logic/GameCommands.h"
#include "commands/logic/IGameDataProvider.h"
#include "commands/logic/IGameServices.h"
#include "commands/logic/crew/ICrewLogic.h"
#include "commands/logic/depots/IDepotLogic.h"
#include "commands/utilities/ConversionUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/factory/FactoryGUI.h"
#include "island_hud/OutOfCurrency.h"
#include "management_ui/collection/CrewCollectionPanelView.h"
#include "management_ui/crew/CrewRarity.h"
#include "platform/core/Numbers.h"
#include "platform/render/world/Camera.h"
#include "platform/scene/animation/Tween.h"
#include "platform/scene/animation/Tweens.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/crew_member_card_panel.h"
#include "ui/widgets/PriceFill.h"

namespace brinehold {

REGISTER_SCRIPT(DepotCrewCardViewPresenter);

namespace {

// The card grows while it travels for 0.3 s and shrinks for 0.15 s after landing, so a whole
// flight takes 0.45 s.
constexpr float GrowTime = 0.3f;
constexpr float ShrinkTime = 0.15f;
constexpr float FlightScale = 1.5f;

}  // namespace

void DepotCrewCardViewPresenter::SetContainers(const Handle<RectTransform>& active,
                                               const Handle<RectTransform>& available,
                                               const Handle<Node>& flightLayer) {
    activeContainer = active;
    availableContainer = available;
    movePivot = flightLayer;
}

void DepotCrewCardViewPresenter::OnSpawn() {
    // Handlers from an earlier use are dropped before new ones are added; otherwise a reused card
    // would answer one tap several times.
    wiring.Renew();
    activateButton->onClick.Add(wiring, [this] { OnActivate(); });
    deactivateButton->onClick.Add(wiring, [this] { OnDeactivate(); });
    infoButton->onClick.Add(wiring, [this] { OnInfo(); });
    hireButton->onClick.Add(wiring, [this] { OnHire(); });
    GetNode().SetActive(true);
}

void DepotCrewCardViewPresenter::OnDespawn() {
    wiring.Renew();
    // A card can be returned in mid-flight. Without the cancel and the scale reset, the next
    // pirate could get a card that is still moving or stuck between 1 and 1.5 times its size. The
    // parent is not restored here; the page sets it when it takes the card again.
    Tweens::CancelAll(&GetNode());
    GetNode().SetLocalScale(Vector3::One);
    crewMember = nullptr;
    depot = nullptr;
    // Being inactive is also what marks the card as free when the page looks for one to reuse.
    GetNode().SetActive(false);
}

void DepotCrewCardViewPresenter::SetData(const Ref<GameEntity>& depotEntity,
                                         const Ref<RuntimePlayerCrewMemberData>& member, bool active) {
    depot = depotEntity;
    crewMember = member;
    const CrewInfo info = gameDataProvider->CrewDataProvider().GetInfo(member);
    nameText->SetText(info.Name);
    icon->SetSprite(spriteAtlasService->GetSprite(info.Icon));
    // The stars are a single image filled by a fraction: 3 of 5 stars fill 0.6 of it. A pirate
    // with no maximum gets 0 instead of a division by zero.
    starLevel->SetFillAmount(info.MaxStars > 0 ? info.StarLevel / info.MaxStars : 0);
    hireCostText->SetText(ConversionUtils::FormatCost(info.HireCost));
    // For an unhired pirate in the free column both this button and the hire button show;
    // OnActivate answers a tap on this one with a notice.
    activateButton->GetNode().SetActive(!active);
    deactivateButton->GetNode().SetActive(active);
    hireButton->GetNode().SetActive(!info.IsHired);
    hireCostText->GetNode().SetActive(info.HireCost > 0);
    for (const Handle<Node>& coin : SCIcons) {
        coin->SetActive(info.HireCurrency == CurrencyType::Soft);
    }
    for (const Handle<Node>& gem : HCIcons) {
        gem->SetActive(info.HireCurrency == CurrencyType::Hard);
    }
    WearPriceFill(*hireButton, info.HireCurrency);
    harvestIcon->SetActive(info.CanHarvest);
    evolveIcon->SetActive(!info.CanHarvest);
    const Ref<GameConfig> config = Injected<DataProviderSystem>()->GetGameConfig();
    banner->color = info.HireCurrency == CurrencyType::Hard ? config->PremiumColor() : config->CommonColor();
    // The rarity colour goes by whole stars, so a level of 3.7 is coloured as 3.
    rarityFrame->color = CrewRarityColor(Numbers::TruncateToInt(info.StarLevel), config.Get());
}

void DepotCrewCardViewPresenter::ShowAtFinger(const std::string& text) {
    factoryGUI->DisplayFloatingTextAtTouch(text);
}

void DepotCrewCardViewPresenter::OnActivate() {
    if (!crewMember || !depot || !depot->isEnabled()) {
        return;
    }
    if (!gameDataProvider->CrewDataProvider().GetInfo(crewMember).IsHired) {
        ShowAtFinger(Constants::TEXT_NOT_HIRED);
        return;
    }
    const DepotInfo info = gameDataProvider->DepotDataProvider().GetDepotInfo(depot);
    // A depot with 3 slots accepts a pirate while 2 are posted and refuses when 3 are. The count
    // is read at the tap, since other cards may have filled the depot after this one was drawn.
    if (static_cast<int>(info.CrewMembers().size()) >= info.SlotsAmount) {
        ShowAtFinger(Localization::Translate("General/NoSpace"));
        return;
    }
    services->CommandService().ExecuteCommand(ActivateDepotCrewCommand(depot, crewMember));
    FlyTo(activeContainer);
    activateButton->GetNode().SetActive(false);
    deactivateButton->GetNode().SetActive(true);
}

void DepotCrewCardViewPresenter::OnDeactivate() {
    if (!crewMember || !depot || !depot->isEnabled()) {
        return;
    }
    services->CommandService().ExecuteCommand(DeactivateDepotCrewCommand(depot, crewMember));
    FlyTo(availableContainer);
    activateButton->GetNode().SetActive(true);
    deactivateButton->GetNode().SetActive(false);
}

void DepotCrewCardViewPresenter::OnInfo() {
    if (!crewMember) {
        return;
    }
    const auto card = services->UiService().OpenPanelView<CrewCardExpanded>(Constants::PANEL_ID_CREW_CARD_PANEL);
    if (card) {
        card->Open(crewMember->id, crewMember->uniqueId, crewMember->description, crewMember->name, crewMember->age);
    }
}

void DepotCrewCardViewPresenter::OnHire() {
    if (!crewMember) {
        return;
    }
    const CrewInfo info = gameDataProvider->CrewDataProvider().GetInfo(crewMember);
    const Ref<RuntimeCurrencyData> purse = runtimeCurrencyDataService->GetRuntimeCurrencyData();
    // Any currency other than soft is paid from the hard balance, and the notice for a short purse
    // below follows the same split.
    const int balance = info.HireCurrency == CurrencyType::Soft ? purse->softCurrency : purse->hardCurrency;
    // A balance equal to the price is enough: with 100 coins a pirate costing 100 can be hired.
    if (balance < info.HireCost) {
        if (info.HireCurrency == CurrencyType::Soft) {
            ShowOutOfGold(services->UiService(), ORIGIN_SCREEN, crewMember->id);
        } else {
            ShowOutOfGems(services->UiService(), ORIGIN_SCREEN, crewMember->id);
        }
        return;
    }
    // The card's position is on the screen, while the command is given a point in the world, so
    // the active camera converts it. With no active camera the position is passed on as it is.
    Vector3 xpPosition = GetNode().Position();
    if (const Handle<Camera> camera = services->CameraService().activeCamera()) {
        xpPosition = camera->ScreenToWorldPoint(xpPosition);
    }
    services->CommandService().ExecuteCommand(HireCrewCommand(xpPosition, crewMember));
    hireButton->GetNode().SetActive(false);
    // OnActivate reads the hired state again, so it must come after the hire command. If the depot
    // is full, the pirate stays hired, the card stays in the free column and the no-space notice
    // appears.
    OnActivate();
}

// Flies the card to the front of a column. The layout decides where the card will land, so the
// card is first placed in the column to measure that spot, then lifted into the flight layer and
// sent there from where it was. A tap during a flight starts the new one from the card's current
// position, as the running tweens are cancelled first.
void DepotCrewCardViewPresenter::FlyTo(const Handle<RectTransform>& target) {
    const Handle<Node> card = &GetNode();
    Tweens::CancelAll(card);
    const Vector3 from = card->Position();
    card->SetParent(&target->GetNode(), false);
    card->SetAsFirstSibling();
    // Without this rebuild the position read next would not yet reflect the card's new place in
    // the column.
    target->RebuildLayout();
    const Vector3 to = card->Position();
    card->SetParent(movePivot, true);
    // The measuring left the card at its destination; this puts it back at the start before
    // anything is drawn.
    card->SetPosition(from);
    Tweens::Scale(card, Vector3::One * FlightScale, GrowTime).SetEase(Ease::OutCubic).SetUnscaled();
    Tweens::Scale(card, Vector3::One, ShrinkTime).SetDelay(GrowTime).SetEase(Ease::OutBack).SetUnscaled();
    // Only on arrival does the card join the column for good. The move ends together with the
    // growing, so the shrinking plays inside the column.
    Tweens::Move(card, to, GrowTime).SetEase(Ease::OutCubic).SetUnscaled().OnComplete(wiring, [card, target] {
        card->SetParent(&target->GetNode(), false);
        card->SetAsFirstSibling();
    });
}

}  // namespace brinehold
