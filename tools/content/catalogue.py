"""The ids of items and equipment, by name, for the generators that hand them out."""

from dataclasses import dataclass

import roster

# Reward types beyond those of drops.py.
JADE, STONE, UNIVERSAL_FRAGMENT = 13, 14, 16

STAR_STONE, STAR_JADE, STAR_SEAL, STAR_CRYSTAL = 2001, 2002, 2003, 2004
PILL_10K, PILL_50K, PILL_100K, PILL_500K, PILL_1K, PILL_3K = range(2011, 2017)
JUNK_BOOK, BOOK_100, BOOK_300, BOOK_1000, BOOK_3000, BOOK_10000 = range(2021, 2027)
IRON, STEEL, METEORITE = range(2041, 2044)
# Physical prizes of the wheels: the server sends them by post, so they never enter the bag.
JADE_PENDANT, BRONZE_SWORD = 2051, 2052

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
    pieces: dict  # name: description
    suit: int = 0

    def template(self, part, rank=0):
        return 3001 + 10 * (self.first_base + part - 2) + rank

    def templates(self, rank=0):
        return [self.template(part, rank) for part in (HEAD, WEAPON, AMULET, CLOTHES)]

    def fragment(self, part):
        """Only suits come in fragments."""
        return 2801 + 4 * (self.suit - 1) + part - 1


MILITIA = Outfit("militia", "义军", 1, 120, 10, 1, 1, 200, {
    "义军头巾": "一方粗布裹头，好叫同袍在乱军中认得出你。",
    "义军朴刀": "乡里铁匠用犁头改的，砍柴杀敌两不误。",
    "桃木护符": "出征前夜家里人刻的，背面有个歪斜的安字。",
    "义军布甲": "七层麻布纳成，挡不住长枪，挡得住流矢。"})
IRONCLAD = Outfit("iron", "精铁", 43, 216, 10, 3, 2, 500, {
    "精铁盔": "官军的制式头盔，行军时还能拿来煮饭。",
    "精铁枪": "白蜡杆配三棱枪头，武库里成捆地放着。",
    "青玉佩": "成色寻常的青玉，贴身戴久了也能定神。",
    "精铁甲": "数百枚甲片用皮绳编缀，坏一片换一片。"})
TEMPERED = Outfit("tempered", "百炼", 47, 252, 10, 4, 3, 1000, {
    "百炼盔": "顶上一束红缨，校尉以上才许佩戴。",
    "百炼刀": "反复折叠锻打，刀身上留着流水般的纹路。",
    "白玉环": "环与还同音，是盼人平安归来的信物。",
    "百炼铠": "胸前两面护心镜，二十五石的弩也射不透。"})
TIGER = Outfit("tiger", "虎贲", 5, 320, 12, 5, 3, 2000, {
    "虎贲盔": "插着一对鹖尾，取此鸟斗死不退之意。",
    "虎贲战斧": "宫门卫士的长斧，寻常人双手也举不起来。",
    "虎贲兵符": "铜虎剖作两半，合上便能调动禁军。",
    "虎贲重铠": "肩头铸着虎首，披挂上身要两个人帮忙。"}, suit=1)
QILIN = Outfit("qilin", "麒麟", 9, 400, 15, 7, 4, 4000, {
    "麒麟冠": "冠顶一支独角，妖术邪祟见了都要绕行。",
    "麒麟银枪": "枪尖从麒麟口中吐出，舞起来如梨花飘雪。",
    "麒麟玉": "瑞兽卧过的山石所琢，寒冬里也触手生温。",
    "麒麟宝甲": "甲叶层层如鳞，刀锋一沾便滑向一旁。"}, suit=2)
DRAGON = Outfit("dragon", "卧龙", 13, 400, 15, 7, 4, 4000, {
    "卧龙纶巾": "青丝编成的头巾，还带着草庐的墨香。",
    "卧龙羽扇": "轻轻一摇，江上的风便换了方向。",
    "七星灯": "按北斗方位点燃，主灯不灭，人便无恙。",
    "八卦鹤氅": "绣着休生伤杜八门，看得见人却近不了身。"}, suit=3)
PEERLESS = Outfit("peerless", "无双", 17, 520, 18, 8, 5, 8000, {
    "紫金冠": "三叉束发，两根雉翎一晃，诸侯便不敢出阵。",
    "方天画戟": "辕门外一百五十步，那一箭射中的就是它。",
    "赤兔金铃": "赤兔马项下的铃铛，听见铃响时已经晚了。",
    "兽面吞头铠": "飞将的连环宝铠，三英合力也没留下一道痕。"}, suit=4)

OUTFITS = [MILITIA, IRONCLAD, TEMPERED, TIGER, QILIN, DRAGON, PEERLESS]
SUITS = [outfit for outfit in OUTFITS if outfit.suit]
