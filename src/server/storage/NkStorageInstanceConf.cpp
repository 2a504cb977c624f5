/*
 * Converts the configuration to and from JSON; the calls are qualified because the members hide
 * the free functions.
 */
#include "server/storage/NkStorageInstanceConf.h"

#include "platform/json/Json.h"

namespace brinehold {

NkStorageInstanceConf NkStorageInstanceConf::FromJson(const std::string& text) {
    return brinehold::FromJson<NkStorageInstanceConf>(text, "storage configuration");
}

std::string NkStorageInstanceConf::ToJson() const {
    return brinehold::ToJson(*this);
}

}  // namespace brinehold
