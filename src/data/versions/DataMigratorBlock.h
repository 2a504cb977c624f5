#pragma once

#include <string>

namespace brinehold {

/// One step that brings a save forward to a newer data version.
// TODO(data): everything.
class DataMigratorBlock {
public:
    virtual ~DataMigratorBlock() = default;

    DataMigratorBlock& SetVersion(const std::string& /*version*/) { return *this; }
    virtual void PreExecute() {}
    virtual void Execute() = 0;
};

}  // namespace brinehold
