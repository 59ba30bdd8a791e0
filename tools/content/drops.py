"""The groups that drops are made of.

    tables.drop(50300, "新手礼包", currency(SILVER, 5000), goods(2011, 2), one_of(goods(3001), (goods(3021), 3)))
"""

from dataclasses import dataclass

SILVER, DIAMOND, HONOUR, MAGATAMA, STAMINA, ENERGY, SCORE, PLAYER_EXP, CARD_EXP, FRIENDSHIP, SOUL = range(1, 12)
CARD, EQUIP, ITEM, FRAGMENT = range(21, 25)

FULL_ROLL = 10000
FRAGMENT_IDS = range(2701, 3000)


@dataclass
class Group:
    """Candidates with the widths of their shares. Shares that add up to less than FULL_ROLL leave room for nothing."""

    shares: list

    @property
    def is_certain(self):
        return sum(width for _, width in self.shares) >= FULL_ROLL

    def cells(self):
        cells, low = [], 1
        for candidate, width in self.shares:
            is_default = low == 1 and width == FULL_ROLL
            cells.append(candidate if is_default else candidate | {"weight": [low, low + width - 1]})
            low += width
        return cells


def goods_type(template_id):
    """The reward type of a template, by its id range."""
    if template_id > 10000:
        return CARD
    if template_id > 3000:
        return EQUIP
    return FRAGMENT if template_id in FRAGMENT_IDS else ITEM


def goods(template_id, count=1):
    """A card, item, fragment or piece of equipment, for certain."""
    return Group([({"type": goods_type(template_id), "matID": template_id, "count": count}, FULL_ROLL)])


def currency(reward_type, amount):
    """An amount of a currency, for certain."""
    return Group([({"type": reward_type, "value": amount}, FULL_ROLL)])


def one_of(*choices):
    """One of the choices, each a group or (group, relative weight)."""
    weighted = [choice if isinstance(choice, tuple) else (choice, 1) for choice in choices]
    shares = [(candidate, width * weight) for group, weight in weighted for candidate, width in group.shares]
    return _scaled(shares, FULL_ROLL)


def chance(percent, group):
    """The group, but only so many times in a hundred."""
    return _scaled(group.shares, round(FULL_ROLL * percent / 100))


def _scaled(shares, total):
    whole = sum(width for _, width in shares)
    widths = [max(1, width * total // whole) for _, width in shares]
    widths[widths.index(max(widths))] += total - sum(widths)
    return Group([(candidate, width) for (candidate, _), width in zip(shares, widths)])
