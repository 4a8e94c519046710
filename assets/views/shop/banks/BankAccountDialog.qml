import QtQuick
import Landslide
import "../parts"

BankWindow {
    Driver { type: "BankAccountDialog" }
}
