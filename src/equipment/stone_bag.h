#pragma once

/// Opens the pop-up that lists the owned rank-up stones.
void QZClickLookSuilianshiBag();
