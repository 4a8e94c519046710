import QtQuick
import Landslide
import "parts"

RecipeWindow {
    icon: "feature_crafting"
    introKey: "crafting_intro"

    Driver {
        type: "CraftingDialog"
        property string craftingGridItemTemplate: "CraftingGridItem"
        property string enchantmentGridItemTemplate: "EnchantmentCraftingGridItem"
        property Item generationIcon: collect.iconItem
        property int resourceIndex: 0
    }

    Button {
        id: collect

        objectName: "collectButton"
        width: Theme.landscape ? 260 : 400
        key: "crafting_collect"
        icon: "crypto"
        handler: "OnKickbacksButtonSelected"
    }
}
