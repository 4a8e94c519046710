/*
 * Shows the waiting amount of one generated resource on a button and opens the screen where it is
 * collected. The button is set up with an index; Refresh turns it into a type and keeps that in
 * resourceType for OnClick. The manager's collection callback triggers a Refresh, so the label
 * follows a payout.
 */
#include "economy/resources/views/GeneratedResourceButton.h"

#include "bignum/BigIntegerUtil.h"
#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "economy/resources/ResourceManager.h"
#include "engine/scene/Binder.h"
#include "liveops/events/views/UserEventResourceDialog.h"
#include "progression/ascension/views/AscensionResourceDialog.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
void GeneratedResourceButton::Bind(Binder& binder)
{
    BaseFeatureButton::Bind(binder);
    BIND_VALUES(binder, resourceIndex);
}

void GeneratedResourceButton::Start()
{
    // Type and amount are ignored, since Refresh reads the current amount itself.
    ResourceManager::instance().resourceCollectedCallbacks.Add(this, [this](const std::string&, int) { Refresh(); });
}

void GeneratedResourceButton::Refresh()
{
    resourceType = GeneratedResourceAt(resourceIndex);
    const ResourceManager& resources = ResourceManager::instance();
    // An index outside the list gives an empty type, which hides the button before an icon or
    // amount is looked up.
    view().SetActive(!resourceType.empty() && resources.IsResourceActive(resourceType));
    if (!view().IsActive())
        return;
    SetIconSprite(SpriteManager::instance().GetResourceIcon(resourceType));
    // What waits for collection, which the sign tells from the balance.
    SetLabelText(
        Localize("GeneratedResourceButton_Held",
                 {{"amount", BigIntegerUtil::Abbreviate(resources.GetGeneratedResourceAmount(resourceType))}}));
}

void GeneratedResourceButton::OnClick()
{
    OpenCollectionScreenOf(resourceType);
}

std::string GeneratedResourceAt(int index)
{
    const std::vector<std::string>& types = ResourceManager::instance().generatedResourceTypes;
    // With 3 types, indexes 0 to 2 give a name, while -1 and 3 give an empty string.
    return index >= 0 && index < std::ssize(types) ? types[static_cast<std::size_t>(index)] : "";
}

bool OpenCollectionScreenOf(std::string_view resourceType)
{
    // An event resource is never tested for ascension, so at most one dialog opens.
    const bool ofEvent = ResourceManager::IsEventResource(resourceType);
    const bool ofAscension = !ofEvent && ResourceManager::IsAscensionResource(resourceType);
    if (ofEvent)
        DialogManager::Open<UserEventResourceDialog>();
    if (ofAscension)
        DialogManager::Open<AscensionResourceDialog>();
    return ofEvent || ofAscension;
}
}
