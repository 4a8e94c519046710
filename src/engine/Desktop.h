#pragma once

#include <string>

namespace landslide
{
// What the game asks of the desktop around its window. On a manual clock nobody is watching, and these do nothing.
namespace Desktop
{
// Only web addresses: the text may come from outside.
void OpenUrl(const std::string& url);
// Only while the game is in the background: a player who is looking at it needs no reminder.
void ShowNotification(const std::string& title, const std::string& message);
}
}
