#pragma once

#include "ui/dialogs/BaseDialog.h"

namespace landslide
{
class GameHelpDialog : public BaseDialog
{
public:
    // No page means the first. During the first-time experience the player cannot turn the page.
    void Populate(std::string_view page = "", bool isFTUE = false);
    void Refresh();
    void OnPrevPage();
    void OnNextPage();

    Image helpImage;
    Label hintLabel;
    Label descLabel;
    ScrollView scroll;
    Widget pagePanel;
    Label pageLabel;

private:
    void Bind(Binder& binder) override;

    std::string m_page;
    bool m_isFTUE = false;
};
}
