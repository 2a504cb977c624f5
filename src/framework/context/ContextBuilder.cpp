#include "framework/context/ContextBuilder.h"

#include <utility>

#include "framework/context/Context.h"

namespace brinehold {

ContextDataBuilder ContextBuilder::BeginContext(const std::string& contextName) const {
    Context::GetInstance().CreateContext(contextName);
    return ContextDataBuilder(contextName);
}

ContextDataBuilder& ContextDataBuilder::PutData(const std::string& dataKey, std::any data, bool updateIfExists) {
    Context::GetInstance().PutData(contextName, dataKey, std::move(data), updateIfExists);
    return *this;
}

ContextDataBuilder& ContextDataBuilder::RemoveData(const std::string& dataKey) {
    Context::GetInstance().RemoveData(contextName, dataKey);
    return *this;
}

}  // namespace brinehold
