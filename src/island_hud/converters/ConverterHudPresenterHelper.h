#pragma once

#include <string>
#include <utility>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class SpriteAtlasService;
struct GridObjectData;
struct Sprite;

/// What a converter makes: the resource that its completed order drops, and the icon of that resource's kind.
class ConverterHudPresenterHelper {
public:
    /// The object id and amount of the first certain reward of the order's completion loot. Empty when the data
    /// lacks any link of that chain.
    std::pair<std::string, int> GetResource(const GridObjectData& gridObjectData);
    /// The icon of the resource's type, "<typeId>_type".
    Ref<Sprite> GetResourceIcon(const std::string& resourceObjectId);

private:
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<SpriteAtlasService> spriteAtlasService;
};

}  // namespace brinehold
