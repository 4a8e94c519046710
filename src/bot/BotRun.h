#pragma once

#include "bot/MrBot.h"

namespace landslide
{
// What a run came to. The moments are in simulated seconds, and absent when they never came.
struct BotReport
{
    int days = 0;
    // The highest that was reached.
    int level = 0;
    int retirements = 0;
    int ascensions = 0;
    BigInteger prestige;
    std::optional<int> firstRetirementSeconds;
    std::optional<int> level50Seconds;
    std::optional<int> firstAscensionSeconds;
    // The best level of each run that a retirement or an ascension ended, a list for each ascension.
    std::vector<std::vector<int>> runLevels = {{}};
    // Whole days in which no upgrade was bought: days with nothing new to buy.
    int daysWithoutUpgrades = 0;
    int errors = 0;
    // Of the saved model at the end.
    std::string digest;
};
BOOST_DESCRIBE_STRUCT(BotReport, (),
                      (days, level, retirements, ascensions, prestige, firstRetirementSeconds, level50Seconds,
                       firstAscensionSeconds, runLevels, daysWithoutUpgrades, errors, digest))

// Lets the bot play a game that runs on the manual clock, and takes notes.
class BotRun : public Trackable
{
public:
    // Long, so that the animations of an election are soon over.
    static constexpr double FRAME_SECONDS = 1;

    // After every simulated hour in which something happened.
    Signal<const BotReport&> progressed;

    BotRun();

    // Throws when the game does not start, or stops answering.
    BotReport Play(const MrBotSettings& settings);

private:
    // Throws the message that says what was waited for when it does not come.
    void StepUntil(const std::function<bool()>& done, std::string_view stuck);
    void MoveCalendar(int seconds);
    void Observe();
    // Counts a retirement or an ascension, and notes how far the run went.
    void EndRun(int& count, std::optional<int>& first, bool ascended);

    BotReport m_report;
    int m_runLevel = 0;
    BigInteger m_upgradesBeforeToday;
    // Since the last ask went out. Shared with the ask, which may outlive the run.
    std::shared_ptr<bool> m_calendarMoved = std::make_shared<bool>(false);
};
}
