#pragma once

namespace brinehold {

/// The game's rules that change its state.
// TODO(commands): everything.
class IGameLogic {
public:
    virtual ~IGameLogic() = default;
};

}  // namespace brinehold
