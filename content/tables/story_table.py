"""The stage scripts of the two play modes, checked for everything that would leave a script stuck."""

from table import Refers, Row
from table_terms import MODES, numbered, source, words
from tsv import ContentError

HEADER = ["stage", "slot", "role", "step", "x", "y", "facing", "text"]
STEPS = {"create": 1, "talk": 2, "turn": 3, "pause": 8, "advance": 10, "hide": 21}
SLOTS = numbered("0", "1", "2", first=0)
FACINGS = numbered("front", "back", "left", "right", first=0)
MAIN_ROLES = {"leader": 1111, "keeper": 2222}
STEPS_WITH_A_FIGURE = ("create", "talk", "turn", "hide")


def stories():
    """The rows of each mode's table."""
    sources = {f"story_{mode}.tsv": source(f"story_{mode}.tsv") for mode in MODES}
    # The modes share one stage number, so either must be able to go on where the other left off.
    last = max(step.integer("stage") for steps in sources.values() for step in steps)
    for file, steps in sources.items():
        for stage in range(last + 1):
            its_steps = [step for step in steps if step.integer("stage") == stage]
            if not its_steps:
                raise ContentError(f"tables/{file}: there is no stage {stage}")
            _check_figures(its_steps)
            _check_ending(its_steps, stage == last)
    return [[Row(None, HEADER), *map(_step, steps)] for steps in sources.values()]


def _check_figures(steps):
    if (steps[0]["step"], steps[0]["slot"]) != ("create", "0"):
        raise steps[0].error("step", "a stage must begin by creating slot 0, or the camp stays empty")
    shown, begun = set(), False
    for step in steps:
        if step["step"] == "create":
            if begun:
                raise step.error("step", "the script would stop here: a stage creates its figures first")
            shown.add(step["slot"])
            continue
        begun = True
        if step["step"] in STEPS_WITH_A_FIGURE and step["slot"] not in shown:
            raise step.error("slot", "no figure is on show in this slot")
        if step["step"] == "hide":
            shown.remove(step["slot"])


def _check_ending(steps, is_last_stage):
    for step in steps:
        if (step["step"] == "advance") != (step is steps[-1] and not is_last_stage):
            raise step.error("step", "every stage but the last ends with an advance, and has no other")


def _step(step):
    kind = step["step"]
    return Row(step, [
        step.integer("stage"),
        step.choice("slot", SLOTS) if kind in STEPS_WITH_A_FIGURE else 0,
        _role_code(step) if kind == "create" else 0,
        step.choice("step", STEPS),
        step.integer("x", 0),
        step.integer("y", 0),
        step.choice("facing", FACINGS) if kind in ("create", "turn") else 0,
        words(step) if kind == "talk" else "",
    ])


def _role_code(step):
    if step["role"] in MAIN_ROLES:
        return MAIN_ROLES[step["role"]]
    row = step.integer("role")
    return Refers("role", row, written=-row)
