#pragma once

#include <list>
#include <string>

#include "platform/render/art/ArtSheet.h"

namespace brinehold {

/// Writes one symbol as a small, plain SVG document that holds everything it draws on from any sheet, with classes and
/// palette names spelt out. Rendering that is far quicker than rendering a corner of a whole sheet.
/// Throws `ContentError` at a class, paint or piece that no sheet has.
std::string WriteSpriteDocument(const std::list<ArtSheet>& sheets, const ArtSheet& home, pugi::xml_node symbol);

}  // namespace brinehold
