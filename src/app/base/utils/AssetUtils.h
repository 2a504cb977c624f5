#pragma once

#include <string>
#include <vector>

#include "app/base/utils/PackedAssets.h"
#include "platform/async/Task.h"
#include "platform/core/Errors.h"
#include "platform/core/Ref.h"
#include "platform/json/Json.h"

/// Loads the content by address. An asset type `T` is one of PackedAssets.h, or any other with the same two functions.
namespace brinehold::Utils {

/// Empty when there is no such asset.
template <class T>
Ref<T> LoadAddressableAssetSync(const std::string& path) {
    return T::Load(path);
}

/// Completes in the next frame.
template <class T>
Task<Ref<T>> LoadAddressableAssetAsync(std::string path) {
    co_await NextFrame();
    co_return T::Load(path);
}

/// Completes in the next frame; with an empty list when nothing carries the label.
template <class T>
Task<std::vector<Ref<T>>> LoadAddressableAssetsByLabelAsync(std::string label) {
    co_await NextFrame();
    std::vector<Ref<T>> assets;
    for (const std::string& address : T::WithLabel(label)) {
        assets.push_back(T::Load(address));
    }
    co_return assets;
}

/// Throws when the asset is missing or malformed, naming it.
template <class T>
T LoadJsonAddressableSync(const std::string& path) {
    const Ref<TextAsset> asset = TextAsset::Load(path);
    if (!asset) {
        throw ContentError("There is no data asset " + path);
    }
    return FromJson<T>(asset->text, path);
}

/// The game's built-in resources are in the same folders as its packed assets.
template <class T>
Ref<T> ReadFromResources(const std::string& path) {
    return LoadAddressableAssetSync<T>(path);
}

template <class T>
T ReadJsonFromResources(const std::string& path) {
    return LoadJsonAddressableSync<T>(path);
}

/// One record for each JSON file below the folder, in the order of their names.
template <class T>
std::vector<T> ReadAllJsonResourcesDirectory(const std::string& directoryPath) {
    std::vector<T> records;
    for (const std::string& address : TextAsset::WithLabel(directoryPath)) {
        records.push_back(ReadJsonFromResources<T>(address));
    }
    if (records.empty()) {
        throw ContentError("Directory not found: " + directoryPath);
    }
    return records;
}

}  // namespace brinehold::Utils
