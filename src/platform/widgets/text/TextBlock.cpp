/*
 * Turns a text into a finished Pango layout and paints it onto bitmaps. The constructor fixes the
 * font and line rules, feeds in the runs with their attributes, measures the result and only then
 * places the sprites, because LetterAt subtracts the left edge that the measuring finds. Links and
 * sprites are kept as byte offsets into the layout's own letters, so hit tests and carets speak in
 * those bytes too. Rasterise reads the finished layout and can be called again for other paints
 * and scales.
 */
#include "platform/widgets/text/TextBlock.h"

#include <algorithm>
#include <cmath>

#include <pango/pangocairo.h>

#include "platform/render/BitmapCanvas.h"
#include "platform/widgets/text/Markup.h"

namespace brinehold {
namespace {

constexpr std::string_view SpritePlaceholder = "\uFFFC";
// Set before a picture in the text, it keeps the picture on the line of the word before it: "28 <gem>" wrapped the gem
// alone onto the next line.
constexpr std::string_view WordJoiner = "\u2060";
// At a font size of 40 a sprite is 48 units square and its top lies 38.4 above the baseline, which
// leaves 9.6 below it.
constexpr float SpriteSizeInEms = 1.2f;
constexpr float SpriteAscentInEms = 0.96f;
constexpr float OverhangInEms = 0.12f;
// Beyond this, NoWrap's infinity included, a layout gets no width at all: infinity has no value as
// an int, while 100000 units times 1024 still fit.
constexpr float WidestWrap = 100000;
constexpr int LargestPicture = 4096;

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

int ToPango(float units) {
    return static_cast<int>(std::lround(units * PANGO_SCALE));
}

float FromPango(int units) {
    return static_cast<float>(units) / PANGO_SCALE;
}

// Besides malformed bytes this replaces zero bytes, at which Pango would stop reading.
std::string ValidUtf8(std::string_view text) {
    // An empty view may hold a null pointer, which g_utf8_make_valid does not take.
    if (text.empty()) {
        return {};
    }
    return Owned<char, g_free>(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()))).get();
}

// Without hinting a text takes the same room at every window size, so it is laid out once and only drawn to scale.
Owned<PangoContext, g_object_unref> MakeUnhintedContext() {
    Owned<PangoContext, g_object_unref> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
    return context;
}

void SetFont(PangoLayout* layout, const TextShape& shape) {
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), shape.font.c_str());
    pango_font_description_set_weight(font.get(), shape.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
    pango_font_description_set_absolute_size(font.get(), ToPango(shape.size));
    pango_layout_set_font_description(layout, font.get());
}

void SetLines(PangoLayout* layout, const TextShape& shape, float wrapWidth) {
    // The number is carried over as it is, so Align must keep its values in step with
    // PangoAlignment.
    pango_layout_set_alignment(layout, static_cast<PangoAlignment>(shape.align));
    if (wrapWidth > WidestWrap) {
        return;
    }
    pango_layout_set_width(layout, ToPango(std::max(wrapWidth, 1.0f)));
    // Marked-up text is ours, and a word too long for its box is a fault to be noticed. A player's word just breaks.
    pango_layout_set_wrap(layout, shape.markup ? PANGO_WRAP_WORD : PANGO_WRAP_WORD_CHAR);
    if (shape.maxLines > 0) {
        // Pango takes a negative height as a count of lines for each paragraph, so a limit of 2 is
        // passed as -2. A layout without a width has returned above and gets no limit.
        pango_layout_set_height(layout, -shape.maxLines);
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    }
}

guint16 ToChannel(float value) {
    return static_cast<guint16>(std::clamp(value, 0.0f, 1.0f) * G_MAXUINT16);
}

// The caller sets the byte range of each attribute and hands it to a list, which then owns it. The
// first one keeps Pango from adding a hyphen where it breaks inside a word.
std::vector<PangoAttribute*> NewAttributes(const TextRun& run, float fontSize) {
    std::vector<PangoAttribute*> attributes{pango_attr_insert_hyphens_new(false)};
    const float size = fontSize * run.scale;
    if (run.color) {
        attributes.push_back(
            pango_attr_foreground_new(ToChannel(run.color->r), ToChannel(run.color->g), ToChannel(run.color->b)));
    }
    if (run.scale != 1) {
        attributes.push_back(pango_attr_size_new_absolute(ToPango(size)));
    }
    if (run.bold) {
        attributes.push_back(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    }
    if (run.italic) {
        attributes.push_back(pango_attr_style_new(PANGO_STYLE_ITALIC));
    }
    if (run.underline) {
        attributes.push_back(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    }
    // The shape replaces the placeholder's own glyph with an empty box that the line makes room
    // for. A negative y lies above the baseline.
    if (!run.sprite.empty()) {
        const int side = ToPango(size * SpriteSizeInEms);
        const PangoRectangle box{0, -ToPango(size * SpriteAscentInEms), side, side};
        attributes.push_back(pango_attr_shape_new(&box, &box));
    }
    return attributes;
}

// A stroke lies half on each side of its path, so an outline of 3 needs a width of 6; PaintLetters
// later covers the inner half. With an outline of 0, as a shadow may have, the fill alone draws
// the copy.
void PaintOutline(cairo_t* cairo, PangoLayout* layout, const TextPaint& paint, float drop) {
    cairo_set_source_rgb(cairo, paint.outlineColor.r, paint.outlineColor.g, paint.outlineColor.b);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cairo, paint.outline * 2);
    cairo_move_to(cairo, 0, drop);
    pango_cairo_layout_path(cairo, layout);
    cairo_fill_preserve(cairo);
    cairo_stroke(cairo);
}

void PaintLetters(cairo_t* cairo, PangoLayout* layout, const TextPaint& paint, float lineHeight) {
    const Color top = paint.color;
    cairo_set_source_rgb(cairo, top.r, top.g, top.b);
    if (paint.gradient) {
        const Color foot = *paint.gradient;
        // With a line height of 40 the top colour holds down to 12 and the foot colour is reached
        // at 32. The repeat starts the fade anew every 40 units, once for each line.
        const Owned<cairo_pattern_t, cairo_pattern_destroy> fade(cairo_pattern_create_linear(0, 0, 0, lineHeight));
        cairo_pattern_add_color_stop_rgb(fade.get(), 0.3, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(fade.get(), 0.8, foot.r, foot.g, foot.b);
        cairo_pattern_set_extend(fade.get(), CAIRO_EXTEND_REPEAT);
        cairo_set_source(cairo, fade.get());
    }
    cairo_move_to(cairo, 0, 0);
    pango_cairo_show_layout(cairo, layout);
}

}  // namespace

struct TextBlock::Layout {
    Owned<PangoLayout, g_object_unref> pango{pango_layout_new(MakeUnhintedContext().get())};
};

TextBlock::TextBlock(std::string_view text, const TextShape& shape, float wrapWidth)
    : layout(std::make_unique<Layout>()), fontSize(shape.size) {
    SetFont(layout->pango.get(), shape);
    SetLines(layout->pango.get(), shape, wrapWidth);
    SetRuns(text, shape);

    PangoRectangle extents;
    pango_layout_get_extents(layout->pango.get(), nullptr, &extents);
    left = FromPango(extents.x);
    size = {std::ceil(FromPango(extents.width)), std::ceil(FromPango(extents.height))};
    PlaceSprites();
}

TextBlock::~TextBlock() = default;

void TextBlock::SetRuns(std::string_view text, const TextShape& shape) {
    std::vector<TextRun> runs(1);
    runs.front().text = ValidUtf8(text);
    if (shape.markup) {
        // ParseMarkup returns runs with strings of their own, so the text that it reads may be
        // overwritten by the assignment afterwards.
        runs = ParseMarkup(runs.front().text, shape.size);
    }

    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    std::string letters;
    for (const TextRun& run : runs) {
        if (!run.sprite.empty() && !letters.empty()) {
            letters += WordJoiner;
        }
        // Offsets count bytes, as Pango does. After "28 " a sprite's joiner takes bytes 3 to 5, so
        // the placeholder begins at 6 and ends before 9, and the joiner belongs to no run.
        const int begin = static_cast<int>(letters.size());
        letters += run.sprite.empty() ? std::string_view(run.text) : SpritePlaceholder;
        const int end = static_cast<int>(letters.size());
        for (PangoAttribute* attribute : NewAttributes(run, shape.size)) {
            attribute->start_index = static_cast<guint>(begin);
            attribute->end_index = static_cast<guint>(end);
            pango_attr_list_insert(attributes.get(), attribute);
        }
        if (!run.link.empty()) {
            links.push_back({run.link, begin, end});
        }
        if (!run.sprite.empty()) {
            sprites.push_back({run.sprite, {}});
            spriteBytes.push_back(begin);
        }
    }
    pango_layout_set_text(layout->pango.get(), letters.c_str(), -1);
    pango_layout_set_attributes(layout->pango.get(), attributes.get());
}

void TextBlock::PlaceSprites() {
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Rect letter = LetterAt(spriteBytes.at(i));
        sprites.at(i).rect = {letter.x, letter.y + (letter.height - letter.width) / 2, letter.width, letter.width};
    }
}

Rect TextBlock::LetterAt(int byte) const {
    PangoRectangle box;
    pango_layout_index_to_pos(layout->pango.get(), byte, &box);
    return {FromPango(box.x) - left, FromPango(box.y), FromPango(box.width), FromPango(box.height)};
}

int TextBlock::LineCount() const {
    return pango_layout_get_line_count(layout->pango.get());
}

std::vector<std::string> TextBlock::Lines() const {
    PangoLayout* pango = layout->pango.get();
    const std::string_view letters = pango_layout_get_text(pango);
    std::vector<std::string> lines;
    for (GSList* each = pango_layout_get_lines_readonly(pango); each; each = each->next) {
        const auto* line = static_cast<PangoLayoutLine*>(each->data);
        lines.emplace_back(letters.substr(static_cast<size_t>(line->start_index), static_cast<size_t>(line->length)));
    }
    return lines;
}

bool TextBlock::CutShort() const {
    return pango_layout_is_ellipsized(layout->pango.get()) != 0;
}

std::string TextBlock::LinkAt(Vector2 point) const {
    int byte = 0;
    int trailing = 0;
    // Pango answers false for a point beside the letters, though it still fills in the nearest
    // byte; without the test the empty space next to a line could count as a link.
    if (!pango_layout_xy_to_index(layout->pango.get(), ToPango(point.x + left), ToPango(point.y), &byte, &trailing)) {
        return {};
    }
    const auto link = std::find_if(links.begin(), links.end(), [&](const Link& candidate) {
        return byte >= candidate.begin && byte < candidate.end;
    });
    return link == links.end() ? std::string() : link->id;
}

std::optional<Vector2> TextBlock::LinkPosition(std::string_view id) const {
    for (const Link& link : links) {
        if (link.id == id) {
            const Rect letter = LetterAt(link.begin);
            return Vector2{letter.x + letter.width / 2, letter.y + letter.height / 2};
        }
    }
    return std::nullopt;
}

Rect TextBlock::CaretAt(size_t byte) const {
    const std::string_view letters = pango_layout_get_text(layout->pango.get());
    PangoRectangle box;
    // A byte past the end is brought back to it: byte 10 in a text of 6 bytes gives the caret
    // after the last letter.
    pango_layout_get_cursor_pos(layout->pango.get(), static_cast<int>(std::min(byte, letters.size())), &box, nullptr);
    return {FromPango(box.x) - left, FromPango(box.y), 0, FromPango(box.height)};
}

size_t TextBlock::ByteAt(Vector2 point) const {
    int byte = 0;
    int trailing = 0;
    // The result is ignored because a point outside still gets the nearest letter. In the far half
    // of a letter trailing is 1: on a two-byte "é" at byte 0 that gives byte 2.
    pango_layout_xy_to_index(layout->pango.get(), ToPango(point.x + left), ToPango(point.y), &byte, &trailing);
    const char* letters = pango_layout_get_text(layout->pango.get());
    return static_cast<size_t>(g_utf8_offset_to_pointer(letters + byte, trailing) - letters);
}

TextPicture TextBlock::Rasterise(const TextPaint& paint, float pixelsPerUnit) const {
    const auto toPixels = [&](float units) { return static_cast<int>(std::ceil(units * pixelsPerUnit)); };
    // For an outline of 2, a shadow of 3, a font size of 50 and 2 pixels to the unit this is (2 +
    // 3 + 6) * 2 + 1 = 23 pixels.
    const int margin = toPixels(paint.outline + paint.shadow + fontSize * OverhangInEms) + 1;
    Bitmap bitmap(std::min(toPixels(size.x) + 2 * margin, LargestPicture),
                  std::min(toPixels(size.y) + 2 * margin, LargestPicture));

    const BitmapCanvas canvas(bitmap);
    cairo_t* cairo = canvas.Context();
    // Cairo applies the last of these to a point first: left is taken off in units, the result is
    // scaled, and the margin is added in pixels.
    cairo_translate(cairo, margin, margin);
    cairo_scale(cairo, pixelsPerUnit, pixelsPerUnit);
    cairo_translate(cairo, -left, 0);

    // Painted from back to front, each step covering part of the one before.
    if (paint.shadow > 0) {
        PaintOutline(cairo, layout->pango.get(), paint, paint.shadow);
    }
    if (paint.outline > 0) {
        PaintOutline(cairo, layout->pango.get(), paint, 0);
    }
    PaintLetters(cairo, layout->pango.get(), paint, size.y / static_cast<float>(LineCount()));
    cairo_surface_flush(canvas.Surface());
    return {std::move(bitmap), margin};
}

}  // namespace brinehold
