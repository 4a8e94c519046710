/*
 * Plays the opening of a box and shows the pulled items as tiles. Populate only stores the result;
 * Start builds the tiles, sizes the spacer and starts Reveal, which pops the tiles in one after
 * another. The state moves from Revealing to RevealDone to Closing, and OnContinueClick reads it
 * to choose between skipping and closing.
 */
#include "shop/boxes/views/GachaBoxRevealDialog.h"

#include "core/assets/SpriteManager.h"
#include "core/audio/AudioManager.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "rules/rewards/RewardHelper.h"
#include "shop/boxes/GachaBoxesConfig.h"
#include "ui/UIUtil.h"
#include "ui/effects/PFXManager.h"
#include "ui/widgets/AnimatedWidgets.h"

namespace landslide
{
void GachaBoxRevealGridItem::Bind(Binder& binder)
{
    GachaBoxItemIconAndLabel::Bind(binder);
    BIND_PARTS(binder, nameLabel, animator);
    BIND_VALUES(binder, shimmerInterval, revealTweenTime);
}

void GachaBoxRevealGridItem::Awake()
{
    GachaBoxItemIconAndLabel::Awake();
    // Tiles are all created before the reveal begins, so each stays at scale zero until RevealIn.
    view().SetScale(0);
}

void GachaBoxRevealGridItem::Populate(std::string_view gachaBoxName, const GachaBoxItemConfig& boxItemConfig, int count)
{
    // Resets the label, so the number of pieces has to be written after it.
    Populate(gachaBoxName, boxItemConfig);
    SetLabelText(fmt::format("X{}", count));
    if (m_rewardToDisplay)
        nameLabel.SetText(RewardHelper::LocalizeRewardName(*m_rewardToDisplay));
    view().Set("rarity", Strings::ToLower(EnumName(boxItemConfig.rarity)));
    // Reuses a shimmer that the template already has and adds one only if there is none. The
    // interval is cut to whole units, so 4.5 becomes 4.
    auto* shimmer = object().GetComponent<ButtonShimmer>();
    (shimmer ? *shimmer : object().AddComponent<ButtonShimmer>()).shimmerInterval = static_cast<int>(shimmerInterval);
}

void GachaBoxRevealGridItem::RevealIn()
{
    Animate(0, 1, Ease::OutBack);
    animator.Play("reveal");
}

void GachaBoxRevealGridItem::RevealOut()
{
    SetLabelText("");
    Animate(1, 0, Ease::InBack);
}

void GachaBoxRevealGridItem::Animate(float from, float to, Ease ease)
{
    // A tile can be told to leave while it is still growing; stopping the old tween keeps the two
    // from both driving the scale.
    m_scaleTween.Stop();
    view().SetScale(from);
    m_scaleTween = Tween::Scale(view(), {to, to}, revealTweenTime, {.ease = ease, .realTime = true});
}

void GachaBoxRevealDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, paddingLayout, gridItemTemplate, gridItemLayout, buttonPanel, pfxHolder, boxIcon, openBoxIcon,
               boxAnimator);
    BIND_VALUES(binder, paddingFactor, maxRows, openDelay, revealDelay, closeDelay);
    BIND_HANDLERS(binder, &GachaBoxRevealDialog::OnAnywhereClick, &GachaBoxRevealDialog::OnContinueClick);
}

void GachaBoxRevealDialog::Populate(const GachaBoxConfig* boxConfig, StringMap<int> newPulledItems,
                                    bool newBoxCompleted)
{
    m_boxConfig = boxConfig;
    pulledItems = std::move(newPulledItems);
    boxCompleted = newBoxCompleted;
    SpriteManager& sprites = SpriteManager::instance();
    // Without a picture both icons keep the sprites of the template.
    if (const std::string picture = boxConfig ? sprites.GetSpriteName("gacha_box_icon_" + boxConfig->name, true) : "";
        !picture.empty())
    {
        boxIcon.SetSprite(sprites.GetSprite(picture));
        // The closed picture is passed along as the second name for the open one.
        openBoxIcon.SetSprite(sprites.GetSprite(picture + "_open", picture));
    }
}

// Not before it shows: it may have to wait for other popups.
void GachaBoxRevealDialog::Start()
{
    BaseDialog::Start();
    BuildTiles();
    SizeSpacer();
    StartTask(Reveal());
}

void GachaBoxRevealDialog::BuildTiles()
{
    UIUtil::DestroyChildren(gridItemLayout);
    m_gridItems.clear();
    if (!m_boxConfig)
        return;
    std::vector<const GachaBoxItemConfig*> items;
    // Names that the box's configuration doesn't know are dropped and get no tile.
    for (const auto& [name, count] : pulledItems)
        if (const GachaBoxItemConfig* item = m_boxConfig->GetBoxItemConfig(name))
            items.push_back(item);
    std::ranges::sort(items, [](const auto* one, const auto* other) { return one->CompareTo(other) < 0; });
    for (const GachaBoxItemConfig* item : items)
        AddTile(*item, pulledItems[item->name]);
    // Added after the sort, so the completion prize is the last tile whatever its rarity.
    if (boxCompleted && m_boxConfig->completionItem)
        AddTile(*m_boxConfig->completionItem, m_boxConfig->completionItem->count);
}

void GachaBoxRevealDialog::AddTile(const GachaBoxItemConfig& item, int count)
{
    if (auto* tile = UIUtil::AddChildComponent<GachaBoxRevealGridItem>(gridItemLayout, gridItemTemplate))
    {
        tile->Populate(m_boxConfig->name, item, count);
        m_gridItems.emplace_back(tile);
    }
}

void GachaBoxRevealDialog::SizeSpacer() const
{
    const int tiles = static_cast<int>(m_gridItems.size());
    view().Set("tileCount", tiles);
    // At least 1, because the next line divides by it.
    const int columns = std::max(gridItemLayout.Get<int>("columns"), 1);
    // Rounds up: 7 tiles in 3 columns give (7 + 2) / 3 = 3 rows. With maxRows at 4 the spacer is
    // then one paddingFactor high, and from 4 rows on it is zero.
    const int rows = (tiles + columns - 1) / columns;
    paddingLayout.Set("height", paddingFactor * static_cast<float>(std::max(maxRows - rows, 0)));
}

// Waits frame by frame, so a skip ends the pause at the next frame. Once the flag is set, later
// pauses return without waiting, and the remaining tiles start in one go.
Task GachaBoxRevealDialog::Pause(float seconds)
{
    for (const double end = Time::GameTime() + seconds; !m_skipReveal && Time::GameTime() < end;)
        co_await NextFrame();
}

Task GachaBoxRevealDialog::Reveal()
{
    m_state = RevealState::Revealing;
    // With no tiles there is nothing to build up to, so the box opens at once, without the rattle
    // and the curtain sound.
    if (!m_gridItems.empty())
    {
        boxAnimator.Play("rattle");
        co_await Pause(openDelay);
        AudioManager::instance().Play("open_curtain");
    }
    boxAnimator.Play("open");
    for (const Ref<GachaBoxRevealGridItem>& tile : m_gridItems)
    {
        tile->RevealIn();
        // After a skip the tiles start together, and the sound would otherwise play once for each
        // of them in the same moment.
        if (!m_skipReveal)
            AudioManager::instance().Play("gain_money");
        co_await Pause(revealDelay);
    }
    m_state = RevealState::RevealDone;
}

void GachaBoxRevealDialog::OnContinueClick()
{
    // The first click during the reveal only hurries it, and a click after it closes. In Closing
    // neither branch applies, so a further click can't start a second outro.
    if (m_state == RevealState::Revealing)
        m_skipReveal = true;
    else if (m_state == RevealState::RevealDone)
        StartTask(CloseAfterOutro());
}

Task GachaBoxRevealDialog::CloseAfterOutro()
{
    m_state = RevealState::Closing;
    if (buttonPanel)
        for (SceneObject* child : buttonPanel->children())
            child->SetActive(false);
    if (pfxHolder)
        PFXManager::instance().Play("star_burst", pfxHolder);
    for (const Ref<GachaBoxRevealGridItem>& tile : m_gridItems)
        tile->RevealOut();
    // Gives the shrinking tiles and the burst their time on screen before the dialog goes away.
    co_await Seconds(closeDelay);
    OnCloseButtonClick();
}
}
