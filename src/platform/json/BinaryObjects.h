#pragma once

#include <string_view>

#include "platform/json/JsonValue.h"

namespace brinehold {

/// Reads an object graph in the MS-NRBF record format as a JSON tree, so that records can be filled from it.
///
/// An object becomes a JSON object of its fields, a generic list or an array becomes a JSON array, and a date becomes
/// ISO text. Nothing is ever constructed from the type names in the data. Throws `FormatError` for damaged data, for
/// a graph with cycles, and for what the reader leaves out: arrays of several dimensions, characters and decimals.
JsonValue ReadBinaryObjects(std::string_view bytes);

}  // namespace brinehold
