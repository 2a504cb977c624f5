// The gallery on each kind of level: how it gets there, the HUDs of the objects there and the screens that open
// over them.

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <unordered_set>

#include <fmt/format.h>

#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/WorldIds.h"
#include "commands/dispatch/CommandRecords.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/PvpLeagueData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/presentation/SceneObjectHUDData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/GameMatcher.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/AllComponents.h"
#include "entities/components/BuildingComponents.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/GridCloudSystem.h"
#include "island/grid/GridService.h"
#include "island/grid/Occupants.h"
#include "island/grid/SceneSystem.h"
#include "island/loading/LevelLoaderSystem.h"
#include "island/orders/OrderListSystem.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "online/fleet/FleetInvasionBattleService.h"
#include "online/pvp/PvpService.h"
#include "online_ui/fleet/FleetInvasionEnterViewPresenter.h"
#include "online_ui/pvp/PvpWinViewPresenter.h"
#include "platform/async/Time.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/core/Strings.h"
#include "platform/render/Screen.h"
#include "sea/battles/StrongholdArrivalMethod.h"
#include "sea/presentation/ShipCameraSystem.h"
#include "sea_ui/arenas/FortArenaEnterViewPresenter.h"
#include "sea_ui/arenas/FortArenaWinViewPresenter.h"
#include "sea_ui/entry/SkirmishEnterViewPresenter.h"
#include "sea_ui/map/ZoneMapCloudViewPresenter.h"
#include "sea_ui/respawn/PlayerShipRespawnViewPresenter.h"
#include "sea_ui/results/SkirmishWinViewPresenter.h"
#include "sea_ui/strongholds/StrongholdBattleEnterViewPresenter.h"
#include "support/Fingers.h"
#include "support/Player.h"
#include "support/gallery/GalleryGame.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fleet_invasion_enter_panel.h"
#include "ui/panel_ids/fleet_invasion_results.h"
#include "ui/panel_ids/fort_arena_enter_panel.h"
#include "ui/panel_ids/fort_arena_win_panel.h"
#include "ui/panel_ids/loading_cloud.h"
#include "ui/panel_ids/player_ship_respawn_panel.h"
#include "ui/panel_ids/pvp_player_info_panel.h"
#include "ui/panel_ids/pvp_win_panel.h"
#include "ui/panel_ids/skirmish_enter_panel.h"
#include "ui/panel_ids/skirmish_win_panel.h"
#include "ui/panel_ids/stronghold_enter_panel.h"
#include "ui/panel_ids/zone_map_panel.h"

namespace brinehold::gallery {

// Takes the player to one level after another and pictures what can be seen there: the level
// itself, the HUDs over its objects and the panels that open from them. VisitLevel is the spine:
// it reaches the level through Travel or a battle, shoots it, prepares the camp or the open sea,
// runs the Show steps and goes home. The steps share shownHuds and shownPanels, so a thing shown
// on one level is skipped on the next and a thing not found stays open for a later one.
// TakeReports is called between steps, often with its result dropped, so that what one step
// stirred up is not laid to the next entry. The waits and taps of the player throw when they fail,
// and most steps catch this, log it and go on. LookAt may take the camera from the ship, and
// FollowTheShipAgain gives it back.
bool Gallery::Travel(const std::string& levelId) {
    bool arrived = false;
    player.Get<GUIService>().CloseAllNonStatePanels();
    player.Get<LevelLoaderSystem>().LoadLevelWithLoadingScreen(levelId, true, [&] { arrived = true; });
    // A wait that runs out throws; it becomes false here, so that callers can record a miss or
    // give up a battle instead of unwinding the whole tour.
    try {
        player.WaitUntil(
            "the arrival", [&] { return arrived; }, 60);
    } catch (const std::exception&) {
        return false;
    }
    // The callback only says that the load is done. This pause lets the level come up before
    // anyone looks at it.
    player.Wait(ArrivalSeconds);
    return true;
}

// Makes one full visit. It expects the player to be at home when it begins and leaves the player
// at home when it ends, on each of its ways out.
void Gallery::VisitLevel(const LevelKindMap& level) {
    const GalleryEntry entry{LevelKind, level.kind};
    const bool wantsLevel = Wanted(entry);
    // A level not asked for itself is still visited when there is no filter or when the filter
    // asks for HUDs or object panels, since those are found only by going there.
    if (!wantsLevel && !(only.empty() || WantsAny("hud/") || WantsObjectPanel())) {
        return;
    }
    // The first entry of Levels is home, where the player already stands, so it is neither
    // travelled to nor returned from. The string_view makes this a comparison of text and not of
    // pointers.
    const bool isHome = level.levelId == std::string_view(Levels[0].levelId);
    if (!isHome && !Reach(level)) {
        // A failed battle may leave the player on the open sea, because Reach goes there first.
        // Going home restores the start that the next visit counts on.
        Miss(entry, fmt::format("{} did not load: {}", level.levelId, TakeReports("travelling")));
        ReturnHome();
        return;
    }
    // A visitor takes the place of all the picture taking below: it gets the player on the arrived
    // level, and the visit then ends.
    if (visitor) {
        visitor(player, level.kind);
        ReturnHome();
        return;
    }
    // The reports are taken even when the level is not wanted, so that those of the arrival do not
    // stick to the first HUD. Reports from before the picture make the entry a miss with no
    // picture; reports that come with the picture are a fault on a picture that was taken.
    if (const std::string reports = TakeReports(level.kind); !reports.empty() && wantsLevel) {
        Miss(entry, reports);
    } else if (wantsLevel) {
        Shoot(entry);
        if (const std::string reports = TakeReports(level.kind); !reports.empty()) {
            Fault(entry, reports);
        }
    }
    ShowLevelHuds(level.kind);
    // What is built or opened here must stand before ShowHudsOnLevel lists the entities, or the
    // new objects would not be in its list.
    if (level.kind == std::string_view(CampKind)) {
        BuildAtTheCamp();
    } else if (level.kind == std::string_view(WideSeaKind)) {
        OpenTheAreas();
    }
    ShowHudsOnLevel(level.kind);
    // The steps from here on drag and tap, which changes the level, so they follow the pass that
    // takes the HUDs as they stand.
    ShowTheDrop();
    ShowPanelsOfObjects();
    ShowThePier(level.kind);
    ShowTheStall(level.kind);
    ShowPanelsOnLevel(level.kind);
    if (!isHome) {
        ReturnHome();
    }
}

// Opens panels the way a player does, by tapping the object on the grid, then if need be a button
// on its card, and waiting for the panel. The table is gone through on every visit, and what this
// level lacks is passed over without a word.
void Gallery::ShowPanelsOfObjects() {
    for (const ObjectPanel& opened : ObjectPanels) {
        const GalleryEntry entry{PanelKind, opened.panel};
        if (!Wanted(entry) || shownPanels.contains(opened.panel)) {
            continue;
        }
        // The fog is lifted before the object is looked up, and the pause lets it clear before the
        // check for a view and the tap.
        if (opened.fog) {
            player.Get<GridCloudSystem>().TryUnlockCloud(opened.fog, "", /*forced=*/true);
            player.Wait(SettleSeconds);
        }
        const Ref<GameEntity> object = player.Get<SceneSystem>().GetEntityWithTypeId(opened.typeId);
        if (!object || !object->hasView()) {
            continue;
        }
        // The height is dropped because the camera is placed by a point on the ground, whatever
        // height the object stands at.
        player.Get<CameraService>().SetPosition(object->position().WithY(0));
        player.Wait(SettleSeconds);
        ClearPraise();
        try {
            player.Tap(object->position());
            if (opened.button) {
                player.WaitFor(opened.button, 5);
                player.Tap(opened.button);
            }
            player.WaitUntil(
                opened.panel, [&] { return player.Get<GUIService>().IsPanelOpen(opened.panel); }, 10);
            // Some panels are to be shown one press further in. The press comes after the panel
            // has opened and before the picture, so that the picture holds what it leads to.
            if (opened.press) {
                player.WaitFor(opened.press, 5);
                player.Tap(opened.press);
                player.Wait(SettleSeconds);
            }
        } catch (const std::exception& error) {
            log << opened.panel << ": " << error.what() << '\n';
            continue;
        }
        ShootEntryPanel(opened.panel);
        // The forced change back to the level HUD puts the panel away and frees the screen for the
        // tap on the next object.
        player.Get<GUIService>().ChangeState(Constants::GUI_STATE_ID_LEVEL_HUD, /*force=*/true);
        player.Wait(SettleSeconds);
        TakeReports(opened.panel);
    }
}

// Unlocks the waters of the zone map one cloud at a time and then loads the same level again, so
// that the HUD pass that follows meets the sea in its new state.
void Gallery::OpenTheAreas() {
    auto& gui = player.Get<GUIService>();
    ClearPraise();
    try {
        player.Tap("zone_hud/mapButton");
        player.WaitUntil(
            Constants::PANEL_ID_ZONE_MAP, [&] { return gui.IsPanelOpen(Constants::PANEL_ID_ZONE_MAP); }, 10);
        player.Wait(SettleSeconds);
        // The panel's node is kept for the whole loop, while the clouds beneath it are searched
        // for anew in each round.
        const Handle<Node> chart = &gui.GetPanelView(Constants::PANEL_ID_ZONE_MAP)->GetNode();
        // The chart draws its clouds afresh after each area opened, so the next is looked for each time. A cloud put
        // away keeps the state that it last showed.
        const auto nextReady = [&]() -> Handle<ZoneMapCloudViewPresenter> {
            // Being ready is not enough, as a hidden cloud may still say so. Its button must also
            // be in sight, since that is what gets tapped.
            for (const auto& cloud : chart->GetScriptsInChildren<ZoneMapCloudViewPresenter>()) {
                if (cloud->lockState == ZoneAreaLockStateInfo::ReadyToUnlock &&
                    player.Sees(Handle<Node>(&cloud->unlockButton->GetNode()))) {
                    return cloud;
                }
            }
            return {};
        };
        // The loop ends when no cloud is ready. The bound of eight keeps a cloud that stays ready
        // after its tap from holding the tour forever.
        for (int area = 0; area < 8; ++area) {
            const Handle<ZoneMapCloudViewPresenter> cloud = nextReady();
            if (!cloud) {
                break;
            }
            player.Tap(Handle<Node>(&cloud->unlockButton->GetNode()));
            // The chart charts the new waters and lets the next cloud in, which takes a while.
            player.Wait(2 * ArrivalSeconds);
        }
    } catch (const std::exception& error) {
        log << "opening the areas of the sea: " << error.what() << '\n';
    }
    // This stands outside the try, so the map is also put away when a tap or a wait failed
    // halfway.
    gui.CloseAllNonStatePanels();
    player.Wait(ArrivalSeconds);
    TakeReports("opening the areas of the sea");
    // The fleet's invasion takes its place at a gate of the new waters when the sea is next entered.
    Travel(player.Get<RuntimePlayerDataService>().GetRuntimePlayerData()->currentLevelId);
}

// Puts the objects of BuiltAtTheCamp on the grid and lifts the fogs named in ObjectPanels, so that
// the later steps find things to tap. The mats are cleared last, because what was just spawned may
// have landed on them.
void Gallery::BuildAtTheCamp() {
    for (const char* objectId : BuiltAtTheCamp) {
        player.Get<CommandSystem>().Execute({}, CommandRecords::SpawnOnGrid(objectId, 1), Vector3(), Ref<GameEntity>());
    }
    // All the fogs are lifted before a single pause, in place of one pause for each.
    for (const ObjectPanel& opened : ObjectPanels) {
        if (opened.fog) {
            player.Get<GridCloudSystem>().TryUnlockCloud(opened.fog, "", /*forced=*/true);
        }
    }
    player.Wait(SettleSeconds);
    ClearTheMats();
}

// Drags what lies on the mats of the stalls to the nearest free grass. ShowTheStall needs a mat
// without an occupant, and a thing dropped there by chance would take the place.
void Gallery::ClearTheMats() {
    auto& grid = player.Get<GridService>();
    const auto cells = Contexts::sharedInstance().game.GetEntities(GameMatcher::Cell);
    // The cells are copied first, because the drags below move things about while the loop is
    // still running.
    const std::vector<Ref<GameEntity>> mats(cells.begin(), cells.end());
    for (const Ref<GameEntity>& mat : mats) {
        // Cells of other tiles are not mats, and a mat that has lost its cell component has no
        // occupant to ask for.
        if (!Lists::Contains(MatTiles, mat->typeId()) || !mat->hasCell()) {
            continue;
        }
        // Merchants belong where they stand and are left there. The other tests drop things that a
        // finger could not take hold of.
        const Ref<GameEntity> laid = mat->cell().occupant;
        // A mat under the fog is no one's yet.
        if (!laid || !laid->isEnabled() || !laid->hasView() || Lists::Contains(Merchants, laid->typeId()) ||
            laid->hasCloud()) {
            continue;
        }
        // With no free grass left the thing stays where it is, and the mat stays taken.
        const Ref<GameEntity> ground = grid.GetClosestCell(mat->position(), GrassTile, /*empty=*/true);
        if (!ground) {
            continue;
        }
        // The midpoint brings both ends of the drag into the picture. A mat at x 4, z 2 and grass
        // at x 8, z 6 put the camera at x 6, z 4.
        player.Get<CameraService>().SetPosition(((mat->position() + ground->position()) * 0.5f).WithY(0));
        player.Wait(SettleSeconds);
        try {
            player.Drag(PointOn(player, laid), ground->position());
            player.Wait(SettleSeconds);
        } catch (const std::exception& error) {
            // One failed drag costs only its own mat. The reference in laid keeps the entity at
            // hand for the message.
            log << "taking " << laid->objectId() << " off the mat: " << error.what() << '\n';
        }
    }
}

// Shows the card of the pier with a fleet that waits for its goods. The state is written straight
// into the component, as waiting for the fleet to reach it by play would hold up the tour.
void Gallery::ShowThePier(std::string_view levelKind) {
    const GalleryEntry card{HudKind, PierCard};
    if (levelKind != CampKind || !Wanted(card) || shownHuds.contains(PierCard)) {
        return;
    }
    player.Get<GridCloudSystem>().TryUnlockCloud(PierFog, "", /*forced=*/true);
    player.Wait(SettleSeconds);
    const Ref<GameEntity> pier = player.Get<SceneSystem>().GetEntityWithTypeId(Constants::TRADE_FLEET_TYPE_ID);
    if (!pier || !pier->hasView() || !pier->hasTradeFleet()) {
        log << PierCard << ": no pier on the camp\n";
        return;
    }
    TradeFleetComponent& fleet = pier->tradeFleet();
    // Orders that the fleet already has are kept. Only an empty list is filled, which also makes
    // the front() below valid.
    if (fleet.orderSlots.empty()) {
        for (const char* wanted : {"wood", "rope", "cloth", "iron"}) {
            fleet.orderSlots.push_back(MakeRef<TradeFleetComponent::OrderSlot>(TradeFleetComponent::OrderSlot{
                .id = wanted, .target = 12, .scRewardPerAmount = 5, .orderSlotType = OrderSlotType::Type}));
        }
    }
    // From here the pier counts as taking orders, which has to be set before its HUD is looked at
    // and its card is tapped open.
    fleet.state = TradeFleetState::Order;
    const Ref<TradeFleetComponent::OrderSlot> loaded = fleet.orderSlots.front();
    // One slot is shown full and rewarded beside others that are not: with the orders made above,
    // 12 of 12 wood, while rope, cloth and iron stand as they were made.
    loaded->amount = loaded->target;
    loaded->rewarded = true;
    // The change of state may give the pier another HUD than on the first pass, so the level is
    // gone through again. HUDs already shown are skipped, so the repeat is short.
    ShowHudsOnLevel(levelKind);
    // The pass before moved the camera from object to object, so it has to be brought back to the
    // pier for the tap.
    LookAt(pier);
    player.Wait(SettleSeconds);
    try {
        player.Tap(pier->position());
        player.WaitFor(PierCard, 5);
        // The camera looks above the pier to show its card whole, and the card hangs where it can until then.
        player.Wait(SettleSeconds);
    } catch (const std::exception& error) {
        log << PierCard << ": " << error.what() << '\n';
        return;
    }
    // The card is marked as shown only once it has stood on the screen. After a failure above, it
    // stays open for another try.
    shownHuds.insert(PierCard);
    Shoot(card);
    if (const std::string reports = TakeReports(PierCard); !reports.empty()) {
        Fault(card, reports);
    }
    // The card is put away by the forced change of state, so that it does not lie over the stall,
    // which comes next.
    player.Get<GUIService>().ChangeState(Constants::GUI_STATE_ID_LEVEL_HUD, /*force=*/true);
    player.Wait(SettleSeconds);
}

// Lays a log on an empty mat of a stall, shoots the offer that appears, and takes the log back
// before it is sold.
void Gallery::ShowTheStall(std::string_view levelKind) {
    const GalleryEntry offer{HudKind, StallHud};
    if (levelKind != CampKind || !Wanted(offer) || shownHuds.contains(StallHud)) {
        return;
    }
    // What the taps on the camp brought out may lie on the mat by now.
    ClearTheMats();
    // A mat of a stall out of the fog, and a log that a finger reaches.
    const auto touchable = [](const Ref<GameEntity>& entity) {
        return entity && entity->isEnabled() && entity->hasView() && Occupants::IsTouchable(*entity);
    };
    const auto cells = Contexts::sharedInstance().game.GetEntities(GameMatcher::Cell);
    // A mat will do only if it has its cell, is not locked and holds nothing. ClearTheMats has
    // just made that last condition likely.
    const auto mat = std::find_if(cells.begin(), cells.end(), [&](const Ref<GameEntity>& cell) {
        return cell->typeId() == StallType && cell->hasCell() && !cell->cell().lockCell && !cell->cell().occupant;
    });
    const auto objects = Contexts::sharedInstance().game.GetEntities(GameMatcher::Grid);
    const auto good = std::find_if(objects.begin(), objects.end(), [&](const Ref<GameEntity>& object) {
        return object->hasObjectData() && object->typeId() == ForSale && touchable(object);
    });
    if (mat == cells.end() || good == objects.end()) {
        // The mat is named first, so when both are lacking the log speaks only of the mat.
        log << StallHud << ": " << (mat == cells.end() ? "no free mat at a stall" : "no wood to sell") << '\n';
        return;
    }
    // The two entities are held by references of their own, since the drag changes what the lists
    // were made from.
    const Ref<GameEntity> spot = *mat;
    const Ref<GameEntity> wood = *good;
    player.Get<CameraService>().SetPosition(((wood->position() + spot->position()) * 0.5f).WithY(0));
    player.Wait(SettleSeconds);
    try {
        // The place is read before the drag, because afterwards the log's position is the mat, and
        // this is where it is to be put back.
        const Vector3 from = wood->position();
        player.Drag(PointOn(player, wood), spot->position());
        player.WaitUntil(
            StallHud, [&] { return player.Sees(StallOffer); }, 3);
        LookAt(spot);
        player.Wait(SettleSeconds);
        // Reached only when the offer was seen within the wait. A timeout leaves the HUD unmarked
        // and falls through to the log.
        shownHuds.insert(StallHud);
        Shoot(offer);
        if (const std::string faults = TakeReports(StallHud); !faults.empty()) {
            Fault(offer, faults);
        }
        // Taken off the mat again, unsold.
        player.Drag(PointOn(player, wood), from);
        player.Wait(SettleSeconds);
    } catch (const std::exception& error) {
        log << StallHud << ": " << error.what() << '\n';
    }
}

void Gallery::ShowLevelHuds(std::string_view levelKind) {
    // The level's own HUD is taken as the level came up, before a tap on one of its objects may lead elsewhere.
    for (const auto& [kind, hud] : LevelHuds) {
        if (levelKind != kind || !Wanted({PanelKind, hud}) || shownPanels.contains(hud)) {
            continue;
        }
        // The panel should have come up with the level, so it is not opened here. If it is not
        // open, that is logged and the entry stays unshown.
        if (!player.Get<GUIService>().IsPanelOpen(hud)) {
            log << hud << ": it did not open on " << levelKind << '\n';
            continue;
        }
        ShootEntryPanel(hud);
    }
}

// Opens the screens that a level of this kind shows at some turn of play, without playing up to
// that turn. The branches say only how to open a screen; show does the checking, the picture and
// the tidying up.
void Gallery::ShowPanelsOnLevel(std::string_view levelKind) {
    auto& gui = player.Get<GUIService>();
    auto& data = player.Get<DataProviderSystem>();
    const auto show = [&](const char* id, const std::function<void()>& open) {
        if (!Wanted({PanelKind, id}) || shownPanels.contains(id)) {
            return;
        }
        ClearPraise();
        // Remembered before opening, because open may change the state itself, as the one for the
        // respawn does.
        const std::string state = gui.CurrentStateId();
        try {
            open();
        } catch (const std::exception& error) {
            log << id << ": " << error.what() << '\n';
        }
        // Whether the panel is open decides, not whether open got through. A screen that threw
        // halfway but stands open is still pictured.
        if (!gui.IsPanelOpen(id)) {
            log << id << ": it did not open on " << levelKind << '\n';
            return;
        }
        ShootEntryPanel(id);
        // The panel is closed first and then the old state is forced, so that the level goes on as
        // it was before the screen came.
        gui.ClosePanelView(id);
        gui.ChangeState(state, /*force=*/true);
        player.Wait(SettleSeconds);
        TakeReports(id);
    };
    const std::string levelId = player.Get<RuntimePlayerDataService>().GetRuntimePlayerData()->currentLevelId;
    if (levelKind == "zone") {
        show(Constants::PANEL_ID_PLAYER_SHIP_RESPAWN, [&] {
            // The state is changed before its panel is opened, and show changes it back
            // afterwards.
            gui.ChangeState(Constants::GUI_STATE_ID_PLAYER_SHIP_RESPAWN);
            gui.OpenPanelView<PlayerShipRespawnViewPresenter>(Constants::PANEL_ID_PLAYER_SHIP_RESPAWN)->Setup();
        });
    } else if (levelKind == "battle") {
        show(Constants::PANEL_SKIRMISH_WIN_PANEL, [&] {
            const auto screen = gui.OpenPanelView<SkirmishWinViewPresenter>(Constants::PANEL_SKIRMISH_WIN_PANEL);
            // The same skirmish as the one EnterBattle enters, so that the results belong to the
            // battle on the screen.
            screen->SetupSkirmish(data.GetSkirmish(Skirmish));
            // The banner and each reward come one tap at a time, as a player hurries them, up to the summary.
            const Vector2 middle{Screen::Width() / 2.0f, Screen::Height() / 2.0f};
            // Each round waits and then taps, and the loop stops as soon as the summary stands. If
            // twelve taps do not bring it, the screen is pictured as far as it got.
            for (int tap = 0; tap < 12 && screen->State() != WinAnimationState::Summary; ++tap) {
                player.Wait(SettleSeconds);
                player.Tap(middle);
            }
        });
    } else if (levelKind == "fort_arena") {
        show(Constants::PANEL_FORT_ARENA_WIN,
             [&] { gui.OpenPanelView<FortArenaWinViewPresenter>(Constants::PANEL_FORT_ARENA_WIN)->SetData(levelId); });
    } else if (levelKind == "pvp") {
        show(Constants::PANEL_PVP_WIN_PANEL, [&] {
            const Ref<PvpLeagueData> league = data.GetLeagueDataForLowestTrophyCount();
            gui.OpenPanelView<PvpWinViewPresenter>(Constants::PANEL_PVP_WIN_PANEL)->Setup(league, 2, 22);
        });
    }
}

// Brings the player to the level by the way its entry names. False means that the player may be
// anywhere between home and the level, so the caller has to go home.
bool Gallery::Reach(const LevelKindMap& level) {
    // The deck's level is read from the player's data, as it goes with the ship the player has
    // now; the levelId of the entry is not used for the journey.
    if (level.way == Way::ShipDeck) {
        return Travel(player.Get<RuntimePlayerDataService>().GetRuntimePlayerData()->currentShipLevelId);
    }
    if (level.way == Way::Travel) {
        return Travel(level.levelId);
    }
    // A duel and an invasion are sought from home; the other battles are met at sea.
    const bool fromHome = level.way == Way::Duel || level.way == Way::Invasion;
    // The way to the open sea is tried first, and if it fails there is no battle to enter.
    if (!fromHome && !Travel(OpenSea)) {
        return false;
    }
    try {
        // EnterBattle sets off and does not wait for the arrival. The wait below watches the
        // player's data until the current level is the one asked for.
        EnterBattle(level.way);
        player.WaitUntil(level.levelId, [&] {
            return player.Get<RuntimePlayerDataService>().GetRuntimePlayerData()->currentLevelId == level.levelId;
        });
        // The foes sail in and fade up after the ship.
        player.Wait(2 * ArrivalSeconds);
        // In a duel the ship is left where it starts; in the other battles the foes may be too far
        // off to be in the picture.
        if (level.way != Way::Duel) {
            SailIntoTheFight();
        }
    } catch (const std::exception& error) {
        log << level.kind << ": " << error.what() << '\n';
        return false;
    }
    return true;
}

// Steers towards the nearest foe by dragging from the middle of the screen, one short stroke a
// leg. It stops when a foe is near, when there is none or when the ship is gone, and after twelve
// legs at the latest.
void Gallery::SailIntoTheFight() {
    constexpr float InSight = 9;
    constexpr float Push = 300;
    for (int leg = 0; leg < 12; ++leg) {
        const Ref<GameEntity> ship = player.Get<SceneSystem>().GetPlayerShip();
        if (!ship) {
            return;
        }
        // Holds the way from the ship to the foe, not the foe itself. It is worked out anew on
        // each leg, as both sides move.
        std::optional<Vector3> nearest;
        for (const auto& foe :
             Contexts::sharedInstance().game.GetEntities(GameMatcher::AllOf(GameMatcher::AIFighter))) {
            const Vector3 away = foe->position() - ship->position();
            if (!nearest || away.Magnitude() < nearest->Magnitude()) {
                nearest = away;
            }
        }
        // The order matters: an empty value must be ruled out before it is read. What passes is at
        // least 9 away, which also keeps the division below from a length of zero.
        if (!nearest || nearest->Magnitude() < InSight) {
            return;
        }
        const float length = nearest->Magnitude();
        const Vector2 middle{Screen::Width() / 2.0f, Screen::Height() / 2.0f};
        // The ground's x and z become the screen's x and y, with a fixed stroke of 300. A foe 30
        // off in x and 40 in z, at the same height, is 50 away, so the finger goes 180 across and
        // 240 up or down the y axis from the middle.
        const Vector2 towards{middle.x + Push * nearest->x / length, middle.y + Push * nearest->z / length};
        player.Drag(middle, towards, 0.5);
    }
}

// Brings the ship close to one thing adrift, by the same steering as in a fight but with a nearer
// goal and up to 40 legs.
void Gallery::SailAlongside(const Ref<GameEntity>& adrift) {
    constexpr float Alongside = 6.0f;
    for (int leg = 0; leg < 40; ++leg) {
        const Ref<GameEntity> ship = player.Get<SceneSystem>().GetPlayerShip();
        // The thing may be taken aboard on the way, and then there is nothing left to steer for.
        // The caller checks for this again.
        if (!ship || !adrift->isEnabled()) {
            return;
        }
        const Vector3 away = adrift->position() - ship->position();
        // Only the distance over the water counts, so a thing that floats higher or lower than the
        // ship does not seem farther off.
        const float length = Vector2(away.x, away.z).Magnitude();
        // The return at less than 6 ends the approach and also keeps length from being zero in the
        // division below.
        if (length < Alongside) {
            return;
        }
        const float push = std::min(300.0f, 60 * length);
        const Vector2 middle{Screen::Width() / 2.0f, Screen::Height() / 2.0f};
        const Vector2 towards{middle.x + push * away.x / length, middle.y + push * away.z / length};
        // A long stroke while it is far, a short one to come alongside.
        player.Drag(middle, towards, length > 12 ? 1.0 : 0.2);
    }
}

// Opens the enter screen of a battle, pictures it on most ways and then sets off. Waits that fail
// throw out of here, and Reach turns that into false.
void Gallery::EnterBattle(Way way) {
    ClearPraise();
    auto& gui = player.Get<GUIService>();
    auto& data = player.Get<DataProviderSystem>();
    switch (way) {
        case Way::Skirmish: {
            const auto screen = gui.OpenPanelView<SkirmishEnterViewPresenter>(Constants::PANEL_SKIRMISH_ENTER_PANEL);
            screen->SkirmishSetup(data.GetSkirmish(Skirmish), 0);
            ShootEntryPanel(Constants::PANEL_SKIRMISH_ENTER_PANEL);
            // Setting off comes after the picture, since it leaves the screen that is to be shown.
            screen->OnAttack();
            break;
        }
        case Way::Stronghold: {
            auto& played = player.Get<RuntimePlayerDataService>().GetRuntimePlayerData()->playedStrongholdDifficulties;
            // An entry is added only when there is none, so a record of difficulties already
            // played is kept. It is in place before the screen is given its data.
            played.try_emplace(Stronghold);
            const auto screen =
                gui.OpenPanelView<StrongholdBattleEnterViewPresenter>(Constants::PANEL_ID_STRONGHOLD_ENTER);
            screen->SetData(Stronghold, 0, false, Time::LocalNow(), StrongholdArrivalMethod::ZoneMap);
            ShootEntryPanel(Constants::PANEL_ID_STRONGHOLD_ENTER);
            screen->OnEnterClicked();
            break;
        }
        case Way::FortArena: {
            const auto screen = gui.OpenPanelView<FortArenaEnterViewPresenter>(Constants::PANEL_FORT_ARENA_ENTER);
            screen->SetData(FortArenaIsland);
            ShootEntryPanel(Constants::PANEL_FORT_ARENA_ENTER);
            screen->OnEnter();
            break;
        }
        case Way::Duel: {
            // The level is raised to what duels ask for and is not lowered: with an unlock at 8, a
            // level of 3 becomes 8 and a level of 12 stays 12.
            player.Get<RuntimeProgressionDataService>().GetRuntimeProgressionData()->pirateLevel =
                std::max(player.Get<RuntimeProgressionDataService>().GetRuntimeProgressionData()->pirateLevel,
                         data.GetGameConfig()->pvpPirateLevelUnlock);
            auto& pvp = player.Get<PvpService>();
            // The rivals are fetched and waited for before the duel panel is opened, so that a
            // quick battle has someone to offer.
            pvp.FetchOpponents({});
            player.WaitUntil("the rivals", [&] { return !pvp.GetMatchmakingOpponents().empty(); });
            player.Tap("open_pvp_panel");
            player.WaitFor("pvp_panel/quickBattleButton");
            // The button can be there while the loading cloud still covers the panel. The tap
            // waits for both, and the same holds for the enter panel below.
            player.WaitUntilGone(Constants::PANEL_ID_LOADING_CLOUD);
            player.Tap("pvp_panel/quickBattleButton");
            player.WaitFor("pvp_enter_panel/battleButton");
            player.WaitUntilGone(Constants::PANEL_ID_LOADING_CLOUD);
            // Taken before ShowTheRival, which opens another panel over this one.
            ShootEntryPanel("pvp_enter_panel");
            ShowTheRival();
            player.Tap("battleButton");
            break;
        }
        case Way::Invasion: {
            SailWithAFleet();
            const auto screen =
                gui.OpenPanelView<FleetInvasionEnterViewPresenter>(Constants::PANEL_ID_FLEET_INVASION_ENTER);
            screen->Setup();
            player.WaitFor("fleet_invasion_enter_panel/battleButton", 10);
            player.Tap("fleet_invasion_enter_panel/battleButton");
            // The tap alone does not tell whether the invasion began. ReturnHome asks the same
            // IsRunning to know whether there is one to give up.
            player.WaitUntil(
                "the invasion", [&] { return player.Get<FleetInvasionBattleService>().IsRunning(); }, 20);
            break;
        }
        // Reach handles these two without a battle, so there is nothing to enter.
        case Way::Travel:
        case Way::ShipDeck:
            break;
    }
}

// Takes the rival's info panel on the way into a duel, the one moment on the tour when its button
// is at hand. If the panel does not open, that is logged and the duel goes on.
void Gallery::ShowTheRival() {
    const char* id = Constants::PANEL_PVP_PLAYER_INFO_PANEL;
    if (visitor || !Wanted({PanelKind, id}) || shownPanels.contains(id)) {
        return;
    }
    player.Tap("pvp_enter_panel/opponentInfoButton");
    try {
        player.WaitUntil(
            id, [&] { return player.Get<GUIService>().IsPanelOpen(id); }, 10);
    } catch (const std::exception& error) {
        log << id << ": " << error.what() << '\n';
        return;
    }
    ShootEntryPanel(id);
    // Only this panel is closed, not all of them, because the enter panel beneath must stay for
    // the tap on its battle button.
    player.Get<GUIService>().ClosePanelView(id);
    player.Wait(SettleSeconds);
}

// Shows two HUDs that an ordinary visit may not meet: one that is looked for after hours away, and
// one that needs a grown ship with a damaged hull. It does nothing when neither is wanted.
void Gallery::ShowTheLateGame() {
    if (!Wanted({HudKind, ShipmentHud}) && !Wanted({HudKind, MendingHud})) {
        return;
    }
    auto& gui = player.Get<GUIService>();
    gui.CloseAllNonStatePanels();
    if (!shownHuds.contains(ShipmentHud) && Wanted({HudKind, ShipmentHud})) {
        // The player is sent away before the camp is visited, so that the camp is entered with
        // that time already gone by.
        player.Away(TimeSpan::FromHours(HoursAway));
        player.Wait(ArrivalSeconds);
        // Coming back may bring up panels of its own. They are closed and their reports dropped
        // before the journey to the camp.
        gui.CloseAllNonStatePanels();
        TakeReports("coming back");
        if (Travel(Constants::CAMP_LEVEL_ID)) {
            ShowHudsOnLevel(CampKind);
        }
        ReturnHome();
    }
    // Asked anew and apart from the first half, so either HUD can be taken without the other.
    if (!shownHuds.contains(MendingHud) && Wanted({HudKind, MendingHud})) {
        // The ship has to be grown before the hull is set: the hit points are a share of the
        // boosted maximum, and growing her later would change that maximum.
        GrowTheShip(LastShipLevel);
        MakeBerthsForTheCrew();
        auto& ships = player.Get<RuntimeShipDataService>();
        ships.GetRuntimeShipData()->CurrentHp = HullAfterAFight * ships.GetShipMaxBoostedHp();
        // The ship is moored anew with her hull as the fight left it.
        Travel(Levels[0].levelId);
        ShowHudsOnLevel(Levels[0].kind);
    }
    TakeReports("the late game");
}

// Does nothing when the player is at home and no invasion runs, so it can be called after any
// visit, failed or not.
void Gallery::ReturnHome() {
    // A running invasion is given up as a player gives it up, so that its results show over it rather than
    // over whatever comes next.
    if (auto& invasion = player.Get<FleetInvasionBattleService>(); invasion.IsRunning()) {
        invasion.SurrenderFleetInvasion();
        try {
            // Should the results not come, that is only logged, and the way home is taken all the
            // same.
            player.WaitUntil(
                Constants::PANEL_ID_FLEET_INVASION_RESULTS,
                [&] { return player.Get<GUIService>().IsPanelOpen(Constants::PANEL_ID_FLEET_INVASION_RESULTS); }, 10);
        } catch (const std::exception& error) {
            log << "giving up the invasion: " << error.what() << '\n';
        }
        player.Get<GUIService>().CloseAllNonStatePanels();
    }
    if (player.Get<RuntimePlayerDataService>().GetRuntimePlayerData()->currentLevelId != Levels[0].levelId) {
        Travel(Levels[0].levelId);
        TakeReports("returning home");
    }
}

// Takes one picture for each HUD that objects on this level show by themselves, then goes on to
// those that need a tap. It can be run again on the same level, as HUDs already shown are passed
// over.
void Gallery::ShowHudsOnLevel(std::string_view levelKind) {
    auto& huds = player.Get<HUD_Service>();
    const auto list = Contexts::sharedInstance().game.GetEntities(GameMatcher::View);
    // A copy is needed because sailing about and taking things aboard changes the entities while
    // the loop runs.
    const std::vector<Ref<GameEntity>> entities(list.begin(), list.end());
    for (const Ref<GameEntity>& entity : entities) {
        if (!entity->isEnabled() || !entity->hasView()) {
            continue;
        }
        const std::string hud = huds.GetHUDID(entity);
        const GalleryEntry entry{HudKind, hud};
        // The stall's card says nothing while its mat is empty; it is taken with a log laid there.
        if (hud.empty() || shownHuds.contains(hud) || !Wanted(entry) || hud == StallHud) {
            continue;
        }
        // Things adrift are approached by ship first. LookAt may have turned the camera to another
        // object before this, so it is given back to the ship before steering.
        if (hud == TapAdrift) {
            // The ship is steered from the middle of the screen, which must be the sea around her.
            FollowTheShipAgain();
            player.Wait(SettleSeconds);
            SailAlongside(entity);
        }
        // The ship may have sailed over it and taken it aboard.
        if (!entity->isEnabled()) {
            continue;
        }
        LookAt(entity);
        player.Wait(SettleSeconds);
        // Asked again because the pause gives the object time to vanish.
        if (!entity->isEnabled()) {
            continue;
        }
        // The HUD may have gone while the camera was on its way. It is not marked then, so another
        // object with the same HUD still gets its chance.
        if (!huds.HasHUD(entity)) {
            continue;
        }
        // Marked before the reports are read, so a HUD that reports trouble is missed once and not
        // again for each further object that has it.
        shownHuds.insert(hud);
        if (const std::string reports = TakeReports(hud); !reports.empty()) {
            Miss(entry, fmt::format("on {}: {}", levelKind, reports));
            continue;
        }
        Shoot(entry);
        if (const std::string reports = TakeReports(hud); !reports.empty()) {
            Fault(entry, reports);
        }
    }
    FollowTheShipAgain();
    ShowSelectedHudsOnLevel(levelKind);
}

// Shows the HUD that an object puts up while something it has ordered is held near it. The thing
// is carried halfway, held for the picture and put back.
void Gallery::ShowTheDrop() {
    const Ref<GameEntity> ship = player.Get<SceneSystem>().GetPlayerShip();
    // With the ship afloat there is no grid underfoot to carry things over, and a drag would steer
    // her.
    if (ship && ship->IsAfloat()) {
        return;
    }
    auto& huds = player.Get<HUD_Service>();
    auto& orders = player.Get<OrderListSystem>();
    constexpr Matcher Orders = GameMatcher::AllOf(GameMatcher::OrderList, GameMatcher::ObjectHUD);
    const auto wanting = Contexts::sharedInstance().game.GetEntities(Orders);
    const std::vector<Ref<GameEntity>> takers(wanting.begin(), wanting.end());
    const auto carried = Contexts::sharedInstance().game.GetEntities(GameMatcher::Grid);
    const std::vector<Ref<GameEntity>> goods(carried.begin(), carried.end());
    for (const Ref<GameEntity>& taker : takers) {
        if (!taker->isEnabled() || !taker->hasView() || !taker->objectHUD().HudsData) {
            continue;
        }
        const std::string hud = taker->objectHUD().HudsData->orderListDropHUD;
        const GalleryEntry entry{HudKind, hud};
        const OrderListComponent& list = taker->orderList();
        // Only a list that is open for orders and has its data can ask for anything, and the data
        // is read by the search below.
        if (hud.empty() || shownHuds.contains(hud) || !Wanted(entry) || list.currentState != OrderListState::Order ||
            !list.data) {
            continue;
        }
        const auto wanted = std::find_if(goods.begin(), goods.end(), [&](const Ref<GameEntity>& good) {
            if (good == taker || !good->isEnabled() || !good->hasView() || !good->hasObjectData()) {
                return false;
            }
            // An order may name the exact object or its type. Each name must be both asked for and
            // have room: if the order for the object is full, the good still counts when its type
            // is ordered and has room.
            const bool asked = (list.HasOrder(good->objectId()) && list.CanAddOrder(good->objectId())) ||
                               (list.HasOrder(good->typeId()) && list.CanAddOrder(good->typeId()));
            return asked && orders.IsOpenTo(*list.data, *good);
        });
        // No fitting good for this taker, so the next one is tried.
        if (wanted == goods.end()) {
            continue;
        }
        const Ref<GameEntity> good = *wanted;
        // Both in the picture: the thing in the finger and what waits for it.
        player.Get<CameraService>().SetPosition(((good->position() + taker->position()) * 0.5f).WithY(0));
        player.Wait(SettleSeconds);
        ClearPraise();
        try {
            const Vector3 start = PointOn(player, good);
            player.TouchDown(start);
            // A small step first turns the touch into a drag, and then the thing is moved halfway.
            // From x 2, z 2 towards a taker at x 6, z 10 it stops at x 4, z 6, short of being
            // handed over.
            player.MoveTo(start + Vector3::Up);
            player.MoveTo((start + taker->position()) * 0.5f);
            player.WaitUntil(
                hud, [&] { return huds.GetHUDID(taker) == hud; }, 3);
            player.Wait(SettleSeconds);
            shownHuds.insert(hud);
            Shoot(entry);
            if (const std::string faults = TakeReports(hud); !faults.empty()) {
                Fault(entry, faults);
            }
            // Put back where it lay.
            player.MoveTo(start);
            player.Release();
        } catch (const std::exception& error) {
            log << hud << ": " << error.what() << '\n';
            // The finger may still be down when a wait fails. Letting go here keeps the next step
            // from starting with a touch in progress.
            player.Release();
        }
        player.Wait(SettleSeconds);
        // One attempt is made per visit, whether it worked or not. Other drop HUDs wait for
        // another level.
        return;
    }
}

// Taps objects to bring up the cards they show when selected. It works from a queue and not a
// fixed list, because a tap can make new objects with cards of their own.
void Gallery::ShowSelectedHudsOnLevel(std::string_view levelKind) {
    const Ref<GameEntity> ship = player.Get<SceneSystem>().GetPlayerShip();
    // At sea a touch steers the ship, so no cards are sought there.
    if (ship && ship->IsAfloat()) {
        return;
    }
    auto& gui = player.Get<GUIService>();
    const auto carriers = [] {
        const auto list = Contexts::sharedInstance().game.GetEntities(GameMatcher::ObjectHUD);
        return std::vector<Ref<GameEntity>>(list.begin(), list.end());
    };
    const std::vector<Ref<GameEntity>> first = carriers();
    std::deque<Ref<GameEntity>> waiting(first.begin(), first.end());
    // Remembers each object that has been queued, so that the search after each tap finds only
    // what is new.
    std::unordered_set<Ref<GameEntity>> met(first.begin(), first.end());
    // A few objects of a kind are tried: a pirate aboard does not answer a tap as one for hire does, but after a few
    // that did not answer, the rest will not either.
    constexpr int Tries = 3;
    // Counts by HUD and not by object, so objects of different kinds that share a card also share
    // its tries.
    std::map<std::string, int> tried;
    while (!waiting.empty()) {
        const Ref<GameEntity> entity = waiting.front();
        waiting.pop_front();
        if (!entity->isEnabled() || !entity->hasView() || !entity->objectHUD().HudsData) {
            continue;
        }
        const SceneObjectHUDData& data = *entity->objectHUD().HudsData;
        const std::string hud = data.selectedHUD;
        const GalleryEntry entry{HudKind, hud};
        // A card that equals the idle HUD is left to the pass before this one. The count stands
        // last, so only objects that passed the other tests use up a try: the third is still
        // tapped and the fourth is skipped.
        if (hud.empty() || hud == data.idleHUD || shownHuds.contains(hud) || !Wanted(entry) || ++tried[hud] > Tries) {
            continue;
        }
        // Read before the tap, which may lead to another screen state; PutTheCardAway returns to
        // this one.
        const std::string state = gui.CurrentStateId();
        LookAt(entity);
        player.Wait(SettleSeconds);
        ClearPraise();
        const bool shown = TapForTheCard(entity, hud);
        // What a tap brought, such as the sprout of a planted seed, comes next while it is new: a sprout soon grows.
        for (const Ref<GameEntity>& made : carriers()) {
            // insert tells whether the object was unknown until now, so objects already queued or
            // done are not put in twice.
            if (met.insert(made).second) {
                waiting.push_front(made);
            }
        }
        if (!shown) {
            // Also done after a failed tap, since it may have opened some other screen over the
            // level.
            PutTheCardAway(state);
            continue;
        }
        player.Wait(SettleSeconds);
        shownHuds.insert(hud);
        if (const std::string reports = TakeReports(hud); !reports.empty()) {
            Miss(entry, fmt::format("on {}: {}", levelKind, reports));
        } else {
            Shoot(entry);
            if (const std::string faults = TakeReports(hud); !faults.empty()) {
                Fault(entry, faults);
            }
        }
        PutTheCardAway(state);
    }
}

// Taps an object until its card stands and tells whether it did. When the object can be seen to
// have no lasting card, the reason is kept in unshown.
bool Gallery::TapForTheCard(const Ref<GameEntity>& entity, const std::string& hud) {
    auto& huds = player.Get<HUD_Service>();
    auto& gui = player.Get<GUIService>();
    const std::string state = gui.CurrentStateId();
    // Read before the first tap, because the object may be used up by it and the messages still
    // need its name.
    const std::string objectId = entity->objectId();
    // A store opens its card only once it is empty, and each tap before that takes a charge out.
    const int taps = entity->hasObjectContainer() ? entity->objectContainer().currentAmount + 1 : 1;
    // A store with 3 left gets 4 taps: three that empty it and one for the card. The early taps
    // wait only briefly, as no card is expected from them, and the last one gets the full wait.
    for (int tap = 1; tap <= taps; ++tap) {
        try {
            player.Tap(PointOn(player, entity, /*forTap=*/true));
            player.WaitUntil(
                hud, [&] { return entity->isEnabled() && huds.GetHUDID(entity) == hud; }, tap < taps ? 1 : 3);
            return true;
        } catch (const std::exception& error) {
            // try_emplace keeps the first reason found for a HUD, so later tries on other objects
            // do not replace it.
            if (!entity->isEnabled()) {
                unshown.try_emplace(hud,
                                    fmt::format("a tap on {} uses it up at once, before its card can stand", objectId));
            } else if (gui.CurrentStateId() != state) {
                unshown.try_emplace(
                    hud,
                    fmt::format("a tap on {} goes on at once to the screen state {}, whose panels are taken as panels",
                                objectId, gui.CurrentStateId()));
            }
            // A timeout on an early tap is the normal course while a store empties, and the loop
            // goes on. It is a failure after the last tap, or once the object is gone or the
            // screen has changed.
            if (tap == taps || !entity->isEnabled() || gui.CurrentStateId() != state) {
                log << hud << ": " << error.what() << '\n';
                return false;
            }
        }
    }
    // Reached only if the loop made no tap at all, since the last tap returns one way or the
    // other.
    return false;
}

// Brings the level back to the state it had before a tap, whether or not a card came of it.
void Gallery::PutTheCardAway(const std::string& state) {
    auto& gui = player.Get<GUIService>();
    // A tap may have opened a screen of the object's own.
    gui.CloseAllNonStatePanels();
    // Forced, because the state may already be the one asked for while its HUD still shows what
    // the tap brought.
    gui.ChangeState(state, /*force=*/true);
    player.Get<ObjectSelectorHUDSystem>().ResetHUDForAllEntities(/*includeTouched=*/true);
    player.Wait(SettleSeconds);
}

// Brings an object into the picture. Ashore the camera is simply moved; at sea it first has to be
// taken from the ship, and it stays so until FollowTheShipAgain is called.
void Gallery::LookAt(const Ref<GameEntity>& entity) {
    auto& camera = player.Get<CameraService>();
    const Ref<GameEntity> ship = player.Get<SceneSystem>().GetPlayerShip();
    if (!ship || !ship->IsAfloat()) {
        camera.SetPosition(entity->position().WithY(0));
        return;
    }
    const Ref<GameConfig> config = player.Get<DataProviderSystem>().GetGameConfig();
    const Vector3 target = entity->position() + config->cartCameraPosOffset;
    // With the ship's camera left on, it would pull the view back to her. The boundary is moved
    // before the camera, so that the target lies within it when the camera is set there.
    player.Get<ShipCameraSystem>().disable = true;
    camera.SetBoundary(target, config->cameraBoundaryRadius);
    camera.SetPosition(target);
}

// Does nothing unless LookAt has turned the ship's camera off, so it can be called ashore or twice
// in a row.
void Gallery::FollowTheShipAgain() {
    auto& ships = player.Get<ShipCameraSystem>();
    if (ships.disable) {
        ships.disable = false;
        ships.RepositionCameraToPlayerShip();
    }
}

}  // namespace brinehold::gallery
