#pragma once

#include "economy/resources/views/ResourceGridItem.h"
#include "ui/dialogs/BaseDialog.h"

namespace landslide
{
// One ascension currency, or one item that was crafted from them.
class AscensionResourceGridItem : public ResourceGridItem
{
public:
    void PopulateResource(const std::string& type);
    void PopulateItem(const std::string& name);
    void Refresh();
    void RefreshAmount() override;
    void RefreshInfo();

    // Empty in the row of a resource.
    std::string itemName;

private:
    void Bind(Binder& binder) override;
    std::string DescribeResource() const;
    std::string DescribeItem() const;

    Label nameLabel;
    Label infoLabel;
};

// What the ascensions have brought, with the ways to collect and to exchange it.
class AscensionResourceDialog : public BaseDialog
{
public:
    static constexpr float UPDATE_INTERVAL = 1;

    void Populate();
    void Refresh();

private:
    void Bind(Binder& binder) override;
    void Start() override;
    void Update() override;

    void PopulateRows();
    void OnCollectClick();
    void OnExchangeButtonPressed();

    Template rowTemplate;
    Widget gridItemLayout;
    Button collectButton;
    Image collectIcon;
    Label collectLabel;
    Image generationIcon;
    std::vector<Ref<AscensionResourceGridItem>> m_rows;
    float m_intervalTimer = UPDATE_INTERVAL;
};
}
