/*
 * Logs every event, then answers those named in gameParameters by way of the fault plan and the
 * courier.
 */
#include "services/analytics/LocalAnalytics.h"

namespace landslide
{
void LocalAnalytics::Start(const Configuration&)
{
    m_started = true;
    Answer("Start", [this] { sessionConfigured(); });
}

void LocalAnalytics::RecordEvent(const std::string& name, const Dictionary& parameters, const Handlers& handlers)
{
    events.Append(name, parameters);
    // The answer is copied into the callback, so a later change to gameParameters cannot reach a
    // reply under way.
    if (const Dictionary* answer = gameParameters.Find(name))
        Answer(name, [handlers, answer = *answer] { handlers.onGameParameters(answer); });
}

void LocalAnalytics::Answer(std::string_view call, std::function<void()> answer)
{
    faults.Admit(call,
                 [this, answer](const auto& fault)
                 {
                     if (!fault.error && !fault.losesReply)
                         m_courier.Post(answer, fault.delay);
                 });
}
}
