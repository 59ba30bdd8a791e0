/*
 * Masks listed words in a text with asterisks and tells whether there were any. The search runs on
 * a lower-case copy, while the caller gets the original's letters back.
 */
#include "base/text.h"
#include "host/bridge/system.h"

#include <algorithm>

namespace {

/// Abuse, trade in cheats and accounts, and posing as staff. Latin letters are in lower case.
constexpr std::u32string_view sensitiveWords[] = {
    U"傻逼", U"煞笔", U"他妈的", U"操你", U"草泥马", U"王八蛋", U"混蛋", U"贱人",   U"白痴", U"去死", U"色情", U"赌博",
    U"毒品", U"诈骗", U"外挂",   U"私服", U"代充",   U"代练",   U"卖号", U"管理员", U"fuck", U"shit", U"bitch"};

char32_t toLowerLatin(char32_t character) {
    return character >= U'A' && character <= U'Z' ? character - U'A' + U'a' : character;
}

} // namespace

ShieldedText CQZishaveandShield(std::string_view text) {
    std::u32string masked = decodeUtf8(text);
    std::u32string folded = masked;
    std::ranges::transform(folded, folded.begin(), toLowerLatin);

    bool found = false;
    for (const std::u32string_view word : sensitiveWords) {
        // Folding maps one character to one, so a position in folded fits masked. As folded keeps
        // its letters, a word that overlaps a masked one is still found.
        for (size_t at = folded.find(word); at != std::u32string::npos; at = folded.find(word, at + 1)) {
            masked.replace(at, word.size(), word.size(), U'*');
            found = true;
        }
    }
    return {found, encodeUtf8(masked)};
}
