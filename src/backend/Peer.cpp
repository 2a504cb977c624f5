/*
 * Keeps the list in a function's static, so it exists before the first registration, whatever
 * order the source files are initialised in.
 */
#include "backend/Peer.h"

namespace brinehold::backend {

std::vector<PeerType>& PeerType::Registered() {
    static std::vector<PeerType> types;
    return types;
}

}  // namespace brinehold::backend
