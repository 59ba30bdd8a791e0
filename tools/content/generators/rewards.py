"""The rewards for logging in, recharging, inviting friends, daily activity and the prize wheel."""

import catalogue as ids
import roster
from drops import DIAMOND, SILVER, STAMINA, currency, goods, one_of

FIRST_LOGIN_DROP, FIRST_LATER_LOGIN_DROP = 58101, 58111
WEEK_CARD_DRAW, MONTH_CARD_DRAW = 58121, 58122
FIRST_TIER_DROP = 50501
# The recharge totals of meskar_vip.vip, from tier 2.
TIER_TOTALS = [60, 300, 600, 1000, 1200, 2000, 2400, 3000, 5000, 6000, 10000, 12000, 20000, 25000, 30000, 50000, 55000,
               75000, 80000, 100000]
TIER_HEROES = {300: "黄忠", 1000: "赵云", 3000: "周瑜", 10000: "关羽", 25000: "曹操", 55000: "诸葛亮", 100000: "吕布"}


def hero(name, star):
    return goods(roster.template(name, star))


def add_login_rewards(tables):
    # The screens announce the seventh day's reward as a purple card of seven stars.
    first_cycle = [currency(DIAMOND, 100), hero("甘宁", 3), currency(SILVER, 50000), goods(ids.PILL_10K, 3),
                   currency(DIAMOND, 280), goods(ids.STAR_CRYSTAL, 3), hero("赵云", 7)]
    later_cycles = [currency(SILVER, 30000), currency(DIAMOND, 30), goods(ids.PILL_10K, 2), currency(STAMINA, 60),
                    goods(ids.STAR_CRYSTAL, 2), currency(DIAMOND, 80), hero("太史慈", 7)]
    for day, (first, later) in enumerate(zip(first_cycle, later_cycles)):
        tables.add("meskar_activity.loginreward", day + 1, one=tables.drop(FIRST_LOGIN_DROP + day, "七日登录", first),
                   other=tables.drop(FIRST_LATER_LOGIN_DROP + day, "七日登录", later))


def add_recharge_tiers(tables):
    icon = "icon/vip/gift.png"
    tables.add("meskar_resconf.vip", 1, desc="初出茅庐", privilege="每日可购买3次体力", icon=icon)
    for step, total in enumerate(TIER_TOTALS):
        silver = 100 * total
        if total in TIER_HEROES:
            prize, name = hero(TIER_HEROES[total], 7), f"七星{TIER_HEROES[total]}"
        else:
            count = 1 + step // 3
            prize, name = goods(ids.STAR_JADE, count), f"将星玉×{count}"
        tables.drop(FIRST_TIER_DROP + step, "累计充值", prize, currency(SILVER, silver))
        tables.add("meskar_resconf.vip", step + 2, desc=f"累计充值{total}元宝", privilege=f"{name}、银两×{silver}", icon=icon)


def add_vip_draws(tables):
    for drop_id, rating, star in [(WEEK_CARD_DRAW, "B", 2), (MONTH_CARD_DRAW, "A", 3)]:
        cards = [goods(card.template(star)) for card in roster.heroes if card.rating == rating]
        tables.drop(drop_id, "VIP免费抽卡", one_of(*cards))


def generate(tables):
    add_login_rewards(tables)
    add_vip_draws(tables)
    add_recharge_tiers(tables)

    wheel = {58201: currency(SILVER, 5000), 58205: currency(SILVER, 20000), 58206: currency(DIAMOND, 100),
             58207: goods(ids.PILL_10K), 58209: hero("关羽", 4), 58210: hero("典韦", 3), 58211: hero("大乔", 3)}
    for drop_id, prize in wheel.items():
        tables.drop(drop_id, "幸运转盘", prize)

    tables.drop(58601, "活跃度30", currency(SILVER, 10000), goods(ids.PILL_3K))
    tables.drop(58602, "活跃度70", currency(DIAMOND, 20), goods(ids.PILL_10K))
    tables.drop(58603, "活跃度100", currency(DIAMOND, 50), goods(ids.STAR_CRYSTAL))
    tables.drop(58606, "邀请好友", hero("小乔", 7))
