#pragma once

namespace brinehold {

/// Something that remembers records of the save store. All of them are cleared together whenever the tables or the
/// player's records are replaced.
class ICacheHandler {
public:
    virtual ~ICacheHandler() = default;

    virtual void ClearCache() = 0;
};

}  // namespace brinehold
