#pragma once

#include <string_view>

#include "platform/core/EnumNames.h"
#include "platform/core/Ref.h"
#include "platform/widgets/Graphic.h"

namespace brinehold {

struct Paint;
struct Quad;
struct Sprite;

/// How a sprite meets a box of another shape. `Auto` slices a sprite that has borders and fits any other.
NAMED_ENUM(ImageMode, Auto, Fit, Cover, Stretch, Tiled);
/// From the left, from the bottom, or round from the top.
NAMED_ENUM(FillMethod, Horizontal, Vertical, Clockwise, Anticlockwise);

/// Shows a sprite, whole or in part. One that was given a colour and never a sprite is a plain rectangle.
class Image final : public Graphic {
public:
    const Ref<Sprite>& GetSprite() const { return sprite; }
    /// An empty sprite shows nothing.
    void SetSprite(const Ref<Sprite>& value);
    /// By name. A missing sprite is reported.
    void SetSpriteNamed(std::string_view name);
    /// Gives the box the size at which the sprite was drawn.
    void SetNativeSize();

    float FillAmount() const { return fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float value);

    Vector2 PreferredSize(const SizeRequest& request) override;
    void Draw(const Brush& brush) override;
    void DescribeProperties(AnimatedProperties& properties) override;

    Setting<ImageMode> mode{this, "mode"};
    Setting<FillMethod> fillMethod{this, "fillMethod"};
    /// For a tiled image, in tiles.
    Setting<Vector2> tileOffset{this, "tileOffset"};
    Setting<bool> additive{this, "additive"};

private:
    void Configure(const TemplateReader& reader) override;

    bool IsSliced() const;
    Rect FilledFractions() const;
    void DrawSliced(const Brush& brush, const Paint& paint) const;
    void DrawWhole(const Brush& brush, const Paint& paint) const;
    void DrawSector(const Brush& brush, const Paint& paint, const Quad& quad) const;

    Ref<Sprite> sprite;
    bool solid = false;
    float fillAmount = 1;
};

}  // namespace brinehold
