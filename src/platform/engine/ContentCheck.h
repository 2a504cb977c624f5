#pragma once

namespace brinehold {

/// Reads the settings and every sprite sheet, template and JSON file, so that a malformed one stops the start with its
/// name instead of surfacing in the middle of play.
void CheckContent();

}  // namespace brinehold
