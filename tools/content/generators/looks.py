"""The looks of reward types, activities and the fixed shop entries."""

# reward type: (name, icon)
GOODS_TYPES = {
    1: ("银两", "item_013"), 2: ("元宝", "item_014"), 3: ("荣誉", "honour"), 4: ("兵符", "tally"), 5: ("体力", "item_011"),
    6: ("精力", "item_012"), 7: ("功勋", "score"), 8: ("主公经验", "player_exp"), 9: ("经验", "card_exp"),
    10: ("友情点", "friendship"), 11: ("武魂", "soul"), 12: ("统御力", "leadership"), 13: ("神魄", "jade"),
    14: ("玄铁石", "stone"), 15: ("军功", "contribution"), 16: ("万能碎片", "universal_fragment"),
    21: ("武将", "card"), 22: ("装备", "equipment"),
    23: ("道具", "item_001"), 24: ("碎片", "card_fragment"), 25: ("之魂", "beast_soul"), 26: ("踪迹", "trace"),
    28: ("神秘奖励", "item_001"), 29: ("魂魄", "beast_soul"), 30: ("宝箱钥匙", "key"),
}

# From activity 1, listed in this order.
DUNGEONS = [
    ("银库夺宝", "击退盗匪，夺回大量银两"), ("丹房试炼", "通过试炼，赢取经验丹药"), ("周末演武", "每逢周末开放的校场比武"),
    ("魏国列传", "挑战魏国名将"), ("蜀国列传", "挑战蜀国名将"), ("吴国列传", "挑战吴国名将"), ("群雄列传", "挑战各路诸侯"),
    ("巾帼列传", "挑战乱世红颜"), ("名将列传", "挑战当世名将"), ("神兵秘藏", "探寻失落的神兵宝甲"),
    ("圣兽探索", "追寻圣兽的踪迹"), ("武神降临", "每周一次，与武神一决高下"),
]

# activity id: (name, place in the list, number of its background, name of its title picture)
HUB_ACTIVITIES = {
    31: ("周卡福利", 104, 1, "week_card"), 32: ("月卡福利", 105, 2, "month_card"), 33: ("战力比拼", 106, 3, "power"),
    34: ("冲级奖励", 107, 4, "level_rush"), 35: ("团购返利", 108, 1, "group_buy"), 36: ("紫卡来袭", 109, 2, "purple_card"),
    37: ("七日登录", 102, 3, "login"), 38: ("每日活跃", 103, 4, "activeness"), 39: ("碎片收集", 101, 2, "fragment"),
    40: ("首充转盘", 110, 1, "first_recharge"), 41: ("在线奖励", 111, 2, "online"), 42: ("百宝箱", 112, 3, "treasure_box"),
    43: ("摇钱树", 113, 4, "wealth_tree"), 44: ("足球竞猜", 114, 1, "football"), 45: ("累计充值", 115, 2, "total_recharge"),
    46: ("每日充值", 116, 3, "daily_recharge"), 47: ("充值排行", 117, 4, "recharge_rank"), 49: ("吃包子", 118, 1, "buns"),
    50: ("中秋活动", 119, 2, "mid_autumn"),
}

# The line of the hub activities that the activity battles list too.
HUB_TEXTS = {39: "集齐碎片，兑换珍稀大奖"}

# shop entry: (name, text, picture name)
FIXED_SHOP_ENTRIES = {101: ("扩充背包", "增加武将背包的格数", "bag"), 102: ("购买体力", "立即恢复体力", "stamina")}


def generate(tables):
    for reward_type, (name, icon) in GOODS_TYPES.items():
        tables.add("meskar_resconf.shop", reward_type, des=name, icon=f"/icon/item/{icon}.png")
    for activity, (name, text) in enumerate(DUNGEONS, 1):
        tables.add("meskar_resconf.activity", activity, name=name, des=text, sort=activity)
    for activity, (name, place, background, title) in HUB_ACTIVITIES.items():
        tables.add("meskar_resconf.activity", activity, name=name, sort=place, des=HUB_TEXTS.get(activity),
                   pic=f"/pic/shop/activity_{background:04}.png", text=f"/pic/shop/text_{title}.png")
    for entry, (name, text, picture) in FIXED_SHOP_ENTRIES.items():
        tables.add("meskar_resconf.draw", entry, name=name, desc=text, order=entry, pic=f"/pic/shop/draw_{picture}.png",
                   text=f"/pic/shop/text_draw_{picture}.png")
