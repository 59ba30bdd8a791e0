/*
 * Cuts a marked text into pieces by recursion: the first pair of the table whose opening mark
 * occurs splits the text into what is before, inside and after it. The outer parts go through the
 * same steps, the inside is kept as it stands.
 */
#include "hub/broadcast_markup.h"

namespace {

struct MarkPair {
    char opening;
    char closing;
    NoticeMark type;
};

/// An earlier pair encloses the marks of a later one as plain characters.
constexpr MarkPair marks[] = {
    {'{', '}', NoticeMark::goods}, {'<', '>', NoticeMark::yellow}, {'@', '#', NoticeMark::green},
    {'=', ']', NoticeMark::cyan},  {'&', ';', NoticeMark::red},
};

// Appends in reading order: "a<b>c" gives plain a, yellow b, plain c. On false the notice may
// already hold some pieces, so the caller has to drop it.
bool appendPieces(Notice& notice, std::string_view text) {
    if (text.empty())
        return true;
    for (const MarkPair& mark : marks) {
        const size_t opening = text.find(mark.opening);
        if (opening == std::string_view::npos)
            continue;
        const size_t closing = text.find(mark.closing, opening + 1);
        if (closing == std::string_view::npos || !appendPieces(notice, text.substr(0, opening)))
            return false;
        notice.push_back({std::string(text.substr(opening + 1, closing - opening - 1)), mark.type});
        return appendPieces(notice, text.substr(closing + 1));
    }
    notice.push_back({std::string(text)});
    return true;
}

} // namespace

std::optional<Notice> _noticeUtilStringSplit(std::string_view text) {
    Notice notice;
    if (!appendPieces(notice, text))
        return std::nullopt;
    // An empty text still gives one empty plain piece, so a notice is never without pieces.
    if (notice.empty())
        notice.emplace_back();
    return notice;
}
