"""The titles of the hero ladder and the ranked arena, highest first: a name, a word picture and a badge each."""

# title id: (name, picture name)
TITLES = [
    ("天下无双", "wushuang"), ("盖世豪杰", "haojie"), ("万夫莫敌", "modi"), ("威震八方", "bafang"),
    ("百战名将", "mingjiang"), ("骁勇校尉", "xiaowei"), ("虎贲中郎", "zhonglang"), ("鹰扬都尉", "duwei"),
    ("破虏偏将", "pianjiang"), ("折冲裨将", "pijiang"), ("陷阵牙将", "yajiang"), ("先登军侯", "junhou"),
    ("屯长", "tunzhang"), ("什长", "shizhang"), ("伍长", "wuzhang"),
]


def generate(tables):
    for title, (name, picture) in enumerate(TITLES, 1):
        tables.add("meskar_resconf.duelname", title, name=name, text=f"/pic/duel/title_{picture}.png",
                   icon=f"/icon/duel/badge_{picture}.png")
