#pragma once

#include "core/config/ContentRanges.h"

#include "core/lifecycle/FeatureManager.h"
#include "engine/audio/Audio.h"

#include <deque>

namespace landslide
{
enum class AudioType
{
    None,
    BGM,
    SFX,
};
BOOST_DESCRIBE_ENUM(AudioType, None, BGM, SFX)

struct AudioClipConfig
{
    AudioType type = AudioType::None;
    std::string name;
    std::string clip;
    float volume = 1;
};
BOOST_DESCRIBE_STRUCT(AudioClipConfig, (), (type, name, clip, volume))
constexpr Range<float> VOLUME{[](const float& volume) { return std::isfinite(volume) && volume >= 0 && volume <= 1; },
                              "from 0 to 1"};

// A sound is played at no volume or up to the full.
inline auto RangesOf(const AudioClipConfig*)
{
    return std::tuple{InRange(&AudioClipConfig::volume, VOLUME)};
}

struct AudioConfig
{
    std::vector<AudioClipConfig> clips;
};
BOOST_DESCRIBE_STRUCT(AudioConfig, (), (clips))
inline auto RangesOf(const AudioConfig*)
{
    return std::tuple{MostEntries(&AudioConfig::clips, 1000)};
}

// Sounds by name, on pooled sources; and four music loops that always play, of which one is faded in.
class AudioManager : public FeatureManager<AudioManager>
{
public:
    static constexpr float VOLUME_MUTE = -80;
    static constexpr float VOLUME_UNMUTE = 0;

    Ref<AudioSource> conservativeMusicSource;
    Ref<AudioSource> liberalMusicSource;
    Ref<AudioSource> idleMusicSource1;
    Ref<AudioSource> idleMusicSource2;

    Task Initialize();

    void Play(std::string_view clipName, bool loop = false);
    // The name of each sound as it starts, so what the player hears, and when, can be followed.
    Signal<std::string_view> onPlay;

    // None of these changes the player's settings.
    void MuteBGM(bool mute);
    void MuteSFX(bool mute);
    void ApplySavedMutes();

    void PlayTapMusic();
    void PlayConservativeMusic() { FadeMusicTo(conservativeMusicSource); }
    void PlayLiberalMusic() { FadeMusicTo(liberalMusicSource); }
    void PlayIdleMusic();
    void FadeConservativeMusic(float volume) { Fade(conservativeMusicSource, volume); }
    void FadeLiberalMusic(float volume) { Fade(liberalMusicSource, volume); }
    void FadeIdleMusic1(float volume) { Fade(idleMusicSource1, volume); }
    void FadeIdleMusic2(float volume) { Fade(idleMusicSource2, volume); }
    Asset GetAudioClip(std::string_view clipName) const { return m_audioClipsByName.ValueOr(clipName); }
    void TurnOnExistingAudioSources();

private:
    void Awake() override;
    void Update() override;

    void Register(const AudioClipConfig& sound);
    const AudioClipConfig* GetAudioClipConfig(std::string_view clipName) const;
    Ref<AudioSource> MakeMusicSource(const std::string& track);
    static void Fade(const Ref<AudioSource>& source, float volume);
    void FadeMusicTo(const Ref<AudioSource>& heard);
    AudioSource& GetSource();

    float m_yieldPeriod = 0.03f;
    StringMap<AudioClipConfig> m_audioClipConfigsByName;
    StringMap<Asset> m_audioClipsByName;
    std::vector<Ref<AudioSource>> m_activeSources;
    std::deque<Ref<AudioSource>> m_freeSources;
};
}
