#pragma once

#include "protocol/any_message.h"

#include <string_view>

/// The message of an id with the fields that a JSON object gives. Throws on an unknown id or field.
AnyMessage messageFromJson(int protId, std::string_view fields);

/// Whether the message has every field of the JSON object with that value. Throws on an unknown field.
bool hasFields(MessageView message, std::string_view fields);
