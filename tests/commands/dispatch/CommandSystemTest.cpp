/*
 * Checks how a command id turns into one handler run and which position and cell that run
 * receives. The fixture registers a recording handler under NOTE and a grid stub with a preset
 * cell; the tests then call the forms of Execute and read back what the handler was given.
 * Failures are covered last: the form without a place logs them, while the form with a position
 * lets them out as exceptions.
 */
#include "commands/dispatch/CommandSystem.h"

#include <string>
#include <vector>

#include "commands/dispatch/BaseCommand.h"
#include "data/records/commands/CommandData.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "entities/components/ObjectComponents.h"
#include "island/grid/GridService.h"
#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/inject/Container.h"
#include "platform/scene/Templates.h"
#include "support/TablesTest.h"

namespace brinehold {

namespace {

class RecordingCommand : public BaseCommand {
public:
    void ExecuteHeadCommand(const CommandArguments& /*run*/) override {}
    void ExecuteTailCommand(const CommandArguments& /*run*/) override {}
    // Records the run before it may throw, so a failing run ends up in runs as well.
    void ExecuteBodyCommand(const CommandArguments& run) override {
        runs.push_back(run);
        if (run.commandData->output == "fail") {
            throw Error("the handler broke");
        }
    }

    std::vector<CommandArguments> runs;
};

class OneCellGrid : public GridService {
public:
    // Ignores its arguments and answers with cell, which stays null until a test sets it.
    Ref<GameEntity> GetClosestCell(Vector3, bool, const std::vector<Ref<GameEntity>>&, const std::string&) override {
        return cell;
    }

    Ref<GameEntity> cell;
};

Ref<GameEntity> EntityAt(Vector3 position) {
    const Ref<GameEntity> entity = Contexts::sharedInstance().game.CreateEntity();
    const Handle<Node> view = Templates::InstantiateText("<node/>");
    entity->AddView({.view = view, .HUDPivot = view});
    entity->SetPosition(position);
    return entity;
}

class CommandSystemTest : public TablesTest {
protected:
    CommandSystemTest() {
        // Members are built before this body runs, so commands exists before the stub is in place
        // and has to look the grid up later than its own construction.
        Slot<Container>().Override<GridService>(grid);
        commands.AddCommand("NOTE", handler);
        GiveTable<CommandDataRoot>("command_data_root", R"([{"id": "note", "type": "NOTE"},
            {"id": "broken", "type": "NOTE", "output": "fail"}, {"id": "lower_case", "type": "note"}])");
    }

    // Expects exactly one run since the last check, then clears the list so that the next call is
    // counted from zero.
    void ExpectRanAt(Vector3 position, const Ref<GameEntity>& cell) {
        ASSERT_EQ(handler->runs.size(), 1u);
        EXPECT_EQ(handler->runs.back().executePos, position);
        EXPECT_EQ(handler->runs.back().cell, cell);
        handler->runs.clear();
    }

    CommandSystem commands;
    const Ref<RecordingCommand> handler = MakeRef<RecordingCommand>();
    const Ref<OneCellGrid> grid = MakeRef<OneCellGrid>();
};

TEST_F(CommandSystemTest, WorksOutThePlaceThatTheCallerLeavesOut) {
    commands.Execute({}, "note", nullptr);
    ExpectRanAt({}, nullptr);

    grid->cell = EntityAt({1, 0, 1});
    const Ref<GameEntity> otherCell = EntityAt({2, 0, 2});
    const Ref<GameEntity> trigger = EntityAt({3, 0, 3});
    commands.Execute({}, "note", nullptr);
    ExpectRanAt({1, 0, 1}, grid->cell);
    commands.Execute({}, "note", trigger);
    ExpectRanAt({3, 0, 3}, grid->cell);
    // A zero Vector3 counts as a given place, not a missing one, so the trigger at {3, 0, 3} does
    // not move it.
    commands.Execute({}, "note", Vector3(), trigger);
    ExpectRanAt({}, grid->cell);
    commands.Execute({}, "note", otherCell, nullptr);
    ExpectRanAt({2, 0, 2}, otherCell);
    commands.Execute({}, "note", otherCell, trigger);
    ExpectRanAt({3, 0, 3}, otherCell);

    // With a grid component on the trigger, its pivot becomes the cell, ahead of the grid's own
    // answer.
    trigger->AddGrid({.pivot = otherCell});
    commands.Execute({}, "note", trigger);
    ExpectRanAt({3, 0, 3}, otherCell);
}

TEST_F(CommandSystemTest, OnlyTheFormWithoutAPlaceSurvivesAFailure) {
    // Three causes of failure: no row, a type whose case differs from the registered NOTE, and a
    // handler that throws.
    for (const char* id : {"unknown", "lower_case", "broken"}) {
        EXPECT_NO_THROW(commands.Execute({}, id, nullptr)) << id;
        EXPECT_THROW(commands.Execute({}, id, Vector3(), nullptr), Error) << id;
    }
    // An empty id passes quietly even in the form that throws for an unknown one.
    EXPECT_NO_THROW(commands.Execute({}, "", Vector3(), nullptr));
    // The warning names the command and what went wrong with it.
    EXPECT_TRUE(reports.Logged("[Command] error: unknown: The command table has no row unknown."));
    EXPECT_TRUE(reports.Logged("[Command] error: lower_case: The command type note has no handler."));
    EXPECT_TRUE(reports.Logged("[Command] error: broken: the handler broke"));
    // A record without an id is named in the log by its type and output instead.
    commands.Execute({}, MakeRef<CommandData>(CommandData{.type = "NOTE", .output = "fail"}), nullptr);
    EXPECT_TRUE(reports.Logged("[Command] error: NOTE : fail: the handler broke"));
    try {
        commands.Execute({}, "unknown", Vector3(), nullptr);
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "The command table has no row unknown.");
    }
    EXPECT_THROW(commands.AddCommand("NOTE", handler), ArgumentError);
}

}  // namespace

}  // namespace brinehold
