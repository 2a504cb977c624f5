#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/device/Files.h"
#include "platform/json/BinaryObjects.h"
#include "platform/json/Json.h"

/// Records to text and back. Reading throws `JsonError`.
namespace brinehold::Utils {

/// With `basic`, every member is written; without, those that hold their default are left out, as in the save.
template <class T>
std::string SerializeJson(const T& object, bool basic) {
    return ToJson(object, {.omitDefaults = !basic});
}

template <class T>
T DeserializeJson(std::string_view text) {
    return FromJson<T>(text);
}

/// Whether the text is a well-formed JSON object or array.
bool IsValidJson(std::string_view stringValue);

/// Reads the binary object format in which early versions of the game wrote their version log. Nothing writes it now.
template <class T>
T ByteArrayTo(std::string_view bytes) {
    return FromJsonValue<T>(ReadBinaryObjects(bytes));
}

template <class T>
T ReadBinary(const std::filesystem::path& path) {
    return ByteArrayTo<T>(Files::Read(path));
}

}  // namespace brinehold::Utils
