#pragma once

#include "engine/base/OrderedMap.h"

namespace landslide
{
// The process-wide table of one kind of thing that content chooses by name. Give each kind an entry type of its own.
template<class Entry>
class Registry
{
public:
    static void Add(std::string_view name, Entry entry) { Entries()[name] = std::move(entry); }
    static const Entry* Find(std::string_view name) { return Entries().Find(name); }
    static const StringMap<Entry>& All() { return Entries(); }

private:
    static StringMap<Entry>& Entries()
    {
        static StringMap<Entry> entries;
        return entries;
    }
};
}
