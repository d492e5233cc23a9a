/*
 * Takes what follows the first colon, skips its leading letters and parses the whole rest, so
 * "G12a" and "H0" give an empty string rather than part of a number.
 */
#include "tools/import/strongsnumber.h"

QString BareStrongsNumber(QStringView tagged)
{
    const qsizetype colon = tagged.indexOf(u':');
    if (colon >= 0 && !tagged.startsWith(u"strong", Qt::CaseInsensitive))
        return {};
    // Without a colon the index is -1, so this keeps the whole text.
    QStringView number = tagged.mid(colon + 1);
    while (!number.isEmpty() && number.front().isLetter())
        number = number.mid(1);
    bool ok = false;
    const int value = number.toInt(&ok);
    return ok && value > 0 ? QString::number(value) : QString();
}
