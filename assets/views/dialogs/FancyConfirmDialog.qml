import QtQuick
import Landslide
import "parts"

NarratorQuestion {
    Driver { type: "FancyConfirmDialog" }
}
