#pragma once

#include "core/modules/biblemodule.h"
#include "core/search/searchlists.h"

#include <QString>

#include <memory>

// The search as the active Bible page runs it: the statement runs on the
// page's module, and the Code of each row, in the order the statement
// returns them, goes into the hit list, at most SearchHitList::Capacity of
// them; further rows are left unread.

// Opens the module at `modulePath` with the key for a search, as
// versora-tool does. Throws ModuleError; a module that holds no Bible text
// "cannot be searched".
[[nodiscard]] std::shared_ptr<const BibleModule> OpenModuleToSearch(const QString& modulePath,
                                                                    const ModuleKey& key);

// Throws ModuleError on any database failure. A statement that cannot run (a
// module without a search index, or a Strong's search on a module of format
// version 1, which is told to be built again) leaves the hit list as it was; a failure
// while reading leaves the codes read so far and their count.
void ReadSearchHits(const QString& query, const BibleModule& module, SearchHitList& hits);
