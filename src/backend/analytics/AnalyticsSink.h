#pragma once

#include <string>
#include <vector>

#include "backend/Backend.h"
#include "platform/json/JsonValue.h"

namespace brinehold::backend {

/// Receives the game's analytics records, one to a request, and keeps the newest of them.
class AnalyticsSink : public Peer {
public:
    static constexpr int MaxKeptRecords = 20000;

    explicit AnalyticsSink(Backend& backend);

    /// In the order of their arrival.
    std::vector<JsonValue> Events();
    std::vector<JsonValue> IdMappings();

private:
    Response Receive(const std::string& kind, const Request& request);
    std::vector<JsonValue> Records(const std::string& kind);

    Sqlite::Connection& database;
};

}  // namespace brinehold::backend
