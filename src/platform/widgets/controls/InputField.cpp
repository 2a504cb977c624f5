/*
 * Edits a UTF-8 string with a caret counted in bytes, and copies both to the label through Show
 * after a change. The KeyboardFocus slot names the field that was focused last, so focusing one
 * field ends the edit in another. While focused, Update feeds typed characters to Insert and keys
 * to Press. The caret must stay on a character boundary, which the stepping methods see to.
 */
#include "platform/widgets/controls/InputField.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Strings.h"
#include "platform/render/Input.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Widgets.h"

namespace brinehold {
namespace {

constexpr std::string_view Bullet = "\u2022";

struct KeyboardFocus {
    Handle<InputField> field;
};

// In UTF-8 the bytes after a character's first have 10 as their top bits: "é" is C3 A9, and A9 &
// C0 gives 80.
bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::string Bullets(std::string_view secret) {
    std::string bullets;
    // Counts code points rather than bytes, so "é" gives one bullet.
    for (size_t left = Strings::ToCodePoints(secret).size(); left > 0; --left) {
        bullets += Bullet;
    }
    return bullets;
}

}  // namespace

REGISTER_ELEMENT("input", RectTransform, Image, InputField);

InputField::InputField() : Control(1) {}

void InputField::OnLoaded() {
    typed->SetPlain(true);
    Show();
}

void InputField::SetText(std::string_view value) {
    const std::string before = text;
    SetTextWithoutNotify(value);
    // Compared after the limit is applied, so a value that is cut back to the old text raises
    // nothing.
    if (text != before) {
        onValueChanged.Raise(std::string(text));
    }
}

void InputField::SetTextWithoutNotify(std::string_view value) {
    std::string accepted = Strings::ToValidUtf8(value);
    // A limit of zero or less means no limit.
    if (characterLimit > 0) {
        accepted = Strings::Utf16Substring(accepted, 0, characterLimit);
    }
    if (accepted != text) {
        text = std::move(accepted);
        // The old caret could lie past the end of the new text or inside a character.
        caret = text.size();
        Show();
    }
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit = limit;
    // Cuts the present text to the new limit and notifies if that changed it. Passing the field's
    // own text works because the setter builds a separate string before it assigns.
    SetText(text);
}

void InputField::Focus() {
    if (focused || !AnswersTouches()) {
        return;
    }
    // Unfocus does not clear the slot, so `other` can be this very field. That is harmless only
    // because `focused` is set afterwards: Unfocus then finds false and does nothing.
    if (const Handle<InputField> other = std::exchange(Slot<KeyboardFocus>().field, this)) {
        other->Unfocus();
    }
    focused = true;
    caret = text.size();
    Show();
}

void InputField::Unfocus() {
    // The flag is cleared before the event, so a listener that calls Unfocus again does not raise
    // it twice.
    if (std::exchange(focused, false)) {
        Show();
        onEndEdit.Raise(std::string(text));
    }
}

void InputField::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    const bool wasFocused = focused;
    Focus();
    // The first tap only focuses, with the caret at the end; a later one places it. Not for a
    // password, whose label holds bullets, so that a byte in the label is not the same byte in the
    // text.
    if (wasFocused && !password) {
        caret = std::min(typed->ByteAt(event.position), text.size());
        Show();
    }
}

void InputField::Update() {
    if (!focused) {
        return;
    }
    if (!AnswersTouches() ||
        (Input::PointerWentDown() && Widgets::TapTarget(Input::PointerPosition()).Get() != &GetNode())) {
        Unfocus();
        return;
    }
    // A listener may close the screen in the middle of a frame's typing.
    for (const char32_t character : Strings::ToCodePoints(Input::TypedText())) {
        if (focused) {
            Insert(character);
        }
    }
    // Keys come after the frame's characters, so Enter submits what was typed along with it.
    for (const Key key : Input::Keys()) {
        if (focused) {
            Press(key);
        }
    }
}

void InputField::Press(Key key) {
    switch (key) {
        case Key::Backspace:
            return Erase(PreviousCharacter(), caret);
        case Key::Delete:
            return Erase(caret, NextCharacter());
        case Key::Escape:
            return Unfocus();
        case Key::Enter:
            if (multiline) {
                return Insert('\n');
            }
            // onEndEdit is therefore raised before onSubmit, and a listener of the latter finds
            // the field unfocused unless something has focused it again.
            Unfocus();
            return onSubmit.Raise(std::string(text));
        case Key::Left:
            caret = PreviousCharacter();
            break;
        case Key::Right:
            caret = NextCharacter();
            break;
        case Key::Home:
            caret = 0;
            break;
        case Key::End:
            caret = text.size();
            break;
        default:
            return;
    }
    Show();
}

void InputField::Insert(char32_t character) {
    if (character < ' ' && !(character == '\n' && multiline)) {
        return;
    }
    if (onValidateInput) {
        character = onValidateInput(text, Strings::Utf16Length(std::string_view(text).substr(0, caret)), character);
    }
    const std::string added = Strings::FromCodePoints({&character, 1});
    // Too long a character is refused whole: with a limit of 5 and 4 units used, an emoji of two
    // units does not go in.
    const bool tooLong = characterLimit > 0 && Strings::Utf16Length(text + added) > characterLimit;
    if (character == 0 || tooLong) {
        return;
    }
    text.insert(caret, added);
    caret += added.size();
    Show();
    onValueChanged.Raise(std::string(text));
}

void InputField::Erase(size_t from, size_t to) {
    if (from == to) {
        return;
    }
    text.erase(from, to - from);
    caret = from;
    Show();
    onValueChanged.Raise(std::string(text));
}

size_t InputField::PreviousCharacter() const {
    // Steps back one byte, then on to the first byte of the character. In "aé" the caret goes from
    // 3 over 2 to 1.
    size_t byte = caret > 0 ? caret - 1 : 0;
    while (byte > 0 && ContinuesCharacter(text.at(byte))) {
        --byte;
    }
    return byte;
}

size_t InputField::NextCharacter() const {
    size_t byte = std::min(caret + 1, text.size());
    while (byte < text.size() && ContinuesCharacter(text.at(byte))) {
        ++byte;
    }
    return byte;
}

void InputField::Show() {
    // Text set while there is no label is kept, and OnLoaded shows it.
    if (!typed) {
        return;
    }
    // The label's caret counts bytes of what is shown. A bullet has three, so a caret after two
    // hidden characters becomes 6.
    const size_t shownCaret = password ? Bullets(std::string_view(text).substr(0, caret)).size() : caret;
    typed->SetText(password ? Bullets(text) : text);
    typed->SetCaret(focused ? std::optional(shownCaret) : std::nullopt);
    if (placeholder) {
        placeholder->SetEnabled(text.empty());
    }
}

}  // namespace brinehold
