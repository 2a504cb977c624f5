/*
 * Turns attribute texts into typed values through one overload of `ParseAttribute` per type.
 * Numbers go through `ParseNumber`, which must use up its whole text. Vectors and rectangles first
 * become a list of floats, and how many there are decides whether and how they fill the value.
 * Colors and layer masks work on the words of `AttributeWords` instead.
 */
#include "platform/scene/templates/TemplateValues.h"

#include <charconv>
#include <cmath>

#include "platform/scene/templates/TemplateLibrary.h"

namespace brinehold {

namespace {

template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Without the `ptr` check "12px" would pass as 12. `from_chars` also reads "inf" and "nan",
    // which `isfinite` turns away. A false result may still have changed `value`.
    return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

/// Empty when any of them is malformed.
std::vector<float> ReadNumbers(std::string_view text) {
    std::vector<float> numbers;
    // Blank text gives an empty list as well, so one `empty()` check in a caller covers both
    // cases.
    return ParseAttribute(text, numbers) ? numbers : std::vector<float>();
}

}  // namespace

// A run of separators counts as one, so "1, 2" gives two words. The words are views into `text`
// and must not outlive it.
std::vector<std::string_view> AttributeWords(std::string_view text) {
    constexpr std::string_view Separators = " ,\t\r\n";
    std::vector<std::string_view> words;
    std::size_t start = text.find_first_not_of(Separators);
    while (start != text.npos) {
        const std::size_t end = text.find_first_of(Separators, start);
        // For the last word `end` is `npos`. `substr` cuts the huge count down to what is left,
        // and the next search from `npos` finds nothing, which ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(Separators, end);
    }
    return words;
}

bool ParseAttribute(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool ParseAttribute(std::string_view text, bool& value) {
    // Only the exact lower-case words count. Other text returns false and leaves `value` false.
    value = text == "true";
    return value || text == "false";
}

bool ParseAttribute(std::string_view text, int& value) {
    return ParseNumber(text, value);
}

bool ParseAttribute(std::string_view text, std::int64_t& value) {
    return ParseNumber(text, value);
}

bool ParseAttribute(std::string_view text, float& value) {
    return ParseNumber(text, value);
}

bool ParseAttribute(std::string_view text, double& value) {
    return ParseNumber(text, value);
}

bool ParseAttribute(std::string_view text, Vector2& value) {
    const std::vector<float> numbers = ReadNumbers(text);
    if (numbers.empty() || numbers.size() > 2) {
        return false;
    }
    value = {numbers.front(), numbers.back()};
    return true;
}

bool ParseAttribute(std::string_view text, Vector3& value) {
    const std::vector<float> numbers = ReadNumbers(text);
    if (numbers.empty() || numbers.size() > 3) {
        return false;
    }
    // The middle index serves all three lengths: 1 / 2 is 0, which repeats the only number, while
    // 2 / 2 and 3 / 2 are both 1. With two numbers `back()` is y, so z has to come from the old
    // value.
    value = {numbers.front(), numbers.at(numbers.size() / 2), numbers.size() == 2 ? value.z : numbers.back()};
    return true;
}

bool ParseAttribute(std::string_view text, Rect& value) {
    const std::vector<float> numbers = ReadNumbers(text);
    if (numbers.size() != 4) {
        return false;
    }
    value = {numbers.at(0), numbers.at(1), numbers.at(2), numbers.at(3)};
    return true;
}

bool ParseAttribute(std::string_view text, Color& value) {
    const std::vector<std::string_view> words = AttributeWords(text);
    if (words.empty() || words.size() > 2) {
        return false;
    }
    std::optional<Color> color = Color::TryParse(words.front());
    if (!color) {
        color = TemplateLibrary::Current().FindColor(words.front());
    }
    // An unknown name leaves the old color. The assignment has to come before the alpha is read,
    // or it would overwrite that alpha.
    value = color.value_or(value);
    return color && (words.size() == 1 || ParseNumber(words.back(), value.a));
}

bool ParseAttribute(std::string_view text, LayerMask& value) {
    // Starts from an empty mask, so earlier layers don't carry over and blank text selects none.
    value = {};
    for (const std::string_view name : AttributeWords(text)) {
        value = value | (name == "all" ? LayerMask::All() : LayerMask::Of({name}));
    }
    return true;
}

}  // namespace brinehold
