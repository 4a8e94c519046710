#pragma once

#include "engine/resources/Assets.h"
#include "engine/scene/Component.h"

namespace landslide
{
enum class MixerGroup
{
    // Reached by neither volume.
    None,
    Music,
    Effects,
};

// Without a sound device, and on the manual clock unless SDL_AUDIODRIVER names one, everything is silently accepted.
namespace Mixer
{
// "MusicVolume" or "EffectsVolume", in decibels.
void SetVolume(std::string_view parameter, float decibels);
float GetVolume(std::string_view parameter);

// For the main loop.
void SetPaused(bool paused);
// Why the clip cannot be decoded as play decodes it, or nothing; told with or without a sound device.
std::string WhyUndecodable(const Asset& clip);
void Shutdown();
}

// Plays one clip at a time.
class AudioSource : public Component
{
public:
    void Play();
    void Stop();
    bool IsPlaying() const;

    float volume() const { return m_volume; }
    void SetVolume(float volume);

    // These take effect at the next Play.
    Asset clip;
    MixerGroup group = MixerGroup::None;
    bool loop = false;

private:
    void OnDisable() override { Stop(); }

    float m_volume = 1;
    bool m_waitsToBeHeard = false;
};
}
