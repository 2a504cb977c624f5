#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace brinehold {

class Systems;

/// Holds the sets of systems and runs them. The global set runs in every frame of a started game; of the named sets,
/// one for each kind of level, at most one is current, and it runs first unless execution is paused.
class SystemSwitcher {
public:
    /// A key that is already registered keeps its set.
    static void Add(const std::string& key, Ref<Systems> set);
    /// Tears the current set down, initialises the one of `key` (even the same again) and announces it. An unknown key
    /// changes no set. Either way execution resumes.
    static void SwitchAndInitialize(std::string key);
    static void TearDownCurrent();
    /// The key of the current named set; empty when there is none.
    static std::string Current();

    /// Initialises the set, unless it is the global one already.
    static void SetAsGlobal(Ref<Systems> set);
    /// Tears down the current set and then the global one.
    static void GlobalTearDown();

    static void PauseExecution();
    static void ResumeExecution();
    static void Execute();
    static void LateExecute();
};

}  // namespace brinehold
