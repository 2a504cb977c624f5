#pragma once

#include <string>

#include "backend/Peer.h"
#include "backend/rest/RestService.h"
#include "platform/device/Sqlite.h"

namespace brinehold::backend {

/// Runs at most one A/B test: the one of content/backend/ab_tests.json that the setting "backend.abTest" names.
/// Players who are in any other test are released from it.
class ABTestPeer : public Peer {
public:
    explicit ABTestPeer(Backend& backend);

    /// Runs a shipped test in place of the present one. Throws `ContentError` when there is none of that key.
    void Publish(const std::string& key);
    /// The same for a test given as {"slug": text, "variants": {key: payload}}.
    void Publish(const std::string& key, const JsonValue& definition);

    /// Of the running test. Only "PUBLISHED" takes in new players.
    std::string status;

private:
    Response Register(const RestCall& call);
    Response Notify(const RestCall& call);
    bool HasRejected(const std::string& user);

    Backend& backend;
    std::string testKey;
    JsonValue test;
};

}  // namespace brinehold::backend
