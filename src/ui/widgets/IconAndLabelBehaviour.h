#pragma once

#include "engine/animation/Tween.h"
#include "engine/widgets/Widgets.h"

namespace landslide
{
// An icon with a label: the base of the feature buttons and of many rows.
class IconAndLabelBehaviour : public Component
{
public:
    Sprite iconSprite() const { return icon.sprite(); }
    void SetIconSprite(const Sprite& sprite) { icon.SetSprite(sprite); }
    Vector2 iconScale() const { return icon ? icon.scale() : Vector2(); }
    void SetIconScale(Vector2 scale) { icon.SetScale(scale); }
    std::string labelText() const { return label.text(); }
    void SetLabelText(std::string_view text) { label.SetText(text); }
    Color labelColor() const { return label.color(); }
    void SetLabelColor(Color color) { label.SetColor(color); }

    // One pulse, for when the amount changes.
    void TweenIcon();

    Image icon;
    Label label;
    bool tweenIcon = false;
    Ease iconTweenType = Ease::OutQuad;
    float iconTweenScale = 1;
    float iconTweenTime = 1;

protected:
    void Bind(Binder& binder) override;
    void Awake() override { m_iconOriginalScale = iconScale(); }

private:
    void RestoreIconScale() { SetIconScale(m_iconOriginalScale); }

    Vector2 m_iconOriginalScale;
    TaskHandle m_iconTweenDescr;
};
}
