#pragma once

#include "core/errors/errorreport.h"

#include <QStringList>

// Installed as the error box while it lives; keeps every box as
// "caption|text".
class CapturingSink final : public ErrorSink {
public:
    CapturingSink() { SetErrorSink(this); }
    ~CapturingSink() override { SetErrorSink(nullptr); }
    CapturingSink(const CapturingSink&) = delete;
    CapturingSink& operator=(const CapturingSink&) = delete;

    void Show(const QString& caption, const QString& text) override
    {
        shown.append(caption + u'|' + text);
    }

    QStringList shown;
};
