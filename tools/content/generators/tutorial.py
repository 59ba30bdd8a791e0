"""The tutorial guides. Each opens with a word from the adviser, and then points at its targets in turn."""

from dataclasses import dataclass

import roster
from drops import goods

POINT, HINT, DIALOGUE, REMARK = 1, 2, 3, 5
ADVISER = "徐庶"
FIRST_DIALOGUE = 500
FIRST_CARD = roster.template("夏侯惇")
FURNACE, FURNACE_CARD_DROP = 27, 50013
CLOSING_WORDS = 14


@dataclass(frozen=True)
class Step:
    target: object  # a number of GuideTargetId, or the text of a list row
    tip: str
    type: int = POINT
    others: tuple = ()  # targets that end the step too, so that a hint which the player passes by does not stay


@dataclass(frozen=True)
class Guide:
    starts: dict  # the cells of its status row; none means at the first login, or as another guide's next
    words: tuple
    steps: tuple = ()
    key_step: int = 1  # once past this step, an interrupted guide is not shown again
    next: object = ""


def after_stage(stage_id):
    return {"activeDupId": stage_id, "activeDupStatus": 1}


def on_opening(feature_id):
    return {"openID": feature_id}


def remark(words):
    return Step(CLOSING_WORDS, words, REMARK)


def from_the_box(target, name):
    """The way to a button of the fold-out box. The city's button comes first, since it also shuts an open box."""
    return Step(1, "请先回到主城。"), Step(15, "点击「更多」。"), Step(target, f"点击「{name}」。")


GUIDES = {
    1: Guide({}, ("主公，黄巾贼已经杀到涿郡城外了！", "众将都已到齐，请随我点击「征战」，打响第一仗。"),
             (Step(2, "点击「征战」，率军出城。"),
              Step(55, "平定黄巾之乱，\n就从这一章开始。"),
              Step(56, "敌军就在涿郡城外。\n每次出战都要消耗一些体力。"),
              Step(57, "选择难度。\n获胜便能得到经验和银两。"),
              Step(51, "阵势已经摆好，\n众将会自行迎敌。开战吧！")), key_step=6),
    2: Guide(after_stage(40001), ("首战告捷！不过前面的敌人会越来越强。", "用收编的降兵给夏侯惇将军升级吧。"),
             (Step(4, "点击「升级」，操练武将。"),
              Step(81, "先选出要升级的武将。"),
              Step(f"lvup{FIRST_CARD}", "就选夏侯惇将军。"),
              Step(91, "点击空位，添加材料。"),
              Step(84, "用不上的卡牌都能化作经验。\n选中这一张。"),
              Step(85, "材料越多，经验越多。\n再选一张。"),
              Step(86, "第三张。"),
              Step(87, "第四张。"),
              Step(88, "再选最后一张。"),
              Step(89, "材料够了，点击「确认」。"),
              Step(90, "花上一点银两，升级！"),
              remark("等级越高，武将就越强。\n下次可用「自动选择」挑材料。")), key_step=12, next=3),
    3: Guide({}, ("武将练到等级上限后，就要靠升星来突破。", "升星石已经备好，请主公一试。"),
             (Step(5, "点击「升星」。"),
              Step(121, "选出要升星的武将。"),
              Step(f"starup{FIRST_CARD}", "夏侯惇将军已经满级，\n可以升星了。"),
              Step(123, "材料齐备，升星！"),
              Step(2, "继续征战吧！\n也别忘了培养其他武将。")), key_step=5),
    4: Guide(on_opening(50), ("主公威名日盛，如今可以派四名武将上阵了。", "点击主城上方队伍里的空位，就能添上一员大将。")),
    5: Guide(on_opening(57), ("各路豪杰都愿来助阵了。", "出战前挑一位援军，还能得到友情点。"),
             (Step(52, "就请这位豪杰助阵吧。"),)),
    6: Guide(on_opening(FURNACE), ("炼化炉造好了，就在主城的「更多」里。", "用不上的武将可以炼成神魄，再到神秘商店换取宝物。"),
             (*from_the_box(16, "炼化炉"), Step(481, "点这里，放入用不上的武将。", HINT, others=(484,)))),
    7: Guide(on_opening(17), ("击败名将时，常能得到他们的碎片。", "集齐碎片，便能直接请来七星名将。"),
             from_the_box(19, "碎片")),
    # The tower and equipment open at the same level, and only one guide is shown at a time.
    8: Guide({}, ("工欲善其事，必先利其器。", "登塔之前，先给武将穿上装备吧。"),
             (*from_the_box(18, "装备"), Step(441, "先选出一位武将。"), Step(442, "就选这一位。"),
              Step(443, "点击空位，\n就能为武将穿上装备。", HINT, others=(444,)))),
    9: Guide(on_opening(31), ("城中那座高塔开门了，每层都有名将把守。", "登得越高，得到的套装就越好。"), next=8),
    10: Guide(on_opening(10), ("几位名师来到城中讲学。", "向他们求得兵书，就能提升武将的技能。"),
              (Step("build10", "名师就在这里，进去拜访吧。"),
               Step(561, "点这里，向名师求教。", HINT, others=(562, 563)))),
    11: Guide({"activeLevel": 11} | after_stage(40011),
              ("从这一章起，每关都有三种难度。打得越难，得星越多。", "一章的星数攒够了，就能打开关卡上方的宝箱。")),
    # The battle screen starts this one; its level only keeps it from starting at login.
    18: Guide({"activeLevel": 999}, (), (Step(401, "点这里，可以加快战斗。", HINT),)),
}


def add_guide(tables, guide_id, guide):
    steps = []
    if guide.words:
        dialogue_id = FIRST_DIALOGUE + guide_id - 1
        tables.add("meskar_story.dialogue", dialogue_id,
                   dialogue=[[roster.template(ADVISER), line] for line in guide.words])
        steps.append({"type": DIALOGUE, "dialogID": dialogue_id})
    steps += [{"type": step.type, "targetId": step.target, "extraTarget": step.others, "tip": step.tip}
              for step in guide.steps]
    for step, cells in enumerate(steps, 1):
        tables.add("meskar_guide.guideInfo", guide_id * 100 + step, guideId=guide_id, step=step, **cells)
    tables.add("meskar_guide.status", guide_id, keyStep=guide.key_step, nextGuideId=guide.next, **guide.starts)


def generate(tables):
    for guide_id, guide in GUIDES.items():
        add_guide(tables, guide_id, guide)
    tables.add("meskar_guide.guideCard", FURNACE,
               dropid=tables.drop(FURNACE_CARD_DROP, "炼化引导", goods(roster.template("张宝", 5))))
