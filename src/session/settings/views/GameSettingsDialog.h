/*
 * Declares the settings dialog, with one toggle and one handler for each switch, and two labels
 * for information.
 */
#pragma once

#include "ui/dialogs/BaseDialog.h"

namespace landslide
{
// No toggle saves: the change goes out with the next save.
class GameSettingsDialog : public BaseDialog
{
public:
    void OnMuteBGMToggle();
    void OnMuteSFXToggle();
    void OnScientificNotationToggle();
    void OnDisableSwipeToggle();

    Toggle bgmBtn;
    Toggle sfxBtn;
    Toggle scientificNotationBtn;
    Toggle disableSwipeBtn;

private:
    void Bind(Binder& binder) override;
    void Start() override;

    // Reads all four settings again, so it can be called after any change.
    void RefreshRows();
    void ShowTimeTravel();
    void ShowPlayerId();

    Label m_timeTravelInfo;
    Label m_playFabInfo;
};
}
