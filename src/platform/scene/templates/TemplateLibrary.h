#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/templates/TemplateElement.h"

namespace brinehold {

/// Everything that content/views/ defines: templates, kits, styles and colour names. The files are parsed on first use,
/// and each template is expanded once.
class TemplateLibrary {
public:
    TemplateLibrary();

    static TemplateLibrary& Current();

    void AddFile(const std::string& address, std::string_view xml);
    std::shared_ptr<const TemplateElement> Expanded(std::string_view address);
    std::shared_ptr<const TemplateElement> ExpandText(std::string_view xml) const;
    /// All of them for an empty label.
    std::vector<std::string> Addresses(std::string_view label) const;

    const TemplateElement* FindTemplate(std::string_view address) const;
    const TemplateElement* FindKit(std::string_view tag) const;
    const TemplateElement* FindStyle(std::string_view tag, std::string_view name) const;
    std::optional<Color> FindColor(std::string_view name) const;

private:
    using Definitions = std::map<std::string, std::shared_ptr<const TemplateElement>, std::less<>>;

    void Define(const std::string& address, const std::shared_ptr<TemplateElement>& element);

    Definitions templates;
    Definitions kits;
    Definitions styles;
    Definitions colors;
    Definitions expanded;
    std::multimap<std::string, std::string, std::less<>> labelsByAddress;
};

}  // namespace brinehold
