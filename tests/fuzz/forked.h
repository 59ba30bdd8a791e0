#pragma once

#include <functional>
#include <string>

/// Runs `work` in a child process that starts from this process as it stands, so that whatever the work changes is
/// gone when it ends, and counts the code that the child reached as reached here, for the fuzzer. The sockets that
/// both share are emptied and the files of `folder` put back as they were when this was first called. Ends this
/// process too, so that the fuzzer keeps the input, when the child does not end cleanly.
void runForked(const std::function<void()>& work, const std::string& folder);
