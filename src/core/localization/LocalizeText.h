#pragma once

#include "engine/widgets/Widgets.h"

namespace landslide
{
// Shows one fixed text in a plain label, a rich one, or both.
class LocalizeText : public Component
{
public:
    Label textfield;
    Label textfield_rich;
    std::string localizationKey;

private:
    void Bind(Binder& binder) override;
    void Start() override;
};
}
