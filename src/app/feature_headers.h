#pragma once

// The headers through which the tables of this folder reach the toolkit and the features.

// Toolkit
#include "ui/exit_dialog.h"
#include "ui/guild_entry.h"
#include "ui/toolkit.h"

// Account: login
#include "account/account_forms.h"
#include "account/binding.h"
#include "account/creation_screen.h"
#include "account/guide.h"
#include "account/guide_overlay.h"
#include "account/login.h"
#include "account/login_screen.h"
#include "account/opening_story.h"
#include "account/server_list.h"
#include "account/server_pages.h"

// Account: onboarding

// Cards
#include "cards/card_bag.h"
#include "cards/card_messages.h"
#include "cards/goods_detail.h"
#include "cards/item_store.h"

// Teams
#include "cards/formation_entry.h"
#include "cards/team_messages.h"
#include "cards/team_screens.h"
#include "cards/team_selection.h"

// Hub: city and menu
#include "hub/city.h"
#include "hub/fold_out_box.h"
#include "hub/main_menu.h"
#include "hub/red_dots.h"
#include "hub/top_bar.h"

// Hub: rewards and settings
#include "hub/broadcasts.h"
#include "hub/daily_list.h"
#include "hub/help_screen.h"
#include "hub/login_reward.h"
#include "hub/resource_panel.h"
#include "hub/reward_screens.h"
#include "hub/settings.h"
#include "hub/tasks.h"

// Battle
#include "battle/battle.h"

// Campaign
#include "campaign/assist_friends.h"
#include "campaign/campaign_entries.h"
#include "campaign/campaign_messages.h"
#include "campaign/result_record.h"
#include "campaign/story.h"

// Tower
#include "campaign/tower/sweep.h"
#include "campaign/tower/tower_messages.h"

// Growth
#include "growth/fragment_screen.h"
#include "growth/fragment_store.h"
#include "growth/skill_upgrade_screen.h"
#include "growth/study.h"
#include "growth/upgrade_scene.h"

// Equipment
#include "equipment/equip_entry.h"
#include "equipment/equip_messages.h"

// Furnace and pets
#include "equipment/furnace/furnace_messages.h"
#include "equipment/furnace/mystery_shop.h"
#include "equipment/furnace/refine_screen.h"
#include "equipment/pets/pet_messages.h"
