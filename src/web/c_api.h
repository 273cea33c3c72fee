#pragma once

// What both views' C APIs share: the text they answer the page's script with, and the catch that
// keeps a search's exceptions inside them.

#include <string>
#include <string_view>

namespace varnholt::web {

// A text answered to the script: it lasts until the next one, long enough for the script to copy.
inline const char* kept(std::string text)
{
    static std::string last;
    last = std::move(text);
    return last.c_str();
}

using text_call = std::string (*)(const void* context);

// The one catch: runs call(context); what it throws comes back as its words in `failure`, with an
// empty answer, so that no exception leaves the C API and the next call answers as before.
std::string caught_call(text_call call, const void* context, std::string& failure);

template <typename Call> std::string caught(const Call& call, std::string& failure)
{
    const text_call thunk
        = [](const void* context) { return (*static_cast<const Call*>(context))(); };
    return caught_call(thunk, &call, failure);
}

} // namespace varnholt::web
