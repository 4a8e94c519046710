import "parts"

CommercialSheet {
    seconds: 5
    noteKey: "local_ad_note"
}
