#pragma once

/// Registers the handlers of the campaign's progress, battles and star boxes.
void initCampaignMessages();

/// Forgets the progress and asks the server for it.
void QZSilenceQueryInstanceInfo();

/// Starts the chosen difficulty with the chosen assist friend; `fast` 1 skips the replay.
void QZInstanceStartBattle(int fast);

/// Asks for the result of the battle just fought.
void InstanceReward();

/// The same, with a line in the log, for a battle that ends straight in the result query.
void QZBatFbGoToInstanceReward();

namespace instance_pro {

/// Tells the server that the player has left the chosen difficulty.
void quit_instance_cs(int friendId);

/// The same, and then starts it again without an assist friend.
void quit_and_fight_again_cs(int friendId, int fast);

/// Claims a chapter's box, counted from 1.
void get_star_reward_cs(int chapterId, int index);

} // namespace instance_pro
