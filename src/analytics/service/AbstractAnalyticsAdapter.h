#pragma once

#include <any>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "analytics/service/IAnalyticsAdapter.h"
#include "framework/logging/Logger.h"
#include "platform/core/TypeId.h"

namespace brinehold {

enum class ConfigOptions { None = 0, Required = 1, Nullable = 2 };

constexpr ConfigOptions operator|(ConfigOptions left, ConfigOptions right) {
    return static_cast<ConfigOptions>(static_cast<int>(left) | static_cast<int>(right));
}

/// The base of every adapter: its service, its readiness, and typed readers of the analytics context.
class AbstractAnalyticsAdapter : public IAnalyticsAdapter {
public:
    static constexpr char ParameterIsoCurrencyCode[] = "isoCurrencyCode";

    static bool IsOptionEnabled(ConfigOptions options, ConfigOptions optionToCheck);
    /// "USD" unless the parameters name another.
    static std::optional<std::string> GetIsoCurrencyCode(const AnalyticsParameters& parameters);

    void SetService(Handle<IAnalyticsService> newService) override { service = std::move(newService); }
    Handle<IAnalyticsService> GetService() const final { return service; }
    bool IsReady() const final { return isReady; }
    void Start() override {}
    void Awake() override {}
    void Destroy() override {}
    bool IsFullyiOS14Compliant() const override { return false; }
    void OnServiceReady() override {}

protected:
    explicit AbstractAnalyticsAdapter(const std::string& className);

    static bool HasContext();

    /// An absent key leaves `config` as it is, and a `Nullable` value of another type empties it. False, with the
    /// reason in the log, for a missing `Required` key or any other value of the wrong type.
    template <class T>
    bool SetConfigFromContext(T& config, const std::string& contextKey, ConfigOptions options) const {
        return Read<T>(config, contextKey, options);
    }

    template <class T>
        requires std::is_enum_v<T>
    bool SetConfigEnumFromContext(T& config, const std::string& contextKey, ConfigOptions options) const {
        return Read<T>(config, contextKey, options);
    }

    bool SetConfigBoolFromContext(std::optional<bool>& config, const std::string& contextKey,
                                  ConfigOptions options) const {
        return Read<bool>(config, contextKey, options);
    }

    Handle<IAnalyticsService> service;
    bool isReady = false;
    Ref<Logger> logger;

private:
    template <class Stored, class Config>
    bool Read(Config& config, const std::string& contextKey, ConfigOptions options) const {
        const std::optional<std::any> value = FindInContext(contextKey);
        if (!value) {
            return MayBeAbsent(contextKey, options);
        }
        const Stored* typed = std::any_cast<Stored>(&*value);
        if (!typed && !MayBeOfAnotherType(contextKey, TypeId::Of<Stored>(), options)) {
            return false;
        }
        config = typed ? Config(*typed) : Config();
        return true;
    }

    static std::optional<std::any> FindInContext(const std::string& contextKey);
    bool MayBeAbsent(const std::string& contextKey, ConfigOptions options) const;
    bool MayBeOfAnotherType(const std::string& contextKey, TypeId wanted, ConfigOptions options) const;
};

}  // namespace brinehold
