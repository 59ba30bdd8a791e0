#pragma once

#include <functional>
#include <string_view>

#include "host/bridge/types.h"

/// A panel in the middle of the screen over a mask, inside a screen's root, so that it goes with the screen.
struct GuildPopup {
    NodeId layer; ///< Remove it to close the pop-up.
    NodeId panel;
};

GuildPopup guildPopup(NodeId root, Size size);

/// The two buttons of a ranking's views, on a strip along the box's bottom: the top list (1) and the player's own
/// place (2). Each has a glow behind it; the tap gets the view's number.
struct RankViewButtons {
    NodeId top;
    NodeId own;
};

RankViewButtons drawRankViewButtons(NodeId box, std::string_view topWord, std::string_view ownWord,
                                    const std::function<void(int view)>& onTap);

/// Shows the view of that number as chosen: its button glows and stands up, the other is pressed and dim.
void markRankView(const RankViewButtons& buttons, int view);

/// The notice's editor over a screen: the hint of its length, the current notice to change, and OK and Cancel. OK
/// calls back; Cancel closes it.
struct NoticeEditor {
    NodeId layer; ///< Remove it to close the editor.
    NodeId edit;
};

NoticeEditor drawNoticeEditor(NodeId root, const std::function<void()>& onConfirm);
