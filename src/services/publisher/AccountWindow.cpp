#include "services/publisher/AccountWindow.h"

#include "services/publisher/LocalPublisher.h"

namespace landslide
{
AccountWindow* AccountWindow::Open(LocalPublisher& publisher)
{
    auto* window = OpenOnce<AccountWindow>();
    if (window)
        window->Populate(publisher);
    return window;
}

void AccountWindow::Bind(Binder& binder)
{
    ServiceWindow::Bind(binder);
    BIND_PARTS(binder, m_guestPage, m_memberPage, m_nameField, m_signInButton, m_nameLabel);
    BIND_HANDLERS(binder, &AccountWindow::OnSignInClick, &AccountWindow::OnAccountClick,
                  &AccountWindow::OnSignOutClick);
}

void AccountWindow::Populate(LocalPublisher& publisher)
{
    m_publisher = &publisher;
    const std::string name = publisher.SignedInName();
    m_guestPage.SetActive(name.empty());
    m_memberPage.SetActive(!name.empty());
    m_nameLabel.SetText(name);
    view().Set("accounts", WriteJson(publisher.AccountNames()));
    m_nameField.onValueChanged().Add(this, &AccountWindow::RefreshSignInButton);
    RefreshSignInButton();
}

void AccountWindow::RefreshSignInButton() const
{
    m_signInButton.SetInteractable(LocalPublisher::IsValidName(m_nameField.text()));
}

void AccountWindow::OnAccountClick(const std::string& name)
{
    if (!LocalPublisher::IsValidName(name))
        return;
    m_publisher->SignIn(name);
    Close();
}

void AccountWindow::OnSignOutClick()
{
    m_publisher->SignOut();
    Close();
}
}
