"""Tables 2 to 7 of the pack. Each is made by a script beside this one, from the sources that it names."""

import role_table
import skill_table
import story_table
import talk_table
from table import Table


def tables():
    campaign, watch = story_table.stories()
    yield Table(2, role_table.roles())
    yield Table(3, campaign)
    yield Table(4, skill_table.skills())
    yield Table(5, talk_table.talk())
    yield Table(6, role_table.specials())
    yield Table(7, watch)
