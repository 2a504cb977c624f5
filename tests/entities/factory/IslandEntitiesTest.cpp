/*
 * Creates island objects, equipment, ship parts and crew members through the factory and checks
 * the components, order lists and views they end up with. The fixture first fills small JSON
 * tables; a test may then add rows or edit a record, creates an entity by its id and reads back
 * what the factory made of the data. Rows and saved state therefore have to be in place before the
 * Create call that uses them. The event recorders are set up ahead of creation too, since they
 * must hear events sent during it.
 */
#include "data/records/crew/CrewMemberData.h"
#include "data/records/economy/ListOfTypeOrderListData.h"
#include "data/records/economy/OrderListData.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/island/OffGridObjectData.h"
#include "data/records/presentation/SceneObjectHUDData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "entities/components/AllComponents.h"
#include "entities/views/ViewSceneComponent.h"
#include "island/fsm/IFSM.h"
#include "platform/core/Errors.h"
#include "platform/render/Sprites.h"
#include "platform/render/world/SpriteRenderer.h"
#include "support/EventRecorder.h"
#include "support/FactoryTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;

class IslandEntitiesTest : public FactoryTest {
protected:
    IslandEntitiesTest() {
        AddTemplate("hut", R"(<orderObject sprite="scenery_barrel"/>)");
        // The timeout has equal bounds, so the time drawn from it can only be 5. The mango gives
        // no footprint, and the ruin names a template and an order list that no table here holds;
        // tests below depend on those gaps.
        AddRows<GridObjectDataRoot>("resource_grid_objects_data", R"([
            {"objectId": "mango_0", "typeId": "mango", "template": "hut", "level": 2, "canDrag": true,
             "onTimeoutCommand": "ripen", "timeout": {"min": 5, "max": 5}, "disableTimeoutOnAwake": true,
             "containObject": "stone", "containerStorage": 4, "hpPerSecond": 2, "persistInLevel": true},
            {"objectId": "press", "typeId": "broken_depot", "template": "hut", "orderListId": "juice",
             "footprintData": [[-1, 1]]},
            {"objectId": "sling", "typeId": "weapon", "template": "template_equipment", "icon": "icon_star",
             "orderListId": "juice"},
            {"objectId": "ruin", "template": "undrawn", "orderListId": "unwritten"}])");
        // The stages of juice begin with lost, which has no row in the table below, so the choice
        // of a stage has to get past a dangling id before it reaches early and late.
        AddRows<OrderListDataRoot>("order_list_data", R"([
            {"id": "juice", "objectOrderList": [{"Key": "cup", "Value": 1}],
             "typeOrderList": [{"Key": "mango", "Value": 3}], "listOfTypeOrderList": ["lost", "early", "late"]},
            {"id": "evolve", "typeOrderList": [{"Key": "pearl", "Value": 2}], "scCost": 9}])");
        AddRows<ListOfTypeOrderListDataRoot>("list_order_list_data", R"([
            {"id": "early", "levelThreshold": 3, "scCost": 10, "ingredients": [{"Key": "ice", "Value": 1}]},
            {"id": "late", "levelThreshold": 5, "scCost": 20, "completionTime": 7,
             "ingredients": [{"Key": "rum", "Value": 2}]}])");
    }

    // Turns each order into its id and target, such as "mango 3", in list order, so that a
    // comparison covers the sequence as well as the amounts.
    static std::vector<std::string> Wanted(const Ref<GameEntity>& entity) {
        std::vector<std::string> wanted;
        for (const auto& order : entity->orderList().orderList) {
            wanted.push_back(order->id + " " + std::to_string(order->target));
        }
        return wanted;
    }
};

TEST_F(IslandEntitiesTest, AGridObjectWithoutAViewHasEverythingElseAndIsNotAnnounced) {
    EventRecorder<Ref<GameEntity>> created{"create_grid_entity"};
    const Ref<GameEntity> mango = factory.CreateGridObject("mango_0", 9, false);

    EXPECT_FALSE(mango->hasView());
    EXPECT_TRUE(created.ids.empty());
    // The row's own level, 2, wins over the 9 passed in.
    EXPECT_EQ(mango->objectData().level, 2);
    // A row without footprint data still gets a footprint: one cell holding -1.
    EXPECT_THAT(mango->grid().footprint.data, ElementsAre(ElementsAre(-1)));
    EXPECT_TRUE(mango->isDraggable() && mango->isPersistLevelObject() && mango->hasHpRegeneration());
    // With disableTimeoutOnAwake the timer is already loaded with its 5 but does not run yet.
    EXPECT_FALSE(mango->timedCommand().enabled);
    EXPECT_EQ(mango->timedCommand().remainingTime, 5);
    // A container starts out full, not empty.
    EXPECT_TRUE(mango->objectContainer().IsFull());

    const Ref<GameEntity> press = factory.CreateGridObject("press", 0, false);
    EXPECT_NE(press->uniqueId(), mango->uniqueId());
    EXPECT_TRUE(press->hasDepot());
    EXPECT_THAT(press->grid().footprint.data, ElementsAre(ElementsAre(-1, 1)));
}

// The stage taken is the first whose threshold is not below the level: 3 gives early (threshold
// 3), 4 gives late (threshold 5), and 6 is past both. Its ingredients come after the list's own
// orders.
TEST_F(IslandEntitiesTest, TheLevelPicksTheStageOfAPrivateOrderList) {
    const Ref<GameEntity> late = factory.CreateGridObject("press", 4, false);
    EXPECT_THAT(Wanted(late), ElementsAre("cup 1", "mango 3", "rum 2"));
    EXPECT_EQ(late->orderList().completionTime, 7);
    EXPECT_FALSE(late->orderList().hasPurchased);
    // This press is made from the same juice row after one that got rum. Had the stage been added
    // to the shared record, rum would turn up here as well.
    EXPECT_THAT(Wanted(factory.CreateGridObject("press", 3, false)), ElementsAre("cup 1", "mango 3", "ice 1"));

    const Ref<GameEntity> beyond = factory.CreateGridObject("press", 6, false);
    // Past the last stage the basic orders remain, and the list counts as purchased.
    EXPECT_THAT(Wanted(beyond), ElementsAre("cup 1", "mango 3"));
    EXPECT_TRUE(beyond->orderList().hasPurchased);
}

// One mango is enough to show the order, although juice asks for three and no cup exists. The
// mango made without a view does not count. The state is read from a freshly made press each time,
// so this covers the choice made at creation, not a later change.
TEST_F(IslandEntitiesTest, AnOrderShowsOnceWhatItWantsIsOnTheGrid) {
    const auto stateOfNewPress = [&] {
        return factory.CreateGridObject("press", 0, true)->view().viewSceneComponent->GetActiveState();
    };
    factory.CreateGridObject("mango_0", 0, false);
    EXPECT_EQ(stateOfNewPress(), "idle");
    factory.CreateGridObject("mango_0", 0, true);
    EXPECT_EQ(stateOfNewPress(), "order");
}

// Below maxLevel the sling is not evolving. At level 4 the evolve list takes the place of the
// juice list named in its grid row, so only "pearl 2" is wanted.
TEST_F(IslandEntitiesTest, EquipmentAtItsHighestLevelAsksForItsEvolutionOrForNothing) {
    AddRows<EquipmentsDataRoot>("equipments_data",
                                R"([{"id": "sling", "maxLevel": 4, "evolutionTypeOrder": "evolve"}])");
    EXPECT_FALSE(factory.CreateGridObject("sling", 3, false)->gridEquipment().IsEvolving);

    const Ref<GameEntity> sling = factory.CreateGridObject("sling", 4, true);
    EXPECT_THAT(Wanted(sling), ElementsAre("pearl 2"));
    EXPECT_EQ(sling->viewObject()->GetScriptInChildren<SpriteRenderer>()->sprite, Sprites::Get("icon_star"));

    // Changes the loaded record itself, so the next sling is built from the new value. It then has
    // no order list at all: the juice of its grid row is not a fallback.
    data.GetEquipmentData("sling")->evolutionTypeOrder = "";
    EXPECT_FALSE(factory.CreateGridObject("sling", 4, false)->hasOrderList());
}

TEST_F(IslandEntitiesTest, HudsAreFoundByObjectThenTypeThenTemplate) {
    // The ids run from the broadest match to the narrowest: template, type, object. A row left
    // from an earlier round would thus have to lose to the newer, more specific one.
    for (const std::string id : {"hut", "mango", "mango_0"}) {
        AddRows<SceneObjectHUDDataRoot>("object_hud_data", R"([{"objectId": ")" + id + R"("}])");
        const auto mango = factory.CreateGridObjectExtension(factory.CreateGridObject("mango_0", 0, true), "mango_0");
        EXPECT_EQ(mango->objectHUD().HudsData->objectId, id);
        EXPECT_EQ(mango->colliders().colliders.size(), 1u);
    }
}

TEST_F(IslandEntitiesTest, DamagedTablesAreReportedAndCostNoObjectThatHasARow) {
    // Without a row there is nothing to build, so the result is null and the missing id is
    // reported once.
    EXPECT_FALSE(factory.CreateGridObject("ghost", 0, true));
    EXPECT_EQ(reports.Take("Object id ghost GridObjectData is missing."), 1);

    const Ref<GameEntity> ruin = factory.CreateGridObject("ruin", 0, true);
    EXPECT_TRUE(ruin->hasView() && ruin->hasCommand());
    // The missing template and the missing order list bring two reports between them, yet the
    // object keeps a view and a command.
    EXPECT_EQ(reports.Take("undrawn") + reports.Take("unwritten"), 2);
    // An unknown cell type, unlike the gaps above, has no substitute and throws.
    EXPECT_THROW(factory.CreateCell(0, 0, "lava", {}), ContentError);
}

TEST_F(IslandEntitiesTest, AShipPartSharesItsOrderListAndHasNoStages) {
    AddRows<OffGridObjectDataRoot>("off_grid_objects_data",
                                   R"([{"objectId": "oar", "template": "hut", "orderListId": "juice"}])");
    EventRecorder<Ref<GameEntity>> created{"create_game_off_grid_entity"};
    const Ref<GameEntity> oar = factory.CreateShipPart("oar");

    EXPECT_TRUE(oar->isOffGrid() && oar->isShipPart());
    // The part refers to the record in the table. That works because no stage is added to it: the
    // ice and rum of juice's stages stay out of the list below.
    EXPECT_EQ(oar->orderList().data, data.GetOrderListData("juice"));
    EXPECT_THAT(Wanted(oar), ElementsAre("cup 1", "mango 3"));
    EXPECT_THAT(created.values, ElementsAre(oar));
}

TEST_F(IslandEntitiesTest, OnlyAPirateWhomThePlayerHasMetKeepsTheirPersona) {
    AddRows<CrewMembersDataRoot>("crew_members_data", R"([{"objectId": "cook", "template": "template_crew_member",
        "icon": "icon_pirate", "starLevel": 1, "startState": "IdleHired"}])");
    // The persona has to be stored before the crew member is created, as it is looked up by object
    // id and the number 77.
    Get<RuntimeCrewDataService>().GetRuntimeCrewData()->discoveredCrewMembers.push_back(
        MakeRef<RuntimePlayerCrewMemberData>("cook", 77, "Salty", "Barnaby", 101, std::vector<std::string>{}, 0));

    const Ref<GameEntity> known = factory.CreateCrewMember("cook", 77);
    EXPECT_EQ(known->crewMember().name, "Barnaby");
    EXPECT_EQ(known->fSM().currenState->id, static_cast<int>(CrewState::IdleHired));
    // The state points back at its entity, so it must be tied to the new one when the machine is
    // set up.
    EXPECT_EQ(known->fSM().currenState->entity, known);
    // Number 78 matches no stored persona, so one is made up, with an age of at most 98. The 101
    // stored for number 77 lies above that limit.
    EXPECT_LE(factory.CreateCrewMember("cook", 78)->crewMember().age, 98);
}

}  // namespace
}  // namespace brinehold
