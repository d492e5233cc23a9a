#pragma once

#include "search/searchlists.h"

#include <QString>

// The search as the active Bible page runs it: the statement runs on a
// connection of its own to the page's module, and the Code of each row, in
// the order the statement returns them, goes into the hit list, at most
// SearchHitList::Capacity of them; further rows are left unread.

// Throws ComError on any database failure. A failure to open (a missing
// module, a wrong password, a module without a search index) leaves the hit
// list as it was; a failure while reading leaves the codes read so far and
// their count.
void ReadSearchHits(const QString& query, const QString& connectionString, SearchHitList& hits);
