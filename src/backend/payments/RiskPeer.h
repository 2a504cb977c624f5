#pragma once

#include <set>
#include <string>

#include "backend/Peer.h"

namespace brinehold::backend {

/// The payments risk service: it screens a buyer's address against the sanctions list. A request names the address in
/// a message signed with the key that the game and the service share; an unsigned or tampered one is refused.
class RiskPeer : public Peer {
public:
    explicit RiskPeer(Backend& backend);

    /// Addresses that are refused; the setting "backend.sanctionedAddresses" lists the first ones, split by commas.
    std::set<std::string> sanctioned;
    /// Addresses that are let through but flagged for a closer look.
    std::set<std::string> screened;
};

}  // namespace brinehold::backend
