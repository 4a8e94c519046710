#include "ui/widgets/UIFlyUp.h"

#include "core/diagnostics/QualitySettingsHelper.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Binder.h"
#include "ui/UIUtil.h"

namespace landslide
{
namespace
{
// Laying an outlined text out costs more than the rest of its flight: a free fly-up that last showed the same text
// goes first. A floor's figures repeat from payout to payout.
UIFlyUp* TakeFromPool(std::string_view name, const Widget& parent, std::string_view text)
{
    if (!parent)
        return nullptr;
    const auto showsText = [text](const Widget& pooled)
    {
        const UIFlyUp* flyUp = pooled.GetComponent<UIFlyUp>();
        return flyUp && flyUp->shownText() == text;
    };
    auto* flyUp =
        UIUtil::AttachChild(parent, ObjectPoolManager::instance().Get(name, showsText)).GetComponent<UIFlyUp>();
    if (!flyUp)
        Log::Error("Missing TextFlyUp");
    return flyUp;
}
}

UIFlyUp* UIFlyUp::CreateAndAttachBonus(std::string_view text, const Widget& parent, Color color, float delay,
                                       Vector2 initialOffset, const Sprite& sprite)
{
    UIFlyUp* flyUp = TakeFromPool("TextFlyUp", parent, text);
    if (flyUp)
        flyUp->Animate(text, color, delay, initialOffset, sprite);
    return flyUp;
}

UIFlyUp* UIFlyUp::CreateAndAttachBonusForWalker(std::string_view text, const Widget& parent, Color color, float,
                                                Vector2 initialOffset, const Sprite& sprite)
{
    UIFlyUp* flyUp = TakeFromPool("TextFlyUpWalker", parent, text);
    if (flyUp)
        flyUp->AnimateForWalkerText(text, color, 0, initialOffset, sprite);
    return flyUp;
}

void UIFlyUp::Bind(Binder& binder)
{
    BIND_PARTS(binder, textLabel, icon, containerTransform);
    BIND_VALUES(binder, animationTime, delta, deltaScale);
}

// Every hand-out prepares its own text at once: clearing it here would lay the outlined label out twice.
void UIFlyUp::Reset()
{
    StopAllTasks();
    Tween::Cancel(view());
    containerTransform.SetOffset({});
    m_keptInWindow = false;
    view().SetAlpha(1);
    view().SetScale(1);
}

void UIFlyUp::Prepare(std::string_view text, Color color, Vector2 initialOffset, const Sprite& sprite)
{
    m_initialOffset = initialOffset;
    if (text != m_shownText)
        textLabel.SetText(m_shownText = text);
    textLabel.SetColor(color);
    icon.SetSprite(sprite);
    icon.SetActive(bool(sprite));
    containerTransform.SetOffset(initialOffset);
}

void UIFlyUp::Animate(std::string_view text, Color color, float delay, Vector2 initialOffset, const Sprite& sprite)
{
    Prepare(text, color, initialOffset, sprite);
    Rise(animationTime, delay);
}

void UIFlyUp::AnimateForWalkerText(std::string_view text, Color color, float, Vector2 initialOffset,
                                   const Sprite& sprite)
{
    Prepare(text, color, initialOffset, sprite);
    m_keptInWindow = true;
    KeepInWindow();
    StartTask(SwellAndRise());
}

// A figure by the edge of the window has its text moved inwards, so that none of it is cut off as it swells or as
// the figure walks on.
void UIFlyUp::KeepInWindow()
{
    const float centre = containerTransform.stagePosition().x;
    const float half = textLabel.size().x / 2 * view().scale().x;
    const float room = Engine::StageSize().x / 2;
    const float inside = std::max(-room + half, std::min(centre, room - half));
    if (inside == centre)
        return;
    containerTransform.SetStagePosition(containerTransform.stagePosition() + Vector2{inside - centre, 0});
    m_initialOffset.x = containerTransform.offset().x;
}

void UIFlyUp::LateUpdate()
{
    if (m_keptInWindow)
        KeepInWindow();
}

Task UIFlyUp::SwellAndRise()
{
    const float third = animationTime / 3;
    co_await Tween::Scale(view(), deltaScale, third, {.ease = Ease::InCubic});
    co_await Tween::Scale(view(), {1, 1}, third, {.ease = Ease::InCubic});
    Rise(third, 0);
}

void UIFlyUp::Rise(float seconds, float delay)
{
    Tween::Value(view(), 0, 1, seconds, {this, &UIFlyUp::ApplyProgress},
                 {.delay = delay, .onComplete = {this, [this] { ObjectPoolManager::instance().Release(view()); }}});
}

void UIFlyUp::ApplyProgress(float progress)
{
    containerTransform.SetOffset(m_initialOffset + delta * progress);
    if (QualitySettingsHelper::IsLowEndDevice())
        return;
    view().SetAlpha(1 - progress);
}
}
