/*
 * Adds the JSON extension to an address and passes it to the platform's asset reader, either as an
 * optional read or as one that must succeed.
 */
#include "data/store/DataAssets.h"

#include "app/base/Constants.h"
#include "platform/device/Assets.h"

namespace brinehold::DataAssets {

std::optional<std::string> TryRead(const std::string& address) {
    return Assets::TryRead(address + Constants::JSON_FILE_EXTENSION);
}

std::string Read(const std::string& address) {
    return Assets::Read(address + Constants::JSON_FILE_EXTENSION);
}

}  // namespace brinehold::DataAssets
