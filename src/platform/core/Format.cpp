/*
 * Turns numbers into text by a format string and fills the holes of patterns. A number becomes a
 * Decimal and its format a Layout, and Write rounds the one to fit the other; general, hexadecimal
 * and "G7" formats skip this path. FormatArguments copies a pattern and passes each hole to
 * FillHole, which asks the argument for its text.
 */
#include "platform/core/Format.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

namespace brinehold {
namespace {

// Bounds the width and precision that a format or hole can ask for, and so the padding.
constexpr int MaxWidth = 999;

/// A number as decimal digits, so that rounding sees 2.675 as written and not as its binary neighbour.
struct Decimal {
    bool negative = false;
    // Read as 0.digits times ten to the power of point: "25" is 2.5 with point 1 and 0.025 with
    // point -1.
    std::string digits;
    /// How many of the digits stand before the point; may lie outside them.
    int point = 0;

    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits.at(index) : '0'; }

    void RoundTo(int decimals) {
        const int kept = point + decimals;
        // The first dropped digit decides alone: 2.675 to two decimals keeps three digits, meets
        // the 5 and becomes 2.68.
        const bool carries = DigitAt(kept) >= '5';
        digits.resize(std::max(kept, 0), '0');
        if (!carries) {
            return;
        }
        // A carry turns trailing nines into zeros, which DigitAt supplies once they are erased.
        // 9.96 to one decimal leaves "99", then nothing, so it becomes "1" with the point one
        // place further right: 10.0.
        digits.erase(digits.find_last_not_of('9') + 1);
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }
};

struct Layout {
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
    std::string prefix = "";
    std::string suffix = "";
};

Decimal FromInteger(std::string text) {
    const bool negative = text.starts_with('-');
    // The sign comes off the text because the lowest 64-bit integer has no positive counterpart.
    text.erase(0, negative ? 1 : 0);
    return {negative, text, static_cast<int>(text.size())};
}

Decimal FromReal(double number, int significantDigits) {
    // 0.256 at 15 digits reads "2.56000000000000e-01": without its point that gives the digits,
    // and the exponent plus one gives point 0.
    const std::string text = fmt::format("{:.{}e}", std::abs(number), significantDigits - 1);
    const std::size_t exponent = text.find('e');
    return {number < 0, text.front() + text.substr(2, exponent - 2), Numbers::ParseInt(text.substr(exponent + 1)) + 1};
}

Layout PictureLayout(std::string_view format) {
    const std::size_t first = format.find_first_of("0#.");
    if (first == std::string_view::npos) {
        throw FormatError(fmt::format("'{}' is not a number format.", format));
    }
    const std::size_t end = format.find_last_of("0#.") + 1;
    const std::string_view picture = format.substr(first, end - first);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
    // "#,0.0#" asks for one whole digit, one to two decimals and grouping; "#.00" needs no whole
    // digit, so 0.5 becomes ".50".
    return {.minWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<int>(fraction.rfind('0') + 1),
            .maxDecimals = static_cast<int>(fraction.size()),
            .grouped = Strings::Contains(whole, ","),
            .percent = Strings::Contains(format, "%"),
            .prefix = std::string(format.substr(0, first)),
            .suffix = std::string(format.substr(end))};
}

/// The number after the letter of a standard format.
int Precision(std::string_view format, int fallback) {
    return format.size() == 1 ? fallback : std::clamp(Numbers::ParseInt(format.substr(1)), 0, MaxWidth);
}

Layout LayoutOf(std::string_view format) {
    const int letter = std::toupper(static_cast<unsigned char>(format.front()));
    if (letter == 'D') {
        return {.minWholeDigits = std::max(1, Precision(format, 1))};
    }
    if (letter != 'F' && letter != 'N' && letter != 'P') {
        return PictureLayout(format);
    }
    const int decimals = Precision(format, 2);
    return {.minDecimals = decimals,
            .maxDecimals = decimals,
            .grouped = letter != 'F',
            .percent = letter == 'P',
            .suffix = letter == 'P' ? " %" : ""};
}

std::string Write(Decimal number, const Layout& layout) {
    // Moving the point multiplies by 100 exactly, and has to precede rounding: 0.256 as "P0"
    // becomes 25.6, then "26 %".
    number.point += layout.percent ? 2 : 0;
    number.RoundTo(layout.maxDecimals);

    std::string whole;
    for (int i = 0; i < number.point; ++i) {
        whole += number.DigitAt(i);
    }
    whole = Strings::PadLeft(Strings::TrimStart(whole, "0"), layout.minWholeDigits, '0');
    // Works from the right, so an insertion does not shift the places still to come: 1234567 gets
    // commas at 4, then at 1.
    for (auto i = std::ssize(whole) - 3; layout.grouped && i > 0; i -= 3) {
        whole.insert(i, ",");
    }

    std::string fraction;
    for (int i = 0; i < layout.maxDecimals; ++i) {
        fraction += number.DigitAt(number.point + i);
    }
    // Zero decimals are dropped, then required ones put back: 1.5 gives "5" under "0.##" and "50"
    // under "0.00".
    fraction = Strings::PadRight(Strings::TrimEnd(fraction, "0"), layout.minDecimals, '0');

    // Tested after rounding, so -0.004 with two decimals reads "0.00" and not "-0.00".
    const bool showsSign = number.negative && number.digits.find_first_not_of('0') != std::string::npos;
    return (showsSign ? "-" : "") + layout.prefix + whole + (fraction.empty() ? "" : ".") + fraction + layout.suffix;
}

bool IsGeneral(std::string_view format) {
    return format.empty() || format == "R" || format == "G";
}

template <class Integer>
std::string FormatInteger(Integer number, std::string_view format) {
    if (IsGeneral(format)) {
        return std::to_string(number);
    }
    if (format.front() == 'x' || format.front() == 'X') {
        // A negative number shows its 64-bit two's complement, so -1 gives sixteen f's even if it
        // began as a narrower integer.
        const std::string hex = fmt::format("{:0{}x}", static_cast<std::uint64_t>(number), Precision(format, 1));
        return format.front() == 'X' ? Strings::ToUpper(hex) : hex;
    }
    return Write(FromInteger(std::to_string(number)), LayoutOf(format));
}

template <class Real>
std::string FormatReal(Real number, std::string_view format, int significantDigits) {
    // NaN and the infinities have no digits or exponent for FromReal to split, so they are
    // answered first.
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        return number < 0 ? "-Infinity" : "Infinity";
    }
    if (IsGeneral(format)) {
        // Zero is singled out because negative zero would otherwise print as "-0".
        return number == 0 ? "0" : Strings::Replace(fmt::format("{}", number), "e", "E");
    }
    if (std::toupper(static_cast<unsigned char>(format.front())) == 'G') {
        return fmt::format("{:.{}G}", number, Precision(format, significantDigits));
    }
    return Write(FromReal(number, significantDigits), LayoutOf(format));
}

/// The text for what stands between two braces, or nothing when that is malformed.
std::optional<std::string> FillHole(std::string_view hole, std::span<const FormatArgument> arguments) {
    // The first colon ends the head, so the format may itself hold colons and commas, as in
    // "{0:HH:mm}" and "{0:#,0}".
    const std::string_view head = hole.substr(0, hole.find(':'));
    const std::string_view format = hole.substr(std::min(head.size() + 1, hole.size()));
    const std::size_t comma = head.find(',');
    const std::optional<int> index = Numbers::TryParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == std::string_view::npos ? 0 : Numbers::TryParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(arguments) || !width || *width < -MaxWidth || *width > MaxWidth) {
        return std::nullopt;
    }
    const std::string text = arguments[*index].Text(format);
    return *width < 0 ? Strings::PadRight(text, -*width) : Strings::PadLeft(text, *width);
}

}  // namespace

std::string FormatNumber(std::int64_t number, std::string_view format) {
    return FormatInteger(number, format);
}

std::string FormatNumber(std::uint64_t number, std::string_view format) {
    return FormatInteger(number, format);
}

std::string FormatNumber(float number, std::string_view format) {
    // Seven digits hide the noise of widening: 0.1f is about 0.10000000149 as a double but reads
    // 0.1 here.
    return FormatReal(number, format, 7);
}

std::string FormatNumber(double number, std::string_view format) {
    return FormatReal(number, format, 15);
}

std::string FormatArguments(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::string_view rest = pattern; !rest.empty();) {
        const bool isBrace = rest.front() == '{' || rest.front() == '}';
        if (!isBrace || rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            rest.remove_prefix(isBrace ? 2 : 1);
            continue;
        }
        const std::size_t close = rest.find('}');
        // A lone closing brace gives 0 and an unclosed hole gives npos; both end in the
        // FormatError below.
        const bool isHole = close != 0 && close != std::string_view::npos;
        const auto filled = isHole ? FillHole(rest.substr(1, close - 1), arguments) : std::nullopt;
        if (!filled) {
            throw FormatError(fmt::format("Cannot fill \"{}\" with {} argument(s).", pattern, arguments.size()));
        }
        // Inserted text is not scanned again, so braces inside an argument stay as they are.
        text += *filled;
        rest.remove_prefix(close + 1);
    }
    return text;
}

std::string FormatList(std::string_view pattern, const std::vector<std::string>& texts) {
    // These arguments only point into texts, which has to stay unchanged until the pattern is
    // filled.
    const std::vector<FormatArgument> arguments(texts.begin(), texts.end());
    return FormatArguments(pattern, arguments);
}

}  // namespace brinehold
