import QtQuick
import Landslide

Text {
    id: label

    readonly property string widget: "Label"
    property string key
    property string markup: key ? Stage.text(key) : ""
    // title, heading, number, body or small
    property string look: "body"
    property bool light: false
    property bool outlined: false
    // For text from outside: no markup and no outline.
    property bool plain: false
    property bool centered: false
    property bool wrap: false

    readonly property bool display: look === "title" || look === "heading"
    readonly property bool tagged: !plain && markup.includes("<")

    // A centred paragraph keeps its last two words together, so that no word stands alone on its last line.
    readonly property string laidOut: wrap && centered ? markup.replace(/ ([^ <>]+(<\/[a-z]+>)*)$/, "\u00a0$1") : markup

    text: tagged ? Stage.styled(laidOut, font.pixelSize, Theme.displayFont) : laidOut
    textFormat: !tagged ? Text.PlainText : markup.includes("<font") ? Text.RichText : Text.StyledText
    color: outlined ? Theme.white : light ? Theme.cream : Theme.ink
    style: outlined && !plain ? Text.Outline : Text.Normal
    styleColor: Theme.ink

    font.family: display ? Theme.displayFont : Theme.textFont
    font.weight: display ? Font.Bold : look === "number" ? Font.Black : Font.DemiBold
    font.pixelSize: look === "title" ? Theme.titleSize : look === "body" ? Theme.bodySize
                  : look === "small" ? Theme.smallSize : Theme.headingSize
    // The display face sits high in its line.
    topPadding: display ? Math.round(font.pixelSize * 0.16) : 0

    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    wrapMode: wrap ? Text.Wrap : Text.NoWrap
    fontSizeMode: wrap ? Text.FixedSize : Text.HorizontalFit
    minimumPixelSize: 18

    // The built-in outline is a hairline; copies in ink all round the text make it as bold as the art's.
    Repeater {
        model: label.outlined && !label.plain && !label.markup.includes("<sprite") ? 8 : 0

        Text {
            required property int index
            readonly property real weight: Math.max(2, font.pixelSize * 0.06)

            x: Math.cos(index * Math.PI / 4) * weight
            y: (Math.sin(index * Math.PI / 4) * 1.3 + 0.3) * weight
            z: -1
            width: label.width
            height: label.height
            text: label.tagged ? label.text.replace(/ color="[^"]*"/g, "") : label.text
            textFormat: label.textFormat
            color: Theme.ink
            font: label.font
            topPadding: label.topPadding
            leftPadding: label.leftPadding
            rightPadding: label.rightPadding
            horizontalAlignment: label.horizontalAlignment
            verticalAlignment: label.verticalAlignment
            wrapMode: label.wrapMode
            fontSizeMode: label.fontSizeMode
            minimumPixelSize: label.minimumPixelSize
        }
    }
}
