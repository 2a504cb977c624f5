#include "framework/context/Context.h"

#include <utility>

#include "framework/errors/OrvoCoreErrors.h"
#include "framework/errors/OrvoExceptionHelper.h"
#include "platform/core/Application.h"

namespace brinehold {
namespace {

constexpr ErrorSource Source{"Orvanto.Framework.Core.Context.Context"};

}  // namespace

Context& Context::GetInstance() {
    return Slot<Context>();
}

void Context::Destroy() {
    GetInstance().contextMap.clear();
}

void Context::CreateContext(const std::string& contextKey, bool forceOverrideFlag) {
    if (contextKey.empty()) {
        throw OrvoExceptionHelper::CreateException(OrvoCoreErrors::ParametersNullOrCannotBeValidated, Source,
                                                   {"contextKey is null or empty"});
    }
    if (forceOverrideFlag || !HasContext(contextKey)) {
        contextMap.insert_or_assign(contextKey, KeyValueContainer<std::string, std::any>(contextKey));
    }
}

bool Context::HasContext(const std::string& contextKey) const {
    return contextMap.contains(contextKey);
}

bool Context::PutData(const std::string& contextKey, const std::string& dataKey, std::any dataValue,
                      bool updateIfExists) {
    if (dataKey.empty() || !HasContext(contextKey)) {
        return false;
    }
    if (const auto* literal = std::any_cast<const char*>(&dataValue)) {
        dataValue = std::string(*literal);
    }
    contextMap.at(contextKey).Put(dataKey, std::move(dataValue), updateIfExists);
    return true;
}

void Context::RemoveData(const std::string& contextKey, const std::string& dataKey) {
    if (HasContext(contextKey)) {
        contextMap.at(contextKey).Remove(dataKey);
    }
}

bool Context::ContainsData(const std::string& contextKey, const std::string& dataKey) const {
    return HasContext(contextKey) && contextMap.at(contextKey).Contains(dataKey);
}

std::any Context::GetData(const std::string& contextKey, const std::string& dataKey) const {
    return HasContext(contextKey) ? contextMap.at(contextKey).Get(dataKey) : std::any();
}

}  // namespace brinehold
