/*
 * Gives lists of tiered entries a common progress bar and a common order for rows with something
 * to collect.
 */
#include "progression/trophies/views/TieredRows.h"

#include "bignum/BigIntegerUtil.h"
#include "engine/base/Strings.h"
#include "engine/scene/SceneObject.h"
#include "progression/trophies/TieredEntry.h"
#include "ui/widgets/ProgressBarBehaviour.h"

namespace landslide
{
namespace
{
bool ComesFirst(const TieredRows::Row& a, const TieredRows::Row& b)
{
    const BigInteger first = a.entry->GetUnclaimedRewardAmount();
    const BigInteger second = b.entry->GetUnclaimedRewardAmount();
    if (first != second)
        return first > second;
    // Equal amounts fall back to the title, compared in upper case so that letter case does not
    // affect the order.
    return Strings::ToUpper(a.entry->GetLocalizedTitle()) < Strings::ToUpper(b.entry->GetLocalizedTitle());
}
}

void TieredRows::ShowProgress(ProgressBarBehaviour& bar, const TieredEntry& entry)
{
    // A completed goal shows the required count on both sides, such as "500 / 500".
    const BigInteger& progress = entry.IsCompleted() ? entry.required : entry.progress;
    const std::string text = fmt::format("{} / {}", entry.FormatCount(progress), entry.FormatCount(entry.required));
    // The text is copied into the formatter, so the bar does not depend on the entry's lifetime,
    // but new progress needs another call.
    bar.textFormatter = [text](const ProgressBarBehaviour&) { return text; };
    bar.SetMaxValue(100);
    bar.SetCurrentValue(entry.IsCompleted() ? 100 : BigIntegerUtil::CalculatePercent(progress, entry.required, 2));
    bar.Refresh();
}

void TieredRows::MoveToTop(std::vector<Row> rows)
{
    std::ranges::stable_sort(rows, ComesFirst);
    // Filling positions from 0 upwards leaves the rows already placed where they are.
    for (int position = 0; const Row& row : rows)
        row.view->SetSiblingIndex(position++);
}
}
