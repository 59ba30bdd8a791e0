#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

/// Makes the folder where it is missing, and leaves it to its owner alone (0700), with every file in it whose name
/// begins with one of the names (0600): so a folder copied with looser bits, or made by another program, is shut to
/// others before anything in it is read. Throws std::runtime_error, naming the path and what to do, where that fails.
void keepToOwner(const std::string& folder, std::initializer_list<std::string_view> names);

/// Leaves a plain file that exists to its owner alone (0600), or throws std::runtime_error as above.
void keepFileToOwner(const std::string& file);
