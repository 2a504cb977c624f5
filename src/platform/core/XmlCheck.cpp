/*
 * Checks that a text is well-formed XML and lists each problem with its line number. The pugixml
 * parser goes first, and if it fails, its error is the only one reported. Otherwise the checker
 * looks at the top level and then walks down the elements, testing for what the parser lets
 * through: repeated attributes, undeclared namespace prefixes, a raw "<" in an attribute and
 * undefined references. All checks report through Add(), which gathers the problems in one list.
 */
#include "platform/core/XmlCheck.h"

#include <algorithm>
#include <cctype>
#include <set>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace brinehold {

namespace {

/// The parser keeps references as written, so that each can be checked, and reads what stands at the top as it is.
constexpr unsigned int Flags = (pugi::parse_default & ~pugi::parse_escapes) | pugi::parse_fragment;

// Keeps only a view of the text, which must outlive the checker. Problems accumulate in the
// object, so each text gets a new one.
class Checker {
public:
    explicit Checker(std::string_view text) : text(text) {}

    std::vector<std::string> Run() {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), Flags);
        if (!result) {
            Add(result.offset, result.description());
            return problems;
        }
        CheckTopLevel(document);
        for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
            // XML binds the prefix "xml" by itself, so it counts as declared from the start.
            Check(node, {"xml"});
        }
        return problems;
    }

private:
    void Add(std::ptrdiff_t offset, std::string_view problem) {
        const std::size_t end = std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)), text.size());
        const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n') + 1;
        problems.push_back(fmt::format("line {}: {}", line, problem));
    }

    // Parsing as a fragment accepts loose text and any number of outermost elements, so both rules
    // are enforced here.
    void CheckTopLevel(const pugi::xml_document& document) {
        int elements = 0;
        for (const pugi::xml_node node : document.children()) {
            if (node.type() == pugi::node_element) {
                ++elements;
            } else if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
                const std::string_view value = node.value();
                // The parameter is an unsigned char because std::isspace is undefined for negative
                // values, which bytes beyond ASCII may have as plain char.
                if (!std::ranges::all_of(value, [](unsigned char c) { return std::isspace(c) != 0; })) {
                    Add(node.offset_debug(), "text stands outside the outermost element");
                }
            }
        }
        if (elements != 1) {
            Add(0, fmt::format("a document holds one outermost element, not {}", elements));
        }
    }

    // `prefixes` is a copy on purpose: what an element declares reaches its descendants but not
    // its siblings.
    void Check(pugi::xml_node node, std::set<std::string> prefixes) {
        if (node.type() == pugi::node_pcdata) {
            CheckReferences(node.value(), node.offset_debug(), "text");
            return;
        }
        // CDATA also ends here, since an "&" inside it is plain text and not a reference.
        if (node.type() != pugi::node_element) {
            return;
        }
        // Has to run before CheckPrefix, because it adds the declarations that the element's own
        // name may use.
        CheckAttributes(node, prefixes);
        CheckPrefix(node.name(), node, prefixes);
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            Check(child, prefixes);
        }
    }

    // Goes through the attributes twice, since a declaration may stand after its use, as in <a
    // p:x="1" xmlns:p="u">.
    void CheckAttributes(pugi::xml_node element, std::set<std::string>& prefixes) {
        std::set<std::string_view> names;
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            if (!names.insert(name).second) {
                // An attribute has no offset of its own, so its problems are reported at the
                // element's line.
                Add(element.offset_debug(), fmt::format("<{}> gives the attribute \"{}\" twice", element.name(), name));
            }
            if (name.starts_with("xmlns:")) {
                prefixes.insert(std::string(name.substr(6)));
            }
        }
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            // Declarations are left out, as "xmlns" is itself never in the set of declared
            // prefixes.
            if (name != "xmlns" && !name.starts_with("xmlns:")) {
                CheckPrefix(name, element, prefixes);
            }
            const std::string_view value = attribute.value();
            // The value is still as written, so "&lt;" is not mistaken for a raw "<".
            if (value.find('<') != value.npos) {
                Add(element.offset_debug(), fmt::format("the attribute \"{}\" holds a \"<\"", name));
            }
            CheckReferences(value, element.offset_debug(), fmt::format("the attribute \"{}\"", name));
        }
    }

    void CheckPrefix(std::string_view name, pugi::xml_node element, const std::set<std::string>& prefixes) {
        const std::size_t colon = name.find(':');
        // A name without a colon has no prefix and passes.
        if (colon != name.npos && !prefixes.contains(std::string(name.substr(0, colon)))) {
            Add(element.offset_debug(),
                fmt::format("<{}> uses the namespace prefix of \"{}\", which is not declared", element.name(), name));
        }
    }

    /// Each "&" begins one of the five references that XML defines, or a character's number.
    void CheckReferences(std::string_view value, std::ptrdiff_t offset, std::string_view where) {
        // The search resumes just after each "&", not after the ";". In "a &b &lt;" the first
        // yields the name "b &lt" and is reported, and the second is still found and accepted.
        for (std::size_t at = value.find('&'); at != value.npos; at = value.find('&', at + 1)) {
            const std::size_t end = value.find(';', at);
            const std::string_view name = end == value.npos ? value.substr(at + 1) : value.substr(at + 1, end - at - 1);
            if (end == value.npos || !IsDefinedReference(name)) {
                // Without a ";" the name runs to the end of the value, so the message quotes at
                // most 16 characters.
                Add(offset, fmt::format("{} holds \"&{}\", which XML does not define; write \"&amp;\"", where,
                                        name.substr(0, 16)));
            }
        }
    }

    static bool IsDefinedReference(std::string_view name) {
        static const std::set<std::string_view> named = {"amp", "lt", "gt", "quot", "apos"};
        if (named.contains(name)) {
            return true;
        }
        if (name.starts_with("#x")) {
            // At least one digit must follow: "#x41" passes and "#x" does not. "#X41" falls to the
            // decimal branch and fails on its "X".
            return name.size() > 2 &&
                   std::ranges::all_of(name.substr(2), [](unsigned char c) { return std::isxdigit(c) != 0; });
        }
        if (name.starts_with('#')) {
            return name.size() > 1 &&
                   std::ranges::all_of(name.substr(1), [](unsigned char c) { return std::isdigit(c) != 0; });
        }
        return false;
    }

    std::string_view text;
    std::vector<std::string> problems;
};

}  // namespace

std::vector<std::string> XmlCheck::Problems(std::string_view text) {
    return Checker(text).Run();
}

}  // namespace brinehold
