#pragma once

#include <QString>

namespace landslide
{
// The game's markup as the HTML that a Text item shows. Whatever is not one of its tags stays visible as text.
QString MarkupToHtml(const QString& markup, int fontSize, const QString& displayFont);
}
