/*
 * Fills a floor with the figures whose prerequisites pass, walks them at random between stopping
 * points and has influencers show payouts. SpawnCharacters sets the config; after that, upgrade
 * and endorsement events add figures through SpawnMissing or take them away through UpdateWalkers.
 * Update sends off the figures that stand still. takenStoppingPoints runs parallel to
 * stoppingPoints and marks claimed points, so spawning, walking and removal must keep it in step.
 */
#include "economy/investments/views/InvestmentCharactersManager.h"

#include "bignum/BigIntegerUtil.h"
#include "core/assets/ArchetypeManager.h"
#include "core/diagnostics/QualitySettingsHelper.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/investments/views/WalkingCharacter.h"
#include "engine/scene/Binder.h"
#include "engine/time/Random.h"
#include "politics/endorsements/EndorsementManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "ui/UIUtil.h"

namespace landslide
{
void InvestmentCharactersManager::Bind(Binder& binder)
{
    BIND_PARTS(binder, container);
    BIND_VALUES(binder, stoppingPoints);
    // Sized only after the points are bound, since both lists are read with the same index. New
    // entries start as false, which means free.
    takenStoppingPoints.resize(stoppingPoints.size());
}

void InvestmentCharactersManager::OnEnable()
{
    EndorsementManager::instance().skillUpdatedCallbacks.Add(this, [this](const auto&) { IncreasedLevelOfFloor(); });
    EndorsementManager::instance().pointsReclaimedCallbacks.Add(this, &InvestmentCharactersManager::UpdateWalkers);
    UpgradeManager::instance().upgradePurchasedCallbacks.Add(this, [this](const auto&) { IncreasedLevelOfFloor(); });
    InvestmentManager::OnInvestmentCollected.Add(this, &InvestmentCharactersManager::InvestmentCollected);
    // An influencer may have been hired while the floor was out of sight.
    IncreasedLevelOfFloor();
}

void InvestmentCharactersManager::OnDisable()
{
    if (auto* endorsements = EndorsementManager::existing())
    {
        endorsements->skillUpdatedCallbacks.RemoveAll(this);
        endorsements->pointsReclaimedCallbacks.RemoveAll(this);
    }
    if (auto* upgrades = UpgradeManager::existing())
        upgrades->upgradePurchasedCallbacks.RemoveAll(this);
    InvestmentManager::OnInvestmentCollected.RemoveAll(this);
}

void InvestmentCharactersManager::Update()
{
    // A figure that is refused a point stays where it is and is tried again on the next frame.
    for (const Ref<WalkingCharacter>& walker : walkingCharacters)
        if (!walker->walking)
            WalkToPoint(*walker);
}

void InvestmentCharactersManager::SpawnCharacters(const InvestmentItemConfig& investment)
{
    m_investmentConfig = &investment;
    SpawnMissing(false);
}

void InvestmentCharactersManager::SpawnMissing(bool appearAnim)
{
    if (!m_investmentConfig)
        return;
    // Figures already enrolled are skipped, so this can run after each upgrade without doubling
    // them.
    for (const InvestmentCharacterItemConfig& character : m_investmentConfig->investment_characters)
        if (!FindWalker(character) && PrerequisiteHelper::CheckPrerequisites(character.prereqs))
            SpawnCharacter(character, appearAnim);
}

Widget InvestmentCharactersManager::SpawnCharacter(const InvestmentCharacterItemConfig& character, bool appearAnim)
{
    const Template source = ArchetypeManager::instance().GetArchetype(character.template_name, true);
    if (!source)
        Log::Warning("Missing character template {}.", character.template_name);
    const Widget figure = source ? UIUtil::AddChildAndDontMove(container, source) : Widget();
    if (auto* walker = figure.GetComponent<WalkingCharacter>())
    {
        walker->identifier = IdentifierOf(character);
        Enrol(*walker, appearAnim);
    }
    SetInfluencerToFront();
    return figure;
}

void InvestmentCharactersManager::Enrol(WalkingCharacter& walker, bool appearAnim)
{
    constexpr float STANDING_HEIGHT = 61;
    walker.finishedAppearAnim = !appearAnim;
    walker.seen = m_seen;
    appearAnim ? walker.DoAppearAnimation() : walker.SetAnimation("idle", true);
    walkingCharacters.emplace_back(&walker);
    if (stoppingPoints.empty())
        return;
    // The upper bound must be exclusive, as the result is used as an index. The loop ends even on
    // a full floor, because MayStopAt then accepts any point; with three points and only the
    // middle one free, it draws until it gets 1.
    int point = Random::Range(0, PointCount());
    while (!MayStopAt(point))
        point = Random::Range(0, PointCount());
    Claim(point, walker);
    walker.view().SetPosition({stoppingPoints[point], STANDING_HEIGHT});
}

std::string InvestmentCharactersManager::IdentifierOf(const InvestmentCharacterItemConfig& character) const
{
    return fmt::format("{}_{}", m_investmentConfig ? m_investmentConfig->name : "", character.template_name);
}

WalkingCharacter* InvestmentCharactersManager::FindWalker(const InvestmentCharacterItemConfig& character) const
{
    const auto found = std::ranges::find(walkingCharacters, IdentifierOf(character),
                                         [](const auto& walker) { return walker->identifier; });
    return found == walkingCharacters.end() ? nullptr : found->get();
}

void InvestmentCharactersManager::UpdateWalkers()
{
    if (!m_investmentConfig)
        return;
    // Goes through the config's list and not walkingCharacters, because RemoveWalker erases from
    // the latter. A supervisor that the config does not list is therefore not sent away here.
    for (const InvestmentCharacterItemConfig& character : m_investmentConfig->investment_characters)
        if (WalkingCharacter* walker = FindWalker(character);
            walker && !PrerequisiteHelper::CheckPrerequisites(character.prereqs))
            RemoveWalker(*walker);
}

void InvestmentCharactersManager::RemoveWalker(WalkingCharacter& walker)
{
    // A figure on a floor without stopping points never claimed one, and the list then has no
    // entry to free.
    if (walker.currentPosition < PointCount())
        takenStoppingPoints[walker.currentPosition] = false;
    std::erase(walkingCharacters, Ref<WalkingCharacter>(&walker));
    walker.view().Destroy();
}

void InvestmentCharactersManager::SetSeen(bool seen)
{
    // Figures are placed only on the change from unseen to seen, to catch up with the walk they
    // made unmoved.
    if (std::exchange(m_seen, seen) != seen)
        for (const Ref<WalkingCharacter>& walker : walkingCharacters)
        {
            walker->seen = seen;
            if (seen)
                walker->Place();
        }
}

void InvestmentCharactersManager::RankUp() const
{
    // Figures still appearing, or already in a rank-up, are left to finish the animation they are
    // in.
    for (const Ref<WalkingCharacter>& walker : walkingCharacters)
        if (walker->finishedAppearAnim && !walker->rankingUp)
            walker->StartTask(walker->DoRankupAnimation());
}

void InvestmentCharactersManager::SpawnSupervisor()
{
    // Spawned once and then kept, since RemoveSupervisor only hides it. A failed spawn leaves it
    // empty, and the next call tries again.
    if (!supervisor)
        supervisor = SpawnCharacter({SUPERVISOR_TEMPLATE_NAME, {}}, false);
    supervisor.SetActive(true);
}

void InvestmentCharactersManager::WalkToPoint(WalkingCharacter& walker)
{
    if (QualitySettingsHelper::IsLowEndDevice())
        return walker.Disable();
    if (PointCount() < 2)
        return;
    // The step runs from 1 to one less than the number of points, so the figure never draws the
    // point it is on. With four points, a step of 2 from point 3 gives 5 % 4 = 1.
    const int point = (walker.currentPosition + Random::Range(1, PointCount())) % PointCount();
    if (!MayStopAt(point))
        return;
    takenStoppingPoints[walker.currentPosition] = false;
    // The target is claimed as the walk begins, so that no other figure sets out for it while a
    // free point is left.
    Claim(point, walker);
    walker.StartTask(walker.MoveWalker(stoppingPoints[point]));
}

// Figures share a point only on a floor that has none free.
bool InvestmentCharactersManager::MayStopAt(int point) const
{
    return !takenStoppingPoints[point] || std::ranges::count(takenStoppingPoints, false) == 0;
}

void InvestmentCharactersManager::Claim(int point, WalkingCharacter& walker)
{
    walker.currentPosition = point;
    takenStoppingPoints[point] = true;
}

void InvestmentCharactersManager::SetInfluencerToFront() const
{
    for (const Ref<WalkingCharacter>& walker : walkingCharacters)
        if (walker->isInfluencer)
            walker->object().SetAsLastSibling();
}

// Floors are told apart by the address of their config, so the caller must pass the very object
// that SpawnCharacters was given; a copy would be ignored.
void InvestmentCharactersManager::InvestmentCollected(const InvestmentItemConfig& investment, const BigInteger& points,
                                                      const std::optional<BigInteger>& perSecValue, float prodTime)
{
    // The figures fly only where somebody can see them.
    if (&investment != m_investmentConfig || !view().IsInView())
        return;
    // A floor that pays more often than once a second shows its pace once a second; a slower one shows each payout,
    // which is the figure its row leads with, though the row may add its pace per second. A speed-up shortens the
    // seconds between payouts.
    const bool fast = InvestmentManager::instance().PaysMoreThanOnceASecond(investment.name, prodTime);
    for (const Ref<WalkingCharacter>& walker : walkingCharacters)
    {
        if (!walker->isInfluencer)
            continue;
        if (fast)
            ShowOncePerSecond(*walker, perSecValue ? *perSecValue : points);
        else
            walker->DoParticlesAnimation(BigIntegerUtil::Abbreviate(points));
    }
}

void InvestmentCharactersManager::ShowOncePerSecond(const WalkingCharacter& influencer, const BigInteger& amount)
{
    // One flag serves the whole floor, and payouts that come while it is up are dropped, not
    // queued. With a payout every 0.25 seconds, the first is shown and those at 0.25, 0.5 and 0.75
    // are not.
    if (std::exchange(animating, true))
        return;
    influencer.DoParticlesAnimation(BigIntegerUtil::Abbreviate(amount));
    Invoke(1, [this] { animating = false; });
}
}
