/*
 * Handles taps on the candidate and the course of an election. A tap either pays points or, with
 * the goal reached and no hold, wins the election. A win starts a task that celebrates, waits, may
 * offer an ad and then readies the next election; the getting-ready callback repaints the screen,
 * grants owed pulls and starts that election. The level still reads as the old one during the
 * celebration, which is why code here adds 1 to name the seat just won.
 */
#include "politics/candidate/views/CandidateDialog.h"

#include "bignum/BigIntegerUtil.h"
#include "core/assets/SpriteManager.h"
#include "core/audio/AudioManager.h"
#include "core/text/StringUtil.h"
#include "economy/effects/EffectManager.h"
#include "economy/resources/ResourceManager.h"
#include "economy/stats/GameplayStatManager.h"
#include "engine/time/Time.h"
#include "liveops/ads/AdManager.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/candidate/CandidatesConfig.h"
#include "politics/candidate/views/CandidateFigure.h"
#include "politics/candidate/views/CandidateProgressPanel.h"
#include "politics/politicians/PoliticianManager.h"
#include "session/user/UserManager.h"
#include "tutorials/narrator/NarratorPanel.h"
#include "ui/shell/UIManager.h"
#include "ui/widgets/AnimatorParameterNames.h"
#include "ui/widgets/UIFlyUp.h"

namespace landslide
{
namespace
{
// Quick taps would otherwise write their texts over each other.
Vector2 TapScatter()
{
    // Taps 0.1 seconds apart differ by 2.4 radians, which puts their texts at well separated
    // points of an ellipse that reaches 110 sideways and 50 up and down.
    const auto phase = static_cast<float>(Time::GameTime()) * 24;
    return {110 * std::sin(phase), 50 * std::cos(phase)};
}

constexpr float RANKUP_OVERLAY_TIME = 1.2f;
constexpr float POINTS_FLYUP_DELAY = 0.2f;
constexpr float RESOURCE_FLYUP_DELAY = 0.4f;
}

void CandidateDialog::OnCandidatePress()
{
    CandidateManager& candidate = CandidateManager::instance();
    if (!candidate.TapCandidate())
        return;
    if (m_candidateSkeleton)
        m_candidateSkeleton->ReactToTap();
    if (candidate.IsGoalReached() && !holdElection)
        SimulateElectClick();
    else
    {
        SimulateCollectClick();
        AudioManager::instance().Play("money_fly");
    }
    if (!UIManager::IsMobile())
        AudioManager::instance().PlayTapMusic();
}

void CandidateDialog::SimulateCollectClick()
{
    // Read once, so the points paid and the number shown are the same.
    const BigInteger delta = GameplayStatManager::instance().GetClickBonus();
    ResourceManager::instance().ModifyResource(ResourceType::POINTS, delta);
    UserManager::instance().ModifySavedStat(StatConstants::STAT_CLICKS, 1);
    FlyUpPoints(delta, {}, TapScatter());
    candidateProgressBarAnimator.SetTrigger(AnimatorParameterNames::CLICK);
}

void CandidateDialog::SimulateElectClick()
{
    if (!CandidateManager::instance().DoElectCandidate())
        return;
    // Taken now, while the level is still the old one; the bonus is settled later, when the goal
    // may have moved on.
    m_electionAdsBoostDelta = CandidateManager::GetElectionGoal();
    FlyUpPoints(m_electionAdsBoostDelta);
    if (IsOnShow())
        AudioManager::instance().Play("elected");
}

// The effect only wins back seats that were held before.
bool CandidateDialog::ShouldAutoElect() const
{
    const CandidateManager& candidate = CandidateManager::instance();
    if (!candidate.CanElect() || holdElection)
        return false;
    // With a lifetime best of 10, the effect wins on levels up to 9 and stops at 10. The autoElect
    // flag has no such limit.
    return autoElect || (EffectManager::instance().HasEffectByType("CandidateAutoElectEffect") &&
                         candidate.GetLifetimeMaxCandidateLevel() > candidate.GetCandidateLevel());
}

void CandidateDialog::StartCandidateElectedSequence()
{
    AddMilestoneItems(CandidateManager::instance().GetNextMilestoneItems(), true);
    StartTask(AnimateCandidateElected());
}

// The goal is paid after this has started, so the level must not rise in the same frame.
Task CandidateDialog::AnimateCandidateElected()
{
    Celebrate();
    // Even without the overlay one frame has to pass before ReadyNextElection, or the level could
    // rise too early.
    if (!characterRankupContainer)
        co_await NextFrame();
    else
    {
        characterRankupContainer.SetActive(true);
        characterRankupContainer.FindFirst<Animator>(Search::IncludeInactive).Play("rankup");
        co_await Seconds(RANKUP_OVERLAY_TIME);
        if (candidateProgressPanel)
            co_await candidateProgressPanel->AnimateLevelUp();
        characterRankupContainer.SetActive(false);
    }
    // A retirement or a change of mode may have overtaken the celebration.
    CandidateManager& candidate = CandidateManager::instance();
    // Time has passed in the waits above, so the state is read anew. Leaving here also skips the
    // offer and ReadyNextElection.
    if (candidate.candidateState != CandidateState::Elected)
        co_return;
    const AdManager& ads = AdManager::instance();
    // At level 4 the seat won is 5. With a lifetime best of 4 the ad may be offered, with one of 7
    // it is not.
    if (const int won = candidate.GetCandidateLevel() + 1;
        ads.CanDisplayElectionAd(won) && won > candidate.GetLifetimeMaxCandidateLevel())
        StartTask(PresentElectionAd(ads.Settings().electionAdDivisor, ads.Settings().electionGoldDivisor));
    // The offer above is started but not awaited, so the next election does not wait for the
    // player's answer.
    candidate.ReadyNextElection();
    StartTask(AddMilestoneItemsAfterDialogs(false));
}

// The candidate saves the cheer when a change of scenery is coming.
void CandidateDialog::Celebrate()
{
    const CandidateManager& candidate = CandidateManager::instance();
    const CandidateMilestoneConfig* now = candidate.GetCurrentMilestone(candidate.GetCandidateLevel());
    if (!m_candidateSkeleton || !now)
        return;
    // The second lookup needs no null test: a milestone in force at one level means that there is
    // one at the next. Equal backgrounds mean no change of scenery, so the cheer plays now.
    if (m_displayedBackgroundName.empty() ||
        now->background == candidate.GetCurrentMilestone(candidate.GetCandidateLevel() + 1)->background)
        QueueAnimation("rankup");
    if (IsOnShow() && rankupNarrator)
        rankupNarrator->ShowNarrator(NarratorState::thumbup);
}

void CandidateDialog::StartCandidateGettingReadySequence()
{
    PopulateCandidate();
    PopulateCandidateBackground();
    PopulateSpells();
    CheckMilestoneForReward();
    // Comes last, so the screen is repainted and the owed pulls are handed over before the next
    // election starts.
    CandidateManager::instance().StartNextElection();
}

// Every level is looked at again, since those won before the politicians were unlocked are still owed.
void CandidateDialog::CheckMilestoneForReward()
{
    const CandidateManager& candidate = CandidateManager::instance();
    // At level 3, with milestones at 0 and 2, levels 0 and 1 pass the first milestone's rewards
    // and level 2 the second's. The same levels come round on each call, so
    // GrantPoliticianBoxReward has to tell what was granted before.
    for (int level = 0; level < candidate.GetCandidateLevel(); ++level)
        if (const CandidateMilestoneConfig* milestone = candidate.GetCurrentMilestone(level))
            for (const RewardConfig& reward : milestone->rewards)
                if (reward.type == RewardType::PoliticianGachaBoxPull)
                    PoliticianManager::instance().GrantPoliticianBoxReward(reward, level);
}

// Only where somebody can see them.
void CandidateDialog::FlyUpPoints(const BigInteger& points, const Sprite& icon, Vector2 offset) const
{
    if (textFlyUpHolder && view().IsInView())
        UIFlyUp::CreateAndAttachBonus("+$" + BigIntegerUtil::Abbreviate(points), textFlyUpHolder, Color(),
                                      POINTS_FLYUP_DELAY, offset, icon);
}

void CandidateDialog::OnStaffersClick(const BigInteger& delta) const
{
    if (delta > 0)
        FlyUpPoints(delta, SpriteManager::instance().GetSprite("employees"), STAFFER_FLYUP_OFFSET);
}

void CandidateDialog::OnResourceCollected(const std::string& type, int amount) const
{
    // Losses and zero show nothing; 1500 reads as +1,500.
    if (amount >= 1 && textFlyUpHolder)
        UIFlyUp::CreateAndAttachBonus("+" + StringUtil::AddCommasAtThousands(amount), textFlyUpHolder, Color(),
                                      RESOURCE_FLYUP_DELAY, RESOURCE_COLLECTED_FLYUP_OFFSET,
                                      SpriteManager::instance().GetResourceIcon(type));
}
}
