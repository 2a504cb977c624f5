#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brinehold {

struct TemplateAttribute {
    std::string name;
    std::string value;
    /// File and line, for errors, when it is not its element's: only an attribute that a style or a kit gave has its
    /// own, which all that came from the same place share. The whole library stays in memory, and tens of thousands of
    /// attributes would each hold a copy of their element's.
    std::shared_ptr<const std::string> place;
    /// Whether any script has asked for it. One that nobody reads is a mistake in the template.
    mutable bool read = false;
};

/// One element of a parsed template.
struct TemplateElement {
    std::string tag;
    std::string place;
    std::string text;
    std::vector<TemplateAttribute> attributes;
    std::vector<std::shared_ptr<TemplateElement>> children;
    mutable bool read = false;
    mutable bool textRead = false;

    const TemplateAttribute* Find(std::string_view name) const;
    /// Empty when absent. Neither this nor `Find` counts as reading the attribute.
    std::string Value(std::string_view name) const;
    void Set(TemplateAttribute attribute);
    /// Removes the attribute and gives its value.
    std::string Take(std::string_view name);
    /// Where the attribute was written, for errors.
    const std::string& PlaceOf(const TemplateAttribute& attribute) const;

    /// A capitalised tag adds a script to the enclosing node.
    bool IsScript() const;
    bool IsNode() const;
    /// Such an element is not built with its template; a `Prototype` field builds it on request.
    bool IsPrototype() const { return IsNode() && Find("prototype"); }
};

/// Throws a `ContentError` that starts with the place.
[[noreturn]] void FailAt(std::string_view place, std::string_view message);

}  // namespace brinehold
