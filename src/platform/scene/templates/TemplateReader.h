#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/templates/TemplateValues.h"

namespace brinehold {

class Node;
struct TemplateElement;

/// A script's view of its element while a template is built. Whatever no script asks for is reported as unknown.
/// Every failure is a `ContentError` with file and line.
class TemplateReader {
public:
    TemplateReader(const TemplateElement& element, Node& node) : element(&element), node(&node) {}

    /// Leaves `value` alone, and says false, when the attribute is absent.
    template <class T>
    bool Read(std::string_view name, T& value) const {
        const std::optional<std::string_view> text = Attribute(name);
        if (text && !ParseAttribute(*text, value)) {
            FailValue(name);
        }
        return text.has_value();
    }

    template <class T>
    T Get(std::string_view name, T fallback = {}) const {
        Read(name, fallback);
        return fallback;
    }

    template <class T>
    T Require(std::string_view name) const {
        T value{};
        if (!Read(name, value)) {
            FailMissing(name);
        }
        return value;
    }

    std::optional<std::string_view> Attribute(std::string_view name) const;
    bool Has(std::string_view name) const;
    /// What stands between the tags.
    const std::string& Text() const;
    /// The direct child elements with this tag, which must not be the tag of a node.
    std::vector<TemplateReader> Elements(std::string_view tag) const;

    const TemplateElement& Element() const { return *element; }
    Node& GetNode() const { return *node; }
    [[noreturn]] void Fail(std::string_view message) const;
    [[noreturn]] void FailValue(std::string_view name) const;
    [[noreturn]] void FailMissing(std::string_view name) const;

private:
    const TemplateElement* element;
    Node* node;
};

}  // namespace brinehold
