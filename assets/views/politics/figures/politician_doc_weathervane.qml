import "../parts"

Figure { skin: "doc_weathervane" }
