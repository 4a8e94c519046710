#pragma once

#include <filesystem>
#include <string>

namespace landslide
{
// The fault window as a player meets it. The game keeps no handle on it for tests, so it is found among the open
// windows by its button.
namespace FaultWindowProbe
{
// Its texts, one a line; empty while none is open.
std::string Texts();
// A press and a release where its button is drawn, as a player's pointer makes them.
void TapButton();
bool SaveScreenshot(const std::filesystem::path& file);
}
}
