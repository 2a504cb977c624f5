#pragma once

#include <string>

#include "backend/Peer.h"

namespace brinehold::backend {

/// Tells a caller its address, the time, and a place that is the same for everyone.
class InstrumentsPeer : public Peer {
public:
    explicit InstrumentsPeer(Backend& backend);

    /// These start as the settings "backend.country", "backend.location" and "backend.city" say.
    std::string country;
    std::string location;
    std::string city;
};

}  // namespace brinehold::backend
