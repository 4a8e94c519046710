/*
 * Sets the stage of the candidate's screen: the figure, its outfit, the background, the effects
 * and the scenery that milestones bring. The milestone for the candidate's present level drives
 * most of it, and helpers turn that milestone, the alignment and the selected card into asset
 * names. Names and props already on stage are remembered in the dialog, so the populate methods
 * can be called repeatedly and rebuild the figure or add a prop just where something differs.
 * Animations pass through a single slot, filled by QueueAnimation and emptied by
 * OnAnimationComplete.
 */
#include "politics/candidate/views/CandidateDialog.h"

#include "core/assets/ArchetypeManager.h"
#include "core/assets/SpriteManager.h"
#include "core/audio/AudioManager.h"
#include "engine/time/Random.h"
#include "items/ItemsConfig.h"
#include "items/equipment/EnchantmentManager.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/candidate/CandidatesConfig.h"
#include "politics/candidate/views/CandidateFigure.h"
#include "politics/politicians/PoliticianManager.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/effects/PFXManager.h"
#include "ui/shell/DialogGrid.h"
#include "ui/widgets/AnimatedWidgets.h"

namespace landslide
{
namespace
{
constexpr const char* EMPTY_BACKGROUND = "Vault_Empty";
constexpr float SCENERY_DELAY = 0.5f;
constexpr std::array<std::string_view, 4> STARTERS{"city_male", "city_female", "country_male", "country_female"};

const CandidateMilestoneConfig* MilestoneInForce()
{
    const CandidateManager& candidate = CandidateManager::instance();
    return candidate.GetCurrentMilestone(candidate.GetCandidateLevel());
}

// The card in use stands in for the plain candidate.
std::string CharacterName(const CandidateMilestoneConfig& milestone)
{
    const PoliticianManager& politicians = PoliticianManager::instance();
    // Outside an event a selected card counts only while the politician system is active.
    if (const PoliticianPtr card = politicians.GetSelectedPolitician();
        card && (GameManager::InEvent() || politicians.IsSystemActive()))
    {
        const std::string name = Strings::ToLower(card->name());
        // Starter cards need a suffix to match their template: a card named "City_Male" gives
        // "city_male_01", while a name outside STARTERS is used as it is, in lower case.
        return std::ranges::count(STARTERS, name) ? name + "_01" : name;
    }
    const CandidateManager& candidate = CandidateManager::instance();
    // An alignment of "city", a gender of "male" and skin number 2 would give "city_male_2".
    return fmt::format("{}_{}_{}", candidate.GetAlignment(), candidate.GetGender(), milestone.templateSkinNumber);
}

// Milestones dress the figure in the main game, equipment does so in an event. An empty result
// means that there is nothing to put on, and ItemEquipped then leaves the present outfit as it is.
std::string SkinName()
{
    if (!GameManager::InEvent())
        return MilestoneInForce() ? MilestoneInForce()->skin : "";
    if (EnchantmentManager& equipment = EnchantmentManager::instance(); equipment.IsEnabled())
        return equipment.GetEquippedItemName();
    return "";
}

std::string BackgroundName(const CandidateMilestoneConfig& milestone)
{
    if (GameManager::InEvent())
        return milestone.background;
    const std::string alignment = CandidateManager::instance().GetAlignment();
    // Outside events each picture comes per alignment: "Office" with "city" would give
    // "Office_city". Before an alignment is chosen there is no such suffix to add, so the empty
    // room is used.
    return alignment.empty() ? EMPTY_BACKGROUND : milestone.background + "_" + alignment;
}
}

void CandidateDialog::PopulateCandidate()
{
    const CandidateMilestoneConfig* milestone = MilestoneInForce();
    if (!characterParent || !milestone || milestone->templateSuffix.empty())
        return;
    const Template character = ArchetypeManager::instance().GetArchetype(CharacterName(*milestone), true);
    // The same template is not built twice, so a figure that stays keeps its running animation.
    if (character && character.name != m_displayedTemplateName)
    {
        UIUtil::DestroyChildren(characterParent);
        m_candidateSkeleton = UIUtil::AddChildAndDontMove(characterParent, character).GetComponent<CandidateFigure>();
        // The subscription belongs to the puppet just created, so it has to be made again for each
        // new figure; without it queued animations would not start.
        if (m_candidateSkeleton)
            m_candidateSkeleton->puppet.onComplete().Add(this, &CandidateDialog::OnAnimationComplete);
        m_displayedTemplateName = character.name;
    }
    // Runs even if the figure stayed, since a new milestone can change the skin without changing
    // the template.
    ItemEquipped();
}

void CandidateDialog::ItemEquipped()
{
    if (const std::string skin = SkinName(); m_candidateSkeleton && !skin.empty())
        m_candidateSkeleton->Wear(skin);
}

void CandidateDialog::PopulateCandidateBackground()
{
    const CandidateMilestoneConfig* milestone = MilestoneInForce();
    if (!candidateBackground || !milestone)
        return;
    // Holds the name that was asked for, even if its picture is lacking and the previous one stays
    // up.
    m_displayedBackgroundName = BackgroundName(*milestone);
    SpriteManager& sprites = SpriteManager::instance();
    // A picture that this build lacks leaves the last one up, rather than the placeholder.
    if (const Sprite sprite =
            sprites.GetSprite(sprites.GetSpriteName(m_displayedBackgroundName, true), m_displayedBackgroundName);
        sprite != sprites.missingSprite)
        candidateBackground.SetSprite(sprite);
}

void CandidateDialog::QueueAnimation(std::string_view name)
{
    // There is room for one waiting animation, and requests made while it waits are dropped.
    // Nothing starts here: OnAnimationComplete plays it when the current animation ends, so that
    // none is cut short.
    if (m_candidateSkeleton && m_playingAnim.empty())
        m_playingAnim = name;
}

void CandidateDialog::OnAnimationComplete()
{
    if (m_candidateSkeleton && !m_playingAnim.empty())
        m_candidateSkeleton->PlayOnce(std::exchange(m_playingAnim, ""));
}

void CandidateDialog::Fidget()
{
    // On a low-end device CandidateFigure::Awake stops the puppet's time, so no fidget is queued
    // there.
    if (m_candidateSkeleton && m_candidateSkeleton->IsAnimated() && Random::Value() <= FIDGET_ROLL)
        QueueAnimation(fmt::format("idlefidget{}", Random::Range(1, 3)));
}

void CandidateDialog::OnCandidateSelected(std::string_view name)
{
    if (CandidateManager::instance().HasStarted())
        return;
    // The effect is optional, but the sound, the figure and the music below are refreshed without
    // it.
    if (const std::string effect = PFXManager::instance().GetSelectCandidatePfx(name); !effect.empty() && pfxHolder)
        PFXManager::instance().Play(effect, pfxHolder);
    AudioManager::instance().Play("purchase_upgrade");
    PopulateCandidate();
    if (DialogGrid::instance)
        DialogGrid::instance->RefreshMusic();
}

void CandidateDialog::AnimationOnPoliticianChange() const
{
    const PoliticianPtr card = PoliticianManager::instance().GetSelectedPolitician();
    // The counterpart of OnCandidateSelected: that one reacts before a run has started, this one
    // after.
    if (!card || !pfxHolder || !CandidateManager::instance().HasStarted())
        return;
    if (const std::string effect =
            PFXManager::instance().GetSelectedPoliticianPfxByAlignment(card->itemConfig.alignment);
        !effect.empty())
        PFXManager::instance().Play(effect, pfxHolder);
}

void CandidateDialog::OnAlignmentUpdated()
{
    PopulateCandidateBackground();
    UpdateElectionFooter();
    AddReachedMilestoneItems();
}

void CandidateDialog::AddReachedMilestoneItems()
{
    AddMilestoneItems(CandidateManager::instance().GetMilestoneItems(), false);
}

void CandidateDialog::AddMilestoneItems(const MilestoneItems& items, bool animated)
{
    // Exclusions are settled in two passes. If B excludes A and both are in the list, this pass
    // removes an A that is on stage, and the next adds B but skips A. The name must also leave the
    // map, or AddMilestoneItem would take A as present and never bring it back.
    for (const MilestoneItemConfig* item : items)
    {
        m_instantiatedMilestoneItems.ValueOr(item->exclude_other).Destroy();
        m_instantiatedMilestoneItems.erase(item->exclude_other);
    }
    for (const MilestoneItemConfig* item : items)
        if (std::ranges::count(items, item->template_name, &MilestoneItemConfig::exclude_other) == 0)
            AddMilestoneItem(*item, animated);
}

void CandidateDialog::AddMilestoneItem(const MilestoneItemConfig& item, bool animated)
{
    const Template source = ArchetypeManager::instance().GetArchetype(item.template_name);
    // Skipping props that are on stage lets callers pass the full list of reached items again
    // without doubling any.
    if (!source || !milestoneItemsContainer || m_instantiatedMilestoneItems.contains(item.template_name))
        return;
    // The layer is an index into the container's children: with three children, 0 to 2 are valid.
    if (item.layer < 0 || item.layer >= milestoneItemsContainer->ChildCount())
        return Log::Info("Trying to add an item to a layer that doesn't exist");
    const Widget prop = UIUtil::AddChildAndDontMove(milestoneItemsContainer->GetChild(item.layer), source);
    m_instantiatedMilestoneItems[item.template_name] = prop;
    if (auto* entrance = prop.GetComponent<VaultItemAppearAnimation>(); entrance && animated)
        entrance->DoAppearAnimation();
}

// So that the player sees them arrive.
Task CandidateDialog::AddMilestoneItemsAfterDialogs(bool everyMilestone)
{
    co_await Until([] { return !DialogManager::instance().HasActiveDialog(); });
    co_await Seconds(SCENERY_DELAY);
    const CandidateManager& candidate = CandidateManager::instance();
    // The items are looked up after both waits, so they follow the candidate's level at this
    // moment and not at the time of the call.
    AddMilestoneItems(everyMilestone ? candidate.GetMilestoneItems() : candidate.GetNextMilestoneItems(), true);
}

void CandidateDialog::AddMilestoneItemsForGrantLevels()
{
    PopulateCandidate();
    PopulateCandidateBackground();
    PopulateSpells();
    UpdateElectionFooter();
    // Granted levels can pass several milestones at once, so the full list is asked for and not
    // just the next items.
    StartTask(AddMilestoneItemsAfterDialogs(true));
}
}
