#pragma once

#include <cstdint>
#include <vector>

#include "model/cards/card_store.h"
#include "model/cards/item_store.h"

// The books that a skill upgrade consumes, and what they would bring.

/// Template ids, one entry per copy.
using BookList = std::vector<int>;

/// Every copy of the books among these stacks that can feed a skill, in the stacks' order.
BookList QZGetCanSkillUp(const std::vector<ItemStack>& stacks);
/// The same for all that the player owns.
BookList QZGetRollInfo();

/// The skill experience of the books.
int64_t QZGetRollExp(const BookList& books);
/// The experience that a card's skill lacks to a level; 0 or less once it is there.
int64_t skillExpLacking(const RoleCard& card, int level);

/// Fills the free slots with the books of the lowest stars, until the skill would reach its cap.
void autoSelectBooks(const RoleCard& card, BookList& chosen);
