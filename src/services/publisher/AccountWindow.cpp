/*
 * Shows the account window in one of two states, guest or member, depending on whether the
 * publisher reports a signed-in name. Open fills the window from the publisher, and each
 * successful click changes the account and closes the window, so the pages are never switched
 * while it stays open.
 */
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
    BIND_PARTS(binder, m_guestPage, m_memberPage, m_nameField, m_signInButton, m_nameLabel, m_knownLabel,
               m_knownButtons);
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
    OfferKnownNames(publisher.AccountNames());
    // The listener covers later edits only, so the explicit refresh after it sets the button's
    // first state.
    m_nameField.onValueChanged().Add(this, &AccountWindow::RefreshSignInButton);
    RefreshSignInButton();
}

// The newest get a button; the others can be typed.
void AccountWindow::OfferKnownNames(const std::vector<std::string>& names) const
{
    m_knownLabel.SetActive(!names.empty());
    for (std::size_t i = 0; i < std::min(names.size(), m_knownButtons.size()); ++i)
    {
        // Reads from the back of the list: with names A, B, C and two buttons, the buttons get C
        // and B.
        m_knownButtons[i].Set("markup", names.rbegin()[i]);
        m_knownButtons[i].SetActive(true);
    }
}

void AccountWindow::RefreshSignInButton() const
{
    m_signInButton.SetInteractable(LocalPublisher::IsValidName(m_nameField.text()));
}

void AccountWindow::OnAccountClick(const std::string& name)
{
    // The typed name and a directly passed one both end here, so the check can't rest on the
    // button's state alone.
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
