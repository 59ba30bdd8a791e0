"""The curves that cards, enemies and rewards share."""

BASE_LIFE, BASE_ATTACK = 1296, 264

# class: (life, attack) relative to the base figures
CLASS_SHAPES = {"猛将": (1.25, 0.92), "神谋": (0.9, 1.1), "魁星": (0.92, 1.15), "神医": (1.05, 0.9), "鬼策": (1, 1)}
RATING_FACTORS = {"S": 1.12, "A": 1, "B": 0.88, "C": 0.6}

# The level cap of each star, from star 1.
LEVEL_CAPS = [5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 95, 100]

# The experience that fills a player level; the levels between these grow evenly.
PLAYER_EXP = {1: 120, 10: 650, 20: 9055, 30: 52200, 40: 184120, 50: 1052905, 60: 5483500, 70: 17247645,
              75: 24562620, 76: 26390740, 80: 38026955}


def growth(star):
    """The share of its level-1 figures that a card of a star gains per level."""
    return 0.06 + 0.012 * (star - 1)


def star_at(level):
    """The lowest star at which a card can have a level."""
    return next(star for star, cap in enumerate(LEVEL_CAPS, 1) if level <= cap)


def strength(level):
    """A card's figures at a level, as a multiple of those at level 1."""
    return 1 + (level - 1) * growth(star_at(level))


def battle_power(life, attack):
    """The power of one card; a team's power is the sum."""
    return round(life / 5 + attack)


def player_exp(level):
    if level in PLAYER_EXP:
        return PLAYER_EXP[level]
    low = max(known for known in PLAYER_EXP if known < level)
    high = min(known for known in PLAYER_EXP if known > level)
    exact = PLAYER_EXP[low] * (PLAYER_EXP[high] / PLAYER_EXP[low]) ** ((level - low) / (high - low))
    return round(exact / 5) * 5
