/*
 * Turns SVG texts into atlases of sprites that are measured at once but painted on demand.
 * ReadAtlases parses the files into one shared list, and ReadSprite takes size, pivot and border
 * from each symbol and stores a function that calls PaintSymbol. That has the symbol written out
 * as a document of its own, which librsvg draws into a bitmap. References between sheets are
 * looked up only then, so the order of the files does not matter to them.
 */
#include "platform/render/art/AtlasReader.h"

#include <list>
#include <memory>
#include <utility>

#include <librsvg/rsvg.h>

#include "platform/device/Assets.h"
#include "platform/render/BitmapCanvas.h"
#include "platform/render/art/ArtSheet.h"
#include "platform/render/art/SpriteDocument.h"

namespace brinehold {

namespace {

using Sheets = std::list<ArtSheet>;

Bitmap PaintSymbol(const Sheets& sheets, const ArtSheet& sheet, pugi::xml_node symbol, int width, int height) {
    const std::string document = WriteSpriteDocument(sheets, sheet, symbol);
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(void*)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    Bitmap bitmap(width, height);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // The viewport is the whole bitmap, so the drawing is stretched to the size asked for. The
    // temporary canvas lives until the condition has been evaluated, and so outlasts the render
    // call.
    if (!handle || !rsvg_handle_render_document(handle.get(), BitmapCanvas(bitmap).Context(), &viewport, &error)) {
        sheet.Fail(symbol, error ? error->message : "it cannot be drawn");
    }
    return bitmap;
}

/// Art drawn around its origin stands on that origin; art drawn from the corner is centred.
Vector2 ReadPivot(const ArtSheet& sheet, pugi::xml_node symbol, Rect box) {
    // A viewBox of "0 0 32 48" gives its middle, (16, 24), while "-16 -40 32 48" gives (0, 0).
    Vector2 point = box.Min() == Vector2::Zero ? box.Center() : Vector2::Zero;
    const std::vector<float> given = sheet.Numbers(symbol, "pivot");
    if (given.size() == 2) {
        point = {given.at(0), given.at(1)};
    } else if (!given.empty()) {
        sheet.Fail(symbol, "\"pivot\" must be \"x y\"");
    }
    // Turns a point in viewBox units into fractions, with y flipped since SVG counts it downwards.
    // For "-16 -40 32 48" and the point (0, 0) this is 16 / 32 = 0.5 across and 1 - 40 / 48, about
    // 0.17, up from the bottom.
    return {(point.x - box.x) / box.width, 1 - (point.y - box.y) / box.height};
}

SpriteBorder ReadBorder(const ArtSheet& sheet, pugi::xml_node symbol, Rect box) {
    const std::vector<float> given = sheet.Numbers(symbol, "slice");
    if (given.empty()) {
        return {};
    }
    if (given.size() == 3 || given.size() > 4) {
        sheet.Fail(symbol, "\"slice\" must be one number, \"across down\" or \"left top right bottom\"");
    }
    // The index wraps round: "4" serves all four sides, and "6 3" gives 6 to left and right and 3
    // to top and bottom. Three numbers would not pair up this way, and none would divide by zero,
    // so both cases are dealt with above.
    const auto side = [&](std::size_t index) { return given.at(index % given.size()); };
    const SpriteBorder border{side(0), side(1), side(2), side(3)};
    if (border.left + border.right > box.width || border.top + border.bottom > box.height) {
        sheet.Fail(symbol, "the slice borders are larger than the sprite");
    }
    return border;
}

Ref<Sprite> ReadSprite(const Ref<Sheets>& sheets, const ArtSheet& sheet, pugi::xml_node symbol) {
    auto sprite = MakeRef<Sprite>();
    sprite->name = symbol.attribute("id").value();
    if (sprite->name.empty()) {
        sheet.Fail(symbol, "a symbol needs an id");
    }
    const Rect box = sheet.ViewBox(symbol);
    sprite->size = box.Size();
    sprite->pivot = ReadPivot(sheet, symbol, box);
    sprite->border = ReadBorder(sheet, symbol, box);
    // The captured list keeps the sheet and its nodes alive for as long as the function exists;
    // the reference and the node alone would not.
    sprite->paint = [sheets, &sheet, symbol](int width, int height) {
        return PaintSymbol(*sheets, sheet, symbol, width, height);
    };
    return sprite;
}

}  // namespace

std::vector<ArtFile> LoadArtFiles() {
    std::vector<ArtFile> files;
    for (const std::string& address : Assets::List("art", ".svg")) {
        files.push_back({address, Assets::Read(address)});
    }
    return files;
}

std::vector<Ref<SpriteAtlas>> ReadAtlases(std::vector<ArtFile> files) {
    const auto sheets = MakeRef<Sheets>();
    std::vector<Ref<SpriteAtlas>> atlases;
    for (ArtFile& file : files) {
        // A list never moves its elements as it grows, so the references held by earlier sprites
        // stay valid.
        const ArtSheet& sheet = sheets->emplace_back(std::move(file.address), std::move(file.text));
        const auto atlas = atlases.emplace_back(MakeRef<SpriteAtlas>());
        atlas->name = sheet.Address();
        for (const pugi::xml_node symbol : sheet.Root().children("symbol")) {
            const Ref<Sprite> sprite = ReadSprite(sheets, sheet, symbol);
            atlas->sprites.emplace(sprite->name, sprite);
        }
    }
    return atlases;
}

}  // namespace brinehold
