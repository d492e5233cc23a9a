#pragma once

#include <QStringView>

#include <exception>

// Qt cannot carry an exception through its own frames: one that leaves a slot
// or an event handler ends the program. So every handler that runs the
// program's own work does it inside GuardHandler, which stops whatever the
// work throws at the handler's edge and shows it in the one error box
// (errorreport.h): a database failure as its own run-time error, anything
// else as an unexpected failure that says what was abandoned and why. The
// program then goes on from the state the work left behind. It needs no
// window, so the panes of every layer can use it.
//
// `action` completes "Could not …", such as u"run the search".
void ReportHandlerFailure(QStringView action, const std::exception_ptr& failure) noexcept;

template <typename Work>
void GuardHandler(QStringView action, Work&& work) noexcept
{
    try {
        work();
    } catch (...) {
        ReportHandlerFailure(action, std::current_exception());
    }
}
