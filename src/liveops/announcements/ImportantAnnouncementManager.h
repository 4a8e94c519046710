#pragma once

#include "core/config/ContentRanges.h"

#include "core/lifecycle/FeatureManager.h"
#include "rules/prerequisites/Prerequisites.h"

namespace landslide
{
struct ImportantAnnouncementConfig
{
    std::string name;
    std::string type;
    // Lower numbers come first.
    int priority = 0;
    Prerequisites prereqs;

    bool operator<(const ImportantAnnouncementConfig& other) const { return priority < other.priority; }
};
BOOST_DESCRIBE_STRUCT(ImportantAnnouncementConfig, (), (name, type, priority, prereqs))
// A priority only sorts.
inline auto RangesOf(const ImportantAnnouncementConfig*)
{
    return std::tuple{ContentRanges::AnyNumber(&ImportantAnnouncementConfig::priority)};
}

struct ImportantAnnouncementSystemConfig
{
    Prerequisites prereqs;
    std::vector<ImportantAnnouncementConfig> announcements;
};
BOOST_DESCRIBE_STRUCT(ImportantAnnouncementSystemConfig, (), (prereqs, announcements))
inline auto RangesOf(const ImportantAnnouncementSystemConfig*)
{
    return std::tuple{MostEntries(&ImportantAnnouncementSystemConfig::announcements, 100)};
}

// Picks the announcement that matters most whenever the player comes back.
class ImportantAnnouncementManager : public FeatureManager<ImportantAnnouncementManager>
{
public:
    using Announcement = ImportantAnnouncementConfig;

    Task PreInitialize();
    Task Initialize();

    bool IsActive() const { return initialized && PassesGate(); }
    void Execute();
    // Of two with the same priority, the one listed first.
    static const Announcement* TryGetAnnouncementWithPriority(const std::vector<Announcement>& announcements);
    // Announcements have no dialog: this accepts one without showing it, and so never calls back.
    static bool TryExecuteDialog(const Announcement* announcement, const Callback<const Announcement&>& onSuccess);
    static void UpdateAnnouncementStats(const Announcement& announcement);
    void ResetContent();

private:
    void ClearRunState() override { ResetContent(); }
    bool PassesGate() const;

    std::shared_ptr<ImportantAnnouncementSystemConfig> m_systemConfig;
};
}
