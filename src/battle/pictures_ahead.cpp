#include "battle/pictures_ahead.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/game_state.h"
#include "battle/banners.h"
#include "battle/battle_movie.h"
#include "battle/battle_state.h"
#include "battle/characters.h"
#include "battle/entrances.h"
#include "battle/lookups.h"
#include "battle/numbers.h"
#include "battle/opening_buffs.h"
#include "battle/record.h"
#include "battle/result_frames.h"
#include "host/bridge/loading.h"

namespace {

/// About as many paths as a frame can list without a cost that shows beside the frame that builds the field.
constexpr size_t picturesPerFrame = 20;
/// Of those, how many a frame starts to decode.
constexpr size_t decodedPerFrame = 6;
constexpr double nextFrameMs = 1;

using Source = std::function<std::vector<std::string>()>;

/// A source's pictures, and whether they are decoded ahead as well as sized.
struct Listed {
    Source list;
    bool decoded = false;
};

/// What the walk has found so far, roughly in the order the fight first shows it: each source lists its pictures when
/// its turn comes.
struct Found {
    std::vector<Listed> sources;
    std::set<int> cards;
    std::set<int> movies;
    std::set<std::string> pictures;
    /// The card at each place, as the record's fighters fill them.
    std::map<std::pair<int, int>, int> cardAt;
};

class Sources {
public:
    explicit Sources(Found& found) : found_(found) {}

    void add(Source source) { found_.sources.push_back({std::move(source)}); }
    /// Small pictures that a heal or a blow shows on many cards on one frame, such as a number's digits, which that
    /// frame would otherwise start to decode.
    void addDecoded(Source source) { found_.sources.push_back({std::move(source), true}); }
    void addCard(int cardId) {
        if (found_.cards.insert(cardId).second)
            add([cardId] { return QZBatCharPictures(cardId); });
    }
    void addMovie(int animId) {
        if (animId > 0 && found_.movies.insert(animId).second)
            add([animId] { return battleMoviePictures(animId); });
    }
    void addPicture(std::string path) {
        if (found_.pictures.insert(path).second)
            add([path = std::move(path)] { return std::vector{path}; });
    }
    void addPictures(const std::vector<std::string>& paths) {
        for (const std::string& path : paths)
            addPicture(path);
    }

private:
    Found& found_;
};

/// Walks the record.
class RecordReader {
public:
    explicit RecordReader(Found& found) : sources_(found), cards_(found.cardAt) {}

    void operator()(const BattleFighterReply& fighter) {
        cards_[{fighter.side, fighter.formation}] = fighter.mId;
        sources_.addCard(fighter.mId);
    }

    void operator()(const BattleActionReply& action) {
        for (const ProtBattleEffect& effect : action.effectList)
            sources_.addPictures(QZBatDataGetBuffNums(effect.effectId));
        if (action.skillId <= 0 || action.round <= 0)
            return;
        const auto card = cards_.find({action.atkerSide, action.atkerForm});
        const int cardId = card == cards_.end() ? 0 : card->second;
        if (auto name = QZBatDataGetSkillNameSrc(action.skillId, cardId))
            sources_.addPicture(std::move(*name));
        const SkillAnimRow* anim = QZBatDataGetSkillAnimIdOnSkillRes(action.skillId);
        if (!anim)
            anim = QZBatDataGetSkillAnim(action.skillId, cardId);
        if (!anim)
            return;
        for (const int movie : {anim->hand, anim->castAnim, anim->flyAnim, anim->hitAnim})
            sources_.addMovie(movie);
        // A beast skill's extra is the row of its banner, not a movie.
        if (anim->atype == beastSkillAnimType)
            sources_.addPictures(QZBatBeastSkillPictures(anim->extraAnim));
        else
            sources_.addMovie(anim->extraAnim);
    }

    void operator()(const BattleBuffReply& buff) {
        if (buff.ctype != BattleCode::buffAdded)
            return;
        sources_.addPictures(QZBatDataGetBuffNums(buff.buffId));
        if (const auto movie = QZBatDataGetBuffAnim(buff.buffId))
            sources_.addMovie(*movie);
    }

private:
    Sources sources_;
    std::map<std::pair<int, int>, int>& cards_;
};

/// A record walked a share at a time, over the frames after it came: the walk and the lists of a whole record together
/// cost as much as building the field.
struct Walk {
    /// Which record's walk this is; a later record's starts afresh.
    int record = 0;
    Found found;
    size_t nextSource = 0;
    size_t nextEntry = 0;
    /// Found to be decoded and not yet handed over: a few a frame, as each costs more than a header.
    std::vector<std::string> toDecode;
    size_t nextToDecode = 0;
};

GameState<Walk> walk;

const std::vector<BattleRecord::Entry>& entries() {
    return batRecord->batArray_protCaches;
}

/// The cards that open the fight, then the entrances and what every fight may show; the record follows in its order.
void beginWalk(Walk& walk) {
    Sources sources(walk.found);
    for (const BattleRecord::Entry& entry : entries())
        if (const auto* fighter = std::get_if<BattleFighterReply>(&entry))
            sources.addCard(fighter->mId);
    sources.add(QZBatEntrancePictures);
    sources.add(QZBatOpeningBuffPictures);
    sources.addDecoded(QZBatNumPictures);
    sources.add(QZBatBannerPictures);
    sources.add(QZResultFramePictures);
}

/// A share of the pictures, whose headers are read, and those of them that are decoded too.
struct Share {
    std::vector<std::string> paths;
    std::vector<std::string> decoded;
};

/// The pictures of the next sources, walking on through the record as they run out: at least `wanted` of them, fewer
/// only at the end.
Share takeShare(Walk& walk, size_t wanted) {
    Share share;
    RecordReader reader(walk.found);
    while (share.paths.size() < wanted) {
        if (walk.nextSource < walk.found.sources.size()) {
            const Listed& source = walk.found.sources[walk.nextSource++];
            std::vector<std::string> paths = source.list();
            if (source.decoded)
                share.decoded.insert(share.decoded.end(), paths.begin(), paths.end());
            std::ranges::move(paths, std::back_inserter(share.paths));
        } else if (walk.nextEntry < entries().size()) {
            std::visit(reader, entries()[walk.nextEntry++]);
        } else {
            break;
        }
    }
    return share;
}

/// Hands the pictures of a frame's share over, and leaves the rest to the next frame.
void prepareShare(int record) {
    if (walk->record != record)
        return;
    Share share = takeShare(*walk, picturesPerFrame);
    std::ranges::move(share.decoded, std::back_inserter(walk->toDecode));
    const size_t decodedNow = std::min(decodedPerFrame, walk->toDecode.size() - walk->nextToDecode);
    if (share.paths.empty() && decodedNow == 0)
        return;
    if (!share.paths.empty())
        CQZPreparePictureSizes(share.paths);
    if (decodedNow > 0) {
        const auto first = walk->toDecode.begin() + static_cast<ptrdiff_t>(walk->nextToDecode);
        CQZPreparePicturesAhead({first, first + static_cast<ptrdiff_t>(decodedNow)});
        walk->nextToDecode += decodedNow;
    }
    scheduleBattleStep(nextFrameMs, [record] { prepareShare(record); });
}

} // namespace

void QZBatPreparePictures() {
    // The record stays whole until the next group's. The walk begins on the next frame, which has less to do than the
    // one that builds the field.
    const int record = walk->record + 1;
    walk.clear();
    walk->record = record;
    beginWalk(*walk);
    scheduleBattleStep(nextFrameMs, [record] { prepareShare(record); });
}

std::vector<std::string> QZBatPicturesOfRecord() {
    Walk whole;
    beginWalk(whole);
    return takeShare(whole, std::numeric_limits<size_t>::max()).paths;
}
