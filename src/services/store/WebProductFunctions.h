#pragma once

namespace landslide
{
class LocalBackend;
class LocalPublisher;
class LocalStore;

// Gives the backend the web portal's three server functions, which sell what the local store does.
void OfferWebProductFunctions(LocalBackend& backend, const LocalPublisher& publisher, LocalStore& store);
}
