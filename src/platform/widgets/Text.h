#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/text/TextStyle.h"

namespace brinehold {

class CachedText;

/// A label. It wraps to the room that it is given and, down to `minFontSize`, shrinks to fit its box.
/// Its text is markup (see `ParseMarkup`) unless it is plain, as every label for what a player wrote must be.
class Text final : public Graphic {
public:
    Text();
    ~Text() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    /// Shows the term's translation and follows changes of language, until the next `SetText`.
    void SetTerm(std::string_view value);
    /// The text as a reader sees it, without tags.
    std::string Words() const;

    void SetFont(std::string family);
    void SetPlain(bool plain);
    /// The colour that the letters fade to towards their foot; none for plain letters.
    const std::optional<Color>& Gradient() const { return look.gradient; }
    void SetGradient(std::optional<Color> value);

    /// The height that the text needs at the present width of its box.
    float PreferredHeight();
    /// The words at the label's own size, without shrinking, wrapped to a width of `room`: the size they take, wider
    /// than the room where one word is, and whether they would need more lines than the label may show.
    struct Wrapped {
        Vector2 size;
        bool cutShort = false;
    };
    Wrapped WrapTo(float room) const;

    /// The id of the link at a point of the screen, or an empty string.
    std::string LinkAt(Vector2 screenPoint);
    /// A point of the screen on the link.
    std::optional<Vector2> LinkPosition(std::string_view id);
    /// Whether part of the text lies outside its box, or the box outside those that hold it.
    bool Overflows();
    /// The lines as they are shown in the text's box.
    std::vector<std::string> ShownLines();
    /// Whether the box has too few lines for the text, which then ends in an ellipsis.
    bool CutShort();

    /// For input fields: the byte before which the caret blinks. The text shifts to keep it in the box.
    void SetCaret(std::optional<size_t> byte);
    size_t ByteAt(Vector2 screenPoint);

    Vector2 PreferredSize(const SizeRequest& request) override;
    void Draw(const Brush& brush) override;

private:
    void Configure(const TemplateReader& reader) override;
    void ReadLook(const TemplateReader& reader);
    void Show(std::string value);
    void Invalidate();

    Rect Area();
    Ref<CachedText> Shaped(float fontSize, float room) const;
    CachedText& Fitted();
    /// The upper left corner of the text, in the node's space.
    Vector2 Origin();
    Vector2 ToBlock(Vector2 screenPoint);
    void DrawLetters(const Brush& brush, Vector2 origin);
    void DrawInlineSprites(const Brush& brush, Vector2 origin);
    void DrawCaret(const Brush& brush, Vector2 origin);

    std::string text;
    std::string term;
    bool followsLanguage = false;
    TextShape shape;
    TextPaint look;
    Setting<float> minFontSize{this, "minFontSize"};
    Setting<bool> wraps{this, "wrap", true};
    std::optional<size_t> caret;
    double caretMovedAt = 0;

    Ref<CachedText> fitted;
    Vector2 fittedTo;
};

}  // namespace brinehold
