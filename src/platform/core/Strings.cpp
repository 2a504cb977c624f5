/*
 * Decodes, measures, cuts and compares UTF-8 text. `TakeCodePoint` and `Append` are the two ends
 * of the path: functions that care about characters take code points off the front of a view until
 * it is empty, and those that build text from them append them again. Splitting, joining, plain
 * searching and trimming by a given set work on bytes instead.
 */
#include "platform/core/Strings.h"

#include <algorithm>
#include <clocale>
#include <cwctype>

namespace brinehold::Strings {
namespace {

constexpr char32_t Replacement = 0xFFFD;

/// Case and letter tables that do not depend on the player's locale.
locale_t UnicodeLocale() {
    // Created once, on first use, and kept for the life of the program. If the system has no
    // C.UTF-8, the plain C locale stands in.
    static const locale_t locale = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

/// Removes the first character from a text that is not empty.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    // 0x80..0xBF only continue a character, 0xC0 and 0xC1 could only start overlong forms, and
    // anything above 0xF4 would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) {
        return Replacement;
    }
    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Keeps the payload bits of the lead byte: five, four or three of them for one, two or three
    // following bytes. E2 82 AC starts as 0x2, grows to 0x82 and ends as 0x20AC.
    char32_t codePoint = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that breaks the sequence is left in place, so it is decoded next as a character
        // of its own: E2 41 gives U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return Replacement;
        }
        codePoint = (codePoint << 6) | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // A character written with more bytes than it needs is malformed, as are the surrogates, which
    // belong to UTF-16 alone.
    const bool overlong = (following == 2 && codePoint < 0x800) || (following == 3 && codePoint < 0x10000);
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return overlong || surrogate || codePoint > 0x10FFFF ? Replacement : codePoint;
}

void Append(std::string& text, char32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
        return;
    }
    const int following = codePoint >= 0x10000 ? 3 : codePoint >= 0x800 ? 2 : 1;
    // The shift leaves 0xC0, 0xE0 or 0xF0 in the low byte, marking the length. U+00E9 becomes C3
    // and then A9.
    text += static_cast<char>((0xFF80 >> following) | (codePoint >> (6 * following)));
    for (int i = following - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | ((codePoint >> (6 * i)) & 0x3F));
    }
}

int Utf16Units(char32_t codePoint) {
    return codePoint >= 0x10000 ? 2 : 1;
}

// Maps one code point to one code point, so the number of characters stays the same while the
// number of bytes may change.
std::string MapCase(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
    std::string mapped;
    while (!text.empty()) {
        Append(mapped, map(TakeCodePoint(text), UnicodeLocale()));
    }
    return mapped;
}

// `width` counts UTF-16 units, not bytes; a text that is already wide enough gets no padding.
std::string Padding(std::string_view text, int width, char padding) {
    return std::string(std::max(0, width - Utf16Length(text)), padding);
}

}  // namespace

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        codePoints += TakeCodePoint(text);
    }
    return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        Append(text, codePoint);
    }
    return text;
}

std::string ToValidUtf8(std::string_view text) {
    return FromCodePoints(ToCodePoints(text));
}

int Utf16Length(std::string_view text) {
    int length = 0;
    while (!text.empty()) {
        length += Utf16Units(TakeCodePoint(text));
    }
    return length;
}

std::string Utf16Substring(std::string_view text, int start, int length) {
    std::string part;
    int position = 0;
    while (!text.empty()) {
        const char32_t codePoint = TakeCodePoint(text);
        const int next = position + Utf16Units(codePoint);
        // A character of two units that straddles either end is dropped whole. With "a", U+1F600
        // and "b", a start of 1 and a length of 1 gives nothing, because the middle character
        // spans units 1 to 3. Subtracting `start` also avoids the overflow that `start + length`
        // could cause for a huge length.
        if (position >= start && next - start <= length) {
            Append(part, codePoint);
        }
        position = next;
    }
    return part;
}

bool IsWhiteSpace(char32_t codePoint) {
    constexpr std::u32string_view Scattered = U" \u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (codePoint >= '\t' && codePoint <= '\r') || (codePoint >= 0x2000 && codePoint <= 0x200A) ||
           Scattered.find(codePoint) != std::u32string_view::npos;
}

bool IsLetterOrDigit(char32_t codePoint) {
    return iswalnum_l(codePoint, UnicodeLocale()) != 0;
}

bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

std::string Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::string TrimStart(std::string_view text) {
    std::string_view rest = text;
    while (!rest.empty() && IsWhiteSpace(TakeCodePoint(rest))) {
        // Moves on only after the character has proved to be white space, so the first other
        // character is kept.
        text = rest;
    }
    return std::string(text);
}

std::string TrimEnd(std::string_view text) {
    std::size_t end = 0;
    // Characters are decoded front to back, so this walks the whole text and remembers where the
    // last one that is not white space ended: "a b " ends at 3.
    for (std::string_view rest = text; !rest.empty();) {
        if (!IsWhiteSpace(TakeCodePoint(rest))) {
            end = text.size() - rest.size();
        }
    }
    return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text, std::string_view characters) {
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    // When every byte is in `characters` the search finds nothing, and the minimum turns that into
    // an empty result instead of an out-of-range error. Bytes are compared one by one, so the set
    // should be ASCII.
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    const std::size_t last = text.find_last_not_of(characters);
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string ToLower(std::string_view text) {
    return MapCase(text, towlower_l);
}

std::string ToUpper(std::string_view text) {
    return MapCase(text, towupper_l);
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    while (!left.empty() && !right.empty()) {
        if (towupper_l(TakeCodePoint(left), UnicodeLocale()) != towupper_l(TakeCodePoint(right), UnicodeLocale())) {
            return false;
        }
    }
    // One text may run out before the other; they are equal only when both are used up.
    return left.empty() && right.empty();
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(ToUpper(text), ToUpper(part));
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return ToUpper(text).starts_with(ToUpper(prefix));
}

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options) {
    return Split(text, std::string_view(&separator, 1), options);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitOptions options) {
    std::vector<std::string> parts;
    while (true) {
        // An empty separator would be found at 0 for ever without shortening the text, so the
        // whole text counts as one part.
        const std::size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        const std::string_view part = text.substr(0, end);
        // "a,,b" gives "a", "" and "b" when empty parts are kept. An empty text then gives one
        // empty part, and otherwise none.
        if (!part.empty() || options == SplitOptions::KeepEmpty) {
            parts.emplace_back(part);
        }
        if (end == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(end + separator.size());
    }
}

std::string Join(std::string_view separator, const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        // Compares addresses, not contents, so a later part that equals the first still gets its
        // separator.
        if (&part != &parts.front()) {
            text += separator;
        }
        text += part;
    }
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Matches are taken from left to right and inserted text is not searched again: replacing "aa"
    // by "b" in "aaa" gives "ba". An empty `from` changes nothing.
    return Join(to, Split(text, from));
}

std::string PadLeft(std::string_view text, int width, char padding) {
    return Padding(text, width, padding).append(text);
}

std::string PadRight(std::string_view text, int width, char padding) {
    return std::string(text) + Padding(text, width, padding);
}

}  // namespace brinehold::Strings
