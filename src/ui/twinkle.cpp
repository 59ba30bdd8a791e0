/*
 * Draws the stars that twinkle on icons and cards, and keeps them going. Adding a star places its
 * picture and plays its sequence, whose last step calls a name bound here; that callback resets
 * the star and plays the sequence again. bindTwinkleCallbacks therefore has to run before the
 * first round ends, or the star stops after one twinkle.
 */
#include "ui/twinkle.h"

#include "host/bridge/nodes.h"
#include "host/bridge/ornaments.h"
#include "ui/animation.h"
#include "ui/movie.h"
#include "ui/pictures.h"

namespace {

/// Where and how small a star begins each twinkle, and the sequence and callback that belong to it.
struct Star {
    Point at;
    double scale;
    const char* sequence;
    // Must equal the name that the sequence calls at its end in ui/sequences/toolkit.cpp.
    const char* restartName;
    std::optional<int> tag;
};

constexpr Star headStars[] = {{{8, 88}, 0.5, "headBlinkStar1", "LQZCardHeadBlinkAnim1GoOn"},
                              {{83, 10}, 0.5, "headBlinkStar2", "LQZCardHeadBlinkAnim2GoOn"}};
constexpr Star cardStars[] = {{{10, 216}, 0, "cardBlinkStar1", "LQZCharCardBlinkAnim1GoOn", 102},
                              {{170, 18}, 0, "cardBlinkStar2", "LQZCharCardBlinkAnim2GoOn", 103}};
constexpr const char* starPicture = "res/uiEffect/uiEffect_blinkStar.png";
constexpr double starAngle = 33;
constexpr int starZ = 11;

constexpr int _cardBlinkElecId = 20092;
constexpr double cardMovieScale = 0.96;
constexpr Point cardMovieShift{2 * cardMovieScale, 0};

// Puts back what the last round changed. The sequence turns the star by 120 degrees, so without
// the reset its angle would go from 33 to 153 and on with each round.
void restart(NodeId node, const Star& star) {
    CQZSetSpriteOpacity(node, 0);
    CQZSpriteSetScale(node, star.scale);
    CQZSetRotate(node, starAngle);
    CQZSetSpritePosition(node, star.at);
    QZSpriteAnimation(node, star.sequence);
}

void addStar(NodeId parent, const Star& star) {
    const NodeId node = _uiCreatePicture(parent, starPicture, {.z = starZ, .tag = star.tag});
    CQZSpriteMarkOrnament(node);
    restart(node, star);
}

void bindRestart(const Star& star) {
    // The callback keeps a reference to the star, so only elements of the constant arrays above
    // may be passed, never a temporary.
    bindAnimationCallback(star.restartName, [&star](NodeId node) { restart(node, star); });
}

} // namespace

void addHeadStars(NodeId icon) {
    for (const Star& star : headStars)
        addStar(icon, star);
}

void addCardTwinkle(NodeId card) {
    _uiPlayMovie(card, _cardBlinkElecId, {.at = centreOf(card) + cardMovieShift, .scale = cardMovieScale});
    for (const Star& star : cardStars)
        addStar(card, star);
}

std::vector<std::string> cardTwinklePictures() {
    std::vector<std::string> pictures = moviePictures(_cardBlinkElecId);
    pictures.emplace_back(starPicture);
    return pictures;
}

void bindTwinkleCallbacks() {
    for (const Star& star : headStars)
        bindRestart(star);
    for (const Star& star : cardStars)
        bindRestart(star);
}
