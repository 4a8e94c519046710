#pragma once

#include "engine/widgets/Widgets.h"
#include "services/backend/BackendTypes.h"

namespace landslide
{
// A place as players count it, from 1 and with separators, for a position that counts from 0.
std::string FormatPlace(int position);

// The player's own name and place, and how far that has moved.
class LeaderboardPlayerInfoPanel : public Component
{
public:
    // The last position is negative when it is unknown.
    void Populate(const PlayerLeaderboardEntry& leaderboardEntry, int lastPosition);
    void OnNameInfoClick();

private:
    void Bind(Binder& binder) override;
    void ShowChange(int placesLost);

    Button m_nameInfoButton;
    Label m_nameLabel;
    Label m_positionLabel;
    Widget m_positionChangeContainer;
    Image m_positionUpIcon;
    Image m_positionDownIcon;
    Label m_positionChangeLabel;
};
}
