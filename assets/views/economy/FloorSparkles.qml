import QtQuick
import Landslide

Particles {
    x: 60
    y: 40
    width: 960
    height: 200
    count: 7
    duration: 2.2
    looping: true
    autoPlay: true
    speed: 24
    gravity: 0
    size: 40
    spin: 60
    color: Theme.light(Theme.gold)
}
