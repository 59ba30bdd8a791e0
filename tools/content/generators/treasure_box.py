"""The treasure box of the activity hub: what an opening may hold, the prize list and the rules of the pot."""

import catalogue as ids
import roster
from drops import CARD_EXP, DIAMOND, SILVER, STAMINA, currency, goods

# drop id: (name, goods, weight out of 10000, the prize list's note)
BOX_DROPS = {
    58751: ("宝箱·银币", currency(SILVER, 20000), 1500, ""),
    58752: ("宝箱·赵云", goods(roster.template("赵云", 5)), 0, "传说武将"),
    58753: ("宝箱·经验丹", goods(ids.PILL_10K, 2), 1000, ""),
    58754: ("宝箱·升星石", goods(ids.STAR_STONE, 3), 1000, ""),
    58755: ("宝箱·大经验丹", goods(ids.PILL_50K), 700, ""),
    58756: ("宝箱·星晶", goods(ids.STAR_CRYSTAL), 300, "升星必备"),
    58761: ("宝箱·元宝", currency(DIAMOND, 200), 300, "稀有"),
    58762: ("宝箱·关羽", goods(roster.template("关羽", 4)), 200, "名将"),
    58763: ("宝箱·体力", currency(STAMINA, 30), 600, ""),
    58764: ("宝箱·星玉", goods(ids.STAR_JADE, 2), 200, ""),
    58765: ("宝箱·兵书", goods(ids.BOOK_1000), 200, ""),
    58766: ("宝箱·大银币", currency(SILVER, 50000), 1200, ""),
    58771: ("宝箱·卡牌经验", currency(CARD_EXP, 5000), 800, ""),
    58772: ("宝箱·玉佩", goods(ids.JADE_PENDANT), 400, "可装备"),
    58773: ("宝箱·青铜剑", goods(ids.BRONZE_SWORD), 300, "可装备"),
    58774: ("宝箱·陨铁", goods(ids.METEORITE, 2), 300, ""),
    51566: ("宝箱·周瑜", goods(roster.template("周瑜", 4)), 200, "名将"),
    51567: ("宝箱·诸葛亮", goods(roster.template("诸葛亮", 4)), 200, "名将"),
    51568: ("宝箱·星印", goods(ids.STAR_SEAL), 200, "珍稀"),
    51569: ("宝箱·万两", currency(SILVER, 100000), 200, ""),
    51570: ("宝箱·大元宝", currency(DIAMOND, 500), 200, "稀有"),
}
# The prize list: the five rarest first, then the rest by id.
SHOWN = [51566, 51567, 51568, 51569, 51570] + sorted(drop for drop in BOX_DROPS if drop >= 58751)


def generate(tables):
    for drop_id, (name, prize, _, _) in BOX_DROPS.items():
        tables.drop(drop_id, name, prize)
    rolled = sorted(BOX_DROPS, key=lambda drop: (drop < 58751, drop))
    assert sum(BOX_DROPS[drop][2] for drop in rolled) == 10000
    for row, drop_id in enumerate(rolled, 1):
        tables.add("meskar_openBox.commodityList", row, dropId=drop_id, weight=BOX_DROPS[drop_id][2])
    for row, drop_id in enumerate(SHOWN, 1):
        tables.add("meskar_openBox.showList", row, dropId=drop_id)
        if BOX_DROPS[drop_id][3]:
            tables.add("meskar_resconf.openBox", row, showText=BOX_DROPS[drop_id][3])
    tables.add("meskar_openBox.refresh", 1, onePrice=100, tenPrice=1000, freeNum=1, systemRebate=0.25,
               winProbability=0.0008, winFullProbability=0.004, bonusCap=20000, noticeBase=5000, baseNoticeID=7,
               getNoticeID=8)
