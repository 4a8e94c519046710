#pragma once

#include "engine/base/Signal.h"

#include <deque>

namespace landslide
{
// Carries a local service's replies. Like those of a remote one they arrive later, between frames, in order.
class Courier : public Trackable
{
public:
    Courier();

    // The delay is in real seconds.
    void Post(std::function<void()> delivery, double delay = 0);

private:
    struct Parcel
    {
        double due;
        std::function<void()> delivery;
    };

    void DeliverDue();

    std::deque<Parcel> m_parcels;
};
}
