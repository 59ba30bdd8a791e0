"""The skill tutors and the books that they teach."""

from drops import goods


def generate(tables):
    tables.drop(59708, "无", goods(2003))
