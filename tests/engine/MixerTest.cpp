/*
 * Renders the game's sound into memory and compares loudness, mostly between two studios that
 * differ in one thing. A Studio is a whole game with its own mixer and one SoundSource, and Listen
 * steps that game and its mixer together. Silent listens as well, so each call moves the game on
 * by 0.4 seconds.
 */
#include <numeric>

#include "Stage.h"
#include "engine/audio/SoundSource.h"

namespace ember {
namespace {

using Samples = std::vector<float>;

// The root mean square of the samples. There must be at least one, since the sum is divided by
// their number.
float Loudness(const Samples& samples) {
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.f) / samples.size());
}

// Taking the difference between neighbours twice weakens slow waves far more than fast ones, so
// what remains is mostly treble. The samples are taken by value because this overwrites them.
float Treble(Samples samples) {
    for (int pass = 0; pass < 2; ++pass) std::adjacent_difference(samples.begin(), samples.end(), samples.begin());
    return Loudness(samples);
}

// This is -80 decibels, the level to which the tests turn a group down to silence it.
constexpr float kInaudible = 1e-4f;

/// A game that is heard in memory, with one sound source.
struct Studio : Stage {
    explicit Studio(const std::string& fields) : Stage({.sound = Mixer::Output::Memory}) {
        Begin("children: {Source: {SoundSource: {pitchSpread: 0, " + fields + "}}}");
    }

    Samples Listen(float seconds) {
        // 44100 samples a second over 60 ticks. Rendering tick by tick lets each change in the
        // game reach the mixer in time: half a second is 30 rounds of 735.
        constexpr int kSamplesPerTick = 735;
        Samples samples(Round(seconds / Time::kStep) * kSamplesPerTick);
        for (size_t start = 0; start < samples.size(); start += kSamplesPerTick) {
            Tick();
            game.mixer.Render(std::span(samples).subspan(start, kSamplesPerTick));
        }
        return samples;
    }
    /// Whether nothing is heard, once a change has had time to fade in.
    bool Silent() { return Listen(0.1f), Loudness(Listen(0.3f)) < kInaudible; }
    const Sound* Find(std::string_view name) { return &content.LoadSound(Node{}.With(name)); }
};

TEST(MixerTest, AVolumeIsInDecibelsAndBelongsToOneGroupOfOneMixer) {
    Studio full("sound: gust"), quiet("sound: gust");
    // This must not matter to the gust, which belongs to the game's sounds. The -20 decibels on
    // the other mixer make a factor of 0.1.
    full.game.mixer.Set("InterfaceVolume", -80);
    quiet.game.mixer.Set("GameSoundVolume", -20);
    EXPECT_NEAR(Loudness(quiet.Listen(0.5f)) / Loudness(full.Listen(0.5f)), 0.1f, 0.005f);
    quiet.game.mixer.Set("GameSoundVolume", -80);
    EXPECT_TRUE(quiet.Silent());
}

TEST(MixerTest, PitchZeroHoldsTheGameSoundsWhereTheyAre) {
    Studio steady("sound: gust"), paused("sound: gust");
    steady.Listen(0.3f);
    paused.Listen(0.3f);
    paused.game.mixer.Set("GameSoundPitch", 0);
    EXPECT_TRUE(paused.Silent());
    paused.game.mixer.Play(*paused.Find("buy"), {SoundGroup::Interface});
    EXPECT_FALSE(paused.Silent());
    // Lets the interface sound run out, so that only the gust is measured below. Both gusts then
    // go on from 0.3 seconds.
    paused.Listen(2);
    paused.game.mixer.Set("GameSoundPitch", 1);
    EXPECT_NEAR(Loudness(paused.Listen(0.5f)) / Loudness(steady.Listen(0.5f)), 1, 0.05f);
}

TEST(MixerTest, TheEqualiserMufflesTheMusic) {
    Studio clear("sound: music/boss, group: Music"), muffled("sound: music/boss, group: Music");
    muffled.game.mixer.Set("MusicEQ", 0.4f);
    const Samples before = clear.Listen(2), after = muffled.Listen(2);
    EXPECT_LT(Treble(after), Treble(before) * 0.15f);
    // Turning the whole tune down would also reduce its treble, so enough loudness has to remain.
    EXPECT_GT(Loudness(after), Loudness(before) * 0.45f);
}

TEST(MixerTest, ATuneOutlastsAStallACrowdOfSoundsAndItsOwnEnd) {
    Studio studio("sound: music/boss, group: Music, loop: true");
    studio.game.mixer.Set("GameSoundVolume", -80);
    for (int i = 0; i < 100; ++i) {
        // Without a tick between them, equal sounds would merge into one and make no crowd. Their
        // group is turned down so that Silent hears the tune alone.
        studio.Tick();
        EXPECT_NE(studio.game.mixer.Play(*studio.Find("rumble"), {}), 0u);
    }
    Samples stall(2 * 44100);
    // Two seconds asked for in a single call, with no ticks in between, stand for the stall.
    studio.game.mixer.Render(stall);
    studio.Listen(120);
    EXPECT_FALSE(studio.Silent());
}

TEST(MixerTest, ASoundOfTheInterfacePlaysOnIntoASceneThatHasNoUseForIt) {
    Studio staying("sound: gust, group: Interface"), leaving("sound: gust, group: Interface");
    leaving.Begin("children: {}");
    EXPECT_NEAR(Loudness(leaving.Listen(1)) / Loudness(staying.Listen(1)), 1, 0.01f);
}

TEST(MixerTest, ASoundStartedManyTimesInATickPlaysOnceAndOutlivesItsSource) {
    Studio once("sound: gust"), often("autoplay: false");
    for (int i = 0; i < 5; ++i) often.The<SoundSource>().PlayOneShot(often.Find("gust"));
    // The gust has begun already and must play to its end without its source, or the loudness
    // would differ.
    once.At("Source").Destroy();
    EXPECT_NEAR(Loudness(often.Listen(1)) / Loudness(once.Listen(1)), 1, 0.01f);
}

TEST(MixerTest, ALoopIsHeardWhileItIsNearAndEnabled) {
    Studio studio("sound: cart, loop: true");
    studio.Listen(3);
    EXPECT_FALSE(studio.Silent());
    studio.game.mixer.listener = {300, 0};
    EXPECT_TRUE(studio.Silent());
    studio.game.mixer.listener = {70, 0};
    EXPECT_FALSE(studio.Silent());
    studio.At("Source").SetActive(false);
    EXPECT_TRUE(studio.Silent());
    studio.At("Source").SetActive(true);
    EXPECT_FALSE(studio.Silent());
}

}  // namespace
}  // namespace ember
