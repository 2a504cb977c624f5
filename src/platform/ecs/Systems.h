#pragma once

#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"

namespace brinehold {

/// A piece of game logic that takes part in one or more of the four phases below.
class ISystem : public virtual LifetimeOwner {};

class IInitializeSystem : public virtual ISystem {
public:
    virtual void Initialize() = 0;
};

class IExecuteSystem : public virtual ISystem {
public:
    virtual void Execute() = 0;
};

class ILateExecuteSystem : public virtual ISystem {
public:
    virtual void LateExecute() = 0;
};

class ITearDownSystem : public virtual ISystem {
public:
    virtual void TearDown() = 0;
};

/// An ordered list of systems. Running a phase runs it on every member that has it, in the order in which they were
/// added. An exception ends the phase and reaches the caller.
class Systems : public IInitializeSystem, public IExecuteSystem, public ILateExecuteSystem, public ITearDownSystem {
public:
    Systems();
    ~Systems() override;

    Systems& Add(Ref<ISystem> system);
    const std::vector<Ref<ISystem>>& Members() const;

    void Initialize() override;
    void Execute() override;
    void LateExecute() override;
    void TearDown() override;

private:
    std::vector<Ref<ISystem>> members;
    std::vector<IInitializeSystem*> initializeSystems;
    std::vector<IExecuteSystem*> executeSystems;
    std::vector<ILateExecuteSystem*> lateExecuteSystems;
    std::vector<ITearDownSystem*> tearDownSystems;
};

}  // namespace brinehold
