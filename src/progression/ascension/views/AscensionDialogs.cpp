/*
 * Leads the player into an ascension. The first dialog names the coming ascension and, if one was
 * made before, starts it at once; otherwise it opens a confirmation that also tells of the
 * one-time bonus. Both end in AscensionManager::Ascend, which checks the conditions itself, so the
 * dialogs don't.
 */
#include "progression/ascension/views/AscensionDialogs.h"

#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
#include "engine/scene/Binder.h"
#include "progression/ascension/AscensionManager.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
void AscensionDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, infoLabel);
    BIND_HANDLERS(binder, &AscensionDialog::OnAscendClick);
}

void AscensionDialog::Start()
{
    BaseDialog::Start();
    // The manager counts ascensions already made, so with none made this shows 1.
    const std::string level = StringUtil::AddCommasAtThousands(AscensionManager::instance().GetAscensionLevel() + 1);
    infoLabel.SetText(Localize("AscensionDialog_Info_influencer", {{"level", level}}));
}

void AscensionDialog::OnAscendClick()
{
    OnCloseButtonClick();
    if (AscensionManager::instance().IsPostAscension())
        AscensionManager::instance().Ascend();
    else
        DialogManager::instance().StackDialog<AscensionConfirmDialog>();
}

void AscensionConfirmDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, infoLabel);
    BIND_HANDLERS(binder, &AscensionConfirmDialog::OnConfirmClick);
}

void AscensionConfirmDialog::Start()
{
    BaseDialog::Start();
    std::string text = Localize("AscensionConfirmDialog_Info");
    // The line is left out at 0, as when the best level does not exceed minUnlockLevel.
    if (const int bonus = AscensionManager::instance().GetFirstTimeTierOneResourceBonus(); bonus > 0)
        text = StringUtil::AppendWithNewLines(
            text, Localize("AscensionConfirmDialog_Bonus", {{"bonus", StringUtil::AddCommasAtThousands(bonus)}}), 2);
    infoLabel.SetText(text);
}

void AscensionConfirmDialog::OnConfirmClick()
{
    OnCloseButtonClick();
    AscensionManager::instance().Ascend();
}

bool AscendButtonNotificationDot::ShouldShowRedDot()
{
    // Readiness is tested first, so that CanAscend isn't asked before the manager is initialized.
    return AscensionManager::instance().initialized && AscensionManager::instance().CanAscend();
}
}
