/*
 * Finds JSON files and view templates by address or by label, and gives an empty Ref for an
 * address that has none. A text is read whole on loading, while a template is only checked for
 * existence.
 */
#include "app/base/utils/PackedAssets.h"

#include <optional>
#include <string_view>
#include <utility>

#include "app/base/constants/GeneralValues.h"
#include "platform/device/Assets.h"
#include "platform/scene/Templates.h"

namespace brinehold {
namespace {

constexpr std::string_view Extension = Constants::JSON_FILE_EXTENSION;

}  // namespace

Ref<TextAsset> TextAsset::Load(const std::string& address) {
    std::optional<std::string> text = Assets::TryRead(address + std::string(Extension));
    return text ? MakeRef<TextAsset>(TextAsset{address, std::move(*text)}) : nullptr;
}

std::vector<std::string> TextAsset::WithLabel(const std::string& label) {
    std::vector<std::string> addresses = Assets::List(label, Extension);
    for (std::string& address : addresses) {
        // Load adds the extension itself, so it must come off here for these addresses to be
        // loadable: "ships/raft.json" becomes "ships/raft".
        address.resize(address.size() - Extension.size());
    }
    return addresses;
}

Ref<TemplateAsset> TemplateAsset::Load(const std::string& address) {
    return Templates::Exists(address) ? MakeRef<TemplateAsset>(TemplateAsset{address}) : nullptr;
}

std::vector<std::string> TemplateAsset::WithLabel(const std::string& label) {
    return Templates::WithLabel(label);
}

}  // namespace brinehold
