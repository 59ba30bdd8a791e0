/*
 * Plugs the account screens into the rest of the program through one constant record,
 * accountFeature. The record carries two functions: wire fills the shared hook tables with this
 * folder's functions, and load runs the set-up of each part. Two tables go with them, one tying
 * function types to screens and the other naming the first queries to send. The last step of a
 * frame updates the tutorial's overlay.
 */
#include "account/account_forms.h"
#include "account/binding.h"
#include "account/creation_screen.h"
#include "account/login.h"
#include "account/login_screen.h"
#include "account/opening_story.h"
#include "account/server_list.h"
#include "account/server_pages.h"
#include "core/feature.h"
#include "core/hooks.h"
#include "model/tutorial/guide.h"
#include "model/tutorial/guide_overlay.h"
#include "ui/hooks.h"

namespace {

using namespace QZgameFunctionType;
using Args = const FeatureArgs&;

void wire() {
    CoreHooks& hooks = *coreHooks;
    hooks.isLoginScreenShown = isLoginScreenShown;
    hooks.removeLoginScreen = removeLoginScreen;
    hooks.returnToLoginScreen = returnToLoginScreen;
    hooks.defaultServerDesc = defaultServerDesc;
    hooks.QZNoticeSelectServer = QZNoticeSelectServer;
    hooks.QZCreateBeginBack = QZCreateBeginBack;
    hooks.QZReconnectClear = QZReconnectClear;
    hooks.CQZGuideRemoveOnSprite = CQZGuideRemoveOnSprite;
    hooks.QZGuideRenderFlagInit = QZGuideRenderFlagInit;
    hooks.QZGuideSetStatusWithOpenId = QZGuideSetStatusWithOpenId;
    hooks.QZGuideSetStatusWithLevel = QZGuideSetStatusWithLevel;
    toolkitHooks->CQZGuideOnSpritePause = CQZGuideOnSpritePause;
}

void load() {
    initLogin();
    // Registers the handler for the reply to QZQuerycharbind_C2S, so it has to run before that
    // query is answered.
    initBinding();
    // Binds the animation callbacks by name; without them a card swap would not reach the step
    // that unlocks touch.
    initCharacterCreation();
    initGuide();
    initOpeningStory();
}

// These screens open without parameters, so the lambdas drop the arguments that the entry
// signature hands them.
constexpr FeatureEntry entries[] = {
    {openLogin, [](Args) { QZCreateLogIn(); }},
    {openRegister, [](Args) { QZCreateRegister(); }},
    {openCreateChar, [](Args) { QZCreateCreate(); }},
    {openSelectServer, [](Args) { QZCreateServerL(); }},
};

constexpr FirstQueryRow firstQueries[] = {
    {FirstQuery::accountBinding, QZQuerycharbind_C2S},
    {FirstQuery::tutorial, QZGuideInitData},
};

} // namespace

// A const object at namespace scope has internal linkage by default; extern lets other units refer
// to this one.
extern const Feature accountFeature{
    .name = "account",
    .wire = wire,
    .load = load,
    .entries = entries,
    .firstQueries = firstQueries,
    .lastFrameStep = [](int64_t) { updateGuideOverlay(); },
};
