#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/templates/TemplateElement.h"

namespace brinehold {

/// Gives the root element of an XML text. `file` is only for the places that errors name.
std::shared_ptr<TemplateElement> ParseTemplate(std::string_view file, std::string_view xml);

}  // namespace brinehold
