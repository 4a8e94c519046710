import QtQuick
import Landslide
import "parts"

Puff { color: Theme.light(Theme.city) }
