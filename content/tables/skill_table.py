"""The skill table. A skill is a move (skill_moves.tsv) at the step of the ladder (skill_steps.tsv) where its
list (skill_lists.tsv) puts it, with the step's numbers bent by the move's manner (skill_manners.tsv)."""

from table import PICTURE, Defines, Refers, Row
from table_terms import ELEMENTS, STRIKES, keyed, numbered, source, words
from tsv import ContentError

HEADER = ["kind", "lowest level", "highest level", "name", "power", "speed", "hit", "critical", "unused",
          "mp", "about", "type", "effect", "element"]
EFFECTS = numbered("slash", "pierce", "smash", "arrows", "fire", "water", "wind", "earth", "sun", "moon",
                   "lightning", "healing", "defence up", "attack up", "curse", "ice", "sleep", "dream",
                   "impact")
TYPES = {"sunder": 4, "weaken": 5, "mercy": 6, "guard": 101, "rally": 102, "cure": 103, "clear": 201}
NOT_FOR_ENEMIES = ("mercy", "cure", "clear")
KINDS_OF_SAGES_AND_HEROES = (8, 9, 107, 108)
# No skill is ever outgrown: the game counts a skill's uses by its place among those that the role has.
HIGHEST_LEVEL = 199
MOST_SKILLS = 20
PASS = "-"


def skills():
    steps = source("skill_steps.tsv")
    moves = keyed(source("skill_moves.tsv"), "english")
    manners = keyed(source("skill_manners.tsv"), "manner")
    lists = keyed(source("skill_lists.tsv"), "kind")
    for kind in KINDS_OF_SAGES_AND_HEROES:
        if str(kind) not in lists:
            raise ContentError(f"tables/skill_lists.tsv: Sages and Heroes need the skill kind {kind}")
    rows = [Row(None, HEADER)]
    for skill_list in lists.values():
        climbed = _climb(skill_list, steps, moves)
        learnt = [(step, move, move.choice("manner", manners)) for step, move in climbed]
        _check(skill_list, learnt)
        rows += [_skill(skill_list, *each) for each in learnt]
    return rows


def _climb(skill_list, steps, moves):
    """The list's moves, each with its step."""
    names = [name.strip() for name in skill_list["moves"].split(",")]
    if len(names) != len(steps):
        raise skill_list.error("moves", f"{len(names)} entries for {len(steps)} steps")
    for name in names:
        if name != PASS and name not in moves:
            raise skill_list.error("moves", f'there is no move "{name}"')
    return [(step, moves[name]) for step, name in zip(steps, names) if name != PASS]


def _check(skill_list, learnt):
    if not 0 < len(learnt) <= MOST_SKILLS:
        raise skill_list.error("moves", f"a skill kind has 1 to {MOST_SKILLS} skills")
    # An enemy that can pay for nothing else falls back on its first skill.
    step, _, manner = learnt[0]
    if step.integer("level") != 1 or step.integer("mp") != 0 or manner["type"] in NOT_FOR_ENEMIES:
        raise skill_list.error("moves", "the first skill must be free, open to enemies and learnt at level 1")


def _skill(skill_list, step, move, manner):
    level = step.integer("level")
    effect = move.choice("effect", EFFECTS)
    return Row(move, [
        Defines("skill kind", skill_list.integer("kind")),
        level,
        HIGHEST_LEVEL,
        words(move),
        step.integer("power") * manner.integer("power") // 100,
        manner.integer("speed") * (1 + level // 10),
        manner.integer("hit"),
        manner.integer("critical"),
        0,
        step.integer("mp"),
        words(manner),
        manner.choice("type", TYPES) if manner["type"] else move.choice("strike", STRIKES),
        Refers(PICTURE, f"k{effect:02d}_01.png", written=effect),
        (move if move["element"] else skill_list).choice("element", ELEMENTS),
    ])
