#pragma once

#include <QString>
#include <QStringView>

// The word a double click picks, from the text around the clicked character:
// `window` holds at most 40 characters of the control's text and `clicked` is
// the clicked character's place in it. The word runs back to a blank, line
// break, "," ";" ":" "?", an apostrophe or an opening double quote, and
// forward to a blank, line break, "," "." "!" ";" ":" "?" or the end of the
// window. "<", ">", "{", "}" and "-" belong to the word, so a Strong's number
// such as <430> or a cross reference such as {Gen-3-16} is picked whole.
[[nodiscard]] QString PickWordFromWindow(QStringView window, qsizetype clicked);
