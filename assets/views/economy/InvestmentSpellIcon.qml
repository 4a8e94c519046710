import "parts"

SpellBadge {}
