/*
 * Every guide entry point passes the label "account" to notBuiltYet with Announce::never and does
 * nothing else. None reads its arguments or keeps state, so they depend on no order of calls.
 */
#include "account/guide.h"

#include "core/not_built_yet.h"

void QZGuideInitData() {
    notBuiltYet("account", Announce::never);
}

void QZGuideActiveGuide(int) {
    notBuiltYet("account", Announce::never);
}

void QZGuideSetStatusWithLevel(int) {
    notBuiltYet("account", Announce::never);
}

void QZGuideSetStatusWithDup(int, GuideStageState) {
    notBuiltYet("account", Announce::never);
}

void QZGuideSetStatusWithOpenId(int) {
    notBuiltYet("account", Announce::never);
}

void QZGuideTargetEventHandler(const GuideTarget&) {
    notBuiltYet("account", Announce::never);
}

void QZGuideRenderFlagInit(bool) {
    notBuiltYet("account", Announce::never);
}

void QZGuideRenderWithTarget(const GuideTarget&, GuideRender) {
    notBuiltYet("account", Announce::never);
}

void CQZGuideOnSpritePause() {
    notBuiltYet("account", Announce::never);
}

void CQZGuideOnSpriteResume() {
    notBuiltYet("account", Announce::never);
}

void CQZGuideRemoveOnSprite() {
    notBuiltYet("account", Announce::never);
}

void CQZGuideDialogHandler() {
    notBuiltYet("account", Announce::never);
}

void QZGuidePicShowRemoved() {
    notBuiltYet("account", Announce::never);
}

// The callback is neither run nor kept, so a caller must not wait for it. The answer is false
// whatever the state of the game.
bool QZGuideGetPicShowStatus(const Callback&) {
    notBuiltYet("account", Announce::never);
    return false;
}
