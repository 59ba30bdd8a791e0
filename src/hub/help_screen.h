#pragma once

#include <functional>
#include <string>
#include <vector>

struct HelpOptions {
    /// A file of the pages folder.
    std::string htmlPath = "meskar_guide.html";
    /// The label of the help tab, which comes last.
    std::string tabPath = "newRes/nb/label/bingshu.png";
    /// The labels of the caller's own tabs.
    std::vector<std::string> mainTabRes;
    /// Where the back button leads, in place of the main menu.
    std::function<void()> returnHandler;
    /// Gets the number, from 1, of the caller's tab that was tapped.
    std::function<void(int tab)> tabHandler;
    /// The opacity of the white behind the page.
    int alpha = 0;
};

/// Opens a help page; by default the guide to the game.
void QZEnterStrategy(HelpOptions options = {});
