/*
 * Runs a store against an SQLite ledger in which each row is an order bought and not yet consumed.
 * Requests go through Serve, which consults the fault plan, and Attempt, which does the work and
 * posts either its notice or a failure, so results arrive later as signals. PurchaseProduct first
 * asks the player in a CheckoutWindow and reaches Serve only after a yes. Sell, Consume and
 * ConsumeOrder work on the ledger directly and throw on failure.
 */
#include "services/store/LocalStore.h"

#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "services/store/CheckoutWindow.h"

namespace landslide
{
namespace
{
// AUTOINCREMENT keeps SQLite from reusing the number of a deleted order, so sorting by number
// gives the order of purchase.
constexpr const char* SCHEMA = "CREATE TABLE IF NOT EXISTS orders (number INTEGER PRIMARY KEY AUTOINCREMENT, "
                               "product TEXT NOT NULL, nonce TEXT NOT NULL, record TEXT NOT NULL)";

// The checkout answers on the main thread, so the ledger waits for no other writer there: a call that finds it held
// tries again between frames, as long as a database would wait.
constexpr double RETRY_SECONDS = 0.1;
// Dividing by 1000.0 keeps fractions of a second: 2500 milliseconds become 2.5.
constexpr double PATIENCE_SECONDS = Database::PATIENCE_MILLISECONDS / 1000.0;
}

LocalStore::LocalStore(const std::filesystem::path& dataFolder) : m_file(dataFolder / "store.sqlite") {}

Database& LocalStore::ledger()
{
    // Opened on first use, so constructing the store touches no file. If opening throws, the
    // optional stays empty and the next call tries again.
    return m_ledger ? *m_ledger : m_ledger.emplace(m_file, SCHEMA, 0);
}

std::vector<StorePurchase> LocalStore::OwnedPurchases()
{
    std::vector<StorePurchase> owned;
    // The second column is the signature that ConsumeOrder expects: order 7 with the nonce "ab12"
    // reads "7-ab12". The columns must keep the order of StorePurchase's fields.
    for (const auto& row : ledger().Run("SELECT product, number || '-' || nonce, record FROM orders ORDER BY number"))
        owned.push_back({row[0], row[1], row[2]});
    return owned;
}

StorePurchase LocalStore::Sell(const std::string& productId, const std::string& developerPayload)
{
    // A product can be bought again only after its order has been consumed.
    if (!ledger().Scalar("SELECT number FROM orders WHERE product = ?", {productId}).empty())
        throw std::runtime_error("Item already owned");
    const std::string nonce = Random::Guid();
    const Dictionary record{{"orderId", nonce},
                            {"productId", productId},
                            {"purchaseTime", static_cast<std::int64_t>(Time::UnixTime())},
                            {"developerPayload", developerPayload}};
    ledger().Run("INSERT INTO orders (product, nonce, record) VALUES (?, ?, ?)",
                 {productId, nonce, FormatJson(record)});
    // Read back from the ledger because the signature contains the number that the database has
    // just assigned.
    return OwnedPurchases().back();
}

StorePurchase LocalStore::Consume(const std::string& productId)
{
    // Read before the delete below, which returns nothing of the row it removes.
    const std::vector<StorePurchase> owned = OwnedPurchases();
    const auto purchase = std::ranges::find(owned, productId, &StorePurchase::productId);
    if (purchase == owned.end())
        throw std::runtime_error("Item not owned");
    // The earliest order, which is the first owned: any later one of the product is owed still.
    ledger().Run("DELETE FROM orders WHERE number = (SELECT MIN(number) FROM orders WHERE product = ?)", {productId});
    return *purchase;
}

StorePurchase LocalStore::ConsumeOrder(const std::string& signature)
{
    // Deleting and reading in one statement means that an order can be handed out only once: a
    // second call with the same signature gets no row and throws.
    const std::vector<Database::Row> consumed = ledger().Run(
        "DELETE FROM orders WHERE number || '-' || nonce = ? RETURNING product, number || '-' || nonce, record",
        {signature});
    if (consumed.empty())
        throw std::runtime_error("Item not owned");
    return {consumed[0][0], consumed[0][1], consumed[0][2]};
}

std::optional<StoreProduct> LocalStore::FindProduct(const std::string& productId) const
{
    // The catalogue is asked anew each time, so a product added or withdrawn while the game runs
    // is noticed.
    const std::vector<StoreProduct> products = catalogue();
    const auto found = std::ranges::find(products, productId, &StoreProduct::productId);
    return found == products.end() ? std::nullopt : std::optional(*found);
}

// Does the work and posts the notice that it gives, or the error that stopped it.
void LocalStore::Serve(std::string_view call, Signal<const std::string&>& failed, std::function<Notice()> work)
{
    // The signal is held by reference and used after this call returns, so it must live as long as
    // the store, as the store's own signals do.
    faults.Admit(call, [this, &failed, work](const Fault& fault) { Attempt(fault, failed, work, 0); });
}

// A ledger held longer than the patience is held a while: until a call goes through, the next ones do not wait, so
// that each order owed does not stand the game still again.
void LocalStore::Attempt(const Fault& fault, Signal<const std::string&>& failed, const std::function<Notice()>& work,
                         double waited)
{
    // This text is used when the work succeeded but the plan loses the reply. The caller then
    // hears a failure although the ledger has changed, and a purchase made that way appears in the
    // next inventory.
    std::string reason = fault.error.value_or("The store did not answer in time");
    try
    {
        // A planned error skips the work, so the ledger stays untouched.
        const Notice notice = fault.error ? nullptr : work();
        // Success clears the mark. A planned error says nothing about the ledger, so it leaves the
        // mark as it was.
        m_held = m_held && fault.error;
        if (notice && !fault.losesReply)
            return m_courier.Post(notice, fault.delay);
    }
    catch (const DatabaseError& error)
    {
        // With a patience of 0.25 seconds the tries would come at 0, 0.1, 0.2 and 0.3, and the
        // last would give up. A retry returns to Attempt and not to Serve, so the fault plan is
        // consulted once per request.
        if (error.cause == DatabaseError::Cause::InUse && !m_held && waited < PATIENCE_SECONDS)
            return m_courier.Post([=, this, &failed] { Attempt(fault, failed, work, waited + RETRY_SECONDS); },
                                  RETRY_SECONDS);
        // Any other database error clears the mark, since the ledger was then not held by someone
        // else.
        m_held = error.cause == DatabaseError::Cause::InUse;
        reason = error.what();
    }
    catch (const std::runtime_error& error)
    {
        reason = error.what();
    }
    // Failures keep the planned delay too, and are posted so that the signal never fires inside
    // the request itself.
    m_courier.Post([&failed, reason] { failed(reason); }, fault.delay);
}

void LocalStore::StartBilling()
{
    Serve("StartBilling", billingNotSupported, [this] { return [this] { billingSupported(); }; });
}

void LocalStore::QueryInventory(std::vector<std::string> productIds)
{
    const auto query = [this, productIds]
    {
        std::vector<StoreProduct> products = catalogue();
        // Ids that the catalogue lacks are passed over without an error. The list narrows only the
        // products: purchases are reported in full, so that an order still owed is not missed.
        std::erase_if(products,
                      [&](const auto& product) { return std::ranges::count(productIds, product.productId) == 0; });
        return [this, owned = OwnedPurchases(), products] { queryInventorySucceeded(owned, products); };
    };
    Serve("QueryInventory", queryInventoryFailed, query);
}

void LocalStore::PurchaseProduct(std::string productId, std::string developerPayload)
{
    // Whether the product is already owned is not checked here but in Sell, after the player has
    // confirmed.
    const std::optional<StoreProduct> product = FindProduct(productId);
    const auto answer = [=, this](bool confirmed)
    { confirmed ? CheckOut(productId, developerPayload) : FailPurchase(std::string(USER_CANCELED)); };
    // An unknown product and a window that did not open are reported alike, and in both cases no
    // answer from the window will follow.
    if (!product || !CheckoutWindow::Open(*product, {this, answer}))
        FailPurchase("Item unavailable");
}

void LocalStore::CheckOut(const std::string& productId, const std::string& developerPayload)
{
    Serve("PurchaseProduct", purchaseFailed,
          [=, this] { return [this, purchase = Sell(productId, developerPayload)] { purchaseSucceeded(purchase); }; });
}

void LocalStore::FailPurchase(std::string reason)
{
    // Posted and not raised at once, so the caller gets the signal only after PurchaseProduct has
    // returned.
    m_courier.Post([this, reason] { purchaseFailed(reason); });
}

void LocalStore::ConsumeProduct(std::string, std::string signature)
{
    // The product id is ignored, because the signature alone picks the order.
    Serve("ConsumeProduct", consumePurchaseFailed,
          [=, this] { return [this, purchase = ConsumeOrder(signature)] { consumePurchaseSucceeded(purchase); }; });
}
}
