#pragma once

#include "services/ServiceWindow.h"

namespace landslide
{
class LocalPublisher;

// Where the player signs in to an account of the local publisher, or out of it.
class AccountWindow : public ServiceWindow
{
public:
    static AccountWindow* Open(LocalPublisher& publisher);

private:
    void Bind(Binder& binder) override;

    void Populate(LocalPublisher& publisher);
    void OfferKnownNames(const std::vector<std::string>& names) const;
    void RefreshSignInButton() const;
    void OnSignInClick() { OnAccountClick(m_nameField.text()); }
    void OnAccountClick(const std::string& name);
    void OnSignOutClick();

    Ref<LocalPublisher> m_publisher;
    Widget m_guestPage;
    Widget m_memberPage;
    TextField m_nameField;
    Button m_signInButton;
    Label m_nameLabel;
    Label m_knownLabel;
    std::vector<Button> m_knownButtons;
};
}
