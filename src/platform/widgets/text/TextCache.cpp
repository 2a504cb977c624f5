/*
 * Finds or makes laid-out texts and the textures drawn from them. Get measures a text unwrapped
 * first and wraps it only if it is too wide, so boxes of different widths share one block while
 * the text fits. FindOrMake keeps two generations of entries and drops the older when the newer is
 * full.
 */
#include "platform/widgets/text/TextCache.h"

#include <cmath>
#include <utility>

#include "platform/render/Texture.h"

namespace brinehold {
namespace {

constexpr size_t TextsPerGeneration = 256;
constexpr size_t PicturesPerText = 4;
/// Rounding in a layout must not break a line that was measured to fit.
constexpr float WidthSlack = 0.1f;

}  // namespace

CachedText::Picture CachedText::PictureFor(const TextPaint& paint, float pixelsPerUnit) {
    for (const Picture& picture : pictures) {
        if (picture.paint == paint && picture.pixelsPerUnit == pixelsPerUnit) {
            return picture;
        }
    }
    if (pictures.size() == PicturesPerText) {
        pictures.erase(pictures.begin());
    }
    TextPicture drawn = block->Rasterise(paint, pixelsPerUnit);
    auto texture = MakeRef<Texture>(std::move(drawn.bitmap), [block = block, paint, pixelsPerUnit] {
        return block->Rasterise(paint, pixelsPerUnit).bitmap;
    });
    pictures.push_back({paint, pixelsPerUnit, std::move(texture), drawn.margin});
    return pictures.back();
}

Ref<CachedText> TextCache::Get(const std::string& text, const TextShape& shape, float width) {
    // Whole widths let nearly equal boxes share an entry: 99.95 becomes 100 and so still takes a
    // block measured at 100.
    const float wrapWidth = std::floor(width + WidthSlack);
    Ref<CachedText> unwrapped = FindOrMake(text, shape, TextBlock::NoWrap);
    const TextBlock& block = unwrapped->Block();
    return block.Size().x <= wrapWidth ? unwrapped : FindOrMake(text, shape, wrapWidth);
}

Ref<CachedText> TextCache::FindOrMake(const std::string& text, const TextShape& shape, float wrapWidth) {
    const auto key = std::tie(text, shape, wrapWidth);
    if (const auto found = recent.find(key); found != recent.end()) {
        return found->second;
    }
    const auto kept = older.find(key);
    Ref<CachedText> result = kept != older.end() ? kept->second : MakeRef<CachedText>(text, shape, wrapWidth);
    // At 256 entries recent becomes older, and the former older is let go. A hit in older is put
    // into recent again, so a text lasts while it is asked for.
    if (recent.size() >= TextsPerGeneration) {
        older = std::exchange(recent, {});
    }
    recent.emplace(key, result);
    return result;
}

}  // namespace brinehold
