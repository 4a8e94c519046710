import QtQuick
import Landslide

// The root of a milestone's scenery item: a sprite or a bystander, placed by its foot in the scenery's own units.
Item {
    id: prop

    property real footX
    property real footY
    property string sprite
    property string skin
    // How far it bobs up and down.
    property real sway: 0

    x: footX - width / 2
    y: footY - height
    width: 270
    height: 405

    Driver { type: "VaultItemAppearAnimation"; property Item whiteImage: flash; property Item animator: entrance }

    Item {
        id: body

        width: prop.width
        height: prop.height
        transformOrigin: Item.Bottom

        Picture { anchors.fill: parent; sprite: prop.sprite }
        Repeater {
            model: prop.skin ? 1 : 0

            Puppet { anchors.fill: body; skin: prop.skin; animation: "idle"; flipped: prop.footX > 960 }
        }
        SequentialAnimation on y {
            running: prop.sway > 0 && prop.visible
            loops: Animation.Infinite

            NumberAnimation { to: prop.sway; duration: 900; easing.type: Easing.InOutSine }
            NumberAnimation { to: 0; duration: 900; easing.type: Easing.InOutSine }
        }
    }
    Picture { id: flash; anchors.centerIn: parent; width: 520; height: 520; sprite: "fx_glow"; opacity: 0 }
    Particles { id: sparkles; anchors.fill: parent; color: Theme.gold; count: 16; spread: 180; speed: 380; gravity: 200 }
    Animator {
        id: entrance

        Clip {
            name: "Appear"

            ScriptAction { script: sparkles.play() }
            NumberAnimation { target: body; property: "scale"; from: 0.6; to: 1; duration: 700; easing.type: Easing.OutElastic }
        }
    }
}
