#pragma once

#include <string>

#include "framework/info/Environment.h"
#include "framework/info/Mode.h"

namespace brinehold {

/// One platform's answers behind `ApplicationInfo`.
class IApplicationInfo {
public:
    virtual ~IApplicationInfo() = default;

    virtual std::string Version() const = 0;
    virtual int BuildNumber() const = 0;
    virtual std::string BundleIdentifier() const = 0;
    virtual brinehold::Environment Environment() const = 0;
    virtual Mode RunMode() const = 0;
    virtual std::string ApplicationId() const = 0;
    virtual std::string CurrentLocale() const = 0;
    virtual int ApplicationIconBadgeNumber() const = 0;
    virtual void SetApplicationIconBadgeNumber(int number) = 0;
};

/// The answers that hold wherever a platform knows no better.
class DefaultApplicationInfo : public IApplicationInfo {
public:
    static constexpr char DefaultLocale[] = "en_US";

    std::string Version() const override;
    int BuildNumber() const override { return -1; }
    std::string BundleIdentifier() const override;
    brinehold::Environment Environment() const override { return brinehold::Environment::Production; }
    Mode RunMode() const final { return Mode::Production; }
    std::string ApplicationId() const final;
    std::string CurrentLocale() const override { return DefaultLocale; }
    int ApplicationIconBadgeNumber() const override { return 0; }
    void SetApplicationIconBadgeNumber(int) override {}
};

}  // namespace brinehold
