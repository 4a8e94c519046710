import QtQuick
import Landslide

Particles {
    id: burst

    anchors.centerIn: parent
    width: 600
    autoPlay: true
    sprites: ["fx_confetti"]
    color: Theme.gold
    count: 14
    size: 36
    duration: 1.4
    speed: 900

    Repeater {
        model: [Theme.city, Theme.country, Theme.pink]

        Particles {
            required property color modelData

            width: burst.width
            sprites: burst.sprites
            color: modelData
            count: 10
            size: burst.size
            duration: burst.duration
            speed: burst.speed
            playing: burst.playing
            phase: burst.phase
        }
    }
}
