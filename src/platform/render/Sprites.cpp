/*
 * Reads the atlases when the library is built and merges their sprites into one table, so that a
 * sprite can be found by name without knowing its atlas. Lookups through `Sprites` use that table,
 * while those through `SpriteAtlas` pick out or search a single atlas.
 */
#include "platform/render/Sprites.h"

#include <fmt/format.h>

#include "platform/core/Application.h"
#include "platform/core/Reports.h"
#include "platform/render/art/AtlasReader.h"

namespace brinehold {

namespace {

struct SpriteLibrary {
    SpriteLibrary() : atlases(ReadAtlases(LoadArtFiles())) {
        for (const Ref<SpriteAtlas>& atlas : atlases) {
            // Inserting keeps an entry that is already there, so the earlier atlas wins when two
            // share a sprite name.
            all.sprites.insert(atlas->sprites.begin(), atlas->sprites.end());
        }
    }

    std::vector<Ref<SpriteAtlas>> atlases;
    SpriteAtlas all;
};

}  // namespace

Ref<SpriteAtlas> SpriteAtlas::Load(const std::string& address) {
    for (const Ref<SpriteAtlas>& atlas : Sprites::Atlases()) {
        if (atlas->name == address) {
            return atlas;
        }
    }
    return nullptr;
}

std::vector<std::string> SpriteAtlas::WithLabel(const std::string& label) {
    std::vector<std::string> addresses;
    // Any other label gives an empty list.
    if (label == "SpriteAtlases") {
        for (const Ref<SpriteAtlas>& atlas : Sprites::Atlases()) {
            addresses.push_back(atlas->name);
        }
    }
    return addresses;
}

Ref<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    const auto found = sprites.find(spriteName);
    return found == sprites.end() ? nullptr : found->second;
}

Ref<Sprite> Sprites::Find(std::string_view name) {
    return Slot<SpriteLibrary>().all.GetSprite(name);
}

Ref<Sprite> Sprites::Get(std::string_view name) {
    // An empty name gives null without a report, while an unknown one is reported and still gives
    // null, so callers must handle null.
    if (name.empty()) {
        return nullptr;
    }
    Ref<Sprite> sprite = Find(name);
    if (!sprite) {
        Reports::File({ReportKind::Content, "Missing sprite", fmt::format("There is no sprite \"{}\".", name)});
    }
    return sprite;
}

const std::vector<Ref<SpriteAtlas>>& Sprites::Atlases() {
    return Slot<SpriteLibrary>().atlases;
}

}  // namespace brinehold
