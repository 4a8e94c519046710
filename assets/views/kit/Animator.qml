import QtQuick
import Landslide

Item {
    id: animator

    readonly property string widget: "Animator"
    // Plays whenever the animator comes into view.
    property string initial
    property string current
    property Clip playing: null
    // Clips that play in place of others, by name.
    property var overrides: ({})

    function play(name: string) {
        const wanted = overrides[name] || name
        const clip = Array.from(resources).find(resource => resource instanceof Clip && resource.name === wanted)
        if (!clip)
            throw new Error("There is no clip named " + name)
        stop()
        playing = clip
        current = name
        clip.restart()
        Stage.raise(animator, "stateEntered")
    }

    function stop() {
        const clip = playing
        if (!clip)
            return
        playing = null
        clip.stop()
        Stage.raise(animator, "stateExited")
        if (!playing)
            current = ""
    }

    function setBool(name: string, value: bool) {
        if (value && current !== name)
            play(name)
        else if (!value && current === name)
            stop()
    }

    function followVisibility() {
        if (initial && visible)
            play(initial)
        else if (initial)
            stop()
    }

    onVisibleChanged: followVisibility()
    Component.onCompleted: followVisibility()

    Connections {
        target: animator.playing

        function onFinished() {
            const next = animator.playing.next
            animator.stop()
            if (next && !animator.playing)
                animator.play(next)
        }
    }
}
