/*
 * Recognises the address of a notice page and supplies the page, which is one fixed text whatever
 * the path says.
 */
#include "server/account/notice_page.h"

namespace server {

bool isNoticePath(std::string_view path) {
    // Whatever stands between prefix and ending is accepted, even nothing: both
    // "/web/talmirnotice_7.html" and "/web/talmirnotice_.html" match.
    return path.starts_with("/web/talmirnotice_") && path.ends_with(".html");
}

// The view points at a string literal, so it stays valid for the whole run and needs no copy.
std::string_view noticePage() {
    return R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>游戏公告</title>
<style>
  html, body { margin: 0; background: #f6ecd4; }
  body { padding: 20px 26px; color: #4a3420; font-size: 20px; line-height: 31px; }
  h1 { margin: 0 0 12px; padding-bottom: 12px; border-bottom: 2px solid #c9a45c; color: #9c1f1a; font-size: 30px;
       line-height: 42px; text-align: center; }
  h2 { margin: 18px 0 8px; padding: 2px 12px; background: #9c1f1a; color: #ffe9b0; font-size: 21px; }
  p { margin: 6px 0; }
  b { color: #1f6f54; }
  .signed { margin-top: 20px; color: #8a6d45; text-align: right; }
</style></head><body>
<h1>五旌初展 群雄并起</h1>
<p>主公，天下纷乱，正待明主。请点齐兵马，竖起你的旌旗！</p>
<h2>新手指引</h2>
<p><b>征战</b>：攻打关卡，可得银两、经验与武将。</p>
<p><b>培养</b>：多余的武将与经验丹可助主力升级，满级之后还能升星。</p>
<p><b>布阵</b>：猛将守前排，谋士与医者居后排。</p>
<h2>每日好礼</h2>
<p>每天登录都有奖励，第七天更有厚礼。体力每五分钟恢复一点。</p>
<h2>温馨提示</h2>
<p>快速登录的主公，请在设置中绑定账号，以免进度遗失。</p>
<p class="signed">五旌军机处 敬上</p>
</body></html>
)";
}

} // namespace server
