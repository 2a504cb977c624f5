/*
 * Copies a template element by element, and on the way fills in parameters, drops what conditions
 * exclude and replaces styles, kits and "use" elements by their content. Expand finishes a call's
 * children in the caller's surroundings before Apply copies the definition's body around them. A
 * Call holds the state of one such copy: slots pull children out of its site, and PassOn hands the
 * remainder to the new root. The library's elements are only read, as all changes happen on fresh
 * copies. One depth count, handed down through calls and styles, stops definitions that contain
 * themselves.
 */
#include "platform/scene/templates/TemplateExpander.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <fmt/format.h>

#include "platform/scene/templates/TemplateLibrary.h"
#include "platform/scene/templates/TemplateValues.h"

namespace brinehold {

namespace {

using ElementPointer = std::shared_ptr<TemplateElement>;
using Elements = std::vector<ElementPointer>;

// Limits nested kits, templates and styles, not nested elements: a child is expanded at the depth
// of its parent.
constexpr int MaxDepth = 40;

std::shared_ptr<const std::string> SharedPlace(const TemplateElement& element) {
    return std::make_shared<const std::string>(element.place);
}

/// One use of a kit, or of a template through `<use>`, while its body is copied.
struct Call {
    // Null for the outermost template, as is the site. Slots then show their own content and
    // places stay as written.
    const TemplateElement* definition = nullptr;
    /// The calling element, already expanded in its own surroundings. Slots take their children out of it.
    TemplateElement* site = nullptr;
    // Only the attribute list is used, to find a parameter's value by its name.
    TemplateElement parameters;
    int depth = 0;

    std::string Place(const std::string& inner) const {
        return site ? fmt::format("{} (used at {})", inner, site->place) : inner;
    }

    /// Fills in "$name" and "${name}". A dollar sign before anything else stays.
    std::string Substitute(std::string_view text) const {
        // With size=4, "${size}px" loses its dollar sign, gives the name "size", appends "4" and
        // skips six characters, which leaves "px" and so "4px". When the name is no parameter,
        // only the dollar sign is consumed and the name is copied as ordinary text. The scan goes
        // on behind the inserted value, so a dollar sign inside a value is not filled in again
        // here.
        std::string result;
        for (std::size_t dollar = text.find('$'); dollar != text.npos; dollar = text.find('$')) {
            result += text.substr(0, dollar);
            text.remove_prefix(dollar + 1);
            const std::size_t brace = text.starts_with('{') ? 1 : 0;
            const auto first = text.begin() + brace;
            const std::string_view name(
                first, std::find_if_not(first, text.end(), [](unsigned char c) { return std::isalnum(c); }));
            const TemplateAttribute* parameter = parameters.Find(name);
            result += parameter ? parameter->value : "$";
            text.remove_prefix(parameter ? std::min(text.size(), name.size() + 2 * brace) : 0);
        }
        return result.append(text);
    }

    /// A condition is "a=b", or a value, which holds unless it is empty or "false".
    bool Holds(const std::string& condition) const {
        // The split comes before the substitution, so an equals sign inside a parameter's value
        // can't be mistaken for the operator. With kind=big, "$kind=big" compares "big" with "big"
        // and holds. A name that is no parameter stays as "$name", which is not empty and
        // therefore holds on its own.
        const std::size_t equals = condition.find('=');
        const std::string left = Substitute(condition.substr(0, equals));
        return equals == condition.npos ? !left.empty() && left != "false"
                                        : left == Substitute(condition.substr(equals + 1));
    }

    bool Wants(const TemplateElement& element) const {
        // "if" needs the test for presence, because an absent one must pass and an empty condition
        // doesn't hold. An absent "unless" reads as empty, which is already the right answer.
        return (!element.Find("if") || Holds(element.Value("if"))) && !Holds(element.Value("unless"));
    }
};

class Expander {
public:
    explicit Expander(const TemplateLibrary& library) : library(library) {}

    // Styles come before the definition is applied, so a style's attributes can serve as a kit's
    // parameters. They come after the children, which don't depend on them. With mayBeNode false,
    // as below a script, a tag that happens to match a kit stays a plain entry, and so does
    // everything beneath it.
    ElementPointer Expand(const TemplateElement& source, const Call& call, bool mayBeNode = true) const {
        ElementPointer element = CopyOwnParts(source, call);
        const TemplateElement* definition = mayBeNode ? FindDefinition(*element, call) : nullptr;
        const bool isNode = definition || (mayBeNode && element->IsNode());
        ExpandChildren(source, call, isNode, element->children);
        ApplyStyles(*element, call.depth);
        return definition ? Apply(*definition, *element, call.depth + 1) : element;
    }

private:
    static ElementPointer CopyOwnParts(const TemplateElement& source, const Call& call) {
        auto element = std::make_shared<TemplateElement>();
        element->tag = source.tag;
        element->place = call.Place(source.place);
        element->text = call.Substitute(source.text);
        element->attributes.reserve(source.attributes.size());
        for (const TemplateAttribute& attribute : source.attributes) {
            std::string value = call.Substitute(attribute.value);
            // An empty parameter leaves the attribute out, so that the script's own default holds.
            const bool emptied = value.empty() && !attribute.value.empty();
            // An attribute written as "" is kept, unlike one that substitution emptied. The
            // conditions are meant for Wants and go no further.
            if (!emptied && attribute.name != "if" && attribute.name != "unless") {
                element->attributes.push_back({attribute.name, std::move(value)});
            }
        }
        return element;
    }

    const TemplateElement* FindDefinition(TemplateElement& element, const Call& call) const {
        if (element.tag != "use") {
            // Inside a kit its own tag means the built-in element that it dresses.
            const TemplateElement* kit = library.FindKit(element.tag);
            // This catches only a kit's direct use of its own tag. Two kits that use each other
            // get past it and run into the depth limit.
            return kit == call.definition ? nullptr : kit;
        }
        const std::string address = element.Take("template");
        const TemplateElement* used = library.FindTemplate(address);
        if (!used) {
            FailAt(element.place, fmt::format("there is no template \"{}\"", address));
        }
        return used;
    }

    void ExpandChildren(const TemplateElement& source, const Call& call, bool mayBeNodes, Elements& into) const {
        for (const auto& child : source.children) {
            if (!call.Wants(*child)) {
                continue;
            }
            if (child->tag != "slot") {
                // The caller's children are already expanded, so they go in as they are. If there
                // is no caller, or it has nothing for this slot, the slot's own children are
                // expanded in its place. The slot element itself never reaches the result.
                into.push_back(Expand(*child, call, mayBeNodes));
            } else if (!call.site || !FillSlot(child->Value("name"), *call.site, into)) {
                ExpandChildren(*child, call, mayBeNodes, into);
            }
        }
    }

    /// Scripts and entries that name no slot stay behind: they belong to the root.
    static bool FillSlot(const std::string& name, TemplateElement& site, Elements& into) {
        // The site's list is emptied first and gets back what doesn't fit, in the same order. A
        // child is thus used once, and a second slot of the same name falls back to its own
        // content.
        const std::size_t before = into.size();
        for (const ElementPointer& child : std::exchange(site.children, {})) {
            const bool fits = child->Value("slot") == name && (child->IsNode() || !name.empty());
            if (fits) {
                child->Take("slot");
            }
            (fits ? into : site.children).push_back(child);
        }
        return into.size() > before;
    }

    /// Styles give defaults: the element's own attributes win, then the later style.
    void ApplyStyles(TemplateElement& element, int depth) const {
        const std::string names = element.Value("style");
        const std::vector<std::string_view> words = AttributeWords(names);
        // The first word decides whether "style" names library styles at all. If it doesn't for
        // this tag, the attribute stays for whoever else reads it; if it does, an unknown later
        // word is an error.
        if (words.empty() || !library.FindStyle(element.tag, words.front())) {
            return;
        }
        element.Take("style");
        // Attributes are added only where absent, so going backwards lets the later name win: for
        // "a b", b is copied first and a fills the gaps. Since "style" was taken off above, a
        // style's own "style" attribute can be copied in, and the recursive call then applies that
        // base before the next name.
        for (auto name = words.rbegin(); name != words.rend(); ++name) {
            const TemplateElement* style = library.FindStyle(element.tag, *name);
            if (!style || depth > MaxDepth) {
                FailAt(element.place,
                       fmt::format("the style \"{}\" of <{}> is unknown or builds on itself", *name, element.tag));
            }
            for (const TemplateAttribute& attribute : style->attributes) {
                if (!element.Find(attribute.name)) {
                    element.attributes.push_back(
                        {attribute.name, attribute.value, attribute.place ? attribute.place : SharedPlace(*style)});
                }
            }
            ApplyStyles(element, depth + 1);
        }
    }

    ElementPointer Apply(const TemplateElement& definition, TemplateElement& site, int depth) const {
        if (depth > MaxDepth) {
            FailAt(definition.place, "this kit or template contains itself");
        }
        Call call{.definition = &definition, .site = &site, .depth = depth};
        const bool isKit = definition.tag == "kit";
        if (isKit) {
            // Parameters are added one at a time, so a default may refer to those declared before
            // it. With width="10" height="$width" in the kit, a caller that gives width="20" gets
            // a height of 20. Taking a value off the site keeps PassOn from handing it to the root
            // as well.
            for (TemplateAttribute parameter : definition.attributes) {
                parameter.value =
                    site.Find(parameter.name) ? site.Take(parameter.name) : call.Substitute(parameter.value);
                call.parameters.attributes.push_back(std::move(parameter));
            }
        }
        ElementPointer root = Expand(isKit ? BodyOf(definition, call) : definition, call);
        PassOn(site, *root);
        return root;
    }

    static const TemplateElement& BodyOf(const TemplateElement& kit, const Call& call) {
        const auto wanted = [&](const ElementPointer& child) { return call.Wants(*child); };
        // Conditions see the parameters here, so a kit may list several bodies as long as exactly
        // one of them is wanted for any given call.
        if (std::count_if(kit.children.begin(), kit.children.end(), wanted) != 1) {
            FailAt(call.Place(kit.place), "a kit must give exactly one element");
        }
        return **std::find_if(kit.children.begin(), kit.children.end(), wanted);
    }

    /// Whatever was neither a parameter nor taken by a slot goes to the root.
    static void PassOn(TemplateElement& site, TemplateElement& root) {
        // The root's own attributes keep the place where the kit wrote them.
        const auto kitPlace = SharedPlace(root);
        for (TemplateAttribute& attribute : root.attributes) {
            if (!attribute.place) {
                attribute.place = kitPlace;
            }
        }
        // Must follow the loop above and the copy of the old place. The site's attributes mostly
        // have no place of their own and rely on the root now naming the caller's.
        root.place = site.place;
        for (TemplateAttribute& attribute : site.attributes) {
            if (attribute.name == "script") {
                // Scripts add up, whereas any other attribute of the caller replaces the root's.
                attribute.value = root.Value("script") + " " + attribute.value;
            }
            root.Set(std::move(attribute));
        }
        // What is left includes children whose slot name matched nothing; they go behind the
        // root's own children.
        root.children.insert(root.children.end(), site.children.begin(), site.children.end());
        if (!site.text.empty()) {
            root.text = site.text;
        }
    }

    const TemplateLibrary& library;
};

}  // namespace

std::shared_ptr<TemplateElement> ExpandTemplate(const TemplateLibrary& library, const TemplateElement& source) {
    return Expander(library).Expand(source, {});
}

}  // namespace brinehold
