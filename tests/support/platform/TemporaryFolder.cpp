/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it on destruction.
 */
#include "support/platform/TemporaryFolder.h"

#include <cstdlib>
#include <string>

#include "platform/core/Errors.h"

namespace brinehold {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "brinehold-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw IoError("Cannot make the folder " + pattern);
    }
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace brinehold
