/*
 * Sets the captain against a rival and turns a press of battle into a chain: spend tokens, create
 * a match, join it, load the skirmish level. Setup draws the captain's side at once from local
 * data, then asks the server for the rival while the loading cloud covers the screen. Fetch,
 * battle and reroll run under separate Lifetimes, renewed at each new start so that late answers
 * to an older one are ignored. The rival's id and profile are shared state: a reroll replaces
 * them, the battle uses the id and the info button the profile.
 */
#include "online_ui/pvp/PvpEnterViewPresenter.h"

#include <memory>
#include <utility>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/AnalyticNames.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/time/GameTimeSystem.h"
#include "app/base/time/TimeService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/save/ShipStrengthData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/ship/RuntimeShipStrengthDataService.h"
#include "entities/components/OpponentComponent.h"
#include "island/loading/LevelLoaderSystem.h"
#include "online/pvp/PvpBattleService.h"
#include "online/pvp/PvpService.h"
#include "online_ui/fleet/FleetScreens.h"
#include "online_ui/pvp/PvpEquipmentCardViewPresenter.h"
#include "online_ui/pvp/PvpFigureheadCardViewPresenter.h"
#include "online_ui/pvp/PvpPlayerCardViewPresenter.h"
#include "platform/async/Task.h"
#include "platform/async/Time.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "sea/combat/OpponentComponentFactory.h"
#include "sea/loading/ZoneLevelObjectsLoaderSystem.h"
#include "store/popups/NoCurrencyConfirmationPanelViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/information_panel.h"
#include "ui/panel_ids/loading_cloud.h"
#include "ui/panel_ids/out_of_gold_panel.h"
#include "ui/panel_ids/pvp_enter_panel.h"
#include "ui/panel_ids/pvp_info_panel.h"
#include "ui/popups/InformationPanelViewPresenter.h"
#include "ui/terms/General.h"
#include "ui/widgets/CloseButtonView.h"

namespace brinehold {

REGISTER_SCRIPT(PvpEnterViewPresenter);

namespace {

constexpr char SCREEN_NAME[] = "pvp_battle_panel";
constexpr float REROLL_COOLDOWN_SECONDS = 0.3F;

/// Runs at most once, whichever of a call's endings comes first.
class Ending {
public:
    // The old value of the flag decides: the first call finds false, leaves true behind and wins;
    // later calls find true and lose. It can be const because the flag lives behind the pointer,
    // not in the object.
    bool Claim() const { return !std::exchange(*done, true); }

private:
    // Shared on purpose: the lambdas capture copies of the Ending, and a plain bool would give
    // each copy a flag of its own, so success and failure could both act.
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
};

// Hides the card if it still exists and empties the handle either way. SetOpponentDetails relies
// on the empty handle to know that it must create a new card.
template <class T>
void Forget(Handle<T>& card) {
    if (card) {
        card->SetActive(false);
    }
    card = nullptr;
}

// The list is emptied before the cards are hidden, so cards added afterwards by ShowEquipment
// start a fresh list and are not mixed with the old ones.
template <class T>
void Forget(std::vector<Handle<T>>& cards) {
    for (const Handle<T>& card : std::exchange(cards, {})) {
        if (card) {
            card->SetActive(false);
        }
    }
}

// Asking an ended task for its result rethrows the exception it ended with, if there was one; a
// task that ended well reports nothing. The exception stops here, so the caller's next lines run
// in both cases and can close the cloud or free the button.
void ReportFailure(const Task<>& ended, const std::string& name, const std::string& prefix) {
    try {
        ended.Result();
    } catch (const std::exception& error) {
        ErrorReporting::RecordException(name, prefix + std::string(error.what()));
    }
}

}  // namespace

void PvpEnterViewPresenter::Awake() {
    battleButton->onClick.Add(this, [this] { OnBattleButton(); });
    rerollButton->onClick.Add(this, [this] { OnRerollButton(); });
    closeButton->onClick.Add(this, [this] { OnCloseButton(); });
    opponentInfoButton->onClick.Add(this, [this] { OnOpponentInfoButton(); });
    infoButton->onClick.Add(this, [this] { OnInfoButton(); });
}

// Game time stands still while the panel is enabled. OnDisable is the counterpart, so hiding the
// panel in whatever way sets time going again.
void PvpEnterViewPresenter::OnEnable() {
    GameTimeSystem::Stop();
}

void PvpEnterViewPresenter::OnDisable() {
    GameTimeSystem::Resume();
}

void PvpEnterViewPresenter::OnDestroy() {
    revengeId.clear();
    playerEquipmentCache.clear();
    opponentEquipmentCache.clear();
    opponentFigureheadCache = nullptr;
    rerollButton->SetInteractable(true);
}

// Builds the panel anew for a rival, and may be called again on a panel already in use. The old
// profile is dropped first, so until the server answers the info button does nothing and a reroll
// falls back on the plain id. CleanUp must come before any card is created, since it hides
// whatever the handles hold. The request for the rival comes last, when the captain's side is
// complete.
void PvpEnterViewPresenter::Setup(const std::string& opponent, const std::string& zoneObject,
                                  const std::string& revenge, bool canReroll) {
    opponentId = opponent;
    zoneObjectId = zoneObject;
    revengeId = revenge;
    opponentProfileData = nullptr;
    CleanUp();
    playerCardViewPresenter =
        GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_PVP_PLAYER_CARD_COMPONENT,
                                   playerNameCardParent)
            ->GetScript<PvpPlayerCardViewPresenter>();
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    const Ref<LevelDetailsData> level = dataProviderSystem->GetLevelDetailsData(player->currentLevelId);
    // Equipment and figurehead are refreshed only when the current level is known and is not a
    // zone. This has to happen before the ship is read below, because the cards and the strength
    // are taken from it.
    if (level && !level->isZone) {
        runtimeShipDataService->RefreshActiveEquipment();
        runtimeShipDataService->RefreshActiveFigurehead(/*updateBoosts=*/false);
    }
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    ShowEquipment(ship->ActiveFigurehead, ship->ActiveEquipments, playerEquipmentParent, playerFigureheadCache,
                  playerEquipmentCache);
    // The captain's own server profile may not be there yet; the card then shows 0 trophies
    // instead of failing.
    const Ref<RuntimeProfileData> own = pvpService->currentProfileData;
    playerCardViewPresenter->Setup(player->playerName,
                                   ToText(runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel),
                                   ship->ShipStrength, own ? own->trophyCount : 0, /*isOnline=*/false);
    rerollButton->SetInteractable(true);
    rerollButton->SetActive(canReroll);
    rerollCostText->SetText(ToText(pvpService->GetRerollCost()));
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    const Ref<RuntimeCurrencyData> wallet = runtimeCurrencyDataService->GetRuntimeCurrencyData();
    battleCostText->SetText(ToText(config->pvpBattleTokensCost));
    timerText->SetText(TimeService::GetFormattedTime(wallet->battleTokensRechargeTimeLeft, /*showSeconds=*/false));
    // A full purse of tokens has no next token to wait for, so its clock would only read 00s.
    timerContainer->SetActive(wallet->battleTokensCurrency < config->pvpMaxBattleTokens &&
                              wallet->battleTokensRechargeTimeLeft > 0);
    playerShipStrength->SetText(ToText(ship->ShipStrength));
    // Exactly one of the two buttons is shown. With a cost of 3, a purse of 2 shows noTokensButton
    // and a purse of 3 shows the battle button. This holds for the moment of setup only, so
    // OnBattleButton checks the purse again.
    const bool hasTokens = wallet->battleTokensCurrency >= config->pvpBattleTokensCost;
    battleButton->SetInteractable(true);
    battleButton->SetActive(hasTokens);
    noTokensButton->SetActive(!hasTokens);
    SetCurrentOpponentDetails();
}

void PvpEnterViewPresenter::CleanUp() {
    Forget(playerCardViewPresenter);
    Forget(opponentCardViewPresenter);
    Forget(playerFigureheadCache);
    Forget(playerEquipmentCache);
    CleanUpOpponentEquipment();
}

// Leaves the rival's name card alone, because a reroll calls this by itself and then fills the
// same card with the new rival. CleanUp drops that card too.
void PvpEnterViewPresenter::CleanUpOpponentEquipment() {
    Forget(opponentFigureheadCache);
    Forget(opponentEquipmentCache);
}

// The rival.

void PvpEnterViewPresenter::SetCurrentOpponentDetails() {
    // Renew has to come before the Owner is taken: the Owner then stands for this fetch, and those
    // taken by earlier fetches no longer count as alive. In the other order this fetch would
    // disown its own answer.
    fetch.Renew();
    const Owner panel(fetch);
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD);
    const Ending ending;
    // Serves twice, as the server's failure answer and as the follow-up when the task ends. After
    // a success or a reported failure the claim is already taken and the follow-up does nothing;
    // if the task ended without either answer, it is what closes the cloud and offers a retry.
    const auto failed = [this, ending, panel] {
        if (ending.Claim() && panel.IsAlive()) {
            OnSetCurrentOpponentDetailsFailed();
        }
    };
    pvpService
        ->SetCurrentOpponent(
            opponentId,
            [this, ending, panel](const Ref<RuntimeProfileData>& profile) {
                if (ending.Claim() && panel.IsAlive()) {
                    OnSetCurrentOpponentDetailsSuccess(profile);
                }
            },
            failed)
        .ContinueWith(fetch, [failed](const Task<>& ended) {
            ReportFailure(ended, "[PvP] SetCurrentOpponentDetails Exception", "Exception: ");
            failed();
        });
}

// A null profile is let through: SetOpponentDetails then draws nothing, but the cloud still
// closes, so the captain isn't stuck behind it.
void PvpEnterViewPresenter::OnSetCurrentOpponentDetailsSuccess(const Ref<RuntimeProfileData>& profile) {
    opponentProfileData = profile;
    SetOpponentDetails(profile);
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
}

void PvpEnterViewPresenter::OnSetCurrentOpponentDetailsFailed() {
    ErrorReporting::RecordException("[PvP] SetCurrentOpponent", "Unable to set opponent.");
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
    // The retry runs SetCurrentOpponentDetails from the start, with a new fetch, a new Ending and
    // the cloud opened again. It is bound to this presenter, as it may be chosen much later.
    FleetScreens::OfferReconnect(Owner(this).Bind([this] { SetCurrentOpponentDetails(); }));
}

void PvpEnterViewPresenter::SetOpponentDetails(const Ref<RuntimeProfileData>& profile) {
    if (!profile) {
        return;
    }
    // Created on the first rival after a Setup and reused by rerolls, which would otherwise stack
    // a second card under the same parent.
    if (!opponentCardViewPresenter) {
        opponentCardViewPresenter =
            GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_PVP_PLAYER_CARD_COMPONENT,
                                       opponentNameCardParent)
                ->GetScript<PvpPlayerCardViewPresenter>();
    }
    const OpponentComponent ship = opponentComponentFactory->Create(profile);
    // The strength is worked out here from the rival's gear and written into the profile,
    // replacing what it held. The text, the card and the info screen opened from this profile
    // therefore agree on one number.
    profile->shipStrength = runtimeShipStrengthDataService->CalculateShipStrength(ship).ShipStrength;
    opponentShipStrength->SetText(ToText(profile->shipStrength));
    opponentCardViewPresenter->Setup(profile->playerName, ToText(profile->pirateLevel), profile->shipStrength,
                                     profile->trophyCount, /*isOnline=*/false);
    ShowEquipment(profile->shipFigurehead, profile->equipments, opponentEquipmentParent, opponentFigureheadCache,
                  opponentEquipmentCache);
    trophyWinAmountText->SetText("+" + ToText(profile->trophiesToWin));
    // Nothing to lose reads as a plain nought rather than "-0".
    trophyLoseAmountText->SetText(profile->trophiesToLose > 0 ? "-" + ToText(profile->trophiesToLose) : "0");
}

// Adds to `cards` without clearing it, and leaves `figureheadCard` as it was when there is no
// figurehead. Callers therefore forget the side's old cards first, as Setup and
// OnRerollOpponentSuccess do.
void PvpEnterViewPresenter::ShowEquipment(const Ref<RuntimeShipEquipmentData>& figurehead,
                                          const std::vector<Ref<RuntimeShipEquipmentData>>& equipments,
                                          const Handle<Node>& parent,
                                          Handle<PvpFigureheadCardViewPresenter>& figureheadCard,
                                          std::vector<Handle<PvpEquipmentCardViewPresenter>>& cards) {
    if (figurehead) {
        figureheadCard =
            GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_PVP_FIGUREHEAD_CARD_COMPONENT, parent)
                ->GetScript<PvpFigureheadCardViewPresenter>();
        figureheadCard->SetupFront(figurehead);
    }
    for (const Ref<RuntimeShipEquipmentData>& equipment : equipments) {
        const Handle<PvpEquipmentCardViewPresenter> card =
            GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_PVP_EQUIPMENT_CARD_COMPONENT, parent)
                ->GetScript<PvpEquipmentCardViewPresenter>();
        card->SetupFront(equipment);
        card->SetupAnalyticsScreenName(SCREEN_NAME);
        cards.push_back(card);
    }
}

// The battle.

void PvpEnterViewPresenter::OnBattleButton() {
    // Disabled before anything else, so a second tap can't start another spend while this one is
    // pending. Each way out that leaves the panel open must enable it again, through
    // EndBattlePress or OnCreateOrJoinMatchFailed.
    battleButton->SetInteractable(false);
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD);
    const int cost = dataProviderSystem->GetGameConfig()->pvpBattleTokensCost;
    // The tokens may have gone since the panel was set up; then the press spends nothing.
    if (runtimeCurrencyDataService->GetRuntimeCurrencyData()->battleTokensCurrency < cost) {
        EndBattlePress();
        return;
    }
    battle.Renew();
    // Reset for each press that goes on to spend. Left true from an earlier failed press, it would
    // make RefundBattleTokens return at once and this press could not be paid back.
    battleTokensRefunded = false;
    // The end of the task alone doesn't prove that tokens were spent; only the callback does, by
    // setting this flag. It is shared because both lambdas outlive this method.
    auto spent = std::make_shared<bool>(false);
    runtimeCurrencyDataService->SpendBattleTokens(cost, [spent] { *spent = true; })
        .ContinueWith(battle, [this, spent, cost](const Task<>& ended) {
            ReportFailure(ended, "[PvP] PvP Enter OnBattleButton Button", "Exception: ");
            // Without the server's time nothing was spent, and there is nothing to fight for.
            if (!*spent) {
                EndBattlePress();
                return;
            }
            AnalyticTracker::TrackSpendBattleToken("pvp_battle", cost, opponentId);
            AnalyticTracker::TrackPvpUIEvent("click");
            CreateMatch();
        });
}

// First of the two server steps. Its match id goes through OnCreateMatchSuccess to JoinMatch, and
// only a joined match leads to the level.
void PvpEnterViewPresenter::CreateMatch() {
    AwaitMatchStep(
        [this](Action<std::string> success, Action<> failure) {
            return pvpBattleService->CreateMatch(opponentId, revengeId, std::move(success), std::move(failure));
        },
        &PvpEnterViewPresenter::OnCreateMatchSuccess);
}

void PvpEnterViewPresenter::OnCreateMatchSuccess(const std::string& matchId) {
    JoinMatch(matchId);
}

void PvpEnterViewPresenter::JoinMatch(const std::string& matchId) {
    AwaitMatchStep(
        [this, matchId](Action<std::string> success, Action<> failure) {
            return pvpBattleService->JoinMatch(matchId, std::move(success), std::move(failure));
        },
        &PvpEnterViewPresenter::OnJoinMatchSuccess);
}

void PvpEnterViewPresenter::AwaitMatchStep(const MatchStep& start,
                                           void (PvpEnterViewPresenter::*onSuccess)(const std::string&)) {
    // No Renew here: creating and joining belong to the same press, and OnBattleButton has already
    // renewed its lifetime. Each step does get its own Ending, since the claim of the first is
    // used up by the time the second starts.
    const Owner press(battle);
    const Ending ending;
    start(
        [this, ending, press, onSuccess](const std::string& matchId) {
            // The claim is taken even when the press is no longer alive, so an outdated answer
            // still uses up the Ending. Reversing the two tests would leave it unclaimed, and the
            // follow-up below could then refund a step that had been answered.
            if (ending.Claim() && press.IsAlive()) {
                (this->*onSuccess)(matchId);
            }
        },
        [this, ending, press] {
            if (ending.Claim() && press.IsAlive()) {
                OnCreateOrJoinMatchFailed();
            }
        })
        .ContinueWith(battle, [this, ending](const Task<>& ended) {
            ReportFailure(ended, "[PvP] PvP Enter OnBattleButton Button", "Exception: ");
            // A server error or a missing socket answers neither way; the tokens paid for a match that never began.
            if (ending.Claim()) {
                RefundBattleTokens();
                EndBattlePress();
            }
        });
}

// The last step of a press. The skirmish is looked up before any player or ship field is written,
// so when there is none the tokens go back and the save data stays untouched.
void PvpEnterViewPresenter::OnJoinMatchSuccess(const std::string& matchId) {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    const Ref<SkirmishData> skirmish = dataProviderSystem->GetSkirmishDataByZoneObjectId(zoneObjectId);
    if (!skirmish) {
        // Without a level to fight in, the match cannot be played: the tokens go back.
        ErrorReporting::RecordException("[PvP] PvP Enter OnBattleButton Button",
                                        "No skirmish for the zone object " + zoneObjectId);
        RefundBattleTokens();
        EndBattlePress();
        return;
    }
    player->pvpLastMatchId = matchId;
    player->pvpLastMatchTime = Time::UtcNow();
    player->pvpLastOpponentId = opponentId;
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    // The order matters: the current health is kept first, then replaced by the boosted maximum. A
    // ship at 40 with a maximum of 100 enters with PreviousHp 40 and CurrentHp 100; swapped, both
    // would read 100 and the 40 would be lost.
    ship->PreviousHp = ship->CurrentHp;
    ship->CurrentHp = runtimeShipDataService->GetShipMaxBoostedHp();
    player->currentSkirmishLevelId = skirmish->id;
    levelLoaderSystem->LoadLevelWithLoadingScreen(skirmish->levelDetailsId, /*unloadCurrentLevel=*/true);
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
    guiService->ClosePanelView(Constants::PANEL_PVP_ENTER_PANEL);
    AnalyticTracker::TrackPvpBattleStart(matchId);
}

// The answered failure of either step: besides the refund and the freed button, the captain is
// told why. A step that ended with no answer goes through EndBattlePress and shows no message.
void PvpEnterViewPresenter::OnCreateOrJoinMatchFailed() {
    battleButton->SetInteractable(true);
    RefundBattleTokens();
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
    guiService->OpenPanelView<InformationPanelViewPresenter>(Constants::PANEL_ID_INFORMATION, /*isGlobal=*/true)
        ->SetData(Localization::Translate(ScriptTerms::General::PlayerOnline));
}

void PvpEnterViewPresenter::RefundBattleTokens() {
    // The first call of a press finds false and pays; later ones find true and leave, so tokens
    // can't be returned twice for one spend.
    if (std::exchange(battleTokensRefunded, true)) {
        return;
    }
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    runtimeCurrencyDataService->GainBattleTokens(config->pvpBattleTokensCost, /*overflow=*/true);
    AnalyticTracker::TrackGainBattleToken("refund", config->pvpBattleTokensCost, "join_failure");
    const Ref<RuntimeCurrencyData> wallet = runtimeCurrencyDataService->GetRuntimeCurrencyData();
    // A full purse waits for no token, so the clock is set to zero. With a maximum of 5, a refund
    // that brings the purse from 4 to 5 stops it; one that ends at 4 leaves the remaining time as
    // it is.
    if (wallet->battleTokensCurrency >= config->pvpMaxBattleTokens) {
        wallet->battleTokensRechargeTimeLeft = 0;
    }
}

void PvpEnterViewPresenter::EndBattlePress() {
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
    battleButton->SetInteractable(true);
}

// Another rival.

void PvpEnterViewPresenter::OnRerollButton() {
    rerollButton->SetInteractable(false);
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD);
    const int cost = pvpService->GetRerollCost();
    // Only checks the gold. It is spent in OnRerollOpponentSuccess, so a request that fails costs
    // nothing and needs no refund, unlike the battle tokens.
    if (!runtimeCurrencyDataService->HasSC(cost)) {
        guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
        rerollButton->SetInteractable(true);
        if (const auto popup = guiService->OpenPanelView<NoCurrencyConfirmationPanelViewPresenter>(
                Constants::PANEL_ID_OUT_OF_GOLD, /*isGlobal=*/true)) {
            popup->SetData(Constants::PANEL_PVP_ENTER_PANEL, "reroll");
        }
        return;
    }
    RerollOpponent("OnRerollButton Exception: ");
}

void PvpEnterViewPresenter::RerollOpponent(const char* exceptionPrefix) {
    reroll.Renew();
    const Owner press(reroll);
    const Ending ending;
    const auto failed = [this, ending, press] {
        if (ending.Claim() && press.IsAlive()) {
            OnRerollOpponentFailed();
        }
    };
    // The profile is preferred as the source of the id and win chance. Before it has arrived, the
    // id given to Setup and a win rate of 0 are sent instead.
    const std::string current = opponentProfileData ? opponentProfileData->id : opponentId;
    const float targetWinRate = opponentProfileData ? opponentProfileData->chanceToWin : 0;
    pvpService
        ->RerollOpponent(
            current, targetWinRate,
            [this, ending, press](const Ref<RuntimeProfileData>& profile) {
                if (ending.Claim() && press.IsAlive()) {
                    OnRerollOpponentSuccess(profile);
                }
            },
            failed)
        .ContinueWith(reroll, [failed, exceptionPrefix](const Task<>& ended) {
            ReportFailure(ended, "[PvP] RerollOpponent Exception", exceptionPrefix);
            failed();
        });
}

void PvpEnterViewPresenter::OnRerollOpponentSuccess(const Ref<RuntimeProfileData>& profile) {
    const int cost = pvpService->GetRerollCost();
    // Reported while opponentId still names the rival being replaced; a few lines down it becomes
    // the new one.
    AnalyticTracker::TrackSpendSC("reroll", cost, opponentId, "");
    AnalyticTracker::TrackPvpUIEvent("reroll");
    runtimeCurrencyDataService->SpendSC(cost);
    zoneLevelObjectsLoaderSystem->SpawnZoneOpponents(
        runtimePlayerDataService->GetRuntimePlayerData()->currentZoneLevelId);
    CleanUpOpponentEquipment();
    opponentProfileData = profile;
    // Without a profile the old id stays, so opponentId is not emptied and later requests still
    // have one to send.
    if (profile) {
        opponentId = profile->id;
    }
    SetOpponentDetails(profile);
    rerollButton->SetInteractable(true);
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
    GameUtils::DelayedCall(
        this, REROLL_COOLDOWN_SECONDS, [this] { rerollButton->SetInteractable(true); }, /*ignoreTimeScale=*/true);
}

void PvpEnterViewPresenter::OnRerollOpponentFailed() {
    rerollButton->SetInteractable(true);
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
    // The failure has already freed the button and closed the cloud, so the retry must put both
    // back before it asks again. It calls RerollOpponent directly, with a prefix that tells its
    // errors from those of a first press.
    FleetScreens::OfferReconnect(Owner(this).Bind([this] {
        rerollButton->SetInteractable(false);
        guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD);
        RerollOpponent("OnRerollOpponentFailed Exception: ");
    }));
}

// The other buttons.

void PvpEnterViewPresenter::OnCloseButton() {
    guiService->ClosePanelView(Constants::PANEL_PVP_ENTER_PANEL);
    AnalyticTracker::TrackPvpUIEvent(Constants::ANALYTIC_PVP_POPUP_CLOSE);
}

void PvpEnterViewPresenter::OnInfoButton() {
    if (const auto panel = guiService->OpenPanelView(Constants::PANEL_PVP_INFO_PANEL)) {
        // Inactive children are searched too, so the close button is found even if it is not
        // switched on yet. It is given the id of the info panel, not of this one.
        if (const auto close = panel->GetNode().GetScriptInChildren<CloseButtonView>(/*includeInactive=*/true)) {
            close->Setup(Constants::PANEL_PVP_INFO_PANEL);
        }
    }
}

void PvpEnterViewPresenter::OnOpponentInfoButton() {
    // The profile is null from Setup until the server answers, and a press in that time does
    // nothing.
    if (opponentProfileData) {
        FleetScreens::ShowPlayerInfo(opponentProfileData);
    }
}

}  // namespace brinehold
