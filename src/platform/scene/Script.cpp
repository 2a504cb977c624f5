/*
 * Holds a script's state flags and turns changes in them into callbacks and step list entries.
 * RefreshEnabled compares whether the script should run with whether it does, and acts only on a
 * difference. Callbacks pass through Notify, which drops them once the lifetime has ended.
 * NotifyDestroyed therefore has to come before End if OnDisable and OnDestroy are to be heard.
 */
#include "platform/scene/Script.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/core/Reports.h"
#include "platform/scene/Scene.h"

namespace brinehold {

Script::Script() = default;

Script::~Script() = default;

Node& Script::GetNode() const {
    if (!node) {
        throw InvalidOperationError("The script is not on a node yet");
    }
    return *node;
}

void Script::SetEnabled(bool value) {
    if (enabled == value) {
        return;
    }
    enabled = value;
    RefreshEnabled();
}

Owner Script::WhileActive() {
    if (destroyed || !GetNode().ActiveInHierarchy()) {
        return {};
    }
    // Made on demand, and anew after StopAllRoutines dropped the last one, so later work gets a
    // fresh lifetime.
    if (!activeSpan) {
        activeSpan = std::make_unique<Lifetime>();
    }
    return *activeSpan;
}

RoutineHandle Script::StartRoutine(Routine routine) {
    return brinehold::StartRoutine(WhileActive(), std::move(routine));
}

RoutineHandle Script::StartRoutine(std::function<Routine()> body) {
    return brinehold::StartRoutine(WhileActive(), std::move(body));
}

void Script::StopAllRoutines() {
    activeSpan.reset();
}

void Script::FixedUpdate() {
    Forgo(FixedStep);
}

void Script::Update() {
    Forgo(UpdateStep);
}

void Script::LateUpdate() {
    Forgo(LateStep);
}

void Script::RunStart() {
    // Comes before Start, so that disabling and enabling again, even from within Start, does not
    // queue it twice.
    Forgo(StartStep);
    Start();
}

void Script::Forgo(Step step) {
    steps.at(step).wanted = false;
    node->scene.Leave(*this, step);
}

void Script::WakeIfActive() {
    if (awake || destroyed || !node->ActiveInHierarchy()) {
        return;
    }
    // Set before the call, so Awake is not repeated if it throws or leads back here.
    awake = true;
    Notify(&Script::Awake);
}

void Script::RefreshEnabled() {
    const bool shouldRun = awake && enabled && !destroyed && node->ActiveInHierarchy();
    if (shouldRun == running) {
        return;
    }
    // Set before the callback: if OnEnable disables the script, the nested call sees it running,
    // takes it off the lists and calls OnDisable.
    running = shouldRun;
    for (const Step step : {StartStep, FixedStep, UpdateStep, LateStep}) {
        if (!running) {
            node->scene.Leave(*this, step);
        } else if (steps.at(step).wanted) {
            node->scene.Join(*this, step);
        }
    }
    Notify(running ? &Script::OnEnable : &Script::OnDisable);
}

void Script::Notify(void (Script::*step)()) {
    if (GetLifetime().IsAlive()) {
        Guarded([&] { (this->*step)(); });
    }
}

void Script::NotifyDestroyed() {
    if (destroyed) {
        return;
    }
    // Set first, which makes RefreshEnabled stop the script, so OnDisable precedes OnDestroy.
    destroyed = true;
    RefreshEnabled();
    if (awake) {
        Notify(&Script::OnDestroy);
    }
}

void Script::End() {
    destroyed = true;
    StopAllRoutines();
    // From here Notify is silent, so the refresh below only clears list entries.
    EndLifetime();
    RefreshEnabled();
    WatchWorldTransform(false);
}

void Script::WatchWorldTransform(bool on) {
    if (on == watchesTransform) {
        return;
    }
    watchesTransform = on;
    // The check above lets a script count at most once, which keeps the node's total balanced.
    GetNode().transformWatchers += on ? 1 : -1;
}

}  // namespace brinehold
