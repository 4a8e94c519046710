/*
 * Registers the politics feature with the engine: its configs, its two managers, the endorsements,
 * the candidate effects and the components of its screens. Nothing is computed here; other code
 * finds these types by what is registered, so a new config, effect or component of the feature
 * needs its entry in this function.
 */
#include "politics/RegisterPolitics.h"

#include "core/config/ConfigManager.h"
#include "engine/scene/Binder.h"
#include "politics/AlignmentUtil.h"
#include "politics/candidate/CandidateEffects.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/candidate/CandidatesConfig.h"
#include "politics/candidate/views/CandidateDialog.h"
#include "politics/candidate/views/CandidateFigure.h"
#include "politics/candidate/views/CandidateNotificationDot.h"
#include "politics/candidate/views/CandidateProgressPanel.h"
#include "politics/candidate/views/SelectCandidateGridItem.h"
#include "politics/endorsements/EndorsementsConfig.h"
#include "politics/endorsements/RegisterEndorsements.h"
#include "politics/politicians/PoliticianManager.h"
#include "politics/politicians/PoliticianSystemConfig.h"
#include "politics/politicians/views/PoliticianButton.h"
#include "politics/politicians/views/PoliticianDialog.h"
#include "politics/politicians/views/SelectPoliticianGridItem.h"

namespace landslide
{
void RegisterPolitics()
{
    // The same pair of names is used by AlignmentUtil::GetAllAlignmentNames to fetch the list, so
    // the two must change together.
    RegisterConfig<AlignmentNames>("config", "alignments");
    RegisterConfig<EndorsementsConfig>("config", "endorsements");
    RegisterConfig<CandidatesConfig>("config", "candidates");
    RegisterConfig<PoliticianSystemConfig>("config", "politicians");
    RegisterManagers<CandidateManager, PoliticianManager>();
    RegisterEndorsements();
    // The first two raise signals that CandidateManager turns into levels.
    RegisterEffects<ProgressToLevel, GrantCandidateLevels, CandidateAutoElectEffect>();
    RegisterComponents<CandidateDialog, CandidateFigure, CandidateProgressPanel, CandidateProgressGridItem>();
    RegisterComponents<CandidateNotificationDot>();
    RegisterComponents<SelectCandidateGridItem, PartyBackgroundPanel, SelectPoliticianGridItem>();
    RegisterComponents<PoliticianButton, PoliticianButtonNotificationDot, PoliticianDialog, PoliticianSummaryDialog>();
}
}
