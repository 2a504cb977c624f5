/*
 * Drives the crew collection panel, which has one card per kind of pirate and a count of the kinds
 * the player has. Initialize binds the buttons and gives allCrew an empty entry per kind. OnAppear
 * shows the loading state and defers to Build, which records the player's pirates in those entries
 * and creates the cards; OnDisappear releases them. Entries in allCrew last from one opening to
 * the next, while discovered is counted afresh. Opening and closing go through GUI states, not
 * through direct calls to the panel.
 */
#include "management_ui/collection/CrewCollectionPanelSystem.h"

#include "app/base/constants/ScreenIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "management_ui/collection/CrewCollectionPanelView.h"
#include "platform/async/Time.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "store/shop/ShopItemPanelSystem.h"
#include "ui/gui/GUIPanelView.h"
#include "ui/gui/GUIService.h"
#include "ui/gui/GUIViews.h"
#include "ui/panel_ids/crew_collection_panel.h"
#include "ui/panel_ids/crew_member_card_panel.h"
#include "ui/panel_ids/level_hud.h"

namespace brinehold {

namespace {

constexpr char CollectionUi[] = "level_hud.crew_collection";
constexpr char UnlockedCard[] = "template_crew_collection_card_unlocked";
constexpr char LockedCard[] = "template_crew_collection_card_locked";

}  // namespace

void CrewCollectionPanelSystem::Initialize() {
    const Handle<GUIPanelView> panel = guiService->GetPanelView(Constants::PANEL_ID_CREW_COLLECTION);
    // Without the panel nothing is bound and panelView stays empty, which is why ShowButtons,
    // OnDisappear and OnTearDown test it.
    if (!panel) {
        return;
    }
    panelView = panel->GetScript<CrewCollectionPanelView>();
    panel->AssignController(Handle<IGUIController>(this));
    // The listeners are registered under this, the same key that OnTearDown uses to remove them.
    panelView->Close1->onClick.Add(this, [this] { Close(); });
    panelView->Close2->onClick.Add(this, [this] { Close(); });
    panelView->GetCrewButton->onClick.Add(this, [this] { OpenShopPanel(); });
    // Taken before the player can scroll, so that OnDisappear can put the list back where it
    // began.
    startPosition = panelView->ScrollViewContent->Position();
    if (const Handle<GUIPanelView> hud = guiService->GetPanelView(Constants::PANEL_ID_LEVEL_HUD)) {
        crewCollectionnButtonView = hud->GetView<GUIButtonView>("crew_collection");
        if (crewCollectionnButtonView) {
            crewCollectionnButtonView->AddListener(this, [this] { OpenCrewCollectionPanel(); });
        }
    }
    ShowButtons();
    allCrew = {};
    for (const Ref<CrewMemberData>& member : dataProvider->GetAllCrewMembersData()) {
        if (!allCrew.contains(member->objectId)) {
            // Null marks a kind of which no pirate has been recorded yet. Repeated ids share one
            // entry, so the map's size is the number of kinds.
            allCrew.insert_or_assign(member->objectId, nullptr);
        }
    }
}

// Called at start, on refresh and on each appearance, since what the shop and the player's
// enabledUI allow can change in between. Either view may be absent.
void CrewCollectionPanelSystem::ShowButtons() {
    if (panelView) {
        if (const Handle<Node> parent = panelView->GetCrewButton->GetNode().Parent()) {
            // The parent is switched, not the button, so everything else under that parent appears
            // and vanishes with it.
            parent->SetActive(shopItemPanelSystem->IsUIEnabled());
        }
    }
    if (crewCollectionnButtonView) {
        crewCollectionnButtonView->GetNode().SetActive(
            Lists::Contains(runtimePlayerDataService->GetRuntimePlayerData()->enabledUI, std::string(CollectionUi)));
    }
}

void CrewCollectionPanelSystem::OnRefresh() {
    ShowButtons();
}

void CrewCollectionPanelSystem::OnAppear() {
    ShowButtons();
    panelView->Loading->SetActive(true);
    panelView->LoadingCompleted->SetActive(false);
    // Waiting for about one frame lets the loading state set above show before the cards are
    // created. The delay ignores the time scale, so it also runs out while game time is stopped.
    GameUtils::DelayedCall(
        this, Time::DeltaTime(),
        [this] {
            Build();
            panelView->Loading->SetActive(false);
            panelView->LoadingCompleted->SetActive(true);
        },
        /*ignoreTimeScale=*/true);
}

// Adds to cards without releasing earlier ones, so OnDisappear has to run between two builds or
// the cards would appear twice.
void CrewCollectionPanelSystem::Build() {
    discovered.clear();
    const Ref<RuntimeCrewData> crew = runtimeCrewDataService->GetRuntimeCrewData();
    // The order of the lists matters: a later pirate replaces an earlier one of the same kind.
    // With one active and one in the depot, the kind counts once and its card shows the depot's
    // pirate.
    for (const auto* list : {&crew->activeCrewMembers, &crew->availableCrewMembers, &crew->depotCrewMembers}) {
        for (const Ref<RuntimePlayerCrewMemberData>& member : *list) {
            if (!Lists::Contains(discovered, member->id)) {
                discovered.push_back(member->id);
            }
            if (allCrew.contains(member->id)) {
                allCrew.at(member->id) = member;
            }
        }
    }
    const auto kinds = allCrew.size();
    panelView->CollectionAmount->SetText(Format("{0}/{1}", discovered.size(), kinds));
    // With 3 of 12 kinds the label reads 3/12 and the bar stands at 0.25. The casts avoid integer
    // division, which would give 0, and an empty table gives 0 instead of dividing by zero.
    panelView->CollectionBar->SetValue(kinds == 0 ? 0.0f
                                                  : static_cast<float>(discovered.size()) / static_cast<float>(kinds));
    for (const auto& [id, member] : allCrew) {
        // Decided by discovered and not by the map's value, because a pirate recorded at an
        // earlier opening stays in allCrew even if the player no longer has one of that kind.
        const bool unlocked = Lists::Contains(discovered, id);
        const Handle<Node> cardNode = GameUtils::CreateComponent(*dataProvider, unlocked ? UnlockedCard : LockedCard,
                                                                 panelView->ScrollViewContent);
        const Handle<CrewCollectionCard> card = cardNode->GetScript<CrewCollectionCard>();
        const Ref<CrewMemberData> data = dataProvider->GetCrewMemberData(id);
        const Ref<Sprite> sprite = data ? atlasService->GetSprite(data->icon) : nullptr;
        if (unlocked && member) {
            // The callback keeps its own reference to the pirate, so it does not depend on the
            // loop's variables or on the map entry, which a later build may replace.
            const Ref<RuntimePlayerCrewMemberData> shown = member;
            card->Setup(shown->name, data ? data->starLevel : 0, sprite, true, [this, shown] {
                if (const auto expanded =
                        guiService->OpenPanelView<CrewCardExpanded>(Constants::PANEL_ID_CREW_CARD_PANEL)) {
                    expanded->Open(shown->id, shown->uniqueId, shown->description, shown->name, shown->age);
                }
            });
        } else {
            // A locked card still gets the kind's sprite, as its outline is what the player sees;
            // the empty callback leaves it without an action.
            card->Setup("", 0, sprite, false, {});
        }
        cards.push_back(cardNode);
    }
}

void CrewCollectionPanelSystem::OnDisappear() {
    GameUtils::ReleaseComponents(cards);
    if (panelView) {
        panelView->ScrollViewContent->SetPosition(startPosition);
    }
    discovered.clear();
}

void CrewCollectionPanelSystem::OnTearDown() {
    if (panelView) {
        panelView->Close1->onClick.Remove(this);
        panelView->Close2->onClick.Remove(this);
        panelView->GetCrewButton->onClick.Remove(this);
    }
    allCrew = {};
}

void CrewCollectionPanelSystem::OpenCrewCollectionPanel() {
    guiService->ChangeState(Constants::GUI_STATE_ID_CREW_COLLECTION);
}

void CrewCollectionPanelSystem::Close() {
    guiService->ChangeState(Constants::GUI_STATE_ID_LEVEL_HUD);
}

void CrewCollectionPanelSystem::OpenShopPanel() {
    shopItemPanelSystem->ShowCrewPanel();
}

}  // namespace brinehold
