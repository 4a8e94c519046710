import Landslide
import "parts"

SpellBadge { color: Theme.shade(Theme.epic) }
