import "../parts"

Walker { skin: "walker_student" }
