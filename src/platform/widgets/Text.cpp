/*
 * Shapes, measures and draws a label. Changes of text or style drop the fitted text and mark the
 * box dirty; PreferredSize then answers for the full font size, while Fitted shapes the text for
 * the box as it is, shrinking it where allowed. Positions pass between the node's space, y up, and
 * the text block's, y down from its upper left corner, with Origin joining the two. Draw must call
 * Origin first, because the drawing helpers read `fitted` directly and Origin fills it.
 */
#include "platform/widgets/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/async/Time.h"
#include "platform/core/Application.h"
#include "platform/core/Maths.h"
#include "platform/render/Sprites.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Brush.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/text/Markup.h"
#include "platform/widgets/text/TextCache.h"

namespace brinehold {
namespace {

constexpr float ShrinkStep = 2;
constexpr float FitTolerance = 1;
constexpr float CaretWidth = 3;
constexpr double CaretBlinkSeconds = 1;

bool Fits(const TextBlock& block, Vector2 room) {
    return block.Size().x <= room.x + FitTolerance && block.Size().y <= room.y + FitTolerance;
}

// Flips y, so the rectangle's lower edge in the block becomes its origin in the node. With the
// origin at y 50, a line at y 5 of height 20 spans 25 to 45.
Rect FromBlock(const Rect& inBlock, Vector2 origin) {
    return {origin.x + inBlock.x, origin.y - inBlock.YMax(), inBlock.width, inBlock.height};
}

/// A text that is being scaled keeps one picture, or a few, instead of being drawn anew in every frame.
float RasterScale(const Brush& brush) {
    // The zoom on top of the canvas's own scale, rounded up only once it is more than 0.3 past a
    // whole step: 1.2 stays at 1, 1.5 gives 2, and 4 is held at 3.
    const float zoom = brush.PixelsPerUnit() / brush.canvasScale;
    return brush.canvasScale * Maths::Clamp(std::ceil(zoom - 0.3f), 1, 3);
}

// Moves all corners by the rounding of the upper left one, so the picture keeps its size and
// shape.
Quad SnappedToPixels(Quad quad) {
    const Vector2 shift = Vector2{std::round(quad.topLeft.x), std::round(quad.topLeft.y)} - quad.topLeft;
    return {quad.bottomLeft + shift, quad.bottomRight + shift, quad.topRight + shift, quad.topLeft + shift};
}

}  // namespace

REGISTER_ELEMENT("text", RectTransform, Text);

Text::Text() = default;

Text::~Text() = default;

void Text::Configure(const TemplateReader& reader) {
    Graphic::Configure(reader);
    ReadLook(reader);
    // Comes before the term, since SetText clears it.
    SetText(reader.Get("text", reader.Text()));
    if (const auto key = reader.Attribute("term")) {
        SetTerm(*key);
    }
}

void Text::ReadLook(const TemplateReader& reader) {
    reader.Read("font", shape.font);
    if (reader.Read("fontSize", shape.size) && shape.size <= 0) {
        reader.FailValue("fontSize");
    }
    reader.Read("bold", shape.bold);
    reader.Read("maxLines", shape.maxLines);
    shape.markup = !reader.Get("plain", false);
    // TextCache sees only the shape, so the box's alignment is copied into it.
    shape.align = GetRect().GetFlow().align.x;
    reader.Read("gradient", look.gradient);
    reader.Read("outline", look.outline);
    reader.Read("outlineColor", look.outlineColor);
    reader.Read("shadow", look.shadow);
}

void Text::SetGradient(std::optional<Color> value) {
    look.gradient = value;
    Invalidate();
}

void Text::SetText(std::string value) {
    term.clear();
    Show(std::move(value));
}

void Text::SetTerm(std::string_view value) {
    term = value;
    Show(Localization::Translate(term));
    // Subscribes once per label. The subscription outlasts SetText, which is why the handler
    // checks for an empty term.
    if (std::exchange(followsLanguage, true)) {
        return;
    }
    Localization::LanguageChanged().Add(this, [this] {
        if (!term.empty()) {
            Show(Localization::Translate(term));
        }
    });
}

void Text::Show(std::string value) {
    if (text == value) {
        return;
    }
    text = std::move(value);
    Invalidate();
    if (shape.markup && text.find("<sprite") != std::string::npos) {
        // Looked up now so that a missing one is reported even if nothing is ever drawn.
        for (const TextRun& run : ParseMarkup(text, shape.size)) {
            Sprites::Get(run.sprite);
        }
    }
}

// Fitted compares nothing but the room, so whatever changes the text or its shape has to come
// through here.
void Text::Invalidate() {
    fitted = nullptr;
    GetRect().MarkDirty();
}

std::string Text::Words() const {
    return shape.markup ? StripMarkup(text) : text;
}

void Text::SetFont(std::string family) {
    shape.font = std::move(family);
    Invalidate();
}

void Text::SetPlain(bool plain) {
    shape.markup = !plain;
    Invalidate();
}

Ref<CachedText> Text::Shaped(float fontSize, float room) const {
    TextShape sized = shape;
    sized.size = fontSize;
    // A limit on lines needs the real width even when wrapping is off.
    return Slot<TextCache>().Get(text, sized, wraps || shape.maxLines > 0 ? room : TextBlock::NoWrap);
}

Vector2 Text::PreferredSize(const SizeRequest& request) {
    const Vector2 padding = GetRect().GetFlow().padding.Total();
    const float room = std::max(request.room - padding.x, 0.0f);
    const Vector2 size = Shaped(shape.size, room)->Block().Size();
    // The width is capped at the room but the height is not. With a room of 200 and 20 of padding,
    // an unwrapped line of 250 asks for 180 + 20 = 200.
    return padding + Vector2{std::min(size.x, room), size.y};
}

Text::Wrapped Text::WrapTo(float room) const {
    const Ref<CachedText> shaped = Shaped(shape.size, room);
    return {shaped->Block().Size(), shaped->Block().CutShort()};
}

float Text::PreferredHeight() {
    return PreferredSize({GetRect().Size().x, {}, {}}).y;
}

Rect Text::Area() {
    const Rect box = GetRect().LocalRect();
    const Insets& padding = GetRect().GetFlow().padding;
    const Vector2 size = box.Size() - padding.Total();
    return {box.x + padding.left, box.y + padding.bottom, size.x, size.y};
}

CachedText& Text::Fitted() {
    const Vector2 room = Area().Size();
    if (fitted && fittedTo == room) {
        return *fitted;
    }
    fittedTo = room;
    float fontSize = shape.size;
    // Starts from the full size again, so a label that had shrunk grows back when its box does.
    fitted = Shaped(fontSize, room.x);
    // A text held to a number of lines fits them by ending in an ellipsis; it shrinks first.
    while (minFontSize > 0 && fontSize > minFontSize && (!Fits(fitted->Block(), room) || fitted->Block().CutShort())) {
        // The last step lands on the minimum itself: 20 with a minimum of 15 goes 18, 16, 15.
        // There the loop ends, whether the text fits or not.
        fontSize = std::max(fontSize - ShrinkStep, *minFontSize);
        fitted = Shaped(fontSize, room.x);
    }
    return *fitted;
}

bool Text::Overflows() {
    if (text.empty()) {
        return false;
    }
    // A clipping box counts as fitting whatever its text's size, yet it can still spill out of its
    // parent.
    const bool fits = GetRect().clips || Fits(Fitted().Block(), Area().Size());
    return !fits || GetRect().Spills();
}

std::vector<std::string> Text::ShownLines() {
    if (text.empty()) {
        return {};
    }
    return Fitted().Block().Lines();
}

bool Text::CutShort() {
    return !text.empty() && Fitted().Block().CutShort();
}

Vector2 Text::Origin() {
    const Rect area = Area();
    const TextBlock& block = Fitted().Block();
    const Alignment align = GetRect().GetFlow().align;
    const Vector2 spare = area.Size() - block.Size();
    Vector2 origin{area.x + spare.x * LeadingShare(align.x), area.YMax() - spare.y * LeadingShare(align.y)};
    // Shifts the whole text by as much as the caret's line sticks out of the area. In an area from
    // 0 to 100, a caret at 130 is held at 97, so the text moves left by 33.
    if (caret) {
        const Rect line = FromBlock(block.CaretAt(*caret), origin);
        origin.x += Maths::Clamp(line.x, area.x, area.XMax() - CaretWidth) - line.x;
        origin.y += Maths::Clamp(line.y, area.y, area.YMax() - line.height) - line.y;
    }
    return origin;
}

Vector2 Text::ToBlock(Vector2 screenPoint) {
    const Vector2 origin = Origin();
    const Vector2 local = GetRect().ScreenToLocal(screenPoint);
    // The inverse of FromBlock for a single point.
    return {local.x - origin.x, origin.y - local.y};
}

std::string Text::LinkAt(Vector2 screenPoint) {
    const Vector2 point = ToBlock(screenPoint);
    return Fitted().Block().LinkAt(point);
}

std::optional<Vector2> Text::LinkPosition(std::string_view id) {
    const Vector2 origin = Origin();
    const std::optional<Vector2> inBlock = Fitted().Block().LinkPosition(id);
    if (!inBlock) {
        return std::nullopt;
    }
    const Vector3 point = GetNode().TransformPoint({origin.x + inBlock->x, origin.y - inBlock->y, 0});
    return Vector2{point.x, point.y};
}

void Text::SetCaret(std::optional<size_t> byte) {
    caret = byte;
    // Restarts the blinking, so the caret shows right after a move. No layout is needed, as the
    // caret only enters through Origin, which is worked out anew on each call.
    caretMovedAt = Time::RealTime();
}

size_t Text::ByteAt(Vector2 screenPoint) {
    const Vector2 point = ToBlock(screenPoint);
    return Fitted().Block().ByteAt(point);
}

void Text::Draw(const Brush& brush) {
    // An empty text with a caret goes on, so an empty input field still shows where typing starts.
    if (text.empty() && !caret) {
        return;
    }
    const Vector2 origin = Origin();
    DrawLetters(brush, origin);
    DrawInlineSprites(brush, origin);
    DrawCaret(brush, origin);
}

void Text::DrawLetters(const Brush& brush, Vector2 origin) {
    const Vector2 size = fitted->Block().Size();
    const Rect block = FromBlock({0, 0, size.x, size.y}, origin);
    // The outline reaches beyond the block's size, so it counts when deciding whether anything is
    // visible.
    if (text.empty() || !brush.ToScreen(block.Expanded(look.outline)).Bounds().Overlaps(brush.list.Clip())) {
        return;
    }

    // The colour goes into the picture, since a tint would also darken the outline and the coloured spans.
    TextPaint inked = look;
    // The picture is asked for in full opacity and the fade is left to the tint, so fading does
    // not change the paint it is asked for with.
    inked.color = color.WithAlpha(1);
    Paint paint = brush.paint;
    paint.tint = Color::White.WithAlpha(paint.tint.a);

    const CachedText::Picture picture = fitted->PictureFor(inked, RasterScale(brush));
    // The picture has a margin around the letters, in its own pixels. At 2 pixels per unit a
    // margin of 4 starts the extent at -2, which puts the letters themselves at the origin.
    const float margin = static_cast<float>(picture.margin) / picture.pixelsPerUnit;
    const Rect extent{-margin, -margin, static_cast<float>(picture.texture->Width()) / picture.pixelsPerUnit,
                      static_cast<float>(picture.texture->Height()) / picture.pixelsPerUnit};
    brush.list.AddTexture(picture.texture, SnappedToPixels(brush.ToScreen(FromBlock(extent, origin))), paint);
}

void Text::DrawInlineSprites(const Brush& brush, Vector2 origin) {
    Paint paint = brush.paint;
    paint.tint = Color::White.WithAlpha(paint.tint.a);
    for (const TextBlock::InlineSprite& inlined : fitted->Block().Sprites()) {
        if (const Ref<Sprite> sprite = Sprites::Find(inlined.name)) {
            const Rect box = FromBlock(inlined.rect, origin);
            // Scales the longer side to the box's width and keeps the proportions: a sprite of 64
            // by 32 in a box 16 wide becomes 16 by 8, centred.
            const Vector2 size = sprite->size * (box.width / std::max(sprite->size.x, sprite->size.y));
            brush.list.AddSprite(sprite, brush.ToScreen(Rect::FromCenter(box.Center(), size)), paint);
        }
    }
}

void Text::DrawCaret(const Brush& brush, Vector2 origin) {
    // Visible for the first half of each period: 1.3 seconds after a move it shows, at 1.7 it does
    // not.
    if (!caret || std::fmod(Time::RealTime() - caretMovedAt, CaretBlinkSeconds) > CaretBlinkSeconds / 2) {
        return;
    }
    Rect line = FromBlock(fitted->Block().CaretAt(*caret), origin);
    line.width = CaretWidth;
    brush.list.AddSolid(brush.ToScreen(line), brush.paint.tint);
}

}  // namespace brinehold
