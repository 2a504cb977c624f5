#include "progression/tutorial/DialogBindingComponent.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "app/base/constants/BindingPaths.h"
#include "app/base/utils/NodeExtensions.h"
#include "entities/factory/FactoryGUI.h"
#include "entities/hud/HUD_Service.h"
#include "entities/hud/KeepClear.h"
#include "platform/async/FrameLoop.h"
#include "platform/core/Application.h"
#include "platform/render/Input.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Widgets.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

/// Between the words and the HUD's buttons, in the canvas's units.
constexpr float ButtonMargin = 16;
/// The name that a dialog of the kit gives its frame, which its title's ribbon and its close button stand on.
constexpr char DialogFrame[] = "dialogFrame";

/// The frames of the dialogs open on the panel layer, their ribbons and close buttons with them, as they are drawn:
/// what the words would hide of a screen such as the Tasks.
std::vector<Rect> ShownDialogFrames(const Handle<Node>& panels) {
    std::vector<Rect> frames;
    if (!panels) {
        return frames;
    }
    for (const Handle<Node>& panel : panels->Children()) {
        const Handle<Node> frame = panel->ActiveInHierarchy() ? panel->FindDescendant(DialogFrame) : Handle<Node>();
        RectTransform* box = frame && frame->ActiveInHierarchy() ? frame->FindScript<RectTransform>() : nullptr;
        if (!box || box->WorldRect().IsEmpty()) {
            continue;
        }
        Rect whole = box->WorldRect();
        for (const Handle<Node>& part : frame->Children()) {
            RectTransform* partBox = part->ActiveSelf() ? part->FindScript<RectTransform>() : nullptr;
            if (partBox && !partBox->WorldRect().IsEmpty()) {
                whole = whole.Union(partBox->WorldRect());
            }
        }
        frames.push_back(whole);
    }
    return frames;
}

}  // namespace

REGISTER_SCRIPT(DialogBindingComponent);

void DialogBindingComponent::Awake() {
    SceneBindingComponent::Awake();
    Slot<FrameLoop>().On(FramePhase::Layout, this, [this] {
        CatchTaps();
        Place();
    });
    dialogs.clear();
    if (interactiveDialog) {
        dialogs.push_back({TutorialDialogType::InteractiveDialog, interactiveDialog.Get()});
    }
    if (informationDialog) {
        dialogs.push_back({TutorialDialogType::InformationDialog, informationDialog.Get()});
    }
}

void DialogBindingComponent::Bind() {
    SceneBindingComponent::Bind();
    databinding->Bind<std::optional<Services::Rect>>(Constants::DATABINDING_TUTORIAL_DIALOG_SIZE_PATH, this);
}

void DialogBindingComponent::Unbind() {
    SceneBindingComponent::Unbind();
    databinding->Unbind<std::optional<Services::Rect>>(Constants::DATABINDING_TUTORIAL_DIALOG_SIZE_PATH, this);
}

void DialogBindingComponent::OnValueChanged(const std::string& /*branch*/, const TutorialDialogType& value) {
    PutBack();
    activeDialog.reset();
    waitsForATap = value == TutorialDialogType::InteractiveDialog;
    // Only a finger that is down on the world may be carrying a piece; one down on a control only pressed it, and
    // lifted under the catcher it clicks nothing.
    fingerCarries = false;
    for (int index = 0; index < Input::TouchCount(); ++index) {
        fingerCarries |= !Widgets::TapTarget(Input::GetTouch(index).position);
    }
    CatchTaps();
    for (const SceneDialogs& entry : dialogs) {
        if (!entry.dialog) {
            continue;
        }
        entry.dialog->SetActive(entry.type == value);
        if (entry.type == value) {
            activeDialog = entry;
            home = entry.dialog->GetScript<RectTransform>()->AnchoredPosition();
            // A pirate's plate for hire that lay under the words could be neither read nor tapped.
            hudService->KeepClearOfWords(entry.dialog);
        }
    }
}

void DialogBindingComponent::CatchTaps() {
    if (!tapCatcher) {
        return;
    }
    // Words that come up under a finger on the world, as in the middle of a drag, leave that touch to what it began on:
    // a carried piece is let go where the player lets it go. The catcher comes up once no such finger is down. A
    // button pressed as the words came up is not clicked: the tap is theirs.
    const bool catches = waitsForATap && (tapCatcher->ActiveSelf() || !fingerCarries || Input::TouchCount() == 0);
    if (catches != tapCatcher->ActiveSelf()) {
        tapCatcher->SetActive(catches);
    }
}

void DialogBindingComponent::PutBack() {
    // Raised or slid along its row, the bubble goes home before the next words, which take its place there as theirs:
    // words that had only slid aside were otherwise kept aside for good.
    raised = false;
    if (activeDialog && activeDialog->dialog) {
        activeDialog->dialog->GetScript<RectTransform>()->SetAnchoredPosition(home);
    }
}

void DialogBindingComponent::Place() {
    if (!activeDialog || !activeDialog->dialog || !activeDialog->dialog->ActiveInHierarchy()) {
        return;
    }
    RectTransform& box = *activeDialog->dialog->GetScript<RectTransform>();
    RectTransform* parent = box.ParentRect();
    const Rect shown = box.WorldRect();
    if (!parent || box.Size().y <= 0 || shown.IsEmpty()) {
        return;
    }
    // Pixels to the canvas's units.
    const float scale = shown.height / box.Size().y;
    const Vector2 moved = (box.AnchoredPosition() - home) * scale;
    const Rect atHome{shown.x - moved.x, shown.y - moved.y, shown.width, shown.height};
    const Rect screen = parent->WorldRect();
    const float top = screen.YMax() - raisedMargin * scale;
    const Rect atTop{atHome.x, top - atHome.height, atHome.width, atHome.height};
    const std::vector<Rect> buttons =
        guiService->HudLayer ? Widgets::TouchStoppers(*guiService->HudLayer) : std::vector<Rect>();
    const std::vector<Rect> reach = factoryGUI->FingerReach();
    // What the hand shows, the piece it carries and where it carries it, are what the words name: they stay in view.
    // While no hand is drawn, as when a screen lies over what it shows, the words stay where they are.
    const std::vector<Rect> shownThings = reach.empty() ? std::vector<Rect>() : factoryGUI->ShownThings();
    // The card of an object that the player tapped is there to be read, so the words keep off it as well.
    const std::vector<Rect> cards = hudService->ShownCards();
    std::vector<Rect> named = buttons;
    named.insert(named.end(), shownThings.begin(), shownThings.end());
    named.insert(named.end(), cards.begin(), cards.end());
    std::vector<Rect> everything = named;
    everything.insert(everything.end(), reach.begin(), reach.end());
    const float margin = ButtonMargin * scale;
    const auto clearOf = [&](Rect at) {
        // Along its row clear of all, or else of the buttons and what the hand shows; only then may it rise.
        std::optional<Vector2> shift = ClearAlongRow(at, everything, screen, margin);
        if (!shift) {
            shift = ClearAlongRow(at, named, screen, margin);
        }
        if (!shift) {
            // None along the row, so a shift of nothing is none at all.
            const Vector2 up = StandClearOf(at, named, screen, margin);
            shift = up.SqrMagnitude() > 0 ? up : StandClearOf(at, buttons, screen, margin);
        }
        return Rect{at.x + shift->x, at.y + shift->y, at.width, at.height};
    };
    const Rect below = clearOf(atHome);
    const Rect above = clearOf(atTop);
    // What else the words keep off: the fingers' hands, and the frame and title of a screen opened under them, such as
    // the Tasks opened while the words lay raised over a finger at the foot.
    std::vector<Rect> keptOff = reach;
    const std::vector<Rect> frames = ShownDialogFrames(guiService->PanelLayer);
    keptOff.insert(keptOff.end(), frames.begin(), frames.end());
    // With nothing to keep off it stays at the top or the foot until the next words: a pointer hides for a moment
    // while a screen lies over its button, and the bubble would only jump down and up again.
    if (!keptOff.empty() || !cards.empty()) {
        const auto hidden = [&](Rect at) {
            return CoveredArea(at, keptOff) + CoveredArea(at, shownThings) + CoveredArea(at, cards);
        };
        const float coveredBelow = hidden(below);
        const float coveredAbove = hidden(above);
        // It moves only for the better, so that it never goes to and fro between the two.
        raised = raised ? coveredAbove <= coveredBelow : coveredAbove < coveredBelow;
    }
    Rect wanted = raised ? above : below;
    // Hemmed in, as between a toast at the top and a piece carried under the words, the place chosen may still lie
    // over what the hand shows. Then they keep to where they stand, or take the other place, whichever hides less of
    // it, until a place clear of it opens.
    const auto overNamed = [&](Rect at) { return CoveredArea(at, shownThings) + CoveredArea(at, cards); };
    if (overNamed(wanted) > 0) {
        for (const Rect& other : {shown, raised ? below : above}) {
            if (overNamed(other) < overNamed(wanted)) {
                wanted = other;
            }
        }
    }
    const Vector2 position = home + (wanted.Min() - atHome.Min()) / scale;
    if ((position - box.AnchoredPosition()).SqrMagnitude() > 0.25f) {
        box.SetAnchoredPosition(position);
    }
}

void DialogBindingComponent::OnValueChanged(const std::string& /*branch*/, const std::optional<Services::Rect>& value) {
    if (!value || !activeDialog || !activeDialog->dialog) {
        return;
    }
    const Handle<RectTransform> box = activeDialog->dialog->GetScript<RectTransform>();
    if (!box) {
        return;
    }
    // A step without a size keeps the bubble where the panel puts it.
    if (value->width <= 0 || value->height <= 0) {
        return;
    }
    ExtensionMethods::SetPositionOfPivot(*box, {value->x, value->y});
    ExtensionMethods::SetSize(*box, {value->width, value->height});
    raised = false;
    home = box->AnchoredPosition();
}

}  // namespace brinehold
