#pragma once

#include "tutorials/NarratorTutorial.h"

namespace landslide
{
// Speaks the opening or the closing words of the live event being played.
class UserEventTutorial : public NarratorTutorial
{
private:
    Task Initialize() override;
};
}
