/*
 * Connects the shared leaderboard feature to scores made of an ascension level and a progress
 * level. PreInitialize loads the config that enables the board, so it has to run before Initialize
 * starts following. New levels are then packed and submitted, and an accepted score either runs
 * the waiting callback or starts the usual position refresh.
 */
#include "progression/leaderboards/AscensionLeaderboardManager.h"

#include "liveops/events/ModeConfig.h"
#include "politics/candidate/CandidateManager.h"
#include "progression/ascension/AscensionManager.h"
#include "session/backend/PlayFabManager.h"
#include "session/leaderboards/LeaderboardManager.h"
#include "session/user/UserManager.h"

namespace landslide
{
Task AscensionLeaderboardManager::PreInitialize()
{
    isWaitingForLatestPosition = false;
    leaderboardUpdatedCallback = nullptr;
    config = LoadMainGameConfig<AscensionLeaderboardConfig>("ascension_leaderboard");
    co_await NextFrame();
}

Task AscensionLeaderboardManager::Initialize()
{
    // A second run would register the callbacks again.
    if (WarnIfInitialized())
        co_return;
    StartFollowing();
    initialized = true;
    co_await NextFrame();
}

std::string AscensionLeaderboardManager::GetLeaderboardName() const
{
    // Submit takes an empty name to mean that there is nothing to send.
    if (!config)
        return "";
    return config->leaderboardName +
           (UserManager::instance().IsCheater() ? LeaderboardManager::CHEATER_LEADERBOARDS_SUFFIX : "");
}

bool AscensionLeaderboardManager::UpdateAscensionLeaderboard(int ascensionLevel, int progressLevel,
                                                             Callback<> successCallback)
{
    if (!IsEnabled())
        return false;
    // Stored before sending, so that the answer finds it. New levels reached in play pass no
    // callback and so clear an earlier one.
    leaderboardUpdatedCallback = std::move(successCallback);
    // Submit stands first, so the score is handed on even when the backend is disabled; the result
    // then tells the caller not to wait.
    return Submit(EncryptScore(ascensionLevel, progressLevel)) && PlayFabManager::instance().IsEnabled();
}

void AscensionLeaderboardManager::OnFirstTimeProgressLevel(int newProgressLevel)
{
    UpdateAscensionLeaderboard(AscensionManager::instance().GetAscensionLevel(), newProgressLevel);
}

void AscensionLeaderboardManager::OnScoreAccepted()
{
    // The exchange empties the member before the call, so the callback may itself submit with a
    // new one.
    if (leaderboardUpdatedCallback)
        std::exchange(leaderboardUpdatedCallback, nullptr)();
    else
        LeaderboardFeature::OnScoreAccepted();
}

LeaderboardScore AscensionLeaderboardManager::CreateLeaderboardScore() const
{
    return config ? LeaderboardManager::CreateLeaderboardScore(config->scoreType) : nullptr;
}

LeaderboardScore AscensionLeaderboardManager::EncryptScore(int ascensionLevel, int progressLevel) const
{
    return Packed(CreateLeaderboardScore(), {ascensionLevel, progressLevel});
}

LeaderboardScore AscensionLeaderboardManager::DecryptScore(int encryptedScore) const
{
    return Unpacked(CreateLeaderboardScore(), encryptedScore);
}
}

namespace landslide
{
LeaderboardScore AscensionLeaderboardManager::SavedScore() const
{
    // Packed in the same way as a live submission, so that CatchUp compares like with like. Level
    // 0 gives null and sends nothing.
    const int level = CandidateManager::GetLifetimeMaxCandidateLevel();
    return level > 0 ? EncryptScore(AscensionManager::instance().GetAscensionLevel(), level) : nullptr;
}
}
