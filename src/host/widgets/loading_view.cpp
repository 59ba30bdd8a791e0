/*
 * Shows a loading view while queued pictures are loaded, then hands over to a callback. Paths are
 * collected in the shared `loading` state until CQZstartLoading() moves them into a Loader node
 * and draws the view. The stage then drives the Loader through advance(), which loads, moves the
 * bar, and at the end removes the view and itself before it calls back. The remaining functions
 * pass pictures to the stage without a view.
 */
#include "host/bridge/loading.h"

#include "base/game_state.h"
#include "base/numbers.h"
#include "host/bridge/scene.h"
#include "host/scene/stage.h"

#include <utility>

using namespace host;

namespace {

constexpr int overlayOpacity = 190;
constexpr Point barAt{320, 150};
constexpr Size trackSize{506, 18};
constexpr double fillWidth = 500;
constexpr double fillCap = 5;
constexpr Point tipAt{320, 120};
constexpr Size tipSize{540, 70};
constexpr double tipFontSize = 24;
constexpr Rgb tipInk = 0xFFF0C0;

struct Loading {
    std::vector<std::string> queued;
    NodeId view;
};

GameState<Loading> loading;

/// Returns the bar.
NodeId drawView(LoadingKind kind, std::string_view tip) {
    // Above the layers, so that no layer reset ends it.
    const NodeId view = loading->view = CQZCreateSceneMask(stage().root().id, 1, overlayOpacity);
    if (kind == LoadingKind::FullScreen)
        CQZAddSpriteToSprite(view, CQZSpritePictureCreate("host/start.jpg", Anchor::bottomLeft));
    CQZAddSpriteToSprite(view, CQZCreateQZLabelTTFWithRect(tip, tipFontSize, tipSize, TextAlign::Centre,
                                                           TextAlign::Start, tipInk, tipAt, Anchor::top));
    CQZAddSpriteToSprite(view, CQZCreateNineSlice(barAt, Anchor::centre, trackSize, "host/loading_track.png"));
    // A middle width of 0 leaves it to the picture: the bar takes whatever lies between the two
    // caps.
    const NodeId bar = CQZCreateProgressBar("host/loading_fill.png", fillWidth, fillCap, 0, fillCap);
    CQZProgressBarSetPercent(bar, 0);
    CQZSetSpritePosition(bar, barAt);
    CQZAddSpriteToSprite(view, bar);
    return bar;
}

/// Decodes one picture a frame, so that the bar moves and the window stays alive.
class Loader : public Node {
public:
    std::vector<std::string> pictures;
    NodeId view;
    NodeId bar;
    Callback onLoaded;

    /// What it has loaded is for the screen that follows it.
    void namePictures(std::vector<std::string>& names) const override {
        names.insert(names.end(), pictures.begin(), pictures.end());
    }

    // The bar moves after each picture, so four pictures give 25, 50, 75 and 100 percent. The end
    // is handled on the call after the last picture, which leaves a frame for the full bar. An
    // empty list ends on the first call.
    bool advance(int64_t) override {
        if (done_ < pictures.size()) {
            stage().preloadPicture(pictures[done_++]);
            CQZProgressBarSetPercent(bar, ratio(static_cast<double>(done_), static_cast<double>(pictures.size())));
            return true;
        }
        // The view goes before the callback, which can then build its screen with no overlay above
        // it.
        CQZSpriteDelete(view);
        stage().destroy(*this);
        if (onLoaded)
            onLoaded();
        return false;
    }

private:
    size_t done_ = 0;
};

} // namespace

// Drops paths that were queued but not yet taken over by a loader.
void CQZinitLoadingData() {
    loading->queued.clear();
}

void CQZNeedLoadingAddImage(const std::string& path) {
    loading->queued.push_back(path);
}

void CQZPreparePicturesAhead(const std::vector<std::string>& paths) {
    for (const std::string& path : paths)
        stage().preparePictureAhead(path);
}

void CQZaddRetainImage(const std::string& path) {
    // Only a path that is new to the set is prepared, so asking twice does no extra work.
    if (stage().retainedPictures.insert(path).second)
        stage().preparePictureAhead(path);
}

// Paths are not counted: one removal undoes any number of additions.
void CQZdeleteReatainImage(const std::string& path) {
    stage().retainedPictures.erase(path);
}

void CQZPreparePictureSizes(const std::vector<std::string>& paths) {
    stage().preparePictureSizes(paths);
}

void CQZstartLoading(Callback onLoaded, LoadingKind kind, std::string_view tip) {
    CQZcloseLoadingView();
    auto& loader = stage().make<Loader>();
    // Leaves the queue empty for the next load.
    loader.pictures = std::exchange(loading->queued, {});
    // drawView() stores the new view's id in the shared state, so it must run before the next line
    // reads it.
    loader.bar = drawView(kind, tip);
    loader.view = loading->view;
    loader.onLoaded = std::move(onLoaded);
    // The loader hangs on the root and not on the view, so closing the view does not by itself
    // take the loader away.
    stage().attach(stage().root(), loader, 1);
    stage().wake(loader);
}

void CQZcloseLoadingView() {
    CQZSpriteDelete(loading->view);
}
