/*
 * Plays point-cache files on a mesh by rewriting its vertices at a set rate. Start loads the files
 * through a store shared by the whole process, and only a complete load starts Loop, which calls
 * Process while the component is active. Process advances one frame clock, asks Pose for each
 * vertex and mixes in a second animation while currentIndex and targetIndex differ. Blend only
 * sets the target and the start time; Process ends the fade by making the two indices equal.
 */
#include "core/scene/PC2Parser.h"

#include "engine/base/Log.h"
#include "engine/time/Time.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <openssl/sha.h>

namespace landslide
{
namespace
{
constexpr std::size_t POINT_COUNT_OFFSET = 16;
constexpr std::size_t SAMPLE_COUNT_OFFSET = 28;
constexpr std::size_t HEADER_SIZE = 32;
static_assert(std::endian::native == std::endian::little && sizeof(Vector3) == 12, "The points are copied as stored.");

std::int32_t IntAt(std::string_view file, std::size_t offset)
{
    std::int32_t value = 0;
    std::memcpy(&value, file.data() + offset, sizeof value);
    return value;
}

Vector3 Between(const Vector3& from, const Vector3& to, double share)
{
    return from + (to - from) * static_cast<float>(share);
}

// Each file is parsed once in the life of the process.
const std::optional<PC2Parser::PC2Animation>& Stored(std::string_view file)
{
    // A std::map does not move its entries, so the pointers that Load keeps stay valid as files
    // are added. A failed parse is stored too, as an empty optional, and is not repeated.
    static std::map<std::string, std::optional<PC2Parser::PC2Animation>> storedPC2Animations;
    const auto [entry, isNew] = storedPC2Animations.try_emplace(PC2Parser::Signature(file));
    if (isNew)
        entry->second = PC2Parser::ParsePC2(file);
    return entry->second;
}
}

// The last sample moves toward the first, so the loop has no seam.
Vector3 PC2Parser::PC2Animation::Pose(std::size_t vertex, double frame) const
{
    const double whole = std::floor(frame);
    const auto samples = static_cast<std::int64_t>(sampleCount);
    // Wraps negative frames too, since % keeps the sign: with 10 samples, frame -0.25 has floor
    // -1, which gives sample 9, next sample 0 and a share of 0.75.
    const auto sample = static_cast<std::size_t>((static_cast<std::int64_t>(whole) % samples + samples) % samples);
    const std::size_t next = (sample + 1) % sampleCount;
    return Between(vertices[sample * vertexCount + vertex], vertices[next * vertexCount + vertex], frame - whole);
}

std::optional<PC2Parser::PC2Animation> PC2Parser::ParsePC2(std::string_view file)
{
    if (file.size() < HEADER_SIZE)
        return std::nullopt;
    const std::int64_t points = IntAt(file, POINT_COUNT_OFFSET);
    const std::int64_t samples = IntAt(file, SAMPLE_COUNT_OFFSET);
    // Dividing the bytes at hand keeps huge counts from overflowing a size in bytes. The counts
    // are 64 bits wide here, so their product fits.
    if (points <= 0 || samples <= 0 || std::size_t(points * samples) > (file.size() - HEADER_SIZE) / sizeof(Vector3))
        return std::nullopt;
    PC2Animation animation{std::size_t(points), std::size_t(samples), std::vector<Vector3>(points * samples)};
    std::memcpy(animation.vertices.data(), file.data() + HEADER_SIZE, animation.vertices.size() * sizeof(Vector3));
    return animation;
}

std::string PC2Parser::Signature(std::string_view file)
{
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(file.data()), file.size(), digest.data());
    return {digest.begin(), digest.end()};
}

void PC2Parser::Start()
{
    mesh.Rotate(rotationAdjustment);
    currentFrame = frameOffset;
    currentIndex = targetIndex = startingAnimationIndex;
    // Otherwise the first Process would add all the game time before Start to the frame.
    m_lastTime = Time::GameTime();
    if (Load())
        return void(StartTask(Loop()));
    // Load may have added some animations before it failed. With an empty list Process does
    // nothing and Blend refuses.
    pc2Animations.clear();
    Log::Error("The vertex animations do not fit their mesh.");
}

bool PC2Parser::Load()
{
    for (const Asset& file : rawDataItems)
    {
        const std::optional<PC2Animation>& animation = Stored(file.Read());
        if (!animation || animation->vertexCount != mesh.vertices.size())
            return false;
        pc2Animations.push_back(&*animation);
    }
    return startingAnimationIndex < pc2Animations.size();
}

// A hidden object does no work, and catches up when it shows again.
Task PC2Parser::Loop()
{
    for (;;)
    {
        if (IsActiveAndEnabled())
            Process();
        co_await Seconds(1.0 / std::max(updateRate, 1));
    }
}

void PC2Parser::Process()
{
    if (pc2Animations.empty())
        return;
    const double now = Time::GameTime();
    // Half a second at 24 frames a second moves on 12 frames. Time spent hidden is added in one
    // step.
    currentFrame += (now - std::exchange(m_lastTime, now)) * framerate;
    // Tested before the mixing, so the share stays below 1 and a blend time of 0 is never divided
    // by.
    if (now - m_blendStartTime >= m_blendTime)
        currentIndex = targetIndex;

    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
    {
        Vector3& vertex = mesh.vertices[i] = pc2Animations[currentIndex]->Pose(i, currentFrame);
        if (currentIndex != targetIndex)
            vertex = Between(vertex, pc2Animations[targetIndex]->Pose(i, currentFrame),
                             (now - m_blendStartTime) / m_blendTime);
    }
    mesh.RecalculateBounds();
    mesh.RecalculateNormals();
}

bool PC2Parser::Blend(std::size_t index, float duration)
{
    if (currentIndex != targetIndex || index >= pc2Animations.size())
        return false;
    m_blendTime = duration;
    m_blendStartTime = Time::GameTime();
    targetIndex = index;
    return true;
}
}
