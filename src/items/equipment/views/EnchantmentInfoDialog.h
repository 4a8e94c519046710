#pragma once

#include "shop/boxes/views/GachaBoxInfoDialog.h"
#include "ui/widgets/FeatureButtons.h"

namespace landslide
{
// The event's equipment, under a few words on how it works.
class EnchantmentInfoDialog : public GachaBoxInfoDialog
{
public:
    // Opens it for the first box.
    static void Open(std::string_view itemToHighlight = "");

    Template helpPanelTemplate;

private:
    void Bind(Binder& binder) override;
    void AddHeader() override;
    std::string TitleOf(std::string_view gachaBoxName) const override;
    float ScrollDelay() const override { return 0.33f; }
};

class EnchantmentHelpPanel : public Component
{
public:
    Label Title;
    std::vector<Label> Subtitles;
    std::vector<Label> HelpText;

private:
    void Bind(Binder& binder) override;
    void OnEnable() override;
};

// One piece of equipment: its level, its bonus, who may wear it, and the button to do so.
class EnchantmentInfoGridItem : public GachaBoxItemIconAndLabel
{
public:
    void Populate(std::string_view gachaBoxName, const GachaBoxItemConfig& boxItemConfig) override;
    void RefreshLabel();
    void UpdateBonusLabel(int amountPulled) const;
    void EquipItem();

    Label nameLabel;
    Label infoLabel;
    Label levelLabel;
    Label CurrentBonusLabel;
    Layout RequisitesGrid;
    Template requisiteTemplate;
    Button EquipButton;
    Label EquipButtonText;

private:
    void Bind(Binder& binder) override;
    void Start() override;
    void ShowRequirements();
    std::string UnmetRequirement() const;

    // Empty where anybody will do.
    std::string m_gender;
    std::string m_alignment;
};

class EnchantmentButton : public BaseFeatureButton
{
public:
    void Refresh() override;
    void OnClick() override;

    Image rarityBackground;

private:
    void Bind(Binder& binder) override;
};
}
