#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Helpers for UTF-8 text. Limits on what players type are counted in UTF-16 units, as the servers count them.
namespace brinehold::Strings {

/// Malformed bytes decode as U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);
/// The text with every malformed byte replaced by U+FFFD.
std::string ToValidUtf8(std::string_view text);

int Utf16Length(std::string_view text);
/// The characters that lie wholly within `length` UTF-16 units from `start`. The range may pass the end.
std::string Utf16Substring(std::string_view text, int start, int length);

bool IsWhiteSpace(char32_t codePoint);
bool IsLetterOrDigit(char32_t codePoint);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

/// Without `characters` these remove white space.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
std::string Trim(std::string_view text, std::string_view characters);
std::string TrimStart(std::string_view text, std::string_view characters);
std::string TrimEnd(std::string_view text, std::string_view characters);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);
bool Contains(std::string_view text, std::string_view part);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);

enum class SplitOptions { KeepEmpty, RemoveEmpty };
std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options = SplitOptions::KeepEmpty);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options = SplitOptions::KeepEmpty);
std::string Join(std::string_view separator, const std::vector<std::string>& parts);

/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string PadLeft(std::string_view text, int width, char padding = ' ');
std::string PadRight(std::string_view text, int width, char padding = ' ');

}  // namespace brinehold::Strings
