#include "core/localization/LocalizationManager.h"
#include "economy/resources/ResourceManager.h"
#include "economy/stats/GameplayStatManager.h"
#include "engine/input/Automation.h"
#include "items/ItemManager.h"
#include "liveops/ads/AdManager.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/candidate/CandidatesConfig.h"
#include "politics/candidate/views/CandidateDialog.h"
#include "politics/politicians/PoliticianEvents.h"
#include "support/GameTest.h"
#include "tutorials/TutorialManager.h"
#include "ui/overlays/ToasterManager.h"

namespace landslide
{
namespace
{
void Earn(const BigInteger& points)
{
    ResourceManager::instance().ModifyResource(ResourceType::POINTS, points);
}
}

IN_BOTH_LAYOUTS(PoliticsScreens);

TEST_P(PoliticsScreens, FirstElection)
{
    Launch();
    TutorialManager::instance().SkipAllTutorials();
    Tap("candidateNav/button");
    Play(1);
    Screenshot("candidate-choice");
    Tap("country_female_card/buttonUseNormal");
    Tap("FancyConfirmDialog/acceptButton");
    Earn(60);
    Play(2);
    Tap("candidateButton");
    Screenshot("candidate-tap");
    // The "?" stands beside the seat's title, so it explains the elections.
    Tap("helpButton");
    Play(1);
    EXPECT_THAT(TextsIn(Find("GameHelpDialog")), testing::StartsWith(Localize("GameHelpTitle_elections") + "\n"));
    Screenshot("candidate-help");
    Tap("GameHelpDialog/closeButton");
    Earn(60);
    Play(1.5);
    Screenshot("candidate-ready");
    Tap("candidateButton");
    Play(0.7);
    Screenshot("candidate-elected");

    PlayUntil([] { return CandidateManager::instance().GetCandidateLevel() == 1; });
    CandidateManager::instance().GrantLevels(AdManager::instance().Settings().electionAdMinimumLevel);
    Earn(CandidateManager::GetElectionGoal());
    Frames(2);
    Tap("candidateButton");
    Play(3.5);
    EXPECT_TRUE(IsShown("FancyConfirmWelcomeBackDialog"));
    // The sentence names the two ways in the order of their buttons: the video first, then Gold.
    const std::string offer = TextOf("FancyConfirmWelcomeBackDialog/messageText");
    EXPECT_LT(offer.find("sponsors"), offer.find("Gold")) << offer;
    Screenshot("election-offer");
}

// Whatever the window's shape, the seat bar leaves the candidate's head in view.
TEST_P(PoliticsScreens, TheSeatBarClearsTheCandidateInAnyWindow)
{
    LaunchPastOpening();
    Tap("candidateNav/button");
    for (const auto& [width, height] : WINDOW_SHAPES)
    {
        Automation::ResizeWindow(width, height);
        Play(1);
        Screenshot(fmt::format("candidate-{}x{}", width, height));
        const Widget seat = Find("candidateProgressPanel");
        const Widget candidate = Find("characterParent");
        // The foot of the bar, above the middle of the candidate where the bar spans it.
        const Vector2 foot{candidate.stagePosition().x, seat.stagePosition().y - seat.size().y / 2 + 1};
        EXPECT_LT(candidate.stagePosition().y, foot.y) << width << "x" << height;
        EXPECT_FALSE(seat.ContainsStagePoint(foot) && candidate.ContainsStagePoint(foot)) << width << "x" << height;
    }
}

TEST_P(PoliticsScreens, Team)
{
    LaunchPastOpening();
    ResourceManager::instance().SetResource(ResourceType::PREMIUM, 300);
    CandidateManager::instance().GrantLevels(11);
    ItemManager::instance().AddItem("paige_turner", 2);
    GameplayStatManager::instance().ModifyGameplayStatBase("staffers", 3);
    PoliticianEvents::PoliticianSystemActiveTutorialEnd();
    // The button stands beside every page; the politicians are on the candidate's.
    Tap("PoliticianButton");
    Screenshot("box-rattle");
    Play(6);
    Screenshot("box-reveal");
    Tap("GachaBoxRevealDialog/continueButton");
    Play(1.5);
    Screenshot("politicians");
    Tap("paige_turner_card/detailsButton");
    Play(1);
    Screenshot("politician");
    Tap("PoliticianDialog/upgradeButton");
    Tap("FancyConfirmDialog/acceptButton");
    Tap("PoliticianDialog/closeButton");
    Tap("politicianPanelInfoButton");
    Play(1);
    Screenshot("politician-summary");

    // The back key closes one thing at a time: the summary, then the cards, and asks nothing.
    ExpectBackCloses("PoliticianSummaryDialog", "politicianPanelCloseButton");
    PressBack();
    Play(1);
    EXPECT_FALSE(IsShown("politicianPanelCloseButton"));
    EXPECT_FALSE(CandidateDialog::instance->IsSelectPoliticianPanelOpen());
    EXPECT_FALSE(IsShown("FancyConfirmDialog"));
    Screenshot("politicians-closed");

    // Left open on its page, the panel takes nothing from the bar of another.
    Tap("PoliticianButton");
    EXPECT_FALSE(IsShown("staffersContainer"));
    Tap("upgradesNav/button");
    Play(1);
    EXPECT_TRUE(IsShown("staffersContainer"));
    Tap("PoliticianButton");
    Play(1);
    EXPECT_TRUE(Automation::IsReachable(Find("selectPoliticianContainer")));
}

// The question names what the level takes, since it covers the card's price; after it the card stays where it was in
// the list that the team's opening filled again.
TEST_P(PoliticsScreens, AnUpgradeNamesItsPriceAndKeepsTheCardInPlace)
{
    LaunchPastOpening();
    ResourceManager::instance().SetResource(ResourceType::PREMIUM, 300);
    CandidateManager::instance().GrantLevels(11);
    ItemManager::instance().AddItem("paige_turner", 2);
    PoliticianEvents::PoliticianSystemActiveTutorialEnd();
    Tap("PoliticianButton");
    Play(6);
    Tap("GachaBoxRevealDialog/continueButton");
    Play(1.5);
    const Widget card = Find("paige_turner_card");
    const int place = card->GetSiblingIndex();
    const SceneObject* list = card->parent();
    Tap("paige_turner_card/buttonUpgrade");
    Play(0.5);
    const std::string question = TextOf("FancyConfirmDialog/messageText");
    EXPECT_THAT(question, testing::HasSubstr(Localize("politician_name_paige_turner")));
    EXPECT_THAT(question, testing::HasSubstr(TextOf("paige_turner_card/textUpgradeCost")));
    EXPECT_EQ(TextOf("FancyConfirmDialog/acceptButtonText"), TextOf("paige_turner_card/textUpgrade"));
    Screenshot("politician-upgrade-question");
    Tap("FancyConfirmDialog/acceptButton");
    Play(1);
    EXPECT_EQ(card->GetSiblingIndex(), place);
    EXPECT_EQ(list->GetChild(place), card.object());
    Screenshot("politician-upgraded");
}

TEST_P(PoliticsScreens, LateCareer)
{
    LaunchPastOpening();
    ResourceManager::instance().SetResource(ResourceType::PREMIUM, 300);
    CandidateManager::instance().GrantLevels(47);
    Relaunch();
    Earn(CandidateManager::GetElectionGoal() / 3);
    Tap("candidateNav/button");
    Play(2);
    Screenshot("candidate-capitol");
    Tap("GachaBoxButton");
    Tap("GachaBoxDialog/pullButton");
    Play(2);
    Screenshot("box-reveal-one");
    Tap("GachaBoxRevealDialog/continueButton");
    Play(1.5);
    Screenshot("box");
    Tap("GachaBoxDialog/rhoda_bull");
    Play(1.5);
    Screenshot("box-content");
}

// The back key closes the results of a pull, in the reveal or after it, and opens no other box.
TEST_P(PoliticsScreens, TheBackKeyClosesTheResultsOfAPull)
{
    LaunchPastOpening();
    ResourceManager::instance().SetResource(ResourceType::PREMIUM, 300);
    CandidateManager::instance().GrantLevels(47);
    Relaunch();
    Tap("candidateNav/button");
    Play(1);
    for (const double waited : {0.5, 4.0})
    {
        Tap("GachaBoxButton");
        Tap("GachaBoxDialog/pullButton");
        const BigInteger gold = ResourceManager::instance().GetResource(ResourceType::PREMIUM);
        Play(waited);
        ASSERT_TRUE(IsShown("GachaBoxRevealDialog")) << waited;
        Screenshot(fmt::format("box-reveal-back-{}", static_cast<int>(waited)));
        PressBack();
        Play(3);
        EXPECT_FALSE(IsShown("GachaBoxRevealDialog")) << waited;
        EXPECT_EQ(ResourceManager::instance().GetResource(ResourceType::PREMIUM), gold) << waited;
        EXPECT_TRUE(IsShown("GachaBoxDialog")) << waited;
        PressBack();
        Play(1);
        EXPECT_FALSE(IsShown("GachaBoxDialog")) << waited;
    }
}

// A notice that comes while the cards are being turned over waits for them, and then has its three seconds.
TEST_P(PoliticsScreens, ANoticeWaitsForTheCardsToBeRevealed)
{
    LaunchPastOpening();
    CandidateManager::instance().GrantLevels(11);
    PoliticianEvents::PoliticianSystemActiveTutorialEnd();
    Tap("PoliticianButton");
    Play(4);
    ToasterManager::instance().ShowToaster(ToasterType::TrophyUnlocked, "Contract fulfilled!", "Open 25 Phone Banks.");
    Play(1);
    Screenshot("box-reveal-notice");
    const Widget notice = Find("ToasterWindow");
    EXPECT_FALSE(Overlap(notice, Find("toasts")));
    while (IsShown("GachaBoxRevealDialog/continueButton"))
    {
        Tap("GachaBoxRevealDialog/continueButton");
        Play(1.5);
    }
    EXPECT_TRUE(Overlap(notice, Find("toasts")));
    Screenshot("politicians-notice");
    Play(ToasterWindow::DISPLAY_TOASTER_WAIT - 1.5);
    EXPECT_TRUE(Overlap(notice, Find("toasts")));
}
}
