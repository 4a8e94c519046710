import QtQuick
import Landslide
import "parts"

GameUI {
    Driver { property string uiType: "Web" }
}
