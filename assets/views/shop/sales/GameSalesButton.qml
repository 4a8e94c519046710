import QtQuick
import Landslide

FeatureButton {
    icon: "feature_sale"

    Driver { type: "GameSalesButton" }
    Driver { type: "GameSalesButtonNotificationDot" }
}
