#pragma once

#include <string>
#include <vector>

#include "backend/LocalBackend.h"
#include "backend/analytics/AnalyticsSink.h"

namespace brinehold {

/// Reads what analytics has delivered to a backend, oldest first.
class AnalyticsSinkReader {
public:
    explicit AnalyticsSinkReader(backend::LocalBackend& peers) : peers(peers) {}

    std::vector<JsonValue> Records() const {
        return peers.Run([](backend::Backend& backend) { return backend.Get<backend::AnalyticsSink>().Events(); });
    }

    std::vector<JsonValue> IdMappings() const {
        return peers.Run([](backend::Backend& backend) { return backend.Get<backend::AnalyticsSink>().IdMappings(); });
    }

    /// An event's name, or the type letter of an install, a login or a purchase.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const JsonValue& record : Records()) {
            names.push_back(NameOf(record));
        }
        return names;
    }

    std::vector<JsonValue> Payloads(const std::string& name) const {
        std::vector<JsonValue> payloads;
        for (const JsonValue& record : Records()) {
            if (NameOf(record) == name) {
                payloads.push_back(record["p"]);
            }
        }
        return payloads;
    }

private:
    static std::string NameOf(const JsonValue& record) {
        return (record["d"].Contains("ev") ? record["d"]["ev"] : record["e"]).ToString();
    }

    backend::LocalBackend& peers;
};

}  // namespace brinehold
