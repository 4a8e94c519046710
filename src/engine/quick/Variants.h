#pragma once

#include "engine/json/Json.h"

#include <QColor>
#include <QVariant>

// Values on their way between the game and a template.
namespace landslide
{
QVariant ToVariant(const Json& json);
Json ToJson(const QVariant& variant);
QColor ToQColor(Color color);

// A script's array or object as a list or a map.
QVariant Unwrapped(const QVariant& variant);
}
