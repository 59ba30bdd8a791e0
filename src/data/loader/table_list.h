// Every table, as TABLE(name). All are loaded before any is checked, so the order decides nothing.
// This file is included once per use of the list, hence no include guard.

// Goods and their looks
TABLE(meskar_dropdb)

// Campaign and tutorial

// Channels and settings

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
TABLE(meskar_invite)
TABLE(meskar_activity)
TABLE(meskar_activitylive)
TABLE(meskar_activityWorldCup)
TABLE(meskar_task)
TABLE(meskar_push)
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
