/*
 * Plays sounds by stepping frames and checks what counts as playing, how loudly and from where a
 * source is heard, and how clips are read. Sources and listeners are built from template text, and
 * playing time is measured in lengths of the coin clip. Clips that cannot be played are recognised
 * by the reports they leave, which name their file.
 */
#include <cstdlib>

#include "platform/async/FrameLoop.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Sounds.h"
#include "platform/core/Errors.h"
#include "platform/device/Assets.h"
#include "platform/scene/Templates.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundTest : public ApplicationTest {
protected:
    static Handle<AudioSource> Source(const std::string& attributes) {
        return Templates::InstantiateText("<node script='AudioSource' clip='coin' " + attributes + "/>")
            ->GetScript<AudioSource>();
    }

    static void Pass(float coinLengths) {
        for (int frame = 0; frame < 20; ++frame) {
            // Twenty equal frames add up to the given number of clip lengths, so 1.5 advances by
            // 0.075 of a length each frame.
            Slot<FrameLoop>().Step(AudioClip::Load("coin")->Length() * coinLengths / 20);
        }
    }
};

TEST_F(SoundTest, AClipLastsItsLengthAtItsPitchAndWaitsWhilePaused) {
    // At half pitch the clip lasts two coin lengths. It plays 1.5 of them, the paused one does not
    // count, 0.4 brings it to 1.9, still playing, and 0.2 to 2.1, past the end.
    const auto source = Source("pitch='0.5' playOnEnable='true'");
    Pass(1.5f);
    EXPECT_THAT(Sounds::Playing(), ElementsAre("coin"));

    source->Pause();
    Pass(1);
    EXPECT_FALSE(source->IsPlaying());
    source->UnPause();
    Pass(0.4f);
    EXPECT_TRUE(source->IsPlaying());
    Pass(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    Pass(5);
    EXPECT_TRUE(source->IsPlaying());
    source->SetActive(false);
    EXPECT_THAT(Sounds::Playing(), IsEmpty());
}

TEST_F(SoundTest, ASpatialSourceIsHeardFromItsSideAndFadesWithDistance) {
    Voice heard;
    Sounds::Current().started.Add(this, [&](const Voice& voice) { heard = voice; });
    Templates::InstantiateText("<node script='AudioListener' position='10 0 0' rotation='0 180 0'/>");

    Source("spatial='true' position='40 0 0' minDistance='20' maxDistance='60' volume='0.8'")->Play();

    // The source is 30 away, between the 20 where fading begins and the 60 where it ends: (60 -
    // 30) / (60 - 20) = 0.75, times 0.8 gives 0.6.
    EXPECT_NEAR(heard.volume, 0.6f, 1e-4f);
    // The listener is turned half round, so a source further along x lies on its negative side.
    EXPECT_LT(heard.direction.x, 0);
}

TEST_F(SoundTest, MissingAndDamagedClipsAreNamed) {
    Assets::Add("sounds/torn.wav", Assets::Read("sounds/coin.wav").substr(0, 100));
    Sounds::Play("torn");
    Sounds::Play("absent");
    EXPECT_EQ(reports.Take("sounds/torn.wav"), 1);
    EXPECT_EQ(reports.Take("sounds/absent.wav"), 1);
    EXPECT_THAT(Sounds::Playing(), IsEmpty());
}

// Music is read from its file as it plays, so that a piece of a minute holds no more memory than a short sound.
TEST_F(SoundTest, ALongClipIsReadAsItPlaysAndAShortOneIsKept) {
    const std::string file = Assets::Read("sounds/music_island.wav");
    const Ref<AudioClip> music = AudioClip::Load("music_island");
    const Ref<AudioClip> coin = AudioClip::Load("coin");
    ASSERT_TRUE(music->IsStreamed());
    EXPECT_FALSE(coin->IsStreamed());
    EXPECT_NEAR(music->Length(), static_cast<float>(file.size() - music->dataOffset) / 2 / music->sampleRate, 0.01f);

    const std::size_t last = music->sampleCount - 1;
    // Positions and counts are in samples of two bytes: sample 1000 starts 2000 bytes into the
    // data, and three samples are six bytes.
    EXPECT_EQ(music->Read(1000, 3), file.substr(music->dataOffset + 2000, 6));
    EXPECT_EQ(music->Read(last, 5), file.substr(music->dataOffset + last * 2, 2)) << "fewer where it ends";
    EXPECT_EQ(music->Read(last + 1, 5), "");
    EXPECT_EQ(coin->Read(0, 2), coin->samples.substr(0, 4));

    Assets::Add("sounds/cut_music.wav", file.substr(0, file.size() / 2));
    Sounds::Play("cut_music");
    EXPECT_EQ(reports.Take("sounds/cut_music.wav"), 1) << "a damaged piece of music is named before it plays";
}

TEST_F(SoundTest, EveryGeneratedClipPlaysOnADeviceThatHasTooFewChannels) {
    // Tells OpenAL Soft to use its null driver, which needs no sound hardware; it has to be set
    // before the device is opened.
    setenv("ALSOFT_DRIVERS", "null", 1);
    ASSERT_TRUE(Sounds::OpenDevice());
    const std::vector<std::string> clips = Assets::List("sounds", ".wav");
    for (std::size_t i = 0; i < clips.size() * 5; ++i) {
        Sounds::Play(clips.at(i % clips.size()));
    }
    // A step this short ends no clip, so all five rounds of the list must still be playing.
    Slot<FrameLoop>().Step(0.001);
    EXPECT_EQ(Sounds::Playing().size(), clips.size() * 5);
}

}  // namespace
}  // namespace brinehold
