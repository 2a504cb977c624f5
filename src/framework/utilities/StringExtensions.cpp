/*
 * Base64 helpers and ASCII character checks; the three checks share one helper and differ only in
 * the extra characters they admit.
 */
#include "framework/utilities/StringExtensions.h"

#include <algorithm>

#include "platform/core/Strings.h"
#include "platform/device/Encoding.h"

namespace brinehold::StringExtensions {
namespace {

bool HasOnlyLettersOr(std::string_view input, std::string_view others) {
    const auto isAllowed = [others](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || others.find(c) != std::string_view::npos;
    };
    // all_of is true for an empty range, so emptiness has to be ruled out separately.
    return !input.empty() && std::ranges::all_of(input, isAllowed);
}

}  // namespace

std::string ToBase64(std::string_view input) {
    return Encoding::ToBase64(input);
}

// "ab+/cQ==" becomes "ab-_cQ". The padding goes too, so a decoder that wants it must work it out
// from the length.
std::string Base64ToUrl(std::string_view input) {
    return Strings::Replace(Strings::Replace(Strings::Replace(input, "+", "-"), "/", "_"), "=", "");
}

bool IsAlpha(std::string_view input) {
    return HasOnlyLettersOr(input, "");
}

bool IsAlphaNumeric(std::string_view input) {
    return HasOnlyLettersOr(input, "0123456789");
}

bool IsAlphaNumericWithUnderscore(std::string_view input) {
    return HasOnlyLettersOr(input, "0123456789_");
}

}  // namespace brinehold::StringExtensions
