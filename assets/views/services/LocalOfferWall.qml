import QtQuick
import Landslide
import "parts"

ServiceSheet {
    titleKey: "local_offers_title"
    noteKey: "local_offers_note"
    icon: "feature_offer_wall"

    Driver { type: "LocalOfferWall" }

    Poll { subject: "pie"; pay: 1; icon: "object_pie" }
    Poll { subject: "dog"; pay: 2; icon: "object_dog" }
    Poll { subject: "polls"; pay: 3; icon: "object_clipboard" }
}
