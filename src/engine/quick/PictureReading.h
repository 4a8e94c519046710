#pragma once

#include "engine/quick/Pictures.h"

#include <QImage>
#include <QSvgRenderer>

#include <memory>

namespace landslide::Pictures
{
// The document of a drawing; one that draws nothing, with a warning, when it cannot be read.
std::unique_ptr<QSvgRenderer> OpenDrawing(const QString& file);
// Null, with a warning, when it cannot be read.
QImage ReadImage(const QString& file);
void NoteDrawn(const QString& file);
}
