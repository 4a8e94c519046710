import "../parts"

Figure { skin: "judge_overrule" }
