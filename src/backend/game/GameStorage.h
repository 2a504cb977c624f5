#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "backend/Peer.h"
#include "backend/game/GameCall.h"

namespace brinehold::backend {

class GameNotifications;
class GameServer;

/// The cloud storage: one collection of records for each account, which no other account can touch. Any installation of
/// the account may read, claim or delete it, but only the one that claimed it last may write.
class GameStorage : public Peer {
public:
    explicit GameStorage(Backend& backend);

    /// The account's stored values by key.
    std::map<std::string, std::string> Values(const std::string& userId) const;

private:
    /// These are the ids of the client's error table.
    enum class Outcome {
        Ok = 12000000,
        Unreadable = 12000002,
        CallRefused = 12000012,
        ContentRefused = 12000013,
        NoCall = 12000014,
    };

    struct Answer {
        Outcome outcome = Outcome::Ok;
        JsonValue content;
    };

    using Function = Answer (GameStorage::*)(const GameCall&);

    void AddFunction(const std::string& name, Function function);
    Answer Attempt(Function function, const GameCall& call);
    Answer Write(const GameCall& call);
    Answer Read(const GameCall& call);
    Answer Describe(const GameCall& call);
    Answer Own(const GameCall& call);
    Answer Delete(const GameCall& call);

    JsonValue Summary(const std::string& userId) const;
    std::string OwnerOf(const std::string& userId) const;
    void AnnounceOwner(const std::string& userId);
    void ReportStatus(const std::string& userId, SocketId socket);
    void Notify(SocketId socket, const std::string& subject, const JsonValue& message);
    std::int64_t Now() const;

    Backend& backend;
    GameServer& server;
    GameNotifications& notifications;
};

}  // namespace brinehold::backend
