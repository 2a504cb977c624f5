#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/render/Bitmap.h"
#include "platform/widgets/text/TextStyle.h"

namespace brinehold {

struct TextPicture {
    Bitmap bitmap;
    /// The pixels on every side that lie outside the block, kept for outlines and overhanging letters.
    int margin = 0;
};

/// A text broken into lines and ready to be measured, hit-tested and drawn. It never changes once made.
/// Its coordinates are canvas units from the block's upper left corner, y downwards.
class TextBlock {
public:
    static constexpr float NoWrap = std::numeric_limits<float>::infinity();

    struct InlineSprite {
        std::string name;
        Rect rect;
    };

    TextBlock(std::string_view text, const TextShape& shape, float wrapWidth = NoWrap);
    ~TextBlock();

    Vector2 Size() const { return size; }
    int LineCount() const;
    /// The letters of each line as it is broken, without the markup.
    std::vector<std::string> Lines() const;
    /// Whether the lines that it may take cut the text short, ending it with an ellipsis.
    bool CutShort() const;
    const std::vector<InlineSprite>& Sprites() const { return sprites; }

    /// The id of the link under the point, or an empty string.
    std::string LinkAt(Vector2 point) const;
    /// The middle of the first letter of a link.
    std::optional<Vector2> LinkPosition(std::string_view id) const;

    /// The line of a caret that stands before the given byte.
    Rect CaretAt(size_t byte) const;
    /// The byte before which a caret placed at the point stands.
    size_t ByteAt(Vector2 point) const;

    TextPicture Rasterise(const TextPaint& paint, float pixelsPerUnit) const;

private:
    struct Layout;
    struct Link {
        std::string id;
        int begin = 0;
        int end = 0;
    };

    void SetRuns(std::string_view text, const TextShape& shape);
    void PlaceSprites();
    Rect LetterAt(int byte) const;

    std::unique_ptr<Layout> layout;
    Vector2 size;
    /// Where the leftmost line starts inside the wrapping width.
    float left = 0;
    float fontSize = 0;
    std::vector<Link> links;
    std::vector<int> spriteBytes;
    std::vector<InlineSprite> sprites;
};

}  // namespace brinehold
