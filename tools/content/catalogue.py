"""The ids of items and equipment, by name, for the generators that hand them out."""

from dataclasses import dataclass

import roster

# Reward types beyond those of drops.py.
JADE, STONE = 13, 14

STAR_STONE, STAR_JADE, STAR_SEAL, STAR_CRYSTAL = 2001, 2002, 2003, 2004
PILL_10K, PILL_50K, PILL_100K, PILL_500K, PILL_1K, PILL_3K = range(2011, 2017)
JUNK_BOOK, BOOK_100, BOOK_300, BOOK_1000, BOOK_3000, BOOK_10000 = range(2021, 2027)
IRON, STEEL, METEORITE = range(2041, 2044)

COMPOSED_STAR = 7
RANKS = 3
HEAD, WEAPON, AMULET, CLOTHES, PET = 1, 2, 3, 4, 6


def card_fragment(card):
    """The fragment of one of roster.famous."""
    return 2702 + roster.famous.index(card)


@dataclass(frozen=True)
class Outfit:
    """Four pieces of equipment, for head, weapon, amulet and clothes."""

    picture: str
    name: str
    first_base: int
    attack: int  # of the weapon; the other pieces follow from it
    potential: int
    star: int  # of the first rank
    quality: int
    sell: int
    pieces: tuple
    desc: str
    suit: int = 0

    def template(self, part, rank=0):
        return 3001 + 10 * (self.first_base + part - 2) + rank

    def templates(self, rank=0):
        return [self.template(part, rank) for part in (HEAD, WEAPON, AMULET, CLOTHES)]

    def fragment(self, part):
        """Only suits come in fragments."""
        return 2801 + 4 * (self.suit - 1) + part - 1


MILITIA = Outfit("militia", "义军", 1, 120, 10, 1, 1, 200, ("义军头巾", "义军朴刀", "桃木护符", "义军布甲"),
                 "乡里工匠赶制的装备，粗糙却结实。")
IRONCLAD = Outfit("iron", "精铁", 43, 216, 10, 3, 2, 500, ("精铁盔", "精铁枪", "青玉佩", "精铁甲"),
                  "官军的制式装备，经得起沙场磨砺。")
TEMPERED = Outfit("tempered", "百炼", 47, 252, 10, 4, 3, 1000, ("百炼盔", "百炼刀", "白玉环", "百炼铠"),
                  "千锤百炼而成，只配发给军中校尉。")
TIGER = Outfit("tiger", "虎贲", 5, 320, 12, 5, 3, 2000, ("虎贲盔", "虎贲战斧", "虎贲兵符", "虎贲重铠"),
               "禁军虎贲的披挂，穿戴齐全自有虎威。", suit=1)
QILIN = Outfit("qilin", "麒麟", 9, 400, 15, 7, 4, 4000, ("麒麟冠", "麒麟银枪", "麒麟玉", "麒麟宝甲"),
               "铸有瑞兽纹样，相传能护主逢凶化吉。", suit=2)
DRAGON = Outfit("dragon", "卧龙", 13, 400, 15, 7, 4, 4000, ("卧龙纶巾", "卧龙羽扇", "七星灯", "八卦鹤氅"),
                "隆中草庐的旧物，暗合奇门之数。", suit=3)
PEERLESS = Outfit("peerless", "无双", 17, 520, 18, 8, 5, 8000, ("紫金冠", "方天画戟", "赤兔金铃", "兽面吞头铠"),
                  "飞将遗下的神兵宝甲，非盖世英雄不能驾驭。", suit=4)

OUTFITS = [MILITIA, IRONCLAD, TEMPERED, TIGER, QILIN, DRAGON, PEERLESS]
SUITS = [outfit for outfit in OUTFITS if outfit.suit]
