#pragma once

/// Binds the names with which the result's sequences start the level-up effect and free its pop-up.
void bindResultCallbacks();
