/*
 * Plays configured sounds on pooled sources and cross-fades four music loops. Initialize registers
 * the clips of the audio config, and Play works only once it is done: it finds config and clip by
 * name and takes a source from GetSource, which Update puts back after the sound ends. Music stays
 * outside the pool: Awake creates the loops at volume 0, TurnOnExistingAudioSources starts them,
 * and choosing a track only changes their volumes. Muting acts on the mixer, so it leaves the
 * sources and their fades alone.
 */
#include "core/audio/AudioManager.h"

#include "core/assets/AssetBundleManager.h"
#include "core/config/ConfigManager.h"
#include "engine/animation/Tween.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "politics/AlignmentUtil.h"
#include "session/settings/UserGameSettingsManager.h"
#include "session/user/UserManager.h"

namespace landslide
{
namespace
{
constexpr float FADE_SECONDS = 1;

MixerGroup GetAudioMixerGroup(AudioType type)
{
    // Any other type, such as the default None, warns and gives no group, but Play goes on with
    // the sound.
    if (type == AudioType::BGM || type == AudioType::SFX)
        return type == AudioType::BGM ? MixerGroup::Music : MixerGroup::Effects;
    Log::Warning("{} is not a supported audio mixer group.", EnumName(type));
    return MixerGroup::None;
}

void GlideVolume(AudioSource& source, float volume)
{
    // Cancelling comes before the comparison. If a fade from 0 to 1 has just begun and 0 is asked
    // for while the volume is still 0, no new tween starts, and the old one would go on raising
    // it.
    Tween::Cancel(source.view());
    if (source.volume() != volume)
        Tween::Value(source.view(), source.volume(), volume, FADE_SECONDS, {&source, &AudioSource::SetVolume});
}
}

Task AudioManager::Initialize()
{
    const auto config = ConfigManager::GetConfig<AudioConfig>("config", "audio");
    if (!config)
        Log::Error("unable to load audio config.");
    double lastYield = Time::RealTime();
    // The conditional yields a copy of the list, which lasts for the whole loop, across the frames
    // it waits. A missing config gives an empty list, so the start goes on without sounds.
    for (const AudioClipConfig& sound : config ? config->clips : std::vector<AudioClipConfig>())
    {
        Register(sound);
        // Loading is spread over frames: once more than 0.03 seconds have passed since the last
        // yield, the remaining clips wait for the next frame.
        if (Time::RealTime() - lastYield > m_yieldPeriod)
        {
            co_await NextFrame();
            lastYield = Time::RealTime();
        }
    }
    ApplySavedMutes();
    initialized = true;
    co_await NextFrame();
}

void AudioManager::Play(std::string_view clipName, bool loop)
{
    const AudioClipConfig* sound = GetAudioClipConfig(clipName);
    if (!sound)
        return Log::Warning("{} is not a registered audio clip.", clipName);
    const Asset clip = GetAudioClip(clipName);
    // Register has already warned about a clip that failed to load, so this return is silent.
    if (!clip)
        return;
    AudioSource& source = GetSource();
    // A pooled source still carries the settings of its last sound, so each one is set anew before
    // it plays.
    source.group = GetAudioMixerGroup(sound->type);
    source.clip = clip;
    source.loop = loop;
    source.SetVolume(sound->volume);
    source.Play();
    onPlay(clipName);
}

void AudioManager::MuteBGM(bool mute)
{
    Mixer::SetVolume("MusicVolume", mute ? VOLUME_MUTE : VOLUME_UNMUTE);
}

void AudioManager::MuteSFX(bool mute)
{
    Mixer::SetVolume("EffectsVolume", mute ? VOLUME_MUTE : VOLUME_UNMUTE);
}

void AudioManager::ApplySavedMutes()
{
    MuteBGM(UserGameSettingsManager::instance().muteBGM());
    MuteSFX(UserGameSettingsManager::instance().muteSFX());
}

void AudioManager::PlayTapMusic()
{
    const CandidateModel* candidate = UserManager::instance().Store(&UserModel::selectedCandidate);
    if (candidate && candidate->alignment == AlignmentUtil::CITY_ALIGNMENT)
        PlayConservativeMusic();
    else if (candidate && candidate->alignment == AlignmentUtil::COUNTRY_ALIGNMENT)
        PlayLiberalMusic();
    else
        PlayIdleMusic();
}

void AudioManager::PlayIdleMusic()
{
    // The choice is made on each call, so calling again while one idle loop is heard may fade over
    // to the other.
    FadeMusicTo(Random::Range(0, 2) == 0 ? idleMusicSource1 : idleMusicSource2);
}

void AudioManager::TurnOnExistingAudioSources()
{
    // A loop whose track was not found is null and is skipped.
    for (const Ref<AudioSource>& source :
         {conservativeMusicSource, liberalMusicSource, idleMusicSource1, idleMusicSource2})
        if (source)
            source->Play();
}

void AudioManager::Awake()
{
    conservativeMusicSource = MakeMusicSource("music_city");
    liberalMusicSource = MakeMusicSource("music_country");
    idleMusicSource1 = MakeMusicSource("music_idle_1");
    idleMusicSource2 = MakeMusicSource("music_idle_2");
}

void AudioManager::Update()
{
    // The predicate runs once for each element, so it can also hand a finished source to the free
    // list without adding it twice.
    std::erase_if(m_activeSources,
                  [this](const Ref<AudioSource>& source)
                  {
                      if (source->IsPlaying())
                          return false;
                      source->SetEnabled(false);
                      m_freeSources.push_back(source);
                      return true;
                  });
}

void AudioManager::Register(const AudioClipConfig& sound)
{
    m_audioClipConfigsByName[sound.name] = sound;
    // The entry is kept even when the load fails, so the name stays registered with an empty clip.
    // A later sound of the same name replaces the earlier one.
    m_audioClipsByName[sound.name] = AssetBundleManager::Load(sound.clip, AssetKind::Sound);
    if (!m_audioClipsByName[sound.name])
        Log::Warning("Unable to load audio clip resource \"{}\".", sound.clip);
}

const AudioClipConfig* AudioManager::GetAudioClipConfig(std::string_view clipName) const
{
    if (!initialized)
        Log::Warning("{} is not initialized yet.", GetTypeName());
    // Sounds already registered stay hidden until Initialize is done. Null stands for both "too
    // early" and "unknown name".
    return initialized ? m_audioClipConfigsByName.Find(clipName) : nullptr;
}

// Each on an object of its own, since fades are cancelled by object.
Ref<AudioSource> AudioManager::MakeMusicSource(const std::string& track)
{
    const Asset clip = Assets::Find(track, AssetKind::Sound);
    if (!clip)
        return nullptr;
    auto& source = Scene::Create(track, &object()).AddComponent<AudioSource>();
    source.clip = clip;
    source.group = MixerGroup::Music;
    source.loop = true;
    source.SetVolume(0);
    return &source;
}

void AudioManager::FadeMusicTo(const Ref<AudioSource>& heard)
{
    // If the wanted loop is null because its track is missing, the loops that do exist all fade to
    // silence.
    for (const Ref<AudioSource>& source :
         {conservativeMusicSource, liberalMusicSource, idleMusicSource1, idleMusicSource2})
        Fade(source, source == heard ? 1 : 0);
}

void AudioManager::Fade(const Ref<AudioSource>& source, float volume)
{
    if (source)
        GlideVolume(*source, volume);
}

AudioSource& AudioManager::GetSource()
{
    // The pool grows only when no source is free, so it settles at the largest number of sounds
    // played at once.
    if (m_freeSources.empty())
        m_freeSources.emplace_back(&object().AddComponent<AudioSource>());
    // The reference is to the source, not to the list entry, so it holds when m_activeSources
    // moves its elements. The entry is copied before pop_front removes it.
    AudioSource& source = *m_activeSources.emplace_back(m_freeSources.front());
    m_freeSources.pop_front();
    source.SetEnabled(true);
    return source;
}
}
