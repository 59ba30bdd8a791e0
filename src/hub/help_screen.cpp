/*
 * Shows a help page in a web view, framed by the caller's tabs with the help tab added behind
 * them.
 */
#include "hub/help_screen.h"

#include "base/log.h"
#include "core/metrics.h"
#include "core/scenes.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "hub/main_menu.h"
#include "ui/frame.h"
#include "ui/popups.h"

namespace {

constexpr Size pageSize{530, 630};
constexpr Point pageAt{49, 135};

} // namespace

void QZEnterStrategy(HelpOptions options) {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::strategy);
    if (!root) {
        logWarning("攻略页面错误:初始化ui页面失败");
        return;
    }
    // Falls back to the main menu when the caller gives no way back. The handler is captured by
    // value, as it is called long after the options are gone.
    const auto goBack = [root, onward = options.returnHandler ? options.returnHandler : Callback(QZCreateMenuScene)] {
        CQZSpriteDelete(root);
        onward();
    };
    // Added before the size is read below: with two tabs of the caller the help tab is number 3
    // and is the current one.
    options.mainTabRes.push_back(options.tabPath);
    QZGuildPublicFunc::drawBox(root, {.tabs = options.mainTabRes,
                                      .current = static_cast<int>(options.mainTabRes.size()),
                                      .onTab = options.tabHandler,
                                      .onBack = goBack});
    QZCreateWebView(root, options.htmlPath, pageSize, {.at = pageAt, .colour = RGBColorWhite, .alpha = options.alpha});
}
