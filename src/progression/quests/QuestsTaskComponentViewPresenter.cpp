/*
 * Fills one quest row from a chapter and its task, and pays out the chapter's rewards when the
 * player collects them. Setup clears the previous content, writes the texts and progress, chooses
 * the state to show and builds a cell for each kind of reward. The cells are remembered because
 * collecting uses them as the starting points of the reward animations. Collecting credits
 * currencies directly, sends goods by mail, then has the chapter system mark the chapter as
 * rewarded and asks for a save. Rows are reused, so state kept between setups must be either
 * cleared or deliberately carried over.
 */
#include "progression/quests/QuestsTaskComponentViewPresenter.h"

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/constants/ViewIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/progression/ChapterData.h"
#include "data/records/progression/TaskData.h"
#include "data/records/save/RuntimeChapterData.h"
#include "data/records/save/RuntimePlayerMessageData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/factory/FactoryGUI.h"
#include "island/mail/MailBoxSystem.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/render/Screen.h"
#include "platform/render/world/Camera.h"
#include "platform/scene/Node.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/RectTransform.h"
#include "progression/chapters/ChapterSystem.h"
#include "progression/quests/QuestRewardViewPresenter.h"
#include "ui/gui/GUIPanelView.h"
#include "ui/gui/GUIService.h"
#include "ui/hud/CurrencyPanelSystem.h"
#include "ui/panel_ids/level_hud.h"

namespace brinehold {

REGISTER_SCRIPT(QuestsTaskComponentViewPresenter);

namespace {

constexpr char IconXp[] = "icon_xp";
constexpr char IconGems[] = "icon_gem";
constexpr char IconGold[] = "icon_coin";
constexpr char IconMail[] = "icon_mail";
/// Seconds that a letter takes to fly to the mailbox.
constexpr float LetterFlightSeconds = 0.9f;
/// The frame of the Tasks' board, which holds the rows.
constexpr char BoardName[] = "dialogFrame";

}  // namespace

void QuestsTaskComponentViewPresenter::Awake() {
    questCollectButton->onClick.Add(this, [this] { OnCollectButton(); });
    toolTipButton->onClick.Add(this, [this] { OnTooltipButton(); });
}

// Releases the reward cells and empties the handles to them. The handles must go as well: a
// chapter without, say, gems would otherwise still have the previous chapter's gem cell as its
// starting point, instead of falling back to the collect button.
void QuestsTaskComponentViewPresenter::Cleanup() {
    toolTipParent->SetActive(false);
    GameUtils::ReleaseComponents(questRewardViewPresenters);
    xpCell = {};
    goldCell = {};
    gemsCell = {};
    goodsCell = {};
}

void QuestsTaskComponentViewPresenter::Setup(const Ref<RuntimeChapterData>& chapter,
                                             const Ref<ChapterData>& chapterData, const Ref<TaskData>& taskData) {
    Cleanup();
    assignedRuntimeChapterData = chapter;
    if (chapter->runtimeTaskData.empty()) {
        ErrorReporting::RecordException(
            "[QuestSystem] Task ID was null or empty",
            Format("for chapter {0} of thread {1}.", chapter->chapterId, EnumName(chapterData->threadType)));
        ShowEmpty();
        return;
    }
    // The first task is the fallback when no runtime task has the id of the given task data. The
    // list is known not to be empty here, so front is valid.
    Ref<RuntimeTaskData> task = chapter->runtimeTaskData.front();
    for (const Ref<RuntimeTaskData>& each : chapter->runtimeTaskData) {
        if (each->taskId == taskData->id) {
            task = each;
            break;
        }
    }
    const std::string portrait = chapterSystem->GetCharacterPortraitId(chapterData->characterAssigned);
    characterPortraitIcon->SetSprite(portrait.empty() ? nullptr : spriteAtlasService->GetSprite(portrait));
    questImage->SetSprite(taskData->icon.empty() ? nullptr : spriteAtlasService->GetSprite(taskData->icon));
    questTitle->SetText(Localization::Translate(chapterData->title));
    questDesc->SetText(Localization::Translate(taskData->title));
    const std::string tooltip = Localization::Translate(taskData->tooltip);
    toolTipDescription->SetText(tooltip);
    // Must be set before CheckCompletionState, which shows the in-progress mark only when there is
    // a tooltip to open.
    isDialogueEnabled = !tooltip.empty();

    const float amount = static_cast<float>(taskData->amount);
    // An amount of 0 gives an empty bar and avoids a division by zero. With 10 of 40 done the
    // slider gets 0.25.
    progressFillSlider->SetValueWithoutNotify(amount > 0 ? task->currentProgress / amount : 0);
    // Progress can run past the goal, as the counters add whole event values; the text stops at
    // the goal, so 45 of 40 reads 40/40.
    const int shown = task->currentProgress < amount ? Numbers::RoundToInt(task->currentProgress) : taskData->amount;
    progressText->SetText(Format("{0}/{1}", shown, taskData->amount));
    CheckCompletionState();

    if (chapterData->experience != 0) {
        xpCell = AddReward(Constants::TEMPLATE_QUEST_REWARD_ITEM_COMPONENT, IconXp, chapterData->experience, false);
    }
    // Gems and gold are added behind the cells already there, while goods are placed in front.
    // Each handle keeps the last cell of its kind, so with two goods the letter later starts from
    // the second one, which also stands foremost in the row. Plans get no cell.
    for (const Loot& reward : chapter->rewards) {
        if (reward.objectId == "plans") {
            continue;
        }
        if (reward.objectId == "hc") {
            gemsCell = AddReward(Constants::TEMPLATE_QUEST_REWARD_ITEM_COMPONENT, IconGems, reward.amount, false);
        } else if (reward.objectId == "sc") {
            goldCell = AddReward(Constants::TEMPLATE_QUEST_REWARD_ITEM_COMPONENT, IconGold, reward.amount, false);
        } else {
            const Ref<CrewMemberData> crew = dataProviderSystem->GetCrewMemberData(reward.objectId);
            const Ref<GridObjectData> object = dataProviderSystem->GetGridObjectData(reward.objectId);
            // A crew member's icon is used only if its type is "crew"; otherwise the grid object's
            // icon is taken, and with neither the id stays empty and AddReward sets no picture.
            const std::string icon = crew && crew->typeId == "crew" ? crew->icon : object ? object->icon : "";
            goodsCell = AddReward(Constants::TEMPLATE_QUEST_SPECIAL_REWARD_ITEM_COMPONENT, icon, reward.amount, true);
        }
    }
}

// Rows are reused, so nothing of the chapter shown before may stay, and with no task there is nothing to collect.
void QuestsTaskComponentViewPresenter::ShowEmpty() {
    questTitle->SetText("");
    questDesc->SetText("");
    progressText->SetText("");
    toolTipDescription->SetText("");
    characterPortraitIcon->SetSprite(nullptr);
    questImage->SetSprite(nullptr);
    progressFillSlider->SetValueWithoutNotify(0);
    isDialogueEnabled = false;
    questCollectRoot->SetActive(false);
    newState->SetActive(false);
    inProgressState->SetActive(false);
    completedState->SetActive(false);
}

// Creates a cell in the reward holder, moves it to the front if asked, and fills it. The presenter
// is recorded so that Cleanup can release it, and the node is returned for the caller to keep as
// an animation start.
Handle<Node> QuestsTaskComponentViewPresenter::AddReward(const std::string& templateId, const std::string& icon,
                                                         int amount, bool first) {
    const Handle<Node> cell = GameUtils::CreateComponent(*dataProviderSystem, templateId, rewardHolder);
    if (first) {
        cell->SetAsFirstSibling();
    }
    const Handle<QuestRewardViewPresenter> reward = cell->GetScript<QuestRewardViewPresenter>();
    reward->Setup(icon.empty() ? nullptr : spriteAtlasService->GetSprite(icon), amount);
    questRewardViewPresenters.push_back(reward);
    return cell;
}

// Gives the point from which a reward flies: the cell that showed it, or the collect button if
// there was no such cell. Xp, for instance, has no cell when the chapter's experience is 0. The
// active camera turns the node's position into a world point.
Vector3 QuestsTaskComponentViewPresenter::CollectPoint(const Handle<Node>& cell) {
    const Node& from = cell ? *cell : questCollectButton->GetNode();
    return cameraService->activeCamera()->ScreenToWorldPoint(from.Position());
}

// Chooses between the collect, new and in-progress states from the chapter's flags, with
// completion taking priority over whether it was seen. It runs after each setup and again when the
// tooltip closes, so it must be able to run repeatedly for the same chapter.
void QuestsTaskComponentViewPresenter::CheckCompletionState() {
    const RuntimeChapterData& chapter = *assignedRuntimeChapterData;
    if (chapter.completed && chapter.rewarded) {
        return;
    }
    if (chapter.completed) {
        questCollectRoot->SetActive(true);
        completedState->SetActive(true);
        newState->SetActive(false);
        inProgressState->SetActive(false);
        // Resets the mark for the reused row, so that the next new chapter shown in it plays its
        // animation again.
        isAnimatedAlready = false;
        return;
    }
    questCollectRoot->SetActive(false);
    completedState->SetActive(false);
    if (chapter.seen) {
        newState->SetActive(false);
        inProgressState->SetActive(isDialogueEnabled);
        return;
    }
    inProgressState->SetActive(false);
    newState->SetActive(true);
    // The flag survives Cleanup, so refreshing the row or closing its tooltip does not restart the
    // animation of a chapter still marked as new.
    if (!isAnimatedAlready) {
        isAnimatedAlready = true;
        newAnimation->Rewind();
        newAnimation->Play();
    }
}

void QuestsTaskComponentViewPresenter::OnCollectButton() {
    // The local reference keeps the chapter alive and fixed for the whole method, even if a call
    // below leads to this row being set up for another chapter.
    const Ref<RuntimeChapterData> chapter = assignedRuntimeChapterData;
    if (!chapter || chapter->runtimeTaskData.empty()) {
        return;
    }
    const Ref<ChapterData> chapterData = dataProviderSystem->GetChapterData(chapter->chapterId);
    // Both records are looked up before anything is paid, so a missing one ends the method with no
    // reward handed out.
    const Ref<TaskData> taskData = dataProviderSystem->GetTaskData(chapter->runtimeTaskData.front()->taskId);
    if (!chapterData || !taskData) {
        return;
    }
    // Paying twice is impossible: the chapter is marked rewarded, and saved, before anything else can touch it.
    if (chapter->rewarded) {
        return;
    }

    // The experience goes through the command system, which gets the amount, the floating text and
    // the starting point together. The command is sent even when the experience is 0.
    CommandData xp;
    xp.type = Constants::COMMAND_ADD_XP_COMMAND;
    xp.count = chapterData->experience;
    xp.vfx = Constants::OBJECT_ID_FLOATING_TEXT_XP;
    xp.output = Constants::XP_ANIMATION_FORCED;
    commandSystem->Execute(nullptr, MakeRef<CommandData>(xp), CollectPoint(xpCell), Ref<GameEntity>());

    // The sums serve the analytics calls further down; each reward is credited on its own inside
    // the loop. Goods are only gathered there, so that one letter carries them all.
    int gems = 0;
    int gold = 0;
    MailBoxSystem::Payload mail;
    for (const Loot& reward : chapter->rewards) {
        if (reward.objectId == "hc") {
            runtimeCurrencyDataService->GainHC(reward.amount);
            currencyPanelSystem->AnimateGemsToHUD(CollectPoint(gemsCell), reward.amount);
            gems += reward.amount;
        } else if (reward.objectId == "sc") {
            runtimeCurrencyDataService->GainSC(reward.amount);
            currencyPanelSystem->AnimateCoinsToHUD(CollectPoint(goldCell), reward.amount);
            gold += reward.amount;
        } else if (const Ref<GridObjectData> object = dataProviderSystem->GetGridObjectData(reward.objectId);
                   object && !object->positionOnTypeCells.empty()) {
            // The row showed what was rolled when the chapter began, so that is what the letter brings.
            mail.push_back({.gridObjectId = reward.objectId, .icon = object->icon, .quantity = reward.amount});
        } else if (const Ref<CrewMemberData> pirate = dataProviderSystem->GetCrewMemberData(reward.objectId)) {
            // So does a pirate that the row showed, who joins as the letter's crate is emptied.
            mail.push_back({.gridObjectId = reward.objectId, .icon = pirate->icon, .quantity = reward.amount});
        }
    }
    if (!mail.empty()) {
        mailBoxSystem->SendMessage(Constants::MAIL_TEMPLATE_ID_STORY_QUEST_REWARD, mail);
        SayWhereTheGoodsWent();
    }
    // Gems and gold are tracked separately, each with its own total. A chapter that gives 10 gems
    // and 200 gold sends two collect events, one with 10 and one with 200.
    if (gems != 0) {
        AnalyticTracker::TrackQuest("collect", taskData->taskType, taskData->title, taskData->id, gems,
                                    chapterData->experience, chapter->rewards);
    }
    if (gold != 0) {
        AnalyticTracker::TrackQuest("collect", taskData->taskType, taskData->title, taskData->id, gold,
                                    chapterData->experience, chapter->rewards);
    }
    // The id is copied and captured by value, so the callback depends on neither this row nor the
    // local reference when it runs.
    const std::string chapterId = chapter->chapterId;
    chapterSystem->MarkTaskRewardedAndRemoveValidator(chapterData->threadType, [chapterId] {
        EventDispatcherService<std::string>::Dispatch(Constants::EVENT_CHAPTER_COMPLETED, chapterId);
    });
    // The currencies saved as they came in, while the chapter was not yet marked; this save holds the mark.
    CommandData save;
    save.type = Constants::COMMAND_TRIGGER_CLOUD_SAVE;
    commandSystem->Execute(nullptr, MakeRef<CommandData>(save), Ref<GameEntity>());
}

// The goods are nowhere the player can see until the letter is opened, so the word rises from them at once with the
// letter's picture, and names the island whose mailbox holds them. It stands under the Tasks' board, off the rows, as
// the next chapter's row takes the place of this one. A letter flies from the goods to the mailbox where it stands in
// view beside the board, or to the Camp button, which marks unread mail; where neither shows, to the word, so that it
// never ends under the board or its shade.
void QuestsTaskComponentViewPresenter::SayWhereTheGoodsWent() {
    // Without a goods cell the word rises from the collect button, the same fallback that
    // CollectPoint uses for the letter's start.
    const Node& from = goodsCell ? *goodsCell : questCollectButton->GetNode();
    const Rect board = BoardRect();
    const std::string camp = Localization::Translate(std::string("Islands/") + Constants::CAMP_LEVEL_ID);
    // The returned node is kept because it is the letter's last possible target, used if neither
    // the mailbox nor the Camp button is in view.
    const Handle<Node> word = factoryGUI->DisplayNoticeScreenPos(
        Format(Localization::Translate("Quests/SentToMailbox"), camp), from.Position(),
        Constants::DB_KEY_FLOATING_TEXT_WITH_ICON_VFX, spriteAtlasService->GetSprite(IconMail), board);

    const Vector3 start = CollectPoint(goodsCell);
    // The targets are tried in order, and the return after each flight ensures that only one
    // letter is sent: the mailbox first, then the Camp button, then the word.
    if (const std::optional<Vector3> mailbox = MailboxInView(board)) {
        factoryGUI->AnimateFloatingUIWorldPos(Constants::DB_KEY_FLOATING_MAIL_VFX, start, *mailbox,
                                              LetterFlightSeconds);
        return;
    }
    const Handle<GUIPanelView> hud = guiService->GetPanelView<GUIPanelView>(Constants::PANEL_ID_LEVEL_HUD);
    const Handle<Script> campButton = hud ? hud->GetView(Constants::GUI_VIEW_ID_OPEN_CAMP_ISLAND_BUTTON) : nullptr;
    // The button must be active together with all its parents; being switched on itself is not
    // enough if the panel around it is hidden.
    if (campButton && campButton->GetNode().ActiveInHierarchy()) {
        factoryGUI->AnimateFloatingUIWorldPos(Constants::DB_KEY_FLOATING_MAIL_VFX, start, Constants::PANEL_ID_LEVEL_HUD,
                                              Constants::GUI_VIEW_ID_OPEN_CAMP_ISLAND_BUTTON, LetterFlightSeconds);
        return;
    }
    if (word) {
        // Onto the letter's picture at the head of the words, which it then leaves to be read.
        const Handle<Node> picture = word->FindDescendant("icon");
        // Without a picture in the word, the letter flies to the word itself. Depth is set to 0,
        // as it is for the mailbox target.
        const Vector3 to = (picture ? picture->Position() : word->Position()).WithZ(0);
        factoryGUI->AnimateFloatingUIWorldPos(Constants::DB_KEY_FLOATING_MAIL_VFX, start, to, LetterFlightSeconds);
    }
}

// Climbs from the row's parent to the root and returns the area of the nearest ancestor with the
// board's name. A node with that name but no RectTransform does not end the search. If none is
// found, the result is a default Rect.
Rect QuestsTaskComponentViewPresenter::BoardRect() const {
    for (const Node* node = GetNode().Parent(); node; node = node->Parent()) {
        if (node->name == BoardName) {
            if (const Handle<RectTransform> rect = node->GetScript<RectTransform>()) {
                return rect->WorldRect();
            }
        }
    }
    return {};
}

// Returns where the mailbox appears on the screen, with depth 0, or nothing if there is no mailbox
// or camera. A mailbox outside the screen or behind the board also gives nothing, which sends the
// caller on to the next target.
std::optional<Vector3> QuestsTaskComponentViewPresenter::MailboxInView(const Rect& board) const {
    const Handle<Camera> camera = cameraService->activeCamera();
    const Ref<GameEntity> mailbox = mailBoxSystem->GetMailboxEntity();
    if (!mailbox || !camera) {
        return std::nullopt;
    }
    const Vector3 at = camera->WorldToScreenPoint(mailbox->position());
    const Rect screen = Rect::FromMinMax({}, Screen::Size());
    if (!screen.Contains(at.XY()) || board.Contains(at.XY())) {
        return std::nullopt;
    }
    return at.WithZ(0);
}

// Toggles the tooltip. While it is open the new and in-progress marks are hidden, and closing it
// asks CheckCompletionState to choose the right one again. With no tooltip text a tap can only
// close, which covers a tooltip left open from before.
void QuestsTaskComponentViewPresenter::OnTooltipButton() {
    if (!isDialogueEnabled) {
        if (toolTipParent->ActiveSelf()) {
            toolTipParent->SetActive(false);
        }
        return;
    }
    const bool show = !toolTipParent->ActiveSelf();
    toolTipParent->SetActive(show);
    if (show) {
        newState->SetActive(false);
        inProgressState->SetActive(false);
    } else {
        CheckCompletionState();
    }
}

}  // namespace brinehold
