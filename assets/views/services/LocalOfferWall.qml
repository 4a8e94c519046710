import QtQuick
import Landslide
import "parts"

ServiceSheet {
    id: wall

    readonly property real questionSize: Math.min(pie.fittingSize, dog.fittingSize, polls.fittingSize)

    titleKey: "local_offers_title"
    noteKey: "local_offers_note"
    icon: "feature_offer_wall"

    Driver { type: "LocalOfferWall" }

    Poll { id: pie; subject: "pie"; pay: 1; icon: "object_pie"; questionSize: wall.questionSize }
    Poll { id: dog; subject: "dog"; pay: 2; icon: "object_dog"; questionSize: wall.questionSize }
    Poll { id: polls; subject: "polls"; pay: 3; icon: "object_clipboard"; questionSize: wall.questionSize }
}
