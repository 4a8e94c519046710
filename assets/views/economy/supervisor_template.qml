import "parts"

Walker { skin: "supervisor" }
