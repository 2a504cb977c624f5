/*
 * Builds serialized .NET object graphs as byte strings, by joining small pieces. Each helper
 * returns its bytes, and the order in which they are joined is the layout of the stream, so a
 * piece cannot move without changing its meaning.
 */
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/core/DateTime.h"

/// Pieces of the binary object format, and a version log made of them.
namespace brinehold::BinarySamples {

inline std::string Byte(int value) {
    return std::string(1, static_cast<char>(value));
}

// The parameter is not deduced, so Number(7) is four bytes whatever is passed, and eight need
// Number<std::int64_t>. The bytes keep the machine's own order, which must be little-endian to
// suit the format.
template <class T = std::int32_t>
std::string Number(std::type_identity_t<T> value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// The length takes one byte, so a text must stay within 127 bytes; above that the format spreads
// the length over several.
inline std::string Text(const std::string& text) {
    return Byte(static_cast<int>(text.size())) + text;
}

inline std::string Graph(const std::string& records) {
    return Byte(0) + Number(1) + Number(-1) + Number(1) + Number(0) + records + Byte(11);
}

inline std::string Reference(int id) {
    return Byte(9) + Number(id);
}

/// A list with room for four that holds two entries of a text and a date; the second reuses the class of the first.
inline std::string VersionLog() {
    // The ticks leave the two highest bits free, and bit 62 marks the date as UTC.
    const std::string utcDate = Number<std::int64_t>(DateTime(2022, 5, 1).Ticks() | std::int64_t{1} << 62);
    const std::string library = Byte(12) + Number(2) + Text("Game");
    const std::string list = Byte(4) + Number(1) + Text("System.Collections.Generic.List`1[[VersionData, Game]]") +
                             Number(3) + Text("_items") + Text("_size") + Text("_version") + Byte(4) + Byte(0) +
                             Byte(0) + Text("VersionData[]") + Number(2) + Byte(8) + Byte(8) + Reference(3) +
                             Number(2) + Number(7);
    // Two references and a run of two empty slots fill the four places of the array.
    const std::string items = Byte(7) + Number(3) + Byte(0) + Number(1) + Number(4) + Byte(4) + Text("VersionData") +
                              Number(2) + Reference(4) + Reference(5) + Byte(13) + Byte(2);
    const std::string first = Byte(5) + Number(4) + Text("VersionData") + Number(2) + Text("version") +
                              Text("<date>k__BackingField") + Byte(1) + Byte(0) + Byte(13) + Number(2) + Byte(6) +
                              Number(6) + Text("0.15.0") + utcDate;
    // Object 5 cites object 4 instead of repeating the member names, so it must follow `first`.
    const std::string second = Byte(1) + Number(5) + Number(4) + Byte(6) + Number(7) + Text("0.16.0") + utcDate;
    return Graph(library + list + items + first + second);
}

}  // namespace brinehold::BinarySamples
