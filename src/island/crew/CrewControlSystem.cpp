/*
 * Moves the crew toward their goals and turns taps and grid events into events for their state
 * machines. Entity events arrive in Receive: taps go to OnTapped, which sends a worker to harvest
 * or selects a pirate, and the rest start a search for pairs to merge. An order is made of two
 * parts: the target, movePosition, fromMerge and toMerge in the pirate's crew component, and an
 * event through Send, whose answer tells whether the state machine took it. Initialize hires idle
 * workers missing from the crew's records before it subscribes to anything.
 */
#include "island/crew/CrewControlSystem.h"

#include <string>
#include <string_view>
#include <vector>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/gestures/GestureService.h"
#include "app/base/time/GameTimeSystem.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/enums/ShipBoostUpdateType.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "data/runtime/CrewXPTierSystem.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/CrewComponents.h"
#include "entities/components/ObjectComponents.h"
#include "entities/factory/FactoryGUI.h"
#include "island/crew/CrewFSMProvider.h"
#include "island/crew/CrewHireService.h"
#include "island/crew/CrewService.h"
#include "island/fsm/FSMSystem.h"
#include "island/fsm/IFSM.h"
#include "island/grid/SceneSystem.h"
#include "management_ui/shell/ManagementPanelViewPresenter.h"
#include "platform/core/Lists.h"
#include "progression/tutorial/TutorialService.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/management_panel.h"

namespace brinehold {

namespace {

constexpr float FlashSeconds = 0.5f;
/// Floats over a plant as a worker sets off for it, in the manner of the crew's other short words.
constexpr char WorkerSentText[] = "WORKER ON THE WAY";

// The matcher asks for all three components, so loops over the result may read crewMember() and
// send events without checking for them first.
auto Pirates() {
    constexpr Matcher Crew = GameMatcher::AllOf(GameMatcher::View, GameMatcher::CrewMember, GameMatcher::FSM);
    return Contexts::sharedInstance().game.GetEntities(Crew);
}

// SelectedHired is a state of its own, so a hired pirate whom the player has selected does not
// count as idle. The FSM check matters for entities that do not come from Pirates().
bool IsIdleWorker(const GameEntity& pirate) {
    return pirate.hasFSM() && pirate.fSM().currenState->id == static_cast<int>(CrewState::IdleHired);
}

}  // namespace

void CrewControlSystem::Initialize() {
    for (const Ref<GameEntity>& pirate : Pirates()) {
        // A volunteer is a pirate who already stands in the hired state while the list of
        // available crew does not know them. Once hired they are on that list, so another run
        // passes them over.
        if (IsIdleWorker(*pirate) && !runtimeCrewDataService->GetRuntimeCrewData()->IsCrewMemberAvailable(
                                         pirate->objectId(), pirate->uniqueId())) {
            HireVolunteer(pirate);
        }
    }
    for (const char* eventId :
         {Constants::EVENT_GRID_POSITION_GAME_ENTITY, Constants::EVENT_ENTITY_END_DRAG,
          Constants::EVENT_ENTITY_CANCEL_DRAG, Constants::EVENT_ENTITY_TAP_UP, Constants::EVENT_ENTITY_DOUBLE_TAP}) {
        EventDispatcherService<Ref<GameEntity>>::Subscribe(this, eventId);
    }
}

void CrewControlSystem::Execute() {
    for (const Ref<GameEntity>& pirate : Pirates()) {
        const CrewMemberComponent& member = pirate->crewMember();
        const Vector3 position = pirate->position();
        // moveSpeedBuffed is the speed with the fusion bonus that CrewService works out. The
        // stride is not shortened near the goal: 0.1 away with a stride of 0.15, the pirate lands
        // 0.05 beyond it and turns back on the next run. CrewRendererSystem ignores such small
        // distances when it turns the figure.
        const float stride = GameTimeSystem::unscaledDeltaTime() * member.data->moveSpeedBuffed;
        pirate->SetPosition(position + (member.movePosition - position).Normalized() * stride);
    }
}

void CrewControlSystem::TearDown() {
    EventDispatcherService<Ref<GameEntity>>::Unsubscribe(this);
}

void CrewControlSystem::Receive(const std::string& eventId, const Ref<GameEntity>& entity) {
    if (eventId == Constants::EVENT_ENTITY_TAP_UP || eventId == Constants::EVENT_ENTITY_DOUBLE_TAP) {
        OnTapped(entity);
    } else {
        // The entity of the event is not used here: whatever moved, a new pair may have come about
        // for any idle worker, so the whole crew is asked.
        ExecuteCrewAutoMerge();
    }
}

bool CrewControlSystem::HandleTouchUp(Vector3 /*screenPos*/) {
    if (lockCrewSelection) {
        return false;
    }
    if (!GestureService::IsOnUI()) {
        // The event goes to the whole crew without a look at who is selected, since the transition
        // table has rows for it from the two selected states only. A drag that starts comes
        // through here as well.
        for (const Ref<GameEntity>& pirate : Pirates()) {
            Send(pirate, Constants::STATE_EVENT_CREW_UNSELECT);
        }
    }
    return false;
}

bool CrewControlSystem::Send(const Ref<GameEntity>& pirate, std::string_view worldEvent) {
    return fsmSystem->SendEvent(pirate, worldEvent, *crewFSMProvider);
}

void CrewControlSystem::OnTapped(const Ref<GameEntity>& entity) {
    if (lockCrewSelection) {
        return;
    }
    // Harvesting comes before selecting, so an entity that is a valid target is never selected by
    // the same tap.
    if (IsTargetValid(entity)) {
        SendToHarvest(entity);
        GameUtils::Flash2D(entity, FlashSeconds);
    } else if (entity && entity->hasCrewMember() && entity->hasFSM()) {
        AnalyticTracker::TrackCrew("click", entity->objectId(), "", "");
        Send(entity, Constants::STATE_EVENT_CREW_SELECT);
    }
}

void CrewControlSystem::SendToHarvest(const Ref<GameEntity>& target) {
    const auto say = [&](const char* text) { factoryGUI->DisplayFloatingTextWorldPos(text, target->position()); };
    // An empty active crew gets a text of its own, so that the player can tell having no worker
    // from having none free.
    if (runtimeCrewDataService->GetRuntimeCrewData()->activeCrewMembers.empty()) {
        say(Constants::TEXT_NO_WORKER);
        return;
    }
    if (!IsTargetValid(target)) {
        say(Constants::TEXT_WORKER_BUSY);
        return;
    }
    for (const Ref<GameEntity>& pirate : Pirates()) {
        CrewMemberComponent& member = pirate->crewMember();
        if (member.target == target) {
            // The job is forgotten before the cancel is sent, and the call ends here whatever the
            // answer; only the floating text depends on it.
            member.target = nullptr;
            if (Send(pirate, Constants::STATE_EVENT_CREW_CANCEL)) {
                say(Constants::TEXT_CANCEL);
            }
            return;
        }
        // Send doubles as the test for a free worker. The table leads to GoToHarvest from
        // IdleHired alone, so one who is selected, frozen or at work refuses, keeps their present
        // orders, and the search goes on.
        if (member.data->canHarvest && Send(pirate, Constants::STATE_EVENT_CREW_GOTO_HARVEST)) {
            member.target = target;
            member.movePosition = target->position();
            // The worker may stand far off: without a word the next tap, which calls them back, seems to do nothing.
            say(WorkerSentText);
            return;
        }
    }
    say(Constants::TEXT_WORKER_BUSY);
}

// What can be harvested is decided by data: the entity needs a view and a command component whose
// harvest command is not empty. A null target is simply not valid.
bool CrewControlSystem::IsTargetValid(const Ref<GameEntity>& target) {
    return target && target->hasView() && target->hasCommand() && !target->command().onHarvestCommand.empty();
}

void CrewControlSystem::ExecuteCrewAutoMerge() {
    for (const Ref<GameEntity>& pirate : Pirates()) {
        ExecuteCrewAutoMerge(pirate);
    }
}

void CrewControlSystem::ExecuteCrewAutoMerge(const Ref<GameEntity>& entity) {
    // Being idle is not enough: a hired pirate who is not in the active crew starts no merges.
    if (!IsIdleWorker(*entity) ||
        !runtimeCrewDataService->GetRuntimeCrewData()->IsCrewMemberActive(entity->objectId(), entity->uniqueId())) {
        return;
    }
    // Shared by all the object ids tried below, so what is found to belong to another worker stays
    // excluded for the rest of this search.
    std::vector<Ref<GameEntity>> taken;
    for (const std::string& objectId : entity->crewMember().data->mergeables) {
        if (dataProvider->CanMerge(objectId) && TryStartMerge(entity, objectId, taken)) {
            return;
        }
    }
}

// Looks for two objects of one kind that no other worker has claimed. Say A, B, C and D are found
// in that order and another worker holds A and B: the first round adds both to `taken`, and the
// second offers C and D. False means that no free pair is left or that the state machine refused.
bool CrewControlSystem::TryStartMerge(const Ref<GameEntity>& worker, const std::string& objectId,
                                      std::vector<Ref<GameEntity>>& taken) {
    while (const Ref<GameEntity> first = sceneSystem->GetEntityWithObjectIdOnGrid(objectId, taken)) {
        // A copy, because `first` must be left out of the search for its twin without being marked
        // as claimed.
        std::vector<Ref<GameEntity>> passedOver = taken;
        passedOver.push_back(first);
        const Ref<GameEntity> second = sceneSystem->GetEntityWithObjectIdOnGrid(objectId, passedOver);
        if (!second) {
            return false;
        }
        const Ref<GameEntity> other = GetOtherCrewMerging(first, second, worker);
        if (!other) {
            worker->crewMember().fromMerge = first;
            worker->crewMember().toMerge = second;
            return Send(worker, Constants::STATE_EVENT_CREW_GOTO_MERGE);
        }
        // At least one of the pair just found is among these two, so `taken` grows by a real
        // candidate in each round and the loop comes to an end.
        taken.push_back(other->crewMember().toMerge);
        taken.push_back(other->crewMember().fromMerge);
    }
    return false;
}

Ref<GameEntity> CrewControlSystem::GetOtherCrewMerging(const Ref<GameEntity>& fromMerge, const Ref<GameEntity>& toMerge,
                                                       const Ref<GameEntity>& ignore) {
    // Without this a null argument would equal the empty slot of a worker who has no merge in
    // mind, and that worker would be reported.
    if (!fromMerge || !toMerge) {
        return nullptr;
    }
    const auto isOneOfThem = [&](const Ref<GameEntity>& object) { return object == fromMerge || object == toMerge; };
    return Lists::FindFirst(Pirates(), [&](const Ref<GameEntity>& pirate) {
        const CrewMemberComponent& member = pirate->crewMember();
        return pirate != ignore && !member.data->mergeables.empty() &&
               (isOneOfThem(member.fromMerge) || isOneOfThem(member.toMerge));
    });
}

void CrewControlSystem::Dismiss(const Ref<GameEntity>& pirate) {
    // The table has cancel rows for the two harvest states and the two merge states. In any other
    // state the event changes nothing and the pirate is just removed.
    Send(pirate, Constants::STATE_EVENT_CREW_CANCEL);
    pirate->Destroy();
}

// Records a pirate from the island as the player's, then finds them a place. With a shipCrewSize
// of 3 and two active members they become the third and keep their figure; with three active they
// stay available only, and the figure leaves with the joining effect.
void CrewControlSystem::HireVolunteer(const Ref<GameEntity>& pirate) {
    const CrewMemberComponent member = pirate->crewMember();
    const auto record =
        MakeRef<RuntimePlayerCrewMemberData>(pirate->objectId(), pirate->uniqueId(), member.description, member.name,
                                             member.age, GameUtils::BuildSkillsFromPool(member.data), 0);
    // Unlike a paid hire, a volunteer brings no hiring XP.
    if (!crewHireService->AddToCrew(record)) {
        return;
    }
    const Ref<RuntimeCrewData> crew = runtimeCrewDataService->GetRuntimeCrewData();
    if (static_cast<int>(crew->activeCrewMembers.size()) >= crew->shipCrewSize || crew->IsCrewMemberActive(record)) {
        factoryGUI->DisplayFloatingTextWorldPos(Constants::TEXT_HIRED, pirate->position());
        crewService->ShowJoining(*member.data, pirate->position());
        pirate->Destroy();
    } else {
        crew->activeCrewMembers.push_back(record);
        // Boosts and tier are refreshed after the push, so that the newcomer is there to be
        // counted.
        runtimeShipDataService->UpdateShipBoosts(ShipBoostUpdateType::CrewAdded);
        if (crewXPTierSystem->RefreshCrewTier()) {
            ShowTierUp();
        }
    }
    // Reached on both paths, with or without a place in the active crew, but not when AddToCrew
    // refused.
    tutorialService->Notify("crew_hire");
}

void CrewControlSystem::ShowTierUp() {
    // The state is changed before the panel is asked for. If there is no such panel even then, the
    // animation is skipped.
    guiService->ChangeState(Constants::GUI_STATE_ID_MANAGEMENT_PANEL_STATE);
    if (const auto panel =
            guiService->GetPanelView<ManagementPanelViewPresenter>(Constants::PANEL_ID_MANAGEMENT_PANEL)) {
        panel->ShowTierUpAnimation();
    }
}

}  // namespace brinehold
