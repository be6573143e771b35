#pragma once
// The helper kit's assertion line: a wrong state is logged with the source file and line, and
// the caller carries on (a touch in an unexpected order must never end the game).

#include "stagekit/core/Log.hpp"

// Logs "Assert failed: <message>" with the file and line when cond is false.
#define KIT_ASSERT(cond, message)                                                                  \
    do {                                                                                           \
        if (!(cond)) SKLOG("Assert failed: %s (%s:%d)", message, __FILE_NAME__, __LINE__);         \
    } while (false)

// The mask nodes' form of the assertion: "Assert failed: <message>", then a second line
// "<file> function:<function> line:<line>".
#define KIT_ASSERT_IN(cond, message, function)                                                     \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            SKLOG("Assert failed: %s", message);                                                   \
            SKLOG("%s function:%s line:%d", __FILE_NAME__, function, __LINE__);                    \
        }                                                                                          \
    } while (false)
