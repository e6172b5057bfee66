"""The battle talk: a row of the fighter's words and the enemy's for every result, option and play mode."""

from table import Row
from table_terms import MODES, keyed, source, words
from tsv import ContentError

OPTIONS = ("ask", "plead", "gift", "wages", "fortune")
PAID_OPTIONS = OPTIONS[2:]
# Results 1 to 7. Result 0 has the rows of talk_pauses.tsv.
RESULTS = ("won over", "refused", "too famous", "asked too often", "army full", "vip only", "never")


def talk():
    pauses = source("talk_pauses.tsv")
    if len(pauses) != len(OPTIONS) * len(MODES):
        raise ContentError("tables/talk_pauses.tsv: the game needs one row for each option in each play mode")
    lines = [(pause, words(pause, "fighter"), words(pause, "enemy")) for pause in pauses]
    offers = keyed(source("talk_offers.tsv"), "option", "mode")
    answers = keyed(source("talk_answers.tsv"), "result", "option")
    for result in RESULTS:
        for option in OPTIONS:
            answer = answers.get((result, option)) or answers.get((result, ""))
            if not answer:
                raise ContentError(f'tables/talk_answers.tsv: "{result}" has no answer to "{option}"')
            lines += [(answer, _offer(offers, option, mode), words(answer)) for mode in MODES]
    return [Row(record, [row, fighter, enemy]) for row, (record, fighter, enemy) in enumerate(lines)]


def _offer(offers, option, mode):
    offer = offers.get((option, mode))
    if not offer:
        raise ContentError(f'tables/talk_offers.tsv: there is no offer "{option}" for the {mode}')
    sums = 1 if option in PAID_OPTIONS else 0
    if not offer["english"].count("%") == offer["english"].count("%d") == sums:
        raise offer.error("english", "an offer of money names its sum once, as %d, and no other offer does")
    return words(offer)
