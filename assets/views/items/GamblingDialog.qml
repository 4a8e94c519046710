import QtQuick
import Landslide
import "parts"

RecipeWindow {
    icon: "feature_gambling"
    accent: Theme.epic
    introKey: "gambling_intro"

    Driver {
        type: "GamblingDialog"
        property string craftingGridItemTemplate: "GamblingGridItem"
        property Item infoCharacter: host
    }

    Picture { id: host; width: Theme.touch; height: width }
}
