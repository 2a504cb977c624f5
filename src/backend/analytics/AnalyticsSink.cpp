/*
 * Stores posted JSON records of two kinds in one SQLite table, through a `Receive` that both
 * routes share, and reads either kind back through `Records`.
 */
#include "backend/analytics/AnalyticsSink.h"

namespace brinehold::backend {
namespace {

const PeerRegistration<AnalyticsSink> Registration;

constexpr char EventKind[] = "event";
constexpr char IdMappingKind[] = "id-mapping";

}  // namespace

AnalyticsSink::AnalyticsSink(Backend& backend) : database(backend.database) {
    database.Run(
        "CREATE TABLE IF NOT EXISTS analytics (id INTEGER PRIMARY KEY, kind TEXT NOT NULL, json TEXT NOT NULL)");
    backend.router.Add("POST", "/analytics", [this](const Request& request) { return Receive(EventKind, request); });
    backend.router.Add("POST", "/analytics/id-mapping",
                       [this](const Request& request) { return Receive(IdMappingKind, request); });
}

std::vector<JsonValue> AnalyticsSink::Events() {
    return Records(EventKind);
}

std::vector<JsonValue> AnalyticsSink::IdMappings() {
    return Records(IdMappingKind);
}

Response AnalyticsSink::Receive(const std::string& kind, const Request& request) {
    const JsonValue record = JsonValue::Parse(request.body, "analytics record");
    database.Run("INSERT INTO analytics (kind, json) VALUES (?, ?)", {kind, record.Dump()});
    // The limit covers both kinds together, so many events can push out old id mappings. With
    // 20000 kept, the insert of id 20001 deletes id 1. The newest row always stays, so SQLite
    // gives the next row a higher id and the subtraction goes on matching the count.
    database.Run("DELETE FROM analytics WHERE id <= ?", {database.LastInsertedRowId() - MaxKeptRecords});
    return Response::Text("ok");
}

std::vector<JsonValue> AnalyticsSink::Records(const std::string& kind) {
    std::vector<JsonValue> records;
    Sqlite::Statement rows = database.Prepare("SELECT json FROM analytics WHERE kind = ? ORDER BY id", {kind});
    while (rows.Step()) {
        records.push_back(JsonValue::Parse(rows.Text(0)));
    }
    return records;
}

}  // namespace brinehold::backend
