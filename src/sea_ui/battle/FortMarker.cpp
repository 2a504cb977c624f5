#include "sea_ui/battle/FortMarker.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/hud/HUD_Service.h"
#include "entities/hud/KeepClear.h"
#include "platform/core/Maths.h"
#include "platform/render/Screen.h"
#include "platform/render/world/Camera.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Widgets.h"
#include "sea_ui/map/ChartNote.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

float Area(Rect rect) {
    return rect.IsEmpty() ? 0 : rect.width * rect.height;
}

Rect Shrunk(Rect rect, Vector2 by) {
    return Rect::FromMinMax(rect.Min() + by, Vector2::Max(rect.Min() + by, rect.Max() - by));
}

}  // namespace

REGISTER_SCRIPT(FortMarker);

void FortMarker::Follow(const Ref<GameEntity>& followed, const std::string& name) {
    fort = followed;
    nameText->SetText(name);
    LateUpdate();
}

void FortMarker::Forget() {
    fort = nullptr;
    Show(false);
}

bool FortMarker::IsInView(Rect drawn, Rect screen, std::span<const Rect> taken) {
    const Rect seen = drawn.Intersection(screen);
    if (Area(drawn) <= 0 || Area(seen) <= 0) {
        return false;
    }
    std::vector<Rect> over;
    for (const Rect& each : taken) {
        over.push_back(each.Intersection(seen));
    }
    // Where two bars overlap, what they cover is counted twice: the fort counts as less in view, never more.
    return Area(seen) - CoveredArea(seen, over) >= InViewShare * Area(drawn);
}

Vector2 FortMarker::PlaceFor(Rect drawn, Vector2 size, Rect screen, std::span<const Rect> taken,
                             std::span<const Rect> keepOff) {
    const Rect inner = Shrunk(screen, size * 0.5f + Vector2{Margin, Margin});
    const Vector2 middle = screen.Center();
    const Vector2 way = drawn.Center() - middle;
    // Along the line to the fort until the first of the inner edges; a fort within them, but hidden under the bars,
    // has the sign over it.
    float along = 1;
    if (std::abs(way.x) > 0) {
        along = std::min(along, (inner.width / 2) / std::abs(way.x));
    }
    if (std::abs(way.y) > 0) {
        along = std::min(along, (inner.height / 2) / std::abs(way.y));
    }
    const Vector2 centre = middle + way * along;
    const Rect sign = Rect::FromCenter(centre, size);
    std::vector<Rect> covers;
    for (const Rect& each : taken) {
        covers.push_back(each.Expanded(Margin));
    }
    // Against a ship or her plate it would read as one with her.
    for (const Rect& each : keepOff) {
        covers.push_back(each.Expanded(ShipGap));
    }
    return centre + ChartNote::ShiftIntoView(sign, screen, covers);
}

float FortMarker::ArrowAngle(Vector2 from, Vector2 to) {
    const Vector2 way = to - from;
    if (way.SqrMagnitude() <= 0) {
        return 0;
    }
    // Screen points have y up, and a turn counts anticlockwise; the arrow at rest points along +y.
    return std::atan2(way.y, way.x) * Maths::Rad2Deg - 90;
}

void FortMarker::Show(bool shown) {
    if (container->ActiveSelf() != shown) {
        container->SetActive(shown);
    }
}

void FortMarker::LateUpdate() {
    const Handle<Camera> camera = cameraService->activeCamera();
    if (!fort || !fort->IsAfloat() || !camera || !guiService->HudLayer) {
        Show(false);
        return;
    }
    const Rect drawn = HUD_Service::DrawnRect(*fort, *camera);
    const Rect screen = Rect::FromMinMax({}, Screen::Size());
    const std::vector<Rect> taken = Widgets::TouchStoppers(*guiService->HudLayer);
    if (drawn.IsEmpty() || IsInView(drawn, screen, taken)) {
        Show(false);
        return;
    }
    Show(true);
    const Handle<RectTransform> box = GetNode().GetOrAddScript<RectTransform>();
    box->RebuildLayout();
    std::vector<Rect> keepOff = hudService->BattlePlates();
    std::ranges::copy(hudService->BattleHulls(), std::back_inserter(keepOff));
    const Vector2 place = PlaceFor(drawn, box->WorldRect().Size(), screen, taken, keepOff);
    GetNode().SetPosition(Vector3{place.x, place.y, 0});
    // The arrow turns about the sign's disc, which need not be the sign's middle.
    const Rect disc = pin->GetOrAddScript<RectTransform>()->WorldRect();
    const Vector2 from = disc.Center() - box->WorldRect().Center() + place;
    pin->SetLocalEulerAngles(Vector3{0, 0, ArrowAngle(from, drawn.Center())});
}

}  // namespace brinehold
