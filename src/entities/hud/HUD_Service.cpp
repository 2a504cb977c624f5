#include "entities/hud/HUD_Service.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <tuple>
#include <vector>

#include "app/base/time/GameTimeSystem.h"
#include "app/base/utils/ScreenUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/presentation/SceneObjectHUDData.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/ObjectComponents.h"
#include "entities/factory/FactoryGUI.h"
#include "entities/factory/FactoryPool.h"
#include "entities/hud/KeepClear.h"
#include "entities/views/ViewSceneComponent.h"
#include "platform/async/FrameLoop.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/render/Screen.h"
#include "platform/render/world/Camera.h"
#include "platform/render/world/ParticleSystem.h"
#include "platform/render/world/Renderer.h"
#include "platform/render/world/TrailRenderer.h"
#include "platform/scene/animation/Tweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Widgets.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/island_claimed_overlay.h"
#include "ui/panel_ids/island_discovery_overlay.h"
#include "ui/panel_ids/pirate_levelUp_dialog.h"
#include "ui/panel_ids/skirmish_win_panel.h"
#include "ui/panel_ids/stronghold_discovery_panel.h"

namespace brinehold {
namespace {

/// A HUD is wider than its pivot, so it shows while the pivot is this share of the screen beyond the edge.
constexpr float ViewportMargin = 0.2f;
/// Every HUD of a full camp may tween at once, on top of what the rest of the scene runs.
constexpr int TweenCapacity = 1250;
constexpr int SequenceCapacity = 50;
/// The moments that the whole screen celebrates: while one shows, the badges of the world stand aside so that nothing
/// but the news catches the eye.
constexpr const char* Celebrations[] = {Constants::PANEL_ID_ISLAND_CLAIMED, Constants::PANEL_ID_ISLAND_DISCOVERY,
                                        Constants::PANEL_ID_STRONGHOLD_DISCOVERY};
/// The screen HUD keeps this margin about its buttons and counters, in pixels, into which no badge of an island's
/// object, nor a plate that steps out, comes: a badge beside a button would seem to be part of it. The card of a tapped
/// object may come closer.
constexpr float ReservedMargin = 28;
/// In pixels: a HUD further than this from the point that it hangs over has been moved off its object.
constexpr float MovedOffItsObject = 0.5f;
/// A tag walking up beside one in front starts to rise over it this many of its heights away.
constexpr float TagRiseReach = 1.5f;
/// How fast a tag goes to a new place by its object: a name rising over another's, or stepping out from under a
/// button, glides there, as quickly as a finger can follow.
constexpr float TagPixelsPerSecond = 300;
/// How many times a balloon whose tail turned onto something looks for a place again: each step may turn it anew.
constexpr int TailLooks = 3;

bool HasActiveView(const GameEntity& entity) {
    return entity.hasView() && entity.viewObject() && entity.viewObject()->ActiveSelf();
}

bool GivesWay(const HUD_Object& hud) {
    const Handle<CanvasGroup> group = hud.GetNode().FindScript<CanvasGroup>();
    return group && (group->alpha <= 0 || !group->blocksRaycasts);
}

/// A HUD that gives way stays laid out, so that it is known when it comes out again, but is neither seen nor touched.
void GiveWay(HUD_Object& hud, bool givesWay) {
    Handle<CanvasGroup> group = hud.GetNode().FindScript<CanvasGroup>();
    if (!group && givesWay) {
        group = hud.GetNode().AddScript<CanvasGroup>();
    }
    if (group) {
        group->alpha = givesWay ? 0 : 1;
        group->blocksRaycasts = !givesWay;
    }
}

}  // namespace

void HUD_Service::Awake() {
    HUDParent = guiService->ContextHudLayer;
}

void HUD_Service::Initialize() {
    AwakeStateSystem::Initialize();
    Tweens::SetCapacity(TweenCapacity, SequenceCapacity);
    activeHUDs.clear();
    anchored.clear();
    framesMoves.Renew();
    Slot<FrameLoop>().On(FramePhase::Late, framesMoves, [this] { FollowTheFramesMoves(); });
}

void HUD_Service::Execute() {
    if (!cameraService->activeCamera()) {
        return;
    }
    taken = guiService->HudLayer ? Widgets::TouchStoppers(*guiService->HudLayer) : std::vector<Rect>();
    takenOver.clear();
    std::erase_if(layersOver, [](const Handle<Node>& layer) { return !layer; });
    for (const Handle<Node>& layer : layersOver) {
        std::ranges::copy(Widgets::TouchStoppers(*layer), std::back_inserter(takenOver));
    }
    std::erase_if(wordsOver, [](const Handle<Node>& words) { return !words; });
    for (const Handle<Node>& words : wordsOver) {
        if (words->ActiveInHierarchy()) {
            if (const Rect drawn = Widgets::OutlineOf(*words).drawn; !drawn.IsEmpty()) {
                takenOver.push_back(drawn);
            }
        }
    }
    celebrating = std::ranges::any_of(Celebrations, [&](const char* id) { return guiService->IsPanelOpen(id); });
    showingSpoils = guiService->IsPanelOpen(Constants::PANEL_SKIRMISH_WIN_PANEL);
    // A battle may go on under a celebration; its figures would rise over the news.
    if (WholeScreenCelebrates()) {
        guiService->FactoryGui->HideBattleFigures();
    }
    std::vector<Ref<GameEntity>> orphaned;
    for (const Ref<GameEntity>& entity : activeHUDs.Keys()) {
        if (!HasActiveView(*entity)) {
            orphaned.push_back(entity);
        } else if (const Handle<HUD_Object> hud = GetHUD(entity)) {
            Follow(entity, hud);
        }
    }
    for (const Ref<GameEntity>& entity : orphaned) {
        RemoveHUD(entity);
    }
    KeepTagsApart();
    KeepPlatesOffHulls();
    KeepClearOfEachOther();
    EaseTags();
    anchored.clear();
    const Handle<Camera> camera = cameraService->activeCamera();
    for (const auto& [entity, hud] : activeHUDs) {
        if (hud && hud->Container->ActiveSelf()) {
            anchored.push_back({hud, camera->WorldToScreenPoint(hud->Pivot()).XY()});
        }
    }
}

void HUD_Service::FollowTheFramesMoves() {
    const Handle<Camera> camera = cameraService->activeCamera();
    if (!camera) {
        return;
    }
    for (Anchored& each : anchored) {
        if (!each.hud || !each.hud->entity || !HasActiveView(*each.hud->entity)) {
            continue;
        }
        const Vector2 now = camera->WorldToScreenPoint(each.hud->Pivot()).XY();
        if (const Vector2 moved = now - each.anchor; moved != Vector2{}) {
            Node& node = each.hud->GetNode();
            node.SetPosition(node.Position() + Vector3(moved.x, moved.y, 0));
            each.anchor = now;
        }
    }
}

Rect HUD_Service::DrawnRect(const GameEntity& entity, const Camera& camera) {
    if (!entity.hasView() || !entity.viewObject()) {
        return {};
    }
    const Handle<ViewSceneComponent> view = entity.view().viewSceneComponent;
    const Node& picture = view && view->renderRoot ? *view->renderRoot : *entity.viewObject();
    const Projection projection = camera.GetProjection();
    Rect drawn;
    for (const Handle<Renderer>& renderer : picture.GetScriptsInChildren<Renderer>()) {
        // What drifts about the picture, and the shadow on the water, are no part of it.
        if (!renderer->Enabled() || HandleCast<ParticleSystem>(renderer) || HandleCast<TrailRenderer>(renderer)) {
            continue;
        }
        const Rect bounds = renderer->ScreenBounds(projection);
        if (!bounds.IsEmpty()) {
            drawn = drawn.IsEmpty() ? bounds : drawn.Union(bounds);
        }
    }
    return drawn;
}

void HUD_Service::KeepPlatesOffHulls() const {
    const Handle<Camera> camera = cameraService->activeCamera();
    struct Plate {
        HUD_Object* hud;
        Rect drawn;
        bool isPlayer;
        /// Where her own ship or fort is drawn, by which the plate stays.
        Rect hull;
    };
    std::vector<Plate> plates;
    std::vector<Rect> hulls;
    for (const auto& [entity, hud] : activeHUDs) {
        if (!hud || !hud->KeepsOffHulls() || !hud->Container->ActiveInHierarchy()) {
            continue;
        }
        const Rect hull = DrawnRect(*entity, *camera);
        plates.push_back({&*hud, Widgets::OutlineOf(*hud->Container).drawn, entity->isPlayer(), hull});
        if (!hull.IsEmpty()) {
            hulls.push_back(hull);
        }
    }
    if (plates.empty()) {
        return;
    }
    std::ranges::stable_sort(plates, {},
                             [](const Plate& each) { return std::make_tuple(!each.isPlayer, each.drawn.y); });
    std::vector<Rect> rects;
    std::vector<Rect> own;
    for (const Plate& each : plates) {
        rects.push_back(each.drawn);
        own.push_back(each.hull);
    }
    // A plate goes no further from its ship than about its own width.
    float reach = 0;
    for (const Rect& rect : rects) {
        reach = std::max(reach, 1.2f * std::max(rect.width, rect.height));
    }
    const std::vector<Vector2> shifts = KeepOffHulls(rects, hulls, reach, own);
    for (std::size_t i = 0; i < plates.size(); ++i) {
        if (shifts.at(i) != Vector2{}) {
            Node& node = plates.at(i).hud->GetNode();
            node.SetPosition(node.Position() + Vector3(shifts.at(i).x, shifts.at(i).y, 0));
        }
    }
}

std::vector<Rect> HUD_Service::BattlePlates() const {
    std::vector<Rect> plates;
    for (const auto& [entity, hud] : activeHUDs) {
        if (hud && hud->KeepsOffHulls() && hud->Container->ActiveInHierarchy() && !GivesWay(*hud)) {
            if (const Rect plate = Widgets::OutlineOf(*hud->Container).drawn; !plate.IsEmpty()) {
                plates.push_back(plate);
            }
        }
    }
    return plates;
}

std::vector<Rect> HUD_Service::CargoAdrift() const {
    std::vector<Rect> cargo;
    const Handle<Camera> camera = cameraService->activeCamera();
    if (!camera) {
        return cargo;
    }
    for (const auto& [entity, hud] : activeHUDs) {
        if (hud && hud->OverCargo()) {
            if (const Rect picture = DrawnRect(*entity, *camera); !picture.IsEmpty()) {
                cargo.push_back(picture);
            }
        }
    }
    return cargo;
}

std::vector<Rect> HUD_Service::BattleHulls() const {
    const Handle<Camera> camera = cameraService->activeCamera();
    std::vector<Rect> hulls;
    if (!camera) {
        return hulls;
    }
    for (const auto& [entity, hud] : activeHUDs) {
        if (hud && hud->KeepsOffHulls() && hud->Container->ActiveInHierarchy()) {
            if (const Rect hull = DrawnRect(*entity, *camera); !hull.IsEmpty()) {
                hulls.push_back(hull);
            }
        }
    }
    return hulls;
}

void HUD_Service::KeepTagsApart() const {
    std::vector<std::pair<Handle<HUD_Object>, Rect>> tags;
    for (const auto& [entity, hud] : activeHUDs) {
        if (hud && hud->KeepsApart() && hud->Container->ActiveInHierarchy()) {
            tags.emplace_back(hud, Widgets::OutlineOf(*hud->Container).drawn);
        }
    }
    if (tags.size() < 2) {
        return;
    }
    // The tag lowest on the screen belongs to the one nearest the eye, whose own tag stays over them. Where they
    // stood over each other last frame, the one drawn higher stays over: two who walk past each other would otherwise
    // swap their tags at every step.
    const auto drawnBefore = [&](const auto& tag) {
        const auto last = std::ranges::find_if(tagShifts, [&](const TagShift& each) { return each.hud == tag.first; });
        return tag.second.y + (last != tagShifts.end() && last->owner == tag.first->entity ? last->shift.y : 0.0f);
    };
    std::ranges::stable_sort(tags, {}, drawnBefore);
    std::vector<Rect> rects;
    for (const auto& [hud, rect] : tags) {
        rects.push_back(rect);
    }
    float height = 0;
    for (const Rect& rect : rects) {
        height = std::max(height, rect.height);
    }
    const std::vector<float> lifts = KeepApart(rects, TagRiseReach * height);
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (lifts.at(i) <= 0) {
            continue;
        }
        HUD_Object& hud = *tags.at(i).first;
        hud.GetNode().SetPosition(hud.GetNode().Position() + Vector3(0, lifts.at(i), 0));
    }
}

void HUD_Service::EaseTags() {
    const Handle<Camera> camera = cameraService->activeCamera();
    struct Tag {
        Handle<HUD_Object> hud;
        Ref<GameEntity> owner;
        Vector2 anchor;
        /// Where the rules put it this frame.
        Rect placed;
    };
    // On its way it lies over no other tag or badge, nor over the one whose card is open, and comes no nearer the
    // screen's buttons than the rules let it: where it would, it goes straight to its place.
    std::vector<Tag> tags;
    std::vector<Rect> keepOff = carded;
    for (const auto& [entity, hud] : activeHUDs) {
        if (!hud || !hud->Container->ActiveInHierarchy() || GivesWay(*hud)) {
            continue;
        }
        const Rect drawn = Widgets::OutlineOf(*hud->Container).drawn;
        if (hud->KeepsApart()) {
            tags.push_back({hud, entity, camera->WorldToScreenPoint(hud->Pivot()).XY(), drawn});
        } else if (!drawn.IsEmpty()) {
            keepOff.push_back(drawn);
        }
    }
    for (const Rect& button : taken) {
        keepOff.push_back(button.Expanded(ReservedMargin));
    }
    keepOff.insert(keepOff.end(), takenOver.begin(), takenOver.end());
    const float stride = TagPixelsPerSecond * GameTimeSystem::unscaledDeltaTime();
    std::vector<TagShift> shifts;
    std::vector<Rect> drawn;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const Tag& tag = tags.at(i);
        const Vector2 placedShift = tag.hud->GetNode().Position().XY() - tag.anchor;
        Vector2 shift = placedShift;
        const auto last = std::ranges::find_if(
            tagShifts, [&](const TagShift& each) { return each.hud == tag.hud && each.owner == tag.owner; });
        if (last != tagShifts.end() && Vector2::Distance(shift, last->shift) > stride) {
            const Vector2 eased = last->shift + (shift - last->shift).Normalized() * stride;
            const Rect on = Rect::FromCenter(tag.placed.Center() + eased - placedShift, tag.placed.Size());
            const auto covers = [&](Rect other) { return other.Overlaps(on); };
            bool clear = std::ranges::none_of(keepOff, covers) && std::ranges::none_of(drawn, covers);
            for (std::size_t later = i + 1; later < tags.size() && clear; ++later) {
                clear = !covers(tags.at(later).placed);
            }
            if (clear) {
                shift = eased;
                tag.hud->GetNode().SetPosition(Vector3(tag.anchor.x + shift.x, tag.anchor.y + shift.y, 0));
            }
        }
        drawn.push_back(Rect::FromCenter(tag.placed.Center() + shift - placedShift, tag.placed.Size()));
        shifts.push_back({tag.hud, tag.owner, shift});
    }
    tagShifts = std::move(shifts);
}

void HUD_Service::Follow(const Ref<GameEntity>& entity, const Handle<HUD_Object>& hud) const {
    const bool isVisible = Utils::IsVisible(hud->Pivot(), *cameraService->activeCamera(), ViewportMargin);
    if (isVisible != hud->Container->ActiveSelf()) {
        hud->Container->SetActive(isVisible);
        if (isVisible) {
            hud->OnScreen();
        }
    }
    if (isVisible) {
        // A balloon over something adrift is measured as it hangs over it, its tail under it, until it is placed.
        if (hud->OverCargo()) {
            hud->PointTailAt(std::nullopt);
        }
        RepositionHUD(hud);
        hud->UpdateHUD();
    }
    // A celebration puts aside the badges of an island's objects, and of the parts of the rig of the ship moored
    // there, which stand on her and on no cell; the bars of a ship at sea and the sea's controls stay. A won battle's
    // spoils put aside the balloons over what floats: nothing more can be taken aboard, and one that hangs where the
    // spoils' board stands would peek out from behind its ribbon.
    const bool ofTheIsland = entity->hasGrid() || entity->isShipPart();
    if (lockHuds || (celebrating && ofTheIsland) || (showingSpoils && hud->OverCargo())) {
        hud->Container->SetActive(false);
    }
}

bool HUD_Service::WholeScreenCelebrates() const {
    return guiService->IsPanelOpen(Constants::PANEL_ID_PIRATE_LEVEL_UP_DIALOG) ||
           std::ranges::any_of(Celebrations, [&](const char* id) { return guiService->IsPanelOpen(id); });
}

Ref<GameEntity> HUD_Service::BadgeOwnerAt(Vector2 screenPoint) const {
    Ref<GameEntity> owner;
    for (const auto& [entity, hud] : activeHUDs) {
        if (!hud || !hud->tapsOwner || !hud->Container->ActiveInHierarchy()) {
            continue;
        }
        // A badge that gives way to the screen's buttons or to its neighbours is neither seen nor touched.
        if (GivesWay(*hud)) {
            continue;
        }
        if (Widgets::OutlineOf(*hud->Container).drawn.Contains(screenPoint)) {
            owner = entity;
        }
    }
    return owner;
}

std::vector<Rect> HUD_Service::WorldButtons() const {
    std::vector<Rect> buttons;
    for (const auto& [entity, hud] : activeHUDs) {
        if (hud && hud->Container->ActiveInHierarchy() && !GivesWay(*hud)) {
            std::ranges::copy(Widgets::TouchStoppers(*hud->Container), std::back_inserter(buttons));
        }
    }
    return buttons;
}

bool HUD_Service::IsOnScreenInterface(Vector2 screenPoint) const {
    const Handle<Node> hit = Widgets::HitTest(screenPoint);
    return hit && !(HUDParent && hit->IsChildOf(*HUDParent));
}

void HUD_Service::KeepClearOfEachOther() const {
    struct Shown {
        HUD_Object* hud;
        WidgetOutline outline;
        /// Which claims its place first: the card of a tapped object, then the HUDs with a button, then the rest, and
        /// last those drawn away from their objects, which keep off every badge over what it belongs to: of them the
        /// one that stands out first.
        int rank;
        /// The badge of an object on an island's grid, which keeps out of the margin about the screen's buttons, as a
        /// plate that steps out does.
        bool onGrid;
        /// Of a card, the part of its object's picture below where it hangs: one that has to step lower steps off
        /// it, so that the player still sees what the card is about.
        Rect own;
    };
    const Handle<Camera> camera = cameraService->activeCamera();
    std::vector<Shown> shown;
    for (const auto& [entity, hud] : activeHUDs) {
        if (!hud || !hud->Container->ActiveInHierarchy()) {
            continue;
        }
        const bool card = IsShownCard(*entity, hud);
        // A card is measured as it hangs over its object, its tail under it.
        if (card) {
            hud->PointTailAt(std::nullopt);
        }
        const WidgetOutline outline = Widgets::OutlineOf(*hud->Container);
        Rect own;
        if (card && camera && HasActiveView(*entity) && !outline.drawn.IsEmpty()) {
            const Rect picture = DrawnRect(*entity, *camera);
            if (!picture.IsEmpty() && picture.y < outline.drawn.y) {
                own = Rect::FromMinMax(picture.Min(), {picture.XMax(), std::min(picture.YMax(), outline.drawn.y)});
            }
        }
        shown.push_back({&*hud, outline,
                         card                 ? 0
                         : hud->DrawnAside()  ? (hud->StandsOut() ? 3 : 4)
                         : outline.hasControl ? 1
                                              : 2,
                         entity->hasGrid(), own});
    }
    // Of two of a rank, the one lower on the screen stands over the object nearer the eye, and is placed first.
    std::ranges::stable_sort(shown, {},
                             [](const Shown& each) { return std::make_tuple(each.rank, each.outline.drawn.y); });
    const Rect screen = Rect::FromMinMax({}, Screen::Size());
    const std::vector<Rect> hulls = BattleHulls();
    const std::vector<Rect> cargo = CargoAdrift();
    // At sea, the player's own ship and the plate under her: what hangs over the water keeps off them, as a countdown
    // over the place where raiders sank does when she lies there, lest it hide the ship the player steers.
    std::vector<Rect> ownShip;
    for (const auto& [entity, hud] : activeHUDs) {
        if (camera && hud && entity->isPlayer() && hud->KeepsOffHulls() && hud->Container->ActiveInHierarchy()) {
            for (const Rect rect : {DrawnRect(*entity, *camera), Widgets::OutlineOf(*hud->Container).drawn}) {
                if (!rect.IsEmpty()) {
                    ownShip.push_back(rect);
                }
            }
        }
    }
    std::vector<Rect> placed;
    carded.clear();
    for (std::size_t index = 0; index < shown.size(); ++index) {
        const Shown& each = shown.at(index);
        const Rect drawn = each.outline.drawn;
        // A battle's plate is read throughout the fight, and a countdown until it runs out, so each steps out from
        // under the bars like a card with a button rather than vanishing or lying on a button.
        const bool stepsOut = each.outline.hasControl || each.hud->StepsOut();
        // A marker drawn aside keeps clear of the least part of what it would lie on. It steps no further than its own
        // size from its place, lest it stand over what it does not belong to, and gives way beyond, all but one that
        // may be tapped now, which is always to be found: a button with the margin about it is wider than a marker.
        const bool wholly = each.hud->DrawnAside();
        const bool roams = !wholly || each.hud->MayBeTappedNow();
        // A plain badge whose object has gone past the edge would stand at the edge over something else; it gives
        // way, as does a marker drawn aside. One with a button comes back onto the screen to be tapped.
        const Vector2 anchor = each.hud->GetNode().Position().XY();
        if ((!each.outline.hasControl || !roams) && !screen.Contains(anchor)) {
            GiveWay(*each.hud, true);
            continue;
        }
        // Only the HUDs placed nearby can lie where this one is, or where it may step to, as a rule. A card stays
        // where it comes up, and what stands over the HUDs gives way to it instead.
        std::vector<Rect> clearOf = taken;
        if (each.rank != 0) {
            // A button beside one of the screen's would seem to be part of it, wherever its object lies.
            if (each.onGrid || stepsOut) {
                for (Rect& button : clearOf) {
                    button = button.Expanded(ReservedMargin);
                }
            }
            clearOf.insert(clearOf.end(), takenOver.begin(), takenOver.end());
        }
        if (each.hud->KeepsOffCargo()) {
            std::ranges::copy(cargo, std::back_inserter(clearOf));
        }
        // A battle's plates keep off the hulls by their own rule; the badges of the sea that step out or carry a button
        // step off the player's ship too. A plain one is left be: it would give way over her rather than step.
        if (each.rank != 0 && stepsOut && !each.hud->KeepsOffHulls() &&
            !(each.hud->entity && each.hud->entity->isPlayer())) {
            std::ranges::copy(ownShip, std::back_inserter(clearOf));
        }
        // A battle's plate that steps out from under the buttons steps onto no hull either: its own would be hidden
        // under it.
        if (each.hud->KeepsOffHulls() && (CoveredArea(drawn, clearOf) > 0 || drawn.Intersection(screen) != drawn)) {
            clearOf.insert(clearOf.end(), hulls.begin(), hulls.end());
        }
        // A pirate's name tag does not lie on the one whose card is open, which it would hide from the player
        // reading about him: it gives way to him as it would to the card.
        if (each.hud->KeepsApart()) {
            clearOf.insert(clearOf.end(), carded.begin(), carded.end());
        }
        std::vector<Rect> around = clearOf;
        const Rect reach = drawn.Expanded(std::max(drawn.width, drawn.height));
        std::ranges::copy_if(placed, std::back_inserter(around), [&](Rect other) { return other.Overlaps(reach); });
        // The card of a tapped object is read whole and lies over the screen HUD nowhere, not even over a strip of a
        // counter, which would seem to be part of it.
        // So is a note of the sea: a crate of which a corner lies under one is a crate that the player does not see.
        // A tag that walks with its object steps out from under the least strip, a little at a time as it comes in,
        // where waiting for more of it to be covered would have it leap aside at once.
        const bool whole = wholly || each.rank == 0 || each.hud->KeepsOffCargo() || each.hud->KeepsApart();
        std::function<bool(Rect)> mayStandOver;
        if (each.hud->DrawnAside()) {
            mayStandOver = [&each](Rect at) { return each.hud->MayStandOver(at); };
        }
        KeepClearPlace place = KeepClear(drawn, stepsOut, around, screen, whole, mayStandOver);
        // A card that steps off the bars steps off its object too, where there is room for that, and of the sides
        // of it rather one that leaves what stands over the HUDs, such as Pip's words, to be read as well.
        if (!each.own.IsEmpty() && place.shift != Vector2{}) {
            std::vector<Rect> offItsObject = around;
            offItsObject.push_back(each.own);
            std::vector<Rect> offAll = offItsObject;
            offAll.insert(offAll.end(), takenOver.begin(), takenOver.end());
            for (const std::vector<Rect>* clear : {&offAll, &offItsObject}) {
                const KeepClearPlace aside = KeepClear(drawn, stepsOut, *clear, screen, whole, mayStandOver);
                const Rect there = Rect::FromCenter(drawn.Center() + aside.shift, drawn.Size());
                if (aside.shown && CoveredArea(there, *clear) <= 0) {
                    place = aside;
                    break;
                }
            }
        }
        // One that steps further, as past a rail of buttons in from the edge, may come onto one placed beyond its
        // reach; it looks again with all of them.
        const Rect landed = Rect::FromCenter(drawn.Center() + place.shift, drawn.Size());
        if (place.shown && !landed.IsEmpty() &&
            std::ranges::any_of(placed, [&](Rect other) { return other.Overlaps(landed) && !other.Overlaps(reach); })) {
            around = clearOf;
            around.insert(around.end(), placed.begin(), placed.end());
            place = KeepClear(drawn, stepsOut, around, screen, whole, mayStandOver);
        }
        // One that steps aside steps onto none of those still to be placed where they hang, either: a count
        // beneath it would give way to it. Where every such place is taken, it steps as it would have. A tapped
        // object's card is left out: what is placed after it gives way to it, and it keeps off its own object.
        if (each.rank != 0 && place.shown && place.shift != Vector2{} && !each.outline.drawn.IsEmpty()) {
            std::vector<Rect> later;
            for (std::size_t next = index + 1; next < shown.size(); ++next) {
                if (!shown.at(next).hud->DrawnAside() && !shown.at(next).outline.drawn.IsEmpty()) {
                    later.push_back(shown.at(next).outline.drawn);
                }
            }
            const Rect at = Rect::FromCenter(drawn.Center() + place.shift, drawn.Size());
            if (std::ranges::any_of(later, [&](Rect other) { return other.Overlaps(at); })) {
                std::vector<Rect> all = around;
                all.insert(all.end(), later.begin(), later.end());
                if (const KeepClearPlace clear = KeepClear(drawn, stepsOut, all, screen, whole, mayStandOver);
                    clear.shown && clear.shift != Vector2{}) {
                    place = clear;
                }
            }
        }
        // While the camera comes round to a tapped object, its card goes with it rather than step aside from what it
        // passes on the way and leap back; it is placed by these rules once the camera has stopped.
        if (each.rank == 0 && cameraService->isTweening) {
            place = {};
        }
        if (!roams && place.shown) {
            // Walled in, it would stay where it is, on what covers it.
            const Rect at = Rect::FromCenter(drawn.Center() + place.shift, drawn.Size());
            const auto covers = [&](Rect other) { return other.Overlaps(at); };
            const bool clear = std::ranges::none_of(clearOf, covers) && std::ranges::none_of(placed, covers);
            if (!clear || place.shift.Magnitude() > std::max(drawn.width, drawn.height)) {
                place = {.shown = false};
            }
        }
        if (place.shift != Vector2{}) {
            Node& node = each.hud->GetNode();
            node.SetPosition(node.Position() + Vector3(place.shift.x, place.shift.y, 0));
        }
        // Its tail points at its object from wherever it went. So does that of a balloon over something adrift that
        // was moved from over it, by this rule or by one of its own, such as keeping off the ship's label.
        if (each.rank == 0) {
            each.hud->PointTailAt(place.shift != Vector2{} ? std::optional(anchor) : std::nullopt);
        } else if (camera && each.hud->OverCargo()) {
            const Vector2 home = camera->WorldToScreenPoint(each.hud->Pivot()).XY();
            const auto pointTail = [&] {
                const bool moved = Vector2::Distance(each.hud->GetNode().Position().XY(), home) > MovedOffItsObject;
                each.hud->PointTailAt(moved ? std::optional(home) : std::nullopt);
            };
            pointTail();
            // It was placed as it hangs, its tail under it; a tail turned to another edge may reach onto what it
            // stepped clear of, as onto a countdown above it. It steps again, as it is now drawn, from there. Its own
            // crate is left out: the tail that points at it may touch it.
            if (place.shown && !drawn.IsEmpty()) {
                std::vector<Rect> all = clearOf;
                all.insert(all.end(), placed.begin(), placed.end());
                if (const Ref<GameEntity>& owner = each.hud->entity) {
                    const Rect ownCrate = DrawnRect(*owner, *camera);
                    std::erase_if(all, [&](Rect other) { return other == ownCrate; });
                }
                for (int look = 0; look < TailLooks; ++look) {
                    const Rect now = Widgets::OutlineOf(*each.hud->Container).drawn;
                    if (now.IsEmpty() || std::ranges::none_of(all, [&](Rect other) { return other.Overlaps(now); })) {
                        break;
                    }
                    const KeepClearPlace again = KeepClear(now, stepsOut, all, screen, whole, mayStandOver);
                    if (!again.shown || again.shift == Vector2{}) {
                        break;
                    }
                    Node& node = each.hud->GetNode();
                    node.SetPosition(node.Position() + Vector3(again.shift.x, again.shift.y, 0));
                    pointTail();
                }
            }
        }
        GiveWay(*each.hud, !place.shown);
        if (place.shown && !drawn.IsEmpty()) {
            // What comes after keeps off it as it is drawn, the tail of a balloon, or of a card that stepped off its
            // object, turned where it points: a tail on a side is wider than one under it.
            placed.push_back(each.hud->OverCargo() || each.rank == 0
                                 ? Widgets::OutlineOf(*each.hud->Container).drawn
                                 : Rect::FromCenter(drawn.Center() + place.shift, drawn.Size()));
        }
        if (each.rank == 0 && place.shown && !each.own.IsEmpty()) {
            carded.push_back(each.own);
        }
    }
}

void HUD_Service::KeepClearOf(const Handle<Node>& layer) {
    if (layer && std::ranges::find(layersOver, layer) == layersOver.end()) {
        layersOver.push_back(layer);
    }
}

void HUD_Service::KeepClearOfWords(const Handle<Node>& words) {
    if (words && std::ranges::find(wordsOver, words) == wordsOver.end()) {
        wordsOver.push_back(words);
    }
}

Handle<HUD_Object> HUD_Service::AssignHUD(const std::string& hudId, const Ref<GameEntity>& entity) {
    if (const Handle<HUD_Object> present = GetHUD(entity); present && present->id == hudId) {
        return present;
    }
    // Either argument may be a field of the HUD that is about to be cleaned up.
    const std::string id = hudId;
    const Ref<GameEntity> owner = entity;
    RemoveHUD(owner);

    const std::string path = dataProviderSystem->GetAssetPath(id);
    const Handle<Node> view = FactoryPool::GetPooled(path);
    view->SetParent(HUDParent, /*worldPositionStays=*/false);
    const Handle<HUD_Object> hud = view->GetScript<HUD_Object>();
    if (!hud) {
        throw NullReferenceError(Format("Template {0} and id {1} doesn't have a HUD_Object component", path, id));
    }
    activeHUDs[owner] = hud;
    GiveWay(*hud, false);
    hud->Setup(id, owner);
    return hud;
}

bool HUD_Service::IsShown(const Ref<GameEntity>& entity) const {
    const Handle<HUD_Object> hud = GetHUD(entity);
    return hud && hud->Container->ActiveInHierarchy() && !GivesWay(*hud);
}

std::string HUD_Service::GetHUDID(const Ref<GameEntity>& entity) const {
    const Handle<HUD_Object> hud = GetHUD(entity);
    return hud ? hud->id : std::string();
}

void HUD_Service::RemoveHUD(Ref<GameEntity> entity) {
    const Handle<HUD_Object> hud = GetHUD(entity);
    // Forgotten first, so that a clean-up may remove or assign HUDs itself.
    activeHUDs.erase(entity);
    if (hud) {
        hud->CleanUp();
    }
}

void HUD_Service::RepositionHUD(const Handle<HUD_Object>& hud) const {
    if (const Handle<Camera> camera = cameraService->activeCamera()) {
        hud->GetNode().SetPosition(camera->WorldToScreenPoint(hud->Pivot()).WithZ(0));
    }
}

bool HUD_Service::IsShownCard(const GameEntity& entity, const Handle<HUD_Object>& hud) {
    if (!hud || !hud->Container->ActiveSelf()) {
        return false;
    }
    // Some objects keep the same HUD whether tapped or not; that is no card.
    const Ref<SceneObjectHUDData> huds = entity.hasObjectHUD() ? entity.objectHUD().HudsData : nullptr;
    return huds && hud->id != huds->idleHUD && (hud->id == huds->selectedHUD || hud->id == huds->holdSelectHUD);
}

bool HUD_Service::ShowsCard() const {
    return std::ranges::any_of(activeHUDs, [](const auto& entry) { return IsShownCard(*entry.first, entry.second); });
}

bool HUD_Service::ShowsCardOf(const Ref<GameEntity>& entity) const {
    return entity && IsShownCard(*entity, GetHUD(entity));
}

std::vector<Rect> HUD_Service::ShownCards() const {
    std::vector<Rect> cards;
    for (const auto& [entity, hud] : activeHUDs) {
        if (IsShownCard(*entity, hud) && hud->Container->ActiveInHierarchy()) {
            cards.push_back(Widgets::OutlineOf(*hud->Container).drawn);
        }
    }
    return cards;
}

void HUD_Service::ThrowInvalidCast(const HUD_Object& hud, TypeId wanted) {
    throw InvalidOperationError(Format("The HUD {0} cannot be cast to {1}", hud.id, wanted.Name()));
}

}  // namespace brinehold
