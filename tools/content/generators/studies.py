"""The skill tutors, the books that they teach, and the skill experience curve."""

from catalogue import BOOK_100, BOOK_300, BOOK_1000, BOOK_3000, BOOK_10000, JUNK_BOOK
from drops import goods, one_of

# picture name, name, silver per study, chance in ten thousand of the next tutor, books with their weights
TUTORS = [
    ("village_teacher", "乡塾先生", 5000, 5000, {JUNK_BOOK: 35, BOOK_100: 50, BOOK_300: 15}),
    ("lu_zhi", "卢植", 10000, 3000, {JUNK_BOOK: 15, BOOK_100: 30, BOOK_300: 45, BOOK_1000: 10}),
    ("sima_hui", "水镜先生", 15000, 1500, {BOOK_300: 45, BOOK_1000: 45, BOOK_3000: 10}),
    ("nanhua", "南华老仙", 20000, 0, {BOOK_1000: 45, BOOK_3000: 45, BOOK_10000: 10}),
]
FIRST_DROP = 50201
SKILL_EXP = [500, 1500, 3000, 5000, 10000, 15000, 30000, 50000, 100000, 150000]


def generate(tables):
    for number, (picture, name, cost, next_chance, books) in enumerate(TUTORS, 1):
        drop_id = tables.drop(FIRST_DROP + number - 1, f"{name}的藏书",
                              one_of(*((goods(book), weight) for book, weight in books.items())))
        tables.add("meskar_studies.studies", number, cost=cost, probUp=next_chance, dropID=drop_id)
        tables.add("meskar_resconf.studies", number, name=name, icon=f"/pic/tutor/{picture}.png")
    for level, exp in enumerate(SKILL_EXP, 1):
        tables.add("meskar_studies.skilllv", level, exp=exp)
