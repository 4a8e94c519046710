#pragma once

#include "ui/shell/SingleView.h"
#include "ui/widgets/FeatureButtons.h"

namespace landslide
{
// Refreshes its feature buttons every second. Without a list in its template, it takes every one below it.
class FeatureHUDButtonsPanel : public SingleView<FeatureHUDButtonsPanel>
{
public:
    static constexpr float REFRESH_INTERVAL = 1;

    // A button of exactly that class.
    template<class T>
    T* GetFeatureButton() const
    {
        return static_cast<T*>(GetFeatureButton(typeid(T)));
    }

    BaseFeatureButton* GetFeatureButton(const std::type_info& type) const;
    void Refresh();

    std::vector<Ref<BaseFeatureButton>> featureButtons;

private:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    float m_refreshTimer = REFRESH_INTERVAL;
};
}
