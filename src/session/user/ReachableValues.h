#pragma once

#include <string>
#include <string_view>

namespace landslide
{
struct CandidatesConfig;
struct PoliticianSystemConfig;
struct UserModel;

// How far play can take one world's campaign, judged against that world's content. A save beyond it was not written
// by play, and reading on could hang the boot in a goal of millions of digits, overflow a level's sum or a clock.
struct ReachableValues
{
    // Room for content that changes after the save. Every level past the last seat multiplies the goal by the
    // growth, so a thousand of them outrun any income, while the goal stays a few hundred digits long.
    static constexpr int LEVELS_PAST_CONTENT = 1000;
    int candidateLevel = LEVELS_PAST_CONTENT;
    int politicianLevel = LEVELS_PAST_CONTENT;

    // Either may be null, which leaves only the room.
    static ReachableValues Of(const CandidatesConfig* candidates, const PoliticianSystemConfig* politicians);
    static ReachableValues OfMainGame();

    // The first value of the model that no play reaches, for the log; empty when there is none.
    std::string FindUnreachable(const UserModel& model) const;
    // Whether the next launch reads back the model saved under the key. Play never writes one that it refuses, so one
    // is an error, and the stored model is kept in its place.
    bool ReadsBack(const UserModel& model, std::string_view key) const;
};
}
