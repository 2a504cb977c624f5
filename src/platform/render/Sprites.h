#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace brinehold {

/// The sprites of one sheet in content/art/.
struct SpriteAtlas {
    /// Empty when there is no sheet of that address.
    static Ref<SpriteAtlas> Load(const std::string& address);
    /// Every sheet has the label "SpriteAtlases", and no other.
    static std::vector<std::string> WithLabel(const std::string& label);

    /// Empty when this sheet has no such sprite.
    Ref<Sprite> GetSprite(std::string_view spriteName) const;

    /// The sheet's address, such as "art/kit/icons.svg".
    std::string name;
    std::map<std::string, Ref<Sprite>, std::less<>> sprites;
};

/// Finds sprites by name. The sheets are read on first use; a malformed one throws with its file and line.
namespace Sprites {

/// Empty when there is no such sprite. Of two with one name, the earlier atlas wins.
Ref<Sprite> Find(std::string_view name);

/// Like `Find`, but a missing sprite is reported as an error. An empty name stands for no sprite.
Ref<Sprite> Get(std::string_view name);

/// Every sheet, in the order of their addresses.
const std::vector<Ref<SpriteAtlas>>& Atlases();

}  // namespace Sprites

}  // namespace brinehold
