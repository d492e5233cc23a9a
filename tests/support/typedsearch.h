#pragma once

#include "core/modules/biblemodule.h"
#include "core/search/searchtext.h"

#include <stdexcept>

// The verses the module finds for the text typed into the Search page with
// those choices, as the reader searches. Throws ModuleError as the module
// does, and std::invalid_argument for a text that is no search.
[[nodiscard]] inline SearchHits FindTypedText(const BibleModule& module, const QString& text,
                                              const SearchChoices& choices = {})
{
    const SearchTextReading reading = ReadSearchText(text, choices);
    if (!reading.request)
        throw std::invalid_argument("the text is no search: " + text.toStdString());
    SearchHits hits;
    module.FindVerses(*reading.request, hits);
    return hits;
}
