"""The names and descriptions of the recharge store's products, by the product ids of meskar_recharge. Every figure
that a text names is read from the table that pays it: the diamonds of a purchase from meskar_recharge, and a card's
daily return from returnDiamond of meskar_vip."""

import json
from pathlib import Path

TABLES = Path(__file__).resolve().parents[3] / "assets" / "tables"

# card product: (name, days, what the card grants besides)
CARDS = {
    1: ("周卡", 7, "征战免去等候"),
    2: ("月卡", 30, "尊享月卡特权"),
}
DAYS = {7: "七", 30: "三十"}

# product: (name, first-purchase name)
PACKS = {
    3: ("一囊元宝", "首充·一囊元宝"),
    4: ("一匣元宝", "首充·一匣元宝"),
    5: ("一箱元宝", "首充·一箱元宝"),
    6: ("一车元宝", "首充·一车元宝"),
    7: ("一库元宝", "首充·一库元宝"),
    8: ("国库元宝", "首充·国库元宝"),
}


def rows_of(table, sheet):
    with open(TABLES / f"{table}.json", encoding="utf-8") as file:
        return {row["id"]: row for row in json.load(file)[sheet]}


def card_text(product, card, days, grant):
    return f"立得{product['game_currency']}元宝，{DAYS[days]}日内每日再领{card['daily']}元宝，{grant}。"


def pack_text(product):
    base = product["channel_currency"] * 10
    bonus = product["game_currency"] - base
    return f"获得{product['game_currency']}元宝，多赠{bonus}元宝。" if bonus > 0 else f"获得{product['game_currency']}元宝。"


def generate(tables):
    products = rows_of("meskar_recharge", "recharge")
    cards = rows_of("meskar_vip", "returnDiamond")
    for product_id, (name, days, grant) in CARDS.items():
        product = products[product_id]
        text = card_text(product, cards[product["special"]], days, grant)
        tables.add("meskar_resconf.recharge", product_id, name=name, first_name=name, des=text, first_des=text)
    for product_id, (name, first_name) in PACKS.items():
        product = products[product_id]
        first = f"首次购买加倍，获得{product['first_currency']}元宝！"
        tables.add("meskar_resconf.recharge", product_id, name=name, first_name=first_name, des=pack_text(product),
                   first_des=first)
