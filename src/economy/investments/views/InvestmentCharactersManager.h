#pragma once

#include "economy/investments/InvestmentsConfig.h"
#include "engine/widgets/Widgets.h"

namespace landslide
{
class WalkingCharacter;

// Peoples a floor, and walks its figures between stopping points.
class InvestmentCharactersManager : public Component
{
public:
    static constexpr const char* SUPERVISOR_TEMPLATE_NAME = "supervisor_template";

    void SpawnCharacters(const InvestmentItemConfig& investment);
    Widget SpawnCharacter(const InvestmentCharacterItemConfig& character, bool appearAnim);
    // Brings in those whose prerequisites have come to pass.
    void IncreasedLevelOfFloor() { SpawnMissing(true); }
    // Sends away those whose prerequisites no longer do.
    void UpdateWalkers();
    void RemoveWalker(WalkingCharacter& walker);
    void RankUp() const;
    void SpawnSupervisor();
    void RemoveSupervisor() const { supervisor.SetActive(false); }
    void WalkToPoint(WalkingCharacter& walker);
    void SetInfluencerToFront() const;
    // Whether the floor is in or near the window: figures out of it walk on without being moved, which costs a frame
    // most of what a walk does.
    void SetSeen(bool seen);
    bool seen() const { return m_seen; }
    void InvestmentCollected(const InvestmentItemConfig& investment, const BigInteger& points,
                             const std::optional<BigInteger>& perSecValue, float prodTime);

    Widget container;
    std::vector<float> stoppingPoints;
    std::vector<bool> takenStoppingPoints;
    std::vector<Ref<WalkingCharacter>> walkingCharacters;
    // A payout is on show, and holds back the next one.
    bool animating = false;
    Widget supervisor;

private:
    void Bind(Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SpawnMissing(bool appearAnim);
    void Enrol(WalkingCharacter& walker, bool appearAnim);
    std::string IdentifierOf(const InvestmentCharacterItemConfig& character) const;
    WalkingCharacter* FindWalker(const InvestmentCharacterItemConfig& character) const;
    int PointCount() const { return static_cast<int>(stoppingPoints.size()); }
    bool MayStopAt(int point) const;
    void Claim(int point, WalkingCharacter& walker);
    void ShowOncePerSecond(const WalkingCharacter& influencer, const BigInteger& amount);

    const InvestmentItemConfig* m_investmentConfig = nullptr;
    bool m_seen = true;
};
}
