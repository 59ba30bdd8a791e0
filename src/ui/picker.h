#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/labels.h"
#include "ui/lists.h"

// The one list on which the player chooses: a single row with a tap, or several with ticks and a confirm bar.

/// What the check box at a row's right end shows. Only the first two let the row be tapped.
enum class RowMark {
    Unticked,
    Ticked,
    Locked,       ///< A lock on a grey row.
    Barred,       ///< A grey row alone.
    Fixed,        ///< A lock on a row that is chosen for good.
    Current,      ///< A tick on the single choice that holds now.
    LockedTicked, ///< A tick and a lock on a grey row: chosen once, out of reach now.
};

/// The x from which a row's check box takes its right end.
inline constexpr double pickerRowFreeWidth = 444;

/// The ticked rows of a list, by index, up to a limit.
class Selection {
public:
    Selection() = default;
    explicit Selection(size_t limit) : limit_(limit) {}

    /// Ticks a row; false when it is ticked already or the limit is reached.
    bool add(size_t index);
    /// Unticks a ticked row, and ticks any other if there is room.
    void toggle(size_t index);
    void clear() { ticked_.clear(); }

    bool has(size_t index) const;
    bool empty() const { return ticked_.empty(); }
    size_t size() const { return ticked_.size(); }
    bool isFull() const { return ticked_.size() >= limit_; }
    /// Once the limit is reached, every row that is not ticked is locked.
    RowMark markOf(size_t index) const;
    /// In the order of ticking.
    const std::vector<size_t>& indexes() const { return ticked_; }

private:
    size_t limit_ = SIZE_MAX;
    std::vector<size_t> ticked_;
};

/// One stretch of a confirm bar's summary line: a text, after a small icon when one is given.
struct SummaryPiece {
    std::string text;
    std::string icon;
};

/// Such a line on its own, scaled down when it is too long for a confirm bar. The anchor applies to all of it.
NodeId _uiCreateSummaryLine(NodeId parent, const std::vector<SummaryPiece>& pieces, const Placement& placement);

/// Where a bar's pieces stand, in place of one line that flows from the left: a place for each piece's text and icon,
/// the icon by its bottom left and the text by `textAnchor`.
struct PickerBarLayout {
    struct PieceAt {
        Point text;
        Point icon;
    };
    std::vector<PieceAt> pieces;
    int style = 1;
    Point textAnchor = Anchor::bottomLeft;
    Point confirmAt;
    Point confirmAnchor = Anchor::bottomLeft;
};

/// The bar along the screen's bottom edge. It takes the place of the menu's bar while it has something to say.
struct PickerBar {
    NodeId root; ///< The screen's root; without one there is no bar.
    /// Asked after every tap; no pieces hide the bar.
    std::function<std::vector<SummaryPiece>()> summary;
    NodeHandler onConfirm;
    std::optional<PickerBarLayout> layout;
};

/// The picker keeps the callables for as long as it lives, so they must not capture locals by reference.
struct PickerOptions {
    size_t rowCount = 0;
    /// Draws an entry on its empty row.
    std::function<void(NodeId row, size_t index)> drawRow;
    /// May close the screen. Without it the rows are plain pictures.
    std::function<void(size_t index)> onTap;
    /// Asked for each row of the page after every tap. Without it the rows have no check box.
    std::function<RowMark(size_t index)> markOf;
    bool lockedRowsTakeTaps = false;
    /// False: a locked row keeps its colour, and its lock alone tells that it cannot be ticked.
    bool lockedRowsGrey = true;
    /// The picture of each row: a list whose texts want a ground of their own bakes it into a row of its own.
    std::string_view rowPicture = "newRes/np/cell_0.png";
    Point checkBoxAt{476, 57};
    /// Where the tick and the lock stand in the check box, by their middles; the box's middle when not given.
    std::optional<Point> tickAt;
    std::optional<Point> lockAt;
    PickerBar bar;
    PagedListOptions list;
};

struct PickerState;

struct Picker {
    NodeId list; ///< Removing it removes the bar too, and brings the menu's bar back.
    NodeId confirm;
    NodeId bar;
    /// Redraws marks and bar after a change that no row's tap made. Does nothing once the list is gone.
    Callback refresh = [] {};
    std::shared_ptr<PickerState> state; ///< what the list's rows and its bar share
};

/// A paged list of rows to choose from, inside a frame's box. With a bar's root in the options it has its bar at once.
Picker _uiCreatePicker(NodeId box, PickerOptions options);

/// Gives a picker made without one its confirm bar, which the picker then keeps up to date. Returns the confirm button.
NodeId _uiCreatePickerBar(Picker& picker, PickerBar bar);

/// Shows a picker's bar and hides the menu's bottom bar, or the other way round.
void _uiShowPickerBar(NodeId bar, bool shown);
