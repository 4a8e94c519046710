#pragma once

#include "ui/shell/SingleView.h"
#include "ui/widgets/FeatureButtons.h"

namespace landslide
{
// Makes the feature buttons that its template lists, and refreshes them every second.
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

    Widget buttonLayout;
    std::vector<std::string> buttonTemplates;
    std::vector<Ref<BaseFeatureButton>> featureButtons;

private:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    float m_refreshTimer = REFRESH_INTERVAL;
};
}
