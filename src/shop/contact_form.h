#pragma once

#include <functional>
#include <optional>
#include <string>

#include "host/bridge/types.h"

/// Takes the name, the phone number and the QQ number.
using ContactCommit = std::function<void(const std::string& name, const std::string& phone, const std::string& qq)>;

/// The form in which a prize winner leaves contact details, filled with those given. Submitting checks them and
/// hands them to `commit`; cancelling sends nothing. Without a size the box is 470 x 520.
void QZDrawCommitBox(ContactCommit commit, std::optional<Size> box, const std::string& name, const std::string& phone,
                     const std::string& qq, std::optional<int> itemId);

/// Removes an open form.
void QZRemoveCommitBox();
