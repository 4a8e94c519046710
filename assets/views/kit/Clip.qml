import QtQuick

// One named animation of an Animator.
SequentialAnimation {
    property string name
    // The clip that follows when this one ends.
    property string next
}
