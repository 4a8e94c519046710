#pragma once

#include "economy/effects/BaseEffect.h"
#include "engine/base/Signal.h"

namespace landslide
{
// Grants the levels that are missing up to the option "count".
class ProgressToLevel : public BaseEffect
{
public:
    struct Events
    {
        static inline Signal<int> OnApply;
    };

private:
    void OnApply() override;
};

class GrantCandidateLevels : public BaseEffect
{
public:
    struct Events
    {
        static inline Signal<int> OnApply;
    };

private:
    void OnApply() override { Events::OnApply(GetOptionCount()); }
};

// While one is in force, seats that were won before are won again without a tap.
class CandidateAutoElectEffect : public BaseEffect
{
};
}
