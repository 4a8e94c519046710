/*
 * Declares the content list of a box, with hooks for variants, and the two item cells that go with
 * it. The cells differ in how they show progress: the box screen swaps a finished count for a
 * checkmark, and the list keeps the number.
 */
#pragma once

#include "shop/boxes/views/GachaBoxItemIconAndLabel.h"
#include "ui/dialogs/BaseDialog.h"

namespace landslide
{
// Opens the list of a box's content: the equipment list in a world that has equipment.
void ShowGachaBoxContent(const std::string& gachaBoxName, const std::string& itemToHighlight = "");

// A cell of the box's screen.
class GachaBoxGridItem : public GachaBoxItemIconAndLabel
{
public:
    void Populate(std::string_view gachaBoxName, const GachaBoxItemConfig& boxItemConfig) override;
    // Safe to repeat: it only recomputes the count and checkmark, which the box screen does on
    // each of its refreshes.
    void Refresh() { RefreshPullCount(true); }
    void OnClick() const;

private:
    void Bind(Binder& binder) override;
};

// A row of the content list.
class GachaBoxInfoGridItem : public GachaBoxItemIconAndLabel
{
public:
    void Populate(std::string_view gachaBoxName, const GachaBoxItemConfig& boxItemConfig) override;

    Label nameLabel;
    Label infoLabel;
    Label bonusLabel;

private:
    void Bind(Binder& binder) override;
    void ShowBonus(const std::string& itemName) const;
};

// A base for other content lists as well. A subclass can change the title, put a header above the
// rows or delay the scroll through the private virtuals, while Populate keeps the order of the
// steps.
class GachaBoxInfoDialog : public BaseDialog
{
public:
    void Populate(std::string_view gachaBoxName, std::string_view itemToHighlight = "");

    Template gridItemTemplate;
    Widget gridItemLayout;
    ScrollView gridItemScrollRect;

protected:
    void Bind(Binder& binder) override;

private:
    virtual void AddHeader() {}
    virtual std::string TitleOf(std::string_view gachaBoxName) const;
    virtual float ScrollDelay() const { return 0; }
    void Start() override;
    void AddRow(std::string_view gachaBoxName, const GachaBoxItemConfig& item, std::string_view itemToHighlight);
    Task ScrollToHighlight();

    // Set by AddRow when a row's name matches; while it is empty, Start begins no scroll.
    Widget m_gridItemToHighlight;
};
}
