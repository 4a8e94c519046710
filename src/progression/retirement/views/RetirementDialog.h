#pragma once

#include "bignum/BigInteger.h"
#include "ui/dialogs/BaseDialog.h"

namespace landslide
{
// Retire, or pay to claim the waiting followers and carry on.
class RetirementDialog : public BaseDialog
{
public:
    // Said before a retirement that leaves the income bonus lower than it is now; empty otherwise.
    static std::string DescribeIncomeFall(const BigInteger& owned, const BigInteger& banked);
    static constexpr float ANIM_INTERVAL = 3;

private:
    void Bind(Binder& binder) override;
    void Start() override;
    void Update() override;

    void Populate();
    std::string DescribeBonus() const;
    static std::string DescribeFollowerBonus(const std::string& key, const BigInteger& followers);
    void OnResetClick();
    void OnClaimClick();

    Label infoText;
    Label bonusText;
    Button retireButton;
    Button claimButton;
    Label claimPriceText;
    Widget followerAnimWrapper;
    Template followerTemplate;
    Color defaultColor;
    Color noNewFollowersColor;
    Animator m_followerAnim;
    float m_animTimer = ANIM_INTERVAL;
    BigInteger m_bankedPrestige;
};
}
