/*
 * Declares a refreshing dialog and the grid item type that goes with it. The dialog holds the item
 * template and the layout, next to the parts of the collect button, and every report of a
 * collection leads straight back to Refresh.
 */
#pragma once

#include "economy/resources/views/ResourceGridItem.h"
#include "ui/dialogs/RefreshingDialog.h"

namespace landslide
{
// The event's currencies, and the button that collects what has piled up.
class UserEventResourceDialog : public RefreshingDialog
{
public:
    void Populate();
    void Refresh() override;
    void OnCollectClick() const;
    void OnExchangeButtonPressed();
    // The arguments are not needed: whatever was collected, the whole dialog is drawn again.
    void OnResourceCollected(const std::string& /*resourceType*/, int /*amount*/) { Refresh(); }

    Template eventResourceGridItemPrefab;
    Layout eventResourceGridItemLayout;
    Button collectButton;
    Image collectIcon;
    Label collectLabel;
    Image generationIcon;

private:
    void Bind(Binder& binder) override;
    void Start() override;
};

class UserEventResourceGridItem : public ResourceGridItem
{
public:
    void Populate(const std::string& type) override;
    void Refresh();
    void RefreshInfo() const;

    Label infoLabel;
    Label title;

private:
    void Bind(Binder& binder) override;
};
}
