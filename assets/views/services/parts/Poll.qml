import QtQuick
import Landslide

Panel {
    id: poll

    property string subject
    property int pay
    property alias icon: picture.sprite

    // The largest size at which its question fits on its line; the wall sets all its questions in the smallest of these.
    readonly property real fittingSize: Math.floor(Theme.headingSize * Math.min(1, question.width / Math.max(1, measure.advanceWidth)))
    property real questionSize: fittingSize
    readonly property real shownSize: question.fontInfo.pixelSize

    objectName: "poll_" + subject
    height: Theme.touch + 112

    Driver {
        type: "LocalOffer"
        property Item answers: choices
        property Item thanks: thankYou
        property string topic: poll.subject
        property int credits: poll.pay
    }

    Picture { id: picture; x: 20; anchors.verticalCenter: parent.verticalCenter; width: 140; height: width }
    TextMetrics { id: measure; font.family: Theme.displayFont; font.weight: Font.Bold; font.pixelSize: Theme.headingSize; text: question.markup }
    Label { id: question; x: 180; y: 14; width: prize.x - x - 12; height: 64; key: "local_offer_" + poll.subject; look: "heading"; font.pixelSize: poll.questionSize }
    Strip {
        id: prize

        x: parent.width - width - 24
        y: 16
        spacing: 6
        align: "center"

        Picture { width: 60; height: width; sprite: "resource_premium" }
        Label { markup: "+" + poll.pay; look: "number" }
    }

    Item {
        id: choices

        x: question.x
        y: 88
        width: parent.width - x - 24
        height: Theme.touch

        Button { id: first; objectName: "yesButton"; width: parent.width / 2 - 8; key: question.key + "_yes"; handler: "OnAnswerClick" }
        Button { objectName: "noButton"; x: width + 16; width: first.width; key: question.key + "_no"; handler: "OnAnswerClick" }
    }
    Panel {
        id: thankYou

        anchors.fill: choices
        look: "inset"

        Label { anchors.fill: parent; key: "local_offer_thanks"; centered: true }
    }
}
