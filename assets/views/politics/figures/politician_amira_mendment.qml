import "../parts"

Figure { skin: "amira_mendment" }
