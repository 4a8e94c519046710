#pragma once

#include "engine/widgets/Widgets.h"

namespace landslide
{
// Follows the candidate's side, and the live event when it is asked to.
class ThemedComponent : public Component
{
public:
    virtual void UpdateTheme() = 0;

    bool useUserEventColor = false;

protected:
    void Bind(Binder& binder) override;
    void Awake() override;
    bool ShowsEvent() const;

private:
    void Start() override;
    Task UpdateWhenGameIsInitialized();
};

// Colours the picture, panel or button that it sits on.
class UITheme : public ThemedComponent
{
public:
    void UpdateTheme() override;

    Color defaultColor;
    Color city;
    Color country;
    float alpha = 1;
    Color userEvent;
    Widget image;

private:
    void Bind(Binder& binder) override;
    void Awake() override;
};

class UITheme_Sprites : public ThemedComponent
{
public:
    void UpdateTheme() override;

    Image defaultImage;
    Sprite city;
    Sprite country;
    Sprite userEvent;

private:
    void Bind(Binder& binder) override;
};

// Beside a UITheme: greys it while the button cannot be pressed.
class OverrideUIThemeWhenButtonIsNotInteractable : public Component
{
public:
    Button button;
    Color disabledColor;

private:
    void Bind(Binder& binder) override;
    void Awake() override;
    void Update() override;

    Ref<UITheme> m_uiTheme;
};
}
