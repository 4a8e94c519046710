import "../parts"

Figure { skin: "granny_ballot" }
