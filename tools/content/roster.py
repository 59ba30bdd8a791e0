"""Every card of the game. A card's base index is its place in the lists, so add new ones at the end of theirs.

Columns: picture name | name | faction | class | gender | rating | skill name | skill style (skill_styles.py) |
passive (skill_styles.py) | description
"""

from dataclasses import dataclass

HEROES = """
guo_jia|郭嘉|魏|鬼策|男|A|遗计定辽|hex_back|机变|体弱而智绝的军师，十胜十败之论，早早替主公算定了北方。
xiahou_dun|夏侯惇|魏|猛将|男|A|刚烈横扫|sweep|坚韧|拔矢啖睛的独目将军，性如烈火，却把所得赏赐尽数分给士卒。
cao_cao|曹操|魏|神谋|男|S|天下归心|rally|霸气|横槊赋诗的一代雄主，唯才是举，于乱世中扫平北方。
sima_yi|司马懿|魏|鬼策|男|S|鹰视狼顾|void|洞察|深藏不露的隐忍之士，他最锋利的兵器是时间。
zhang_liao|张辽|魏|猛将|男|S|威震逍遥|quake|霸气|八百勇士冲垮十万大军，江东小儿闻其名不敢夜啼。
dian_wei|典韦|魏|猛将|男|A|双戟狂澜|flurry|铁壁|手提八十斤双铁戟的帐前护卫，有他在，辕门便无人能过。
guan_yu|关羽|蜀|猛将|男|S|青龙偃月|cleave|霸气|美髯长刀，义薄云天。温酒未冷，敌将已斩于马下。
zhuge_liang|诸葛亮|蜀|神谋|男|S|八阵风雷|tempest|洞察|隆中一对三分天下，羽扇轻摇之间，风云皆为所用。
zhao_yun|赵云|蜀|魁星|男|S|七进七出|flurry|机变|白马银枪，一身是胆，百万军中往来如入无人之境。
zhou_yu|周瑜|吴|神谋|男|S|赤壁业火|inferno|锐气|精通音律的江东大都督，谈笑之间樯橹灰飞烟灭。
sun_ce|孙策|吴|猛将|男|S|霸王破阵|leap|锐气|人称小霸王，以千余兵马渡江，数年间打下江东基业。
lv_bu|吕布|群|猛将|男|S|天下无双|quake|必杀|方天画戟，赤兔追风。论武勇，天下再无第二人。
liu_bei|刘备|蜀|神医|男|S|仁德济世|heal_all|坚韧|织席贩履起家的汉室宗亲，屡败屡起，始终以人为本。
zhang_fei|张飞|蜀|猛将|男|S|当阳怒吼|roar|坚韧|豹头环眼，声若巨雷，据水断桥一喝，千军不敢近前。
ma_chao|马超|蜀|魁星|男|S|铁骑突刺|pierce_stun|锐气|狮盔兽带的西凉锦马超，铁骑所至，尘沙蔽日。
huang_zhong|黄忠|蜀|魁星|男|A|百步穿杨|snipe|必杀|须发皆白仍能开三石硬弓，最听不得别人说一个老字。
pang_tong|庞统|蜀|鬼策|男|A|铁索连环|chain|洞察|貌不惊人的凤雏，半日便能断完百日积案。
sun_quan|孙权|吴|神谋|男|S|坐断东南|bulwark|坚韧|十九岁执掌江东，知人善任，拔剑斫案以明抗敌之志。
lu_xun|陆逊|吴|神谋|男|S|火烧连营|wildfire|洞察|白面书生拜为大将，忍辱半年，只为等一夜东南风。
gan_ning|甘宁|吴|魁星|男|A|百骑劫营|leap|机变|腰悬铜铃的锦帆豪侠，百骑夜袭敌营，不折一人一骑。
taishi_ci|太史慈|吴|魁星|男|A|弦无虚发|arrow_rain|锐气|猿臂善射的东莱义士，一诺既出，日中必归。
sun_shangxiang|孙尚香|吴|魁星|女|A|弓腰连珠|volley|锐气|不爱红妆爱弓马的江东郡主，侍婢百人皆佩刀而立。
diao_chan|貂蝉|群|鬼策|女|S|闭月倾城|charm|机变|月下焚香的歌女，以一身周旋于虎狼之间。
hua_tuo|华佗|群|神医|男|S|青囊回春|revive|坚韧|悬壶四方的神医，麻沸散与五禽戏皆出其手。
dong_zhuo|董卓|群|猛将|男|A|焚城暴虐|wildfire|坚韧|拥西凉重兵入京的权臣，一把火烧尽了洛阳繁华。
zhang_jiao|张角|群|神谋|男|A|黄天惊雷|tempest|灵护|自号大贤良师，持九节杖，一呼而八州并起。
jia_xu|贾诩|群|鬼策|男|A|乱武毒计|poison|机变|算无遗策的凉州谋士，数易其主而总能全身而退。
yuan_shao|袁绍|群|神谋|男|A|万箭齐发|arrow_rain|坚韧|四世三公的名门盟主，坐拥河北四州，多谋而少决。
xu_chu|许褚|魏|猛将|男|A|虎痴撼山|smash|铁壁|能倒拖耕牛百步的虎痴，战到兴起便卸甲再斗。
xun_yu|荀彧|魏|神医|男|A|王佐之才|hasten|灵护|坐处三日留香的尚书令，居中持重，粮草从未有缺。
zhen_ji|甄姬|魏|神谋|女|A|洛水凝霜|frost|灵护|翩若惊鸿的河北才女，荒年曾劝家人开仓济民。
da_qiao|大乔|吴|神医|女|A|国色流芳|heal_all|灵护|皖城乔公长女，性情娴静，一柄纸伞遮得住江上风雨。
xiao_qiao|小乔|吴|鬼策|女|A|天香花雨|charm|机变|灵动善琴的乔家次女，有时故意拂错一根弦。
lv_meng|吕蒙|吴|鬼策|男|A|白衣渡江|weaken|洞察|行伍出身而发愤读书，士别三日，已非吴下阿蒙。
jiang_wei|姜维|蜀|魁星|男|A|麒麟贯日|beam|锐气|文武双全的天水麒麟儿，接过丞相遗志，九度北伐。
huang_yueying|黄月英|蜀|神谋|女|A|机关连弩|volley|洞察|通晓天文机巧的奇女子，木牛流马的图样出自她的案头。
xu_shu|徐庶|蜀|神谋|男|B|破阵剑气|pierce|洞察|少年任侠、折节向学，一眼便能看破八门金锁。
cai_wenji|蔡文姬|群|神医|女|B|胡笳清音|heal|灵护|博学知音的才女，一曲胡笳能抚平征人的伤痛。
xiahou_yuan|夏侯渊|魏|魁星|男|B|千里奔袭|snipe|机变|三日五百、六日一千，用兵之快天下闻名。
zhang_he|张郃|魏|魁星|男|B|巧变突袭|ambush|机变|善察地势、长于应变的河北名将。
xu_huang|徐晃|魏|猛将|男|B|开山大斧|cleave|铁壁|治军严整，长驱直入连破十重鹿角。
cao_ren|曹仁|魏|猛将|男|B|固若金汤|bulwark|铁壁|最善守城的宗室大将，洪水围城也不退半步。
yu_jin|于禁|魏|猛将|男|B|毅重如山|sweep|坚韧|乱军之中仍能先立营垒的持重之将。
yue_jin|乐进|魏|魁星|男|B|先登陷阵|leap|锐气|身材短小而胆气过人，每战必先登城。
cheng_yu|程昱|魏|鬼策|男|B|十面埋伏|hex_back|洞察|性情刚戾的老谋士，七百人也敢守一座孤城。
pang_de|庞德|魏|猛将|男|B|抬棺死战|smash|坚韧|常骑白马的西凉勇将，出阵之前先备好了棺木。
wei_yan|魏延|蜀|猛将|男|B|子午奇袭|ambush|必杀|勇猛孤傲的汉中太守，总惦记着那条子午谷。
guan_ping|关平|蜀|猛将|男|B|承志一刀|strike|坚韧|随父征战多年的少年将军，刀法已得七分真传。
fa_zheng|法正|蜀|鬼策|男|B|奇画策算|weaken|洞察|恩怨分明的蜀中谋主，善于在险处求胜。
ma_dai|马岱|蜀|魁星|男|B|追风斩|strike|机变|沉默可靠的西凉骑将，交代的事从不落空。
liao_hua|廖化|蜀|猛将|男|B|先锋突进|sweep|坚韧|从黄巾一直打到白头的老先锋。
mi_zhu|糜竺|蜀|神医|男|B|散财济军|heal|灵护|徐州巨富，在主公最落魄时倾尽家财相助。
sun_jian|孙坚|吴|猛将|男|B|猛虎下山|cleave|霸气|头裹赤帻的江东猛虎，诸侯观望时唯他奋勇向前。
huang_gai|黄盖|吴|猛将|男|B|苦肉火船|fireball|坚韧|三世老臣，挨得住五十军棍，也驾得了冲天火船。
lu_su|鲁肃|吴|神医|男|B|指囷相赠|heal_all|灵护|外表忠厚而胸有大略，一力促成两家联盟。
zhou_tai|周泰|吴|猛将|男|B|浴血护主|bulwark|铁壁|满身伤痕如同刻画，每一道都是为护主而留。
cheng_pu|程普|吴|猛将|男|B|铁脊蛇矛|pierce|坚韧|江东诸将中最为年长，人人尊称一声程公。
ling_tong|凌统|吴|魁星|男|B|旋风快斩|flurry|机变|十五岁统领父亲旧部，轻财重义，身手矫捷。
bu_lianshi|步练师|吴|神医|女|B|安抚六军|hasten|灵护|宽厚不妒的淮阴女子，总在营中亲手熬药。
hua_xiong|华雄|群|猛将|男|B|骁骑连斩|strike|锐气|汜水关前连斩数将的关西骁将。
yan_liang|颜良|群|猛将|男|B|勇冠三军|smash|锐气|河北四庭柱之首，麾盖所至无人敢挡。
wen_chou|文丑|群|魁星|男|B|回马疾射|snipe|锐气|与颜良齐名的河北猛士，枪箭双绝。
gongsun_zan|公孙瓒|群|魁星|男|B|白马义从|arrow_rain|机变|率三千白马镇守北疆，胡骑望见白影便退。
chen_gong|陈宫|群|鬼策|男|B|掎角之势|chain|洞察|刚直的东郡谋士，计策虽好，可惜少有人听。
gao_shun|高顺|群|猛将|男|B|陷阵之志|roar|铁壁|不饮酒、不受馈，七百陷阵营每战必克。
li_ru|李儒|群|鬼策|男|B|鸩酒一杯|poison|灵护|相国府里的影子，许多狠毒的主意都出自他口。
yuan_shu|袁术|群|神谋|男|B|玉玺天威|beam|坚韧|得了玉玺便想称帝的淮南之主，平生最爱蜜水。
zhang_bao|张宝|群|神谋|男|B|地公妖风|fireball|灵护|黄巾地公将军，披发仗剑便能飞沙走石。
zhang_liang|张梁|群|猛将|男|B|人公怒击|strike|坚韧|黄巾人公将军，三兄弟中最能冲锋陷阵。
meng_huo|孟获|群|猛将|男|B|蛮王践踏|quake|坚韧|南中各部的大王，被擒七次才肯说一个服字。
zhu_rong|祝融|群|魁星|女|B|烈焰飞刀|fireball|必杀|相传是火神后裔，背插五口飞刀，百发百中。
zuo_ci|左慈|群|神医|男|B|遁甲仙术|revive|机变|跛足眇目的云游方士，能从空盆里钓出鲈鱼。
"""

# The rank and file: most enemies, and the fodder that heroes are levelled on.
TROOPS = """
wei_infantry|魏军刀盾兵|魏|猛将|男|C|盾击|strike||屯田练出的精壮步卒，结阵如墙。
wei_archer|魏军弩手|魏|魁星|男|C|劲弩|snipe||脚踏强弩，专射敌军薄弱之处。
shu_infantry|蜀军长枪兵|蜀|猛将|男|C|突刺|pierce||惯走山路的枪兵，翻山越岭如履平地。
shu_archer|蜀军连弩手|蜀|魁星|男|C|连射|volley||一匣十矢，转眼便能射空。
wu_infantry|吴军水卒|吴|猛将|男|C|跳帮|strike||生在船上的江东子弟，风浪里也站得稳。
wu_archer|吴军火弓手|吴|魁星|男|C|火矢|fireball||箭头裹着油布，最怕下雨。
xiliang_rider|西凉铁骑|群|猛将|男|C|冲锋|sweep||来自边塞的重甲骑兵，来去如风。
bandit|山贼|群|猛将|男|C|劫道|strike||占山为王的亡命之徒，欺软怕硬。
adviser|随军谋士|群|鬼策|男|C|扰敌|weaken||读过几卷兵书，正等着一展抱负。
turban_soldier|黄巾兵|群|猛将|男|C|蛮击|strike||头裹黄巾的农夫，放下锄头便上了战场。
turban_archer|黄巾弓手|群|魁星|男|C|冷箭|snipe||猎户出身，箭法比军纪好得多。
turban_mystic|黄巾术士|群|神谋|男|C|符火|fireball||学得几道符咒，便敢自称仙师。
medic|随军医女|群|神医|女|C|包扎|heal||背着药篓跟随大军，救人不问旗号。
"""

# Drawn for the pets 5001 onwards; nobody owns these cards.
BEASTS = """
azure_dragon|青龙|群|神谋|男|S|苍龙行雨|beast_1||镇守东方的圣兽，吐息化作春雷与甘霖。
white_tiger|白虎|群|猛将|男|S|白虎啸风|beast_2||镇守西方的圣兽，一声长啸，百兵俯首。
vermilion_bird|朱雀|群|魁星|女|S|朱雀焚天|beast_3||镇守南方的圣兽，振翅之处烈焰不熄。
black_tortoise|玄武|群|猛将|男|S|玄武镇海|beast_4||镇守北方的圣兽，龟蛇合体，不动如山。
"""

GUARDIANS = """
tower_guardian|镇塔神将|群|猛将|男|S|镇塔天威|quake||守在塔顶的金甲神将，已等了挑战者一千年。
"""

CAMPS = {"魏": 101, "蜀": 102, "吴": 103, "群": 104}
CLASSES = {"猛将": 201, "神谋": 202, "魁星": 203, "神医": 204, "鬼策": 205}
RATINGS = {"C": 1, "B": 2, "A": 3, "S": 4}
STAR_LIMITS = {"C": 3, "B": 9, "A": 12, "S": 12}
IDS_PER_CARD = 20


@dataclass(frozen=True)
class Card:
    index: int
    picture: str
    name: str
    camp: str
    role: str
    gender: str
    rating: str
    skill_name: str
    style: str
    passive: str
    desc: str
    only_star: int = 0

    @property
    def stars(self):
        return [self.only_star] if self.only_star else range(1, STAR_LIMITS[self.rating] + 1)

    @property
    def is_physical(self):
        """Card 1 deals physical damage in spite of its class."""
        return self.role in ("猛将", "魁星") or self.index == 1

    def template(self, star=1):
        """The template id at a star, or at the nearest star that the card has."""
        return 10000 + IDS_PER_CARD * (self.index - 1) + min(max(star, self.stars[0]), self.stars[-1])


def _read(text, first_index, only_star=0):
    lines = text.strip().splitlines()
    return [Card(index, *line.split("|"), only_star) for index, line in enumerate(lines, first_index)]


heroes = _read(HEROES, 1)
# The first indices put the game's fallback templates where it looks for them: 11621, 12007 and 17634.
troops = _read(TROOPS, 73)
beasts = _read(BEASTS, 101, only_star=7)
guardians = _read(GUARDIANS, 382, only_star=14)
cards = heroes + troops + beasts + guardians
by_name = {card.name: card for card in cards}

famous = [hero for hero in heroes if hero.rating in "SA"]


def template(name, star=1):
    """The template id of a card by its name."""
    return by_name[name].template(star)
