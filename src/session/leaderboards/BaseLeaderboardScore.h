#pragma once

#include "engine/base/Registry.h"
#include "engine/base/TypeName.h"

#include <memory>
#include <vector>

namespace landslide
{
// A board ranks by one 32-bit number. A score packs several values into its decimal places, the weightiest first.
// Nothing is enciphered. This kind holds a single value, as it is.
class BaseLeaderboardScore
{
public:
    virtual ~BaseLeaderboardScore() = default;

    // Does nothing when there are too few values.
    virtual void Encrypt()
    {
        if (!decryptedValues.empty())
            encryptedValue = decryptedValues.front();
    }

    // Does nothing with a statistic below 1.
    virtual void Decrypt()
    {
        if (encryptedValue > 0)
            decryptedValues = {encryptedValue};
    }

    int GetDecryptedValue(std::size_t index) const
    {
        return index < decryptedValues.size() ? decryptedValues[index] : 0;
    }

    std::vector<int> decryptedValues;
    int encryptedValue = 0;
};

using LeaderboardScore = std::unique_ptr<BaseLeaderboardScore>;

struct LeaderboardScoreFactory
{
    LeaderboardScore (*create)();
};

// Lets a board's configuration name these classes as its `scoreType`.
template<class... T>
void RegisterLeaderboardScores()
{
    (Registry<LeaderboardScoreFactory>::Add(TypeName<T>(), {[] { return LeaderboardScore(new T()); }}), ...);
}
}
