/*
 * Declares the news dialog, its rows and its notification dot.
 */
#pragma once

#include "ui/dialogs/BaseDialog.h"
#include "ui/dots/UINotificationDot.h"

namespace landslide
{
class GameNewsDialog : public BaseDialog
{
public:
    void Populate();
    void OnForumsClick() const;

    Template newsGridItemPrefab;
    Widget newsGridLayout;
    Button forumsButton;

private:
    void Bind(Binder& binder) override;
};

class GameNewsGridItem : public Component
{
public:
    /* Takes the article's name as it stands in the config, not a text to show; the keys of title,
       description and picture are built from it. */
    void Populate(const std::string& article);

    Label articleTitle;
    Label articleDesc;
    Image articleIcon;

private:
    void Bind(Binder& binder) override;
};

class GameNewsButtonNotificationDot : public UINotificationDot
{
public:
    bool ShouldShowRedDot() override;
};
}
