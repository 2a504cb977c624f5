#pragma once

#include <string>
#include <string_view>

#include "platform/core/Action.h"
#include "platform/render/DrawList.h"
#include "platform/render/world/Projection.h"
#include "platform/scene/Script.h"

namespace brinehold {

/// Something with a place in the order in which the world is drawn: by sorting layer, then by sorting order, then from
/// far to near over the ground, then from low to high, then as listed in the template.
class Sortable : public Script {
public:
    Sortable();

    const std::string& SortingLayerName() const;
    void SetSortingLayerName(std::string_view name);

    /// Tells apart two things whose places are otherwise equal.
    int Serial() const { return serial; }

    int sortingLayerId;
    int sortingOrder = 0;

protected:
    void Configure(const TemplateReader& reader) override;

private:
    int serial;
};

/// Makes all the renderers on and below its node take one place in the drawing order, so that nothing comes between
/// them. Of nested groups only the outermost counts.
class SortingGroup : public Sortable {};

/// The base of everything that cameras draw.
class Renderer : public Sortable {
public:
    virtual void Draw(DrawList& list, const Projection& projection) const = 0;
    /// Encloses what `Draw` would draw.
    virtual Rect ScreenBounds(const Projection& projection) const = 0;

    /// Whether it is enabled and in view of some camera.
    bool IsVisible() const;
    /// Calls `listener` each time the renderer comes into view.
    void WhenBecameVisible(Owner owner, Action<> listener);

    void DescribeProperties(AnimatedProperties& properties) override;

    /// Its tint and its flash overlay.
    Paint paint;
    /// Fades out within the world's `Clearing`, if one is open.
    bool givesWay = false;

protected:
    /// The sprite that an attribute names; empty without the attribute. An unknown name fails the template.
    static Ref<Sprite> ReadSprite(const TemplateReader& reader, std::string_view attribute = "sprite");

    void Configure(const TemplateReader& reader) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    friend class WorldDrawing;

    void ReadAncestry();

    Handle<SortingGroup> group;
    bool isHosted = false;
    /// Its place in the list of enabled renderers.
    std::size_t listIndex = 0;
};

}  // namespace brinehold
