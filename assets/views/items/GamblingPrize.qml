import Landslide

// How much it will be is for the draw to say.
RewardGridItem {
    id: prize

    labelItem.opacity: 0

    Label { anchors.fill: prize.labelItem; look: "number"; markup: "?"; centered: true }
}
