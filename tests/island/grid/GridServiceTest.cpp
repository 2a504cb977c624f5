/*
 * Exercises the island grid on small grids built by hand, from looking up cells to moving objects
 * and changing the grid under them. A test loads a grid into the shared service, places objects of
 * a chosen footprint, and then drops something on them or replaces, locks or destroys cells. It
 * then compares the pivot cells with the expected ones. Many results depend on the order in which
 * cells were added, because that order settles ties between equally near cells.
 */
#include "island/grid/GridService.h"

#include "entities/Contexts.h"
#include "entities/components/GridComponents.h"
#include "entities/factory/EntityFactory.h"
#include "island/grid/GridLayout.h"
#include "island/grid/GroundTile.h"
#include "platform/core/Errors.h"
#include "platform/core/Lists.h"
#include "support/GameTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;

// The outer list runs over columns and the inner one over rows. The pivot -1 covers its cell just
// as a 1 does, so Square takes the pivot's cell and the next row and column.
const GridService::FootprintRows Single = {{-1}};
const GridService::FootprintRows Square = {{-1, 1}, {1, 1}};

class GridServiceTest : public GameTest {
protected:
    Ref<GridData> MakeGrid(int rows, int columns) {
        const auto made = MakeRef<GridData>(GridData{.size = {rows, columns}, .settings = {.cellSpacing = {1, 1}}});
        // Cells are added column by column, and the tests for ties rely on this: (1, 0) comes
        // before (0, 1).
        for (int column = 0; column < columns; ++column) {
            for (int row = 0; row < rows; ++row) {
                made->cells.Add({row, column}, factory.CreateCell(row, column, "grid", nullptr));
            }
        }
        return made;
    }

    Ref<GameEntity> Make(const GridService::FootprintRows& footprint = Single) {
        const Ref<GameEntity> object = factory.CreateGridObject("camp_cloud_0", 0, /*includeView=*/true, footprint);
        // The type differs from the object id on purpose of no lookup by id: objects made here
        // share the id camp_cloud_0 until a test changes it.
        object->SetTypeId("wood");
        object->grid().canSwap = true;
        return object;
    }

    Ref<GameEntity> Place(int row, int column, const GridService::FootprintRows& footprint = Single) {
        const Ref<GameEntity> object = Make(footprint);
        grid.Attach(object, grid.GetCell(row, column));
        return object;
    }

    static IntVector2 At(const Ref<GameEntity>& cell) { return {cell->row(), cell->column()}; }
    // Needs an object that is on the grid, since one without a pivot cell has nothing to read.
    static IntVector2 PivotOf(const Ref<GameEntity>& object) { return At(object->grid().pivot); }

    GridService& grid = Get<GridService>();
    EntityFactory& factory = Get<EntityFactory>();
};

TEST(GridLayoutTest, ProjectsACellFlatOrIsometrically) {
    const GridSettings settings{.cellSpacing = {1, 1}};
    EXPECT_EQ(GridLayout::WorldPosition(settings, GridType::Cart, {2, 3}), Vector3(2, 0, -3));
    // Here 5 is 2 + 3 and 0.5 is half of 3 - 2, while the flat projection keeps the row as x and
    // the negated column as z.
    EXPECT_EQ(GridLayout::WorldPosition(settings, GridType::Iso, {2, 3}), Vector3(5, 0, 0.5f));
}

TEST_F(GridServiceTest, APointFindsItsCellAndTiesGoToTheEarlierOne) {
    grid.Load(MakeGrid(3, 3));

    // The height of 5 plays no part, and x 2.1 is near enough to row 2.
    EXPECT_EQ(At(grid.GetCell(Vector3(2.1f, 5, -1))), IntVector2(2, 1));
    // This point is equally far from four cells and too far from each to be on one, so only the
    // search for the closest cell answers, with the one added first.
    EXPECT_FALSE(grid.GetCell(Vector3(0.5f, 0, -0.5f)));
    EXPECT_EQ(At(grid.GetClosestCell(Vector3(0.5f, 0, -0.5f))), IntVector2(0, 0));
    const Ref<GameEntity> object = Place(1, 0);
    // The cell asked about is itself left out. Its four direct neighbours are equally near, and
    // (1, 0) was added first; once its occupant is excluded, (0, 1) is next.
    EXPECT_EQ(At(grid.GetClosestCell(1, 1, /*empty=*/false)), IntVector2(1, 0));
    EXPECT_EQ(At(grid.GetClosestCell(1, 1, /*empty=*/false, {object})), IntVector2(0, 1));
}

TEST_F(GridServiceTest, AFootprintNeedsFreeUnlockedCellsOfItsType) {
    grid.Load(MakeGrid(3, 3));
    // Seen from the pivot at (1, 0), the 1 lies one row up at (0, 0) and is occupied too. The 2
    // lies at (0, 1), which is not occupied but can be asked for by its number.
    const Ref<GameEntity> stall = Place(1, 0, {{1, -1}, {2, 0}});
    EXPECT_THAT(Lists::Select(stall->grid().cells, At), ElementsAre(IntVector2(0, 0), IntVector2(1, 0)));
    EXPECT_EQ(At(grid.GetAllCells(stall->grid().pivot, stall->grid().footprint, 2).back()), IntVector2(0, 1));

    const Ref<GameEntity> hall = Make(Square);
    // The first spot is refused because the stall stands on (1, 0), the second because the square
    // would need a row 3.
    EXPECT_FALSE(grid.DoesFit(hall, 1, 0));
    EXPECT_FALSE(grid.DoesFit(hall, 2, 1));
    EXPECT_EQ(At(grid.GetFreeCell({"grid"}, Square)), IntVector2(0, 1));
    EXPECT_FALSE(grid.HasFreeSpace({"ship"}));

    EXPECT_TRUE(grid.IsThereAnyNullCell(grid.GetCell(2, 2), hall->grid().footprint));
    EXPECT_FALSE(grid.IsThereAnyNullCell(grid.GetCell(0, 1), hall->grid().footprint));
    grid.GetCell(1, 2)->cell().lockCell = true;
    EXPECT_TRUE(grid.IsThereAnyNullCell(grid.GetCell(0, 1), hall->grid().footprint));
    // A square has four possible pivots here. Those in column 0 meet the stall, and those in
    // column 1 need the locked cell (1, 2).
    EXPECT_FALSE(grid.GetFitPivotCell(hall));
    // Nine cells less the stall's two: the locked cell still counts as free here, although nothing
    // fits over it.
    EXPECT_EQ(grid.GetFreeSpacesCount({"grid"}), 7);
    EXPECT_EQ(grid.GetAllCellsWith("grid", "grid").size(), 9u);
    EXPECT_TRUE(grid.GetAllCellsWith("ship", "grid").empty());
    EXPECT_TRUE(grid.GetAllCellsWith("grid", "").empty());
}

TEST_F(GridServiceTest, ADropPushesALoneOccupantAsideOnlyIfThatGivesWay) {
    grid.Load(MakeGrid(3, 3));
    const Ref<GameEntity> occupant = Place(1, 1);
    const Ref<GameEntity> first = Make();
    // The occupant may be swapped, so it makes room and goes to the nearest free cell, where (1,
    // 0) wins the tie.
    grid.SetEntityOn(first, 1, 1, /*tweenToCell=*/false);
    EXPECT_EQ(PivotOf(first), IntVector2(1, 1));
    EXPECT_EQ(PivotOf(occupant), IntVector2(1, 0));
    EXPECT_EQ(occupant->position(), grid.GetCell(1, 0)->position());

    first->grid().canSwap = false;
    const Ref<GameEntity> second = Make();
    grid.SetEntityOn(second, 1, 1, /*tweenToCell=*/false);
    EXPECT_EQ(PivotOf(first), IntVector2(1, 1));
    // The occupant now refuses to move, so the newcomer is the one to go elsewhere; (1, 0) is
    // taken by then, which leaves (0, 1) as the first of the nearest.
    EXPECT_EQ(PivotOf(second), IntVector2(0, 1));
}

TEST_F(GridServiceTest, ALargeOccupantWithNowhereToGoStaysOnItsOwnCells) {
    grid.Load(MakeGrid(3, 2));
    const Ref<GameEntity> hall = Place(0, 0, Square);
    const Ref<GameEntity> log = Make();

    // The hall's only other spot has its pivot at (1, 0) and would still cover (1, 1), so the log
    // gives way and takes the free cell next to it.
    grid.SetEntityOn(log, 1, 1, /*tweenToCell=*/false);

    EXPECT_EQ(PivotOf(hall), IntVector2(0, 0));
    EXPECT_EQ(PivotOf(log), IntVector2(2, 1));
    // Only (2, 0) is free by now, so a second square fits nowhere. The call throws, and the hall
    // must still be where it was.
    EXPECT_THROW(grid.SetEntityOn(Make(Square), 0, 0, /*tweenToCell=*/false), InvalidOperationError);
    EXPECT_EQ(PivotOf(hall), IntVector2(0, 0));
}

TEST_F(GridServiceTest, AnOccupantOfAReplacedCellStaysPutWhileItFits) {
    grid.Load(MakeGrid(4, 2));
    const Ref<GameEntity> hall = Place(0, 0, Square);

    // Sand is ground on which the hall may stand, so the new cell takes over the occupant of the
    // old one.
    grid.ReplaceCellInPosition(1, 1, factory.CreateCell(1, 1, "grid_sand", nullptr));
    EXPECT_EQ(PivotOf(hall), IntVector2(0, 0));
    EXPECT_EQ(grid.GetCell(1, 1)->cell().occupant, hall);

    // The hall does not fit on an extension, so it moves down one row, onto rows 1 and 2, and
    // still covers the sand at (1, 1).
    grid.ReplaceCellInPosition(0, 1, factory.CreateCell(0, 1, "extension", nullptr));
    EXPECT_EQ(PivotOf(hall), IntVector2(1, 0));
    EXPECT_FALSE(grid.IsOccupied(0, 1));
}

TEST_F(GridServiceTest, AnOccupantThatFitsNowhereStaysOnItsOwnCellsAndIsReported) {
    grid.Load(MakeGrid(2, 2));
    const Ref<GameEntity> hall = Place(0, 0, Square);
    // The grid is as large as the hall, so there is no other spot. It keeps its four cells,
    // including the unsuitable new one, instead of being left without a place.
    grid.ReplaceCellInPosition(0, 1, factory.CreateCell(0, 1, "extension", nullptr));
    EXPECT_EQ(reports.Take("fits on no cell of the grid, so it stays at 0,0"), 1);
    EXPECT_EQ(PivotOf(hall), IntVector2(0, 0));
    EXPECT_EQ(hall->grid().cells.size(), 4u);
    EXPECT_EQ(grid.GetCell(0, 1)->cell().occupant, hall);

    // Pushed aside by a drop, with one of its cells locked meanwhile, it has nowhere to go either.
    grid.Load(MakeGrid(2, 2));
    const Ref<GameEntity> shed = Place(0, 0, Square);
    // The lock makes the shed's own place fail the fit check as well, yet it has to be put back
    // there when the drop fails.
    grid.GetCell(1, 1)->cell().lockCell = true;
    EXPECT_THROW(grid.SetEntityOn(Make(), 0, 0, /*tweenToCell=*/false), InvalidOperationError);
    EXPECT_EQ(reports.Take("fits on no cell of the grid, so it stays at 0,0"), 1);
    EXPECT_EQ(PivotOf(shed), IntVector2(0, 0));
    EXPECT_EQ(grid.GetCell(1, 1)->cell().occupant, shed);
}

TEST_F(GridServiceTest, AnAddedGridIsShiftedAndCanBeTakenAwayAgain) {
    grid.Load(MakeGrid(3, 3));
    const Ref<GridData> deck = MakeGrid(2, 5);
    // The deck has 5 columns, so at the top they become -5 to -1. A cell keeps that shift as its
    // offset, and its column in its own map stays 0 for -5.
    grid.AddGrid(deck, GridAnchor::Top);

    const CellComponent& corner = grid.GetCell(1, -5)->cell();
    EXPECT_EQ(corner.levelOffset, IntVector2(0, -5));
    EXPECT_EQ(corner.TILED_column, 0);
    EXPECT_EQ(grid.size(), IntVector2(3, 8));

    const Ref<GameEntity> cargo = Place(1, -5);
    // The cargo is spared but loses its pivot, because the cell under it is gone.
    grid.DestroyCells(deck->cells.Values(), /*destroyOccupant=*/false);
    EXPECT_EQ(grid.size(), IntVector2(3, 3));
    EXPECT_FALSE(cargo->grid().pivot);
}

TEST_F(GridServiceTest, NeighboursOfAKindAreFoundDepthFirst) {
    grid.Load(MakeGrid(3, 3));
    Place(0, 1);
    Place(0, 2);
    Place(2, 1);
    Place(2, 0)->SetObjectId("rope_0");
    const Ref<GameEntity> dragged = Place(1, 0);

    GridService::Entities found;
    // From (0, 1) the search goes on to (0, 2) before it turns to (2, 1). The dragged object is
    // left out although it touches the start, and the rope differs in its id.
    grid.GetNeighboursOfMatchingObjectId(grid.GetCell(1, 1), dragged, found);

    EXPECT_THAT(Lists::Select(found, At), ElementsAre(IntVector2(0, 1), IntVector2(0, 2), IntVector2(2, 1)));
}

TEST_F(GridServiceTest, ABorderCellTouchesOpenGround) {
    grid.Load(MakeGrid(3, 1));
    Place(1, 0)->SetTypeId("dead_land");

    // The empty cell touches dead land but is no border; the border is the dead land that has open
    // ground beside it.
    EXPECT_FALSE(grid.IsBorderCell(grid.GetCell(0, 0)));
    EXPECT_TRUE(grid.IsBorderCell(grid.GetCell(1, 0)));
}

TEST_F(GridServiceTest, OnlyLandOnTheCoastBuildsItsShore) {
    grid.Load(MakeGrid(3, 3));
    const auto shoreOf = [&](int row, int column) { return grid.GetCell(row, column)->viewObject()->Find("shore"); };
    EXPECT_FALSE(shoreOf(1, 1)) << "inland";
    ASSERT_TRUE(shoreOf(0, 1));
    EXPECT_TRUE(shoreOf(0, 1)->ActiveSelf());
    EXPECT_EQ(shoreOf(0, 1)->ChildCount(), 5);

    GroundTile& middle = *grid.GetCell(1, 1)->viewObject()->FindScript<GroundTile>();
    // Dressing again has to work in both directions, since a change next to a tile can turn it
    // from inland to coast and back.
    middle.Dress(false, /*isInland=*/false);
    EXPECT_TRUE(shoreOf(1, 1)) << "the land around it went";
    middle.Dress(false, /*isInland=*/true);
    EXPECT_FALSE(shoreOf(1, 1));

    // A corner lies on the edge of the grid, so here it is the kind of cell and not its place that
    // rules out a shore.
    grid.ReplaceCellInPosition(0, 0, factory.CreateCell(0, 0, "extension", nullptr));
    EXPECT_FALSE(shoreOf(0, 0)) << "a deck has none";
    EXPECT_FALSE(grid.GetCell(0, 0)->viewObject()->FindScript<GroundTile>()->IsLand());
}

}  // namespace
}  // namespace brinehold
