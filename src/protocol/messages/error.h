#pragma once

#include "protocol/message.h"

// Errors outside any reply (protError).

/// A bare error number. Unused by the client.
struct ErrnoMessage : Message<99> {
    int errno_ = 0;
    FIELDS(errno_)
};

/// An error code for the error display.
struct ErrorCodePush : Message<15> {
    int result = -1;
    FIELDS(result)
};
