#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// What the text forms of DateTime and TimeSpan share.
namespace brinehold::TimePattern {

/// The text for a run of one letter, such as "mm"; nothing when the letter stands for itself.
using Field = std::function<std::optional<std::string>(char letter, int count)>;

/// Fills a pattern. Quoted text and a character after a backslash stand for themselves.
std::string Fill(std::string_view pattern, const Field& field);

std::string Padded(int number, int width);
/// The leading digits of the part of a tick count that is less than a second.
std::string FractionDigits(std::int64_t ticks, int count);

/// Reads a text from left to right. Once something is not as expected, the scan has failed for good.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) {}

    bool Accept(char character);
    void Expect(char character);
    int Number(int minDigits, int maxDigits);
    /// An optional point with the digits after it, as ticks.
    std::int64_t Fraction();
    bool AtEnd() const { return rest.empty(); }
    bool Succeeded() const { return !failed && AtEnd(); }

private:
    bool AtDigit() const;

    std::string_view rest;
    bool failed = false;
};

}  // namespace brinehold::TimePattern
