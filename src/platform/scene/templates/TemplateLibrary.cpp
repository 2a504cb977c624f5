/*
 * Loads the view files, sorts their elements into templates, kits, styles and colours, and answers
 * lookups by key. The constructor sends each file through AddFile, which parses it and works out
 * addresses, and Define, which takes off the attributes meant for the library and stores the rest.
 * Expansion waits until a template is asked for, when all files are loaded, so definitions may
 * refer to each other in any order. Expanded keeps its results, while ExpandText does the work
 * anew on each call.
 */
#include "platform/scene/templates/TemplateLibrary.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/device/Assets.h"
#include "platform/scene/templates/TemplateExpander.h"
#include "platform/scene/templates/TemplateParser.h"
#include "platform/scene/templates/TemplateValues.h"

namespace brinehold {

namespace {

constexpr std::string_view Folder = "views/";
constexpr std::string_view Extension = ".xml";

std::string LastName(std::string_view address) {
    // Without a slash, rfind gives npos, and adding one wraps it to 0, so the whole address is the
    // name.
    return std::string(address.substr(address.rfind('/') + 1));
}

std::string StyleKey(std::string_view tag, std::string_view name) {
    // An XML tag can't contain a space, so the first one always ends the tag and two pairs can't
    // share a key.
    return fmt::format("{} {}", tag, name);
}

std::string TakeRequired(TemplateElement& element, std::string_view name) {
    std::string value = element.Take(name);
    if (value.empty()) {
        FailAt(element.place, fmt::format("<{}> needs the attribute \"{}\"", element.tag, name));
    }
    return value;
}

void Insert(auto& definitions, const std::string& key, const std::shared_ptr<TemplateElement>& element) {
    // emplace leaves an existing entry alone, so the error can name the place of the first
    // definition.
    const auto [place, isNew] = definitions.emplace(key, element);
    if (!isNew) {
        FailAt(element->place, fmt::format("\"{}\" is already defined at {}", key, place->second->place));
    }
}

const TemplateElement* Lookup(const auto& definitions, std::string_view key) {
    const auto found = definitions.find(key);
    return found == definitions.end() ? nullptr : found->second.get();
}

}  // namespace

TemplateLibrary::TemplateLibrary() {
    for (const std::string& path : Assets::List("views", Extension)) {
        // For "views/menu/main.xml" the length is 19 - 6 - 4 = 9, which gives the address
        // "menu/main". This relies on each listed path starting with the folder and ending with
        // the extension.
        const std::size_t length = path.size() - Folder.size() - Extension.size();
        AddFile(path.substr(Folder.size(), length), Assets::Read(path));
    }
}

TemplateLibrary& TemplateLibrary::Current() {
    return Slot<TemplateLibrary>();
}

void TemplateLibrary::AddFile(const std::string& address, std::string_view xml) {
    const auto root = ParseTemplate(fmt::format("{}{}{}", Folder, address, Extension), xml);
    if (root->tag != "templates") {
        Define(address, root);
        return;
    }
    // The file's own name drops out: in "menu/common", a child named "ok" gets the address
    // "menu/ok". An empty address tells Define that the element must name itself.
    const std::string folder = address.substr(0, address.rfind('/') + 1);
    for (const auto& child : root->children) {
        const std::string name = child->Value("name");
        Define(name.empty() ? "" : folder + name, child);
    }
}

void TemplateLibrary::Define(const std::string& address, const std::shared_ptr<TemplateElement>& element) {
    if (element->tag == "style") {
        // Name and tags are taken off because whatever remains on a style is copied to the
        // elements that use it.
        const std::string name = TakeRequired(*element, "name");
        const std::string tags = TakeRequired(*element, "for");
        // What the style gives shows where the style wrote it, in one copy for all its uses.
        const auto place = std::make_shared<const std::string>(element->place);
        for (TemplateAttribute& attribute : element->attributes) {
            attribute.place = place;
        }
        // One element is shared by all the listed tags, each under its own key.
        for (const std::string_view tag : AttributeWords(tags)) {
            Insert(styles, StyleKey(tag, name), element);
        }
    } else if (element->tag == "color") {
        Insert(colors, TakeRequired(*element, "name"), element);
    } else if (element->tag == "kit") {
        // The tag must go, since all attributes left on a kit are its parameters. By default it is
        // the last part of the address, so kits in different folders can still clash.
        Insert(kits, address.empty() || element->Find("tag") ? TakeRequired(*element, "tag") : LastName(address),
               element);
    } else {
        // An explicit address is used as it stands, without the file's folder.
        const std::string key =
            address.empty() || element->Find("address") ? TakeRequired(*element, "address") : address;
        Insert(templates, key, element);
        // Taken off so that labels don't reach the expanded template as an attribute.
        const std::string labels = element->Take("labels");
        for (const std::string_view label : AttributeWords(labels)) {
            labelsByAddress.emplace(key, label);
        }
        if (!element->Find("name")) {
            element->Set({"name", LastName(key)});
        }
    }
}

std::shared_ptr<const TemplateElement> TemplateLibrary::Expanded(std::string_view address) {
    if (const auto found = expanded.find(address); found != expanded.end()) {
        return found->second;
    }
    const TemplateElement* source = FindTemplate(address);
    if (!source) {
        throw ContentError(fmt::format("There is no template \"{}\" in {}", address, Folder));
    }
    // The expansion runs before the insertion, so if it throws, nothing is kept and the next call
    // tries again.
    return expanded.emplace(address, ExpandTemplate(*this, *source)).first->second;
}

std::shared_ptr<const TemplateElement> TemplateLibrary::ExpandText(std::string_view xml) const {
    return ExpandTemplate(*this, *ParseTemplate("(text)", xml));
}

std::vector<std::string> TemplateLibrary::Addresses(std::string_view label) const {
    std::vector<std::string> found;
    // Walking the templates rather than the labels gives sorted addresses and lists each one once,
    // however many labels match.
    for (const auto& [address, element] : templates) {
        const auto [first, last] = labelsByAddress.equal_range(address);
        if (label.empty() || std::any_of(first, last, [&](const auto& entry) { return entry.second == label; })) {
            found.push_back(address);
        }
    }
    return found;
}

const TemplateElement* TemplateLibrary::FindTemplate(std::string_view address) const {
    return Lookup(templates, address);
}

const TemplateElement* TemplateLibrary::FindKit(std::string_view tag) const {
    return Lookup(kits, tag);
}

const TemplateElement* TemplateLibrary::FindStyle(std::string_view tag, std::string_view name) const {
    return Lookup(styles, StyleKey(tag, name));
}

std::optional<Color> TemplateLibrary::FindColor(std::string_view name) const {
    const TemplateElement* element = Lookup(colors, name);
    // The value is parsed at each lookup and not checked when the file is loaded.
    return element ? Color::TryParse(element->Value("value")) : std::nullopt;
}

}  // namespace brinehold
