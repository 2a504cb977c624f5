#pragma once

#include <functional>

#include "platform/async/Routine.h"
#include "platform/core/Action.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"

namespace brinehold::framework {

/// Gives the framework's services, which are plain objects, routines and the engine's frame and pause hooks.
/// It comes into being on first use and lasts as long as the application, through reloads: the game has one scene for
/// the whole run, which nothing replaces. The game has an attachment of its own, `brinehold::SceneAttachment`.
///
/// A listener is known by its owner: an owner has at most one of each kind, and adding another does nothing.
class SceneAttachment : public LifetimeOwner {
public:
    SceneAttachment();

    static SceneAttachment& GetInstance();

    static void AddPauseListener(const Owner& owner, Action<bool> pauseAction);
    static void RemovePauseListener(const Owner& owner);
    static void AddUpdateListener(const Owner& owner, Action<> updateAction);
    static void RemoveUpdateListener(const Owner& owner);

    static RoutineHandle AttachRoutine(Routine routine);
    static RoutineHandle AttachRoutine(std::function<Routine()> body);
    static void KillRoutine(RoutineHandle handle);
    static void KillAllRoutines();

private:
    Lifetime routines;
    Event<bool> pauseListeners;
    Event<> updateListeners;
};

}  // namespace brinehold::framework
