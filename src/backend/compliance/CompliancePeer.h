#pragma once

#include <filesystem>
#include <string>

#include "backend/Peer.h"
#include "platform/json/JsonValue.h"

namespace brinehold::backend {

class RestCall;

/// Records each player's legal answers, verifies their e-mail address, and sends or deletes what it holds on them.
/// It also serves the legal pages. No mail leaves the machine: it is appended to a file.
class CompliancePeer : public Peer {
public:
    explicit CompliancePeer(Backend& backend);

    /// What is known about a player; empty for a stranger.
    JsonValue RecordOf(const std::string& userId) const;
    std::filesystem::path Outbox() const;

    /// When the legal texts last changed, in Unix seconds. It starts as the setting "backend.legalVersion" says.
    std::string legalVersion;

private:
    void AddApi();
    void AddLegalPages();
    void SendCode(const RestCall& call);
    void VerifyEmail(const RestCall& call);
    void Forget(const RestCall& call);
    void Note(const RestCall& call, const std::string& member, JsonValue value);
    void Mail(const std::string& address, const std::string& text) const;

    Backend& backend;
};

}  // namespace brinehold::backend
