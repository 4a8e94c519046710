/*
 * Reads a bot profile by its name from the text assets, and turns a bad name, a missing file or
 * malformed JSON into std::invalid_argument.
 */
#include "bot/BotProfile.h"

#include "engine/base/Log.h"
#include "engine/resources/Assets.h"

namespace landslide
{
BotProfileData LoadProfileData::Load(std::string_view profileName)
{
    // The name becomes part of the asset's path, where a separator could lead into another folder.
    if (profileName.find_first_of("/\\") != std::string_view::npos)
        throw std::invalid_argument("a profile's name cannot hold a path separator");
    const Asset file = Assets::Find(fmt::format("mrBot/botprofile.{}", profileName), AssetKind::Text);
    if (!file)
        throw std::invalid_argument(fmt::format("there is no profile named {}", profileName));
    try
    {
        return Deserialize<BotProfileData>(file.Read());
    }
    catch (const JsonError& error)
    {
        throw std::invalid_argument(fmt::format("the profile {} is malformed: {}", profileName, error.what()));
    }
}
}
