/*
 * Draws the feedback scene, with a form for a new question on one tab and the list of questions on
 * the other, from which one can be opened in detail. QZCreateFeedbackUI makes the frame and a
 * content node; each view first empties that node through emptyContent and then draws into it, so
 * tabs and back button stay. feedbackUIIndex and feedbackReplyIndex record which view is up, and
 * the tab, back and signal handlers go by them. Sending and deleting run through the model, whose
 * asked and deleted signals bring the view up to date.
 */
#include <algorithm>

#include "base/format.h"
#include "core/feature_ids.h"
#include "core/features.h"
#include "core/localisation.h"
#include "core/scenes.h"
#include "host/bridge/edit_box.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "social/feedback_model.h"
#include "social/social_screens.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

namespace {

// The form.
constexpr Point kindsBarAt{312, 638};
constexpr double kindsY = 56;
constexpr double kindScale = .9; // the shared 144-wide buttons, smaller so that four fit inside the bar's border
// 144 * 0.9 = 129.6, the width a button takes up after scaling.
constexpr double kindWidth = 144 * kindScale;
constexpr double kindGap = 5;
constexpr Point editPanelAt{312, 340};
constexpr Size editPanelSize{560, 300};
constexpr Size editBoxSize{540, 280};
constexpr Point noteAt{312, 160};
constexpr Point sendAt{312, 90};
// The list.
constexpr Point listAt{17, 8};
constexpr Size listSize{595, 628};
// Rows are laid out inside the slide, which itself starts at x = 17, so left comes to 38 - 17 =
// 21.
constexpr RowLayout rowLayout{.left = 38 - listAt.x, .topGap = 20, .gap = 10}; // 38 from the box's edge
constexpr Point rowTextAt{30, 84};
constexpr Point rowDaysAt{30, 38};
constexpr Point rowStampAt{470, 61};
// The detail.
constexpr Point daysAt{312, 606};
constexpr Point questionPanelAt{312, 470};
constexpr Point replyTitleAt{312, 340};
constexpr Point replyPanelAt{312, 220};
constexpr Size textPanelSize{520, 200};
constexpr Size textAreaSize{485, 180};
constexpr Point deleteAt{312, 56};

// Passed through NSLocalizedString both when shown and when compared, so that an untouched box is
// recognised in the player's language.
constexpr std::string_view prompt = "点击这里输入";

// Declared ahead because the kinds table takes their addresses, while their bodies need the screen
// state that comes after it.
void QZClickFeedbackCheck();
void QZClickFeedbackBug();
void QZClickFeedbackComplaints();
void QZClickFeedbackSuggest();

struct Kind {
    const char* word;
    const char* selectedWord;
    void (*handler)();
};

// The order matters: an entry's index plus 1 is the kind that selectKind stores and the request
// carries, so the first entry is 1, a consultation.
constexpr Kind kinds[] = {
    {"newRes/nb/word/zixun.png", "newRes/nb/word/zixun_blue.png", QZClickFeedbackCheck},
    {"newRes/nb/word/bug.png", "newRes/nb/word/bug_blue.png", QZClickFeedbackBug},
    {"newRes/nb/word/toushu.png", "newRes/nb/word/tousu_blue.png", QZClickFeedbackComplaints},
    {"newRes/nb/word/jianyi.png", "newRes/nb/word/jianyi_blue.png", QZClickFeedbackSuggest},
};

// The values are the tab numbers that the frame hands to QZClickFeedBackTab. A feedbackUIIndex of
// 0 matches neither and means that nothing has been drawn yet.
enum Tab { formTab = 1, questionsTab = 2 };
// Which view the questions tab shows; QZCloseFeedback reads it together with feedbackUIIndex.
enum Inside { list = 1, detail = 2 };

struct FeedbackScreen {
    NodeId root;
    std::vector<NodeId> tabs;
    NodeId content;
    NodeId editBox;
    /// The normal and the selected button of each kind.
    std::vector<std::pair<NodeId, NodeId>> kindButtons;
    // From 1 to 4 once the form is drawn; 0 means none chosen and makes the next selectKind count
    // as a change.
    int kind = 0;
    // True while the box still holds the prompt, which the first edit then removes.
    bool firstEdit = true;
    int feedbackUIIndex = 0;
    int feedbackReplyIndex = list;
    // Id of the question in the detail view, looked up again when it is drawn or deleted.
    int feedbackLookQuestionId = 0;
};

GameState<FeedbackScreen> feedbackScreen;

// Text and flag have to change together: with the flag left false, the prompt would stay in the
// box as if the player had typed it.
void resetEditBox() {
    CQZSetMultiEditBoxContent(feedbackScreen->editBox, NSLocalizedString(prompt));
    feedbackScreen->firstEdit = true;
}

void selectKind(int kind) {
    FeedbackScreen& s = *feedbackScreen;
    for (size_t index = 0; index < s.kindButtons.size(); ++index) {
        // Both buttons of a kind lie on the same spot, so choosing means showing one and hiding
        // the other.
        const bool chosen = static_cast<int>(index) + 1 == kind;
        CQZSpriteVisible(s.kindButtons[index].first, !chosen);
        CQZSpriteVisible(s.kindButtons[index].second, chosen);
    }
    // A different kind discards the typed text; a tap on the kind already chosen keeps it.
    if (kind != s.kind) {
        s.kind = kind;
        resetEditBox();
    }
}

void QZClickFeedbackCheck() {
    selectKind(1);
}

void QZClickFeedbackBug() {
    selectKind(2);
}

void QZClickFeedbackComplaints() {
    selectKind(3);
}

void QZClickFeedbackSuggest() {
    selectKind(4);
}

/// The first edit empties the box of its prompt.
void QZFeedbackWriteBegin() {
    if (!feedbackScreen->firstEdit)
        return;
    feedbackScreen->firstEdit = false;
    CQZSetMultiEditBoxContent(feedbackScreen->editBox, "");
}

void QZClickAskBut() {
    std::string text = CQZGetMultiEditBoxContent(feedbackScreen->editBox);
    // Line breaks go before the checks, so they count towards neither length limit and are not
    // sent. The box itself is not touched here: a refused text stays for correction, and an
    // accepted one is cleared by the asked signal.
    std::erase(text, '\n');
    if (const std::optional<std::string> refusal = feedbackRefusal(text, NSLocalizedString(prompt)))
        QZMsgBoxCreateWithString(*refusal);
    else
        feedback_net::ask(text, feedbackScreen->kind);
}

NodeId emptyContent() {
    FeedbackScreen& s = *feedbackScreen;
    // The edit box and the kind buttons are children of the content, so their ids are forgotten
    // along with the nodes.
    CQZRemoveAllChild(s.content);
    s.editBox = {};
    s.kindButtons.clear();
    return s.content;
}

void QZCreateFeedbackCommitUI() {
    const NodeId content = emptyContent();
    FeedbackScreen& s = *feedbackScreen;
    s.feedbackUIIndex = formTab;
    const NodeId bar = _uiCreatePicture(content, "newRes/np/info_box_1.png", {.at = kindsBarAt, .anchor = Anchor::top});
    // Four buttons and three gaps take 4 * 129.6 + 15 = 533.4.
    const double width = 4 * kindWidth + 3 * kindGap;
    for (size_t index = 0; index < std::size(kinds); ++index) {
        // Centres the group on the bar: the first button stands 266.7 - 64.8 = 201.9 left of the
        // middle, the next ones 134.6 further each, which puts the last 201.9 to the right.
        const Point at{CQZSpriteWidth(bar) / 2 - width / 2 + kindWidth / 2 +
                           (kindWidth + kindGap) * static_cast<double>(index),
                       kindsY};
        // Normal and selected share position and handler; selectKind decides below which of the
        // two is visible.
        const NodeId normal = _creatUi_Button(bar, button_pic::bg, kinds[index].word, kinds[index].handler, {.at = at});
        const NodeId selected = _creatUi_Button(bar, "newRes/nb/button_pyellow_0.png", kinds[index].selectedWord,
                                                kinds[index].handler, {.at = at});
        CQZSpriteSetScale(normal, kindScale);
        CQZSpriteSetScale(selected, kindScale);
        s.kindButtons.emplace_back(normal, selected);
    }
    const NodeId panel = _uiCreateScale9SpriteP(content, "newRes/np/trans_3.png", editPanelSize, {.at = editPanelAt});
    // The box keeps its own length, well above the 50 characters that sending allows, so that a longer text is
    // refused in words rather than cut while it is typed.
    const NodeId box = CQZCreateMultiEditBox({.size = editBoxSize,
                                              .fontSize = 24,
                                              .background = "newRes/np/trans_all.png",
                                              .onEditingBegan = QZFeedbackWriteBegin});
    s.editBox = _uiPlace(panel, box, {.at = centreOf(panel)});
    _uiCreateQZLabelTTF(content, "你提交的问题我们会尽快回复，谢谢你的支持！", 7, {.at = noteAt});
    _creatUi_Button(content, button_pic::bg, "newRes/nb/word/fasong.png", QZClickAskBut, {.at = sendAt});
    // Setting 0 first makes selectKind see a change, so the prompt is written into the new box.
    // Both the buttons and the box must exist by then.
    s.kind = 0;
    selectKind(1);
}

std::string daysText(const FeedbackQuestion& question) {
    return NSLocalizedString("剩余时间：") + std::to_string(feedbackDaysLeft(question)) + NSLocalizedString("天");
}

void QZLookQuestion(int questionId);

NodeId drawRow(const FeedbackQuestion& question) {
    // The id is copied into the handler; a reference to the question could dangle once the list is
    // sorted or shortened.
    const NodeId row = _uiCreateRow([id = question.questionId] { QZLookQuestion(id); }, "newRes/np/cell_3.png");
    // The row shows the first 10 characters, and the dots follow even when the text is shorter.
    _uiCreateQZLabelTTF(row, CQZLabelGetFrontSizeOfUtf8(question.questionContent, 10) + "......", 44,
                        {.at = rowTextAt, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(row, daysText(question), 38, {.at = rowDaysAt, .anchor = Anchor::left});
    _uiCreatePicture(row, question.isReply == 1 ? "newRes/tips/yihuifu.png" : "newRes/tips/jinxingzhong.png",
                     {.at = rowStampAt});
    return row;
}

void QZCreateFeedbackReply() {
    const NodeId content = emptyContent();
    FeedbackScreen& s = *feedbackScreen;
    s.feedbackUIIndex = questionsTab;
    // Set on each drawing, so a return from the detail view makes the back button leave the screen
    // again.
    s.feedbackReplyIndex = list;
    // Sorted before the rows are made, since questions sent since the last drawing stand at the
    // end of the list.
    QZFeedbackQuestionSort();
    const NodeId view = _uiCreateUiSlide(content, listSize, {.at = listAt});
    std::vector<NodeId> rows;
    for (const FeedbackQuestion& question : feedbackData->feedbackQuestion)
        rows.push_back(drawRow(question));
    _uiStackRows(view, rows, rowLayout);
}

/// A text in a panel that scrolls when it is taller than its area.
void drawTextPanel(NodeId content, std::string_view text, Point at) {
    const NodeId panel = _uiCreateScale9SpriteP(content, "newRes/np/trans_3.png", textPanelSize, {.at = at});
    const NodeId view = _uiCreateUiSlide(panel, textAreaSize, {.at = centreOf(panel), .anchor = Anchor::centre});
    // Fixed width and open height, hung from the top left corner of the area so that the text
    // begins at the top.
    const NodeId label = _uiCreateQZLabelTTFWithRect({}, text, 3, {textAreaSize.width, 0},
                                                     {.at = {0, textAreaSize.height}, .anchor = Anchor::topLeft});
    _uiSlideAddChild_p(view, label);
    // The range is what overhangs the area: a label 300 high gives 300 - 180 = 120. A shorter one
    // gives a negative value, passed on as it is.
    _uiSlideSetRect(view, {.bottom = CQZSpriteHeight(label) - textAreaSize.height});
}

void QZClickDelFeedback() {
    const int questionId = feedbackScreen->feedbackLookQuestionId;
    const std::optional<FeedbackQuestion> question = QZGetFeedbackQuestion(questionId);
    // Deleting needs an answer with text. A question no longer in the list gets the same message,
    // and nothing is sent.
    if (!question || question->replyContent.empty())
        QZMsgBoxCreateWithString("客服未回复，无法删除");
    else
        feedback_net::remove(questionId);
}

void QZCreateShowQuestionDetail() {
    const NodeId content = emptyContent();
    const std::optional<FeedbackQuestion> question = QZGetFeedbackQuestion(feedbackScreen->feedbackLookQuestionId);
    // The content is already emptied here, so an unknown id leaves a blank page behind the
    // message.
    if (!question) {
        QZMsgBoxCreateWithString("找不到该问题");
        return;
    }
    _uiCreateQZLabelTTF(content, daysText(*question), 13, {.at = daysAt});
    drawTextPanel(content, question->questionContent, questionPanelAt);
    _uiCreateQZLabelTTF(content, "客服回复", 13, {.at = replyTitleAt});
    // Works on a copy without line breaks; the stored answer keeps them. Without an answer the
    // panel is drawn empty.
    std::string reply = question->replyContent;
    std::erase(reply, '\n');
    drawTextPanel(content, reply, replyPanelAt);
    _creatUi_Button(content, button_pic::red_bg, "newRes/nb/word/shanchu.png", QZClickDelFeedback, {.at = deleteAt});
}

void QZLookQuestion(int questionId) {
    // Marks the detail as open before drawing, so that the back button leads to the list even when
    // the question is not found.
    feedbackScreen->feedbackReplyIndex = detail;
    feedbackScreen->feedbackLookQuestionId = questionId;
    QZCreateShowQuestionDetail();
}

void QZClickFeedback() {
    QZSetActiveTab(feedbackScreen->tabs, formTab);
    // Redraws just when coming from the other tab; a tap on the form's own tab keeps the typed
    // text.
    if (feedbackScreen->feedbackUIIndex != formTab)
        QZCreateFeedbackCommitUI();
}

void QZClickLookReply() {
    QZSetActiveTab(feedbackScreen->tabs, questionsTab);
    // The detail counts as the questions tab too, so a tap on this tab leaves an open detail in
    // place.
    if (feedbackScreen->feedbackUIIndex != questionsTab)
        QZCreateFeedbackReply();
}

void QZClickFeedBackTab(int tab) {
    if (tab == formTab)
        QZClickFeedback();
    else if (tab == questionsTab)
        QZClickLookReply();
}

void QZCloseFeedback() {
    const FeedbackScreen& s = *feedbackScreen;
    // From the detail, back goes one step to the list; from elsewhere it deletes the scene and
    // opens the menu.
    if (s.feedbackUIIndex == questionsTab && s.feedbackReplyIndex == detail) {
        QZCreateFeedbackReply();
        return;
    }
    // The root's destructor clears feedbackScreen, so s must not be read after this call.
    QZRenderDeleteSpriteOnId(s.root);
    QZgameOpenOneFunction(QZgameFunctionType::openMenu);
}

} // namespace

NodeId QZCreateFeedbackUI() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::feedback);
    if (!root)
        return {};
    feedbackScreen.clear();
    FeedbackScreen& s = *feedbackScreen;
    s.root = root;
    CQZsetNodeDestructor(root, [] { feedbackScreen.clear(); });
    const Frame frame = QZGuildPublicFunc::drawBox(
        root, {.tabs = {"newRes/nb/label/tijiaowenti.png", "newRes/nb/label/chakanwenti.png"},
               .onTab = QZClickFeedBackTab,
               .onBack = QZCloseFeedback});
    s.tabs = frame.tabs;
    // A node of its own for the changing part, so that emptyContent can remove its children
    // without touching the frame.
    s.content = _uiCreateNode(frame.box);
    // The reply may come after a change of tab, when no edit box exists; the box is reset just
    // while the form is up.
    feedbackData->asked.subscribe(root, [] {
        if (feedbackScreen->feedbackUIIndex == formTab)
            resetEditBox();
    });
    // Redraws the list without the deleted question, which also closes its detail view.
    feedbackData->deleted.subscribe(root, [] {
        if (feedbackScreen->feedbackUIIndex == questionsTab)
            QZCreateFeedbackReply();
    });
    // The fresh state has feedbackUIIndex 0, so this call does draw the form; tabs and content
    // have to be set before it.
    QZClickFeedback();
    return root;
}
