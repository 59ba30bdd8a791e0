/*
 * Collects the picture and sound paths named in chosen columns of the display and animation
 * tables, and checks that each resolves to a regular file. The collectors read the tables as
 * globals, so the test loads them first. Paths gather in a set, so one named by many rows is
 * looked up once, and the whole set is then checked against one asset section.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "base/assets.h"
#include "base/format.h"
#include "data/static_data.h"
#include "data/tables/animconf.h"
#include "data/tables/resconf/activity.h"
#include "data/tables/resconf/attribute.h"
#include "data/tables/resconf/battle.h"
#include "data/tables/resconf/buff.h"
#include "data/tables/resconf/campaign.h"
#include "data/tables/resconf/card.h"
#include "data/tables/resconf/draw.h"
#include "data/tables/resconf/equip.h"
#include "data/tables/resconf/goods_type.h"
#include "data/tables/resconf/holy_beast.h"
#include "data/tables/resconf/item.h"
#include "data/tables/resconf/pet_region.h"
#include "data/tables/resconf/skill.h"
#include "data/tables/resconf/task.h"
#include "data/tables/resconf/tower_floor.h"
#include "data/tables/resconf/tutor.h"
#include "data/tables/resconf/vip.h"

namespace {

using Paths = std::set<std::string>;

// An empty cell names no file and is skipped; otherwise the bare prefix would be looked for as if
// it were a path.
void addPath(Paths& paths, const std::string& prefix, const std::string& cell) {
    if (!cell.empty())
        paths.insert(prefix + cell);
}

// Both overloads must stand above addColumns: their arguments are all std types, so a template
// instantiated later would not find an overload declared below it.
void addPath(Paths& paths, const std::string& prefix, const std::vector<std::string>& cells) {
    for (const auto& cell : cells)
        addPath(paths, prefix, cell);
}

// The type of each member picks the overload, so text columns and list columns can be mixed in one
// call.
template <class Row, class... Column>
void addColumns(Paths& paths, const std::string& prefix, const Sheet<Row>& sheet, Column... columns) {
    for (const Row& row : sheet)
        (addPath(paths, prefix, row.*columns), ...);
}

Paths displayPictures() {
    namespace looks = meskar_resconf;
    Paths paths;
    // Prefix and cell are joined with nothing between them: "res" suits cells that begin with a
    // slash, "res/" those that do not.
    addColumns(paths, "res", looks::card, &CardLook::head, &CardLook::char_);
    addColumns(paths, "res/pic/skill/", looks::card, &CardLook::shoutWord);
    addColumns(paths, "res", looks::equip, &EquipLook::icon);
    addColumns(paths, "res", looks::item, &ItemLook::icon, &ItemLook::wordArt);
    addColumns(paths, "res/", looks::item, &ItemLook::pic);
    addColumns(paths, "res", looks::skill, &SkillLook::icon);
    addColumns(paths, "frames/", looks::buff, &BuffLook::buffNum);
    addColumns(paths, "frames/", looks::attribute, &AttributeLook::attributePic);
    addColumns(paths, "res/scene/", looks::scene, &SceneLook::top, &SceneLook::loop);
    addColumns(paths, "res/", looks::instancegroup, &ChapterLook::iconLow, &ChapterLook::iconMid,
               &ChapterLook::iconHigh);
    addColumns(paths, "res", looks::maze, &TowerFloorLook::firstReward);
    addColumns(paths, "res", looks::task, &TaskLook::icon);
    addColumns(paths, "res/", looks::vip, &VipLook::icon);
    addColumns(paths, "res", looks::studies, &TutorLook::icon);
    addColumns(paths, "res", looks::shop, &GoodsTypeLook::icon);
    addColumns(paths, "res", looks::pet, &PetRegionLook::petPic);
    addColumns(paths, "res", looks::holyBeast, &HolyBeastLook::icon, &HolyBeastLook::bigIcon,
               &HolyBeastLook::textTitle);
    addColumns(paths, "res", looks::draw, &DrawLook::pic, &DrawLook::text);
    addColumns(paths, "res", looks::activity, &ActivityLook::pic, &ActivityLook::text);
    return paths;
}

Paths animationPictures() {
    Paths paths;
    addColumns(paths, "res", meskar_animconf.holyAnim, &HolyAnimRow::name);
    for (const BaseAnimRow& movie : meskar_animconf.baseAnim) {
        // The folder keeps its closing slash: "a/b.plist" gives "res/a/". Without a slash, rfind
        // gives npos, npos + 1 wraps to 0, and the folder is just "res/".
        const std::string folder = "res/" + movie.plist.substr(0, movie.plist.rfind('/') + 1);
        // Frames count from 1 up to and including frameCount, and the number fills the pattern in
        // movie.path.
        for (int frame = 1; frame <= movie.frameCount; ++frame)
            paths.insert(folder + formatText(movie.path, frame));
    }
    return paths;
}

void expectBuilt(std::string_view section, const Paths& paths) {
    // With no paths the loop below would pass without having checked anything.
    EXPECT_FALSE(paths.empty());
    // A path that assetFile cannot resolve becomes "", which is no regular file, so it fails here
    // by name and the loop goes on to the rest.
    for (const auto& path : paths)
        EXPECT_TRUE(std::filesystem::is_regular_file(assetFile(section, path).value_or(""))) << section << '/' << path;
}

} // namespace

TEST(BuiltAssets, EveryPictureAndSoundThatTheTablesNameExists) {
    loadTables();
    expectBuilt("art", displayPictures());
    expectBuilt("art", animationPictures());

    Paths sounds;
    addColumns(sounds, "", meskar_animconf.sound, &SoundRow::path);
    expectBuilt("sounds", sounds);
}
