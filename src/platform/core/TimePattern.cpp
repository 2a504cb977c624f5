/*
 * Writes and reads the text forms of times. `Fill` walks a pattern and asks the caller's `field`
 * about each run of a letter, while `Scanner` consumes a text piece by piece. A failed scan goes
 * on returning values, so callers check `Succeeded` at the end.
 */
#include "platform/core/TimePattern.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "platform/core/TimeSpan.h"

namespace brinehold::TimePattern {

std::string Fill(std::string_view pattern, const Field& field) {
    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        std::size_t used = 1;
        if (letter == '\\') {
            text += pattern.substr(1, 1);
            used = 2;
        } else if (letter == '\'' || letter == '"') {
            // A quote that is never closed runs to the end of the pattern; `used` is then one too
            // many, which the minimum below corrects.
            const std::size_t close = std::min(pattern.find(letter, 1), pattern.size());
            text += pattern.substr(1, close - 1);
            used = close + 1;
        } else if (letter != '%') {
            used = std::min(pattern.find_first_not_of(letter), pattern.size());
            // Separators such as ':' come here too and are copied when `field` has nothing for
            // them.
            text += field(letter, static_cast<int>(used)).value_or(std::string(used, letter));
        }
        pattern.remove_prefix(std::min(used, pattern.size()));
    }
    return text;
}

// Drops the sign, so the caller has to write it; `width` is a minimum, and longer numbers are not
// cut.
std::string Padded(int number, int width) {
    return fmt::format("{:0{}}", std::abs(number), width);
}

std::string FractionDigits(std::int64_t ticks, int count) {
    // Padding to seven digits first keeps the leading zeros: a remainder of 50000 with a count of
    // 3 gives "005". Digits are cut, not rounded.
    return Padded(static_cast<int>(ticks % TimeSpan::TicksPerSecond), 7).substr(0, count);
}

bool Scanner::Accept(char character) {
    if (!rest.starts_with(character)) {
        return false;
    }
    rest.remove_prefix(1);
    return true;
}

void Scanner::Expect(char character) {
    failed |= !Accept(character);
}

int Scanner::Number(int minDigits, int maxDigits) {
    int number = 0;
    int digits = 0;
    // Stops at `maxDigits` without failing and leaves further digits to the next call. Ten digits
    // or more could overflow the int.
    for (; digits < maxDigits && AtDigit(); ++digits) {
        number = number * 10 + (rest.front() - '0');
        rest.remove_prefix(1);
    }
    failed |= digits < minDigits;
    return number;
}

std::int64_t Scanner::Fraction() {
    if (!Accept('.')) {
        return 0;
    }
    failed |= !AtDigit();
    std::int64_t ticks = 0;
    // Each digit is worth a tenth of the one before. Once `worth` reaches 0, further digits are
    // still consumed but add nothing.
    for (std::int64_t worth = TimeSpan::TicksPerSecond / 10; AtDigit(); worth /= 10) {
        ticks += Number(1, 1) * worth;
    }
    return ticks;
}

bool Scanner::AtDigit() const {
    return !rest.empty() && rest.front() >= '0' && rest.front() <= '9';
}

}  // namespace brinehold::TimePattern
