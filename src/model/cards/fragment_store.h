#pragma once

#include <optional>
#include <vector>

#include "base/game_state.h"
#include "data/tables/compose.h"
#include "model/cards/card_store.h"

// The fragments that the player owns. The login query fills the store and the server's pushes keep it current.

struct FragmentStack {
    /// The server's id of the stack; none for a listed equipment fragment that is not owned.
    std::optional<int> itemId;
    int id = 0; ///< template id
    int count = 0;
    int type = ComposeType::card;

    bool operator==(const FragmentStack&) const = default;
};

struct FragmentStore {
    /// The highest quality first, then the highest star.
    std::vector<FragmentStack> fragment_data;
    /// The universal fragments, which stand in for card and equipment fragments alike.
    int fragment_anychip_count = 0;
    /// Whether composing spends as many of those as it may, and not as few. No control sets it at present.
    bool frag_any_ship_first = false;
};

extern GameState<FragmentStore> fragmentStore;

/// Registers the handlers of the full list and of the change push.
void initFragmentStore();
/// Asks for the full list. Its reply adds to what is stored.
void QZRequestFragInfo();
/// Adds fragments to the stack with both ids, or stores a new stack with them.
void QZPushFrag(int itemId, int id, int count);
/// Forgets the stacks; the universal count stays until the next full list.
void QZClearFragInfo();

/// What the player's level lets a tab list: the owned stacks of card fragments, or every equipment fragment.
std::vector<FragmentStack> QZGetFragInfo(int frag_type);

/// Every composition.
const Sheet<ComposeRow>& QZGetComposeDB();
/// The composition that consumes a fragment; the sheet's first when there is none.
const ComposeRow& QZGetComposeDBMeterial(int TMId);
/// The composition that makes a template; the sheet's first when there is none.
const ComposeRow& QZGetComposeDBTarget(int TMId);
/// Of a fragment's composition: the fragments that it needs, the universal ones that it may use, its ComposeType, and
/// the player's level from which the fragment is listed.
int QZGetMaterialNum(int TMId);
int QZGetAnychipNum(int TMId);
int QZGetFragType(int TMId);
int QZGetFragShowlevel(int TMId);
/// The key of that composition, without the fallback.
std::optional<int> QZGetComposeIndexByMaterialId(int TMId);
/// The template that a fragment makes, and the fragment that makes a template.
int QZGetTargetId(int TMId);
int QZGetMaterialId(int TMId);

// Separating a card into universal fragments, which no screen offers at present.

/// What a card of that template would give.
int QZGetSeparateAnychipNum(int TMId);
/// Those of the cards that would give any.
std::vector<RoleCard> QZSelectSeparate(std::vector<RoleCard> info);
/// The order of such a list: the cards that are in no team first.
bool QZSeparateSort(const RoleCard& a, const RoleCard& b);
