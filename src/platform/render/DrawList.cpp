/*
 * Collects a frame's drawing as one growing vertex array and a list of commands that each cover a
 * run of it. The public calls turn quads into triangles, skip those outside the current clip, and
 * pass the rest to Add, which stamps clip and filter on the command before Append stores it.
 * Append extends the last command when the settings match, so drawing order survives the joining.
 * Sliced and tiled pictures first pass through Weave, which crosses column and row bands into
 * cells.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/render/Sprite.h"

namespace brinehold {

namespace {

/// Bounds the work for a tiled sprite whose repeats are absurdly small.
constexpr float MostRepeats = 4096;

using QuadVertices = std::array<Vertex, 6>;

// Two triangles share the diagonal from bottom left to top right. Display's test for opaque quads
// reads the corners in this order, so the two must change together.
QuadVertices Triangulate(const Quad& quad, const Rect& source, Color top = Color::White, Color bottom = Color::White) {
    const Vertex bottomLeft{quad.bottomLeft, source.Min(), bottom};
    const Vertex bottomRight{quad.bottomRight, {source.XMax(), source.y}, bottom};
    const Vertex topRight{quad.topRight, source.Max(), top};
    const Vertex topLeft{quad.topLeft, {source.x, source.YMax()}, top};
    return {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft};
}

/// Screen pixels to the art pixel, along the axis that is stretched more.
float ScaleOf(const Quad& quad, Vector2 artSize) {
    return std::max(Vector2::Distance(quad.bottomLeft, quad.bottomRight) / std::abs(artSize.x),
                    Vector2::Distance(quad.bottomLeft, quad.topLeft) / std::abs(artSize.y));
}

// A sprite with a texture of its own is drawn from that texture and its scale is left out, so
// copies of different sizes can still join.
DrawCommand CommandFor(const Ref<Sprite>& sprite, float scale) {
    if (sprite->texture) {
        return {.texture = sprite->texture};
    }
    return {.sprite = sprite, .scale = scale};
}

/// A stretch of one axis of a quad, and the stretch of the picture that covers it, both as fractions.
struct Band {
    float from = 0;
    float to = 0;
    float sourceFrom = 0;
    float sourceTo = 0;
};

// With borders of 10, an art length of 40, a length of 100 and a shrink of 1, the near band covers
// 0 to 0.1 of the quad with 0 to 0.25 of the picture, and the middle stretches 0.25 to 0.75 over
// 0.1 to 0.9.
std::vector<Band> SliceBands(float nearBorder, float farBorder, float artLength, float length, float shrink) {
    const float nearEdge = nearBorder * shrink / length;
    const float farEdge = 1 - farBorder * shrink / length;
    const float nearSource = nearBorder / artLength;
    const float farSource = 1 - farBorder / artLength;
    return {{0, nearEdge, 0, nearSource}, {nearEdge, farEdge, nearSource, farSource}, {farEdge, 1, farSource, 1}};
}

std::vector<Band> TileBands(float repeats, float offset) {
    std::vector<Band> bands;
    // Only the fraction of the offset matters, and floor keeps it positive: -0.25 starts at 0.75.
    const float start = offset - std::floor(offset);
    const float end = start + repeats;
    for (float tile = 0; tile < end; ++tile) {
        const float from = std::max(tile, start);
        const float to = std::min(tile + 1, end);
        bands.push_back({(from - start) / repeats, (to - start) / repeats, from - tile, to - tile});
    }
    return bands;
}

std::vector<Vertex> Weave(const Quad& quad, const std::vector<Band>& columns, const std::vector<Band>& rows,
                          const Rect& clip) {
    std::vector<Vertex> triangles;
    for (const Band& row : rows) {
        // A row outside the clip is dropped before its columns are visited, which spares long
        // tilings most of their work. Bands without length come from borders that are zero or take
        // up the whole quad.
        if (row.to <= row.from || !quad.Section({0, row.from, 1, row.to - row.from}).Bounds().Overlaps(clip)) {
            continue;
        }
        for (const Band& column : columns) {
            const Quad cell{quad.At(column.from, row.from), quad.At(column.to, row.from), quad.At(column.to, row.to),
                            quad.At(column.from, row.to)};
            if (column.to <= column.from || !cell.Bounds().Overlaps(clip)) {
                continue;
            }
            const auto corners = Triangulate(
                cell, Rect::FromMinMax({column.sourceFrom, row.sourceFrom}, {column.sourceTo, row.sourceTo}));
            triangles.insert(triangles.end(), corners.begin(), corners.end());
        }
    }
    return triangles;
}

PixelFilter FilterFor(const Paint& paint) {
    // Silhouette wins when grey is asked for as well.
    if (paint.silhouette) {
        return PixelFilter::Silhouette;
    }
    return paint.grey ? PixelFilter::Grey : PixelFilter::None;
}

/// Cut along the cells of its picture, a quad that is not one would bend the picture differently from its two
/// triangles, as one in perspective does.
bool IsParallelogram(const Quad& quad) {
    constexpr float Tolerance = 0.01f;
    // This is zero when both diagonals share a midpoint; pulling one corner 5 pixels sideways
    // makes gap.x 5 or -5.
    const Vector2 gap = quad.bottomLeft + quad.topRight - quad.bottomRight - quad.topLeft;
    return std::abs(gap.x) < Tolerance && std::abs(gap.y) < Tolerance;
}

// A setting missing from this comparison would be lost on joining, because the later triangles
// take over the earlier command's value.
bool CanJoin(const DrawCommand& a, const DrawCommand& b) {
    return a.sprite == b.sprite && a.texture == b.texture && a.scale == b.scale && a.filter == b.filter &&
           a.additive == b.additive && a.cuttable == b.cuttable && a.clip == b.clip;
}

}  // namespace

Quad Quad::FromRect(const Rect& rect) {
    return {rect.Min(), {rect.XMax(), rect.y}, rect.Max(), {rect.x, rect.YMax()}};
}

// Blends along the bottom and top edges by u, then between them by v, counted upwards. Fractions
// outside 0 to 1 extend past the quad.
Vector2 Quad::At(float u, float v) const {
    return Vector2::LerpUnclamped(Vector2::LerpUnclamped(bottomLeft, bottomRight, u),
                                  Vector2::LerpUnclamped(topLeft, topRight, u), v);
}

Quad Quad::Section(const Rect& fractions) const {
    return {At(fractions.x, fractions.y), At(fractions.XMax(), fractions.y), At(fractions.XMax(), fractions.YMax()),
            At(fractions.x, fractions.YMax())};
}

Rect Quad::Bounds() const {
    return Rect::FromMinMax(Vector2::Min(Vector2::Min(bottomLeft, bottomRight), Vector2::Min(topLeft, topRight)),
                            Vector2::Max(Vector2::Max(bottomLeft, bottomRight), Vector2::Max(topLeft, topRight)));
}

DrawList::DrawList(Vector2 screenSize) : clips{Rect{0, 0, screenSize.x, screenSize.y}} {}

void DrawList::PushClip(const Rect& rect) {
    // Intersecting with the current clip means that a nested clip can only narrow the area, never
    // widen it.
    clips.push_back(Clip().Intersection(rect));
}

void DrawList::PopClip() {
    // The first entry is the whole screen and has to stay, since every added shape is tested
    // against a current clip.
    if (clips.size() == 1) {
        throw InvalidOperationError("PopClip has no matching PushClip.");
    }
    clips.pop_back();
}

void DrawList::AddSolid(const Quad& quad, Color color) {
    if (Shows(quad)) {
        Add({}, Triangulate(quad, Whole), {.tint = color});
    }
}

void DrawList::AddGradient(const Quad& quad, Color top, Color bottom) {
    if (Shows(quad)) {
        Add({}, Triangulate(quad, Whole, top, bottom), {});
    }
}

void DrawList::AddSprite(const Ref<Sprite>& sprite, const Quad& quad, const Paint& paint, const Rect& source) {
    // An empty source would make ScaleOf divide by zero. A negative width or height passes and
    // mirrors the picture, which is why ScaleOf takes absolute values.
    if (sprite && Shows(quad) && source.width != 0 && source.height != 0) {
        const float scale = ScaleOf(quad, Vector2::Scale(sprite->size, source.Size()));
        DrawCommand command = CommandFor(sprite, scale);
        command.cuttable = IsParallelogram(quad);
        Add(std::move(command), Triangulate(quad, source), paint);
    }
}

void DrawList::AddTexture(const Ref<Texture>& texture, const Quad& quad, const Paint& paint, const Rect& source) {
    if (texture && Shows(quad)) {
        Add({.texture = texture}, Triangulate(quad, source), paint);
    }
}

void DrawList::AddSliced(const Ref<Sprite>& sprite, const Quad& quad, Vector2 size, const Paint& paint) {
    if (!sprite || !Shows(quad) || size.x <= 0 || size.y <= 0) {
        return;
    }
    const SpriteBorder& border = sprite->border;
    if (border.IsEmpty()) {
        AddSprite(sprite, quad, paint);
        return;
    }
    // Both axes shrink alike, so that round corners stay round.
    const float shrink =
        1 / std::max({1.0f, (border.left + border.right) / size.x, (border.top + border.bottom) / size.y});
    // Borders of 30 and 30 on a size of 40 give a shrink of 2/3, so each takes 20 and nothing is
    // left for the middle.
    const auto columns = SliceBands(border.left, border.right, sprite->size.x, size.x, shrink);
    const auto rows = SliceBands(border.bottom, border.top, sprite->size.y, size.y, shrink);
    // Shrunken borders show the art smaller than the quad alone suggests: a quad 200 pixels wide
    // for a size of 100, shrunk by half, gives a scale of 1 and not 2.
    Add(CommandFor(sprite, ScaleOf(quad, size) * shrink), Weave(quad, columns, rows, Clip()), paint);
}

void DrawList::AddTiled(const Ref<Sprite>& sprite, const Quad& quad, Vector2 repeats, Vector2 offset,
                        const Paint& paint) {
    // Written as a negated test so that NaN repeats are turned away too.
    if (!sprite || !Shows(quad) || !(repeats.x > 0 && repeats.y > 0)) {
        return;
    }
    repeats = Vector2::Min(repeats, {MostRepeats, MostRepeats});
    DrawCommand command = CommandFor(sprite, ScaleOf(quad, Vector2::Scale(sprite->size, repeats)));
    command.cuttable = true;
    Add(std::move(command), Weave(quad, TileBands(repeats.x, offset.x), TileBands(repeats.y, offset.y), Clip()), paint);
}

void DrawList::AddTriangles(std::span<const Vertex> triangles, const Paint& paint) {
    Add({}, triangles, paint);
}

void DrawList::AddTriangles(const Ref<Sprite>& sprite, float scale, std::span<const Vertex> triangles,
                            const Paint& paint) {
    if (sprite) {
        Add(CommandFor(sprite, scale), triangles, paint);
    }
}

// Multiplies the alpha of the vertices from firstVertex to the end by the cover at their position,
// so fading the same vertices twice compounds.
void DrawList::Fade(std::size_t firstVertex, const std::function<float(Vector2)>& cover) {
    for (std::size_t index = firstVertex; index < vertices.size(); ++index) {
        vertices.at(index).color.a *= cover(vertices.at(index).position);
    }
    // Faded corners no longer share one colour, so no picture among them may be drawn as only its filled cells.
    for (DrawCommand& command : commands) {
        // Joining may have put earlier vertices into the same command. One with 12 vertices from 0
        // is marked as a whole when the fade starts at 6.
        if (command.firstVertex + command.vertexCount > firstVertex) {
            command.cuttable = false;
        }
    }
}

bool DrawList::Shows(const Quad& quad) const {
    const Rect bounds = quad.Bounds();
    return !bounds.IsEmpty() && bounds.Overlaps(Clip());
}

void DrawList::Add(DrawCommand command, std::span<const Vertex> triangles, const Paint& paint) {
    if (triangles.size() % 3 != 0) {
        throw ArgumentError("Triangles need three vertices each.");
    }
    // A fully transparent tint drops the flash along with the picture.
    if (triangles.empty() || paint.tint.a <= 0 || Clip().IsEmpty()) {
        return;
    }
    command.clip = Clip();
    command.additive = paint.additive;
    command.filter = FilterFor(paint);
    Append(command, triangles, paint.tint);
    // The flash is a second layer of the same triangles in one flat colour, added afterwards so
    // that it lies on top. A flash of 0.5 with an opaque flash colour on a half transparent tint
    // gets an alpha of 0.25.
    if (paint.flash > 0) {
        command.filter = PixelFilter::Silhouette;
        const float strength = std::min(paint.flash, 1.0f) * paint.flashColor.a * paint.tint.a;
        Append(command, triangles, paint.flashColor.WithAlpha(strength));
    }
}

void DrawList::Append(DrawCommand command, std::span<const Vertex> triangles, Color tint) {
    // Only the last command may grow: its vertices end where the new ones begin, so its run stays
    // unbroken, and nothing drawn in between can change order.
    if (commands.empty() || !CanJoin(commands.back(), command)) {
        command.firstVertex = vertices.size();
        commands.push_back(std::move(command));
    }
    commands.back().vertexCount += triangles.size();
    for (const Vertex& vertex : triangles) {
        vertices.push_back({vertex.position, vertex.uv, vertex.color * tint});
    }
}

}  // namespace brinehold
