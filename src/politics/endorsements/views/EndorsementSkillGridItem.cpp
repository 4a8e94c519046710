/*
 * Shows one skill with its level, prerequisites, effect and buttons, and passes taps on to the
 * manager. Populate sets what stays the same for a skill; Refresh first works out the level and
 * state and then draws everything that depends on them. The buttons also follow the static mode of
 * EndorsementDialog, which chooses between buying a level and taking the skill back. The click
 * handlers redraw nothing themselves: the dialog does it on the manager's callbacks.
 */
#include "politics/endorsements/views/EndorsementSkillGridItem.h"

#include "core/assets/SpriteManager.h"
#include "core/text/StringUtil.h"
#include "engine/scene/Binder.h"
#include "politics/endorsements/EndorsementEffect.h"
#include "politics/endorsements/EndorsementManager.h"
#include "politics/endorsements/views/EndorsementDialog.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "ui/dialogs/DialogHelper.h"

namespace landslide
{
void EndorsementSkillGridItem::Populate(const EndorsementSkillConfig& skill)
{
    config = &skill;
    object().SetName(skill.name);
    const bool isSuper = skill.type == EndorsementSkillType::SUPER;
    // An unknown type is only logged, and the skill is then drawn as a basic one.
    if (!isSuper && skill.type != EndorsementSkillType::BASIC)
        Log::Warning("Unable to populate background, unsupported type {}", skill.type);
    skillIcon.SetSprite(SpriteManager::instance().GetEndorsementSkillIcon(skill.name));
    skillBackground.SetColor(isSuper ? backgroundSuper : backgroundBasic);
    skillName.SetText(Localize("endorsement_skill_" + skill.name));
    skillTypeIcon.SetActive(isSuper);
    Refresh();
}

void EndorsementSkillGridItem::Refresh()
{
    if (!config)
        return Log::Warning("Endorsement skill config is null");
    // Must come first: the texts and buttons below read the state and levels that it stores.
    UpdateState();
    skillLevel.SetText(fmt::format("{}/{}", currLevel, maxLevel));
    prereqContainer.SetActive(state == EndorsementSkillState::Locked);
    // The text is cleared in the other states, so no old requirements linger in the label.
    skillPrereqs.SetText(state == EndorsementSkillState::Locked ? DescribePrerequisites() : "");
    // The effect is created anew for each refresh, because its description depends on the current
    // level. An effect that could not be created leaves the description empty.
    const auto effect =
        EndorsementEffect::CreateEffect(config->effectType, config->effectOptions, "", currLevel, maxLevel);
    skillDesc.SetText(effect ? effect->GetLocalizedDescription() : "");
    RefreshButtons();
}

void EndorsementSkillGridItem::Bind(Binder& binder)
{
    BIND_PARTS(binder, skillIcon, skillBackground, skillName, skillLevel, skillTypeIcon, prereqContainer, skillPrereqs,
               skillDesc, resetButton, skillUpButton, skillUpLabel, skillUpNumber, maxedCheckmark);
    BIND_VALUES(binder, backgroundBasic, backgroundSuper);
    BIND_HANDLERS(binder, &EndorsementSkillGridItem::OnSkillUpClick, &EndorsementSkillGridItem::OnResetClick);
}

void EndorsementSkillGridItem::OnSkillUpClick()
{
    // Goes by the state of the last refresh, not by a new check.
    if (state == EndorsementSkillState::CanSkillUp)
        EndorsementManager::instance().SkillUpEndorsementSkill(*config);
}

void EndorsementSkillGridItem::OnResetClick()
{
    // Gathers the names of the skills that stand in the way of the reset. An empty list lets the
    // reset go ahead without a question; otherwise the alert names them all and nothing is
    // reclaimed.
    std::string blockers;
    for (const EndorsementSkillConfig* blocker :
         EndorsementManager::instance().GetEndorsementSkillResetBlockers(*config))
        blockers = StringUtil::AppendWithCommas(blockers, Localize("endorsement_skill_" + blocker->name));
    if (blockers.empty())
        EndorsementManager::instance().ReclaimEndorsementSkill(*config);
    else
        DialogHelper::DisplayFancyAlert(NarratorState::idle,
                                        Localize("AlertMessage_ReclaimEndorsementSkill", {{"skills", blockers}}));
}

void EndorsementSkillGridItem::UpdateState()
{
    using enum EndorsementSkillState;
    const EndorsementManager& endorsements = EndorsementManager::instance();
    currLevel = endorsements.GetEndorsementSkillLevel(config->name);
    maxLevel = config->MaxLevel();
    // The order matters. levels[n] is the cost of going from level n to n + 1, so the maxed case
    // must be ruled out before the list is read: with 3 levels, level 2 reads levels[2], and level
    // 3 would read past the end. A skill whose prerequisites are unmet counts as Locked whether or
    // not the points suffice.
    if (currLevel >= maxLevel)
        state = Maxed;
    else if (!PrerequisiteHelper::CheckPrerequisites(config->prereqs))
        state = Locked;
    else
        state = endorsements.GetAvailablePoints() >= config->levels[currLevel] ? CanSkillUp : NotEnoughPoints;
}

std::string EndorsementSkillGridItem::DescribePrerequisites() const
{
    // Lists every prerequisite on a line of its own and colours those already met, so the player
    // can see which remain.
    std::string text = "Requires:";
    for (const Dictionary& prereq : config->prereqs)
    {
        const std::string line = "- " + PrerequisiteHelper::LocalizePrerequisite(prereq);
        text += "\n" + (PrerequisiteHelper::CheckPrerequisite(prereq) ? "<color=#62FF70FF>" + line + "</color>" : line);
    }
    return text;
}

// In reset mode only the reset button shows. Otherwise a maxed skill shows the checkmark, and any
// other shows the skill-up button with its cost.
void EndorsementSkillGridItem::RefreshButtons()
{
    const bool resetting = EndorsementDialog::mode == EndorsementDialog::EndorsementDialogMode::SkillReset;
    const bool maxed = state == EndorsementSkillState::Maxed;
    resetButton.SetActive(resetting);
    // A skill at level 0 has nothing to give back, so its button shows but cannot be pressed.
    resetButton.SetInteractable(currLevel > 0);
    maxedCheckmark.SetActive(maxed && !resetting);
    skillUpButton.SetActive(!maxed && !resetting);
    skillUpButton.SetInteractable(state == EndorsementSkillState::CanSkillUp);
    // This return also guards the lookup below, since a maxed skill has no next cost.
    if (maxed || resetting)
        return skillUpLabel.SetText("");
    const int cost = config->levels[currLevel];
    skillUpLabel.SetText(Localize(cost == 1 ? "endorsement_points_singular" : "endorsement_points_plural"));
    skillUpNumber.SetText(std::to_string(cost));
}
}
