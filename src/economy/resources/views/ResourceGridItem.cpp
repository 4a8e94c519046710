/*
 * Shows a resource's balance beside its icon and, where tweenAmount is set, counts from the old
 * amount to the new one. CountTo stores both ends as members, the tween calls ShowCountAt with its
 * progress, and Show writes the text. The label's colour tells gain from loss during the count and
 * then returns to the one stored in Awake.
 */
#include "economy/resources/views/ResourceGridItem.h"

#include "bignum/BigIntegerUtil.h"
#include "core/assets/SpriteManager.h"
#include "economy/resources/ResourceManager.h"
#include "engine/scene/Binder.h"

namespace landslide
{
void ResourceGridItem::Bind(Binder& binder)
{
    IconAndLabelBehaviour::Bind(binder);
    BIND_VALUES(binder, tweenAmount, amountIncrementColor, amountDecrementColor);
}

void ResourceGridItem::Awake()
{
    IconAndLabelBehaviour::Awake();
    // Has to be read before a count recolours the label, as a finished count restores this colour.
    m_amountOriginalColor = labelColor();
}

// Cash has its dollar sign in place of an icon.
void ResourceGridItem::Populate(const std::string& type)
{
    resourceType = type;
    icon.SetActive(type != ResourceType::POINTS);
    if (icon.IsActive())
        SetIconSprite(SpriteManager::instance().GetResourceIcon(type));
    RefreshAmount();
}

void ResourceGridItem::RefreshAmount()
{
    BigInteger amount = ResourceManager::instance().GetResource(resourceType);
    // The first refresh has nothing to count from and shows the amount at once. With tweenAmount
    // set, an unchanged amount does nothing, so a count already heading there goes on.
    if (!tweenAmount || !m_endDisplayAmount)
        Show(m_endDisplayAmount.emplace(std::move(amount)));
    else if (amount != *m_endDisplayAmount)
        CountTo(std::move(amount));
}

// A count that is cut short gives way to one that starts from where it was heading.
void ResourceGridItem::CountTo(BigInteger amount)
{
    // Stopped first, or the old tween would go on calling ShowCountAt with the new ends.
    m_amountTweenDescr.Stop();
    // The old end becomes the start: if a count from 100 to 150 is cut short by a new amount of
    // 120, the next one runs from 150 down to 120, as a loss.
    m_startDisplayAmount = std::exchange(*m_endDisplayAmount, std::move(amount));
    const bool gain = *m_endDisplayAmount > m_startDisplayAmount;
    if (gain)
        TweenIcon();
    SetLabelColor(gain ? amountIncrementColor : amountDecrementColor);
    m_amountTweenDescr = Tween::Value(view(), 0, 1, iconTweenTime, {this, &ResourceGridItem::ShowCountAt},
                                      {.ease = Ease::OutQuad,
                                       .realTime = true,
                                       .onComplete = {this, [this] { SetLabelColor(m_amountOriginalColor); }}});
}

void ResourceGridItem::ShowCountAt(float progress)
{
    const BigInteger& end = *m_endDisplayAmount;
    // At full progress the exact end is shown, free of rounding in the product. From 200 to 100, a
    // progress of 0.25 shows 175.
    Show(progress >= 1 ? end : m_startDisplayAmount + BigInteger::Multiply(end - m_startDisplayAmount, progress));
}

void ResourceGridItem::Show(const BigInteger& amount)
{
    SetLabelText((resourceType == ResourceType::POINTS ? "$" : "") + BigIntegerUtil::Abbreviate(amount));
}
}
