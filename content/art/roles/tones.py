"""Skin, hair and metal: the tones that figures need beyond the shared palette."""

from picture import Tone

FAIR = Tone("#ffeedd", "#ffdfc2", "#f0b999")
WARM = Tone("#ffdcb5", "#f7c699", "#dfa074")
TAN = Tone("#e9b585", "#d69a68", "#b0744c")
GHOSTLY = Tone("#e4fbf6", "#b7e6e2", "#7fb9c4")

BLACK = Tone("#65607a", "#3f394d", "#2d2738")
BROWN = Tone("#a06c48", "#70452f", "#4f2f26")
SNOW = Tone("#ffffff", "#eef2f7", "#b9c4da")

STEEL = Tone("#ffffff", "#dde6ee", "#9aa9bf")
IRON = Tone("#8d93a8", "#5f657c", "#41455a")
BRONZE = Tone("#e8b56e", "#bd8142", "#86552f")
