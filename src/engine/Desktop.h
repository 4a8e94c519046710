#pragma once

#include <string>

namespace landslide
{
// What the game asks of the desktop around its window. On a manual clock nobody is watching, and these do nothing.
namespace Desktop
{
// Only web addresses: the text may come from outside.
void OpenUrl(const std::string& url);
void ShowNotification(const std::string& title, const std::string& message);
}
}
