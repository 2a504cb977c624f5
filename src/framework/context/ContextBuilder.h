#pragma once

#include <any>
#include <string>

namespace brinehold {

class ContextDataBuilder;

/// Fills contexts in one chain: `ContextBuilder::Create().BeginContext("name").PutData("key", 1).EndContext()`.
class ContextBuilder {
public:
    static ContextBuilder Create() { return {}; }

    /// Makes the context when it is missing, and never replaces one.
    ContextDataBuilder BeginContext(const std::string& contextName) const;
};

/// Fills the one context that `ContextBuilder::BeginContext` named.
class ContextDataBuilder {
public:
    explicit ContextDataBuilder(const std::string& contextName) : contextName(contextName) {}

    ContextDataBuilder& PutData(const std::string& dataKey, std::any data, bool updateIfExists = false);
    ContextDataBuilder& RemoveData(const std::string& dataKey);
    ContextBuilder EndContext() const { return {}; }

private:
    std::string contextName;
};

}  // namespace brinehold
