#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "platform/core/Rect.h"

namespace brinehold {

/// One parsed SVG file of content/art/: its sprites, the pieces and paints that they refer to, and its classes.
/// For the files of this folder only, since it shows the XML library.
class ArtSheet {
public:
    /// The attributes that a class stands for.
    using Style = std::vector<std::pair<std::string, std::string>>;

    /// Throws `ContentError`, naming the file and line, when the text is malformed.
    ArtSheet(std::string address, std::string text);

    const std::string& Address() const { return address; }
    /// Whether every other sheet may use its classes, paints and pieces.
    bool IsShared() const { return address.starts_with("art/shared/"); }
    pugi::xml_node Root() const { return document.document_element(); }

    /// An empty node when the sheet has no such id.
    pugi::xml_node Find(std::string_view id) const;
    const Style* FindStyle(std::string_view className) const;

    /// The numbers of an attribute; none when it is absent.
    std::vector<float> Numbers(pugi::xml_node node, const char* attribute) const;
    Rect ViewBox(pugi::xml_node symbol) const;

    [[noreturn]] void Fail(pugi::xml_node node, std::string_view problem) const;

private:
    [[noreturn]] void FailAt(std::ptrdiff_t offset, std::string_view problem) const;
    void Index(pugi::xml_node parent);
    void ReadStyles(pugi::xml_node element);

    std::string address;
    /// Where each line ends in the text, for errors, which may come as late as a drawing: the document holds a copy of
    /// the text, so the text itself need not stay.
    std::vector<std::ptrdiff_t> lineEnds;
    pugi::xml_document document;
    std::map<std::string_view, pugi::xml_node> ids;
    std::map<std::string, Style, std::less<>> styles;
};

}  // namespace brinehold
