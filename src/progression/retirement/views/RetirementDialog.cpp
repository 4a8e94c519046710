#include "progression/retirement/views/RetirementDialog.h"

#include "bignum/BigIntegerUtil.h"
#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationManager.h"
#include "economy/resources/ResourceManager.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "politics/endorsements/EndorsementManager.h"
#include "progression/retirement/RetirementManager.h"
#include "session/SessionManager.h"
#include "session/backend/PlayFabManager.h"
#include "session/user/UserManager.h"
#include "ui/UIUtil.h"

namespace landslide
{
void RetirementDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, infoText, bonusText, claimPriceText, followerAnimWrapper, followerTemplate);
    BIND_VALUES(binder, defaultColor, noNewFollowersColor);
    BIND_HANDLERS(binder, &RetirementDialog::OnResetClick, &RetirementDialog::OnClaimClick);
}

void RetirementDialog::Start()
{
    BaseDialog::Start();
    Populate();
}

void RetirementDialog::Update()
{
    if ((m_animTimer += Time::DeltaTime()) < ANIM_INTERVAL)
        return;
    m_followerAnim.SetTrigger("Fidget");
    m_animTimer = 0;
}

void RetirementDialog::Populate()
{
    infoText.SetText(Localize("RetirementDialog_Info"));
    m_followerAnim = UIUtil::AddChild(followerAnimWrapper, followerTemplate).As<Animator>();
    m_bankedPrestige = RetirementManager::instance().prestigeInBank;
    bonusText.SetText(m_bankedPrestige > 0 ? DescribeBonus() : Localize("RetirementDialog_NoFollowers"));
    bonusText.SetColor(m_bankedPrestige > 0 ? defaultColor : noNewFollowersColor);
}

std::string RetirementDialog::DescribeBonus() const
{
    using Amounts = BigIntegerUtil;
    std::string followers =
        Localize("RetirementDialog_NewFollowers", {{"count", Amounts::Abbreviate(m_bankedPrestige)}});
    if (const BigInteger owned = ResourceManager::instance().GetResource(ResourceType::PRESTIGE); owned > 0)
        followers += fmt::format(" (+{:.7g}%)", Amounts::CalculatePercent(m_bankedPrestige, owned, 2));
    const std::string bonus = Amounts::Abbreviate(RetirementManager::GetIncomeBonusPercent(m_bankedPrestige));
    const std::string points = std::to_string(EndorsementManager::instance().potentialPoints);
    return Strings::Join({followers, Localize("RetirementDialog_FollowerBonus", {{"bonus", bonus}}),
                          Localize("RetirementDialog_EndorsementPoints_influencer", {{"points", points}})},
                         "\n");
}

void RetirementDialog::OnResetClick()
{
    OnCloseButtonClick();
    RetirementManager::instance().Retire();
    AudioManager::instance().Play("elected");
}

void RetirementDialog::OnClaimClick()
{
    OnCloseButtonClick();
}
}
