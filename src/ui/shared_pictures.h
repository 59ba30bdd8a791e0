/*
 * Gives names to the paths of pictures that several screens draw, grouped into one namespace for
 * each area of use. The constants are plain strings: nothing is loaded here, and a mistyped path
 * still compiles. Several names share one file, because a name stands for a use and not for a
 * picture. To restyle a single use, change the path behind its name; to restyle all uses of a
 * picture, replace the file itself. Some short names occur in more than one namespace with
 * different files, so keep the qualifier where they are used.
 */
#pragma once

/// Button backgrounds, and the words laid on buttons and tabs.
namespace button_pic {
// The blue backgrounds differ only in the number at the end of the file name. A further one of
// that family, button_pblue_2.png, is public_pic::tiny_btn_bg.
inline constexpr const char* bg = "newRes/nb/button_pblue_0.png";
inline constexpr const char* middle_bg = "newRes/nb/button_pblue_3.png";
inline constexpr const char* red_bg = "newRes/nb/button_pred_0.png";
// Apart from tabs, this lies behind the ticking button that _uiCreateTickButtons makes, so a new
// path here changes the sale lists as well.
inline constexpr const char* tab_bg = "newRes/nb/label_blue.png";
// The unticking button of _uiCreateTickButtons has this background. It takes turns with the one on
// tab_bg in the same place, so the two pictures should stay alike in size.
inline constexpr const char* return_bg = "newRes/nb/label_red.png";
inline constexpr const char* tab_mask = "newRes/nb/label_mask.png";

inline constexpr const char* ok = "newRes/nb/word/queren.png";
// Draws the same file as ok. A separate word for skipping needs only a new path here, and ok keeps
// its picture.
inline constexpr const char* skip = "newRes/nb/word/queren.png";
inline constexpr const char* close = "newRes/nb/word/guanbi.png";
// Not the same picture as friends_pic::add, which names tianjia1.png. Code that opens both
// namespaces with using directives cannot write a bare add, as the compiler finds it ambiguous.
inline constexpr const char* add = "newRes/nb/word/jiaweihaoyou.png";
inline constexpr const char* del_friends = "newRes/nb/word/shanchu.png";
// The same file as friends_pic::vipget. Redrawing it changes both, while a new path on this line
// leaves the other as it was.
inline constexpr const char* get_stamina = "newRes/nb/word/lingqu1.png";
// Shares its file with friends_pic::vipgive, in the same way as get_stamina does with vipget.
inline constexpr const char* give_stamina = "newRes/nb/word/zengsong.png";
inline constexpr const char* search = "newRes/nb/word/sousuo.png";
inline constexpr const char* send_msg = "newRes/nb/word/fasongxiaoxi.png";
inline constexpr const char* share = "newRes/nb/word/fengxiang.png";
// The tab has its own picture, tab_select_friends, from the label folder. The two files are
// separate, so a change of wording has to be made in both.
inline constexpr const char* select_friends = "newRes/nb/word/xuanzheduixiang.png";
inline constexpr const char* first_pass = "newRes/nb/word/shousharongyu.png";
inline constexpr const char* best_pass = "newRes/nb/word/zuijiatongguan.png";
inline constexpr const char* buy = "newRes/nb/word/goumai.png";
inline constexpr const char* buy_one = "newRes/nb/word/goumaiyici.png";
inline constexpr const char* buy_all = "newRes/nb/word/quanbugoumai.png";
inline constexpr const char* exchange = "newRes/nb/word/duihuan.png";
inline constexpr const char* compare_team = "newRes/nb/word/zhengrongduibi.png";
inline constexpr const char* recharge = "newRes/nb/word/chongzhi.png"; ///< Our art writes 重置 on it.
inline constexpr const char* sell = "newRes/nb/word/chushou.png";
inline constexpr const char* devour = "newRes/nb/word/tunshi.png";
inline constexpr const char* expand = "newRes/nb/word/kuochong.png";
inline constexpr const char* title_lvup = "newRes/nb/word/btnlabel_cardupgrade.png";
inline constexpr const char* battle_again = "newRes/nb/word/zaizhan.png";
inline constexpr const char* forward = "newRes/nb/word/qianwang.png";
inline constexpr const char* btn_record = "newRes/nb/word/zhanbao.png";
inline constexpr const char* receive_all = "newRes/nb/word/yijianlingqu.png";

// From here on the words come from the label folder, not the word folder. Not every label in use
// is listed: _uiCreateTickButtons writes the path of its unticking word itself, so a search of
// this header does not find it.
inline constexpr const char* return_btn = "newRes/nb/label/fanhui.png";
inline constexpr const char* friends = "newRes/nb/label/btnlabel_friends.png";
inline constexpr const char* invite = "newRes/nb/label/yaoqing.png";
inline constexpr const char* tab_select_friends = "newRes/nb/label/xuanzehaoyou.png";
inline constexpr const char* instance = "newRes/nb/label/zhengzhan.png";
inline constexpr const char* honour = "newRes/nb/label/rongyu.png";
inline constexpr const char* duel = "newRes/nb/label/biwu.png";
inline constexpr const char* exc_honour = "newRes/nb/label/rongyuduihuan.png";
inline constexpr const char* exc_maga = "newRes/nb/label/bingfuduihuan.png";
inline constexpr const char* activity = "newRes/nb/label/huodong.png";
inline constexpr const char* wonderful_act = "newRes/nb/label/jingcaihuodong.png";
inline constexpr const char* group_buy = "newRes/nb/label/shouchongtuangou.png";
inline constexpr const char* inc_power = "newRes/nb/label/tishengzhanli.png";
inline constexpr const char* purple_card = "newRes/nb/label/zikashengjiang.png";
inline constexpr const char* timing_lvup = "newRes/nb/label/xianshichongji.png";
// A different file from friends_pic::vip, which is newRes/ui/friends_vip.png.
inline constexpr const char* week_vip = "newRes/nb/label/vip.png";
inline constexpr const char* team = "newRes/nb/label/quedingzhenxing.png";
inline constexpr const char* reward = "newRes/nb/label/jiangli.png";
inline constexpr const char* tab_receive = "newRes/nb/label/lingqu.png";
} // namespace button_pic

/// Frames, cells, bars, icons, quality boxes and state stamps that many screens share.
namespace public_pic {
// The next two names draw this file as well. They can be given pictures of their own one at a
// time, without touching the screens that use the others.
inline constexpr const char* view_box = "newRes/np/bg_2.png";
inline constexpr const char* view_box2 = "newRes/np/bg_2.png";
inline constexpr const char* view_bg2 = "newRes/np/bg_2.png";
// Shared with tips_box_bg: despite the colour in this name, both uses get the same picture.
inline constexpr const char* yellow_box_bg = "newRes/np/trans_4.png";
inline constexpr const char* tips_box_bg = "newRes/np/trans_4.png";
// Shared with trans_black1, so a redrawn file alters both kinds of background.
inline constexpr const char* present_bg = "newRes/np/trans_8.png";
inline constexpr const char* trans_black1 = "newRes/np/trans_8.png";
// TextPanel::finish stretches this as a scale-9 picture to 570 wide and as tall as its text. A
// replacement needs corners and edges that survive such stretching. slider_index_box draws the
// same file.
inline constexpr const char* trans_black2 = "newRes/np/trans_1.png";
// One file serves this name, the two below it and friends_pic::powerBg. A change to the file
// therefore reaches the friends screens too.
inline constexpr const char* msg_tips_bg = "newRes/np/trans_0.png";
inline constexpr const char* black_box_bg = "newRes/np/trans_0.png";
inline constexpr const char* trans_box1 = "newRes/np/trans_0.png";
// The number in a name is not the number of its file: this one draws trans_3.png, and trans_black2
// draws trans_1.png. Look up the path here before replacing a file.
inline constexpr const char* public_trans_2 = "newRes/np/trans_3.png";
inline constexpr const char* num_box_bg = "newRes/np/trans_19.png";
// The plain mask.png is also behind single_border_bg2 and slider_bar_bg. button_pic::tab_mask is
// another file, label_mask.png.
inline constexpr const char* single_border_bg = "newRes/np/mask.png";
inline constexpr const char* single_border_bg2 = "newRes/np/mask.png";
inline constexpr const char* header = "newRes/np/public_up_down.png";
inline constexpr const char* footer = "newRes/np/bottom_bar1.png";
// The box and its top share one picture, while story_box takes info_box_1.png.
inline constexpr const char* pop_box_bg = "newRes/np/info_box_2.png";
inline constexpr const char* pop_box_top = "newRes/np/info_box_2.png";
inline constexpr const char* story_box = "newRes/np/info_box_1.png";
inline constexpr const char* title_box = "newRes/np/name_bg.png";
inline constexpr const char* info_box = "newRes/np/formation_bottom_box.png";
inline constexpr const char* equip_box = "newRes/np/boxWood.png";
inline constexpr const char* image_bg = "newRes/np/boxBg_existEle.png";

// Ordinary cells and slider cells look alike because both names hold cell_0.png. The red slider
// cell and push_cell have files of their own.
inline constexpr const char* cell_box_bg = "newRes/np/cell_0.png";
inline constexpr const char* slider_cell_bg = "newRes/np/cell_0.png";
inline constexpr const char* slider_red_cell_bg = "newRes/np/cell_4.png";
inline constexpr const char* push_cell = "newRes/np/cell_3.png";
inline constexpr const char* slider_block = "newRes/np/slideBlock.png";
inline constexpr const char* slider_bar_bg = "newRes/np/mask.png";
inline constexpr const char* slider_index_box = "newRes/np/trans_1.png";

// Kept with the shared pictures although its file lies in the folder of the button backgrounds.
inline constexpr const char* tiny_btn_bg = "newRes/nb/button_pblue_2.png";
inline constexpr const char* superscript = "newRes/np/superscript.png";
inline constexpr const char* notice = "newRes/ui/newFlag.png";
inline constexpr const char* green_arrow = "newRes/ui/login/page_arrow.png";
inline constexpr const char* magatama = "newRes/np/bingfu.png";
inline constexpr const char* money = "newRes/np/image_money_flag.png";
inline constexpr const char* power_icon = "newRes/np/powerIcon.png";
inline constexpr const char* heart_icon = "newRes/np/heartIcon.png";
inline constexpr const char* small_star = "newRes/np/small_star.png";
// The same file as arena_pic::star_bg. The stars drawn over it differ, small_star.png here and
// star2.png there, so a new background has to suit both.
inline constexpr const char* small_star_back = "newRes/np/starBack2.png";
// A pattern, not a path that can be drawn as it stands: put an integer in place of %d first. For 3
// it gives newRes/number/startNum_3.png. The spelling startNum belongs to the file names and must
// stay.
inline constexpr const char* star_num = "newRes/number/startNum_%d.png";
inline constexpr const char* menu_lvup = "newRes/ui/menu_lvup.png";
inline constexpr const char* menu_starup = "newRes/ui/menu_starup.png";
inline constexpr const char* menu_mall = "newRes/ui/menu_mall.png";

// One box for each quality colour. They are separate names and not an array, so the choice of a
// box for a given quality is made by the code that draws it.
inline constexpr const char* white_box = "newRes/np/qualityBox_white.png";
inline constexpr const char* green_box = "newRes/np/qualityBox_green.png";
inline constexpr const char* blue_box = "newRes/np/qualityBox_blue.png";
inline constexpr const char* purple_box = "newRes/np/qualityBox_purple.png";
inline constexpr const char* orange_box = "newRes/np/qualityBox_orange.png";
inline constexpr const char* red_box = "newRes/np/qualityBox_red.png";

inline constexpr const char* already_reached = "newRes/tips/yidacheng.png";
// The stamp for a reward that has been taken; can_receive below is its counterpart for one that
// still waits. They are separate files, so a list has to swap the picture when the state changes.
inline constexpr const char* already_received = "newRes/tips/yilingqu.png";
inline constexpr const char* already_pass = "newRes/tips/yitongguan.png";
inline constexpr const char* can_combine = "newRes/tips/dianjihecheng.png";
inline constexpr const char* can_exchange = "newRes/tips/keduihuan.png";
inline constexpr const char* can_receive = "newRes/tips/kelingqu.png";
inline constexpr const char* can_resolve = "newRes/tips/kefenjie.png";
inline constexpr const char* not_found = "newRes/tips/not_found.png";
inline constexpr const char* underway = "newRes/tips/jinxingzhong.png";
inline constexpr const char* new_open = "newRes/tips/xinkaiqi.png";
inline constexpr const char* have_attachment = "newRes/tips/youfujian.png";
inline constexpr const char* buy_once = "newRes/tips/xiangouyici.png";
inline constexpr const char* pk_win = "newRes/tips/shengli.png";
inline constexpr const char* pk_lose = "newRes/tips/shibai.png";
} // namespace public_pic

/// Pictures of the friends screens; the guild's applications, the gift exchange, the gift-code box and the star badge
/// draw some of them too.
namespace friends_pic {
// The name star exists in arena_pic too, with star2.png behind it. Moving code between the two
// screens without changing the qualifier changes the picture and still compiles.
inline constexpr const char* star = "newRes/np/start.png";
inline constexpr const char* starBg = "newRes/np/black_bg1.png";
inline constexpr const char* powerBg = "newRes/np/trans_0.png";
inline constexpr const char* vip = "newRes/ui/friends_vip.png";
inline constexpr const char* vipgive = "newRes/nb/word/zengsong.png";
inline constexpr const char* vipget = "newRes/nb/word/lingqu1.png";
inline constexpr const char* add = "newRes/nb/word/tianjia1.png";
inline constexpr const char* agree = "newRes/nb/word/tongyi1.png";
inline constexpr const char* refuse = "newRes/nb/word/jujue1.png";
inline constexpr const char* tips_maxnum = "newRes/ui/friends_maxnum.png";
inline constexpr const char* tips_input_name = "newRes/uiWord/shurumingzi.png";
inline constexpr const char* tips_invite_code = "newRes/uiWord/yaoqingma.png";
inline constexpr const char* tips_input_code = "newRes/uiWord/shuruyaoqingma.png";
inline constexpr const char* tips_invite_num = "newRes/uiWord/yaoqingshuliang.png";
} // namespace friends_pic

/// Pictures of the arena and the team comparison.
namespace arena_pic {
inline constexpr const char* star = "newRes/np/star2.png";
inline constexpr const char* star_bg = "newRes/np/starBack2.png";
// cmp_power and my_power hold this path too, so the power label looks the same in the list, the
// comparison and the player's own row.
inline constexpr const char* tips_power = "newRes/uiWord/zhanli1.png";
inline constexpr const char* tips_honour = "newRes/uiWord/zhanli1.png";
inline constexpr const char* vs = "newRes/uiWord/vs.png";
inline constexpr const char* gain = "newRes/uiWord/huode.png";
inline constexpr const char* hr = "newRes/ui/arena_hr.png";
inline constexpr const char* cmp_enemy = "newRes/uiWord/dijun.png";
inline constexpr const char* cmp_ourselves = "newRes/uiWord/jifang.png";
inline constexpr const char* cmp_lv = "newRes/uiWord/dengji.png";
inline constexpr const char* cmp_power = "newRes/uiWord/zhanli1.png";
inline constexpr const char* down_arrow = "newRes/ui/jiantou.png";
inline constexpr const char* honour_box = "newRes/uiWord/zhanli1.png";
inline constexpr const char* left_times = "newRes/uiWord/leijichongzhi.png";
inline constexpr const char* left_time = "newRes/uiWord/leijichongzhi.png";
inline constexpr const char* my_power = "newRes/uiWord/zhanli1.png";
inline constexpr const char* my_rank = "newRes/uiWord/wodepaiming.png";
} // namespace arena_pic
