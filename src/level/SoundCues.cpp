/*
 * Plays sounds through the object's SoundSource, on a timer or on request.
 */
#include "level/SoundCues.h"

#include "engine/audio/SoundSource.h"
#include "engine/scene/Description.h"

namespace ember {

void CycleSound::Describe(Description& type) {
    type.Required("CycleTime", &CycleSound::CycleTime);
    type.Field("StartSound", &CycleSound::StartSound);
    type.Needs<SoundSource>();
}

void CycleSound::OnStart() {
    // A full timer makes the first OnFrame play at once.
    if (StartSound) timer_ = CycleTime;
}

void CycleSound::OnFrame() {
    timer_ += dt();
    if (timer_ < CycleTime) return;
    Get<SoundSource>()->Play();
    // The excess is dropped: with a CycleTime of 2, a count of 2.01 restarts at 0.
    timer_ = 0;
}

void PlaySoundEvent::Describe(Description& type) {
    type.Operation("PLAY_SOUND", &PlaySoundEvent::PLAY_SOUND);
    type.Needs<SoundSource>();
}

void PlaySoundEvent::PLAY_SOUND(const Sound* clip) { Get<SoundSource>()->PlayOneShot(clip); }

}  // namespace ember
