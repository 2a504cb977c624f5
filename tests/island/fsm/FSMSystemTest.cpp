#include "island/fsm/FSMSystem.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/CrewComponents.h"
#include "island/fsm/FSMProvider.h"
#include "island/fsm/FSMTransition.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;

/// Writes down its entry and exit together with the state that the entity shows meanwhile.
class JournalState : public IFSM {
public:
    JournalState(std::vector<std::string>& journal, std::function<void(JournalState&)> onEnter)
        : journal(journal), onEnter(std::move(onEnter)) {}

    void OnEnter(const Ref<IFSM>& previousState) override {
        Write("enter from " + (previousState ? std::to_string(previousState->id) : std::string("none")));
        if (onEnter) {
            onEnter(*this);
        }
    }
    void Update() override {}
    void OnExit(const Ref<IFSM>& nextState) override { Write("exit to " + std::to_string(nextState->id)); }

private:
    void Write(const std::string& step) {
        const Ref<IFSM> shown = entity->fSM().currenState;
        journal.push_back(std::to_string(id) + ": " + step + " showing " +
                          (shown ? std::to_string(shown->id) : std::string("none")));
    }

    std::vector<std::string>& journal;
    std::function<void(JournalState&)> onEnter;
};

/// Makes a fresh object for each of the states 0 to 2, unless it is told to hand out one object again.
class JournalProvider : public FSMProvider {
public:
    std::vector<std::string> journal;
    std::function<void(JournalState&)> onEnterTwo;
    Ref<IFSM> reused;

protected:
    Ref<IFSM> CreateState(int id) override {
        if (reused && reused->id == id) {
            return reused;
        }
        if (id < 0 || id > 2) {
            return nullptr;
        }
        return MakeRef<JournalState>(journal, id == 2 ? onEnterTwo : nullptr);
    }
};

class FSMSystemTest : public ApplicationTest {
protected:
    FSMSystemTest() { *rows = {{0, "go", 1}, {0, "go", 2}, {1, "back", 0}, {0, "jump", 2}, {1, "bounce", 0}}; }

    Ref<GameEntity> Machine() {
        const Ref<GameEntity> entity = Contexts::sharedInstance().game.CreateEntity();
        const Ref<IFSM> start = provider.GetState(0);
        start->entity = entity;
        entity->AddFSM({.currenState = start, .transitions = rows});
        return entity;
    }

    static int StateOf(const Ref<GameEntity>& entity) { return entity->fSM().currenState->id; }

    FSMSystem system;
    JournalProvider provider;
    Ref<std::vector<FSMTransition>> rows = MakeRef<std::vector<FSMTransition>>();
};

TEST_F(FSMSystemTest, TheOldStateExitsBeforeTheNewOneEntersAndBothSeeTheOldOneShown) {
    const Ref<GameEntity> entity = Machine();
    const Ref<IFSM> start = entity->fSM().currenState;

    EXPECT_FALSE(system.SendEvent(entity, "back", provider));
    EXPECT_FALSE(system.SendEvent(entity, "Go", provider));
    EXPECT_EQ(entity->fSM().currenState, start);

    // The first of two rows for one state and event wins.
    EXPECT_TRUE(system.SendEvent(entity, "go", provider));
    EXPECT_EQ(StateOf(entity), 1);
    EXPECT_THAT(provider.journal, ElementsAre("0: exit to 1 showing 0", "1: enter from 0 showing 0"));

    // A fresh object for the state it is in is a change of state too; an unknown one is none.
    provider.journal.clear();
    const Ref<IFSM> first = entity->fSM().currenState;
    EXPECT_TRUE(system.SetState(entity, 1, provider));
    EXPECT_NE(entity->fSM().currenState, first);
    EXPECT_FALSE(system.SetState(entity, 7, provider));
    EXPECT_THAT(provider.journal, ElementsAre("1: exit to 1 showing 1", "1: enter from 1 showing 1"));

    // The very object that is current is no change.
    provider.reused = entity->fSM().currenState;
    EXPECT_FALSE(system.SetState(entity, 1, provider));
}

TEST_F(FSMSystemTest, AnEventSentWhileEnteringIsMatchedAgainstTheStateThatIsStillShown) {
    const Ref<GameEntity> entity = Machine();
    bool moved = true;
    provider.onEnterTwo = [&](JournalState& state) { moved = system.SendEvent(state.entity, "bounce", provider); };

    EXPECT_TRUE(system.SendEvent(entity, "jump", provider));

    // "bounce" leads away from 1 only, and the entity still showed 0.
    EXPECT_FALSE(moved);
    EXPECT_EQ(StateOf(entity), 2);
    EXPECT_THAT(provider.journal, ElementsAre("0: exit to 2 showing 0", "2: enter from 0 showing 0"));
}

TEST_F(FSMSystemTest, AnEventForAllStopsAtTheFirstThatMovesUnlessAllAreAsked) {
    const Ref<GameEntity> first = Machine();
    const Ref<GameEntity> second = Machine();

    EXPECT_TRUE(system.SendEvent("go", provider, /*toAll=*/false));
    EXPECT_EQ(StateOf(first) + StateOf(second), 1);

    EXPECT_TRUE(system.SendEvent("go", provider, /*toAll=*/true));
    EXPECT_EQ(StateOf(first), 1);
    EXPECT_EQ(StateOf(second), 1);
    EXPECT_FALSE(system.SendEvent("go", provider, /*toAll=*/true));
}

}  // namespace
}  // namespace brinehold
