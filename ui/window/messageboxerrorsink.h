#pragma once

#include "core/errors/errorreport.h"

// Shows database errors in a message box with an exclamation icon and an OK
// button, parented to the main window.
class MessageBoxErrorSink final : public ErrorSink {
public:
    void Show(const QString& caption, const QString& text) override;
};
