/*
 * Reads when an offer starts and ends out of its prerequisites. A dated "end" wins; without one,
 * the end is an expiration timer's start plus its length. Nothing is kept between calls, so each
 * one reads the prerequisites afresh.
 */
#include "shop/catalogue/OfferWindow.h"

#include "core/config/DictParserUtil.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "rules/prerequisites/PrerequisiteType.h"

namespace landslide
{
namespace
{
std::int64_t FirstDate(const Prerequisites& prereqs, std::string_view type)
{
    const Prerequisites dates = PrerequisiteHelper::GetPrerequisites(prereqs, type);
    return dates.empty() ? 0 : DictParserUtil::ParseDate(dates.front());
}
}

std::int64_t OfferWindow::Start(const Prerequisites& prereqs)
{
    return FirstDate(prereqs, PrerequisiteType::START);
}

std::int64_t OfferWindow::End(const Prerequisites& prereqs)
{
    const Dictionary* timer = EndTimer(prereqs);
    return timer ? EndOfTimer(*timer, PrerequisiteHelper::GetTimerStart(*timer))
                 : FirstDate(prereqs, PrerequisiteType::END);
}

std::int64_t OfferWindow::EndOfTimer(const Dictionary& timer, std::int64_t started)
{
    // The sum saturates instead of wrapping, and a negative result becomes 0, the value for no
    // end.
    return std::max<std::int64_t>(SaturatedTimeSum(started, DictParserUtil::ParseInt(timer)), 0);
}

const Dictionary* OfferWindow::EndTimer(const Prerequisites& prereqs)
{
    // A date that parses to 0 counts as no date, so the timer is then looked for.
    return FirstDate(prereqs, PrerequisiteType::END) != 0 ? nullptr
                                                          : PrerequisiteHelper::GetExpirationTimerPrerequisite(prereqs);
}
}
