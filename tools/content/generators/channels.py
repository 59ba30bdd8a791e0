"""What differs between store channels: settings entries, contact texts, login kinds and the share kits' public ids."""

import hashlib

SETTINGS_ENTRIES = ["切换账号", "礼包", "用户中心", "联系客服", "系统设置", "游戏论坛", "游戏公告"]
SETTINGS_SLOTS = [
    ([100, 108, 111], [1, 4, 5, 7]),
    ([101, 103, 104, 105, 106, 107, 109, 110], [1, 3, 4, 5, 7]),
    ([102], [1, 2, 3, 4, 5, 7]),
    (range(112, 120), [1, 5, 7]),
    ([800, 801], [1, 2, 3, 4, 5, 6, 7]),
]
CONTACT = "客服电话：400-000-0000\n\n玩家交流群：100000000"
FORUM = "https://five-banners.example/forum"

OWN_ACCOUNT_CHANNELS = [100, 105, 107, 128, 800, 801]
CHANNELS_WITHOUT_ACCOUNT_NAME = [129, 911911]

SHARE_CHANNELS = [*range(100, 112), 127, 141, 149, 800, 801]
CHANNELS_OF_THE_MAIN_APP = [100, 102, 103, 105, 107, 110, 111, 800, 801]


def messenger_id(channel):
    """A made-up app id of the right form; a deployment puts its own here."""
    app = 100 if channel in CHANNELS_OF_THE_MAIN_APP else channel
    return "wx" + hashlib.sha256(f"five-banners {app}".encode()).hexdigest()[:16]


def generate(tables):
    for entry, name in enumerate(SETTINGS_ENTRIES, 1):
        tables.add("meskar_systemset.name", entry, name=name)
    for channels, entries in SETTINGS_SLOTS:
        for channel in channels:
            tables.add("meskar_systemset.systemset", channel,
                       slots=entries + [0] * (len(SETTINGS_ENTRIES) - len(entries)))
            tables.add("meskar_systemset.gamesForum", channel, title="五旌", link=FORUM, note="官方论坛")
            tables.add("meskar_systemset.customer", channel, link=CONTACT)

    for channel in OWN_ACCOUNT_CHANNELS:
        tables.add("meskar_platform.AppStore", channel)
    for channel in CHANNELS_WITHOUT_ACCOUNT_NAME:
        tables.add("meskar_platform.toprightShow", channel, logout=True, accountName=False)

    for channel in SHARE_CHANNELS:
        tables.add("meskar_shareInfo.info", channel, weixin=messenger_id(channel), weibo="100000001",
                   facebook="100000000000001")
