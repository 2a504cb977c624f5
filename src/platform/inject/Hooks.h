#pragma once

namespace brinehold {

/// Objects bound under this interface are initialised once, when the container has been built.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// Objects bound under this interface are called in the update phase of every frame after that.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

}  // namespace brinehold
