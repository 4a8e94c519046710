#pragma once

#include "ui/dialogs/BaseDialog.h"
#include "ui/widgets/ProgressBarBehaviour.h"

namespace landslide
{
// One video's share of the timeline.
class AdTimeLineBehaviour : public Component
{
public:
    void SetFullActive(bool active) const;
    void SetFilled(bool value) { filled = value; }
    bool IsFilled() const { return filled; }
    TaskHandle AnimateFill() { return StartTask(Fill()); }

    Widget playIcon;
    Image barImage;
    // Of the whole segment, each second.
    float fillSpeed = 1.3f;
    bool filled = false;
    bool animating = false;

private:
    void Bind(Binder& binder) override;
    void OnEnable() override { barImage.SetActive(true); }
    Task Fill();
};

// The stacked bonus: a timeline that fills video by video, and the time that is left.
class AdButtonDialog : public BaseDialog
{
public:
    void Populate();
    // Shows a period that has not begun.
    void Repopulate();
    void RefreshDialogItems();
    void MaxedOut(int watched);
    bool IslastTimeItemFilled() const { return adsList.empty() || adsList.back()->IsFilled(); }
    void OnWatchAdClick();
    Task AnimateNextTimeLineSection();

    Label infoLabel;
    Label progressBarLabel;
    Label TimeLineRewardLabel;
    Widget timeLineParent;
    Template timeLineLeftTemplate;
    Template timeLineCenterTemplate;
    Template timeLineRightTemplate;
    Widget timeLineContainer;
    Widget maxedOutContainer;
    Label maxedOutLabel;
    Button watchBtn;
    Label watchLabel;
    Ref<ProgressBarBehaviour> progressBar;
    std::vector<Ref<AdTimeLineBehaviour>> adsList;
    int maxStackableAds = 0;
    int bonusTimeRemaining = 0;
    bool repopulated = false;

private:
    void Bind(Binder& binder) override;
    void Start() override;
    void Update() override;

    const Template& SegmentTemplate(int index) const;
    void PopulateTimeLine();
    void PopulateTexts();
    void RefreshTimer();
    void RefreshWatchLabel();
    int FilledCount() const;
    void TellWhatTheVideoPaid(int watched);

    // What the last video watched here paid as a thank-you, in words.
    std::string m_thanks;
};
}
