"""The tutorial guides. Each opens with a word from the adviser, and then points at its targets in turn."""

from dataclasses import dataclass

import roster
from drops import goods

POINT, DIALOGUE, POINT_LAST = 1, 3, 5
ADVISER = "徐庶"
FIRST_DIALOGUE = 500
FIRST_CARD = roster.template("夏侯惇")
FURNACE, FURNACE_CARD_DROP = 27, 50013


@dataclass(frozen=True)
class Guide:
    starts: dict  # the cells of its status row; none means at the first login
    words: tuple
    targets: tuple = ()  # a target, or (target, step type)
    key_step: int = 1  # once past this step, an interrupted guide is not shown again


def after_stage(stage_id):
    return {"activeDupId": stage_id, "activeDupStatus": 1}


def on_opening(feature_id):
    return {"openID": feature_id}


GUIDES = {
    1: Guide({}, ("主公，黄巾贼已经杀到涿郡城外了！", "众将都已到齐，请随我点击「征战」，打响第一仗。"),
             (2, 55, 56, 57, 51), key_step=5),
    2: Guide(after_stage(40001), ("首战告捷！不过前面的敌人会越来越强。", "用收编的降兵给夏侯惇将军升级吧。"),
             (4, 81, f"lvup{FIRST_CARD}", 91, 84, 85, 86, 87, 88, 89, 90, (14, POINT_LAST)), key_step=11),
    3: Guide(after_stage(40002), ("武将练到等级上限后，就要靠升星来突破。", "升星石已经备好，请主公一试。"),
             (5, 121, f"starup{FIRST_CARD}", 123), key_step=4),
    4: Guide(on_opening(50), ("主公威名日盛，如今可以派四名武将上阵了。", "出战之前，别忘了把空位补上。")),
    5: Guide(on_opening(57), ("各路豪杰都愿来助阵了。", "出战前挑一位援军，还能得到友情点。"), (52,)),
    6: Guide(on_opening(FURNACE), ("炼化炉造好了，就收在功能匣里。", "用不上的武将可以炼成魂玉，再到神秘商店换取宝物。"),
             (15, 16)),
    7: Guide(on_opening(17), ("击败名将时，常能得到他们的碎片。", "集齐碎片，便能直接请来七星名将。"), (15, 19)),
    8: Guide(on_opening(26), ("工欲善其事，必先利其器。", "给武将穿上装备，再用玄铁石打磨一番吧。"), (15, 18, 441, 442)),
    9: Guide(on_opening(31), ("城中那座高塔开门了，每层都有名将把守。", "登得越高，得到的套装就越好。")),
    10: Guide(on_opening(10), ("几位名师来到城中讲学。", "向他们求得兵书，就能提升武将的技能。"), (561,)),
    # The battle screen starts this one; its level only keeps it from starting at login.
    18: Guide({"activeLevel": 999}, (), (401,)),
}


def add_guide(tables, guide_id, guide):
    steps = []
    if guide.words:
        dialogue_id = FIRST_DIALOGUE + guide_id - 1
        tables.add("meskar_story.dialogue", dialogue_id,
                   dialogue=[[roster.template(ADVISER), line] for line in guide.words])
        steps.append({"type": DIALOGUE, "dialogID": dialogue_id})
    for target in guide.targets:
        target, step_type = target if isinstance(target, tuple) else (target, POINT)
        steps.append({"type": step_type, "targetId": target})
    for step, cells in enumerate(steps, 1):
        tables.add("meskar_guide.guideInfo", guide_id * 100 + step, guideId=guide_id, step=step, **cells)
    tables.add("meskar_guide.status", guide_id, keyStep=guide.key_step, **guide.starts)


def generate(tables):
    for guide_id, guide in GUIDES.items():
        add_guide(tables, guide_id, guide)
    tables.add("meskar_guide.guideCard", FURNACE,
               dropid=tables.drop(FURNACE_CARD_DROP, "炼化引导", goods(roster.template("张宝", 5))))
