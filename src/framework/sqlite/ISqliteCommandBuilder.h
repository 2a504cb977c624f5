#pragma once

#include <string>

namespace brinehold {

/// Something that describes one complete SQL statement.
class ISqliteCommandBuilder {
public:
    virtual ~ISqliteCommandBuilder() = default;

    virtual std::string GetCommandText() const = 0;
};

}  // namespace brinehold
