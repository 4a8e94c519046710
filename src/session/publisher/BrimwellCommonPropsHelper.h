#pragma once

#include "engine/json/Json.h"

namespace landslide
{
// The snapshot of the player's state that goes with every analytics record.
namespace BrimwellCommonPropsHelper
{
// While the game is not ready, this is the last snapshot that was taken on this device.
Dictionary GetCommonProps();

void SetCommonPropsInPlayerPrefs(const Dictionary& commonProps);
std::optional<Dictionary> GetCommonPropsFromPlayerPrefs();
void RefreshCommonPropsInPlayerPrefs();
}
}
