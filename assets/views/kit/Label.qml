import QtQuick
import Landslide

Text {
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

    text: tagged ? Stage.styled(markup, font.pixelSize, Theme.displayFont) : markup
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
}
