#pragma once

// What the content check asks of the floors of a version, which no record alone can tell.
namespace landslide::ContentCheckFloors
{
// Each name that a floor gives leads to a thing of its kind in its own world: the floors that its prerequisites name,
// and the upgrades that automate it or that they ask for.
void CheckNames();
// A new campaign's opening, played as the bot plays it: a new player must see a floor, buy the cheapest in sight, and
// come to see another by owning the floors in sight.
void CheckOpening();
}
