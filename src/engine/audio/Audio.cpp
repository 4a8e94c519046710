#include "engine/audio/Audio.h"

#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/time/Time.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <filesystem>
#include <map>

namespace landslide
{
namespace
{
// Clips are decoded whole, and at this rate the music takes 17 MB.
constexpr int SAMPLE_RATE = 22050;
constexpr int BUFFER_SAMPLES = 512;
// A clip is decoded whole when it is first played, and play waits meanwhile: a file padded past its sound takes as long
// to read as one of sound. The longest shipped, a music loop, takes 0.6 MB.
constexpr std::uintmax_t MOST_FILE_BYTES = 2 << 20;
constexpr double MOST_SECONDS = 300;
// Five minutes, at the device's rate of 16-bit stereo: 26 MB.
constexpr std::uint32_t MOST_DECODED_BYTES = SAMPLE_RATE * 4 * MOST_SECONDS;

// As the file says, before it is decoded: a small file may hold hours of silence, which would take as long to decode
// as hours of sound. Negative where the file does not say.
double SecondsOf(const Asset& clip)
{
    SDL_RWops* file = SDL_RWFromFile(clip.file.c_str(), "rb");
    Mix_Music* music = file ? Mix_LoadMUS_RW(file, 0) : nullptr;
    const double seconds = music ? Mix_MusicDuration(music) : -1;
    if (music)
        Mix_FreeMusic(music);
    if (file)
        SDL_RWclose(file);
    return seconds;
}

// As play decodes a clip; or nothing, and why.
Mix_Chunk* Decode(const Asset& clip, std::string& why)
{
    std::error_code failed;
    const std::uintmax_t size = std::filesystem::file_size(clip.file, failed);
    if (failed)
        return why = failed.message(), nullptr;
    if (size > MOST_FILE_BYTES)
        return why = fmt::format("it takes {} bytes, and a sound at most {}", size, MOST_FILE_BYTES), nullptr;
    if (SecondsOf(clip) > MOST_SECONDS)
        return why = "it plays for more than five minutes", nullptr;
    // The decoder leaves the file open when it fails on its first bytes, so it is closed here.
    SDL_RWops* file = SDL_RWFromFile(clip.file.c_str(), "rb");
    Mix_Chunk* chunk = file ? Mix_LoadWAV_RW(file, 0) : nullptr;
    why = chunk ? "" : Mix_GetError();
    if (file)
        SDL_RWclose(file);
    if (chunk && chunk->alen > MOST_DECODED_BYTES)
    {
        Mix_FreeChunk(chunk);
        return why = "it plays for more than five minutes", nullptr;
    }
    return chunk;
}

class Device
{
public:
    Device()
    {
        if (Time::IsManual() && !SDL_getenv("SDL_AUDIODRIVER"))
            return;
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        m_open = Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES, nullptr, 0) == 0;
        if (!m_open)
            Log::Warning("There will be no sound: {}", Mix_GetError());
    }

    ~Device()
    {
        if (!m_open)
            return;
        for (const auto& [file, chunk] : m_chunks)
            Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(const AudioSource& source)
    {
        Stop(source);
        Mix_Chunk* chunk = m_open ? Decoded(source.clip) : nullptr;
        if (!chunk)
            return;
        const int channel = m_channels[&source] = FreeChannel();
        RefreshVolume(source);
        Mix_PlayChannel(channel, chunk, source.loop ? -1 : 0);
    }

    void Stop(const AudioSource& source)
    {
        if (const auto playing = m_channels.extract(&source))
            Mix_HaltChannel(playing.mapped());
    }

    bool IsPlaying(const AudioSource& source) const
    {
        return m_channels.contains(&source) && Mix_Playing(m_channels.at(&source));
    }

    void RefreshVolume(const AudioSource& source) const
    {
        if (!m_channels.contains(&source))
            return;
        const float decibels =
            source.group == MixerGroup::None
                ? 0
                : Mixer::GetVolume(source.group == MixerGroup::Music ? "MusicVolume" : "EffectsVolume");
        Mix_Volume(m_channels.at(&source),
                   static_cast<int>(source.volume() * std::pow(10.0f, decibels / 20) * MIX_MAX_VOLUME));
    }

    void RefreshVolumes() const
    {
        for (const auto& [source, channel] : m_channels)
            RefreshVolume(*source);
    }

    void SetPaused(bool paused) const
    {
        if (m_open)
            paused ? Mix_Pause(-1) : Mix_Resume(-1);
    }

private:
    // A clip that fails to decode is remembered as absent, so that it is reported once.
    Mix_Chunk* Decoded(const Asset& clip)
    {
        if (Mix_Chunk* const* known = m_chunks.Find(clip.file))
            return *known;
        std::string why;
        Mix_Chunk* chunk = Decode(clip, why);
        if (!chunk)
            Log::Warning("Unable to decode {}: {}", clip.name, why);
        return m_chunks[clip.file] = chunk;
    }

    int FreeChannel() const
    {
        int channel = 0;
        while (std::ranges::count(m_channels, channel, &Channels::value_type::second) > 0)
            ++channel;
        if (channel >= Mix_AllocateChannels(-1))
            Mix_AllocateChannels(channel + 1);
        return channel;
    }

    using Channels = std::map<const AudioSource*, int>;

    bool m_open = false;
    StringMap<Mix_Chunk*> m_chunks;
    Channels m_channels;
};

// Opened by the first sound.
std::optional<Device> device;
StringMap<float> volumes;
}

void Mixer::SetVolume(std::string_view parameter, float decibels)
{
    volumes[parameter] = decibels;
    if (device)
        device->RefreshVolumes();
}

float Mixer::GetVolume(std::string_view parameter)
{
    return volumes.ValueOr(parameter);
}

void Mixer::SetPaused(bool paused)
{
    if (device)
        device->SetPaused(paused);
}

namespace
{
// A device that hears nothing, for a decoder that needs one to be open.
bool OpenSilentDevice()
{
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool open = Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES, nullptr, 0) == 0;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return open;
}

void CloseSilentDevice()
{
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
}

std::string Mixer::WhyUndecodable(const Asset& clip)
{
    const bool opensItsOwn = Mix_QuerySpec(nullptr, nullptr, nullptr) == 0;
    if (opensItsOwn && !OpenSilentDevice())
        return fmt::format("no decoder can be opened: {}", Mix_GetError());
    std::string why;
    if (Mix_Chunk* chunk = Decode(clip, why))
        Mix_FreeChunk(chunk);
    if (opensItsOwn)
        CloseSilentDevice();
    return why;
}

void Mixer::Shutdown()
{
    device.reset();
    volumes.clear();
}

void AudioSource::Play()
{
    // A loop that nobody can hear yet is not worth decoding.
    m_waitsToBeHeard = loop && m_volume == 0;
    if (!m_waitsToBeHeard)
        (device ? *device : device.emplace()).Play(*this);
}

void AudioSource::Stop()
{
    m_waitsToBeHeard = false;
    if (device)
        device->Stop(*this);
}

bool AudioSource::IsPlaying() const
{
    return m_waitsToBeHeard || (device && device->IsPlaying(*this));
}

void AudioSource::SetVolume(float volume)
{
    m_volume = Clamp01(volume);
    if (m_waitsToBeHeard)
        Play();
    else if (device)
        device->RefreshVolume(*this);
}
}
