/*
 * Gives renderers their sorting place, their paint and their membership in the drawing list.
 * Configure reads the template, OnEnable and OnDisable enter and leave the list held by
 * WorldDrawing, and the group and host found among the ancestors are cached until the parent
 * changes or the renderer is enabled again. Visibility is worked out on demand by asking the
 * cameras.
 */
#include "platform/render/world/Renderer.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "platform/async/FrameLoop.h"
#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/render/Sprites.h"
#include "platform/render/world/Camera.h"
#include "platform/render/world/RendererHost.h"
#include "platform/render/world/SortingLayers.h"
#include "platform/render/world/WorldDrawing.h"
#include "platform/scene/animation/AnimatedProperty.h"

namespace brinehold {

REGISTER_SCRIPT(SortingGroup);

namespace {

struct SortableCounter {
    int count = 0;
};

}  // namespace

// Serials count up in order of construction, shared by groups and renderers. The layer file must
// list "Default", or construction throws.
Sortable::Sortable() : sortingLayerId(SortingLayers::NameToId("Default")), serial(Slot<SortableCounter>().count++) {}

const std::string& Sortable::SortingLayerName() const {
    return SortingLayers::IdToName(sortingLayerId);
}

void Sortable::SetSortingLayerName(std::string_view name) {
    sortingLayerId = SortingLayers::NameToId(name);
}

void Sortable::Configure(const TemplateReader& reader) {
    reader.Read("order", sortingOrder);
    try {
        // Without the attribute the current layer is looked up again by name, so it stays. An
        // unknown name becomes a failure reported by the reader.
        SetSortingLayerName(reader.Attribute("sortingLayer").value_or(SortingLayerName()));
    } catch (const ContentError& error) {
        reader.Fail(error.what());
    }
}

bool Renderer::IsVisible() const {
    return IsActiveAndEnabled() && std::ranges::any_of(Camera::All(), [this](const Handle<Camera>& camera) {
               return WorldDrawing::Sees(*camera, camera->GetProjection(), *this);
           });
}

void Renderer::WhenBecameVisible(Owner owner, Action<> listener) {
    // Starts as false, so a renderer already in view calls the listener at the first draw phase.
    // The flag is shared with the callback to last from frame to frame.
    const auto wasVisible = MakeRef<bool>(false);
    Slot<FrameLoop>().On(FramePhase::Draw, this, owner.Bind([this, wasVisible, listener = std::move(listener)] {
        const bool isVisible = IsVisible();
        // The exchange has to come first: behind the test of isVisible it would be skipped on
        // hidden frames, and a return into view would go unnoticed. Seen, seen, hidden, seen calls
        // the listener twice.
        if (!std::exchange(*wasVisible, isVisible) && isVisible) {
            listener();
        }
    }));
}

void Renderer::DescribeProperties(AnimatedProperties& properties) {
    properties.Add("color", paint.tint);
    properties.Add("alpha", paint.tint.a);
    properties.Add("flash", paint.flash);
}

Ref<Sprite> Renderer::ReadSprite(const TemplateReader& reader, std::string_view attribute) {
    const std::string_view name = reader.Attribute(attribute).value_or("");
    Ref<Sprite> sprite = name.empty() ? nullptr : Sprites::Find(name);
    if (!name.empty() && !sprite) {
        reader.Fail(fmt::format("there is no sprite \"{}\"", name));
    }
    return sprite;
}

void Renderer::Configure(const TemplateReader& reader) {
    Sortable::Configure(reader);
    reader.Read("color", paint.tint);
    // Read after the colour, so that a separate alpha replaces the colour's own.
    reader.Read("alpha", paint.tint.a);
    reader.Read("flashColor", paint.flashColor);
    reader.Read("grey", paint.grey);
    reader.Read("additive", paint.additive);
    reader.Read("givesWay", givesWay);
}

void Renderer::OnEnable() {
    // Comes before Add, so the list does not receive a renderer with an outdated group or host.
    ReadAncestry();
    Slot<WorldDrawing>().Add(*this);
}

void Renderer::OnDisable() {
    Slot<WorldDrawing>().Remove(*this);
}

void Renderer::OnParentChanged() {
    ReadAncestry();
}

void Renderer::ReadAncestry() {
    group = nullptr;
    isHosted = false;
    // The walk starts at the renderer's own node and goes on to the root: each group found
    // replaces the one below it, which leaves the outermost. A host at any level is enough.
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        if (SortingGroup* outer = node->FindScript<SortingGroup>()) {
            group = outer;
        }
        isHosted = isHosted || node->FindScript<RendererHost>();
    }
}

}  // namespace brinehold
