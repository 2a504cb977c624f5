#pragma once

namespace brinehold {

/// A social network that the player's account can be connected with.
// TODO(accounts): everything.
class ISocialConnection {
public:
    virtual ~ISocialConnection() = default;
};

}  // namespace brinehold
