/*
 * Keeps a list of lines with end times, drops the expired ones in the input phase and draws the
 * rest in the world overlay pass through the main camera.
 */
#include "platform/render/world/DebugLines.h"

#include <vector>

#include "platform/async/FrameLoop.h"
#include "platform/async/Time.h"
#include "platform/core/Application.h"
#include "platform/render/Graphics.h"
#include "platform/render/world/Camera.h"
#include "platform/render/world/Ribbon.h"

namespace brinehold {

namespace {

constexpr float WidthInPixels = 2;

struct DebugLine {
    Vector3 from;
    Vector3 to;
    Color color;
    double endTime = 0;
};

struct DebugLineList : LifetimeOwner {
    DebugLineList() {
        Graphics::AddPass(this, DrawPass::WorldOverlay, [this](DrawList& list) { Draw(list); });
        Slot<FrameLoop>().On(FramePhase::Input, this, [this] {
            // Expiry is checked in the input phase, not after drawing, so a line of no duration
            // added later in a frame is still drawn in it. The comparison includes equality, so
            // such a line goes even while scaled time stands still.
            std::erase_if(lines, [](const DebugLine& line) { return line.endTime <= Time::ScaledTime(); });
        });
    }

    void Draw(DrawList& list) const {
        const Handle<Camera> camera = Camera::Main();
        if (!camera) {
            return;
        }
        const Projection projection = camera->GetProjection();
        for (const DebugLine& line : lines) {
            Ribbon ribbon(projection);
            for (const Vector3 end : {line.from, line.to}) {
                // The width is set for each end in world units, which keeps it even on the screen:
                // at 50 pixels a unit, 2 pixels are 0.04.
                ribbon.Add(end, WidthInPixels / projection.PixelsPerUnitAt(end), line.color);
            }
            ribbon.Draw(list, nullptr, {});
        }
    }

    std::vector<DebugLine> lines;
};

}  // namespace

void DebugLines::Draw(Vector3 from, Vector3 to, Color color, float duration) {
    Slot<DebugLineList>().lines.push_back({from, to, color, Time::ScaledTime() + duration});
}

int DebugLines::Count() {
    return static_cast<int>(Slot<DebugLineList>().lines.size());
}

}  // namespace brinehold
