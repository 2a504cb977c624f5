#pragma once

#include <optional>
#include <string>

#include "platform/json/Json.h"

/// Reads the JSON assets of the static data, whose addresses ("Data/loot_data") have no extension.
namespace brinehold::DataAssets {

std::optional<std::string> TryRead(const std::string& address);
/// Throws `ContentError` when there is no such asset.
std::string Read(const std::string& address);

template <class T>
T ReadJson(const std::string& address) {
    return FromJson<T>(Read(address), address);
}

}  // namespace brinehold::DataAssets
