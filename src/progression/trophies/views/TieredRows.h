#pragma once

#include "engine/widgets/Widget.h"

namespace landslide
{
class ProgressBarBehaviour;
class TieredEntry;

// What the lists of trophies and of contracts have in common.
namespace TieredRows
{
struct Row
{
    const TieredEntry* entry;
    Widget view;
};

void ShowProgress(ProgressBarBehaviour& bar, const TieredEntry& entry);
// The most to collect comes first, then by title. The list's other rows keep their order below.
void MoveToTop(std::vector<Row> rows);
}
}
