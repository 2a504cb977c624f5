#include "support/Fingers.h"

#include <optional>

#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/AllComponents.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/GridPicker.h"
#include "platform/render/world/Camera.h"
#include "support/Player.h"
#include "support/platform/driver/DriverError.h"
#include "support/platform/driver/ScreenReader.h"

namespace brinehold {

Vector3 PointOn(const Player& player, const Ref<GameEntity>& entity, bool forTap) {
    if (entity->hasCell()) {
        // Ground under a building's badge is no ground to a finger: the tap opens the building.
        const Vector3 shown = player.Get<CameraService>().activeCamera()->WorldToScreenPoint(entity->position());
        if (forTap && player.Get<HUD_Service>().BadgeOwnerAt(shown.XY())) {
            throw DriverError(entity->objectId() + " is covered by the badge of another object.");
        }
        return entity->position();
    }
    // Aim at the middle of what a finger can reach, not at its rim: a figure that walks off at once (as a new
    // pirate does) would leave a finger on its rim before the finger lifts.
    const auto reaches = [&](Vector3 foot, float height) {
        const Vector3 point = foot + Vector3::Up * height;
        return GridPicker().EntityAt(player.Get<CameraService>().activeCamera()->WorldToScreenPoint(point)) == entity;
    };
    // Another object's badge that floats before it takes a tap, though not a stroke, for that object.
    const auto isBadged = [&](Vector3 point) {
        return forTap &&
               GridPicker().TappedAt(player.Get<CameraService>().activeCamera()->WorldToScreenPoint(point)) != entity;
    };
    constexpr float Step = 0.05f;
    // A pirate at work in front of a thing can hide the line above its middle; a finger then goes to a side of it
    // that still shows.
    constexpr float Aside = 0.15f;
    // A sign that floats over it, such as a fog's banner, can cover that line too; a line beside it that shows goes
    // first, and a covered one is the last resort, whose touch then says what covers it.
    std::optional<Vector3> covered;
    bool badgedOnly = false;
    for (const Vector3 side : {Vector3::Zero, Vector3::Left, Vector3::Right, Vector3::Forward, Vector3::Back,
                               Vector3::Left * 2, Vector3::Right * 2, Vector3::Forward * 2, Vector3::Back * 2}) {
        const Vector3 foot = entity->position() + side * Aside;
        for (float height = 0; height < 3; height += Step) {
            if (reaches(foot, height)) {
                float top = height;
                while (top + Step < 3 && reaches(foot, top + Step)) {
                    top += Step;
                }
                const Vector3 middle = foot + Vector3::Up * ((height + top) / 2);
                const ScreenReader screen;
                const std::optional<Sighting> sighting = screen.Find(middle);
                const bool obstructed = sighting && screen.Obstacle(*sighting);
                if (!obstructed && !isBadged(middle)) {
                    return middle;
                }
                if (!covered) {
                    covered = middle;
                    badgedOnly = !obstructed;
                }
                break;
            }
        }
    }
    // A touch there would say what covers it, but a badge is no obstacle to the screen: it would open the badge's
    // building instead, so that is said here.
    if (covered && badgedOnly) {
        const Ref<GameEntity> owner =
            GridPicker().TappedAt(player.Get<CameraService>().activeCamera()->WorldToScreenPoint(*covered));
        throw DriverError(entity->objectId() + " is covered by the badge of " +
                          (owner ? owner->objectId() : "another object") + ".");
    }
    if (covered) {
        return *covered;
    }
    throw DriverError("No finger can reach " + entity->objectId() + ".");
}

}  // namespace brinehold
