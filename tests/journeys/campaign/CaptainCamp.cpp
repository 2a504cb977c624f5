#include <optional>
#include <set>

#include "data/records/equipment/EquipmentData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "entities/components/AllComponents.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/SceneSystem.h"
#include "island/mail/MailBoxSystem.h"
#include "journeys/campaign/Captain.h"
#include "platform/core/Strings.h"
#include "support/platform/driver/DriverError.h"

namespace brinehold {

namespace {

bool IsDeadLand(const Ref<GameEntity>& object) {
    return object && object->objectId().starts_with("dead_land_object_");
}

bool IsBloomBomb(const Ref<GameEntity>& object) {
    return object && object->objectId().starts_with("land_healer_") && object->isDraggable();
}

}  // namespace

void Captain::LearnTheCampSkills() {
    skills[TaskType::OpenIslandCloudPatch] = [this](const TaskData& task, const RuntimeTaskData&) {
        const auto banner = OnGrid(task.target + "_UI");
        if (banner.empty()) {
            return GoHome();
        }
        // The banner of the fog asked for, and not another that has also come unlocked. It is drawn on the fog's edge,
        // which is where the eye finds it.
        const Handle<HUD_Object> hud = Get<HUD_Service>().GetHUD(banner.front());
        if (!hud) {
            return false;
        }
        LookAt(hud->Pivot());
        // A workshop's card left open nearby may stand over the banner's button; it is put away first.
        ClearingAnyCard([&] { player.Tap(hud->GetNode().Find("Container/confirmButton/unlocked")); });
        player.Wait(1);
        return true;
    };
    skills[TaskType::HealLand] = [this](const TaskData&, const RuntimeTaskData&) {
        Ref<GameEntity> bomb;
        Ref<GameEntity> rot;
        for (const Ref<GameEntity>& cell : Grid().GetAllOccupiedCells()) {
            const Ref<GameEntity> object = cell->cell().occupant;
            if (!bomb && IsBloomBomb(object)) {
                bomb = object;
            }
            if (!rot && IsDeadLand(object)) {
                rot = object;
            }
        }
        if (!bomb || !rot) {
            return FetchTheMail();
        }
        Drag(bomb, rot);
        player.Wait(1);
        return true;
    };
    skills[TaskType::OpenContextUIObject] = [this](const TaskData& task, const RuntimeTaskData&) {
        const auto found = OnGrid(task.target);
        if (found.empty()) {
            return false;
        }
        LookAt(found.front());
        Tap(found.front());
        player.Wait(1);
        return true;
    };
    skills[TaskType::SellType] = [this](const TaskData& task, const RuntimeTaskData&) {
        const auto stalls = OnGrid("shop_0");
        const auto mats = Grid().GetAllCellsWithTypeId("shop");
        if (stalls.empty() || mats.empty()) {
            return false;
        }
        const Ref<GameEntity> mat = mats.front();
        // The stall pays only for what has a price, as its card says; whatever else lies on the mat is refused
        // ("Tobias won't buy this") and is taken off again, to make way for something that sells.
        const auto sells = [&](const Ref<GameEntity>& object) {
            const Ref<GridObjectData> data = Tables().GetGridObjectData(object->objectId());
            return data && data->softCurrencyPrice > 0;
        };
        if (const Ref<GameEntity> refused = mat->cell().occupant; refused && !sells(refused)) {
            const Ref<GameEntity> aside = Grid().GetFreeCell({"grid"});
            if (!aside) {
                return false;
            }
            Drag(refused, aside);
            player.Wait(0.6);
            return true;
        }
        if (!mat->cell().occupant) {
            // Trinkets are made for selling; anything else of the asked type will do, and with no type asked, what
            // the chapters need least.
            const Needs needs = WhatTheChaptersNeed();
            const auto spare = [&](const Ref<GameEntity>& object) -> std::optional<int> {
                if (object->typeId() == "treasury") {
                    return -1;
                }
                const std::optional<int> rank = needs.RoomRank(object->objectId(), object->typeId());
                return rank ? std::optional<int>(2 - *rank) : std::nullopt;
            };
            Ref<GameEntity> ware;
            for (const Ref<GameEntity>& cell : Grid().GetAllOccupiedCells()) {
                const Ref<GameEntity> object = cell->cell().occupant;
                if (!object || !object->isDraggable() || object->isShip() || IsBloomBomb(object) || !sells(object)) {
                    continue;
                }
                // The last trinket on the grid goes; failing one, the first of what is needed least.
                if (task.target.empty()
                        ? spare(object) && (!ware || *spare(object) == -1 || *spare(object) < *spare(ware))
                        : object->typeId() == task.target) {
                    ware = object;
                }
            }
            if (!ware) {
                return FetchTheMail();
            }
            Drag(ware, mat);
            player.Wait(0.6);
        }
        // Goods laid on the mat open the stall's offer by themselves; a tap on the stall opens it otherwise.
        if (!player.Sees("shop_hud/interactableButton")) {
            LookAt(stalls.front());
            Tap(stalls.front());
            player.Wait(0.6);
        }
        if (!player.Sees("shop_hud/interactableButton")) {
            return true;
        }
        player.Tap("shop_hud/interactableButton");
        player.Wait(1);
        return true;
    };
    skills[TaskType::CompleteOrderObject] = [this](const TaskData& task, const RuntimeTaskData&) {
        const auto found = OnGrid(task.target);
        if (found.empty()) {
            return GoHome();
        }
        // The chapters pay in goods, which wait in the mailbox.
        return FetchTheMail() || WorkTheWorkshop(found.front());
    };
}

bool Captain::WorkTheWorkshop(const Ref<GameEntity>& workshop) {
    // A workshop's card pulls in what it needs from the grid, and gives out what it made.
    LookAt(workshop);
    // A fog banner stands over the wheelwright, so its badge above is the way in; another card may cover it. A tap on
    // the badge opens its workshop, but a workshop in the open is tapped itself.
    try {
        Tap(workshop);
    } catch (const DriverError& error) {
        // A pan that went astray leaves it off the screen; the next move looks for it again.
        if (Strings::Contains(error.what(), "is not shown")) {
            return true;
        }
        if (!Strings::Contains(error.what(), "is covered by")) {
            throw;
        }
        // The badge that it shows, of whichever state.
        const Handle<HUD_Object> hud = Get<HUD_Service>().GetHUD(workshop);
        Handle<Node> badge;
        for (const char* state : {"IdleObjectContainer", "OrderObjectContainer", "CompletedObjectContainer",
                                  "UnderCompletionObjectContainer"}) {
            const Handle<Node> shown = hud ? hud->GetNode().FindDescendant(state) : nullptr;
            if (!badge && shown && shown->ActiveInHierarchy()) {
                badge = shown;
            }
        }
        if (!badge) {
            return false;
        }
        try {
            ClearingAnyCard([&] { player.Tap(badge); });
        } catch (const DriverError& covered) {
            // A sign of the port that stands over the badge too leaves the workshop for a later move.
            if (!Strings::Contains(covered.what(), "is covered by")) {
                throw;
            }
            return false;
        }
    }
    player.Wait(0.6);
    // The card pulls in what the grid holds, takes the fee, and hands over what is finished.
    for (const char* button : {"converter_hud/collect", "converter_hud/complete", "tribal_wonder_hud/collect",
                               "tribal_wonder_hud/complete"}) {
        if (player.Sees(button)) {
            player.Tap(button);
            player.Wait(0.6);
            return true;
        }
    }
    player.Wait(2);
    if (FeedOrderOf(workshop)) {
        return true;
    }
    // Everything is in: the fee starts the work.
    if (player.Sees("tribal_wonder_hud/payButton")) {
        player.Tap("tribal_wonder_hud/payButton");
        player.Wait(1);
        return true;
    }
    return false;
}

void Captain::LearnTheShopSkills() {
    skills[TaskType::BuyFromStoreObject] = [this](const TaskData&, const RuntimeTaskData&) {
        if (IsAtSea()) {
            return false;
        }
        if (!player.Sees("item_shop_content")) {
            CloseAnyPanel();
            if (!player.Sees("level_hud/item_shop")) {
                return false;
            }
            player.Tap("level_hud/item_shop");
            player.WaitFor("item_shop_content");
            player.Wait(1);
        }
        // The chests for gold lie behind the second tab, the wooden one first. While the task asks for a chest the
        // stall opens on them, and the tab shown takes no tap.
        if (player.Sees("item_shop_tabs_content/item_shop_tab_header[1]/button")) {
            player.Tap("item_shop_tabs_content/item_shop_tab_header[1]/button");
            player.Wait(1);
        }
        player.Tap("item_shop_content/item_shop_tab[0]/buyButton");
        player.Wait(1);
        return true;
    };
}

void Captain::LearnTheYardSkills() {
    skills[TaskType::CollectFromGridType] = [this](const TaskData& task, const RuntimeTaskData&) {
        if (task.target != "salvage_type_0") {
            return false;
        }
        const auto yards = OnGrid("salvage_building");
        const auto mats = Grid().GetAllCellsWithTypeId("salvage");
        if (yards.empty() || mats.empty()) {
            return GoHome();
        }
        if (!mats.front()->cell().occupant) {
            // The yard's pay comes in a crate from the mail: both guns are let out before either is seen to.
            if (TapASource("weapon")) {
                return true;
            }
            // Of the guns that lie loose, one of a kind that no gun aboard is goes on a free ring, and one of a kind
            // that the deck carries already is the one to break up: the raids ahead want two guns aboard, of two
            // kinds. A mounted gun is never taken off for the mat.
            const auto kindOf = [&](const Ref<GameEntity>& object) -> std::optional<EquipmentSpecialtyType> {
                const Ref<EquipmentData> data = Tables().GetEquipmentData(object->objectId());
                if (!data || data->type != EquipmentType::Weapon) {
                    return std::nullopt;
                }
                return data->specialty;
            };
            std::set<EquipmentSpecialtyType> aboard;
            Ref<GameEntity> freeRing;
            for (const Ref<GameEntity>& ring : Grid().GetAllCellsWithTypeId("extension")) {
                const Ref<GameEntity> gun = ring->cell().occupant;
                if (!gun) {
                    freeRing = freeRing ? freeRing : ring;
                } else if (const auto kind = kindOf(gun)) {
                    aboard.insert(*kind);
                }
            }
            // Armour breaks up into another kind of scrap, which the task does not count.
            Ref<GameEntity> spare;
            Ref<GameEntity> newKind;
            for (const Ref<GameEntity>& cell : Grid().GetAllOccupiedCells()) {
                const Ref<GameEntity> object = cell->cell().occupant;
                if (!object || !object->isDraggable() || object->grid().pivot->typeId() != "grid") {
                    continue;
                }
                if (const auto kind = kindOf(object)) {
                    (aboard.contains(*kind) ? spare : newKind) = object;
                }
            }
            if (newKind && freeRing) {
                Trace("  mounting " + newKind->objectId() + " beside the guns aboard");
                Drag(newKind, freeRing);
                player.Wait(0.6);
                return true;
            }
            spare = spare ? spare : newKind;
            if (!spare) {
                return FetchTheMail();
            }
            Trace("  breaking up " + spare->objectId());
            Drag(spare, mats.front());
            player.Wait(0.6);
        }
        if (!player.Sees("salvage_hud/salvageButton")) {
            LookAt(yards.front());
            Tap(yards.front());
            player.Wait(0.6);
        }
        // The yard's help may have come up over its buttons.
        if (player.Sees("salvage_information_panel")) {
            CloseAnyPanel();
        }
        for (const char* button : {"salvage_hud/salvageButton", "salvage_hud/confirmationSalvageButton"}) {
            if (player.Sees(button)) {
                player.Tap(button);
                player.Wait(1);
            }
        }
        return true;
    };
}

void Captain::LearnTheTavernSkills() {
    skills[TaskType::HireCrew] = [this](const TaskData&, const RuntimeTaskData&) {
        if (Here() != "tavern_level_2") {
            return LandOn("tavern_level_2");
        }
        const Ref<RuntimeCrewData> crew = Get<RuntimeCrewDataService>().GetRuntimeCrewData();
        // Pirates walk about the tavern rather than stand on its cells.
        for (const Ref<GameEntity>& pirate : Get<SceneSystem>().GetAllEntitiesWithType("crew")) {
            if (!pirate->hasCrewMember() || !pirate->hasView() ||
                crew->IsCrewMemberAvailable(pirate->objectId(), pirate->uniqueId())) {
                continue;
            }
            // A pirate's card carries the fee and the button.
            LookAt(pirate);
            try {
                Tap(pirate);
            } catch (const DriverError&) {
                // A pirate can stroll under a button of the HUD; the next move finds another spot.
                return true;
            }
            player.Wait(0.6);
            if (player.Sees("crew_hud/hireButton")) {
                player.Tap("crew_hud/hireButton");
                player.Wait(1);
            }
            return true;
        }
        return false;
    };
}

bool Captain::GoHome() {
    if (Here() == "camp_island_level" || IsAtSea() || !player.Sees("level_hud/camp_island")) {
        return false;
    }
    CloseAnyPanel();
    player.Tap("level_hud/camp_island");
    player.WaitUntil(
        "the port", [&] { return Here() == "camp_island_level"; }, 60);
    player.Wait(1);
    return true;
}

bool Captain::FetchTheMail() {
    const auto boxes = OnGrid("mail_building_0");
    if (boxes.empty()) {
        return false;
    }
    // The box's mark of new mail gives way while the screen's buttons stand over it, so the captain remembers it.
    if (!player.Sees("mailbox_idle_hud/notification") && !Get<MailBoxSystem>().HasUnreadMessages()) {
        return false;
    }
    LookAt(boxes.front());
    // The box's mark of new mail opens it, as the box does, and floats above the pirates at work about the port: one
    // who walks in front of the box as the finger comes down takes the tap himself, and the box stays shut.
    if (player.Sees("mailbox_idle_hud/openButton")) {
        player.Tap("mailbox_idle_hud/openButton");
    } else {
        Tap(boxes.front());
    }
    player.WaitFor("mailbox_panel");
    int collected = 0;
    // An unread letter carries a mark; its goods land beside the mailbox when collected.
    for (int letter = 0; letter < 8 && player.Sees("mailbox_panel/notificationObject"); ++letter) {
        player.Tap("mailbox_panel/notificationObject");
        player.WaitFor("mailbox_letter_panel");
        if (player.Sees("mailbox_letter_panel/collectButton")) {
            player.Tap("mailbox_letter_panel/collectButton");
            player.Wait(1);
            ++collected;
        }
        // A collected letter puts itself away.
        if (player.Sees("mailbox_letter_panel/closeButton")) {
            player.Tap("mailbox_letter_panel/closeButton");
        }
        player.WaitUntilGone("mailbox_letter_panel");
    }
    if (player.Sees("mailbox_panel/closeButton")) {
        player.Tap("mailbox_panel/closeButton");
    }
    player.WaitUntilGone("mailbox_panel");
    return collected > 0;
}

}  // namespace brinehold
