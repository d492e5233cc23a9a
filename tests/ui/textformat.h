#pragma once

#include "ui/controls/richtextview.h"

#include <QTextBlock>
#include <QTextDocument>

// The character format of the character at a position of the control; a
// paragraph end has the format of its block's last fragment.
[[nodiscard]] inline QTextCharFormat FormatAt(const RichTextView& control, qint32 position)
{
    const QTextBlock block = control.document()->findBlock(position);
    QTextCharFormat format = block.charFormat();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().position() <= position)
            format = it.fragment().charFormat();
    }
    return format;
}

// Where `text` first occurs in the control's text from `from` on, ignoring
// case; -1 when it does not.
[[nodiscard]] inline qint32 FindInText(const RichTextView& control, const QString& text,
                                       qint32 from = 0)
{
    return qint32(control.Text().indexOf(text, from, Qt::CaseInsensitive));
}
