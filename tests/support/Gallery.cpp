/*
 * Drives a running game through its levels, panels and HUDs, taking a picture of each wanted entry
 * or handing the levels to a visitor. Make and Tour are the two runs; both fill the game first and
 * quit it last. The panels go through ShowPanel, which returns to the home state, has Open bring
 * the panel up, and lets Shoot write the file. Reports from the game are drained between steps, so
 * that each is blamed on the step that caused it, and end up in the result as misses or faults.
 */
#include "support/Gallery.h"

#include <algorithm>
#include <ostream>
#include <set>

#include <fmt/format.h>

#include "data/queries/DataProviderSystem.h"
#include "data/records/presentation/SceneObjectHUDData.h"
#include "entities/components/AllComponents.h"
#include "entities/components/BuildingComponents.h"
#include "island/dialogs/DialogSystem.h"
#include "platform/async/Time.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/scene/Templates.h"
#include "support/Player.h"
#include "support/gallery/GalleryGame.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/crew_fusion_confirmation_panel.h"
#include "ui/panel_ids/dialogs_panel.h"
#include "ui/panel_ids/evolve_equipment_panel.h"
#include "ui/panel_ids/level_hud.h"
#include "ui/panel_ids/locked_object_panel.h"
#include "ui/widgets/TimedCloseView.h"

namespace brinehold {

namespace gallery {

namespace {

std::vector<std::string> TemplatesIn(std::string_view folder) {
    std::vector<std::string> found;
    for (const std::string& address : Templates::Addresses()) {
        // The folder must end in its slash. For "panels/" the search starts at position 7, so
        // "panels/a" is kept and "panels/a/b" is dropped for its further slash.
        if (address.starts_with(folder) && address.find('/', folder.size()) == std::string::npos) {
            found.push_back(address);
        }
    }
    return found;
}

/// The templates of content/views/panels and content/views/huds (and hud/), by the id that their root takes.
std::vector<std::string> TemplateIds(std::initializer_list<std::string_view> folders) {
    std::vector<std::string> ids;
    for (const std::string_view folder : folders) {
        for (const std::string& address : TemplatesIn(folder)) {
            ids.push_back(address.substr(folder.size()));
        }
    }
    // Sorted after all folders are read, so that ids of "huds/" and "hud/" stand in one order.
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace

// Goes through Levels in the order of the table, without holding back those marked withTheFleet as
// Make does. With the visitor set, ShootEntryPanel takes no pictures.
std::vector<std::string> Gallery::Tour(const LevelVisit& visit) {
    visitor = visit;
    player.expectsFailedCommands = true;
    player.PassStarterPackOffer();
    Fill();
    // Drained here so that what filling reported is not laid to the first level.
    TakeReports("filling the game");
    for (const LevelKindMap& level : Levels) {
        VisitLevel(level);
    }
    player.Quit();
    // A member is not moved from by itself on return, hence the explicit move; the result is spent
    // afterwards, and a Gallery serves one run.
    return std::move(result.missed);
}

GalleryResult Gallery::Make() {
    player.expectsFailedCommands = true;
    player.PassStarterPackOffer();
    MissUnknown();
    Fill();
    TakeReports("filling the game");
    for (const LevelKindMap& level : Levels) {
        if (!level.withTheFleet) {
            VisitLevel(level);
        }
    }
    ReturnHome();
    ShowTheUpgrade();
    // The state that ShowPanel returns to before and after each panel, so it has to be read before
    // the first of them is shown.
    homeState = player.Get<GUIService>().CurrentStateId();
    ShowTheFleet();
    // The invasion is fought by the fleet founded on the way, and waits at sea for it.
    for (const LevelKindMap& level : Levels) {
        if (level.withTheFleet) {
            VisitLevel(level);
        }
    }
    for (const std::string& address : TemplatesIn("panels/")) {
        ShowPanel(address);
    }
    ShowTheLateGame();
    // A HUD that no object's row names is a piece that others hold, or one that the code puts up by itself.
    std::set<std::string> carried;
    for (const Ref<SceneObjectHUDData>& row : player.Get<DataProviderSystem>().GetAllSceneObjectHUDData()) {
        carried.insert(
            {row->idleHUD, row->selectedHUD, row->holdSelectHUD, row->orderListDropHUD, row->orderListDenyHUD});
    }
    for (const std::string& hud : TemplateIds({"huds/", "hud/"})) {
        if (Wanted({HudKind, hud}) && !shownHuds.contains(hud)) {
            // A reason noted along the way is more exact than the two general ones below, so it
            // goes first.
            if (const auto why = unshown.find(hud); why != unshown.end()) {
                Miss({HudKind, hud}, why->second);
                continue;
            }
            Miss({HudKind, hud}, carried.contains(hud)
                                     ? "no object on the levels shown carries it"
                                     : "no object carries it of its own: other HUDs and screens hold it, or the code "
                                       "puts it up");
        }
    }
    player.Quit();
    TakeReports("quitting");
    return std::move(result);
}

// An empty list of names asks for everything. Otherwise one name that starts with the kind is
// enough.
bool Gallery::WantsAny(std::string_view kind) const {
    return only.empty() ||
           std::any_of(only.begin(), only.end(), [&](const std::string& name) { return name.starts_with(kind); });
}

// True when a wanted panel is in one of three tables: those opened from objects, those met on
// levels, and the levels' own HUDs.
bool Gallery::WantsObjectPanel() const {
    return std::any_of(std::begin(ObjectPanels), std::end(ObjectPanels),
                       [&](const ObjectPanel& opened) {
                           return Wanted({PanelKind, opened.panel});
                       }) ||
           std::any_of(std::begin(PanelsOnLevels), std::end(PanelsOnLevels),
                       [&](const char* id) {
                           return Wanted({PanelKind, id});
                       }) ||
           std::any_of(std::begin(LevelHuds), std::end(LevelHuds), [&](const auto& hud) {
               return Wanted({PanelKind, hud.second});
           });
}

// Checks the names asked for against the full list of entries, so that a misspelt one is told as
// missed and not silently passed over.
void Gallery::MissUnknown() {
    std::set<std::string> known;
    for (const GalleryEntry& entry : GalleryEntries()) {
        known.insert(entry.Name());
    }
    for (const std::string& name : only) {
        if (!known.contains(name)) {
            result.missed.push_back(fmt::format("{}: there is no such entry; tools/gallery --list lists them", name));
            log << "could not show " << result.missed.back() << '\n';
        }
    }
}

// Not logged here: the reports passed in by this file's callers were already logged by
// TakeReports.
void Gallery::Fault(const GalleryEntry& entry, const std::string& what) {
    result.faults.push_back(fmt::format("{}: {}", entry.Name(), what));
}

void Gallery::Miss(const GalleryEntry& entry, const std::string& why) {
    result.missed.push_back(fmt::format("{}: {}", entry.Name(), why));
    log << "could not show " << result.missed.back() << '\n';
}

// Takes the reports away as it reads them, so a second call returns an empty string unless
// something new was reported. Some callers drop the answer and want only the emptying.
std::string Gallery::TakeReports(std::string_view during) {
    const std::vector<std::string> reports = player.reports.TakeAll();
    if (reports.empty()) {
        return "";
    }
    std::string joined = Strings::Join("; ", reports);
    log << "reports while " << during << ": " << joined << '\n';
    return joined;
}

void Gallery::ClearPraise() {
    auto& gui = player.Get<GUIService>();
    // Looks again after each close and wait, as another such dialog may be up by then; the limit
    // of 20 tries keeps one that will not go from holding the run for ever.
    for (int tries = 0; gui.IsPanelOpen(LevelUpDialog) && tries < 20; ++tries) {
        gui.ClosePanelView(LevelUpDialog);
        player.Wait(SettleSeconds);
    }
}

// A tip counts as finished when it is not on the screen or when its text ends in a full stop, an
// exclamation mark or a question mark. "Tap the" is waited for, "Tap the sail." is done, and an
// empty label is still to be typed. When the wait runs out, the picture is taken all the same.
void Gallery::LetPipFinish() {
    const Target tip("hints_hud/label");
    const auto typedOut = [&] {
        if (!player.Sees(tip)) {
            return true;
        }
        const std::string text = player.TextOf(tip);
        return !text.empty() && std::string_view(".!?").find(text.back()) != std::string_view::npos;
    };
    try {
        player.WaitUntil("Pip's tip to be typed out", typedOut, 5);
    } catch (const std::exception&) {
        log << "Pip's tip was still being typed\n";
    }
}

void Gallery::Shoot(const GalleryEntry& entry) {
    // The level-up dialog is an entry too, and must not be closed just before its own picture.
    if (entry.id != LevelUpDialog) {
        ClearPraise();
    }
    LetPipFinish();
    // The island's HUD is shown with a toast of a task's progress, which goes by itself after a few seconds.
    if (entry.kind == PanelKind && entry.id == Constants::PANEL_ID_LEVEL_HUD) {
        // Raised last, after the waits above, so that it is still up when the picture is taken.
        RaiseATaskToast();
    }
    const std::filesystem::path file = folder / entry.kind / (entry.id + ".png");
    std::filesystem::create_directories(file.parent_path());
    player.Shot(file);
    result.written.push_back(file);
    log << "wrote " << file.string() << '\n';
}

void Gallery::ShootEntryPanel(const std::string& id) {
    // The wait comes before the checks, so the panel settles even on a tour or when its picture is
    // not wanted.
    player.Wait(SettleSeconds);
    const GalleryEntry entry{PanelKind, id};
    if (visitor || !Wanted(entry) || shownPanels.contains(id)) {
        return;
    }
    // Noted before the picture, so that ShowPanel later passes over a panel already met on the
    // way.
    shownPanels.insert(id);
    Shoot(entry);
    if (const std::string reports = TakeReports(id); !reports.empty()) {
        Fault(entry, reports);
    }
}

void Gallery::ShowPanel(const std::string& address) {
    // Two names are in use: this id is what the interface and shownPanels know, while the entry
    // takes the address past its first slash, which also names the picture's file.
    const std::string id = Templates::NameOf(address);
    const GalleryEntry entry{PanelKind, address.substr(address.find('/') + 1)};
    if (!Wanted(entry) || shownPanels.contains(id)) {
        return;
    }
    auto& gui = player.Get<GUIService>();
    // Each panel starts from the island as the player has it, whatever the one before left open.
    gui.CloseAllNonStatePanels();
    if (gui.CurrentStateId() != homeState) {
        gui.ChangeState(homeState);
    }
    player.Step();
    if (!gui.IsValidPanel(id)) {
        Miss(entry, fmt::format("no panel of the interface has the id \"{}\"", id));
        return;
    }
    // A level's own HUD opened over the island would draw two HUDs over one another.
    if (std::ranges::any_of(LevelHuds, [&](const auto& hud) { return id == hud.second; })) {
        Miss(entry, "it is the HUD of its level, and did not show there");
        return;
    }
    // A panel of the current state (such as the purse) is shown as it stands, and stays.
    const bool wasOpen = gui.IsPanelOpen(id);
    if (!wasOpen && !Open(id)) {
        const std::string reports = TakeReports(id);
        Miss(entry, reports.empty() ? "it did not open, and nothing said why" : "it did not open: " + reports);
        return;
    }
    // A screen that goes by itself is taken before it goes.
    const bool goesByItself = gui.GetPanelView(id)->GetNode().GetScriptInChildren<TimedCloseView>(true) != nullptr;
    player.Wait(goesByItself ? SettleSeconds / 2 : SettleSeconds);
    // Reports from opening and settling list the panel as missed, yet its picture is still taken.
    // Reports that come during the picture are faults instead.
    if (const std::string reports = TakeReports(id); !reports.empty()) {
        Miss(entry, reports);
    }
    Shoot(entry);
    if (const std::string reports = TakeReports(id); !reports.empty()) {
        Fault(entry, reports);
    }
    if (!wasOpen) {
        gui.ClosePanelView(id);
        player.Wait(SettleSeconds);
    }
    if (restore) {
        // The exchange empties restore before the call, so one panel's clean-up is not run again
        // after the next.
        std::exchange(restore, {})();
    }
    // A screen reached through another one may leave the interface in that one's state.
    if (gui.CurrentStateId() != homeState) {
        gui.ChangeState(homeState, /*force=*/true);
        player.Wait(SettleSeconds);
    }
    // What closing and restoring reported is logged, but drained here so that it is not blamed on
    // the next panel.
    TakeReports(id);
}

// Tries the special cases first, then the presenter, then the taps a player would make, and last
// the bare panel. The answer comes from the interface and not from the path taken: an exception is
// logged, and a panel that is open in spite of it still counts.
bool Gallery::Open(const std::string& id) {
    auto& gui = player.Get<GUIService>();
    const auto opener =
        std::find_if(std::begin(Openers), std::end(Openers), [&](const Opener& opener) { return id == opener.panel; });
    try {
        if (id == Constants::PANEL_ID_LOCKED_OBJECT_PANEL) {
            OpenChest();
        } else if (id == Constants::PANEL_ID_CREW_FUSION_CONFIRMATION) {
            AskToFuse();
        } else if (id == Constants::PANEL_ID_EVOLUTION_PANEL) {
            ShowAnEvolution();
        } else if (id == Constants::PANEL_ID_DIALOGS) {
            // The story's conversations open it, one line at a time.
            player.Get<DialogSystem>().StartDialog(Dialog);
            player.Step();
        } else if (FillByPresenter(id)) {
            player.Step();
        } else if (opener == std::end(Openers) || !TapOpen(*opener)) {
            // Reached when the panel has no opener or its taps led nowhere. The order of the
            // condition matters, as the end of the table must not be dereferenced.
            gui.OpenPanelView(id, true);
            player.Step();
        }
    } catch (const std::exception& error) {
        log << id << ": " << error.what() << '\n';
    }
    return gui.IsPanelOpen(id);
}

// Opens a panel by its button, inside another panel when within is set. False means that a target
// did not show, and Open then falls back to the bare panel. If the last wait runs out, its
// exception passes to Open, which does not fall back.
bool Gallery::TapOpen(const Opener& opener) {
    auto& gui = player.Get<GUIService>();
    ClearPraise();
    if (opener.within) {
        gui.OpenPanelView(opener.within, true);
        player.Wait(SettleSeconds);
        // Cleared a second time, since praise may have come up during the wait and would lie over
        // the button.
        ClearPraise();
    }
    // Within a panel the button is found by its words; on the island it is found by its path.
    const Target tap = opener.within ? Target::Text(opener.tap) : Target(opener.tap);
    if (!player.Sees(tap)) {
        log << opener.panel << ": " << opener.tap << " is not shown, so it opens empty\n";
        if (opener.within) {
            gui.ClosePanelView(opener.within);
        }
        return false;
    }
    player.Tap(tap);
    if (opener.then) {
        try {
            player.WaitFor(opener.then, 10);
        } catch (const std::exception&) {
            log << opener.panel << ": " << opener.then << " is not shown, so it opens empty\n";
            return false;
        }
        player.Tap(opener.then);
    }
    player.WaitUntil(
        opener.panel, [&] { return gui.IsPanelOpen(opener.panel); }, 10);
    return true;
}

}  // namespace gallery

// The plan of what the gallery shows, and the game that shows it.
using namespace gallery;

std::vector<std::string> TourLevelKinds() {
    std::vector<std::string> kinds;
    for (const LevelKindMap& level : Levels) {
        kinds.emplace_back(level.kind);
    }
    return kinds;
}

// Lists levels, then panels, then HUDs. MissUnknown checks against the same list, so a new kind of
// entry has to be added here to be accepted by name.
std::vector<GalleryEntry> GalleryEntries() {
    std::vector<GalleryEntry> entries;
    for (const LevelKindMap& level : Levels) {
        entries.push_back({LevelKind, level.kind});
    }
    for (const std::string& id : TemplateIds({"panels/"})) {
        entries.push_back({PanelKind, id});
    }
    for (const std::string& id : TemplateIds({"huds/", "hud/"})) {
        entries.push_back({HudKind, id});
    }
    return entries;
}

GalleryResult MakeGallery(const std::filesystem::path& folder, const std::vector<std::string>& only, std::ostream& log,
                          WindowSize screen) {
    return Gallery(folder, only, log, screen).Make();
}

std::vector<std::string> TourLevels(const LevelVisit& visit, std::ostream& log, const std::vector<std::string>& kinds) {
    std::vector<std::string> only;
    for (const std::string& kind : kinds) {
        // Kinds are turned into full entry names, the form in which the filter compares them.
        only.push_back(GalleryEntry{LevelKind, kind}.Name());
    }
    return Gallery({}, only, log).Tour(visit);
}

}  // namespace brinehold
