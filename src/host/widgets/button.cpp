/*
 * Builds tappable picture nodes whose look follows their touch state, and the pieces used around
 * them: dimming, a tap catcher as large as the design, a blinking hint, and a card made of a
 * framed button with a portrait. The free functions take a node id and look the node up on the
 * stage. Most button settings go through setField, which ends in refresh so that the picture on
 * show matches the new value. Touches come in through setPressed and tapped. An id that finds no
 * button leaves these settings without effect.
 */
#include "base/format.h"
#include "host/bridge/boxes.h"
#include "host/bridge/buttons.h"
#include "host/bridge/sound.h"
#include "host/scene/picture.h"
#include "host/scene/stage.h"

#include <cmath>

using namespace host;

namespace {

constexpr double hintBlinkSeconds = 1.4;
constexpr int hintFaintestOpacity = 90;

class Button : public Picture {
public:
    std::string normal;
    std::string pressed;
    std::string disabled;
    std::string second;
    bool showsSecond = false;
    int clickModel = 0;
    double pressedScale = 0.95;
    std::string clickSound = "host/click.wav";
    std::string prompt;
    bool promptsAlways = false;

    // The second look, once switched on and given a path, wins over every touch state. Otherwise
    // untouchable beats pressed, and a state without a picture falls back to the normal one: held
    // down with an empty pressed path, the button still shows normal.
    void refresh() {
        const std::string& state = !touchable ? disabled : isPressed_ ? pressed : normal;
        show(showsSecond && !second.empty() ? second : state.empty() ? normal : state);
    }

    // A prompt makes the button take touches even where a plain node would refuse them, since
    // tapped must run for the prompt to appear.
    bool takesTouches() const override { return Node::takesTouches() || !prompt.empty(); }

    void namePictures(std::vector<std::string>& names) const override {
        Picture::namePictures(names);
        for (const std::string* look : {&normal, &pressed, &disabled, &second})
            if (!look->empty())
                names.push_back(*look);
    }

    // Only click model 0 shrinks the button. Letting go restores a squeeze of 1 under any model,
    // so changing the model during a press cannot leave it small.
    void setPressed(bool down) override {
        isPressed_ = down;
        squeeze = down && clickModel == 0 ? pressedScale : 1;
        refresh();
    }

    void draw(const Brush& brush) override {
        Picture::draw(brush);
        // Without a pressed picture of its own, the button draws itself a second time, additively
        // and faintly, so that a press still brightens it.
        if (isPressed_ && clickModel == 0 && (pressed.empty() || pressed == normal))
            Picture::draw({brush.canvas, brush.transform, {.opacity = 60, .blend = Blend::Additive}});
    }

    void tapped(Point local) override {
        if (!clickSound.empty())
            CQZplayEffect(clickSound);
        // The prompt appears on a grey button, or on any tap once promptsAlways is set. The node's
        // own tap handling follows in either case.
        if (!prompt.empty() && (paint.grey || promptsAlways))
            CQZMsgTextCreateWithString(prompt);
        Node::tapped(local);
    }

private:
    bool isPressed_ = false;
};

// T is deduced from both the field and the value, so the two types must agree exactly. The refresh
// afterwards is what makes a changed look visible.
template <class T>
void setField(NodeId id, T Button::*field, T value) {
    if (auto* button = stage().find<Button>(id)) {
        button->*field = std::move(value);
        button->refresh();
    }
}

// Works on any node, not just on buttons.
void setDimmed(NodeId id, bool dimmed) {
    if (Node* node = stage().edit(id))
        node->dimmed = dimmed;
}

} // namespace

NodeId CQZCreateNewButton(NodeHandler onTap, const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
    auto& button = stage().make<Button>();
    button.load(normal);
    button.normal = normal;
    button.pressed = pressed;
    button.disabled = disabled;
    button.handlers().tap = std::move(onTap);
    return button.id;
}

NodeId CQZButtonNew(const std::string& path, int stateCount, NodeHandler onTap) {
    // States beyond stateCount get an empty path, which refresh replaces by the normal picture.
    // With stateCount 2, numbers 1 and 2 are formatted and the disabled path stays empty.
    const auto state = [&](int number) { return number <= stateCount ? formatText(path, number) : std::string(); };
    return CQZCreateNewButton(std::move(onTap), formatText(path, 1), state(2), state(3));
}

void CQZSetNewButtonClickModel(NodeId button, int model) {
    setField(button, &Button::clickModel, model);
}

void CQZSetNewButtonClickScale(NodeId button, double scale) {
    setField(button, &Button::pressedScale, scale);
}

void CQZSetNewButtonAnPic(NodeId button, const std::string& path) {
    setField(button, &Button::second, path);
}

void CQZSetNewButtonIndex(NodeId button, int index) {
    // Index 2 selects the second look; any other index returns to the touch states.
    setField(button, &Button::showsSecond, index == 2);
}

// The first flag is inverted: true switches touches off. When grey is false the present greyness
// is left alone; when it is true, greyness follows untouchable, so enabling also takes it off. The
// refresh comes last because it reads touchable.
void CQZButtonEnable(NodeId button, bool untouchable, bool grey) {
    CQZSpriteTouchable(button, !untouchable);
    if (grey)
        CQZSetSpriteGray(button, untouchable);
    if (auto* found = stage().find<Button>(button))
        found->refresh();
}

void CQZButtonSetClickSound(NodeId button, const std::string& soundPath) {
    setField(button, &Button::clickSound, soundPath);
}

void CQZButtonSetBYGPrompt(NodeId button, const std::string& prompt) {
    setField(button, &Button::prompt, prompt);
}

void CQZButtonSetBTouchBeganPrompt(NodeId button, bool shown) {
    setField(button, &Button::promptsAlways, shown);
}

void CQZturnOnClickedView(NodeId node) {
    setDimmed(node, true);
}

void CQZturnOffClickedView(NodeId node) {
    setDimmed(node, false);
}

void CQZSetSpriteLight(NodeId node, bool dimmed) {
    setDimmed(node, dimmed);
}

NodeId CQZStandbyCreate() {
    Node& catcher = stage().make();
    catcher.anchor = Anchor::bottomLeft;
    catcher.size = designSize;
    return catcher.id;
}

void CQZStandbySetSelector(NodeId catcher, NodeHandler onTap) {
    CQZSpriteSetTapHandler(catcher, std::move(onTap));
}

void CQZStandbySetActionNode(NodeId catcher, NodeId hint, double delaySeconds) {
    // A hint that already has a parent stays where it is.
    if (!CQZSpriteGetParent(hint))
        CQZAddSpriteToSprite(catcher, hint);
    CQZSpriteVisible(hint, false);
    CQZSpriteHide(hint, {.start_time = delaySeconds});
    CQZSpriteTween(hint, {.start_time = delaySeconds, .times = 0, .duration = hintBlinkSeconds}, [hint](double part) {
        // Falls from 1 to 0 and rises back as part runs from 0 to 1, so rounds join without a
        // jump. Opacity goes 255, 172, 90 at parts 0, 0.25 and 0.5, then back up to 255.
        const double brightness = std::abs(2 * part - 1);
        CQZSetSpriteOpacity(hint, static_cast<int>(std::lerp(hintFaintestOpacity, 255, brightness)));
    });
}

NodeId CQZCharCardCreate(const std::string& frame, NodeHandler onTap, const std::string& portrait) {
    // With no pressed or disabled picture, the frame serves for every state and a press shows by
    // the brighter second drawing.
    const NodeId card = CQZCreateNewButton(std::move(onTap), frame, {}, {});
    const NodeId picture = CQZSpritePictureCreate(portrait);
    CQZSetSpritePosition(picture, CQZGetSpriteConSize(card).centre());
    CQZAddSpriteToSprite(card, picture, -1);
    return card;
}
