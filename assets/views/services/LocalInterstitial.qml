import "parts"

CommercialSheet {
    seconds: 3
    noteKey: "local_interstitial_note"
}
