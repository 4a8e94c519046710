/*
 * Makes the tutorial config, manager, widgets and lesson classes known to the engine by type or
 * name. Nothing starts here; TutorialManager later looks up a lesson's factory by its record's
 * type name.
 */
#include "tutorials/RegisterTutorials.h"

#include "core/config/ConfigManager.h"
#include "engine/scene/Binder.h"
#include "tutorials/NarratorTutorial.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialPointer.h"
#include "tutorials/TutorialsConfig.h"
#include "tutorials/features/ButtonTutorials.h"
#include "tutorials/features/PoliticianTutorials.h"
#include "tutorials/features/UserEventTutorials.h"
#include "tutorials/narrator/AnnouncementDialog.h"
#include "tutorials/opening/FTUETutorial.h"
#include "tutorials/shop/ContractShopTutorials.h"
#include "tutorials/shop/FreeDailyTutorial.h"
#include "tutorials/shop/ShopTutorial.h"

namespace landslide
{
void RegisterTutorials()
{
    // The same two names are used by TutorialManager::PreInitialize to fetch the config, so they
    // must change together.
    RegisterConfig<TutorialsConfig>("config", "tutorials");
    RegisterManager<TutorialManager>();
    RegisterComponents<NarratorPanel, AnnouncementDialog, NarratorRankupDialog, TutorialHand>();
    // A class left out of these lists cannot be created from a record: CreateTutorial finds no
    // factory, warns and returns null.
    RegisterTutorialTypes<NarratorTutorial, FTUETutorial>();
    RegisterTutorialTypes<AdsTutorial, SpellsTutorial, InvestmentSpeedBoostTutorial, BrimwellTutorial>();
    RegisterTutorialTypes<PoliticianUpgradeTutorial, PoliticianSelectionPanelTutorial,
                          PoliticianSelectionPanelCloseTutorial, PoliticianSystemActiveTutorial,
                          PoliticianSystemActiveByClaimTutorial>();
    RegisterTutorialTypes<UserEventTutorial, FTUEUserEvent>();
    RegisterTutorialTypes<FreeDailyTutorial, ShopTutorial, GuideToContractShop, BuyWithContractsTutorial>();
}
}
