/*
 * Translates SDL events into calls on the scene, with positions converted from window to design
 * coordinates. A left press inside the design area starts a touch, and movement and release count
 * only while it lasts. Typed text, composition by an input method and editing keys take separate
 * paths, held apart by a flag that is set while a composition is open. The remembered edit area
 * decides whether SDL's text input is on and where the input method's window goes.
 */
#include "host/sdl/input.h"

#include "host/platform/platform.h"
#include "host/scene/driver.h"

#include <utility>

namespace host {

namespace {

// Nothing for other keys; characters arrive as text events instead.
std::optional<scene::EditKey> editKeyOf(SDL_Keycode code) {
    using enum scene::EditKey;
    constexpr std::pair<SDL_Keycode, scene::EditKey> keys[] = {
        {SDLK_BACKSPACE, Backspace}, {SDLK_DELETE, Delete},  {SDLK_LEFT, Left},
        {SDLK_RIGHT, Right},         {SDLK_HOME, Home},      {SDLK_END, End},
        {SDLK_RETURN, Enter},        {SDLK_KP_ENTER, Enter}, {SDLK_TAB, Tab}};
    for (const auto& [keyCode, editKey] : keys)
        if (keyCode == code)
            return editKey;
    return std::nullopt;
}

bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

void paste() {
    char* text = SDL_GetClipboardText();
    // SDL hands over an allocated copy, which has to be freed once the scene has taken the text.
    scene::textEntered(text);
    SDL_free(text);
}

} // namespace

Input::Input(SDL_Window* window) : window_(window) {
    // SDL may begin with text input already on; from here on it follows the edit box.
    SDL_StopTextInput();
}

void Input::handle(const SDL_Event& event) {
    // The first finger on a touch screen arrives as the left mouse button.
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        handleButton(event.button);
        break;
    case SDL_MOUSEMOTION:
        if (touching_)
            scene::touchMoved(toDesign(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        handleWheel(event.wheel);
        break;
    case SDL_KEYDOWN:
        handleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        // Committed text ends the composition, so the keys after it reach the scene again.
        composing_ = false;
        scene::textEntered(event.text.text);
        break;
    case SDL_TEXTEDITING:
        compose(event.edit.text);
        break;
    case SDL_TEXTEDITING_EXT:
        compose(event.editExt.text);
        // The extended event carries allocated text that its receiver must free, unlike the plain
        // one, whose text lies inside the event.
        SDL_free(event.editExt.text);
        break;
    case SDL_WINDOWEVENT:
        // Clearing the flag here keeps a later release from also ending the touch that was
        // cancelled.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && std::exchange(touching_, false))
            scene::touchCancelled();
        break;
    default:
        break;
    }
}

void Input::followEditBox() {
    const auto area = scene::editingArea();
    // Stores the new area and compares it with the old one in one step, so SDL is called only when
    // a box appears, moves or goes. From one box to another, text input stays on and just the
    // rectangle changes.
    if (area == std::exchange(editingArea_, area))
        return;
    composing_ = false;
    if (!area) {
        SDL_StopTextInput();
        return;
    }
    const PixelBox box = coveredPixels(*area, letterbox().toSurface);
    const SDL_Rect place{box.left, box.top, box.right - box.left, box.bottom - box.top};
    if (!SDL_IsTextInputActive()) {
        SDL_StartTextInput();
        logDebug("typing begins");
    }
    SDL_SetTextInputRect(&place);
}

Letterbox Input::letterbox() const {
    int width = 0;
    int height = 0;
    // The window's size, not its drawable pixels, because mouse events and the text input
    // rectangle use the same units.
    SDL_GetWindowSize(window_, &width, &height);
    return Letterbox({static_cast<double>(width), static_cast<double>(height)});
}

Point Input::toDesign(int x, int y) const {
    // Half a pixel is added to aim at the pixel's centre rather than its corner.
    return letterbox().toDesign({x + 0.5, y + 0.5});
}

void Input::handleButton(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT)
        return;
    const Point at = toDesign(button.x, button.y);
    if (button.state == SDL_RELEASED) {
        logDebug("touch ends at {:.0f} {:.0f}", at.x, at.y);
        // A release ends a touch even outside the design area, as long as the press began inside.
        if (std::exchange(touching_, false))
            scene::touchEnded(at);
    } else if (Rect{0, 0, designSize.width, designSize.height}.contains(at)) {
        touching_ = true;
        scene::touchBegan(at);
    }
    // The touch may have opened, moved or closed an edit box.
    followEditBox();
}

void Input::handleWheel(const SDL_MouseWheelEvent& wheel) {
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    // The wheel turns at the pointer's present place. Sideways turning stands in when there is no
    // vertical part, with its sign reversed: 2 to the right counts as 2 downwards.
    scene::wheelTurned(toDesign(x, y), wheel.preciseY != 0 ? wheel.preciseY : -wheel.preciseX);
}

void Input::handleKey(const SDL_KeyboardEvent& key) {
    // During a composition the keys belong to the input method: Backspace, say, shortens the
    // unfinished text, not the edit box's.
    if (composing_)
        return;
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
        // The scene is asked first, and the platform gets the key only if the scene has no use for
        // it. A held key counts once.
        if (!key.repeat && !scene::backPressed())
            platform::pressBackKey();
    } else if (const auto editKey = editKeyOf(code)) {
        scene::editKeyPressed(*editKey);
    } else if (editingArea_ && isPaste(key.keysym)) {
        paste();
    }
}

void Input::compose(std::string_view text) {
    // An empty text means that the composition is over. It is still passed on, so that the scene
    // can drop the unfinished text.
    composing_ = editingArea_ && !text.empty();
    scene::textComposed(text);
}

} // namespace host
