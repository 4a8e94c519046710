/*
 * Declares the dialog's surface: bound widgets, the type string it shows and the references to its
 * rows. Populating by type and refreshing are separate entry points, so a redraw needs no type
 * passed again.
 */
#pragma once

#include "progression/trophies/TrophiesConfig.h"
#include "ui/dialogs/BaseDialog.h"

namespace landslide
{
// A forward declaration is enough, since the dialog holds its rows only through Ref.
class TrophiesGridItem;

// Lists the trophies, the secret upgrades or the achievements of a live event.
class TrophiesDialog : public BaseDialog
{
public:
    void Populate(std::string_view type);
    void Refresh();
    void OnCurrentEventClicked();

    Label trophyCount;
    Widget premiumCurrencyContainer;
    Label premiumCurrencyAmount;
    Template trophiesGridItemTemplate;
    Widget trophiesGridItemLayout;
    Image currentEventIcon;
    Widget tabFrame;
    Image trophyIcon;

    std::string trophyType;
    std::vector<Ref<TrophiesGridItem>> trophyGridItems;

private:
    void Bind(Binder& binder) override;
    void Start() override;

    void PopulateHeading();
    void PopulateTrophyGridItems();
    void RefreshHeaderPanel();
    void RefreshTrophyGridItems();
    void SortTrophies();
};
}
