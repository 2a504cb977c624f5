/*
 * Draws a sprite or a plain colour into its box, cut to a fill amount where the chosen way of
 * drawing supports one. Configure decides between the two, and setting a sprite later ends the
 * plain colour. Draw then goes by mode: tiled, sliced for a sprite with borders, or whole, from
 * where a partial round fill goes on to DrawSector. PreferredSize shares the IsSliced test with
 * Draw, so that measuring and drawing treat a sprite alike.
 */
#include "platform/widgets/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Maths.h"
#include "platform/render/Sprites.h"
#include "platform/scene/animation/AnimatedProperty.h"
#include "platform/widgets/Brush.h"

namespace brinehold {
namespace {

/// Where a ray from the middle of the unit square leaves it, `turns` round from the top.
Vector2 EdgePoint(float turns) {
    // Dividing by twice the longer component stretches the direction to the square's edge: 0 turns
    // gives (0.5, 1), 0.25 gives (1, 0.5) and 0.125 the corner (1, 1). Negative turns run the
    // other way round.
    const Vector2 direction{std::sin(turns * 2 * Maths::Pi), std::cos(turns * 2 * Maths::Pi)};
    return Vector2{0.5f, 0.5f} + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

REGISTER_ELEMENT("image", RectTransform, Image);
REGISTER_SCRIPT(Image);

void Image::Configure(const TemplateReader& reader) {
    Graphic::Configure(reader);
    solid = reader.Has("color") && !reader.Has("sprite");
    sprite = Sprites::Get(reader.Attribute("sprite").value_or(""));
    SetFillAmount(reader.Get("fillAmount", 1.0f));
}

void Image::SetSprite(const Ref<Sprite>& value) {
    solid = false;
    // Another sprite may change the preferred size, so the layout is marked; setting the same one
    // again costs nothing.
    if (sprite != value) {
        sprite = value;
        GetRect().MarkDirty();
    }
}

void Image::SetSpriteNamed(std::string_view name) {
    SetSprite(Sprites::Get(name));
}

void Image::SetNativeSize() {
    if (sprite) {
        GetRect().SetSize(sprite->size);
    }
}

void Image::SetFillAmount(float value) {
    // NaN, as 0 / 0 yields, counts as empty. It would otherwise slip past the test for an empty
    // fill in Draw.
    fillAmount = std::isnan(value) ? 0 : Maths::Clamp01(value);
}

bool Image::IsSliced() const {
    // Reads the sprite without a test, so callers make sure first that there is one.
    return mode == ImageMode::Auto && !sprite->border.IsEmpty();
}

Vector2 Image::PreferredSize(const SizeRequest& request) {
    if (!sprite || (mode != ImageMode::Auto && mode != ImageMode::Fit)) {
        return {};
    }
    if (IsSliced()) {
        const SpriteBorder& border = sprite->border;
        return {border.left + border.right, border.top + border.bottom};
    }
    // One fixed side scales the other: a 200 x 100 sprite at a width of 50 prefers 50 x 25. The
    // width decides when both are fixed.
    if (request.width.IsFixed()) {
        return sprite->size * (request.width.value / sprite->size.x);
    }
    if (request.height.IsFixed()) {
        return sprite->size * (request.height.value / sprite->size.y);
    }
    return sprite->size;
}

Rect Image::FilledFractions() const {
    // All methods but Vertical cut from the left here, the round ones too when the image is solid
    // or sliced.
    return fillMethod == FillMethod::Vertical ? Rect{0, 0, 1, fillAmount} : Rect{0, 0, fillAmount, 1};
}

void Image::Draw(const Brush& brush) {
    // Later steps divide by the box's sides, so an empty box must stop here.
    if (fillAmount <= 0 || brush.rect.IsEmpty()) {
        return;
    }
    Paint paint = brush.paint;
    paint.additive = additive;
    if (solid) {
        brush.list.AddSolid(brush.ToScreen(brush.rect).Section(FilledFractions()), paint.tint);
    } else if (!sprite) {
        return;
    } else if (mode == ImageMode::Tiled) {
        // Tiles keep the sprite's own size: a box 300 wide repeats a sprite 100 wide three times.
        // A fill amount above zero does not shorten them.
        const Vector2 repeats{brush.rect.width / sprite->size.x, brush.rect.height / sprite->size.y};
        brush.list.AddTiled(sprite, brush.ToScreen(brush.rect), repeats, tileOffset, paint);
    } else if (IsSliced()) {
        DrawSliced(brush, paint);
    } else {
        DrawWhole(brush, paint);
    }
}

void Image::DrawSliced(const Brush& brush, const Paint& paint) const {
    // Borders shrink evenly with a box that is too small for them, so that round ends stay round.
    const SpriteBorder& border = sprite->border;
    // A sprite with side borders only counts its whole height as border, so its ends also shrink
    // in a box lower than the sprite.
    const float borderHeight = border.top + border.bottom > 0 ? border.top + border.bottom : sprite->size.y;
    const Vector2 borders{border.left + border.right, borderHeight};
    // Borders of 40 in a box 20 wide give a zoom of 2: the sprite is sliced for twice the box's
    // size and so appears at half scale.
    const float zoom = std::max({1.0f, borders.x / brush.rect.width, borders.y / brush.rect.height});
    if (fillAmount >= 1) {
        brush.list.AddSliced(sprite, brush.ToScreen(brush.rect), brush.rect.Size() * zoom, paint);
        return;
    }

    // A partly filled bar keeps its far end until it is too short to have two; from then on it is cut.
    const Vector2 filled = Vector2::Scale(brush.rect.Size(), FilledFractions().Size());
    // With borders of 40 at a zoom of 1, a bar filled to 30 is still drawn 40 wide, and the clip
    // cuts it at 30.
    const Vector2 drawn = Vector2::Max(filled, borders / zoom);
    brush.list.PushClip(brush.ToScreen(Rect{brush.rect.x, brush.rect.y, filled.x, filled.y}).Bounds());
    brush.list.AddSliced(sprite, brush.ToScreen(Rect{brush.rect.x, brush.rect.y, drawn.x, drawn.y}), drawn * zoom,
                         paint);
    brush.list.PopClip();
}

void Image::DrawWhole(const Brush& brush, const Paint& paint) const {
    const Vector2 zoom{brush.rect.width / sprite->size.x, brush.rect.height / sprite->size.y};
    if (mode == ImageMode::Cover) {
        // A square sprite in a box 200 x 100 shows its full width but only the middle half of its
        // height. The fill amount is not applied in this mode.
        const Rect source = Rect::FromCenter({0.5f, 0.5f}, zoom / std::max(zoom.x, zoom.y));
        brush.list.AddSprite(sprite, brush.ToScreen(brush.rect), paint, source);
        return;
    }
    const Rect fitted = Rect::FromCenter(brush.rect.Center(), sprite->size * std::min(zoom.x, zoom.y));
    const Quad quad = brush.ToScreen(mode == ImageMode::Stretch ? brush.rect : fitted);
    if (fillAmount < 1 && (fillMethod == FillMethod::Clockwise || fillMethod == FillMethod::Anticlockwise)) {
        DrawSector(brush, paint, quad);
    } else {
        brush.list.AddSprite(sprite, quad.Section(FilledFractions()), paint, FilledFractions());
    }
}

void Image::DrawSector(const Brush& brush, const Paint& paint, const Quad& quad) const {
    constexpr float Eighth = 0.125f;
    const float direction = fillMethod == FillMethod::Clockwise ? 1 : -1;
    std::vector<Vertex> triangles;
    // The square's corners lie at odd eighths of a turn, so steps of an eighth keep each
    // triangle's outer edge on one side. A fill of 0.3 ends its triangles at 0.125, 0.25 and 0.3.
    for (float from = 0; from < fillAmount; from += Eighth) {
        const float to = std::min(from + Eighth, fillAmount);
        for (const Vector2 uv : {Vector2{0.5f, 0.5f}, EdgePoint(from * direction), EdgePoint(to * direction)}) {
            triangles.push_back({quad.At(uv.x, uv.y), uv});
        }
    }
    const float scale = Vector2::Distance(quad.bottomLeft, quad.bottomRight) / sprite->size.x;
    brush.list.AddTriangles(sprite, scale, triangles, paint);
}

void Image::DescribeProperties(AnimatedProperties& properties) {
    Graphic::DescribeProperties(properties);
    // Set through the method, so that an animation that overshoots is clamped as well.
    properties.Add(
        "fillAmount", [this] { return fillAmount; }, [this](float value) { SetFillAmount(value); });
    properties.Add("tileOffset", tileOffset.value);
}

}  // namespace brinehold
