#pragma once

#include "progression/leaderboards/LeaderboardFeature.h"
#include "session/leaderboards/views/LeaderboardPlayerInfoPanel.h"
#include "ui/dialogs/RefreshingDialog.h"

namespace landslide
{
// A dialog with a list of one board's rows.
class LeaderboardDialog : public RefreshingDialog
{
public:
    void Refresh() override {}

    std::string leaderboardName;

protected:
    void Bind(Binder& binder) override;
    virtual LeaderboardFeature& board() const = 0;

    // Null until the board has been read.
    const LeaderboardModel* model() const;
    // Until the results come there are no rows, and only the close button works.
    void BeginWait();
    void EndWait();
    void ShowEntries(const LeaderboardEntries& entries);
    void TrackImpression(std::string_view trackingOrigin) const;

    Template m_gridItemTemplate;
    Widget m_gridItemLayout;
};

// The player's own standing, with the entries around it.
class LeaderboardProfileDialog : public LeaderboardDialog
{
public:
    void Populate(std::string_view trackingOrigin);
    virtual void OnGlobalLeaderboardClick() = 0;

protected:
    void Bind(Binder& binder) override;
    virtual void PopulateScore(const PlayerLeaderboardEntry& entry) = 0;
    virtual void Introduce() {}

private:
    void Awake() override;
    void RefreshAroundPlayerLeaderboard();
    void WaitForAroundPlayerLeaderboardResults();
    void OnGetAroundPlayerLeaderboardSuccess(const std::string& inLeaderboardName);
    void PopulateProfilePanel();
    void PopulateScrollPanel() { ShowEntries(model()->aroundPlayerEntries); }

    Widget m_profilePanel;
    Ref<LeaderboardPlayerInfoPanel> m_playerInfoPanel;
};

// The top of a board.
class LeaderboardGlobalDialog : public LeaderboardDialog
{
public:
    void Populate(std::string_view trackingOrigin);
    void Refresh() override { RefreshButtonPanel(); }
    void OnRefreshClick() { RefreshGlobalLeaderboard(); }

    int maxResults = 0;

protected:
    void Bind(Binder& binder) override;
    virtual std::string GetHeaderText() const = 0;

private:
    void Awake() override;
    void RefreshGlobalLeaderboard();
    void RefreshButtonPanel();
    void OnGetGlobalLeaderboardSuccess(const std::string& inLeaderboardName);
    void PopulateScrollPanel();

    Label m_headerLabel;
    Button m_refreshButton;
};
}
