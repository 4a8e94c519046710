#pragma once

#include "engine/animation/Mesh.h"
#include "engine/resources/Assets.h"
#include "engine/scene/Component.h"

#include <optional>

namespace landslide
{
// Plays point-cache (PC2) vertex animations on its own copy of a mesh, and cross-fades between them.
// Set it up before its first frame.
class PC2Parser : public Component
{
public:
    struct PC2Animation
    {
        Vector3 Pose(std::size_t vertex, double frame) const;

        std::size_t vertexCount = 0;
        std::size_t sampleCount = 0;
        // Every point of the first sample, then of the second, and so on.
        std::vector<Vector3> vertices;
    };

    // Nothing for a file that has no samples, or fewer bytes than its header promises.
    static std::optional<PC2Animation> ParsePC2(std::string_view file);
    // A digest of the whole file, under which its animation is shared.
    static std::string Signature(std::string_view file);

    // Refused while a cross-fade runs, and for an animation that is not there.
    bool Blend(std::size_t index, float duration);
    void Process();

    Mesh mesh;
    std::vector<Asset> rawDataItems;
    int framerate = 24;
    int updateRate = 40;
    int frameOffset = 0;
    std::size_t startingAnimationIndex = 0;
    Vector3 rotationAdjustment;

    std::vector<const PC2Animation*> pc2Animations;
    double currentFrame = 0;
    std::size_t currentIndex = 0;
    std::size_t targetIndex = 0;

private:
    void Start() override;
    bool Load();
    Task Loop();

    double m_blendStartTime = 0;
    float m_blendTime = 2;
    double m_lastTime = 0;
};
}
