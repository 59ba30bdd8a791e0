"""The names and descriptions of the recharge store's products, by the product ids of meskar_recharge."""

# product: (name, first-purchase name, description, first-purchase description)
PRODUCTS = {
    1: ("周卡", "周卡", "立得60元宝，七日内每日再领120元宝，征战免去等候。",
        "立得60元宝，七日内每日再领120元宝，征战免去等候。"),
    2: ("月卡", "月卡", "立得300元宝，三十日内每日再领120元宝，尊享月卡特权。",
        "立得300元宝，三十日内每日再领120元宝，尊享月卡特权。"),
    3: ("一囊元宝", "首充·一囊元宝", "获得60元宝。", "首次购买加倍，获得120元宝！"),
    4: ("一匣元宝", "首充·一匣元宝", "获得330元宝，多赠30元宝。", "首次购买加倍，获得600元宝！"),
    5: ("一箱元宝", "首充·一箱元宝", "获得555元宝，多赠55元宝。", "首次购买加倍，获得1000元宝！"),
    6: ("一车元宝", "首充·一车元宝", "获得1100元宝，多赠120元宝。", "首次购买加倍，获得1960元宝！"),
    7: ("一库元宝", "首充·一库元宝", "获得2300元宝，多赠320元宝。", "首次购买加倍，获得3960元宝！"),
    8: ("国库元宝", "首充·国库元宝", "获得6000元宝，多赠1120元宝。", "首次购买加倍，获得9760元宝！"),
}


def generate(tables):
    for product, (name, first_name, des, first_des) in PRODUCTS.items():
        tables.add("meskar_resconf.recharge", product, name=name, first_name=first_name, des=des, first_des=first_des)
