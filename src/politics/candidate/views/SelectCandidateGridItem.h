#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Widgets.h"

namespace landslide
{
struct CandidateItemConfig;

// Runs `choose` at once or, for the player's very first choice of a side, once they have confirmed it.
void ConfirmFirstAlignment(std::string_view alignment, const Callback<>& choose);
bool IsFirstAlignmentChoice();
// In a live event, its introduction follows.
void StartCandidate(const CandidateItemConfig& candidate);

// One candidate to start a run with.
class SelectCandidateGridItem : public Component
{
public:
    void Populate(const CandidateItemConfig& candidate);
    void OnClick();

    Color cityBackground;
    Color countryBackground;
    Label candidateName;
    Image candidateIcon;
    Widget buttonImage;
    const CandidateItemConfig* config = nullptr;

private:
    void Bind(Binder& binder) override;
};

// The emblem of the player's side.
class PartyBackgroundPanel : public Component
{
public:
    void UpdateBackground();

    Image backgroundPartyIcon;

private:
    void Bind(Binder& binder) override;
    void Awake() override;
    void Start() override;
    Task ShowAfterBoot();
};
}
