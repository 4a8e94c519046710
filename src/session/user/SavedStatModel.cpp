#include "session/user/SavedStatModel.h"

namespace landslide
{
// Both maxima follow the run's value, not the running totals.
void SavedStatModel::Add(const BigInteger& delta)
{
    for (BigInteger* window : {&game, &life, &all, &daily, &weekly})
        *window += delta;
    for (BigInteger* maximum : {&lifeMax, &allMax})
        if (game > *maximum)
            *maximum = game;
}

const BigInteger* SavedStatModel::Window(std::string_view statType) const
{
    static constexpr std::pair<std::string_view, BigInteger SavedStatModel::*> WINDOWS[] = {
        {"saved_game", &SavedStatModel::game},        {"saved_life", &SavedStatModel::life},
        {"saved_life_max", &SavedStatModel::lifeMax}, {"saved_all", &SavedStatModel::all},
        {"saved_all_max", &SavedStatModel::allMax},   {"saved_daily", &SavedStatModel::daily},
        {"saved_weekly", &SavedStatModel::weekly},
    };
    for (const auto& [type, window] : WINDOWS)
        if (type == statType)
            return &(this->*window);
    return nullptr;
}
}
