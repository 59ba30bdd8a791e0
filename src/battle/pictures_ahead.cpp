#include "battle/pictures_ahead.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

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

/// About as many paths as a frame can list without a cost that shows.
constexpr size_t picturesPerFrame = 40;
constexpr double nextFrameMs = 1;

using Source = std::function<std::vector<std::string>()>;

/// What the fight shows, roughly in the order it first shows it: each source lists its pictures when its turn comes.
class Sources {
public:
    void add(Source source) { sources_.push_back(std::move(source)); }
    void addCard(int cardId) {
        if (cards_.insert(cardId).second)
            add([cardId] { return QZBatCharPictures(cardId); });
    }
    void addMovie(int animId) {
        if (animId > 0 && movies_.insert(animId).second)
            add([animId] { return battleMoviePictures(animId); });
    }
    void addPicture(std::string path) {
        if (pictures_.insert(path).second)
            add([path = std::move(path)] { return std::vector{path}; });
    }
    void addPictures(const std::vector<std::string>& paths) {
        for (const std::string& path : paths)
            addPicture(path);
    }
    std::vector<Source> take() { return std::move(sources_); }

private:
    std::vector<Source> sources_;
    std::set<int> cards_;
    std::set<int> movies_;
    std::set<std::string> pictures_;
};

/// Walks the record.
class RecordReader {
public:
    explicit RecordReader(Sources& sources) : sources_(sources) {}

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
    Sources& sources_;
    /// The card at each place, as the record's fighters fill them.
    std::map<std::pair<int, int>, int> cards_;
};

/// Hands the pictures of a frame's share of the sources over, and leaves the rest to the next frame.
void prepareShare(std::shared_ptr<const std::vector<Source>> sources, size_t next) {
    std::vector<std::string> paths;
    while (next < sources->size() && paths.size() < picturesPerFrame)
        for (std::string& path : (*sources)[next++]())
            paths.push_back(std::move(path));
    CQZPreparePictureSizes(paths);
    if (next < sources->size())
        scheduleBattleStep(nextFrameMs, [sources = std::move(sources), next] { prepareShare(sources, next); });
}

} // namespace

namespace {

std::vector<Source> sourcesOfRecord() {
    Sources sources;
    RecordReader reader(sources);
    const std::vector<BattleRecord::Entry>& entries = batRecord->batArray_protCaches;
    // The cards that open the fight, then the entrances and what every fight may show, then the record in its order.
    for (const BattleRecord::Entry& entry : entries)
        if (const auto* fighter = std::get_if<BattleFighterReply>(&entry))
            sources.addCard(fighter->mId);
    sources.add(QZBatEntrancePictures);
    sources.add(QZBatOpeningBuffPictures);
    sources.add(QZBatNumPictures);
    sources.add(QZBatBannerPictures);
    sources.add(QZResultFramePictures);
    for (const BattleRecord::Entry& entry : entries)
        std::visit(reader, entry);
    return sources.take();
}

} // namespace

void QZBatPreparePictures() {
    // The record stays whole until the next group's. The list waits for the next frame, which has less to do than the
    // one that builds the field.
    scheduleBattleStep(nextFrameMs,
                       [] { prepareShare(std::make_shared<const std::vector<Source>>(sourcesOfRecord()), 0); });
}

std::vector<std::string> QZBatPicturesOfRecord() {
    std::vector<std::string> paths;
    for (const Source& source : sourcesOfRecord())
        std::ranges::move(source(), std::back_inserter(paths));
    return paths;
}
