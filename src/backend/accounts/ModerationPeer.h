#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/Peer.h"
#include "backend/rest/RestService.h"
#include "platform/device/Sqlite.h"

namespace brinehold::backend {

/// Files reports, and tells players and groups how they stand. Nobody judges the reports: only `Impose` changes a
/// state. A warning ends when it is acknowledged, and any state when it expires.
class ModerationPeer : public Peer {
public:
    explicit ModerationPeer(Backend& backend);

    /// `subject` is a game account id, an installation's id or a group's id; `state` is such as "WARNED" or "BANNED",
    /// and `expiresAt` in Unix seconds. Gives the incident's tag.
    std::string Impose(const std::string& subject, const std::string& state, const std::string& reasonId,
                       std::optional<std::int64_t> expiresAt = {});
    /// The number of reports against a user, a group or a message.
    int ReportsAgainst(const std::string& id);

private:
    Response Report(const RestCall& call, const std::string& idMember);
    Response State(const RestCall& call, const std::string& subject);
    Response Informed(const RestCall& call);

    Sqlite::Connection& database;
};

}  // namespace brinehold::backend
