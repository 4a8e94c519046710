/*
 * Loads the announcement configuration and, if its prerequisites hold, subscribes Execute to the
 * end of offline processing. Execute checks those prerequisites again, takes the eligible
 * announcement with the lowest priority number and hands it to TryExecuteDialog. ResetContent
 * drops the subscription and clears the flag, so that Initialize can run afresh.
 */
#include "liveops/announcements/ImportantAnnouncementManager.h"

#include "core/config/ConfigManager.h"
#include "economy/idle/IdleManager.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/user/UserManager.h"

namespace landslide
{
Task ImportantAnnouncementManager::PreInitialize()
{
    co_await NextFrame();
}

Task ImportantAnnouncementManager::Initialize()
{
    // A repeated call stops here, so Execute is not subscribed twice.
    if (initialized)
        co_return;
    m_systemConfig = ConfigManager::GetConfig<ImportantAnnouncementSystemConfig>("config", "importantannouncement");
    if (!m_systemConfig)
        Log::Warning("<color=red>Unable to initialize important announcement system. Null system configuration "
                     "file</color>");
    else if (PassesGate())
        IdleManager::Events::OnProcessOfflineExecuted.Add(this, &ImportantAnnouncementManager::Execute);
    // Set even when the configuration is null or the gate is closed, so neither is tried again
    // until ResetContent.
    initialized = true;
    co_await NextFrame();
}

void ImportantAnnouncementManager::ResetContent()
{
    IdleManager::Events::OnProcessOfflineExecuted.RemoveAll(this);
    initialized = false;
}

bool ImportantAnnouncementManager::PassesGate() const
{
    return m_systemConfig && PrerequisiteHelper::CheckPrerequisites(m_systemConfig->prereqs);
}

void ImportantAnnouncementManager::Execute()
{
    // IsActive comes first because its gate check is false for a null configuration, which keeps
    // the dereference behind it valid.
    const Announcement* chosen = IsActive() ? TryGetAnnouncementWithPriority(m_systemConfig->announcements) : nullptr;
    if (chosen && !TryExecuteDialog(chosen, &UpdateAnnouncementStats))
        Log::Warning("Fail trying to execute important announcement dialog");
}

const ImportantAnnouncementConfig*
ImportantAnnouncementManager::TryGetAnnouncementWithPriority(const std::vector<Announcement>& announcements)
{
    // Points into the caller's list, so the result lasts only as long as that list stays
    // unchanged; null when no entry is eligible.
    const Announcement* first = nullptr;
    // Only a strictly lower number replaces the choice: eligible priorities 3, 1, 1 give the
    // second entry.
    for (const Announcement& announcement : announcements)
        if (PrerequisiteHelper::CheckPrerequisites(announcement.prereqs) && (!first || announcement < *first))
            first = &announcement;
    return first;
}

bool ImportantAnnouncementManager::TryExecuteDialog(const Announcement* announcement,
                                                    const Callback<const Announcement&>& /*onSuccess*/)
{
    if (!announcement)
        Log::Warning("Unable to escute dialog for important announcement. Null announcement parameter");
    return announcement != nullptr;
}

void ImportantAnnouncementManager::UpdateAnnouncementStats(const Announcement& announcement)
{
    if (!UserManager::instance().TrySetImportantAnnouncement(announcement.name))
        Log::Warning("Fail trying to set important announcement stats");
}
}
