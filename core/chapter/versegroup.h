#pragma once

#include <QString>
#include <QStringView>

// Appends a stored verse's RTF to `document` as a group of its own, as the
// chapter text reads each verse, so that whatever the verse leaves behind
// ends with it: its bold, italic, colour and size, a destination it starts,
// a \uN still waiting for its fallback. The "\par " that follows stands
// outside the group, where no verse can reach it.
//
// Damage that would reach past the group is made harmless first: a "}"
// without its "{" is dropped, groups the verse leaves open are closed, a lone
// backslash at the end (which would escape the group's "}") is dropped, and
// \binN whose data would run past the verse's end is cut off with the rest of
// the verse, which a reader would skip as data anyway. A sound verse keeps
// every character.
void AppendVerseGroup(QString& document, QStringView verse);
