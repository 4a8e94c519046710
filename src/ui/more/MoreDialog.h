/*
 * Declares a page made of cards, each redrawn from the managers by its own Refresh method, with On
 * methods answering the buttons. Bind connects the widget members, so they must not be used before
 * it has run. Apart from the widgets, the page keeps only the save flag and the time of its last
 * refresh.
 */
#pragma once

#include "ui/dialogs/BaseDialog.h"

namespace landslide
{
// The last page: retirement, ascension, saving, and the ways to everything else.
class MoreDialog : public BaseDialog
{
public:
    static constexpr double UPDATE_INTERVAL = 1;
    static constexpr float SAVE_COOLDOWN = 10;

    // A save that this page asked for has not been written yet.
    bool saving = false;

private:
    void Bind(Binder& binder) override;
    void Awake() override;
    void LateUpdate() override;

    void RefreshCloudSave();
    void RefreshGameTime();
    void RefreshRetirement();
    void RefreshAscension();
    void RefreshAchievementsButton();

    void OnRetireInfo();
    void OnAscensionInfo();
    void OnRetireButtonClick();
    void OnAscendButtonClick();
    void OnCloudSaveButtonClick();
    // Changes the flag alone; the save button and its caption follow at the next timed refresh.
    void OnUserSaved() { saving = false; }
    void OnBrimwellButtonClick();
    void OnGameCenterButtonClick();
    void OnGameCenterAchievementsClick();
    void OnResetButtonClick();
    void SignOutOfGameCenter();
    void ResetGame();

    Label m_prestigeCount;
    Label m_prestigeBonus;
    Label m_prestigePerBonus;
    Label m_retireBonus;
    Button m_retireButton;
    Widget m_ascensionContainer;
    Label m_ascendInfo;
    Button m_ascendButton;
    Button m_trophiesButton;
    Button m_eventAchievementsButton;
    Button m_cloudSaveButton;
    Label m_cloudSaveText;
    Button m_brimwellButton;
    Button m_gameStatsButton;
    Label m_gameTimeText;
    Button m_resetGameButton;
    Button m_iosGameCenterButton;
    Button m_googleGameCenterButton;
    Label m_googleGameCenterText;
    Button m_gameCenterAchievementsButton;
    // Starts one interval in the past, so that even at time 0 the first refresh is due: 0 - (-1) =
    // 1.
    double m_lastUpdateTime = -UPDATE_INTERVAL;
};
}
