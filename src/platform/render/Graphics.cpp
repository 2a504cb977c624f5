/*
 * Keeps the draw callbacks of each pass in a slot, and composes a frame by raising them on one
 * fresh list sized to the screen.
 */
#include "platform/render/Graphics.h"

#include <map>
#include <utility>

#include "platform/core/Application.h"
#include "platform/core/Event.h"
#include "platform/core/Reports.h"
#include "platform/render/Screen.h"

namespace brinehold {

namespace {

struct DrawPasses {
    // The map sorts by enum value, so World goes in first and Interface ends up on top.
    std::map<DrawPass, Event<DrawList&>> passes;
};

}  // namespace

void Graphics::AddPass(Owner owner, DrawPass pass, std::function<void(DrawList&)> draw) {
    Slot<DrawPasses>().passes[pass].Add(std::move(owner), std::move(draw));
}

DrawList Graphics::Compose() {
    DrawList list(Screen::Size());
    for (const auto& entry : Slot<DrawPasses>().passes) {
        Guarded([&] { entry.second.Raise(list); });
    }
    return list;
}

}  // namespace brinehold
