#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "entities/GameEntity.h"
#include "entities/factory/FactoryGUI.h"
#include "entities/hud/HUD_Object.h"
#include "entities/hud/HUD_Service.h"
#include "platform/async/FrameLoop.h"
#include "platform/async/Time.h"
#include "platform/core/Lifetime.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Widgets.h"
#include "progression/tutorial/ActiveTutorial.h"
#include "progression/tutorial/TutorialService.h"

namespace brinehold {

/// From its making on, notes every frame on which Marlow's bubble, as it is drawn, lies over what the tutorial's hand
/// shows: the control or the object that it points at, the object's badge, and the piece it carries and where.
class WordsOverTheHand {
public:
    WordsOverTheHand() {
        Slot<FrameLoop>().On(FramePhase::EndOfFrame, lifetime, [this] { Look(); });
    }

    /// Frames on which the bubble lay over what the hand shows, and where the first of them came.
    int frames = 0;
    std::string first;

    void Clear() {
        frames = 0;
        first.clear();
    }

private:
    void Look() {
        FactoryGUI& hands = *Injected<FactoryGUI>();
        if (hands.FingerReach().empty()) {
            return;
        }
        std::vector<Rect> shown = hands.ShownThings();
        std::vector<Handle<Node>> badges;
        if (const Ref<GameEntity> object = hands.PointedObject()) {
            if (const Handle<HUD_Object> hud = Injected<HUD_Service>()->GetHUD(object)) {
                badges.push_back(&hud->GetNode());
            }
        }
        std::vector<Rect> bubble;
        const Handle<Node> bubbles[] = {Scene::Find("interactiveDialog"), Scene::Find("informationDialog")};
        const auto under = [](const Node& node, const Handle<Node>& root) {
            return root && (&node == root.Get() || node.IsChildOf(*root));
        };
        for (const VisibleWidget& widget : Widgets::Visible()) {
            if (std::ranges::any_of(bubbles, [&](const Handle<Node>& root) { return under(*widget.node, root); })) {
                bubble.push_back(widget.rect);
            } else if (std::ranges::any_of(badges,
                                           [&](const Handle<Node>& root) { return under(*widget.node, root); })) {
                shown.push_back(widget.rect);
            }
        }
        const bool covers = std::ranges::any_of(bubble, [&](const Rect& part) {
            return std::ranges::any_of(shown, [&](const Rect& thing) { return part.Overlaps(thing); });
        });
        if (covers && frames++ == 0) {
            const Ref<ActiveTutorial>& running = Injected<TutorialService>()->activeTut;
            const Ref<TutorialStep> step = running ? running->CurrentStep() : nullptr;
            first = "on frame " + std::to_string(Time::FrameCount()) + ", at step " +
                    (step ? step->id + std::to_string(step->index) : std::string("none"));
        }
    }

    Lifetime lifetime;
};

}  // namespace brinehold
