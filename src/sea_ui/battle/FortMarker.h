#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/core/Rect.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class CameraService;
class GameEntity;
class GUIService;
class HUD_Service;
class Text;

/// The sign at the edge of a battle's screen that shows where the fort or keep of the fight lies while the camera,
/// which stays on the player's ship, leaves it off the screen or under the buttons: the fort's name, and an arrow
/// turned to it. It takes no touches, so the thumb steers through it, and it goes once the fort is in view.
class FortMarker : public Script {
public:
    /// How far inside the screen's edge, and from the buttons and bars, the sign keeps, in pixels.
    static constexpr float Margin = 16;
    /// How far the sign keeps from the ships and their plates where it has room, in pixels.
    static constexpr float ShipGap = 8;
    /// How much of the fort's picture must be seen, off the buttons and bars, for it to count as in view.
    static constexpr float InViewShare = 0.5f;

    /// Shows where `fort` lies, under its `name`, for as long as it is afloat.
    void Follow(const Ref<GameEntity>& fort, const std::string& name);
    void Forget();

    /// Whether a fort drawn at `fort` is in view on the `screen` with `taken` over it.
    static bool IsInView(Rect fort, Rect screen, std::span<const Rect> taken);
    /// Where the middle of a sign of `size` goes for a fort drawn at `fort` that is not in view: on the line from the
    /// middle of the screen towards it, just inside the screen's edge or over the fort, whichever comes first, then
    /// moved by the least that takes it off `taken` and, as far as it can, `ShipGap` off `keepOff`, the ships and
    /// their plates.
    static Vector2 PlaceFor(Rect fort, Vector2 size, Rect screen, std::span<const Rect> taken,
                            std::span<const Rect> keepOff = {});
    /// The turn about the view axis, in degrees, of an arrow that points up the screen at rest and stands at `from`,
    /// so that it points to `to`.
    static float ArrowAngle(Vector2 from, Vector2 to);

private:
    void LateUpdate() override;
    void Show(bool shown);

    Child<Node> container{this, "Container"};
    Child<Node> pin{this, "pin"};
    Child<Text> nameText{this, "nameText"};

    Injected<CameraService> cameraService;
    Injected<GUIService> guiService;
    Injected<HUD_Service> hudService;

    Ref<GameEntity> fort;
};

}  // namespace brinehold
