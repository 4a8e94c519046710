/*
 * Holds callbacks until they are due and runs them between frames, going through them in queue
 * order.
 */
#include "services/Courier.h"

#include "engine/Engine.h"
#include "engine/time/Time.h"

namespace landslide
{
Courier::Courier()
{
    Engine::Current().betweenFrames.Add(this, &Courier::DeliverDue);
}

void Courier::Post(std::function<void()> delivery, double delay)
{
    m_parcels.push_back({Time::RealTime() + delay, std::move(delivery)});
}

void Courier::DeliverDue()
{
    if (m_parcels.empty())
        return;
    // The queue is emptied first, so what a delivery posts waits for the next pass.
    for (Parcel& parcel : std::exchange(m_parcels, {}))
    {
        if (parcel.due <= Time::RealTime())
            Guarded(parcel.delivery);
        else
            m_parcels.push_back(std::move(parcel));
    }
}
}
