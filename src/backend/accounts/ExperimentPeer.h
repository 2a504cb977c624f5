#pragma once

#include <string>

#include "backend/Peer.h"
#include "backend/http/Messages.h"
#include "platform/core/OrderedMap.h"
#include "platform/json/JsonValue.h"

namespace brinehold::backend {

/// The parent company's public API. It maps an installation to a cross-game id, and tells callers with a good
/// signature their assignments, which are the same for everyone.
class ExperimentPeer : public Peer {
public:
    explicit ExperimentPeer(Backend& backend);

    /// Older builds do not start. At first it is the setting "backend.minimumVersion".
    void SetMinimumVersion(const std::string& version);

    /// By experiment, the other members of its entry in an answer. All of them count as game-wide.
    OrderedMap<std::string, JsonValue> assignments;

private:
    void RequireSignature(const Request& request, const JsonValue& body) const;
    Response Assign(const Request& request) const;

    Backend& backend;
};

}  // namespace brinehold::backend
