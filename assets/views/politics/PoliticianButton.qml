import QtQuick
import Landslide

FeatureButton {
    icon: "tab_politicians"
    key: "politician_button"

    Driver { type: "PoliticianButton" }
    Driver { type: "PoliticianButtonNotificationDot" }
}
