import "../parts"

Figure { skin: "senator_oldgrowth" }
