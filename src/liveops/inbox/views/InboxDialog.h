/*
 * Declares the inbox dialog, its rows and its notification dot; the dialog reads the manager,
 * while a row knows only what Populate gave it.
 */
#pragma once

#include "ui/dialogs/BaseDialog.h"
#include "ui/dots/UINotificationDot.h"

namespace landslide
{
struct InboxItemModel;

class InboxDialog : public BaseDialog
{
public:
    void Populate();

    Widget inboxEmpty;
    Template gridItemPrefab;
    Widget gridItemLayout;

private:
    void Bind(Binder& binder) override;
    void Start() override;
};

class InboxGridItem : public Component
{
public:
    void Populate(const std::string& key, const InboxItemModel& item);
    void OnClaimClick() const;

    Label inboxItemName;
    Label inboxItemDescription;
    Image rewardIcon;

private:
    void Bind(Binder& binder) override;

    /* The key as it came, kept as text because this is what OnClaimClick passes on. */
    std::string m_timestamp;
};

class InboxButtonNotificationDot : public UINotificationDot
{
public:
    bool ShouldShowRedDot() override;
};
}
