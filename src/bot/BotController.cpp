/*
 * Binds the bot's interfaces to their classes, and finds the bound controller again through the
 * InterfaceMapper.
 */
#include "bot/BotController.h"

#include "bot/BotActions.h"
#include "bot/InterfaceMapper.h"

namespace landslide
{
BotController* BotController::instance()
{
    return dynamic_cast<BotController*>(&InterfaceMapper::instance().GetInstance<IBotController>());
}

void ConfigureBindings::Initialize()
{
    static bool initialized = false;
    // Later calls end here, so they leave alone a binding that was changed after the first.
    if (std::exchange(initialized, true))
        return;
    InterfaceMapper::instance().Bind<IBotActionMap>().ToSingleton<BotActionMap>();
    InterfaceMapper::instance().Bind<IBotController>().ToSingleton<BotController>();
}
}
