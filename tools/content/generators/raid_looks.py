"""How the guild raid looks: each group's tall stage map and title, and each stage's place, boss card and texts."""

import roster
from generators.encounters import RAID_BOSSES

FIRST_GROUP, FIRST_STAGE = 4081, 40081
STAGES_PER_GROUP = 5
FIRST_PERSONAL_DROP, FIRST_PUBLIC_DROP = 53501, 53551
BOSS_STAR = 5

# group: (picture name, text shown while it is closed)
GROUPS = [
    ("huangjin", "黄巾余党已平,静待再起"),
    ("hulao", "虎牢关前暂无战事"),
    ("chibi", "赤壁烽烟将起,敬请期待"),
]
# The stages climb the map from its foot, turning left and right. The first screen shows three whole stages between
# the bands (0 to 120 and 840 up), and none of the fourth, whose card and bar stay above the screen's top rather than
# showing through the top band. Under a stage's pop-up (128 to 772) the first two stages' cards, the third's card with
# its plate and the first's bar stay wholly hidden, so that nothing of the map stands between the pop-up's tabs.
PLACES = [(230, 250), (400, 490), (230, 670), (400, 1090), (260, 1380)]
GUIDES = [
    "先破{name}麾下护卫,再集众人之力击杀守将。",
    "{name}勇猛异常,宜先购买助威,再分批轮番出战。",
    "{name}坐镇此关,每人每场团战只可出战一次。",
]


def generate(tables):
    for group, (picture, closed_text) in enumerate(GROUPS):
        tables.add("meskar_resconf.secretGroup", FIRST_GROUP + group, sceneMap=f"/scene/yw_map_{picture}.jpg",
                   textTitle=f"/ui/yanwu/title_{picture}.png", text=closed_text)
        for place, point in enumerate(PLACES):
            number = group * STAGES_PER_GROUP + place
            name = RAID_BOSSES[number]
            tables.add("meskar_resconf.secretInstance", FIRST_STAGE + number, name=f"{name}守关",
                       point=list(point), icon=roster.template(name, BOSS_STAR),
                       showBox=[FIRST_PERSONAL_DROP + number, FIRST_PUBLIC_DROP + number],
                       guideDes=GUIDES[number % len(GUIDES)].format(name=name),
                       rewardDes="每次出战可得军功;击杀守将后,全员可领战利品,珍品进入盟会拍卖行。")
