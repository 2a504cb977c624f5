#pragma once

#include <memory>
#include <vector>

#include "platform/core/TypeId.h"

namespace brinehold::backend {

class Backend;

/// One remote service that the backend plays. Its constructor takes the `Backend`, makes its tables and adds its
/// routes; a `PeerRegistration` in its source file gives every backend one.
class Peer {
public:
    virtual ~Peer() = default;
};

struct PeerType {
    template <class T>
    static PeerType Of() {
        return {TypeId::Of<T>(),
                [](Backend& backend) -> std::unique_ptr<Peer> { return std::make_unique<T>(backend); }};
    }

    /// Filled before `main` starts, and only read after that.
    static std::vector<PeerType>& Registered();

    TypeId id;
    std::unique_ptr<Peer> (*make)(Backend&);
};

template <class T>
struct PeerRegistration {
    PeerRegistration() { PeerType::Registered().push_back(PeerType::Of<T>()); }
};

}  // namespace brinehold::backend
