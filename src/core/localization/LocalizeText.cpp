/*
 * Binds up to two labels and a key, then puts the text of that key into them at Start.
 */
#include "core/localization/LocalizeText.h"

#include "core/localization/LocalizationManager.h"
#include "engine/scene/Binder.h"

namespace landslide
{
void LocalizeText::Bind(Binder& binder)
{
    BIND_OPTIONAL_PARTS(binder, textfield, textfield_rich);
    BIND_VALUES(binder, localizationKey);
}

void LocalizeText::Start()
{
    if (localizationKey.empty() || (!textfield && !textfield_rich))
        return Log::Warning("Could not localize textfield");
    // The text is set once; the class doesn't listen to OnLocalizationUpdated, so a table loaded
    // later leaves it unchanged.
    for (const Label& label : {textfield, textfield_rich})
        label.SetText(Localize(localizationKey));
}
}
