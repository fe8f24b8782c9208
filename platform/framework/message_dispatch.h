// Finding the entry of a message in a chain of message tables.
#pragma once

#include "platform/framework/message_crackers.h"
#include "platform/framework/message_map.h"

namespace framework {

enum class Lookup {
    Ordinary,   // Messages, registered messages, commands and notifications sent to the object itself.
    Reflected,  // Notifications the object's parent reflects back to it.
};

// The first entry matching the message, from `map` towards the root; null
// when none does.
const MessageEntry* FindEntry(const MessageMap* map, Lookup lookup, UINT message, RawParams raw);

}  // namespace framework
