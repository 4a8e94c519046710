/*
 * Runs a lesson through Begin, Refresh and CleanUp, which subclasses fill in, and gives them
 * helpers for speech and a first reward. Initialize waits until the game is ready before Begin;
 * after that Update calls Refresh on frames where the game is still ready. CleanUp runs on
 * destruction, but only for a lesson that has begun.
 */
#include "tutorials/ScriptedTutorial.h"

#include "core/localization/LocalizationManager.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "rules/rewards/RewardHelper.h"
#include "session/analytics/AnalyticsEvent.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/user/UserManager.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialsConfig.h"
#include "tutorials/narrator/AnnouncementDialog.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
Task ScriptedTutorial::Initialize()
{
    if (initialized)
        co_return Log::Warning("{} is already initialized.", GetTypeName());
    co_await Until(GameManager::IsReady);
    Begin();
    // Set after Begin, so that Refresh never runs on steps that are not set up yet.
    initialized = true;
}

void ScriptedTutorial::Update()
{
    if (initialized && GameManager::IsReady())
        Refresh();
}

void ScriptedTutorial::OnDestroy()
{
    // A lesson destroyed while still waiting for the game has nothing to undo.
    if (initialized && TutorialManager::existing())
        CleanUp();
}

bool ScriptedTutorial::ArePrereqsMet() const
{
    return PrerequisiteHelper::CheckPrerequisites(config->prereqs);
}

bool ScriptedTutorial::HasNarratorStates() const
{
    if (config->uncleSamStates.empty())
        Log::Warning("Narrator options are not set.");
    return !config->uncleSamStates.empty();
}

AnnouncementDialog* ScriptedTutorial::SpeakSteps(std::string_view prefix, bool loop, Callback<> onClose) const
{
    if (!HasNarratorStates())
        return nullptr;
    const std::vector<NarratorState>& poses = config->uncleSamStates;
    AnnouncementDialog* speech = Say(poses.front(), fmt::format("{}1", prefix), std::move(onClose));
    for (int bubble = 2; speech && bubble <= config->uncleSamSteps; ++bubble)
        speech->Queue(poses[std::min<std::size_t>(bubble, poses.size()) - 1],
                      Localize(fmt::format("{}{}", prefix, bubble)), "", loop, false);
    return speech;
}

AnnouncementDialog* ScriptedTutorial::Say(NarratorState pose, std::string_view key, Callback<> onClose,
                                          const Replacements& replacements)
{
    return DialogManager::Open<AnnouncementDialog>(pose, Localize(key, replacements), false, true, std::move(onClose));
}

// The event is made first, because it records the balances from before the gift.
void ScriptedTutorial::GrantFirstReward(std::string_view receivedFlag, GameMode flagMode) const
{
    // Only the first reward is given, so the record must list at least one.
    const RewardConfig& reward = config->rewards.front();
    EconomyAnalyticsEvent event("FTUE", RewardHelper::SummarizeReward(reward), "FTUE");
    RewardHelper::ApplyReward(reward, 1, 1);
    UserManager::instance().SetFlag(receivedFlag, true, flagMode);
    AnalyticsHelper::TrackEvent(event);
}
}
