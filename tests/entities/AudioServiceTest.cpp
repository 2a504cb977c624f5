/*
 * Plays sounds and music through the audio service on a small stage and checks which clips are
 * heard, how loud they are and which source carries them. The fixture supplies assets and an audio
 * table first and then starts the service. Requests go in by audio id, and waiting moves fades and
 * clip ends forward. Results are read from the playing clips and from the audio entities' sources.
 */
#include "entities/audio/AudioService.h"

#include <gmock/gmock.h>

#include "app/base/constants/DataKeys.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/records/presentation/AudioData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "entities/AudioMatcher.h"
#include "entities/Contexts.h"
#include "entities/components/AudioComponents.h"
#include "entities/factory/EntityFactory.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Sounds.h"
#include "support/StageTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioServiceTest : public StageTest {
protected:
    AudioServiceTest() {
        GiveAssets(R"([{"id": "source", "path": "scene/template_audio"}, {"id": "coin", "path": "coin"},
                       {"id": "island", "path": "music_island"}, {"id": "sea", "path": "music_sea"}])");
        // "silent" names the asset "lost", which the asset list does not have. "island" fades in
        // and out over 2 seconds up to a fixed volume of 0.8, which the fade test counts on; "sea"
        // has no fade times.
        GiveTable<AudioDataRoot>(Constants::DB_KEY_AUDIO_DATA_ROOT, R"([
          {"id": "coin", "assetId": "coin", "template": "source", "executionType": "Sound"},
          {"id": "silent", "assetId": "lost", "template": "source", "executionType": "Sound"},
          {"id": "island", "assetId": "island", "template": "source", "loop": true, "fadeInDuration": 2,
           "fadeOutDuration": 2, "volumeRange": {"min": 0.8, "max": 0.8}},
          {"id": "sea", "assetId": "sea", "template": "source", "loop": true}])");
        Slot<Container>().BindSingle<EntityFactory>();
        audio = &Run<AudioService>();
    }

    // Needs at least one audio entity, because it dereferences the first without a check.
    static Handle<AudioSource> OldestSource() {
        return (*Contexts::sharedInstance().audio.GetEntities().begin())->viewObject()->GetScript<AudioSource>();
    }

    AudioService* audio = nullptr;
};

TEST_F(AudioServiceTest, ASoundPlaysOnceAudioIsEnabledAndGivesItsSourceBack) {
    // A request made before audio is enabled is dropped: the coin is not heard here.
    audio->ExecuteAudio("coin");
    EXPECT_THAT(Sounds::Playing(), IsEmpty());

    audio->EnableAudio();
    audio->ExecuteAudio("coin");
    EXPECT_THAT(Sounds::Playing(), ElementsAre("coin"));
    const Handle<AudioSource> source = OldestSource();
    Wait(3);
    EXPECT_EQ(Contexts::sharedInstance().audio.count(), 0);

    audio->ExecuteAudio("coin");
    // The finished sound's source is used again instead of a new one being made.
    EXPECT_EQ(OldestSource(), source);
    // Silences the coin that is still playing and also refuses the next one.
    audio->ToggleSounds(false);
    audio->ExecuteAudio("coin");
    EXPECT_THAT(Sounds::Playing(), IsEmpty());
}

// Reports are not merged: two requests for the same missing clip give two reports.
TEST_F(AudioServiceTest, WhatIsMissingIsReportedAtEachRequest) {
    audio->EnableAudio();
    audio->ExecuteAudio("unknown");
    audio->ExecuteAudio("silent");
    audio->ExecuteAudio("silent");
    EXPECT_EQ(reports.Take("the audio with id unknown"), 1);
    EXPECT_EQ(reports.Take("audioclip with id silent."), 2);
}

TEST_F(AudioServiceTest, NewMusicFadesTheOldOutFromWhereItWas) {
    audio->EnableAudio();
    audio->ExecuteAudio("island");
    Wait(1);
    audio->ExecuteAudio("island");
    // Half of the 2 second fade to 0.8 gives 0.4. Asking for the same music again did not restart
    // the fade.
    EXPECT_NEAR(OldestSource()->volume, 0.4f, 0.01f);
    Wait(2);

    audio->ExecuteAudio("sea");
    Wait(1);
    // The island theme is still the oldest source, now halfway down from 0.8 while the sea theme
    // already plays.
    EXPECT_NEAR(OldestSource()->volume, 0.4f, 0.01f);
    EXPECT_THAT(Sounds::Playing(), ElementsAre("music_island", "music_sea"));

    // Asked for again in the middle of its fade-out, the island theme comes back and the sea theme
    // ends.
    audio->ExecuteAudio("island");
    Wait(3);
    EXPECT_THAT(Sounds::Playing(), ElementsAre("music_island"));
}

TEST_F(AudioServiceTest, SwitchingMusicOnPlaysWhatWasAskedForLast) {
    audio->EnableAudio();
    audio->ToggleBGMs(false);
    // Not heard while music is off, but remembered and started by the switch below.
    audio->ExecuteAudio("island");
    EXPECT_THAT(Sounds::Playing(), IsEmpty());
    audio->ToggleBGMs(true);
    Wait(2);

    audio->ToggleBGMs(false);
    Wait(5);
    audio->ToggleBGMs(true);
    // The music continues at the 2 seconds it had reached; the 5 seconds spent switched off do not
    // count.
    EXPECT_NEAR(OldestSource()->PlaybackTime(), 2, 0.1);
    EXPECT_THAT(Sounds::Playing(), ElementsAre("music_island"));

    audio->ToggleBGMs(false);
    audio->ExecuteAudio("sea");
    audio->ToggleBGMs(true);
    Wait(3);
    EXPECT_THAT(Sounds::Playing(), ElementsAre("music_sea"));
}

TEST_F(AudioServiceTest, AfterAReloadNothingPlaysAndTheListenerStillMovesToEachLevel) {
    GiveTable<LevelDetailsDataRoot>(Constants::DB_KEY_LEVEL_DETAILS_DATA_ROOT, R"([{"id": "cay", "isIsland": true}])");
    audio->EnableAudio();
    audio->ExecuteAudio("island");

    // Tearing down and initializing again must stop the looping music but connect the service to
    // level events once more.
    audio->TearDown();
    audio->Initialize();
    // Moved before the event, since the listener takes the camera's position when the level loads.
    cameras->SetIsometricCamera({3, 0, 4});
    EventDispatcherService<std::string>::Dispatch(Constants::EVENT_LOAD_LEVEL, "cay");

    EXPECT_THAT(Sounds::Playing(), IsEmpty());
    EXPECT_EQ(Sounds::Current().listener->Position(), (Vector3{3, 0, 4}));
}

}  // namespace

}  // namespace brinehold
