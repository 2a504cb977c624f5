#pragma once

#include <optional>

#include "platform/render/world/RendererHost.h"
#include "platform/widgets/Widget.h"

namespace brinehold {

/// The root of a tree of widgets. It covers the screen, and scales so that its units are pixels at 1920 x 1080; the
/// world positions of its widgets are screen pixels. Inside another canvas it only gives its widgets their own order.
class Canvas final : public Widget, public RendererHost {
public:
    static constexpr Vector2 ReferenceSize{1920, 1080};

    /// Screen pixels to the unit.
    float ScaleFactor() const;
    /// 0 keeps the reference width and 1 the reference height. Until this is set, all of the reference size fits.
    void SetMatchWidthOrHeight(float value);
    /// For a canvas that was designed for another size than `ReferenceSize`.
    void SetReferenceSize(Vector2 value);
    bool IsOutermost() const;

    /// Higher orders are drawn later and touched first.
    Setting<int> sortingOrder{this, "order"};

private:
    friend class WidgetSystem;

    void Configure(const TemplateReader& reader) override;
    void OnLoaded() override;
    void OnParentChanged() override;
    void FitScreen();
    void FillParent();

    Setting<std::optional<float>> match{this, "match"};
    Vector2 referenceSize = ReferenceSize;
    bool fitsScreen = false;
};

}  // namespace brinehold
