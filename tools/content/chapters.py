"""The campaign's chapters and stages. A stage is written "name:boss"; a boss who is a named hero can be won there.

A hero who has joined the player in the story is no boss afterwards.
"""

from dataclasses import dataclass

PLAIN, FOREST, VALLEY, PASS, CITY, RIVER, ARENA, BLAZE, MOUNTAIN, NIGHT_CAMP = range(1, 11)
SCENES = ["plain", "forest", "valley", "pass", "city", "river", "arena", "blaze", "mountain", "night_camp"]

TURBANS = "黄巾兵 黄巾弓手 黄巾兵 黄巾术士"
WESTERNERS = "西凉铁骑 山贼 西凉铁骑 随军谋士 随军医女"
NORTHERNERS = "西凉铁骑 魏军刀盾兵 魏军弩手 随军谋士 随军医女"
WEI = "魏军刀盾兵 魏军刀盾兵 魏军弩手 随军谋士 随军医女"
SHU = "蜀军长枪兵 蜀军长枪兵 蜀军连弩手 随军谋士 随军医女"
WU = "吴军水卒 吴军水卒 吴军火弓手 随军谋士 随军医女"


@dataclass(frozen=True)
class Chapter:
    name: str
    desc: str
    first_stage: int
    player_level: int  # needed to enter
    enemy_levels: tuple  # of the first and the last stage on the easiest difficulty
    scenes: tuple  # of the earlier and the later stages
    troops: str
    prize: str  # the hero who joins when the last stage is first won
    stages: str
    boxes: tuple = ()  # (stars, drop id)


CHAPTERS = [
    Chapter("黄巾之乱", "苍天已死，烽烟四起。竖起义旗，从涿郡出发。", 40001, 1, (1, 3), (PLAIN, FOREST), TURBANS, "蔡文姬",
            "涿郡起兵:黄巾兵 大兴山:黄巾弓手 青州解围:黄巾术士 颍川古道:山贼 长社之火:张梁"),
    Chapter("广宗决战", "大贤良师退守广宗，第一面旌旗就在城中。", 40006, 5, (6, 11), (FOREST, CITY), TURBANS, "关平",
            "宛城外围:黄巾兵 阳城妖风:张宝 曲阳夜袭:廖化 广宗城下:张梁 黄天末路:张角"),
    Chapter("虎牢雄关", "十八路诸侯会盟，却无人敢叩虎牢关。", 40011, 10, (11, 15), (PLAIN, PASS), WESTERNERS, "黄忠",
            "酸枣会盟:袁术 梁东救援:西凉铁骑 汜水关:华雄 荥阳伏兵:李儒 陷阵之营:高顺 三英之战:吕布", ((6, 51201),)),
    Chapter("长安风云", "洛阳化作焦土，一条连环计在长安悄悄收紧。", 40021, 14, (15, 20), (BLAZE, CITY), WESTERNERS, "郭嘉",
            "洛阳余烬:西凉铁骑 枯井玉玺:孙坚 函谷追兵:华雄 渭水渡口:马岱 司徒夜宴:貂蝉 凤仪亭:高顺 毒士献策:贾诩 郿坞高墙:李儒 "
            "北掖门:董卓", ((9, 51204),)),
    Chapter("徐州争锋", "四战之地几度易主，飞将困守下邳。", 40031, 18, (20, 25), (PLAIN, CITY), NORTHERNERS, "大乔",
            "北海解围:太史慈 郯城之围:于禁 濮阳火起:典韦 定陶麦田:乐进 小沛借粮:糜竺 辕门射戟:袁术 夜失徐州:张飞 泗水决堤:陈宫 "
            "下邳孤城:张辽 白门楼:吕布", ((10, 51207),)),
    Chapter("江东猛虎", "小霸王横渡长江，要与天下英雄比个高低。", 40041, 22, (25, 29), (RIVER, FOREST), WU, "甘宁",
            "横江渡:程普 牛渚营:黄盖 秣陵城:周泰 神亭岭:太史慈 曲阿招贤:鲁肃 会稽水战:凌统 锦帆拦江:甘宁 皖城花影:小乔 "
            "巴丘点兵:周瑜 丹徒会猎:孙策", ((10, 51210),)),
    Chapter("官渡之战", "七十万大军压境，胜负却系于一座粮仓。", 40051, 25, (29, 33), (PLAIN, NIGHT_CAMP), NORTHERNERS, "赵云",
            "界桥烟尘:公孙瓒 易京高楼:赵云 白马坡:颜良 延津渡:文丑 五关古道:关羽 土山箭楼:张郃 故市劫粮:徐晃 乌巢夜火:随军谋士 "
            "仓亭十面:程昱 河北归一:袁绍", ((10, 51213),)),
    Chapter("长坂救主", "十万百姓随军南下，身后是虎豹骑的蹄声。", 40061, 28, (33, 36), (FOREST, VALLEY), WEI, "庞统",
            "八门金锁:曹仁 走马荐贤:程昱 博望坡:于禁 新野空城:许褚 白河放水:乐进 携民渡江:夏侯渊 当阳乱军:张郃 枯井之畔:张辽 "
            "长坂桥:曹仁 汉津口:曹操", ((10, 51216),)),
    Chapter("赤壁鏖兵", "万事俱备，只欠东风。", 40071, 30, (36, 40), (RIVER, BLAZE), WEI, "周瑜",
            "柴桑舌战:鲁肃 三江口:张郃 群英会:周瑜 草船借箭:于禁 苦肉计:黄盖 连环船:徐晃 七星坛:程昱 火烧赤壁:张辽 "
            "乌林追击:许褚 华容道:曹操", ((10, 51219), (20, 51220))),
    Chapter("西取巴蜀", "蜀道艰难，定军山上老将横刀。", 40081, 32, (40, 44), (MOUNTAIN, PASS), SHU, "马超",
            "长沙城:魏延 涪水关:蜀军长枪兵 落凤坡:蜀军连弩手 巴郡义释:张飞 绵竹关:法正 葭萌夜战:马超 阳平关:庞德 瓦口隘:张郃 "
            "汉水空营:徐晃 定军山:夏侯渊", ((10, 51222), (20, 51223))),
    Chapter("夷陵烽火", "盟约破裂，七百里连营一夜成灰。", 40091, 34, (44, 48), (RIVER, BLAZE), WU, "关羽",
            "水淹七军:于禁 樊城毒箭:曹仁 刮骨疗毒:华佗 白衣渡江:吕蒙 麦城风雪:周泰 秭归誓师:凌统 富池口:程普 猇亭对峙:孙权 "
            "鱼腹石阵:黄月英 火烧连营:陆逊", ((10, 51225), (20, 51226))),
    Chapter("五丈秋风", "星落渭水之前，让五面旌旗重新并立。", 40101, 36, (48, 54), (MOUNTAIN, NIGHT_CAMP), WEI, "诸葛亮",
            "五月渡泸:祝融 七擒七纵:孟获 天水收将:姜维 街亭失守:张郃 空城琴声:诸葛亮 陈仓坚壁:曹仁 木牛流马:黄月英 上方谷:魏延 "
            "禳星之夜:左慈 五旌归一:司马懿", ((10, 51228), (20, 51229))),
    Chapter("九伐中原", "丞相的遗志还在，麒麟儿擎着旌旗再出祁山。", 40111, 41, (54, 58), (MOUNTAIN, PASS), WEI, "姜维",
            "祁山旧垒:魏军刀盾兵 铁笼山:夏侯渊 洮水西岸:魏军弩手 狄道孤城:于禁 段谷伏兵:乐进 长城屯粮:程昱 沓中屯田:徐晃 "
            "剑阁天险:庞德 上邽麦熟:曹仁 木门道:张郃", ((10, 51231), (20, 51232))),
    Chapter("江东烟雨", "石头城下，江东子弟又一次擂响了战鼓。", 40121, 45, (58, 62), (RIVER, FOREST), WU, "陆逊",
            "濡须口:周泰 合肥新城:凌统 东兴堤:程普 石亭诱敌:黄盖 芍陂:鲁肃 建业夜雨:步练师 吴郡故宅:孙坚 牛渚矶:太史慈 "
            "采石江头:吕蒙 石头城:孙权", ((10, 51234), (20, 51235))),
    Chapter("群雄再起", "旧日枭雄的魂魄不散，乱世的余烬又燃了起来。", 40131, 50, (62, 67), (BLAZE, NIGHT_CAMP), WESTERNERS,
            "吕布",
            "冀州残部:颜良 黎阳渡:文丑 界桥旧地:公孙瓒 南中藤甲:孟获 火神祠:祝融 太平道观:张角 乌角仙山:左慈 郿坞余烬:董卓 "
            "谋士遗策:贾诩 下邳月夜:吕布", ((10, 51237), (20, 51238))),
    Chapter("天下归一", "三分终须归一，五面旌旗要插上洛阳城头。", 40141, 55, (67, 72), (CITY, PLAIN), NORTHERNERS, "刘备",
            "虎牢旧关:华雄 许都宫门:程昱 虎豹骑:许褚 宛城之夜:典韦 逍遥津:张辽 铜雀台:貂蝉 洛水之畔:徐晃 官渡旧垒:袁绍 "
            "五丈原:司马懿 洛阳城头:曹操", ((10, 51240), (20, 51241))),
]

FIRST_CHAPTER = 4001
INTRODUCTORY_CHAPTERS = 2
# The level that winning the last chapter on its easiest difficulty leads towards.
FINAL_PLAYER_LEVEL = 61

# What a stage's boss says on its hardest difficulty: as the last group enters, and when that fight is over.
BOSS_WORDS = {
    40016: ("前两回不过是陪你们走马。这一回，画戟不留情！", "痛快！许久没有人能陪我战到日落了。"),
    40060: ("四世三公的家底，今日全押在这一阵！", "胜也罢，败也罢，河北从来不缺义士。"),
    40080: ("败走华容又如何？孤还笑得出来！", "胜败乃兵家常事，你我都不必挂怀。他日再会，孤请诸位饮酒。"),
    40110: ("忍了半生，今日不必再忍。", "棋到终局，老夫落子无悔。"),
    40150: ("天下英雄，唯使君与操耳。今日便见分晓！", "旌旗重聚，人心归一。孤也该卸甲了。"),
}
