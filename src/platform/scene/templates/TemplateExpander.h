#pragma once

#include <memory>

#include "platform/scene/templates/TemplateElement.h"

namespace brinehold {

class TemplateLibrary;

/// A copy of a template in which every style, kit and `<use>` has been replaced by what it stands for.
std::shared_ptr<TemplateElement> ExpandTemplate(const TemplateLibrary& library, const TemplateElement& source);

}  // namespace brinehold
