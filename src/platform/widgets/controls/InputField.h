#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Control.h"

namespace brinehold {

enum class Key;

/// A box to type in. A tap gives it the keyboard; Enter, Escape or a touch elsewhere takes it away again.
/// What is typed shows, never as markup, in its label "typed", and the node "placeholder" shows while it is empty.
class InputField final : public Control {
public:
    /// Gets the text so far, the caret's place in UTF-16 units and a typed character, and gives the character to
    /// insert, or zero for none. It is asked before the limit is applied.
    using Validator = std::function<char32_t(const std::string& text, int index, char32_t typed)>;

    InputField();

    const std::string& GetText() const { return text; }
    /// Cut to the limit.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);

    void SetCharacterLimit(int limit);

    bool IsFocused() const { return focused; }
    void Focus();
    void Unfocus();

    void OnPointerDown(const PointerEvent& event) override;

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    /// Enter was pressed in a field of one line.
    Event<const std::string&> onSubmit;
    Validator onValidateInput;

private:
    void OnLoaded() override;
    void OnDisable() override;
    void Update() override;

    void Press(Key key);
    void Insert(char32_t character);
    void Erase(size_t from, size_t to);
    size_t PreviousCharacter() const;
    size_t NextCharacter() const;
    void Show();

    std::string text;
    /// The byte before which the next character goes.
    size_t caret = 0;
    bool focused = false;
    Setting<int> characterLimit{this, "limit"};
    Setting<bool> multiline{this, "multiline"};
    Setting<bool> password{this, "password"};
    Child<Text> typed{this, "typed"};
    OptionalChild<Text> placeholder{this, "placeholder"};
};

}  // namespace brinehold
