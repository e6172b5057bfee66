"""Who looks like what: a look for every picture number."""

from dataclasses import dataclass

from picture import BLOSSOM, BLUE, GOLD, GRASS, JADE, NIGHT, ORANGE, PAPER, PINE, PLUM, RED, SAND, SKY, STONE
from picture import WOOD, Tone

from . import clothes, faces, hair, hats, weapons
from .strokes import Part
from .tones import BLACK, BRONZE, BROWN, FAIR, GHOSTLY, IRON, SNOW, STEEL, TAN, WARM


@dataclass(frozen=True)
class Build:
    size: float = 1
    girth: float = 1
    head: float = 0.95


PLAIN = Build()
SLIM = Build(0.98, 0.88)
CHILD = Build(0.8, 0.95, 1.12)
STOOPED = Build(0.86, 1.1, 1.05)
STOUT = Build(1, 1.25)
TALL = Build(1.06, 1.12, 0.88)
BURLY = Build(1.08, 1.4, 0.88)
GIANT = Build(1.15, 1.55, 0.8)

# The ground of a portrait tells the role's kind.
SUN, MOON, FIRE, WIND, EARTH, WATER = GOLD, PLUM, RED, GRASS, SAND, SKY
ROVER, SAGE, HERO = STONE, JADE, ORANGE


@dataclass(frozen=True)
class Look:
    kind: Tone
    outfit: clothes.Outfit
    weapon: weapons.Weapon
    hair: Part = Part()
    hat: Part = Part()
    face: Part = Part()
    gear: Part = Part()
    build: Build = PLAIN
    skin: Tone = WARM
    eyes: str = "round"
    iris: str = WOOD.base
    mouth: str = "smile"
    aura: str = ""  # behind the head and all that is on it
    floats: bool = False


LADY = {"build": SLIM, "skin": FAIR, "eyes": "lashes"}
GRIM = {"eyes": "keen", "mouth": "firm"}
SLY = {"eyes": "keen", "mouth": "smirk"}

LOOKS = {
    101: Look(  # Ren
        SUN, clothes.tunic(PAPER, GOLD, NIGHT, RED), weapons.sword(glow=GOLD),
        hair.warrior_tail(BLACK, GOLD), hats.headband(RED), gear=clothes.cloak(RED), mouth="smirk",
    ),
    102: Look(  # Mei
        WATER, clothes.gown(JADE, PAPER, BLOSSOM), weapons.fan(BLOSSOM, JADE),
        hair.long(BLACK) + hair.pinned(BLACK), hats.flower(), iris=JADE.base, **LADY,
    ),
    103: Look(  # Spearman
        EARTH, clothes.armour(WOOD, RED, SAND), weapons.spear(),
        hair.short(BLACK), hats.cone(IRON, 22) + hats.tassel(RED), mouth="firm",
    ),
    104: Look(  # Archer
        WIND, clothes.tunic(BLUE, PAPER, STONE, WOOD), weapons.bow(),
        hair.topknot(BROWN, BLUE), hats.headband(PAPER), gear=clothes.quiver(),
    ),
    105: Look(  # Rascal
        WIND, clothes.vest(GRASS, WARM, WOOD, SAND), weapons.stick(),
        hair.spiky(BROWN), face=faces.plaster(), build=CHILD, mouth="grin",
    ),
    106: Look(  # Farmhand
        EARTH, clothes.vest(PAPER, TAN, BLUE, WOOD), weapons.pitchfork(),
        hair.short(BROWN), hats.straw_hat(), skin=TAN, mouth="grin",
    ),
    107: Look(  # Hunter
        WIND, clothes.tunic(PINE, SAND, BROWN), weapons.bow(BROWN, 19),
        hair.short(BLACK), hats.hood(WOOD, PAPER) + hats.round_ears(WOOD),
        gear=clothes.quiver() + clothes.shaggy_cape(WOOD), **GRIM,
    ),
    108: Look(  # Bandit
        FIRE, clothes.vest(BROWN, TAN, IRON, RED), weapons.sabre(),
        hair.spiky(BLACK), face=faces.veil(RED), skin=TAN, **GRIM,
    ),
    109: Look(  # Fisher
        WATER, clothes.tunic(SKY, BLUE, BLUE), weapons.harpoon(),
        hair.short(STONE), hats.cone(SAND), faces.moustache(STONE), clothes.shaggy_cape(SAND),
        skin=TAN, eyes="smiling",
    ),
    110: Look(  # Herbalist
        WATER, clothes.tunic(GRASS, PAPER, PINE, BLOSSOM), weapons.herb_staff(),
        hair.braid(BROWN, RED), hats.kerchief(BLUE, PAPER.light), gear=clothes.basket(), **LADY,
    ),
    111: Look(  # Monk
        SUN, clothes.tunic(ORANGE, GOLD, ORANGE, BROWN), weapons.quarterstaff(),
        face=faces.brow_dots(), gear=clothes.prayer_beads(), eyes="shut",
    ),
    112: Look(  # Dancer
        FIRE, clothes.gown(BLOSSOM, GOLD, GOLD, RED), weapons.fan(RED, ORANGE),
        hair.pinned(RED, hair.SWEPT), hats.flower(GOLD), faces.earring(GOLD), clothes.ribbons(ORANGE), **LADY,
    ),
    113: Look(  # Prowler
        MOON, clothes.tunic(NIGHT, PLUM, NIGHT), weapons.daggers(),
        hair.short(BLACK), hats.kerchief(NIGHT), faces.veil(NIGHT), clothes.scarf(PLUM), SLIM, **GRIM,
    ),
    114: Look(  # Imp
        MOON, clothes.pelt(PLUM, PLUM, GRASS), weapons.club(),
        hat=hats.horns(PAPER) + hats.pointed_ears(PLUM), gear=clothes.imp_tail(PLUM),
        build=Build(0.74, 1.1, 1.25), skin=PLUM, iris=GOLD.base, mouth="fangs",
    ),
    115: Look(  # Fox
        FIRE, clothes.tunic(SNOW, RED, RED), weapons.lantern(),
        hair.short(ORANGE), hats.fox_ears(ORANGE), faces.whiskers(), clothes.fox_tail(ORANGE),
        CHILD, FAIR, iris=GOLD.base,
    ),
    116: Look(  # Clerk Wen
        SUN, clothes.gown(BLUE, PAPER, GOLD), weapons.brush(),
        hair.short(BLACK, hair.COMBED), hats.official_cap(), faces.spectacles() + faces.goatee(BLACK),
    ),
    117: Look(  # Old Shi
        EARTH, clothes.gown(SAND, WOOD, PINE), weapons.crooked_staff(GOLD),
        hair.tufts(SNOW), face=faces.long_beard(SNOW), gear=clothes.gourd(), build=STOOPED, eyes="smiling",
    ),
    118: Look(  # Guard
        EARTH, clothes.armour(STONE, BLUE, STEEL), weapons.sword(30, other_hand=weapons.shield(BLUE)),
        hat=hats.helmet(STONE, BLUE), build=STOUT, mouth="firm",
    ),
    119: Look(  # Bowmaster
        SUN, clothes.tunic(SNOW, GOLD, PINE), weapons.bow(GOLD, 28, GOLD),
        hair.short(BROWN), hats.plume(SNOW) + hats.kerchief(RED), faces.moustache(BROWN),
        clothes.cloak(GOLD) + clothes.quiver(), **SLY,
    ),
    120: Look(  # Suzu
        MOON, clothes.gown(SNOW, RED, RED, RED), weapons.bell_wand(),
        hair.long(BLACK, hair.FRINGE), hats.bow_ribbon(), iris=PLUM.light, **LADY,
    ),
    121: Look(  # Smith Tie
        FIRE, clothes.bare_chest(TAN, IRON, BROWN), weapons.hammer(),
        hat=hats.headband(PAPER), face=faces.full_beard(BROWN), gear=clothes.apron(WOOD),
        build=BURLY, skin=TAN,
    ),
    122: Look(  # Aunt Cha
        WATER, clothes.gown(PINE, SAND, ORANGE), weapons.ladle(),
        hair.pinned(BROWN), face=faces.earring(JADE), gear=clothes.apron(PAPER),
        build=Build(0.95, 1.35, 1), eyes="smiling", mouth="grin",
    ),
    123: Look(  # Corsair
        WATER, clothes.vest(BLUE, TAN, PAPER, RED), weapons.hook_sabre(),
        hair.short(BLACK), hats.kerchief(JADE, PAPER.light), faces.eye_patch() + faces.earring(GOLD),
        skin=TAN, eyes="keen", mouth="grin",
    ),
    124: Look(  # Nomad
        FIRE, clothes.tunic(SAND, RED, PAPER), weapons.scimitar(),
        hat=hats.turban(PAPER, RED), face=faces.goatee(BLACK), gear=clothes.scarf(ORANGE), skin=TAN, **SLY,
    ),
    125: Look(  # Adept
        WIND, clothes.gown(GOLD, BLACK, BLACK), weapons.talisman_wand(),
        hair.long(BLACK), hats.tall_cap(PINE), build=SLIM, skin=FAIR, **SLY,
    ),
    126: Look(  # Big Hu
        EARTH, clothes.pelt(TAN, BROWN), weapons.axe(),
        hair.short(BLACK), hats.tiger_cap(), faces.full_beard(BLACK), build=BURLY, skin=TAN,
        eyes="keen", mouth="grin",
    ),
    127: Look(  # Frost
        WATER, clothes.gown(SKY, SNOW, BLUE), weapons.ice_staff(),
        hair.long(SNOW), hats.ice_crown(), gear=clothes.shaggy_cape(SNOW),
        iris=BLUE.light, mouth="firm", **LADY,
    ),
    128: Look(  # Lancer
        SUN, clothes.armour(GOLD, SNOW, RED), weapons.halberd(),
        hat=hats.helmet(GOLD, RED) + hats.tassel(SNOW), gear=clothes.cloak(BLUE), build=TALL, **SLY,
    ),
    129: Look(  # Granny Gu
        MOON, clothes.gown(PLUM, SAND, GRASS, BROWN), weapons.crooked_staff(PLUM),
        hair.short(STONE, hair.PARTED), hats.mushroom(), gear=clothes.shaggy_cape(PINE), build=STOOPED,
        eyes="smiling",
    ),
    130: Look(  # Ogre
        EARTH, clothes.pelt(RED, RED, GOLD), weapons.club(IRON, 33),
        hair.mane(BLACK), hats.horns(PAPER, 1.15), faces.earring(GOLD), build=GIANT, skin=RED,
        eyes="glowing", iris=GOLD.light, mouth="fangs",
    ),
    131: Look(  # Wraith
        MOON, clothes.armour(NIGHT, PINE, JADE), weapons.glaive(),
        hair.long(SNOW), hats.helmet(NIGHT, JADE) + hats.tassel(JADE), gear=clothes.shaggy_cape(IRON),
        build=TALL, skin=GHOSTLY, eyes="glowing", iris=JADE.base, mouth="firm", floats=True,
    ),
    132: Look(  # Crow
        WIND, clothes.tunic(IRON, BLACK, BLACK, RED), weapons.bow(BLACK, 24, PLUM),
        hat=hats.hood(BLACK) + hats.plume(NIGHT), face=faces.beak(), gear=clothes.shaggy_cape(NIGHT),
        skin=FAIR,
    ),
    133: Look(  # Wanderer
        ROVER, clothes.tunic(STONE, NIGHT, NIGHT), weapons.sword(43, 1.9),
        hair.long(BLACK, hair.SWEPT), hats.cone(WOOD, 29), faces.scar(),
        clothes.scarf(SKY) + clothes.gourd(), **SLY,
    ),
    134: Look(  # Marshal
        FIRE, clothes.armour(BLACK, RED, ORANGE), weapons.sword(41, 4.6, ORANGE, ORANGE),
        hat=hats.helmet(BLACK, RED) + hats.crest(GOLD), face=faces.full_beard(STONE), gear=clothes.cloak(RED),
        build=Build(1.09, 1.35, 0.86), eyes="glowing", iris=ORANGE.light, mouth="firm",
    ),
    135: Look(  # Lan
        WIND, clothes.tunic(GRASS, PAPER, BROWN, WOOD), weapons.bow(WOOD, 23),
        hair.braid(ORANGE, PINE), hats.hood(PINE), gear=clothes.cloak(PINE) + clothes.quiver(),
        iris=GRASS.base, **LADY,
    ),
    136: Look(  # Bao
        EARTH, clothes.armour(BRONZE, PINE), weapons.axe(double=True),
        hair.topknot(BROWN, GOLD), face=faces.full_beard(BROWN), build=BURLY, mouth="grin",
    ),
    137: Look(  # Yue
        MOON, clothes.gown(PLUM, GOLD, NIGHT), weapons.orb_staff(BLUE),
        hair.long(NIGHT, hair.FRINGE), hats.moon_crown(), iris=PLUM.light, **LADY,
    ),
    138: Look(  # Yan
        FIRE, clothes.tunic(RED, GOLD, PAPER, ORANGE), weapons.spear(BLACK, ORANGE, ORANGE),
        hair.buns(BROWN, GOLD), gear=clothes.scarf(ORANGE), mouth="grin", **LADY,
    ),
    139: Look(  # Scholar
        SAGE, clothes.gown(STONE, PAPER, JADE), weapons.scroll(),
        hair.short(BLACK, hair.PARTED), hats.soft_cap(SKY), skin=FAIR,
    ),
    140: Look(  # Champion
        HERO, clothes.vest(RED, TAN, BLACK, GOLD), weapons.gauntlets(),
        hair.spiky(BROWN), hats.headband(RED), faces.scar(), build=BURLY, skin=TAN, eyes="keen", mouth="grin",
    ),
    141: Look(  # the Meadow's Rascal: the same boy, under a rover's colour
        ROVER, clothes.vest(GRASS, WARM, WOOD, SAND), weapons.stick(),
        hair.spiky(BROWN), face=faces.plaster(), build=CHILD, mouth="grin",
    ),
    8: Look(  # a man who has become a Sage
        SAGE, clothes.gown(SNOW, JADE, GOLD), weapons.orb_staff(JADE),
        hair.long(STONE) + hair.topknot(STONE, JADE), face=faces.goatee(STONE), gear=clothes.cloak(JADE),
        aura=hats.halo(),
    ),
    38: Look(  # a woman who has become a Sage
        SAGE, clothes.gown(SNOW, GOLD, JADE, JADE), weapons.orb_staff(BLOSSOM),
        hair.long(PLUM) + hair.pinned(PLUM), hats.flower(SNOW), gear=clothes.ribbons(BLOSSOM),
        aura=hats.halo(), iris=JADE.base, **LADY,
    ),
    9: Look(  # a man who has become a Hero
        HERO, clothes.armour(STEEL, RED), weapons.sword(39, 3.6, GOLD, GOLD),
        hair.spiky(BLACK), hats.coronet(), gear=clothes.war_flags(RED, GOLD), build=TALL, **SLY,
    ),
    39: Look(  # a woman who has become a Hero
        HERO, clothes.armour(RED, SNOW), weapons.sword(38, 2.6, GOLD, GOLD),
        hair.ponytail(BLACK, GOLD, hair.PARTED), hats.wings(GOLD) + hats.headband(GOLD),
        gear=clothes.war_flags(BLUE, SNOW), **LADY,
    ),
}
