#pragma once

#include "engine/base/Signal.h"
#include "engine/widgets/Widgets.h"
#include "politics/politicians/Politician.h"

namespace landslide
{
class FancyConfirmDialog;

// What a politician's card and dialog have in common.
namespace PoliticianViewUtil
{
constexpr const char* CONFIRMATIONDIALOG_TEXT = "politician_dialog_upgradeText";
constexpr const char* CONFIRMATIONDIALOG_CARDS_TEXT = "politician_dialog_upgradeTextCards";
constexpr const char* CONFIRMATIONDIALOG_ACCEPT = "politician_dialog_acceptText";
constexpr const char* CONFIRMATIONDIALOG_CANCEL = "politician_dialog_cancelText";
constexpr const char* CONFIRMATIONDIALOG_ERROR = "politician_dialog_errorText";

// The last option of the card's effects that has a size decides.
std::string GetPoliticianEffectValueAtLevel(const ItemConfig& card, int level, std::string_view percentSign);
// "3/5", or "MAX".
std::string DescribeCopies(const Politician& politician);
void ShowUpgradePrice(const Politician& politician, const Label& amount, const Image& icon);
void ShowAlignmentIcon(const Politician& politician, const Image& icon);

// "Upgrade Paige Turner to level 3 for 5 cards and 120 Gold?"
std::string DescribeUpgrade(const Politician& politician);
FancyConfirmDialog* ConfirmUpgrade(const Politician& politician, Callback<> onAccept, Callback<> onDecline = {});
// Tells the player when the price cannot be paid.
bool BuyUpgrade(Politician& politician);
void ShowUnableToBuyThisUpgradeDialog(const Politician& politician);
}
}
