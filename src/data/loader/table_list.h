// Every table, as TABLE(name). All are loaded before any is checked, so the order decides nothing.
// This file is included once per use of the list, hence no include guard.

// Goods and their looks
TABLE(meskar_dropdb)
TABLE(meskar_resconf)
TABLE(meskar_card)
TABLE(meskar_cardlv)
TABLE(meskar_fetter)
TABLE(meskar_item)
TABLE(meskar_equip)
TABLE(meskar_pet)
TABLE(meskar_skill)
TABLE(meskar_monster)
TABLE(meskar_playerlv)
TABLE(meskar_compose)
TABLE(meskar_studies)

// Campaign and tutorial
TABLE(meskar_instance)
TABLE(meskar_maze)
TABLE(meskar_story)
TABLE(meskar_guide)

// Channels and settings
TABLE(meskar_platform)
TABLE(meskar_systemset)
TABLE(meskar_share)
TABLE(meskar_shareInfo)

// City, animations and text styles
TABLE(meskar_house)
TABLE(meskar_functionopen)
TABLE(meskar_animconf)
TABLE(meskar_txtmodule)
TABLE(meskar_txtmodule2)

// Shops, tasks and activities
TABLE(meskar_shop)
TABLE(meskar_shopIntegral)
TABLE(meskar_shopmystery)
TABLE(meskar_vip)
TABLE(meskar_lottery)
TABLE(meskar_openBox)
TABLE(meskar_invite)
TABLE(meskar_achieve)
TABLE(meskar_activity)
TABLE(meskar_activitylive)
TABLE(meskar_activityWorldCup)
TABLE(meskar_activityMidAutumn)
TABLE(meskar_task)
TABLE(meskar_push)
TABLE(Help_text)
TABLE(meskar_fund)
TABLE(meskar_recharge)

// Guild, arena, invasion and holy beasts
TABLE(meskar_holyDailyFam)
TABLE(meskar_holyAbyssFam)
TABLE(meskar_secretSociety)
TABLE(meskar_secretInstance)
TABLE(meskar_heroRank)
TABLE(meskar_dawninvade)
TABLE(meskar_holyBeast)
TABLE(meskar_holyBeastUp)
TABLE(meskar_duel)
