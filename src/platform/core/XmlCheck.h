#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brinehold {

/// Reads an XML text as strictly as the standard asks, where the game's own readers are lenient: an attribute given
/// twice on one element, an entity that XML does not define, a "<" in an attribute, a namespace prefix that is never
/// declared, and anything but one element at the top. The content check holds every view and picture to it, so that a
/// strict reader elsewhere never refuses a file that the game reads.
class XmlCheck {
public:
    /// What is wrong, each as "line N: ...". Empty when the text is well formed.
    static std::vector<std::string> Problems(std::string_view text);
};

}  // namespace brinehold
