/*
 * Declares the seed generator's HUD and the table that ties each of its two states to a view state
 * id and to the container it shows. The HUD listens for two payload types, a level id and an
 * entity, which is why Receive is overloaded.
 */
#pragma once

#include <map>
#include <string>

#include "app/base/events/IEventListener.h"
#include "entities/hud/HUD_Object.h"

namespace brinehold {

class Slider;
class Text;

enum class SeedGeneratorViewState { Empty, ReadyToCollect };

// Both flags default to false, so a table entry names only the container it turns on.
struct SeedGeneratorViewStateData {
    std::string trStateId;
    bool lootCounterEnabled = false;
    bool cooldownTimerEnabled = false;
};

/// The seeds that a generator holds, or else the wait for the next. It also sets the look of the generator itself.
class SeedGeneratorHUD : public HUD_Object, public IEventListener<std::string>, public IEventListener<Ref<GameEntity>> {
public:
    // These ids are passed to FactorySteps::SetViewState, so they must match the states of the
    // generator's view.
    static constexpr char EMPTY_STATE[] = "empty";
    static constexpr char READY_TO_COLLECT_STATE[] = "readyToCollect";

    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void UpdateHUD() override;
    void Receive(const std::string& eventId, const std::string& levelId) override;
    void Receive(const std::string& eventId, const Ref<GameEntity>& value) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateState();
    void SetState(SeedGeneratorViewState viewState);
    void UpdateLootCounterText();
    void UpdateCooldownTimerText();
    float CalculateRemainingTimeNormalized() const;

    Child<Node> cooldownTimerContainer{this, "cooldownTimerContainer"};
    Child<Text> cooldownTimerText{this, "cooldownTimerText"};
    Child<Slider> cooldownTimerBar{this, "cooldownTimerBar"};
    Child<Node> lootCounterContainer{this, "lootCounterContainer"};
    Child<Text> lootCounterText{this, "lootCounterText"};

    // Each state turns on exactly one container. SetState reads the table with at(), which throws
    // on a missing key, so a new enum value needs an entry here.
    const std::map<SeedGeneratorViewState, SeedGeneratorViewStateData> viewStates = {
        {SeedGeneratorViewState::Empty, {.trStateId = EMPTY_STATE, .cooldownTimerEnabled = true}},
        {SeedGeneratorViewState::ReadyToCollect, {.trStateId = READY_TO_COLLECT_STATE, .lootCounterEnabled = true}},
    };
};

}  // namespace brinehold
