#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/widgets/text/TextBlock.h"

namespace brinehold {

class Texture;

/// A text block with the pictures most recently drawn from it. A picture's pixels leave memory once the graphics card
/// has them, and are drawn again from the block when they are needed.
class CachedText {
public:
    struct Picture {
        TextPaint paint;
        float pixelsPerUnit = 0;
        Ref<Texture> texture;
        int margin = 0;
    };

    CachedText(std::string_view text, const TextShape& shape, float wrapWidth)
        : block(std::make_shared<const TextBlock>(text, shape, wrapWidth)) {}

    const TextBlock& Block() const { return *block; }
    Picture PictureFor(const TextPaint& paint, float pixelsPerUnit);

private:
    /// Shared with the pictures, which may outlive this.
    std::shared_ptr<const TextBlock> block;
    std::vector<Picture> pictures;
};

/// Lets labels that say the same thing share one layout and one texture, and forgets what has not been asked for
/// lately. A slot.
class TextCache {
public:
    /// The text as it breaks in a box of this width.
    Ref<CachedText> Get(const std::string& text, const TextShape& shape, float width);

private:
    using Key = std::tuple<std::string, TextShape, float>;

    Ref<CachedText> FindOrMake(const std::string& text, const TextShape& shape, float wrapWidth);

    std::map<Key, Ref<CachedText>, std::less<>> recent;
    std::map<Key, Ref<CachedText>, std::less<>> older;
};

}  // namespace brinehold
