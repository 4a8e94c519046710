/*
 * Loads the shared puppet rig once and samples its animations at a phase. PoseOf combines a bone's
 * rest position with its tracks, and VariantOf picks the sprite variant a slot shows. Both compute
 * from the phase alone and keep no state, so figures can share one rig at different phases.
 */
#include "engine/animation/PuppetRig.h"

#include "engine/base/Log.h"
#include "engine/resources/Assets.h"

namespace landslide
{
namespace
{
// A file that cannot be read is named, as a version may carry it.
template<class Record>
void ReadFile(std::string_view name, Record& record)
{
    try
    {
        ReadJson(ParseJson(Assets::Resolve(name, AssetKind::Text).Read()), record);
    }
    catch (const std::exception& error)
    {
        Log::Error("The puppets' file {} cannot be read: {}", name, error.what());
    }
}

PuppetRig LoadRig()
{
    PuppetRig rig;
    ReadFile("puppet_rig", rig);
    // The skins have a file of their own, and are not among the members described for PuppetRig.
    ReadFile("puppet_skins", rig.skins);
    return rig;
}
}

float PuppetTrack::ValueAt(float phase) const
{
    // Needs keys in ascending phase. Before the first key and after the last the value holds
    // still, and a track without keys gives 0.
    const auto next = std::ranges::find_if(keys, [phase](const auto& key) { return key.at(0) > phase; });
    if (next == keys.begin() || next == keys.end())
        return keys.empty() ? 0 : (next == keys.begin() ? keys.front() : keys.back()).at(1);
    const auto& previous = *std::prev(next);
    // The divisor is above zero, as the next key lies beyond the phase and the previous one does
    // not. Between keys (0, 0) and (0.5, 10), phase 0.125 gives t = 0.25, smoothed to 0.15625, and
    // a value of 1.5625.
    const float t = (phase - previous[0]) / (next->at(0) - previous[0]);
    return Lerp(previous.at(1), next->at(1), t * t * (3 - 2 * t));
}

BonePose PuppetAnimation::PoseOf(const PuppetBone& bone, float phase) const
{
    BonePose pose{bone.x, bone.y};
    for (const PuppetTrack& track : tracks)
    {
        if (track.bone != bone.name)
            continue;
        const float value = track.ValueAt(phase);
        // Scales multiply and start from 1; positions and angles add to the rest pose, so x = 10
        // with a track value of 3 gives 13.
        if (track.property.starts_with("scale"))
            (track.property == "scaleX" ? pose.scaleX : pose.scaleY) *= value;
        else
            (track.property == "x" ? pose.x : track.property == "y" ? pose.y : pose.angle) += value;
    }
    return pose;
}

std::string PuppetAnimation::VariantOf(const PuppetSlot& slot, float phase) const
{
    std::string variant;
    for (const PuppetSwap& swap : swaps)
        if (swap.slot == slot.name)
            for (const JsonArray& key : swap.keys)
                if (FromJson<float>(key.at(0)) <= phase)
                    ReadJson(key.at(1), variant);
    return variant;
}

const PuppetRig& PuppetRig::Shared()
{
    // Built on the first call and kept for the life of the process; a file that failed to load is
    // not tried again.
    static const PuppetRig rig = LoadRig();
    return rig;
}
}
