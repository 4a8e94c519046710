#pragma once

#include "bignum/BigInteger.h"
#include "ui/widgets/IconAndLabelBehaviour.h"

namespace landslide
{
// One resource's amount with its icon. It can count its way to a new amount.
class ResourceGridItem : public IconAndLabelBehaviour
{
public:
    virtual void Populate(const std::string& type);
    virtual void RefreshAmount();

    bool tweenAmount = false;
    Color amountIncrementColor;
    Color amountDecrementColor;
    std::string resourceType;

protected:
    void Bind(Binder& binder) override;
    void Awake() override;

private:
    void CountTo(BigInteger amount);
    void ShowCountAt(float progress);
    void Show(const BigInteger& amount);

    BigInteger m_startDisplayAmount;
    // Absent until the first refresh.
    std::optional<BigInteger> m_endDisplayAmount;
    Color m_amountOriginalColor;
    TaskHandle m_amountTweenDescr;
};
}
