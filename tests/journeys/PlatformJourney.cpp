/*
 * Checks the platform layer with a small scene of its own: land and sea, a captain's label, a
 * sign-on button and a dialog. A Driver plays it as a finger would, and the tests look at texts,
 * pixels, reports and refusals. The two scripts share no direct link: the dialog stores the
 * captain in Preferences and the harbour shows what is stored there. As the scene is composed
 * again on a restart, only stored values survive one.
 */
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/LocalBackend.h"
#include "platform/async/FrameLoop.h"
#include "platform/async/Time.h"
#include "platform/device/Preferences.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/InputField.h"
#include "support/platform/driver/Driver.h"
#include "support/platform/driver/DriverScript.h"

namespace brinehold {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The names tie this text to the code below: script attributes to the registered classes, node
// names to their Child and Prototype fields. The tests rely on the layout too: adrift lies off the
// left edge, and the list of ports is too low to show all its rows.
constexpr std::string_view Harbour = R"(
    <node name="harbour" script="HarbourPresenter">
      <islandCamera/>
      <use template="world/open_sea"/>
      <landCell><sprite name="palm" sprite="scenery_palm"/></landCell>
      <landCell position="0.6974 0 0.6974" ground="ground_grass_dark"><sprite sprite="scenery_barrel"/></landCell>
      <use template="world/sloop" name="sloop" position="-4 0 -2" rotation="0 60 0"/>
      <canvas name="canvas">
        <text name="captain" style="title" anchor="top" margin="30"/>
        <button name="signOn" style="go" text="Sign on" anchor="bottom-right" margin="40"/>
        <button name="adrift" style="go" text="Adrift" anchor="top-left" x="-900"/>
        <dialog prototype="articles" name="articles" script="ArticlesPresenter" titleText="Ship's Articles" close="close">
          <input name="signature" width="fill"/>
          <scroll name="ports" height="300">
            <column name="portRows" gap="10">
              <button prototype="portRow" name="port" style="listRow"><text/></button>
            </column>
          </scroll>
        </dialog>
      </canvas>
    </node>)";

/// A dialog that takes the captain's name and home port, and stores them a second after a port is picked.
class ArticlesPresenter : public Script {
    void Awake() override {
        // Destroying the dialog also drops the calls it owns, including a signing that is still
        // waiting for its second to pass.
        close->onClick.Add(this, [this] { GetNode().Destroy(); });
        for (int number = 1; number <= 12; ++number) {
            const std::string port = "Port " + std::to_string(number);
            const Handle<Button> row = portRow.Instantiate<Button>(portRows);
            row->Label()->SetText(port);
            // The dialog is the owner of the delayed call, so closing it within that second
            // cancels the signing. The port is copied into both lambdas because the loop's
            // variable is gone by the time they run.
            row->onClick.Add(this, [this, port] { CallAfterSeconds(this, 1, [this, port] { Sign(port); }); });
        }
    }

    // Reads the signature and saves before the dialog is destroyed, as the input field goes with
    // it. "Anne" and "Port 12" become "Anne of Port 12".
    void Sign(const std::string& port) {
        Preferences::SetString("captain", signature->GetText() + " of " + port);
        Preferences::Save();
        GetNode().Destroy();
    }

    Child<Button> close{this, "close"};
    Child<InputField> signature{this, "signature"};
    Child<Node> portRows{this, "portRows"};
    Prototype portRow{this, "portRow"};
};

// Reads the stored captain on every update, so the label follows a signing without being told.
// "Nobody" is the fallback while nothing is stored.
class HarbourPresenter : public Script {
    void Awake() override {
        signOn->onClick.Add(this, [this] { articles.Instantiate(canvas); });
    }

    void Update() override { captain->SetText(Preferences::GetString("captain", "Nobody")); }

    Child<Node> canvas{this, "canvas"};
    Child<Text> captain{this, "captain"};
    Child<Button> signOn{this, "signOn"};
    Prototype articles{this, "articles"};
};

REGISTER_SCRIPT(ArticlesPresenter);
REGISTER_SCRIPT(HarbourPresenter);

void ComposeHarbour() {
    Templates::InstantiateText(Harbour);
}

class PlatformJourney : public testing::Test {
protected:
    // Returns everything the script printed. A failing line throws, so no output comes back in
    // that case.
    std::string Play(const std::string& text) {
        std::istringstream script(text);
        std::ostringstream output;
        RunDriverScript(player, script, output);
        return output.str();
    }

    // The driver gets the composing function rather than a finished scene, so it can build the
    // harbour again on a restart. The screen's centre is 640, 360, which the tests on pixels and
    // positions count on.
    Driver player{ComposeHarbour, {.screen = {1280, 720}}};
};

TEST_F(PlatformJourney, ACaptainSignsOnAndIsRememberedAfterARestart) {
    player.Tap(Target::Text("Sign on"));
    player.Tap("signature");
    player.Type("Annx");
    player.Press(Key::Backspace);
    player.Type("e");

    // Dragging the second row up to the signature field scrolls the list, so the first row leaves
    // the view.
    player.Drag("port[1]", "signature");
    EXPECT_FALSE(player.Sees(Target::Text("Port 1")));
    player.ScrollTo("ports", Target::Text("Port 12"));
    player.Tap(Target::Text("Port 12"));
    // The dialog goes only after the save, so waiting for it ensures that the name is stored
    // before the restart.
    player.WaitUntilGone("articles");

    player.Restart();
    EXPECT_EQ(player.TextOf("captain"), "Anne of Port 12");
}

TEST_F(PlatformJourney, ACallbackWhoseOwnerDiedNeverRuns) {
    player.Tap("signOn");
    player.Tap("articles/port[0]");
    player.Tap("close");
    // Two seconds outlast the one-second delay, so a call that had survived the dialog would have
    // signed by now.
    player.Wait(2);

    EXPECT_EQ(player.TextOf("captain"), "Nobody");
}

TEST_F(PlatformJourney, TheWorldIsDrawnWithTheDialogOverIt) {
    // Takes a new picture at every call, so the same point can be compared before and after the
    // dialog opens.
    const auto colorAt = [this](int column, int row) { return Bitmap::Unpack(player.Capture().At(column, row)); };
    EXPECT_EQ(colorAt(640 - 36, 360).ToHexRgb(), "8ED05A");
    const Color sea = colorAt(5, 400);
    EXPECT_GT(sea.b, sea.r + 0.5f);

    player.Tap("signOn");
    player.Wait(0.5);
    EXPECT_LT(colorAt(5, 400).b, sea.b - 0.1f);
    // The grass at this point has a red of 8E, or 142 of 255, about 0.56. A value above 0.9
    // therefore has to come from the dialog in front of it.
    EXPECT_GT(colorAt(640 - 36, 360).r, 0.9f);
}

TEST_F(PlatformJourney, WhatAFingerCannotReachCannotBeTapped) {
    const auto refusal = [](const char* reason) { return ThrowsMessage<DriverError>(HasSubstr(reason)); };
    // Succeeds while nothing is in front of the palm; the same tap is refused at the end, when the
    // dialog covers it.
    player.Tap("palm");
    EXPECT_THAT([&] { player.Tap("adrift"); }, refusal("not shown"));
    EXPECT_THAT([&] { player.Tap(Vector3{99, 0, 0}); }, refusal("not shown"));

    player.Tap("signOn");
    // This row exists but lies below the visible part of the list. It counts as not shown, not as
    // covered.
    EXPECT_THAT([&] { player.Tap(Target::Text("Port 12")); }, refusal("not shown"));
    EXPECT_THAT([&] { player.Tap("signOn"); }, refusal("covered by"));
    EXPECT_THAT([&] { player.Tap(Target::Text("Sign on")); }, refusal("covered by"));
    EXPECT_THAT([&] { player.Tap("palm"); }, refusal("covered by"));
}

TEST_F(PlatformJourney, MissingContentAndOverflowingTextAreReported) {
    Templates::InstantiateText(R"(
        <canvas>
          <text name="cramped" size="60 30" text="Far too long for this box"/>
          <text term="Harbour/Nothing"/>
        </canvas>)");
    Sprites::Get("harbour_nothing");
    player.Tap("palm");

    EXPECT_EQ(player.reports.Take("cramped"), 1);
    EXPECT_EQ(player.reports.Take("Harbour/Nothing"), 1);
    EXPECT_EQ(player.reports.Take("harbour_nothing"), 1);
}

TEST_F(PlatformJourney, TwoInstallationsShareTheClockButNotTheSave) {
    Driver rival(ComposeHarbour, player);
    // Preferences belong to the current installation, here the rival that was just built. Written
    // after MakeCurrent, the name would land in the player's save instead.
    Preferences::SetString("captain", "Mary");
    const DateTime start = Time::UtcNow();
    std::vector<bool> pauses;
    player.MakeCurrent();
    Slot<FrameLoop>().pauseChanged.Add(Owner::OfApplication(), [&](bool paused) { pauses.push_back(paused); });

    player.Away(TimeSpan::FromHours(3));
    EXPECT_THAT(pauses, testing::ElementsAre(true, false));
    player.Restart(TimeSpan::FromHours(5));

    EXPECT_EQ(player.TextOf("captain"), "Nobody");
    // Three hours away and five during the restart make eight. The tolerance of 0.001 hours leaves
    // 3.6 seconds for the game's own running.
    EXPECT_NEAR((Time::UtcNow() - start).TotalHours(), 8, 0.001);
    EXPECT_EQ(rival.TextOf("captain"), "Mary");
    EXPECT_NEAR((Time::UtcNow() - player.Backend().clock.UtcNow()).TotalSeconds(), 0, 0.001);
}

TEST_F(PlatformJourney, AScriptPlaysTheSameAndNamesTheLineThatFails) {
    const std::string tree = Play(R"(
        pinch 0,0,0 200   # over the island
        hold 100,100 0.5
        tap "Sign on"
        tap signature
        type "Calico Jack"
        tap port[1]
        gone articles
        away 2h
        restart
        tree)");

    // Indexes count from zero, so port[1] is "Port 2". The name also has to outlive the restart
    // inside the script.
    EXPECT_THAT(tree, HasSubstr("captain \"Calico Jack of Port 2\""));
    EXPECT_THAT(tree, HasSubstr("palm <scenery_palm> at 640,"));
    for (const char* mistake : {"tap", "tap nothing", "sail", "wait soon", "away -1h", "tree now", "tap 1,2,3,4"}) {
        // The leading line break leaves the first line empty and puts the mistake on the second,
        // so the message must count lines and not just commands.
        EXPECT_THAT([&] { Play(std::string("\n") + mistake); }, ThrowsMessage<DriverError>(HasSubstr("line 2")));
    }
}

}  // namespace
}  // namespace brinehold
