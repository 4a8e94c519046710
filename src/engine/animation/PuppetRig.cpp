#include "engine/animation/PuppetRig.h"

#include "engine/base/Log.h"
#include "engine/resources/Assets.h"

namespace landslide
{
namespace
{
PuppetRig LoadRig()
{
    PuppetRig rig;
    Guarded([&] { ReadJson(ParseJson(Assets::Resolve("puppet_rig", AssetKind::Text).Read()), rig); });
    Guarded([&] { ReadJson(ParseJson(Assets::Resolve("puppet_skins", AssetKind::Text).Read()), rig.skins); });
    return rig;
}
}

float PuppetTrack::ValueAt(float phase) const
{
    const auto next = std::ranges::find_if(keys, [phase](const auto& key) { return key.at(0) > phase; });
    if (next == keys.begin() || next == keys.end())
        return keys.empty() ? 0 : (next == keys.begin() ? keys.front() : keys.back()).at(1);
    const auto& previous = *std::prev(next);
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
    static const PuppetRig rig = LoadRig();
    return rig;
}
}
