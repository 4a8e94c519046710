#pragma once

#include "engine/json/Json.h"

// The skeleton, animations and skins that all figures share. Lengths are in the figure's box, y down.
namespace landslide
{
struct PuppetBone
{
    std::string name;
    std::string parent;
    float x = 0;
    float y = 0;
};
BOOST_DESCRIBE_STRUCT(PuppetBone, (), (name, parent, x, y))

struct PuppetSlot
{
    std::string name;
    std::string bone;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};
BOOST_DESCRIBE_STRUCT(PuppetSlot, (), (name, bone, x, y, width, height))

// Its keys are pairs of a phase, from 0 to 1, and a value.
struct PuppetTrack
{
    float ValueAt(float phase) const;

    std::string bone;
    std::string property;
    std::vector<std::vector<float>> keys;
};
BOOST_DESCRIBE_STRUCT(PuppetTrack, (), (bone, property, keys))

// Its keys are pairs of a phase and the variant of the slot's sprite that shows from then on.
struct PuppetSwap
{
    std::string slot;
    std::vector<JsonArray> keys;
};
BOOST_DESCRIBE_STRUCT(PuppetSwap, (), (slot, keys))

struct BonePose
{
    float x = 0;
    float y = 0;
    float angle = 0;
    float scaleX = 1;
    float scaleY = 1;
};

struct PuppetAnimation
{
    BonePose PoseOf(const PuppetBone& bone, float phase) const;
    std::string VariantOf(const PuppetSlot& slot, float phase) const;

    float duration = 1;
    std::vector<PuppetTrack> tracks;
    std::vector<PuppetSwap> swaps;
};
BOOST_DESCRIBE_STRUCT(PuppetAnimation, (), (duration, tracks, swaps))

// The sprite of each "slot" and "slot.variant".
using PuppetSkin = StringMap<std::string>;

struct PuppetRig
{
    static const PuppetRig& Shared();

    float width = 1;
    float height = 1;
    // Parents first.
    std::vector<PuppetBone> bones;
    // Back to front.
    std::vector<PuppetSlot> slots;
    StringMap<PuppetAnimation> animations;
    StringMap<PuppetSkin> skins;
};
BOOST_DESCRIBE_STRUCT(PuppetRig, (), (width, height, bones, slots, animations))
}
