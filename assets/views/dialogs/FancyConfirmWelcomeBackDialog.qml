import QtQuick
import Landslide
import "parts"

NarratorQuestion {
    choices.cancel.look: "gold"

    Driver {
        type: "FancyConfirmWelcomeBackDialog"
        property Item watchAdBtnPoints: adPrize.labelItem
        property Item payWithGoldBtnPoints: goldPrize.labelItem
    }

    // Each prize stands above the button that wins it.
    Tiles {
        columns: 2

        Chip { id: adPrize; icon: "resource_points"; pale: true }
        Chip { id: goldPrize; icon: "resource_points"; pale: true }
    }
}
