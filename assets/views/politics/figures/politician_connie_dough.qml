import "../parts"

Figure { skin: "connie_dough" }
