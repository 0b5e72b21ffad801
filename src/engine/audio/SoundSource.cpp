#include "engine/audio/SoundSource.h"

#include "engine/Game.h"
#include "engine/scene/Description.h"

namespace ember {

void SoundSource::Describe(Description& type) {
    type.Fields("sound", &SoundSource::sound, "group", &SoundSource::group, "volume", &SoundSource::volume, "loop",
                &SoundSource::loop, "autoplay", &SoundSource::autoplay, "spatial", &SoundSource::spatial, "pitchSpread",
                &SoundSource::pitchSpread);
    type.Operations("Play", &SoundSource::Play, "PlayOneShot", &SoundSource::PlayOneShot);
}

void SoundSource::OnEnable() {
    if (started() && autoplay) Play();
}

void SoundSource::OnStart() {
    if (autoplay) Play();
}

void SoundSource::OnDisable() {
    if (std::exchange(looping_, false)) Stop();
}

void SoundSource::OnFrame() {
    if (!voice_ && !looping_) return;
    // A loop gives up its voice while it is out of earshot, so a level may hold any number of them.
    const float audibility = Audibility();
    if (looping_ && audibility == 0) return Stop();
    if (!voice_ && sound) voice_ = Start(*sound, true);
    mixer().SetVolume(voice_, volume * audibility);
}

void SoundSource::Play() {
    Stop();
    looping_ = loop && live();
    if (sound && !loop) voice_ = Start(*sound, false);
}

void SoundSource::PlayOneShot(const Sound* shot) {
    if (shot) Start(*shot, false);
}

float SoundSource::Audibility() const {
    return spatial && group == SoundGroup::Game ? mixer().Audibility(position()) : 1;
}

Mixer::Voice SoundSource::Start(const Sound& what, bool looped) const {
    // A loop keeps its pitch: whether it gets a voice depends on the device, and the random stream must not.
    const bool strays = group == SoundGroup::Game && !looped;
    const float pitch = strays ? 1 + scene().game().cosmeticRandom.Real(-pitchSpread, pitchSpread) : 1;
    return mixer().Play(what, {group, volume * Audibility(), pitch, looped});
}

void SoundSource::Stop() { mixer().Stop(std::exchange(voice_, 0)); }

}  // namespace ember
