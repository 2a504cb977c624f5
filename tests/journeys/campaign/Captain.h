#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/records/enums/ChapterThreadType.h"
#include "data/records/enums/TaskType.h"
#include "data/records/progression/TaskData.h"
#include "data/records/save/RuntimeChapterData.h"
#include "data/records/save/RuntimeTaskData.h"
#include "support/IslandTest.h"

namespace brinehold {

/// A new player who plays the story through by touches alone. It reads the game to choose its next move, as a
/// person reads the screen, and never writes to it: no command, cheat or record is touched.
///
/// Each move is one small step: a tap on a tutorial's bubble, collecting a finished chapter, or a step of the
/// skill that the first open task of the story asks for. Skills are registered by task type, so the story's later
/// chapters add theirs beside the opening's.
class Captain : public IslandTest {
protected:
    /// Does one thing towards the task and returns whether it could. A skill is called again and again until the
    /// task is complete, so each call may do a little.
    using Skill = std::function<bool(const TaskData& task, const RuntimeTaskData& progress)>;

    /// A new player on a fresh install, unless the options name the folder of a game already under way.
    explicit Captain(const PlayerOptions& options = {.watchesIntro = true});

    /// Puts the opening story away, one picture at a time.
    void WatchTheStory();
    /// Plays from a fresh install to the mooring at Brinehold, with restarts on the way.
    void PlayTheOpening();
    /// Makes moves until the story reaches the chapter, or until the move limit, which fails the test.
    void PlayUntilChapter(const std::string& chapterId, int moveLimit = 400);
    /// Makes moves until the chapter is finished and claimed, or until the move limit, which fails the test.
    void PlayUntilDone(const std::string& chapterId, int moveLimit = 400);
    /// Follows the active tutorial to its end, as a player who reads every line.
    void HearTheTutorialOut();
    /// Follows the words that claiming the last chapter brings to their end, and returns whether they told that the
    /// sea is free. With CAPTAIN_SHOTS set, each line leaves a picture of the screen in that folder.
    bool HearTheStoryEnd();
    /// Whether the words that the captain followed, here or on the way, told that the sea is free.
    bool heardTheSeaIsFree = false;
    /// One move. False when nothing in the story is open and no chore is left.
    bool PlayOn();
    /// Raises the captain to the pirate level, `xpStep` experience at a time, as the chapters and fights before would,
    /// and puts each level's card away. Set-up for the journeys that start past a stretch of the story, and the one
    /// place where the captain writes to the game.
    void GiveRenown(int pirateLevel, int xpStep = 40);

    // Chores that every skill leans on. Each returns whether it did something.
    /// Taps a tutorial's bubble when it asks for a tap, and any interface button that its finger points at.
    bool FollowTheTutorial();
    /// Claims a finished chapter on the chapter screen.
    bool CollectFinishedChapters();
    /// Shuts whatever panel stands in the way of the island.
    bool CloseAnyPanel();
    /// Answers the card of a ship sunk at sea: patched up where she lies, or sailed home. False when none is shown.
    bool RaiseTheSunkShip();

    // What the story is at.
    std::vector<Ref<RuntimeChapterData>> OpenChapters();
    bool IsChapterDone(const std::string& chapterId);
    /// What the story asks and what the screen shows, for a failure's message.
    std::string Situation();
    std::string Describe(const TaskData& task, const RuntimeTaskData& progress) const;

    // Island skills.
    /// Taps and drags as IslandTest's, after panning the island until the things touched are on screen.
    void Tap(const Ref<GameEntity>& spot);
    void Drag(const Ref<GameEntity>& object, const Ref<GameEntity>& spot);
    /// Taps as `Tap`, but leaves a spot alone that a standing sign, such as a fog's banner or a stall's offer, still
    /// covers once any card is put away, or that stands behind a taller building. False then, so that another spot
    /// may do.
    bool TapIfReachable(const Ref<GameEntity>& spot);
    /// Makes the touch, and when the card of a selected object covers it, puts the card away and makes it again.
    void ClearingAnyCard(const std::function<void()>& touch);
    /// Taps the bare ground that the screen shows, nearest its middle, to put a card away.
    void TapTheGroundInView();
    /// Taps the bare ground nearest the screen's middle that nothing covers. False when the screen shows none.
    bool TapTheGroundShown();
    /// Pans the view to each of the first `most` cells that fit in turn, until the ground shown there takes a tap.
    /// False when none did.
    bool TapTheGroundAround(const std::function<bool(const Ref<GameEntity>&)>& fits, int most);
    /// Whether the spot lies on the screen, clear of its edges and of the screen's counters and buttons.
    bool IsWellInView(const Ref<GameEntity>& spot);
    /// Whether a counter or button of the screen, or Pip's tip, would take a touch meant for the point of the world,
    /// or for the pixel.
    bool IsUnderTheScreenHud(Vector3 point);
    bool IsUnderTheScreenHud(Vector2 pixel);
    /// Whether Pip's tip, which stands over the island as the screen HUD does, would take a touch at the pixel.
    bool IsUnderPipsTip(Vector2 pixel);
    /// Whether a stroke that begins at the pixel picks up a piece of the grid there rather than moving the view.
    bool GrabsAPiece(Vector2 pixel);
    /// Where a tap on the spot would land, or its foot when no finger reaches it.
    Vector3 FingerPointOn(const Ref<GameEntity>& spot);
    /// A free cell of the grid whose four neighbours are free too, where no badge of a neighbour reaches.
    bool IsFreeAllRound(const Ref<GameEntity>& cell);
    /// Pans the island by dragging the ground until the spot is well inside the screen, where a finger meant for it
    /// reaches it rather than a counter or button of the screen.
    void BringIntoView(const Ref<GameEntity>& spot);
    /// Pans in short strokes until both show well in view, when they lie close enough together for that: a stroke
    /// moves the view further than the finger goes, so one long stroke that centres one of them can push the other off.
    void BringBothIntoView(const Ref<GameEntity>& one, const Ref<GameEntity>& other);
    /// Works towards `count` such objects on the grid, merging lower tiers and tapping chests for the first. False
    /// when there are enough, or when nothing can be done.
    bool Make(const std::string& objectId, int count = 1);
    /// Brings what an object's order asks for and drops it on the object. Goods that are kept in the Hold are taken
    /// from it by the collect button of their row on the object's card, and made in a workshop while it has none.
    bool FeedOrderOf(const Ref<GameEntity>& object);
    /// Taps the collect button of the order's row on the object's card, opening the card first.
    bool CollectFromTheHold(const Ref<GameEntity>& object, const std::string& orderId);
    /// Takes the next step on a workshop's card: collects what it made, brings what it wants, or waits for it.
    bool WorkTheWorkshop(const Ref<GameEntity>& workshop);
    /// Works the workshop that makes goods of the type, heading home to the port where the workshops stand.
    bool MakeInAWorkshop(const std::string& goodsType);
    /// The ship that lies at the island, or none at sea.
    Ref<GameEntity> MooredShip();
    /// Takes the next step towards the next ship on the moored ship's card: brings what its order asks for, starts
    /// the work and collects the new ship. False when there is nothing to do.
    bool BuildTheNextShip();
    /// Taps a chest or anything else that gives out objects at a tap, of the type if one is named. False when nothing
    /// does.
    bool TapASource(const std::string& typeId = "");
    /// Taps a plant that grows goods of the type, for a worker to harvest. False when there is none.
    bool Harvest(const std::string& typeId);
    /// With only a few free cells left, collects a coin, gem or scroll lying on the grid, or merges a pair. False when
    /// there is room, or nothing to collect or merge.
    bool MakeRoomOnTheGrid();
    /// Merges a pair on the grid to make room, the most readily merged first (see `Needs::RoomRank`), then the lowest
    /// tier. False when there is none that may go.
    bool MergeAPair();

    /// What the open chapters' tasks ask for, and what the orders of the objects they name want: the objects that the
    /// captain's general moves (making room, tapping a chest) may choose among, so that things on the island that no
    /// chapter is about are left as they lie.
    struct Needs {
        /// Objects wanted as they are: a task's target, or what an order of an object that a task names asks for.
        std::set<std::string> ids;
        /// Chains of which any tier will do, as a type order takes.
        std::set<std::string> types;
        /// The lower tiers that the wanted objects are merged from.
        std::set<std::string> makings;
        /// Whether a task asks for a gun or a carving, which no move then merges away.
        bool equipment = false;
        /// Whether the object is wanted in any of these ways.
        bool Wants(const std::string& objectId, const std::string& typeId) const;
        /// How readily a pair of these is merged to make room: 0 for the makings of what a chapter wants, which it
        /// brings nearer, 1 for a chain that an order takes by the piece, and 2, only when nothing else may go, for
        /// what no chapter is about; none for what a later move drags or merges as it is.
        std::optional<int> RoomRank(const std::string& objectId, const std::string& typeId) const;
    };
    Needs WhatTheChaptersNeed();
    /// Takes the HUD's way back to Brinehold from an island. False when already there, at sea, or with no way.
    bool GoHome();
    /// Opens the mailbox and collects each letter's goods. False when there is no mailbox here.
    bool FetchTheMail();
    /// Drops a gun that lies loose on the deck onto a free slot. False at sea, with no slot free or no gun loose.
    bool MountASpareGun();
    /// Drops a carving that lies loose on the deck onto the ship's bow while the bow is bare. False with no bare bow
    /// or no carving loose.
    bool MountAFigurehead();
    /// Whether a tap puts the object into the purse: coins, gems and scrolls.
    static bool GoesIntoThePurse(const std::string& objectId);

    // Sea skills.
    /// Leaves the island by the sail button and waits for the ship at sea.
    bool PutToSea();
    /// Holds the steering thumb in a direction, in screen pixels, for a while.
    void Steer(Vector2 push, double seconds);

    /// The way from the ship to something at sea on the screen, one pixel long; none with no ship to steer, and
    /// zero when the two are on top of each other.
    std::optional<Vector2> HeadingOnScreen(const Ref<GameEntity>& spot);
    /// Steers straight at something at sea for a while.
    void SailTowards(const Ref<GameEntity>& spot, double seconds);
    /// Steers at something at sea, but wide of any other island close by, whose shore would take the ship in.
    void SailClearTowards(const Ref<GameEntity>& spot, double seconds);
    /// Works towards landing on the island: puts to sea, sails alongside and lands, or takes the quick passage
    /// that the island's card offers. False when already there or when the island is out of reach.
    bool LandOn(const std::string& levelId);
    /// Takes the free passage to the port or an island of one's own by its marker on the chart. False when there is
    /// none to take.
    bool TravelByTheChart(const std::string& levelId);
    /// Sails at the nearest thing of the type at sea, to sink it or haul it aboard.
    bool HuntAtSea(const std::string& typeId);
    Ref<GameEntity> NearestOfType(const std::string& typeId);
    /// The nearest thing at sea of the object id that is shown, or none.
    Ref<GameEntity> NearestAtSea(const std::string& objectId);
    /// Steers across the line to something at sea, so that it stays alongside.
    void CircleAround(const Ref<GameEntity>& spot, double seconds);
    /// Sails up to a mark at sea until the button of its HUD shows, taps it and then the gate's attack button.
    bool SailUpTo(const std::string& objectId, const std::string& button, const std::string& gate);
    /// Moors at sea by the HUD's button and waits for the deck. False when a shot refused the mooring.
    bool Moor();
    /// What is left of the hull, from 0 to 1.
    float HullShare();
    /// Moors the ship to mend a hull below nine tenths before a fight, and puts to sea again. False when the hull is
    /// sound, under fire, or not at sea.
    bool MendTheHull();
    /// With no free cell on the deck nothing more comes aboard: moors, taps what a tap collects (coins, gems,
    /// scrolls) and merges a pair there, and puts to sea again. False when the deck has room or nothing on it would
    /// make any.
    bool MakeRoomInTheHold();
    /// Attacks the fort of a tribe that holds the island alongside, or goes ashore from the fort's results. False when
    /// no fort's gate or results are shown.
    bool StormATribesFort();
    /// Opens the chart from the sea's HUD. False when the game refuses it, as under fire, and its word is put away.
    bool OpenTheChart();
    /// Opens the area of the chart that the pirate level has made ready.
    bool OpenTheChartArea();
    /// Shuts the first of these battle gates that is open: passing close by a hold or a raid's mark opens its gate,
    /// which holds the sea still until it is shut.
    bool ShutAGate(std::initializer_list<const char*> gates);
    /// Whether a hold's gate stands open with its Attack! to be tapped.
    bool HoldsGateIsLit();
    /// Heads home to the mooring, or waits there, while the hull is not yet mended for a monster. False when it is.
    bool MendFirst();
    /// Says, when CAPTAIN_TRACE is set, what the ship and the monster fight with, what the purse, the Hold and the
    /// deck hold, and who else is firing at the ship.
    void TellTheFight(const Ref<GameEntity>& monster);
    /// Whether the ship is on a battle map rather than at sea.
    bool IsInBattle();
    /// Whether the ship sunk at sea is patched up where it lies: while that is free, and beside a monster nearly sunk,
    /// whose wounds would heal while she sailed home, for as long as the purse holds the price.
    bool FightsOn();
    /// Fights the battle under way by the helm, and puts its results away. False when no battle is on.
    bool FinishABattle();

    /// Confirms the card that ends a duel or an invasion. False when none is shown.
    bool PutAwayTheResults();
    /// Opens the duel's enter panel by the Battle button and its quick battle. False when no rival is offered.
    bool PickARival();
    /// The whole number that a text of the screen shows, such as a ship's strength; 0 for none.
    int StrengthShown(const std::string& text);
    /// How many rivals the captain looks at, rerolled or picked again, before leaving the duel for later.
    static constexpr int RivalLooks = 12;
    /// Opens the flag tower's panel in port, heading home first. False when there is no tower to tap.
    bool OpenTheFlagTower();
    /// Opens the card of a part of the moored ship. False when it would not open.
    bool OpenTheCardOfPart(const Ref<GameEntity>& part);
    /// Takes the next step on the object's order card, which is open: collects what is ready, pulls in what the grid
    /// holds, or starts the work once the order is full. False when the card has nothing to do.
    bool WorkTheCardOf(const Ref<GameEntity>& object);
    /// Taps the banner of a fog in port until the fog has lifted, for a journey that starts past the chapter that
    /// lifts it. False when it stayed.
    bool LiftTheFog(const std::string& cloudId);
    /// Fills the order of a visitor of the type in port, such as a pedlar. False while none has called.
    bool TradeWithAPedlar(const std::string& typeId);
    /// Whether an open chapter has a task of another type still to do.
    bool OthersHaveWorkOpen(TaskType type);

    Ref<GameEntity> Ship();
    bool IsAtSea();
    /// The level that the player is on: an island, a deck or a zone.
    std::string Here();

    std::map<TaskType, Skill> skills;
    /// How many moves have been made since the start, for the restarts along the way.
    int moves = 0;
    /// The convoy that the captain put the game away for, until it has made land and been seen to on the chart.
    std::string awayForConvoy;

    std::vector<Ref<GameEntity>> OnGrid(const std::string& objectId);

private:
    /// How many moves that missed what they reached for a stretch of play forgives.
    static constexpr int MissesForgiven = 10;
    /// How many moves a lost fight is left alone for.
    static constexpr int ShelvedMoves = 60;
    /// The open task of the id and its progress, or none.
    std::pair<Ref<TaskData>, Ref<RuntimeTaskData>> OpenTask(const std::string& taskId);
    bool IsShelved(const std::string& taskId) const;
    /// How many moves a task that had nothing to do where it is done is not sailed back for.
    static constexpr int IdleMoves = 20;
    /// Whether the task had nothing to do where it is done, a short while ago.
    bool IsIdle(const std::string& taskId) const;
    /// The sources of goods that gave nothing at their last tap, by the move until which they are left alone.
    std::map<const GameEntity*, int> spentUntil;
    /// Whether the source gave nothing at a tap a short while ago.
    bool IsSpent(const Ref<GameEntity>& source) const;
    /// Whether the task is a battle or a monster's fight, which may be lost.
    bool IsAFight(const std::string& taskId);
    /// Whether the screen shows a fight lost, at sea or on a battle's map.
    bool HasLostAFight();
    /// The task that took the last move, the one that took the ship away, and the fights left for later by the move
    /// until which they wait.
    std::string lastTask;
    std::string errand;
    std::map<std::string, int> shelvedUntil;
    std::map<std::string, int> idleUntil;
    /// The mark of the last battle that the ship sailed into, and the holds that have beaten it.
    std::string lastBattle;
    std::set<std::string> beatenAt;
    void PlayUntil(const std::string& goal, int moveLimit, const std::function<bool()>& reached);

    // The course: what each move of each stretch of play (`PlayUntil`) went for, such as a task's id or "tutorial".
    // A passing run with CAPTAIN_RECORD set writes its course to tests/journeys/campaign/courses/, one line per
    // stretch. Every later run is compared with it as it goes, and a failure names the first move that left it, the
    // trace up to that move and the screen after it, however many moves later the run failed.
    void ReadTheCourse();
    /// Notes what the move just made went for, and compares it with the recorded course. With CAPTAIN_TRACE set, a
    /// move that leaves the course says so at once.
    void KeepTheCourse(const std::string& made);
    /// Ends the stretch towards the goal: a run that reached it sooner than the recorded one left the course too.
    void EndTheStretch(const std::string& goal);
    /// Where the run left its recorded course, for a failure's message; empty while it kept to it.
    std::string Departure();
    void TearDown() override;
    static std::filesystem::path CourseFile();
    /// The recorded course, one stretch a line, as the goal and each move, expanded.
    std::vector<std::pair<std::string, std::vector<std::string>>> recordedCourse;
    bool courseRead = false;
    /// The stretches of this run, as they will be recorded.
    std::vector<std::string> runCourse;
    std::string stretchGoal;
    std::vector<std::string> stretchMoves;
    std::string departure;
    bool departureTold = false;
    /// What the current move went for.
    std::string made;
    /// The last lines of the trace, so that a departure shows the moves that led to it.
    std::vector<std::string> recentTrace;
    bool Pursue(const TaskData& task, const RuntimeTaskData& progress);
    /// Says which task the move went for, when CAPTAIN_TRACE is set: a failed journey's path to its end. With
    /// CAPTAIN_SHOTS set to a folder, each move also leaves a picture of the screen there.
    void Trace(const std::string& move);
    /// Whether the task is worked at sea, or by going somewhere, rather than on the island at hand.
    static bool IsDoneAtSea(TaskType type);
    /// Whether the task only asks for more of what everything else brings too, such as renown.
    static bool IsAGrind(TaskType type);
    void LearnTheOpeningSkills();
    void LearnTheVoyageSkills();
    /// Brinehold's: the fog, the rot, the market, the mailbox and the workshops' orders.
    void LearnTheCampSkills();
    /// Tobias's shop: buying with gold.
    void LearnTheShopSkills();
    /// The yard's: breaking up, at the scrapyard, a gun of a kind that the deck carries already.
    void LearnTheYardSkills();
    /// The Salty Dog's: hiring a hand.
    void LearnTheTavernSkills();
    /// The Brine Sea's: the islands to claim, the chart's areas, the battles and the monster.
    void LearnTheSeaSkills();
    /// After the kraken: the port's later fogs, and the way back to the port from wherever the captain is.
    void LearnTheLateSkills();
    /// The flag tower's: joining a fleet and fighting in its invasion.
    void LearnTheFleetSkills();
    /// The duels with other captains, from the Battle button in port.
    void LearnTheDuelSkills();
    /// Wren's: the parts of the ship and the carving on its bow.
    void LearnTheShipSkills();
    /// The market's: the pedlars' orders.
    void LearnTheCraftsSkills();
    /// Odessa's and Coral's: the merchant's pier, the later strongholds, the tribes' forts and Coral's tent.
    void LearnTheOdessaSkills();
    /// The southern shoals' and the last waters': the renown of the last levels, the galleon and the last monsters.
    void LearnTheSouthSkills();
    /// The stronghold at sea whose battle at the captain's level is the lightest, or none in sight.
    std::string EasiestStronghold();
    /// Takes the next step in fitting out the moored ship's deck for a monster: the coins and scrolls lying on it go
    /// into the purse, a carving goes on a bare bow, and a chest that opens for gems is opened while the purse runs to
    /// it, for the guns and powder inside. False when the deck is ready, or away from the port.
    bool ReadyTheDeck();
    /// Takes the next step in levelling up a gun on the moored ship's deck whose next level the Hold's powder and the
    /// purse pay for. False when no gun's is, or away from the port.
    bool UpgradeAGun();
    /// Whether an open chapter asks for a bigger ship, which Wren builds in port.
    bool IsShipBeingBuilt();
    /// Works the merchant's pier towards sending its ships off full.
    bool LoadTheMerchantShips();
    /// The objects of the type on the grid.
    std::vector<Ref<GameEntity>> OnGridOfType(const std::string& typeId);
    /// Taps the plants that grow goods of the type one after another, a move each. False when there is none.
    bool HarvestInTurn(const std::string& typeId);
    /// Works a ruined shrine in port towards its first rebuilding.
    bool RaiseTheShrine(const std::string& shrineId);
    /// Opens Coral's tent in port, to look over her shelves.
    bool LookOverCoralsShelves();
    /// The object one tier below in its merge chain, or empty.
    std::string LowerTier(const std::string& objectId);
    /// The western waters': the fields that a tribe holds, and the port's orders from the fields out of the fog.
    void LearnTheWestSkills();
    /// The type of goods that the object's order still wants and that lie nowhere on the grid, or empty.
    std::string UngatheredHarvest(const std::string& objectId);
    /// Taps a plant of the type that a worker can reach. False when there is none.
    bool HarvestWithinReach(const std::string& typeId);
    /// Brings goods into the object's order by the buttons of the rows of its card, opening the card first. False
    /// when no row's button brings anything.
    bool PullIntoTheOrder(const Ref<GameEntity>& object);
};

}  // namespace brinehold
