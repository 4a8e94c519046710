#pragma once

#include "bignum/BigInteger.h"
#include "engine/base/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace landslide
{
// Something that changes a stat. A plain one keeps its value; others work theirs out, at most once a frame.
class GameplayStatModifier
{
public:
    static constexpr const char* DEFAULT_ID = "default_Id";

    explicit GameplayStatModifier(std::string ownerId, BigInteger value = {});
    virtual ~GameplayStatModifier() = default;

    const BigInteger& modValue();
    void SetModValue(BigInteger value);
    // Grows with every change of the value.
    std::int64_t revision() const { return m_revision; }

    void Update();
    void LateUpdate();

    std::string id;

protected:
    virtual void DoUpdate() {}
    virtual void DoLateUpdate() {}
    virtual void CalculateModValue() {}

private:
    BigInteger m_modValue;
    std::int64_t m_revision = 0;
    std::int64_t m_lastFrameCalculation = -1;
    std::int64_t m_lastFrameUpdate = -1;
    std::int64_t m_lastFrameLateUpdate = -1;
};

// One modifier may sit on several stats.
using ModifierPtr = std::shared_ptr<GameplayStatModifier>;

// A named quantity of the economy: a base, compounded by its multipliers in order, plus its additives.
// It is worked out at most once a frame, unless it is changed in between.
class GameplayStat : public Trackable
{
public:
    GameplayStat(std::string name, BigInteger base);
    ~GameplayStat() override = default;

    static constexpr int GetMultiplierFactorForPercent() { return 4369; }
    // A percent as a multiplier's value.
    static BigInteger EncodePercent(float percent);

    const BigInteger& statValue();
    // The same modifiers on another base, as after a reset that takes back what raised the base.
    BigInteger ValueFromBase(BigInteger value) const;

    virtual void ModifyBase(const BigInteger& delta);
    void ResetBase();
    virtual void AddMultiplier(ModifierPtr modifier);
    virtual void RemoveMultipliersWithId(std::string_view id);
    virtual void AddAdditive(ModifierPtr modifier);
    virtual void RemoveAdditivesWithId(std::string_view id);
    virtual std::string GetEditorDisplayName() const { return statName; }

    void Update();
    void LateUpdate();

    std::string statName;
    BigInteger baseValue;
    // Change these through the operations above.
    std::vector<ModifierPtr> multipliers;
    std::vector<ModifierPtr> additives;

protected:
    virtual void DoUpdate();
    virtual void DoLateUpdate();
    virtual void CalculateStatValue();
    virtual void ApplyBase() { m_statValue = baseValue; }
    void ApplyMultipliers();
    void ApplyAdditives();
    void Invalidate() { m_lastFrameCalculation = -1; }

    BigInteger m_statValue;

private:
    // Late in the game a stat has dozens of multipliers and hundreds of digits, and they rarely change.
    struct Product
    {
        BigInteger input;
        std::int64_t revisions = -1;
        BigInteger output;
    };

    Product m_lastProduct;
    std::int64_t m_lastFrameCalculation = -1;
    std::int64_t m_lastFrameUpdate = -1;
    std::int64_t m_lastFrameLateUpdate = -1;
};

// Cut off towards zero; what does not fit in 64 bits takes the nearest value that does.
BigInteger Truncated(float value);
int SaturatedInt(const BigInteger& value);
}
