import "../parts"

Figure { skin: "bea_keeper" }
