#pragma once

#include "ui/widgets/FeatureButtons.h"

namespace landslide
{
// Shows what one generator has produced, and leads to where it is collected.
class GeneratedResourceButton : public BaseFeatureButton
{
public:
    void Refresh() override;
    void OnClick() override;

    // A position among the generated resources.
    int resourceIndex = 0;
    std::string resourceType;

private:
    void Bind(Binder& binder) override;
    void Start() override;
};

// Empty beyond the list of generated resources.
std::string GeneratedResourceAt(int index);
// False for a resource that has no such screen.
bool OpenCollectionScreenOf(std::string_view resourceType);
}
