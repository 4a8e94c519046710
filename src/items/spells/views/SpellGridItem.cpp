/*
 * Keeps one spell button in step with the spell manager. Populate ties it to a config, and from
 * then on each frame asks for the time left and the cooldown and shows the button as running,
 * cooling down or ready. No state is kept between frames, so a cast or an expiry shows by itself.
 * A click only asks the manager to cast, and the manager decides whether it may.
 */
#include "items/spells/views/SpellGridItem.h"

#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/time/TimeUtil.h"
#include "engine/scene/Binder.h"
#include "items/spells/SpellManager.h"
#include "ui/overlays/ToolTipManager.h"
#include "ui/shell/UIManager.h"

namespace landslide
{
namespace
{
constexpr Color RUNNING_COLOR = Color::FromRgb(0xffeb04);
constexpr Color COOLING_COLOR = Color::FromRgb(0xffffff);
}

void SpellGridItem::Bind(Binder& binder)
{
    BIND_PARTS(binder, button, timeLabel, icon, progressBar, particlePfx);
    BIND_HANDLERS(binder, &SpellGridItem::OnClick);
}

void SpellGridItem::Start()
{
    // The tooltip is optional: a button without a trigger simply shows none.
    if (auto* trigger = button.GetComponent<ToolTipTrigger>())
        trigger->onToolTipTriggered.Add(this, &SpellGridItem::ShowToolTip);
}

void SpellGridItem::Populate(const SpellConfig& spell)
{
    spellConfig = &spell;
    const Sprite sprite = SpriteManager::instance().GetSpellIcon(spell.name);
    icon.SetSprite(sprite);
    // The bar is filled with the same picture as the icon.
    if (progressBar)
        progressBar->SetFillSprite(sprite);
    particlePfx.SetActive(false);
}

void SpellGridItem::OnClick()
{
    // Asks for a single stack. A refused cast needs no handling, since the next Update shows the
    // true state anyway.
    if (spellConfig)
        SpellManager::instance().CastSpell(spellConfig->name);
}

void SpellGridItem::ShowToolTip()
{
    if (!spellConfig)
        return;
    const std::string name = LocalizationManager::instance().GetSpellName(spellConfig->name);
    const std::string effects = SpellManager::instance().LocalizeSpellEffects(spellConfig->name, 1);
    // In landscape the badges stand at the top of the page, under the top bar.
    ToolTipManager::instance().ShowToolTip(button, fmt::format("<b>{}</b>\n\n{}", name, effects),
                                           UIManager::IsMobile() ? ToolTipAlignment::Top : ToolTipAlignment::Bottom);
}

void SpellGridItem::Update()
{
    // Nothing is drawn until Populate has set a config and the game is ready.
    if (!spellConfig || !GameManager::IsReady())
        return;
    const SpellManager& spells = SpellManager::instance();
    // Running comes before cooling down, because the cooldown starts only when the last stack
    // ends.
    if (const int timeRemaining = spells.GetSpellTimeRemaining(spellConfig->name); timeRemaining > 0)
        UpdateAsActive(timeRemaining);
    else if (const int cooldownLeft = spells.GetSpellCooldownLeft(spellConfig->name); cooldownLeft > 0)
        UpdateAsCoolingDown(cooldownLeft);
    else
        UpdateAsReady();
}

void SpellGridItem::UpdateAsActive(int timeRemaining)
{
    // The button stays usable while the spell runs, as long as another stack can be queued.
    button.SetInteractable(SpellManager::instance().GetAvailableStacks(spellConfig->name) > 0);
    timeLabel.SetText(TimeUtil::FormatClockRemaining(timeRemaining));
    timeLabel.SetColor(RUNNING_COLOR);
    ShowProgressBar(false);
    particlePfx.SetActive(true);
}

void SpellGridItem::UpdateAsCoolingDown(int cooldownLeft)
{
    button.SetInteractable(false);
    timeLabel.SetText(TimeUtil::FormatClockRemaining(cooldownLeft));
    timeLabel.SetColor(COOLING_COLOR);
    if (progressBar)
    {
        // The stat-adjusted cooldown is the one the time left was worked out from, so the bar and
        // the label agree.
        const int cooldown = SpellManager::instance().GetSpellCooldown(spellConfig->name);
        progressBar->SetMaxValue(static_cast<float>(cooldown));
        // The bar fills as the cooldown passes: with 45 of 60 seconds left it stands at 15.
        progressBar->SetCurrentValue(static_cast<float>(cooldown - cooldownLeft));
    }
    ShowProgressBar(true);
    particlePfx.SetActive(false);
}

void SpellGridItem::UpdateAsReady()
{
    button.SetInteractable(true);
    timeLabel.SetText("");
    ShowProgressBar(false);
    particlePfx.SetActive(false);
}

void SpellGridItem::ShowProgressBar(bool shown) const
{
    // Not every button has a bar, so all showing and hiding goes through this check.
    if (progressBar)
        progressBar->view().SetActive(shown);
}
}
