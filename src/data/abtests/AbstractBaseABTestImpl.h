#pragma once

#include <string>
#include <utility>
#include <vector>

#include "accounts/abtests/AbstractABTest.h"
#include "platform/core/Variant.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DatabaseService;

/// An A/B test whose variant comes down to flags in the save store, which then switch the game's configuration.
class AbstractBaseABTestImpl : public AbstractABTest {
public:
    using AbstractABTest::AbstractABTest;

    /// Makes the stored flags take effect.
    virtual void ApplyConfig() = 0;
    virtual std::vector<std::string> GetVariantKeys() const = 0;

protected:
    /// Stores a variant's value as a flag under its key. A value that is no flag is logged and ignored.
    void SetABTestBoolVariant(const std::pair<std::string, Variant>& variant);

    Injected<DatabaseService> database;
};

}  // namespace brinehold
