#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace brinehold {

/// A JSON file of the content, by its address without ".json". A label is the name of a folder.
struct TextAsset {
    static Ref<TextAsset> Load(const std::string& address);
    static std::vector<std::string> WithLabel(const std::string& label);

    std::string address;
    std::string text;
};

/// A view template that is known to exist. `Templates::Instantiate` makes copies from its address.
struct TemplateAsset {
    static Ref<TemplateAsset> Load(const std::string& address);
    static std::vector<std::string> WithLabel(const std::string& label);

    std::string address;
};

}  // namespace brinehold
