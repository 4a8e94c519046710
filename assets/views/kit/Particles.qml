import QtQuick
import Landslide

// Throws sprites from anywhere in its box. They exist only while it plays and can be seen.
Item {
    id: emitter

    readonly property string widget: "Particles"
    property var sprites: ["fx_sparkle"]
    property int count: 12
    // How long each one lives, in seconds.
    property real duration: 0.9
    property bool looping: false
    property bool autoPlay: false
    property real speed: 600
    // Degrees anticlockwise from the right, and how far to either side of that.
    property real direction: 90
    property real spread: 60
    property real gravity: 1200
    property real size: 56
    property real spin: 240
    property color color: Theme.white
    property bool playing: false
    property real phase: 0

    function play() {
        playing = true
        clock.restart()
    }

    function stop() {
        playing = false
        clock.stop()
    }

    Component.onCompleted: if (autoPlay) play()

    NumberAnimation {
        id: clock

        target: emitter
        property: "phase"
        from: 0
        to: 1
        duration: emitter.duration * 1000
        loops: emitter.looping ? Animation.Infinite : 1
        onFinished: emitter.playing = false
    }

    Repeater {
        model: emitter.playing && emitter.visible && Stage.shown ? emitter.count : 0

        Picture {
            required property int index
            readonly property real angle: (emitter.direction + (Math.random() * 2 - 1) * emitter.spread) * Math.PI / 180
            readonly property real pace: emitter.speed * (0.45 + Math.random() * 0.55)
            readonly property real turn: (Math.random() * 2 - 1) * emitter.spin
            readonly property point origin: Qt.point(Math.random() * emitter.width, Math.random() * emitter.height)
            readonly property real life: emitter.looping ? (emitter.phase + index / emitter.count) % 1 : emitter.phase
            readonly property real age: life * emitter.duration

            x: origin.x + Math.cos(angle) * pace * age - width / 2
            y: origin.y - Math.sin(angle) * pace * age + emitter.gravity * age * age / 2 - height / 2
            width: emitter.size
            height: emitter.size
            sprite: emitter.sprites[index % emitter.sprites.length]
            color: emitter.color
            rotation: turn * age
            scale: Math.min(1, 0.3 + life * 6)
            opacity: Math.min(1, (1 - life) * 3)
        }
    }
}
