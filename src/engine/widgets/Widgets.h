#pragma once

#include "engine/resources/Assets.h"
#include "engine/widgets/Widget.h"

// The handles on the items of the kit in assets/views/kit.
namespace landslide
{
class Label : public Widget
{
public:
    static constexpr std::string_view KIND = "Label";
    using Widget::Widget;

    // Understands <b>, <i>, <color=#rrggbb>, <size=40>, <font=display> and <sprite=name>, unless it is `plain`.
    void SetText(std::string_view text) const { Set("markup", text); }
    std::string text() const { return Get<std::string>("markup"); }

    // Where its letters are, which may be narrower than itself, by its alignment: from its centre, y up.
    struct Letters
    {
        Vector2 centre;
        Vector2 size;
    };
    Letters letters() const;
};

// The kit's Picture.
class Image : public Widget
{
public:
    static constexpr std::string_view KIND = "Picture";
    using Widget::Widget;

    void SetSprite(const Sprite& sprite) const { Set("sprite", sprite.file); }
    Sprite sprite() const;

    // How much of it shows, from 0 to 1.
    void SetFill(float amount) const { Set("fill", amount); }
    float fill() const { return Get<float>("fill"); }
};

// Whatever the player operates.
class Selectable : public Widget
{
public:
    static constexpr std::string_view KIND = "Selectable";
    using Widget::Widget;

    bool IsInteractable() const { return Get<bool>("interactable"); }
    void SetInteractable(bool interactable) const { Set("interactable", interactable); }
};

class Button : public Selectable
{
public:
    static constexpr std::string_view KIND = "Button";
    using Selectable::Selectable;

    Signal<>& onClick() const { return Event("clicked"); }
    // A tap that it did not take, being out of use.
    Signal<>& onRefused() const { return Event("refused"); }
};

class Toggle : public Selectable
{
public:
    static constexpr std::string_view KIND = "Toggle";
    using Selectable::Selectable;

    bool IsOn() const { return Get<bool>("on"); }
    void SetOn(bool on) const { Set("on", on); }

    // Only when the player changes it.
    Signal<>& onValueChanged() const { return Event("clicked"); }
};

// The kit's Bar, which shows a value, and its Slider, which also lets the player set it.
class Slider : public Selectable
{
public:
    static constexpr std::string_view KIND = "Slider";
    using Selectable::Selectable;

    float value() const { return Get<float>("value"); }
    void SetValue(float value) const { Set("value", value); }
    float maximum() const { return Get<float>("maximum"); }
    void SetMinimum(float minimum) const { Set("minimum", minimum); }
    void SetMaximum(float maximum) const { Set("maximum", maximum); }

    // Only when the player changes it.
    Signal<>& onValueChanged() const { return Event("clicked"); }
};

class TextField : public Selectable
{
public:
    static constexpr std::string_view KIND = "TextField";
    using Selectable::Selectable;

    std::string text() const { return Get<std::string>("text"); }
    void SetText(std::string_view text) const { Set("text", text); }
    Signal<>& onValueChanged() const { return Event("edited"); }
    Signal<>& onSubmit() const { return Event("clicked"); }
};

class ScrollView : public Widget
{
public:
    static constexpr std::string_view KIND = "ScrollView";
    using Widget::Widget;

    // 1 is the top, 0 the bottom.
    float verticalPosition() const { return Get<float>("verticalPosition"); }
    void SetVerticalPosition(float position) const;

    // 0 is the left end, 1 the right.
    float horizontalPosition() const { return Get<float>("horizontalPosition"); }
    void SetHorizontalPosition(float position) const;

    // Brings something inside it to the middle, as far as the content allows.
    void ScrollTo(const Widget& child) const;

    // What the player may do; the game can always move it.
    void SetEnabled(bool enabled) const { Set("scrollable", enabled); }
    void SetVertical(bool vertical) const { Set("vertical", vertical); }
    void SetHorizontal(bool horizontal) const { Set("horizontal", horizontal); }
    void SetSensitivity(float sensitivity) const { Set("sensitivity", sensitivity); }

    Signal<>& onScrolled() const { return Event("scrolled"); }
};

// The kit's Stack, Strip and Tiles: a column, a row and a grid.
class Layout : public Widget
{
public:
    static constexpr std::string_view KIND = "Layout";
    using Widget::Widget;

    // While it is off, the children stay where they are.
    void SetEnabled(bool enabled) const { Set("arranging", enabled); }

    // Gives every child this size; 0 leaves an axis alone.
    void SetCellSize(Vector2 size) const;
    Vector2 cellSize() const { return {Get<float>("cellWidth"), Get<float>("cellHeight")}; }
    float spacing() const { return Get<float>("spacing"); }
    float padding() const { return Get<float>("padding"); }
};

// Plays the named clips of its template, one at a time.
class Animator : public Widget
{
public:
    static constexpr std::string_view KIND = "Animator";
    using Widget::Widget;

    void Play(std::string_view state) const { Call("play", {state}); }
    void Stop() const { Call("stop"); }

    // A trigger plays the clip of its name. A boolean plays that clip when set and stops it when cleared.
    void SetTrigger(std::string_view name) const { Play(name); }
    void SetBool(std::string_view name, bool value) const { Call("setBool", {name, value}); }

    // The clip that plays or, while onStateExit is raised, the one that has ended.
    std::string currentState() const { return Get<std::string>("current"); }
    Signal<>& onStateEnter() const { return Event("stateEntered"); }
    Signal<>& onStateExit() const { return Event("stateExited"); }
};

// A cut-out figure; its animations and skins are in assets/data/puppets.
class Puppet : public Widget
{
public:
    static constexpr std::string_view KIND = "Puppet";
    using Widget::Widget;

    void SetAnimation(std::string_view name, bool loop) const { Call("play", {name, loop}); }
    // Follows the current animation when that ends, or ends its loop.
    void AddAnimation(std::string_view name, bool loop) const { Call("queue", {name, loop}); }
    std::string animation() const { return Get<std::string>("animation"); }

    void SetSkin(std::string_view skin) const { Set("skin", skin); }
    void SetFlipped(bool flipped) const { Set("flipped", flipped); }
    void SetTimeScale(float scale) const { Set("timeScale", scale); }

    // At the end of every pass, while animation() still names the one that ended.
    Signal<>& onComplete() const { return Event("completed"); }
};

class Particles : public Widget
{
public:
    static constexpr std::string_view KIND = "Particles";
    using Widget::Widget;

    void Play() const { Call("play"); }
    void Stop() const { Call("stop"); }
    bool IsPlaying() const { return Get<bool>("playing"); }
    float duration() const { return Get<float>("duration"); }
};
}
