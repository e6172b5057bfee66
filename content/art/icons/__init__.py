"""Tools, equipment and ores. Each is drawn in a square of 100 and scaled to its sheet's size."""

from pen import placed
from picture import Picture

from .equipment import EQUIPMENT, TIERS
from .ores import ORES
from .tools import TOOLS

# The largest that fit between the labels of the shops' cards, at the scales that the screens use.
TOOL_SIZE = 88
EQUIPMENT_SIZE = 72
ORE_SIZE = 64


def icon(name, sheet, size, body, density=2):
    return Picture(f"{name}.png", size, size, placed(body, scale=size / 100), sheet, density)


def pictures():
    for name, draw in TOOLS.items():
        yield icon(f"tool{name}", "tools", TOOL_SIZE, draw())
    for name, draw in EQUIPMENT.items():
        for tier in TIERS:
            yield icon(f"eq{name}{tier.rank}", "equ", EQUIPMENT_SIZE, tier.aura() + draw(tier))
    for number, draw in enumerate(ORES, start=1):
        yield icon(f"o{number:02d}", "ore", ORE_SIZE, draw(), density=3)  # the ore shop enlarges them
